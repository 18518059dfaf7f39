#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "texts/collection_fault_texts.h"

using texts::EnglishText;
using texts::Language;
using texts::WindowText;

using model::CollectionFault;
using model::CollectionFaultCode;
using model::kCollectionFaultCodeCount;

namespace {

// Every code's words in each language, with its arguments put in: a wording
// changed in any one language shows here.
struct CodeWords {
    CollectionFault fault;
    std::string_view english;
    std::string_view slovak;
    std::string_view hungarian;
    friend void PrintTo(const CodeWords& words, std::ostream* out) {
        *out << "code " << static_cast<int>(words.fault.code);
    }
};

using C = CollectionFaultCode;

const CodeWords kEveryCode[] = {
    {{C::LineTooLong, 5784, 4096, {}}, "line of 5784 bytes, more than 4096", "riadok má 5784 bajtov, viac ako 4096",
     "a sor 5784 bájtos, több mint 4096"},
    {{C::NoFenColumn, 1, 0, {}}, "no fen column: 1 columns", "chýba stĺpec fen: počet stĺpcov je 1",
     "nincs fen oszlop: 1 oszlop"},
    {{C::HeaderWithoutFen, 0, 0, {}}, "a TSV header without a fen column", "hlavička TSV bez stĺpca fen",
     "TSV-fejléc fen oszlop nélkül"},
    {{C::NoLineBreak, 0, 1048576, {}}, "no line break in 1048576 bytes; the rest is not read",
     "v 1048576 bajtoch nie je koniec riadka; zvyšok sa nečíta", "1048576 bájtban nincs sortörés; a többi nem olvasható be"},
    {{C::Unreadable, 0, 0, "Input/output error"}, "cannot be read to its end: Input/output error",
     "nedá sa prečítať do konca: Input/output error", "nem olvasható végig: Input/output error"},
};

class CollectionFaultWords : public testing::TestWithParam<CodeWords> {};

TEST_P(CollectionFaultWords, IsWordedSoInEachLanguage) {
    EXPECT_EQ(EnglishText(GetParam().fault), GetParam().english);
    EXPECT_EQ(WindowText(GetParam().fault, Language::Slovak), GetParam().slovak);
    EXPECT_EQ(WindowText(GetParam().fault, Language::Hungarian), GetParam().hungarian);
}

TEST(CollectionFaultWordsTable, HoldsEachCodeOnce) {
    std::set<int> codes;
    for (const CodeWords& words : kEveryCode) codes.insert(static_cast<int>(words.fault.code));
    EXPECT_EQ(codes.size(), std::size(kEveryCode));
    EXPECT_EQ(codes.size(), static_cast<std::size_t>(kCollectionFaultCodeCount));
}

INSTANTIATE_TEST_SUITE_P(Table, CollectionFaultWords, testing::ValuesIn(kEveryCode));

}  // namespace
