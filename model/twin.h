#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "model/game_position.h"
#include "model/rules.h"
#include "model/square.h"
#include "model/stipulation.h"

namespace model {

// The changes a twin makes, as composers write them.
struct TwinMove {  // wKd5-e4: the piece on `from` goes to the empty `to`
    Square from;
    Square to;
    friend bool operator==(const TwinMove&, const TwinMove&) = default;
};
struct TwinExchange {  // wKd5<->bPe4: the pieces on two squares change places
    Square first;
    Square second;
    friend bool operator==(const TwinExchange&, const TwinExchange&) = default;
};
struct TwinRemove {  // -bPb3
    Square square;
    friend bool operator==(const TwinRemove&, const TwinRemove&) = default;
};
struct TwinAdd {  // +wSc3, on an empty square
    PieceCode piece;
    Square square;
    friend bool operator==(const TwinAdd&, const TwinAdd&) = default;
};
struct TwinSwapColours {  // every white piece black and every black one white, where it stands
    friend bool operator==(const TwinSwapColours&, const TwinSwapColours&) = default;
};
struct TwinRotate {  // the board turned clockwise as the diagram shows it: 90, 180 or 270 degrees
    int degrees;
    friend bool operator==(const TwinRotate&, const TwinRotate&) = default;
};
enum class MirrorAxis : std::uint8_t {
    Files,         // a1<->h1: the a-file and the h-file change places
    Ranks,         // a1<->a8
    Diagonal,      // a1<->h8: a8 and h1 change places
    AntiDiagonal,  // a8<->h1: a1 and h8 change places
};
struct TwinMirror {
    MirrorAxis axis;
    friend bool operator==(const TwinMirror&, const TwinMirror&) = default;
};
struct TwinShift {  // a1-b2: every piece the same number of files and ranks on
    int files;
    int ranks;
    friend bool operator==(const TwinShift&, const TwinShift&) = default;
};
struct TwinStipulation {
    Stipulation stipulation;
    friend bool operator==(const TwinStipulation&, const TwinStipulation&) = default;
};
struct TwinRules {
    Rules rules;
    friend bool operator==(const TwinRules&, const TwinRules&) = default;
};

using TwinChange = std::variant<TwinMove, TwinExchange, TwinRemove, TwinAdd, TwinSwapColours, TwinRotate, TwinMirror,
                                TwinShift, TwinStipulation, TwinRules>;

// One twin: its changes in order, from the diagram, or from the twin before
// when continued.
struct Twin {
    bool continued = false;
    std::vector<TwinChange> changes;
    friend bool operator==(const Twin&, const Twin&) = default;
};

// What a problem is made of before and after its twins.
struct TwinnedPosition {
    GamePosition game;
    Stipulation stipulation;
    Rules rules = Rules::Full;
    friend bool operator==(const TwinnedPosition&, const TwinnedPosition&) = default;
};

// Why a change cannot be made.
enum class TwinFaultCode : std::uint8_t {
    NoPieceToMove,       // TwinMove from an empty square
    MoveTargetTaken,     // TwinMove onto a piece
    NoPieceToExchange,   // TwinExchange with an empty square
    NoPieceToRemove,
    AddTargetTaken,
    BadRotation,         // not 90, 180 or 270
    ShiftedOffTheBoard,  // a piece would leave the board
};

struct TwinFault {
    TwinFaultCode code;
    Square square = kNoSquare;  // where the change fails; for a shift the piece that would leave
    friend bool operator==(const TwinFault&, const TwinFault&) = default;
};

// The position after the twin's changes. The side to move follows the
// stipulation's first mover; castling rights stay only where king and rook
// are still at home, and the en-passant square only when no piece moved.
std::variant<TwinnedPosition, TwinFault> ApplyTwin(const TwinnedPosition& from, const Twin& twin);

// The twins' names: "b)" for the first twin, the diagram being a).
char TwinLetter(int twinIndex);

}  // namespace model
