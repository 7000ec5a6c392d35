#include "drawdocs/doc_names.h"

#include "name_cells.h"

#include <algorithm>
#include <iterator>

namespace {

CDocBas* activeDocument = nullptr;

using namespace name_cells;

CDocBas* Document(MonitorCell cell) { return As<CDocBas>(cell); }

ActionStatus* DocPaint(MonitorCell document, MonitorCell hdc, MonitorCell area, MonitorCell value) {
    if (Document(document) == nullptr)
        return ActionEchouee();
    Document(document)->Paint(Dc(hdc), As<RECT>(area), value);
    return ActionReussie();
}

ActionStatus* DocActivate(MonitorCell document) {
    CDocBas* previous = activeDocument;
    activeDocument = Document(document);
    return ActionValeur(reinterpret_cast<MonitorCell>(previous));
}

ActionStatus* DocDelete(MonitorCell document) {
    if (activeDocument == Document(document))
        activeDocument = nullptr;
    delete Document(document);
    return ActionReussie();
}

ActionStatus* DocNew(MonitorCell document, MonitorCell work, MonitorCell title) {
    if (Document(document) == nullptr)
        return ActionEchouee();
    return ActionResultat(Document(document)->New(As<RECT>(work), As<char>(title)));
}

ActionStatus* DocOpen(MonitorCell document, MonitorCell work, MonitorCell name, MonitorCell value) {
    if (Document(document) == nullptr)
        return ActionEchouee();
    return ActionResultat(Document(document)->Open(As<RECT>(work), As<const char>(name), Value(value)));
}

ActionStatus* DocSave(MonitorCell document, MonitorCell name, MonitorCell value) {
    if (Document(document) == nullptr)
        return ActionEchouee();
    return ActionResultat(Document(document)->Save(As<const char>(name), Value(value)));
}

ActionStatus* DocSerialize(MonitorCell document, MonitorCell file, MonitorCell mode, MonitorCell work) {
    if (Document(document) == nullptr)
        return ActionEchouee();
    return ActionResultat(Document(document)->SerializeFile(HFILE(file), int(mode), As<RECT>(work)));
}

ActionStatus* DocIsModified() { return ActionResultat(activeDocument != nullptr && activeDocument->IsModified()); }

ActionStatus* DocSetModified(MonitorCell flag) {
    int value = 0;
    if (activeDocument == nullptr || !ReadInt(flag, &value))
        return ActionEchouee();
    return ActionResultat(activeDocument->SetModified(value));
}

ActionStatus* DocSetRectWork(MonitorCell rect) {
    if (activeDocument == nullptr || rect == 0)
        return ActionEchouee();
    return ActionResultat(activeDocument->SetRectWork(As<const RECT>(rect)));
}

ActionStatus* DocGetRectWork(MonitorCell rect) {
    if (activeDocument == nullptr || rect == 0)
        return ActionEchouee();
    *As<RECT>(rect) = *activeDocument->GetRectWork();
    return ActionReussie();
}

ActionStatus* DocSetGrid(MonitorCell x, MonitorCell y) {
    int xStep = 0;
    int yStep = 0;
    if (activeDocument == nullptr || !ReadInt(x, &xStep) || !ReadInt(y, &yStep))
        return ActionEchouee();
    activeDocument->SetGrid(xStep, yStep);
    return ActionReussie();
}

ActionStatus* DocSetProximity(MonitorCell value) {
    int proximity = 0;
    if (activeDocument == nullptr || !ReadInt(value, &proximity))
        return ActionEchouee();
    activeDocument->SetProximity(proximity);
    return ActionReussie();
}

ActionStatus* DocIsSelectionEmpty() {
    return ActionResultat(activeDocument == nullptr || activeDocument->IsSelectionEmpty());
}

ActionStatus* DocEmptySelection(MonitorCell area) {
    if (activeDocument == nullptr)
        return ActionEchouee();
    return ActionResultat(activeDocument->EmptySelection(Points(area)));
}

ActionStatus* DocDeleteSelection(MonitorCell area) {
    if (activeDocument == nullptr)
        return ActionEchouee();
    return ActionResultat(activeDocument->DeleteSelection(Points(area)));
}

ActionStatus* DocIsClipboardEmpty() {
    return ActionResultat(activeDocument == nullptr || activeDocument->IsClipboardEmpty());
}

ActionStatus* DocCopySelection(MonitorCell hdc) {
    if (activeDocument == nullptr)
        return ActionEchouee();
    return ActionResultat(activeDocument->CopySelection(Dc(hdc)));
}

ActionStatus* DocReadClipboard(MonitorCell value) {
    if (activeDocument == nullptr)
        return ActionEchouee();
    return ActionResultat(activeDocument->ReadClipboard(value));
}

ActionStatus* DocWriteSelection(MonitorCell first, MonitorCell second) {
    if (activeDocument == nullptr)
        return ActionEchouee();
    return ActionResultat(activeDocument->WriteSelection(first, second));
}

ActionStatus* DocReadGhost(MonitorCell value) {
    if (activeDocument == nullptr)
        return ActionEchouee();
    return ActionResultat(activeDocument->ReadGhost(value));
}

ActionStatus* DocAddGhost(MonitorCell x, MonitorCell y, MonitorCell area) {
    POINT point{};
    int px = 0;
    int py = 0;
    if (activeDocument == nullptr || !ReadInt(x, &px) || !ReadInt(y, &py))
        return ActionEchouee();
    point = POINT{px, py};
    return ActionResultat(activeDocument->AddGhost(&point, Points(area)) != 0);
}

ActionStatus* DocDoSelection(MonitorCell x0, MonitorCell y0, MonitorCell x1, MonitorCell y1, MonitorCell state,
                             MonitorCell area) {
    int left = 0, top = 0, right = 0, bottom = 0;
    if (activeDocument == nullptr || state == 0 || !ReadInt(x0, &left) || !ReadInt(y0, &top) ||
        !ReadInt(x1, &right) || !ReadInt(y1, &bottom))
        return ActionEchouee();
    RECT gesture{left, top, right, bottom};
    return ActionResultat(activeDocument->DoSelection(As<int>(state), &gesture, Points(area)) != 0);
}

ActionStatus* DocResizeSelection(MonitorCell x, MonitorCell y, MonitorCell handle, MonitorCell middle,
                                 MonitorCell area) {
    int px = 0;
    int py = 0;
    if (activeDocument == nullptr || handle == 0 || middle == 0 || !ReadInt(x, &px) || !ReadInt(y, &py))
        return ActionEchouee();
    POINT point{px, py};
    return ActionResultat(activeDocument->ResizeSelection(As<int>(handle), As<int>(middle), &point, Points(area)));
}

ActionStatus* DocUpdateArea(MonitorCell window, MonitorCell hdc, MonitorCell area) {
    UpdateDocumentArea(reinterpret_cast<HWND>(window), Dc(hdc), Points(area));
    return ActionReussie();
}

ActionStatus* CreateTabPoints() { return ActionValeur(reinterpret_cast<MonitorCell>(new CPointArray)); }

ActionStatus* DeleteTabPoints(MonitorCell array) {
    delete Points(array);
    return ActionReussie();
}

ActionStatus* InitTabPoints(MonitorCell array) {
    if (Points(array) != nullptr)
        Points(array)->RemoveAll();
    return ActionReussie();
}

ActionStatus* PushRect(MonitorCell rect, MonitorCell array) {
    if (rect == 0 || Points(array) == nullptr)
        return ActionEchouee();
    Points(array)->PushRect(*As<const RECT>(rect), 0);
    return ActionReussie();
}

ActionStatus* IsEmptyTabPoints(MonitorCell array) {
    return ActionResultat(Points(array) == nullptr || Points(array)->GetSize() == 0);
}

ActionStatus* PushPoint(MonitorCell x, MonitorCell y, MonitorCell array) {
    int px = 0;
    int py = 0;
    if (Points(array) == nullptr || !ReadInt(x, &px) || !ReadInt(y, &py))
        return ActionEchouee();
    Points(array)->Add(px, py);
    return ActionReussie();
}

ActionStatus* PopPoint(MonitorCell array) {
    if (Points(array) == nullptr)
        return ActionEchouee();
    Points(array)->PopPoint();
    return ActionReussie();
}

ActionStatus* IsSamePoint(MonitorCell x, MonitorCell y, MonitorCell array) {
    int px = 0;
    int py = 0;
    const CPointArray* points = Points(array);
    if (points == nullptr || points->GetSize() == 0 || !ReadInt(x, &px) || !ReadInt(y, &py))
        return ActionEchouee();
    const POINT& last = points->GetData()[points->GetSize() - 1];
    return ActionResultat(last.x == px && last.y == py);
}

// The gestures answer success also without an active document.
template <void (CDocBas::*Gesture)(HDC, int*, LONG)>
ActionStatus* SelectGesture(MonitorCell hdc, MonitorCell state, MonitorCell value) {
    if (state == 0)
        return ActionEchouee();
    if (activeDocument != nullptr)
        (activeDocument->*Gesture)(Dc(hdc), As<int>(state), Value(value));
    return ActionReussie();
}

ActionStatus* RefreshSelectGhost(MonitorCell hdc, MonitorCell rebuild, MonitorCell state, MonitorCell value) {
    if (rebuild == 0 || state == 0)
        return ActionEchouee();
    if (activeDocument != nullptr)
        activeDocument->RefreshSelectGhost(Dc(hdc), As<int>(rebuild), As<int>(state), Value(value));
    return ActionReussie();
}

template <void (CDocBas::*Gesture)(HDC, int*, int*)>
ActionStatus* ResizeGesture(MonitorCell hdc, MonitorCell handle, MonitorCell middle) {
    if (handle == 0 || middle == 0)
        return ActionEchouee();
    if (activeDocument != nullptr)
        (activeDocument->*Gesture)(Dc(hdc), As<int>(handle), As<int>(middle));
    return ActionReussie();
}

ActionStatus* RefreshResizeGhost(MonitorCell hdc, MonitorCell destroy, MonitorCell handle, MonitorCell middle) {
    if (destroy == 0 || handle == 0 || middle == 0)
        return ActionEchouee();
    if (activeDocument != nullptr)
        activeDocument->RefreshResizeGhost(Dc(hdc), As<int>(destroy), As<int>(handle), As<int>(middle));
    return ActionReussie();
}

template <void (CDocBas::*Gesture)(HDC)> ActionStatus* GhostGesture(MonitorCell hdc) {
    if (activeDocument != nullptr)
        (activeDocument->*Gesture)(Dc(hdc));
    return ActionReussie();
}

} // namespace

