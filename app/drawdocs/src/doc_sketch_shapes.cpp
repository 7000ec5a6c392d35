// The shape tools' creation operations: each turns the clicked points into engine objects
// as one undoable action (string "create"), and lines and arcs carry the document's
// arrowheads, grouped with their line.
#include "drawdocs/shape_ghosts.h"
#include "sketch_support.h"

#include <sketch/sketch.h>
#include <toolbelt/geometry.h>

#include <cmath>
#include <vector>

namespace {

using sketch_support::RoundUp;

constexpr double kQuarterTurn = 1.5707963265;

bool HasEndArrow(LONG kind) { return kind == 1 || kind == 3 || kind == 4 || kind == 6 || kind == 7 || kind == 8; }
bool HasStartArrow(LONG kind) { return kind == 2 || kind == 3 || kind == 5 || kind == 6 || kind == 7 || kind == 8; }
bool IsFilledHead(LONG kind) { return kind == 4 || kind == 5 || kind == 6 || kind == 8; }

std::vector<POINT> PointsOf(const CPointArray& table) {
    return std::vector<POINT>(table.GetData(), table.GetData() + table.GetSize());
}

// The engine counts points in 16 bits.
WORD EngineCount(size_t count) { return WORD(count > 0xFFFF ? 0xFFFF : count); }

} // namespace

BOOL ArePointsAligned(const CPointArray* table) {
    if (table == nullptr || table->GetSize() <= 2)
        return TRUE;
    const POINT* p = table->GetData();
    const int n = table->GetSize();
    for (int i = 2; i < n; ++i) {
        bool onLine;
        if (p[0].x == p[1].x)
            onLine = p[i].x == p[0].x;
        else if (p[0].y == p[1].y)
            onLine = p[i].y == p[0].y;
        else
            onLine = (long long)(p[i].x - p[0].x) * (p[1].y - p[0].y) ==
                     (long long)(p[i].y - p[0].y) * (p[1].x - p[0].x);
        if (!onLine)
            return FALSE;
    }
    return TRUE;
}

// ---- Plain shapes ---------------------------------------------------------------------------

// The common frame of the plain shapes: the selection emptied, one undo step around the
// engine's creation of a selected object, the area of the new object.
template <typename Create> BOOL CreatePlainShape(CDocSketch& document, CPointArray* area, Create create) {
    document.EmptySelection(area);
    document.BeginUndo(IDS_UNDO_CREATE);
    create();
    document.GetSelectionArea(area);
    document.EndUndo(TRUE, area);
    document.SetModified(TRUE);
    return TRUE;
}

BOOL CDocSketch::CreateRectangle(const RECT* rect, CPointArray* area) {
    if (rect == nullptr || rect->left == rect->right || rect->top == rect->bottom)
        return FALSE;
    return CreatePlainShape(*this, area, [&] { EG_CreateRectangle(m_hSketch, nullptr, rect, 1); });
}

BOOL CDocSketch::CreateEllipse(const RECT* rect, CPointArray* area) {
    if (rect == nullptr || rect->left == rect->right || rect->top == rect->bottom)
        return FALSE;
    return CreatePlainShape(*this, area, [&] { EG_CreateEllipse(m_hSketch, nullptr, rect, 1); });
}

BOOL CDocSketch::CreateCircle(const POINT* centre, short radius, CPointArray* area) {
    if (centre == nullptr || radius == 0)
        return FALSE;
    POINT at = *centre;
    return CreatePlainShape(*this, area, [&] { EG_CreateCircle(m_hSketch, nullptr, &at, WORD(radius), 1); });
}

BOOL CDocSketch::CreatePolygon(CPointArray* table, CPointArray* area) {
    if (table == nullptr || ArePointsAligned(table))
        return FALSE;
    std::vector<POINT> points = PointsOf(*table);
    return CreatePlainShape(*this, area, [&] {
        EG_CreatePolygon(m_hSketch, nullptr, points.data(), EngineCount(points.size()), 1);
    });
}

BOOL CDocSketch::CreateText(const char* text, const POINT* at, CPointArray* area) {
    if (text == nullptr || at == nullptr)
        return FALSE;
    EmptySelection(area);
    BeginUndo(IDS_UNDO_CREATE);
    POINT position = *at;
    AdjustPoint(&position);
    EG_CreateText(m_hSketch, nullptr, text, &position, 1);
    SetDocClipRect(nullptr);
    GetSelectionArea(area);
    EndUndo(TRUE, area);
    SetModified(TRUE);
    return TRUE;
}

// ---- Lines and arcs ---------------------------------------------------------------------------

WORD CDocSketch::MakeScratchDrawing() {
    WORD scratch = EG_InitSketch();
    if (scratch != 0)
        EG_CopySketchData(m_hSketch, scratch);
    return scratch;
}

BOOL CDocSketch::InsertScratch(WORD scratch) {
    WORD model = EG_CreateCompactModel(scratch, 0);
    if (model == 0)
        return FALSE;
    BeginUndo(IDS_UNDO_CREATE);
    const POINT origin{0, 0};
    EG_AppendCompactModel(m_hSketch, nullptr, model, &origin, 1);
    EG_FreeSketch(model);
    return TRUE;
}

