#pragma once

#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>

// "[#####...........]  120/221  45.2/s  0:02 left", at most `width`
// characters; the bar takes what the numbers leave.
std::string ProgressLine(std::size_t done, std::size_t total, std::chrono::duration<double> elapsed, int width);

// The progress line on a terminal, redrawn in place over itself and wiped
// at the end. Does nothing unless enabled.
class ProgressDisplay {
public:
    ProgressDisplay(std::ostream& terminal, bool enabled, std::size_t total, int width);
    ~ProgressDisplay();
    ProgressDisplay(const ProgressDisplay&) = delete;
    ProgressDisplay& operator=(const ProgressDisplay&) = delete;

    // Redraws at most a few times a second, and always for the last position.
    void Update(std::size_t done);
    // Wipes the line, so that what is written next starts on a clean line.
    void Clear();

private:
    std::ostream& terminal_;
    bool enabled_;
    std::size_t total_;
    int width_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point lastDrawn_{};
    std::size_t shownLength_ = 0;
};
