// Free functions the framework and the network parts of the main program share: texts and
// paths, debug dump lines, translated menu items, three-dimensional frames, the clipboard
// through serialisation, drawing blocks inside document files, font settings in the
// profile, dates and times after the regional settings, the program's version information
// and unique temporary file names.
#pragma once

#include <ctime>

#include <afxcoll.h>
#include <afxwin.h>

// ---- texts and arrays ----

// Cuts `text` at every `separator` (';' when 0) into `out` (emptied first), taking one
// double quote off the start and one off the end of each part. An empty last part is not
// appended; empty parts between two separators are. Returns the number of parts.
int SplitString(LPCTSTR text, CStringArray& out, char separator);
// Cuts `text` at every `separator` into `out` (emptied first), parts unchanged, an empty
// last part included. Returns the number of parts.
int SplitAtChar(LPCTSTR text, CStringArray& out, char separator);
// out = the first `count` entries joined with `separator` (';' when 0); a count below 0 or
// above the array's size joins them all. Returns the length of out.
int JoinStrings(const CStringArray& parts, CString& out, char separator, int count);
// Applies `relative` (".", ".." and names between backslashes) to `base`. Returns the length
// of out. A ".." with nothing left to remove is ignored.
int CombinePath(LPCTSTR base, LPCTSTR relative, CString& out);
// Removes blanks and tabs at both ends, in place.
void TrimBlanks(CString& text);
// Deletes every non-null object of the array once (one held twice is deleted once) and
// empties it; returns how many were deleted.
int DeleteAllObjects(CObArray& objects);
// A line of an object's debug dump: `format` filled in, cut to 255 characters.
CString DumpLine(LPCTSTR format, ...);

// ---- menus and frames ----

// Appends the translated text of string `command` as an item with that identifier, after a
// separator when asked and the menu already holds items. FALSE (nothing appended) when the
// string does not exist.
BOOL AppendTranslatedMenuItem(CMenu* menu, UINT command, BOOL separatorBefore, BOOL checked);
// Both widen a non-empty rectangle by one unit on each side, in place, and draw a
// one-unit frame sunk into or raised from the surface. Nothing for an empty rectangle.
void DrawSunkenFrame(CDC* dc, CRect& rect);
void DrawRaisedFrame(CDC* dc, CRect& rect);

// ---- clipboard and files ----

// Puts a copy of the text on the clipboard under CF_TEXT. With an owner the clipboard is
// opened (and emptied) for it and closed again. FALSE for an empty text or a failure.
BOOL CopyTextToClipboard(LPCTSTR text, CWnd* owner);
// The caller has opened the clipboard: sets the object's serialisation under `format` as a
// block of a 32-bit length and the archive's bytes. TRUE when set.
BOOL PutObjectOnClipboard(UINT format, CObject* object);
// The caller has opened the clipboard: empties `objects` and reads them back from the block
// of `format` (an object array's serialisation). Returns the number of objects read; a
// block that is short, lies about its length or does not read as an array gives 0.
int GetObjectsFromClipboard(UINT format, CObArray& objects);
// Writes a drawing block: a 32-bit length and the drawing's memory image; 0 without one.
void WriteSketchBlock(CFile& file, WORD drawing);
// Reads a drawing block and answers the new drawing; 0 for none or a damaged block. A
// length beyond the end of the file is refused before anything is allocated.
WORD ReadSketchBlock(CFile& file);
// Sets `name` to a new, unique, empty temporary file of the platform's temporary folder,
// named with `prefix`. FALSE when the platform could not make one.
BOOL MakeTempFileName(CString& name, LPCTSTR prefix);

// ---- settings and formats ----

// Reads a font description from the profile section; 0 without application, section or
// description.
BOOL LoadFontSettings(LPCTSTR section, LOGFONT* font, int defaultHeight, LPCTSTR defaultFace, BOOL sansSerif);
// The date of `time` (local time) by the "intl" long or short date picture.
void FormatLocalDate(time_t time, CString& out, BOOL longForm);
// The time of day of `time` (local time) by the "intl" clock, separator and suffixes.
void FormatLocalTime(time_t time, CString& out, BOOL withSeconds);
// The time-formatting field for a run of `count` picture letters d, M or y; empty for any
// other letter.
CString DatePictureToFormat(char letter, int count);
// Fills the map with the string values of the program's version resource under its first
// translation. FALSE (map empty) when the program has none.
BOOL ReadVersionInfo(CMapStringToString& values);
