// The layer's cursor as the X cursor of every shown window. Cursor objects belong to the
// resource side of the layer; until they say which shape they are, a handle made from a
// standard cursor id (MAKEINTRESOURCE(IDC_...)) gives that shape and anything else the
// arrow.
#include <X11/cursorfont.h>

#include <map>

#include "presenter_state.h"

namespace presenter {
namespace {

// The X font cursor for a standard cursor id (IDC_ARROW 32512 and on).
unsigned fontShapeOf(HCURSOR cursor) {
    switch (reinterpret_cast<ULONG_PTR>(cursor)) {
    case 32513: return XC_xterm;             // IDC_IBEAM
    case 32514: return XC_watch;             // IDC_WAIT
    case 32515: return XC_crosshair;         // IDC_CROSS
    case 32516: return XC_center_ptr;        // IDC_UPARROW
    case 32642: return XC_bottom_right_corner; // IDC_SIZENWSE
    case 32643: return XC_bottom_left_corner;  // IDC_SIZENESW
    case 32644: return XC_sb_h_double_arrow; // IDC_SIZEWE
    case 32645: return XC_sb_v_double_arrow; // IDC_SIZENS
    case 32646: return XC_fleur;             // IDC_SIZEALL
    case 32648: return XC_circle;            // IDC_NO
    case 32649: return XC_hand2;             // IDC_HAND
    case 32650: return XC_watch;             // IDC_APPSTARTING
    case 32651: return XC_question_arrow;    // IDC_HELP
    }
    return XC_left_ptr;
}

} // namespace

void showCursor(HCURSOR cursor) {
    Connection& c = connection();
    if (cursor == c.lastCursor) return;
    c.lastCursor = cursor;
    static std::map<unsigned, Cursor>* made = new std::map<unsigned, Cursor>;
    static Display* madeOn = nullptr;
    if (madeOn != c.display) {
        made->clear(); // cursors of a closed connection died with it
        madeOn = c.display;
    }
    unsigned shape = fontShapeOf(cursor);
    Cursor& x = (*made)[shape];
    if (!x) x = XCreateFontCursor(c.display, shape);
    for (auto& [hwnd, s] : c.shown) XDefineCursor(c.display, s.x, x);
}

} // namespace presenter
