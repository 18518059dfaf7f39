#include "texts/stipulation_texts.h"

#include <array>

namespace texts {

using model::kStipulationFaultCount;
using model::StipulationFault;

namespace {

struct FaultRow {
    StipulationFault fault;
    RefusalTexts texts;
};

// In the order of StipulationFault.
constexpr std::array<FaultRow, kStipulationFaultCount> kRows = {{
    {StipulationFault::Empty, {"the stipulation is empty", "zadanie je prázdne", "a feltétel üres"}},
    {StipulationFault::NoMateSign,
     {"a stipulation is written #n, h#n, h#n.5, s#n, r#n, hs#n, hs#n.5, =n, h=n, h=n.5 or s=n, a series "
      "ser-#n, ser-h#n, ser-s#n, ser-=n, ser-h=n or ser-s=n",
      "zadanie sa píše #n, h#n, h#n.5, s#n, r#n, hs#n, hs#n.5, =n, h=n, h=n.5 alebo s=n, sériové "
      "ser-#n, ser-h#n, ser-s#n, ser-=n, ser-h=n alebo ser-s=n",
      "a feltétel alakja #n, h#n, h#n.5, s#n, r#n, hs#n, hs#n.5, =n, h=n, h=n.5 vagy s=n, sorozatfeladatban "
      "ser-#n, ser-h#n, ser-s#n, ser-=n, ser-h=n vagy ser-s=n"}},
    {StipulationFault::NoMoveCount,
     {"the number of moves is missing after '#' or '='", "za '#' alebo '=' chýba počet ťahov",
      "a '#' vagy '=' után hiányzik a lépések száma"}},
    {StipulationFault::MovesOutOfRange,
     {"the number of moves must be 1 to 8 for #n, 1 to 6 for h#n, 1 to 5 for s#n, r#n, =n and s=n, "
      "1 to 8 for h=n, 1 to 4 for hs#n and 1 to 20 for a series",
      "počet ťahov musí byť 1 až 8 pre #n, 1 až 6 pre h#n, 1 až 5 pre s#n, r#n, =n a s=n, "
      "1 až 8 pre h=n, 1 až 4 pre hs#n a 1 až 20 pre sériovú úlohu",
      "a lépések száma #n esetén 1–8, h#n esetén 1–6, s#n, r#n, =n és s=n esetén 1–5, "
      "h=n esetén 1–8, hs#n esetén 1–4, sorozatfeladatban 1–20 lehet"}},
    {StipulationFault::HalfNotHelp,
     {"only a helpmate, a helpstalemate and a help-selfmate take a half move (h#n.5, h=n.5, hs#n.5)",
      "pol ťahu má len pomocný mat, pomocný pat a pomocný samomat (h#n.5, h=n.5, hs#n.5)",
      "fél lépés csak segítőmattban, segítőpattban és segítő önmattban lehet (h#n.5, h=n.5, hs#n.5)"}},
    {StipulationFault::TrailingText,
     {"unexpected text after the number of moves", "za počtom ťahov je nečakaný text",
      "a lépések száma után váratlan szöveg áll"}},
    {StipulationFault::NoSuchGenre,
     {"a reflexmate and a help-selfmate have no stalemate and no series form (r#n, hs#n only)",
      "reflexný mat a pomocný samomat nemajú pat ani sériovú formu (len r#n, hs#n)",
      "a reflexmattnak és a segítő önmattnak nincs patt- és sorozatváltozata (csak r#n, hs#n)"}},
}};

constexpr bool InFaultOrder() {
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (static_cast<std::size_t>(kRows[i].fault) != i) return false;
    }
    return true;
}
static_assert(InFaultOrder(), "the rows of kRows follow StipulationFault");

}  // namespace

const RefusalTexts& StipulationFaultTexts(StipulationFault fault) {
    return kRows.at(static_cast<std::size_t>(fault)).texts;
}

std::string_view StipulationFaultText(StipulationFault fault, Language language) {
    const RefusalTexts& texts = StipulationFaultTexts(fault);
    return language == Language::Hungarian ? texts.hungarian : texts.slovak;
}

const RefusalTexts& StipulationColumnTexts() {
    static constexpr RefusalTexts kTexts{"stipulation '%s'", "zadanie '%s'", "feltétel '%s'"};
    return kTexts;
}

const RefusalTexts& StipulationsDisagreeTexts() {
    static constexpr RefusalTexts kTexts{"the EPD operation dm %n and the stipulation column '%s' disagree",
                                         "operácia EPD dm %n a stĺpec zadania '%s' si odporujú",
                                         "a dm %n EPD-művelet és a(z) '%s' feltételoszlop ellentmond egymásnak"};
    return kTexts;
}

}  // namespace texts
