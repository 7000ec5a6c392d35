// What the monitor's actions share: reading their argument cells and finding the main
// frame, the active view and document, and a view's prepared device context.
#pragma once

#include "afxwin.h"

#include "framework/monitor_app.h"
#include "framework/monitor_document.h"
#include "framework/monitor_view.h"
#include "framework/named_functions.h"

#include <string>

namespace actions {

// w*: a 16-bit engine variable, zero-extended (0 for a null address).
inline LONG mot(MonitorCell cell) {
    return cell ? LONG(*reinterpret_cast<const WORD*>(cell)) : 0;
}
// i*: a 32-bit engine variable.
inline LONG* entier(MonitorCell cell) {
    return reinterpret_cast<LONG*>(cell);
}
inline LPCSTR texte(MonitorCell cell) {
    return reinterpret_cast<LPCSTR>(cell);
}
inline LPSTR tampon(MonitorCell cell) {
    return reinterpret_cast<LPSTR>(cell);
}

CBaoMDIFrameWndMoniteur* cadrePrincipal();
CView* vueActive();
CBaoViewMoniteur* vueMoniteurActive();
CDocument* documentActif();
CBaoDocumentMoniteur* documentMoniteurActif();

// A client device context of a view prepared with the view's own mapping; released at the
// end of the action.
class ContexteVue {
public:
    explicit ContexteVue(CWnd* fenetre);
    HDC hdc() { return m_dc.GetSafeHdc(); }
    CDC* dc() { return &m_dc; }

private:
    CClientDC m_dc;
};

// A double click that was waiting when the view was activated reaches the tool as a
// move and a press, once.
void rejouerClicEnAttente(CBaoViewMoniteur* vue);
// The work of "__ActiveOutil" and "__DesactiveOutil".
void activerOutil();
void desactiverOutil();

// The filter of "GetFileName": the description, the pattern between its parentheses (or
// "*.*"), the all-files text and "*.*", each ended by a zero character.
std::string FiltreFichiers(LPCSTR description, LPCSTR tousLesFichiers);

} // namespace actions

