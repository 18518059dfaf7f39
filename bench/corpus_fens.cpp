#include "bench/corpus_fens.h"

#include <fstream>
#include <string_view>

namespace {

// The text of a string field; the corpus writes no escapes in ids and FENs.
std::string FieldText(std::string_view line, std::string_view name) {
    std::string key = "\"";
    key.append(name).append("\":\"");
    const std::size_t start = line.find(key);
    if (start == std::string_view::npos) return {};
    const std::size_t begin = start + key.size();
    const std::size_t end = line.find('"', begin);
    return end == std::string_view::npos ? std::string{} : std::string(line.substr(begin, end - begin));
}

}  // namespace

std::string CorpusFensPath() { return std::string(VORLIK_CORPUS_DIR) + "/full-rules-solutions.jsonl"; }

std::vector<CorpusFen> ReadCorpusFens() {
    std::vector<CorpusFen> records;
    std::ifstream file(CorpusFensPath());
    for (std::string line; std::getline(file, line);) {
        CorpusFen record{FieldText(line, "id"), FieldText(line, "fen")};
        if (!record.id.empty() && !record.fen.empty()) records.push_back(std::move(record));
    }
    return records;
}
