#include "bench/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

int CheckedExit(int status) {
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return status;
    std::fprintf(stderr, "vorlik-bench: standard output: %s\n", std::strerror(errno));
    return 2;
}
