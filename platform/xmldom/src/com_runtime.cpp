// COM initialisation per thread and the in-process class table (one class: the DOM
// document). Objects belong to the thread that made them, as in a single-threaded
// apartment; the layer does not marshal calls between threads.
#include "document_object.h"

namespace {

thread_local unsigned long initialisations = 0;

} // namespace

extern "C" {

HRESULT WINAPI CoInitialize(LPVOID)
{
    return initialisations++ == 0 ? S_OK : S_FALSE;
}

HRESULT WINAPI CoInitializeEx(LPVOID reserved, DWORD)
{
    return CoInitialize(reserved);
}

void WINAPI CoUninitialize(void)
{
    if (initialisations > 0) --initialisations;
}

HRESULT WINAPI CoCreateInstance(REFCLSID clsid, LPUNKNOWN outer, DWORD context, REFIID riid, LPVOID* object)
{
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (initialisations == 0) return CO_E_NOTINITIALIZED;
    if (!IsEqualCLSID(clsid, CLSID_DOMDocument) || (context & CLSCTX_INPROC_SERVER) == 0)
        return REGDB_E_CLASSNOTREG;
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    IXMLDOMDocument* document = xmldom::DocumentObject::create();
    if (document == nullptr) return E_OUTOFMEMORY;
    HRESULT hr = document->QueryInterface(riid, object);
    document->Release();
    return hr;
}

} // extern "C"
