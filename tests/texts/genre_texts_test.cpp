#include "texts/genre_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

using texts::GenreText;
using texts::Language;

using model::ReadStipulation;
using model::Stipulation;

namespace {

Stipulation Read(const std::string& text) { return std::get<Stipulation>(ReadStipulation(text)); }

TEST(GenreTexts, NamesEveryGenreAsProblemistsDo) {
    struct Case {
        const char* stipulation;
        const char* slovak;
        const char* hungarian;
    };
    const Case cases[] = {
        {"#3", "mat 3. ťahom", "matt 3 lépésben"},
        {"h#2", "pomocný mat 2. ťahom", "segítőmatt 2 lépésben"},
        {"h#2.5", "pomocný mat v 2,5 ťahu", "segítőmatt 2,5 lépésben"},
        {"s#2", "samomat 2. ťahom", "önmatt 2 lépésben"},
        {"r#3", "reflexný mat 3. ťahom", "reflexmatt 3 lépésben"},
        {"hs#2", "pomocný samomat 2. ťahom", "segítő önmatt 2 lépésben"},
        {"hs#2.5", "pomocný samomat v 2,5 ťahu", "segítő önmatt 2,5 lépésben"},
        {"=2", "pat 2. ťahom", "patt 2 lépésben"},
        {"h=3", "pomocný pat 3. ťahom", "segítőpatt 3 lépésben"},
        {"h=1.5", "pomocný pat v 1,5 ťahu", "segítőpatt 1,5 lépésben"},
        {"s=3", "samopat 3. ťahom", "önpatt 3 lépésben"},
        {"ser-#5", "sériový mat 5. ťahom", "sorozatmatt 5 lépésben"},
        {"ser-h#7", "sériový pomocný mat 7. ťahom", "sorozat-segítőmatt 7 lépésben"},
        {"ser-s#3", "sériový samomat 3. ťahom", "sorozat-önmatt 3 lépésben"},
        {"ser-=3", "sériový pat 3. ťahom", "sorozatpatt 3 lépésben"},
        {"ser-h=4", "sériový pomocný pat 4. ťahom", "sorozat-segítőpatt 4 lépésben"},
        {"ser-s=2", "sériový samopat 2. ťahom", "sorozat-önpatt 2 lépésben"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GenreText(Read(c.stipulation), Language::Slovak), c.slovak) << c.stipulation;
        EXPECT_EQ(GenreText(Read(c.stipulation), Language::Hungarian), c.hungarian) << c.stipulation;
    }
}

// Every genre the reader takes has a name of its own in each language.
TEST(GenreTexts, NoTwoGenresShareAName) {
    int genres = 0;
    std::set<std::string> slovak;
    std::set<std::string> hungarian;
    for (const char* series : {"", "ser-"}) {
        for (const char* letters : {"", "h", "s", "r", "hs"}) {
            for (const char* goal : {"#", "="}) {
                const auto read = ReadStipulation(std::string(series) + letters + goal + "1");
                if (!std::holds_alternative<Stipulation>(read)) continue;
                ++genres;
                slovak.insert(GenreText(std::get<Stipulation>(read), Language::Slovak));
                hungarian.insert(GenreText(std::get<Stipulation>(read), Language::Hungarian));
            }
        }
    }
    EXPECT_EQ(genres, 14);
    EXPECT_EQ(slovak.size(), 14u);
    EXPECT_EQ(hungarian.size(), 14u);
}

}  // namespace
