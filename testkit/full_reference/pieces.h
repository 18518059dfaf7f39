#pragma once

#include "testkit/full_reference/position.h"

namespace full_reference {

// A man is its FEN letter: upper case for White, lower case for Black.
constexpr bool IsMan(char square) { return square != kEmpty; }
constexpr Colour ColourOf(char man) { return man >= 'A' && man <= 'Z' ? Colour::White : Colour::Black; }
constexpr bool Owns(char square, Colour colour) { return IsMan(square) && ColourOf(square) == colour; }

// The lower-case letter of the man's kind: k q r b n p.
constexpr char KindOf(char man) { return man >= 'A' && man <= 'Z' ? static_cast<char>(man - 'A' + 'a') : man; }
constexpr char ManOf(Colour colour, char kind) {
    return colour == Colour::White ? static_cast<char>(kind - 'a' + 'A') : kind;
}

constexpr bool IsManLetter(char letter) {
    switch (KindOf(letter)) {
        case 'k': case 'q': case 'r': case 'b': case 'n': case 'p': return true;
        default: return false;
    }
}

}  // namespace full_reference
