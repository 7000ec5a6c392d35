// The "intl" settings of the profile and the names of the string table.
#include "clockfmt_internal.h"

namespace clockfmt {

namespace {

// Kept with constant initialisation and built on first use: DllMain may run before the
// static objects of this file are constructed.
Settings& settingsStore() {
    static Settings& settings = *new Settings;
    return settings;
}
Names& namesStore() {
    static Names& store = *new Names;
    return store;
}
bool settingsRead = false;

// A profile text of at most `keep` characters.
std::string profileText(const char* key, const char* defaultValue, int keep) {
    char buffer[64];
    GetProfileString("intl", key, defaultValue, buffer, static_cast<DWORD>(keep + 1));
    return buffer;
}

// A string of the library's table of at most `keep` characters.
std::string tableText(UINT id, int keep) {
    char buffer[64];
    if (LoadString(instance, id, buffer, keep + 1) <= 0) {
        return {};
    }
    return buffer;
}

void loadNames(Names& store) {
    for (int day = 0; day < 7; ++day) {
        store.longDays[day] = tableText(1024 + day, 11);
        store.shortDays[day] = tableText(1031 + day, 3);
    }
    for (int month = 0; month < 12; ++month) {
        store.longMonths[month] = tableText(1040 + month, 11);
        store.shortMonths[month] = tableText(1056 + month, 3);
    }
}

} // namespace

void resetInternational() {
    Settings& settings = settingsStore();
    settings.twentyFourHour = GetProfileInt("intl", "iTime", 0) != 0;
    settings.hourLeadingZero = GetProfileInt("intl", "iTLzero", 1) != 0;
    settings.dateSeparator = profileText("sDate", "/", 1);
    settings.timeSeparator = profileText("sTime", ":", 1);
    settings.morning = profileText("s1159", "AM", 4);
    settings.afternoon = profileText("s2359", "PM", 4);
    settings.shortPicture = profileText("sShortDate", "MM/dd/yy", 11);
    settings.longPicture = profileText("sLongDate", "ddd', 'MMMM' 'dd', 'yyyy", 34);
    settings.longPlan = planLongDate(settings.longPicture);
    Names& store = namesStore();
    if (store.longDays[0].empty()) {
        loadNames(store);
    }
    settingsRead = true;
}

const Settings& currentSettings() {
    if (!settingsRead) {
        resetInternational();
    }
    return settingsStore();
}

const Names& names() {
    currentSettings();
    return namesStore();
}

const std::string& dayName(int weekDay, bool longForm) {
    static const std::string& none = *new std::string;
    if (weekDay < 0 || weekDay > 6) {
        return none;
    }
    return longForm ? names().longDays[weekDay] : names().shortDays[weekDay];
}

const std::string& monthName(int month, bool longForm) {
    static const std::string& none = *new std::string;
    if (month < 0 || month > 11) {
        return none;
    }
    return longForm ? names().longMonths[month] : names().shortMonths[month];
}

} // namespace clockfmt
