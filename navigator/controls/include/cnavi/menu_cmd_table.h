// The numbers of the menu entries the navigator window adds from its menu settings: entry
// i has the command id base + 250 + i and stands for a place of the hierarchy (a name and
// a 16-bit number), which the window is asked to show when the entry is chosen.
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

#include "cnavi/navigator_places.h"

class CConfigur;

namespace cnavi {

class CMenuCmdTable : public CObject {
public:
    // Entry i's command id is base + kFirstEntry + i.
    static constexpr int kFirstEntry = 250;

    // `window` is the main window's, kept and not used.
    CMenuCmdTable(int baseId, CConfigur* settings, CWnd* window = nullptr);
    ~CMenuCmdTable() override;

    // Appends the place; its command id.
    int Add(LPCSTR name, WORD number);
    // 1 when the id is one of the entries (the settings' owner window is then asked to
    // show its place), else 0.
    BOOL OnCommand(UINT id);
    INT_PTR GetCount() const { return m_arrNames.GetSize(); }

protected:
    int m_nBaseId;
    CConfigur* m_pSettings;
    CStringArray m_arrNames;
    CWordArray m_arrNumbers;
    CWnd* m_pWindow;
};

} // namespace cnavi
