// The outlines the shape tools draw while the user clicks and moves the pointer: point
// marks, rectangle, ellipse, circle, three-point arc, polyline, polygon, text frame, the
// cross-hair and the resized selection. They draw in the caller's mix mode; drawing the
// same figure again erases it, so every branch that erases draws what an earlier call drew.
#include "drawdocs/shape_ghosts.h"

#include "framework/monitor_app.h"
#include "gdi_tools.h"
#include "gesture_codes.h"
#include "sketch_support.h"

#include <sketch/sketch.h>
#include <toolbelt/geometry.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using gesture_codes::kControlKey;
using sketch_support::At;

// A cross of the logical size of that many device pixels around each point.
void DrawCrosses(HDC hdc, const POINT* points, int count, int pixels) {
    POINT size[2] = {{0, 0}, {pixels, pixels}};
    DPtoLP(hdc, size, 2);
    const LONG dx = size[1].x - size[0].x;
    const LONG dy = size[1].y - size[0].y;
    for (int i = 0; i < count; ++i) {
        const POINT p = points[i];
        Stroke(hdc, POINT{p.x, p.y - dy}, POINT{p.x, p.y + dy});
        Stroke(hdc, POINT{p.x - dx, p.y}, POINT{p.x + dx, p.y});
    }
}

void Mark(HDC hdc, POINT point) { DrawPointMarks(hdc, &point, 1); }

// With the control bit, the band from the anchor follows the nearer axis: the engine's
// current point is moved onto it. Answers the current point.
POINT ConstrainedToAxis(CDocSketch& document, POINT anchor) {
    POINT q{};
    document.GetCurrentPoint(&q);
    if ((BaoEtatControle() & kControlKey) == 0)
        return q;
    if (std::abs(q.x - anchor.x) > std::abs(q.y - anchor.y))
        q.y = anchor.y;
    else
        q.x = anchor.x;
    BaoSetPointCourant(q.x, q.y);
    return q;
}

LONG SignOf(LONG value) { return value < 0 ? -1 : 1; }

} // namespace

BOOL DrawPointMarks(HDC hdc, const POINT* points, int count) {
    if (points == nullptr || count <= 0)
        return TRUE;
    SelectedTools tools(hdc, HPEN(GetStockObject(BLACK_PEN)), HollowBrush(), false);
    DrawCrosses(hdc, points, count, 5);
    return TRUE;
}

BOOL DrawCircleCentreMark(HDC hdc, const CPointArray* table) {
    if (table != nullptr && table->GetSize() > 0)
        Mark(hdc, At(*table, 0));
    return TRUE;
}

BOOL DrawAllMarks(HDC hdc, const CPointArray* table) {
    if (table != nullptr)
        DrawPointMarks(hdc, table->GetData(), table->GetSize());
    return TRUE;
}

// ---- Rectangle and ellipse ------------------------------------------------------------------

// The pressed point and the current point, made square with the control bit (the engine's
// current point then moves to the square's corner).
void CDocSketch::DraggedBox(POINT* p, POINT* q) {
    GetPressedPoint(p);
    GetCurrentPoint(q);
    if ((BaoEtatControle() & kControlKey) != 0) {
        const LONG dx = q->x - p->x;
        const LONG dy = q->y - p->y;
        if (std::abs(dx) >= std::abs(dy))
            *q = POINT{p->x + std::abs(dy) * SignOf(dx), q->y};
        else
            *q = POINT{q->x, p->y + std::abs(dx) * SignOf(dy)};
        BaoSetPointCourant(q->x, q->y);
    }
    BaoMessageRes(AfxGetResourceHandle(), IDS_SHAPE_SIZE, int(std::abs(LONG(ToDisplayUnit(q->x) - ToDisplayUnit(p->x)))),
                  int(std::abs(LONG(ToDisplayUnit(q->y) - ToDisplayUnit(p->y)))));
}

