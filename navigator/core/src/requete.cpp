// A catalogue model result: its lists, copies, comparisons and stored form.
#include "cnavi/requete.h"

#include "qryset/qryset.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

IMPLEMENT_SERIAL(CRequete, CObject, 0)
IMPLEMENT_SERIAL(CRequeteStd, CRequete, 0)

static_assert(sizeof(CatxHierEntry) == CRequete::kElementSize[CATX_HIER]);
static_assert(sizeof(CatxVarCalcEntry) == CRequete::kElementSize[CATX_VARCALC]);
static_assert(sizeof(CatxModelEntry) == CRequete::kElementSize[CATX_MODELS]);
static_assert(sizeof(CatxCaractEntry) == CRequete::kElementSize[CATX_CARACTS]);
static_assert(sizeof(CatxAccEntry) == CRequete::kElementSize[CATX_ACCS]);
static_assert(sizeof(CatxRefEntry) == CRequete::kElementSize[CATX_REFS]);
static_assert(sizeof(CatxSeventhEntry) == CRequete::kElementSize[CATX_SEVENTH]);
static_assert(sizeof(CatxStdAttrEntry) == CRequete::kStdAttrSize);
static_assert(sizeof(CatxModelBlock) == CRequete::kModelBlockSize);

namespace {

// A zeroed block of n bytes, or null for none.
BYTE* allocateZeroed(size_t n)
{
    if (n == 0) return nullptr;
    void* block = std::calloc(n, 1);
    if (block == nullptr) AfxThrowMemoryException();
    return static_cast<BYTE*>(block);
}

size_t listBytes(int list, int count) { return count > 0 ? size_t(count) * CRequete::kElementSize[list] : 0; }

// Copies at most size - 1 characters of `text` into a fixed field and zero-fills the rest.
void putRequestText(char* field, size_t size, LPCSTR text)
{
    std::memset(field, 0, size);
    if (text != nullptr) std::strncpy(field, text, size - 1);
}

} // namespace

CRequete::CRequete(BOOL standard) : m_standard(standard ? 1 : 0) {}

CRequete::~CRequete() { freeListMemory(); }

void CRequete::freeListMemory()
{
    for (BYTE*& list : m_lists) {
        std::free(list);
        list = nullptr;
    }
    std::free(m_stdAttrs);
    m_stdAttrs = nullptr;
}

void CRequete::FreeLists()
{
    freeListMemory();
    std::memset(m_counts, 0, sizeof m_counts);
    std::memset(m_standardCounts, 0, sizeof m_standardCounts);
    m_block = CatxModelBlock{};
}

void CRequete::AllocateLists()
{
    freeListMemory();
    const short* counts = countsInUse();
    for (int list = 0; list < kListCount; ++list) m_lists[list] = allocateZeroed(listBytes(list, counts[list]));
    const int attributes = GetNbStdAttr();
    if (attributes > 0) m_stdAttrs = reinterpret_cast<CatxStdAttrEntry*>(allocateZeroed(size_t(attributes) * kStdAttrSize));
}

void CRequete::CopyFrom(const CRequete& other)
{
    if (&other == this) return;
    m_standard = other.m_standard;
    std::memcpy(m_counts, other.m_counts, sizeof m_counts);
    std::memcpy(m_standardCounts, other.m_standardCounts, sizeof m_standardCounts);
    m_block = other.m_block;
    AllocateLists();
    const short* counts = countsInUse();
    for (int list = 0; list < kListCount; ++list)
        if (m_lists[list] != nullptr && other.m_lists[list] != nullptr)
            std::memcpy(m_lists[list], other.m_lists[list], listBytes(list, counts[list]));
    if (m_stdAttrs != nullptr && other.m_stdAttrs != nullptr)
        std::memcpy(m_stdAttrs, other.m_stdAttrs, size_t(GetNbStdAttr()) * kStdAttrSize);
}

void CRequete::SetData(const short* counts, const CatxModelBlock* block, const void* const lists[kListCount])
{
    freeListMemory();
    if (counts != nullptr) std::memcpy(m_counts, counts, sizeof m_counts);
    if (block != nullptr) m_block = *block;
    for (int list = 0; list < kListCount; ++list) {
        m_lists[list] = allocateZeroed(listBytes(list, m_counts[list]));
        if (m_lists[list] != nullptr && lists != nullptr && lists[list] != nullptr)
            std::memcpy(m_lists[list], lists[list], listBytes(list, m_counts[list]));
    }
}

void CRequete::SetCounts(const short* counts) { std::memcpy(m_counts, counts, sizeof m_counts); }
void CRequete::SetStandardCounts(const short* counts) { std::memcpy(m_standardCounts, counts, sizeof m_standardCounts); }
void CRequete::SetModelBlock(const CatxModelBlock* block) { m_block = *block; }

void CRequete::SetStandardAttributes(CatxStdAttrEntry* attributes)
{
    if (attributes != m_stdAttrs) std::free(m_stdAttrs);
    m_stdAttrs = attributes;
}

