#include "texts/stats_texts.h"

namespace texts {

namespace {

constexpr StatsTexts kSlovak{.heading = "Štatistika:", .moves = "ťahy", .candidates = "kandidáti"};
constexpr StatsTexts kHungarian{.heading = "Statisztika:", .moves = "lépések", .candidates = "jelöltek"};

}  // namespace

const StatsTexts& StatsTextsFor(Language language) { return language == Language::Hungarian ? kHungarian : kSlovak; }

}  // namespace texts
