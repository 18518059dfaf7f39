#pragma once

#include <optional>
#include <string>
#include <vector>

#include "testkit/full_reference/position.h"

namespace full_reference {

// The whole solution of a mate in two, White to move, shaped like a record of
// the shared full-rules solution corpus. Moves are coordinate text and every
// list is sorted by it.

// A Black reply after a first move, with all of White's mates against it.
struct Variation {
    std::string defence;
    bool check = false;  // the reply gives check
    std::vector<std::string> mates;
    bool dual = false;  // more than one mate
    // Whether some threat mate no longer mates after the reply; nullopt after a
    // checking first move or one with no threat.
    std::optional<bool> defeatsThreat;
    friend bool operator==(const Variation&, const Variation&) = default;
};

struct KeyPlay {
    std::string key;
    bool check = false;
    // The mates White would have if Black could pass; nullopt when the key checks.
    std::optional<std::vector<std::string>> threat;
    bool zugzwang = false;              // no check and no threat
    std::vector<Variation> variations;  // every legal reply
    friend bool operator==(const KeyPlay&, const KeyPlay&) = default;
};

// A first move that some replies escape, though no more than the limit given to Solve.
struct Try {
    std::string move;
    bool check = false;
    std::optional<std::vector<std::string>> threat;
    bool zugzwang = false;
    std::vector<std::string> refutations;  // the replies without a mate
    std::vector<Variation> variations;     // the other replies
    friend bool operator==(const Try&, const Try&) = default;
};

// A Black move in the diagram, Black to move, that White can mate after.
struct SetPlayLine {
    std::string defence;
    bool check = false;
    std::vector<std::string> mates;
    bool dual = false;
    friend bool operator==(const SetPlayLine&, const SetPlayLine&) = default;
};

struct WholeSolution {
    // First moves after which Black has a reply and every reply allows a mate.
    std::vector<std::string> keys;
    // First moves that mate at once; they are not keys.
    std::vector<std::string> mateInOneKeys;
    std::vector<KeyPlay> keyPlay;
    std::vector<Try> tries;
    // Both nullopt where White stands in check, so that Black to move is no position.
    std::optional<std::vector<SetPlayLine>> setPlay;
    std::optional<std::vector<std::string>> setPlayUnanswered;  // the diagram's Black moves without a mate
    friend bool operator==(const WholeSolution&, const WholeSolution&) = default;
};

// Solves the position, which must have White to move (else std::invalid_argument).
// A first move is a try when between 1 and maxRefutations replies escape mate.
WholeSolution Solve(const Position& position, Rules rules, int maxRefutations);

}  // namespace full_reference
