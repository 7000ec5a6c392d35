// The least of COM that the system's XML callers use: status codes, class and interface
// identifiers, IUnknown and IDispatch, BSTR strings and VARIANT values, and the calls that
// initialise COM and create an in-process object. Names and values are COM's own.
//
// BSTR text is UTF-16 (WCHAR is 16 bits, as on Windows, not the host's wchar_t). A BSTR
// points just past a 32-bit length prefix that counts its bytes, and ends with a 16-bit
// zero that the length does not count; only SysAllocString and its kin make one.
#pragma once

#include "win32/types.h"

#define STDMETHODCALLTYPE

typedef LONG HRESULT;
typedef char16_t WCHAR;
typedef WCHAR OLECHAR;
typedef OLECHAR* BSTR;
typedef const OLECHAR* LPCOLESTR;
typedef OLECHAR* LPOLESTR;
typedef double DOUBLE;
typedef short VARIANT_BOOL;
typedef unsigned short VARTYPE;
typedef LONG DISPID;

#define SUCCEEDED(hr) (((HRESULT)(hr)) >= 0)
#define FAILED(hr) (((HRESULT)(hr)) < 0)

#define S_OK ((HRESULT)0L)
#define S_FALSE ((HRESULT)1L)
#define E_NOTIMPL ((HRESULT)0x80004001L)
#define E_NOINTERFACE ((HRESULT)0x80004002L)
#define E_POINTER ((HRESULT)0x80004003L)
#define E_ABORT ((HRESULT)0x80004004L)
#define E_FAIL ((HRESULT)0x80004005L)
#define E_UNEXPECTED ((HRESULT)0x8000FFFFL)
#define E_ACCESSDENIED ((HRESULT)0x80070005L)
#define E_OUTOFMEMORY ((HRESULT)0x8007000EL)
#define E_INVALIDARG ((HRESULT)0x80070057L)
#define CLASS_E_NOAGGREGATION ((HRESULT)0x80040110L)
#define REGDB_E_CLASSNOTREG ((HRESULT)0x80040154L)
#define CO_E_NOTINITIALIZED ((HRESULT)0x800401F0L)
#define DISP_E_BADINDEX ((HRESULT)0x8002000BL)
#define DISP_E_TYPEMISMATCH ((HRESULT)0x80020005L)

#define VARIANT_TRUE ((VARIANT_BOOL)-1)
#define VARIANT_FALSE ((VARIANT_BOOL)0)

// Class contexts of CoCreateInstance.
#define CLSCTX_INPROC_SERVER 0x1
#define CLSCTX_INPROC_HANDLER 0x2
#define CLSCTX_LOCAL_SERVER 0x4
#define CLSCTX_REMOTE_SERVER 0x10
#define CLSCTX_ALL (CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER)

typedef struct _GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
} GUID;
typedef GUID IID;
typedef GUID CLSID;
typedef const IID& REFIID;
typedef const CLSID& REFCLSID;
typedef const GUID& REFGUID;

inline bool IsEqualGUID(REFGUID a, REFGUID b)
{
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
    for (int i = 0; i < 8; ++i)
        if (a.Data4[i] != b.Data4[i]) return false;
    return true;
}
#define IsEqualIID(a, b) IsEqualGUID(a, b)
#define IsEqualCLSID(a, b) IsEqualGUID(a, b)
inline bool operator==(REFGUID a, REFGUID b) { return IsEqualGUID(a, b); }

extern "C" BUSPLAN_EXPORT const IID IID_IUnknown;
extern "C" BUSPLAN_EXPORT const IID IID_IDispatch;

struct IUnknown {
    virtual HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) = 0;
    virtual ULONG STDMETHODCALLTYPE AddRef() = 0;
    virtual ULONG STDMETHODCALLTYPE Release() = 0;
protected:
    ~IUnknown() = default;  // objects go away through Release, never through delete
};
typedef IUnknown* LPUNKNOWN;

struct ITypeInfo;
struct IDispatch;

typedef struct tagVARIANT VARIANT;
typedef VARIANT VARIANTARG;

typedef struct tagDISPPARAMS {
    VARIANTARG* rgvarg;
    DISPID* rgdispidNamedArgs;
    UINT cArgs;
    UINT cNamedArgs;
} DISPPARAMS;

