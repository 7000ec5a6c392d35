// catsetup's application: a windowless program whose whole work runs in InitInstance. Its
// document template is registered as the program's resources expect, but no document or
// window is ever made.
#pragma once

#include "catsetup/connexion.h"

#include <afxwin.h>
#include <afxext.h>

namespace catsetup {

class CConexionApp : public CWinApp {
public:
    explicit CConexionApp(const CatalogueCalls& calls = CatalogueLibrary());
    ~CConexionApp() override;

    BOOL InitInstance() override;

private:
    const CatalogueCalls& calls_;
    CTacheConnexion* task_ = nullptr;
};

// The document: a list of texts.
class CConexionDoc : public CDocument {
    DECLARE_DYNCREATE(CConexionDoc)
public:
    CStringList m_texts;
};

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
};

// Draws the document's texts one per line, 20 pixels apart, 10 pixels from the left.
class CConexionView : public CScrollView {
    DECLARE_DYNCREATE(CConexionView)
public:
    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;
};

} // namespace catsetup
