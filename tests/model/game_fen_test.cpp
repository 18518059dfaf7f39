#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "model/game_fen.h"
#include "texts/read_fault_texts.h"

using texts::EnglishText;

using model::GameFenReading;
using model::GamePosition;
using model::kBlackLong;
using model::King;
using model::kNoSquare;
using model::kWhiteShort;
using model::MakePieceCode;
using model::MakeSquare;
using model::Pawn;
using model::ReadGameFen;
using model::Rook;
using model::Side;
using model::WriteGameFen;

namespace {

constexpr std::string_view kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";

std::string Start(std::string_view rest) { return std::string(kStart) + std::string(rest); }

TEST(GameFen, ReadsEveryField) {
    const GameFenReading reading = ReadGameFen("r3k2r/8/8/8/4Pp2/8/8/R3K2R b Kq e3 7 31");
    ASSERT_EQ(reading.fault, std::nullopt);
    EXPECT_EQ(reading.fields, 6);
    const GamePosition& position = reading.position;
    EXPECT_EQ(position.pieces[MakeSquare(4, 0)], MakePieceCode(Side::White, King));
    EXPECT_EQ(position.pieces[MakeSquare(0, 0)], MakePieceCode(Side::White, Rook));
    EXPECT_EQ(position.pieces[MakeSquare(7, 7)], MakePieceCode(Side::Black, Rook));
    EXPECT_EQ(position.pieces[MakeSquare(4, 3)], MakePieceCode(Side::White, Pawn));
    EXPECT_EQ(position.pieces[MakeSquare(5, 3)], MakePieceCode(Side::Black, Pawn));
    EXPECT_EQ(position.pieces[MakeSquare(4, 2)], 0);
    EXPECT_EQ(position.toMove, Side::Black);
    EXPECT_EQ(position.castling, kWhiteShort | kBlackLong);
    EXPECT_EQ(position.enPassant, MakeSquare(4, 2));
    EXPECT_EQ(position.halfmoveClock, 7);
    EXPECT_EQ(position.fullmoveNumber, 31);
}

TEST(GameFen, PlacementAloneIsWhiteToMoveWithoutRights) {
    // King and rooks at home, yet the placement alone gives no castling rights.
    const GameFenReading reading = ReadGameFen("r3k2r/8/8/8/8/8/8/R3K2R");
    ASSERT_EQ(reading.fault, std::nullopt);
    EXPECT_EQ(reading.fields, 1);
    EXPECT_EQ(reading.position.toMove, Side::White);
    EXPECT_EQ(reading.position.castling, 0);
    EXPECT_EQ(reading.position.enPassant, kNoSquare);
    EXPECT_EQ(reading.position.halfmoveClock, 0);
    EXPECT_EQ(reading.position.fullmoveNumber, 1);
    EXPECT_EQ(WriteGameFen(reading.position), "r3k2r/8/8/8/8/8/8/R3K2R w - - 0 1");
}

TEST(GameFen, AnyBlanksSeparateTheFields) {
    const GameFenReading reading = ReadGameFen(" \t" + Start("  w\tKQkq -\t  0 1\r\n"));
    ASSERT_EQ(reading.fault, std::nullopt);
    EXPECT_EQ(reading.fields, 6);
    EXPECT_EQ(WriteGameFen(reading.position), Start(" w KQkq - 0 1"));
}

class GameFenRoundTrip : public ::testing::TestWithParam<std::string_view> {};

TEST_P(GameFenRoundTrip, WritesBackWhatItRead) {
    const GameFenReading reading = ReadGameFen(GetParam());
    ASSERT_EQ(reading.fault, std::nullopt);
    EXPECT_EQ(reading.fields, 6);
    EXPECT_EQ(WriteGameFen(reading.position), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Canonical, GameFenRoundTrip,
    ::testing::Values("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                      "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
                      "rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR w KQkq c6 0 2",
                      "r3k2r/8/8/8/8/8/8/R3K2R w Kq - 12 40", "r3k2r/8/8/8/8/8/8/R3K2R b Qk - 3 17",
                      "r3k2r/8/8/8/8/8/8/R3K2R w q - 0 1", "r3k2r/8/8/8/8/8/8/R3K2R b K - 0 1",
                      "4k3/8/8/p7/8/8/8/4K3 w - a6 0 30", "4k3/8/8/8/7P/8/8/4K3 b - h3 0 30",
                      "1k1r4/p1p2ppp/8/8/8/8/PPP2PPP/2KR4 b - - 99 123", "8/8/8/8/8/8/8/8 w - - 0 1",
                      "Q6q/1B4b1/2N2n2/3RR3/3rr3/2n2N2/1b4B1/q6Q b - - 2147483647 2147483647"));

struct BadFen {
    std::string fen;
    int fields;
    std::string_view error;
};

void PrintTo(const BadFen& c, std::ostream* os) { *os << c.fen; }

class GameFenErrors : public ::testing::TestWithParam<BadFen> {};

TEST_P(GameFenErrors, NameTheFieldAndWhy) {
    const GameFenReading reading = ReadGameFen(GetParam().fen);
    ASSERT_TRUE(reading.fault);
    EXPECT_EQ(EnglishText(*reading.fault), GetParam().error);
    EXPECT_EQ(reading.fields, GetParam().fields);
    EXPECT_EQ(reading.position, GamePosition{});
}

INSTANTIATE_TEST_SUITE_P(
    Placement, GameFenErrors,
    ::testing::Values(
        BadFen{"", 0, "no piece placement"}, BadFen{" \t ", 0, "no piece placement"},
        BadFen{"8/8/k8/8/8/8/8/8 w - - 0 1", 6, "rank 6 has more than 8 squares (character 6)"},
        BadFen{"8/8/8/8/8/8/8/8/8 w - - 0 1", 6, "more than 8 ranks (character 16)"},
        BadFen{"8/8/8/8/8/8/8 w - - 0 1", 6, "only 7 ranks, not 8"},
        BadFen{"8/8/8/3x4/8/8/8/8 w - - 0 1", 6,
               "rank 5: 'x' at character 8 is not a piece letter, a digit 1-8 or '/'"},
        BadFen{"8/8/8/8/8/8/8/9", 1, "rank 1: '9' at character 15 is not a piece letter, a digit 1-8 or '/'"}));

INSTANTIATE_TEST_SUITE_P(
    SideToMove, GameFenErrors,
    ::testing::Values(BadFen{Start(" x KQkq - 0 1"), 6, "side to move 'x' is not 'w' or 'b'"},
                      BadFen{Start(" W KQkq - 0 1"), 6, "side to move 'W' is not 'w' or 'b'"},
                      BadFen{Start(" wb"), 2, "side to move 'wb' is not 'w' or 'b'"},
                      BadFen{Start(" \xc3\xa9\x01 KQkq - 0 1"), 6, "side to move '\xc3\xa9\\x01' is not 'w' or 'b'"}));

INSTANTIATE_TEST_SUITE_P(
    Castling, GameFenErrors,
    ::testing::Values(
        BadFen{Start(" w KQkx - 0 1"), 6, "castling field 'KQkx' is not '-' or made of KQkq"},
        BadFen{Start(" w -K - 0 1"), 6, "castling field '-K' is not '-' or made of KQkq"},
        BadFen{Start(" w KQKq - 0 1"), 6, "castling field 'KQKq': 'K' at character 3 is repeated"},
        BadFen{Start(" w QK - 0 1"), 6, "castling field 'QK': 'K' at character 2 comes after 'Q', not in the order KQkq"},
        BadFen{Start(" w Kqk - 0 1"), 6,
               "castling field 'Kqk': 'k' at character 3 comes after 'q', not in the order KQkq"},
        BadFen{"4k3/8/8/8/8/8/8/4K2R w Q - 0 1", 6,
               "castling field 'Q': 'Q' at character 1 needs the white king on e1 and a white rook on a1"},
        BadFen{"r3k3/8/8/8/8/8/8/4K3 b Kq - 0 1", 6,
               "castling field 'Kq': 'K' at character 1 needs the white king on e1 and a white rook on h1"},
        BadFen{"r2k3r/8/8/8/8/8/8/4K3 b q - 0 1", 6,
               "castling field 'q': 'q' at character 1 needs the black king on e8 and a black rook on a8"},
        BadFen{"4k2R/8/8/8/8/8/8/4K3 w k - 0 1", 6,
               "castling field 'k': 'k' at character 1 needs the black king on e8 and a black rook on h8"}));

INSTANTIATE_TEST_SUITE_P(
    EnPassant, GameFenErrors,
    ::testing::Values(
        BadFen{Start(" w KQkq e9 0 1"), 6, "en-passant field 'e9' is not '-' or a square on rank 3 or 6"},
        BadFen{Start(" w KQkq E6 0 1"), 6, "en-passant field 'E6' is not '-' or a square on rank 3 or 6"},
        BadFen{"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e3 0 1", 6,
               "en-passant field 'e3': with White to move it must be on rank 6"},
        BadFen{"rnbqkbnr/pppp1ppp/8/4p3/8/8/PPPPPPPP/RNBQKBNR b KQkq e6 0 1", 6,
               "en-passant field 'e6': with Black to move it must be on rank 3"},
        BadFen{"4k3/8/4n3/4p3/8/8/8/4K3 w - e6 0 1", 6, "en-passant field 'e6': e6 is not empty"},
        BadFen{"4k3/4n3/8/4p3/8/8/8/4K3 w - e6 0 1", 6,
               "en-passant field 'e6': e7, where the pawn came from, is not empty"},
        BadFen{"4k3/8/8/8/8/8/8/4K3 w - e6 0 1", 6, "en-passant field 'e6': no black pawn on e5"},
        BadFen{"4k3/8/8/4P3/8/8/8/4K3 w - e6 0 1", 6, "en-passant field 'e6': no black pawn on e5"},
        BadFen{"4k3/8/8/8/4P3/8/4N3/4K3 b - e3 0 1", 6,
               "en-passant field 'e3': e2, where the pawn came from, is not empty"},
        BadFen{"4k3/8/8/8/4p3/8/8/4K3 b - e3 0 1", 6, "en-passant field 'e3': no white pawn on e4"}));

INSTANTIATE_TEST_SUITE_P(
    Counters, GameFenErrors,
    ::testing::Values(
        BadFen{Start(" w KQkq - x 1"), 4, "text after the four FEN fields is not an EPD operation: 'x 1'"},
        BadFen{Start(" w KQkq - 1.5 1"), 4, "text after the four FEN fields is not an EPD operation: '1.5 1'"},
        BadFen{Start(" w KQkq - -1 1"), 4, "text after the four FEN fields is not an EPD operation: '-1 1'"},
        BadFen{Start(" w KQkq - 99999999999 1"), 6, "halfmove clock '99999999999' is too large"},
        BadFen{Start(" w KQkq - 0 0"), 6, "move number '0': the first move is number 1"},
        BadFen{Start(" w KQkq - 0 -2"), 6, "move number '-2' after the halfmove clock '0' is not a number"},
        BadFen{Start(" w KQkq - 0 +1"), 6, "move number '+1' after the halfmove clock '0' is not a number"},
        BadFen{Start(" w KQkq - 0 one"), 6, "move number 'one' after the halfmove clock '0' is not a number"}));

INSTANTIATE_TEST_SUITE_P(
    FieldCount, GameFenErrors,
    ::testing::Values(BadFen{Start(" w KQkq - 0"), 5, "the move number is missing after the halfmove clock '0'"},
                      BadFen{Start(" w KQkq - x"), 4, "text after the four FEN fields is not an EPD operation: 'x'"},
                      BadFen{Start(" w KQkq - 0 1 bm"), 6, "text after the six FEN fields is not an EPD operation: 'bm'"},
                      BadFen{Start(" w KQkq - 0 1 bm e4;"), 6,
                             "text after the six FEN fields is not an EPD operation: 'bm e4;'"}));

struct ShortFen {
    std::string fen;
    int fields;
    std::string_view written;
};

void PrintTo(const ShortFen& c, std::ostream* os) { *os << c.fen; }

class GameFenShort : public ::testing::TestWithParam<ShortFen> {};

TEST_P(GameFenShort, TakesTheFieldsLeftOutAsAPlacementAloneDoes) {
    const GameFenReading reading = ReadGameFen(GetParam().fen);
    ASSERT_EQ(reading.fault, std::nullopt);
    EXPECT_EQ(reading.fields, GetParam().fields);
    EXPECT_EQ(WriteGameFen(reading.position), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    FieldCount, GameFenShort,
    ::testing::Values(ShortFen{"r3k2r/8/8/8/8/8/8/R3K2R b", 2, "r3k2r/8/8/8/8/8/8/R3K2R b - - 0 1"},
                      ShortFen{"r3k2r/8/8/8/8/8/8/R3K2R w Kq", 3, "r3k2r/8/8/8/8/8/8/R3K2R w Kq - 0 1"},
                      ShortFen{"4k3/8/8/8/4P3/8/8/4K3 b - e3", 4, "4k3/8/8/8/4P3/8/8/4K3 b - e3 0 1"}));

}  // namespace
