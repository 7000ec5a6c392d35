// Picture masks on edit windows: a mask restricts what each position accepts, formats
// texts and numbers for the window, and is kept in a property record of the window,
// which is subclassed by PIC_WndProc.
#include "tbx_internal.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace tbx {
namespace {

constexpr const char* kMaskChars = "9#HCULAX.,-+";
constexpr const char* kProperty = "PicProperties";
constexpr WORD kLiteral = 0x100;
constexpr UINT kCharHandled = 0x600;

struct PicData {
    WNDPROC previous = nullptr;
    WORD entries[32] = {};
    LONG flags = 0;
    char fill = 0;
};

PicData* pictureOf(HWND window) { return window ? static_cast<PicData*>(GetProp(window, kProperty)) : nullptr; }

int entryCount(const WORD* entries) {
    int n = 0;
    while (n < 32 && entries[n]) ++n;
    return n;
}

// The mask text rebuilt from its entries, literals preceded by a backslash.
std::string maskText(const WORD* entries) {
    std::string text;
    for (int i = 0; i < 32 && entries[i]; ++i) {
        if (entries[i] & kLiteral) text += '\\';
        text += char(entries[i] & 0xFF);
    }
    return text;
}

bool isPrintable(unsigned char c) {
    if (c < 0x20 || c == 0x7F) return false;
    return !(c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D);
}

void beep() { MessageBeep(0); }

// "%W.Pf" printed with ties away from zero, padded to the width.
std::string printFixed(double number, int width, int precision) {
    std::string text = fixedDecimal(number, precision);
    if (int(text.size()) < width) text.insert(0, size_t(width - int(text.size())), ' ');
    return text;
}

} // namespace

LONG PICParseMask(WORD* entries, const char* mask) {
    memset(entries, 0, 32 * sizeof(WORD));
    if (!mask) return 0;
    bool numeric = true;
    int n = 0;
    for (const char* p = mask; *p; ++p) {
        WORD entry;
        if (*p == '\\') {
            numeric = false;
            if (!*++p) break;
            entry = WORD(static_cast<unsigned char>(*p)) | kLiteral;
        } else if (strchr(kMaskChars, *p)) {
            entry = WORD(static_cast<unsigned char>(*p));
        } else {
            numeric = false;
            entry = WORD(static_cast<unsigned char>(*p)) | kLiteral;
        }
        if (n == PIC_MAXPOS) {
            memset(entries, 0, 32 * sizeof(WORD));
            return 0;
        }
        entries[n++] = entry;
    }
    if (!numeric) return 0;
    const size_t length = strlen(mask);
    LONG flags = PICF_NUMERIC;
    if (length && mask[0] == '+') flags |= PICF_LEADSIGN | PICF_PLUS;
    else if (length && mask[0] == '-') flags |= PICF_LEADSIGN | PICF_MINUS;
    else if (length && mask[length - 1] == '+') flags |= PICF_TRAILSIGN | PICF_PLUS;
    else if (length && mask[length - 1] == '-') flags |= PICF_TRAILSIGN | PICF_MINUS;
    return flags;
}

int PICCheckChar(const WORD* entries, LONG, int position, int character) {
    // A position past the mask's end accepts nothing.
    if (!entries || position < 0 || position >= 32 || position >= entryCount(entries)) return 0;
    const WORD entry = entries[position];
    const unsigned char c = static_cast<unsigned char>(character);
    const BYTE cb = BYTE(c);
    if (entry & kLiteral) return 0;
    switch (entry) {
    case '9': case '#':
        if (isdigit(c)) return 1;
        return c && strchr("9#.,-+", c) ? 2 : 0;
    case 'A': return IsCharAlphaNumeric(CHAR(cb)) ? 1 : 0;
    case 'C': return IsCharAlpha(CHAR(cb)) ? 1 : 0;
    case 'H': return isxdigit(c) ? 1 : 0;
    case 'L': return IsCharLower(CHAR(cb)) ? 1 : 0;
    case 'U': return IsCharUpper(CHAR(cb)) ? 1 : 0;
    case 'X': return isPrintable(c) ? 1 : 0;
    default: return 0;
    }
}

} // namespace tbx

using namespace tbx;

BOOL WINAPI PICFormatData(const WORD* entries, LONG flags, int fill, LPCSTR text, LPSTR output) {
    if (!entries || !output) return 0;
    char out[33] = {};
    const int count = entryCount(entries);
    const char* p = text ? text : "";
    int i = 0;
    for (; i < count && *p; ++i) {
        if (entries[i] & kLiteral) {
            out[i] = char(entries[i] & 0xFF);
            continue;
        }
        const char c = *p++;
        out[i] = PICCheckChar(entries, flags, i, static_cast<unsigned char>(c)) ? c : 0;
    }
    for (; i < count; ++i) {
        if (entries[i] & kLiteral) out[i] = char(entries[i] & 0xFF);
        else if (fill) out[i] = char(fill);
        else if (entries[i] == '9') out[i] = '0';
    }
    const size_t length = strnlen(out, size_t(count));
    memcpy(output, out, length);
    output[length] = 0;
    return 1;
}

