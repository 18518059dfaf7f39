#include "texts/read_fault_texts.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace texts {

using model::kReadFaultCodeCount;
using model::ReadFault;
using model::ReadFaultCode;

namespace {

// The texts put in the fault's arguments where they say: %f the field and
// %o the other text in quotes, %F and %O without them, %l the letter in
// quotes, %b the byte (shown as a letter when it is printable), %r the rank,
// %c the character, %n the number, %p the pieces a castling right needs.
struct FaultRow {
    ReadFaultCode code;
    std::array<std::string_view, 3> texts;  // English, Slovak, Hungarian
};

// In the order of ReadFaultCode.
constexpr std::array<FaultRow, kReadFaultCodeCount> kRows = {{
    {ReadFaultCode::NoPlacement, {"no piece placement", "chýba rozostavenie figúr", "hiányzik a bábuk elhelyezése"}},
    {ReadFaultCode::NotUtf8,
     {"the line is not UTF-8 text", "riadok nie je zapísaný v kódovaní UTF-8", "a sor nem UTF-8 kódolású"}},
    {ReadFaultCode::RankTooLong,
     {"rank %r has more than 8 squares (character %c)", "%r. rad má viac ako 8 polí (%c. znak)",
      "%r. sor: 8-nál több mező (%c. karakter)"}},
    {ReadFaultCode::RankLength,
     {"rank %r has %n squares, not 8", "počet polí %r. radu je %n, nie 8", "%r. sor: %n mező, nem 8"}},
    {ReadFaultCode::TooManyRanks,
     {"more than 8 ranks (character %c)", "viac ako 8 radov (%c. znak)", "8-nál több sor (%c. karakter)"}},
    {ReadFaultCode::TooFewRanks, {"only %n ranks, not 8", "počet radov je len %n, nie 8", "csak %n sor, nem 8"}},
    {ReadFaultCode::NotPieceLetter,
     {"rank %r: %b at character %c is not a piece letter, a digit 1-8 or '/'",
      "%r. rad: %b na %c. znaku nie je písmeno figúry, číslica 1-8 ani '/'",
      "%r. sor, %c. karakter: %b nem bábu betűje, nem 1-8 közötti számjegy és nem '/'"}},
    {ReadFaultCode::SideNotWOrB,
     {"side to move %f is not 'w' or 'b'", "strana na ťahu %f nie je 'w' ani 'b'", "a lépő fél, %f, nem 'w' és nem 'b'"}},
    {ReadFaultCode::CastlingNotKQkq,
     {"castling field %f is not '-' or made of KQkq", "pole rošády %f nie je '-' ani nie je zložené z KQkq",
      "a sáncolási mező, %f, nem '-' és nem csak KQkq betűkből áll"}},
    {ReadFaultCode::CastlingRepeated,
     {"castling field %f: %l at character %c is repeated", "pole rošády %f: %l na %c. znaku sa opakuje",
      "sáncolási mező, %f, %c. karakter: %l ismétlődik"}},
    {ReadFaultCode::CastlingOrder,
     {"castling field %f: %l at character %c comes after %o, not in the order KQkq",
      "pole rošády %f: %l na %c. znaku nasleduje po %o, nie v poradí KQkq",
      "sáncolási mező, %f, %c. karakter: %o után jön %l, nem KQkq sorrendben"}},
    {ReadFaultCode::CastlingPieces,
     {"castling field %f: %l at character %c needs %p", "pole rošády %f: %l na %c. znaku potrebuje %p",
      "sáncolási mező, %f, %c. karakter: %l feltétele %p"}},
    {ReadFaultCode::EnPassantField,
     {"en-passant field %f is not '-' or a square on rank 3 or 6",
      "pole brania mimochodom %f nie je '-' ani pole na 3. alebo 6. rade",
      "a menet közbeni ütés mezője, %f, nem '-' és nem a 3. vagy a 6. sor mezője"}},
    {ReadFaultCode::EnPassantRankSix,
     {"en-passant field %f: with White to move it must be on rank 6",
      "pole brania mimochodom %f: keď je na ťahu biely, musí byť na 6. rade",
      "menet közbeni ütés mezője, %f: ha fehér lép, a 6. soron kell lennie"}},
    {ReadFaultCode::EnPassantRankThree,
     {"en-passant field %f: with Black to move it must be on rank 3",
      "pole brania mimochodom %f: keď je na ťahu čierny, musí byť na 3. rade",
      "menet közbeni ütés mezője, %f: ha fekete lép, a 3. soron kell lennie"}},
    {ReadFaultCode::EnPassantNotEmpty,
     {"en-passant field %f: %O is not empty", "pole brania mimochodom %f: %O nie je prázdne",
      "menet közbeni ütés mezője, %f: %O nem üres"}},
    {ReadFaultCode::EnPassantFromTaken,
     {"en-passant field %f: %O, where the pawn came from, is not empty",
      "pole brania mimochodom %f: %O, odkiaľ pešiak prišiel, nie je prázdne",
      "menet közbeni ütés mezője, %f: %O, ahonnan a gyalog jött, nem üres"}},
    {ReadFaultCode::EnPassantNoBlackPawn,
     {"en-passant field %f: no black pawn on %O", "pole brania mimochodom %f: na %O nie je čierny pešiak",
      "menet közbeni ütés mezője, %f: %O mezőn nincs fekete gyalog"}},
    {ReadFaultCode::EnPassantNoWhitePawn,
     {"en-passant field %f: no white pawn on %O", "pole brania mimochodom %f: na %O nie je biely pešiak",
      "menet közbeni ütés mezője, %f: %O mezőn nincs fehér gyalog"}},
    {ReadFaultCode::MoveNumberMissing,
     {"the move number is missing after the halfmove clock %o", "za počítadlom polťahov %o chýba číslo ťahu",
      "a féllépésszámláló (%o) után hiányzik a lépésszám"}},
    {ReadFaultCode::MoveNumberNotCount,
     {"move number %f after the halfmove clock %o is not a number",
      "číslo ťahu %f za počítadlom polťahov %o nie je číslo",
      "a féllépésszámláló (%o) utáni lépésszám, %f, nem szám"}},
    {ReadFaultCode::MoveNumberZero,
     {"move number '0': the first move is number 1", "číslo ťahu '0': prvý ťah má číslo 1",
      "'0' lépésszám: az első lépés száma 1"}},
    {ReadFaultCode::HalfmoveTooLarge,
     {"halfmove clock %f is too large", "počítadlo polťahov %f je príliš veľké", "a féllépésszámláló, %f, túl nagy"}},
    {ReadFaultCode::MoveNumberTooLarge,
     {"move number %f is too large", "číslo ťahu %f je príliš veľké", "a lépésszám, %f, túl nagy"}},
    {ReadFaultCode::TextAfterFour,
     {"text after the four FEN fields is not an EPD operation: %f",
      "zvyšok riadka za štyrmi poľami FEN nie je operácia EPD: %f",
      "a négy FEN-mező utáni rész nem EPD-művelet: %f"}},
    {ReadFaultCode::TextAfterSix,
     {"text after the six FEN fields is not an EPD operation: %f",
      "zvyšok riadka za šiestimi poľami FEN nie je operácia EPD: %f",
      "a hat FEN-mező utáni rész nem EPD-művelet: %f"}},
    {ReadFaultCode::NoOpcode,
     {"EPD operation does not start with an opcode at %f", "operácia EPD nezačína operačným kódom: %f",
      "az EPD-művelet nem műveleti kóddal kezdődik: %f"}},
    {ReadFaultCode::OpenString,
     {"EPD operation %F has a string without its closing '\"'", "operácia EPD %F má reťazec bez zatváracej '\"'",
      "%F EPD-művelet: egy karakterláncból hiányzik a záró '\"'"}},
    {ReadFaultCode::IdOperands,
     {"EPD operation id needs one operand, not %n", "operácia EPD id potrebuje práve jeden argument, nie %n",
      "az id EPD-műveletnek pontosan egy argumentuma van, nem %n"}},
    {ReadFaultCode::OperationRepeated,
     {"EPD operation %F is given more than once", "operácia EPD %F je zadaná viackrát",
      "%F EPD-művelet: többször szerepel"}},
    {ReadFaultCode::DirectMateOperands,
     {"EPD operation dm needs one operand, not %n", "operácia EPD dm potrebuje práve jeden argument, nie %n",
      "a dm EPD-műveletnek pontosan egy argumentuma van, nem %n"}},
    {ReadFaultCode::DirectMateMoves,
     {"EPD operation dm: %f is not a number of moves from 1 to 8",
      "operácia EPD dm: %f nie je počet ťahov od 1 do 8", "dm EPD-művelet: %f nem 1 és 8 közötti lépésszám"}},
}};

constexpr bool InCodeOrder() {
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (static_cast<std::size_t>(kRows[i].code) != i) return false;
    }
    return true;
}
static_assert(InCodeOrder(), "the rows of kRows follow ReadFaultCode");

