// Load, walk and save a 10 MB document through the DOM, against the same work done
// with libxml2 directly.
#include "xmldom/dom.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include "busplan/scratch_folder.h"

namespace {

BSTR wide(const std::string& ascii)
{
    std::u16string text(ascii.begin(), ascii.end());
    return SysAllocString(text.c_str());
}

// A catalogue-like document of about 10 MB: articles with attributes and texts.
const std::string& sourcePath()
{
    static const std::string path = [] {
        static const busplan::ScratchFolder folder("xmldom_bench_");
        std::string file = folder.file("big.xml");
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<catalogue>\n";
        for (int i = 0; xml.size() < 10u << 20; ++i) {
            xml += "  <article code=\"A" + std::to_string(i) + "\" kind=\"module\" price=\"" + std::to_string(i % 977)
                 + ".50\">\n    <designation>Module d'entr\xC3\xA9" "e num\xC3\xA9ro " + std::to_string(i)
                 + "</designation>\n    <reference>REF-" + std::to_string(i * 7) + "</reference>\n  </article>\n";
        }
        xml += "</catalogue>\n";
        FILE* f = std::fopen(file.c_str(), "wb");
        std::fwrite(xml.data(), 1, xml.size(), f);
        std::fclose(f);
        return file;
    }();
    return path;
}

size_t walkDom(IXMLDOMNode* node)
{
    size_t count = 0;
    IXMLDOMNode* child = nullptr;
    node->get_firstChild(&child);
    while (child != nullptr) {
        BSTR name = nullptr;
        child->get_nodeName(&name);
        SysFreeString(name);
        ++count;
        count += walkDom(child);
        IXMLDOMNode* next = nullptr;
        child->get_nextSibling(&next);
        child->Release();
        child = next;
    }
    return count;
}

void BM_DomLoadWalkSave(benchmark::State& state)
{
    CoInitialize(nullptr);
    const std::string out = sourcePath() + ".dom.xml";  // the document is made before timing
    for (auto _ : state) {
        IXMLDOMDocument* doc = nullptr;
        CoCreateInstance(CLSID_DOMDocument, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument,
                         reinterpret_cast<void**>(&doc));
        VARIANT source;
        VariantInit(&source);
        source.vt = VT_BSTR;
        source.bstrVal = wide(sourcePath());
        VARIANT_BOOL ok;
        doc->load(source, &ok);
        benchmark::DoNotOptimize(walkDom(doc));
        VARIANT target;
        VariantInit(&target);
        target.vt = VT_BSTR;
        target.bstrVal = wide(out);
        doc->save(target);
        VariantClear(&source);
        VariantClear(&target);
        doc->Release();
    }
    CoUninitialize();
}
BENCHMARK(BM_DomLoadWalkSave)->Unit(benchmark::kMillisecond);

size_t walkTree(xmlNodePtr node)
{
    size_t count = 0;
    for (xmlNodePtr c = node->children; c != nullptr; c = c->next) {
        benchmark::DoNotOptimize(c->name);
        ++count;
        count += walkTree(c);
    }
    return count;
}

void BM_Libxml2LoadWalkSave(benchmark::State& state)
{
    const std::string out = sourcePath() + ".libxml2.xml";
    for (auto _ : state) {
        xmlDocPtr doc = xmlReadFile(sourcePath().c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS);
        if (doc == nullptr) {
            state.SkipWithError("libxml2 could not read the document");
            break;
        }
        benchmark::DoNotOptimize(walkTree(reinterpret_cast<xmlNodePtr>(doc)));
        xmlSaveFileEnc(out.c_str(), doc, "UTF-8");
        xmlFreeDoc(doc);
    }
}
BENCHMARK(BM_Libxml2LoadWalkSave)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
