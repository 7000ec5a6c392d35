// The catalogue task around a piece of work and the model consultations of the navigator.
#include "cnavi/consult_catx.h"

#include <catx/catx_maker.h>
#include <catx/catx_results.h>
#include <catx/catx_settings_exports.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr short kNotCopied = 300;
constexpr short kNothingDone = 304;
// The update's mode word, passed through to the library.
constexpr WORD kUpdateMode = 1320;
constexpr size_t kCatalogueCodeLength = 3;
constexpr size_t kLongestPartNumber = 17;

bool loaded(short answer) { return answer >= 0 && answer != kNothingDone; }

// Sets the module visibility for the work and puts the one found back when it goes.
class VisibilityBracket {
public:
    explicit VisibilityBracket(BOOL visible)
    {
        CATX_CstrInqModVis(&m_previous);
        CATX_CstrSetModVis(visible ? CConsultCATX::kVisibilityShown : CConsultCATX::kVisibilityHidden);
    }
    ~VisibilityBracket() { CATX_CstrSetModVis(m_previous); }
    VisibilityBracket(const VisibilityBracket&) = delete;
    VisibilityBracket& operator=(const VisibilityBracket&) = delete;

private:
    WORD m_previous = 0;
};

// The codes of the connected catalogues of exactly three characters that contain `filter`;
// `answer` and `count`: what the library said of the number of connected catalogues.
std::vector<std::string> candidateCatalogues(LPCSTR filter, short& answer, WORD& count)
{
    std::vector<std::string> codes;
    count = 0;
    answer = CATX_CatInqNbConnect(&count);
    if (answer < 0 || count == 0) return codes;
    std::vector<CatxConnectRecord> records(count);
    WORD filled = 0;
    if (CATX_CatInqConnect(count, &filled, records.data()) < 0) return codes;
    for (WORD i = 0; i < filled && i < count; ++i) {
        const std::string code(records[i].code, strnlen(records[i].code, sizeof records[i].code));
        if (code.size() == kCatalogueCodeLength && code.find(filter != nullptr ? filter : "") != std::string::npos)
            codes.push_back(code);
    }
    return codes;
}

} // namespace

// ---- Task ----

short CTaskCATX::Open(LPCSTR taskName, short database, WORD quantityVisibility, WORD interfaceMode)
{
    std::memset(m_name, 0, sizeof m_name);
    if (taskName != nullptr) std::strncpy(m_name, taskName, sizeof m_name - 1);
    m_database = database;
    m_opened = FALSE;
    const short opened = CATX_CtrlOpenTask(m_name);
    if (opened < 0) return opened;
    const short activated = CATX_CtrlActivDbms(m_database);
    if (activated < 0) {
        CATX_CtrlCloseTask();
        return activated;
    }
    CATX_CstrSetQtyVis(quantityVisibility);
    CATX_CstrSetModeInterface(interfaceMode);
    m_opened = TRUE;
    return activated;
}

short CTaskCATX::Close()
{
    if (!m_opened) return 0;
    CATX_CtrlDesactivDbms();
    CATX_CtrlCloseTask();
    m_opened = FALSE;
    return 0;
}

// ---- Consultation ----

short CConsultCATX::repeatInto(BOOL standardCall)
{
    CRequete& r = m_request;
    const bool standard = r.IsStandard() != FALSE;
    const int n = standard ? CRequete::kListCount + 1 : CRequete::kListCount;
    short* counts = standard ? r.GetStandardCounts() : r.GetCounts();
    short answer = 0;
    // The library writes into lists of the capacities given; when its result has grown past
    // them, the lists are sized to its counts and it is asked once more. The request's counts
    // never exceed what its lists hold.
    for (int attempt = 0; attempt < 2; ++attempt) {
        short capacities[CRequete::kListCount + 1] = {}, out[CRequete::kListCount + 1] = {};
        std::memcpy(capacities, counts, sizeof(short) * n);
        const CRequete::ListStarts l = r.GetListStarts();
        answer = standardCall ? CATX_StdRepeatModRes(nullptr, capacities, out, r.GetModelBlock(), l.hier, l.varCalc,
                                                     l.models, l.caracts, l.accs, l.refs, l.seventh, r.GetStdAttrs())
                              : CATX_CstrRepeatModRes(nullptr, capacities, out, r.GetModelBlock(), l.hier, l.varCalc,
                                                      l.models, l.caracts, l.accs, l.refs, l.seventh);
        bool grown = false;
        for (int i = 0; i < n; ++i) grown = grown || out[i] > capacities[i];
        if (!grown || attempt == 1) {
            for (int i = 0; i < n; ++i) counts[i] = out[i] < 0 ? 0 : out[i] > capacities[i] ? capacities[i] : out[i];
            break;
        }
        std::memcpy(counts, out, sizeof(short) * n);
        r.AllocateLists();
    }
    return answer;
}

short CConsultCATX::RepeatModRes()
{
    if (m_noRefresh) return 0;
    m_request.AllocateLists();
    const short answer = repeatInto(FALSE);
    m_request.ResolvePartTexts();
    return answer;
}

short CConsultCATX::GetModRes(HWND parent, LPCSTR code, WORD model, BOOL visible)
{
    VisibilityBracket bracket(visible);
    m_request.FreeLists();
    short work[CRequete::kListCount] = {}, counts[CRequete::kListCount] = {};
    const short answer = CATX_CstrGetModResFromModId(parent, code, model, nullptr, work, counts,
                                                     m_request.GetModelBlock(), nullptr, nullptr, nullptr, nullptr,
                                                     nullptr, nullptr, nullptr);
    if (!loaded(answer)) return answer;
    m_request.SetCounts(counts);
    m_request.AllocateLists();
    const short filled = repeatInto(FALSE);
    m_request.ResolvePartTexts();
    return filled;
}

