#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "texts/read_fault_texts.h"

using texts::EnglishText;
using texts::Language;
using texts::WindowText;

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
               "sáncolási mező, '', 1. karakter: 'q' feltétele fekete király az e8-on és fekete bástya az a8-on"}));

// Every code's words in each language, with the arguments of Example put in:
// a wording changed in any one language shows here.
struct CodeWords {
    ReadFaultCode code;
    std::string_view english;
    std::string_view slovak;
    std::string_view hungarian;
    friend void PrintTo(const CodeWords& words, std::ostream* out) { *out << "code " << static_cast<int>(words.code); }
};

using C = ReadFaultCode;

class ReadFaultWords : public testing::TestWithParam<CodeWords> {};

TEST_P(ReadFaultWords, IsWordedSoInEachLanguage) {
    ReadFault fault = Example(0);
    fault.code = GetParam().code;
    EXPECT_EQ(EnglishText(fault), GetParam().english);
    EXPECT_EQ(WindowText(fault, Language::Slovak), GetParam().slovak);
    EXPECT_EQ(WindowText(fault, Language::Hungarian), GetParam().hungarian);
}

const CodeWords kEveryCode[] = {
        {C::NoPlacement, "no piece placement",
         "chýba rozostavenie figúr",
         "hiányzik a bábuk elhelyezése"},
        {C::NotUtf8, "the line is not UTF-8 text",
         "riadok nie je zapísaný v kódovaní UTF-8",
         "a sor nem UTF-8 kódolású"},
        {C::RankTooLong, "rank 5 has more than 8 squares (character 2)",
         "5. rad má viac ako 8 polí (2. znak)",
         "5. sor: 8-nál több mező (2. karakter)"},
        {C::RankLength, "rank 5 has 7 squares, not 8",
         "počet polí 5. radu je 7, nie 8",
         "5. sor: 7 mező, nem 8"},
        {C::TooManyRanks, "more than 8 ranks (character 2)",
         "viac ako 8 radov (2. znak)",
         "8-nál több sor (2. karakter)"},
        {C::TooFewRanks, "only 7 ranks, not 8",
         "počet radov je len 7, nie 8",
         "csak 7 sor, nem 8"},
        {C::NotPieceLetter, "rank 5: 'K' at character 2 is not a piece letter, a digit 1-8 or '/'",
         "5. rad: 'K' na 2. znaku nie je písmeno figúry, číslica 1-8 ani '/'",
         "5. sor, 2. karakter: 'K' nem bábu betűje, nem 1-8 közötti számjegy és nem '/'"},
        {C::SideNotWOrB, "side to move 'QK' is not 'w' or 'b'",
         "strana na ťahu 'QK' nie je 'w' ani 'b'",
         "a lépő fél, 'QK', nem 'w' és nem 'b'"},
        {C::CastlingNotKQkq, "castling field 'QK' is not '-' or made of KQkq",
         "pole rošády 'QK' nie je '-' ani nie je zložené z KQkq",
         "a sáncolási mező, 'QK', nem '-' és nem csak KQkq betűkből áll"},
        {C::CastlingRepeated, "castling field 'QK': 'K' at character 2 is repeated",
         "pole rošády 'QK': 'K' na 2. znaku sa opakuje",
         "sáncolási mező, 'QK', 2. karakter: 'K' ismétlődik"},
        {C::CastlingOrder, "castling field 'QK': 'K' at character 2 comes after 'd7', not in the order KQkq",
         "pole rošády 'QK': 'K' na 2. znaku nasleduje po 'd7', nie v poradí KQkq",
         "sáncolási mező, 'QK', 2. karakter: 'd7' után jön 'K', nem KQkq sorrendben"},
        {C::CastlingPieces, "castling field 'QK': 'K' at character 2 needs the white king on e1 and a white rook on h1",
         "pole rošády 'QK': 'K' na 2. znaku potrebuje bieleho kráľa na e1 a bielu vežu na h1",
         "sáncolási mező, 'QK', 2. karakter: 'K' feltétele fehér király az e1-en és fehér bástya a h1-en"},
        {C::EnPassantField, "en-passant field 'QK' is not '-' or a square on rank 3 or 6",
         "pole brania mimochodom 'QK' nie je '-' ani pole na 3. alebo 6. rade",
         "a menet közbeni ütés mezője, 'QK', nem '-' és nem a 3. vagy a 6. sor mezője"},
        {C::EnPassantRankSix, "en-passant field 'QK': with White to move it must be on rank 6",
         "pole brania mimochodom 'QK': keď je na ťahu biely, musí byť na 6. rade",
         "menet közbeni ütés mezője, 'QK': ha fehér lép, a 6. soron kell lennie"},
        {C::EnPassantRankThree, "en-passant field 'QK': with Black to move it must be on rank 3",
         "pole brania mimochodom 'QK': keď je na ťahu čierny, musí byť na 3. rade",
         "menet közbeni ütés mezője, 'QK': ha fekete lép, a 3. soron kell lennie"},
        {C::EnPassantNotEmpty, "en-passant field 'QK': d7 is not empty",
         "pole brania mimochodom 'QK': d7 nie je prázdne",
         "menet közbeni ütés mezője, 'QK': d7 nem üres"},
        {C::EnPassantFromTaken, "en-passant field 'QK': d7, where the pawn came from, is not empty",
         "pole brania mimochodom 'QK': d7, odkiaľ pešiak prišiel, nie je prázdne",
         "menet közbeni ütés mezője, 'QK': d7, ahonnan a gyalog jött, nem üres"},
        {C::EnPassantNoBlackPawn, "en-passant field 'QK': no black pawn on d7",
         "pole brania mimochodom 'QK': na d7 nie je čierny pešiak",
         "menet közbeni ütés mezője, 'QK': d7 mezőn nincs fekete gyalog"},
        {C::EnPassantNoWhitePawn, "en-passant field 'QK': no white pawn on d7",
         "pole brania mimochodom 'QK': na d7 nie je biely pešiak",
         "menet közbeni ütés mezője, 'QK': d7 mezőn nincs fehér gyalog"},
        {C::MoveNumberMissing, "the move number is missing after the halfmove clock 'd7'",
         "za počítadlom polťahov 'd7' chýba číslo ťahu",
         "a féllépésszámláló ('d7') után hiányzik a lépésszám"},
        {C::MoveNumberNotCount, "move number 'QK' after the halfmove clock 'd7' is not a number",
         "číslo ťahu 'QK' za počítadlom polťahov 'd7' nie je číslo",
         "a féllépésszámláló ('d7') utáni lépésszám, 'QK', nem szám"},
        {C::MoveNumberZero, "move number '0': the first move is number 1",
         "číslo ťahu '0': prvý ťah má číslo 1",
         "'0' lépésszám: az első lépés száma 1"},
        {C::HalfmoveTooLarge, "halfmove clock 'QK' is too large",
         "počítadlo polťahov 'QK' je príliš veľké",
         "a féllépésszámláló, 'QK', túl nagy"},
        {C::MoveNumberTooLarge, "move number 'QK' is too large",
         "číslo ťahu 'QK' je príliš veľké",
         "a lépésszám, 'QK', túl nagy"},
        {C::TextAfterFour, "text after the four FEN fields is not an EPD operation: 'QK'",
         "zvyšok riadka za štyrmi poľami FEN nie je operácia EPD: 'QK'",
         "a négy FEN-mező utáni rész nem EPD-művelet: 'QK'"},
        {C::TextAfterSix, "text after the six FEN fields is not an EPD operation: 'QK'",
         "zvyšok riadka za šiestimi poľami FEN nie je operácia EPD: 'QK'",
         "a hat FEN-mező utáni rész nem EPD-művelet: 'QK'"},
        {C::NoOpcode, "EPD operation does not start with an opcode at 'QK'",
         "operácia EPD nezačína operačným kódom: 'QK'",
         "az EPD-művelet nem műveleti kóddal kezdődik: 'QK'"},
        {C::OpenString, "EPD operation QK has a string without its closing '\"'",
         "operácia EPD QK má reťazec bez zatváracej '\"'",
         "QK EPD-művelet: egy karakterláncból hiányzik a záró '\"'"},
        {C::IdOperands, "EPD operation id needs one operand, not 7",
         "operácia EPD id potrebuje práve jeden argument, nie 7",
         "az id EPD-műveletnek pontosan egy argumentuma van, nem 7"},
        {C::OperationRepeated, "EPD operation QK is given more than once",
         "operácia EPD QK je zadaná viackrát",
         "QK EPD-művelet: többször szerepel"},
        {C::DirectMateOperands, "EPD operation dm needs one operand, not 7",
         "operácia EPD dm potrebuje práve jeden argument, nie 7",
         "a dm EPD-műveletnek pontosan egy argumentuma van, nem 7"},
        {C::DirectMateMoves, "EPD operation dm: 'QK' is not a number of moves from 1 to 8",
         "operácia EPD dm: 'QK' nie je počet ťahov od 1 do 8",
         "dm EPD-művelet: 'QK' nem 1 és 8 közötti lépésszám"},
};

TEST(ReadFaultWordsTable, HoldsEachCodeOnce) {
    std::set<int> codes;
    for (const CodeWords& words : kEveryCode) codes.insert(static_cast<int>(words.code));
    EXPECT_EQ(codes.size(), std::size(kEveryCode));
    EXPECT_EQ(codes.size(), static_cast<std::size_t>(kReadFaultCodeCount));
}

INSTANTIATE_TEST_SUITE_P(Table, ReadFaultWords, testing::ValuesIn(kEveryCode));

}  // namespace
