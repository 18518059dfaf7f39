#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "texts/read_fault_texts.h"

using model::kReadFaultCodeCount;
using model::ReadFault;
using model::ReadFaultCode;

namespace {

// Every code with arguments that show in its words.
ReadFault Example(int code) {
    ReadFault fault;
    fault.code = static_cast<ReadFaultCode>(code);
    fault.field = "QK";
    fault.other = "d7";
    fault.rank = 5;
    fault.character = 2;
    fault.number = 7;
    fault.byte = 'K';
    return fault;
}

// The words of a text: runs of ASCII letters, lower case; one-letter words
// are left out, as "a" is a word in all three languages.
std::set<std::string> Words(const std::string& text) {
    std::set<std::string> words;
    std::string word;
    for (const char c : text + ' ') {
        if (std::isalpha(static_cast<unsigned char>(c)) != 0) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            continue;
        }
        if (word.size() > 1) words.insert(word);
        word.clear();
    }
    return words;
}

// The names of formats and fields that every language writes alike.
const std::set<std::string> kTerms = {"fen", "epd", "utf", "kqkq", "id", "dm", "qk", "d7"};

class FaultTexts : public testing::TestWithParam<int> {};

TEST_P(FaultTexts, EachCodeHasThreeTextsAndNoEnglishWordInTheWindowsOnes) {
    const ReadFault fault = Example(GetParam());
    const std::string english = EnglishText(fault);
    const std::string slovak = WindowText(fault, Language::Slovak);
    const std::string hungarian = WindowText(fault, Language::Hungarian);
    EXPECT_FALSE(english.empty());
    EXPECT_NE(slovak, english);
    EXPECT_NE(hungarian, english);
    EXPECT_NE(slovak, hungarian);
    for (const std::string& text : {english, slovak, hungarian}) {
        EXPECT_EQ(text.find('%'), std::string::npos) << text;
    }
    for (const std::string& word : Words(english)) {
        if (kTerms.contains(word)) continue;
        EXPECT_FALSE(Words(slovak).contains(word)) << word << " in: " << slovak;
        EXPECT_FALSE(Words(hungarian).contains(word)) << word << " in: " << hungarian;
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, FaultTexts, testing::Range(0, kReadFaultCodeCount));

struct Worded {
    ReadFault fault;
    Language language;
    std::string_view text;
    friend void PrintTo(const Worded& worded, std::ostream* out) {
        *out << "code " << static_cast<int>(worded.fault.code)
             << (worded.language == Language::Hungarian ? " in Hungarian" : " in Slovak");
    }
};

ReadFault Fault(ReadFaultCode code, int rank, int character, unsigned char byte) {
    ReadFault fault;
    fault.code = code;
    fault.rank = rank;
    fault.character = character;
    fault.byte = byte;
    return fault;
}

class FaultArguments : public testing::TestWithParam<Worded> {};

TEST_P(FaultArguments, StandWhereTheLanguagePutsThem) {
    EXPECT_EQ(WindowText(GetParam().fault, GetParam().language), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FaultArguments,
    testing::Values(
        Worded{Fault(ReadFaultCode::NotPieceLetter, 8, 1, 'h'), Language::Slovak,
               "8. rad: 'h' na 1. znaku nie je písmeno figúry, číslica 1-8 ani '/'"},
        Worded{Fault(ReadFaultCode::NotPieceLetter, 8, 1, 'h'), Language::Hungarian,
               "8. sor, 1. karakter: 'h' nem bábu betűje, nem 1-8 közötti számjegy és nem '/'"},
        Worded{Fault(ReadFaultCode::NotPieceLetter, 1, 17, 0xC3), Language::Slovak,
               "1. rad: bajt 0xC3 na 17. znaku nie je písmeno figúry, číslica 1-8 ani '/'"},
        Worded{Fault(ReadFaultCode::NotPieceLetter, 1, 17, 0xC3), Language::Hungarian,
               "1. sor, 17. karakter: 0xC3 bájt nem bábu betűje, nem 1-8 közötti számjegy és nem '/'"},
        Worded{Fault(ReadFaultCode::CastlingPieces, 0, 1, 'q'), Language::Hungarian,
               "sáncolási mező, '', 1. karakter: 'q' feltétele sötét király az e8-on és sötét bástya az a8-on"}));

}  // namespace
