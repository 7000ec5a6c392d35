// The time of day: hour, minutes and seconds on a 12- or 24-hour clock.
#include "clockfmt_internal.h"

namespace clockfmt {

void formatTime(std::string& out, const Settings& settings, const tm& time, bool twentyFourHour,
                bool withSeconds) {
    bool fullDay = twentyFourHour || settings.twentyFourHour;
    long long hour = time.tm_hour;
    if (!fullDay) {
        hour = (hour % 12 + 12) % 12;
        if (hour == 0) {
            hour = 12;
        }
    }
    appendNumber(out, hour, settings.hourLeadingZero ? 2 : 1);
    out += settings.timeSeparator;
    appendNumber(out, time.tm_min, 2);
    if (withSeconds) {
        out += settings.timeSeparator;
        appendNumber(out, time.tm_sec, 2);
    }
    if (!fullDay) {
        out += ' ';
        out += time.tm_hour < 12 ? settings.morning : settings.afternoon;
    }
}

} // namespace clockfmt
