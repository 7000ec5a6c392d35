// What the main frame's own names share: the lookups of the active project frame, its
// working view, drawing pages and store list, and the result forms.
#pragma once

#include "afxwin.h"

#include "framework/dezorodo_app.h"
#include "framework/dezorodo_view.h"
#include "framework/drag_list.h"
#include "framework/framework_document.h"
#include "framework/main_frame.h"
#include "framework/named_functions.h"
#include "framework/pane_classes.h"
#include "framework/split_frame.h"
#include "framework/working_view.h"

namespace apmin {

// x*: a 32-bit engine variable (null allowed where the names say so).
inline LONG* entier(MonitorCell cell) { return reinterpret_cast<LONG*>(cell); }
inline LONG valeurOu(MonitorCell cell, LONG defaut) { return cell ? *entier(cell) : defaut; }
// An out variable that receives an address: engine cells are pointer-sized.
inline void ecrireAdresse(MonitorCell cell, const void* adresse) {
    if (cell) *reinterpret_cast<MonitorCell*>(cell) = reinterpret_cast<MonitorCell>(adresse);
}
inline LPCSTR texte(MonitorCell cell) { return reinterpret_cast<LPCSTR>(cell); }
inline LPSTR tampon(MonitorCell cell) { return reinterpret_cast<LPSTR>(cell); }

// The main window's active MDI child when it is a split frame.
CSplitFrame* cadreActif();
CWorkingView* vueTravail();
// The working view's current page.
CView* pageCourante();
CDezorodoView* pageDessin();
CDezorodoView* secondePage();
CDragList* listeMagasin();
CMainFrame* cadrePrincipal();
CDezorodoApp* application();

// Word 1 = 0 and word 0 = the condition.
inline ActionStatus* test(BOOL condition) { return ActionResultat(condition ? TRUE : FALSE); }
// Word 1 = 1 and word 2 = the value; word 0 unchanged.
inline ActionStatus* valeur(LONG v) { return ActionValeur(MonitorCell(v)); }
// Copies a text into a caller's buffer of 256 characters; refused (FALSE) when longer.
BOOL copierTexte(LPSTR destination, const CString& source);

// The synchronisation message to the working view, for the second quotation program.
void envoyerSynchronisation();

} // namespace apmin
