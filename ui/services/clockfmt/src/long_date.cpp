// The long date: the "sLongDate" picture cut into a leading day name and the day, month
// and year fields, each followed by the literal text that comes right after it.
#include "clockfmt_internal.h"

#include <string_view>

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

// Appends the literal right after a run: the quoted text (without its quotes), or the
// plain characters up to the next field letter, quote or end.
void appendLiteral(std::string& out, const std::string& picture, size_t at) {
    if (at < picture.size() && picture[at] == '\'') {
        size_t close = picture.find('\'', at + 1);
        if (close == std::string::npos) {
            close = picture.size();
        }
        out.append(picture, at + 1, close - at - 1);
        return;
    }
    size_t end = at;
    while (end < picture.size() && !isFieldLetter(picture[end]) && picture[end] != '\'') {
        ++end;
    }
    out.append(picture, at, end - at);
}

// The first of `letters` outside quotes from `from` on.
size_t findOutsideQuotes(const std::string& picture, size_t from, std::string_view letters) {
    bool quoted = false;
    for (size_t i = from; i < picture.size(); ++i) {
        if (picture[i] == '\'') {
            quoted = !quoted;
        } else if (!quoted && letters.find(picture[i]) != std::string_view::npos) {
            return i;
        }
    }
    return std::string::npos;
}

// Appends one field, its value and the literal after it; nothing when the picture lacks it.
void appendField(std::string& out, const std::string& picture, size_t from, char letter,
                 const tm& time) {
    size_t at = findOutsideQuotes(picture, from, std::string_view(&letter, 1));
    if (at == std::string::npos) {
        return;
    }
    size_t run = runLength(picture, at);
    if (letter == 'd') {
        appendNumber(out, time.tm_mday, run >= 2 ? 2 : 1);
    } else if (letter == 'M') {
        if (run >= 3) {
            out += monthName(time.tm_mon, run >= 4);
        } else {
            appendNumber(out, time.tm_mon + 1LL, run == 2 ? 2 : 1);
        }
    } else if (run >= 4) {
        appendNumber(out, fullYear(time), 4);
    } else {
        appendNumber(out, twoDigitYear(time), 1);
    }
    appendLiteral(out, picture, at + run);
}

// The date by `picture` into `out`; false when the picture's order letter is not a field
// letter.
bool formatWithPicture(std::string& out, const std::string& picture, const tm& time,
                       bool withDayName) {
    size_t prefixEnd = 0;
    if (picture.compare(0, 3, "ddd") == 0) {
        prefixEnd = runLength(picture, 0);
    }
    char order = '\0';
    if (prefixEnd > 0 || (!picture.empty() && picture[0] == '\'')) {
        size_t at = findOutsideQuotes(picture, prefixEnd, "dMy");
        order = at == std::string::npos ? '\0' : picture[at];
    } else if (!picture.empty()) {
        order = picture[0];
    }
    const char* fields = order == 'M' ? "Mdy" : order == 'd' ? "dMy" : order == 'y' ? "yMd" : nullptr;
    if (fields == nullptr) {
        return false;
    }
    if (withDayName && prefixEnd > 0) {
        out += dayName(time.tm_wday, prefixEnd >= 4);
        appendLiteral(out, picture, prefixEnd);
    }
    for (const char* field = fields; *field; ++field) {
        appendField(out, picture, prefixEnd, *field, time);
    }
    return true;
}

} // namespace

void formatLongDate(std::string& out, const Settings& settings, const tm& time, bool withDayName) {
    if (!formatWithPicture(out, settings.longPicture, time, withDayName)) {
        formatWithPicture(out, defaultLongPicture, time, withDayName);
    }
}

} // namespace clockfmt
