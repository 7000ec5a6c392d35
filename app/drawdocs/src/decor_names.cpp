// The names of the free-drawing ("decor") layer: document, decor state, undo, selection,
// shape and dimension creation, attributes, ghosts of the tools, point access, layers and
// pictures. They act on the active document when it is a drawing-engine document; a name
// this table does not know is answered by the base document names.
#include "drawdocs/decor_names.h"

#include "decor_dialog_names.h"

#include "drawdocs/doc_names.h"
#include "drawdocs/shape_ghosts.h"
#include "name_cells.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <new>

namespace {

using namespace name_cells;

using decor_dialog_names::ActiveSketch;

// The answer of an entry that needs the document: failure without one.
template <typename Call> ActionStatus* WithSketch(Call call) {
    CDocSketch* document = ActiveSketch();
    if (document == nullptr)
        return ActionEchouee();
    return ActionResultat(call(*document));
}

// An entry that answers success 1 whether or not there is a document.
template <typename Call> ActionStatus* AlwaysDone(Call call) {
    if (CDocSketch* document = ActiveSketch(); document != nullptr)
        call(*document);
    return ActionReussie();
}

bool ReadPoint(MonitorCell x, MonitorCell y, POINT* out) {
    int px = 0;
    int py = 0;
    if (!ReadInt(x, &px) || !ReadInt(y, &py))
        return false;
    *out = POINT{px, py};
    return true;
}

bool ReadRect(MonitorCell left, MonitorCell top, MonitorCell right, MonitorCell bottom, RECT* out) {
    int l = 0, t = 0, r = 0, b = 0;
    if (!ReadInt(left, &l) || !ReadInt(top, &t) || !ReadInt(right, &r) || !ReadInt(bottom, &b))
        return false;
    *out = RECT{l, t, r, b};
    return true;
}

// ---- Entries 1 to 24: document, decor state, undo and selection --------------------------

ActionStatus* DocCreateSketch() {
    CDocSketch* document = new (std::nothrow) CDocSketch;
    return ActionValeur(reinterpret_cast<MonitorCell>(document));
}

ActionStatus* DocGetDecorVisible() { return WithSketch([](CDocSketch& d) { return d.GetDecorVisible(); }); }

ActionStatus* DocSetDecorVisible(MonitorCell flag, MonitorCell area) {
    int visible = 0;
    if (!ReadInt(flag, &visible))
        return ActionEchouee();
    return WithSketch([&](CDocSketch& d) { return d.SetDecorVisible(visible, Points(area)); });
}

ActionStatus* DocGetDecorActive() { return WithSketch([](CDocSketch& d) { return d.GetDecorActive(); }); }

// The second value is not an area: a deactivation empties the selection without one.
ActionStatus* DocSetDecorActive(MonitorCell flag, MonitorCell) {
    int active = 0;
    if (!ReadInt(flag, &active))
        return ActionEchouee();
    return WithSketch([&](CDocSketch& d) { return d.SetDecorActive(active, nullptr); });
}

ActionStatus* DocCanUndo() { return WithSketch([](CDocSketch& d) { return d.CanUndo(); }); }

ActionStatus* DocGetUndoString(MonitorCell text) {
    if (text == 0)
        return ActionEchouee();
    return WithSketch([&](CDocSketch& d) { return d.GetUndoString(As<char>(text)); });
}

template <BOOL (CDocSketch::*Operation)(CPointArray*)> ActionStatus* AreaOperation(MonitorCell area) {
    return WithSketch([&](CDocSketch& d) { return (d.*Operation)(Points(area)); });
}

// Entries 9 to 12 answer 1 without a document.
template <typename Call> ActionStatus* OneWithoutSketch(Call call) {
    CDocSketch* document = ActiveSketch();
    return ActionResultat(document == nullptr || call(*document));
}

ActionStatus* DocSelectAll(MonitorCell area) {
    return OneWithoutSketch([&](CDocSketch& d) { return d.SelectAll(Points(area)); });
}

ActionStatus* DocSelectionSketchEmpty() {
    return OneWithoutSketch([](CDocSketch& d) { return d.IsSelectionEmpty(); });
}

ActionStatus* DocSelSketchMoreThan2() {
    return OneWithoutSketch([](CDocSketch& d) { return d.SelSketchMoreThan2(); });
}

ActionStatus* DocSelSketchHasOnlyGroups() {
    return OneWithoutSketch([](CDocSketch& d) { return d.SelSketchHasOnlyGroups(); });
}

template <BOOL (CDocSketch::*Question)()> ActionStatus* Ask() {
    return WithSketch([](CDocSketch& d) { return (d.*Question)(); });
}

ActionStatus* DocGetSelectedText(MonitorCell text) {
    if (text == 0)
        return ActionEchouee();
    return WithSketch([&](CDocSketch& d) { return d.GetSelectedText(As<char>(text)); });
}

ActionStatus* DocGetNextTextInSelection(MonitorCell object, MonitorCell text) {
    if (object == 0 || text == 0)
        return ActionEchouee();
    return WithSketch([&](CDocSketch& d) {
        DWORD current = DWORD(*As<LONG>(object));
        BOOL found = d.GetNextTextInSelection(&current, As<char>(text));
        *As<LONG>(object) = LONG(current);
        return found;
    });
}

ActionStatus* DocModifySelectedText(MonitorCell text, MonitorCell area) {
    if (text == 0)
        return ActionEchouee();
    return WithSketch([&](CDocSketch& d) { return d.ModifySelectedText(As<const char>(text), Points(area)); });
}

ActionStatus* DocModifyTextInSelection(MonitorCell object, MonitorCell text, MonitorCell area) {
    int id = 0;
    if (!ReadInt(object, &id) || text == 0)
        return ActionEchouee();
    return WithSketch(
        [&](CDocSketch& d) { return d.ModifyTextInSelection(DWORD(id), As<const char>(text), Points(area)); });
}

ActionStatus* DocGroupSelection(MonitorCell area) {
    return WithSketch([&](CDocSketch& d) { return d.GroupSelection(Points(area)) != 0; });
}

// ---- Entries 25 to 36: creation ------------------------------------------------------------

template <BOOL (CDocSketch::*Create)(const RECT*, CPointArray*)>
ActionStatus* CreateInRect(MonitorCell left, MonitorCell top, MonitorCell right, MonitorCell bottom, MonitorCell area) {
    RECT rect{};
    if (!ReadRect(left, top, right, bottom, &rect))
        return ActionEchouee();
    return WithSketch([&](CDocSketch& d) { return (d.*Create)(&rect, Points(area)); });
}

// The radius reaches the pointer, but never beyond the nearest side of the work rectangle
// (the two compared as the engine's unsigned 16-bit radii).
ActionStatus* DocCreateCircle(MonitorCell x, MonitorCell y, MonitorCell table, MonitorCell area) {
    POINT q{};
    CPointArray* points = Points(table);
    if (!ReadPoint(x, y, &q) || points == nullptr || points->GetSize() == 0)
        return ActionEchouee();
    return WithSketch([&](CDocSketch& d) {
        const POINT o = points->GetData()[0];
        const double dx = double(q.x) - o.x;
        const double dy = double(q.y) - o.y;
        WORD radius = WORD((long long)(std::sqrt(dx * dx + dy * dy) + 0.5));
        const RECT& work = *d.GetRectWork();
        const long long nearest = std::min({(long long)work.right - o.x, (long long)work.top - o.y,
                                            (long long)o.x - work.left, (long long)o.y - work.bottom});
        if (WORD(nearest) < radius)
            radius = WORD(nearest);
        return d.CreateCircle(&o, short(radius), Points(area));
    });
}

template <BOOL (CDocSketch::*Create)(CPointArray*, CPointArray*)>
ActionStatus* CreateThroughPoint(MonitorCell x, MonitorCell y, MonitorCell table, MonitorCell area) {
    POINT q{};
    CPointArray* points = Points(table);
    if (!ReadPoint(x, y, &q) || points == nullptr)
        return ActionEchouee();
    return WithSketch([&](CDocSketch& d) {
        points->Add(q.x, q.y);
        return (d.*Create)(points, Points(area));
    });
}

template <BOOL (CDocSketch::*Create)(CPointArray*, CPointArray*)>
ActionStatus* CreateFromTable(MonitorCell table, MonitorCell area) {
    if (Points(table) == nullptr)
        return ActionEchouee();
    return WithSketch([&](CDocSketch& d) { return (d.*Create)(Points(table), Points(area)); });
}

ActionStatus* DocCreateText(MonitorCell x, MonitorCell y, MonitorCell text, MonitorCell area) {
    POINT at{};
    if (!ReadPoint(x, y, &at) || text == 0)
        return ActionEchouee();
    return WithSketch([&](CDocSketch& d) { return d.CreateText(As<const char>(text), &at, Points(area)); });
}

ActionStatus* DocCreateCotesHorz(MonitorCell x, MonitorCell y, MonitorCell table, MonitorCell area) {
    POINT at{};
    if (!ReadPoint(x, y, &at) || Points(table) == nullptr)
        return ActionEchouee();
    return WithSketch([&](CDocSketch& d) { return d.CreateHorizontalDimension(at.y, Points(table), Points(area)); });
}

ActionStatus* DocCreateCotesVert(MonitorCell x, MonitorCell y, MonitorCell table, MonitorCell area) {
    POINT at{};
    if (!ReadPoint(x, y, &at) || Points(table) == nullptr)
        return ActionEchouee();
    return WithSketch([&](CDocSketch& d) { return d.CreateVerticalDimension(at.x, Points(table), Points(area)); });
}

ActionStatus* DocCreateCotesOblq(MonitorCell x, MonitorCell y, MonitorCell table, MonitorCell area) {
    POINT at{};
    if (!ReadPoint(x, y, &at) || Points(table) == nullptr)
        return ActionEchouee();
    return WithSketch([&](CDocSketch& d) { return d.CreateObliqueDimension(at, Points(table), Points(area)); });
}

ActionStatus* DocCreateCotesAngl(MonitorCell x, MonitorCell y, MonitorCell table, MonitorCell area) {
    POINT at{};
    if (!ReadPoint(x, y, &at) || Points(table) == nullptr)
        return ActionEchouee();
    return WithSketch([&](CDocSketch& d) { return d.CreateAngularDimension(at, Points(table), Points(area)); });
}

// ---- Entries 37 to 53: attributes, import and export -----------------------------------------

bool AllCells(std::initializer_list<MonitorCell> cells) {
    for (MonitorCell cell : cells)
        if (cell == 0)
            return false;
    return true;
}

ActionStatus* DocGetGlobalAttributes(MonitorCell type, MonitorCell colour, MonitorCell pattern, MonitorCell fill) {
    if (!AllCells({type, colour, pattern, fill}))
        return ActionEchouee();
    return WithSketch([&](CDocSketch& d) {
        int values[4] = {};
        BOOL done = d.GetGlobalAttributes(&values[0], &values[1], &values[2], &values[3]);
        WriteInt(type, values[0]);
        WriteInt(colour, values[1]);
        WriteInt(pattern, values[2]);
        WriteInt(fill, values[3]);
        return done;
    });
}

ActionStatus* DocSetGlobalAttributes(MonitorCell type, MonitorCell colour, MonitorCell pattern, MonitorCell fill) {
    int values[4] = {};
    if (!ReadInt(type, &values[0]) || !ReadInt(colour, &values[1]) || !ReadInt(pattern, &values[2]) ||
        !ReadInt(fill, &values[3]))
        return ActionEchouee();
    return WithSketch([&](CDocSketch& d) { return d.SetGlobalAttributes(values[0], values[1], values[2], values[3]); });
}

// The outputs keep what the caller put in where no object gives a value.
ActionStatus* DocGetSelAttributes(MonitorCell colour, MonitorCell type, MonitorCell fill, MonitorCell pattern) {
    int values[4] = {};
    if (!ReadInt(colour, &values[0]) || !ReadInt(type, &values[1]) || !ReadInt(fill, &values[2]) ||
        !ReadInt(pattern, &values[3]))
        return ActionEchouee();
    return WithSketch([&](CDocSketch& d) {
        d.GetSelectionAttributes(&values[0], &values[1], &values[2], &values[3]);
        WriteInt(colour, values[0]);
        WriteInt(type, values[1]);
        WriteInt(fill, values[2]);
        WriteInt(pattern, values[3]);
        return TRUE;
    });
}

ActionStatus* DocSetSelAttributes(MonitorCell colour, MonitorCell type, MonitorCell fill, MonitorCell pattern,
                                  MonitorCell area) {
    int values[4] = {};
    if (!ReadInt(colour, &values[0]) || !ReadInt(type, &values[1]) || !ReadInt(fill, &values[2]) ||
        !ReadInt(pattern, &values[3]))
        return ActionEchouee();
    return WithSketch(
        [&](CDocSketch& d) { return d.SetSelAttributes(values[0], values[1], values[2], values[3], Points(area)); });
}

ActionStatus* DocGetGlobalTxtAtt(MonitorCell colour, MonitorCell style, MonitorCell rotation) {
    if (!AllCells({colour, style, rotation}))
        return ActionEchouee();
    return WithSketch([&](CDocSketch& d) {
        d.GetTextAttributes(As<int>(colour), As<int>(style), As<int>(rotation));
        return TRUE;
    });
}

ActionStatus* DocSetGlobalTxtAtt(MonitorCell colour, MonitorCell style, MonitorCell rotation) {
    int values[3] = {};
    if (!ReadInt(colour, &values[0]) || !ReadInt(style, &values[1]) || !ReadInt(rotation, &values[2]))
        return ActionEchouee();
    return WithSketch([&](CDocSketch& d) {
        d.SetTextAttributes(values[0], values[1], values[2]);
        return TRUE;
    });
}

ActionStatus* DocGetTxtSelAtt(MonitorCell colour, MonitorCell style, MonitorCell rotation, MonitorCell mask,
                              MonitorCell same) {
    if (!AllCells({colour, style, rotation, mask, same}))
        return ActionEchouee();
    return WithSketch([&](CDocSketch& d) {
        return d.GetSelectionTextAttributes(As<int>(colour), As<int>(style), As<int>(rotation), As<int>(mask),
                                            As<int>(same));
    });
}

ActionStatus* DocSetTxtSelAtt(MonitorCell colour, MonitorCell style, MonitorCell rotation, MonitorCell mask,
                              MonitorCell same, MonitorCell area) {
    int values[5] = {};
    if (!ReadInt(colour, &values[0]) || !ReadInt(style, &values[1]) || !ReadInt(rotation, &values[2]) ||
        !ReadInt(mask, &values[3]) || !ReadInt(same, &values[4]))
        return ActionEchouee();
    return WithSketch([&](CDocSketch& d) {
        d.SetSelectionTextAttributes(values[0], values[1], values[2], values[3], values[4], Points(area));
        return TRUE;
    });
}

ActionStatus* DocGetArrowAttributes(MonitorCell kind, MonitorCell size) {
    if (!AllCells({kind, size}))
        return ActionEchouee();
    return WithSketch([&](CDocSketch& d) {
        WriteInt(kind, d.GetArrowKind());
        WriteInt(size, d.GetArrowSize());
        return TRUE;
    });
}

ActionStatus* DocSetArrowAttributes(MonitorCell kind, MonitorCell size) {
    int values[2] = {};
    if (!ReadInt(kind, &values[0]) || !ReadInt(size, &values[1]))
        return ActionEchouee();
    return WithSketch([&](CDocSketch& d) {
        d.SetArrowAttributes(values[0], values[1]);
        return TRUE;
    });
}

ActionStatus* DocImportQGS(MonitorCell value) {
    return WithSketch([&](CDocSketch& d) {
        d.ImportQGS(Value(value));
        return TRUE;
    });
}

ActionStatus* DocExportQGS(MonitorCell value, MonitorCell flat) {
    int flag = 0;
    if (!ReadInt(flat, &flag))
        return ActionEchouee();
    return WithSketch([&](CDocSketch& d) { return d.ExportQGS(Value(value), flag); });
}

ActionStatus* DocGetGraphisme(MonitorCell out) {
    if (out == 0)
        return ActionEchouee();
    return WithSketch([&](CDocSketch& d) {
        *As<WORD>(out) = d.GetGraphisme();
        return TRUE;
    });
}

ActionStatus* DocExportWmf(MonitorCell fileName, MonitorCell flag) {
    int mode = 0;
    if (fileName == 0 || !ReadInt(flag, &mode))
        return ActionEchouee();
    return WithSketch([&](CDocSketch& d) { return d.ExportWmf(As<const char>(fileName), mode); });
}

ActionStatus* DocExportWmfToClipboard(MonitorCell hdc) {
    return WithSketch([&](CDocSketch& d) { return d.ExportWmfToClipboard(Dc(hdc)); });
}

ActionStatus* DocSetCompact(MonitorCell drawing) {
    return WithSketch([&](CDocSketch& d) { return d.SetCompact(WORD(drawing)); });
}

ActionStatus* DocDestroyGhost() {
    return AlwaysDone([](CDocSketch& d) { d.DestroyGhost(); });
}

// ---- Entries 54 to 69 and 97: ghosts of the tools (success 1 in every case) ------------------

template <BOOL (CDocSketch::*Ghost)(HDC)> ActionStatus* PointerGhost(MonitorCell hdc) {
    return AlwaysDone([&](CDocSketch& d) { (d.*Ghost)(Dc(hdc)); });
}

template <BOOL (CDocSketch::*Ghost)(HDC, CPointArray*, int*)>
ActionStatus* CountingGhost(MonitorCell hdc, MonitorCell table, MonitorCell state) {
    return AlwaysDone([&](CDocSketch& d) { (d.*Ghost)(Dc(hdc), Points(table), As<int>(state)); });
}

template <BOOL (CDocSketch::*Ghost)(HDC, CPointArray*, int*, POINT*)>
ActionStatus* FallbackGhost(MonitorCell hdc, MonitorCell table, MonitorCell state, MonitorCell lastValid) {
    return AlwaysDone([&](CDocSketch& d) { (d.*Ghost)(Dc(hdc), Points(table), As<int>(state), As<POINT>(lastValid)); });
}

template <BOOL (CDocSketch::*Refresh)(HDC, const CPointArray*)>
ActionStatus* RefreshGhost(MonitorCell hdc, MonitorCell, MonitorCell table) {
    return AlwaysDone([&](CDocSketch& d) { (d.*Refresh)(Dc(hdc), Points(table)); });
}

template <BOOL (*Refresh)(HDC, const CPointArray*)>
ActionStatus* RefreshMarks(MonitorCell hdc, MonitorCell, MonitorCell table) {
    return AlwaysDone([&](CDocSketch&) { Refresh(Dc(hdc), Points(table)); });
}

ActionStatus* TextGhost(MonitorCell hdc, MonitorCell text) {
    return AlwaysDone([&](CDocSketch& d) { d.DrawTextGhost(Dc(hdc), As<const char>(text)); });
}

ActionStatus* CrossRetCursor(MonitorCell hdc, MonitorCell mode) {
    int value = 0;
    if (!ReadInt(mode, &value))
        return ActionEchouee();
    return AlwaysDone([&](CDocSketch& d) { d.CrossRetCursor(Dc(hdc), value); });
}

// ---- Entries 93 to 96: points, no document needed --------------------------------------------

template <LONG POINT::*Coordinate>
ActionStatus* CoordinateOfPoint(MonitorCell table, MonitorCell index, MonitorCell out) {
    int i = 0;
    const CPointArray* points = Points(table);
    if (points == nullptr || out == 0 || !ReadInt(index, &i) || i < 0 || i >= points->GetSize())
        return ActionEchouee();
    WriteInt(out, points->GetData()[i].*Coordinate);
    return ActionReussie();
}

ActionStatus* GetPointCoords(MonitorCell point, MonitorCell x, MonitorCell y) {
    if (!AllCells({point, x, y}))
        return ActionEchouee();
    WriteInt(x, As<POINT>(point)->x);
    WriteInt(y, As<POINT>(point)->y);
    return ActionReussie();
}

ActionStatus* SetPointCoords(MonitorCell point, MonitorCell x, MonitorCell y) {
    POINT value{};
    if (point == 0 || !ReadPoint(x, y, &value))
        return ActionEchouee();
    *As<POINT>(point) = value;
    return ActionReussie();
}

// ---- Entries 98 to 109: layers, pictures and factors -------------------------------------------

ActionStatus* DocSetInfoOnCalque(MonitorCell active, MonitorCell visible, MonitorCell option1, MonitorCell option2,
                                 MonitorCell area) {
    int values[4] = {};
    if (!ReadInt(active, &values[0]) || !ReadInt(visible, &values[1]) || !ReadInt(option1, &values[2]) ||
        !ReadInt(option2, &values[3]))
        return ActionEchouee();
    return WithSketch([&](CDocSketch& d) {
        d.SetLayerInfo(DWORD(values[0]), DWORD(values[1]), values[2], values[3], Points(area));
        return TRUE;
    });
}

ActionStatus* DocGetInfoOnCalque(MonitorCell active, MonitorCell visible, MonitorCell option1, MonitorCell option2) {
    if (!AllCells({active, visible, option1, option2}))
        return ActionEchouee();
    return WithSketch([&](CDocSketch& d) {
        WriteInt(active, int(d.GetActiveLayer()));
        WriteInt(visible, int(d.GetVisibleLayers()));
        WriteInt(option1, d.GetCalqueOption1());
        WriteInt(option2, d.GetCalqueOption2());
        return TRUE;
    });
}

ActionStatus* DocGetCalqueSelection(MonitorCell mask) {
    if (mask == 0)
        return ActionEchouee();
    return WithSketch([&](CDocSketch& d) {
        WriteInt(mask, 0);
        if (d.IsSelectionEmpty())
            return FALSE;
        WriteInt(mask, int(d.GetSelectionLayers()));
        return TRUE;
    });
}

ActionStatus* DocSetCalqueSelection(MonitorCell layer, MonitorCell area) {
    int value = 0;
    if (!ReadInt(layer, &value))
        return ActionEchouee();
    return WithSketch([&](CDocSketch& d) {
        return !d.IsSelectionEmpty() && d.MoveSelectionToLayers(DWORD(value), Points(area));
    });
}

template <BOOL (CDocSketch::*Read)(const char*)> ActionStatus* ReadPictureFile(MonitorCell fileName) {
    if (fileName == 0)
        return ActionEchouee();
    return WithSketch([&](CDocSketch& d) { return (d.*Read)(As<const char>(fileName)); });
}

template <BOOL (CDocSketch::*Set)(double)> ActionStatus* SetFactor(MonitorCell factor) {
    if (factor == 0)
        return ActionEchouee();
    return WithSketch([&](CDocSketch& d) { return (d.*Set)(*As<const double>(factor)); });
}

template <double (CDocSketch::*Get)() const> ActionStatus* GetFactor(MonitorCell factor) {
    if (factor == 0)
        return ActionEchouee();
    return WithSketch([&](CDocSketch& d) {
        *As<double>(factor) = (d.*Get)();
        return TRUE;
    });
}

} // namespace

