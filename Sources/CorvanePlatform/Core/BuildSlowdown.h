#pragma once

/// How many times slower code runs in this build than in an ordinary one: AddressSanitizer with
/// the full unwinding the leak suppressions need, and ThreadSanitizer with its shadow memory,
/// make everything several times slower. Bounds on how long a step may take (the tests' waits,
/// a launch waiting for the running instance) allow this much more; in an ordinary build it is 1.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr int buildSlowdown = 5;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr int buildSlowdown = 5;
#else
inline constexpr int buildSlowdown = 1;
#endif
#else
inline constexpr int buildSlowdown = 1;
#endif
