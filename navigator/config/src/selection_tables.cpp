// The assistants' selection tables (see selection_tables.h).
#include "cnavi/config/selection_tables.h"

#include <algorithm>
#include <memory>

#include "navdata/std_query.h"

namespace cnavi {

namespace {

const char kSerieDTable[] = "SERIED.SDC";
const char kClasse20Table[] = "CLASSE20.SDC";
const char kThermalRelay[] = "REF_RELAIS THERMIQUE";

// A catalogue number's decimal comma: the first "," reads as ".".
CString withDecimalPoint(const CString& value)
{
    CString text = value;
    const int comma = text.Find(',');
    if (comma >= 0) text.SetAt(comma, '.');
    return text;
}

// The value of the attribute `name` in the row, or empty; `found` tells whether it was there.
CString valueOf(const CStringArray& names, const CStringArray& row, LPCSTR name, bool* found = nullptr)
{
    for (int i = 0; i < names.GetSize() && i < row.GetSize(); ++i)
        if (names[i] == name) {
            if (found != nullptr) *found = true;
            return row[i];
        }
    if (found != nullptr) *found = false;
    return CString();
}

// Series-D references: every "REF_" value takes the series-D row's value of the same name.
void substituteSerieD(LPCSTR file, const CriteriaList* criteria, BOOL secondRow, const CStringArray& names,
                      CStringArray& row)
{
    CStringArray serieNames, serieRow;
    int matches = kNoMatch;
    if (!QueryStdTable(FileBesidePath(file, kSerieDTable), criteria, serieNames, serieRow, secondRow, matches) ||
        serieRow.GetSize() == 0)
        return;
    for (int i = 0; i < names.GetSize() && i < row.GetSize(); ++i) {
        if (names[i].Find("REF_") < 0) continue;
        bool found = false;
        const CString value = valueOf(serieNames, serieRow, names[i], &found);
        if (found) row[i] = value;
    }
}

// A class-20 thermal relay in place of the row's, when "CLASSE20.SDC" has exactly one row for it.
void substituteClasse20(LPCSTR file, const CStringArray& names, CStringArray& row)
{
    for (int i = 0; i < names.GetSize() && i < row.GetSize(); ++i) {
        if (names[i] != kThermalRelay) continue;
        CriteriaList relay;
        relay.names.Add(kThermalRelay);
        relay.operators.Add(STD_OP_EQUAL);
        relay.values.Add(row[i]);
        CStringArray classNames, classRow;
        int matches = kNoMatch;
        if (QueryStdTable(FileBesidePath(file, kClasse20Table), &relay, classNames, classRow, FALSE, matches) &&
            matches == kOneMatch && classRow.GetSize() > 1 && !classRow[1].IsEmpty())
            row[i] = classRow[1];
        return;
    }
}

} // namespace

int CriteriaList::Find(LPCSTR name) const
{
    for (int i = 0; i < names.GetSize(); ++i)
        if (names[i] == name) return i;
    return -1;
}

void CriteriaList::RemoveAll()
{
    names.RemoveAll();
    operators.RemoveAll();
    values.RemoveAll();
}

CString FileBesidePath(LPCSTR path, LPCSTR name)
{
    const CString p = path != nullptr ? path : "";
    const int slash = std::max(p.ReverseFind('\\'), p.ReverseFind('/'));
    return p.Left(slash + 1) + (name != nullptr ? name : "");
}

// Contract: the row handed out is the table's whole row, in the order of `names`; the query
// and its result live for this call only.
int QueryStdTable(LPCSTR file, const CriteriaList* criteria, CStringArray& names, CStringArray& row, BOOL secondRow,
                  int& matchCount)
{
    if (criteria == nullptr) return 0;
    CCatStd table;
    if (!table.Open(file)) return 0;
    names.RemoveAll();
    if (table.GetAttributeNames(names) <= 0) return 0;
    auto query = std::make_unique<CQueryStd>();
    if (!query->Attach(&table)) return 0;
    query->BuildIndex();
    const int n = std::min({criteria->names.GetSize(), criteria->operators.GetSize(), criteria->values.GetSize()});
    for (int i = 0; i < n; ++i)
        query->AddCriterion(criteria->names[i], BYTE(criteria->operators[i] & 0xFF), withDecimalPoint(criteria->values[i]));
    auto result = std::make_unique<CResultStd>(query.get(), &names);
    result->Execute();
    const int rows = result->GetResultSize();
    row.RemoveAll();
    if (rows == 0) {
        matchCount = kNoMatch;
    } else if (rows == 1) {
        result->GetRow(0, row);
        matchCount = kOneMatch;
    } else {
        result->GetRow(secondRow ? 1 : 0, row);
        matchCount = kManyMatches;
    }
    return 1;
}

// Contract: `quantities` and `references` get one entry per "REF_" attribute in table order
// (a "-" reference marks a place without product); each quantity is the "QUANTITE" value
// met since the previous reference, else "1".
int SelectTableRow(LPCSTR file, const CriteriaList* criteria, CStringArray& quantities, CStringArray& references,
                   CString& resultValue, BOOL secondRow, BOOL serieD, BOOL classe20, int& matchCount)
{
    CStringArray names, row;
    if (!QueryStdTable(file, criteria, names, row, secondRow, matchCount) || row.GetSize() == 0) return 0;
    if (serieD) substituteSerieD(file, criteria, secondRow, names, row);
    if (classe20) substituteClasse20(file, names, row);
    CString pending = "1";
    for (int i = 0; i < names.GetSize() && i < row.GetSize(); ++i) {
        if (names[i].Find("REF_") >= 0) {
            references.Add(row[i]);
            quantities.Add(pending);
            pending = "1";
        } else if (names[i] == "QUANTITE") {
            pending = row[i];
        } else if (names[i].Find("RES_") >= 0) {
            resultValue = row[i];
        }
    }
    return 1;
}

int FindTableAndSchema(LPCSTR file, const CriteriaList* criteria, CString& tableName, CString& schemaName,
                       int& bothFound)
{
    CStringArray names, row;
    int matches = kNoMatch;
    if (!QueryStdTable(file, criteria, names, row, FALSE, matches)) return 0;
    bool hasTable = false, hasSchema = false;
    const CString table = valueOf(names, row, "TABLE", &hasTable);
    const CString schema = valueOf(names, row, "SCHEMA", &hasSchema);
    if (hasTable) tableName = table;
    if (hasSchema) schemaName = schema;
    bothFound = hasTable && hasSchema ? 1 : 0;
    return 1;
}

} // namespace cnavi
