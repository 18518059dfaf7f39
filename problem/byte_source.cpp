#include "problem/byte_source.h"

namespace problem {

long StreamSource::Read(char* buffer, std::size_t size) {
    in_.read(buffer, static_cast<std::streamsize>(size));
    if (in_.bad()) return -1;
    return static_cast<long>(in_.gcount());
}

}  // namespace problem
