#pragma once

#include <string_view>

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
    return std::string_view("kqrbnp").find(KindOf(letter)) != std::string_view::npos;
}

}  // namespace full_reference
