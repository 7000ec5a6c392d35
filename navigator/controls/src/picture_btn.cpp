// The picture button: bitmap, brand picture, metafile and icon.
#include "cnavi/picture_btn.h"

#include "cnavi/nav_utils.h"

namespace cnavi {

namespace {

const DWORD kPictureButtonStyle = 0x5000000B;  // WS_CHILD, WS_VISIBLE, BS_OWNERDRAW
const COLORREF kIconMask = RGB(0x80, 0x80, 0x80);

class ReadFile {
public:
    explicit ReadFile(LPCSTR path) : file_(::_lopen(path, OF_READ)) {}
    ~ReadFile()
    {
        if (file_ != HFILE_ERROR) ::_lclose(file_);
    }
    ReadFile(const ReadFile&) = delete;
    ReadFile& operator=(const ReadFile&) = delete;
    bool isOpen() const { return file_ != HFILE_ERROR; }
    HFILE handle() const { return file_; }

private:
    HFILE file_;
};

CString text(LPCSTR value) { return value != nullptr ? CString(value) : CString(); }

} // namespace

CPictureBtn::CPictureBtn()
{
    m_icons.Create(70, 70, TRUE, 1, 1);
}

CPictureBtn::~CPictureBtn()
{
    if (m_hMetafile != nullptr) ::DeleteMetaFile(m_hMetafile);
}

BOOL CPictureBtn::Create(const RECT& rect, CWnd* parent, UINT id)
{
    return CButton::Create("", kPictureButtonStyle, rect, parent, id);
}

void CPictureBtn::repaint()
{
    if (GetSafeHwnd() != nullptr) Invalidate(TRUE);
}

bool CPictureBtn::loadBitmap(const CString& path)
{
    ReadFile file(path);
    if (!file.isOpen()) return false;
    m_dib.Read(file.handle());
    return true;
}

void CPictureBtn::SetPicture(LPCSTR file, LPCSTR brandCode, LPCSTR, BOOL reduced, LPCSTR iconFile)
{
    const CString name = text(file);
    if (name.Find(".WMF") >= 0) {
        LoadMetafile(name);
        return;
    }
    m_nMode = kBitmap;
    m_bReduced = reduced;
    m_bIconLoaded = FALSE;
    if (iconFile != nullptr) {
        SetIconFile(iconFile);
        m_bIconEnabled = TRUE;
    }
    const CString code = text(brandCode);
    if (name.IsEmpty() && code.IsEmpty()) {
        m_dib.Free();
        m_strCurrentFile = kNotOpen;
        repaint();
        return;
    }
    if (file != nullptr && name != m_strCurrentFile) {
        CString opened = name;
        const int dash = opened.Find('-');
        if (dash >= 0) opened.SetAt(dash, '_');
        if (loadBitmap(opened)) {
            m_strCurrentFile = name;
            repaint();
            return;
        }
    }
    if (file == nullptr || name != m_strCurrentFile) {
        const CString brand = m_strBitmapFolder + code.Left(2) + ".BMP";
        if (brand != m_strCurrentFile && loadBitmap(brand)) {
            m_strCurrentFile = brand;
            repaint();
        }
    }
}

void CPictureBtn::SetIconFile(LPCSTR file)
{
    m_bIconLoaded = FALSE;
    if (file == nullptr || *file == '\0') return;
    void* id = nullptr;
    if (m_mapIconFiles.Lookup(file, id)) {
        m_wCurrentIcon = WORD(reinterpret_cast<UINT_PTR>(id));
        m_bIconLoaded = TRUE;
        return;
    }
    CDib icon;
    {
        ReadFile opened(file);
        if (!opened.isOpen()) return;
        icon.Read(opened.handle());
    }
    CClientDC dc(GetSafeHwnd() != nullptr ? this : nullptr);
    CBitmap bitmap;
    bitmap.Attach(icon.CreateBitmap(dc.GetSafeHdc(), nullptr));
    if (bitmap.GetSafeHandle() == nullptr) return;
    m_icons.Add(m_wIconCount, &bitmap, kIconMask);
    m_mapIconFiles.SetAt(file, reinterpret_cast<void*>(UINT_PTR(m_wIconCount)));
    m_wCurrentIcon = m_wIconCount++;
    m_bIconLoaded = TRUE;
}

void CPictureBtn::LoadMetafile(LPCSTR file)
{
    m_nMode = kMetafile;
    if (m_hMetafile != nullptr) ::DeleteMetaFile(m_hMetafile);
    m_hMetafile = nullptr;
    ReadFile opened(file);
    if (opened.isOpen()) {
        CRect client(0, 0, 0, 0);
        if (GetSafeHwnd() != nullptr) GetClientRect(&client);
        RECT fitted = client;
        m_hMetafile = cnavi::LoadMetafile(opened.handle(), fitted);
    }
    repaint();
}

void CPictureBtn::DrawItem(LPDRAWITEMSTRUCT drawItem)
{
    CDC* dc = CDC::FromHandle(drawItem->hDC);
    const CRect rect = drawItem->rcItem;
    dc->FillRect(&rect, CBrush::FromHandle(HBRUSH(::GetStockObject(WHITE_BRUSH))));
    if (m_nMode == kBitmap) {
        if (m_dib.GetHandle() != nullptr) {
            const CSize size = m_dib.GetSize();
            if (m_bReduced) {
                const int cx = size.cx - int(size.cx * 0.45), cy = size.cy - int(size.cy * 0.45);
                m_dib.Paint(dc, FALSE, rect.left + (rect.Width() - cx) / 2, rect.top + (rect.Height() - cy) / 2, cx, cy);
            } else {
                m_dib.Paint(dc, FALSE, (rect.Width() - size.cx) / 2, (rect.Height() - size.cy) / 2, 0, 0);
            }
            if (IsIconShown()) m_icons.Draw(m_icons.GetIndexOfId(m_wCurrentIcon), dc->GetSafeHdc(), 2, 2, 1);
        }
        return;
    }
    if (m_hMetafile == nullptr) return;
    CRect client;
    GetClientRect(&client);
    dc->SetBkColor(::GetSysColor(COLOR_WINDOW));
    dc->ExtTextOut(0, 0, ETO_OPAQUE, &client, "", 0, nullptr);
    const int previous = dc->SetMapMode(MM_ANISOTROPIC);
    dc->SetViewportOrg(rect.left, rect.top);
    dc->SetViewportExt(rect.Width(), rect.Height());
    ::PlayMetaFile(dc->GetSafeHdc(), m_hMetafile);
    dc->SetMapMode(previous);
}

} // namespace cnavi
