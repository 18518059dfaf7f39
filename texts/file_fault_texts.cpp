#include "texts/file_fault_texts.h"

#include <array>

namespace texts {

namespace {

constexpr int kFaultCount = 6;

// By FileFault.
constexpr std::array<std::string_view, kFaultCount> kSlovak = {
    "súbor neexistuje",     "nie je to obyčajný súbor",        "súbor sa nedá otvoriť",
    "priečinok neexistuje", "do priečinka nemožno zapisovať", "zápis sa nepodaril"};
constexpr std::array<std::string_view, kFaultCount> kHungarian = {
    "a fájl nem létezik",  "nem közönséges fájl",      "a fájl nem nyitható meg",
    "a mappa nem létezik", "a mappába nem lehet írni", "az írás nem sikerült"};

}  // namespace

std::string_view FileFaultText(FileFault fault, Language language) {
    return (language == Language::Hungarian ? kHungarian : kSlovak)[static_cast<std::size_t>(fault)];
}

}  // namespace texts
