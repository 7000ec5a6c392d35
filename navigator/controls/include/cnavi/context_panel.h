// The context panel of the hierarchy view: the context the user chose (one row per item,
// the item's label and the chosen value's label) in a picture grid, with a small toolbar of
// two alternating buttons the view acts on and a button that clears the context.
#pragma once

#include <afxext.h>

#include "cnavi/grille_image.h"

class CConfigur;

namespace cnavi {

class CContextPanel : public CDialog {
public:
    static constexpr UINT kGridId = 138;
    // Messages to the parent: the two alternating buttons.
    static constexpr UINT kMsgShowContext = WM_USER + 21;  // 1045
    static constexpr UINT kMsgHideContext = WM_USER + 22;  // 1046
    // The main window's command that opens the context dialog.
    static constexpr UINT kOpenContextCommand = 40278;
    static constexpr int kToolBarWidth = 65;
    static constexpr int kBandHeight = 22;

    CContextPanel();
    ~CContextPanel() override;

    using CDialog::Create;
    // The panel (template 130) with its title, grid and toolbar; 0 when one cannot be made.
    // `id` is not used.
    BOOL Create(CConfigur* settings, UINT id, CWnd* parent);
    // Shows the settings' context lists again.
    void Refresh();

    CGrilleImage& GetGrid() { return m_grid; }
    CToolBar& GetToolBar() { return m_toolBar; }

protected:
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnShowContext();
    afx_msg void OnHideContext();
    afx_msg void OnClearContext();
    afx_msg void OnOpenContextDialog();
    afx_msg void OnDestroy();
    void OnOK() override {}
    void OnCancel() override {}
    DECLARE_MESSAGE_MAP()

    CConfigur* m_pSettings = nullptr;
    CToolBar m_toolBar;
    CStatic m_title;
    CGrilleImage m_grid;
    CStringArray m_arrTitles;
    CPtrArray m_arrSources;  // the settings' two context lists, not owned
};

} // namespace cnavi
