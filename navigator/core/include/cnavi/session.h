// A navigator session: the state behind one session number of the exports. It embeds the
// session's settings (which own its result list and bases) and, while a consultation runs
// or after a configuration, its navigator window. Every operation answers the 32-bit code
// the export hands back unchanged.
#pragma once

#include <afx.h>

#include "cnavi/configur.h"

namespace cnavi {
class NavigatorWindow;
}

class CSession : public CObject {
public:
    // Stores the 16-bit number in the settings.
    explicit CSession(WORD number);
    // The window must be gone already (Close destroys it first).
    ~CSession() override;
    CSession(const CSession&) = delete;
    CSession& operator=(const CSession&) = delete;

    CConfigur& GetSettings() { return m_config; }
    // The session's navigator window, null when none.
    cnavi::NavigatorWindow* GetCatalogueDialog() const { return m_pCatalogue; }
    // Deletes the window object and forgets it.
    void DestroyCatalogueDialog();

    // ---- Options (Part of the exports' session options) ----
    // The settings file: upper-cased, ".INI" added when missing; -1 when it does not open
    // for reading in the Windows folder.
    int SetTask(LPCSTR name);
    int SetMode(WORD flags);
    int SetView(DWORD flags);
    int SetViewQty(DWORD flag);
    int SetQtyVis(DWORD mode);
    int SetModeInterface(DWORD code);
    int SetUseFctLabel(DWORD use);
    int SetUseStandard(DWORD use);
    int SetUseValidation(DWORD use);
    // The address of the caller's standard-attribute records (kept, not copied) and their count.
    int SetStdAttr(ULONG_PTR records, DWORD count);
    int SetWindowPosition(int x, int y, int cx, int cy);
    int SetHierachyFile(LPCSTR path, LPCSTR market, LPCSTR label);
    int SetContext(LPCSTR text, DWORD flag);
    int SetLastContext();
    int GetContext(LPSTR buffer);

    // ---- Files ----
    int SetResFile(LPCSTR path);
    int GetResFile(LPCSTR path);
    int LoadResFile(LPCSTR path);
    int GetInterfaceFile(LPSTR buffer);
    int EraseCurrentConsultationList();
    int GetNbConfiguration();

    // ---- Bases and window ----
    int CloseBDMM();
    int IsCatalogueActive() const;
    int ActivateCatalogue();
    // Opens the multi-brand bases when none is open; failures are not reported.
    void OpenBasesIfNeeded();
    // Reloads the satellite library that PARAM/RESOURCE names.
    void ReloadResources();

    // ---- Consultation routine and entry modes ----
    // mode 0 consultation, 1 configuration.
    int RunConsultation(LPCSTR parameter, DWORD mode, LPCSTR market, LPCSTR dialogText, LPCSTR settingsText);
    int Consult(LPCSTR parameter, DWORD mode, LPCSTR market, LPCSTR dialogText, LPCSTR settingsText)
    {
        return RunConsultation(parameter, mode, market, dialogText, settingsText);
    }
    int Consultation() { return RunConsultation(nullptr, 0, nullptr, nullptr, nullptr); }
    int CsltParam(LPCSTR parameter) { return RunConsultation(parameter, 0, nullptr, nullptr, nullptr); }
    int Configure(LPCSTR market, LPCSTR dialogText, LPCSTR settingsText)
    {
        return RunConsultation(nullptr, 1, market, dialogText, settingsText);
    }
    int Chiffrage(DWORD, DWORD) { return 1; }
    int PnbConfigure(LPCSTR brandCode, LPCSTR partNumber);
    int Update(LPCSTR resultFile);
    int AssistDPM();
    int CallDlgInfos(LPCSTR resultFile, LPCSTR title, DWORD mode);
    int Info(DWORD ignored, LPCSTR nodeCode, LPCSTR task);

private:
    void reloadResourcesFrom(const CString& settingsFile);

    CConfigur m_config;
    cnavi::NavigatorWindow* m_pCatalogue = nullptr;
};
