#include "texts/collection_fault_texts.h"

#include <array>
#include <string_view>

namespace texts {

using model::CollectionFault;
using model::CollectionFaultCode;
using model::kCollectionFaultCodeCount;

namespace {

// %n the number, %m the limit, %d the detail.
struct FaultRow {
    CollectionFaultCode code;
    std::array<std::string_view, 3> texts;  // English, Slovak, Hungarian
};

// In the order of CollectionFaultCode.
constexpr std::array<FaultRow, kCollectionFaultCodeCount> kRows = {{
    {CollectionFaultCode::LineTooLong,
     {"line of %n bytes, more than %m", "riadok má %n bajtov, viac ako %m", "a sor %n bájtos, több mint %m"}},
    {CollectionFaultCode::NoFenColumn,
     {"no fen column: %n columns", "chýba stĺpec fen: počet stĺpcov je %n", "nincs fen oszlop: %n oszlop"}},
    {CollectionFaultCode::HeaderWithoutFen,
     {"a TSV header without a fen column", "hlavička TSV bez stĺpca fen", "TSV-fejléc fen oszlop nélkül"}},
    {CollectionFaultCode::NoLineBreak,
     {"no line break in %m bytes; the rest is not read", "v %m bajtoch nie je koniec riadka; zvyšok sa nečíta",
      "%m bájtban nincs sortörés; a többi nem olvasható be"}},
    {CollectionFaultCode::Unreadable,
     {"cannot be read to its end: %d", "nedá sa prečítať do konca: %d", "nem olvasható végig: %d"}},
}};

constexpr bool InCodeOrder() {
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (static_cast<std::size_t>(kRows[i].code) != i) return false;
    }
    return true;
}
static_assert(InCodeOrder(), "the rows of kRows follow CollectionFaultCode");

std::string Worded(const CollectionFault& fault, std::size_t language) {
    const std::string_view text = kRows[static_cast<std::size_t>(fault.code)].texts[language];
    std::string worded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%' || i + 1 == text.size()) {
            worded += text[i];
            continue;
        }
        switch (text[++i]) {
        case 'n': worded += std::to_string(fault.number); break;
        case 'm': worded += std::to_string(fault.limit); break;
        case 'd': worded += fault.detail; break;
        default: worded += text[i - 1]; worded += text[i]; break;
        }
    }
    return worded;
}

}  // namespace

std::string EnglishText(const CollectionFault& fault) { return Worded(fault, 0); }

std::string WindowText(const CollectionFault& fault, Language language) {
    return Worded(fault, language == Language::Slovak ? 1 : 2);
}

}  // namespace texts