const NameTable& DecorNames() {
    static const NamedFunction entries[] = {
        {"DocCreateSketch", AsNamedFunction<0>(DocCreateSketch), 0},
        {"DocGetDecorVisible", AsNamedFunction<0>(DocGetDecorVisible), 0},
        {"DocSetDecorVisible", AsNamedFunction<2>(DocSetDecorVisible), 2},
        {"DocGetDecorActive", AsNamedFunction<0>(DocGetDecorActive), 0},
        {"DocSetDecorActive", AsNamedFunction<2>(DocSetDecorActive), 2},
        {"DocCanUndo", AsNamedFunction<0>(DocCanUndo), 0},
        {"DocGetUndoString", AsNamedFunction<1>(DocGetUndoString), 1},
        {"DocUndo", AsNamedFunction<1>(AreaOperation<&CDocSketch::Undo>), 1},
        {"DocSelectAll", AsNamedFunction<1>(DocSelectAll), 1},
        {"DocSelectionSketchEmpty", AsNamedFunction<0>(DocSelectionSketchEmpty), 0},
        {"DocSelSketchMoreThan2", AsNamedFunction<0>(DocSelSketchMoreThan2), 0},
        {"DocSelSketchHasOnlyGroups", AsNamedFunction<0>(DocSelSketchHasOnlyGroups), 0},
        {"DocFrontSelection", AsNamedFunction<1>(AreaOperation<&CDocSketch::FrontSelection>), 1},
        {"DocBackSelection", AsNamedFunction<1>(AreaOperation<&CDocSketch::BackSelection>), 1},
        {"DocRotateSelection", AsNamedFunction<1>(AreaOperation<&CDocSketch::RotateSelection>), 1},
        {"DocEnableRotation", AsNamedFunction<0>(Ask<&CDocSketch::EnableRotation>), 0},
        {"DocIsTextSelected", AsNamedFunction<0>(Ask<&CDocSketch::IsTextSelected>), 0},
        {"DocIsShapeSelected", AsNamedFunction<0>(Ask<&CDocSketch::IsShapeSelected>), 0},
        {"DocGetSelectedText", AsNamedFunction<1>(DocGetSelectedText), 1},
        {"DocGetNextTextInSelection", AsNamedFunction<2>(DocGetNextTextInSelection), 2},
        {"DocModifySelectedText", AsNamedFunction<2>(DocModifySelectedText), 2},
        {"DocModifyTextInSelection", AsNamedFunction<3>(DocModifyTextInSelection), 3},
        {"DocGroupSelection", AsNamedFunction<1>(DocGroupSelection), 1},
        {"DocUngroupSelection", AsNamedFunction<1>(AreaOperation<&CDocSketch::UngroupSelection>), 1},
        {"DocCreateRectangle", AsNamedFunction<5>(CreateInRect<&CDocSketch::CreateRectangle>), 5},
        {"DocCreateEllipse", AsNamedFunction<5>(CreateInRect<&CDocSketch::CreateEllipse>), 5},
        {"DocCreateCircle", AsNamedFunction<4>(DocCreateCircle), 4},
        {"DocCreateArc", AsNamedFunction<4>(CreateThroughPoint<&CDocSketch::CreateArc>), 4},
        {"DocCreateSegment", AsNamedFunction<4>(CreateThroughPoint<&CDocSketch::CreateSegment>), 4},
        {"DocCreatePolyline", AsNamedFunction<2>(CreateFromTable<&CDocSketch::CreatePolyline>), 2},
        {"DocCreatePolygon", AsNamedFunction<2>(CreateFromTable<&CDocSketch::CreatePolygon>), 2},
        {"DocCreateText", AsNamedFunction<4>(DocCreateText), 4},
        {"DocCreateCotesHorz", AsNamedFunction<4>(DocCreateCotesHorz), 4},
        {"DocCreateCotesVert", AsNamedFunction<4>(DocCreateCotesVert), 4},
        {"DocCreateCotesOblq", AsNamedFunction<4>(DocCreateCotesOblq), 4},
        {"DocCreateCotesAngl", AsNamedFunction<4>(DocCreateCotesAngl), 4},
        {"DocGetGlobalAttributes", AsNamedFunction<4>(DocGetGlobalAttributes), 4},
        {"DocSetGlobalAttributes", AsNamedFunction<4>(DocSetGlobalAttributes), 4},
        {"DocGetSelAttributes", AsNamedFunction<4>(DocGetSelAttributes), 4},
        {"DocSetSelAttributes", AsNamedFunction<5>(DocSetSelAttributes), 5},
        {"DocGetGlobalTxtAtt", AsNamedFunction<3>(DocGetGlobalTxtAtt), 3},
        {"DocSetGlobalTxtAtt", AsNamedFunction<3>(DocSetGlobalTxtAtt), 3},
        {"DocGetTxtSelAtt", AsNamedFunction<5>(DocGetTxtSelAtt), 5},
        {"DocSetTxtSelAtt", AsNamedFunction<6>(DocSetTxtSelAtt), 6},
        {"DocGetArrowAttributes", AsNamedFunction<2>(DocGetArrowAttributes), 2},
        {"DocSetArrowAttributes", AsNamedFunction<2>(DocSetArrowAttributes), 2},
        {"DocImportQGS", AsNamedFunction<1>(DocImportQGS), 1},
        {"DocExportQGS", AsNamedFunction<2>(DocExportQGS), 2},
        {"DocGetGraphisme", AsNamedFunction<1>(DocGetGraphisme), 1},
        {"DocExportWmf", AsNamedFunction<2>(DocExportWmf), 2},
        {"DocExportWmfToClipboard", AsNamedFunction<1>(DocExportWmfToClipboard), 1},
        {"DocSetCompact", AsNamedFunction<1>(DocSetCompact), 1},
        {"DocDestroyGhost", AsNamedFunction<0>(DocDestroyGhost), 0},
        {"EllipseGhost", AsToolCallback<PointerGhost<&CDocSketch::DrawEllipseGhost>>(), 1, NameForm::ToolCallback},
        {"RectangleGhost", AsToolCallback<PointerGhost<&CDocSketch::DrawRectangleGhost>>(), 1, NameForm::ToolCallback},
        {"CircleGhost", AsToolCallback<CountingGhost<&CDocSketch::DrawCircleGhost>>(), 3, NameForm::ToolCallback},
        {"RefreshCircleGhost", AsToolCallback<RefreshMarks<&DrawCircleCentreMark>>(), 3, NameForm::EndToolCallback},
        {"ArcGhost", AsToolCallback<FallbackGhost<&CDocSketch::DrawArcGhost>>(), 4, NameForm::ToolCallback},
        {"RefreshArcGhost", AsToolCallback<RefreshGhost<&CDocSketch::RedrawArcGhost>>(), 3, NameForm::EndToolCallback},
        {"PolylineGhost", AsToolCallback<CountingGhost<&CDocSketch::DrawPolylineGhost>>(), 3, NameForm::ToolCallback},
        {"RefreshPolylineGhost", AsToolCallback<RefreshGhost<&CDocSketch::RedrawPolylineGhost>>(), 3, NameForm::EndToolCallback},
        {"PolygonGhost", AsToolCallback<CountingGhost<&CDocSketch::DrawPolygonGhost>>(), 3, NameForm::ToolCallback},
        {"RefreshPolygonGhost", AsToolCallback<RefreshGhost<&CDocSketch::RedrawPolygonGhost>>(), 3, NameForm::EndToolCallback},
        {"TextGhost", AsToolCallback<TextGhost>(), 2, NameForm::ToolCallback},
        {"CotesHorzGhost", AsToolCallback<CountingGhost<&CDocSketch::CotesHorzGhost>>(), 3, NameForm::ToolCallback},
        {"CotesVertGhost", AsToolCallback<CountingGhost<&CDocSketch::CotesVertGhost>>(), 3, NameForm::ToolCallback},
        {"CotesOblqGhost", AsToolCallback<FallbackGhost<&CDocSketch::CotesOblqGhost>>(), 4, NameForm::ToolCallback},
        {"CotesAnglGhost", AsToolCallback<CountingGhost<&CDocSketch::CotesAnglGhost>>(), 3, NameForm::ToolCallback},
        {"RefreshCotesGhost", AsToolCallback<RefreshMarks<&RedrawDimensionMarks>>(), 3, NameForm::EndToolCallback},
        // Entries 70 to 92: dialogs, symbol palettes and attribute buttons.
        {"DlgEditText", AsNamedFunction<2>(decor_dialog_names::DlgEditText), 2},
        {"DlgEditGlobalAttributes", AsNamedFunction<4>(decor_dialog_names::DlgEditGlobalAttributes), 4},
        {"DlgEditSelAtt", AsNamedFunction<4>(decor_dialog_names::DlgEditSelAtt), 4},
        {"DlgEditTxtSelAtt", AsNamedFunction<5>(decor_dialog_names::DlgEditTxtSelAtt), 5},
        {"DlgEditGlobalTxtAtt", AsNamedFunction<3>(decor_dialog_names::DlgEditGlobalTxtAtt), 3},
        {"DlgEditArrowAttributes", AsNamedFunction<2>(decor_dialog_names::DlgEditArrowAttributes), 2},
        {"OpenBib", AsNamedFunction<4>(decor_dialog_names::OpenBib), 4},
        {"OpenBibIndirect", AsNamedFunction<4>(decor_dialog_names::OpenBibIndirect), 4},
        {"AfficherBib", AsNamedFunction<1>(decor_dialog_names::AfficherBib), 1},
        {"SetEntreeBib", AsNamedFunction<1>(decor_dialog_names::SetEntreeBib), 1},
        {"GetCompactSymbole", AsNamedFunction<0>(decor_dialog_names::GetCompactSymbole), 0},
        {"CreateButtonAttributes", AsNamedFunction<2>(decor_dialog_names::CreateButtonAttributes), 2},
        {"SetButtonAttributes", AsNamedFunction<5>(decor_dialog_names::SetButtonAttributes), 5},
        {"DestroyButtonAttributes", AsNamedFunction<1>(decor_dialog_names::DestroyButtonAttributes), 1},
        {"RedrawButtonAttributes", AsNamedFunction<1>(decor_dialog_names::RedrawButtonAttributes), 1},
        {"CreateButtonTextAttributes", AsNamedFunction<2>(decor_dialog_names::CreateButtonTextAttributes), 2},
        {"SetButtonTextAttributes", AsNamedFunction<3>(decor_dialog_names::SetButtonTextAttributes), 3},
        {"DestroyButtonTextAttributes", AsNamedFunction<1>(decor_dialog_names::DestroyButtonTextAttributes), 1},
        {"RedrawButtonTextAttributes", AsNamedFunction<1>(decor_dialog_names::RedrawButtonTextAttributes), 1},
        {"CreateButtonArrowAttributes", AsNamedFunction<2>(decor_dialog_names::CreateButtonArrowAttributes), 2},
        {"SetButtonArrowAttributes", AsNamedFunction<2>(decor_dialog_names::SetButtonArrowAttributes), 2},
        {"DestroyButtonArrowAttributes", AsNamedFunction<1>(decor_dialog_names::DestroyButtonArrowAttributes), 1},
        {"RedrawButtonArrowAttributes", AsNamedFunction<1>(decor_dialog_names::RedrawButtonArrowAttributes), 1},
        {"GetXCoordOfPoint", AsNamedFunction<3>(CoordinateOfPoint<&POINT::x>), 3},
        {"GetYCoordOfPoint", AsNamedFunction<3>(CoordinateOfPoint<&POINT::y>), 3},
        {"GetPointCoords", AsNamedFunction<3>(GetPointCoords), 3},
        {"SetPointCoords", AsNamedFunction<3>(SetPointCoords), 3},
        {"CrossRetCursor", AsToolCallback<CrossRetCursor>(), 2, NameForm::ToolCallback},
        {"DocSetInfoOnCalque", AsNamedFunction<5>(DocSetInfoOnCalque), 5},
        {"DocGetInfoOnCalque", AsNamedFunction<4>(DocGetInfoOnCalque), 4},
        {"DlgCalque", AsNamedFunction<4>(decor_dialog_names::DlgCalque), 4},
        {"DocGetCalqueSelection", AsNamedFunction<1>(DocGetCalqueSelection), 1},
        {"DocSetCalqueSelection", AsNamedFunction<2>(DocSetCalqueSelection), 2},
        {"DlgCalqueDest", AsNamedFunction<1>(decor_dialog_names::DlgCalqueDest), 1},
        {"DocReadBmp", AsNamedFunction<1>(ReadPictureFile<&CDocSketch::ReadBmp>), 1},
        {"DocReadWmf", AsNamedFunction<1>(ReadPictureFile<&CDocSketch::ReadWmf>), 1},
        {"DocSetFactorWmf", AsNamedFunction<1>(SetFactor<&CDocSketch::SetFactorWmf>), 1},
        {"DocGetFactorWmf", AsNamedFunction<1>(GetFactor<&CDocSketch::GetFactorWmf>), 1},
        {"DocSetFactorBmp", AsNamedFunction<1>(SetFactor<&CDocSketch::SetFactorBmp>), 1},
        {"DocGetFactorBmp", AsNamedFunction<1>(GetFactor<&CDocSketch::GetFactorBmp>), 1},
    };
    static const NameTable table = {entries, std::size(entries)};
    return table;
}

FARPROC GetDecorFunctionByName(LPCSTR name) {
    if (FARPROC found = FindNamedFunction(DecorNames(), name); found != nullptr)
        return found;
    return GetDocBaseFunctionByName(name);
}
