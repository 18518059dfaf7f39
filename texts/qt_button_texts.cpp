#include "texts/qt_button_texts.h"

#include <array>

namespace texts {

namespace {

constexpr std::array<QtButtonText, 7> kSlovak = {{
    {"Open", "Otvoriť"},
    {"Save", "Uložiť"},
    {"Cancel", "Zrušiť"},
    {"Close", "Zavrieť"},
    {"&Yes", "&Áno"},
    {"&No", "&Nie"},
    {"Discard", "Zahodiť"},
}};

}  // namespace

std::span<const QtButtonText> SlovakQtButtonTexts() { return kSlovak; }

}  // namespace texts
