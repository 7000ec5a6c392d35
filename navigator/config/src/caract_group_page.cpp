// The characteristic group page (see caract_group_page.h).
#include "cnavi/config/caract_group_page.h"

namespace cnavi {

IMPLEMENT_DYNAMIC(CCaractGroupPage, CDialog)

BOOL CCaractGroupPage::OnCmdMsg(UINT, int, void*, AFX_CMDHANDLERINFO*) { return TRUE; }

} // namespace cnavi
