// The AS-i main frame: the framework's main frame made with the window class by which a
// second start finds the first, the program's named functions before the topology sheet's,
// the application's and the framework's, the rules that grey the file and quotation
// commands in the integrated mode, and its bars shown or hidden as the user left them.
#pragma once

#include "framework/main_frame.h"
#include "views/connection_dialog.h"
#include "views/options_sheet.h"

class CAsiMainFrame : public CMainFrame, public DefautsRaccordement {
    DECLARE_DYNAMIC(CAsiMainFrame)
public:
    CAsiMainFrame();
    ~CAsiMainFrame() override;

    // The framework's lookup of action names.
    FARPROC GetAction(LPCSTR lpszNom) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // The six names of the frame, then the topology sheet's names, the application's and
    // the framework main frame's; null when none answers.
    FARPROC GetFunctionByName(LPCSTR lpszNom);

    // The connection dialog's new-project defaults: the options sheet's defaults page.
    int GetDefaut() override { return m_feuilleOptions.m_pageDefauts.GetDefaut(); }
    CAsiData* GetConnecteurParDefaut(WORD wModele) override {
        return m_feuilleOptions.m_pageDefauts.GetConnecteurParDefaut(wModele);
    }
    CAsiData* GetRallongeParDefaut(WORD wModele) override {
        return m_feuilleOptions.m_pageDefauts.GetRallongeParDefaut(wModele);
    }

    // Set by the network's checks when they warn; the store reads it.
    BOOL m_bAvertissement;
    // The options, from the Preference file; its defaults page keeps the new-project
    // defaults for the whole program.
    CAsiOptionsSheet m_feuilleOptions;
    // The profile's name of the main frame's bar state (whether its tool bar and status bar
    // show): read when the frame is first shown, written when it goes.
    static constexpr const char* kEtatBarres = "Barres";

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnUpdateFileNew(CCmdUI* pCmdUI);
    afx_msg void OnUpdateFileOpen(CCmdUI* pCmdUI);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnDestroy();
    afx_msg void OnPreferences();
    afx_msg void OnPaletteTopologie();
    afx_msg void OnUpdatePaletteTopologie(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bEtatBarresLu = FALSE;
};

class CAsiConsoView;

namespace views {
// The frame's own six names, in the order they are looked up.
const NameTable& AsiMainFrameNames();
// The consumption page of the active project's working view, or null.
CAsiConsoView* PageConsoActive();
}  // namespace views

// The parent frame of a window, or without one the active child of the main window.
CFrameWnd* GetParentOrActiveFrame(CWnd* pWnd);
