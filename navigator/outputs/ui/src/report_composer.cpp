// The composition of the RTF report (see report_composer.h).
#include "cnavi/report_composer.h"

#include <charconv>
#include <vector>

#include "cnavi/configur.h"
#include "cnavi/consult_catx.h"
#include "cnavi/list_result.h"
#include "cnavi/mm_base.h"
#include "cnavi/mm_node.h"
#include "cnavi/program_start.h"
#include "cnavi/report_editor.h"
#include "cnavi/result.h"
#include "cnavi/result_data.h"
#include "navres_ecad_ids.h"
#include "navres_validation_ids.h"

namespace cnavi {

namespace {

constexpr char kLineEnd[] = "\r\n";
constexpr int kNameWidth = 2000;
constexpr int kDesignationWidth = 5400;
constexpr int kQuantityWidth = 600;
constexpr int kLastRowBorder = 10;
constexpr WORD kQuantityVisibility = 1371;
constexpr WORD kInterfaceMode = 1280;

// The tables' titles and the groups' heading, loaded once for the report: a string looked
// up in the library's resources at every table cost more than the table itself.
struct TableTitles {
    CString group = LoadNavigatorString(IDS_NAV_REPORT_GROUP);
    CString reference = LoadNavigatorString(IDS_NAV_REFERENCE_TITLE);
    CString designation = LoadNavigatorString(IDS_NAV_DESIGNATION_TITLE);
    CString quantity = LoadNavigatorString(IDS_NAV_QUANTITY_TITLE);
    CString characteristic = LoadNavigatorString(IDS_NAV_REPORT_CARACT_NAME);
    CString value = LoadNavigatorString(IDS_NAV_REPORT_CARACT_VALUE);
};

// A table's rows point at the texts they show (the callers' arrays and the titles outlive
// the table): no text is copied to build a row.
struct TableCell {
    LPCSTR text;
    int width;
};
struct TableRow {
    TableCell cells[3];
    int count;
};

// The text of an array's element in place (the const subscript answers a copy), empty past
// its end.
LPCSTR textAt(const CStringArray& texts, INT_PTR i)
{
    return i < texts.GetSize() ? LPCSTR(texts.GetData()[i]) : "";
}

// Appends a text at the end of the visible editor, in bold when asked.
void appendText(CReportEditor& editor, LPCSTR text, bool bold = false)
{
    editor.SetCursorPos(-1, -1, 0);
    if (bold) editor.SetCharStyle(2, 1, 0);
    editor.InsertText(text);
    if (bold) editor.SetCharStyle(2, 0, 0);
}

// Builds the table in the work editor (its title row bold, its last row with a bottom
// border) and copies the work editor's content to the end of the visible one.
void appendTable(CReportEditor& visible, CReportEditor& work, const TableRow& title, const std::vector<TableRow>& rows)
{
    work.Clear();
    work.SetMode(8, 0);
    const size_t count = rows.size() + 1;
    int previous = -1;
    for (size_t r = 0; r < count; ++r) {
        const TableRow& row = r == 0 ? title : rows[r - 1];
        const int border = r + 1 == count ? kLastRowBorder : 0;
        // Only the titles are bold: the style goes off again before the first row.
        if (r <= 1) work.SetCharStyle(2, r == 0, 0);
        for (int c = 0; c < row.count; ++c) {
            previous = work.AddTableCell(c == 0, previous, row.cells[c].width, border);
            work.InsertText(row.cells[c].text);
        }
    }
    work.SetCharStyle(2, 0, 0);
    DWORD size = 0;
    HGLOBAL block = work.GetBuffer(size);
    if (block == nullptr) return;
    if (const void* content = ::GlobalLock(block)) {
        visible.SetCursorPos(-1, -1, 0);
        visible.InsertBuffer(content, size, -1, -1, 0);
        ::GlobalUnlock(block);
    }
    ::GlobalFree(block);
}

// Part numbers, designations and quantities, one row each; a list shorter than the part
// numbers leaves its cells empty.
void appendReferences(CReportEditor& visible, CReportEditor& work, const TableTitles& titles,
                      const CStringArray& numbers, const CStringArray& designations, const CStringArray& quantities)
{
    const TableRow title{{{titles.reference, kNameWidth}, {titles.designation, kDesignationWidth}, {titles.quantity, kQuantityWidth}},
                         3};
    std::vector<TableRow> rows;
    rows.reserve(size_t(numbers.GetSize()));
    for (INT_PTR i = 0; i < numbers.GetSize(); ++i)
        rows.push_back({{{textAt(numbers, i), kNameWidth},
                         {textAt(designations, i), kDesignationWidth},
                         {textAt(quantities, i), kQuantityWidth}},
                        3});
    appendTable(visible, work, title, rows);
}

void appendCharacteristics(CReportEditor& visible, CReportEditor& work, const TableTitles& titles,
                           const CStringArray& names, const CStringArray& values)
{
    if (names.GetSize() == 0) return;
    const TableRow title{{{titles.characteristic, kNameWidth}, {titles.value, kDesignationWidth}}, 2};
    std::vector<TableRow> rows;
    rows.reserve(size_t(names.GetSize()));
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        const LPCSTR value = textAt(values, i);
        if (*value == 0)
            rows.push_back({{{textAt(names, i), kNameWidth}}, 1});
        else
            rows.push_back({{{textAt(names, i), kNameWidth}, {value, kDesignationWidth}}, 2});
    }
    appendTable(visible, work, title, rows);
}

bool fileExists(const CString& path)
{
    return !path.IsEmpty() && ::GetFileAttributes(path) != INVALID_FILE_ATTRIBUTES &&
           (::GetFileAttributes(path) & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// One result: its node's label, picture and description when a base knows its model,
// then its references and its characteristics.
void appendResult(const ReportInput& input, CReportEditor& visible, CReportEditor& work, ReportSources& sources,
                  const TableTitles& titles, CResult& result)
{
    ReportNode node;
    if (sources.FindNode(result, node)) {
        appendText(visible, kLineEnd);
        appendText(visible, node.label, true);
        appendText(visible, kLineEnd);
        if (fileExists(node.picture)) {
            visible.SetCursorPos(-1, -1, 0);
            visible.InsertPicture(node.picture);
        }
        appendText(visible, kLineEnd);
        if (!node.description.IsEmpty() && node.description != node.label) {
            appendText(visible, "Descriptif", true);
            appendText(visible, kLineEnd);
            appendText(visible, node.description);
            appendText(visible, kLineEnd);
        }
    }
    CDWordArray quantities;
    CStringArray references, designations;
    result.GetReferences(quantities, references, designations, FALSE);
    if (references.GetSize() > 0) {
        CStringArray quantityTexts;
        quantityTexts.SetSize(quantities.GetSize());
        for (INT_PTR i = 0; i < quantities.GetSize(); ++i) {
            // "%d" without the formatter's parsing.
            char digits[16];
            const auto end = std::to_chars(digits, digits + sizeof digits, int(quantities[i])).ptr;
            quantityTexts[i] = CString(digits, int(end - digits));
        }
        appendReferences(visible, work, titles, references, designations, quantityTexts);
    }
    CStringArray names, values;
    sources.GetCharacteristics(result, !input.assistant, names, values);
    appendCharacteristics(visible, work, titles, names, values);
    appendText(visible, kLineEnd);
}

CResultData* groupDataOf(const ReportInput& input, WORD group)
{
    if (input.groupData != nullptr) return input.groupData;
    if (input.settings == nullptr) return nullptr;
    return dynamic_cast<CResultData*>(input.settings->GetGroupData(group));
}

} // namespace

bool SettingsReportSources::FindNode(const CResult& result, ReportNode& node)
{
    CObArray* bases = m_settings.GetBases();
    for (INT_PTR i = 0; i < bases->GetSize(); ++i) {
        const auto* base = dynamic_cast<const CMMBase*>(bases->GetAt(i));
        if (base == nullptr) continue;
        const CMMNode found(base->GetHandle(), result.GetModelCode(), WORD(result.GetModelNumber()));
        if (!found.IsValid()) continue;
        found.GetLabel(node.label);
        found.GetDescription(node.description);
        CString file;
        found.GetPictureFile(file);
        node.picture = file.IsEmpty() ? CString() : m_settings.GetPathBmp() + file;
        return true;
    }
    return false;
}

void SettingsReportSources::GetCharacteristics(CResult& result, BOOL allCaracts, CStringArray& names,
                                               CStringArray& values)
{
    // The characteristics read the catalogue's graphic values: the task is open meanwhile.
    // When it does not open, the request's own characteristics are still shown.
    CTaskCATX task;
    task.Open(m_settings.GetTask(), CTaskCATX::kDatabase, kQuantityVisibility, kInterfaceMode);
    const CStringArray* linesA = nullptr;
    const CStringArray* linesB = nullptr;
    const CWordArray* kinds = nullptr;
    result.GetDisplayLists(linesA, linesB, kinds, TRUE, FALSE, allCaracts);
    task.Close();
    names.Copy(*linesA);
    values.Copy(*linesB);
}

BOOL ComposeReport(const ReportInput& input, CReportEditor& visible, CReportEditor& work, ReportSources& sources)
{
    if (input.results == nullptr) return FALSE;
    // The report's own text starts a paragraph after the top part's last one.
    if (visible.InsertFile(input.partsFolder + "top.rtf", -1, -1)) appendText(visible, kLineEnd);

    const TableTitles titles;
    std::vector<CResult*> grouped, single;
    for (int i = 0; i < input.results->GetCount(); ++i)
        if (CResult* result = input.results->GetAt(i)) (result->GetGroup() != 0 ? grouped : single).push_back(result);

    // Group by group in the order of their first members; a group without data is left out
    // whole, its heading included.
    size_t next = 0;
    std::vector<bool> written(grouped.size(), false);
    bool firstGroup = true;
    while (next < grouped.size()) {
        const short group = grouped[next]->GetGroup();
        CResultData* data = groupDataOf(input, WORD(group));
        if (data != nullptr) {
            // Groups are pages of their own: a break between two groups.
            if (!firstGroup) {
                visible.SetCursorPos(-1, -1, 0);
                visible.InsertBreak(0);
            }
            firstGroup = false;
            appendText(visible, titles.group, true);
            appendText(visible, kLineEnd);
            CStringArray numbers, designations, quantities;
            data->GetArrays(numbers, designations, quantities);
            appendReferences(visible, work, titles, numbers, designations, quantities);
        }
        for (size_t i = next; i < grouped.size(); ++i) {
            if (written[i] || grouped[i]->GetGroup() != group) continue;
            written[i] = true;
            if (data != nullptr) appendResult(input, visible, work, sources, titles, *grouped[i]);
        }
        while (next < grouped.size() && written[next]) ++next;
    }
    if (!firstGroup && !single.empty()) {
        visible.SetCursorPos(-1, -1, 0);
        visible.InsertBreak(0);
    }
    for (CResult* result : single) {
        appendResult(input, visible, work, sources, titles, *result);
        appendText(visible, kLineEnd);
    }

    visible.InsertFile(input.partsFolder + "bottom.rtf", -1, -1);
    visible.SetOption(1);
    visible.SetCursorPos(0, 0, 0);
    return TRUE;
}

} // namespace cnavi
