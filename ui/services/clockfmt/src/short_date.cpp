// The short date: day, month and year as numbers in the order of the "sShortDate" picture.
#include "clockfmt_internal.h"

namespace clockfmt {

namespace {

// Whether the first `letter` of the picture is followed by `more` more of it.
bool runAtLeast(const std::string& picture, char letter, size_t more) {
    size_t first = picture.find(letter);
    if (first == std::string::npos) {
        return false;
    }
    for (size_t i = 1; i <= more; ++i) {
        if (first + i >= picture.size() || picture[first + i] != letter) {
            return false;
        }
    }
    return true;
}

// The character after the picture's last 'M'; '/' when the picture has no 'M' or ends in
// it, since an empty separator would end the date after its first field.
std::string separatorOf(const std::string& picture) {
    size_t last = picture.rfind('M');
    if (last == std::string::npos || last + 1 >= picture.size()) {
        return "/";
    }
    return picture.substr(last + 1, 1);
}

} // namespace

void formatShortDate(std::string& out, const Settings& settings, const tm& time) {
    const std::string& picture = settings.shortPicture;
    const int dayWidth = runAtLeast(picture, 'd', 1) ? 2 : 1;
    const int monthWidth = runAtLeast(picture, 'M', 1) ? 2 : 1;
    const bool fourDigitYear = runAtLeast(picture, 'y', 2);
    const std::string separator = separatorOf(picture);
    auto appendField = [&](char field) {
        if (field == 'd') {
            appendNumber(out, time.tm_mday, dayWidth);
        } else if (field == 'M') {
            appendNumber(out, time.tm_mon + 1LL, monthWidth);
        } else if (fourDigitYear) {
            appendNumber(out, fullYear(time), 4);
        } else {
            appendNumber(out, twoDigitYear(time), 2);
        }
    };
    char first = picture.empty() ? '\0' : picture[0];
    const char* order = first == 'd' ? "dMy" : first == 'y' ? "yMd" : "Mdy";
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            out += separator;
        }
        appendField(order[i]);
    }
}

} // namespace clockfmt
