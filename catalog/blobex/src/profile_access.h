// Reading and writing the keys of BLBX.INI and db.ini through the profile functions:
// texts cut to the length their readers take, counts in decimal.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <windows.h>

namespace blobex {

// At most `maxChars` characters of the value; `fallback` when the key is missing.
std::string readProfileText(const std::string& file, const std::string& section, const std::string& key,
                            size_t maxChars, const char* fallback = "");
unsigned readProfileNumber(const std::string& file, const std::string& section, const std::string& key);
// A count of list entries. Every entry of a list has a key of its own in the section, so
// a count beyond the section's keys names entries that cannot be there; it is cut to the
// key count plus one (the first missing entry is still met) and to the 16 bits of the
// tables, so that a huge value cannot make a reader walk billions of keys.
unsigned readProfileCount(const std::string& file, const std::string& section, const std::string& key);
void writeProfileText(const std::string& file, const std::string& section, const std::string& key,
                      const std::string& value);
// Writes `value` in decimal ("%u" of an unsigned count).
void writeProfileNumber(const std::string& file, const std::string& section, const std::string& key,
                        unsigned value);
void deleteProfileKey(const std::string& file, const std::string& section, const std::string& key);
// The NUL-separated list a profile call writes into a buffer (section names, the lines
// of a section), read with a buffer grown until the list fits.
std::vector<std::string> readProfileList(const std::function<DWORD(char*, DWORD)>& read);

void deleteProfileSection(const std::string& file, const std::string& section);

} // namespace blobex
