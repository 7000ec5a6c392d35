// A whole profile file read once, for a reader that looks up many keys (the registry
// load reads some twenty keys per catalogue): every section is fetched with one profile
// call and its keys are then found in memory, so the load stays linear in the file.
// Names of sections and keys match without regard to ASCII letter case, as the profile
// functions match them; values lose one pair of enclosing quotes, as they do there.
#pragma once

#include <string>
#include <unordered_map>

namespace blobex {

class ProfileSnapshot {
public:
    explicit ProfileSnapshot(const std::string& file);

    // At most `maxChars` characters of the value; `fallback` when the key is missing.
    std::string text(const std::string& section, const std::string& key, size_t maxChars,
                     const char* fallback = "") const;
    // The value read as a decimal number (as the profile integer call reads it); 0 when missing.
    unsigned number(const std::string& section, const std::string& key) const;
    // A count of list entries, cut like readProfileCount (see profile_access.h).
    unsigned count(const std::string& section, const std::string& key) const;

private:
    struct Section {
        std::unordered_map<std::string, std::string> values;
        unsigned keys = 0;
    };
    const std::string* find(const std::string& section, const std::string& key) const;
    std::unordered_map<std::string, Section> sections_;
};

} // namespace blobex
