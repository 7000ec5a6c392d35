// The choice guide's application object: one per loaded library. It keeps, for every
// catalogue session of the process, the stack of model-UI ids (the last is the current
// model UI) and the current node of the model chain, and, for all sessions together, the
// solution list, the show-message setting and the three result buffers.
#pragma once

#include <afxwin.h>

#include "blobex/blobex.h"

class CGdcNode;

class BUSPLAN_EXPORT CGdcApp : public CWinApp {
public:
    CGdcApp();
    ~CGdcApp() override;

    // Allocates the three result buffers.
    BOOL InitInstance() override;
    // Frees the buffers and every session's chain and id stack.
    int ExitInstance() override;

    // The session's current node, NULL when it has no chain.
    CGdcNode* GetCurrentNode(BLBXSESSION session) const;
    void SetCurrentNode(BLBXSESSION session, CGdcNode* node);
    // Starts a chain with a root node and an empty id stack, deleting what they replace.
    CGdcNode* StartChain(BLBXSESSION session);
    // Deletes the session's chain and id stack.
    void DropSession(BLBXSESSION session);
    BOOL HasChain(BLBXSESSION session) const { return GetCurrentNode(session) != NULL; }

    // The top of the session's id stack; 0 when it has none.
    DWORD GetCurrentUiId(BLBXSESSION session) const;
    // Takes a new id from the configuration user interface and pushes it; 0 (no id taken)
    // when the session has no stack.
    DWORD PushUiId(BLBXSESSION session);
    void PopUiId(BLBXSESSION session);
    // Ids on the session's stack.
    int UiDepth(BLBXSESSION session) const;

    CStringList m_solutions;
    DWORD m_dwShowMessage;
    BYTE* m_pCaractBuffer;
    BYTE* m_pCaractGraphBuffer;
    BYTE* m_pOngletBuffer;

private:
    CPtrArray* idStack(BLBXSESSION session) const;
    void dropIdStack(BLBXSESSION session);
    void dropChain(BLBXSESSION session);

    CMapPtrToPtr m_mapIdStacks;  // session -> CPtrArray of ids
    CMapPtrToPtr m_mapNodes;     // session -> current CGdcNode
    CMapPtrToPtr m_mapRoots;     // session -> first CGdcNode: a deep chain is freed without the climb to it
};

// Bytes of each result buffer: QGDC_LIST_CAPACITY records of 42 bytes.
#define GDC_RESULT_BUFFER_SIZE 1344

namespace modlnk {
// The library's application object; NULL outside its load.
BUSPLAN_EXPORT CGdcApp* application();
} // namespace modlnk