BOOL CDocSketch::DrawRectangleGhost(HDC hdc) {
    SelectedTools tools(hdc, CreatePen(PS_DOT, 1, RGB(128, 128, 128)), HollowBrush(), true);
    POINT p{};
    POINT q{};
    DraggedBox(&p, &q);
    const POINT corners[5] = {p, {q.x, p.y}, q, {p.x, q.y}, p};
    Polyline(hdc, corners, 5);
    return TRUE;
}

BOOL CDocSketch::DrawEllipseGhost(HDC hdc) {
    SelectedTools tools(hdc, CreatePen(PS_DOT, 1, RGB(128, 128, 128)), HollowBrush(), true);
    POINT p{};
    POINT q{};
    DraggedBox(&p, &q);
    Ellipse(hdc, p.x, p.y, q.x, q.y);
    return TRUE;
}

// ---- Circle ---------------------------------------------------------------------------------

BOOL CDocSketch::DrawCircleGhost(HDC hdc, CPointArray* table, int* state) {
    if (table == nullptr || state == nullptr)
        return TRUE;
    if (table->GetSize() == 0) {
        if (*state == 1) {
            Mark(hdc, table->GetLastRemoved());
            *state = 0;
        }
        return TRUE;
    }
    const POINT o = At(*table, 0);
    if (*state == 0) {
        Mark(hdc, o);
        *state = 1;
        BaoSetPointCourant(o.x, o.y);
    }
    POINT q{};
    GetCurrentPoint(&q);
    const double dx = double(q.x) - o.x;
    const double dy = double(q.y) - o.y;
    long long r = (long long)(std::sqrt(dx * dx + dy * dy) + 0.5);
    r = std::min({r, (long long)m_rectWork.right - o.x, (long long)m_rectWork.top - o.y,
                  (long long)o.x - m_rectWork.left, (long long)o.y - m_rectWork.bottom});
    Ellipse(hdc, int(o.x - r), int(o.y - r), int(o.x + r), int(o.y + r));
    BaoMessageRes(AfxGetResourceHandle(), IDS_SHAPE_RADIUS, int(ToDisplayUnit(double(r))));
    return TRUE;
}

// ---- Arc ------------------------------------------------------------------------------------

BOOL CDocSketch::DrawArcThrough(HDC hdc, const CPointArray* table, const POINT* point) {
    if (table == nullptr || table->GetSize() < 2 || point == nullptr)
        return FALSE;
    POINT points[3] = {At(*table, 0), *point, At(*table, 1)};
    double bulge = 0;
    RECT arcBox{0, 0, 0, 0};
    RECT circleBox{0, 0, 0, 0};
    const int result = QO_ArcCompute(points, &bulge, &arcBox, &circleBox);
    if (result == -1) {
        Stroke(hdc, points[0], points[2]);
        return TRUE;
    }
    if (result != 0)
        return FALSE;
    if (QO_RcRctCntRct(&m_rectWork, &arcBox))
        Arc(hdc, circleBox.left, circleBox.top, circleBox.right, circleBox.bottom, points[0].x, points[0].y,
            points[2].x, points[2].y);
    return TRUE;
}

// The arc through the current point, or through the last valid point when it cannot be
// drawn there; the last valid point follows a successful drawing.
void CDocSketch::DrawArcAtPointer(HDC hdc, const CPointArray* table, POINT* lastValid) {
    POINT q{};
    GetCurrentPoint(&q);
    if (DrawArcThrough(hdc, table, &q)) {
        if (lastValid != nullptr)
            *lastValid = q;
    } else if (lastValid != nullptr) {
        DrawArcThrough(hdc, table, lastValid);
    }
}

