// The model-chain interface: one session per catalogue-database session handle, found
// through the session table, and each entry point handed to its operation (see
// moddsp/moddsp.h).
#include <afxcoll.h>

#include <cstdint>
#include <new>

#include "blobex/blobex.h"
#include "moddsp/session.h"
#include "moddsp_module.h"

namespace {

CMapPtrToPtr* sessionTable = nullptr;

void* keyOf(DWORD hSession) { return reinterpret_cast<void*>(uintptr_t(hSession)); }

CMapPtrToPtr& table()
{
    if (!sessionTable) sessionTable = new CMapPtrToPtr(10);
    return *sessionTable;
}

short initSession(DWORD hSession, HWND parent, const ExtModelState* etat, DWORD* afficher, DWORD messages)
{
    if (moddsp::findSession(hSession)) return 1;
    CExtModelSession* session = new (std::nothrow) CExtModelSession;
    if (!session || !moddsp::addSession(hSession, session)) {
        delete session;
        return 1;
    }
    if (parent) session->SetFenetre(parent);
    DWORD montrer = 0;
    const WORD status = session->Initialiser(hSession, etat, montrer, messages);
    if (afficher) *afficher = montrer;
    if (status != 0) moddsp::removeSession(hSession);
    return short(status);
}

} // namespace

namespace moddsp {

CExtModelSession* findSession(DWORD hSession)
{
    void* session = nullptr;
    return table().Lookup(keyOf(hSession), session) ? static_cast<CExtModelSession*>(session) : nullptr;
}

BOOL addSession(DWORD hSession, CExtModelSession* session)
{
    table().SetAt(keyOf(hSession), session);
    return TRUE;
}

void removeSession(DWORD hSession)
{
    CExtModelSession* session = findSession(hSession);
    if (!session) return;
    table().RemoveKey(keyOf(hSession));
    delete session;
}

void deleteAllSessions()
{
    if (!sessionTable) return;
    POSITION pos = sessionTable->GetStartPosition();
    while (pos) {
        void* key = nullptr;
        void* session = nullptr;
        sessionTable->GetNextAssoc(pos, key, session);
        delete static_cast<CExtModelSession*>(session);
    }
    delete sessionTable;
    sessionTable = nullptr;
}

} // namespace moddsp

extern "C" {

short QMODEXT_Init(DWORD hSession, const ExtModelState* etat, DWORD* afficher, DWORD messages)
{
    return initSession(hSession, NULL, etat, afficher, messages);
}

short QMODEXT_InitHwnd(DWORD hSession, HWND parent, const ExtModelState* etat, DWORD* afficher, DWORD messages)
{
    return initSession(hSession, parent, etat, afficher, messages);
}

short QMODEXT_InitSymb(DWORD hSession, DWORD* afficher)
{
    CExtModelSession* session = moddsp::findSession(hSession);
    if (!session) {
        session = new (std::nothrow) CExtModelSession;
        if (!session) return 1;
        moddsp::addSession(hSession, session);
    }
    DWORD montrer = 0;
    const WORD status = session->InitSymbole(hSession, montrer);
    if (afficher) *afficher = montrer;
    if (status != 0 && status != 6) moddsp::removeSession(hSession);
    return short(status);
}

short QMODEXT_Ok(DWORD hSession, WORD* nombre)
{
    CExtModelSession* session = moddsp::findSession(hSession);
    if (!session) return 1;
    WORD n = 0;
    const WORD status = session->Valider(hSession, n);
    if (nombre) *nombre = n;
    return short(status);
}

short QMODEXT_Vpd(DWORD hSession, DWORD flag)
{
    CExtModelSession* session = moddsp::findSession(hSession);
    return session ? short(session->Vpd(hSession, flag)) : 1;
}

short QMODEXT_Cancel(DWORD hSession)
{
    CExtModelSession* session = moddsp::findSession(hSession);
    return session ? short(session->Annuler()) : 1;
}

short QMODEXT_GetNextMod(DWORD hSession, DWORD* afficher)
{
    CExtModelSession* session = moddsp::findSession(hSession);
    if (!session) return 1;
    DWORD montrer = 0;
    const WORD status = session->ModeleSuivant(hSession, montrer);
    if (afficher && status == 0) *afficher = montrer;
    return short(status);
}

short QMODEXT_GetRes(DWORD hSession, ExtModelResult** resultat)
{
    CExtModelSession* session = moddsp::findSession(hSession);
    if (!session) return 1;
    ExtModelResult* record = new (std::nothrow) ExtModelResult{};
    if (!record) return 1;
    session->Resultat(hSession, record);
    if (resultat) *resultat = record;
    return 0;
}

short QMODEXT_End(DWORD hSession)
{
    CExtModelSession* session = moddsp::findSession(hSession);
    if (!session) return 3;
    session->LibererResultats();
    const short status = BLBX_Uninit(hSession);
    if (status != 0) return status;
    moddsp::removeSession(hSession);
    return 0;
}

short QMODEXT_GetCarValGra(DWORD hSession, WORD caractId, ExtGraphicValues** valeurs)
{
    CExtModelSession* session = moddsp::findSession(hSession);
    if (!session) return 0;
    ExtGraphicValues* record = new (std::nothrow) ExtGraphicValues{};
    if (!record) return 0;
    const WORD n = session->ValeursGraphiques(hSession, caractId, record);
    if (valeurs) *valeurs = record;
    return short(n);
}

} // extern "C"
