// The navigator's XML cursor (see cnavi/xml_dom.h): what differs from the catalogue
// library's cursor underneath.
#include "cnavi/xml_dom.h"

#include <codepage/windows1252.h>

#include <cstring>

namespace cnavi {

namespace {

// A BSTR of a Windows-1252 text, freed when it goes.
class AnsiText {
public:
    explicit AnsiText(LPCSTR text)
    {
        const size_t length = text ? std::strlen(text) : 0;
        bstr_ = SysAllocStringLen(nullptr, UINT(length));
        for (size_t i = 0; bstr_ && i < length; ++i)
            bstr_[i] = char16_t(codepage::unicodeOf(static_cast<unsigned char>(text[i])));
    }
    ~AnsiText() { SysFreeString(bstr_); }
    AnsiText(const AnsiText&) = delete;
    AnsiText& operator=(const AnsiText&) = delete;
    BSTR Release()
    {
        BSTR text = bstr_;
        bstr_ = nullptr;
        return text;
    }
    operator BSTR() const { return bstr_; }

private:
    BSTR bstr_;
};

// A string VARIANT of a path, cleared when it goes.
struct PathVariant : VARIANT {
    explicit PathVariant(LPCSTR path)
    {
        VariantInit(this);
        vt = VT_BSTR;
        bstrVal = AnsiText(path).Release();
    }
    ~PathVariant() { VariantClear(this); }
    PathVariant(const PathVariant&) = delete;
    PathVariant& operator=(const PathVariant&) = delete;
};

} // namespace

CXmlDom::~CXmlDom()
{
    dropDocument();
    for (; m_comInitialised > 0; --m_comInitialised) CoUninitialize();
}

void CXmlDom::dropDocument()
{
    releaseHeld();
    if (m_pCurrent) m_pCurrent->Release();
    if (m_pDocument) m_pDocument->Release();
    m_pCurrent = nullptr;
    m_pDocument = nullptr;
}

BOOL CXmlDom::Create()
{
    if (SUCCEEDED(CoInitialize(nullptr))) ++m_comInitialised;
    dropDocument();
    return ::CXmlDom::Create();
}

BOOL CXmlDom::LoadFile(LPCSTR path)
{
    if (!Create()) return FALSE;
    VARIANT_BOOL loaded = VARIANT_FALSE;
    m_pDocument->load(PathVariant(path ? path : ""), &loaded);
    GoRoot();
    return TRUE;
}

HRESULT CXmlDom::LoadXml(LPCSTR text)
{
    if (!Create()) return E_FAIL;
    VARIANT_BOOL parsed = VARIANT_FALSE;
    return m_pDocument->loadXML(AnsiText(text ? text : ""), &parsed);
}

HRESULT CXmlDom::Save(LPCSTR path)
{
    if (!m_pDocument) return E_FAIL;
    return m_pDocument->save(PathVariant(path ? path : ""));
}

void CXmlDom::AddXmlDeclaration(LPCSTR data)
{
    AddXmlInstruction(data);
    // The declaration was appended; it moves before the document's first child, so it
    // comes first even when the root element was made before it.
    IXMLDOMNode* declaration = nullptr;
    IXMLDOMNode* first = nullptr;
    if (m_pDocument && m_pDocument->get_lastChild(&declaration) == S_OK && m_pDocument->get_firstChild(&first) == S_OK &&
        first != declaration) {
        VARIANT before;
        VariantInit(&before);
        before.vt = VT_DISPATCH;
        if (SUCCEEDED(first->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&before.pdispVal)))) {
            IXMLDOMNode* moved = nullptr;
            m_pDocument->insertBefore(declaration, before, &moved);
            if (moved) moved->Release();
            VariantClear(&before);
        }
    }
    if (first) first->Release();
    if (declaration) declaration->Release();
}

void CXmlDom::AddStylesheet(LPCSTR data) { AddStylesheetInstruction(data); }

void CXmlDom::SetText(LPCSTR text)
{
    if (text) ::CXmlDom::SetText(CString(text) + '\n');
}

} // namespace cnavi
