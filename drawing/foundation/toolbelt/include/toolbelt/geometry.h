// Toolbelt geometry: integer points and rectangles of drawing coordinates (y axis up, a
// normalised rectangle has left <= right and bottom <= top), double vectors, segment and
// polygon tests, quarter turns, and arcs given by two end points and a bulge
// (tan(sweep / 4), positive counter-clockwise).
#pragma once

#include "win32/types.h"

typedef struct tagVECTOR { double x; double y; } VECTOR;

extern "C" {

// Points and rectangles.
BUSPLAN_EXPORT void QO_PtTranslate(const POINT* delta, int count, POINT* points);
BUSPLAN_EXPORT void QO_PtRotate90(int quarters, const POINT* centre, int count, POINT* points);
BUSPLAN_EXPORT int QO_PtIsInRect(const POINT* p, const RECT* r);
BUSPLAN_EXPORT int QO_PtPntOnSeg(const POINT* p, const POINT* a, const POINT* b);
BUSPLAN_EXPORT int QO_PtOnRectLim(const POINT* p, const RECT* r);
BUSPLAN_EXPORT void QO_PtCopy(int count, const POINT* source, POINT* target);
BUSPLAN_EXPORT void QO_Pt16to32(const short source[2], POINT* target);
BUSPLAN_EXPORT RECT* QO_RcTranslate(const POINT* delta, RECT* r);
BUSPLAN_EXPORT int QO_RcIntersect(const RECT* a, const RECT* b);
BUSPLAN_EXPORT int QO_Rc1InterRc2(const RECT* a, const RECT* b, RECT* out);
BUSPLAN_EXPORT RECT* QO_RcCorrect(RECT* r);
BUSPLAN_EXPORT RECT* QO_RcMaximize(const RECT* add, RECT* acc);
BUSPLAN_EXPORT void QO_RcRctPoints(int count, const POINT* points, RECT* r);
BUSPLAN_EXPORT int QO_RcRctCntRct(const RECT* outer, const RECT* inner);
BUSPLAN_EXPORT void QO_RcCenter(const RECT* r, POINT* centre);
BUSPLAN_EXPORT void QO_RcRotate90(int quarters, const POINT* centre, RECT* r);
BUSPLAN_EXPORT void QO_RcMaximPnt(int count, const POINT* points, RECT* acc);
BUSPLAN_EXPORT void QO_RcCopy(const RECT* source, RECT* target);
BUSPLAN_EXPORT int QO_RcRctCutSeg(const RECT* r, const POINT* a, const POINT* b);
BUSPLAN_EXPORT RECT* QO_RcTransform(double sx, double sy, int quarters, const POINT* offset, RECT* r);
BUSPLAN_EXPORT RECT* QO_RcInflate(RECT* r, int d);
BUSPLAN_EXPORT int QO_RcIsNull(const RECT* r);
BUSPLAN_EXPORT void QO_Rc16to32(const short source[4], RECT* target);

// Vectors, segments and polygons.
BUSPLAN_EXPORT const VECTOR* QO_GeomSaxpy(double a, const VECTOR* x, const VECTOR* y, VECTOR* out);
BUSPLAN_EXPORT double QO_GeomPScal(const VECTOR* x, const VECTOR* y);
BUSPLAN_EXPORT double QO_GeomPVect(const VECTOR* x, const VECTOR* y);
BUSPLAN_EXPORT double QO_GeomNorm(const VECTOR* x);
BUSPLAN_EXPORT int QO_GeomNVect(VECTOR* x);
BUSPLAN_EXPORT VECTOR* QO_GeomHPtoDP(const POINT* p, VECTOR* out);
BUSPLAN_EXPORT POINT* QO_GeomDPtoHP(const VECTOR* v, POINT* out);
BUSPLAN_EXPORT int QO_GeomSolu22(const VECTOR* row1, const VECTOR* row2, const VECTOR* rhs, VECTOR* out);
BUSPLAN_EXPORT int QO_GeomPtSect(const VECTOR* centre, const VECTOR* p);
BUSPLAN_EXPORT int QO_GeomDPtSeg(const POINT* a, const POINT* b, const POINT* p, int* distance);
BUSPLAN_EXPORT int QO_GeomPtInPg(WORD count, const POINT* polygon, const POINT* p);
BUSPLAN_EXPORT int QO_GeomIntSeg(const RECT* s1, const RECT* s2, POINT* out);

// Arcs.
BUSPLAN_EXPORT int QO_ArcGetCenter(const VECTOR* start, const VECTOR* end, double bulge,
                                   double* radius, VECTOR* centre);
BUSPLAN_EXPORT int QO_ArcGet3Point(const POINT* start, const POINT* end, double bulge, POINT out[3]);
BUSPLAN_EXPORT int QO_ArcCalcRect(POINT* start, POINT* end, double* bulge, RECT* arcBox, RECT* circleBox);
BUSPLAN_EXPORT int QO_ArcCompute(POINT points[3], double* bulge, RECT* arcBox, RECT* circleBox);
BUSPLAN_EXPORT int QO_DoArc(POINT points[3], RECT* circleBox, RECT* arcBox);
BUSPLAN_EXPORT int QO_DPtArc(const POINT* start, double bulge, const POINT* end, const POINT* p, int* distance);

} // extern "C"

namespace toolbelt {

// What QO_RcMaximize does, inline for loops over many rectangles: `acc` grows to hold
// `add`; a rectangle of no extent adds nothing, and an all-zero `acc` is empty.
inline void maximizeRect(const RECT& add, RECT& acc) {
    if (add.left == add.right && add.bottom == add.top) return;
    if (acc.left == 0 && acc.top == 0 && acc.right == 0 && acc.bottom == 0) {
        acc = add;
        return;
    }
    if (add.left < acc.left) acc.left = add.left;
    if (add.right > acc.right) acc.right = add.right;
    if (add.bottom < acc.bottom) acc.bottom = add.bottom;
    if (add.top > acc.top) acc.top = add.top;
}

} // namespace toolbelt
