#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/collection_fault.h"
#include "problem/byte_source.h"
#include "problem/line_reader.h"

namespace problem {

// One line of a collection that holds a position, with where it came from.
struct CollectionLine {
    // The name the reader was given (a file name, "<stdin>", "--fen"),
    // which must outlive the line.
    std::string_view source;
    long number = 0;     // line number in the source, from 1
    std::string text;    // the FEN or EPD text (a TSV file's fen column)
    std::string id;      // a TSV file's id column, empty without one
    std::string stipulation;  // a TSV file's stipulation column, as written; empty without one
    // Nothing unless the line could not be taken apart into the above.
    std::optional<model::CollectionFault> fault;
};

// Why a collection is not read further.
struct CollectionFailure {
    long line = 0;  // the line it concerns; 0 when it concerns the source
    model::CollectionFault fault;
};

// The position lines of one collection, as it is read. Blank lines and
// lines that start with '#' are skipped. A first line that holds no
// placement and names a column "fen", or has a tab, is a TSV header: its
// columns "fen", "id" and "stipulation" (named in any case) are then read
// from the later lines; a header without a fen column ends the reading.
class CollectionReader {
public:
    CollectionReader(ByteSource& source, std::string_view name);

    // The next position line; false at the end of the source, or when it
    // cannot be read further (Failure then says why).
    bool Next(CollectionLine& line);
    const std::optional<CollectionFailure>& Failure() const { return failure_; }
    // The bytes of the source read so far, up to the end of the last line.
    std::uint64_t Consumed() const { return lines_.Consumed(); }

private:
    struct TsvColumns {
        std::size_t fen = 0;
        std::optional<std::size_t> id;
        std::optional<std::size_t> stipulation;
    };

    // False when the header holds no fen column.
    bool TakeHeader(std::string_view text);

    ByteSource& source_;
    LineReader lines_;
    std::string_view name_;
    long number_ = 0;
    bool first_ = true;
    std::optional<TsvColumns> tsv_;
    RawLine raw_;
    std::optional<CollectionFailure> failure_;
};

struct Collection {
    std::vector<CollectionLine> lines;
    std::optional<CollectionFailure> failure;
};

// Every position line of the stream, each naming `name`.
Collection ReadCollection(std::istream& in, std::string_view name);

}  // namespace problem
