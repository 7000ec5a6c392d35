// The catalogue-access driver of one handle: it runs a whole chain with modal model
// dialogs, opening each sub-model depth first, going back a level when a sub-model is
// abandoned, then the symbol phase, and keeps the chain's result.
#pragma once

#include <afxcoll.h>

#include "moddsp/moddsp.h"

class CCatxModelDriver {
public:
    explicit CCatxModelDriver(DWORD hSession) : m_hSession(hSession) {}
    ~CCatxModelDriver() { Finish(); }
    CCatxModelDriver(const CCatxModelDriver&) = delete;
    CCatxModelDriver& operator=(const CCatxModelDriver&) = delete;

    LONG Start(HWND parent, const ExtModelState* etat, DWORD messages);
    LONG OkStep(HWND parent);
    LONG SymbolPhase(HWND parent);
    BOOL VpdStep(DWORD flag);
    void Finish();
    LONG GetCurModRes(ExtModelResult** resultat);
    LONG GetLastError() const { return m_lastError; }

    // The entry points keep the driver alive while one of its steps runs: a driver ended
    // from inside a dialog is deleted when the outermost step returns.
    void Enter() { ++m_actif; }
    // TRUE when the driver must now be deleted.
    BOOL Leave() { return --m_actif == 0 && m_detache; }
    // Out of the table: deleted now, or when its steps have returned (TRUE: delete now).
    BOOL Detach()
    {
        m_detache = TRUE;
        return m_actif == 0;
    }

    // Sub-models nest at most this deep in one chain of steps.
    static constexpr WORD MaxDepth = 200;

private:
    LONG openDialog(WORD mode);
    WORD dialogMode() const;
    WORD& pending(WORD level);
    DWORD& display(WORD level);

    DWORD m_started = 0;
    DWORD m_everStarted = 0;
    DWORD m_hSession;
    DWORD m_nextIhmId = 1;
    HWND m_parent = NULL;
    LONG m_lastError = 0;
    WORD m_modeIhm = 0;
    WORD m_depth = 0;
    CWordArray m_pending;
    CDWordArray m_display;
    ExtModelResult* m_result = NULL;
    int m_actif = 0;
    BOOL m_detache = FALSE;
};
