#pragma once

#include <cstddef>
#include <optional>

// The terminal the progress line is drawn on, while a run draws it: its
// width is read again after SIGWINCH, and SIGINT or SIGTERM wipes the line
// before the program ends as the signal ends it. One at a time.
class TerminalWatch {
public:
    // Watches nothing unless `drawing`.
    TerminalWatch(int descriptor, bool drawing);
    ~TerminalWatch();
    TerminalWatch(const TerminalWatch&) = delete;
    TerminalWatch& operator=(const TerminalWatch&) = delete;

    // The terminal's width when it has changed since it was last read.
    std::optional<int> NewWidth() const;
    // The longest line drawn so far, for the wipe on a signal.
    void Drawn(std::size_t length) const;

private:
    bool watching_;
};

// The columns of the terminal, or nothing when it tells none.
std::optional<int> TerminalWidth(int descriptor);
