// The navigator window's toolbar: list, clipboard and mode buttons, a label with three
// history combo boxes (search text, part number, part number as an article code; one shown
// at a time) and the logo at its right end. Its buttons follow the navigation mode; at
// creation it also removes from the window's menu what the session's interface mode denies.
#pragma once

#include <afxwin.h>
#include <afxext.h>

#include "cnavi/combo_histo.h"
#include "cnavi/logo_btn.h"

class CConfigur;

namespace cnavi {

class CCatalogueToolBar : public CToolBar {
public:
    // Control ids of the toolbar's children.
    static constexpr UINT kSearchComboId = 1019;
    static constexpr UINT kRefComboId = 127;
    static constexpr UINT kRefEanComboId = 136;
    static constexpr UINT kLogoId = 132;
    static constexpr UINT kLabelId = 0xFFFF;
    // The toolbar's height in the window and its bitmap's images.
    static constexpr int kHeight = 38;
    static constexpr int kButtonSize = 25;
    static constexpr int kImageSize = 18;
    // Images this much further on are the grey forms of disabled buttons.
    static constexpr int kGreyImageOffset = 17;

    CCatalogueToolBar();
    ~CCatalogueToolBar() override;

    // 1 when the toolbar, its bitmap and its buttons exist; its combos, label and logo are
    // created over it and the parent's menu is pruned to the interface mode.
    BOOL Create(CConfigur* settings, const RECT& rect, CWnd* parent);

    // Mode-dependent button sets.
    void SetPictureButton(BOOL on);
    void SetNavigationButtons(BOOL on);
    void SetFavouriteButtons(BOOL on);
    void SetResultButtons(BOOL on);
    void CheckPictureButton(BOOL checked);
    void CheckDetailButton(BOOL checked);
    void CheckRefineButton(BOOL checked);
    // The result commands (cut, copy, paste, remove, modify, bill of materials).
    void EnableResultCommands(BOOL enable);
    // The state of the result commands while no result is selected.
    void ResetResultCommands();
    // One of 40255, 40279, 40277, 40276: button and menu item together.
    void EnableFavouriteCommand(UINT id, BOOL enable);
    void EnableEanCommand(BOOL enable);

    // The part-number combos in part-number mode, else the search combo.
    void ShowSearchCombos(BOOL partNumberMode);
    void SetEanMode(BOOL on);
    CString GetSearchText() const;
    CString GetPartNumberText() const;
    void AddPartNumberHistory();
    void AddSearchHistory();

    // The window's menu, taken at creation (null without one).
    CMenu* GetWindowMenu() const { return m_hMenu != nullptr ? CMenu::FromHandle(m_hMenu) : nullptr; }
    CComboHisto& GetSearchCombo() { return m_searchCombo; }
    CComboHisto& GetRefCombo() { return m_refCombo; }
    CComboHisto& GetRefEanCombo() { return m_refEanCombo; }
    CLogoBtn& GetLogo() { return m_logo; }
    CStatic& GetLabel() { return m_label; }

protected:
    // The combos' notifications are the toolbar's own before the owner's.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnComboSelEndOk();
    DECLARE_MESSAGE_MAP()

private:
    BOOL IsEanShown() const;
    const CComboHisto& PartNumberCombo() const;
    CComboHisto& PartNumberCombo();
    void SetLabelText(UINT stringId);

    CComboHisto m_searchCombo;
    CComboHisto m_refCombo;
    CComboHisto m_refEanCombo;
    CLogoBtn m_logo;
    CConfigur* m_pSettings = nullptr;
    CStatic m_label;
    // Kept as a handle: the class library's object of a window's menu is a temporary one,
    // gone at the next idle time.
    HMENU m_hMenu = nullptr;
    BOOL m_bBomProgram = FALSE;  // the bill-of-materials program is there
};

} // namespace cnavi
