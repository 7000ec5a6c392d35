// The four derived kinds of result: part numbers, catalogue models, and the products of the
// choice guide and of the script assistants with their request records.
#include "cnavi/result.h"

#include <qryset/qryset.h>

#include <cstring>

IMPLEMENT_SERIAL(CResultReference, CResult, 0)
IMPLEMENT_SERIAL(CResultCATX, CResult, 0)
IMPLEMENT_SERIAL(CResultProd, CResult, 0)
IMPLEMENT_SERIAL(CResultScript, CResult, 0)

namespace {

constexpr const char* kTemplateProperty = "TEMPLATE";
// The model-block quantity visibility of a part-number result: quantity before the name.
constexpr WORD kReferenceQtyVisibility = 1370;

void putText(char* field, size_t size, const CString& text)
{
    std::memset(field, 0, size);
    std::memcpy(field, LPCSTR(text), size_t(text.GetLength()) < size - 1 ? size_t(text.GetLength()) : size - 1);
}

// One part model of a part-number result.
void putPartNumber(CatxRefEntry& part, const CString& piece, long quantity)
{
    putText(part.code, 18, piece.Left(17));
    putText(part.designation, sizeof part.designation, piece);
    part.globalQuantity = LONG(quantity);
    part.multQuantity = 1;
    part.batchQuantity = 1;
    part.type = QREQ_REF_COMMERCIAL;
}

} // namespace

// ---- Kind 1 ----

CResultReference::CResultReference(long quantity, LPCSTR partNumbers, LPCSTR catCode)
{
    m_kind = kindReference;
    SetModelCode(catCode);
    CString text;
    for (const char* p = partNumbers != nullptr ? partNumbers : ""; *p != '\0'; ++p)
        if (*p != ' ') text += *p;
    short counts[CRequete::kListCount] = {};
    int pieces = 1;
    for (int k = 0; k < text.GetLength(); ++k)
        if (text[k] == '+') ++pieces;
    counts[CATX_REFS] = short(pieces);
    m_request->SetCounts(counts);
    m_request->AllocateLists();
    int index = 0, start = 0;
    for (int k = 0; k <= text.GetLength(); ++k) {
        if (k < text.GetLength() && text[k] != '+') continue;
        const CString piece = text.Mid(start, k - start);
        // After the last "+", an empty rest leaves the last part model zero.
        if (k < text.GetLength() || !piece.IsEmpty()) putPartNumber(*m_request->GetPartModel(index), piece, quantity);
        ++index;
        start = k + 1;
    }
    CatxModelBlock* block = m_request->GetModelBlock();
    putText(block->catCode, sizeof block->catCode, CString(catCode != nullptr ? catCode : ""));
    putText(block->groupCode, sizeof block->groupCode, CString(catCode != nullptr ? catCode : ""));
    block->qtyVisibility = kReferenceQtyVisibility;
}

// ---- Kind 2 ----

CResultCATX::CResultCATX(LPCSTR modelCode, short modelNumber)
{
    m_kind = kindCatalogue;
    SetModelCode(modelCode);
    m_modelNumber = modelNumber;
}

void CResultCATX::CopyFrom(const CResult& other)
{
    CResult::CopyFrom(other);
    if (other.GetKind() == m_kind) {
        m_modelCode = other.GetModelCode();
        m_modelNumber = other.GetModelNumber();
    }
}

CResult* CResultCATX::Clone() const
{
    CResult* clone = new CResultCATX(m_modelCode, m_modelNumber);
    clone->CopyFrom(*this);
    return clone;
}

// ---- What kinds 3 and 4 share ----

void CResult::copyRecordFrom(const CResult& other)
{
    if (other.GetKind() != m_kind) return;
    m_template = other.m_template;
    if (m_record != nullptr && other.m_record != nullptr) QREQ_CopyRequete(m_record, other.m_record);
}

void CResult::readRecordIntoRequest()
{
    if (!cnavi::TakeRequestFromRecord(m_record, *m_request)) return;
    invalidateDisplayLists();
    const CatxModelBlock& block = *m_request->GetModelBlock();
    m_modelCode = CString(block.catCode, int(strnlen(block.catCode, sizeof block.catCode)));
    if (const CatxModelEntry* first = m_request->GetModel(0)) m_modelNumber = short(first->internalId);
}

void CResult::addChoicesToRecord(const CWordArray& ids, const CWordArray& flags)
{
    for (INT_PTR i = 0; i < ids.GetSize() && i < flags.GetSize(); ++i) QREQ_AddChoice(m_record, ids[i], flags[i]);
}

// ---- Kind 3 ----

CResultProd::CResultProd()
{
    m_kind = kindProduct;
    createRecord();
}

CResultProd::CResultProd(LPCSTR modelCode, short modelNumber)
{
    m_kind = kindProduct;
    SetModelCode(modelCode);
    m_modelNumber = modelNumber;
    createRecord();
    QREQ_SetModelInfo(m_record, "", m_modelCode, WORD(m_modelNumber), 3);
}

void CResultProd::ClearChoices() { QREQ_RemoveChoixIhm(m_record); }

void CResultProd::SetLabel(LPCSTR text) { QREQ_AddChoixRef(m_record, text != nullptr ? text : ""); }

void CResultProd::CopyFrom(const CResult& other)
{
    CResult::CopyFrom(other);
    copyRecordFrom(other);
}

CResult* CResultProd::Clone() const
{
    CResult* clone = new CResultProd(m_modelCode, m_modelNumber);
    clone->CopyFrom(*this);
    return clone;
}

void CResultProd::ReadRecord() { readRecordIntoRequest(); }

void CResultProd::WriteRecord()
{
    QREQ_RazRequete(m_record);
    putRequestIntoRecord();
}

void CResultProd::AddChoices(const CWordArray& ids, const CWordArray& flags) { addChoicesToRecord(ids, flags); }

void CResultProd::SetRecordQuantity(long n) { QREQ_AddQte(m_record, LONG(n)); }

void CResultProd::Serialize(CArchive& ar)
{
    CResult::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_template;
        return;
    }
    ar >> m_template;
    createRecord();
    putRequestIntoRecord();
}

// ---- Kind 4 ----

CResultScript::CResultScript()
{
    m_kind = kindScript;
    createRecord();
}

void CResultScript::CopyFrom(const CResult& other)
{
    CResult::CopyFrom(other);
    copyRecordFrom(other);
}

CResult* CResultScript::Clone() const
{
    CResult* clone = new CResultScript;
    clone->CopyFrom(*this);
    return clone;
}

void CResultScript::ReadRecord() { readRecordIntoRequest(); }

void CResultScript::AddChoices(const CWordArray& ids, const CWordArray& flags) { addChoicesToRecord(ids, flags); }

CString CResultScript::GetTemplateProperty() const
{
    char* value = nullptr;
    if (QREQ_GetProperty(m_record, kTemplateProperty, &value) && value != nullptr) return value;
    return CString();
}

void CResultScript::Serialize(CArchive& ar)
{
    CResult::Serialize(ar);
    if (ar.IsStoring()) {
        ar << GetTemplateProperty();
        return;
    }
    CString property;
    ar >> property;
    createRecord();
    putRequestIntoRecord();
    QREQ_AddProperty(m_record, kTemplateProperty, property);
}
