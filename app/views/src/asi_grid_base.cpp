// The base of the program's data grids and the header of their printouts.
#include "views/asi_grid_base.h"

#include "views/text_export.h"

#include "framework/grid_print.h"
#include "network/choice_accumulator.h"
#include "network/configuration.h"
#include "framework/frame_messages.h"
#include "framework/selection.h"

COLORREF CAsiGrilleBase::GetCouleurFond(UINT, UINT) { return RGB(255, 255, 255); }

void CAsiGrilleBase::SetCellBackColor(COLORREF colour) {
    if (!m_pView) return;
    m_pView->m_crCell = colour;
    m_pView->m_cellBrush.DeleteObject();
    m_pView->m_cellBrush.CreateSolidBrush(colour);
    if (GetSafeHwnd()) Invalidate(TRUE);
}

void CAsiGrilleBase::SetRedessin(BOOL on) {
    if (!GetSafeHwnd()) return;
    SendMessage(WM_SETREDRAW, on ? TRUE : FALSE, 0);
    if (on && IsWindowVisible()) Invalidate(TRUE);
}

void CAsiGrilleBase::AppliquerPoliceRefs() {
    LOGFONT font{};
    if (CConfiguration::GetLogFont("Refs", &font, TRUE)) SetFont(&font, FALSE);
}

BOOL CAsiGrilleBase::TesterTitre(int x, int y, int& column) {
    column = -1;
    CRect title;
    GetCellRect(0, 0, &title);
    if (!(y > title.top && y < title.bottom)) return FALSE;
    for (UINT c = 0; c < GetColCount(); ++c) {
        CRect cell;
        GetCellRect(0, c, &cell);
        if (x > cell.left && x < cell.right - 5) {
            column = int(c);
            break;
        }
    }
    return TRUE;
}

void CAsiGrilleBase::CelluleMenu(int x, int y, int& row, int& column) {
    row = column = -1;
    for (UINT r = 0; r < GetRowCount() && row < 0; ++r) {
        CRect cell;
        GetCellRect(r, 0, &cell);
        if (cell.top < y - 1 && y - 1 <= cell.bottom) row = int(r);
    }
    for (UINT c = 0; c < GetColCount() && column < 0; ++c) {
        CRect cell;
        GetCellRect(0, c, &cell);
        if (cell.left < x && x <= cell.right) column = int(c);
    }
}

CString CAsiGrilleBase::TexteLignes(const CWordArray& rows, int columns) {
    CString text;
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
        CString number;
        number.Format("%u", unsigned(rows[i]));
        text += number;
        for (int c = 1; c <= columns; ++c) {
            CString cell;
            GetCellText(rows[i], UINT(c), cell);
            text += '\t';
            text += cell;
        }
        text += "\r\n";
    }
    return text;
}

int CAsiGrilleBase::EcrireTexte(LPCTSTR path) {
    const int rows = GetRowCount(), columns = GetColCount();
    const BOOL written = views::EcrireFichierAside(path, [&](CStdioFile& file) {
        for (int r = 1; r < rows; ++r) {
            CString line;
            GetCellText(UINT(r), 1, line);
            for (int c = 2; c < columns; ++c) {
                CString cell;
                GetCellText(UINT(r), UINT(c), cell);
                line += '\t';
                line += cell;
            }
            line += '\n';
            file.WriteString(line);
        }
    });
    return written ? std::max(0, rows - 1) : -1;
}

LRESULT CAsiGrilleBase::RepondreInterrogation(LPARAM selection, BOOL selected) {
    if (auto* holder = reinterpret_cast<CSelection*>(selection)) {
        holder->SetObjet(nullptr);
        holder->m_dwActionsB = 0;
        holder->m_dwActionsA = selected ? 2 : 0;
    }
    return kMessageTraite;
}

void CAsiGrilleBase::SuivreMenu(const POINT& at, const std::function<void(CMenu&)>& build) {
    CMenu menu;
    if (!menu.CreatePopupMenu()) return;
    build(menu);
    if (menu.GetMenuItemCount() > 0) menu.TrackPopupMenu(TPM_RIGHTBUTTON, at.x, at.y, this);
    menu.DestroyMenu();
}

namespace {
constexpr COLORREF kGrisLegende = 0x3F3F3F;
}

void FormerElementEntete(CImpressionElement& element, int role, BOOL variant) {
    switch (role) {
    case 0:
        element.m_nType = CImpressionElement::kTexte;
        element.m_nLigne = 10;
        element.m_nAlignement = 5;
        element.m_nTaille = 10;
        element.m_nPoids = 400;
        element.m_crTexte = RGB(0, 0, 0);
        return;
    case 1:
        element.m_nType = CImpressionElement::kTexteTitre;
        element.m_nLigne = 1;
        element.m_nAlignement = 4;
        element.m_nPoids = 700;
        break;
    case 2:
        element.m_nType = CImpressionElement::kTexteDate;
        element.m_nLigne = 2;
        element.m_nAlignement = 4;
        element.m_nPoids = 300;
        break;
    default:
        element.m_nType = variant ? CImpressionElement::kTextePage : CImpressionElement::kTextePages;
        element.m_nLigne = 2;
        element.m_nAlignement = 6;
        element.m_nPoids = 300;
        break;
    }
    element.m_nTaille = 8;
    element.m_crTexte = kGrisLegende;
}

void AjouterEnteteImpression(CObArray& elements, LPCTSTR name, const CLibellesImpression& captions, BOOL variant) {
    const auto caption = [&](int i) -> CString {
        return i < captions.m_saLibelles.GetSize() ? captions.m_saLibelles[i] : CString();
    };
    const auto add = [&](const CString& text, int role) {
        auto* element = new CImpressionElement(CImpressionElement::kTexte, LPCTSTR(text));
        FormerElementEntete(*element, role, variant);
        elements.Add(element);
    };
    add(name ? name : "", 0);
    if (!variant) add(caption(0), 1);
    add(caption(1), 2);
    add(caption(variant ? 3 : 2), 3);
}

void AjouterFinEnteteImpression(CObArray& elements, int highlighted) {
    const auto add = [&](int type, int number, int line) {
        auto* element = new CImpressionElement(type, number);
        element->m_nLigne = line;
        elements.Add(element);
        return element;
    };
    add(CImpressionElement::kLigne, 100, 3);
    add(CImpressionElement::kBande, 80, 4);
    add(CImpressionElement::kBande, 200, 15);
    CImpressionElement* titles = add(CImpressionElement::kTitresColonnes, highlighted, 16);
    titles->m_nAlignement = 5;
    titles->m_nPoids = 700;
    titles->m_crFond = 0xE6E6E6;
}
