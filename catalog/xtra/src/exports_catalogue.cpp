// Exports of the catalogue as a whole: opening and closing, its state, the tree state
// files, the exchange files, the caption file, the article data file and the views of
// the result columns.
#include <cstring>

#include "export_checks.h"
#include "prdx/prdx.h"
#include "xtra/xtra_app.h"

using namespace xtra;

namespace {

// The result columns one id of XTRA_SetVisData stands for (a group id for several).
std::vector<WORD> columnsOf(WORD column)
{
    switch (column) {
    case 406: return {400, 402, 404};
    case 407: return {401, 403, 405};
    case 408: return {400, 401, 402, 403, 404, 405};
    case 416: return {410, 411, 412, 413, 414, 415};
    case 417: return {400, 401, 402, 403, 404, 405, 410, 411, 412, 413, 414, 415};
    default: return {column};
    }
}

bool singleColumn(WORD column) { return (column >= 400 && column <= 405) || (column >= 410 && column <= 415); }

} // namespace

extern "C" {

short XTRA_OpenActivCat(LONG key, const XtraOpenRecord* open, WORD baseCount, const XtraArticleBaseRecord* bases,
                        WORD mode, const char* taskName)
{
    short status = 0;
    if (openCatalogue(key, status) != nullptr) return XTRA_ERR_ALREADY_OPEN;
    if (open == nullptr) return XTRA_ERR_DATABASE;
    const size_t codeLength = strnlen(open->code, sizeof open->code);
    if (codeLength == 0 || codeLength > 3) return XTRA_ERR_DATABASE;
    if (mode == XTRA_MODE_READ_NO_BASE || mode == XTRA_MODE_WRITE_NO_BASE) {
        mode = mode == XTRA_MODE_READ_NO_BASE ? XTRA_MODE_READ : XTRA_MODE_WRITE;
        baseCount = 0;
    }
    if (mode != XTRA_MODE_READ && mode != XTRA_MODE_WRITE) return XTRA_ERR_MODE;
    return openWith(key, reinterpret_cast<const BYTE*>(open), baseCount, reinterpret_cast<const BYTE*>(bases), mode,
                    taskName);
}

short XTRA_CloseActivCat(LONG key)
{
    short status = 0;
    if (openCatalogue(key, status) == nullptr) return status;
    xtraApp()->CloseCatalogue(key);
    return 0;
}

short XTRA_InqActivCat(LONG key, WORD* mode, char* code)
{
    if (mode != nullptr) *mode = XTRA_MODE_CLOSED;
    if (code != nullptr) code[0] = 0;
    short status = 0;
    const CAddCatalogue* catalogue = openCatalogue(key, status);
    if (catalogue == nullptr) return 0;
    if (mode != nullptr) *mode = catalogue->GetOpenMode();
    // The code field of the callers' records: at most 3 characters and the NUL.
    if (code != nullptr) setFieldText(reinterpret_cast<BYTE*>(code), 4, catalogue->GetIdentity().m_strCode);
    return 0;
}

short XTRA_LoadTree(LONG key, WORD format, const char* fileName)
{
    short status = 0;
    CAddCatalogue* catalogue = openCatalogue(key, status);
    if (catalogue == nullptr) return status;
    if (format != XTRA_TREE_HIER) return XTRA_ERR_FORMAT;
    return catalogue->LoadTree(fileName);
}

short XTRA_SaveTree(LONG key, WORD format, const char* fileName)
{
    short status = 0;
    CAddCatalogue* catalogue = openCatalogue(key, status);
    if (catalogue == nullptr) return status;
    if (format != XTRA_TREE_HIER) return XTRA_ERR_FORMAT;
    return catalogue->SaveTree(fileName);
}

short XTRA_ExportRef(LONG key, HWND window, const char* file, const char* formatFile)
{
    short status = 0;
    CAddCatalogue* catalogue = openCatalogue(key, status);
    if (catalogue == nullptr) return status;
    if (const short refused = takeWindow(window)) return refused;
    return catalogue->ExportRef(window, file, formatFile);
}

short XTRA_ImportRef(LONG key, HWND window, const char* file, const char* formatFile)
{
    short status = 0;
    CAddCatalogue* catalogue = openCatalogue(key, status);
    if (catalogue == nullptr) return status;
    if (const short refused = checkWritable(*catalogue)) return refused;
    if (const short refused = takeWindow(window)) return refused;
    return catalogue->ImportRef(window, file, formatFile);
}

short XTRA_SetResource(LONG key, const char* fileName)
{
    short status = 0;
    CAddCatalogue* catalogue = openCatalogue(key, status);
    if (catalogue == nullptr) return status;
    catalogue->SetResource(fileName);
    if (catalogue->IsRegistered() && fileName != nullptr)
        PRDXADD_SetResource(catalogue->GetNumber(), catalogue->GetCode(), fileName);
    return 0;
}

short XTRA_SetFileDataArticle(LONG key, const char* fileName)
{
    short status = 0;
    CAddCatalogue* catalogue = openCatalogue(key, status);
    if (catalogue == nullptr) return status;
    catalogue->SetArticleDataFile(fileName);
    return 0;
}

short XTRA_SetVisData(LONG key, WORD view, WORD column)
{
    short status = 0;
    CAddCatalogue* catalogue = openCatalogue(key, status);
    if (catalogue == nullptr) return status;
    if (const short refused = checkWritable(*catalogue)) return refused;
    if (view != XTRA_VIEW_SHOWN && view != XTRA_VIEW_HIDDEN) return XTRA_ERR_FORMAT;
    if (column < 400 || column > 417 || column == 409) return XTRA_ERR_MODE;
    for (WORD each : columnsOf(column))
        if (!catalogue->SetColumnVis(view, each)) return XTRA_ERR_DB;
    return 0;
}

short XTRA_GetVisData(LONG key, WORD column, WORD* view)
{
    short status = 0;
    CAddCatalogue* catalogue = openCatalogue(key, status);
    if (catalogue == nullptr) return status;
    if (!singleColumn(column)) return XTRA_ERR_FORMAT;
    WORD found = XTRA_VIEW_SHOWN;
    catalogue->GetColumnVis(column, &found);
    if (view != nullptr) *view = found;
    return 0;
}

} // extern "C"
