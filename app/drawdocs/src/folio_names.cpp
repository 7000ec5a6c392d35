// The 22 sheet names: creating sheet documents, the logic layer's switches, the title
// block, the standard list, the selected symbol's attributes, the page grid and the debug
// dump. A name this table does not know is answered by the decor names.
#include "drawdocs/folio_names.h"

#include "drawdocs/choix_fdp_dlg.h"
#include "drawdocs/decor_names.h"
#include "drawdocs/doc_folio_dl.h"
#include "drawdocs/doc_names.h"
#include "folio_support.h"
#include "name_cells.h"

#include <bpres_drawdocs_sheet_ids.h>
#include <symlib/symlib.h>

#include <iterator>
#include <new>

namespace {

using namespace name_cells;

CDocFolio* Folio() { return dynamic_cast<CDocFolio*>(GetActiveDocument()); }
CDocFolioDl* FolioDl() { return dynamic_cast<CDocFolioDl*>(GetActiveDocument()); }

// Failure without a sheet document; else the operation's answer.
template <typename Document, typename Call> ActionStatus* With(Document* document, Call call) {
    if (document == nullptr)
        return ActionEchouee();
    return ActionResultat(call(*document) ? TRUE : FALSE);
}

template <typename Call> ActionStatus* WithFolio(Call call) { return With(Folio(), call); }

ActionStatus* FolCreate(MonitorCell) {
    return ActionValeur(reinterpret_cast<MonitorCell>(new (std::nothrow) CDocFolio));
}

ActionStatus* FolDlCreate(MonitorCell check) {
    int checkPages = 0;
    if (!ReadInt(check, &checkPages))
        return ActionEchouee();
    return ActionValeur(reinterpret_cast<MonitorCell>(new (std::nothrow) CDocFolioDl(checkPages)));
}

ActionStatus* FolGetLogicVisible() { return WithFolio([](CDocFolio& d) { return d.GetLogicVisible(); }); }
ActionStatus* FolGetLogicActive() { return WithFolio([](CDocFolio& d) { return d.GetLogicActive(); }); }

ActionStatus* FolSetLogicVisible(MonitorCell flag, MonitorCell area) {
    int visible = 0;
    if (!ReadInt(flag, &visible))
        return ActionEchouee();
    return WithFolio([&](CDocFolio& d) { return d.SetLogicVisible(visible, Points(area)); });
}

ActionStatus* FolSetLogicActive(MonitorCell flag, MonitorCell area) {
    int active = 0;
    if (!ReadInt(flag, &active))
        return ActionEchouee();
    return WithFolio([&](CDocFolio& d) { return d.SetLogicActive(active, Points(area)); });
}

ActionStatus* FolSetFdp(MonitorCell library, MonitorCell symbol) {
    return WithFolio([&](CDocFolio& d) { return d.SetFdp(As<const char>(library), As<const DWORD>(symbol)); });
}

ActionStatus* FolSetObjAttributes(MonitorCell names, MonitorCell values, MonitorCell kinds, MonitorCell aspects,
                                  MonitorCell area) {
    return WithFolio([&](CDocFolio& d) {
        return d.SetObjAttributes(As<CStringArray>(names), As<CStringArray>(values), As<CWordArray>(kinds),
                                  As<CWordArray>(aspects), Points(area));
    });
}

ActionStatus* FolGetObjAttributes(MonitorCell names, MonitorCell values, MonitorCell kinds, MonitorCell aspects,
                                  MonitorCell current, MonitorCell picture) {
    return WithFolio([&](CDocFolio& d) {
        HMETAFILE metafile = nullptr;
        const BOOL done = d.GetObjAttributes(As<CStringArray>(names), As<CStringArray>(values), As<CWordArray>(kinds),
                                             As<CWordArray>(aspects), As<WORD>(current), &metafile);
        if (done && picture != 0)
            *As<HMETAFILE>(picture) = metafile;
        else if (metafile != nullptr)
            DeleteMetaFile(metafile);
        return done;
    });
}

ActionStatus* FolDestroyStandard() { return WithFolio([](CDocFolio& d) { return d.DestroyStandard(); }); }

ActionStatus* FolPullStandard(MonitorCell mode) {
    return WithFolio([&](CDocFolio& d) { return d.PullStandard(As<WORD>(mode)); });
}

ActionStatus* FolPushStandard2(MonitorCell x, MonitorCell y, MonitorCell mode, MonitorCell area, MonitorCell result) {
    int px = 0, py = 0;
    if (!ReadInt(x, &px) || !ReadInt(y, &py))
        return ActionEchouee();
    return WithFolio(
        [&](CDocFolio& d) { return d.PushStandard(px, py, As<WORD>(mode), Points(area), As<LONG>(result)); });
}

ActionStatus* FolPushStandard(MonitorCell x, MonitorCell y, MonitorCell mode, MonitorCell area) {
    return FolPushStandard2(x, y, mode, area, 0);
}

ActionStatus* FolCreateStandardObject(MonitorCell code, MonitorCell mode, MonitorCell library) {
    if (code == 0)
        return ActionEchouee();
    return WithFolio([&](CDocFolio& d) {
        return d.CreateStandardObject(*As<const WORD>(code), As<WORD>(mode), As<const char>(library));
    });
}

ActionStatus* FolDrawStandard(MonitorCell mode, MonitorCell hdc) {
    if (mode == 0)
        return ActionEchouee();
    return WithFolio([&](CDocFolio& d) { return d.DrawStandard(*As<const WORD>(mode), Dc(hdc)); });
}

ActionStatus* FolRotateStandard() {
    return WithFolio([](CDocFolio& d) {
        d.RotateStandard();
        return TRUE;
    });
}

ActionStatus* FolDebugOut() {
    return WithFolio([](CDocFolio& d) {
        d.DebugOut();
        return TRUE;
    });
}

ActionStatus* Nothing() { return ActionReussie(); }

ActionStatus* SelectFdp(MonitorCell library, MonitorCell answer) {
    if (library == 0 || answer == 0)
        return ActionEchouee();
    WORD handle = BG_BibFicRst(folio_support::LibraryPath(As<const char>(library)).c_str(), 0, nullptr);
    if (handle == 0)
        return ActionEchouee();
    char caption[256] = {};
    LoadString(AfxGetResourceHandle(), IDS_CHOIX_FDP_TITLE, caption, sizeof caption);
    CChoixFdpDlg dialog(handle, caption);
    dialog.DoModal();
    *As<DWORD>(answer) = ChosenTitleBlock(dialog.GetChosen());
    BG_BibDelete(&handle);
    return ActionReussie();
}

ActionStatus* FolDlSetDrapLit(MonitorCell library, MonitorCell name, MonitorCell rows, MonitorCell columns) {
    return With(FolioDl(), [&](CDocFolioDl& d) {
        return d.SetPageFormat(As<const char>(library), As<const char>(name), As<const int>(rows),
                               As<const int>(columns));
    });
}

ActionStatus* FolDlGetFormatDrapLit(MonitorCell rows, MonitorCell columns, MonitorCell name, MonitorCell height,
                                    MonitorCell width) {
    return With(FolioDl(), [&](CDocFolioDl& d) {
        return d.GetPageFormat(As<int>(rows), As<int>(columns), As<char>(name), As<int>(height), As<int>(width));
    });
}

} // namespace

