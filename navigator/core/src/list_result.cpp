// The result list: its results, motor-starter entries and the list file's layouts.
#include "cnavi/list_result.h"

#include "cnavi/list_file_version.h"
#include "fixed_text.h"

#include <mfc/owned_object.h>

#include <algorithm>
#include <cstring>

IMPLEMENT_SERIAL(CListResult, CObject, 0)

namespace {

// The smallest stored form of one list entry: a plain request's counts and model block
// (layout 0), an object tag (layouts 1 and 2).
constexpr DWORD kSmallestPlainEntry = CRequete::kCountsSize + CRequete::kModelBlockSize;
constexpr DWORD kSmallestObjectEntry = 2;

// Reads the 16-bit entry count of a list file and refuses one that the file cannot hold.
int readEntryCount(CArchive& ar, DWORD smallestEntry)
{
    short count = 0;
    ar >> count;
    const CFile* file = ar.GetFile();
    if (count < 0 || (file != nullptr && DWORD(count) * smallestEntry > file->GetLength()))
        AfxThrowArchiveException(CArchiveException::badIndex);
    return count;
}

using cnavi::FixedText;

} // namespace

CListResult::~CListResult() { RemoveAll(); }

CResult* CListResult::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_results[size_t(index)] : nullptr;
}

void CListResult::Add(CResult* result)
{
    m_results.push_back(result);
    changed();
}

void CListResult::AddAll(CListResult& other)
{
    if (&other == this) return;
    m_results.insert(m_results.end(), other.m_results.begin(), other.m_results.end());
    other.m_results.clear();
    changed();
}

void CListResult::InsertAt(CResult* result, int index)
{
    index = std::clamp(index, 0, GetCount());
    m_results.insert(m_results.begin() + index, result);
    changed();
}

void CListResult::RemoveAt(int index)
{
    if (index < 0 || index >= GetCount()) return;
    delete m_results[size_t(index)];
    m_results.erase(m_results.begin() + index);
    changed();
}

int CListResult::Extract(int index)
{
    if (index < 0 || index >= GetCount()) return -1;
    m_results.erase(m_results.begin() + index);
    changed();
    return 1;
}

void CListResult::RemoveAll()
{
    for (CResult* result : m_results) delete result;
    m_results.clear();
    m_motorStarters.clear();
    m_kept.clear();
    changed();
}

short CListResult::GetFreeGroup() const
{
    short group = 1;
    while (std::any_of(m_results.begin(), m_results.end(), [&](const CResult* r) { return r->GetGroup() == group; }))
        ++group;
    return group;
}

void CListResult::AddResultData(CResultData* data, WORD resultIndex)
{
    m_motorStarters.push_back({data, resultIndex});
    changed();
}

// ---- List file ----

void CListResult::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    switch (ListFileVersion) {
    case 0:
        serializePlainLayout(ar);
        break;
    case 1:
        if (ar.IsStoring()) break;
        serializeObjects(ar);
        if (m_attachedFirst != nullptr && m_attachedSecond != nullptr) {
            WORD present = 0;
            ar >> present;
            // Each collection's own load replaces what it held.
            if (present != 0) {
                m_attachedFirst->Serialize(ar);
                m_attachedSecond->Serialize(ar);
            }
        }
        break;
    case 2:
        serializeObjects(ar);
        break;
    default:
        break;
    }
}

void CListResult::serializeObjects(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << WORD(GetCount());
        for (const CResult* result : m_results) ar << result;
        return;
    }
    RemoveAll();
    const int count = readEntryCount(ar, kSmallestObjectEntry);
    for (int i = 0; i < count; ++i) {
        CResult* result = static_cast<CResult*>(mfc::ReadOwnedObject(ar, RUNTIME_CLASS(CResult)));
        // A list holds results, never an empty place.
        if (result == nullptr) AfxThrowArchiveException(CArchiveException::badIndex);
        Add(result);
    }
}

void CListResult::serializePlainLayout(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << WORD(GetCount());
        for (CResult* result : m_results) {
            CRequete& request = *result->GetRequest();
            if (CatxModelEntry* model = request.GetModel(0)) model->internalId = WORD(result->GetModelNumber());
            // A standard request leaves its plain part only: this layout has no place for
            // its standard attributes.
            request.StorePlain(ar);
        }
        return;
    }
    RemoveAll();
    const int count = readEntryCount(ar, kSmallestPlainEntry);
    for (int i = 0; i < count; ++i) {
        auto request = std::make_unique<CRequete>();
        request->Serialize(ar);
        const CString catCode = FixedText(request->GetModelBlock()->catCode);
        const CatxRefEntry* part = request->GetPartModel(0);
        const long quantity = part != nullptr ? part->globalQuantity : 0;
        CResult* result;
        if (const CatxModelEntry* model = request->GetModel(0))
            result = new CResultCATX(catCode, short(model->internalId));
        else if (part != nullptr)
            result = new CResultReference(quantity, FixedText(part->code), catCode);
        else
            result = new CResultCATX(catCode, 0);  // neither models nor part models
        result->SetRequest(request.release());
        // The result's own quantity only: the request keeps its part quantities as stored.
        result->SetResultQuantity(quantity);
        Add(result);
    }
}
