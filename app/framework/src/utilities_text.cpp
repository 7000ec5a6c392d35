// Texts, paths and object arrays: the splitting and joining every list of the program's
// settings and exchange files goes through.
#include "framework/utilities.h"

#include <cstdarg>
#include <cstdio>

#include <set>

namespace {

// Appends text[begin, end) to out, one double quote off each end when asked.
void appendPart(CStringArray& out, LPCTSTR begin, LPCTSTR end, bool unquote) {
    if (unquote) {
        if (begin < end && *begin == '"') ++begin;
        if (begin < end && end[-1] == '"') --end;
    }
    out.Add(CString(begin, int(end - begin)));
}

}  // namespace

int SplitString(LPCTSTR text, CStringArray& out, char separator) {
    out.RemoveAll();
    if (!separator) separator = ';';
    if (!text) return 0;
    LPCTSTR start = text;
    for (LPCTSTR p = text;; ++p) {
        if (*p == separator) {
            appendPart(out, start, p, true);
            start = p + 1;
        } else if (!*p) {
            if (p > start) appendPart(out, start, p, true);
            break;
        }
    }
    return int(out.GetSize());
}

int SplitAtChar(LPCTSTR text, CStringArray& out, char separator) {
    out.RemoveAll();
    if (!text) return 0;
    LPCTSTR start = text;
    for (LPCTSTR p = text;; ++p) {
        if (*p == separator && separator) {
            appendPart(out, start, p, false);
            start = p + 1;
        } else if (!*p) {
            appendPart(out, start, p, false);
            break;
        }
    }
    return int(out.GetSize());
}

int JoinStrings(const CStringArray& parts, CString& out, char separator, int count) {
    if (!separator) separator = ';';
    int size = int(parts.GetSize());
    if (count < 0 || count > size) count = size;
    out.Empty();
    for (int i = 0; i < count; ++i) {
        if (i) out += separator;
        out += parts[i];
    }
    return out.GetLength();
}

int CombinePath(LPCTSTR base, LPCTSTR relative, CString& out) {
    CStringArray baseParts, relativeParts;
    SplitString(base, baseParts, '\\');
    SplitString(relative, relativeParts, '\\');
    for (int i = 0; i < relativeParts.GetSize(); ++i) {
        const CString& part = relativeParts[i];
        if (part == ".") continue;
        if (part == "..") {
            if (baseParts.GetSize() > 0) baseParts.RemoveAt(baseParts.GetSize() - 1);
            continue;
        }
        baseParts.Add(part);
    }
    return JoinStrings(baseParts, out, '\\', -1);
}

void TrimBlanks(CString& text) {
    int length = text.GetLength();
    int first = 0;
    while (first < length && (text[first] == ' ' || text[first] == '\t')) ++first;
    int last = length;
    while (last > first && (text[last - 1] == ' ' || text[last - 1] == '\t')) --last;
    if (first > 0 || last < length) text = text.Mid(first, last - first);
}

int DeleteAllObjects(CObArray& objects) {
    // An array read from outside bytes may hold one object at several places: each is
    // deleted once.
    std::set<CObject*> deleted;
    for (int i = 0; i < objects.GetSize(); ++i) {
        CObject* object = objects[i];
        if (object && deleted.insert(object).second) delete object;
    }
    objects.RemoveAll();
    return int(deleted.size());
}

CString DumpLine(LPCTSTR format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}
