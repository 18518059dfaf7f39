#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace problem {

// The words of the established solving program's problem files, as that
// program's public language description gives them, in its three input
// languages.
enum class FileLanguage : std::uint8_t { English, German, French };

enum class FileWord : std::uint8_t {
    // Between the pieces and the twins.
    Begin, End, Next, Pieces, Stipulation, Option, Author, Origin, Title, Award, Remark, Twin, Condition,
    // After "pieces".
    White, Black,
    // In a twin, with Stipulation.
    Continued, Move, Exchange, Remove, Add, Rotate, Mirror, Shift, Polish,
    // After "option".
    Defence, SetPlay, NoThreat, Try, WhiteToPlay, NoCastling, EnPassant, MaxSolutions,
};

enum class WordGroup : std::uint8_t { Problem, Colour, Twin, Option };

// The word a token stands for in the group: the whole word in any case, or
// a beginning of it of three letters or more that begins no other word of
// the group.
std::optional<FileWord> WordOf(std::string_view token, FileLanguage language, WordGroup group);
// The language whose word for Begin the token is, if any.
std::optional<FileLanguage> LanguageBegun(std::string_view token);
// The whole word, as the writer writes it.
std::string_view WordText(FileWord word, FileLanguage language);

// The letters of king, queen, rook, knight, bishop and pawn in the
// language (by PieceKindCode), lower case.
std::string_view PieceLetters(FileLanguage language);

}  // namespace problem
