// The list boxes of the three-list dialogs (see child_lists.h).
#include "child_lists.h"

#include <algorithm>
#include <set>

#include "xtra/add_catalogue.h"
#include "xtra/caption_table.h"
#include "xtra/db_record.h"

namespace xtra {

void fillChildList(CListBox& list, VistaDb* db, RdmAddr parent, int line, int top)
{
    list.SetRedraw(FALSE);
    list.ResetContent();
    if (parent != 0 && parent != RdmAddr(-1)) {
        CFabrRecord owner(db), child(db);
        if (owner.SetAddress(parent) && owner.SetOwner(xtra::childNodesSet)) {
            CDC* dc = list.GetDC();
            CFont* font = list.GetFont();
            CFont* previous = dc != nullptr && font != nullptr ? dc->SelectObject(font) : nullptr;
            int widest = 0;
            std::set<RdmAddr> seen;
            for (BOOL found = child.FirstMember(xtra::childNodesSet); found && seen.insert(child.GetAddress()).second;
                 found = child.NextMember(xtra::childNodesSet)) {
                const CString name = child.GetName();
                const int index = list.AddString(name);
                if (index < 0) break;
                list.SetItemData(index, child.GetAddress());
                if (dc != nullptr) widest = std::max(widest, int(dc->GetTextExtent(name).cx));
            }
            if (dc != nullptr) {
                if (previous != nullptr) dc->SelectObject(previous);
                list.ReleaseDC(dc);
            }
            list.SetHorizontalExtent(widest);
        }
    }
    line = std::max(line, 0);
    if (list.SetCurSel(line) == LB_ERR && line > 0) list.SetCurSel(line - 1);
    if (top > 0) list.SetTopIndex(top);
    list.SetRedraw(TRUE);
    list.Invalidate();
    list.UpdateWindow();
}

void initLevelLists(CWnd& dialog, const CCaptionTable& captions, const CAddCatalogue& catalogue, CListBox* lists,
                    int levels, UINT firstList, UINT firstHeading)
{
    const HWND hWnd = dialog.GetSafeHwnd();
    for (int level = 1; level <= levels; ++level) {
        lists[level - 1].SubclassDlgItem(firstList + level - 1, &dialog);
        captions.SetCtrlText(hWnd, "IDS_STRING57", firstHeading + level - 1);
    }
    const int fabrLevel = catalogue.GetParam3(), famLevel = catalogue.GetParam4();
    if (fabrLevel >= 1 && fabrLevel <= levels) captions.SetCtrlText(hWnd, "IDS_STRING22", firstHeading + fabrLevel - 1);
    if (famLevel >= 1 && famLevel <= levels) captions.SetCtrlText(hWnd, "IDS_STRING39", firstHeading + famLevel - 1);
}

RdmAddr listSelection(const CListBox& list)
{
    if (list.m_hWnd == NULL) return 0;
    const int line = list.GetCurSel();
    return line < 0 ? 0 : RdmAddr(list.GetItemData(line));
}

void reselectSaved(const CObArray& saved, CListBox* lists, int levels,
                   const std::function<void(int, const CEtatHier&)>& reselected)
{
    int level = 1;
    for (int i = 0; i < saved.GetSize() && level <= levels; ++i) {
        const auto* entry = dynamic_cast<const CEtatHier*>(saved[i]);
        if (entry == nullptr) continue;
        CListBox& list = lists[level - 1];
        for (int line = 0; line < list.GetCount(); ++line) {
            if (DWORD(list.GetItemData(line)) != entry->m_address) continue;
            list.SetCurSel(line);
            reselected(level, *entry);
            ++level;
            break;
        }
    }
}

} // namespace xtra
