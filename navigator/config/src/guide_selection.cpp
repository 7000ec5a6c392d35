// The guided model selection: from the guide's answers to head and body results (see
// guide_dialog.h).
#include "cnavi/config/guide_dialog.h"

#include <memory>

#include "cnavi/config/gest_result.h"
#include "cnavi/config/guide_texts.h"
#include "cnavi/config/head_body_dialog.h"
#include "cnavi/config/template_description.h"
#include "catalogue_structure.h"
#include "cnavi/configur.h"
#include "cnavi/result.h"
#include "modlnk/modlnk.h"
#include "qryset/qryset.h"
#include "discovery_mode.h"

namespace cnavi {

namespace {

// A model result of the request's model with the request's catalogue-access structure.
CResult* resultOfRequest(Requete* request)
{
    char* catalogue = nullptr;
    char* model = nullptr;
    WORD number = 0, mode = 0;
    QREQ_GetModelInfo(request, &catalogue, &model, &number, &mode);
    auto result = std::make_unique<CResultCATX>(model != nullptr ? model : "", short(number));
    CatalogueStructure s;
    if (result->GetRequest() != nullptr && s.Read(request)) {
        short listCounts[CRequete::kListCount];
        for (int i = 0; i < CRequete::kListCount; ++i) listCounts[i] = short(s.counts[i]);
        const void* lists[CRequete::kListCount] = {s.hier, s.varCalc, s.models, s.caracts, s.accs, s.refs, s.seventh};
        result->GetRequest()->SetData(listCounts, &s.block, lists);
    }
    result->SetUpdateFlag(1);
    return result.release();
}

} // namespace

int CGuideDialog::selectModel(BLBXSESSION selector, const ModelReference& model, WORD& number, bool testOpening)
{
    // The guide's answers: each characteristic with its chosen value.
    CatalogueStructure guideAnswers;
    guideAnswers.Read(m_guideRequest);
    Requete* request = nullptr;
    QREQ_InitRequete(&request);
    QREQ_SetModelInfo(request, "", model.code, model.number, kDiscoveryMode);
    for (WORD i = 0; guideAnswers.caracts != nullptr && i < guideAnswers.counts[CATX_CARACTS]; ++i)
        QREQ_AddChoice(request, guideAnswers.caracts[i].id, guideAnswers.caracts[i].valIndex);
    const LONG opened = QGDC_InitModelHwnd(selector, request, 1, m_hWnd);
    if (testOpening && !opened) {
        QREQ_FreeRequete(&request);
        return 0;
    }
    DWORD more = 0;
    WORD depth = 0;
    QGDC_OnNextModel(selector, &more, &depth);
    if (more != 0) {
        QREQ_FreeRequete(&request);
        QGDC_ExitModel(selector, 1);
        return 0;
    }
    QGDC_GetResultat(selector, request, 1);
    QGDC_EndModel(selector, 1);
    // The selector's first reference names the model; without one there is no model.
    WORD references = 0;
    char* code = nullptr;
    char* designation = nullptr;
    LONG quantity = 0;
    long value = 0;
    const bool read = QREQ_GetNbReferences(request, &references) && references > 0 &&
                      QREQ_GetReference(request, 0, &code, &designation, &quantity) && code != nullptr &&
                      ReadNumber(code, 5, value) && value <= 0xFFFF;
    QREQ_FreeRequete(&request);
    if (!read) return 0;
    number = WORD(value);
    return 1;
}

int CGuideDialog::findHeadAndBody(WORD& head, WORD& body)
{
    const GuideFile guide = ReadGuideFile(m_guideFile);
    CString path, resource;
    cataloguePaths(path, resource);
    BLBXSESSION selector = 0;
    if (!QGDC_BeginConsult(&selector, path, resource, "GTETE")) return 0;
    const int found = guide.hasHead && selectModel(selector, guide.head, head, true) && guide.hasBody &&
                      selectModel(selector, guide.body, body, false);
    QGDC_EndConsult(&selector);
    return found;
}

int CGuideDialog::buildComplete(int& code)
{
    WORD head = 0, body = 0;
    if (!findHeadAndBody(head, body)) return 0;
    const GuideFile guide = ReadGuideFile(m_guideFile);
    if (!guide.hasHead) return 0;
    return RunHeadBody(this, guide.head.code, head, "", guide.head.code, body, "", code);
}

int CGuideDialog::RunHeadBody(CWnd* parent, LPCSTR headCode, WORD headNumber, LPCSTR headReference, LPCSTR bodyCode,
                              WORD bodyNumber, LPCSTR bodyReference, int& code)
{
    CHeadBodyDialog configurator(&m_completeProducts, m_settings, parent);
    CString path, resource;
    cataloguePaths(path, resource);
    if (m_settings != nullptr) configurator.SetQuantityVisibility(WORD(m_settings->GetQtyVisMode()));
    configurator.SetCoherenceFile(m_guideFile);
    configurator.BeginConsult(path, resource, headCode, headNumber, bodyCode, bodyNumber);
    if (headReference != nullptr && *headReference != '\0') QREQ_AddChoixRef(configurator.GetHeadRequest(), headReference);
    if (bodyReference != nullptr && *bodyReference != '\0') QREQ_AddChoixRef(configurator.GetBodyRequest(), bodyReference);
    code = int(configurator.DoModal());
    if (code == CHeadBodyDialog::kCompleted) {
        dropResults();
        if (configurator.GetOutcome() != 0) {
            m_completeResult = resultOfRequest(configurator.GetComplementRequest());
        } else {
            m_headResult = resultOfRequest(configurator.GetHeadRequest());
            m_bodyResult = resultOfRequest(configurator.GetBodyRequest());
        }
    }
    return 1;
}

int CGuideDialog::SelectByReference(LPCSTR reference, LPCSTR catalogueCode)
{
    dropResults();
    CGestResult builder(m_settings, this);
    CStringArray rows;
    m_completeProducts.Search(reference, 1, rows);
    const CString wanted = reference != nullptr ? reference : "";
    for (int i = 0; i < rows.GetSize(); ++i) {
        CStringArray columns;
        int start = 0;
        for (int c = 0; c < CProdComplet::kColumns; ++c) {
            const int end = rows[i].Find('\t', start);
            columns.Add(end < 0 ? rows[i].Mid(start) : rows[i].Mid(start, end - start));
            start = end < 0 ? rows[i].GetLength() : end + 1;
        }
        if (columns[0] != wanted) continue;
        CString headPart = columns[1], bodyPart = columns[2];
        CString headCatalogue = catalogueCode != nullptr ? catalogueCode : "", bodyCatalogue = headCatalogue;
        m_headResult = builder.CreateFromReference(1, headPart, headCatalogue);
        if (m_headResult == nullptr) return 0;
        builder.UpdateResult(m_headResult, nullptr, 0, "");
        m_bodyResult = builder.CreateFromReference(1, bodyPart, bodyCatalogue);
        if (m_bodyResult == nullptr) return 0;
        builder.UpdateResult(m_bodyResult, nullptr, 0, "");
        m_lastBase = builder.GetCurrentBase();
        return 1;
    }
    return 0;
}

} // namespace cnavi
