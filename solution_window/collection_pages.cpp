#include "solution_window/collection_pages.h"

#include "problem/collection.h"
#include "problem/problem_reader.h"
#include "texts/collection_fault_texts.h"
#include "texts/read_fault_texts.h"

using problem::Collection;
using problem::CollectionLine;
using problem::ProblemReading;
using problem::ReadCollection;
using problem::ReadProblem;

using texts::Language;
using texts::WindowText;

using model::Rules;

CollectionPages ReadPages(std::istream& in, std::string_view name, Rules rules, Language language) {
    CollectionPages pages;
    const Collection collection = ReadCollection(in, name);
    for (const CollectionLine& line : collection.lines) {
        if (line.fault) {
            pages.skipped.push_back({line.number, WindowText(*line.fault, language)});
            continue;
        }
        const ProblemReading reading = ReadProblem(line.text, rules);
        if (reading.problem) {
            // An EPD id names the position before a TSV id column, as on the command line.
            const std::string& id = reading.problem->name.empty() ? line.id : reading.problem->name;
            pages.pages.push_back({line.number, id, reading.problem->game});
            continue;
        }
        pages.skipped.push_back({line.number, WindowText(reading.fault, language)});
    }
    if (collection.failure) {
        pages.skipped.push_back({collection.failure->line, WindowText(collection.failure->fault, language)});
    }
    return pages;
}
