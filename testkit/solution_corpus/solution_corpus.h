#pragma once

#include <optional>
#include <string>
#include <vector>

// The shared corpus of whole mate-in-two solutions under the full rules of
// chess (full-rules-solutions.jsonl), one record per position. Moves are
// coordinate text ("e2e4", "e1g1", "b7b8n"); every list is sorted by it, and
// the key play and tries by their first move, whatever the file's order.
namespace solution_corpus {

struct Variation {
    std::string defence;
    bool check = false;
    std::vector<std::string> mates;
    bool dual = false;
    std::optional<bool> defeatsThreat;  // null in the file after a checking first move or one without a threat
    friend bool operator==(const Variation&, const Variation&) = default;
};

struct KeyPlay {
    std::string key;
    bool check = false;
    std::optional<std::vector<std::string>> threat;  // null when the key checks
    bool zugzwang = false;
    std::vector<Variation> variations;
    friend bool operator==(const KeyPlay&, const KeyPlay&) = default;
};

struct Try {
    std::string move;
    bool check = false;
    std::optional<std::vector<std::string>> threat;
    bool zugzwang = false;
    std::vector<std::string> refutations;
    std::vector<Variation> variations;
    friend bool operator==(const Try&, const Try&) = default;
};

struct SetPlayLine {
    std::string defence;
    bool check = false;
    std::vector<std::string> mates;
    bool dual = false;
    friend bool operator==(const SetPlayLine&, const SetPlayLine&) = default;
};

struct Record {
    std::string id;
    std::string fen;  // six fields, White to move
    std::string source;
    std::vector<std::string> keys;
    std::vector<std::string> mateInOneKeys;
    std::vector<KeyPlay> keyPlay;
    std::vector<Try> tries;                           // one to three refutations each
    std::optional<std::vector<SetPlayLine>> setPlay;  // null where White stands in check
    std::optional<std::vector<std::string>> setPlayUnanswered;
    friend bool operator==(const Record&, const Record&) = default;
};

// The records in the file's order; a line that is no record is left out, and
// an unreadable file gives none.
std::vector<Record> ReadSolutionCorpus(const std::string& path);
std::vector<Record> ReadSolutionCorpus();
std::string SolutionCorpusPath();

// The largest number of refutations of a try in the corpus.
inline constexpr int kCorpusMaxRefutations = 3;

}  // namespace solution_corpus
