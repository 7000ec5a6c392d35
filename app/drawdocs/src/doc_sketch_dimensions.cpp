// The dimension tool: ghosts of horizontal, vertical, oblique and angular dimensions, and
// their creation as a group of engine objects (extension lines, the dimension line or arc
// with arrowheads) that carries its measured value as an attribute text.
#include "drawdocs/shape_ghosts.h"
#include "sketch_support.h"

#include <sketch/sketch.h>
#include <toolbelt/geometry.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

using sketch_support::At;
using sketch_support::RoundUp;

constexpr LONG kDimensionArrows = 6;   // filled heads at both ends
constexpr LONG kOutwardArrows = 8;     // filled heads pointing outwards
constexpr BYTE kDimensionColour = 10;
constexpr double kDegreesPerRadian = 57.29577952383886;

void DrawFourPoints(HDC hdc, POINT a, POINT b, POINT c, POINT d) {
    const POINT points[4] = {a, b, c, d};
    Polyline(hdc, points, 4);
}

// Rounds half away from zero (a zero value counts as negative, which gives 0 all the same).
LONG RoundAway(double value) { return LONG(value > 0 ? value + 0.5 : value - 0.5); }

double Distance(POINT a, POINT b) {
    const double dx = double(b.x) - a.x;
    const double dy = double(b.y) - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

double AngleOf(POINT from, POINT to) { return std::atan2(double(to.y) - from.y, double(to.x) - from.x); }

// The ends of the dimension line through z parallel to P0P1: the feet of P0 and P1.
void ObliqueEnds(POINT p0, POINT p1, POINT z, POINT* a, POINT* b, LONG (*round)(double)) {
    const double theta = std::atan2(double(p1.x) - p0.x, double(p0.y) - p1.y);
    const double co = std::cos(theta);
    const double si = std::sin(theta);
    const double n = z.x * co + z.y * si;
    const double t0 = p0.y * co - p0.x * si;
    const double t1 = p1.y * co - p1.x * si;
    *a = POINT{round(n * co - t0 * si), round(t0 * co + n * si)};
    *b = POINT{round(n * co - t1 * si), round(t1 * co + n * si)};
}

bool Inside(const RECT& limits, POINT p) {
    return p.x >= limits.left && p.x <= limits.right && p.y >= limits.bottom && p.y <= limits.top;
}

// The text rotation in whole degrees of the line A -> B, turned so that it never reads
// upside down: 0..90 or 271..360.
int TextRotation(POINT a, POINT b) {
    const double radians = AngleOf(a, b);
    const double degrees = radians * 180 * 0.3183098862435492;
    int alpha = int(radians > 0 ? degrees + 0.5 : degrees - 0.5);
    if (alpha > 90)
        alpha -= 180;
    if (alpha < 0)
        alpha += 360;
    if (alpha > 90 && alpha <= 180)
        alpha += 180;
    if (alpha >= 180 && alpha <= 270)
        alpha -= 180;
    return alpha;
}

DWORD DimensionTextStyle(WORD drawing) { return (EG_RetrieveStyleText(drawing) & ~DWORD(0x2000)) | 0x1000; }

// The extension line from the measured point past the dimension line's end by half an
// arrow size.
void AddExtensionLine(WORD drawing, POINT from, POINT end, LONG arrowSize) {
    POINT past = end;
    if (from.x != end.x || from.y != end.y) {
        const LONG half = arrowSize / 2;
        const double phi = AngleOf(from, end);
        past = POINT{end.x + LONG(half * std::cos(phi)), end.y + LONG(half * std::sin(phi))};
    }
    POINT segment[2] = {from, past};
    EG_CreateSegment(drawing, nullptr, segment, FALSE);
}

} // namespace

void CDocSketch::GetDimensionLimits(RECT* out) {
    if (out == nullptr)
        return;
    *out = RECT{m_rectWork.left + m_nArrowSize, m_rectWork.top - m_nArrowSize, m_rectWork.right - m_nArrowSize,
                m_rectWork.bottom + m_nArrowSize};
}

// ---- Ghosts ---------------------------------------------------------------------------------