typedef struct tagEXCEPINFO {
    WORD wCode;
    WORD wReserved;
    BSTR bstrSource;
    BSTR bstrDescription;
    BSTR bstrHelpFile;
    DWORD dwHelpContext;
    PVOID pvReserved;
    HRESULT (*pfnDeferredFillIn)(struct tagEXCEPINFO*);
    HRESULT scode;
} EXCEPINFO;

// The objects of this layer are reached through their interfaces only: they carry no
// type information and late binding is not offered (GetTypeInfoCount gives 0).
struct IDispatch : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count,
                                                    LCID lcid, DISPID* ids) = 0;
    virtual HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags,
                                             DISPPARAMS* params, VARIANT* result,
                                             EXCEPINFO* exception, UINT* argumentError) = 0;
protected:
    ~IDispatch() = default;
};

// VARIANT types (the ones a value of this layer may carry).
enum VARENUM {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_UNKNOWN = 13,
    VT_I1 = 16,
    VT_UI1 = 17,
    VT_UI2 = 18,
    VT_UI4 = 19,
    VT_INT = 22,
    VT_UINT = 23,
    VT_BYREF = 0x4000,
};

struct tagVARIANT {
    VARTYPE vt;
    WORD wReserved1;
    WORD wReserved2;
    WORD wReserved3;
    union {
        LONG lVal;
        BYTE bVal;
        SHORT iVal;
        FLOAT fltVal;
        DOUBLE dblVal;
        VARIANT_BOOL boolVal;
        HRESULT scode;
        CHAR cVal;
        USHORT uiVal;
        ULONG ulVal;
        INT intVal;
        UINT uintVal;
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
        VARIANT* pvarVal;
        PVOID byref;
    };
};

#define V_VT(v) ((v)->vt)
#define V_I2(v) ((v)->iVal)
#define V_I4(v) ((v)->lVal)
#define V_BOOL(v) ((v)->boolVal)
#define V_BSTR(v) ((v)->bstrVal)
#define V_UNKNOWN(v) ((v)->punkVal)
#define V_DISPATCH(v) ((v)->pdispVal)

extern "C" {

#define COINIT_APARTMENTTHREADED 0x2
#define COINIT_MULTITHREADED 0x0

// COM for the calling thread: S_OK the first time, S_FALSE when the thread already has
// it (each call still needs its CoUninitialize).
BUSPLAN_EXPORT HRESULT WINAPI CoInitialize(LPVOID reserved);
BUSPLAN_EXPORT HRESULT WINAPI CoInitializeEx(LPVOID reserved, DWORD coInit);
BUSPLAN_EXPORT void WINAPI CoUninitialize(void);
// Creates an object of a class this layer serves in process (the XML DOM document);
// CO_E_NOTINITIALIZED before CoInitialize, REGDB_E_CLASSNOTREG for any other class,
// E_NOINTERFACE when the object lacks the interface asked for.
BUSPLAN_EXPORT HRESULT WINAPI CoCreateInstance(REFCLSID clsid, LPUNKNOWN outer, DWORD context,
                                               REFIID riid, LPVOID* object);

BUSPLAN_EXPORT BSTR WINAPI SysAllocString(const OLECHAR* text);
BUSPLAN_EXPORT BSTR WINAPI SysAllocStringLen(const OLECHAR* text, UINT length);
BUSPLAN_EXPORT BSTR WINAPI SysAllocStringByteLen(LPCSTR bytes, UINT length);
BUSPLAN_EXPORT void WINAPI SysFreeString(BSTR text);
BUSPLAN_EXPORT UINT WINAPI SysStringLen(BSTR text);
BUSPLAN_EXPORT UINT WINAPI SysStringByteLen(BSTR text);

BUSPLAN_EXPORT void WINAPI VariantInit(VARIANTARG* value);
// Frees what the value owns (a BSTR, a reference to an object) and leaves it VT_EMPTY.
BUSPLAN_EXPORT HRESULT WINAPI VariantClear(VARIANTARG* value);
BUSPLAN_EXPORT HRESULT WINAPI VariantCopy(VARIANTARG* destination, const VARIANTARG* source);

} // extern "C"
