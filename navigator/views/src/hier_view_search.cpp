// The hierarchy view's searches (text and part number, typed in the navigator toolbar) and
// the opening of a stored access key.
#include "cnavi/hier_view.h"

#include "cnavi/configur.h"
#include "cnavi/list_mm_hier.h"
#include "cnavi/list_pm3_hier.h"
#include "cnavi/main_view.h"
#include "cnavi/output_windows.h"
#include "cnavi/pane_links.h"

#include <cstdlib>

namespace cnavi {

int CHierView::Search(LPCSTR textParam)
{
    const CString text = textParam != nullptr ? textParam : "";
    if (text.IsEmpty() || text.GetLength() > kMaxSearchText) return 0;
    INavigatorWindowLink* link = WindowLinkOf(this);
    const bool partNumberFirst = m_dwMode == 32;
    if (partNumberFirst && SearchPartNumber(text) > 0) {
        if (link != nullptr) link->AddPartNumberHistory();
        return 0;
    }
    if (m_listSearch.GetSafeHwnd() != nullptr && m_listSearch.Search(text) > 0) {
        SetSearchItem(TRUE, text);
        if (link != nullptr) link->AddSearchHistory(text);
        SetMode(128);
        return 0;
    }
    SetSearchItem(FALSE, nullptr);
    if (partNumberFirst) {
        // The part-number combo is the one shown in this mode: the text goes back there.
        if (link != nullptr) link->SetPartNumberText(text);
        return 0;
    }
    if (SearchPartNumber(text) > 0) {
        if (link != nullptr) {
            link->ClearSearchText();
            link->SetPartNumberText(text);
            link->AddPartNumberHistory();
        }
        SetMode(32);
        return 0;
    }
    if (link != nullptr) link->SetSearchText(text);
    if (m_dwMode == 128) SetMode(1);
    else OnListSelChange();
    return 0;
}

WORD CHierView::SearchPartNumber(LPCSTR text)
{
    CMainView* main = MainView();
    CConfigur* settings = Settings();
    if (main == nullptr || main->GetReferenceGrid() == nullptr || settings == nullptr) return 0;
    const WORD count = main->GetReferenceGrid()->Search(text, BOOL(m_dwEan != 0), BOOL(settings->IsInternational()));
    if (count == 0 && m_pListPM3 != nullptr && m_pListPM3->IsBuilt()) FillReferencesFromCodes();
    return count;
}

void CHierView::OpenAccessPath(LPCSTR accessKey, BOOL activate)
{
    const CString key = accessKey != nullptr ? accessKey : "";
    const int bar = key.Find('|');
    // Keys name a mode by their first field, 1 to 4; anything else opens nothing.
    if (bar <= 0) return;
    char* end = nullptr;
    const CString first = key.Left(bar);
    const long root = std::strtol(first, &end, 10);
    if (end == nullptr || *end != 0 || root < 1 || root > 4) return;
    const DWORD mode = ModeOfEntryType(DWORD(root + 100));
    CString rest = key.Mid(bar + 1);
    SetMode(mode);
    CListMMHier* tree = GetTree(mode);
    if (tree == nullptr) return;
    // The key's last field counts the node among the base's children; the tree answers the
    // node's number, which the main view finds in its own list.
    const int32_t node = tree->SelectByAccessKey(rest);
    OnListSelChange();
    if (node != 0)
        if (CMainView* main = MainView()) main->SelectNodeById(node, activate);
}

} // namespace cnavi
