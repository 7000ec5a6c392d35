// The choice-guide operations of the guided selection (see guided_selection.h).
#include "cnavi/guided_selection.h"

#include <algorithm>

#include "cnavi/config/template_description.h"
#include "modgui/ihm.h"
#include "modlnk/modlnk.h"
#include "qryset/qryset.h"

namespace cnavi::guided {

namespace {

// The logic kind the guide's own models run with.
constexpr WORD kGuideModelKind = 3;

// A request on one model, freed when it goes.
class ModelRequest {
public:
    ModelRequest(const ModelReference& model)
    {
        QREQ_InitRequete(&m_request);
        m_valid = m_request != nullptr && QREQ_SetModelInfo(m_request, "", model.code, model.number, kGuideModelKind);
    }
    ~ModelRequest() { QREQ_FreeRequete(&m_request); }
    ModelRequest(const ModelRequest&) = delete;
    ModelRequest& operator=(const ModelRequest&) = delete;

    bool Valid() const { return m_valid; }
    Requete* Get() const { return m_request; }

private:
    Requete* m_request = nullptr;
    bool m_valid = false;
};

// The model opened in the consultation for the parent window, left when this goes: a model
// the chain moved on from is exited (which steps back first), a last one is ended.
class OpenModel {
public:
    OpenModel(BLBXSESSION session, Requete* request, HWND parent) : m_session(session)
    {
        m_open = QGDC_InitModelHwnd(session, request, 1, parent) != 0;
    }
    ~OpenModel()
    {
        if (!m_open) return;
        DWORD more = 0;
        WORD depth = 0;
        if (QGDC_OnNextModel(m_session, &more, &depth) && more != 0)
            QGDC_ExitModel(m_session, 1);
        else
            QGDC_EndModel(m_session, 1);
    }
    OpenModel(const OpenModel&) = delete;
    OpenModel& operator=(const OpenModel&) = delete;

    bool Open() const { return m_open; }

private:
    BLBXSESSION m_session;
    bool m_open = false;
};

// The open model's combinations: false when they cannot be read. A count without a list
// reads as none.
bool readCombinations(BLBXSESSION session, const IhmCombiRecord*& list, WORD& count)
{
    IhmCombiRecord* combinations = nullptr;
    count = 0;
    if (!QGDC_GetAllCombi(session, IhmValue(&count), IhmValue(&combinations))) return false;
    if (combinations == nullptr) count = 0;
    list = combinations;
    return true;
}

CString codeOf(const IhmCombiRecord& combination)
{
    return combination.reference != nullptr ? CString(combination.reference) : CString();
}

} // namespace

bool ReadModelNumber(const CString& code, WORD& number)
{
    long value = 0;
    if (!ReadNumber(code, 5, value) || value > 0xFFFF) return false;
    number = WORD(value);
    return true;
}

int ListHeadCombinations(BLBXSESSION session, HWND parent, const ModelReference& model, std::vector<WORD>& numbers)
{
    numbers.clear();
    ModelRequest request(model);
    if (!request.Valid()) return 0;
    OpenModel open(session, request.Get(), parent);
    if (!open.Open()) return 0;
    const IhmCombiRecord* list = nullptr;
    WORD count = 0;
    if (!readCombinations(session, list, count)) return 0;
    for (WORD i = 0; i < count; ++i) {
        WORD number = 0;
        if (ReadModelNumber(codeOf(list[i]), number) && std::find(numbers.begin(), numbers.end(), number) == numbers.end())
            numbers.push_back(number);
    }
    return 1;
}

int ListCombinationValues(BLBXSESSION session, const IhmCombiRecord& combination, std::vector<CaractValue>& values)
{
    values.clear();
    WORD caractCount = 0;
    GdcCaractRecord* caracts = nullptr;
    if (!QGDC_GetAllCaract(session, &caractCount, &caracts)) return 0;
    if (caracts == nullptr || combination.codes == nullptr) return 1;
    const WORD usable = std::min(caractCount, combination.count);
    for (WORD i = 0; i < usable; ++i)
        if (combination.codes[i] != 0) values.push_back({caracts[i].id, combination.codes[i]});
    return 1;
}

int FindHeadForReference(BLBXSESSION session, HWND parent, LPCSTR modelCode, const std::vector<WORD>& numbers,
                         LPCSTR partNumber, WORD& found, std::vector<CaractValue>& values)
{
    values.clear();
    const CString wanted = partNumber != nullptr ? partNumber : "";
    for (WORD number : numbers) {
        ModelReference model{modelCode != nullptr ? modelCode : "", number};
        ModelRequest request(model);
        if (!request.Valid()) return -1;
        OpenModel open(session, request.Get(), parent);
        if (!open.Open()) return -1;
        const IhmCombiRecord* list = nullptr;
        WORD count = 0;
        if (!readCombinations(session, list, count)) return -1;
        for (WORD i = 0; i < count; ++i) {
            if (codeOf(list[i]) != wanted) continue;
            // The values are read while the model is still open.
            if (!ListCombinationValues(session, list[i], values)) return -1;
            found = number;
            return 1;
        }
    }
    return 0;
}

int ListBodyCombinations(BLBXSESSION session, HWND parent, const ModelReference& model,
                         const std::vector<CaractValue>& values, CString& firstCode)
{
    firstCode.Empty();
    ModelRequest request(model);
    if (!request.Valid()) return 0;
    for (const CaractValue& v : values) QREQ_AddChoice(request.Get(), v.caract, v.value);
    OpenModel open(session, request.Get(), parent);
    if (!open.Open()) return 0;
    const IhmCombiRecord* list = nullptr;
    WORD count = 0;
    if (!readCombinations(session, list, count)) return 0;
    if (count > 0) firstCode = codeOf(list[0]);
    return 1;
}

} // namespace cnavi::guided
