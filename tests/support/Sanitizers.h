#pragma once

namespace game::testing
{

// Whether this build runs under a sanitizer. Tests that drive the real window system skip
// then: Mesa's software GL and the X11 libraries are not instrumented and report races, leaks
// and allocator mismatches of their own, and sanitizers replace the allocator that memory
// measurements read.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool UNDER_SANITIZER = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr bool UNDER_SANITIZER = true;
#else
inline constexpr bool UNDER_SANITIZER = false;
#endif
#else
inline constexpr bool UNDER_SANITIZER = false;
#endif

} // namespace game::testing
