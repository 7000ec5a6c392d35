// The result builder: results re-opened for editing and re-evaluated (see gest_result.h).
#include "cnavi/config/gest_result.h"

#include <catx/catx_exports.h>
#include <catx/catx_standard_model.h>

#include <memory>
#include <vector>

#include "cnavi/config/template_description.h"
#include "cnavi/config/template_model_dialog.h"
#include "cnavi/configur.h"
#include "cnavi/consult_catx.h"
#include "cnavi/list_result.h"
#include "cnavi/navigator_parts.h"
#include "cnavi/result.h"
#include "modlnk/modlnk.h"

namespace cnavi {

namespace {

constexpr DWORD kValidationMode = 3;
constexpr int kConsultOk = 0;
constexpr short kValueCapacity = 256;
// A model chain longer than this is a choice guide that never reports its last model.
constexpr int kMaxChainModels = 10000;

HWND handleOf(CWnd* window) { return window != nullptr ? window->GetSafeHwnd() : nullptr; }

// A task of the settings' name and modes, closed with the object.
class SettingsTask {
public:
    explicit SettingsTask(CConfigur& settings)
    {
        m_task.Open(settings.GetTask(), CTaskCATX::kDatabase, WORD(settings.GetQtyVisMode()),
                    WORD(settings.GetCatInterfaceMode()));
    }
    ~SettingsTask() { m_task.Close(); }

private:
    CTaskCATX m_task;
};

// A choice-guide consultation of the task's catalogue, ended with the object.
class GuideConsultation {
public:
    GuideConsultation(LPCSTR path, LPCSTR resource, LPCSTR task)
    {
        m_open = QGDC_BeginConsult(&m_session, path, resource, task) != 0;
    }
    ~GuideConsultation()
    {
        if (m_open) QGDC_EndConsult(&m_session);
    }
    bool IsOpen() const { return m_open; }
    BLBXSESSION Session() const { return m_session; }

private:
    BLBXSESSION m_session = 0;
    bool m_open = false;
};

// The consultation's request given to the result; a standard answer becomes plain when the
// settings do not use standard tables.
void takeConsultation(CConsultCATX& consult, CResult& result, CConfigur& settings)
{
    auto request = std::make_unique<CRequete>();
    consult.CopyTo(*request);
    if (!settings.GetUseStandard() && request->IsStandard()) {
        request->SetCounts(request->GetStandardCounts());
        request->SetStandard(FALSE);
    }
    result.SetRequest(request.release());
}

} // namespace

int CGestResult::ModifyResult(CWnd* parent, CResult* result, int& changed, CatxStdAttrEntry* attributes,
                              int attributeCount, LPCSTR text)
{
    changed = 0;
    if (result == nullptr || m_settings == nullptr) return 0;
    switch (result->GetKind()) {
    case CResult::kindPlain:
        return 1;
    case CResult::kindReference: {
        CListResult one;
        one.Add(result);
        const ValidationDialogCall call{m_settings, &one, parent, kValidationMode, nullptr, nullptr, FALSE};
        changed = RunValidationDialog(call) == IDOK ? 1 : 0;
        one.Extract(0);
        return 1;
    }
    case CResult::kindCatalogue:
        return modifyCatalogue(parent, *result, changed, attributes, attributeCount, text);
    case CResult::kindProduct:
        return modifyProduct(parent, *result, changed);
    case CResult::kindScript:
        return modifyScript(parent, *result, changed);
    default:
        return 0;
    }
}

int CGestResult::modifyCatalogue(CWnd* parent, CResult& result, int& changed, CatxStdAttrEntry* attributes,
                                 int count, LPCSTR text)
{
    SettingsTask task(*m_settings);
    CConsultCATX consult;
    const CString modelCode = result.GetModelCode();
    const WORD number = WORD(result.GetModelNumber());
    short answer = -1;
    if (result.GetUpdateFlag() != 0) {
        result.LoadRefData();
        if (result.GetRequest() != nullptr) consult.CopyFrom(*result.GetRequest());
        answer = consult.UpdateModRes(handleOf(parent), TRUE);
    } else if (!result.GetLabel().IsEmpty()) {
        CRequete found;
        const HierarchyConsultation call{parent,          m_settings, nullptr, 0, number, text, modelCode,
                                         result.GetLabel(), &found};
        if (ConsultResultHierarchy(call) == 1) {
            consult.CopyFrom(found);
            answer = kConsultOk;
        }
    } else if (count != 0) {
        answer = consult.GetStdModRes(handleOf(parent), modelCode, number, attributes, short(count), TRUE, TRUE);
    } else if (m_settings->GetStdSelectionCount() != 0 && m_settings->GetStdSelection() != nullptr) {
        // The main window's selection: each value text becomes the id the catalogue gives it.
        const DWORD n = m_settings->GetStdSelectionCount();
        std::vector<CatxStdAttrEntry> selection(n);
        memcpy(selection.data(), m_settings->GetStdSelection(), n * sizeof(CatxStdAttrEntry));
        for (CatxStdAttrEntry& entry : selection) {
            const CString attribute(entry.attributeId, int(strnlen(entry.attributeId, sizeof entry.attributeId)));
            const CString wanted(entry.value, int(strnlen(entry.value, sizeof entry.value)));
            std::vector<CatxStdValueRecord> values(kValueCapacity);
            short found = 0;
            if (CATX_StdInqAttrVal(modelCode, "STD", attribute, kValueCapacity, &found, values.data()) < 0) continue;
            for (short v = 0; v < found && v < kValueCapacity; ++v)
                if (wanted == CString(values[v].text, int(strnlen(values[v].text, sizeof values[v].text))))
                    entry.valAttrId = values[v].id;
        }
        answer = consult.GetStdModRes(handleOf(parent), modelCode, number, selection.data(), short(n), TRUE, TRUE);
    } else if (m_settings->GetUseStandard()) {
        ULONG_PTR records = 0;
        DWORD given = 0;
        m_settings->GetStdAttr(records, given);
        answer = consult.GetStdModRes(handleOf(parent), modelCode, number, reinterpret_cast<CatxStdAttrEntry*>(records),
                                      short(given), TRUE, TRUE);
    } else {
        answer = consult.GetModRes(handleOf(parent), modelCode, number, TRUE);
    }
    if (answer == kConsultOk) {
        takeConsultation(consult, result, *m_settings);
        changed = 1;
        result.ReadRecord();
        result.SetUpdateFlag(1);
    }
    return 1;
}

int CGestResult::modifyProduct(CWnd* parent, CResult& result, int& changed)
{
    CString path, resource;
    cataloguePaths(path, resource);
    GuideConsultation guide(path, resource, m_settings->GetTask());
    if (!guide.IsOpen()) return 0;
    if (result.GetUpdateFlag() != 0) result.WriteRecord();
    else result.AddChoices(m_choiceIds, m_choiceFlags);
    m_context.SetTemplateFolder(settingsFolder("GDC_TEMPLATE"));
    int end = 0;
    const int ran = RunTemplateDialog(guide.Session(), m_context, result.GetRecord(), result.GetTemplate(), parent, end);
    bool configured = ran != 0 && end == kTemplateCompleted;
    if (configured) {
        result.ReadRecord();
        result.SetUpdateFlag(1);
        // A product without anything to order has not changed.
        CDWordArray quantities;
        CStringArray references, texts;
        result.GetOrderLines(quantities, references, texts, FALSE);
        configured = quantities.GetSize() > 0;
    }
    changed = configured ? 1 : 0;
    return ran;
}

int CGestResult::modifyScript(CWnd* parent, CResult& result, int& changed)
{
    CString path, resource;
    cataloguePaths(path, resource);
    GuideConsultation guide(path, resource, m_settings->GetTask());
    if (!guide.IsOpen()) return 0;
    m_context.SetTemplateFolder(settingsFolder("GDC_TEMPLATE"));
    int end = 0, ran = 0;
    if (result.GetUpdateFlag() != 0) {
        auto* script = static_cast<CResultScript*>(&result);
        ran = RunTemplateDialog(guide.Session(), m_context, result.GetRecord(), script->GetTemplateProperty(), parent,
                                end);
    } else {
        // The script file is a plain file of the script folder.
        const CString scriptFile = PlainFileInFolder(settingsFolder("GDC_SCRIPT"), result.GetTemplate());
        if (!scriptFile.IsEmpty() && RegisteredExpertDialog() != nullptr)
            ran = RegisteredExpertDialog()(guide.Session(), m_context, result.GetRecord(), scriptFile, parent, end);
    }
    if (ran == 0) return 0;
    if (end == kTemplateCompleted) {
        changed = 1;
        result.SetUpdateFlag(1);
        result.ReadRecord();
    }
    return ran;
}

int CGestResult::UpdateResult(CResult* result, CatxStdAttrEntry* attributes, int attributeCount, LPCSTR text)
{
    if (result == nullptr || m_settings == nullptr) return 0;
    switch (result->GetKind()) {
    case CResult::kindReference:
        result->SetUpdateFlag(1);
        return 1;
    case CResult::kindCatalogue:
        return updateCatalogue(*result, attributes, attributeCount, text);
    case CResult::kindProduct:
        return updateProduct(*result);
    default:
        return 0;
    }
}

int CGestResult::updateCatalogue(CResult& result, CatxStdAttrEntry* attributes, int count, LPCSTR text)
{
    SettingsTask task(*m_settings);
    CConsultCATX consult;
    const CString modelCode = result.GetModelCode();
    const WORD number = WORD(result.GetModelNumber());
    const CString& label = result.GetLabel();
    short answer = -1;
    if (result.GetUpdateFlag() != 0) {
        if (result.GetRequest() != nullptr) consult.CopyFrom(*result.GetRequest());
        answer = consult.UpdateModRes(nullptr, FALSE);
    } else if (label.IsEmpty()) {
        answer = consult.GetStdModRes(nullptr, modelCode, number, attributes, short(count), FALSE, TRUE);
    } else if (label.Find('*') < 0) {
        const BOOL standard = m_settings->GetUseStandard() != 0;
        answer = consult.SearchRefRes(modelCode, label, result.GetQuantity(), FALSE, standard,
                                      standard ? attributes : nullptr, standard ? short(count) : 0);
    } else {
        CRequete found;
        const HierarchyConsultation call{nullptr, nullptr,   m_settingsFile, DWORD(result.GetQuantity()),
                                         number,  text,      modelCode,      label,
                                         &found};
        if (ConsultResultHierarchy(call) == 1) {
            consult.CopyFrom(found);
            answer = kConsultOk;
        }
    }
    if (answer == kConsultOk) {
        takeConsultation(consult, result, *m_settings);
        result.SetUpdateFlag(1);
        result.ReadRecord();
    }
    return 1;
}

int CGestResult::updateProduct(CResult& result)
{
    CString path, resource;
    cataloguePaths(path, resource);
    GuideConsultation guide(path, resource, m_settings->GetTask());
    if (!guide.IsOpen()) return 0;
    const LONG opened = QGDC_InitModelHwnd(guide.Session(), result.GetRecord(), 1, handleOf(m_parent));
    if (!opened) return 0;
    DWORD more = 1;
    for (int model = 0; more != 0; ++model)
        if (model == kMaxChainModels || !QGDC_GetNextModel(guide.Session(), result.GetRecord(), &more)) return 0;
    QGDC_GetResultat(guide.Session(), result.GetRecord(), 1);
    QGDC_ExitModel(guide.Session(), more);
    result.ReadRecord();
    result.SetUpdateFlag(1);
    return int(opened);
}

} // namespace cnavi
