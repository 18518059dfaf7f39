#pragma once

// Whether the compiler optimised this build. An unoptimised one, such as the
// sanitizer build, takes a sample where a test would otherwise run for long.
#ifdef __OPTIMIZE__
inline constexpr bool kOptimisedBuild = true;
#else
inline constexpr bool kOptimisedBuild = false;
#endif