BOOL WINAPI PICSetMask(HWND edit, LPCSTR mask) {
    if (!edit || !IsWindow(edit)) return 0;
    WORD entries[32];
    const LONG flags = PICParseMask(entries, mask);
    if (!flags) return 0;
    // A second mask replaces the first in place: one subclass, one record.
    if (PicData* present = pictureOf(edit)) {
        memcpy(present->entries, entries, sizeof entries);
        present->flags = flags;
        present->fill = 0;
        return 1;
    }
    auto* data = new PicData;
    memcpy(data->entries, entries, sizeof entries);
    data->flags = flags;
    if (!SetProp(edit, kProperty, data)) {
        delete data;
        return 0;
    }
    data->previous = reinterpret_cast<WNDPROC>(SetWindowLongPtr(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PIC_WndProc)));
    return 1;
}

BOOL WINAPI PICGetMask(HWND edit, LPSTR buffer, int size) {
    PicData* data = pictureOf(edit);
    if (!data || !buffer || size <= 0) return 0;
    const std::string text = maskText(data->entries);
    const size_t kept = std::min(text.size(), size_t(size - 1));
    if (kept && text[kept - 1] == '\\') return 0;
    memcpy(buffer, text.data(), kept);
    buffer[kept] = 0;
    return 1;
}

BOOL WINAPI PICSetDefault(HWND edit, int which, int character) {
    PicData* data = pictureOf(edit);
    if (!data || which != 1) return 0;
    data->fill = char(character);
    return 1;
}

BOOL WINAPI PICSetData(HWND edit, LPCSTR text) {
    PicData* data = pictureOf(edit);
    if (!data) return 0;
    char out[33];
    PICFormatData(data->entries, data->flags, data->fill, text, out);
    SetWindowText(edit, out);
    return 1;
}

BOOL WINAPI PICSetNumData(HWND edit, double number) {
    PicData* data = pictureOf(edit);
    if (!data || !(data->flags & PICF_NUMERIC)) return 0;
    const std::string mask = maskText(data->entries);
    const bool lead = data->flags & PICF_LEADSIGN, trail = data->flags & PICF_TRAILSIGN;
    const int length = int(mask.size()) - ((lead || trail) ? 1 : 0);
    const size_t point = mask.find('.');
    char format[48];
    std::string printed;
    if (point != std::string::npos) {
        const int d = int(point) - (lead ? 1 : 0);
        snprintf(format, sizeof format, "%s%%%d.%df%s", lead ? " " : "", d, length - 1 - d, trail ? " " : "");
        printed = printFixed(number, d, std::max(length - 1 - d, 0));
    } else {
        snprintf(format, sizeof format, "%s%%%df%s", lead ? " " : "", length, trail ? " " : "");
        printed = printFixed(number, length, 6);
    }
    printed = (lead ? " " : "") + printed + (trail ? " " : "");
    TextTrace(format);
    SetWindowText(edit, printed.c_str());
    return 1;
}

LRESULT CALLBACK PIC_WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    PicData* data = pictureOf(window);
    if (!data) return DefWindowProc(window, message, wParam, lParam);
    WNDPROC previous = data->previous;
    if (message == WM_DESTROY) {
        RemoveProp(window, kProperty);
        SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
        delete data;
        return CallWindowProc(previous, window, message, wParam, lParam);
    }
    if (message != WM_CHAR) return CallWindowProc(previous, window, message, wParam, lParam);
    const int c = int(wParam & 0xFF);
    if (c == 8 || c == 9 || c == 12 || c == 13 || c == 27 || c == '.')
        return CallWindowProc(previous, window, message, wParam, lParam);
    const bool insert = (GetKeyState(VK_INSERT) & 1) == 0;
    const int maskLength = entryCount(data->entries);
    DWORD start = 0, end = 0;
    SendMessage(window, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const int check = PICCheckChar(data->entries, data->flags, int(start), c);
    if (!check) {
        beep();
        return 0;
    }
    if (check == 2) {
        if (c == '+' || c == '-') {
            if (data->flags & 0xF0000) beep();
            return 0;
        }
        if (c == ',') beep();
    }
    char text[64] = {};
    GetWindowText(window, text, 63);
    std::string s(text);
    if (int(s.size()) >= maskLength) {
        beep();
        return 0;
    }
    start = std::min<DWORD>(start, DWORD(s.size()));
    end = std::min<DWORD>(end, DWORD(s.size()));
    if (start != end && end != 0) s.replace(start, end - start, 1, char(c));
    else if (insert || start >= s.size()) s.insert(s.begin() + start, char(c));
    else s[start] = char(c);
    SetWindowText(window, s.c_str());
    SendMessage(window, EM_SETSEL, start + 1, start + 1);
    SendMessage(window, kCharHandled, 0, 0);
    return 0;
}
