// An owner-drawn button showing one picture: a bitmap file drawn centred (at 55 % in the
// reduced form), or a Windows metafile stretched over the button, with an optional small
// icon at (2, 2). A bitmap that does not open falls back to the brand picture: the first
// two letters of the brand code and ".BMP" in the bitmap folder.
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

#include "cnavi/dib.h"
#include "widgetry/img_list.h"

namespace cnavi {

class CPictureBtn : public CButton {
public:
    enum Mode { kMetafile = 0, kBitmap = 1 };
    static constexpr const char* kNotOpen = "NOT OPEN";

    CPictureBtn();
    ~CPictureBtn() override;

    // An owner-drawn child button without title (0x5000000B).
    BOOL Create(const RECT& rect, CWnd* parent, UINT id);
    void SetBitmapFolder(LPCSTR folder) { m_strBitmapFolder = folder != nullptr ? folder : ""; }
    // Shows the bitmap file (or the brand's picture when it does not open); a name holding
    // ".WMF" is loaded as a metafile; null or empty file and code clear the button. The
    // third text is not used. With an icon file the icon is shown from then on.
    void SetPicture(LPCSTR file, LPCSTR brandCode, LPCSTR unused, BOOL reduced, LPCSTR iconFile);
    // Makes the icon file's picture (grey transparent) the current icon; each file is read
    // once and kept in the button's icon list.
    void SetIconFile(LPCSTR file);
    // Shows the metafile fitted to the client rectangle; nothing when it does not open.
    void LoadMetafile(LPCSTR file);

    void DrawItem(LPDRAWITEMSTRUCT drawItem) override;

    int GetMode() const { return m_nMode; }
    const CString& GetCurrentFile() const { return m_strCurrentFile; }
    BOOL HasMetafile() const { return m_hMetafile != nullptr; }
    CSize GetPictureSize() const { return m_dib.GetSize(); }
    WORD GetIconCount() const { return m_wIconCount; }
    WORD GetCurrentIcon() const { return m_wCurrentIcon; }
    BOOL IsIconShown() const { return m_bIconEnabled && m_bIconLoaded; }

protected:
    // Reads the bitmap file; true when it opened and was read.
    bool loadBitmap(const CString& path);
    void repaint();

    int m_nMode = kBitmap;
    HMETAFILE m_hMetafile = nullptr;
    CDib m_dib;
    CString m_strCurrentFile;
    CString m_strBitmapFolder;
    BOOL m_bReduced = FALSE;
    BOOL m_bIconEnabled = FALSE;
    BOOL m_bIconLoaded = FALSE;
    CImgList m_icons;
    CMapStringToPtr m_mapIconFiles{10};
    WORD m_wCurrentIcon = 0;
    WORD m_wIconCount = 0;
};

} // namespace cnavi
