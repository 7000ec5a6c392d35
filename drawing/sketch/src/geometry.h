// Quarter-turn transformations of points and rectangles, and the pick tests by which the
// locator decides whether a point lies on a segment, an arc, a polygon or an ellipse.
#pragma once

#include "sketch_internal.h"

namespace sketch {

int IG_TransfPoints(const EgTransform* transform, int count, POINT* points);
int IG_TransfInvPoints(const EgTransform* transform, int count, POINT* points);
int IG_TransfRightAngle(short angle, int* cosine, int* sine);
int IG_TransfCompose(const EgTransform* first, const EgTransform* second, EgTransform* out);
LONG IG_NearestInt(double value);
// A rectangle through its two corners, normalised; false (rectangle untouched) when the
// angle is not a quarter turn.
bool transformRect(const EgTransform* transform, RECT& rect);

// Pick tests: 1 when they could compute (the verdict in *hit), 0 when geometry failed.
int IG_HitSegment(const BYTE* header, const POINT* point, const POINT* a, const POINT* b, BOOL* hit);
int IG_HitArc(const BYTE* header, const POINT* point, const POINT* start, const POINT* end, double tangent,
              const POINT* centre, BOOL* hit);
int IG_HitPolygon(const BYTE* header, const POINT* point, const RECT* rect, int count, const POINT* points,
                  BYTE fillType, BOOL* hit);
int IG_HitEllipse(const BYTE* header, const POINT* point, const RECT* rect, BYTE fillType, BOOL* hit);

} // namespace sketch