namespace {

// Ghost of a straight dimension: the mark of each point given, then the outline from the
// first point out to the dimension line and back to the second point. A horizontal
// dimension's line moves vertically with the current point, a vertical one's horizontally,
// kept within the dimension limits once both points are given.
BOOL StraightDimensionGhost(CDocSketch& doc, HDC hdc, CPointArray* table, int* state, bool horizontal) {
    if (table == nullptr || state == nullptr)
        return TRUE;
    const int n = table->GetSize();
    // The outline from a to b with its line at `level` (a y when horizontal, else an x).
    auto outline = [&](POINT a, POINT b, LONG level) {
        if (horizontal)
            DrawFourPoints(hdc, a, POINT{a.x, level}, POINT{b.x, level}, b);
        else
            DrawFourPoints(hdc, a, POINT{level, a.y}, POINT{level, b.y}, b);
    };
    POINT q{};
    if (n > *state) {
        DrawPointMarks(hdc, &table->GetData()[n - 1], 1);
    } else if (n < *state) {
        const POINT removed = table->GetLastRemoved();
        if (*state == 2 && n > 0) {
            doc.GetCurrentPoint(&q);
            outline(At(*table, 0), removed, horizontal ? q.y : q.x);
        }
        DrawPointMarks(hdc, &removed, 1);
    } else if (n == 2) {
        doc.GetCurrentPoint(&q);
        RECT limits{};
        doc.GetDimensionLimits(&limits);
        const LONG level = horizontal ? std::max(std::min(q.y, limits.top), limits.bottom)
                                      : std::max(std::min(q.x, limits.right), limits.left);
        outline(At(*table, 0), At(*table, 1), level);
    }
    *state = n;
    return TRUE;
}

} // namespace

BOOL CDocSketch::CotesHorzGhost(HDC hdc, CPointArray* table, int* state) {
    return StraightDimensionGhost(*this, hdc, table, state, true);
}

BOOL CDocSketch::CotesVertGhost(HDC hdc, CPointArray* table, int* state) {
    return StraightDimensionGhost(*this, hdc, table, state, false);
}

BOOL CDocSketch::CotesOblqGhost(HDC hdc, CPointArray* table, int* state, POINT* lastValid) {
    if (table == nullptr || state == nullptr || lastValid == nullptr)
        return TRUE;
    const int n = table->GetSize();
    POINT a{};
    POINT b{};
    if (n > *state) {
        DrawPointMarks(hdc, &table->GetData()[n - 1], 1);
    } else if (n < *state) {
        const POINT removed = table->GetLastRemoved();
        if (*state == 2 && n > 0) {
            const POINT p0 = At(*table, 0);
            ObliqueEnds(p0, removed, *lastValid, &a, &b, RoundUp);
            DrawFourPoints(hdc, p0, a, b, removed);
        }
        DrawPointMarks(hdc, &removed, 1);
    } else if (n == 2) {
        const POINT p0 = At(*table, 0);
        const POINT p1 = At(*table, 1);
        POINT q{};
        GetCurrentPoint(&q);
        RECT limits{};
        GetDimensionLimits(&limits);
        ObliqueEnds(p0, p1, q, &a, &b, RoundUp);
        if (Inside(limits, a) && Inside(limits, b))
            *lastValid = q;
        else
            ObliqueEnds(p0, p1, *lastValid, &a, &b, RoundUp);
        DrawFourPoints(hdc, p0, a, b, p1);
    }
    *state = n;
    return TRUE;
}

// The arc about the vertex through the pointer's direction, between the two sides.
void CDocSketch::DrawAngleArc(HDC hdc, POINT vertex, POINT first, POINT second) {
    POINT q{};
    GetCurrentPoint(&q);
    const LONG r = LONG(Distance(vertex, q) + 0.5);
    const double aq = AngleOf(vertex, q);
    double a1 = AngleOf(vertex, first);
    double a2 = AngleOf(vertex, second);
    POINT low = first;
    POINT high = second;
    if (a2 < a1) {
        std::swap(a1, a2);
        std::swap(low, high);
    }
    if (a1 > aq || aq > a2)
        std::swap(low, high);
    Arc(hdc, vertex.x - r, vertex.y - r, vertex.x + r, vertex.y + r, low.x, low.y, high.x, high.y);
}

BOOL CDocSketch::CotesAnglGhost(HDC hdc, CPointArray* table, int* state) {
    if (table == nullptr || state == nullptr)
        return TRUE;
    const int n = table->GetSize();
    if (n > *state) {
        DrawPointMarks(hdc, &table->GetData()[n - 1], 1);
    } else if (n < *state) {
        const POINT removed = table->GetLastRemoved();
        if (*state == 3 && n >= 2)
            DrawAngleArc(hdc, At(*table, 0), At(*table, 1), removed);
        DrawPointMarks(hdc, &removed, 1);
    } else if (n == 3) {
        DrawAngleArc(hdc, At(*table, 0), At(*table, 1), At(*table, 2));
    }
    *state = n;
    return TRUE;
}

