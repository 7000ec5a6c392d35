// The document template: the resource library's menu of its id, translated, and the
// accelerators of the same id.
#include "framework/dezorodo_app.h"

#include "framework/nls_string.h"

IMPLEMENT_DYNAMIC(CDezorodoDocTemplate, CMultiDocTemplate)

void CDezorodoDocTemplate::LoadTemplate() {
    CMultiDocTemplate::LoadTemplate();
    HINSTANCE resources = AfxGetResourceHandle();
    HMENU menu = ::LoadMenu(resources, MAKEINTRESOURCE(m_nIDResource));
    if (menu) {
        CNlsMenu::TraduireMenu(menu, resources, m_nIDResource);
        if (m_hMenuShared) ::DestroyMenu(m_hMenuShared);
        m_hMenuShared = menu;
    }
    if (HACCEL accelerators = ::LoadAccelerators(resources, MAKEINTRESOURCE(m_nIDResource))) m_hAccelTable = accelerators;
}
