// The consultation settings of the task, the default catalogue and group, and the front
// of the ECAD characteristics file.
#include "catx/catx_settings_exports.h"

#include "catx/task_ecad.h"
#include "task_prologue.h"

#include <blobex/blobex.h>

namespace {

// Runs `body` on the active task of the calling process.
template <class Body> short withTask(Body body)
{
    CAdminTask* task = nullptr;
    const short status = catx::activeTask(task);
    return status != 0 ? status : body(*task);
}

} // namespace

extern "C" {

short CATX_CstrSetModVis(WORD visibility)
{
    return withTask([&](CAdminTask& task) -> short {
        if (visibility < CATX_MODVIS_FIRST || visibility > CATX_MODVIS_LAST) return -801;
        task.SetModVis(visibility);
        return 0;
    });
}

short CATX_CstrInqModVis(WORD* visibility)
{
    return withTask([&](CAdminTask& task) -> short {
        if (visibility != nullptr) *visibility = task.GetModVis();
        return 0;
    });
}

short CATX_CstrSetQtyVis(WORD visibility)
{
    return withTask([&](CAdminTask& task) -> short {
        if (visibility < VIS_QTY_NAMEFONC || visibility > VIS_NAMEFONC_FIXED) return -801;
        task.SetQtyVis(visibility);
        return 0;
    });
}

short CATX_CstrInqQtyVis(WORD* visibility)
{
    return withTask([&](CAdminTask& task) -> short {
        if (visibility != nullptr) *visibility = task.GetQtyVis();
        return 0;
    });
}

short CATX_CstrSetModeInterface(WORD mode)
{
    return withTask([&](CAdminTask& task) -> short {
        if (mode < CATX_MODE_INTERFACE_FIRST || mode > CATX_MODE_INTERFACE_LAST) return -801;
        task.SetModeInterface(WORD(mode - CATX_MODE_INTERFACE_FIRST + 1));
        BLBX_SetModeInterface(task.GetDbaSession(), short(mode - CATX_MODE_INTERFACE_FIRST));
        return 0;
    });
}

short CATX_CstrInqModeInterface(WORD* mode)
{
    return withTask([&](CAdminTask& task) -> short {
        const WORD stored = task.GetModeInterface();
        if (mode != nullptr)
            *mode = stored >= 2 && stored <= 5 ? WORD(CATX_MODE_INTERFACE_FIRST + stored - 1) : CATX_MODE_INTERFACE_FIRST;
        return 0;
    });
}

short CATX_CstrSetRefLang(DWORD, WORD language, DWORD)
{
    return withTask([&](CAdminTask& task) -> short {
        task.SetRefLang(language);
        return 0;
    });
}

short CATX_CstrInqRefLang(DWORD, DWORD, WORD* count, DWORD, WORD* language, WORD* language2)
{
    return withTask([&](CAdminTask& task) -> short {
        if (count != nullptr) *count = 1;
        if (language != nullptr) *language = task.GetRefLang();
        if (language2 != nullptr) *language2 = task.GetRefLang();
        return 0;
    });
}

short CATX_CstrSetWindowTtl(WORD code, LPCSTR title)
{
    return withTask([&](CAdminTask& task) -> short {
        const int index = code == CATX_TITLE_FIRST ? 0 : code == CATX_TITLE_SECOND ? 1 : code == CATX_TITLE_THIRD ? 2 : -1;
        if (index < 0) return -801;
        task.SetWindowTitle(index, title != nullptr ? title : "");
        return 0;
    });
}

short CATX_CstrSetFicHierVis(DWORD, LPCSTR fileName)
{
    return withTask([&](CAdminTask& task) -> short {
        return BLBX_SetVis(task.GetDbaSession(), fileName) == 0 ? 0 : -802;
    });
}

short CATX_CstrResetTree(DWORD)
{
    return withTask([](CAdminTask&) -> short { return 0; });
}

short CATX_CstrPdvSetDefaultGrp(LPCSTR code, DWORD)
{
    return withTask([&](CAdminTask& task) -> short {
        const short status = task.SetPdvDefaultGrp(code);
        return status == -900 ? -201 : status;
    });
}

short CATX_CstrPdvSetDefaultCat(LPCSTR code)
{
    return withTask([&](CAdminTask& task) -> short {
        const short status = task.SetPdvDefaultCat(code);
        return status == -900 ? -201 : status;
    });
}

short CATX_CstrInqPdvDefaultCat(DWORD)
{
    return withTask([](CAdminTask&) -> short { return 0; });
}

short CATX_CreateECAD(LPCSTR outputFile, LPCSTR iniFile, WORD count, const EcadReference* parts, WORD append)
{
    return withTask([&](CAdminTask& task) -> short {
        CString ini = iniFile != nullptr ? iniFile : "";
        if (ini.IsEmpty()) {
            const CString& root = task.GetPath();
            ini = root + (!root.IsEmpty() && root[root.GetLength() - 1] == '\\' ? "ecad.ini" : "\\ecad.ini");
        }
        if (ini.GetLength() > MAX_PATH) return -802;
        CTaskEcadCatalogues catalogues(task);
        CEcadWriter writer(outputFile, ini, catalogues);
        return short(writer.Run(count, parts, append));
    });
}

short CATX_CstrGetFirstUniteHal(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD) { return -999; }
short CATX_CstrGetNextUniteHal(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD) { return -999; }
short CATX_CstrPdvShowGrpAdmin(DWORD) { return -999; }
short CATX_CstrInqPdvGrp(DWORD, DWORD, DWORD, DWORD) { return -999; }
short CATX_CstrInqPdvNbGrp(DWORD, DWORD) { return -999; }
short CATX_CstrInqPdvDefaultGrp(DWORD, DWORD) { return -999; }
short CATX_CstrInqNbRefLang(DWORD, DWORD) { return -999; }

} // extern "C"
