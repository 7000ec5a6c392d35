// CArchive object and class tags: writing each object once and referring back to it, and
// reading them with every tag, index and class checked before it is used.
#include <cstring>

#include "address_index.h"
#include "afx.h"

namespace {
const WORD wNullTag = 0;
const WORD wNewClassTag = 0xFFFF;
const WORD wClassTag = 0x8000;
const DWORD dwBigClassTag = 0x80000000;
const WORD wBigObjectTag = 0x7FFF;
const DWORD nMaxMapCount = 0x3FFFFFFE;
// Objects nest in their Serialize; a damaged file must not nest deeper than the stack holds.
const int maxReadDepth = 2048;
const UINT maxClassNameLength = 64;
} // namespace

void CArchive::checkMapCount() const
{
    if (m_nMapCount >= nMaxMapCount) AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
}

// The class record: schema and name length as 16-bit values, then the name.
void CRuntimeClass::Store(CArchive& ar) const
{
    WORD nLen = WORD(strlen(m_lpszClassName));
    ar << WORD(m_wSchema) << nLen;
    ar.Write(m_lpszClassName, nLen);
}

CRuntimeClass* PASCAL CRuntimeClass::Load(CArchive& ar, UINT* pwSchemaNum)
{
    WORD wSchema, nLen;
    ar >> wSchema >> nLen;
    char szClassName[maxClassNameLength + 1];
    if (nLen >= maxClassNameLength || ar.Read(szClassName, nLen) != nLen) return NULL;
    szClassName[nLen] = '\0';
    if (pwSchemaNum != NULL) *pwSchemaNum = wSchema;
    return FromName(szClassName);
}

void CArchive::WriteClass(const CRuntimeClass* pClassRef)
{
    if (IsLoading()) AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
    // A class without a schema has no Serialize and cannot be read back.
    if (pClassRef == NULL || pClassRef->m_wSchema == 0xFFFF)
        AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
    // Indexes start at 1: 0 is what the index answers for an address it does not hold.
    if (DWORD nClassIndex = m_storeMap->find(pClassRef); nClassIndex != 0) {
        if (nClassIndex < wBigObjectTag) {
            *this << WORD(wClassTag | nClassIndex);
        } else {
            *this << wBigObjectTag << DWORD(dwBigClassTag | nClassIndex);
        }
        return;
    }
    *this << wNewClassTag;
    pClassRef->Store(*this);
    checkMapCount();
    m_storeMap->set(pClassRef, m_nMapCount++);
}

void CArchive::WriteObject(const CObject* pOb)
{
    if (IsLoading()) AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
    if (pOb == NULL) {
        *this << wNullTag;
        return;
    }
    if (DWORD nObIndex = m_storeMap->find(pOb); nObIndex != 0) {
        if (nObIndex < wBigObjectTag) {
            *this << WORD(nObIndex);
        } else {
            *this << wBigObjectTag << nObIndex;
        }
        return;
    }
    WriteClass(pOb->GetRuntimeClass());
    checkMapCount();
    m_storeMap->set(pOb, m_nMapCount++);
    const_cast<CObject*>(pOb)->Serialize(*this);
}

// Both sides take the next index for every object mapped, one mapped already included,
// so that a store and a load making the same calls stay in step; a later mention of an
// object mapped twice writes its newer index, which loads as the same object. NULL maps
// nothing: the class library calls MapObject(NULL) only to have its tables ready.
void CArchive::MapObject(const CObject* pOb)
{
    if (pOb == NULL) return;
    checkMapCount();
    if (IsStoring()) {
        m_storeMap->set(pOb, m_nMapCount++);
    } else {
        m_loadArray.push_back({LoadEntry::objectEntry, const_cast<CObject*>(pOb)});
        ++m_nMapCount;
    }
}

void CArchive::SerializeClass(const CRuntimeClass* pClassRef)
{
    if (IsStoring())
        WriteClass(pClassRef);
    else
        ReadClass(pClassRef);
}

