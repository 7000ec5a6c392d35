// The standard-table inquiries: tables and attributes the settings file declares, the
// values of a table's column or of a standard attribute, and requests of attribute = value
// criteria whose entry points and standard attributes a caller reads without a window.
#include "cnavi/session.h"

#include "cnavi/consult_catx.h"
#include "cnavi/nav_utils.h"
#include "fixed_text.h"

#include <catx/catx_exports.h>

#include <cstring>
#include <memory>
#include <vector>

using cnavi::PutField;

namespace {

constexpr LPCSTR kEntryPointAttribute = "GST_ENTR";
constexpr LPCSTR kStandardCatalogue = "STD";
constexpr LPCSTR kStandardTask = "CNAVI";
constexpr short kMoreThanCapacity = 300;
// Longest values the settings are read with (the size of the Part's buffers, less one).
constexpr int kLongestPath = 259, kLongestStandardName = 15;

CString setting(LPCSTR file, LPCSTR section, LPCSTR key, LPCSTR defaultText = "")
{
    CString value;
    cnavi::IniGetString(file, value, section, key, defaultText);
    return value;
}

// 1 for "COMBO", 2 for "EDIT", 0 for anything else.
WORD formOf(const CString& form) { return form == "COMBO" ? 1 : form == "EDIT" ? 2 : 0; }

// The display text of a value: the key <value> of the attribute's section, else the value.
CString displayText(LPCSTR file, LPCSTR attribute, const CString& value)
{
    return setting(file, attribute, value, value);
}

// The label, unit, way and form of an attribute the standard catalogue describes; the
// label stays as it was when LIBELLE is empty.
void describeFromCatalogue(LPCSTR file, LPCSTR attribute, const CatxStdAttributeRecord& info, CnaviAttrRecord& record)
{
    const CString label = setting(file, attribute, "LIBELLE");
    if (!label.IsEmpty()) PutField(record.label, label);
    PutField(record.unit, cnavi::FixedText(info.unit));
    record.way = WORD(cnavi::IniGetInt(file, attribute, "WAY", 0));
    record.form = formOf(setting(file, attribute, "FORME"));
}

} // namespace

int CSession::OpenReqTbStd(CReqTbStd** handle)
{
    if (handle == nullptr) return 1;
    auto* request = new CReqTbStd;
    request->m_strSettingsFile = m_config.GetIniFile();
    *handle = request;
    return 1;
}

int CSession::CloseReqTbStd(CReqTbStd* handle)
{
    delete handle;
    return 1;
}

// Contract: -1 when the table section has no PATH; else 1 with its name and NAME.
int CSession::InqTbStdInfo(LPCSTR table, CnaviTableRecord* record)
{
    const CString& file = m_config.GetIniFile();
    if (setting(file, table, "PATH").IsEmpty()) return -1;
    if (record != nullptr) {
        PutField(record->name, table);
        PutField(record->label, setting(file, table, "NAME"));
    }
    return 1;
}

// Contract: NB_ATTR of the table; each record given gets ATTRi's name, label (the name when
// LIBELLE is empty), unit, way and, for COMBO or EDIT only, its form.
int CSession::InqTbStdAttr(LPCSTR table, CnaviAttrRecord* records)
{
    const CString& file = m_config.GetIniFile();
    const int count = cnavi::IniGetInt(file, table, "NB_ATTR", 0);
    if (records == nullptr) return count;
    for (int i = 0; i < count; ++i) {
        CnaviAttrRecord& record = records[i];
        CString key;
        key.Format("ATTR%d", i + 1);
        const CString name = setting(file, table, key);
        PutField(record.name, name);
        const CString label = setting(file, name, "LIBELLE");
        PutField(record.label, label.IsEmpty() ? name : label);
        PutField(record.unit, setting(file, name, "UNIT"));
        record.way = WORD(cnavi::IniGetInt(file, name, "WAY", 0));
        if (const WORD form = formOf(setting(file, name, "FORME")); form != 0) record.form = form;
    }
    return count;
}

