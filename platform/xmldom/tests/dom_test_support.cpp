// Helpers for the DOM tests (see dom_test_support.h).
#include "dom_test_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace domtest {

namespace {

std::u16string utf16Of(const std::string& utf8)
{
    std::u16string out;
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = utf8[i];
        char32_t cp;
        int extra = c < 0x80 ? 0 : c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
        cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < utf8.size(); ++k) cp = (cp << 6) | (utf8[i + k] & 0x3F);
        i += extra + 1;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += char16_t(0xD800 + (cp >> 10));
            out += char16_t(0xDC00 + (cp & 0x3FF));
        } else {
            out += char16_t(cp);
        }
    }
    return out;
}

} // namespace

Bstr::Bstr(const std::string& utf8)
{
    const std::u16string wide = utf16Of(utf8);
    text_ = SysAllocStringLen(wide.data(), UINT(wide.size()));
}

std::string Bstr::utf8() const
{
    std::string out;
    const UINT length = SysStringLen(text_);
    for (UINT i = 0; i < length; ++i) {
        char32_t c = text_[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length) c = 0x10000 + ((c - 0xD800) << 10) + (text_[++i] - 0xDC00);
        if (c < 0x80) out += char(c);
        else if (c < 0x800) out += {char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F))};
        else if (c < 0x10000) out += {char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))};
        else
            out += {char(0xF0 | (c >> 18)), char(0x80 | ((c >> 12) & 0x3F)), char(0x80 | ((c >> 6) & 0x3F)),
                    char(0x80 | (c & 0x3F))};
    }
    return out;
}

VARIANT stringVariant(const std::string& utf8)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    const std::u16string wide = utf16Of(utf8);
    v.bstrVal = SysAllocStringLen(wide.data(), UINT(wide.size()));
    return v;
}

VARIANT intVariant(LONG value)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = value;
    return v;
}

VARIANT objectVariant(IUnknown* object)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_DISPATCH;
    v.punkVal = object;
    return v;
}

VARIANT emptyVariant()
{
    VARIANT v;
    VariantInit(&v);
    return v;
}

void createDocument(Ptr<IXMLDOMDocument>& document)
{
    ASSERT_EQ(CoCreateInstance(CLSID_DOMDocument, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument,
                               document.outVoid()),
              S_OK);
}

void loadXml(IXMLDOMDocument* document, const std::string& xml)
{
    VARIANT_BOOL ok = VARIANT_FALSE;
    EXPECT_EQ(document->loadXML(Bstr(xml), &ok), S_OK) << xml;
    EXPECT_EQ(ok, VARIANT_TRUE);
}

bool loadFile(IXMLDOMDocument* document, const std::string& path)
{
    VARIANT source = stringVariant(path);
    VARIANT_BOOL ok = VARIANT_FALSE;
    const HRESULT hr = document->load(source, &ok);
    VariantClear(&source);
    EXPECT_EQ(hr, ok == VARIANT_TRUE ? S_OK : S_FALSE);
    return ok == VARIANT_TRUE;
}

HRESULT saveFile(IXMLDOMDocument* document, const std::string& path)
{
    VARIANT target = stringVariant(path);
    const HRESULT hr = document->save(target);
    VariantClear(&target);
    return hr;
}

std::string xmlOf(IXMLDOMNode* node)
{
    Bstr text;
    EXPECT_EQ(node->get_xml(text.out()), S_OK);
    return text.utf8();
}

std::string textOf(IXMLDOMNode* node)
{
    Bstr text;
    EXPECT_TRUE(SUCCEEDED(node->get_text(text.out())));
    return text.utf8();
}

std::string nameOf(IXMLDOMNode* node)
{
    Bstr text;
    EXPECT_EQ(node->get_nodeName(text.out()), S_OK);
    return text.utf8();
}

void newElement(IXMLDOMDocument* document, const char* name, Ptr<IXMLDOMNode>& element)
{
    ASSERT_EQ(document->createNode(intVariant(NODE_ELEMENT), Bstr(name), nullptr, element.out()), S_OK);
}

void appendTo(IXMLDOMNode* parent, IXMLDOMNode* child)
{
    ASSERT_EQ(parent->insertBefore(child, emptyVariant(), nullptr), S_OK);
}

void setAttribute(IXMLDOMNode* node, const std::string& name, const std::string& value)
{
    Ptr<IXMLDOMElement> element;
    ASSERT_EQ(node->QueryInterface(IID_IXMLDOMElement, element.outVoid()), S_OK);
    VARIANT v = stringVariant(value);
    EXPECT_EQ(element->setAttribute(Bstr(name), v), S_OK);
    VariantClear(&v);
}

std::string scratchFolder()
{
    // Inside the test process's own folder, which goes with the process.
    std::string pattern = ::testing::TempDir() + "xmldom-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

std::string readBytes(const std::string& path)
{
    std::string bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char block[4096];
        size_t got;
        while ((got = std::fread(block, 1, sizeof block, f)) > 0) bytes.append(block, got);
        std::fclose(f);
    }
    return bytes;
}

void writeBytes(const std::string& path, const std::string& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

} // namespace domtest