// What each castling letter needs at home, in the order KQkq.
constexpr std::array<std::array<std::string_view, 3>, 4> kCastlingPieces = {{
    {"the white king on e1 and a white rook on h1", "bieleho kráľa na e1 a bielu vežu na h1",
     "fehér király az e1-en és fehér bástya a h1-en"},
    {"the white king on e1 and a white rook on a1", "bieleho kráľa na e1 a bielu vežu na a1",
     "fehér király az e1-en és fehér bástya az a1-en"},
    {"the black king on e8 and a black rook on h8", "čierneho kráľa na e8 a čiernu vežu na h8",
     "fekete király az e8-on és fekete bástya a h8-on"},
    {"the black king on e8 and a black rook on a8", "čierneho kráľa na e8 a čiernu vežu na a8",
     "fekete király az e8-on és fekete bástya az a8-on"},
}};

// A byte that is not a printable ASCII character, by its value.
constexpr std::array<std::string_view, 3> kByteForms = {"byte 0x%02X", "bajt 0x%02X", "0x%02X bájt"};

// A field as the line gave it, with every control character written as \xNN,
// so that a fault stays one line that a terminal shows as it is.
std::string Printable(std::string_view text) {
    std::string printable;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= ' ' && byte != 0x7f) {
            printable += c;
            continue;
        }
        std::array<char, 8> escaped{};
        std::snprintf(escaped.data(), escaped.size(), "\\x%02X", byte);
        printable += escaped.data();
    }
    return printable;
}

