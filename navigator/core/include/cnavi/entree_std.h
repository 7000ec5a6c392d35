// An entry point of a standard table (one value of its "GST_ENTR" column and the rows that
// carry it) and the steps that turn it into standard-attribute entries of a request: one
// 68-byte entry per attribute value, coded against the standard catalogue, with the
// choice 3. The class-wide standard context says which settings, table section, standard
// catalogue and search result those steps read; the query dialog sets it before each search
// fills its list, the configurator's rule files set the section and the catalogue "STD".
#pragma once

#include <afx.h>
#include <afxcoll.h>

#include <qryset/requete.h>

#include <vector>

class CResultStd;

// The entries being made, in order.
using StdEntryList = std::vector<StdAttrEntry>;

struct CatxStdAttributeRecord;

class CEntreeStd : public CObject {
public:
    explicit CEntreeStd(LPCSTR name, const CDWordArray* rows = nullptr);
    ~CEntreeStd() override = default;

    const CString& GetName() const { return m_strName; }
    const CDWordArray& GetRows() const { return m_rows; }
    // "<name>: (<rows>)", lower-cased.
    CString GetLabel() const;

    // ---- The standard context, class-wide ----
    // `table` is not owned: the search result the entry points were found in.
    static void SetStdContext(LPCSTR settingsFile, LPCSTR tableSection, LPCSTR catalogueCode, CResultStd* table);
    // What the configurator's rule files set: the section and the catalogue code.
    static void SetStdSection(LPCSTR tableSection, LPCSTR catalogueCode);

    // The entries of this entry point for the context table's selected attributes: a
    // criterion's own value first, else the values of the entry's rows. A new block of
    // `count` entries in `entries` (malloc'd, the caller's; untouched when 0); the count.
    WORD BuildStdAttributes(StdAttrEntry** entries, const CStringArray& criteriaNames,
                            const CStringArray& criteriaValues, LPCSTR catalogueContext) const;
    // The attribute's texts over the entry's rows, each once (a list's values one by one);
    // 0 and none when a row holds the any-value mark.
    int CollectEntryValues(LPCSTR attribute, CStringArray& values) const;

    // 1 when entries were added for the values, 0 when none was (the attribute has no
    // standard code, the catalogue does not know it, or no value is one of its values). A
    // coded attribute of kind 1 given all its values needs none: 1.
    static int AddAttrEntries(StdEntryList& list, LPCSTR attribute, const CStringArray& values, LPCSTR catalogueContext);
    static int AddCodedEntries(StdEntryList& list, const CatxStdAttributeRecord& info, const CStringArray& values,
                               LPCSTR catalogueContext);
    // Each value as the scaled integer of the attribute's kind (11 to 13 and 21 to 23: one
    // to three decimals, rounded half away from zero; 10 and 20 rounded to a whole; other
    // kinds the leading digits); a value past 32 bits gives no entry.
    static int AddNumericEntries(StdEntryList& list, const CatxStdAttributeRecord& info, const CStringArray& values);

private:
    static StdAttrEntry newEntry(const char* attributeCode);

    CString m_strName;
    CDWordArray m_rows;

    static CString s_strSettingsFile;
    static CString s_strTableSection;
    static CString s_strCatalogueCode;
    static CResultStd* s_pTable;
};
