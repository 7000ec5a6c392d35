// The catalogue-access driver: a whole chain run with modal model dialogs whose OK and
// step-by-step buttons call back into the driver, its table by handle, and its entry
// points (see catx_driver.h and moddsp/moddsp.h).
#include "catx_driver.h"

#include <new>

#include "moddsp/session.h"
#include "moddsp_module.h"

using moddsp::WaitCursor;

WORD& CCatxModelDriver::pending(WORD level)
{
    if (level >= m_pending.GetSize()) m_pending.SetSize(level + 1, 10);
    return m_pending.ElementAt(level);
}

DWORD& CCatxModelDriver::display(WORD level)
{
    if (level >= m_display.GetSize()) m_display.SetSize(level + 1, 10);
    return m_display.ElementAt(level);
}

WORD CCatxModelDriver::dialogMode() const
{
    const CExtModelSession* session = moddsp::findSession(m_hSession);
    const CModExtModel* modele = session ? session->GetModele() : NULL;
    if (!modele || modele->GetSymbolRefFlag() == 0) return m_modeIhm;
    return m_modeIhm == 5 ? 5 : 3;
}

LONG CCatxModelDriver::openDialog(WORD mode)
{
    // The user's cursor while the dialog runs (the steps around it may each have asked for
    // the wait cursor), the wait cursor again after.
    CModdspApp* app = moddsp::application();
    const int attentes = app ? app->m_nWaitCursorCount : 0;
    for (int i = 0; i < attentes; ++i) WaitCursor::step(-1);
    const LONG answer = moddsp::openDialog(m_hSession, m_nextIhmId++, m_parent, mode);
    for (int i = 0; i < attentes; ++i) WaitCursor::step(1);
    return answer;
}

LONG CCatxModelDriver::Start(HWND parent, const ExtModelState* etat, DWORD messages)
{
    if (!etat) return -1;
    if (m_started) {
        m_lastError = -1;
        return -1;
    }
    WaitCursor attente;
    m_modeIhm = etat->entete ? etat->entete->modeIhm : 0;
    m_depth = 0;
    m_parent = parent;
    const short status = QMODEXT_InitHwnd(m_hSession, parent, etat, &display(0), messages);
    if (status != 0) {
        moddsp::removeSession(m_hSession);
        return status;
    }
    if (!moddsp::findSession(m_hSession)) return 1;
    m_started = m_everStarted = 1;
    if (!etat->entete->modeSymbole) {
        const bool accepte = display(0) == 0 ? OkStep(parent) == 0 : openDialog(dialogMode()) == 0;
        if (!accepte) {
            Finish();
            return 1;
        }
    }
    if (SymbolPhase(parent) != 0) return 1;
    if (QMODEXT_GetRes(m_hSession, &m_result) == 0) {
        m_lastError = 0;
        return 0;
    }
    m_lastError = -4;
    Finish();
    return -1;
}

LONG CCatxModelDriver::OkStep(HWND parent)
{
    if (!m_started) {
        m_lastError = -2;
        return -1;
    }
    CExtModelSession* session = moddsp::findSession(m_hSession);
    if (!session) return 1;
    WaitCursor attente;
    const HWND gardee = session->GetFenetre();
    session->SetFenetre(m_parent);
    if (QMODEXT_Ok(m_hSession, &pending(m_depth)) != 0) {
        m_lastError = -5;
        return -1;
    }
    m_lastError = 0;
    while (pending(m_depth) != 0) {
        if (m_depth >= MaxDepth) {
            m_lastError = -6;
            return -1;
        }
        ++m_depth;
        const short status = QMODEXT_GetNextMod(m_hSession, &display(m_depth));
        bool accepte = false;
        if (status == 0) {
            if (display(m_depth) == 0) {
                accepte = OkStep(parent) == 0;
            } else {
                if (!moddsp::findSession(m_hSession)) return 1;
                accepte = openDialog(dialogMode()) == 0;
            }
        } else if (status != 7) {
            --m_depth;
            m_lastError = -6;
            return -1;
        }
        --m_depth;
        if (!accepte) {
            QMODEXT_Cancel(m_hSession);
            if (display(m_depth) != 0) {
                session = moddsp::findSession(m_hSession);
                if (!session) return 1;
                if (CModExtModel* modele = session->GetModele()) modele->SetParentWindow(m_parent);
                if (QMODEXT_GetNextMod(m_hSession, &display(m_depth)) != 0) {
                    m_lastError = -7;
                    return -1;
                }
                session = moddsp::findSession(m_hSession);
                if (session) {
                    session->SetFenetre(gardee);
                    if (CModExtModel* modele = session->GetModele()) modele->SetParentWindow(gardee);
                }
            }
            // The dialog that called stays open.
            return 1;
        }
        --pending(m_depth);
    }
    return 0;
}

