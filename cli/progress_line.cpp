#include "cli/progress_line.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr auto kRedrawInterval = std::chrono::milliseconds(100);
constexpr int kNarrowestBar = 10;

std::string Clock(double seconds) {
    const long whole = std::lround(seconds);
    char text[32];
    if (whole >= 3600) {
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", whole / 3600, whole / 60 % 60, whole % 60);
    } else {
        std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    }
    return text;
}

}  // namespace

std::string ProgressLine(std::size_t done, std::size_t total, std::chrono::duration<double> elapsed, int width) {
    const double seconds = elapsed.count();
    const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0.0;
    char numbers[128];
    if (done == 0 || rate <= 0) {
        std::snprintf(numbers, sizeof numbers, "  %zu/%zu", done, total);
    } else {
        const double left = static_cast<double>(total - std::min(done, total)) / rate;
        std::snprintf(numbers, sizeof numbers, "  %zu/%zu  %.1f/s  %s left", done, total, rate, Clock(left).c_str());
    }
    const std::string tail = numbers;
    const int barWidth = width - 2 - static_cast<int>(tail.size());
    if (barWidth < kNarrowestBar) return tail.substr(2, static_cast<std::size_t>(std::max(width, 0)));
    const auto filled = total == 0 ? static_cast<std::size_t>(barWidth)
                                   : std::min(done, total) * static_cast<std::size_t>(barWidth) / total;
    return '[' + std::string(filled, '#') + std::string(static_cast<std::size_t>(barWidth) - filled, '.') + ']' + tail;
}

ProgressDisplay::ProgressDisplay(std::ostream& terminal, bool enabled, std::size_t total, int width)
    : terminal_(terminal), enabled_(enabled), total_(total), width_(width) {}

ProgressDisplay::~ProgressDisplay() { Clear(); }

void ProgressDisplay::Update(std::size_t done) {
    if (!enabled_) return;
    const auto now = std::chrono::steady_clock::now();
    if (done < total_ && now - lastDrawn_ < kRedrawInterval) return;
    lastDrawn_ = now;
    // The terminal's last column is left free so that no terminal wraps the line.
    const std::string line = ProgressLine(done, total_, now - start_, width_ - 1);
    terminal_ << '\r' << line;
    if (line.size() < shownLength_) terminal_ << std::string(shownLength_ - line.size(), ' ');
    terminal_ << std::flush;
    shownLength_ = std::max(shownLength_, line.size());
}

void ProgressDisplay::Clear() {
    if (!enabled_ || shownLength_ == 0) return;
    terminal_ << '\r' << std::string(shownLength_, ' ') << '\r' << std::flush;
    shownLength_ = 0;
}
