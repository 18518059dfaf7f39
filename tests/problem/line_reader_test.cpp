#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "problem/line_reader.h"

using problem::ByteSource;
using problem::LineRead;
using problem::LineReader;
using problem::RawLine;
using problem::kLongestLine;
using problem::kLongestSkippedLine;

namespace {

// Hands out its bytes a few at a time, as a pipe may, and fails at the end
// when told to.
class PieceSource : public ByteSource {
public:
    PieceSource(std::string bytes, std::size_t piece, bool failAtEnd = false)
        : bytes_(std::move(bytes)), piece_(piece), failAtEnd_(failAtEnd) {}
    long Read(char* buffer, std::size_t size) override {
        if (at_ == bytes_.size()) return failAtEnd_ ? -1 : 0;
        const std::size_t count = std::min({size, piece_, bytes_.size() - at_});
        std::memcpy(buffer, bytes_.data() + at_, count);
        at_ += count;
        return static_cast<long>(count);
    }
    std::string Failure() const override { return "Input/output error"; }

private:
    std::string bytes_;
    std::size_t piece_;
    bool failAtEnd_;
    std::size_t at_ = 0;
};

struct Read {
    std::vector<std::string> texts;
    std::vector<std::size_t> lengths;
    LineRead end;
    std::uint64_t consumed;
};

Read ReadAll(ByteSource& source) {
    LineReader reader(source);
    Read read;
    RawLine line;
    while ((read.end = reader.Next(line)) == LineRead::Line) {
        read.texts.push_back(line.text);
        read.lengths.push_back(line.length);
    }
    read.consumed = reader.Consumed();
    return read;
}

class LineReaderTest : public testing::TestWithParam<std::size_t> {};

constexpr std::string_view kMark = "\xEF\xBB\xBF";

TEST_P(LineReaderTest, LinesWithoutTheirBreaksAndTheMarkSkippedAtTheStartOnly) {
    const std::string bytes = std::string(kMark) + "first\r\nsecond\rhalf\n\n" + std::string(kMark) + "third\nlast";
    PieceSource source(bytes, GetParam());
    const Read read = ReadAll(source);
    EXPECT_EQ(read.end, LineRead::End);
    EXPECT_EQ(read.texts,
              (std::vector<std::string>{"first", "second\rhalf", "", std::string(kMark) + "third", "last"}));
    EXPECT_EQ(read.lengths, (std::vector<std::size_t>{5, 11, 0, 8, 4}));
    EXPECT_EQ(read.consumed, bytes.size());
}

TEST_P(LineReaderTest, ALongLineIsCutWhileItIsReadAndCountedToItsEnd) {
    const std::string bytes = std::string(kLongestLine, 'a') + "\r\n" + std::string(100000, 'b') + "\r\nnext\n";
    PieceSource source(bytes, GetParam() == 1 ? 4096 : GetParam());
    const Read read = ReadAll(source);
    ASSERT_EQ(read.texts.size(), 3u);
    EXPECT_EQ(read.texts[0], std::string(kLongestLine, 'a'));
    EXPECT_EQ(read.texts[1], std::string(kLongestLine + 1, 'b'));
    EXPECT_EQ(read.lengths, (std::vector<std::size_t>{kLongestLine, 100000, 4}));
    EXPECT_EQ(read.texts[2], "next");
}

INSTANTIATE_TEST_SUITE_P(Pieces, LineReaderTest, testing::Values(1, 3, 65536));

TEST(LineReader, ALineWithoutEndAndAFailedReadStopTheSource) {
    PieceSource endless("ok\n" + std::string(kLongestSkippedLine + 1, '\0'), 65536);
    const Read stopped = ReadAll(endless);
    EXPECT_EQ(stopped.end, LineRead::Endless);
    EXPECT_EQ(stopped.texts, std::vector<std::string>{"ok"});

    PieceSource failing("one\ntwo", 2, true);
    const Read failed = ReadAll(failing);
    EXPECT_EQ(failed.end, LineRead::Failed);
    EXPECT_EQ(failed.texts, std::vector<std::string>{"one"});
}

}  // namespace