BOOL CDocSketch::DrawArcGhost(HDC hdc, CPointArray* table, int* state, POINT* lastValid) {
    if (table == nullptr || state == nullptr)
        return TRUE;
    const int n = table->GetSize();
    if (n > *state) {
        Mark(hdc, At(*table, n - 1));
    } else if (n < *state) {
        const POINT removed = table->GetLastRemoved();
        Mark(hdc, removed);
        if (*state == 2) {
            // The arc drawn through the pointer depended on the removed end: drawn again
            // (erased) with that end put back for the moment.
            table->Add(removed.x, removed.y);
            POINT kept = lastValid != nullptr ? *lastValid : POINT{0, 0};
            DrawArcAtPointer(hdc, table, &kept);
            table->SetSize(1);
        }
    } else if (n == 2) {
        DrawArcAtPointer(hdc, table, lastValid);
    }
    *state = n;
    return TRUE;
}

BOOL CDocSketch::RedrawArcGhost(HDC hdc, const CPointArray* table) {
    if (table == nullptr)
        return TRUE;
    if (table->GetSize() == 2) {
        POINT q{};
        GetCurrentPoint(&q);
        DrawArcThrough(hdc, table, &q);
    }
    return DrawAllMarks(hdc, table);
}

// ---- Polyline and polygon -------------------------------------------------------------------

BOOL CDocSketch::DrawPolylineGhost(HDC hdc, CPointArray* table, int* state) {
    if (table == nullptr || state == nullptr)
        return TRUE;
    const int n = table->GetSize();
    if (n > *state) {
        Mark(hdc, At(*table, n - 1));
    } else if (n < *state) {
        const POINT removed = table->GetLastRemoved();
        POINT q{};
        GetCurrentPoint(&q);
        Stroke(hdc, removed, q);
        Mark(hdc, removed);
        if (*state >= 2 && *state - 2 < n)
            Stroke(hdc, At(*table, *state - 2), removed);
    } else if (n > 0) {
        const POINT last = At(*table, n - 1);
        Stroke(hdc, last, ConstrainedToAxis(*this, last));
    }
    *state = n;
    return TRUE;
}

BOOL CDocSketch::RedrawPolylineGhost(HDC hdc, const CPointArray* table) {
    if (table == nullptr || table->GetSize() == 0)
        return TRUE;
    Polyline(hdc, table->GetData(), table->GetSize());
    return DrawAllMarks(hdc, table);
}

BOOL CDocSketch::DrawPolygonGhost(HDC hdc, CPointArray* table, int* state) {
    if (table == nullptr || state == nullptr)
        return TRUE;
    const int n = table->GetSize();
    POINT q{};
    if (n < *state) {
        const POINT removed = table->GetLastRemoved();
        GetCurrentPoint(&q);
        if (*state >= 2 && n > 0) {
            Stroke(hdc, At(*table, 0), q);
            Stroke(hdc, q, removed);
            if (*state - 2 < n)
                Stroke(hdc, removed, At(*table, *state - 2));
        } else if (*state == 1) {
            Stroke(hdc, q, removed);
        }
        Mark(hdc, removed);
    } else if (n > *state) {
        if (*state >= 2) {
            GetCurrentPoint(&q);
            Stroke(hdc, At(*table, 0), q);
        }
        Mark(hdc, At(*table, n - 1));
    } else if (n > 0) {
        const POINT last = At(*table, n - 1);
        q = ConstrainedToAxis(*this, last);
        if (n >= 2)
            Stroke(hdc, At(*table, 0), q);
        Stroke(hdc, q, last);
    }
    *state = n;
    return TRUE;
}

BOOL CDocSketch::RedrawPolygonGhost(HDC hdc, const CPointArray* table) {
    if (table == nullptr || table->GetSize() < 2)
        return TRUE;
    const int n = table->GetSize();
    MoveToEx(hdc, At(*table, n - 1).x, At(*table, n - 1).y, nullptr);
    for (int i = n - 2; i >= 0; --i)
        LineTo(hdc, At(*table, i).x, At(*table, i).y);
    return DrawAllMarks(hdc, table);
}

// ---- Text, cross-hair -------------------------------------------------------------------------

