#include "texts/stipulation_texts.h"

#include <array>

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
     {"a stipulation is written #n, h#n, h#n.5 or s#n", "zadanie sa píše #n, h#n, h#n.5 alebo s#n",
      "a feltétel alakja #n, h#n, h#n.5 vagy s#n"}},
    {StipulationFault::NoMoveCount,
     {"the number of moves is missing after '#'", "za '#' chýba počet ťahov", "a '#' után hiányzik a lépések száma"}},
    {StipulationFault::MovesOutOfRange,
     {"the number of moves must be 1 to 8 for #n, 1 to 6 for h#n and 1 to 5 for s#n",
      "počet ťahov musí byť 1 až 8 pre #n, 1 až 6 pre h#n a 1 až 5 pre s#n",
      "a lépések száma #n esetén 1–8, h#n esetén 1–6, s#n esetén 1–5 lehet"}},
    {StipulationFault::HalfNotHelp,
     {"only a helpmate takes a half move (h#n.5)", "pol ťahu má len pomocný mat (h#n.5)",
      "fél lépés csak segítőmattban lehet (h#n.5)"}},
    {StipulationFault::TrailingText,
     {"unexpected text after the number of moves", "za počtom ťahov je nečakaný text",
      "a lépések száma után váratlan szöveg áll"}},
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
