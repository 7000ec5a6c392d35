// The result grid's heavy operations, each beside its floor in the same run: the refill of
// 1,000, 2,000 and 10,000 results of two references against setting the same cell texts; the text export of
// 10,000 lines against writing the same lines with CStdioFile; the XML export of 1,000
// and 10,000 results against libxml2's writer writing the same document (its floor, goal
// 2x), against libxml2's own tree calls building, saving and freeing it, and against the
// DOM building and saving the same tree; copy and paste of 1,000 and 10,000 results
// (their growth).
#include "cnavi/configur.h"
#include "cnavi/grille_resultat.h"
#include "cnavi/list_result.h"
#include "cnavi/xml_dom.h"

#include <busplan/scratch_folder.h>
#include <win32/msgbox.h>

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlwriter.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <vector>

namespace {

struct Session {
    explicit Session(int results)
    {
        static CWinApp app("bench");
        frame = new CFrameWnd;
        frame->Create(nullptr, "bench", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 500));
        const std::string ini = (folder.path() / "CNAVI.INI").string();
        std::ofstream(ini) << "[PARAM]\nQUOTATION=1\nDEVISE=EUR\n[BRANDS]\nCODES=AS\nAS=Asi brand\n";
        settings.SetIniFile(ini.c_str());
        for (int i = 0; i < results; ++i) {
            CString codes;
            codes.Format("REF%05d-A+REF%05d-B", i, i);
            auto* result = new CResultReference(i % 7 + 1, codes, "AS");
            for (int line = 0; line < 2; ++line) {
                std::snprintf(result->GetRequete()->GetPartModel(line)->designation, 60, "Designation %d of %d", line, i);
                result->GetRefLists().Append(12345 + i, 0, 10, "D1", "");
            }
            settings.GetListResult()->Add(result);
        }
        grid.Create(&settings, frame, cnavi::CGrilleResultat::kControlId, FALSE, FALSE);
    }
    std::string at(const char* name) const { return (folder.path() / name).string(); }

    busplan::ScratchFolder folder{"resultbench_"};
    CFrameWnd* frame;
    CConfigur settings;
    cnavi::CGrilleResultat grid;
};

Session& session(int results)
{
    static std::map<int, Session*> made;
    Session*& s = made[results];
    if (s == nullptr) s = new Session(results);
    return *s;
}

void Remplir(benchmark::State& state)
{
    Session& s = session(int(state.range(0)));
    for (auto _ : state) s.grid.Remplir();
}

// The same texts into the same cells, without reading the results.
void SetCellTextFloor(benchmark::State& state)
{
    Session& s = session(int(state.range(0)));
    s.grid.Remplir();
    std::vector<CString> texts;
    const UINT rows = s.grid.GetRowCount(), columns = s.grid.GetColCount();
    for (UINT r = 1; r < rows; ++r)
        for (UINT c = 1; c < columns; ++c) {
            CString text;
            s.grid.GetCellText(r, c, text);
            texts.push_back(text);
        }
    for (auto _ : state) {
        s.grid.SetRowCount(1);
        s.grid.SetRowCount(rows);
        size_t i = 0;
        for (UINT r = 1; r < rows; ++r)
            for (UINT c = 1; c < columns; ++c) s.grid.SetCellText(r, c, texts[i++], FALSE);
    }
}

void ExportText10000Lines(benchmark::State& state)
{
    Session& s = session(5000);
    const std::string path = s.at("export.txt");
    for (auto _ : state) benchmark::DoNotOptimize(s.grid.ExportText(path.c_str()));
}

void StdioFileFloor10000Lines(benchmark::State& state)
{
    Session& s = session(5000);
    const std::string path = s.at("export.txt");
    s.grid.ExportText(path.c_str());
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
    for (auto _ : state) {
        CStdioFile file;
        file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        for (const std::string& line : lines) file.Write(line.data(), UINT(line.size()));
        file.Close();
    }
}

void ExportXml(benchmark::State& state)
{
    Session& s = session(int(state.range(0)));
    const std::string path = s.at("bom.xml");
    for (auto _ : state) benchmark::DoNotOptimize(s.grid.ExportXml(path.c_str()));
}

// Writes a parsed node and its descendants again through libxml2's writer.
void writeAgain(xmlTextWriterPtr writer, const xmlNode* node)
{
    for (; node != nullptr; node = node->next) {
        switch (node->type) {
        case XML_ELEMENT_NODE:
            xmlTextWriterStartElement(writer, node->name);
            for (const xmlAttr* a = node->properties; a != nullptr; a = a->next)
                xmlTextWriterWriteAttribute(writer, a->name, a->children ? a->children->content : BAD_CAST "");
            writeAgain(writer, node->children);
            xmlTextWriterEndElement(writer);
            break;
        case XML_TEXT_NODE: xmlTextWriterWriteString(writer, node->content); break;
        case XML_CDATA_SECTION_NODE: xmlTextWriterWriteCDATA(writer, node->content); break;
        default: break;
        }
    }
}