BOOL CDocSketch::DrawTextGhost(HDC hdc, const char* text) {
    POINT origin{0, 0};
    RECT r{0, 0, 0, 0};
    EG_CalculRectText(m_hSketch, &origin, text != nullptr ? text : "", EG_RetrieveStyleText(m_hSketch),
                      EG_RetrieveRotationText(m_hSketch), &r);
    RECT clip{m_rectWork.left - r.left, m_rectWork.top - r.top, m_rectWork.right - r.right,
              m_rectWork.bottom - r.bottom};
    SetDocClipRect(&clip);
    POINT q{};
    GetCurrentPoint(&q);
    Rectangle(hdc, q.x + r.left, q.y + r.top, q.x + r.right, q.y + r.bottom);
    return TRUE;
}

void CDocSketch::CrossRetCursor(HDC hdc, int mode) {
    SelectedTools tools(hdc, CreatePen(PS_SOLID, 1, RGB(0, 0, 255)), HollowBrush(), true);
    POINT q{};
    GetCurrentPoint(&q);
    if (mode == 0) {
        DrawCrosses(hdc, &q, 1, 10);
        return;
    }
    Stroke(hdc, POINT{q.x, m_rectWork.top}, POINT{q.x, m_rectWork.bottom});
    Stroke(hdc, POINT{m_rectWork.left, q.y}, POINT{m_rectWork.right, q.y});
}

// ---- Resized selection ------------------------------------------------------------------------

namespace {

double Fraction(LONG value, LONG from, LONG length) { return length != 0 ? double(value - from) / length : 1.0; }

LONG Placed(LONG from, LONG length, double fraction) { return LONG(from + length * fraction + 0.5); }

} // namespace

void CDocSketch::DrawResizeGhost(HDC hdc, BOOL withMiddle, const POINT*, const RECT* oldRect, const RECT* newRect) {
    if (m_hGhost == 0 || oldRect == nullptr || newRect == nullptr)
        return;
    const RECT& R = *oldRect;
    const RECT& N = *newRect;
    RECT S{0, 0, 0, 0};
    GetResizeFrame(&S);
    POINT corner{R.left, R.bottom};
    double sx = 1.0;
    double sy = 1.0;
    const LONG rw = R.right - R.left;
    const LONG rh = R.top - R.bottom;
    if ((rw != 0 && rh != 0) || withMiddle) {
        const LONG nw = N.right - N.left;
        const LONG nh = N.top - N.bottom;
        const LONG left = Placed(N.left, nw, Fraction(S.left, R.left, rw));
        const LONG right = Placed(N.left, nw, Fraction(S.right, R.left, rw));
        const LONG top = Placed(N.bottom, nh, Fraction(S.top, R.bottom, rh));
        const LONG bottom = Placed(N.bottom, nh, Fraction(S.bottom, R.bottom, rh));
        corner = POINT{left, bottom};
        if (S.right != S.left && S.top != S.bottom) {
            sx = std::fabs(double(right - left)) / std::fabs(double(S.right - S.left));
            sy = std::fabs(double(top - bottom)) / std::fabs(double(S.top - S.bottom));
        }
    }
    char format[128] = "";
    if (!withMiddle) {
        EG_DrawCompactModel(m_hSketch, m_hGhost, hdc, &corner, sx, 0, TRUE);
        if (LoadString(AfxGetResourceHandle(), IDS_RESIZE_FACTOR, format, sizeof format) > 0)
            BaoMessage(format, sx);
        return;
    }
    WORD scaled = EG_CopySketchCompact(m_hGhost);
    if (scaled != 0) {
        POINT none{0, 0};
        EG_ModifyCompactModelXY(scaled, &none, sx, sy, 0);
        EG_DrawCompactModel(m_hSketch, scaled, hdc, &corner, 1.0, 0, TRUE);
        EG_FreeSketch(scaled);
    }
    if (LoadString(AfxGetResourceHandle(), IDS_RESIZE_FACTORS, format, sizeof format) > 0)
        BaoMessage(format, sx, sy);
}
