// The bill of materials: the result list as XML (root "billOfMaterial", one productGroup per
// result, written by each result's request) under one of two fixed headers, and an XSL
// transformation of such a file into the file a bill-of-materials program reads.
#include "cnavi/grille_resultat.h"

#include <codepage/windows1252.h>

#include <cstring>
#include <string>

#include "cnavi/configur.h"
#include "cnavi/list_result.h"
#include "cnavi/nav_utils.h"
#include "cnavi/program_start.h"
#include "cnavi/xml_dom.h"
#include "navres_resultgrid_ids.h"

namespace cnavi {

namespace {

// The comment the DOM writes first, and the header that takes its bytes: both forms have
// the same length with the comment's delimiters ("<!--" and "-->").
struct HeaderForm {
    const char* comment;
    const char* header;
};
constexpr HeaderForm kDocumentTypeForm{"commentaire permettant de mettre l'entete du document xml",
                                       "<?xml version='1.0' ?><!DOCTYPE billOfMaterial SYSTEM 'bom.dtd'>"};
constexpr HeaderForm kStandaloneForm{"commentaire pour pas avoir dtd ", "<?xml version='1.0' standalone='no' ?>"};
// Attributes of versionInfo are cut to the settings' 20-byte buffers.
constexpr int kAttributeLength = 19;
constexpr int kDateLength = 8;

CString settingText(const CString& file, LPCSTR key)
{
    CString value;
    IniGetString(file, value, "XML", key, "");
    return value.Left(kAttributeLength);
}

// Puts the header in the comment's place at the start of the saved file, without truncating
// it: both have the same length, so the rest stays as the DOM wrote it. False when the file
// cannot be reopened or does not begin with the comment.
bool headerOverComment(LPCSTR path, const HeaderForm& form)
{
    const std::string comment = std::string("<!--") + form.comment + "-->";
    CFile file;
    if (!file.Open(path, CFile::modeReadWrite | CFile::typeBinary)) return false;
    try {
        std::string first(comment.size(), '\0');
        if (file.Read(first.data(), UINT(first.size())) != first.size() || first != comment) return false;
        file.SeekToBegin();
        file.Write(form.header, UINT(std::strlen(form.header)));
        file.Close();
    } catch (CException* e) {
        e->Delete();
        file.Abort();
        return false;
    }
    return true;
}

bool writeWhole(LPCSTR path, const char* bytes, size_t size)
{
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) return false;
    try {
        file.Write(bytes, UINT(size));
        file.Close();
    } catch (CException* e) {
        e->Delete();
        file.Abort();
        return false;
    }
    return true;
}

// The UTF-16 text in Windows-1252; characters the code page lacks become "?".
std::string windows1252Text(const BSTR text)
{
    std::string out;
    const UINT length = SysStringLen(text);
    for (UINT i = 0; i < length; ++i) {
        char32_t c = char32_t(text[i]);
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(text[++i]) - 0xDC00);
        const int byte = codepage::windows1252Of(c);
        out += byte >= 0 ? char(byte) : '?';
    }
    return out;
}

// A DOM document loaded from a file with its white space, released when it goes; null when
// it did not load.
class LoadedDocument {
public:
    explicit LoadedDocument(LPCSTR path)
    {
        if (FAILED(CoCreateInstance(CLSID_DOMDocument, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument,
                                    reinterpret_cast<void**>(&m_document))) ||
            m_document == nullptr)
            return;
        m_document->put_async(VARIANT_FALSE);
        // Texts made of blanks (a tab in xsl:text) are the style sheet's output, as any XSLT
        // processor reading the files keeps them.
        m_document->put_preserveWhiteSpace(VARIANT_TRUE);
        VARIANT source;
        VariantInit(&source);
        source.vt = VT_BSTR;
        const size_t length = std::strlen(path);
        source.bstrVal = SysAllocStringLen(nullptr, UINT(length));
        for (size_t i = 0; source.bstrVal != nullptr && i < length; ++i)
            source.bstrVal[i] = char16_t(codepage::unicodeOf(static_cast<unsigned char>(path[i])));
        VARIANT_BOOL loaded = VARIANT_FALSE;
        if (FAILED(m_document->load(source, &loaded)) || loaded != VARIANT_TRUE) release();
        VariantClear(&source);
    }
    ~LoadedDocument() { release(); }
    LoadedDocument(const LoadedDocument&) = delete;
    LoadedDocument& operator=(const LoadedDocument&) = delete;
    IXMLDOMDocument* get() const { return m_document; }

private:
    void release()
    {
        if (m_document != nullptr) m_document->Release();
        m_document = nullptr;
    }
    IXMLDOMDocument* m_document = nullptr;
};

