// What the icon grid and the list grid share: the context menu of a node (menu 156 of the
// satellite library, its commands chosen by the navigation mode of the view around the
// grid) and its commands on the node and on the favourites the grid shows.
#pragma once

#include <afxwin.h>

#include "cnavi/grille_config.h"

class CConfigur;
class CMMNode;

namespace cnavi {

class CNodeGrid : public CGrilleConfig {
public:
    enum : UINT {
        kMenu = 156,
        kOpen = 40254,
        kAddFavourite = 40255,
        kAdmin = 40275,
        kRenameFavourite = 40276,
        kNewFavourite = 40277,
        kDeleteFavourite = 40279,
    };

    // The index (from 0) of the node of the current cell, -1 when it holds none.
    virtual int CurrentNodeIndex() = 0;
    // The node of the current cell, or null.
    CMMNode* GetCurrentItem();

protected:
    CNodeGrid() = default;
    // The node of an index of the shown list, or null.
    virtual CMMNode* NodeAt(int index) = 0;
    virtual int NodeCount() const = 0;
    // Brings the place of node `number` (from 1) into view and makes it current.
    virtual void ShowNewNode(int number) = 0;

    // The settings the menu reads (PARAM/RESOURCE, PARAM/ADMIN); with `retryRightAligned`
    // a tracking that fails is tried once more right-aligned.
    void SetMenuSettings(CConfigur* settings, BOOL retryRightAligned);

    afx_msg void OnParentNotify(UINT message, LPARAM lParam);
    afx_msg void OnOpen();
    afx_msg void OnAddFavourite();
    afx_msg void OnAdmin();
    afx_msg void OnRenameFavourite();
    afx_msg void OnNewFavourite();
    afx_msg void OnDeleteFavourite();
    DECLARE_MESSAGE_MAP()

    CPoint m_lastClick{0, 0};

private:
    // Makes the first cell containing a right click current; the point on the screen.
    CPoint SelectCellAtClick(CPoint point);
    void TrackMenu(CPoint screen);

    CConfigur* m_pMenuSettings = nullptr;
    BOOL m_bRetryRightAligned = FALSE;
};

} // namespace cnavi
