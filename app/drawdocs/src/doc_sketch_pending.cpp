// Operations of the drawing-engine document whose behaviour comes with the selection
// gestures, the clipboard and the shape and dimension tools. Until they come each answers
// that it did nothing and changes nothing.
#include "drawdocs/doc_sketch.h"

LONG CDocSketch::DoSelection(int*, const RECT*, CPointArray*) { return FALSE; }
BOOL CDocSketch::ResizeSelection(int*, int*, const POINT*, CPointArray*) { return FALSE; }
BOOL CDocSketch::IsClipboardEmpty() { return TRUE; }
BOOL CDocSketch::CopySelection(HDC) { return FALSE; }
BOOL CDocSketch::ReadClipboard(LONG) { return FALSE; }
LONG CDocSketch::AddGhost(const POINT*, CPointArray*) { return FALSE; }
void CDocSketch::DrawResizeGhost(HDC, BOOL, const POINT*, const RECT*, const RECT*) {}
BOOL CDocSketch::CreateRectangle(const RECT*, CPointArray*) { return FALSE; }
BOOL CDocSketch::CreateEllipse(const RECT*, CPointArray*) { return FALSE; }
BOOL CDocSketch::CreateCircle(const POINT*, short, CPointArray*) { return FALSE; }
BOOL CDocSketch::CreateArc(CPointArray*, CPointArray*) { return FALSE; }
BOOL CDocSketch::CreateSegment(CPointArray*, CPointArray*) { return FALSE; }
BOOL CDocSketch::CreatePolyline(CPointArray*, CPointArray*) { return FALSE; }
BOOL CDocSketch::CreatePolygon(CPointArray*, CPointArray*) { return FALSE; }
BOOL CDocSketch::CreateText(const char*, const POINT*, CPointArray*) { return FALSE; }
BOOL CDocSketch::CreateCotes(CPointArray*, CPointArray*, BOOL) { return FALSE; }
BOOL CDocSketch::CreateCotesText(DWORD, const POINT*, const POINT*, double, DWORD, const POINT*, int, const char*, int,
                                 CPointArray*) {
    return FALSE;
}
BOOL CDocSketch::CreateCotesAngl(CPointArray*, CPointArray*) { return FALSE; }
BOOL CDocSketch::CotesHorzGhost(HDC, CPointArray*, int*) { return TRUE; }
BOOL CDocSketch::CotesVertGhost(HDC, CPointArray*, int*) { return TRUE; }
BOOL CDocSketch::CotesOblqGhost(HDC, CPointArray*, int*, POINT*) { return TRUE; }
BOOL CDocSketch::CotesAnglGhost(HDC, CPointArray*, int*) { return TRUE; }
void CDocSketch::CrossRetCursor(HDC, int) {}
HMETAFILE CDocSketch::GetMetaFile(int) { return nullptr; }
