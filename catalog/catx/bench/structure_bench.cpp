// Speed of the product-structure document and of the ECAD writer, each beside the layer
// underneath doing the same work directly (catalog/catx/README.md, "Speed").
#include <benchmark/benchmark.h>

#include "catx/ecad.h"
#include "catx/product_struct_xml.h"
#include "ecad_fixture.h"
#include "product_struct_fixture.h"
#include "xmldom/dom.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include "busplan/scratch_folder.h"

using namespace catx_test;

namespace {

struct Com {
    Com() { CoInitialize(nullptr); }
    ~Com() { CoUninitialize(); }
};

std::string documentOf(ModRes r)
{
    CProductStructXml xml;
    r.setInto(xml);
    CString text;
    xml.Write(text);
    return std::string(text);
}

// Write a module result at the export's capacities, then read the text back.
void BM_ProductStructWriteRead(benchmark::State& state)
{
    Com com;
    ModRes r = state.range(0) ? sampleModRes(int(state.range(0))) : exportSizedModRes();
    CProductStructXml source;
    r.setInto(source);
    for (auto _ : state) {
        CString text;
        source.Write(text);
        CProductStructXml back;
        benchmark::DoNotOptimize(back.Read(text));
    }
    state.SetComplexityN(state.range(0) ? 16 * state.range(0) : 1);
}
BENCHMARK(BM_ProductStructWriteRead)->Arg(0);
BENCHMARK(BM_ProductStructWriteRead)->RangeMultiplier(4)->Range(8, 512)->Complexity(benchmark::oN);

// Writing alone and reading alone, by entry count.
void BM_ProductStructWrite(benchmark::State& state)
{
    Com com;
    ModRes r = sampleModRes(int(state.range(0)));
    CProductStructXml source;
    r.setInto(source);
    for (auto _ : state) {
        CString text;
        source.Write(text);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ProductStructWrite)->RangeMultiplier(4)->Range(8, 512)->Complexity(benchmark::oN);

void BM_ProductStructRead(benchmark::State& state)
{
    Com com;
    const std::string text = documentOf(sampleModRes(int(state.range(0))));
    for (auto _ : state) {
        CProductStructXml back;
        benchmark::DoNotOptimize(back.Read(text.c_str()));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ProductStructRead)->RangeMultiplier(4)->Range(8, 512)->Complexity(benchmark::oN);

// Every attribute value of the document, in document order.
size_t walk(IXMLDOMDocument* document)
{
    static const std::u16string everything = u"//@*";
    BSTR query = SysAllocStringLen(everything.data(), UINT(everything.size()));
    IXMLDOMNodeList* nodes = nullptr;
    size_t values = 0;
    if (document->selectNodes(query, &nodes) == S_OK && nodes) {
        IXMLDOMNode* node = nullptr;
        while (nodes->nextNode(&node) == S_OK && node) {
            BSTR text = nullptr;
            node->get_text(&text);
            values += SysStringLen(text);
            SysFreeString(text);
            node->Release();
        }
        nodes->Release();
    }
    SysFreeString(query);
    return values;
}

// The same document loaded, walked attribute by attribute and saved by the XML layer.
void BM_XmlLayerLoadWalkSave(benchmark::State& state)
{
    Com com;
    const std::string text = documentOf(state.range(0) ? sampleModRes(int(state.range(0))) : exportSizedModRes());
    std::u16string wide(text.begin(), text.end());
    for (char16_t& c : wide) c = char16_t(static_cast<unsigned char>(c));
    for (auto _ : state) {
        IXMLDOMDocument* document = nullptr;
        CoCreateInstance(CLSID_DOMDocument, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument,
                         reinterpret_cast<void**>(&document));
        BSTR source = SysAllocStringLen(wide.data(), UINT(wide.size()));
        VARIANT_BOOL parsed = VARIANT_FALSE;
        document->loadXML(source, &parsed);
        SysFreeString(source);
        size_t values = walk(document);
        BSTR saved = nullptr;
        document->get_xml(&saved);
        benchmark::DoNotOptimize(values += SysStringLen(saved));
        SysFreeString(saved);
        document->Release();
    }
    state.SetComplexityN(state.range(0) ? 16 * state.range(0) : 1);
}
BENCHMARK(BM_XmlLayerLoadWalkSave)->Arg(0);
BENCHMARK(BM_XmlLayerLoadWalkSave)->RangeMultiplier(4)->Range(8, 512)->Complexity(benchmark::oN);

// An ECAD run of 1,000 references with 60 entries and a contact entry each.
class EcadBench {
public:
    EcadBench()
    {
        folder = scratch.path().string();
        std::ofstream ini(folder + "/ecad.ini", std::ios::binary);
        ini << "[ENTETE]\r\nVNS=5.0\r\n[ASI]\r\n";
        FakeBase base = sampleArticleBase();
        static const char* const kinds[] = {"DATA", "REF", "LIB", "QTE", "UNIT", "FAB"};
        static const WORD numbers[] = {1, 110, 2, 168, 3, 6};
        for (int i = 0; i < 60; ++i)
            ini << "M" << (i < 10 ? "00" : "0") << i << "=ART," << numbers[i % 6] << "," << kinds[i % 6] << ",\r\n";
        ini << "K1=ART,50,1,60,70,\r\n";
        ini.close();
        catalogues.sections = {{"ASI", {1, "ASI"}}};
        catalogues.bases = {{"ART", 7}};
        for (int i = 0; i < 1000; ++i) {
            const std::string reference = "REF-" + std::to_string(i);
            records.push_back(ecadReference("ASI", reference, WORD(i % 5), "Esclave", "Maker", "INT"));
            base.values[reference] = base.values["REF-0001"];
        }
        articles.bases[7] = base;
    }
    busplan::ScratchFolder scratch{"ecadbench_"};
    std::string folder;
    FakeCatalogues catalogues;
    FakeArticles articles;
    std::vector<EcadReference> records;
};

void BM_EcadRun(benchmark::State& state)
{
    EcadBench bench;
    const std::string output = bench.folder + "/out.ecd";
    for (auto _ : state) {
        CEcadWriter writer(output.c_str(), (bench.folder + "/ecad.ini").c_str(), bench.catalogues, &bench.articles);
        benchmark::DoNotOptimize(writer.Run(WORD(bench.records.size()), bench.records.data(), 0));
    }
}
BENCHMARK(BM_EcadRun)->Unit(benchmark::kMillisecond);

// The same bytes written line by line through CStdioFile.
void BM_EcadSameBytesByLine(benchmark::State& state)
{
    EcadBench bench;
    const std::string output = bench.folder + "/out.ecd";
    {
        CEcadWriter writer(output.c_str(), (bench.folder + "/ecad.ini").c_str(), bench.catalogues, &bench.articles);
        writer.Run(WORD(bench.records.size()), bench.records.data(), 0);
    }
    std::ifstream in(output, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.size() - 1) + "\n");
    const std::string copy = bench.folder + "/copy.ecd";
    for (auto _ : state) {
        CStdioFile file;
        file.Open(copy.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        for (const std::string& line : lines) file.WriteString(line.c_str());
        file.Close();
    }
    state.counters["lines"] = double(lines.size());
}
BENCHMARK(BM_EcadSameBytesByLine)->Unit(benchmark::kMillisecond);

} // namespace
