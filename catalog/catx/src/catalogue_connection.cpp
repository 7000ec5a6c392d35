// Connecting and disconnecting catalogues: through the consultation dialog (interactive)
// or from arguments (silent), and the permission and limit functions, not available.
#include "catx/catx_exports.h"

#include "catalogue_records.h"
#include "catx/consult_dialogs.h"
#include "catx_module.h"
#include "catx_settings.h"
#include "task_prologue.h"

using namespace catx;

namespace {

enum : WORD {
    ModeConnect = 1140,
    ModeDisconnect = 1141,
    ConsultModify = 1150,
    ConsultView = 1151,
};

bool accessMode(WORD access) { return access >= 1120 && access <= 1122; }
bool rightsCode(WORD rights) { return rights >= 1130 && rights <= 1132; }
bool dialogRights(WORD rights) { return rights == 1131 || rights == 1132; }

// The task after making the caller's window the owner of the library's dialogs.
CAdminTask* windowTask(HWND window)
{
    if (CCatxApp* app = catxApp()) app->SetMainWnd(window);
    return callerTask();
}

// The connection kind of a type for the main connection exports (0: refused).
int mainKind(WORD type)
{
    switch (type) {
    case TypeCatalogue: return CATX_KIND_BY_DIRECTORY;
    case TypeAdditional: return CATX_KIND_ADDITIONAL;
    case TypeMainCatalogue: return CATX_KIND_CATALOGUE;
    case TypeChapter: return CATX_KIND_CHAPTER;
    case TypeStandard: return CATX_KIND_STANDARD;
    case TypeFurtherBase: return CATX_KIND_FURTHER_BASE;
    default: return 0;
    }
}

// The connection kind of a type for the base exports (0: refused).
int baseKind(WORD type)
{
    switch (type) {
    case TypeArticleBase: return CATX_KIND_ARTICLE_BASE;
    case TypeSymbolBase: return CATX_KIND_SYMBOL_BASE;
    case TypeFurtherBase: return CATX_KIND_FURTHER_BASE;
    default: return 0;
    }
}

// Shows the consultation dialog; without dialogs it is as if the user cancelled.
void consult(CAdminTask& task, UINT titleKey, UINT titleFallback, BOOL modify, BOOL connect)
{
    CCatxApp* app = catxApp();
    CCatxConsultDialogs* dialogs = app != nullptr ? app->GetConsultDialogs() : nullptr;
    if (dialogs == nullptr) return;
    CatxConsultRequest request{&task, readTitle(task.GetResourceFile(), titleKey, titleFallback), task.GetTreeDir(),
                               modify, connect};
    dialogs->Consult(request);
}

// A base connection or disconnection under its parent (catalogue, chapter or additional
// catalogue). `directory` null: the base's folder is the parent's folder and the name.
short connectBase(CAdminTask& task, WORD mode, LPCSTR parent, LPCSTR baseCode, LPCSTR directory, int kind)
{
    CResBlocCat* list = task.GetCatBloc();
    if (list == nullptr) {
        if (task.LoadCatBloc() != 0) return -201;
        list = task.GetCatBloc();
    }
    if (list == nullptr) return -201;
    CWordArray kinds;
    list->FindKinds(parent, kinds);
    const int first = kinds.GetSize() > 0 ? kinds[0] : 0;
    const bool maker = first == CATX_KIND_CATALOGUE || first == CATX_KIND_CHAPTER;
    const bool additional = first == CATX_KIND_ADDITIONAL;
    if (!maker && !additional) return -201;
    const int useKind = additional ? kind + 100 : kind;
    int done = 0;
    if (mode == ModeDisconnect) {
        done = task.DeconnectCat(useKind, baseCode, parent, nullptr);
    } else {
        CString folder = directory != nullptr ? CString(directory) : CString();
        if (directory == nullptr) {
            CString name, path;
            BOOL visible = FALSE, addOn = FALSE, flag = FALSE;
            WORD d1 = 0, d2 = 0, d3 = 0;
            bool found = false;
            if (additional)
                found = list->GetAddInfo(parent, name, path, visible, d3, d2, d1);
            else if (first == CATX_KIND_CATALOGUE)
                found = list->GetCatInfo(parent, name, path, visible, d3, d2, d1, addOn, flag);
            else
                found = list->GetChapInfo(task.GroupOf(parent), parent, name, path, visible, d3, d2, d1, flag);
            if (!found) return -201;
            folder = path + "\\" + (baseCode != nullptr ? baseCode : "");
        }
        if (!additional && kind == CATX_KIND_FURTHER_BASE && directory != nullptr)
            done = task.ConnectCat(kind, folder, baseCode, parent);
        else
            done = task.ConnectCat(useKind, folder, parent, nullptr);
    }
    if (done != 1) return -201;
    task.LoadCatBloc();
    return 0;
}

} // namespace

