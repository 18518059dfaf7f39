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

// Any bytes give either a fault or a position whose FEN reads back to the
// same position.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const GameFenReading reading = ReadGameFen(text);
    Require(reading.fields >= 0 && reading.fields <= 6, "a field count out of bounds");
    if (reading.fault) return 0;
    Require(reading.fields >= 1, "read a text without a placement");
    Require(std::all_of(reading.position.pieces.entries.begin(), reading.position.pieces.entries.end(),
                        [](PieceCode code) { return code >= 0 && code <= 12; }),
            "square holds no piece code");
    const std::string written = WriteGameFen(reading.position);
    const GameFenReading again = ReadGameFen(written);
    Require(!again.fault, "the written FEN does not read:", written);
    Require(again.position == reading.position, "the written FEN reads as another position:", written);
    Require(WriteGameFen(again.position) == written, "writing is not stable:", written);
    return 0;
}
