// The logo on the main toolbar: an owner-drawn button showing a bitmap file, pure red
// transparent. Loading it makes the file's colours the library's shared palette.
#pragma once

#include <afxwin.h>

#include <widgetry/img_list.h>

namespace cnavi {

class CLogoBtn : public CButton {
public:
    // Pure red parts of the logo show what lies behind it.
    static constexpr COLORREF kTransparent = 0x0000FF;

    CLogoBtn();
    ~CLogoBtn() override;

    using CButton::Create;
    // The button (child, visible, owner-drawn) with the logo of `bitmapFile`; 0 when there
    // is no file name, no window, or the file is no bitmap.
    BOOL Create(LPCSTR bitmapFile, const RECT& rect, CWnd* parent, UINT id);
    CSize GetSize() const { return CSize(m_nWidth, m_nHeight); }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    CImgList m_imgList;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nImage = -1;
};

} // namespace cnavi
