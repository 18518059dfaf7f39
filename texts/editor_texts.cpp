#include "texts/editor_texts.h"

namespace {

constexpr EditorTexts kSlovak{
    .board =
        {
            .pieces = {"biely kráľ", "biela dáma", "biela veža", "biely jazdec", "biely strelec", "biely pešiak",
                       "čierny kráľ", "čierna dáma", "čierna veža", "čierny jazdec", "čierny strelec",
                       "čierny pešiak"},
            .empty = "prázdne",
            .bars = {"Hľadanie: skúšaná bábika", "Hľadanie: smer ťahu", "Hľadanie: dĺžka ťahu"},
        },
};

constexpr EditorTexts kHungarian{
    .board =
        {
            .pieces = {"fehér király", "fehér királynő", "fehér bástya", "fehér huszár", "fehér futár",
                       "fehér gyalog", "fekete király", "fekete királynő", "fekete bástya", "fekete huszár",
                       "fekete futár", "fekete gyalog"},
            .empty = "üres",
            .bars = {"Keresés: vizsgált bábu", "Keresés: a lépés iránya", "Keresés: a lépés hossza"},
        },
};

}  // namespace

const EditorTexts& EditorTextsFor(Language language) {
    return language == Language::Hungarian ? kHungarian : kSlovak;
}
