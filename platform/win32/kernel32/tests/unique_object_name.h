// Test helper: kernel-object names that no other test process uses at the same time.
#pragma once

#include <string>
#include <unistd.h>

inline std::string uniqueObjectName(const std::string& base) {
    static int serial = 0;
    return base + "." + std::to_string(getpid()) + "." + std::to_string(++serial);
}
