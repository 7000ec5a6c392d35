// The 37 names of the framework drawing document, in the order of their search. Each acts on
// the active document, which must be a framework drawing document; a name given a null
// pointer for an argument it reads answers failure and touches nothing.
#include "drawdocs/apmin_doc_names.h"

#include "doc_mini_common.h"
#include "drawdocs/decor_names.h"
#include "drawdocs/doc_names.h"
#include "name_cells.h"

#include "framework/drag_drop.h"
#include "framework/framework_document.h"
#include "framework/monitor_app.h"
#include "framework/network_objects.h"
#include "framework/selection.h"

#include <iterator>
#include <new>

namespace {

using namespace name_cells;

CDocMini* Mini() { return dynamic_cast<CDocMini*>(GetActiveDocument()); }

// Failure without a framework drawing document; otherwise the call's answer.
template <typename Call> ActionStatus* WithMini(Call call) {
    CDocMini* document = Mini();
    if (document == nullptr)
        return ActionEchouee();
    return ActionResultat(call(*document) ? TRUE : FALSE);
}

// Success whether or not there is a document.
template <typename Call> ActionStatus* DoneWithMini(Call call) {
    if (CDocMini* document = Mini(); document != nullptr)
        call(*document);
    return ActionReussie();
}

ActionStatus* ApminCreate() {
    CDocMini* document = new (std::nothrow) CDocApminDessinCree;
    return ActionValeur(reinterpret_cast<MonitorCell>(document));
}

ActionStatus* ApminSetSegment(MonitorCell segment) {
    int value = 0;
    if (!ReadInt(segment, &value))
        return ActionEchouee();
    return WithMini([&](CDocMini& d) { return d.SetSegment(WORD(value)); });
}

ActionStatus* ApminSetType(MonitorCell type) {
    int value = 0;
    if (!ReadInt(type, &value))
        return ActionEchouee();
    return WithMini([&](CDocMini& d) {
        d.SetType(value);
        return TRUE;
    });
}

ActionStatus* ApminGetType(MonitorCell type) {
    if (type == 0)
        return ActionEchouee();
    return WithMini([&](CDocMini& d) { return WriteInt(type, d.GetType()); });
}

ActionStatus* ApminSetInfoGen(MonitorCell information, MonitorCell area) {
    if (information == 0)
        return ActionEchouee();
    return WithMini([&](CDocMini& d) { return d.SetInfoGen(As<CInfoGenListe>(information), Points(area)); });
}

ActionStatus* ApminSetInfoFondPlan(MonitorCell radica, MonitorCell libfol, MonitorCell area) {
    if (radica == 0 || libfol == 0)
        return ActionEchouee();
    return WithMini(
        [&](CDocMini& d) { return d.SetInfoFondPlan(As<const char>(libfol), As<const char>(radica), Points(area)); });
}

ActionStatus* ApminEstDessinVide(MonitorCell result) {
    if (result == 0)
        return ActionEchouee();
    return WithMini([&](CDocMini& d) { return WriteInt(result, d.EstDessinVide()); });
}

ActionStatus* ApminSetFormat(MonitorCell format, MonitorCell landscape, MonitorCell work) {
    int f = 0, l = 0;
    if (!ReadInt(format, &f) || !ReadInt(landscape, &l))
        return ActionEchouee();
    return WithMini([&](CDocMini& d) {
        d.SetFormat(WORD(f), l);
        if (work != 0)
            d.SetRectWork(As<const RECT>(work));
        return TRUE;
    });
}

ActionStatus* ApminSetFondPlan(MonitorCell plan) {
    int value = 0;
    if (!ReadInt(plan, &value))
        return ActionEchouee();
    return WithMini([&](CDocMini& d) { return d.SetFondPlan(DWORD(value)); });
}

ActionStatus* ApminGetZoneUtile(MonitorCell rect) {
    if (rect == 0)
        return ActionEchouee();
    return WithMini([&](CDocMini& d) {
        d.GetZoneUtile(As<RECT>(rect));
        return TRUE;
    });
}

ActionStatus* ApminApresChangementZoneUtile(MonitorCell previous) {
    if (previous == 0)
        return ActionEchouee();
    const RECT copy = *As<const RECT>(previous);
    return WithMini([&](CDocMini& d) { return d.ApresChangementZoneUtile(copy); });
}

ActionStatus* ApminSetDocData(MonitorCell block) {
    return DoneWithMini([&](CDocMini& d) { d.SetDocData(As<CDocData>(block)); });
}

ActionStatus* ApminSetDraggedData(MonitorCell drawing, MonitorCell drag) {
    return WithMini([&](CDocMini& d) {
        CObject* first = nullptr;
        if (drag != 0)
            As<CDragData>(drag)->GetObject(0, &first);
        d.SetDraggedData(WORD(drawing), dynamic_cast<CBasicData*>(first), FALSE);
        return TRUE;
    });
}

ActionStatus* ApminSetGhostData(MonitorCell drag) {
    CObject* first = nullptr;
    if (drag == 0 || !As<CDragData>(drag)->GetObject(0, &first) || dynamic_cast<CBasicData*>(first) == nullptr)
        return ActionEchouee();
    return WithMini([&](CDocMini& d) { return d.SetGhostData(static_cast<CBasicData*>(first)); });
}

ActionStatus* ApminAddGhostData(MonitorCell x, MonitorCell y, MonitorCell area) {
    int px = 0, py = 0;
    if (!ReadInt(x, &px) || !ReadInt(y, &py))
        return ActionEchouee();
    return WithMini([&](CDocMini& d) { return d.DeposerGhost(px, py, Points(area)); });
}

ActionStatus* ApminSetPage(MonitorCell page) {
    int value = 0;
    if (!ReadInt(page, &value))
        return ActionEchouee();
    return DoneWithMini([&](CDocMini& d) { d.SetPage(value); });
}

ActionStatus* ApminSetCalques(MonitorCell mask, MonitorCell area) {
    int value = 0;
    if (!ReadInt(mask, &value))
        return ActionEchouee();
    return DoneWithMini([&](CDocMini& d) { d.SetCalques(DWORD(value), Points(area)); });
}

ActionStatus* ApminEmptySelection(MonitorCell area) {
    return DoneWithMini([&](CDocMini& d) { d.EmptySelection(Points(area)); });
}

ActionStatus* ApminDeleteSelection(MonitorCell area, MonitorCell confirm) {
    int value = 1;
    if (confirm != 0)
        ReadInt(confirm, &value);
    return DoneWithMini([&](CDocMini& d) { d.SupprimerSelection(value, Points(area)); });
}

ActionStatus* ApminRenvoiSelection(MonitorCell area) {
    return WithMini([&](CDocMini& d) { return d.RenvoyerSelection(Points(area)); });
}

// Destroys the objects and answers failure all the same, as the grammars expect.
ActionStatus* ApminSuppressionGrafSelection(MonitorCell area) {
    if (CDocMini* document = Mini(); document != nullptr) {
        auto* holder = dynamic_cast<CCadreAvecSelection*>(docmini::ActiveChildFrame());
        if (CSelection* selection = holder != nullptr ? holder->GetSelection() : nullptr) {
            CDWordArray ids;
            selection->GetIds(ids, TRUE);
            document->DetruireObjets(ids, Points(area));
        }
    }
    return ActionEchouee();
}

ActionStatus* ApminSuppressionGrafEntites(MonitorCell ids, MonitorCell area) {
    if (ids == 0)
        return ActionEchouee();
    return DoneWithMini([&](CDocMini& d) { d.DetruireObjets(*As<CDWordArray>(ids), Points(area)); });
}

ActionStatus* ApminEclaterSelection(MonitorCell area) {
    return DoneWithMini([&](CDocMini& d) { d.EclaterSelection(Points(area)); });
}

ActionStatus* ApminRecollerSelection(MonitorCell area) {
    return DoneWithMini([&](CDocMini& d) { d.RecollerSelection(Points(area)); });
}

ActionStatus* ApminOrienterSelection(MonitorCell area) {
    return DoneWithMini([&](CDocMini& d) { d.OrienterSelection(Points(area)); });
}

ActionStatus* ApminSelectionOrientable() {
    return WithMini([](CDocMini& d) { return d.SelectionOrientable(); });
}

ActionStatus* ApminGetSelection(MonitorCell selection) {
    if (selection == 0)
        return ActionEchouee();
    return DoneWithMini([&](CDocMini& d) { d.GetSelection(As<CSelection>(selection)); });
}

ActionStatus* ApminGetGrafData(MonitorCell result) {
    if (result == 0)
        return ActionEchouee();
    CDocMini* document = Mini();
    *As<MonitorCell>(result) = reinterpret_cast<MonitorCell>(document != nullptr ? document->GetDonnees() : nullptr);
    return ActionReussie();
}

ActionStatus* ApminSelectionPoint(MonitorCell x, MonitorCell y, MonitorCell area) {
    int px = 0, py = 0;
    if (!ReadInt(x, &px) || !ReadInt(y, &py))
        return ActionEchouee();
    return WithMini([&](CDocMini& d) { return d.SelectionPoint(px, py, Points(area)); });
}

ActionStatus* ApminAfficherSketchMnuCtx() {
    CDocMini* document = Mini();
    CMDIChildWnd* child = docmini::ActiveChildFrame();
    CView* view = child != nullptr ? child->GetActiveView() : nullptr;
    if (document == nullptr || view == nullptr)
        return ActionEchouee();
    POINT cursor{0, 0};
    GetCursorPos(&cursor);
    return ActionResultat(document->AfficherMenuContextuel(cursor.x, cursor.y, view));
}

ActionStatus* ApminDropDraggedData(MonitorCell area) {
    const POINT point = BaoGetPointCourant();
    return WithMini([&](CDocMini& d) { return d.DeposerGhost(point.x, point.y, Points(area)); });
}

ActionStatus* ApminDrawGhost(MonitorCell dc) {
    return WithMini([&](CDocMini& d) { return d.DessinerGhostData(Dc(dc)); });
}

ActionStatus* ApminStartDrag() { return ActionReussie(); }

ActionStatus* ApminSetNomFonc(MonitorCell object, MonitorCell, MonitorCell area) {
    CDocMini* document = Mini();
    if (document == nullptr || object == 0)
        return ActionEchouee();
    CObArray one;
    one.Add(As<CBasicData>(object));
    document->RetirerNomsFonctionnels(one, Points(area));
    document->DessinerNomsFonctionnels(one, Points(area));
    return ActionReussie();
}

ActionStatus* ApminMAJIntegreNomFonc(MonitorCell area) {
    CDocMini* document = Mini();
    if (document == nullptr)
        return ActionEchouee();
    if (CDezorodoDoc* framework = CDezorodoDoc::GetActiveDoc()) {
        if (CBasicData* root = framework->GetRacineDonnees(0)) {
            CObArray all;
            root->GetDonneesArbre(all, TRUE, FALSE);
            document->RetirerNomsFonctionnels(all, Points(area));
            document->DessinerNomsFonctionnels(all, Points(area));
        }
    }
    return ActionReussie();
}

ActionStatus* ApminGetNombrePagesNonVide(MonitorCell result) {
    if (result == 0)
        return ActionEchouee();
    return WithMini([&](CDocMini& d) { return WriteInt(result, d.GetNombrePagesNonVide()); });
}

ActionStatus* ApminSetNbPagesMax(MonitorCell count) {
    int value = 0;
    if (!ReadInt(count, &value))
        return ActionEchouee();
    return WithMini([&](CDocMini& d) { return d.SetNbPagesMax(WORD(value)); });
}

} // namespace

