// CObject and its run-time class information: the base of every class the system writes to
// an archive, creates by class name or tests with IsKindOf.
//
// Every class record is an aggregate with constant initialisation, so a class's base pointer
// is valid before any constructor of any library runs; the records are chained into one
// process-wide list when their library is loaded, and unchained when it is unloaded.
#pragma once

#include <windows.h>

#define AFXAPI
#define AFX_DATA
#ifndef AFX_CDECL
#define AFX_CDECL
#endif

class CArchive;
class CDumpContext;
class CObject;

// Set in a class's schema to let Serialize read older schemas (GetObjectSchema).
#define VERSIONABLE_SCHEMA (0x80000000)

struct CRuntimeClass {
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;  // 0xFFFF for classes that cannot be serialised
    CObject*(PASCAL* m_pfnCreateObject)();
    CRuntimeClass* m_pBaseClass;
    CRuntimeClass* m_pNextClass;  // chain of registered classes

    // A new object of this class, or NULL when the class is not dynamically creatable.
    CObject* CreateObject();
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;

    // Writes the class record: schema (16 bits), name length (16 bits), name.
    void Store(CArchive& ar) const;
    // Reads a class record and finds the class by name; NULL when it is unknown.
    static CRuntimeClass* PASCAL Load(CArchive& ar, UINT* pwSchemaNum);
    // The registered class of that exact name, or NULL.
    static CRuntimeClass* PASCAL FromName(LPCSTR lpszClassName);
};

// Registers a class record for the life of the library that defines it.
struct AFX_CLASSINIT {
    explicit AFX_CLASSINIT(CRuntimeClass* pNewClass);
    ~AFX_CLASSINIT();
    AFX_CLASSINIT(const AFX_CLASSINIT&) = delete;
    AFX_CLASSINIT& operator=(const AFX_CLASSINIT&) = delete;

private:
    CRuntimeClass* m_pClass;
};

class CFile;

// A diagnostic text stream on a file: texts as they are, numbers in decimal. Without a
// file every write is dropped. Writes go straight to the file; Flush flushes it.
class CDumpContext {
public:
    explicit CDumpContext(CFile* pFile = NULL) : m_pFile(pFile) {}
    CDumpContext(const CDumpContext&) = delete;
    CDumpContext& operator=(const CDumpContext&) = delete;

    CDumpContext& operator<<(LPCSTR lpsz);
    CDumpContext& operator<<(BYTE by);
    CDumpContext& operator<<(WORD w);
    CDumpContext& operator<<(UINT u);  // also DWORD
    CDumpContext& operator<<(int n);   // also LONG
    void Flush();

    int GetDepth() const { return m_nDepth; }
    void SetDepth(int nNewDepth) { m_nDepth = nNewDepth; }

private:
    CFile* m_pFile;
    int m_nDepth = 0;
};

class CObject {
public:
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;

    BOOL IsSerializable() const;
    BOOL IsKindOf(const CRuntimeClass* pClass) const;

    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const {}
    virtual void Dump(CDumpContext&) const {}

    static CRuntimeClass classCObject;

protected:
    CObject() = default;

private:
    CObject(const CObject&) = delete;
    void operator=(const CObject&) = delete;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

// The object when it is of class pClass or one derived from it, else NULL (NULL stays NULL).
inline CObject* AfxDynamicDownCast(CRuntimeClass* pClass, CObject* pObject)
{
    return pObject != NULL && pObject->IsKindOf(pClass) ? pObject : NULL;
}
#define DYNAMIC_DOWNCAST(class_name, object) \
    (static_cast<class_name*>(AfxDynamicDownCast(RUNTIME_CLASS(class_name), object)))

#define DECLARE_DYNAMIC(class_name)           \
public:                                       \
    static CRuntimeClass class##class_name;   \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name)       \
    static CObject* PASCAL CreateObject();

#define DECLARE_SERIAL(class_name)   \
    DECLARE_DYNCREATE(class_name)    \
    friend CArchive& AFXAPI operator>>(CArchive& ar, class_name*& pOb);

#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew)                 \
    CRuntimeClass class_name::class##class_name = {#class_name, int(sizeof(class class_name)), \
                                                   wSchema, pfnNew,                          \
                                                   RUNTIME_CLASS(base_class_name), NULL};    \
    static const AFX_CLASSINIT _init_##class_name(RUNTIME_CLASS(class_name));                 \
    CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, NULL)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                          \
    CObject* PASCAL class_name::CreateObject() { return new class_name; }         \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)                               \
    CObject* PASCAL class_name::CreateObject() { return new class_name; }                    \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, class_name::CreateObject)   \
    CArchive& AFXAPI operator>>(CArchive& ar, class_name*& pOb)                              \
    {                                                                                        \
        pOb = (class_name*)ar.ReadObject(RUNTIME_CLASS(class_name));                         \
        return ar;                                                                           \
    }

// MFC's debug checks; release behaviour: nothing is checked.
#define ASSERT(f) ((void)0)
#define VERIFY(f) ((void)(f))
#define ASSERT_VALID(p) ((void)0)
#define TRACE(...) ((void)0)
#define TRACE0(s) ((void)0)
#define DEBUG_NEW new