const NameTable& FolioNames() {
    static const NamedFunction entries[] = {
        {"FolCreate", AsNamedFunction<1>(FolCreate), 1},
        {"FolGetLogicVisible", AsNamedFunction<0>(FolGetLogicVisible), 0},
        {"FolSetLogicVisible", AsNamedFunction<2>(FolSetLogicVisible), 2},
        {"FolGetLogicActive", AsNamedFunction<0>(FolGetLogicActive), 0},
        {"FolSetLogicActive", AsNamedFunction<2>(FolSetLogicActive), 2},
        {"FolSetFdp", AsNamedFunction<2>(FolSetFdp), 2},
        {"FolSetObjAttributes", AsNamedFunction<5>(FolSetObjAttributes), 5},
        {"FolGetObjAttributes", AsNamedFunction<6>(FolGetObjAttributes), 6},
        {"FolDestroyStandard", AsNamedFunction<0>(FolDestroyStandard), 0},
        {"FolPullStandard", AsNamedFunction<1>(FolPullStandard), 1},
        {"FolPushStandard", AsNamedFunction<4>(FolPushStandard), 4},
        {"FolPushStandard2", AsNamedFunction<5>(FolPushStandard2), 5},
        {"FolCreateStandardObject", AsNamedFunction<3>(FolCreateStandardObject), 3},
        {"FolDrawStandard", AsNamedFunction<2>(FolDrawStandard), 2},
        {"FolRotateStandard", AsNamedFunction<0>(FolRotateStandard), 0},
        {"FolDebugOut", AsNamedFunction<0>(FolDebugOut), 0},
        {"FolInitErreurs", AsNamedFunction<0>(Nothing), 0},
        {"FolVoirErreursInternes", AsNamedFunction<0>(Nothing), 0},
        {"SelectFdp", AsNamedFunction<2>(SelectFdp), 2},
        {"FolDlCreate", AsNamedFunction<1>(FolDlCreate), 1},
        {"FolDlSetDrapLit", AsNamedFunction<4>(FolDlSetDrapLit), 4},
        {"FolDlGetFormatDrapLit", AsNamedFunction<5>(FolDlGetFormatDrapLit), 5},
    };
    static const NameTable table = {entries, std::size(entries)};
    return table;
}

FARPROC GetFolioFunctionByName(LPCSTR name) {
    if (FARPROC found = FindNamedFunction(FolioNames(), name); found != nullptr)
        return found;
    return GetDecorFunctionByName(name);
}
