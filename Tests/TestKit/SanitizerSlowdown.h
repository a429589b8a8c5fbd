#pragma once

/// How many times slower code runs in this build than in an ordinary one: AddressSanitizer with
/// the full unwinding the leak suppressions need makes everything several times slower. Tests
/// that bound the processor time of one step allow this much more.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int sanitizerSlowdown = 5;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr int sanitizerSlowdown = 5;
#else
inline constexpr int sanitizerSlowdown = 1;
#endif
#else
inline constexpr int sanitizerSlowdown = 1;
#endif
