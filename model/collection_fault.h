#pragma once

#include <cstdint>
#include <string>

namespace model {

// Why a line of a collection holds no position, or why its reading stops.
// Each code names the arguments of CollectionFault it fills.
enum class CollectionFaultCode : std::uint8_t {
    LineTooLong,       // number (the line's bytes), limit (the most a line may have)
    NoFenColumn,       // number (the columns the line has)
    HeaderWithoutFen,
    NoLineBreak,       // limit (the bytes read without one)
    Unreadable,        // detail (the source's own reason)
};
inline constexpr int kCollectionFaultCodeCount = 5;

struct CollectionFault {
    CollectionFaultCode code = CollectionFaultCode::LineTooLong;
    std::uint64_t number = 0;
    std::uint64_t limit = 0;
    std::string detail;

    friend bool operator==(const CollectionFault&, const CollectionFault&) = default;
};

}  // namespace model
