#include "tests/cli/cli_fixtures.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <sstream>

#include "cli/solve_command.h"

namespace {

// PieceCode 1..12 to its FEN letter.
constexpr std::string_view kLetters = " KQRNBPkqrnbp";

}  // namespace

CommandRun SolveInProcess(const std::vector<std::string>& arguments, const std::string& input) {
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    CommandRun run;
    run.status = RunSolveCommand(views, in, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

CommandRun SolveWithBinary(const std::vector<std::string>& arguments, const std::string& inputFile,
                           const std::string& outputFile) {
    QStringList list;
    for (const std::string& argument : arguments) list << QString::fromStdString(argument);
    QProcess process;
    process.setStandardInputFile(inputFile.empty() ? QProcess::nullDevice() : QString::fromStdString(inputFile));
    if (!outputFile.empty()) process.setStandardOutputFile(QString::fromStdString(outputFile));
    process.start(VORLIK_SOLVE_BINARY, list);
    CommandRun run;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) return run;
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

std::string InputFolder::Write(const std::string& name, std::string_view bytes) const {
    const QString path = dir_.filePath(QString::fromStdString(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path.toStdString();
}

std::string PlacementOf(const Board& board) {
    std::string placement;
    for (int y = 1; y <= 8; ++y) {
        int empty = 0;
        for (int x = 1; x <= 8; ++x) {
            const PieceCode code = board(x, y);
            if (code == 0) {
                ++empty;
                continue;
            }
            if (empty > 0) placement += static_cast<char>('0' + empty);
            empty = 0;
            placement += kLetters[static_cast<std::size_t>(code)];
        }
        if (empty > 0) placement += static_cast<char>('0' + empty);
        if (y < 8) placement += '/';
    }
    return placement;
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}
