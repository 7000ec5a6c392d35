// Profile keys of the registry and folder descriptions (see profile_access.h).
#include "profile_access.h"

#include <windows.h>

#include <algorithm>
#include <vector>

namespace blobex {

std::string readProfileText(const std::string& file, const std::string& section, const std::string& key,
                            size_t maxChars, const char* fallback)
{
    std::vector<char> buffer(maxChars + 1, 0);
    GetPrivateProfileString(section.c_str(), key.c_str(), fallback, buffer.data(), DWORD(buffer.size()),
                            file.c_str());
    return buffer.data();
}

unsigned readProfileNumber(const std::string& file, const std::string& section, const std::string& key)
{
    return GetPrivateProfileInt(section.c_str(), key.c_str(), 0, file.c_str());
}

unsigned readProfileCount(const std::string& file, const std::string& section, const std::string& key)
{
    const unsigned count = readProfileNumber(file, section, key);
    if (count == 0) return 0;
    const size_t keys = readProfileList([&](char* buffer, DWORD size) {
                            return GetPrivateProfileSection(section.c_str(), buffer, size, file.c_str());
                        }).size();
    return unsigned(std::min<size_t>({count, keys + 1, 0xFFFFu}));
}

std::vector<std::string> readProfileList(const std::function<DWORD(char*, DWORD)>& read)
{
    std::vector<char> buffer(4096);
    DWORD used;
    while ((used = read(buffer.data(), DWORD(buffer.size()))) >= buffer.size() - 2 && buffer.size() < (64u << 20))
        buffer.resize(buffer.size() * 2);
    std::vector<std::string> list;
    for (size_t at = 0; at < used && buffer[at];) {
        list.emplace_back(&buffer[at]);
        at += list.back().size() + 1;
    }
    return list;
}

void writeProfileText(const std::string& file, const std::string& section, const std::string& key,
                      const std::string& value)
{
    WritePrivateProfileString(section.c_str(), key.c_str(), value.c_str(), file.c_str());
}

void writeProfileNumber(const std::string& file, const std::string& section, const std::string& key,
                        unsigned value)
{
    writeProfileText(file, section, key, std::to_string(value));
}

void deleteProfileKey(const std::string& file, const std::string& section, const std::string& key)
{
    WritePrivateProfileString(section.c_str(), key.c_str(), nullptr, file.c_str());
}

void deleteProfileSection(const std::string& file, const std::string& section)
{
    WritePrivateProfileString(section.c_str(), nullptr, nullptr, file.c_str());
}

} // namespace blobex
