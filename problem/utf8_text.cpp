#include "problem/utf8_text.h"

#include <algorithm>

namespace problem {

namespace {

// The lead bytes of multi-byte sequences, with the range the second byte
// must fall in: that range is what rules out overlong forms, surrogates and
// code points past U+10FFFF. Every later byte is 0x80..0xBF.
struct LeadByte {
    unsigned char first;
    unsigned char last;
    std::size_t length;
    unsigned char secondLow;
    unsigned char secondHigh;
};

constexpr LeadByte kLeadBytes[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF}, {0xED, 0xED, 3, 0x80, 0x9F},
    {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF}, {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

bool IsContinuation(unsigned char byte) { return byte >= 0x80 && byte <= 0xBF; }

}  // namespace

std::size_t Utf8SequenceLength(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80) return 1;
    const auto* const kind = std::ranges::find_if(
        kLeadBytes, [lead](const LeadByte& entry) { return lead >= entry.first && lead <= entry.last; });
    if (kind == std::end(kLeadBytes) || bytes.size() - at < kind->length) return 0;
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    if (second < kind->secondLow || second > kind->secondHigh) return 0;
    for (std::size_t n = 2; n < kind->length; ++n) {
        if (!IsContinuation(static_cast<unsigned char>(bytes[at + n]))) return 0;
    }
    return kind->length;
}

bool IsUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = Utf8SequenceLength(bytes, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

}  // namespace problem
