// The motor-starter assistants' selection tables: standard tables in the assistant's
// "TABLE\" folder queried with criteria that the inheritance files built. A first table
// names the selection table and the schema; the selection table's row gives the references
// of one solution ("REF_" attributes), their quantities ("QUANTITE") and a result value
// ("RES_"); "SERIED.SDC" and "CLASSE20.SDC" beside it substitute series-D references and
// class-20 thermal relays.
#pragma once

#include <afx.h>
#include <afxcoll.h>

namespace cnavi {

// The criteria of a query: parallel lists of attribute names, operator codes (only the low
// byte is used) and values. A name appears at most once.
struct CriteriaList {
    CStringArray names;
    CWordArray operators;
    CStringArray values;

    // The position of `name`, or -1.
    int Find(LPCSTR name) const;
    void RemoveAll();
};

// How many rows a query found: none, exactly one, more than one.
enum MatchCount { kNoMatch = 0, kOneMatch = 1, kManyMatches = 2 };

// Runs the criteria on the table `file` (a value's first comma read as a point) and hands out
// the table's attribute names and one row of its values: the first, or with `secondRow` the
// second when more than one matched. 1 when the query ran; 0 without criteria, for a table
// without attributes or a query that cannot be attached to it.
int QueryStdTable(LPCSTR file, const CriteriaList* criteria, CStringArray& names, CStringArray& row, BOOL secondRow,
                  int& matchCount);

// The references and quantities of the selection table's row for the criteria, with its
// result value; with `serieD` the references of "SERIED.SDC" beside it replace theirs, with
// `classe20` the thermal relay of "CLASSE20.SDC" replaces the row's. 1 when a row was found.
int SelectTableRow(LPCSTR file, const CriteriaList* criteria, CStringArray& quantities, CStringArray& references,
                   CString& resultValue, BOOL secondRow, BOOL serieD, BOOL classe20, int& matchCount);

// The "TABLE" and "SCHEMA" values of the association table's row; `bothFound` 1 when the row
// held both. 1 when the query ran.
int FindTableAndSchema(LPCSTR file, const CriteriaList* criteria, CString& tableName, CString& schemaName,
                       int& bothFound);

// The file `name` in the folder of `path` (up to and including its last backslash or slash).
CString FileBesidePath(LPCSTR path, LPCSTR name);

} // namespace cnavi
