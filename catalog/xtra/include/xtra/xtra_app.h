// The additional catalogue library's application object: every catalogue object a caller
// opened, filed under its 32-bit key (0 stands for the calling process).
#pragma once

#include <afxwin.h>

#include "xtra/add_catalogue.h"

class BUSPLAN_EXPORT CXtraApp : public CWinApp {
public:
    CXtraApp();
    ~CXtraApp() override;

    BOOL InitInstance() override { return CWinApp::InitInstance(); }
    int ExitInstance() override;

    static LONG KeyOf(LONG key);
    CAddCatalogue* FindCatalogue(LONG key) const;
    VistaAppTask* FindTask(LONG key) const;
    short OpenCatalogue(LONG key, const BYTE* request, WORD articleOption, const BYTE* articleBlock,
                        const char* mode);
    short CloseCatalogue(LONG key);
    int GetCatalogueCount() const { return int(m_catalogues.GetSize()); }

private:
    CObArray m_catalogues;
};

// The library's application object while the library is loaded.
BUSPLAN_EXPORT CXtraApp* xtraApp();
