#pragma once

#include <QJsonObject>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/board.h"

// The sanitizers reserve memory of their own and run the program slower.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

struct CommandRun {
    int status = -1;
    std::string out;
    std::string err;
};

// RunSolveCommand in this process, with `input` as standard input and
// standard output and error in files (so not a terminal).
CommandRun SolveInProcess(const std::vector<std::string>& arguments, const std::string& input = {});

// The built vorlik-solve, with standard input from `inputFile` (or none)
// and standard output into `outputFile` when one is given.
CommandRun SolveWithBinary(const std::vector<std::string>& arguments, const std::string& inputFile = {},
                           const std::string& outputFile = {});

// How the built vorlik-solve is started.
struct BinarySetup {
    std::vector<std::string> arguments{};
    // Standard input is a pipe that this writes to, on a thread of its own,
    // until it returns false or the program has closed the pipe; without
    // it standard input is `inputFile`, or /dev/null.
    std::function<bool(int pipe)> feed{};
    std::string inputFile{};
    // Standard output goes into this file, opened for writing, or for
    // reading only when `outputReadOnly`; without it into a pipe that is
    // read to its end, or closed unread when `closedOutput`.
    std::string outputFile{};
    bool outputReadOnly = false;
    // Standard error goes into this file when one is given, else into a pipe.
    std::string errorFile{};
    bool closedOutput = false;
    long addressSpaceBytes = 0;     // a limit on the program's memory, 0 for none
    bool ignoreBrokenPipe = false;  // SIGPIPE ignored as the program starts
    int closedDescriptor = -1;      // 0, 1 or 2: closed as the program starts
};

struct BinaryRun {
    int status = -1;  // the exit status; -1 when it did not exit
    int signal = 0;   // the signal that ended it, 0 for none
    std::string out;
    std::string err;
    long peakKilobytes = 0;  // its peak resident memory
    double seconds = 0;
};

// Runs the program to its end, for at most a minute.
BinaryRun RunBinary(const BinarySetup& setup);

// The program with pipes to its standard input and from its standard
// output, for a test that writes and reads in turns.
class TalkingBinary {
public:
    explicit TalkingBinary(const std::vector<std::string>& arguments);
    ~TalkingBinary();
    TalkingBinary(const TalkingBinary&) = delete;
    TalkingBinary& operator=(const TalkingBinary&) = delete;

    bool Write(std::string_view bytes) const;
    // What standard output has brought until it holds `lines` lines, or
    // until the time is up.
    std::string ReadLines(std::size_t lines, std::chrono::seconds patience);
    // Closes standard input and waits for the end; the exit status.
    int Finish();
    // Sends the signal, reads standard output to its end and waits for the
    // program's; the signal that ended it, 0 when it exited.
    int EndBy(int signal);

private:
    // The wait status at the end.
    int Wait();

    int pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string read_;
};

// Writes all bytes to a pipe; false once its reader has gone.
bool WriteAll(int pipe, std::string_view bytes);

// A folder of input files that is removed with the object.
class InputFolder {
public:
    // Writes the bytes as they are and returns the file's path.
    std::string Write(const std::string& name, std::string_view bytes) const;
    std::string Path(const std::string& name) const;

private:
    QTemporaryDir dir_;
};

// The FEN piece placement of a board.
std::string PlacementOf(const model::Board& board);

std::vector<std::string> LinesOf(const std::string& text);

// Each line of a JSON Lines output as an object; a line that is not JSON
// fails the test.
std::vector<QJsonObject> JsonLines(const std::string& out);
