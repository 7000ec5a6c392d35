// The sheet library's point and rectangle functions. Most are Toolbelt's; the few that
// differ (point on a segment with its ends, centre rounded down, inflation into another
// rectangle, bounding rectangle of no points) are written here.
#include <cstdio>

#include "sheetset_internal.h"
#include "toolbelt/geometry.h"

using namespace sheetset;

namespace {

bool between(LONG v, LONG a, LONG b) { return a <= b ? (a <= v && v <= b) : (b <= v && v <= a); }

void printLine(const char* text) { MSG_Str(instance, text); }

} // namespace

extern "C" {

void PT_Rotate90(int quarters, const POINT* centre, int count, POINT* points) {
    if (!centre) return;
    QO_PtRotate90(quarters, centre, count, points);
}

void PT_Translate(const POINT* delta, int count, POINT* points) { QO_PtTranslate(delta, count, points); }

int PT_IsInRect(const POINT* p, const RECT* r) { return QO_PtIsInRect(p, r); }

int PT_PntOnSeg(const POINT* p, const POINT* a, const POINT* b) {
    if (!p || !a || !b) return 0;
    if (samePoint(*p, *a) || samePoint(*p, *b)) return 1;
    return PT_PntOnSeg2(p, a, b, 0);
}

int PT_PntOnSeg2(const POINT* p, const POINT* a, const POINT* b, int tolerance) {
    if (!p || !a || !b) return 0;
    const int64_t t = tolerance < 0 ? -int64_t(tolerance) : tolerance;
    if (a->y == b->y) return int64_t(p->y) >= a->y - t && int64_t(p->y) <= a->y + t && between(p->x, a->x, b->x);
    if (a->x == b->x) return int64_t(p->x) >= a->x - t && int64_t(p->x) <= a->x + t && between(p->y, a->y, b->y);
    return 0;
}

void PT_Print(const char* label, const POINT* p) {
    if (!label || !p) return;
    char line[80];
    std::snprintf(line, sizeof line, "%s : x=%d  y=%d", label, int(p->x), int(p->y));
    printLine(line);
}

int PT_OnRectLim(const POINT* p, const RECT* r) { return QO_PtOnRectLim(p, r); }

void PT_Copy(int count, const POINT* source, POINT* target) { QO_PtCopy(count, source, target); }

void RC_Translate(const POINT* delta, RECT* r) {
    if (r) QO_RcTranslate(delta, r);
}

int RC_Intersect(const RECT* a, const RECT* b) { return QO_RcIntersect(a, b); }

void RC_Correct(RECT* r) {
    if (r) QO_RcCorrect(r);
}

void RC_Maximize(const RECT* source, RECT* target) { QO_RcMaximize(source, target); }

void RC_RctPoints(int count, const POINT* points, RECT* out) {
    if (!points || !out) return;
    QO_RcRctPoints(count, points, out);
}

int RC_RctCntRct(const RECT* outer, const RECT* inner) { return QO_RcRctCntRct(outer, inner); }

void RC_Center(const RECT* r, POINT* centre) {
    if (!r || !centre) return;
    // Arithmetic shifts of 64-bit sums: halves rounded toward minus infinity, no overflow.
    centre->x = LONG((int64_t(r->left) + r->right) >> 1);
    centre->y = LONG((int64_t(r->bottom) + r->top) >> 1);
}

void RC_Rotate90(int quarters, const POINT* centre, RECT* r) { QO_RcRotate90(quarters, centre, r); }

void RC_MaximPnt(int count, const POINT* points, RECT* r) { QO_RcMaximPnt(count, points, r); }

void RC_Copy(const RECT* source, RECT* target) { QO_RcCopy(source, target); }

void RC_Print(const char* label, const RECT* r) {
    if (!label) return;
    char line[80];
    if (r) std::snprintf(line, sizeof line, "%s : %4d  %4d  %4d  %4d", label, int(r->left), int(r->right),
                         int(r->bottom), int(r->top));
    else std::snprintf(line, sizeof line, "%s : (RECT)NULL", label);
    printLine(line);
}

int RC_RctCutSeg(const RECT* r, const POINT* a, const POINT* b) { return QO_RcRctCutSeg(r, a, b); }

void RC_Inflate(int d, const RECT* source, RECT* target) {
    if (!source || !target) return;
    *target = *source;
    QO_RcInflate(target, d);
}

} // extern "C"
