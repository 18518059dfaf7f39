#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace problem {

// Where the lines of one collection come from.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to `size` bytes into `buffer`: their count, 0 at the end, -1 when
    // the read failed (Failure says why).
    virtual long Read(char* buffer, std::size_t size) = 0;
    virtual std::string Failure() const = 0;
};

class StreamSource : public ByteSource {
public:
    explicit StreamSource(std::istream& in) : in_(in) {}
    long Read(char* buffer, std::size_t size) override;
    std::string Failure() const override { return "cannot be read to its end"; }

private:
    std::istream& in_;
};

}  // namespace problem
