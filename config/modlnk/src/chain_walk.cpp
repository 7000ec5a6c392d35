// The walk of a session's model chain in step with the external model logic:
// AdvanceChain forwards, StepBackChain backwards (gdc_operations.h).
#include "ihm_call.h"
#include "modlnk/call_tables.h"
#include "modlnk/gdc_app.h"
#include "modlnk/gdc_node.h"
#include "modlnk/gdc_operations.h"

namespace modlnk {
namespace {

// The model after `node` once its validation announced nothing: the next sibling of the
// node or of its nearest ancestor that has one; NULL at the end of the chain.
CGdcNode* followingModel(CGdcNode* node)
{
    while (node && !node->m_pNextSibling) node = node->m_pParent;
    return node ? node->m_pNextSibling : NULL;
}

// Makes the parent of `node` the current model, after dropping its children (`node`, its
// siblings and their subtrees); more = 1. Null, with more = 0, when `node` is the first.
CGdcNode* backToParent(CGdcApp* app, BLBXSESSION session, CGdcNode* node, DWORD& more)
{
    CGdcNode* parent = node->m_pParent;
    more = parent ? 1 : 0;
    if (!parent) return NULL;
    parent->DeleteChildren();
    app->SetCurrentNode(session, parent);
    return parent;
}

// Creates the `count` announced sub-models of `node` in their order; the first of them.
CGdcNode* addSubModels(CGdcNode* node, WORD count)
{
    node->m_wNbSubModels = count;
    CGdcNode* first = node->AddChild();
    CGdcNode* last = first;
    for (WORD i = 1; i < count; ++i) last = last->AddSibling();
    return first;
}

} // namespace

bool AdvanceChain(BLBXSESSION session, DWORD& more, WORD& depth)
{
    CGdcApp* app = application();
    const ModdspCalls& logic = moddsp();
    // The current model is kept here while models that need no user are passed over, and
    // given back to the session's state whenever the walk stops.
    CGdcNode* node = app->GetCurrentNode(session);
    if (!node) return false;
    const auto stopAt = [&](CGdcNode* current, bool result) {
        app->SetCurrentNode(session, current);
        return result;
    };
    for (;;) {
        WORD count = 0;
        if (logic.Ok(session, &count) != 0) return stopAt(node, false);
        CGdcNode* candidate = count > 0 ? addSubModels(node, count) : followingModel(node);
        if (!candidate) {
            more = 0;
            return stopAt(node, true);
        }
        depth = candidate->m_wDepth;
        DWORD flag = 0;
        if (logic.GetNextMod(session, &flag) != 0) {
            // The external logic has no model for the candidate: its level is dropped and
            // the logic goes back to the candidate's parent.
            if (!backToParent(app, session, candidate, more)) return stopAt(node, true);
            logic.Cancel(session);
            flag = 0;
            logic.GetNextMod(session, &flag);
            if (flag == 0) StepBackChain(session, more);
            return false;
        }
        more = 1;
        node = candidate;
        node->m_dwInteractive = flag;
        if (flag != 0) {
            BLBX_RdmCloseDb(session);
            return stopAt(node, true);
        }
        // The model needs nothing from the user: it is validated at once.
    }
}

bool StepBackChain(BLBXSESSION session, DWORD& more)
{
    CGdcApp* app = application();
    const ModdspCalls& logic = moddsp();
    for (;;) {
        if (logic.Cancel(session) != 0) return false;
        CGdcNode* node = app->GetCurrentNode(session);
        if (!node) return false;
        CGdcNode* parent = backToParent(app, session, node, more);
        if (!parent) return true;
        // Models that need no user are stepped over backwards too.
        if (parent->m_dwInteractive != 0) {
            DWORD flag = 0;
            return logic.GetNextMod(session, &flag) == 0;
        }
    }
}

bool IsModelInputValid(BLBXSESSION session)
{
    CGdcApp* app = application();
    if (app->UiDepth(session) == 0) return true;
    return callOrZero(ihm().AreQuantNomfValid, app->GetCurrentUiId(session)) != 0;
}

} // namespace modlnk
