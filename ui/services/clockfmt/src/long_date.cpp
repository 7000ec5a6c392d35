// The long date: the "sLongDate" picture cut into a leading day name and the day, month
// and year fields, each followed by the literal text that comes right after it.
#include "clockfmt_internal.h"

#include <optional>

namespace clockfmt {

namespace {

const char defaultLongPicture[] = "ddd', 'MMMM' 'dd', 'yyyy";

bool isFieldLetter(char c) { return c == 'd' || c == 'M' || c == 'y'; }

size_t runLength(const std::string& picture, size_t at) {
    size_t end = at;
    while (end < picture.size() && picture[end] == picture[at]) {
        ++end;
    }
    return end - at;
}

// The literal right after a run: the quoted text (without its quotes), or the plain
// characters up to the next field letter, quote or end.
std::string literalAt(const std::string& picture, size_t at) {
    if (at < picture.size() && picture[at] == '\'') {
        size_t close = picture.find('\'', at + 1);
        if (close == std::string::npos) {
            close = picture.size();
        }
        return picture.substr(at + 1, close - at - 1);
    }
    size_t end = at;
    while (end < picture.size() && !isFieldLetter(picture[end]) && picture[end] != '\'') {
        ++end;
    }
    return picture.substr(at, end - at);
}

// The first of `letters` outside quotes from `from` on.
size_t findOutsideQuotes(const std::string& picture, size_t from, const char* letters) {
    bool quoted = false;
    for (size_t i = from; i < picture.size(); ++i) {
        if (picture[i] == '\'') {
            quoted = !quoted;
        } else if (!quoted && std::string_view(letters).find(picture[i]) != std::string_view::npos) {
            return i;
        }
    }
    return std::string::npos;
}

// One field: its value and the literal after it; empty when the picture lacks the field.
std::string field(const std::string& picture, size_t from, char letter, const tm& time) {
    const char letters[] = {letter, '\0'};
    size_t at = findOutsideQuotes(picture, from, letters);
    if (at == std::string::npos) {
        return {};
    }
    size_t run = runLength(picture, at);
    std::string value;
    if (letter == 'd') {
        value = number(time.tm_mday, run >= 2 ? 2 : 1);
    } else if (letter == 'M') {
        value = run >= 4 ? monthName(time.tm_mon, true)
                : run == 3 ? monthName(time.tm_mon, false)
                           : number(time.tm_mon + 1LL, run == 2 ? 2 : 1);
    } else {
        value = run >= 4 ? number(fullYear(time), 4) : number(twoDigitYear(time), 1);
    }
    return value + literalAt(picture, at + run);
}

// The date by `picture`; nothing when the picture's order letter is not a field letter.
std::optional<std::string> formatWithPicture(const std::string& picture, const tm& time,
                                             bool withDayName) {
    size_t prefixEnd = 0;
    std::string prefix;
    if (picture.compare(0, 3, "ddd") == 0) {
        prefixEnd = runLength(picture, 0);
        prefix = dayName(time.tm_wday, prefixEnd >= 4) + literalAt(picture, prefixEnd);
    }
    char order = '\0';
    if (prefixEnd > 0 || (!picture.empty() && picture[0] == '\'')) {
        size_t at = findOutsideQuotes(picture, prefixEnd, "dMy");
        order = at == std::string::npos ? '\0' : picture[at];
    } else if (!picture.empty()) {
        order = picture[0];
    }
    std::string day = field(picture, prefixEnd, 'd', time);
    std::string month = field(picture, prefixEnd, 'M', time);
    std::string year = field(picture, prefixEnd, 'y', time);
    std::string result = withDayName ? prefix : std::string();
    switch (order) {
    case 'M':
        return result + month + day + year;
    case 'd':
        return result + day + month + year;
    case 'y':
        return result + year + month + day;
    default:
        return std::nullopt;
    }
}

} // namespace

std::string formatLongDate(const Settings& settings, const tm& time, bool withDayName) {
    if (auto date = formatWithPicture(settings.longPicture, time, withDayName)) {
        return *date;
    }
    return *formatWithPicture(defaultLongPicture, time, withDayName);
}

} // namespace clockfmt
