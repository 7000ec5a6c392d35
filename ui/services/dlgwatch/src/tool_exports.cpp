// The MO_ tool functions: each acts on the current tool of the active monitor and does
// nothing, answering 0 (or a zero point or rectangle), without one.
#include "monitor.h"
#include "tool_runtime.h"

#include <afx.h>

#include <cstdarg>

namespace {

MonitorToolDescriptor* currentTool()
{
    CMoniteur* m = dlgwatch::activeMonitor();
    return m ? m->m_currentTool : nullptr;
}

POINT pointOf(const POINT MonitorToolDescriptor::*which)
{
    MonitorToolDescriptor* t = currentTool();
    return t ? t->*which : POINT{0, 0};
}

LONG setPoint(POINT MonitorToolDescriptor::*which, LONG x, LONG y)
{
    MonitorToolDescriptor* t = currentTool();
    if (!t) return 0;
    t->*which = POINT{x, y};
    return 1;
}

LONG flagOf(LONG MonitorToolDescriptor::*which)
{
    MonitorToolDescriptor* t = currentTool();
    return t ? t->*which : 0;
}

LONG setFlag(LONG MonitorToolDescriptor::*which, LONG value)
{
    MonitorToolDescriptor* t = currentTool();
    if (!t) return 0;
    t->*which = value;
    return 1;
}

// Formats with the printf rules and keeps at most 127 characters as the tool's message.
LONG storeMessage(LPCSTR format, va_list args)
{
    MonitorToolDescriptor* t = currentTool();
    if (!t || !format) return 0;
    CString text;
    text.FormatV(format, args);
    lstrcpyn(t->message, text, int(MonitorToolDescriptor::kMessageSize));
    t->messagePresent = 1;
    return 1;
}

} // namespace

extern "C" {

LONG MO_InitialiseOutil(HWND window, HDC dc, LONG x, LONG y)
{
    CMoniteur* m = dlgwatch::activeMonitor();
    if (!m || !m->m_currentTool) return 0;
    dlgwatch::startTool(*m->m_currentTool, m->m_host.resourceModule, window, dc, x, y);
    return 1;
}

LONG MO_TermineOutil(HDC dc)
{
    MonitorToolDescriptor* t = currentTool();
    if (!t) return 0;
    dlgwatch::endTool(*t, dc);
    return 1;
}

LONG MO_MouseDown(HDC dc, LONG, LONG, LONG keyFlags)
{
    MonitorToolDescriptor* t = currentTool();
    if (!t) return 0;
    dlgwatch::mouseDown(*t, dc, keyFlags);
    return 1;
}

LONG MO_MouseMove(HDC dc, LONG x, LONG y, LONG keyFlags)
{
    MonitorToolDescriptor* t = currentTool();
    if (!t) return 0;
    dlgwatch::mouseMove(*t, dc, x, y, keyFlags);
    return 1;
}

LONG MO_MouseUp(HDC dc, LONG, LONG, LONG)
{
    MonitorToolDescriptor* t = currentTool();
    if (!t) return 0;
    dlgwatch::mouseUp(*t, dc);
    return 1;
}

LONG MO_Rafraichit(HDC dc)
{
    CMoniteur* m = dlgwatch::activeMonitor();
    if (!m || !m->m_currentTool) return 0;
    if (m->m_savedTool) dlgwatch::refreshTool(*m->m_savedTool, dc);
    dlgwatch::refreshTool(*m->m_currentTool, dc);
    return 1;
}

HCURSOR MO_ChangeCurseur(HCURSOR cursor)
{
    MonitorToolDescriptor* t = currentTool();
    if (!t) return nullptr;
    HCURSOR previous = t->cursor;
    t->cursor = cursor;
    return previous;
}

HCURSOR MO_AfficheCurseur()
{
    MonitorToolDescriptor* t = currentTool();
    if (!t) return nullptr;
    return SetCursor(t->drawsOwnCursor() ? nullptr : t->cursor);
}

POINT MO_GetPointCourant() { return pointOf(&MonitorToolDescriptor::current); }
LONG MO_SetPointCourant(LONG x, LONG y) { return setPoint(&MonitorToolDescriptor::current, x, y); }
POINT MO_GetPointEnfonce() { return pointOf(&MonitorToolDescriptor::pressed); }
LONG MO_SetPointEnfonce(LONG x, LONG y) { return setPoint(&MonitorToolDescriptor::pressed, x, y); }
POINT MO_GetPointPrecedent() { return pointOf(&MonitorToolDescriptor::previous); }
LONG MO_SetPointPrecedent(LONG x, LONG y) { return setPoint(&MonitorToolDescriptor::previous, x, y); }

HWND MO_GetHwnd()
{
    MonitorToolDescriptor* t = currentTool();
    return t ? t->window : nullptr;
}

LONG MO_SetHwnd(HWND window)
{
    MonitorToolDescriptor* t = currentTool();
    if (!t) return 0;
    t->window = window;
    return 1;
}

LONG MO_FenetreDetruite() { return MO_SetHwnd(nullptr); }
LONG MO_EtatControle() { return flagOf(&MonitorToolDescriptor::keyFlags); }

LONG MO_RestaureCurseurUtilisateur(HDC dc)
{
    MonitorToolDescriptor* t = currentTool();
    if (!t) return 0;
    dlgwatch::drawUserCursor(*t, dc, true);
    return 1;
}

LONG MO_EffaceCurseurUtilisateur(HDC dc)
{
    MonitorToolDescriptor* t = currentTool();
    if (!t) return 0;
    dlgwatch::drawUserCursor(*t, dc, false);
    return 1;
}

LONG MO_GetAjustementGrille() { return flagOf(&MonitorToolDescriptor::gridSnap); }
LONG MO_SetAjustementGrille(LONG snap) { return setFlag(&MonitorToolDescriptor::gridSnap, snap); }
LONG MO_GetClipRectModifie() { return flagOf(&MonitorToolDescriptor::clipChanged); }
LONG MO_SetClipRectModifie(LONG changed) { return setFlag(&MonitorToolDescriptor::clipChanged, changed); }

RECT MO_GetClipRect()
{
    MonitorToolDescriptor* t = currentTool();
    return t ? t->clip : RECT{0, 0, 0, 0};
}

LONG MO_SetClipRect(RECT rect)
{
    MonitorToolDescriptor* t = currentTool();
    if (!t) return 0;
    t->clip = rect;
    t->clipChanged = 1;
    return 1;
}

LONG MO_GetMessagePresent() { return flagOf(&MonitorToolDescriptor::messagePresent); }
LONG MO_SetMessagePresent(LONG present) { return setFlag(&MonitorToolDescriptor::messagePresent, present); }

LPCSTR MO_GetMessage()
{
    MonitorToolDescriptor* t = currentTool();
    return t ? t->message : nullptr;
}

LONG MO_SetMessage(LPCSTR format, ...)
{
    va_list args;
    va_start(args, format);
    const LONG stored = storeMessage(format, args);
    va_end(args);
    return stored;
}

LONG MO_SetMessageID(HINSTANCE module, UINT stringId, ...)
{
    char format[MonitorToolDescriptor::kMessageSize];
    if (LoadString(module, stringId, format, sizeof format) <= 0) return 0;
    va_list args;
    va_start(args, stringId);
    const LONG stored = storeMessage(format, args);
    va_end(args);
    return stored;
}

} // extern "C"
