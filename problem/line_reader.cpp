#include "problem/line_reader.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace problem {

namespace {

constexpr std::size_t kBufferSize = std::size_t{1} << 16;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

LineReader::LineReader(ByteSource& source) : source_(source), buffer_(kBufferSize) {}

bool LineReader::Fill() {
    if (ended_ || failed_) return false;
    if (start_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + start_, end_ - start_);
        end_ -= start_;
        start_ = 0;
    }
    const long got = source_.Read(buffer_.data() + end_, buffer_.size() - end_);
    if (got < 0) failed_ = true;
    if (got <= 0) {
        ended_ = true;
        return false;
    }
    end_ += static_cast<std::size_t>(got);
    return true;
}

LineRead LineReader::Next(RawLine& line) {
    if (atStart_) {
        atStart_ = false;
        while (end_ - start_ < kByteOrderMark.size() && Fill()) {
        }
        if (std::string_view(buffer_.data() + start_, end_ - start_).starts_with(kByteOrderMark)) {
            start_ += kByteOrderMark.size();
            consumed_ += kByteOrderMark.size();
        }
    }
    line.text.clear();
    line.length = 0;
    bool any = false;
    char last = 0;
    while (true) {
        if (start_ == end_ && !Fill()) {
            if (failed_) return LineRead::Failed;
            if (!any) return LineRead::End;
            break;
        }
        any = true;
        const char* const from = buffer_.data() + start_;
        const std::size_t available = end_ - start_;
        const auto* const lineBreak = static_cast<const char*>(std::memchr(from, '\n', available));
        const std::size_t taken = lineBreak == nullptr ? available : static_cast<std::size_t>(lineBreak - from);
        const std::size_t kept = std::min(taken, kLongestLine + 1 - std::min(line.text.size(), kLongestLine + 1));
        line.text.append(from, kept);
        line.length += taken;
        if (taken > 0) last = from[taken - 1];
        const std::size_t used = taken + (lineBreak == nullptr ? 0 : 1);
        start_ += used;
        consumed_ += used;
        if (lineBreak != nullptr) break;
        if (line.length > kLongestSkippedLine) return LineRead::Endless;
    }
    if (last == '\r') {
        --line.length;
        if (line.text.size() > line.length) line.text.pop_back();
    }
    return LineRead::Line;
}

}  // namespace problem
