// The sheet's title block: a symbol of a library file whose LONG attributes "XFORMAT" and
// "YFORMAT" give the paper format, in tenths of which the work rectangle is drawn.
#include "drawdocs/doc_folio.h"

#include "folio_support.h"

using namespace folio_support;

BOOL CDocFolio::SetFdp(const char* libraryFile, const DWORD* symbol) {
    LibraryFile library(libraryFile);
    if (!library)
        return FALSE;
    if (symbol == nullptr || *symbol == 0 || *symbol == DWORD(-1))
        return FALSE;
    char name[16] = {};
    if (BG_SymGetDef(library.handle(), *symbol, name, nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
        return FALSE;
    if (FL_EdtDefFdp(m_wFolio, library.handle(), name, nullptr) != 0)
        return FALSE;
    LONG x = 0, y = 0;
    if (!ReadLongDefault(library.handle(), *symbol, "XFORMAT", &x) ||
        !ReadLongDefault(library.handle(), *symbol, "YFORMAT", &y))
        return FALSE;
    const RECT work{-38, 10 * y + 113, 10 * x + 37, -38};
    return SetRectWork(&work);
}
