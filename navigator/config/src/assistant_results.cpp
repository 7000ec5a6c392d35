// From a selection row's references to results (see assistant_results.h).
#include "cnavi/config/assistant_results.h"

#include <cstring>
#include <memory>

#include "catx/catx_exports.h"
#include "catx/catx_standard_model.h"
#include "cnavi/config/gest_result.h"
#include "cnavi/config/selection_tables.h"
#include "cnavi/configur.h"
#include "cnavi/consult_catx.h"
#include "cnavi/entree_std.h"
#include "cnavi/mm_base.h"
#include "cnavi/mm_node.h"
#include "cnavi/result.h"

namespace cnavi {

namespace {

constexpr int kLongestLine = 1023;
constexpr int kAttributeText = 4096;
// Attribute types the standard catalogue codes by value; the others are numbers.
constexpr BYTE kLastCodedType = 2;

CString resultsProfileText(LPCSTR file, LPCSTR section, LPCSTR key)
{
    char text[kAttributeText] = {};
    ::GetPrivateProfileString(section, key, "", text, sizeof text, file);
    return text;
}

// The items of a list separated by `separator` (the last needs none; empty items kept).
CStringArray& splitItems(const CString& text, char separator, CStringArray& items)
{
    items.RemoveAll();
    int start = 0;
    for (int at; (at = text.Find(separator, start)) >= 0; start = at + 1) items.Add(text.Mid(start, at - start));
    if (start < text.GetLength()) items.Add(text.Mid(start));
    return items;
}

// The text without any of `unwanted`.
CString without(const CString& text, char unwanted)
{
    CString kept;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] != unwanted) kept += text[i];
    return kept;
}

CatxStdAttrEntry asCatalogueEntry(const StdAttrEntry& e)
{
    CatxStdAttrEntry c{};
    std::memcpy(c.catStdCode, e.catStdCode, sizeof c.catStdCode);
    std::memcpy(c.familyId, e.familyId, sizeof c.familyId);
    std::memcpy(c.attributeId, e.attributeId, sizeof c.attributeId);
    c.valAttrId = e.valAttrId;
    c.choice = e.choice;
    c.valMin = e.valMin;
    c.valMax = e.valMax;
    std::memcpy(c.value, e.value, sizeof c.value);
    return c;
}

// The label of a built result: its first model's name, else its first part number.
CString resultLabel(const CResult& result)
{
    const CRequete* request = result.GetRequest();
    if (request == nullptr) return CString();
    if (const CatxModelEntry* model = request->GetModel(0))
        return CString(model->name, int(strnlen(model->name, sizeof model->name)));
    if (const CatxRefEntry* part = request->GetPartModel(0))
        return CString(part->code, int(strnlen(part->code, sizeof part->code)));
    return CString();
}

// A reference of the catalogue, completed by the control circuit's line of "refdef.txt".
CResult* resultOfReference(CWnd* dialog, CGestResult& builder, int quantity, CString reference,
                           const CString& refdefFile, LPCSTR controlCircuit, CStringArray& prefixes)
{
    reference = without(reference, ' ');
    CString line;
    const bool found = FindRefDefLine(refdefFile, controlCircuit, reference, line) != 0;
    if (reference.IsEmpty() || reference[reference.GetLength() - 1] != '*') reference += '*';
    prefixes.Add(reference.Left(reference.Find('*')));
    CResult* result = CreateResultFromReference(dialog, builder, quantity, found ? line : reference, FALSE);
    if (result != nullptr) result->SetLabel(reference);
    return result;
}

// A product described by standard attributes: its entry point and attributes in "ptentree.txt".
CResult* resultOfEntryPoint(CWnd* dialog, CGestResult& builder, CConfigur* settings, const CString& reference,
                            LPCSTR ptentreePath)
{
    CString entryPoint, code;
    ReadEntryPoint(ptentreePath, reference, entryPoint);
    CTaskCATX task;
    if (settings != nullptr)
        task.Open(settings->GetTask(), CTaskCATX::kDatabase, WORD(settings->GetQtyVisMode()),
                  WORD(settings->GetCatInterfaceMode()));
    std::vector<StdAttrEntry> attributes;
    ReadStdAttributes(ptentreePath, reference, attributes, code);
    task.Close();
    return CreateResultFromEntryPoint(dialog, builder, settings, entryPoint, attributes, code, FALSE);
}

} // namespace

void ReadEntryPoint(LPCSTR file, LPCSTR section, CString& entryPoint)
{
    entryPoint = resultsProfileText(file, section, "POINT_ENTREE");
}

void ReadStdAttributes(LPCSTR file, LPCSTR section, std::vector<StdAttrEntry>& entries, CString& code)
{
    CStringArray items, fields;
    splitItems(resultsProfileText(file, section, "ATTRIBUT"), ';', items);
    entries.assign(size_t(items.GetSize()), StdAttrEntry{});
    for (int i = 0; i < items.GetSize(); ++i) {
        splitItems(items[i], ':', fields);
        while (fields.GetSize() < 4) fields.Add("");
        if (i == 0) code = fields[3];
        std::vector<StdAttrEntry> found;
        if (QueryStdAttribute(found, fields[0], fields[1], fields[2], fields[3]) && !found.empty())
            entries[size_t(i)] = found.front();
    }
}

