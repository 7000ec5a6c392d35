// The document template: the resource library's menu of its id, translated, and the
// accelerators of the same id.
#include "framework/dezorodo_app.h"

#include "langset/langset.h"

IMPLEMENT_DYNAMIC(CDezorodoDocTemplate, CMultiDocTemplate)

void CDezorodoDocTemplate::LoadTemplate() {
    CMultiDocTemplate::LoadTemplate();
    HINSTANCE resources = AfxGetResourceHandle();
    HMENU menu = ::LoadMenu(resources, MAKEINTRESOURCE(m_nIDResource));
    if (menu) {
        NlsDefTranslateMenuInst(resources, m_nIDResource, menu);
        if (m_hMenuShared) ::DestroyMenu(m_hMenuShared);
        m_hMenuShared = menu;
    }
    if (HACCEL accelerators = ::LoadAccelerators(resources, MAKEINTRESOURCE(m_nIDResource))) m_hAccelTable = accelerators;
}
