#pragma once

#include <atomic>

// Tells every part of a run to stop, also a read that waits on a pipe or a
// terminal: such reads wait on the signal's descriptor as well.
class StopSignal {
public:
    StopSignal();
    ~StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;

    void Raise();
    bool Raised() const { return raised_.load(); }
    // For a search that polls a flag of its own.
    const std::atomic<bool>& Flag() const { return raised_; }
    // Readable once raised, for poll().
    int Descriptor() const { return descriptor_; }

private:
    int descriptor_;
    std::atomic<bool> raised_ = false;
};
