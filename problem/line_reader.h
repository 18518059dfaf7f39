#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "problem/byte_source.h"

namespace problem {

// Lines longer than this are refused rather than read as a position.
inline constexpr std::size_t kLongestLine = 4096;
// A source with a line longer than this is not a file of lines (/dev/zero,
// a binary file); it is not read further.
inline constexpr std::size_t kLongestSkippedLine = std::size_t{1} << 20;

// One line, without its line break (LF or CR LF).
struct RawLine {
    // The line, or its first kLongestLine + 1 bytes when it is longer: no
    // more of it is ever held.
    std::string text;
    std::size_t length = 0;  // the bytes of the whole line
};

enum class LineRead { Line, End, Failed, Endless };

// Splits a source into lines as it is read, holding a bounded part of it.
// A UTF-8 byte order mark at the start of the source is skipped.
class LineReader {
public:
    explicit LineReader(ByteSource& source);

    // Line: `line` holds the next line. End: the source has ended. Failed:
    // reading failed (the source says why). Endless: a line went on past
    // kLongestSkippedLine bytes.
    LineRead Next(RawLine& line);
    // The bytes taken from the source so far, up to the end of the last line.
    std::uint64_t Consumed() const { return consumed_; }

private:
    // Reads more bytes behind the unread ones; false at the end or on failure.
    bool Fill();

    ByteSource& source_;
    std::vector<char> buffer_;
    std::size_t start_ = 0;
    std::size_t end_ = 0;
    bool atStart_ = true;
    bool ended_ = false;
    bool failed_ = false;
    std::uint64_t consumed_ = 0;
};

}  // namespace problem
