#include "drawdocs/doc_base.h"

#include "framework/monitor_app.h"
#include "framework/trace.h"

#include <foundation/file_aside.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {

// The widest clip rectangle: every point the 16-bit grammars can designate.
constexpr LONG kClipLimit = 32700;

} // namespace

CDocBas::CDocBas()
    : m_hCursor(nullptr), m_bModified(FALSE), m_rectWork{0, 0, 0, 0}, m_sizeGrid{0, 0}, m_bClickSelected(FALSE),
      m_rectResize{0, 0, 0, 0}, m_ptAnchor{0, 0}, m_rectClip{0, 0, 0, 0} {
    SetDocClipRect(nullptr);
}

BOOL CDocBas::Open(RECT* work, const char* fileName, LONG) {
    if (fileName == nullptr)
        return FALSE;
    OFSTRUCT info{};
    HFILE file = OpenFile(fileName, &info, OF_READ);
    if (file == HFILE_ERROR)
        return FALSE;
    BOOL result = SerializeFile(file, 0, work);
    _lclose(file);
    return result;
}

// The drawing takes the file's name only once the whole of it is written.
BOOL CDocBas::Save(const char* fileName, LONG) {
    return foundation::writeFileAside(fileName, [&](HFILE file) { return SerializeFile(file, 1, nullptr) != FALSE; })
               ? TRUE
               : FALSE;
}

BOOL CDocBas::SetRectWork(const RECT* rect) {
    if (rect == nullptr)
        return FALSE;
    m_rectWork = *rect;
    return TRUE;
}

void CDocBas::SetProximity(int) {}

BOOL CDocBas::IsModified() { return m_bModified; }

BOOL CDocBas::SetModified(BOOL modified) {
    m_bModified = modified;
    return TRUE;
}

BOOL CDocBas::SetDocClipRect(const RECT* rect) {
    if (rect == nullptr) {
        m_rectClip = RECT{-kClipLimit, kClipLimit, kClipLimit, -kClipLimit};
        framework::Trace("SetDocClipRect(NULL)\n");
        return TRUE;
    }
    m_rectClip = *rect;
    if (m_rectClip.left > m_rectClip.right)
        std::swap(m_rectClip.left, m_rectClip.right);
    if (m_rectClip.bottom > m_rectClip.top)
        std::swap(m_rectClip.bottom, m_rectClip.top);
    framework::Trace("SetDocClipRect X(%d - %d) Y(%d - %d)\n", int(m_rectClip.left), int(m_rectClip.right),
                     int(m_rectClip.bottom), int(m_rectClip.top));
    return TRUE;
}

// Points inside the clip rectangle come from the monitor already on its grid and stay as
// they are; a clamped point is put back on the grid, one step inside when the grid line
// lies outside the rectangle.
BOOL CDocBas::AdjustPoint(POINT* point) {
    if (point == nullptr)
        return FALSE;
    const POINT incoming = *point;
    point->x = std::clamp(point->x, m_rectClip.left, m_rectClip.right);
    point->y = std::clamp(point->y, m_rectClip.bottom, m_rectClip.top);
    if (point->x == incoming.x && point->y == incoming.y)
        return TRUE;
    if (m_sizeGrid.cx != 0)
        point->x = (point->x / m_sizeGrid.cx) * m_sizeGrid.cx;
    if (m_sizeGrid.cy != 0)
        point->y = (point->y / m_sizeGrid.cy) * m_sizeGrid.cy;
    if (point->x < m_rectClip.left)
        point->x += m_sizeGrid.cx;
    if (point->x > m_rectClip.right)
        point->x -= m_sizeGrid.cx;
    if (point->y < m_rectClip.bottom)
        point->y += m_sizeGrid.cy;
    if (point->y > m_rectClip.top)
        point->y -= m_sizeGrid.cy;
    return TRUE;
}

namespace {

POINT* AdjustedInto(CDocBas& document, POINT point, POINT* out) {
    document.AdjustPoint(&point);
    if (out != nullptr)
        *out = point;
    return out;
}

} // namespace

POINT* CDocBas::GetCurrentPoint(POINT* out) { return AdjustedInto(*this, BaoGetPointCourant(), out); }

POINT* CDocBas::GetPreviousPoint(POINT* out) { return AdjustedInto(*this, BaoGetPointPrecedent(), out); }

POINT* CDocBas::GetPressedPoint(POINT* out) { return AdjustedInto(*this, BaoGetPointEnfonce(), out); }

BOOL CDocBas::SetGrid(int xStep, int yStep) {
    m_sizeGrid = SIZE{xStep, yStep};
    return TRUE;
}
