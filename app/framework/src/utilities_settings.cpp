// Settings read from the profiles: font descriptions of the program's profile, dates and
// times after the regional settings ("intl" of the Windows settings) and the program's
// version information.
#include <cstring>
#include <vector>

#include "framework/utilities.h"

namespace {

// One 8-bit field of a font description read as a profile integer.
BYTE profileByte(CWinApp* app, LPCTSTR section, LPCTSTR key, int fallback) {
    return BYTE(app->GetProfileInt(section, key, fallback));
}

// A value of the "intl" section of the Windows settings.
CString intlSetting(LPCTSTR key, LPCTSTR fallback) {
    char buffer[256];
    GetProfileString("intl", key, fallback, buffer, sizeof buffer);
    return buffer;
}

bool localTime(time_t time, struct tm& out) {
    return localtime_r(&time, &out) != nullptr;
}

// Turns a date picture of the regional settings into a format of strftime.
CString pictureToFormat(const CString& picture) {
    CString format;
    int length = picture.GetLength();
    for (int i = 0; i < length;) {
        char c = picture[i];
        if (c == '"') {
            int close = i + 1;
            while (close < length && picture[close] != '"') ++close;
            for (int k = i + 1; k < close; ++k) {
                // A literal percent sign must stay one in the result.
                if (picture[k] == '%') format += '%';
                format += picture[k];
            }
            i = close < length ? close + 1 : length;
            continue;
        }
        char lower = char(c | 0x20);
        if (lower == 'd' || lower == 'm' || lower == 'y') {
            int run = 1;
            while (i + run < length && char(picture[i + run] | 0x20) == lower) ++run;
            format += DatePictureToFormat(c, run);
            i += run;
            continue;
        }
        if (c == '%') format += '%';
        format += c;
        ++i;
    }
    return format;
}

}  // namespace

BOOL LoadFontSettings(LPCTSTR section, LOGFONT* font, int defaultHeight, LPCTSTR defaultFace, BOOL sansSerif) {
    CWinApp* app = AfxGetApp();
    if (!app || !section || !font) return FALSE;
    if (defaultHeight < 0) defaultHeight = 12;
    font->lfHeight = LONG(app->GetProfileInt(section, "height", defaultHeight));
    font->lfWidth = LONG(app->GetProfileInt(section, "width", 0));
    font->lfEscapement = LONG(app->GetProfileInt(section, "escapement", 0));
    font->lfOrientation = LONG(app->GetProfileInt(section, "orientation", 0));
    font->lfWeight = LONG(app->GetProfileInt(section, "weight", 400));
    font->lfItalic = profileByte(app, section, "italic", 0);
    font->lfUnderline = profileByte(app, section, "underline", 0);
    font->lfStrikeOut = profileByte(app, section, "strikeout", 0);
    font->lfCharSet = profileByte(app, section, "charset", 1);
    font->lfOutPrecision = profileByte(app, section, "outPrecision", 4);
    font->lfClipPrecision = profileByte(app, section, "clipPrecision", 0);
    font->lfQuality = profileByte(app, section, "quality", 0);
    font->lfPitchAndFamily = profileByte(app, section, "pitchAndFamily", 0);
    if (!defaultFace || !*defaultFace) defaultFace = sansSerif ? "MS Sans Serif" : "Arial";
    CString face = app->GetProfileString(section, "faceName", defaultFace);
    // The description's face field holds 31 characters and the terminator.
    std::memset(font->lfFaceName, 0, sizeof font->lfFaceName);
    std::strncpy(font->lfFaceName, face, sizeof font->lfFaceName - 1);
    return TRUE;
}

CString DatePictureToFormat(char letter, int count) {
    switch (letter) {
    case 'd': case 'D': return count <= 2 ? "%d" : count == 3 ? "%a" : "%A";
    case 'm': case 'M': return count <= 2 ? "%m" : count == 3 ? "%b" : "%B";
    case 'y': case 'Y': return count <= 2 ? "%y" : "%Y";
    default: return CString();
    }
}

void FormatLocalDate(time_t time, CString& out, BOOL longForm) {
    out.Empty();
    CString picture = intlSetting(longForm ? "sLongDate" : "sShortDate", "");
    struct tm local;
    if (picture.IsEmpty() || !localTime(time, local)) return;
    CString format = pictureToFormat(picture);
    char buffer[256];
    size_t written = strftime(buffer, sizeof buffer, format, &local);
    out = CString(buffer, int(written));
}

void FormatLocalTime(time_t time, CString& out, BOOL withSeconds) {
    out.Empty();
    struct tm local;
    if (!localTime(time, local)) return;
    bool twelveHours = intlSetting("iTime", "1") == "0";
    CString separator = intlSetting("sTime", ":");
    if (separator.IsEmpty()) separator = ":";
    int hour = local.tm_hour;
    // The morning suffix belongs to the 12-hour clock alone; the settings keep the 24-hour
    // clock's suffix (often empty) in the afternoon one.
    const bool morning = twelveHours && hour < 12;
    CString suffix = intlSetting(morning ? "s1159" : "s2359", "").Left(31);
    if (twelveHours && hour > 12) hour -= 12;
    out.Format("%d%s%02d", hour, (LPCTSTR)separator, local.tm_min);
    if (withSeconds) {
        CString seconds;
        seconds.Format("%s%02d", (LPCTSTR)separator, local.tm_sec);
        out += seconds;
    }
    out += suffix;
}

BOOL ReadVersionInfo(CMapStringToString& values) {
    values.RemoveAll();
    char path[512];
    DWORD length = GetModuleFileName(NULL, path, sizeof path);
    if (!length || length >= sizeof path) return FALSE;
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSize(path, &handle);
    if (!size) return FALSE;
    std::vector<BYTE> block(size);
    if (!GetFileVersionInfo(path, handle, size, block.data())) return FALSE;
    LPVOID translation = nullptr;
    UINT translationLength = 0;
    if (!VerQueryValue(block.data(), "\\VarFileInfo\\Translation", &translation, &translationLength) ||
        !translation || translationLength < 4)
        return FALSE;
    const BYTE* first = static_cast<const BYTE*>(translation);
    DWORD language = DWORD(first[0] | first[1] << 8);
    DWORD codePage = DWORD(first[2] | first[3] << 8);
    CString prefix;
    prefix.Format("\\StringFileInfo\\%08lx\\", DWORD(language * 65536 + codePage));
    static const char* const keys[] = {"Comments", "CompanyName", "FileDescription", "FileVersion",
                                       "LegalCopyright", "ProductName", "ProductVersion"};
    for (const char* key : keys) {
        LPVOID value = nullptr;
        UINT valueLength = 0;
        if (VerQueryValue(block.data(), prefix + key, &value, &valueLength) && value)
            values.SetAt(key, static_cast<LPCTSTR>(value));
    }
    return TRUE;
}