BOOL RedrawDimensionMarks(HDC hdc, const CPointArray* table) { return DrawAllMarks(hdc, table); }

// ---- Creation -------------------------------------------------------------------------------

// The user's arrow kind is changed only for the time of one creation.
class CDocSketch::ArrowKindScope {
public:
    ArrowKindScope(CDocSketch& document, LONG kind) : document_(document), saved_(document.m_nArrowKind) {
        document.m_nArrowKind = kind;
    }
    ~ArrowKindScope() { document_.m_nArrowKind = saved_; }
    ArrowKindScope(const ArrowKindScope&) = delete;
    ArrowKindScope& operator=(const ArrowKindScope&) = delete;

private:
    CDocSketch& document_;
    LONG saved_;
};

BOOL CDocSketch::CreateCotes(CPointArray* table, CPointArray* area, BOOL group) {
    if (table == nullptr || table->GetSize() < 4)
        return FALSE;
    const POINT p0 = At(*table, 0);
    const POINT p1 = At(*table, 1);
    const POINT a = At(*table, 2);
    const POINT b = At(*table, 3);
    EmptySelection(area);
    ArrowKindScope arrows(*this, kDimensionArrows);
    WORD scratch = MakeScratchDrawing();
    if (scratch == 0)
        return TRUE;
    LONG length;
    if (a.x == b.x)
        length = std::abs(b.y - a.y);
    else if (a.y == b.y)
        length = std::abs(b.x - a.x);
    else
        length = LONG(Distance(a, b) + 0.5);
    if (length < 3 * m_nArrowSize)
        m_nArrowKind = kOutwardArrows;
    AddExtensionLine(scratch, p0, a, m_nArrowSize);
    AddExtensionLine(scratch, p1, b, m_nArrowSize);
    const POINT line[2] = {a, b};
    AddLineWithArrows(scratch, line, 2, FALSE);

    const LONG value = LONG(length * double(m_fCotesFactor) + 0.5);
    char text[32];
    if (value % 10 != 0)
        std::snprintf(text, sizeof text, "%d.%d", int(value / 10), int(value % 10));
    else
        std::snprintf(text, sizeof text, "%d", int(value / 10));
    const DWORD style = DimensionTextStyle(scratch);
    const int rotation = TextRotation(a, b);
    const POINT middle{LONG(((long long)a.x + b.x) / 2), LONG(((long long)a.y + b.y) / 2)};

    if (InsertScratch(scratch)) {
        if (group) {
            const DWORD made = GroupSelection(area);
            if (made != 0 && made != DWORD(-1))
                CreateCotesText(made, &a, &b, double(length), style, &middle, rotation, text, kDimensionColour, area);
        } else {
            CreateCotesText(0, &a, &b, double(length), style, &middle, rotation, text, kDimensionColour, area);
        }
        GetSelectionArea(area);
        EndUndo(TRUE, area);
        SetModified(TRUE);
    }
    EG_FreeSketch(scratch);
    return TRUE;
}

BOOL CDocSketch::CreateCotesText(DWORD group, const POINT*, const POINT*, double, DWORD style, const POINT* textPoint,
                                 int rotation, const char* text, int colour, CPointArray*) {
    if (textPoint == nullptr || text == nullptr)
        return FALSE;
    POINT at = *textPoint;
    if (group != 0)
        return EG_CreateAttribut(m_hSketch, nullptr, group, "AttDim", text, "AttDim", &at, short(rotation),
                                 style | 0x30000, BYTE(colour), TRUE, 0) != 0;
    const BYTE savedColour = EG_RetrieveColorText(m_hSketch);
    const DWORD savedStyle = EG_RetrieveStyleText(m_hSketch);
    const short savedRotation = EG_RetrieveRotationText(m_hSketch);
    EG_ChangeColorText(m_hSketch, BYTE(colour));
    EG_ChangeStyleText(m_hSketch, style | 0x30000);
    EG_ChangeRotationText(m_hSketch, short(rotation));
    const DWORD made = EG_CreateText(m_hSketch, nullptr, text, &at, 2);
    EG_ChangeColorText(m_hSketch, savedColour);
    EG_ChangeStyleText(m_hSketch, savedStyle);
    EG_ChangeRotationText(m_hSketch, savedRotation);
    return made != 0;
}

