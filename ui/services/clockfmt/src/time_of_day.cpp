// The time of day: hour, minutes and seconds on a 12- or 24-hour clock.
#include "clockfmt_internal.h"

namespace clockfmt {

std::string formatTime(const Settings& settings, const tm& time, bool twentyFourHour,
                       bool withSeconds) {
    bool fullDay = twentyFourHour || settings.twentyFourHour;
    long long hour = time.tm_hour;
    if (!fullDay) {
        hour = (hour % 12 + 12) % 12;
        if (hour == 0) {
            hour = 12;
        }
    }
    std::string result = number(hour, settings.hourLeadingZero ? 2 : 1) +
                         settings.timeSeparator + number(time.tm_min, 2);
    if (withSeconds) {
        result += settings.timeSeparator + number(time.tm_sec, 2);
    }
    if (!fullDay) {
        result += ' ';
        result += time.tm_hour < 12 ? settings.morning : settings.afternoon;
    }
    return result;
}

} // namespace clockfmt