const NameTable& ApminDocNames() {
    static const NamedFunction entries[] = {
        {"ApminCreate_Doc", AsNamedFunction<0>(ApminCreate), 0},
        {"ApminSetSegment_Doc", AsNamedFunction<1>(ApminSetSegment), 1},
        {"ApminSetType_Doc", AsNamedFunction<1>(ApminSetType), 1},
        {"ApminGetType_Doc", AsNamedFunction<1>(ApminGetType), 1},
        {"ApminSetInfoGen_Doc", AsNamedFunction<2>(ApminSetInfoGen), 2},
        {"ApminSetInfoFondPlan_Doc", AsNamedFunction<3>(ApminSetInfoFondPlan), 3},
        {"ApminEstDessinVide_Doc", AsNamedFunction<1>(ApminEstDessinVide), 1},
        {"ApminSetFormat_Doc", AsNamedFunction<3>(ApminSetFormat), 3},
        {"ApminSetFondPlan_Doc", AsNamedFunction<1>(ApminSetFondPlan), 1},
        {"ApminGetZoneUtile_Doc", AsNamedFunction<1>(ApminGetZoneUtile), 1},
        {"ApminApresChangementZoneUtile_Doc", AsNamedFunction<1>(ApminApresChangementZoneUtile), 1},
        {"ApminSetDocData_Doc", AsNamedFunction<1>(ApminSetDocData), 1},
        {"ApminSetDraggedData_Doc", AsNamedFunction<2>(ApminSetDraggedData), 2},
        {"ApminSetGhostData_Doc", AsNamedFunction<1>(ApminSetGhostData), 1},
        {"ApminAddGhostData_Doc", AsNamedFunction<3>(ApminAddGhostData), 3},
        {"ApminSetPage_Doc", AsNamedFunction<1>(ApminSetPage), 1},
        {"ApminSetCalques_Doc", AsNamedFunction<2>(ApminSetCalques), 2},
        {"ApminEmptySelection_Doc", AsNamedFunction<1>(ApminEmptySelection), 1},
        {"ApminDeleteSelection_Doc", AsNamedFunction<2>(ApminDeleteSelection), 2},
        {"ApminRenvoiSelection_Doc", AsNamedFunction<1>(ApminRenvoiSelection), 1},
        {"ApminSuppressionGrafSelection_Doc", AsNamedFunction<1>(ApminSuppressionGrafSelection), 1},
        {"ApminSuppressionGrafEntites", AsNamedFunction<2>(ApminSuppressionGrafEntites), 2},
        {"ApminEclaterSelection_Doc", AsNamedFunction<1>(ApminEclaterSelection), 1},
        {"ApminRecollerSelection_Doc", AsNamedFunction<1>(ApminRecollerSelection), 1},
        {"ApminOrienterSelection_Doc", AsNamedFunction<1>(ApminOrienterSelection), 1},
        {"ApminSelectionOrientable_Doc", AsNamedFunction<0>(ApminSelectionOrientable), 0},
        {"ApminGetSelection_Doc", AsNamedFunction<1>(ApminGetSelection), 1},
        {"ApminGetGrafData_Doc", AsNamedFunction<1>(ApminGetGrafData), 1},
        {"ApminSelectionPoint_Doc", AsNamedFunction<3>(ApminSelectionPoint), 3},
        {"ApminAfficherSketchMnuCtx_Doc", AsNamedFunction<0>(ApminAfficherSketchMnuCtx), 0},
        {"ApminDropDraggedData_Doc", AsNamedFunction<1>(ApminDropDraggedData), 1},
        {"ApminDrawGhost_Doc", AsToolCallback<ApminDrawGhost>(), 1, NameForm::ToolCallback},
        {"ApminStartDrag_Doc", AsNamedFunction<0>(ApminStartDrag), 0},
        {"ApminSetNomFonc_Doc", AsNamedFunction<3>(ApminSetNomFonc), 3},
        {"ApminMAJIntegreNomFonc_Doc", AsNamedFunction<1>(ApminMAJIntegreNomFonc), 1},
        {"ApminGetNombrePagesNonVide_Doc", AsNamedFunction<1>(ApminGetNombrePagesNonVide), 1},
        {"ApminSetNbPagesMax_Doc", AsNamedFunction<1>(ApminSetNbPagesMax), 1},
    };
    static const NameTable table = {entries, std::size(entries)};
    return table;
}

FARPROC GetApminDocFunctionByName(LPCSTR name) {
    if (FARPROC found = FindNamedFunction(ApminDocNames(), name); found != nullptr)
        return found;
    return GetDecorFunctionByName(name);
}
