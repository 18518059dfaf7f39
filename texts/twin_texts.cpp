#include "texts/twin_texts.h"

#include <array>

namespace texts {

using model::TwinFaultCode;

namespace {

struct FaultRow {
    TwinFaultCode code;
    RefusalTexts texts;
};

// In the order of TwinFaultCode.
constexpr std::array<FaultRow, 7> kRows = {{
    {TwinFaultCode::NoPieceToMove,
     {"no piece on %1 to move", "na %1 nie je kameň, ktorý by sa presunul", "a(z) %1 mezőn nincs áthelyezhető báb"}},
    {TwinFaultCode::MoveTargetTaken,
     {"%1, where the piece is to go, is taken", "pole %1, kam sa má kameň presunúť, je obsadené",
      "a(z) %1 mező, ahová a bábnak kerülnie kell, foglalt"}},
    {TwinFaultCode::NoPieceToExchange,
     {"no piece on %1 to exchange", "na %1 nie je kameň na výmenu", "a(z) %1 mezőn nincs cserélhető báb"}},
    {TwinFaultCode::NoPieceToRemove,
     {"no piece on %1 to remove", "na %1 nie je kameň, ktorý by sa odobral", "a(z) %1 mezőn nincs levehető báb"}},
    {TwinFaultCode::AddTargetTaken,
     {"%1, where the piece is to be added, is taken", "pole %1, kam sa má kameň pridať, je obsadené",
      "a(z) %1 mező, ahová a bábot fel kell tenni, foglalt"}},
    {TwinFaultCode::BadRotation,
     {"a turn of the board is 90, 180 or 270 degrees", "šachovnica sa otáča o 90, 180 alebo 270 stupňov",
      "a tábla 90, 180 vagy 270 fokkal fordítható el"}},
    {TwinFaultCode::ShiftedOffTheBoard,
     {"the piece on %1 would leave the board", "kameň na %1 by sa dostal mimo šachovnice",
      "a(z) %1 mezőn álló báb lekerülne a tábláról"}},
}};

constexpr bool InCodeOrder() {
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (static_cast<std::size_t>(kRows[i].code) != i) return false;
    }
    return true;
}
static_assert(InCodeOrder(), "the rows of kRows follow TwinFaultCode");

constexpr RefusalTexts kTwin{"twin %2): %1", "dvojča %2): %1", "iker %2): %1"};
constexpr RefusalTexts kContinued{"it continues the twin before, which was refused",
                                  "pokračuje v predchádzajúcom dvojčati, ktoré bolo odmietnuté",
                                  "az előző ikret folytatja, amely el lett utasítva"};

}  // namespace

const RefusalTexts& TwinFaultTexts(TwinFaultCode code) { return kRows.at(static_cast<std::size_t>(code)).texts; }

const RefusalTexts& TwinRefusalTexts() { return kTwin; }

const RefusalTexts& ContinuedFromRefusedTexts() { return kContinued; }

}  // namespace texts
