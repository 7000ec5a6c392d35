// Number tests on strings, character search and filtering.
#include <cstring>

#include "toolbelt/toolbelt.h"
#include "toolbelt_internal.h"

using toolbelt::foldCase;

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool inList(char c, const char* list, BOOL caseSensitive) {
    int wanted = foldCase(c, caseSensitive);
    for (const char* p = list; *p; ++p)
        if (foldCase(*p, caseSensitive) == wanted) return true;
    return false;
}

// Copies the characters of `source` whose presence in `list` equals `keepListed`;
// `out` may be `source` itself. Answers the number dropped.
int filter(const char* source, const char* list, BOOL caseSensitive, char* out, bool keepListed) {
    if (!source || !out) return 0;
    if (!list) list = "";
    int dropped = 0;
    char* w = out;
    for (const char* r = source; *r; ++r) {
        if (inList(*r, list, caseSensitive) == keepListed)
            *w++ = *r;
        else
            ++dropped;
    }
    *w = '\0';
    return dropped;
}

} // namespace

extern "C" {

int QO_IsInteger(const char* text) {
    if (!text) return 0;
    const char* p = text;
    if (*p == '+' || *p == '-') ++p;
    if (!isDigit(*p)) return 0;
    while (isDigit(*p)) ++p;
    return *p == '\0';
}

int QO_IsDouble(const char* text) {
    if (!text) return 0;
    const char* p = text;
    if (*p == '+' || *p == '-') ++p;
    while (isDigit(*p)) ++p;
    if (*p == '.') {
        ++p;
        while (isDigit(*p)) ++p;
    }
    if (*p == 'e' || *p == 'E') {
        ++p;
        if (*p == '+' || *p == '-') ++p;
        if (!isDigit(*p)) return 0;
        ++p;
        if (isDigit(*p)) ++p;
        while (*p == ' ' || *p == '\t') ++p;
    }
    return *p == '\0';
}

int QO_FindChar(int ch, const char* text, BOOL caseSensitive) {
    if (!text) return 0;
    int wanted = foldCase(ch, caseSensitive);
    int i = 0;
    for (; text[i]; ++i)
        if (foldCase(text[i], caseSensitive) == wanted) return i;
    return i;
}

int QO_FindString(const char* pattern, const char* text, BOOL caseSensitive) {
    if (!text) return 0;
    int length = int(std::strlen(text));
    if (!pattern) return length;
    int patternLength = int(std::strlen(pattern));
    for (int i = 0; i + patternLength <= length; ++i) {
        int k = 0;
        while (k < patternLength && foldCase(text[i + k], caseSensitive) == foldCase(pattern[k], caseSensitive)) ++k;
        if (k == patternLength) return i;
    }
    return length;
}

int QO_DelCharInList(const char* source, const char* list, BOOL caseSensitive, char* out) {
    return filter(source, list, caseSensitive, out, false);
}

int QO_DelCharNotInList(const char* source, const char* list, BOOL caseSensitive, char* out) {
    return filter(source, list, caseSensitive, out, true);
}

void QO_FileMask(char* text) {
    filter(text, "()-_0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", FALSE, text, true);
}

} // extern "C"
