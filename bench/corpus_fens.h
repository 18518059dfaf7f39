#pragma once

#include <string>
#include <vector>

struct CorpusFen {
    std::string id;
    std::string fen;  // six fields
};

// The id and six-field FEN of every record of full-rules-solutions.jsonl in
// the shared corpus folder; empty when the file cannot be read.
std::vector<CorpusFen> ReadCorpusFens();
std::string CorpusFensPath();
