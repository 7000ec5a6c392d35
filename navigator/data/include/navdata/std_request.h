// A standard-table request without the dialog: a table, a query of attribute = value
// pairs, the result of the request, and the standard attributes of one entry point of
// that result (its "GST_ENTR" value).
#pragma once

#include "navdata/std_query.h"

// One standard attribute of an entry point, handed to callers as these 52 bytes:
//   offset  size  field
//   0       20    standard code ("STANDARD" of the attribute's settings section, at most 9
//                 characters), NUL-terminated
//   20      32    value text, NUL-terminated, at most 31 characters
struct StdEntryRecord {
    char code[20];
    char value[32];
};
static_assert(sizeof(StdEntryRecord) == 52, "the entry record is 52 bytes");

// No run-time class of its own. The session operations fill the table, the query, the
// criteria lists, the settings-file name and the result; the entries are this class's.
class CReqTbStd : public CObject {
public:
    CReqTbStd() : m_query(&m_table) {}
    ~CReqTbStd() override;

    // Fills the entries of an entry point: TRUE when it is already the current one
    // (nothing recomputed), else FALSE after computing them.
    BOOL LookupEntry(LPCTSTR entryPoint);
    int GetEntryCount() const { return m_entries.GetSize(); }
    const StdEntryRecord* GetEntry(int index) const;
    // Replaces the result (owned).
    void SetResult(CResultStd* result);

    CCatStd m_table;
    CQueryStd m_query;
    CString m_strEntryPoint;
    CStringArray m_criteriaNames;
    CStringArray m_criteriaValues;
    CPtrArray m_entries;
    CString m_strSettingsFile;
    CResultStd* m_pResult = nullptr;

private:
    void deleteEntries();
    void addEntry(const char* code, const CString& value);
};
