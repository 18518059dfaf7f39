#include "solution_window/collection_pages.h"

#include "model/game_fen.h"
#include "problem/collection.h"
#include "problem/problem_reader.h"
#include "texts/read_fault_texts.h"

using model::GameFenReading;
using model::ReadFaultCode;
using model::ReadGameFen;
using model::Rules;

CollectionPages ReadPages(std::istream& in, std::string_view name, Rules rules, Language language) {
    CollectionPages pages;
    const Collection collection = ReadCollection(in, name);
    for (const CollectionLine& line : collection.lines) {
        if (!line.error.empty()) {
            pages.skipped.push_back({line.number, line.error});
            continue;
        }
        const ProblemReading reading = ReadProblem(line.text, rules);
        if (reading.problem) {
            pages.pages.push_back({line.number, line.id.empty() ? reading.problem->name : line.id, reading.problem->game});
            continue;
        }
        if (reading.fault.code == ReadFaultCode::BlackToMove) {
            const GameFenReading black = ReadGameFen(line.text);
            if (black.error.empty()) {
                pages.pages.push_back({line.number, line.id, black.position});
                continue;
            }
        }
        pages.skipped.push_back({line.number, WindowText(reading.fault, language)});
    }
    if (collection.failure) pages.skipped.push_back({collection.failure->line, collection.failure->reason});
    return pages;
}
