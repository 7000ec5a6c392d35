// A panel of the hierarchy view: the characteristics of one result of the session's
// current result list above the picture of the node being viewed (or of the result's
// brand), 230 pixels high at the bottom.
#pragma once

#include <afxwin.h>

#include "cnavi/grille_image.h"
#include "cnavi/picture_btn.h"

class CConfigur;
class CMMNode;

namespace cnavi {

class CCaractPanel : public CButton {
public:
    static constexpr int kPictureHeight = 230;
    static constexpr UINT kGridId = 128;
    static constexpr UINT kPictureId = 1013;

    // An owner-drawn child (0x4000000B, not visible) with its grid and picture button.
    BOOL Create(CConfigur* settings, const RECT& rect, CWnd* parent, UINT id);
    // Shows result `index` of the current result list (none at the count) and the node's
    // picture in the result's brand; an index below 0 or beyond count + 1 does nothing.
    void ShowCaract(CMMNode* node, int index);

    void DrawItem(LPDRAWITEMSTRUCT drawItem) override;
    CGrilleCaract& GetGrid() { return m_grid; }
    CPictureBtn& GetPicture() { return m_picture; }

protected:
    afx_msg void OnSize(UINT type, int cx, int cy);
    DECLARE_MESSAGE_MAP()
    void layout(int cx, int cy);

    CConfigur* m_pSettings = nullptr;
    CGrilleCaract m_grid;
    CPictureBtn m_picture;
};

} // namespace cnavi
