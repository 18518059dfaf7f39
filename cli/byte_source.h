#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <string>

class StopSignal;

// Where the lines of one input come from.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to `size` bytes into `buffer`: their count, 0 at the end, -1 when
    // the read failed (Failure says why).
    virtual long Read(char* buffer, std::size_t size) = 0;
    virtual std::string Failure() const = 0;
};

// An open file descriptor, not closed here. Before a read that has to wait
// for its bytes (a pipe, a terminal) `onStall` is called; such a read also
// ends when the stop signal is raised, as a failure.
class DescriptorSource : public ByteSource {
public:
    DescriptorSource(int descriptor, const StopSignal& stop, std::function<void()> onStall);
    long Read(char* buffer, std::size_t size) override;
    std::string Failure() const override { return failure_; }

private:
    int descriptor_;
    const StopSignal& stop_;
    std::function<void()> onStall_;
    bool mayWait_;
    std::string failure_;
};

class StreamSource : public ByteSource {
public:
    explicit StreamSource(std::istream& in) : in_(in) {}
    long Read(char* buffer, std::size_t size) override;
    std::string Failure() const override { return "cannot be read to its end"; }

private:
    std::istream& in_;
};
