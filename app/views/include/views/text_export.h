// Text files the grids write for the user: written aside under a unique name in the
// target's folder and put in place, and the report of an export.
#pragma once

#include <afx.h>

#include <functional>

class CDezorodoDoc;
class CWnd;

namespace views {
// Writes through `write` into a new file beside `path`, then puts it in place; FALSE (the
// path untouched) when the file cannot be created, written or put in place.
BOOL EcrireFichierAside(LPCTSTR path, const std::function<void(CStdioFile&)>& write);
// The same with the file's type: CFile::typeText or CFile::typeBinary.
BOOL EcrireFichierAside(LPCTSTR path, UINT nType, const std::function<void(CStdioFile&)>& write);
// A translated text with its place holders filled in order: "%d" the number, "%s" the
// name, "%%" a percent sign; any other "%" stays as it is (the text is never a format).
CString RemplirTexte(const CString& text, long number, LPCTSTR name);
// The information box of an export: string 5015 with the rows and the file name, or the
// message of a file that could not be written (`rows` below 0).
void SignalerExport(int rows, LPCTSTR path);
// The pages' print protocol ("#SelectionImpression"): 1 and 2 read and write the document's
// "RefsOrientation" (1 without it), 3 and 4 whether there is something to print, 5 prints,
// 6 previews, 7 prints with the caller's value and answers the print's result. `print`
// takes the preview flag, the variant flag and the value.
LRESULT ProtocoleImpression(CDezorodoDoc* document, WPARAM code, LPARAM value, BOOL lines,
                            const std::function<LONG(BOOL, BOOL, LONG)>& print);
}  // namespace views