CDocBas* GetActiveDocument() { return activeDocument; }

const NameTable& DocBaseNames() {
    static const NamedFunction entries[] = {
        {"DocPaint", AsNamedFunction<4>(DocPaint), 4},
        {"DocActivate", AsNamedFunction<1>(DocActivate), 1},
        {"DocDelete", AsNamedFunction<1>(DocDelete), 1},
        {"DocNew", AsNamedFunction<3>(DocNew), 3},
        {"DocOpen", AsNamedFunction<4>(DocOpen), 4},
        {"DocSave", AsNamedFunction<3>(DocSave), 3},
        {"DocSerialize", AsNamedFunction<4>(DocSerialize), 4},
        {"DocIsModified", AsNamedFunction<0>(DocIsModified), 0},
        {"DocSetModified", AsNamedFunction<1>(DocSetModified), 1},
        {"DocSetRectWork", AsNamedFunction<1>(DocSetRectWork), 1},
        {"DocGetRectWork", AsNamedFunction<1>(DocGetRectWork), 1},
        {"DocSetGrid", AsNamedFunction<2>(DocSetGrid), 2},
        {"DocSetProximity", AsNamedFunction<1>(DocSetProximity), 1},
        {"DocIsSelectionEmpty", AsNamedFunction<0>(DocIsSelectionEmpty), 0},
        {"DocEmptySelection", AsNamedFunction<1>(DocEmptySelection), 1},
        {"DocDeleteSelection", AsNamedFunction<1>(DocDeleteSelection), 1},
        {"DocIsClipboardEmpty", AsNamedFunction<0>(DocIsClipboardEmpty), 0},
        {"DocCopySelection", AsNamedFunction<1>(DocCopySelection), 1},
        {"DocReadClipboard", AsNamedFunction<1>(DocReadClipboard), 1},
        {"DocWriteSelection", AsNamedFunction<2>(DocWriteSelection), 2},
        {"DocReadGhost", AsNamedFunction<1>(DocReadGhost), 1},
        {"DocAddGhost", AsNamedFunction<3>(DocAddGhost), 3},
        {"DocDoSelection", AsNamedFunction<6>(DocDoSelection), 6},
        {"DocResizeSelection", AsNamedFunction<5>(DocResizeSelection), 5},
        {"DocUpdateArea", AsNamedFunction<3>(DocUpdateArea), 3},
        {"CreateTabPoints", AsNamedFunction<0>(CreateTabPoints), 0},
        {"DeleteTabPoints", AsNamedFunction<1>(DeleteTabPoints), 1},
        {"InitTabPoints", AsNamedFunction<1>(InitTabPoints), 1},
        {"PushRect", AsNamedFunction<2>(PushRect), 2},
        {"IsEmptyTabPoints", AsNamedFunction<1>(IsEmptyTabPoints), 1},
        {"PushPoint", AsNamedFunction<3>(PushPoint), 3},
        {"PopPoint", AsNamedFunction<1>(PopPoint), 1},
        {"IsSamePoint", AsNamedFunction<3>(IsSamePoint), 3},
        {"SelectInit", AsToolCallback<SelectGesture<&CDocBas::SelectInit>>(), 3, NameForm::ToolCallback},
        {"SelectDown", AsToolCallback<SelectGesture<&CDocBas::SelectDown>>(), 3, NameForm::ToolCallback},
        {"SelectGhost", AsToolCallback<SelectGesture<&CDocBas::SelectGhost>>(), 3, NameForm::ToolCallback},
        {"SelectUp", AsToolCallback<SelectGesture<&CDocBas::SelectUp>>(), 3, NameForm::ToolCallback},
        {"RefreshSelectGhost", AsToolCallback<RefreshSelectGhost>(), 4, NameForm::EndToolCallback},
        {"ResizeInit", AsToolCallback<ResizeGesture<&CDocBas::ResizeInit>>(), 3, NameForm::ToolCallback},
        {"ResizeDown", AsToolCallback<ResizeGesture<&CDocBas::ResizeDown>>(), 3, NameForm::ToolCallback},
        {"ResizeGhost", AsToolCallback<ResizeGesture<&CDocBas::ResizeGhost>>(), 3, NameForm::ToolCallback},
        {"ResizeUp", AsToolCallback<ResizeGesture<&CDocBas::ResizeUp>>(), 3, NameForm::ToolCallback},
        {"RefreshResizeGhost", AsToolCallback<RefreshResizeGhost>(), 4, NameForm::EndToolCallback},
        {"DrawGhostInit", AsToolCallback<GhostGesture<&CDocBas::DrawGhostInit>>(), 1, NameForm::ToolCallback},
        {"DrawGhost", AsToolCallback<GhostGesture<&CDocBas::DrawGhost>>(), 1, NameForm::ToolCallback},
    };
    static const NameTable table = {entries, std::size(entries)};
    return table;
}

FARPROC GetDocBaseFunctionByName(LPCSTR name) { return FindNamedFunction(DocBaseNames(), name); }

void UpdateDocumentArea(HWND window, HDC hdc, const CPointArray* area) {
    if (window == nullptr || area == nullptr || area->GetSize() == 0)
        return;
    const bool separately = area->GetSize() <= 30;
    RECT joined{0, 0, 0, 0};
    for (int i = 0; i + 1 < area->GetSize(); i += 2) {
        POINT corners[2] = {area->GetData()[i], area->GetData()[i + 1]};
        LPtoDP(hdc, corners, 2);
        // Put in device order, whichever way the mapping turned the corners.
        RECT rect{std::min(corners[0].x, corners[1].x), std::min(corners[0].y, corners[1].y),
                  std::max(corners[0].x, corners[1].x), std::max(corners[0].y, corners[1].y)};
        if (separately) {
            InflateRect(&rect, 2, 2);
            InvalidateRect(window, &rect, TRUE);
        } else {
            InflateRect(&rect, 1, 1);
            UnionRect(&joined, &joined, &rect);
        }
    }
    if (!separately) {
        InflateRect(&joined, 2, 2);
        InvalidateRect(window, &joined, TRUE);
    }
    UpdateWindow(window);
}
