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

// The code that names the model's catalogue for its standard value texts: the request's
// model code (a chapter or catalogue code), else its catalogue code. Both are fields of 4
// characters that need not end with a NUL.
std::string valueTextOwnerOf(Requete* request)
{
    char* catalogue = NULL;
    char* model = NULL;
    if (!QREQ_GetModelInfo(request, &catalogue, &model, NULL, NULL)) return std::string();
    const std::string modelCode = model ? std::string(model, strnlen(model, sizeof request->modelCode)) : "";
    if (!modelCode.empty()) return modelCode;
    return catalogue ? std::string(catalogue, strnlen(catalogue, sizeof request->catCode)) : "";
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
    const std::string code = valueTextOwnerOf(request);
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
