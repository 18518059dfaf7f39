#include "problem/move_writer.h"

#include <array>

namespace {

// By PieceKindCode; the Slovak initials serve both languages.
constexpr std::array<char, 6> kAnswerLetter = {'K', 'D', 'V', 'J', 'S', 'P'};

}  // namespace

std::string AnswerText(const SolutionMove& key, const MessageTexts& texts) {
    if (key.castling) return SquareFile(key.to) > SquareFile(key.from) ? " 1.  0-0" : " 1.  0-0-0";
    std::string text = " 1.  ";
    text += kAnswerLetter.at(static_cast<std::size_t>(key.piece));
    text += SquareName(key.to);
    if (key.promotion) {
        text += '=';
        text += kAnswerLetter.at(static_cast<std::size_t>(*key.promotion));
    } else if (key.enPassant) {
        text += " e.p.";
    }
    text += "  (";
    text += texts.TxtFromBefore;
    text += SquareName(key.from);
    text += texts.TxtFromAfter;
    text += ')';
    return text;
}
