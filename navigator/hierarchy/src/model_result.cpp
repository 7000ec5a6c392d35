// The two re-runs of a stored model result, and their registration as the hierarchy
// consultation the result builder calls.
#include "cnavi/model_result.h"

#include "cnavi/config/model_dialog.h"
#include "cnavi/configur.h"
#include "cnavi/consult_catx.h"
#include "cnavi/nav_utils.h"
#include "cnavi/navigator_parts.h"
#include "cnavi/requete.h"
#include "modlnk/modlnk.h"
#include "qryset/qryset.h"


namespace {

constexpr WORD kFixedQuantityVisibility = 1374;  // VIS_QTY_FIXED
constexpr WORD kModelWord = 1;
constexpr WORD kTaskQuantityVisibility = 1371;
constexpr WORD kTaskInterfaceMode = 1280;
constexpr long kModelsARecordHolds = 0xFFFF;

// A choice-guide consultation on a fresh request record holding the model's identity, the
// chosen reference and the request object's data; both are released when it goes.
class GuideRun {
public:
    GuideRun(LPCSTR task, LPCSTR fallback)
    {
        char value[MAX_PATH] = {};
        ::GetPrivateProfileString(task, "PATH", fallback, value, sizeof value, "CATX.INI");
        m_path = value;
        ::GetPrivateProfileString(task, "RESSOURCE", fallback, value, sizeof value, "CATX.INI");
        const CString resource = m_path + "\\" + value;
        // A guide or record that cannot be made runs nothing else.
        if (QGDC_BeginConsult(&m_session, m_path, resource, task) == 0) return;
        m_begun = true;
        QREQ_InitRequete(&m_record);
    }
    ~GuideRun()
    {
        if (m_record != nullptr) QREQ_FreeRequete(&m_record);
        if (m_begun) QGDC_EndConsult(&m_session);
    }
    GuideRun(const GuideRun&) = delete;
    GuideRun& operator=(const GuideRun&) = delete;

    bool IsReady() const { return m_record != nullptr; }
    BLBXSESSION Session() const { return m_session; }
    Requete* Record() const { return m_record; }
    const CString& Path() const { return m_path; }

    // The record's contents in the guide's order: the fixed-quantity visibility when given,
    // the model's identity, the chosen reference, the quantity when given, then the request
    // object's data when it holds a model.
    struct Contents {
        WORD fixedVisibility = 0;
        bool withQuantity = false;
        DWORD quantity = 0;
    };
    void Fill(WORD modelNumber, LPCSTR catalogueCode, LPCSTR modelCode, LPCSTR reference, const CRequete& request,
              const Contents& contents)
    {
        if (contents.fixedVisibility != 0) QREQ_SetVisQteNF(m_record, contents.fixedVisibility);
        QREQ_SetModelInfo(m_record, catalogueCode != nullptr ? catalogueCode : "", modelCode != nullptr ? modelCode : "",
                          modelNumber, kModelWord);
        QREQ_AddChoixRef(m_record, reference != nullptr ? reference : "");
        if (contents.withQuantity) QREQ_AddQte(m_record, LONG(contents.quantity));
        if (request.GetNbModels() > 0) cnavi::PutRequestIntoRecord(request, m_record);
    }

private:
    BLBXSESSION m_session = 0;
    bool m_begun = false;
    Requete* m_record = nullptr;
    CString m_path;
};

} // namespace

int ModifyModelResult(WORD modelNumber, LPCSTR catalogueCode, LPCSTR modelCode, LPCSTR reference, HWND parent,
                      CRequete* request, CConfigur* settings)
{
    if (request == nullptr || settings == nullptr) return 2;
    GuideRun guide(settings->GetTask(), "");
    if (!guide.IsReady()) return 2;
    GuideRun::Contents contents;
    if (settings->GetQtyVisMode() == kFixedQuantityVisibility) contents.fixedVisibility = kFixedQuantityVisibility;
    guide.Fill(modelNumber, catalogueCode, modelCode, reference, *request, contents);
    cnavi::CModelDialog dialog(guide.Path(), guide.Session(), guide.Record(), 1, CWnd::FromHandle(parent));
    if (dialog.DoModal() != IDOK) return 2;
    return cnavi::TakeRequestFromRecord(guide.Record(), *request) ? 1 : 2;
}

int UpdateModelResult(WORD modelNumber, LPCSTR catalogueCode, LPCSTR modelCode, LPCSTR reference,
                      LPCSTR settingsFile, CRequete* request, DWORD quantity)
{
    if (request == nullptr) return 0;
    CString task;
    cnavi::IniGetString(settingsFile, task, "PARAM", "TASK", "CNAVI");
    {
        CTaskCATX catalogue;
        catalogue.Open(task, CTaskCATX::kDatabase, kTaskQuantityVisibility, kTaskInterfaceMode);
        catalogue.Close();
    }
    GuideRun guide(task, "C:\\SECU\\GENERAL");
    if (!guide.IsReady()) return 0;
    GuideRun::Contents contents;
    contents.withQuantity = true;
    contents.quantity = quantity;
    guide.Fill(modelNumber, catalogueCode, modelCode, reference, *request, contents);
    if (QGDC_InitModelHwnd(guide.Session(), guide.Record(), 1, nullptr) == 0) return 0;
    // The chain may hold more models than the request object stored (a product whose
    // choices now lead further), so it is walked to its end; a record counts its models in
    // 16 bits, so a guide still reporting a next model past that never ends its chain.
    DWORD more = 1;
    for (long step = 0; more != 0; ++step)
        if (step == kModelsARecordHolds || QGDC_GetNextModel(guide.Session(), guide.Record(), &more) == 0) return 0;
    QGDC_GetResultat(guide.Session(), guide.Record(), 1);
    QGDC_ExitModel(guide.Session(), more);
    return cnavi::TakeRequestFromRecord(guide.Record(), *request) ? 1 : 0;
}

namespace {

// The hierarchy consultation of the result builder: with a settings file it is the update
// without dialog, else the modification in the model dialog. Its text is the catalogue code,
// its catalogue code the model code and its label the chosen reference.
int consultResultHierarchy(const cnavi::HierarchyConsultation& call)
{
    if (call.settingsFile != nullptr)
        return UpdateModelResult(call.modelNumber, call.text, call.catalogueCode, call.label, call.settingsFile,
                                 call.request, call.quantity);
    return ModifyModelResult(call.modelNumber, call.text, call.catalogueCode, call.label,
                             call.parent != nullptr ? call.parent->GetSafeHwnd() : nullptr, call.request, call.settings);
}

struct Registration {
    Registration() { cnavi::RegisteredParts().consultResultHierarchy = consultResultHierarchy; }
    ~Registration()
    {
        if (cnavi::RegisteredParts().consultResultHierarchy == consultResultHierarchy)
            cnavi::RegisteredParts().consultResultHierarchy = nullptr;
    }
} registration;

} // namespace
