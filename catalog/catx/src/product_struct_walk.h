// The two walks of the product-structure document over the XML cursor, and the file
// helpers of its file form.
#pragma once

#include <string>

#include "catx/product_struct_xml.h"
#include "catx/xml_dom.h"

// Builds the document of a module result in a created, empty document.
class CProductStructWriter {
public:
    static void Build(const CProductStructXml& result, CXmlDom& dom);
};

// Fills a module result from a loaded document, walking it by position.
class CProductStructReader {
public:
    static void Fill(CProductStructXml& result, CXmlDom& dom);

    // The held result's parts, for the walk.
    static CatxModelBlock& Block(CProductStructXml& result) { return result.m_block; }
    // Replaces a list by `count` cleared entries and sets its count; the entries, NULL
    // when there are none (or memory fails: the list is then empty).
    static BYTE* NewList(CProductStructXml& result, int list, UINT count)
    {
        if (!result.allocateList(list, count)) count = 0;
        result.m_counts[list] = WORD(count);
        return result.m_lists[list];
    }
};

namespace catx {

// COM for the calling thread while the object lives (counted: a caller's own
// initialisation stays as it was).
class ComScope {
public:
    ComScope() : initialised_(SUCCEEDED(CoInitialize(nullptr))) {}
    ~ComScope()
    {
        if (initialised_) CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    bool initialised_;
};

} // namespace catx
