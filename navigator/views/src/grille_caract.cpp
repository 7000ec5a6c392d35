// The characteristics grid: one result's characteristic values, names in column 1 and
// texts in column 2, a picture value shown as its picture in a taller row.
#include "cnavi/grille_image.h"

#include "cnavi/configur.h"
#include "cnavi/consult_catx.h"
#include "cnavi/dib.h"
#include "cnavi/navigator_resources.h"
#include "cnavi/result.h"

#include <navres_controls_ids.h>

namespace cnavi {

namespace {

const DWORD kCaractStyle = 0x50810000;  // WS_CHILD, WS_VISIBLE, WS_BORDER, WS_TABSTOP
const short kNavigatorDatabase = 1000;
const int kHalf = 50;
const UINT kProportionalShare = 2;

// A picture read from a file, or null when the file does not open or holds no picture.
CDib* readPicture(const CString& path)
{
    const HFILE file = ::_lopen(path, OF_READ);
    if (file == HFILE_ERROR) return nullptr;
    auto* picture = new CDib;
    if (!picture->Read(file)) {
        delete picture;
        picture = nullptr;
    }
    ::_lclose(file);
    return picture;
}

} // namespace

CGrilleCaract::CGrilleCaract() = default;

CGrilleCaract::~CGrilleCaract() { DeletePictures(); }

BOOL CGrilleCaract::Create(CConfigur* settings, const RECT& rect, UINT id, CWnd* parent, int firstSelector,
                           int secondSelector)
{
    m_pSettings = settings;
    m_nFirstSelector = firstSelector;
    m_nSecondSelector = secondSelector;
    m_pResult = nullptr;
    if (!CGrilleImage::Create(kCaractStyle, rect, parent, id)) return FALSE;
    SetColCount(3);
    SetColumnWidth(1, kHalf, kProportionalShare);
    SetColumnWidth(2, kHalf, kProportionalShare);
    m_arrTitles.RemoveAll();
    m_arrTitles.Add(LoadNavigatorString(IDS_NAV_CARACT_NAMES));
    m_arrTitles.Add(LoadNavigatorString(IDS_NAV_CARACT_VALUES));
    SetTitles(&m_arrTitles);
    return TRUE;
}

void CGrilleCaract::DeletePictures()
{
    POSITION pos = m_mapPictures.GetStartPosition();
    while (pos) {
        WORD row = 0;
        void* picture = nullptr;
        m_mapPictures.GetNextAssoc(pos, row, picture);
        delete static_cast<CDib*>(picture);
    }
    m_mapPictures.RemoveAll();
}

CDib* CGrilleCaract::GetRowPicture(UINT row) const
{
    void* picture = nullptr;
    return m_mapPictures.Lookup(WORD(row), picture) ? static_cast<CDib*>(picture) : nullptr;
}

void CGrilleCaract::SetCaract(CResult* result)
{
    if (result == m_pResult) return;
    m_pResult = result;
    DeletePictures();
    if (result) {
        const CStringArray* names = nullptr;
        const CStringArray* values = nullptr;
        const CWordArray* kinds = nullptr;
        if (result->HasDisplayLists()) {
            result->GetDisplayLists(names, values, kinds, TRUE, m_nFirstSelector, m_nSecondSelector);
        } else {
            // Computing the lists asks the catalogue: a task is open for the time of it.
            CTaskCATX task;
            task.Open(m_pSettings->GetTask(), kNavigatorDatabase, WORD(m_pSettings->GetQtyVisMode()),
                      WORD(m_pSettings->GetCatxModeInterface()));
            result->GetDisplayLists(names, values, kinds, TRUE, m_nFirstSelector, m_nSecondSelector);
            task.Close();
        }
        const INT_PTR count = names ? names->GetSize() : 0;
        m_arrNames.SetSize(count);
        m_arrValues.SetSize(count);
        if (names && values && kinds) {
            for (INT_PTR i = 0; i < count; ++i) {
                m_arrNames[i] = names->GetAt(i);
                m_arrValues[i] = i < values->GetSize() ? values->GetAt(i) : CString();
                if (i < kinds->GetSize() && kinds->GetAt(i) == kPictureKind)
                    if (CDib* picture = readPicture(m_arrValues[i])) m_mapPictures.SetAt(WORD(i + 1), picture);
            }
        }
    } else {
        m_arrNames.RemoveAll();
        m_arrValues.RemoveAll();
    }
    SetColumnTexts(1, &m_arrNames);
    SetColumnTexts(2, &m_arrValues);
    SetRowCount(UINT(m_arrNames.GetSize() + 1));
    for (INT_PTR row = 1; row <= m_arrNames.GetSize(); ++row)
        SetRowHeight(UINT(row), GetRowPicture(UINT(row)) ? kPictureRowHeight : kTextRowHeight);
    Invalidate(TRUE);
}

void CGrilleCaract::DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, LPCTSTR lpszText)
{
    CDib* picture = col == 2 ? GetRowPicture(row) : nullptr;
    if (!picture) {
        CGrilleImage::DrawCellText(pDC, row, col, pRect, lpszText);
        return;
    }
    const int cellHeight = pRect->bottom - pRect->top;
    const int pictureHeight = picture->GetSize().cy;
    const int top = pictureHeight < cellHeight ? pRect->top + (cellHeight - pictureHeight) / 2 : pRect->top;
    picture->Paint(pDC, TRUE, pRect->left, top, 0, 0);
}

} // namespace cnavi
