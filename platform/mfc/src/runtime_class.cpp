// Run-time class records: the chain of registered classes, lookup by name, derivation tests
// and dynamic creation.
#include <cstring>
#include <mutex>

#include "afx.h"

namespace {
CRuntimeClass* firstClass = NULL;

// Never destroyed: classes of other libraries unregister during their own unloading.
std::mutex& registryLock()
{
    static std::mutex& lock = *new std::mutex;
    return lock;
}
} // namespace

CRuntimeClass CObject::classCObject = {"CObject", int(sizeof(CObject)), 0xFFFF, NULL, NULL, NULL};
static const AFX_CLASSINIT initCObject(&CObject::classCObject);

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* pNewClass) : m_pClass(pNewClass)
{
    std::lock_guard<std::mutex> guard(registryLock());
    pNewClass->m_pNextClass = firstClass;
    firstClass = pNewClass;
}

// A library that is unloaded takes its classes out of the chain.
AFX_CLASSINIT::~AFX_CLASSINIT()
{
    std::lock_guard<std::mutex> guard(registryLock());
    for (CRuntimeClass** link = &firstClass; *link != NULL; link = &(*link)->m_pNextClass) {
        if (*link == m_pClass) {
            *link = m_pClass->m_pNextClass;
            break;
        }
    }
}

CRuntimeClass* PASCAL CRuntimeClass::FromName(LPCSTR lpszClassName)
{
    if (lpszClassName == NULL) return NULL;
    std::lock_guard<std::mutex> guard(registryLock());
    for (CRuntimeClass* c = firstClass; c != NULL; c = c->m_pNextClass)
        if (strcmp(c->m_lpszClassName, lpszClassName) == 0) return c;
    return NULL;
}

CObject* CRuntimeClass::CreateObject()
{
    if (m_pfnCreateObject == NULL) return NULL;
    return (*m_pfnCreateObject)();
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    for (const CRuntimeClass* c = this; c != NULL; c = c->m_pBaseClass)
        if (c == pBaseClass) return TRUE;
    return FALSE;
}

CRuntimeClass* CObject::GetRuntimeClass() const { return RUNTIME_CLASS(CObject); }

BOOL CObject::IsSerializable() const { return GetRuntimeClass()->m_wSchema != 0xFFFF; }

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

void CObject::Serialize(CArchive&) {}