// Contract: 1 with the catalogue's description of each of the first `count` records' names;
// -2 when the catalogue task does not open or an attribute is unknown.
int CSession::InqTbStdMultiAttrInfo(WORD count, CnaviAttrRecord* records)
{
    const CString& file = m_config.GetIniFile();
    CTaskCATX task;
    if (openSettingsTask(task) < 0) return -2;
    for (WORD i = 0; records != nullptr && i < count; ++i) {
        CnaviAttrRecord& record = records[i];
        const CString name = cnavi::FixedText(record.name);
        CatxStdAttributeRecord info = {};
        if (CATX_StdInqAttrInfo(setting(file, name, "CODE", kStandardCatalogue), name, &info) != 0) {
            task.Close();
            return -2;
        }
        describeFromCatalogue(file, name, info, record);
    }
    task.Close();
    return 1;
}

// Contract: 1 with the attribute's name, label (its own name when LIBELLE is empty), unit
// from the catalogue, way and form; -2 when the task or the attribute is not found.
int CSession::InqTbStdAttrInfo(LPCSTR attribute, CnaviAttrRecord* record)
{
    const CString& file = m_config.GetIniFile();
    const CString name = attribute != nullptr ? attribute : "";
    CTaskCATX task;
    if (openSettingsTask(task) < 0) return -2;
    CatxStdAttributeRecord info = {};
    const short answer = CATX_StdInqAttrInfo(setting(file, name, "CODE", kStandardCatalogue), name, &info);
    task.Close();
    if (answer != 0) return -2;
    if (record != nullptr) {
        PutField(record->name, name);
        PutField(record->label, name);
        describeFromCatalogue(file, name, info, *record);
    }
    return 1;
}

// Contract: 1 with the values of the standard attribute STANDARD names (its own name by
// default) in the catalogue "STD", each with its display text; `count` their number; -2
// when they are more than `max`; -1 when the catalogue has none.
int CSession::InqTbStdAttrVal(LPCSTR attribute, WORD max, WORD* count, CnaviValueEntry* values)
{
    const CString& file = m_config.GetIniFile();
    const CString name = attribute != nullptr ? attribute : "";
    CString standard = setting(file, name, "STANDARD").Left(kLongestStandardName);
    if (standard.IsEmpty()) standard = name;
    CTaskCATX task;
    task.Open(kStandardTask, CTaskCATX::kDatabase, WORD(m_config.GetQtyVisMode()), WORD(m_config.GetCatxModeInterface()));
    short n = 0;
    short answer = CATX_StdInqAttrVal(nullptr, kStandardCatalogue, standard, 0, &n, nullptr);
    if ((answer != 0 && answer != kMoreThanCapacity) || n <= 0) {
        task.Close();
        return -1;
    }
    if (count != nullptr) *count = WORD(n);
    if (max < n) {
        task.Close();
        return -2;
    }
    std::vector<CatxStdValueRecord> read(static_cast<size_t>(n));
    short filled = 0;
    answer = CATX_StdInqAttrVal(nullptr, kStandardCatalogue, standard, n, &filled, read.data());
    task.Close();
    if (answer != 0 || filled != n) return -1;
    for (short i = 0; values != nullptr && i < n; ++i) {
        const CString value = cnavi::FixedText(read[size_t(i)].text);
        PutField(values[i].value, value);
        PutField(values[i].display, displayText(file, name, value));
    }
    return 1;
}

// Contract: 0 when the table does not open; else 1 with `count` the number of distinct
// values of the column and the first `max` of them (ascending) with their display texts.
int CSession::InqTbAttrVal(LPCSTR table, LPCSTR attribute, WORD max, WORD* count, CnaviValueEntry* values)
{
    const CString& file = m_config.GetIniFile();
    CCatStd standardTable;
    const CString path = setting(file, table, "PATH");
    if (path.IsEmpty() || !standardTable.Open(path)) return 0;
    const int column = standardTable.GetAttrIndex(attribute);
    DWORD total = 0;
    CString value;
    for (BOOL first = TRUE; column >= 0 && standardTable.GetNextValue(column, value, first); first = FALSE) {
        if (values != nullptr && total < max) {
            PutField(values[total].value, value);
            PutField(values[total].display, displayText(file, attribute, value));
        }
        ++total;
    }
    if (count != nullptr) *count = WORD(std::min<DWORD>(total, 0xFFFF));
    standardTable.Close();
    return 1;
}