LONG CCatxModelDriver::SymbolPhase(HWND parent)
{
    WaitCursor attente;
    for (;;) {
        if (QMODEXT_InitSymb(m_hSession, &display(0)) != 0) {
            m_lastError = 0;
            return 0;
        }
        m_depth = 0;
        const LONG answer = display(0) == 0 ? OkStep(parent) : openDialog(m_modeIhm);
        if (answer != 0) {
            Finish();
            return 1;
        }
    }
}

BOOL CCatxModelDriver::VpdStep(DWORD flag)
{
    if (!m_started) {
        m_lastError = -2;
        return FALSE;
    }
    if (QMODEXT_Vpd(m_hSession, flag) != 0) {
        m_lastError = -5;
        return FALSE;
    }
    return TRUE;
}

void CCatxModelDriver::Finish()
{
    if (!m_started) return;
    m_started = 0;
    QMODEXT_End(m_hSession);
    m_result = NULL;
    m_lastError = 0;
}

LONG CCatxModelDriver::GetCurModRes(ExtModelResult** resultat)
{
    if (resultat) *resultat = NULL;
    if (!m_started && !m_everStarted) {
        m_lastError = -2;
        return -1;
    }
    // The record is the session's: a chain ended behind the driver's back took it along.
    const CExtModelSession* session = moddsp::findSession(m_hSession);
    if (m_result && (!session || session->GetResultat() != m_result)) m_result = NULL;
    if (!m_result) {
        m_lastError = -7;
        return -1;
    }
    if (resultat) *resultat = m_result;
    m_lastError = 0;
    return 0;
}

// ---- the driver table ----

namespace {

CDWordArray* driverHandles = nullptr;
CPtrArray* drivers = nullptr;

int indexOf(DWORD hSession)
{
    for (int i = 0; driverHandles && i < driverHandles->GetSize(); ++i)
        if ((*driverHandles)[i] == hSession) return i;
    return -1;
}

// Runs a step of the handle's driver, keeping it alive until the step returns.
template <class Step> LONG withDriver(DWORD hSession, LONG unknown, Step step)
{
    CCatxModelDriver* driver = moddsp::findDriver(hSession);
    if (!driver) return unknown;
    driver->Enter();
    const LONG answer = step(*driver);
    if (driver->Leave()) delete driver;
    return answer;
}

} // namespace

namespace moddsp {

CCatxModelDriver* findDriver(DWORD hSession)
{
    const int i = indexOf(hSession);
    return i < 0 ? nullptr : static_cast<CCatxModelDriver*>((*drivers)[i]);
}

BOOL addDriver(DWORD hSession, CCatxModelDriver* driver)
{
    if (!driverHandles) driverHandles = new CDWordArray, drivers = new CPtrArray;
    driverHandles->Add(hSession);
    drivers->Add(driver);
    return TRUE;
}

void removeDriver(DWORD hSession)
{
    const int i = indexOf(hSession);
    if (i < 0) return;
    const int last = int(driverHandles->GetSize()) - 1;
    (*driverHandles)[i] = (*driverHandles)[last];
    (*drivers)[i] = (*drivers)[last];
    driverHandles->SetSize(last);
    drivers->SetSize(last);
}

void deleteAllDrivers()
{
    for (int i = 0; drivers && i < drivers->GetSize(); ++i) delete static_cast<CCatxModelDriver*>((*drivers)[i]);
    delete driverHandles;
    delete drivers;
    driverHandles = nullptr;
    drivers = nullptr;
}

} // namespace moddsp

extern "C" {

LONG QMAD_InitMod(DWORD hSession, HWND parent, const ExtModelState* etat)
{
    if (CModdspApp* app = moddsp::application()) app->SetFenetrePrincipale(parent);
    if (moddsp::findDriver(hSession)) return -2;
    CCatxModelDriver* driver = new (std::nothrow) CCatxModelDriver(hSession);
    if (!driver) return -2;
    moddsp::addDriver(hSession, driver);
    return withDriver(hSession, -2, [&](CCatxModelDriver& d) { return d.Start(parent, etat, 1); });
}

LONG QMAD_GetCurModRes(DWORD hSession, ExtModelResult** resultat)
{
    return withDriver(hSession, -2, [&](CCatxModelDriver& d) { return d.GetCurModRes(resultat); });
}

LONG QMAD_GetErr(DWORD hSession)
{
    return withDriver(hSession, -2, [](CCatxModelDriver& d) { return d.GetLastError(); });
}

LONG QMAD_EndMod(DWORD hSession)
{
    CCatxModelDriver* driver = moddsp::findDriver(hSession);
    if (!driver) return 0;
    driver->Finish();
    moddsp::removeDriver(hSession);
    if (driver->Detach()) delete driver;
    return 1;
}

LONG CATXIMA_Ok(DWORD hSession, HWND parent)
{
    return withDriver(hSession, 1, [&](CCatxModelDriver& d) { return d.OkStep(parent) == 0 ? 1 : 0; });
}

LONG CATXIMA_Vpd(DWORD hSession, DWORD flag)
{
    return withDriver(hSession, 1, [&](CCatxModelDriver& d) { return d.VpdStep(flag) ? 0 : 1; });
}

} // extern "C"
