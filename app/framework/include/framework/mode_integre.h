// The integrated-mode interface: what the application asks, at fixed points of its life,
// of the object that links it with a quotation program. This plain object describes the
// program started on its own; the link overrides the operations.
#pragma once

#include "afx.h"

class CInfoGenListe;

class CModeIntegre : public CObject {
    DECLARE_DYNAMIC(CModeIntegre)
public:
    CModeIntegre() : m_bModeP(0) {}
    ~CModeIntegre() override = default;

    virtual BOOL ReadInterfaceFile() { return TRUE; }
    virtual void LoadExchangeLists() {}
    virtual BOOL IsIntegrated() { return FALSE; }
    virtual BOOL IsModeP() { return IsIntegrated() && m_bModeP != 0; }
    // Empties the string and answers 0; the link gives the exchange's settings file.
    virtual BOOL GetIniFile(CString& rNom) {
        rNom.Empty();
        return FALSE;
    }
    // Code 0 or 1: the dialogue language; 2: the print language.
    virtual BOOL GetLanguage(WORD, CString&) { return FALSE; }
    virtual BOOL GetExchangeFile(LPSTR) { return FALSE; }
    virtual BOOL GetTask(CString&) { return FALSE; }
    virtual BOOL SaveToExchangeFile(LPSTR) { return FALSE; }
    // A new list owned by the caller, or null.
    virtual CInfoGenListe* LoadGeneralInfo() { return nullptr; }
    virtual void* GetChoiceIds() { return nullptr; }
    virtual BOOL Terminate(BOOL) { return TRUE; }
    virtual void WriteBack(BOOL) {}
    virtual void NotifySave() {}
    // Code 0: the automatic save period (TIMER).
    virtual BOOL GetValue(WORD, LONG*) { return FALSE; }
    // Called with 1 when the exchange could not be read.
    virtual void OnEchec(LONG) {}

    LONG m_bModeP;
};
