#include "problem/problem_file_words.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace problem {

namespace {

struct WordRow {
    FileWord word;
    WordGroup group;
    std::array<std::string_view, 3> text;  // by FileLanguage
};

constexpr WordGroup P = WordGroup::Problem;
constexpr WordGroup C = WordGroup::Colour;
constexpr WordGroup T = WordGroup::Twin;
constexpr WordGroup O = WordGroup::Option;

// Stipulation stands in the problem's words and a twin's both.
constexpr WordRow kWords[] = {
    {FileWord::Begin, P, {"beginproblem", "anfangproblem", "debutprobleme"}},
    {FileWord::End, P, {"endproblem", "endeproblem", "finprobleme"}},
    {FileWord::Next, P, {"nextproblem", "weiterproblem", "asuivre"}},
    {FileWord::Pieces, P, {"pieces", "steine", "pieces"}},
    {FileWord::Stipulation, P, {"stipulation", "forderung", "enonce"}},
    {FileWord::Option, P, {"option", "option", "option"}},
    {FileWord::Author, P, {"author", "autor", "auteur"}},
    {FileWord::Origin, P, {"origin", "quelle", "source"}},
    {FileWord::Title, P, {"title", "titel", "titre"}},
    {FileWord::Award, P, {"award", "auszeichnung", "prix"}},
    {FileWord::Remark, P, {"remark", "bemerkung", "remarque"}},
    {FileWord::Twin, P, {"twin", "zwilling", "jumeau"}},
    {FileWord::Condition, P, {"condition", "bedingung", "condition"}},
    {FileWord::White, C, {"white", "weiss", "blanc"}},
    {FileWord::Black, C, {"black", "schwarz", "noir"}},
    {FileWord::Continued, T, {"continued", "fortsetzung", "continu"}},
    {FileWord::Stipulation, T, {"stipulation", "forderung", "enonce"}},
    {FileWord::Move, T, {"move", "versetze", "deplace"}},
    {FileWord::Exchange, T, {"exchange", "tausche", "echange"}},
    {FileWord::Remove, T, {"remove", "entferne", "enleve"}},
    {FileWord::Add, T, {"add", "hinzufuegen", "ajoute"}},
    {FileWord::Rotate, T, {"rotate", "drehe", "rotation"}},
    {FileWord::Mirror, T, {"mirror", "spiegele", "miroir"}},
    {FileWord::Shift, T, {"shift", "verschiebe", "translation"}},
    {FileWord::Polish, T, {"polish", "polnisch", "polonaise"}},
    {FileWord::Defence, O, {"defence", "verteidigung", "defense"}},
    {FileWord::SetPlay, O, {"setplay", "satzspiel", "jeuapparent"}},
    {FileWord::NoThreat, O, {"nothreat", "keinedrohung", "sansmenace"}},
    {FileWord::Try, O, {"try", "verfuehrung", "essai"}},
    {FileWord::WhiteToPlay, O, {"whitetoplay", "weissbeginnt", "blancjoue"}},
    {FileWord::NoCastling, O, {"nocastling", "keinerochade", "sansroque"}},
    {FileWord::EnPassant, O, {"enpassant", "enpassant", "enpassant"}},
    {FileWord::MaxSolutions, O, {"maxsolutions", "maxloesungen", "maxsolutions"}},
};

constexpr std::array<std::string_view, 3> kPieceLetters = {"kqrsbp", "kdtslb", "rdtcfp"};
constexpr std::size_t kShortestAbbreviation = 3;

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

std::optional<FileWord> WordOf(std::string_view token, FileLanguage language, WordGroup group) {
    const std::string lower = Lower(token);
    const auto index = static_cast<std::size_t>(language);
    std::optional<FileWord> begun;
    int begins = 0;
    for (const WordRow& row : kWords) {
        if (row.group != group) continue;
        const std::string_view text = row.text.at(index);
        if (text == lower) return row.word;
        if (lower.size() >= kShortestAbbreviation && text.starts_with(lower)) {
            begun = row.word;
            ++begins;
        }
    }
    return begins == 1 ? begun : std::nullopt;
}

std::optional<FileLanguage> LanguageBegun(std::string_view token) {
    for (const FileLanguage language : {FileLanguage::English, FileLanguage::German, FileLanguage::French}) {
        if (WordOf(token, language, WordGroup::Problem) == FileWord::Begin) return language;
    }
    return std::nullopt;
}

std::string_view WordText(FileWord word, FileLanguage language) {
    const auto* row = std::ranges::find(kWords, word, &WordRow::word);
    return row->text.at(static_cast<std::size_t>(language));
}

std::string_view PieceLetters(FileLanguage language) { return kPieceLetters.at(static_cast<std::size_t>(language)); }

}  // namespace problem