BOOL CDocSketch::CreateCotesAngl(CPointArray* table, CPointArray* area) {
    if (table == nullptr || table->GetSize() < 4)
        return FALSE;
    const POINT v = At(*table, 0);
    const POINT p1 = At(*table, 1);
    const POINT p2 = At(*table, 2);
    const POINT rp = At(*table, 3);
    EmptySelection(area);
    ArrowKindScope arrows(*this, kDimensionArrows);
    WORD scratch = MakeScratchDrawing();
    if (scratch == 0)
        return TRUE;
    const double r = double(LONG(Distance(v, rp) + 0.5));
    const double a1 = AngleOf(v, p1);
    const double a2 = AngleOf(v, p2);
    const POINT q1{LONG(v.x + r * std::cos(a1)), LONG(v.y + r * std::sin(a1))};
    const POINT q2{LONG(v.x + r * std::cos(a2)), LONG(v.y + r * std::sin(a2))};
    POINT arc[3] = {q1, rp, q2};
    RECT circleBox{0, 0, 0, 0};
    RECT arcBox{0, 0, 0, 0};
    if (!QO_DoArc(arc, &circleBox, &arcBox) || !QO_RcRctCntRct(&m_rectWork, &arcBox)) {
        EG_FreeSketch(scratch);
        return TRUE;
    }
    const POINT ordered[3] = {q1, rp, q2};
    AddLineWithArrows(scratch, ordered, 3, TRUE);

    int degrees = std::abs(int((a2 - a1) * kDegreesPerRadian));
    if (degrees > 180)
        degrees = 360 - degrees;
    POINT sweep[3] = {q1, rp, q2};
    double bulge = 0;
    QO_ArcCompute(sweep, &bulge, nullptr, nullptr);
    if (std::fabs(bulge) > 1.0)
        degrees = 360 - degrees;
    char text[16];
    std::snprintf(text, sizeof text, "%d\xB0", degrees);
    POINT textPoint{LONG(v.x + r * std::cos((a1 + a2) / 2)), LONG(v.y + r * std::sin((a1 + a2) / 2))};

    if (InsertScratch(scratch)) {
        const DWORD made = GroupSelection(area);
        if (made != 0)
            EG_CreateAttribut(m_hSketch, nullptr, made, "Att", text, "Att", &textPoint, 0, DimensionTextStyle(scratch),
                              kDimensionColour, FALSE, 0);
        EndUndo(TRUE, area);
        SetModified(TRUE);
    }
    EG_FreeSketch(scratch);
    return TRUE;
}

// ---- Entry points of the grammars -----------------------------------------------------------

BOOL CDocSketch::CreateHorizontalDimension(LONG y, CPointArray* table, CPointArray* area) {
    if (table == nullptr || table->GetSize() < 2)
        return FALSE;
    RECT limits{};
    GetDimensionLimits(&limits);
    const LONG at = std::max(std::min(y, limits.top), limits.bottom);
    table->Add(At(*table, 0).x, at);
    table->Add(At(*table, 1).x, at);
    return CreateCotes(table, area, TRUE);
}

BOOL CDocSketch::CreateVerticalDimension(LONG x, CPointArray* table, CPointArray* area) {
    if (table == nullptr || table->GetSize() < 2)
        return FALSE;
    RECT limits{};
    GetDimensionLimits(&limits);
    const LONG at = std::max(std::min(x, limits.right), limits.left);
    table->Add(at, At(*table, 0).y);
    table->Add(at, At(*table, 1).y);
    return CreateCotes(table, area, TRUE);
}

BOOL CDocSketch::CreateObliqueDimension(POINT z, CPointArray* table, CPointArray* area) {
    if (table == nullptr || table->GetSize() < 2)
        return FALSE;
    POINT a{};
    POINT b{};
    ObliqueEnds(At(*table, 0), At(*table, 1), z, &a, &b, RoundAway);
    table->Add(a.x, a.y);
    table->Add(b.x, b.y);
    return CreateCotes(table, area, TRUE);
}

BOOL CDocSketch::CreateAngularDimension(POINT radius, CPointArray* table, CPointArray* area) {
    if (table == nullptr || table->GetSize() < 3)
        return FALSE;
    table->Add(radius.x, radius.y);
    return CreateCotesAngl(table, area);
}