short CConsultCATX::GetStdModRes(HWND parent, LPCSTR code, WORD model, CatxStdAttrEntry* attributes,
                                 short attributeCount, BOOL visible, BOOL standard)
{
    VisibilityBracket bracket(visible);
    m_request.SetStandard(standard);
    m_request.FreeLists();
    short work[CRequete::kListCount + 1] = {}, given[CRequete::kListCount + 1] = {};
    short counts[CRequete::kListCount + 1] = {};
    given[CRequete::kListCount] = attributeCount;
    const short answer = CATX_StdGetModResFromModId(parent, code, model, nullptr, work, given, counts,
                                                    m_request.GetModelBlock(), nullptr, nullptr, nullptr, nullptr,
                                                    nullptr, nullptr, nullptr, attributes);
    if (loaded(answer)) {
        m_request.SetStandardCounts(counts);
        m_request.AllocateLists();
        repeatInto(TRUE);
        m_request.ResolvePartTexts();
    }
    return answer == kNotCopied ? 0 : answer;
}

short CConsultCATX::UpdateModRes(HWND parent, BOOL visible)
{
    VisibilityBracket bracket(visible);
    CRequete& r = m_request;
    short work[CRequete::kListCount + 1] = {}, counts[CRequete::kListCount + 1] = {};
    const CRequete::ListStarts l = r.GetListStarts();
    const bool standard = r.IsStandard();
    short answer = standard ? CATX_StdUpdateModRes(parent, nullptr, kUpdateMode, work, r.GetStandardCounts(), counts,
                                                   r.GetModelBlock(), l.hier, l.varCalc, l.models, l.caracts, l.accs,
                                                   l.refs, l.seventh, r.GetStdAttrs())
                            : CATX_CstrUpdateModRes(parent, nullptr, kUpdateMode, work, r.GetCounts(), counts,
                                                    r.GetModelBlock(), l.hier, l.varCalc, l.models, l.caracts, l.accs,
                                                    l.refs, l.seventh);
    if (!loaded(answer)) return answer;
    if (standard)
        r.SetStandardCounts(counts);
    else
        r.SetCounts(counts);
    r.AllocateLists();
    answer = repeatInto(standard);
    r.ResolvePartTexts();
    return answer;
}

int CConsultCATX::FindRefCatalogue(CString& filter, LPCSTR partNumber, WORD& model)
{
    if (partNumber == nullptr || std::strlen(partNumber) > kLongestPartNumber) return 0;
    short answer = 0;
    WORD connected = 0;
    for (const std::string& code : candidateCatalogues(filter, answer, connected)) {
        CatxRefCheckRecord query{};
        std::memcpy(query.reference, partNumber, std::strlen(partNumber));
        CATX_CstrModRefRes(code.c_str(), "0", 1, &query);
        if (query.state == 0) {
            model = query.model;
            filter = code.c_str();
            return 1;
        }
    }
    return 0;
}

short CConsultCATX::SearchRefRes(LPCSTR filter, LPCSTR partNumber, long quantity, BOOL visible, BOOL standard,
                                 CatxStdAttrEntry* attributes, short attributeCount)
{
    // The standard attributes come from the library's own result: the request holds them in
    // lists of its own, the caller's are not written.
    (void)attributes, (void)attributeCount;
    short answer = 0;
    WORD connected = 0;
    const std::vector<std::string> codes = candidateCatalogues(filter, answer, connected);
    if (connected == 0) return answer;
    // No catalogue to ask is no part found: "nothing done", never the 0 of a result.
    if (codes.empty()) return kNothingDone;
    short found[CRequete::kListCount] = {};
    {
        VisibilityBracket bracket(visible);
        const short one[CRequete::kListCount] = {0, 0, 1, 0, 0, 0, 0};
        m_request.SetStandard(FALSE);
        m_request.FreeLists();
        m_request.SetCounts(one);
        m_request.AllocateLists();
        m_request.GetModel(0)->quantity = LONG(quantity);
        WORD qtyVisibility = 0;
        CATX_CstrInqQtyVis(&qtyVisibility);
        m_request.GetModelBlock()->qtyVisibility = qtyVisibility;
        for (const std::string& code : codes) {
            char searched[4] = {};
            std::memcpy(searched, code.c_str(), code.size());
            short capacities[CRequete::kListCount] = {0, 0, 1, 0, 0, 0, 0};
            answer = CATX_CstrSearchRefRes(nullptr, searched, partNumber, nullptr, capacities, found,
                                           m_request.GetModelBlock(), nullptr, nullptr, m_request.GetModel(0), nullptr,
                                           nullptr, nullptr, nullptr);
            if (answer == kNotCopied || answer == kNothingDone) break;
        }
    }
    if (answer != kNotCopied) return answer;
    if (standard) {
        // From no lists: the library's counts size the lists, then it fills them.
        m_request.SetStandard(TRUE);
        m_request.FreeLists();
        repeatInto(TRUE);
    } else {
        m_request.SetCounts(found);
        RepeatModRes();
    }
    if (!visible) {
        for (int i = 0; i < m_request.GetNbPartModels(); ++i)
            if (CatxRefEntry* part = m_request.GetPartModel(i)) part->globalQuantity = LONG(quantity);
        for (int i = 0; i < m_request.GetNbModels(); ++i)
            if (CatxModelEntry* model = m_request.GetModel(i)) model->quantity *= LONG(quantity);
    }
    return 0;
}
