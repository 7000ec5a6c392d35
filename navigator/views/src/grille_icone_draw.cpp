// The icon grid's pictures and cells: the default pictures and news markers loaded once,
// and each cell's caption (one or two lines), picture and news marker.
#include "cnavi/grille_icone.h"

#include "cnavi/configur.h"
#include "cnavi/mm_node.h"
#include "cnavi/nav_utils.h"

#include <algorithm>

namespace cnavi {

namespace {

struct DefaultPicture {
    LPCSTR file;
    WORD types[2];
};
// Each file and the node types that show it (0 ends a list).
const DefaultPicture kPictureFiles[CGrilleIcone::kDefaultPictures] = {
    {"MODEL.BMP", {1, 0}},      {"ACCESS.BMP", {2, 0}},   {"SYSTEM.BMP", {3, 0}},  {"MODGUID.BMP", {4, 0}},
    {"ACROREAD.BMP", {5, 0}},   {"FUNCTION.BMP", {101, 0}}, {"DEVICE.BMP", {102, 0}}, {"RANGE.BMP", {103, 0}},
    {"GUIDE.BMP", {104, 0}},    {"FAVORIS.BMP", {106, 0}}, {"SEARCH.BMP", {107, 0}},
};
const COLORREF kNewsTransparent = RGB(128, 128, 128);
const WORD kIconNewsFlag = 2;
const int kCaptionGap = 13;       // between the caption's first line and the cell's bottom, above H
const int kSecondLineGap = 15;    // between the second line and the cell's bottom
const int kPictureMargin = 5;
const int kPictureRightGap = 10;
const int kPictureBottomGap = 20;
const int kPictureRoom = 30;      // the cell size less this is the largest picture side
const char kEllipsis[] = "...";

// Reads a bitmap file into `picture`; false when it does not open or is no picture.
bool ReadPicture(CDib& picture, const CString& path)
{
    const HFILE file = ::_lopen(path, OF_READ);
    if (file == HFILE_ERROR) return false;
    const bool read = picture.Read(file) != nullptr;
    ::_lclose(file);
    return read;
}

int TextWidth(CDC* dc, const CString& text)
{
    SIZE size = {};
    ::GetTextExtentPoint32(dc->GetSafeHdc(), text, text.GetLength(), &size);
    return size.cx;
}

// Where a caption too wide for one line is cut: the first line holds the characters before
// the cut, the second those after it.
int CaptionCut(CDC* dc, const CString& label, int cellWidth)
{
    const int firstBlank = label.Find(' ');
    CString work = firstBlank >= 0 ? label.Left(firstBlank) : label.Left(std::max(0, label.Find('-')));
    CString rest = firstBlank >= 0 ? label.Mid(firstBlank + 1) : CString();
    int cut = -1;
    while (TextWidth(dc, work) < cellWidth && !rest.IsEmpty()) {
        const int blank = rest.Find(' ');
        const CString word = blank >= 0 ? rest.Left(blank) : rest;
        rest = blank >= 0 ? rest.Mid(blank + 1) : CString();
        cut = work.GetLength();
        work += " " + word;
    }
    if (cut >= 0) return cut;
    // The first word alone fills the cell: cut at the first '-', else after that word.
    const int dash = label.Find('-');
    if (dash >= 0) return dash;
    return firstBlank >= 0 ? firstBlank : label.GetLength();
}

// Shortens a line with "..." until it is narrower than the cell (never below the "...").
CString Shortened(CDC* dc, const CString& line, int cellWidth)
{
    if (TextWidth(dc, line) < cellWidth) return line;
    CString text = line + kEllipsis;
    const int ellipsis = int(sizeof kEllipsis) - 1;
    while (TextWidth(dc, text) >= cellWidth && text.GetLength() > ellipsis)
        text = text.Left(text.GetLength() - ellipsis - 1) + kEllipsis;
    return text;
}

} // namespace

void CGrilleIcone::LoadBitmaps()
{
    if (m_pIconSettings == nullptr) return;
    m_strBitmapFolder = m_pIconSettings->GetPathBmp();
    for (int i = 0; i < kDefaultPictures; ++i) ReadPicture(m_pictures[i], m_strBitmapFolder + kPictureFiles[i].file);

    if (!m_newsImages.IsCreated()) m_newsImages.Create(kNewsImageSize, kNewsImageSize, TRUE, 1, 1);
    CClientDC dc(this);
    const CString ini = m_pIconSettings->GetIniFile();
    CString types;
    IniGetString(ini, types, "NEWS", "TYPES", "");
    CStringArray typeNames;
    SplitSettingsList(types, typeNames);
    int nextId = 0;
    for (INT_PTR t = 0; t < typeNames.GetSize(); ++t) {
        CString entry;
        IniGetString(ini, entry, "NEWS", typeNames[t], "");
        CStringArray fields;
        SplitFields(entry, fields, ',');
        if (fields.GetSize() < 2) continue;
        CString name = fields[1];
        TrimBlanks(name);
        CString key = m_strBitmapFolder + name;
        key.MakeLower();
        void* known = nullptr;
        if (m_mapNews.Lookup(key, known)) continue;
        CDib picture;
        if (!ReadPicture(picture, key)) continue;
        const HBITMAP handle = picture.CreateBitmap(dc.GetSafeHdc(), nullptr);
        if (handle == nullptr) continue;
        CBitmap bitmap;
        bitmap.Attach(handle);
        if (m_newsImages.Add(nextId, &bitmap, kNewsTransparent) < 0) continue;
        m_mapNews.SetAt(key, reinterpret_cast<void*>(INT_PTR(nextId)));
        ++nextId;
    }
}

CDib* CGrilleIcone::DefaultPicture(WORD type)
{
    for (int i = 0; i < kDefaultPictures; ++i)
        for (WORD t : kPictureFiles[i].types)
            if (t != 0 && t == type) return m_pictures[i].GetHandle() != nullptr ? &m_pictures[i] : nullptr;
    return nullptr;
}

int CGrilleIcone::NewsImage(const CString& key) const
{
    void* id = nullptr;
    if (!m_mapNews.Lookup(key, id)) return -1;
    return m_newsImages.GetIndexOfId(int(reinterpret_cast<INT_PTR>(id)));
}

CSize CGrilleIcone::ScaledPictureSize(int width, int height) const
{
    const int room = EffectiveCellSize() - kPictureRoom;
    if (std::max(width, height) > room && width > 0 && height > 0) {
        const float factor = std::min(float(room) / float(width), float(room) / float(height));
        width = int(float(width) * factor);
        height = int(float(height) * factor);
    }
    return CSize(width, height);
}

void CGrilleIcone::DrawCaption(CDC* dc, const CRect& cell, const CString& label, int& textHeight)
{
    SIZE measured = {};
    ::GetTextExtentPoint32(dc->GetSafeHdc(), label, label.GetLength(), &measured);
    textHeight = measured.cy;
    const UINT previousAlign = dc->SetTextAlign(TA_CENTER | TA_TOP);
    CGdiObject* previousFont = dc->SelectStockObject(ANSI_VAR_FONT);
    const int width = cell.Width();
    const int x = cell.left + width / 2;
    const bool oneLine = measured.cx < width || (label.Find(' ') < 0 && label.Find('-') < 0);
    if (oneLine) {
        dc->TextOut(x, cell.bottom - textHeight - kCaptionGap, label);
    } else {
        const int cut = CaptionCut(dc, label, width);
        dc->TextOut(x, cell.bottom - textHeight - kCaptionGap, label.Left(cut));
        dc->TextOut(x, cell.bottom - kSecondLineGap, Shortened(dc, label.Mid(cut + 1), width));
    }
    dc->SelectObject(previousFont);
    dc->SetTextAlign(previousAlign);
}

void CGrilleIcone::DrawPicture(CDC* dc, const CRect& cell, const CMMNode& node, int textHeight)
{
    const CDib* picture = nullptr;
    if (node.HasModel()) {
        CString file;
        node.GetPictureFile(file);
        if (!file.IsEmpty() && ReadPicture(m_workPicture, m_strBitmapFolder + file)) picture = &m_workPicture;
    }
    if (picture == nullptr) picture = DefaultPicture(node.GetType());
    if (picture == nullptr) return;
    const CSize natural = picture->GetSize();
    // A picture without width or height has nothing to paint.
    if (natural.cx <= 0 || natural.cy <= 0) return;
    const CSize size = ScaledPictureSize(natural.cx, natural.cy);
    const CRect box(cell.left + kPictureMargin, cell.top + kPictureMargin, cell.right - kPictureRightGap,
                    cell.bottom - textHeight - kPictureBottomGap);
    const int x = box.left + (box.Width() - size.cx) / 2;
    const int y = box.top + (box.Height() - size.cy) / 2 + 1;
    picture->Paint(dc, TRUE, x, y, size.cx, size.cy - 1);
}

void CGrilleIcone::DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, LPCTSTR)
{
    if (m_pNodes == nullptr) return;
    const int index = ItemOfCell(row, col) - 1;
    if (index < 0 || index >= m_nItemCount) return;
    const CMMNode* node = static_cast<const CMMNode*>(m_pNodes->GetAt(index));
    if (node == nullptr) return;
    const CRect cell(*pRect);
    CString label;
    node->GetLabel(label);
    int textHeight = 0;
    DrawCaption(pDC, cell, label, textHeight);
    DrawPicture(pDC, cell, *node, textHeight);
    if (node->GetFlags() & kIconNewsFlag) {
        CString key;
        node->GetNewsKey(key);
        const int image = NewsImage(key);
        if (image >= 0) m_newsImages.Draw(image, pDC->GetSafeHdc(), cell.left + 2, cell.top + 2, 1);
    }
}

} // namespace cnavi
