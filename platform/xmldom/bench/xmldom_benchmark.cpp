// Load, walk and save a document of 1 to 64 MB through the DOM, against the same work
// done with libxml2 directly. Bytes per second that stay flat from size to size show
// work that grows linearly.
#include "xmldom/dom.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include "busplan/held_heap.h"
#include "busplan/scratch_folder.h"

namespace {

BSTR wide(const std::string& ascii)
{
    std::u16string text(ascii.begin(), ascii.end());
    return SysAllocString(text.c_str());
}

// The benchmark's scratch folder, named after its process and removed at exit.
const std::filesystem::path& scratchFolder()
{
    static const busplan::ScratchFolder folder("xmldom_bench_");
    return folder.path();
}

// A catalogue-like document of about `megabytes` MB (articles with attributes and texts),
// made once per size before it is timed; 64 MB stays just inside the load limit.
const std::string& sourcePath(int64_t megabytes)
{
    static std::map<int64_t, std::string> made;
    auto found = made.find(megabytes);
    if (found != made.end()) return found->second;
    const std::string file = (scratchFolder() / ("big" + std::to_string(megabytes) + ".xml")).string();
    const size_t target = (size_t(megabytes) << 20) - 1024;
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<catalogue>\n";
    for (int i = 0; xml.size() < target; ++i) {
        xml += "  <article code=\"A" + std::to_string(i) + "\" kind=\"module\" price=\"" + std::to_string(i % 977)
             + ".50\">\n    <designation>Module d'entr\xC3\xA9" "e num\xC3\xA9ro " + std::to_string(i)
             + "</designation>\n    <reference>REF-" + std::to_string(i * 7) + "</reference>\n  </article>\n";
    }
    xml += "</catalogue>\n";
    FILE* f = std::fopen(file.c_str(), "wb");
    std::fwrite(xml.data(), 1, xml.size(), f);
    std::fclose(f);
    return made.emplace(megabytes, file).first->second;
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

// One load, walk and save through the DOM.
void domLoadWalkSave(const std::string& file, const std::string& out)
{
    IXMLDOMDocument* doc = nullptr;
    CoCreateInstance(CLSID_DOMDocument, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument,
                     reinterpret_cast<void**>(&doc));
    VARIANT source;
    VariantInit(&source);
    source.vt = VT_BSTR;
    source.bstrVal = wide(file);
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

// Every iteration frees a whole document and loads the next: left to itself, the C library
// hands the freed heap back to the system and the next load takes every page again (on
// this machine a page fault costs tens of microseconds, more than parsing what lies on
// the page), and how much it hands back depends on what ran before, so that the side
// measured second looked up to three times faster. The heap is held, and one untimed
// round takes each side's pages before its timing starts: the figures are the work.
template <class Round>
void timeRounds(benchmark::State& state, const std::string& file, Round round)
{
    busplan::holdHeapTrimming();
    round();
    for (auto _ : state) round();
    state.SetBytesProcessed(state.iterations() * int64_t(std::filesystem::file_size(file)));
}

void BM_DomLoadWalkSave(benchmark::State& state)
{
    CoInitialize(nullptr);
    const std::string& file = sourcePath(state.range(0));
    const std::string out = file + ".dom.xml";
    timeRounds(state, file, [&] { domLoadWalkSave(file, out); });
    CoUninitialize();
}
BENCHMARK(BM_DomLoadWalkSave)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(4)->Arg(16)->Arg(64);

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

// What the DOM's save writes, done with libxml2: a new file beside the target, flushed to
// the disk and renamed over it.
bool saveAsideAndRename(xmlDocPtr doc, const std::string& target)
{
    std::string scratch = target + ".XXXXXX";
    const int fd = mkstemp(scratch.data());
    if (fd < 0) return false;
    xmlOutputBufferPtr out = xmlOutputBufferCreateFd(fd, nullptr);
    const bool written = out != nullptr && xmlSaveFormatFileTo(out, doc, "UTF-8", 0) >= 0;
    const bool flushed = written && fdatasync(fd) == 0;
    close(fd);
    if (!flushed || std::rename(scratch.c_str(), target.c_str()) != 0) {
        std::remove(scratch.c_str());
        return false;
    }
    return true;
}

// The same load, walk and save with libxml2 alone.
bool libxml2LoadWalkSave(const std::string& file, const std::string& out)
{
    xmlDocPtr doc = xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS);
    if (doc == nullptr) return false;
    benchmark::DoNotOptimize(walkTree(reinterpret_cast<xmlNodePtr>(doc)));
    const bool saved = saveAsideAndRename(doc, out);
    xmlFreeDoc(doc);
    return saved;
}

void BM_Libxml2LoadWalkSave(benchmark::State& state)
{
    const std::string& file = sourcePath(state.range(0));
    const std::string out = file + ".libxml2.xml";
    timeRounds(state, file, [&] {
        if (!libxml2LoadWalkSave(file, out)) state.SkipWithError("libxml2 could not read or save the document");
    });
}
BENCHMARK(BM_Libxml2LoadWalkSave)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(4)->Arg(16)->Arg(64);

} // namespace
