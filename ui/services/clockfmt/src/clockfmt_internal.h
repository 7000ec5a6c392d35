// Clockfmt's settings, names and formatters, shared by its sources.
#pragma once

#include <ctime>
#include <string>

#include <windows.h>

namespace clockfmt {

extern HINSTANCE instance;

// A long-date picture cut once into what each date writes: the leading day name and the
// day, month and year fields in the picture's order, each with the literal text after it.
struct LongDatePlan {
    struct Field {
        char letter = '\0'; // 'd', 'M' or 'y'; '\0' for a field the picture lacks
        size_t run = 0;     // how many times the letter stands
        std::string after;
    };
    size_t dayNameRun = 0; // 0 when the picture opens with no day name
    std::string afterDayName;
    Field fields[3];
};

// The plan of a "sLongDate" picture (the default picture's when its order letter is no
// field letter).
LongDatePlan planLongDate(const std::string& picture);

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
    LongDatePlan longPlan; // longPicture, cut once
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
