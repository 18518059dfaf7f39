#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include "model/game_fen.h"
#include "testkit/full_reference/fen.h"

using model::GameFenReading;
using model::ReadFaultCode;
using model::ReadGameFen;

namespace {

constexpr std::string_view kLetters = "KQRBNPkqrbnp";

#ifdef NDEBUG
constexpr int kTexts = 40000;
#else
constexpr int kTexts = 8000;
#endif

// A FEN as a user might type it: mostly well formed, with kings and rooks
// often at home, pawns often beside an en-passant square, and now and then a
// field out of form.
std::string DrawnFen(std::mt19937& random) {
    const auto chance = [&random](int percent) { return static_cast<int>(random() % 100) < percent; };
    std::array<char, 64> squares{};
    squares.fill('.');
    for (int i = 0; i < 64; ++i) {
        if (chance(15)) squares[static_cast<std::size_t>(i)] = kLetters[random() % kLetters.size()];
    }
    for (const auto& [square, letter] : {std::pair{4, 'K'}, std::pair{0, 'R'}, std::pair{7, 'R'}, std::pair{60, 'k'},
                                         std::pair{56, 'r'}, std::pair{63, 'r'}}) {
        if (chance(60)) squares[static_cast<std::size_t>(square)] = letter;
    }
    std::string fen;
    for (int rank = 7; rank >= 0; --rank) {
        int empty = 0;
        for (int file = 0; file < 8; ++file) {
            const int index = 8 * rank + file;
            const char square = squares[static_cast<std::size_t>(index)];
            if (square == '.') {
                ++empty;
                continue;
            }
            if (empty > 0) fen += static_cast<char>('0' + empty);
            empty = 0;
            fen += square;
        }
        if (empty > 0) fen += static_cast<char>('0' + empty);
        if (rank > 0) fen += '/';
    }
    if (chance(3)) fen.insert(random() % fen.size(), 1, "x9/"[random() % 3]);
    if (chance(10)) return fen;
    fen += chance(50) ? " w " : chance(95) ? " b " : " W ";
    std::string castling;
    for (const char letter : std::string_view("KQkq")) {
        if (chance(40)) castling += letter;
    }
    if (chance(5) && !castling.empty()) castling += castling.front();
    if (chance(5) && castling.size() > 1) std::swap(castling.front(), castling.back());
    fen += castling.empty() ? "-" : castling;
    fen += ' ';
    if (chance(50)) {
        fen += '-';
    } else {
        fen += static_cast<char>('a' + random() % 8);
        fen += "3654"[random() % 4];
    }
    fen += ' ' + std::to_string(random() % 120) + ' ' + std::to_string(chance(3) ? 0 : 1 + random() % 200);
    return fen;
}

char At(const full_reference::Position& position, int square) {
    return position.squares[static_cast<std::size_t>(square)];
}

// Whether the reference, which takes rights as written, holds a castling
// right whose king and rook are not at home, by the rules of chess.
bool RightWithoutItsMen(const full_reference::Position& position) {
    const full_reference::CastlingRights& rights = position.castling;
    const bool white = At(position, 4) == 'K';
    const bool black = At(position, 60) == 'k';
    return (rights.whiteKingside && !(white && At(position, 7) == 'R')) ||
           (rights.whiteQueenside && !(white && At(position, 0) == 'R')) ||
           (rights.blackKingside && !(black && At(position, 63) == 'r')) ||
           (rights.blackQueenside && !(black && At(position, 56) == 'r'));
}

// Whether the en-passant square is one that no double step has just passed:
// the square or the one the pawn left taken, or no pawn of the side not to
// move just beyond it.
bool SquareNoStepPassed(const full_reference::Position& position) {
    if (position.enPassant < 0) return false;
    const bool white = position.toMove == full_reference::Colour::White;
    const int from = position.enPassant + (white ? 8 : -8);
    const int pawn = position.enPassant - (white ? 8 : -8);
    return At(position, position.enPassant) != '.' || At(position, from) != '.' || At(position, pawn) != (white ? 'p' : 'P');
}

// The reader core against the reference's own FEN reader: whatever the one
// takes, the other takes as the same position, and whatever only the
// reference takes breaks a rule that the reference leaves to others.
TEST(FenReaderAgainstTheReference, TakeAndRefuseTheSameTexts) {
    std::mt19937 random(20270103);
    int taken = 0;
    for (int i = 0; i < kTexts; ++i) {
        const std::string fen = DrawnFen(random);
        SCOPED_TRACE(fen);
        const GameFenReading reading = ReadGameFen(fen);
        const std::optional<full_reference::Position> reference = full_reference::ParseFen(fen);
        if (!reference) {
            ASSERT_TRUE(reading.fault) << "read what the reference refuses";
            continue;
        }
        if (reading.fault) {
            const ReadFaultCode code = reading.fault->code;
            if (code == ReadFaultCode::CastlingPieces) {
                EXPECT_TRUE(RightWithoutItsMen(*reference));
            } else if (code == ReadFaultCode::EnPassantNotEmpty || code == ReadFaultCode::EnPassantFromTaken ||
                       code == ReadFaultCode::EnPassantNoBlackPawn || code == ReadFaultCode::EnPassantNoWhitePawn) {
                EXPECT_TRUE(SquareNoStepPassed(*reference));
            } else {
                EXPECT_EQ(code, ReadFaultCode::MoveNumberZero);
                EXPECT_EQ(reference->fullmoveNumber, 0);
            }
            continue;
        }
        ++taken;
        EXPECT_FALSE(RightWithoutItsMen(*reference));
        EXPECT_FALSE(SquareNoStepPassed(*reference));
        EXPECT_EQ(model::WriteGameFen(reading.position), full_reference::ToFen(*reference));
    }
    // The drawing reaches both sides of the comparison.
    EXPECT_GT(taken, kTexts / 10);
    EXPECT_LT(taken, kTexts * 9 / 10);
}

}  // namespace
