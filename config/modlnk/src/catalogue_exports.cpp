// The catalogue session and what the choice guide reads of the catalogue list: the
// database folder of a catalogue (of its first chapter when it has chapters) and its name
// and version text.
#include <cstring>

#include "catx/res_bloc_cat.h"
#include "modlnk/gdc_app.h"
#include "modlnk/modlnk.h"

namespace {

// Kinds of BLBX_CatNameVersion.
constexpr WORD kKindCatalogue = 1;
constexpr WORD kKindChapter = 2;
// QGDC_GetCatNameVersion's answer when the catalogue list cannot be read.
constexpr LONG kCatalogueListUnread = -1;

// Where a catalogue's database lives: the folder of its first chapter in the catalogue
// list, else its own.
struct CatalogueFolder {
    bool listRead = false;
    bool found = false;
    WORD kind = kKindCatalogue;
    CString path;
};

CatalogueFolder findCatalogueFolder(BLBXSESSION session, LPCSTR code)
{
    CatalogueFolder folder;
    CResBlocCat list;
    if (BLBX_GetCat(session, BLBX_ALLOCATE, list.GetResultSizePtr(), list.GetResultPtr()) != 0) return folder;
    folder.listRead = true;
    CStringArray chapters, names;
    CString name;
    BOOL visible = FALSE, flag = FALSE, addOn = FALSE;
    WORD date3 = 0, date2 = 0, date1 = 0;
    if (list.GetChapList(code, chapters, names) > 0) {
        folder.kind = kKindChapter;
        folder.found = list.GetChapInfo(code, chapters[0], name, folder.path, visible, date3, date2, date1, flag);
    } else {
        folder.found = list.GetCatInfo(code, name, folder.path, visible, date3, date2, date1, addOn, flag);
    }
    return folder;
}

} // namespace

extern "C" {

LONG QGDC_BeginConsult(BLBXSESSION* session, LPCSTR directory, LPCSTR resource, LPCSTR application)
{
    if (BLBX_Begin(directory, application, session) != 0) return 0;
    BLBX_SetResource(*session, resource);
    return 1;
}

LONG QGDC_EndConsult(BLBXSESSION* session) { return BLBX_End(session) == 0 ? 1 : 0; }

LONG QGDC_GetDataBasePath(BLBXSESSION session, LPCSTR code, WORD length, LPSTR buffer)
{
    if (!buffer || length == 0) return 0;
    memset(buffer, 0, length);
    if (!code) return 0;
    const CatalogueFolder folder = findCatalogueFolder(session, code);
    // A folder cut to the buffer would name another folder: it is given whole or not at all.
    if (!folder.found || size_t(folder.path.GetLength()) >= length) return 0;
    memcpy(buffer, LPCSTR(folder.path), size_t(folder.path.GetLength()));
    return 1;
}

LONG QGDC_GetCatNameVersion(BLBXSESSION session, LPCSTR code, LPSTR text)
{
    if (!text) return 0;
    const CatalogueFolder folder = findCatalogueFolder(session, code ? code : "");
    if (!folder.listRead) return kCatalogueListUnread;
    return BLBX_CatNameVersion(session, folder.kind, folder.path, text);
}

LONG QGDC_ExistFile(BLBXSESSION session, IhmValue, WORD) { return BLBX_ExistFile(session); }

LONG QGDC_CopyFile(BLBXSESSION session, IhmValue, WORD, IhmValue, IhmValue) { return BLBX_CopyFile(session); }

LONG QGDC_ShowMessage(DWORD value)
{
    modlnk::application()->m_dwShowMessage = value;
    return 1;
}

} // extern "C"
