#pragma once

#include <QTemporaryDir>
#include <string>
#include <string_view>
#include <vector>

#include "model/board.h"

struct CommandRun {
    int status = -1;
    std::string out;
    std::string err;
};

// RunSolveCommand in this process, with `input` as standard input and
// standard error not a terminal.
CommandRun SolveInProcess(const std::vector<std::string>& arguments, const std::string& input = {});

// The built vorlik-solve, with standard input from `inputFile` (or none)
// and standard output into `outputFile` when one is given.
CommandRun SolveWithBinary(const std::vector<std::string>& arguments, const std::string& inputFile = {},
                           const std::string& outputFile = {});

// A folder of input files that is removed with the object.
class InputFolder {
public:
    // Writes the bytes as they are and returns the file's path.
    std::string Write(const std::string& name, std::string_view bytes) const;

private:
    QTemporaryDir dir_;
};

// The FEN piece placement of a board.
std::string PlacementOf(const Board& board);

std::vector<std::string> LinesOf(const std::string& text);
