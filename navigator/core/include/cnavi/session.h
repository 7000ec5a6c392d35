// A navigator session: the state behind one session number of the exports. It embeds the
// session's settings (which own its result list and bases) and, while a consultation runs
// or after a configuration, its navigator window. Every operation answers the 32-bit code
// the export hands back unchanged.
#pragma once

#include <afx.h>

#include "cnavi/configur.h"
#include "cnavi/std_inquiry_records.h"

class CReqTbStd;
class CResult;
class CTaskCATX;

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

    // ---- Result inquiries: `index` -1 is the last result; -1 when there is no such result ----
    int ResInfo(int index, LONG* year, LONG* month, LONG* day, LPSTR catCode);
    int ResMod(int index, int modelNo, LPSTR hierarchy, LPSTR name);
    int ResChar(int index, LPCSTR hierarchy, int charNo, LPSTR name, LPSTR value);
    int ResAcc(int index, LPCSTR modelId, int pos, LPSTR name, WORD* proposed);
    int ResPnb(int index, LPCSTR hierarchy, int lineNo, LPSTR code, LPSTR text, LONG* quantity, LONG* second);
    // Dimensions from the article base "CAD" of the result's catalogue.
    int ResInfoNum(int index, LPCSTR key, int number, LONG* value);
    // Contact channels and terminal marks from the article base "CAD".
    int ResInfoStr(int index, LPCSTR key, int number, LPSTR text);

    // ---- Markets, brands, multi-brand nodes and their documents ----
    int InqMarket(int index, LPSTR code, LPSTR name);
    int InqBrand(int index, LPSTR code, LPSTR name);
    int GetModelCodeFromBDMM(LPCSTR code, LPCSTR market, LONG* modelNumber, LPSTR modelCode, WORD size);
    int GetEnterPointName(LPCSTR code, LPCSTR market, LPSTR label, WORD size);
    int GetData(LPCSTR resultFile, LPCSTR outputFile);
    int GetPnbData(LPCSTR catalogueCode, LPCSTR partNumber, LPCSTR outputFile);

    // ---- Standard tables (records: cnavi/std_inquiry_records.h) ----
    int OpenReqTbStd(CReqTbStd** handle);
    int CloseReqTbStd(CReqTbStd* handle);
    int InqTbStdInfo(LPCSTR table, CnaviTableRecord* record);
    int InqTbStdAttr(LPCSTR table, CnaviAttrRecord* records);
    int InqTbStdMultiAttrInfo(WORD count, CnaviAttrRecord* records);
    int InqTbStdAttrInfo(LPCSTR attribute, CnaviAttrRecord* record);
    int InqTbStdAttrVal(LPCSTR attribute, WORD max, WORD* count, CnaviValueEntry* values);
    int InqTbAttrVal(LPCSTR table, LPCSTR attribute, WORD max, WORD* count, CnaviValueEntry* values);
    int SetTbStdReq(CReqTbStd* handle, LPCSTR table, WORD n, const CnaviCriterion* criteria);
    int InqTbStdReqResult(CReqTbStd* handle, WORD max, WORD* count, CnaviEntryText* texts);
    int GetAttrTbStdReqResult(CReqTbStd* handle, LPCSTR entryPoint, WORD max, WORD* count, StdEntryRecord* entries);

private:
    // The result an inquiry reads: `index` -1 the last; null when there is none.
    const CResult* inquiredResult(int index) const;
    // Opens the catalogue task of the settings (task name, database 1000, the two modes).
    short openSettingsTask(CTaskCATX& task);
    void reloadResourcesFrom(const CString& settingsFile);

    CConfigur m_config;
    cnavi::NavigatorWindow* m_pCatalogue = nullptr;
};
