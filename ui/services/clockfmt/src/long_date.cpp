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

// The field of `letter` and the literal after it; letter '\0' when the picture lacks it.
LongDatePlan::Field planField(const std::string& picture, size_t from, char letter) {
    LongDatePlan::Field field;
    size_t at = findOutsideQuotes(picture, from, std::string_view(&letter, 1));
    if (at == std::string::npos) {
        return field;
    }
    field.letter = letter;
    field.run = runLength(picture, at);
    appendLiteral(field.after, picture, at + field.run);
    return field;
}

// The plan of `picture`; false when its order letter is not a field letter.
bool planWithPicture(LongDatePlan& plan, const std::string& picture) {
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
    plan.dayNameRun = prefixEnd;
    if (prefixEnd > 0) {
        appendLiteral(plan.afterDayName, picture, prefixEnd);
    }
    for (int i = 0; i < 3; ++i) {
        plan.fields[i] = planField(picture, prefixEnd, fields[i]);
    }
    return true;
}

// Appends the value of one planned field.
void appendFieldValue(std::string& out, const LongDatePlan::Field& field, const tm& time) {
    switch (field.letter) {
    case 'd':
        appendNumber(out, time.tm_mday, field.run >= 2 ? 2 : 1);
        break;
    case 'M':
        if (field.run >= 3) {
            out += monthName(time.tm_mon, field.run >= 4);
        } else {
            appendNumber(out, time.tm_mon + 1LL, field.run == 2 ? 2 : 1);
        }
        break;
    case 'y':
        if (field.run >= 4) {
            appendNumber(out, fullYear(time), 4);
        } else {
            appendNumber(out, twoDigitYear(time), 1);
        }
        break;
    default:
        break;
    }
}

} // namespace

LongDatePlan planLongDate(const std::string& picture) {
    LongDatePlan plan;
    if (!planWithPicture(plan, picture)) {
        plan = LongDatePlan();
        planWithPicture(plan, defaultLongPicture);
    }
    return plan;
}

// The picture was cut when the settings were read: a date only appends.
void formatLongDate(std::string& out, const Settings& settings, const tm& time, bool withDayName) {
    const LongDatePlan& plan = settings.longPlan;
    if (withDayName && plan.dayNameRun > 0) {
        out += dayName(time.tm_wday, plan.dayNameRun >= 4);
        out += plan.afterDayName;
    }
    for (const LongDatePlan::Field& field : plan.fields) {
        if (field.letter != '\0') {
            appendFieldValue(out, field, time);
            out += field.after;
        }
    }
}

} // namespace clockfmt
