// Clockfmt's settings, names and formatters, shared by its sources.
#pragma once

#include <ctime>
#include <string>

#include <windows.h>

namespace clockfmt {

extern HINSTANCE instance;

// The "intl" settings, each text cut to the length the library keeps.
struct Settings {
    bool twentyFourHour = false; // "iTime"
    bool hourLeadingZero = false; // "iTLzero"
    std::string dateSeparator; // "sDate": read, not used by the formats
    std::string timeSeparator; // "sTime"
    std::string morning; // "s1159"
    std::string afternoon; // "s2359"
    std::string shortPicture; // "sShortDate"
    std::string longPicture; // "sLongDate"
};

// Day names Sunday first, month names January first.
struct Names {
    std::string longDays[7];
    std::string shortDays[7];
    std::string longMonths[12];
    std::string shortMonths[12];
};

// The settings, read from the profile the first time they are asked for.
const Settings& currentSettings();
// Reads the settings again, and the names when they are still empty.
void resetInternational();
const Names& names();

// The names of a day 0 (Sunday) to 6 and a month 0 to 11; empty outside them.
const std::string& dayName(int weekDay, bool longForm);
const std::string& monthName(int month, bool longForm);

// A calendar year of a broken-down time, in full.
long long fullYear(const tm& time);
// Its two last digits, 0 to 99.
int twoDigitYear(const tm& time);
// Appends `value` in decimal, zero-padded to `width` digits, to `text`.
void appendNumber(std::string& text, long long value, int width);

// The formats, appended to `out`.
void formatShortDate(std::string& out, const Settings& settings, const tm& time);
void formatLongDate(std::string& out, const Settings& settings, const tm& time, bool withDayName);
void formatTime(std::string& out, const Settings& settings, const tm& time, bool twentyFourHour,
                bool withSeconds);

} // namespace clockfmt
