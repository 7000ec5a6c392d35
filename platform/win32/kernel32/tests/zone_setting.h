// A time zone set for the length of a test: TZ is given back its old value at the end.
#pragma once

#include <stdlib.h>

#include <ctime>
#include <string>

// Sets TZ for the test and gives the old value back at the end.
class ZoneSetting {
public:
    explicit ZoneSetting(const char* zone) {
        if (const char* old = getenv("TZ")) old_ = old, hadOld_ = true;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneSetting() {
        if (hadOld_) setenv("TZ", old_.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::string old_;
    bool hadOld_ = false;
};
