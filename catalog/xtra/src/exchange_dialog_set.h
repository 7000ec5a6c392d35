// The library's own dialogs behind the catalogue's dialog interface: the import and
// export file dialogs, the verification and the progress window. The import defaults
// come with the import management dialog: until then none are answered.
#pragma once

#include "xtra/exchange_dialogs.h"
#include "xtra/xtra_dialogs.h"

class BUSPLAN_EXPORT CExchangeDialogSet : public CXtraDialogs {
public:
    ~CExchangeDialogSet() override;

    void UseCaptions(const CMapStringToString* captions) override { m_pCaptions = captions; }
    int ChooseImportFile(HWND parent, CObArray& fields, const CMapStringToString* captions, const CString& filter,
                         const CString& extension, xtra::CXtraFileChoice& choice) override;
    int ChooseExportFile(HWND parent, CObArray& fields, const CMapStringToString* captions, const CString& filter,
                         const CString& extension, xtra::CXtraFileChoice& choice) override;
    int AskImportDefaults(HWND parent, CString defaults[5]) override;
    int VerifyImport(HWND parent, const CObArray& fields, WORD layoutKind, int line) override;
    void BeginProgress(HWND parent, const CString& title) override;
    void SetProgressPercent(int percent) override;
    void SetProgressLine(long line) override;
    void SetProgressPart(const CString& part) override;
    void EndProgress() override;

    CProgressImportDlg* GetProgress() const { return m_pProgress; }

private:
    CProgressImportDlg* m_pProgress = nullptr;
    const CMapStringToString* m_pCaptions = nullptr;
};

namespace xtra {
// The set registered when the library loads (built on first use, never destroyed).
BUSPLAN_EXPORT CExchangeDialogSet& exchangeDialogs();
// The window that owns the library's dialogs for a caller's handle: the application's
// wrapper of the caller's window when it is that one.
CWnd* ownerOf(HWND parent);
} // namespace xtra