// The floor: the same document (the export's own output, parsed beforehand) written with
// libxml2's text writer to a file.
void WriterFloor(benchmark::State& state)
{
    Session& s = session(int(state.range(0)));
    const std::string exported = s.at("bom_floor_source.xml"), path = s.at("writer.xml");
    s.grid.ExportXml(exported.c_str());
    xmlDocPtr doc = xmlReadFile(exported.c_str(), nullptr, XML_PARSE_NONET);
    if (doc == nullptr) return state.SkipWithError("the export did not parse");
    for (auto _ : state) {
        xmlTextWriterPtr writer = xmlNewTextWriterFilename(path.c_str(), 0);
        xmlTextWriterStartDocument(writer, "1.0", nullptr, "no");
        writeAgain(writer, xmlDocGetRootElement(doc));
        xmlTextWriterEndDocument(writer);
        xmlFreeTextWriter(writer);
    }
    xmlFreeDoc(doc);
}

// Builds a copy of a parsed node and its descendants below `parent` with libxml2's own tree
// calls, names from the document's dictionary as the DOM's documents hold them.
void buildAgain(xmlDocPtr doc, xmlNodePtr parent, const xmlNode* node)
{
    for (; node != nullptr; node = node->next) {
        switch (node->type) {
        case XML_ELEMENT_NODE: {
            xmlNodePtr element = xmlNewDocNode(doc, nullptr, node->name, nullptr);
            xmlAddChild(parent, element);
            for (const xmlAttr* a = node->properties; a != nullptr; a = a->next)
                xmlNewProp(element, a->name, a->children ? a->children->content : BAD_CAST "");
            buildAgain(doc, element, node->children);
            break;
        }
        case XML_TEXT_NODE: xmlAddChild(parent, xmlNewDocText(doc, node->content)); break;
        case XML_CDATA_SECTION_NODE:
            xmlAddChild(parent, xmlNewCDataBlock(doc, node->content, xmlStrlen(node->content)));
            break;
        default: break;
        }
    }
}

// What a DOM over libxml2's tree cannot go below: the same document built with libxml2's
// tree calls (a node, and for an attribute its text node, each a heap block), saved to a
// file and freed; no objects, no conversions, no checks.
void Libxml2TreeFloor(benchmark::State& state)
{
    Session& s = session(int(state.range(0)));
    const std::string exported = s.at("bom_tree_source.xml"), path = s.at("tree.xml");
    s.grid.ExportXml(exported.c_str());
    xmlDocPtr source = xmlReadFile(exported.c_str(), nullptr, XML_PARSE_NONET);
    if (source == nullptr) return state.SkipWithError("the export did not parse");
    for (auto _ : state) {
        xmlDocPtr doc = xmlNewDoc(BAD_CAST "1.0");
        doc->dict = xmlDictCreate();
        xmlNodePtr root = xmlNewDocNode(doc, nullptr, xmlDocGetRootElement(source)->name, nullptr);
        xmlDocSetRootElement(doc, root);
        buildAgain(doc, root, xmlDocGetRootElement(source)->children);
        xmlSaveFileEnc(path.c_str(), doc, "UTF-8");
        xmlFreeDoc(doc);
    }
    xmlFreeDoc(source);
}

// The same tree built through the DOM and saved, without the header's pass over the file.
void DomFloor(benchmark::State& state)
{
    Session& s = session(int(state.range(0)));
    const std::string path = s.at("dom.xml");
    CListResult& list = *s.settings.GetListResult();
    for (auto _ : state) {
        cnavi::CXmlDom dom;
        dom.Create();
        dom.AddComment("commentaire pour pas avoir dtd ");
        dom.CreateRoot("billOfMaterial");
        dom.AddElement("versionInfo");
        dom.AddElement("productGroupsList");
        dom.GoFirstChild();
        for (const char* name : {"organisation", "version", "date", "sourceSoftware"}) dom.SetAttribute(name, "");
        dom.GoNextSibling();
        for (int i = 0; i < list.GetCount(); ++i) {
            dom.AddElement("productGroup");
            dom.GoLastChild();
            list.GetAt(i)->GetRequete()->WriteProductXml(&dom, nullptr, nullptr, "", WORD(i));
            dom.GoParent();
        }
        dom.Save(path.c_str());
    }
}

void CopyAndPaste(benchmark::State& state)
{
    Session& s = session(int(state.range(0)));
    CListResult& list = *s.settings.GetListResult();
    const int count = list.GetCount();
    s.grid.Remplir();
    CWordArray all;
    for (int r = 1; r <= count; ++r) all.Add(WORD(r));
    for (auto _ : state) {
        s.grid.SetSelectedRows(all, FALSE);
        s.grid.Copy();
        s.grid.Paste();
        state.PauseTiming();
        while (list.GetCount() > count) list.RemoveAt(list.GetCount() - 1);
        s.grid.Remplir();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(Remplir)->Arg(1000)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(SetCellTextFloor)->Arg(1000)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportText10000Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(StdioFileFloor10000Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportXml)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(WriterFloor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(Libxml2TreeFloor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(DomFloor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyAndPaste)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
