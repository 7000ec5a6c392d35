// The profile snapshot (see profile_snapshot.h).
#include "profile_snapshot.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>

#include "profile_access.h"
#include "registry_tables.h"

namespace blobex {

ProfileSnapshot::ProfileSnapshot(const std::string& file)
{
    const std::vector<std::string> names = readProfileList(
        [&](char* buffer, DWORD size) { return GetPrivateProfileSectionNames(buffer, size, file.c_str()); });
    for (const std::string& name : names) {
        const std::string lowered = lowerCase(name);
        if (sections_.count(lowered)) continue; // the first of two sections of one name is read
        Section& section = sections_[lowered];
        const std::vector<std::string> lines = readProfileList([&](char* buffer, DWORD size) {
            return GetPrivateProfileSection(name.c_str(), buffer, size, file.c_str());
        });
        for (const std::string& line : lines) {
            ++section.keys;
            const size_t equals = line.find('=');
            if (equals == std::string::npos) continue;
            std::string value = line.substr(equals + 1);
            if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
                value = value.substr(1, value.size() - 2);
            section.values.emplace(lowerCase(line.substr(0, equals)), value);
        }
    }
}

const std::string* ProfileSnapshot::find(const std::string& section, const std::string& key) const
{
    const auto s = sections_.find(lowerCase(section));
    if (s == sections_.end()) return nullptr;
    const auto v = s->second.values.find(lowerCase(key));
    return v == s->second.values.end() ? nullptr : &v->second;
}

std::string ProfileSnapshot::text(const std::string& section, const std::string& key, size_t maxChars,
                                  const char* fallback) const
{
    const std::string* value = find(section, key);
    return (value ? *value : std::string(fallback)).substr(0, maxChars);
}

unsigned ProfileSnapshot::number(const std::string& section, const std::string& key) const
{
    const std::string* value = find(section, key);
    return value ? unsigned(std::strtol(value->c_str(), nullptr, 10)) : 0;
}

unsigned ProfileSnapshot::count(const std::string& section, const std::string& key) const
{
    const unsigned value = number(section, key);
    const auto s = sections_.find(lowerCase(section));
    const unsigned keys = s == sections_.end() ? 0 : s->second.keys;
    return std::min({value, keys + 1, 0xFFFFu});
}

} // namespace blobex
