// The exported functions: the current time, a missing time and the caller's buffer.
#include "clockfmt/clockfmt.h"
#include "clockfmt_internal.h"

#include <cstring>

namespace clockfmt {

namespace {

// The last second a signed 32-bit time holds.
const time_t lastThirtyTwoBitSecond = 2147483647;
const UINT pastTheClockMessage = 1038;

// The text being formatted: kept from call to call, so that its room is taken once.
std::string& scratch() {
    static std::string& text = *new std::string;
    text.clear();
    return text;
}

LPSTR copyResult(LPSTR buffer, const std::string& text) {
    if (buffer == nullptr) {
        return buffer;
    }
    size_t length = std::min(text.size(), static_cast<size_t>(CLOCKFMT_RESULT_SIZE - 1));
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return buffer;
}

// The time to format: the caller's, or after the message the last 32-bit second.
tm timeToFormat(const struct tm* time) {
    if (time != nullptr) {
        return *time;
    }
    char message[128] = "";
    LoadString(instance, pastTheClockMessage, message, sizeof message);
    MessageBox(nullptr, message, "CLOCKFMT.DLL", MB_OK | MB_ICONERROR);
    tm last{};
    localtime_r(&lastThirtyTwoBitSecond, &last);
    return last;
}

// The current local time; null when it cannot be broken down.
const tm* currentTime(tm& storage) {
    time_t now = std::time(nullptr);
    return localtime_r(&now, &storage);
}

} // namespace

} // namespace clockfmt

using namespace clockfmt;

extern "C" {

LPSTR WINAPI TimeFormatDate(LPSTR buffer, const struct tm* time, UINT flags) {
    const Settings& settings = currentSettings();
    tm date = timeToFormat(time);
    std::string& text = scratch();
    if (flags & CLOCKFMT_SHORT_DATE) {
        formatShortDate(text, settings, date);
    } else {
        formatLongDate(text, settings, date, !(flags & CLOCKFMT_NO_DAY_NAME));
    }
    return copyResult(buffer, text);
}

LPSTR WINAPI TimeFormatTime(LPSTR buffer, const struct tm* time, UINT flags) {
    const Settings& settings = currentSettings();
    tm clock = timeToFormat(time);
    std::string& text = scratch();
    formatTime(text, settings, clock, flags & CLOCKFMT_24_HOUR, !(flags & CLOCKFMT_NO_SECONDS));
    return copyResult(buffer, text);
}

LPSTR WINAPI TimeGetCurDate(LPSTR buffer, UINT flags) {
    tm storage;
    return TimeFormatDate(buffer, currentTime(storage), flags);
}

LPSTR WINAPI TimeGetCurTime(LPSTR buffer, UINT flags) {
    tm storage;
    return TimeFormatTime(buffer, currentTime(storage), flags);
}

void WINAPI TimeResetInternational(void) { resetInternational(); }

} // extern "C"
