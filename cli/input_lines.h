#pragma once

#include <istream>
#include <string>
#include <vector>

// One line that holds a position, with where it came from.
struct InputLine {
    std::string source;  // file name, "<stdin>" or "--fen"
    long number = 0;     // line number in the source, from 1
    std::string text;    // the FEN or EPD text (a TSV file's fen column)
    std::string id;      // a TSV file's id column, empty without one
    // Empty unless the line could not be taken apart into the above.
    std::string error;
};

// Lines longer than this are refused rather than read as a position.
inline constexpr std::size_t kLongestLine = 4096;

// Appends the position lines of one source, skipping blank lines and lines
// that start with '#'. A first line with a tab and a column named "fen"
// is a TSV header: the later lines are then read by its columns "fen" and
// "id". Returns false when the stream fails other than at its end.
bool ReadInputLines(std::istream& in, const std::string& source, std::vector<InputLine>& lines);
