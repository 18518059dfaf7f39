#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "model/game_position.h"
#include "model/rules.h"
#include "texts/language_texts.h"

// The positions of a collection file, one page each, and the lines that
// hold none, with the reason in the window's language.
struct CollectionPage {
    long line = 0;
    std::string id;  // the TSV id column or the EPD id, maybe empty
    model::GamePosition position;
};

struct SkippedLine {
    long line = 0;
    std::string reason;
};

struct CollectionPages {
    std::vector<CollectionPage> pages;
    std::vector<SkippedLine> skipped;
};

// Reads FEN and EPD lines and the TSV that vorlik-solve reads, each with the
// side to move its text gives; whether it may be solved is for Admit.
CollectionPages ReadPages(std::istream& in, std::string_view name, model::Rules rules, texts::Language language);
