// The dialog that creates and changes one part number: its record (part number,
// description, unit and quantities) and its characteristics in the article base, in one
// two-column grid.
#pragma once

#include <windows.h>

#include <afxwin.h>

#include <memory>
#include <vector>

#include "prdx/vista.h"
#include "xtra/caption_table.h"

class CDataGridWnd;

// The characteristics of part numbers that the article base describes: one grid row per
// characteristic whose type code is below 100, labelled and offered lists of values by an
// optional article data file (an ini file).
class BUSPLAN_EXPORT CPartCharacteristics {
public:
    // How a characteristic of type code `type` is edited and how much of its value is kept.
    struct Cell {
        UINT kind;         // 1 text, 2 integer, 4 real; 0xFFFF: the grid's default
        const char* mask;  // decimals shown by a real cell
        int kept;          // characters of the typed value kept (at most 31)
        bool number;       // a value longer than it keeps is refused, never cut
    };
    static Cell CellOf(WORD type);

    // The descriptions, in tables sized to the count the article base reports; 0 or the
    // article base's status.
    SHORT Describe(LONG catalogueNo);
    WORD Count() const { return m_nCount; }
    WORD Shown() const;
    // Labels and value lists from the article data file (none when `file` is empty); its
    // sections are named by the catalogue's and the article base's codes.
    void ReadDataFile(const char* file, const char* catalogueCode, const char* baseCode);
    // The rows from `firstRow` on, one per shown characteristic.
    void BuildRows(CDataGridWnd& grid, UINT firstRow) const;
    // A new part number: list cells show the default value text, other cells stay empty.
    void FillDefaults(CDataGridWnd& grid, UINT firstRow) const;
    // An existing part number: its values from the article base.
    void FillValues(CDataGridWnd& grid, UINT firstRow, LONG catalogueNo, const char* fabr,
                    const char* reference) const;
    // The 44-byte values to store, in the order of the descriptions asked again; false when
    // the article base no longer describes them, or with `badRow` set to the first row
    // whose number is longer than its type keeps.
    bool Collect(CDataGridWnd& grid, UINT firstRow, LONG catalogueNo, std::vector<BYTE>& values,
                 UINT& badRow) const;
    // Type code, label and value lists of a characteristic.
    WORD TypeOf(WORD index) const;
    const CString& LabelOf(WORD index) const { return m_labels[index]; }
    const CStringArray& DisplayTexts(WORD index) const { return m_lists[index]->display; }
    const CStringArray& StoredValues(WORD index) const { return m_lists[index]->stored; }
    int Preselected(WORD index) const { return m_lists[index]->preselected; }

private:
    struct ValueList {
        CStringArray display, stored;
        int preselected = 0;
    };
    const BYTE* description(WORD index) const;

    WORD m_nCount = 0;
    std::vector<BYTE> m_descriptions;
    std::vector<CString> m_labels;
    std::vector<std::unique_ptr<ValueList>> m_lists;
};

class BUSPLAN_EXPORT CPartNumberDlg : public CDialog {
public:
    CPartNumberDlg(const CMapStringToString* captions, CWnd* parent);
    ~CPartNumberDlg() override;

    void SetDatabase(VistaDb* db) { m_pDb = db; }
    void SetCatalogueNo(LONG number) { m_nCatalogueNo = number; }
    // The part number to modify; 0 creates one under the current owner of the part-number
    // set. After a create it holds the new record.
    void SetRecord(RdmAddr record) { m_record = record; }
    RdmAddr GetRecord() const { return m_record; }
    void SetFabrRecord(RdmAddr manufacturer) { m_fabrRecord = manufacturer; }
    void SetFamRecord(RdmAddr group) { m_famRecord = group; }
    CDataGridWnd* GetGrid() const { return m_pGrid; }
    const CStringArray& GetUnits() const { return m_units; }

    // The rows of the record; the characteristics follow.
    enum Row : UINT { partRow = 1, descriptionRow, unitRow, minimumRow, maximumRow, stepRow, batchRow, firstCharRow };

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void close(int result);
    void message(const char* key, UINT id);
    // Refuses the number of `row`: more digits than its row keeps.
    void tooManyDigits(UINT row);
    // The code of the manufacturer or group record at `address` (empty for 0); false when
    // it cannot be read.
    bool codeOf(RdmAddr address, CString& code) const;
    bool readQuantities(LONG values[4]);
    bool duplicate(const CString& fabr, const CString& reference) const;
    bool storeArticleData(const CString& fabr, const CString& fam, const CString& reference,
                          const CString& oldReference, const std::vector<BYTE>& values);

    CCaptionTable m_captions;
    VistaDb* m_pDb = nullptr;
    LONG m_nCatalogueNo = 0;
    RdmAddr m_record = 0;
    RdmAddr m_fabrRecord = 0;
    RdmAddr m_famRecord = 0;
    CDataGridWnd* m_pGrid = nullptr;
    CPartCharacteristics m_characteristics;
    CStringArray m_units;
};
