// Node texts, pictures and characteristics come from bases and catalogues edited elsewhere:
// any of them, and any part numbers and group data, through the report's composition must
// give a report that is saved and reads back as it was written, without a crash or a hang.
//
// Input: records separated by 0x1E, fields by 0x1F: group and quantity (first byte: group
// 0 to 3), part numbers, node label (empty: no base knows the model), description, picture
// file bytes, then characteristic name and value pairs. A record's fields also make its
// group's data (part numbers, designations, quantities).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cnavi/list_result.h"
#include "cnavi/report_editor.h"
#include "cnavi/result_data.h"
#include "fuzz_file.h"
#include "report_fake_sources.h"

namespace {

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + 1)
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

CWnd* fuzzParent()
{
    static CWnd* parent = [] {
        auto* window = new CWnd; // lives as long as the process
        window->CreateEx(0, nullptr, "fuzz", WS_POPUP, CRect(0, 0, 400, 300), nullptr, 0);
        return window;
    }();
    return parent;
}

std::string contentOf(cnavi::CTer& editor)
{
    DWORD size = 0;
    HGLOBAL block = editor.GetBuffer(size);
    if (block == nullptr) return {};
    std::string content(static_cast<const char*>(::GlobalLock(block)), size);
    ::GlobalUnlock(block);
    ::GlobalFree(block);
    return content;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const BOOL language = cnavi::CTer::InitLanguage("eng");
    if (!language) std::abort();
    const std::vector<std::string> records = split(std::string(reinterpret_cast<const char*>(data), size), '\x1e');
    if (records.size() > 64) return 0;

    CListResult results;
    FakeReportSources sources;
    // Every group shows one data object (or none: the groups are then left out).
    CResultData given;
    for (size_t r = 0; r < records.size(); ++r) {
        const std::vector<std::string> fields = split(records[r], '\x1f');
        auto field = [&](size_t i) {
            return i < fields.size() ? CString(fields[i].c_str(), int(fields[i].size())) : CString();
        };
        const short group = fields[0].empty() ? 0 : short(BYTE(fields[0][0]) % 4);
        auto* result = new CResultReference(fields[0].size() > 1 ? BYTE(fields[0][1]) : 1, field(1), "AS");
        result->SetModelNumber(short(r));
        result->SetGroup(group);
        results.Add(result);

        FakeReportSources::Product product;
        product.found = !field(2).IsEmpty();
        product.node.label = field(2);
        product.node.description = field(3);
        if (fields.size() > 4 && !fields[4].empty())
            product.node.picture = fuzzFile("picture.bmp", reinterpret_cast<const uint8_t*>(fields[4].data()),
                                            fields[4].size()).c_str();
        for (size_t i = 5; i < fields.size(); i += 2) product.characteristics.emplace_back(field(i), field(i + 1));
        sources.products.push_back(product);

        CStringArray numbers, designations, quantities;
        for (size_t i = 1; i < fields.size(); ++i)
            (i % 3 == 1 ? numbers : i % 3 == 2 ? designations : quantities).Add(field(i));
        given.SetArrays(numbers, designations, &quantities);
    }

    cnavi::CReportEditor visible, work;
    if (!visible.Create(0x5080048D, CRect(0, 0, 300, 200), fuzzParent(), 159)) return 0;
    if (!work.Create(0x40000481, CRect(0, 0, 0, 0), fuzzParent(), 160)) return 0;
    cnavi::ReportInput input;
    input.results = &results;
    input.groupData = records.size() % 2 == 0 ? &given : nullptr;
    input.partsFolder = fuzzFile("parts_", nullptr, 0).c_str();
    if (!cnavi::ComposeReport(input, visible, work, sources)) std::abort();

    // What is saved reads back as the same document.
    const std::string saved = fuzzFile("report.rtf", nullptr, 0);
    if (!visible.SaveFile(saved.c_str())) std::abort();
    cnavi::CReportEditor reader;
    if (!reader.Create(0x40000481, CRect(0, 0, 0, 0), fuzzParent(), 161)) return 0;
    if (!reader.LoadFile(saved.c_str()) || contentOf(reader) != contentOf(visible)) std::abort();
    return 0;
}