std::string Quoted(std::string_view text) { return '\'' + Printable(text) + '\''; }

std::string ByteText(unsigned char byte, std::size_t language) {
    if (byte > ' ' && byte < 0x7f) return Quoted(std::string(1, static_cast<char>(byte)));
    std::array<char, 24> text{};
    std::snprintf(text.data(), text.size(), kByteForms[language].data(), byte);
    return text.data();
}

std::string_view CastlingPieces(unsigned char letter, std::size_t language) {
    const std::size_t index = std::string_view("KQkq").find(static_cast<char>(letter));
    return index == std::string_view::npos ? std::string_view{} : kCastlingPieces[index][language];
}

std::string Worded(const ReadFault& fault, std::size_t language) {
    const std::string_view text = kRows[static_cast<std::size_t>(fault.code)].texts[language];
    std::string worded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%' || i + 1 == text.size()) {
            worded += text[i];
            continue;
        }
        switch (text[++i]) {
        case 'f': worded += Quoted(fault.field); break;
        case 'F': worded += Printable(fault.field); break;
        case 'o': worded += Quoted(fault.other); break;
        case 'O': worded += Printable(fault.other); break;
        case 'l': worded += Quoted(std::string(1, static_cast<char>(fault.byte))); break;
        case 'b': worded += ByteText(fault.byte, language); break;
        case 'r': worded += std::to_string(fault.rank); break;
        case 'c': worded += std::to_string(fault.character); break;
        case 'n': worded += std::to_string(fault.number); break;
        case 'p': worded += CastlingPieces(fault.byte, language); break;
        default: worded += text[i - 1]; worded += text[i]; break;
        }
    }
    return worded;
}

}  // namespace

std::string EnglishText(const ReadFault& fault) { return Worded(fault, 0); }

std::string WindowText(const ReadFault& fault, Language language) {
    return Worded(fault, language == Language::Slovak ? 1 : 2);
}

}  // namespace texts
