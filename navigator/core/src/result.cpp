// The plain result: request, article data, the grid's lines, order lines and stored form.
#include "cnavi/result.h"

#include "cnavi/list_file_version.h"
#include "cnavi/program_start.h"

#include <mfc/owned_object.h>
#include <qryset/qryset.h>

#include <navres_ids.h>

#include <cstdlib>
#include <cstring>

IMPLEMENT_SERIAL(CResult, CObject, 0)

namespace {

// List files from this version on store the group number of each result.
constexpr WORD kFirstVersionWithGroups = 2;

} // namespace

CResult::CResult() : m_request(new CRequete) {}

CResult::~CResult()
{
    delete m_request;
    std::free(m_attached);
    if (m_record != nullptr) QREQ_FreeRequete(&m_record);
}

void CResult::CopyFrom(const CResult& other)
{
    if (&other == this) return;
    SetAttachedData(other.m_attached, other.m_attachedSize);
    m_request->CopyFrom(*other.m_request);
    invalidateDisplayLists();
}

CResult* CResult::Clone() const
{
    CResult* clone = new CResultCATX;
    clone->CopyFrom(*this);
    return clone;
}

void CResult::GetDisplayLists(const CStringArray*& linesA, const CStringArray*& linesB, const CWordArray*& kinds,
                              BOOL markerMode, BOOL quantityMode, BOOL allCaracts)
{
    const DWORD modes[3] = {DWORD(markerMode), DWORD(quantityMode), DWORD(allCaracts)};
    if (!m_displayValid || std::memcmp(modes, m_displayModes, sizeof modes) != 0) {
        std::memcpy(m_displayModes, modes, sizeof modes);
        m_request->BuildDisplayLists(m_linesA, m_linesB, m_lineKinds, markerMode, quantityMode, allCaracts);
        m_displayValid = TRUE;
    }
    linesA = &m_linesA;
    linesB = &m_linesB;
    kinds = &m_lineKinds;
}

void CResult::LoadRefData()
{
    const int parts = m_request->GetNbPartModels();
    m_refData.Load(m_request->GetModelBlock()->catCode, parts > 0 ? m_request->GetPartModel(0) : nullptr,
                   m_request->GetPartModel(0) != nullptr ? parts : 0);
}

void CResult::GetOrderLines(CDWordArray& quantities, CStringArray& references, CStringArray& texts,
                            BOOL textMode) const
{
    quantities.RemoveAll();
    references.RemoveAll();
    texts.RemoveAll();
    for (int i = 0; i < m_request->GetNbPartModels(); ++i) {
        const CatxRefEntry* part = m_request->GetPartModel(i);
        if (part == nullptr || part->type != QREQ_REF_COMMERCIAL) continue;
        const LONG total = part->globalQuantity;
        const LONG batch = part->batchQuantity;
        quantities.Add(DWORD(batch < 2 ? total : (total + batch - 1) / batch));
        // The texts are made in their places: adding a made text copied it once more, and
        // the result grid asks every result for its lines at each refill.
        const int at = int(references.GetSize());
        references.SetSize(at + 1);
        texts.SetSize(at + 1);
        references[at] = textMode ? m_refData.GetTextB(i) : CString(part->code, int(strnlen(part->code, sizeof part->code)));
        CString& text = texts[at];
        text = CString(part->designation, int(strnlen(part->designation, sizeof part->designation)));
        if (text.IsEmpty()) text = cnavi::LoadNavigatorString(IDS_NAV_NO_DESIGNATION);
    }
}

void CResult::SetQuantity(long n)
{
    m_quantity = LONG(n);
    m_request->SetQuantity(n);
}

void CResult::SetRequest(CRequete* request)
{
    if (request == m_request) return;
    delete m_request;
    m_request = request != nullptr ? request : new CRequete;
    invalidateDisplayLists();
}

void CResult::SetAttachedData(const void* block, DWORD size)
{
    if (size == 0 || block == nullptr) return;
    BYTE* copy = static_cast<BYTE*>(std::malloc(size));
    if (copy == nullptr) AfxThrowMemoryException();
    std::memcpy(copy, block, size);
    std::free(m_attached);
    m_attached = copy;
    m_attachedSize = size;
}

const BYTE* CResult::GetAttachedData(DWORD* size) const
{
    if (size != nullptr) *size = m_attachedSize;
    return m_attached;
}

int CResult::GetRefData(int i, LONG& value, WORD& wordA, WORD& wordB) const
{
    if (i < 0 || i >= m_refData.GetCount()) return m_refData.GetCount();
    m_refData.Get(i, value, wordA, wordB);
    return 0;
}

BOOL CResult::GetFirstRefTextA(CString& text) const
{
    if (m_refData.GetCount() == 0) return FALSE;
    text = m_refData.GetTextA(0);
    return TRUE;
}

void CResult::GetRefTextsA(CStringArray& texts) const
{
    texts.RemoveAll();
    for (int i = 0; i < m_refData.GetCount(); ++i) {
        const CString text = m_refData.GetTextA(i);
        int end = text.GetLength();
        while (end > 0 && text[end - 1] == ' ') --end;
        texts.Add(text.Left(end));
    }
}

void CResult::createRecord()
{
    if (m_record != nullptr) QREQ_FreeRequete(&m_record);
    QREQ_InitRequete(&m_record);
    if (m_record == nullptr) AfxThrowMemoryException();
}

void CResult::putRequestIntoRecord()
{
    // Mode 3: the record holds a product configured in the choice guide.
    QREQ_SetModelInfo(m_record, "", m_modelCode, WORD(m_modelNumber), 3);
    cnavi::PutRequestIntoRecord(*m_request, m_record);
}

void CResult::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_kind << m_modelCode << m_modelNumber;
        WriteRequestObject(ar, *m_request);
        ar << m_update << m_group;
    } else {
        ar >> m_kind >> m_modelCode >> m_modelNumber;
        SetRequest(static_cast<CRequete*>(mfc::ReadOwnedObject(ar, RUNTIME_CLASS(CRequete))));
        ar >> m_update;
        if (ListFileVersion >= kFirstVersionWithGroups) ar >> m_group;
    }
    m_refData.Serialize(ar);
}