extern "C" {

CATX_EXPORT short CATX_CatConsult(HWND window, WORD mode)
{
    CAdminTask* task = windowTask(window);
    if (task == nullptr) return -1;
    if (task->GetDbmsState() == CATX_DBMS_INACTIVE) return -2;
    if (mode != ConsultModify && mode != ConsultView) return -802;
    consult(*task, IDS_CATX_KEY_TITLE_CONSULT, IDS_CATX_TITLE_CONSULT, task->IsAdmin() || mode == ConsultModify, FALSE);
    return 0;
}

CATX_EXPORT short CATX_CatConnect(HWND window, WORD access, WORD rights)
{
    CAdminTask* task = windowTask(window);
    if (task == nullptr) return -1;
    if (!accessMode(access)) return -802;
    if (!dialogRights(rights)) return -803;
    consult(*task, IDS_CATX_KEY_TITLE_CONNECT, IDS_CATX_TITLE_CONNECT, task->IsAdmin(), TRUE);
    task->LoadCatBloc();
    return 0;
}

CATX_EXPORT short CATX_CatSubConnect(HWND window, DWORD, WORD rights)
{
    CAdminTask* task = windowTask(window);
    if (task == nullptr) return -1;
    if (!dialogRights(rights)) return -803;
    consult(*task, IDS_CATX_KEY_TITLE_CONNECT, IDS_CATX_TITLE_CONNECT, TRUE, TRUE);
    task->LoadCatBloc();
    return 0;
}

CATX_EXPORT short CATX_CatConnectGrpInt(HWND window, WORD mode, LPCSTR group, LPCSTR code, WORD type,
                                        LPCSTR directory, WORD access, WORD rights)
{
    CAdminTask* task = windowTask(window);
    if (task == nullptr) return -1;
    if (mode != ModeConnect && mode != ModeDisconnect) return -802;
    const int kind = mainKind(type);
    if (kind == 0) return -205;
    int done = 0;
    if (mode == ModeConnect) {
        if (!accessMode(access)) return -806;
        done = task->ConnectCat(kind, directory, code, group);
    } else {
        if (!rightsCode(rights)) return -807;
        done = task->DeconnectCat(kind, code, group, nullptr);
    }
    // Anything but a done connection is a failure, the missing catalogue list included.
    return done == 1 ? 0 : -201;
}

CATX_EXPORT short CATX_CatConnectInt(HWND window, WORD mode, LPCSTR code, WORD type, LPCSTR directory, WORD access,
                                     WORD rights)
{
    return CATX_CatConnectGrpInt(window, mode, "", code, type, directory, access, rights);
}

CATX_EXPORT short CATX_CatSubConnectInt(HWND window, WORD mode, LPCSTR parent, LPCSTR baseName, WORD type,
                                        WORD rights)
{
    CAdminTask* task = windowTask(window);
    if (task == nullptr) return -1;
    if (mode != ModeConnect && mode != ModeDisconnect) return -802;
    if (mode == ModeDisconnect && !rightsCode(rights)) return -806;
    const int kind = baseKind(type);
    if (kind == 0) return -210;
    return connectBase(*task, mode, parent, baseName, nullptr, kind);
}

CATX_EXPORT short CATX_CatSubConnectInt2(HWND window, WORD mode, LPCSTR parent, LPCSTR baseCode, LPCSTR directory,
                                         WORD type)
{
    CAdminTask* task = windowTask(window);
    if (task == nullptr) return -1;
    if (mode != ModeConnect && mode != ModeDisconnect) return -802;
    const int kind = baseKind(type);
    if (kind == 0) return -210;
    return connectBase(*task, mode, parent, baseCode, directory != nullptr ? directory : "", kind);
}

CATX_EXPORT short CATX_CatSetPerm(DWORD, DWORD) { return -999; }
CATX_EXPORT short CATX_CatSetTypPerm(DWORD, DWORD, DWORD) { return -999; }
CATX_EXPORT short CATX_CatSetConnectPerm(DWORD, DWORD, DWORD) { return -999; }
CATX_EXPORT short CATX_CatSetSubConnectPerm(DWORD, DWORD, DWORD, DWORD) { return -999; }
CATX_EXPORT short CATX_CatSetNbMaxSubConnect(DWORD, DWORD) { return -999; }
CATX_EXPORT short CATX_CatInqTyp(DWORD, DWORD, DWORD) { return -999; }
CATX_EXPORT short CATX_CatInqNbTyp(DWORD) { return -999; }
CATX_EXPORT short CATX_CatInqConnectPerm(DWORD, DWORD, DWORD, DWORD) { return -999; }
CATX_EXPORT short CATX_CatInqNbConnectPerm(DWORD, DWORD) { return -999; }
CATX_EXPORT short CATX_CatInqNbMaxConnect(DWORD, DWORD) { return -999; }
CATX_EXPORT short CATX_CatInqNbMaxSubConnect(DWORD, DWORD) { return -999; }

} // extern "C"
