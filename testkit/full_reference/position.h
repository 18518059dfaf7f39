#pragma once

#include <array>

// A deliberately plain chess reference, written from the rules alone, so that
// the program's fast move generation and solution analysis have something
// independent to be compared with. It shares no code with the rest of the
// program and favours clarity over speed.
namespace full_reference {

enum class Colour { White, Black };

enum class Rules {
    Full,        // the rules of chess: castling, en passant, double steps, promotion
    Restricted,  // none of those four; a pawn reaching the last rank stays a pawn there
};

// Squares are numbered a1 = 0, b1 = 1, ..., h8 = 63.
constexpr int kNoSquare = -1;
constexpr char kEmpty = '.';

constexpr int FileOf(int square) { return square % 8; }
constexpr int RankOf(int square) { return square / 8; }
constexpr int SquareAt(int file, int rank) { return 8 * rank + file; }
constexpr bool OnBoard(int file, int rank) { return file >= 0 && file < 8 && rank >= 0 && rank < 8; }

struct CastlingRights {
    bool whiteKingside = false;
    bool whiteQueenside = false;
    bool blackKingside = false;
    bool blackQueenside = false;
    friend bool operator==(const CastlingRights&, const CastlingRights&) = default;
};

struct Position {
    // FEN letters (K Q R B N P for White, lower case for Black), kEmpty elsewhere.
    std::array<char, 64> squares = [] {
        std::array<char, 64> empty{};
        empty.fill(kEmpty);
        return empty;
    }();
    Colour toMove = Colour::White;
    // As written in the FEN; a right only counts while its king and rook stand at home.
    CastlingRights castling;
    // The square a pawn has just passed by a double step, or kNoSquare.
    int enPassant = kNoSquare;
    int halfmoveClock = 0;
    int fullmoveNumber = 1;
    friend bool operator==(const Position&, const Position&) = default;
};

constexpr Colour Opponent(Colour colour) { return colour == Colour::White ? Colour::Black : Colour::White; }

}  // namespace full_reference
