// Dlgwatch: the interaction engine that runs a program's whole session from a compiled
// grammar. This header is the calling form between the engine and its host: the words
// that travel between them, the shapes of the functions each side calls, and the MO_
// exports.
//
// Words that only travel in memory may carry addresses, so they are pointer-sized here
// (MonitorCell): global, local and constant cells, action arguments, the last action
// value and the host value. Code cells and every word of a grammar file stay 16-bit and
// numeric constants 32-bit; the input data buffer keeps its element size.
#pragma once

#include <windows.h>

#include <cstddef>
#include <utility>

typedef LPARAM MonitorCell;

// What every action and host hook answers: the host keeps one such record (the one handed
// to "__Initialise") and returns its address.
struct MonitorStatusRecord {
    LONG result;
    LONG hasValue;
    MonitorCell value;
};

class CMoniteur;
class CDynLinkLibrary;

// The event callback: waits for the host's next input, stores its code in *code and its
// data (element size bytes) in data, and sets *pending to 1. `expected` is the code the
// grammar waits for, sign-extended. Its result is not used.
typedef LONG (*MonitorEventCallback)(LONG expected, WORD* pending, WORD* code, void* data, MonitorCell hostValue);
// The action resolver: the function registered under a name, or null.
typedef FARPROC (*MonitorResolver)(LPCSTR name);

// An action with n grammar arguments (0 to 10) is a function of exactly n cells; the engine
// calls it through the type of that count.
namespace dlgwatch_detail {
template <size_t I> using Cell = MonitorCell;
template <class Result, class Lead, class Seq> struct Signature;
template <class Result, size_t... I> struct Signature<Result, void, std::index_sequence<I...>> {
    typedef Result (*type)(Cell<I>...);
};
template <class Result, class Lead, size_t... I> struct Signature<Result, Lead, std::index_sequence<I...>> {
    typedef Result (*type)(Lead, Cell<I>...);
};
} // namespace dlgwatch_detail

template <size_t N>
using MonitorActionFn = typename dlgwatch_detail::Signature<MonitorStatusRecord*, void, std::make_index_sequence<N>>::type;
// A tool callback: the device context, then (slot 1 only) the address of the 32-bit end
// flag as a cell, then its grammar values; at most 10 words after the device context.
template <size_t N>
using MonitorToolFn = typename dlgwatch_detail::Signature<void, HDC, std::make_index_sequence<N>>::type;
// The action library's own "__Initialise": (host value, input data buffer, status record).
typedef void (*MonitorLibraryInitialise)(MonitorCell hostValue, void* data, MonitorStatusRecord* record);
// The host's "__Initialise" hook.
typedef MonitorStatusRecord* (*MonitorInitialiseHook)(MonitorCell record);

extern "C" {

// Library set-up: joins the extension libraries of the caller's module context, so that
// the engine's dialogs are found from there, and answers this library's object in that
// context (the same one on a second call; null when it cannot be made). On Windows its
// decorated name is "_InitDlgwatchDll@0" (ordinal 1); ELF linkers read '@' as a symbol
// version, so the undecorated name is the export here.
BUSPLAN_EXPORT CDynLinkLibrary* InitDlgwatchDll();

BUSPLAN_EXPORT CMoniteur* MO_CreerMoniteur(LPCSTR grammarName, LONG debug, MonitorEventCallback eventCallback,
                                           MonitorResolver resolver, void* dataBuffer, WORD elementSize,
                                           HINSTANCE resourceModule, HWND hostWindow, MonitorCell hostValue);
BUSPLAN_EXPORT LONG MO_DetruireMoniteur(CMoniteur* monitor);
BUSPLAN_EXPORT LONG MO_FilterDllMsg(MSG* message);
BUSPLAN_EXPORT LONG MO_ActiveMoniteur(CMoniteur* monitor);
BUSPLAN_EXPORT void MO_LancerMoniteur(CMoniteur* monitor);

// The current tool of the active monitor (no monitor or no tool: nothing, 0).
BUSPLAN_EXPORT LONG MO_InitialiseOutil(HWND window, HDC dc, LONG x, LONG y);
BUSPLAN_EXPORT LONG MO_TermineOutil(HDC dc);
BUSPLAN_EXPORT LONG MO_MouseDown(HDC dc, LONG x, LONG y, LONG keyFlags);
BUSPLAN_EXPORT LONG MO_MouseMove(HDC dc, LONG x, LONG y, LONG keyFlags);
BUSPLAN_EXPORT LONG MO_MouseUp(HDC dc, LONG x, LONG y, LONG keyFlags);
BUSPLAN_EXPORT LONG MO_Rafraichit(HDC dc);
BUSPLAN_EXPORT HCURSOR MO_ChangeCurseur(HCURSOR cursor);
BUSPLAN_EXPORT POINT MO_GetPointCourant();
BUSPLAN_EXPORT LONG MO_SetPointCourant(LONG x, LONG y);
BUSPLAN_EXPORT POINT MO_GetPointEnfonce();
BUSPLAN_EXPORT LONG MO_SetPointEnfonce(LONG x, LONG y);
BUSPLAN_EXPORT POINT MO_GetPointPrecedent();
BUSPLAN_EXPORT LONG MO_SetPointPrecedent(LONG x, LONG y);
BUSPLAN_EXPORT HWND MO_GetHwnd();
BUSPLAN_EXPORT LONG MO_SetHwnd(HWND window);
BUSPLAN_EXPORT LONG MO_FenetreDetruite();
BUSPLAN_EXPORT LONG MO_EtatControle();
BUSPLAN_EXPORT HCURSOR MO_AfficheCurseur();
BUSPLAN_EXPORT LONG MO_RestaureCurseurUtilisateur(HDC dc);
BUSPLAN_EXPORT LONG MO_EffaceCurseurUtilisateur(HDC dc);
BUSPLAN_EXPORT LONG MO_GetAjustementGrille();
BUSPLAN_EXPORT LONG MO_SetAjustementGrille(LONG snap);
BUSPLAN_EXPORT LONG MO_GetClipRectModifie();
BUSPLAN_EXPORT LONG MO_SetClipRectModifie(LONG changed);
BUSPLAN_EXPORT RECT MO_GetClipRect();
BUSPLAN_EXPORT LONG MO_SetClipRect(RECT rect);
BUSPLAN_EXPORT LONG MO_GetMessagePresent();
BUSPLAN_EXPORT LONG MO_SetMessagePresent(LONG present);
BUSPLAN_EXPORT LPCSTR MO_GetMessage();
BUSPLAN_EXPORT LONG MO_SetMessage(LPCSTR format, ...);
BUSPLAN_EXPORT LONG MO_SetMessageID(HINSTANCE module, UINT stringId, ...);

// Monitor variables: typed heap blocks whose addresses travel in cells.
BUSPLAN_EXPORT void* MO_CreerVariable(LONG type, LONG size);
BUSPLAN_EXPORT LONG MO_ComparerVariable(const void* first, const void* second, LONG count);
BUSPLAN_EXPORT LONG MO_CopierVariable(void* destination, const void* source, LONG count);
BUSPLAN_EXPORT LONG MO_DetruireVariable(void* block);
BUSPLAN_EXPORT LONG MO_DetruireToutesVariables();

} // extern "C"
