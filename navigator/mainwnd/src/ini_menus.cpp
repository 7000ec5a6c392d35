// The settings file's menus.
#include "cnavi/ini_menus.h"

#include "cnavi/menu_cmd_table.h"
#include "cnavi/nav_utils.h"
#include "cnavi/output_windows.h"

#include <cstdlib>
#include <vector>

namespace cnavi {
namespace {

struct MenuStep {
    int position;  // from 1
    CString label;
};

enum class ItemKind { Plain, Program, Place };

int ShiftedPosition(int position, BOOL configureCall)
{
    if (!configureCall) return position;
    if (position > 8) return position - 2;
    if (position >= 3 && position <= 7) return position - 1;
    return position;
}

// The (position, label) pairs of the text; an odd last field is dropped.
std::vector<MenuStep> ParseSteps(const CString& text, BOOL configureCall)
{
    CStringArray fields;
    SplitFields(text, fields, ',');
    std::vector<MenuStep> steps;
    for (INT_PTR i = 0; i + 1 < fields.GetSize(); i += 2) {
        CString position = fields[i], label = fields[i + 1];
        TrimBlanks(position);
        TrimBlanks(label);
        steps.push_back({ShiftedPosition(std::atoi(position), configureCall), label});
    }
    return steps;
}

// The two fields after "EXE," or "FAV,", blanks trimmed.
void ParseCommand(const CString& text, CString& first, CString& second)
{
    CStringArray fields;
    SplitFields(text, fields, ',');
    first = fields.GetSize() > 0 ? fields[0] : CString();
    second = fields.GetSize() > 1 ? fields[1] : CString();
    TrimBlanks(first);
    TrimBlanks(second);
}

CString WithoutQuotes(const CString& text)
{
    CString kept;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] != '"') kept += text[i];
    return kept;
}

CString ItemText(CMenu& menu, int index)
{
    CString text;
    if (index >= 0 && index < int(menu.GetMenuItemCount())) menu.GetMenuString(UINT(index), text, MF_BYPOSITION);
    return text;
}

// Walks the steps from the bar down, inserting what is missing. False when the walk ran
// past the menus (the building stops).
bool PlaceItem(CMenu& bar, const std::vector<MenuStep>& steps, UINT id, ToolsMenu* tools)
{
    CMenu* menu = &bar;
    for (size_t k = 0; k < steps.size(); ++k) {
        const MenuStep& step = steps[k];
        const int index = step.position - 1;
        const bool last = k + 1 == steps.size();
        CString existing = ItemText(*menu, index), wanted = step.label;
        existing.MakeUpper();
        wanted.MakeUpper();
        if (existing != wanted && !step.label.IsEmpty()) {
            const UINT at = UINT(index);
            if (last) {
                if (step.label == "SEPARATOR")
                    menu->InsertMenu(at, MF_BYPOSITION | MF_SEPARATOR, 0, LPCSTR(nullptr));
                else
                    menu->InsertMenu(at, MF_BYPOSITION | MF_STRING, id, step.label);
            } else {
                HMENU popup = ::CreatePopupMenu();
                if (popup == nullptr || !menu->InsertMenu(at, MF_BYPOSITION | MF_POPUP, UINT_PTR(popup), step.label)) {
                    if (popup != nullptr) ::DestroyMenu(popup);
                    return false;
                }
                if (k == 0 && tools != nullptr && tools->GetMenuPosition() >= index)
                    tools->SetMenuPosition(tools->GetMenuPosition() + 1);
            }
        }
        if (last) return true;
        CMenu* below = index >= 0 ? menu->GetSubMenu(index) : nullptr;
        if (below == nullptr) return false;
        menu = below;
    }
    return true;
}

} // namespace

void BuildIniMenus(CMenu& bar, LPCSTR settingsFile, BOOL configureCall, const IniMenuTargets& targets)
{
    const int count = IniDeclaredCount(settingsFile, "MENU", "NBITEM", {"ITEM"});
    for (int i = 1; i <= count; ++i) {
        CString key;
        key.Format("ITEM%d", i);
        CString item;
        IniGetString(settingsFile, item, "MENU", key, "");
        item = WithoutQuotes(item);
        CString upper = item;
        upper.MakeUpper();
        ItemKind kind = ItemKind::Plain;
        int cut = upper.Find("EXE,");
        if (cut >= 0) {
            kind = ItemKind::Program;
        } else if ((cut = upper.Find("FAV,")) >= 0) {
            kind = ItemKind::Place;
        }
        const std::vector<MenuStep> steps = ParseSteps(kind == ItemKind::Plain ? item : item.Left(cut), configureCall);
        if (steps.size() < 2) continue;

        UINT id = 0;
        if (kind != ItemKind::Plain) {
            CString first, second;
            ParseCommand(item.Mid(cut + 4), first, second);
            if (kind == ItemKind::Place) {
                id = targets.commands != nullptr ? UINT(targets.commands->Add(first, WORD(std::atoi(second)))) : 0;
            } else {
                // A missing PATH<i> means no folder in front of the program.
                CString folder;
                key.Format("PATH%d", i);
                IniGetString(settingsFile, folder, "MENU", key, "");
                if (!folder.IsEmpty()) first = folder + first;
                id = targets.tools != nullptr ? targets.tools->AddExtraTool(first, second) : 0;
            }
            if (LOWORD(id) == 0) return;
        }
        if (!PlaceItem(bar, steps, id, targets.tools)) return;
    }
}

} // namespace cnavi
