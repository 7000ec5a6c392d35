// The start of a session's external model logic (StartExternalLogic, gdc_operations.h).
#include <cstring>
#include <string>

#include "modlnk/call_tables.h"
#include "modlnk/gdc_app.h"
#include "modlnk/gdc_node.h"
#include "modlnk/gdc_operations.h"
#include "qryset/qryset.h"

namespace modlnk {
namespace {

// The request's model code: a field of 4 characters that need not end with a NUL.
std::string modelCodeOf(Requete* request)
{
    char* code = NULL;
    if (!QREQ_GetModelInfo(request, NULL, &code, NULL, NULL) || !code) return std::string();
    return std::string(code, strnlen(code, sizeof request->modelCode));
}

// Resolves the standard attributes of the catalogue-access structure's eighth list, then
// the request's own.
bool resolveStandardAttributes(BLBXSESSION session, Requete* request)
{
    WORD counts[CATX_LIST_COUNT] = {};
    CatxModelBlock block;
    CatxHierEntry* hier = NULL;
    CatxVarCalcEntry* varCalc = NULL;
    CatxModelEntry* models = NULL;
    CatxCaractEntry* caracts = NULL;
    CatxAccEntry* accs = NULL;
    CatxRefEntry* refs = NULL;
    CatxSeventhEntry* seventh = NULL;
    StdAttrEntry* standards = NULL;
    if (!QREQ_GetStructCATXStd(request, counts, &block, &hier, &varCalc, &models, &caracts, &accs, &refs, &seventh,
                               &standards))
        return false;
    const std::string code = modelCodeOf(request);
    for (WORD i = 0; standards && i < counts[CATX_STD]; ++i)
        if (!ResolveStandardAttribute(session, code.c_str(), standards[i])) return false;
    SHORT count = 0;
    StdAttrEntry* entries = NULL;
    if (QREQ_GetAttributsStandards(request, &count, &entries) && entries)
        for (WORD i = 0; i < WORD(count); ++i)
            if (!ResolveStandardAttribute(session, code.c_str(), entries[i])) return false;
    return true;
}

} // namespace

bool StartExternalLogic(BLBXSESSION session, Requete* request, HWND parent)
{
    if (!resolveStandardAttributes(session, request)) return false;
    ExtModelState* state = NULL;
    if (!QREQ_InitModdspFromRequete(request, &state)) return false;
    const ModdspCalls& logic = moddsp();
    CGdcApp* app = application();
    DWORD flag = 0;
    const short status = parent ? logic.InitHwnd(session, parent, state, &flag, app->m_dwShowMessage)
                                : logic.Init(session, state, &flag, app->m_dwShowMessage);
    CGdcNode* node = status == 0 ? app->GetCurrentNode(session) : NULL;
    // The state is the logic's copy source only: it is freed on every road.
    QREQ_FreeModdspFromRequete(&state);
    if (!node) return false;
    node->m_dwInteractive = flag;
    if (flag == 0) {
        DWORD more = 0;
        WORD depth = 0;
        if (!AdvanceChain(session, more, depth)) return false;
    }
    return true;
}

} // namespace modlnk
