# Debian's hardening flags, as dpkg-buildflags gives them to a package build:
# the stack protector, fortified functions, format checks, relocations bound
# and made read-only at start, and source paths written relative to the
# source tree. The build type keeps its own optimisation and debug flags.
# Builds for the sanitizers and fuzzers and unoptimised builds go without:
# the fortified functions need optimisation and get in the way of the
# sanitizers' own checks.
find_program(VORLIK_DPKG_BUILDFLAGS dpkg-buildflags)
set(VORLIK_HARDENED OFF)
if(VORLIK_DPKG_BUILDFLAGS AND NOT (VORLIK_SANITIZE OR VORLIK_THREAD_SANITIZE OR VORLIK_FUZZ)
   AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  foreach(kind IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND "${CMAKE_COMMAND}" -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              "${VORLIK_DPKG_BUILDFLAGS}" --get ${kind}
      WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(g|O[0-9s]?)$")
    if(kind STREQUAL LDFLAGS)
      add_link_options(${flags})
    else()
      add_compile_options(${flags})
    endif()
  endforeach()
  set(VORLIK_HARDENED ON)
endif()