// COM for the life of the object.
struct ComScope {
    ComScope() : initialised(SUCCEEDED(CoInitialize(nullptr))) {}
    ~ComScope()
    {
        if (initialised) CoUninitialize();
    }
    bool initialised;
};

} // namespace

int CGrilleResultat::ExportXml(const char* path)
{
    CListResult* list = results();
    if (list == nullptr || list->GetCount() == 0 || path == nullptr) return 0;
    const CString date = CTime::GetCurrentTime().Format("%c").Left(kDateLength);
    CString documentType;
    IniGetString(m_strIniFile, documentType, "XML", "XMLDTD", "");
    const HeaderForm& form = documentType == "required" || documentType == "REQUIRED" ? kDocumentTypeForm : kStandaloneForm;

    auto fail = [this] {
        ::MessageBox(GetSafeHwnd(), LoadNavigatorString(IDS_NAV_FILE_NOT_WRITTEN), LoadNavigatorString(IDS_NAV_CAPTION),
                     MB_OK | MB_ICONSTOP);
        return 0;
    };
    {
        CXmlDom dom;
        if (!dom.Create()) return fail();
        dom.AddComment(form.comment);
        dom.CreateRoot("billOfMaterial");
        dom.AddElement("versionInfo");
        dom.AddElement("productGroupsList");
        dom.GoFirstChild();
        dom.SetAttribute("organisation", LPCSTR(settingText(m_strIniFile, "ORGANISATION")));
        dom.SetAttribute("version", LPCSTR(settingText(m_strIniFile, "VERSION")));
        dom.SetAttribute("date", LPCSTR(date));
        dom.SetAttribute("sourceSoftware", LPCSTR(settingText(m_strIniFile, "SOURCESOFTWARE")));
        dom.GoNextSibling();
        for (int i = 0; i < list->GetCount(); ++i) {
            dom.AppendElement("productGroup");
            list->GetAt(i)->GetRequete()->WriteProductXml(&dom, nullptr, nullptr, "", WORD(i));
            dom.GoParent();
        }
        // The DOM writes the file aside and renames it over the path once it is whole.
        if (FAILED(dom.Save(path))) return fail();
    }
    // The header takes the comment's place byte for byte, and only when the comment is there.
    if (!headerOverComment(path, form)) return fail();
    return 1;
}

int CGrilleResultat::TransformXml(const char* xmlPath, const char* styleSheetPath, const char* outputPath)
{
    if (xmlPath == nullptr || styleSheetPath == nullptr || outputPath == nullptr) return 0;
    ComScope com;
    LoadedDocument source(xmlPath), style(styleSheetPath);
    if (source.get() == nullptr || style.get() == nullptr) return 0;
    IXMLDOMElement* root = nullptr;
    if (FAILED(source.get()->get_documentElement(&root)) || root == nullptr) return 0;
    IXMLDOMNode* styleNode = nullptr;
    style.get()->QueryInterface(IID_IXMLDOMNode, reinterpret_cast<void**>(&styleNode));
    BSTR output = nullptr;
    const HRESULT status = styleNode != nullptr ? root->transformNode(styleNode, &output) : E_FAIL;
    if (styleNode != nullptr) styleNode->Release();
    root->Release();
    if (FAILED(status) || output == nullptr) {
        SysFreeString(output);
        return 0;
    }
    std::string text = windows1252Text(output);
    SysFreeString(output);
    // The declaration the transformation puts in front goes; a text without one stays whole.
    if (text.compare(0, 5, "<?xml") == 0) {
        const size_t end = text.find("?>");
        if (end != std::string::npos) text.erase(0, end + 2);
    }
    return writeWhole(outputPath, text.data(), text.size()) ? 1 : 0;
}

} // namespace cnavi