int QueryStdAttribute(std::vector<StdAttrEntry>& list, LPCSTR attribute, LPCSTR name, LPCSTR context, LPCSTR value)
{
    CEntreeStd::SetStdSection(context, "STD");
    CatxStdAttributeRecord info = {};
    if (CATX_StdInqAttrInfo("STD", attribute, &info) != 0) return 0;
    CEntreeStd entry(name);
    CStringArray values;
    values.Add(value != nullptr ? value : "");
    return info.type <= kLastCodedType ? entry.AddCodedEntries(list, info, values, context)
                                       : entry.AddNumericEntries(list, info, values);
}

int FindRefDefLine(LPCSTR file, LPCSTR sectionLine, LPCSTR key, CString& line)
{
    CStdioFile text;
    if (file == nullptr || key == nullptr || !text.Open(file, CFile::modeRead | CFile::shareDenyWrite | CFile::typeText))
        return 0;
    bool inSection = sectionLine == nullptr || sectionLine[0] == '\0';
    int found = 0;
    try {
        CString read;
        while (!found && text.ReadString(read)) {
            read = without(read, '\r');
            read = read.Left(kLongestLine);
            if (!inSection) inSection = read == sectionLine;
            else if (read.Find(key) >= 0) {
                line = read;
                found = 1;
            }
        }
    } catch (CFileException* e) {  // a folder, or a device that refuses to be read
        e->Delete();
    }
    text.Close();
    return found;
}

CResult* CreateResultFromReference(CWnd* dialog, CGestResult& builder, int quantity, const CString& reference,
                                   BOOL edit)
{
    CString partNumber = reference, catalogueCode;
    std::unique_ptr<CResult> result(builder.CreateFromReference(quantity, partNumber, catalogueCode));
    if (result == nullptr) return nullptr;
    if (edit) {
        int changed = 0;
        if (builder.ModifyResult(dialog, result.get(), changed, nullptr, 0, nullptr) != IDOK) return nullptr;
    } else {
        builder.UpdateResult(result.get(), nullptr, 0, nullptr);
    }
    return result.release();
}

CResult* CreateResultFromEntryPoint(CWnd* dialog, CGestResult& builder, CConfigur* settings, LPCSTR entryPoint,
                                    const std::vector<StdAttrEntry>& attributes, LPCSTR code, BOOL edit)
{
    if (settings == nullptr || entryPoint == nullptr || entryPoint[0] == '\0') return nullptr;
    CObArray& bases = *settings->GetBases();
    for (int i = 0; i < bases.GetSize(); ++i) {
        CMMNode node(static_cast<CMMBase*>(bases[i])->GetHandle(), entryPoint);
        if (!node.IsValid()) continue;
        std::unique_ptr<CResult> result(builder.CreateFromNode(node));
        if (result == nullptr) return nullptr;
        std::vector<CatxStdAttrEntry> catalogueEntries;
        for (const StdAttrEntry& e : attributes) catalogueEntries.push_back(asCatalogueEntry(e));
        int changed = 0;
        if (edit) {
            if (builder.ModifyResult(dialog, result.get(), changed, catalogueEntries.data(), int(catalogueEntries.size()),
                                     code) != IDOK)
                return nullptr;
        } else {
            builder.UpdateResult(result.get(), catalogueEntries.data(), int(catalogueEntries.size()), code);
        }
        return result.release();
    }
    return nullptr;
}

// Contract: `results`, `labels` and `prefixes` are appended to; the labels follow the
// results in order (a reference that made no result has neither).
void BuildAssistantResults(CWnd* dialog, CConfigur* settings, const CStringArray& quantities,
                           const CStringArray& references, CStringArray& labels, CStringArray& prefixes,
                           CObArray& results, LPCSTR ptentreePath, LPCSTR controlCircuit)
{
    CGestResult builder(settings, dialog);
    const CString refdefFile = FileBesidePath(ptentreePath, "refdef.txt");
    const int firstNew = int(results.GetSize());
    for (int i = 0; i < references.GetSize(); ++i) {
        const CString& reference = references[i];
        if (reference == "-") continue;
        const int quantity = i < quantities.GetSize() ? std::atoi(quantities[i]) : 1;
        CResult* result = reference.Find("NS") < 0
                              ? resultOfReference(dialog, builder, quantity, reference, refdefFile, controlCircuit, prefixes)
                              : resultOfEntryPoint(dialog, builder, settings, reference, ptentreePath);
        if (result != nullptr) results.Add(result);
    }
    for (int i = firstNew; i < results.GetSize(); ++i) labels.Add(resultLabel(*static_cast<CResult*>(results[i])));
}

} // namespace cnavi
