// The menu command table: entries numbered from base + 250, a chosen one shown by the
// navigator window.
#include "cnavi/menu_cmd_table.h"

#include "cnavi/configur.h"

namespace cnavi {

CMenuCmdTable::CMenuCmdTable(int baseId, CConfigur* settings, CWnd* window)
    : m_nBaseId(baseId), m_pSettings(settings), m_pWindow(window)
{
}

CMenuCmdTable::~CMenuCmdTable() = default;

int CMenuCmdTable::Add(LPCSTR name, WORD number)
{
    m_arrNames.Add(name);
    m_arrNumbers.Add(number);
    return m_nBaseId + kFirstEntry - 1 + int(m_arrNames.GetSize());
}

BOOL CMenuCmdTable::OnCommand(UINT id)
{
    const long index = long(id) - long(m_nBaseId) - kFirstEntry;
    if (index < 0 || index >= long(m_arrNames.GetSize())) return FALSE;
    CWnd* owner = m_pSettings ? m_pSettings->GetOwnerWindow() : nullptr;
    if (auto* places = dynamic_cast<INavigatorPlaces*>(owner)) places->ShowHierarchyPlace(m_arrNames[index], m_arrNumbers[index]);
    return TRUE;
}

} // namespace cnavi
