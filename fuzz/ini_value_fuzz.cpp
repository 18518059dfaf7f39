#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/ini_value.h"
#include "fuzz/fuzz_check.h"

namespace {

constexpr std::string_view kValues[] = {"M", "S", "#"};

std::size_t CommonPrefix(std::string_view a, std::string_view b) {
    return static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
}

}  // namespace

// Any settings file: the language value written into it reads back, and the
// write is one contiguous change that leaves every other byte as it was.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return -1;
    const std::string_view value = kValues[data[0] % std::size(kValues)];
    const std::string_view ini(reinterpret_cast<const char*>(data + 1), size - 1);

    const auto old = FindIniValue(ini, "language", "language");
    Require(!old || old->offset + old->length <= ini.size(), "value span outside the text");

    const std::string edited = WithIniValue(ini, "language", "language", value);
    const auto found = FindIniValue(edited, "language", "language");
    Require(found && std::string_view(edited).substr(found->offset, found->length) == value,
            "the written value does not read back");

    if (old) {
        std::string expected(ini);
        expected.replace(old->offset, old->length, value);
        Require(edited == expected, "more than the old value changed");
        return 0;
    }
    Require(edited.size() > ini.size(), "a missing value was not added");
    const std::size_t prefix = CommonPrefix(ini, edited);
    const std::size_t added = edited.size() - ini.size();
    Require(std::string_view(edited).substr(prefix + added) == ini.substr(prefix), "bytes after the addition changed");
    return 0;
}
