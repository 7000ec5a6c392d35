// The toolbar's logo button: the logo read once into an image list, drawn transparently.
#include "cnavi/logo_btn.h"

#include "cnavi/read_only_file.h"

#include "cnavi/dib.h"

namespace cnavi {

namespace {

const DWORD kLogoStyle = WS_CHILD | WS_VISIBLE | BS_OWNERDRAW;  // 0x5000000B
const int kLogoImageId = 1;

} // namespace

CLogoBtn::CLogoBtn() = default;

CLogoBtn::~CLogoBtn() { m_imgList.DeleteImageList(); }

BOOL CLogoBtn::Create(LPCSTR bitmapFile, const RECT& rect, CWnd* parent, UINT id)
{
    if (!bitmapFile || !*bitmapFile) return FALSE;
    if (!CButton::Create("", kLogoStyle, rect, parent, id)) return FALSE;
    ReadOnlyFile file(bitmapFile);
    if (!file.IsOpen()) return FALSE;
    CDib logo;
    if (!logo.Read(file.Handle())) return FALSE;
    ::_llseek(file.Handle(), 0, FILE_BEGIN);
    CDib::LoadSharedPalette(file.Handle());

    // The image list is made only for a picture whose bits are all there: a header alone
    // could ask for a strip of any size.
    CClientDC dc(this);
    CBitmap bitmap;
    bitmap.Attach(logo.CreateBitmap(dc.GetSafeHdc(), CDib::GetSharedPalette()));
    if (!bitmap.GetSafeHandle()) return FALSE;
    m_nWidth = logo.GetSize().cx;
    m_nHeight = logo.GetSize().cy;
    m_imgList.Create(m_nWidth, m_nHeight, TRUE, 1, 1);
    m_nImage = m_imgList.Add(kLogoImageId, &bitmap, kTransparent);
    return TRUE;
}

void CLogoBtn::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    m_imgList.Draw(m_nImage, lpDrawItemStruct->hDC, 0, 0, ILD_TRANSPARENT);
}

} // namespace cnavi
