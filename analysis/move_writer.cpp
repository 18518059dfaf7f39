#include "analysis/move_writer.h"

#include <array>

namespace analysis {

using texts::Language;
using texts::MessageTexts;

using model::Pawn;
using model::PieceKindCode;
using model::Square;
using model::SquareFile;
using model::SquareName;
using model::SquareRank;

namespace {

struct NotationLetters {
    std::string_view name;
    Notation notation;
    std::array<std::string_view, 6> letters;  // by PieceKindCode: K Q R N B P
};

constexpr std::array<NotationLetters, 5> kNotations{{
    {"sk", Notation::Slovak, {"K", "D", "V", "J", "S", ""}},
    {"hu", Notation::Hungarian, {"K", "V", "B", "H", "F", ""}},
    {"en", Notation::English, {"K", "Q", "R", "N", "B", ""}},
    {"figurine", Notation::Figurine, {"♔", "♕", "♖", "♘", "♗", ""}},
    {"long", Notation::Long, {"K", "Q", "R", "N", "B", ""}},
}};

// The promotion letters of the coordinate form, by PieceKindCode.
constexpr std::string_view kCoordinateLetters = "kqrnbp";

// The answer's letters, by PieceKindCode; the Slovak initials serve both languages.
constexpr std::string_view kAnswerLetters = "KDVJSP";

const NotationLetters& LettersOf(Notation notation) {
    return kNotations[static_cast<std::size_t>(notation)];
}

char FileLetter(Square square) { return static_cast<char>('a' + SquareFile(square)); }
char RankDigit(Square square) { return static_cast<char>('1' + SquareRank(square)); }

}  // namespace

std::optional<Notation> NotationNamed(std::string_view name) {
    for (const NotationLetters& entry : kNotations) {
        if (entry.name == name) return entry.notation;
    }
    return std::nullopt;
}

Notation NotationOf(Language language) {
    return language == Language::Hungarian ? Notation::Hungarian : Notation::Slovak;
}

std::string_view PieceLetter(PieceKindCode kind, Notation notation) {
    return LettersOf(notation).letters[static_cast<std::size_t>(kind)];
}

std::string MoveText(const SolutionMove& move, Notation notation) {
    std::string text;
    if (move.castling) {
        text = SquareFile(move.to) > SquareFile(move.from) ? "0-0" : "0-0-0";
    } else if (notation == Notation::Long) {
        text = std::string(PieceLetter(move.piece, notation)) + SquareName(move.from) + (move.capture ? 'x' : '-') +
               SquareName(move.to);
        if (move.promotion) {
            text += '=';
            text += PieceLetter(*move.promotion, notation);
        }
    } else {
        text = PieceLetter(move.piece, notation);
        const bool pawnCapture = move.piece == Pawn && move.capture;
        if (move.namesFile || pawnCapture) text += FileLetter(move.from);
        if (move.namesRank) text += RankDigit(move.from);
        if (move.capture) text += 'x';
        text += SquareName(move.to);
        if (move.promotion) {
            text += '=';
            text += PieceLetter(*move.promotion, notation);
        }
    }
    if (move.enPassant) text += " e.p.";
    if (move.mate) {
        text += '#';
    } else if (move.check) {
        text += '+';
    }
    return text;
}

std::string CoordinateText(const SolutionMove& move) {
    std::string text = SquareName(move.from) + SquareName(move.to);
    if (move.promotion) text += kCoordinateLetters[static_cast<std::size_t>(*move.promotion)];
    return text;
}

std::string CoordinateText(const chess::Move& move) {
    std::string text = SquareName(move.from) + SquareName(move.to);
    if (move.promotion != 0) text += kCoordinateLetters[move.promotion];
    return text;
}

std::string AnswerText(const SolutionMove& key, const MessageTexts& texts) {
    if (key.castling) return SquareFile(key.to) > SquareFile(key.from) ? " 1.  0-0" : " 1.  0-0-0";
    std::string text = " 1.  ";
    text += kAnswerLetters[static_cast<std::size_t>(key.piece)];
    text += SquareName(key.to);
    if (key.promotion) {
        text += '=';
        text += kAnswerLetters[static_cast<std::size_t>(*key.promotion)];
    } else if (key.enPassant) {
        text += " e.p.";
    }
    text += "  (";
    text += texts.fromBefore;
    text += SquareName(key.from);
    text += texts.fromAfter;
    text += ')';
    return text;
}

}  // namespace analysis
