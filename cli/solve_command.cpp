#include "cli/solve_command.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "texts/language_texts.h"
#include "cli/command_options.h"
#include "cli/input_lines.h"
#include "cli/key_search.h"
#include "cli/ordered_runner.h"
#include "cli/output_format.h"
#include "cli/position_line.h"
#include "cli/progress_line.h"
#include "cli/run_summary.h"
#include "cli/utf8_text.h"
#include "solver/mate_in_two_solver.h"

namespace {

constexpr std::string_view kProgram = "vorlik-solve";
constexpr std::string_view kStdinName = "<stdin>";
constexpr std::string_view kFenName = "--fen";

// Reads every source in command-line order; returns the error that stops
// the run, empty when all could be read.
std::string ReadSources(const std::vector<InputSource>& sources, std::istream& in, std::vector<InputLine>& lines) {
    long fenNumber = 0;
    for (const InputSource& source : sources) {
        if (source.isFen) {
            InputLine& entry = lines.emplace_back();
            entry.source = kFenName;
            entry.number = ++fenNumber;
            entry.text = source.text;
            continue;
        }
        if (source.text == "-") {
            if (!ReadInputLines(in, std::string(kStdinName), lines)) return "cannot read standard input";
            continue;
        }
        const std::string shown = RepairedUtf8(source.text);
        std::error_code ignored;
        if (std::filesystem::is_directory(source.text, ignored)) return shown + ": is a directory";
        std::ifstream file(source.text, std::ios::binary);
        if (!file) return shown + ": " + std::strerror(errno);
        if (!ReadInputLines(file, shown, lines)) return shown + ": cannot be read to its end";
    }
    return {};
}

struct ReadPosition {
    InputLine input;
    PositionLine line;
};

std::string Where(const InputLine& input) { return RepairedUtf8(input.source) + ':' + std::to_string(input.number); }

// Invalid until a search says otherwise.
PositionRecord RecordBeforeSearch(const ReadPosition& read) {
    PositionRecord record;
    record.name = read.input.id.empty() ? Where(read.input) : RepairedUtf8(read.input.id);
    record.fen = read.line.fen;
    record.status = PositionStatus::Invalid;
    record.reason = read.input.error.empty() ? read.line.error : read.input.error;
    return record;
}

PositionRecord SolvedRecord(const ReadPosition& read, MateInTwoSolver& solver, bool allKeys) {
    PositionRecord record = RecordBeforeSearch(read);
    if (!record.reason.empty()) return record;
    if (!read.line.id.empty()) record.name = read.line.id;
    record.search = SearchKeys(solver, read.line.position.board(), allKeys);
    record.status = record.search.keys.empty() ? PositionStatus::Unsolved : PositionStatus::Solved;
    return record;
}

// A solver with the progress it reports to, for one thread.
struct ThreadSolver {
    explicit ThreadSolver(const MessageTexts& texts)
        : solver(SolutionWords{texts.TxtFromBefore, texts.TxtFromAfter}, progress) {}
    NoProgress progress;
    MateInTwoSolver solver;
};

int JobsFor(const CommandOptions& options) {
    if (options.jobs > 0) return options.jobs;
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace

int RunSolveCommand(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out,
                    std::ostream& err, ErrorTerminal terminal) {
    const ParsedOptions parsed = ParseCommandOptions(arguments);
    if (!parsed.error.empty()) {
        err << kProgram << ": " << parsed.error << '\n' << kUsageText << '\n';
        return kExitUsage;
    }
    const CommandOptions& options = parsed.options;
    if (options.help) {
        out << kUsageText << "\n\n" << kHelpText;
        return kExitOk;
    }
    if (options.version) {
        out << kProgram << ' ' << kVersionLabel << '\n';
        return kExitOk;
    }

    std::vector<InputLine> lines;
    if (const std::string error = ReadSources(options.sources, in, lines); !error.empty()) {
        err << kProgram << ": " << error << '\n';
        return kExitUsage;
    }
    std::vector<ReadPosition> positions;
    positions.reserve(lines.size());
    bool ignoredRights = false;
    for (InputLine& input : lines) {
        PositionLine line = input.error.empty() ? ReadPositionLine(input.text) : PositionLine{};
        ignoredRights = ignoredRights || (line.error.empty() && line.ignoredRights);
        positions.push_back({std::move(input), std::move(line)});
    }
    if (ignoredRights) {
        err << kProgram << ": note: castling and en-passant fields are accepted but not used; "
            << "the solver's rules have neither castling nor en passant\n";
    }

    const MessageTexts& texts = TextsFor(options.language).messages;
    const OutputChoice choice{
        .format = options.format, .allKeys = options.allKeys, .stats = options.stats, .texts = &texts};
    out << OutputHeader(choice);

    RunSummary summary(options.allKeys);
    ProgressDisplay progress(err, terminal.isTerminal && positions.size() > 1, positions.size(), terminal.width);
    const WorkerFactory makeWorker = [&]() -> JobWorker {
        auto thread = std::make_shared<ThreadSolver>(texts);
        return [&, thread](std::size_t job) { return SolvedRecord(positions[job], thread->solver, options.allKeys); };
    };
    RunInOrder(
        positions.size(), JobsFor(options), makeWorker,
        [&](std::size_t job, const PositionRecord& record) {
            if (record.status == PositionStatus::Invalid) {
                progress.Clear();
                err << kProgram << ": " << Where(positions[job].input) << ": " << record.reason << '\n';
            }
            out << FormatRecord(record, choice) << std::flush;
            summary.Count(record);
        },
        [&](std::size_t finished) { progress.Update(finished); });
    progress.Clear();
    err << kProgram << ": " << summary.Text() << '\n';
    // A full disk must not look like a finished run.
    if (!out.flush()) {
        err << kProgram << ": the answers could not all be written\n";
        return kExitUsage;
    }
    return summary.Invalid() > 0 ? kExitInvalidLine : kExitOk;
}
