// What the framework drawing document's files share: rectangles into the redraw area, the
// active child frame that hears of data changes, the Control key and the trace.
#pragma once

#include "drawdocs/point_array.h"

#include <sketch/sketch.h>

#include <afxwin.h>

namespace docmini {

inline void AddRect(CPointArray* area, const RECT& r) {
    if (area == nullptr)
        return;
    area->Add(r.left, r.top);
    area->Add(r.right, r.bottom);
}

// The drawn rectangle of the object, when the engine gives one.
inline void AddObjectRect(WORD drawing, DWORD id, CPointArray* area) {
    RECT r{0, 0, 0, 0};
    if (area != nullptr && EG_GetRectObject(drawing, id, TRUE, &r))
        AddRect(area, r);
}

inline bool ControlDown() { return GetKeyState(VK_CONTROL) < 0; }
inline bool ShiftDown() { return GetKeyState(VK_SHIFT) < 0; }

// The main window's active MDI child frame, or null.
inline CMDIChildWnd* ActiveChildFrame() {
    auto* frame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    return frame != nullptr && frame->GetSafeHwnd() != nullptr ? frame->MDIGetActive() : nullptr;
}

// The layer mask of layer 1 (background plan and title block).
constexpr DWORD kCalquePlan = 1;
// Engine object types.
constexpr short kTypeTexte = 9;
constexpr short kTypeSymbole = 10;
constexpr short kTypePolygone = 6;

} // namespace docmini
