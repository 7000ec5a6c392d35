// Whether the code under test runs under the address sanitizer, whose shadow memory takes
// page faults of its own: tests that count a process's page faults skip then.
#pragma once

namespace busplan {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

} // namespace busplan
