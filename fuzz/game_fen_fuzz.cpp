#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/game_fen.h"
#include "fuzz/fuzz_check.h"

using model::GameFenReading;
using model::PieceCode;
using model::ReadGameFen;
using model::WriteGameFen;

// Any bytes give either a one-line, printable error or a position whose FEN
// reads back to the same position.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const GameFenReading reading = ReadGameFen(text);
    Require(reading.fields >= 0, "negative field count");
    if (!reading.error.empty()) {
        Require(std::all_of(reading.error.begin(), reading.error.end(), [](char c) { return c >= ' ' && c < 0x7f; }),
                "error is not one printable line:", reading.error);
        return 0;
    }
    Require(reading.fields == 1 || reading.fields == 6, "read a text with neither 1 nor 6 fields");
    Require(std::all_of(reading.position.pieces.entries.begin(), reading.position.pieces.entries.end(),
                        [](PieceCode code) { return code >= 0 && code <= 12; }),
            "square holds no piece code");
    const std::string written = WriteGameFen(reading.position);
    const GameFenReading again = ReadGameFen(written);
    Require(again.error.empty(), "the written FEN does not read:", again.error);
    Require(again.position == reading.position, "the written FEN reads as another position:", written);
    Require(WriteGameFen(again.position) == written, "writing is not stable:", written);
    return 0;
}
