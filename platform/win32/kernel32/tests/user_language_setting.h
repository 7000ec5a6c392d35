// The host's locale variables set for the length of a test, each given back its old value
// (or unset again) at the end: the layer reads them at each call.
#pragma once

#include <stdlib.h>

#include <optional>
#include <string>

class UserLanguageSetting {
public:
    // Each variable null is unset for the test, otherwise set to that value.
    UserLanguageSetting(const char* lang, const char* messages = nullptr, const char* all = nullptr) {
        const char* values[3] = {lang, messages, all};
        for (int i = 0; i < 3; ++i) {
            if (const char* old = getenv(kNames[i])) saved_[i] = old;
            if (values[i]) setenv(kNames[i], values[i], 1);
            else unsetenv(kNames[i]);
        }
    }
    ~UserLanguageSetting() {
        for (int i = 0; i < 3; ++i) {
            if (saved_[i]) setenv(kNames[i], saved_[i]->c_str(), 1);
            else unsetenv(kNames[i]);
        }
    }
    UserLanguageSetting(const UserLanguageSetting&) = delete;
    UserLanguageSetting& operator=(const UserLanguageSetting&) = delete;

private:
    static constexpr const char* kNames[3] = {"LANG", "LC_MESSAGES", "LC_ALL"};
    std::optional<std::string> saved_[3];
};
