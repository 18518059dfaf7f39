#include "bench/perft_command.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "analysis/move_writer.h"
#include "chess/perft.h"
#include "model/game_fen.h"
#include "texts/read_fault_texts.h"

using analysis::CoordinateText;

using texts::EnglishText;

using model::GameFenReading;
using model::ReadGameFen;
using model::Rules;

namespace {

int Usage(const std::string& reason) {
    std::fprintf(stderr, "vorlik-bench: %s\nusage: vorlik-bench perft FEN DEPTH [--divide]\n", reason.c_str());
    return 2;
}

}  // namespace

int RunPerftCommand(std::span<const std::string_view> arguments) {
    if (arguments.size() < 2) return Usage("perft needs a FEN and a depth");
    if (arguments.size() > 3) return Usage("perft takes a FEN in one argument (quote it), a depth and --divide");
    const bool divide = arguments.size() == 3;
    if (divide && arguments[2] != "--divide") return Usage("unknown argument '" + std::string(arguments[2]) + "'");
    int depth = 0;
    const std::string_view depthText = arguments[1];
    const auto [end, fault] = std::from_chars(depthText.data(), depthText.data() + depthText.size(), depth);
    if (fault != std::errc{} || end != depthText.data() + depthText.size() || depth < 0 || depth > 12) {
        std::fprintf(stderr, "vorlik-bench: depth must be a number from 0 to 12\n");
        return 2;
    }
    const GameFenReading reading = ReadGameFen(arguments[0]);
    if (reading.fault) {
        std::fprintf(stderr, "vorlik-bench: %s\n", EnglishText(*reading.fault).c_str());
        return 2;
    }
    const chess::GameState state(reading.position);
    if (!chess::IsPlayable(state)) {
        std::fprintf(stderr, "vorlik-bench: the position needs one king a side and the side not to move out of check\n");
        return 2;
    }
    if (divide && depth > 0) {
        std::uint64_t total = 0;
        for (const chess::DivideEntry& entry : chess::Divide(state, depth, Rules::Full)) {
            std::printf("%s: %llu\n", CoordinateText(entry.move).c_str(),
                        static_cast<unsigned long long>(entry.leaves));
            total += entry.leaves;
        }
        std::printf("\n%llu\n", static_cast<unsigned long long>(total));
        return 0;
    }
    std::printf("%llu\n", static_cast<unsigned long long>(chess::Perft(state, depth, Rules::Full)));
    return 0;
}