CRequete::ListStarts CRequete::GetListStarts() const
{
    return {reinterpret_cast<CatxHierEntry*>(m_lists[CATX_HIER]),
            reinterpret_cast<CatxVarCalcEntry*>(m_lists[CATX_VARCALC]),
            reinterpret_cast<CatxModelEntry*>(m_lists[CATX_MODELS]),
            reinterpret_cast<CatxCaractEntry*>(m_lists[CATX_CARACTS]),
            reinterpret_cast<CatxAccEntry*>(m_lists[CATX_ACCS]),
            reinterpret_cast<CatxRefEntry*>(m_lists[CATX_REFS]),
            reinterpret_cast<CatxSeventhEntry*>(m_lists[CATX_SEVENTH])};
}

int CRequete::GetListCount(int list) const
{
    if (list < 0 || list >= kListCount) return 0;
    return countsInUse()[list];
}

CatxStdAttrEntry* CRequete::GetStdAttr(int i) const
{
    if (m_stdAttrs == nullptr || i < 0 || i >= GetNbStdAttr()) return nullptr;
    return m_stdAttrs + i;
}

void CRequete::SetQuantity(long n)
{
    if (CatxRefEntry* part = GetPartModel(0)) {
        part->globalQuantity = LONG(n);
        part->multQuantity = 1;
        part->batchQuantity = 1;
    }
    if (CatxModelEntry* model = GetModel(0)) model->quantity = LONG(n);
}

UINT CRequete::GetSerialSize() const
{
    const short* counts = countsInUse();
    UINT size = kModelBlockSize + kCountsSize;
    for (int list = 0; list < kListCount; ++list) size += UINT(listBytes(list, counts[list]));
    if (IsStandard()) size += kStandardCountsSize + (GetNbStdAttr() > 0 ? UINT(GetNbStdAttr()) * kStdAttrSize : 0);
    return size;
}

void CRequete::FindPartModels(WORD type, CWordArray& indexes) const
{
    indexes.RemoveAll();
    for (int i = 0; i < GetNbPartModels(); ++i)
        if (const CatxRefEntry* part = GetPartModel(i); part != nullptr && part->type == type) indexes.Add(WORD(i));
}

BOOL CRequete::IsSameConfiguration(const CRequete& other) const
{
    if (GetNbModels() != other.GetNbModels() || GetNbCaracts() != other.GetNbCaracts()) return FALSE;
    for (int i = 0; i < GetNbModels(); ++i) {
        const CatxModelEntry* a = GetModel(i);
        const CatxModelEntry* b = other.GetModel(i);
        if (a == nullptr || b == nullptr) return a == b;
        if (std::strncmp(a->internalHierarchy, b->internalHierarchy, sizeof a->internalHierarchy) != 0 ||
            a->internalId != b->internalId)
            return FALSE;
    }
    for (int i = 0; i < GetNbCaracts(); ++i) {
        const CatxCaractEntry* a = GetCaract(i);
        const CatxCaractEntry* b = other.GetCaract(i);
        if (a == nullptr || b == nullptr) return a == b;
        if (a->id != b->id || a->valIndex != b->valIndex) return FALSE;
    }
    return TRUE;
}

void CRequete::SetPartText(LPCSTR code, LPCSTR text)
{
    for (int i = 0; i < GetNbPartModels(); ++i) {
        CatxRefEntry* part = GetPartModel(i);
        if (part != nullptr && std::strncmp(part->code, code, sizeof part->code) == 0) {
            putRequestText(part->designation, sizeof part->designation, text);
            return;
        }
    }
}

// ---- Stored form ----

void CRequete::loadCounts(CArchive& ar, short* counts, int n)
{
    for (int i = 0; i < n; ++i) ar >> counts[i];
    // A negative count is no list size: refuse it before anything is allocated.
    for (int i = 0; i < n; ++i)
        if (counts[i] < 0) {
            std::memset(counts, 0, sizeof(short) * n);
            AfxThrowArchiveException(CArchiveException::badIndex);
        }
}

// Reads `bytes` bytes into a new block that grows with what has arrived, so that counts
// larger than the data behind them never allocate more than twice what was read.
static BYTE* readGrowing(CArchive& ar, size_t bytes)
{
    constexpr size_t kFirstStep = 64 * 1024;
    BYTE* block = nullptr;
    size_t have = 0;
    while (have < bytes) {
        const size_t step = std::min(bytes - have, std::max(have, kFirstStep));
        BYTE* grown = static_cast<BYTE*>(std::realloc(block, have + step));
        if (grown == nullptr) {
            std::free(block);
            AfxThrowMemoryException();
        }
        block = grown;
        if (ar.Read(block + have, UINT(step)) != step) {
            std::free(block);
            AfxThrowArchiveException(CArchiveException::endOfFile);
        }
        have += step;
    }
    return block;
}

void CRequete::loadLists(CArchive& ar, const short* counts)
{
    for (int list = 0; list < kListCount; ++list) {
        const size_t bytes = listBytes(list, counts[list]);
        if (bytes > 0) m_lists[list] = readGrowing(ar, bytes);
    }
}

