// printf-style formatting of the connection's message lines into strings of any length
// (database names and folders are not bounded by a buffer).
#pragma once

#include <string>

namespace blobex {

std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace blobex
