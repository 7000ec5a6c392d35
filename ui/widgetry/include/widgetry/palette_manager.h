// The floating palettes of an MDI main frame and its two tool bars (top and bottom), with
// the state of the commands behind their buttons. The members carry the names of the
// grammar's actions that drive them.
#pragma once

#include "afxwin.h"

#include "widgetry/palette_toolbar.h"

class CPaletteManager : public CObject {
public:
    CPaletteManager();
    ~CPaletteManager() override;

    // Creation and destruction. A palette index of -1 means the next free slot (for
    // creation) or the last slot.
    BOOL CreerPalette(CWnd* pParent, LPCTSTR lpszName, int nCapacity, int nPalette, int nColumns, BOOL bResizable);
    BOOL DetruirePalette(int nPalette);
    BOOL DetruirePalettes();
    BOOL CreerBarreOutils(CWnd* pParent, LPCTSTR lpszUnused, int nCapacity, BOOL bBottom);
    BOOL DetruireBarresOutils();

    // Buttons and separators.
    BOOL CreerBoutonPalette(UINT nIDBitmap, UINT nIDCommand, int nPalette, int nUnused);
    BOOL ModifierBoutonPalette(UINT nIDBitmap, UINT nIDCommand, int nPalette, int nImage);
    int AjouterSeparateurPalette(int nPalette);
    BOOL AjouterControlePalette(LPRECT lpRect, int nPalette, UINT nIDCommand, int nWidth);
    int CreerBoutonOutil(UINT nIDBitmap, UINT nIDCommand, int nUnused, BOOL bBottom);
    int AjouterSeparateurOutil();
    int AjouterSeparateurOutilEnBas();

    // Visibility and state.
    void AfficherPalette(int nPalette, BOOL bShow);
    void AfficherPalettes(BOOL bShow, BOOL bRemember);
    void AfficherBarreOutils(BOOL bShow, BOOL bBottom);
    void ActiverPalettes(BOOL bEnable);
    BOOL AutoriserEntree(UINT nID, BOOL bEnable);
    BOOL CheckEntree(UINT nID, BOOL bCheck);
    BOOL SetBoutonCourant(UINT nID);
    UINT GetBoutonCourant() const { return m_nCurrentCommand; }
    CPaletteToolBar* GetPalette(int nPalette) const;
    CPaletteToolBar* GetBarreOutils() const { return m_pToolBar; }
    CPaletteToolBar* GetBarreOutilsEnBas() const { return m_pBottomToolBar; }
    void PositionnerMenuPalettes(HMENU hMenu, int nPosition, UINT nFirstID);
    void PositionnerPalettes(CWnd* pFrame, int nMode, BOOL bVisibleOnly);
    BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI);
    // Two members that do nothing.
    BOOL Reserve1(int, int, int, int, int, int) { return TRUE; }
    BOOL Reserve2(int) { return TRUE; }

    UINT m_nCurrentCommand = 0;
    CStringArray m_strMenuTexts;
    CObArray m_palettes;
    CWordArray m_wCommandFlags;
    CUIntArray m_nCommandIDs;
    CWordArray m_wHiddenPalettes;
    CPtrArray m_menus;
    CWordArray m_wMenuPositions;
    UINT m_nFirstMenuID = 0;
    CPaletteToolBar* m_pToolBar = nullptr;
    CPaletteToolBar* m_pBottomToolBar = nullptr;

private:
    // The slot of an index (-1: the last), or -1 outside the range.
    int slot(int nPalette) const;
    int findCommand(UINT nID) const;
    void registerCommand(UINT nID, WORD flags);
    static void destroyBar(CPaletteToolBar* bar);
    static void relayoutMainWindow();
};