void CRequete::storeLists(CArchive& ar, const short* counts) const
{
    for (int list = 0; list < kListCount; ++list) {
        const size_t bytes = listBytes(list, counts[list]);
        if (bytes > 0) {
            // A list that was never allocated stores as zeroes, so the size stays the counts'.
            if (m_lists[list] != nullptr) {
                ar.Write(m_lists[list], UINT(bytes));
            } else {
                for (size_t k = 0; k < bytes; ++k) ar << BYTE(0);
            }
        }
    }
}

void CRequete::StorePlain(CArchive& ar) const
{
    const short* counts = countsInUse();
    for (int i = 0; i < kListCount; ++i) ar << counts[i];
    ar.Write(&m_block, kModelBlockSize);
    storeLists(ar, counts);
}

void CRequete::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsLoading()) {
        // Without an entry size the lists are allocated as their bytes arrive.
        Load(ar, UINT(-1), FALSE);
        return;
    }
    StorePlain(ar);
    if (!IsStandard()) return;
    for (short count : m_standardCounts) ar << count;
    const int attributes = GetNbStdAttr();
    if (attributes <= 0) return;
    if (m_stdAttrs != nullptr) {
        ar.Write(m_stdAttrs, UINT(attributes) * kStdAttrSize);
    } else {
        for (int k = 0; k < attributes * kStdAttrSize; ++k) ar << BYTE(0);
    }
}

void CRequete::Load(CArchive& ar, UINT size, BOOL exact)
{
    FreeLists();
    short* counts = IsStandard() ? m_standardCounts : m_counts;
    loadCounts(ar, counts, kListCount);
    // The counts say how long the request is: check that against the entry or the file
    // before any list is allocated (the attributes' count comes later and is checked then).
    UINT known = GetSerialSize();
    if (known > size || (exact && !IsStandard() && known != size)) {
        std::memset(counts, 0, sizeof(short) * kListCount);
        AfxThrowArchiveException(CArchiveException::badIndex);
    }
    if (ar.Read(&m_block, kModelBlockSize) != UINT(kModelBlockSize)) AfxThrowArchiveException(CArchiveException::endOfFile);
    loadLists(ar, counts);
    if (!IsStandard()) return;
    short repeated[kListCount + 1] = {};
    loadCounts(ar, repeated, kListCount + 1);
    // The block after the lists repeats the counts the lists were read by; a file whose two
    // copies disagree would leave lists of one size under counts of another.
    if (std::memcmp(repeated, m_standardCounts, sizeof(short) * kListCount) != 0)
        AfxThrowArchiveException(CArchiveException::badIndex);
    m_standardCounts[kListCount] = repeated[kListCount];
    known = GetSerialSize();
    if (known > size || (exact && known != size)) {
        m_standardCounts[kListCount] = 0;
        AfxThrowArchiveException(CArchiveException::badIndex);
    }
    const int attributes = m_standardCounts[kListCount];
    if (attributes > 0) m_stdAttrs = reinterpret_cast<CatxStdAttrEntry*>(readGrowing(ar, size_t(attributes) * kStdAttrSize));
}

void WriteRequestObject(CArchive& ar, const CRequete& request)
{
    // What CArchive::WriteObject does for an object met for the first time, with the class
    // chosen by the variant rather than by the object's own class.
    ar.WriteClass(request.IsStandard() ? RUNTIME_CLASS(CRequeteStd) : RUNTIME_CLASS(CRequete));
    ar.MapObject(&request);
    const_cast<CRequete&>(request).Serialize(ar);
}

namespace cnavi {

BOOL PutRequestIntoRecord(const CRequete& request, Requete* record)
{
    WORD counts[CATX_LIST_COUNT] = {};
    std::memcpy(counts, request.GetCounts(), CRequete::kCountsSize);
    const CRequete::ListStarts l = request.GetListStarts();
    return QREQ_SetStructCATX(record, counts, request.GetModelBlock(), &l.hier, &l.varCalc, &l.models, &l.caracts,
                              &l.accs, &l.refs, &l.seventh);
}

BOOL TakeRequestFromRecord(Requete* record, CRequete& request)
{
    WORD counts[CATX_LIST_COUNT] = {};
    CatxModelBlock block{};
    CatxHierEntry* hier = nullptr;
    CatxVarCalcEntry* varCalc = nullptr;
    CatxModelEntry* models = nullptr;
    CatxCaractEntry* caracts = nullptr;
    CatxAccEntry* accs = nullptr;
    CatxRefEntry* refs = nullptr;
    CatxSeventhEntry* seventh = nullptr;
    if (!QREQ_GetStructCATX(record, counts, &block, &hier, &varCalc, &models, &caracts, &accs, &refs, &seventh))
        return FALSE;
    short plainCounts[CRequete::kListCount];
    for (int i = 0; i < CRequete::kListCount; ++i) plainCounts[i] = short(counts[i]);
    const void* lists[CRequete::kListCount] = {hier, varCalc, models, caracts, accs, refs, seventh};
    request.SetData(plainCounts, &block, lists);
    return TRUE;
}

} // namespace cnavi
