#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/byte_source.h"
#include "cli/line_reader.h"

// One line that holds a position, with where it came from.
struct InputLine {
    // File name, "<stdin>" or "--fen", as given: the name the reader was
    // given, which outlives the line.
    std::string_view source;
    long number = 0;     // line number in the source, from 1
    std::string text;    // the FEN or EPD text (a TSV file's fen column)
    std::string id;      // a TSV file's id column, empty without one
    // Empty unless the line could not be taken apart into the above.
    std::string error;
};

// The position lines of one source, as it is read. Blank lines and lines
// that start with '#' are skipped. A first line with a tab and a column
// named "fen" is a TSV header: the later lines are then read by its columns
// "fen" and "id".
class InputLineReader {
public:
    InputLineReader(ByteSource& source, std::string_view name);

    // The next position line; false at the end of the source, or when it
    // cannot be read further (Failure then says why).
    bool Next(InputLine& line);
    // Empty, or "NAME: reason" with the name escaped.
    const std::string& Failure() const { return failure_; }
    // The bytes of the source read so far, up to the end of the last line.
    std::uint64_t Consumed() const { return lines_.Consumed(); }

private:
    struct TsvColumns {
        std::size_t fen = 0;
        std::optional<std::size_t> id;
    };

    ByteSource& source_;
    LineReader lines_;
    std::string_view name_;
    long number_ = 0;
    bool first_ = true;
    std::optional<TsvColumns> tsv_;
    RawLine raw_;
    std::string failure_;
};

// Appends every position line of the stream, each naming `source`; false
// when it could not be read to its end.
bool ReadInputLines(std::istream& in, const std::string& source, std::vector<InputLine>& lines);
