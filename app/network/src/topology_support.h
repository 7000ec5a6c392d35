// What the topology sheet's files share: the sheet's object kinds, the header of an object,
// the bounds of every walk and the active document frame.
#pragma once

#include <afxwin.h>

namespace topology_support {

// Kinds of sheet objects in the low word of an identifier.
enum : DWORD { kAttribute = 2, kSymbol = 3, kConnectionPoint = 4, kSegment = 5, kAny = 8 };
// Relations: an object's attributes, a symbol's connection points.
constexpr DWORD kRelationAttributs = 116;
constexpr DWORD kRelationPoints = 117;
// Header flag of objects that clicks and rubber bands of the topology leave alone.
constexpr BYTE kHorsSelection = 0x40;
// Drawing callbacks routed to the document: connection segments only.
constexpr LONG kRoutageSegments = 8;
constexpr char kTypfam[] = "TYPFAM";
// More objects than a sheet holds, and deeper than any owner chain or element tree: they
// bound the walks over a damaged sheet or tree.
constexpr int kMaxWalk = 1 << 20;
constexpr int kMaxDepth = 64;

// The main window's active document frame, null when none.
CMDIChildWnd* ActiveChildFrame();

} // namespace topology_support