// Reads a tag. For a class tag, returns the class (checked against the requested one);
// for an object tag, returns NULL and gives the tag in *pObTag.
CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema, DWORD* pObTag)
{
    if (IsStoring()) AfxThrowArchiveException(CArchiveException::writeOnly, m_strFileName);
    WORD wTag;
    *this >> wTag;
    DWORD obTag;
    if (wTag == wBigObjectTag)
        *this >> obTag;
    else
        obTag = (DWORD(wTag & wClassTag) << 16) | (wTag & ~wClassTag);

    if ((obTag & dwBigClassTag) == 0) {
        if (pObTag == NULL) AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        *pObTag = obTag;
        return NULL;
    }

    CRuntimeClass* pClassRef;
    UINT nSchema;
    if (wTag == wNewClassTag) {
        pClassRef = CRuntimeClass::Load(*this, &nSchema);
        if (pClassRef == NULL || pClassRef->m_pfnCreateObject == NULL || pClassRef->m_wSchema == 0xFFFF)
            AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
        if ((pClassRef->m_wSchema & ~VERSIONABLE_SCHEMA) != nSchema && (pClassRef->m_wSchema & VERSIONABLE_SCHEMA) == 0)
            AfxThrowArchiveException(CArchiveException::badSchema, m_strFileName);
        checkMapCount();
        m_loadArray.push_back({LoadEntry::classEntry, pClassRef, false, WORD(nSchema)});
        ++m_nMapCount;
    } else {
        DWORD nClassIndex = obTag & ~dwBigClassTag;
        if (nClassIndex == 0 || nClassIndex >= m_loadArray.size() ||
            m_loadArray[nClassIndex].kind != LoadEntry::classEntry)
            AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        pClassRef = static_cast<CRuntimeClass*>(m_loadArray[nClassIndex].p);
        nSchema = m_loadArray[nClassIndex].schema;
    }

    if (pClassRefRequested != NULL && !pClassRef->IsDerivedFrom(pClassRefRequested))
        AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
    // Without a place for the schema, it becomes the object schema: a Serialize that reads
    // its base class's record with SerializeClass lets the base's Serialize ask
    // GetObjectSchema for the version that was stored.
    if (pSchema != NULL)
        *pSchema = nSchema;
    else
        m_nObjectSchema = nSchema;
    return pClassRef;
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested)
{
    UINT nSchema;
    DWORD obTag;
    CRuntimeClass* pClassRef = ReadClass(pClassRefRequested, &nSchema, &obTag);
    if (pClassRef == NULL) {
        if (obTag >= m_loadArray.size() || m_loadArray[obTag].kind == LoadEntry::classEntry)
            AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        CObject* pOb = static_cast<CObject*>(m_loadArray[obTag].p);
        if (pOb != NULL && pClassRefRequested != NULL && !pOb->IsKindOf(pClassRefRequested))
            AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
        return pOb;
    }

    if (m_nReadDepth >= maxReadDepth) AfxThrowArchiveException(CArchiveException::generic, m_strFileName);
    CObject* pOb = pClassRef->CreateObject();
    if (pOb == NULL) AfxThrowMemoryException();
    // Mapped before it is read, so that the object's own data may refer back to it.
    checkMapCount();
    m_loadArray.push_back({LoadEntry::objectEntry, pOb, true});
    ++m_nMapCount;
    UINT nSchemaSave = m_nObjectSchema;
    m_nObjectSchema = nSchema;
    ++m_nReadDepth;
    struct DepthGuard {
        int& depth;
        ~DepthGuard() { --depth; }
    } guard{m_nReadDepth};
    // An object whose data could not be read is nobody's: it goes, and later mentions of
    // its index find nothing.
    const size_t entry = m_loadArray.size() - 1;
    try {
        pOb->Serialize(*this);
    } catch (...) {
        m_loadArray[entry].p = NULL;
        delete pOb;
        throw;
    }
    m_loadArray[entry].reading = false;
    m_nObjectSchema = nSchemaSave;
    return pOb;
}
