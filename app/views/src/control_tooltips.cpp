// Control tooltips from the string table.
#include "views/control_tooltips.h"

#include "framework/nls_string.h"

#include <cstring>

namespace views {

BOOL RemplirBulleControle(NMHDR* pNMHDR, LRESULT* pResult) {
    auto* info = reinterpret_cast<TOOLTIPTEXTA*>(pNMHDR);
    UINT_PTR id = pNMHDR->idFrom;
    if (info->uFlags & TTF_IDISHWND) id = UINT_PTR(::GetDlgCtrlID(reinterpret_cast<HWND>(id)));
    if (id == 0) return FALSE;
    const CString texte = TexteTraduit(UINT(id));
    std::memset(info->szText, 0, sizeof info->szText);
    std::strncpy(info->szText, texte, sizeof info->szText - 1);
    if (pResult) *pResult = 0;
    return TRUE;
}

}  // namespace views
