#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <string>

namespace {

struct BenchRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Standard output into `outputFile` when one is given.
BenchRun RunBench(const QStringList& arguments, const QString& outputFile = {}) {
    QProcess bench;
    if (!outputFile.isEmpty()) bench.setStandardOutputFile(outputFile);
    bench.start(QStringLiteral(VORLIK_BENCH_BINARY), arguments);
    bench.waitForFinished(60000);
    return {.status = bench.exitStatus() == QProcess::NormalExit ? bench.exitCode() : -1,
            .out = bench.readAllStandardOutput().toStdString(),
            .err = bench.readAllStandardError().toStdString()};
}

TEST(BenchArguments, HelpNamesTheTablesOnStandardOutput) {
    for (const QString& help : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const BenchRun run = RunBench({help});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(run.out.starts_with("usage: vorlik-bench [perft FEN DEPTH [--divide] | stipulations]\n")) << run.out;
        for (const char* table :
             {"\n  set ", "\n  core mate in 2 ", "\n  whole solution ", "\n  stipulation ", "\n  perft "}) {
            EXPECT_NE(run.out.find(table), std::string::npos) << table;
        }
    }
}

struct BadArguments {
    QStringList arguments;
    std::string err;
};

TEST(BenchArguments, BadOnesGetAReason) {
    const std::string perftUsage = "usage: vorlik-bench perft FEN DEPTH [--divide]\n";
    const BadArguments cases[] = {
        {{"--bogus"}, "vorlik-bench: unknown argument '--bogus'\nusage: vorlik-bench [perft FEN DEPTH [--divide] | stipulations]\n"},
        {{"perft", "8/8/8/8/8/8/8/K1k5 w - - 0 1"}, "vorlik-bench: perft needs a FEN and a depth\n" + perftUsage},
        {{"perft", "8/8/8/8/8/8/8/K1k5", "w", "-", "-"},
         "vorlik-bench: perft takes a FEN in one argument (quote it), a depth and --divide\n" + perftUsage},
        {{"perft", "8/8/8/8/8/8/8/K1k5 w - - 0 1", "2", "--split"},
         "vorlik-bench: unknown argument '--split'\n" + perftUsage},
        {{"perft", "8/8/8/8/8/8/8/K1k5 w - - 0 1", "x"}, "vorlik-bench: depth must be a number from 0 to 12\n"},
        {{"stipulations", "x"},
         "vorlik-bench: unknown argument 'x'\nusage: vorlik-bench [perft FEN DEPTH [--divide] | stipulations]\n"},
    };
    for (const BadArguments& c : cases) {
        const BenchRun run = RunBench(c.arguments);
        EXPECT_EQ(run.status, 2) << c.err;
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
    }
}

TEST(BenchArguments, PerftCountsThePublishedLeaves) {
    const BenchRun run = RunBench({"perft", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "3"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "8902\n");
}

// Help and the leaf counts lost on a full disk are a failure with the reason.
TEST(BenchArguments, AFullStandardOutputFailsWithTheReason) {
    const QStringList cases[] = {{"--help"}, {"perft", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "2"},
                                 {"perft", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "2", "--divide"}};
    for (const QStringList& arguments : cases) {
        const BenchRun run = RunBench(arguments, QStringLiteral("/dev/full"));
        EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(run.err, "vorlik-bench: standard output: No space left on device\n") << arguments.join(' ').toStdString();
    }
}

}  // namespace