// Contract: 1 with the handle's result the rows of the table that meet every criterion
// (attribute = value), ATTR1..ATTR<NB_ATTR> selected; -1 when the table does not open (the
// previous result stays). The criteria of an earlier request are replaced, not added to.
int CSession::SetTbStdReq(CReqTbStd* handle, LPCSTR table, WORD n, const CnaviCriterion* criteria)
{
    if (handle == nullptr) return -1;
    const CString& file = m_config.GetIniFile();
    handle->m_strEntryPoint.Empty();
    const CString path = setting(file, table, "PATH").Left(kLongestPath);
    handle->m_criteriaNames.RemoveAll();
    handle->m_criteriaValues.RemoveAll();
    // An empty path would reopen the table of the previous request.
    if (path.IsEmpty() || !handle->m_table.Open(path)) return -1;
    handle->m_query.Attach(&handle->m_table);
    while (handle->m_query.GetCriterionCount() > 0) handle->m_query.RemoveCriterion(0);
    for (WORD i = 0; criteria != nullptr && i < n; ++i) {
        const CString name = cnavi::FixedText(criteria[i].name), value = cnavi::FixedText(criteria[i].value);
        handle->m_query.AddCriterion(name, STD_OP_EQUAL, value);
        handle->m_criteriaNames.Add(name);
        handle->m_criteriaValues.Add(value);
    }
    auto* result = new CResultStd(&handle->m_query);
    CStringArray selected;
    const int attributes = cnavi::IniGetInt(file, table, "NB_ATTR", 0);
    for (int i = 1; i <= attributes; ++i) {
        CString key;
        key.Format("ATTR%d", i);
        selected.Add(setting(file, table, key));
    }
    result->SelectAttributes(selected);
    result->Execute();
    handle->SetResult(result);
    return 1;
}

// Contract: 1 with `count` the distinct entry points of the request's rows and their texts;
// -2 when they are more than `max`; before any request, count 0 and -1.
int CSession::InqTbStdReqResult(CReqTbStd* handle, WORD max, WORD* count, CnaviEntryText* texts)
{
    if (handle == nullptr || handle->m_pResult == nullptr) {
        if (count != nullptr) *count = 0;
        return -1;
    }
    CStringArray names;
    names.Add(kEntryPointAttribute);
    CResultStd entryPoints(handle->m_pResult, &names);
    entryPoints.Execute();
    const WORD rows = entryPoints.GetRowCount();
    if (count != nullptr) *count = rows;
    if (max < rows) return -2;
    CStringArray cells;
    for (WORD i = 0; texts != nullptr && i < rows; ++i)
        PutField(texts[i].text, entryPoints.GetRow(i, cells) && cells.GetSize() > 0 ? LPCSTR(cells[0]) : "");
    return 1;
}

// Contract: 1 with `count` the standard-attribute entries of the entry point and the
// entries; -2 when they are more than `max`; before any request, count 0 and -1.
int CSession::GetAttrTbStdReqResult(CReqTbStd* handle, LPCSTR entryPoint, WORD max, WORD* count, StdEntryRecord* entries)
{
    if (handle == nullptr || handle->m_pResult == nullptr) {
        if (count != nullptr) *count = 0;
        return -1;
    }
    handle->LookupEntry(entryPoint);
    const int n = handle->GetEntryCount();
    if (count != nullptr) *count = WORD(n);
    if (max < n) return -2;
    for (int i = 0; entries != nullptr && i < n; ++i) entries[i] = *handle->GetEntry(i);
    return 1;
}
