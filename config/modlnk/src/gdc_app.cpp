// The application object's per-session state (gdc_app.h).
#include "modlnk/gdc_app.h"

#include <cstdint>

#include "ihm_call.h"
#include "modlnk/call_tables.h"
#include "modlnk/gdc_node.h"

namespace {

void* keyOf(BLBXSESSION session) { return reinterpret_cast<void*>(uintptr_t(session)); }

} // namespace

CGdcApp::CGdcApp()
    : CWinApp("Modlnk"), m_dwShowMessage(1), m_pCaractBuffer(NULL), m_pCaractGraphBuffer(NULL), m_pOngletBuffer(NULL)
{
}

CGdcApp::~CGdcApp() { ExitInstance(); }

BOOL CGdcApp::InitInstance()
{
    m_pCaractBuffer = new BYTE[GDC_RESULT_BUFFER_SIZE]();
    m_pCaractGraphBuffer = new BYTE[GDC_RESULT_BUFFER_SIZE]();
    m_pOngletBuffer = new BYTE[GDC_RESULT_BUFFER_SIZE]();
    return TRUE;
}

int CGdcApp::ExitInstance()
{
    delete[] m_pCaractBuffer;
    delete[] m_pCaractGraphBuffer;
    delete[] m_pOngletBuffer;
    m_pCaractBuffer = m_pCaractGraphBuffer = m_pOngletBuffer = NULL;
    // Sessions the callers never ended are freed with the library.
    while (!m_mapNodes.IsEmpty() || !m_mapIdStacks.IsEmpty()) {
        CMapPtrToPtr& map = m_mapNodes.IsEmpty() ? m_mapIdStacks : m_mapNodes;
        POSITION pos = map.GetStartPosition();
        void* key = NULL;
        void* value = NULL;
        map.GetNextAssoc(pos, key, value);
        DropSession(BLBXSESSION(reinterpret_cast<uintptr_t>(key)));
    }
    m_solutions.RemoveAll();
    return 0;
}

CGdcNode* CGdcApp::GetCurrentNode(BLBXSESSION session) const
{
    void* node = NULL;
    return m_mapNodes.Lookup(keyOf(session), node) ? static_cast<CGdcNode*>(node) : NULL;
}

void CGdcApp::SetCurrentNode(BLBXSESSION session, CGdcNode* node) { m_mapNodes.SetAt(keyOf(session), node); }

CGdcNode* CGdcApp::StartChain(BLBXSESSION session)
{
    DropSession(session);
    CGdcNode* root = new CGdcNode;
    m_mapNodes.SetAt(keyOf(session), root);
    m_mapRoots.SetAt(keyOf(session), root);
    m_mapIdStacks.SetAt(keyOf(session), new CPtrArray);
    return root;
}

void CGdcApp::DropSession(BLBXSESSION session)
{
    dropIdStack(session);
    dropChain(session);
}

void CGdcApp::dropChain(BLBXSESSION session)
{
    void* root = NULL;
    m_mapRoots.Lookup(keyOf(session), root);
    m_mapRoots.RemoveKey(keyOf(session));
    m_mapNodes.RemoveKey(keyOf(session));
    if (!root) return;
    static_cast<CGdcNode*>(root)->DeleteSubtree();
    delete static_cast<CGdcNode*>(root);
}

CPtrArray* CGdcApp::idStack(BLBXSESSION session) const
{
    void* stack = NULL;
    return m_mapIdStacks.Lookup(keyOf(session), stack) ? static_cast<CPtrArray*>(stack) : NULL;
}

void CGdcApp::dropIdStack(BLBXSESSION session)
{
    delete idStack(session);
    m_mapIdStacks.RemoveKey(keyOf(session));
}

DWORD CGdcApp::GetCurrentUiId(BLBXSESSION session) const
{
    const CPtrArray* stack = idStack(session);
    if (!stack || stack->GetSize() == 0) return 0;
    return DWORD(reinterpret_cast<uintptr_t>(stack->GetAt(stack->GetSize() - 1)));
}

DWORD CGdcApp::PushUiId(BLBXSESSION session)
{
    CPtrArray* stack = idStack(session);
    if (!stack) return 0;
    const DWORD id = modlnk::callOrZero(modlnk::ihm().GetNewIdIhm);
    stack->Add(reinterpret_cast<void*>(uintptr_t(id)));
    return id;
}

void CGdcApp::PopUiId(BLBXSESSION session)
{
    CPtrArray* stack = idStack(session);
    if (stack && stack->GetSize() > 0) stack->RemoveAt(stack->GetSize() - 1);
}

int CGdcApp::UiDepth(BLBXSESSION session) const
{
    const CPtrArray* stack = idStack(session);
    return stack ? int(stack->GetSize()) : 0;
}
