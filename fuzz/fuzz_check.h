#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

// A broken property ends the run the way a crash does, so that libFuzzer
// keeps the input that showed it.
inline void Require(bool holds, std::string_view what, std::string_view detail = {}) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %.*s %.*s\n", static_cast<int>(what.size()), what.data(),
                 static_cast<int>(detail.size()), detail.data());
    std::abort();
}
