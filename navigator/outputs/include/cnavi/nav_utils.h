// The navigator's shared helpers: typed settings access, token and list splitters, the
// navigation-mode keywords, the grey-image scheme of the main toolbar, regional date and
// time texts, clipboard text, file copy, metafile loading, the list-file header, menu
// clean-up, a window's repaint with its children, the standard-catalogue search, the line indexes and the PDF reader's start.
// Every navigator window uses them; all run on the user-interface thread. They live in
// namespace cnavi so that the main program, which loads other libraries with helpers of
// the same names, always reaches the navigator's own.
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

#include <initializer_list>

class CToolBar;
class CArchive;

namespace cnavi {

// ---- Private-profile access (the full path of the ini file first) ----

// The value (at most 255 characters, longer ones cut), or the default when the key is missing.
void IniGetString(LPCSTR file, CString& value, LPCSTR section, LPCSTR key, LPCSTR defaultText);
// A null value deletes the key, a null key the section.
void IniWriteString(LPCSTR file, LPCSTR value, LPCSTR section, LPCSTR key);
int IniGetInt(LPCSTR file, LPCSTR section, LPCSTR key, int defaultValue);
void IniWriteInt(LPCSTR file, int value, LPCSTR section, LPCSTR key);
// Written "%.4f", point as decimal separator.
void IniWriteDouble(LPCSTR file, double value, LPCSTR section, LPCSTR key);
// Read digit by digit: sign, whole part, point, fraction; a text that begins with no
// number reads 0; a missing key gives the default as far as four decimals.
double IniGetDouble(LPCSTR file, LPCSTR section, LPCSTR key, double defaultValue);
// The decimal reading of IniGetDouble on a text.
double ReadDecimalText(LPCSTR text);
// The count `countKey` declares for the numbered keys "<prefix><n>" (n from 1) of the
// section, bounded by what the section holds: at most the highest n that a key of one of
// the prefixes carries, and 0 for a negative count. Settings edited by hand or by other
// programs may declare any count, and every declared item costs profile reads.
int IniDeclaredCount(LPCSTR file, LPCSTR section, LPCSTR countKey, std::initializer_list<LPCSTR> prefixes);
// BRANDS/<brand code>, default empty.
void GetBrandName(CString& name, LPCSTR brandCode, LPCSTR file);

// ---- Text ----

// Cuts the next token off `list` at `separator` or a newline, trimming blanks and
// separators; 1 when a non-empty token was taken.
int ExtractToken(CString& list, CString& token, char separator);
// Cuts a whole list by ExtractToken's rules while keeping a position in it instead of
// handing the rest back after each token, so that the walk is linear in the list's length.
class TokenCursor {
public:
    explicit TokenCursor(const CString& list) : m_list(list) {}
    // ExtractToken's answer and token, from the position on.
    int Next(CString& token, char separator);
    // ExtractToken's list would be empty.
    bool AtEnd() const { return m_position >= m_list.GetLength(); }
    // What ExtractToken would have left in the list.
    CString Rest() const { return m_list.Mid(m_position); }
    // The rest holds `c` (before any NUL), as `Rest().Find(c) >= 0`.
    bool RestHolds(char c);

private:
    CString m_list;
    int m_position = 0;
    // A place of `m_seenChar` found at or after the position, or -1: asking again after an
    // empty token does not scan the same rest again.
    int m_seenAt = -1;
    char m_seenChar = '\0';
};
// Cuts the next field off `list` at any of `separators`; see the navigator README for the
// rule on empty fields. 0 leaves the last field in `list`.
int ExtractTokenAny(CString& list, CString& token, LPCSTR separators);
// Fields of a text file's first non-blank line (";@\t\n"); 0 when none, -1 when the file
// does not open.
short CountFileFields(LPCSTR path);
void GetSecondTabField(const CString& line, CString& field);
// Spaces, CR and LF off both ends (tabs stay).
void TrimBlanks(CString& text);
int SplitFields(const CString& text, CStringArray& fields, char separator);
int SplitFieldsKeepLast(const CString& text, CStringArray& fields, char separator);
// "%d%ld": the map key of the multi-brand tree.
CString FormatIdKey(int first, long second);
// Case-sensitive, in place.
void SortStringArray(CStringArray& array);
// A translatable resource text used as a printf format: each "%s" takes the next of
// `texts` (an empty text once they run out); "%%" is one "%"; every other "%" is printed as
// it stands, so a translation can never make the program read arguments it was not given.
CString FormatResourceText(LPCSTR format, const CStringArray& texts);
CString FormatResourceText(LPCSTR format, LPCSTR text);

// ---- Navigation modes ----

enum : int {
    kModeFunction = 1, kModeProduct = 2, kModeRange = 4, kModeGuide = 8, kModeSeparator = 10,
    kModePartNumber = 32, kModeSearch = 128, kModeFavorite = 256, kModeResult = 1024, kModeUnknown = 9999,
};
int GetModeFromKeyword(LPCSTR keyword);
CString GetKeywordFromMode(int mode);
int ViewIdFromMode(int mode);
int ModeFromViewId(int id);

// ---- Main toolbar ----

void SetToolButtonState(CToolBar* toolbar, UINT command, BOOL checked, BOOL enabled);
// The grey flags of the button positions 5, 6, 7, 15, 16 and 17, library-wide.
void GetToolButtonStates(BOOL& p5, BOOL& p6, BOOL& p7, BOOL& p15, BOOL& p16, BOOL& p17);

// ---- Dates and times, from section "intl" of the user profile ----

void FormatLongDate(const CTime& time, CString& text, BOOL flag);
void FormatTimeText(const CTime& time, CString& text, BOOL withSeconds);
// "%d", "%a", "%A", "%m", "%b", "%B", "%y", "%Y" for a run of d, m or y; empty otherwise.
CString DateCodeFromPicture(char letter, int runLength);

// ---- Clipboard, files ----

void CopyTextToClipboard(LPCSTR text);
// 1 when `destination` holds the whole source; 0 otherwise, the destination then untouched.
int CopyFileTo(LPCSTR source, LPCSTR destination);
// The version of a saved list file; -1 when it does not open, -2 without the header.
long ReadListFileVersion(LPCSTR path);
void SkipListFileHeader(CArchive& archive);
// A metafile read from an open file (placeable or plain), the rectangle's right coordinate
// scaled to the placeable box's proportions; null when the bytes are no metafile.
HMETAFILE LoadMetafile(HFILE file, RECT& rect);

// ---- Others ----

// Repaints the window now with every window inside it (its erase covers its children).
void RepaintWithChildren(CWnd* window);
void CleanMenu(CMenu* menu);
void RemoveRedundantSeparators(CMenu* menu);
int DeleteArrayObjects(CObArray& array);
int FindStdFamiliesWithAttribute(LPCSTR attribute, CStringArray& families);

// The two operations of a progress gauge that BuildLineIndexes drives (the navigator's
// progress dialog implements them).
class IProgressGauge {
public:
    virtual void SetRange(int count, COLORREF barColour, COLORREF textColour) = 0;
    virtual void SetPos(int position, LPCSTR format) = 0;

protected:
    ~IProgressGauge() = default;
};
void BuildLineIndexes(CObArray* arrays, CObArray& maps, IProgressGauge* progress);

void OpenPdfDocument(LPCSTR reference, LPCSTR settingsFile);
// The main window of a running instance of `program`, or null: the programs asked for are
// outside programs whose windows this system does not know, so none is ever found.
CWnd* FindProgramWindow(LPCSTR program);

} // namespace cnavi