// Lines and arcs are built in a scratch drawing, so that the line and its arrowheads are
// inserted, and undone, together.
BOOL CDocSketch::CreateLine(const POINT* points, int count, BOOL isArc, CPointArray* area) {
    EmptySelection(area);
    WORD scratch = MakeScratchDrawing();
    if (scratch == 0)
        return TRUE;
    AddLineWithArrows(scratch, points, count, isArc);
    int layerOption = 0;
    EG_GetOrSetWorkMode(m_hSketch, 5, 1, &layerOption);
    const BOOL inserted = InsertScratch(scratch);
    EG_GetOrSetWorkMode(m_hSketch, 5, layerOption, nullptr);
    if (inserted) {
        if (m_nArrowKind != 0)
            GroupSelection(area);
        GetSelectionArea(area);
        SetModified(TRUE);
        EndUndo(TRUE, area);
    }
    EG_FreeSketch(scratch);
    return TRUE;
}

BOOL CDocSketch::CreateSegment(CPointArray* table, CPointArray* area) {
    if (table == nullptr)
        return FALSE;
    return CreateLine(table->GetData(), table->GetSize(), FALSE, area);
}

BOOL CDocSketch::CreatePolyline(CPointArray* table, CPointArray* area) { return CreateSegment(table, area); }

BOOL CDocSketch::CreateArc(CPointArray* table, CPointArray* area) {
    if (table == nullptr || table->GetSize() < 3 || ArePointsAligned(table))
        return FALSE;
    const POINT* p = table->GetData();
    const POINT ordered[3] = {p[0], p[2], p[1]};
    return CreateLine(ordered, 3, TRUE, area);
}

void CDocSketch::AddLineWithArrows(WORD drawing, const POINT* points, int count, BOOL isArc) {
    if (points == nullptr)
        return;
    if (isArc) {
        if (count < 3)
            return;
        POINT arc[3] = {points[0], points[1], points[2]};
        RECT circleBox{0, 0, 0, 0};
        RECT arcBox{0, 0, 0, 0};
        if (!QO_DoArc(arc, &circleBox, &arcBox) || !QO_RcRctCntRct(&m_rectWork, &arcBox))
            return;
        EG_CreateArc(drawing, nullptr, arc, FALSE);
        if (m_nArrowKind < 1 || m_nArrowKind > 8)
            return;
        POINT m{0, 0};
        QO_RcCenter(&circleBox, &m);
        AddArrowHead(drawing, arc[0].x, arc[0].y,
                     std::atan2(double(arc[0].y) - m.y, double(arc[0].x) - m.x) - kQuarterTurn);
        AddArrowHead(drawing, arc[2].x, arc[2].y,
                     std::atan2(double(arc[2].y) - m.y, double(arc[2].x) - m.x) + kQuarterTurn);
        return;
    }
    if (count < 2)
        return;
    std::vector<POINT> copy(points, points + count);
    if (count == 2)
        EG_CreateSegment(drawing, nullptr, copy.data(), FALSE);
    else
        EG_CreatePolyline(drawing, nullptr, copy.data(), EngineCount(copy.size()), FALSE);
    if (HasEndArrow(m_nArrowKind))
        AddArrowTowards(drawing, points[count - 2].x, points[count - 2].y, points[count - 1].x, points[count - 1].y);
    if (HasStartArrow(m_nArrowKind))
        AddArrowTowards(drawing, points[1].x, points[1].y, points[0].x, points[0].y);
}

void CDocSketch::AddArrowTowards(WORD drawing, LONG x1, LONG y1, LONG x2, LONG y2) {
    AddArrowHead(drawing, x2, y2, std::atan2(double(y2) - y1, double(x2) - x1));
}

void CDocSketch::AddArrowHead(WORD drawing, LONG x, LONG y, double angle) {
    if (m_nArrowKind < 1 || m_nArrowKind > 8)
        return;
    const double length = m_nArrowKind >= 7 ? double(m_nArrowSize) : -double(m_nArrowSize);
    const double half = double(m_nArrowSize / 2);
    const double co = std::cos(angle);
    const double si = std::sin(angle);
    POINT head[3] = {{x + RoundUp(length * co - half * si), y + RoundUp(half * co + length * si)},
                     {x, y},
                     {x + RoundUp(length * co + half * si), y + RoundUp(-half * co + length * si)}};
    if (!IsFilledHead(m_nArrowKind)) {
        POINT wing[2] = {head[0], head[1]};
        EG_CreateSegment(drawing, nullptr, wing, FALSE);
        wing[0] = head[2];
        EG_CreateSegment(drawing, nullptr, wing, FALSE);
        return;
    }
    const BYTE pattern = EG_RetrieveTypeBrush(drawing);
    EG_ChangeTypeBrush(drawing, 1);
    EG_CreatePolygon(drawing, nullptr, head, 3, FALSE);
    EG_ChangeTypeBrush(drawing, pattern);
}
