// What the additional catalogue asks of the dialogs of the part list library: the import
// and export file dialogs, the import management and verification dialogs and the import
// progress window. The catalogue object holds one such interface (none: every entry that
// would show a dialog answers as cancelled, and a line error stops an import).
#pragma once

#include <afxcoll.h>

class CFormatField;

namespace xtra {
// The exchange settings a file dialog shows and lets the user change.
struct CXtraFileChoice {
    CString path;          // in: the initial name; out: the chosen file
    WORD layoutKind = 0;   // 0 separator, 1 fixed width, 2 fixed records without line ends
    CString separator;
    WORD recordLength = 0;
    CString initialFolder; // the file dialog's first folder (empty: the platform's default)
    CString formatFolder;  // the first folder of the format files' dialog
};
} // namespace xtra

class CXtraDialogs {
public:
    virtual ~CXtraDialogs() = default;

    // The catalogue's caption table for the dialogs of one import or export (null: none);
    // it stays the catalogue's and lives as long as the operation.
    virtual void UseCaptions(const CMapStringToString* captions) { (void)captions; }

    // The open (import) and save (export) file dialogs over the catalogue's format field
    // list and caption table, with their filter text and default extension: IDOK with
    // `choice` filled, anything else when cancelled. The format dialog they open changes
    // the fields' locations, lengths, format indexes and filter text.
    virtual int ChooseImportFile(HWND parent, CObArray& fields, const CMapStringToString* captions,
                                 const CString& filter, const CString& extension, xtra::CXtraFileChoice& choice) = 0;
    virtual int ChooseExportFile(HWND parent, CObArray& fields, const CMapStringToString* captions,
                                 const CString& filter, const CString& extension, xtra::CXtraFileChoice& choice) = 0;
    // The import management dialog: default manufacturer name, group name, manufacturer
    // code, group code and directory name (each possibly empty).
    virtual int AskImportDefaults(HWND parent, CString defaults[5]) = 0;
    // The verification dialog over the values just read: "Is file format valid ?" (line 0)
    // or the line-error form for `line`; IDOK to go on.
    virtual int VerifyImport(HWND parent, const CObArray& fields, WORD layoutKind, int line) = 0;
    // The modeless progress window of an import or export.
    virtual void BeginProgress(HWND parent, const CString& title) = 0;
    virtual void SetProgressPercent(int percent) = 0;
    virtual void SetProgressLine(long line) = 0;
    virtual void SetProgressPart(const CString& part) = 0;
    virtual void EndProgress() = 0;
};
