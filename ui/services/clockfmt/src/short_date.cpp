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

std::string formatShortDate(const Settings& settings, const tm& time) {
    const std::string& picture = settings.shortPicture;
    std::string day = number(time.tm_mday, runAtLeast(picture, 'd', 1) ? 2 : 1);
    std::string month = number(time.tm_mon + 1LL, runAtLeast(picture, 'M', 1) ? 2 : 1);
    std::string year = runAtLeast(picture, 'y', 2) ? number(fullYear(time), 4)
                                                   : number(twoDigitYear(time), 2);
    std::string separator = separatorOf(picture);
    char first = picture.empty() ? '\0' : picture[0];
    if (first == 'd') {
        return day + separator + month + separator + year;
    }
    if (first == 'y') {
        return year + separator + month + separator + day;
    }
    return month + separator + day + separator + year;
}

} // namespace clockfmt
