// Small helpers for the DOM tests: owning wrappers for BSTRs and interface pointers,
// documents made the way the system makes them, and scratch files.
#pragma once

#include "xmldom/dom.h"

#include <gtest/gtest.h>

#include <string>

namespace domtest {

// A BSTR owned for the length of a statement or a test.
class Bstr {
public:
    Bstr() = default;
    explicit Bstr(const char16_t* text) : text_(SysAllocString(text)) {}
    explicit Bstr(const std::string& utf8);
    ~Bstr() { SysFreeString(text_); }
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    operator BSTR() const { return text_; }
    BSTR* out() { SysFreeString(text_); text_ = nullptr; return &text_; }
    std::string utf8() const;

private:
    BSTR text_ = nullptr;
};

// An interface pointer released when it goes.
template <class T>
class Ptr {
public:
    Ptr() = default;
    ~Ptr() { reset(); }
    Ptr(const Ptr&) = delete;
    Ptr& operator=(const Ptr&) = delete;
    T* operator->() const { return p_; }
    T* get() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    T** out() { reset(); return &p_; }
    void** outVoid() { return reinterpret_cast<void**>(out()); }
    void reset() { if (p_ != nullptr) p_->Release(); p_ = nullptr; }

private:
    T* p_ = nullptr;
};

// VARIANT helpers: a string (owned by the caller, cleared with VariantClear), an
// integer, an object reference (not owned), the empty reference.
VARIANT stringVariant(const std::string& utf8);
VARIANT intVariant(LONG value);
VARIANT objectVariant(IUnknown* object);
VARIANT emptyVariant();

// COM for the test's thread; every test that makes documents holds one.
struct ComScope {
    ComScope() { CoInitialize(nullptr); }
    ~ComScope() { CoUninitialize(); }
};

void createDocument(Ptr<IXMLDOMDocument>& document);
// Loads text through loadXML; fails the test when it does not parse.
void loadXml(IXMLDOMDocument* document, const std::string& xml);
bool loadFile(IXMLDOMDocument* document, const std::string& path);
HRESULT saveFile(IXMLDOMDocument* document, const std::string& path);

std::string xmlOf(IXMLDOMNode* node);
std::string textOf(IXMLDOMNode* node);
std::string nameOf(IXMLDOMNode* node);
// A new element of the document made with createNode (type given as a 32-bit integer).
void newElement(IXMLDOMDocument* document, const char* name, Ptr<IXMLDOMNode>& element);

// Appends the child (insertBefore with an empty reference, as the system's cursor does).
void appendTo(IXMLDOMNode* parent, IXMLDOMNode* child);
// Sets a string attribute of an element node.
void setAttribute(IXMLDOMNode* node, const std::string& name, const std::string& value);

std::string scratchFolder();
std::string readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::string& bytes);

} // namespace domtest
