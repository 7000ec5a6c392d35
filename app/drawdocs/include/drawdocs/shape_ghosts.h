// The plain functions the shape and dimension tools share: crosses on clicked points and
// the test of aligned points. The ghosts themselves are members of CDocSketch.
#pragma once

#include "drawdocs/doc_sketch.h"

// A cross of 5 device pixels (half size) on each point, with the black pen.
BOOL DrawPointMarks(HDC hdc, const POINT* points, int count);
// The circle tool's centre mark again: the mark of the table's first point.
BOOL DrawCircleCentreMark(HDC hdc, const CPointArray* table);
// The marks of every point of the table.
BOOL DrawAllMarks(HDC hdc, const CPointArray* table);
// The marks of every clicked point of a dimension (the refresh of its ghost).
BOOL RedrawDimensionMarks(HDC hdc, const CPointArray* table);
// TRUE for at most two points, or when every further point lies on the line of the first two.
BOOL ArePointsAligned(const CPointArray* table);
