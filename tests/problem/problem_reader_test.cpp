#include <gtest/gtest.h>

#include <string>

#include "model/game_fen.h"
#include "problem/problem_reader.h"
#include "problem/utf8_text.h"
#include "texts/read_fault_texts.h"

using problem::FirstProblemLine;
using problem::ProblemReading;
using problem::ReadProblem;

using texts::EnglishText;

using model::ReadFaultCode;
using model::Rules;
using model::Stipulation;
using model::WriteGameFen;

namespace {

constexpr std::string_view kPlacement = "8/8/8/2P5/p3N3/4p3/P3p1pp/4Kbrk";

// A text read, and what comes of it: the position written back as a FEN and
// the problem's name, or the fault's code and its English words.
struct Reading {
    std::string_view what;
    std::string text;
    Rules rules;
    std::string_view fen;  // empty when a fault is expected
    std::string_view name;
    ReadFaultCode code;
    std::string_view english;
};

void PrintTo(const Reading& c, std::ostream* out) { *out << c.what; }

Reading Read(std::string_view what, std::string text, Rules rules, std::string_view fen, std::string_view name = {}) {
    return {what, std::move(text), rules, fen, name, ReadFaultCode::NoPlacement, {}};
}

Reading Refused(std::string_view what, std::string text, Rules rules, ReadFaultCode code, std::string_view english) {
    return {what, std::move(text), rules, {}, {}, code, english};
}

constexpr Rules kR = Rules::Restricted;
constexpr Rules kF = Rules::Full;
using C = ReadFaultCode;

class ReaderTable : public testing::TestWithParam<Reading> {};

TEST_P(ReaderTable, GivesTheProblemOrTheFault) {
    const Reading& c = GetParam();
    const ProblemReading reading = ReadProblem(c.text, c.rules);
    if (c.fen.empty()) {
        ASSERT_FALSE(reading.problem) << WriteGameFen(reading.problem->game);
        EXPECT_EQ(reading.fault.code, c.code);
        EXPECT_EQ(EnglishText(reading.fault), c.english);
        return;
    }
    ASSERT_TRUE(reading.problem) << EnglishText(reading.fault);
    EXPECT_EQ(WriteGameFen(reading.problem->game), c.fen);
    EXPECT_EQ(reading.problem->name, c.name);
    EXPECT_EQ(reading.problem->rules, c.rules);
    EXPECT_EQ(reading.problem->stipulation, Stipulation{});
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReaderTable,
    testing::Values(
        Read("placement alone", "8/5K2/7k/8/8/1Q6/1P6/8", kR, "8/5K2/7k/8/8/1Q6/1P6/8 w - - 0 1"),
        Read("placement alone, full rules: castling by convention", "r3k2r/8/8/8/8/8/8/4K2R", kF,
             "r3k2r/8/8/8/8/8/8/4K2R w Kkq - 0 1"),
        Read("placement alone, restricted rules: no rights", "r3k2r/8/8/8/8/8/8/4K2R", kR,
             "r3k2r/8/8/8/8/8/8/4K2R w - - 0 1"),
        Read("side given, castling left out", "r3k2r/8/8/8/8/8/8/4K2R w", kF, "r3k2r/8/8/8/8/8/8/4K2R w Kkq - 0 1"),
        Read("castling '-' keeps none", "r3k2r/8/8/8/8/8/8/4K2R w - -", kF, "r3k2r/8/8/8/8/8/8/4K2R w - - 0 1"),
        Read("six fields with clocks", "4k3/8/8/8/8/8/8/4K2R w K - 3 40", kF, "4k3/8/8/8/8/8/8/4K2R w K - 3 40"),
        Read("six fields under the restricted rules", "4k3/8/8/8/8/8/8/4K2R w K - 3 40", kR,
             "4k3/8/8/8/8/8/8/4K2R w - - 3 40"),
        Read("EPD with operations and an id", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 bm exd6; id \"ep; test\";", kF,
             "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "ep; test"),
        Read("EPD operations after six fields", std::string(kPlacement) + " w - - 0 1 bm Pc6; id \"six\";", kR,
             "8/8/8/2P5/p3N3/4p3/P3p1pp/4Kbrk w - - 0 1", "six"),
        Read("line break at the end", std::string(kPlacement) + " w - -\r\n", kR,
             "8/8/8/2P5/p3N3/4p3/P3p1pp/4Kbrk w - - 0 1"),
        Read("beyond the first rule set's limits is still read", "3qk3/8/8/8/8/8/8/2QQK3 w - - 0 1", kR,
             "3qk3/8/8/8/8/8/8/2QQK3 w - - 0 1"),
        Refused("blank text", " \t\r\n", kR, C::NoPlacement, "no piece placement"),
        Refused("nine ranks", "k7/8/8/8/8/8/8/K7/8 w - -", kR, C::TooManyRanks, "more than 8 ranks (character 18)"),
        Refused("seven ranks", "k7/8/8/8/8/8/K7 w - -", kF, C::TooFewRanks, "only 7 ranks, not 8"),
        Refused("rank of 7 squares", "k7/8/8/7/8/8/8/K7", kR, C::RankLength, "rank 5 has 7 squares, not 8"),
        Refused("rank of 9 squares", "k7/8/8/8/4P4/8/8/K7", kR, C::RankTooLong,
                "rank 4 has more than 8 squares (character 12)"),
        Refused("unknown letter", "k7/8/8/3x4/8/8/8/K7", kF, C::NotPieceLetter,
                "rank 5: 'x' at character 9 is not a piece letter, a digit 1-8 or '/'"),
        Refused("a byte order mark inside the line", "\xEF\xBB\xBFk7/8/8/8/8/8/8/K7", kR, C::NotPieceLetter,
                "rank 8: byte 0xEF at character 1 is not a piece letter, a digit 1-8 or '/'"),
        Read("Black to move, as the text says", "k7/8/8/8/8/8/8/K7 b - - 0 1", kF, "k7/8/8/8/8/8/8/K7 b - - 0 1"),
        Read("Black to move, restricted rules", "k7/8/8/8/8/8/8/K7 b", kR, "k7/8/8/8/8/8/8/K7 b - - 0 1"),
        Refused("side to move misspelt", "k7/8/8/8/8/8/8/K7 W - -", kR, C::SideNotWOrB,
                "side to move 'W' is not 'w' or 'b'"),
        Refused("castling field", "k7/8/8/8/8/8/8/K7 w KX -", kF, C::CastlingNotKQkq,
                "castling field 'KX' is not '-' or made of KQkq"),
        Refused("castling letter repeated", "r3k2r/8/8/8/8/8/8/R3K2R w KK -", kF, C::CastlingRepeated,
                "castling field 'KK': 'K' at character 2 is repeated"),
        Refused("castling out of order", "r3k2r/8/8/8/8/8/8/R3K2R w QK -", kF, C::CastlingOrder,
                "castling field 'QK': 'K' at character 2 comes after 'Q', not in the order KQkq"),
        Refused("castling without its rook", "r3k3/8/8/8/8/8/8/4K3 w k -", kF, C::CastlingPieces,
                "castling field 'k': 'k' at character 1 needs the black king on e8 and a black rook on h8"),
        Read("castling without its rook, restricted rules: form only", "r3k2r/8/8/8/8/8/8/4K3 w K -", kR,
             "r3k2r/8/8/8/8/8/8/4K3 w - - 0 1"),
        Refused("en-passant field", "k7/8/8/8/8/8/8/K7 w - e4", kR, C::EnPassantField,
                "en-passant field 'e4' is not '-' or a square on rank 3 or 6"),
        Refused("en passant on rank 3 with White to move", "k7/8/8/8/8/8/8/K7 w - e3", kF, C::EnPassantRankSix,
                "en-passant field 'e3': with White to move it must be on rank 6"),
        Refused("en passant on rank 6 with Black to move", "4k3/8/8/4P3/8/8/8/4K3 b - e6", kF, C::EnPassantRankThree,
                "en-passant field 'e6': with Black to move it must be on rank 3"),
        Refused("no white pawn that stepped", "4k3/8/8/8/4p3/8/8/4K3 b - e3 0 1", kF, C::EnPassantNoWhitePawn,
                "en-passant field 'e3': no white pawn on e4"),
        Read("a white pawn that stepped, Black to move", "4k3/8/8/8/4P3/8/8/4K3 b - e3 0 1", kF,
             "4k3/8/8/8/4P3/8/8/4K3 b - e3 0 1"),
        Refused("en-passant square taken", "k7/8/3n4/3p4/8/8/8/K7 w - d6", kF, C::EnPassantNotEmpty,
                "en-passant field 'd6': d6 is not empty"),
        Refused("pawn's start square taken", "k7/3n4/8/3p4/8/8/8/K7 w - d6", kF, C::EnPassantFromTaken,
                "en-passant field 'd6': d7, where the pawn came from, is not empty"),
        Refused("no pawn that stepped", "k7/8/8/8/8/8/8/K7 w - d6", kF, C::EnPassantNoBlackPawn,
                "en-passant field 'd6': no black pawn on d5"),
        Refused("five-field FEN", "k7/8/8/8/8/8/8/K7 w - - 0", kR, C::MoveNumberMissing,
                "the move number is missing after the halfmove clock '0'"),
        Refused("five-field FEN, full rules", "k7/8/8/8/8/8/8/K7 w - - 0", kF, C::MoveNumberMissing,
                "the move number is missing after the halfmove clock '0'"),
        Refused("move number not a number", "k7/8/8/8/8/8/8/K7 w - - 0 x", kR, C::MoveNumberNotCount,
                "move number 'x' after the halfmove clock '0' is not a number"),
        Refused("move number 0, restricted rules", "k7/8/8/8/8/8/8/K7 w - - 0 0", kR, C::MoveNumberZero,
                "move number '0': the first move is number 1"),
        Refused("move number 0, full rules", "k7/8/8/8/8/8/8/K7 w - - 0 0", kF, C::MoveNumberZero,
                "move number '0': the first move is number 1"),
        Refused("move number too large", "k7/8/8/8/8/8/8/K7 w - - 0 99999999999", kR, C::MoveNumberTooLarge,
                "move number '99999999999' is too large"),
        Refused("halfmove clock too large", "k7/8/8/8/8/8/8/K7 w - - 99999999999 1", kF, C::HalfmoveTooLarge,
                "halfmove clock '99999999999' is too large"),
        Refused("words after six fields", "k7/8/8/8/8/8/8/K7 w - - 0 1 extra fields", kR, C::TextAfterSix,
                "text after the six FEN fields is not an EPD operation: 'extra fiel'"),
        Refused("an operation after six fields without its ';'", "k7/8/8/8/8/8/8/K7 w - - 0 1 id \"x\"", kF,
                C::TextAfterSix, "text after the six FEN fields is not an EPD operation: 'id \"x\"'"),
        Refused("a word after four fields", "k7/8/8/8/8/8/8/K7 w - - garbage", kR, C::TextAfterFour,
                "text after the four FEN fields is not an EPD operation: 'garbage'"),
        Refused("an operation after four fields without its ';'", "k7/8/8/8/8/8/8/K7 w - - bm Kd1; id", kF,
                C::IdOperands, "EPD operation id needs one operand, not 0"),
        Refused("an id after four fields without its ';'", "k7/8/8/8/8/8/8/K7 w - - id \"x\"", kF, C::TextAfterFour,
                "text after the four FEN fields is not an EPD operation: 'id \"x\"'"),
        Refused("EPD string left open", "k7/8/8/8/8/8/8/K7 w - - id \"no end;", kR, C::OpenString,
                "EPD operation id has a string without its closing '\"'"),
        Refused("no opcode", std::string(kPlacement) + " w - - -1 x\nid \"y\";", kR, C::NoOpcode,
                "EPD operation does not start with an opcode at '-1 x'"),
        Refused("no opcode, cut before a whole character", std::string(kPlacement) + " w - - 1éééééé;", kR,
                C::NoOpcode, "EPD operation does not start with an opcode at '1éééé'"),
        Refused("no opcode, control bytes escaped", std::string(kPlacement) + " w - - !\x1b[2J\x7f;", kF, C::NoOpcode,
                "EPD operation does not start with an opcode at '!\\x1B[2J\\x7F;'"),
        Refused("escape sequence in the side", "k7/8/8/8/8/8/8/K7 \x1b[2J - -", kR, C::SideNotWOrB,
                "side to move '\\x1B[2J' is not 'w' or 'b'"),
        Read("an id with an escaped quote and backslash", "k7/8/8/8/8/8/8/K7 w - - id \"q\\\"uo\\\\te\";", kF,
             "k7/8/8/8/8/8/8/K7 w - - 0 1", "q\"uo\\te"),
        Refused("an id given twice", "k7/8/8/8/8/8/8/K7 w - - id \"a\"; id \"b\";", kF, C::OperationRepeated,
                "EPD operation id is given more than once"),
        Refused("a dm given twice", "k7/8/8/8/8/8/8/K7 w - - dm 2; dm 3;", kF, C::OperationRepeated,
                "EPD operation dm is given more than once"),
        Refused("a dm of two operands", "k7/8/8/8/8/8/8/K7 w - - dm 2 3;", kF, C::DirectMateOperands,
                "EPD operation dm needs one operand, not 2"),
        Refused("a dm without its count", "k7/8/8/8/8/8/8/K7 w - - dm;", kR, C::DirectMateOperands,
                "EPD operation dm needs one operand, not 0"),
        Refused("a dm that is no count", "k7/8/8/8/8/8/8/K7 w - - dm x;", kF, C::DirectMateMoves,
                "EPD operation dm: 'x' is not a number of moves from 1 to 8"),
        Refused("a dm beyond the longest", "k7/8/8/8/8/8/8/K7 w - - dm 9;", kR, C::DirectMateMoves,
                "EPD operation dm: '9' is not a number of moves from 1 to 8"),
        Refused("Latin-1 byte in an id", "k7/8/8/8/8/8/8/K7 w - - id \"Vor\xedk\";", kF, C::NotUtf8,
                "the line is not UTF-8 text"),
        Refused("UTF-8 letter in the placement", "k7/8/8/8/8/8/8/K\xc3\xa9" "6", kR, C::NotPieceLetter,
                "rank 1: byte 0xC3 at character 17 is not a piece letter, a digit 1-8 or '/'")),
    [](const testing::TestParamInfo<Reading>& param) { return "row" + std::to_string(param.index); });

// The FEN fields as given, for the record: without the operations after
// them and without the line's blanks and breaks around them.
TEST(ProblemReader, KeepsTheFenFieldsAsGiven) {
    const std::string text = "  " + std::string(kPlacement) + "  w - -  id \"x\";\r\n";
    EXPECT_EQ(ReadProblem(text, kR).fen, std::string(kPlacement) + "  w - -");
    EXPECT_EQ(ReadProblem(std::string(kPlacement) + " w - - 0 1 c0 \"y\";", kF).fen, std::string(kPlacement) + " w - - 0 1");
}

struct Rights {
    std::string_view text;
    bool ignored;
    friend void PrintTo(const Rights& rights, std::ostream* out) { *out << testing::PrintToString(rights.text); }
};

class RestrictedRights : public testing::TestWithParam<Rights> {};

TEST_P(RestrictedRights, AreToldWhenGivenAndNotPlayed) {
    const ProblemReading restricted = ReadProblem(GetParam().text, kR);
    ASSERT_TRUE(restricted.problem);
    EXPECT_EQ(restricted.ignoredRights, GetParam().ignored);
    EXPECT_FALSE(ReadProblem(GetParam().text, kF).ignoredRights);
}

INSTANTIATE_TEST_SUITE_P(Fields, RestrictedRights,
                         testing::Values(Rights{"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", true},
                                         Rights{"4k3/8/8/3pP3/8/8/8/4K3 w - d6", true},
                                         Rights{"r3k2r/8/8/8/8/8/8/R3K2R w - - 0 1", false},
                                         Rights{"r3k2r/8/8/8/8/8/8/R3K2R", false}));

struct FirstLine {
    std::string_view text;
    std::string_view line;
    friend void PrintTo(const FirstLine& first, std::ostream* out) { *out << testing::PrintToString(first.text); }
};

class FirstLines : public testing::TestWithParam<FirstLine> {};

TEST_P(FirstLines, PassOverTheMarkBlanksAndComments) {
    EXPECT_EQ(FirstProblemLine(GetParam().text), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FirstLines,
    testing::Values(FirstLine{"\xEF\xBB\xBF" "8/8/8/8/8/8/8/K6k w - -\n", "8/8/8/8/8/8/8/K6k w - -"},
                    FirstLine{"# a problem\n\n \t\r\n  8/8/8/8/8/8/8/K6k\r\nrest", "  8/8/8/8/8/8/8/K6k\r"},
                    FirstLine{"\xEF\xBB\xBF# only a comment\n\n", ""}, FirstLine{"", ""}));

}  // namespace
