// Queries and results over standard tables. A query (`CQueryStd`) selects rows by
// criteria (attribute, operator, value) through the attribute key index; a result
// (`CResultStd`) keeps one row per distinct combination of chosen attributes. Both are
// `CCatStd` objects attached to a table, a query or a result, and answer names, types and
// rows from the root table. Positions and counts are 32-bit inside; a count handed out as
// 16 bits is capped at 65,535.
#pragma once

#include <cstdint>

#include "navdata/std_key_index.h"
#include "navdata/std_table.h"

// A result keeps at most this many rows.
constexpr int STD_RESULT_MAX_ROWS = 0x3FFF;

// One criterion: a column, an operator and a value kept upper-cased.
class CCritStd : public CObject {
    DECLARE_DYNAMIC(CCritStd)
public:
    CCritStd(short column, BYTE op) : m_nColumn(column), m_nOperator(op) {}
    void Serialize(CArchive&) override {}
    virtual int GetType() const = 0;
    // TRUE when the value changed.
    virtual BOOL SetValue(LPCTSTR value) = 0;
    // The column, the operator and the key the key index compares with.
    virtual void Get(short& column, BYTE& op, const void*& key) const = 0;
    const CString& GetValueText() const { return m_strValue; }

protected:
    // Keeps the text upper-cased; TRUE when it differs from the one kept.
    BOOL keepText(LPCTSTR value);

    short m_nColumn;
    BYTE m_nOperator;
    CString m_strValue;
};

class CCritStdInt : public CCritStd {
    DECLARE_DYNAMIC(CCritStdInt)
public:
    CCritStdInt(short column, BYTE op, LPCTSTR value) : CCritStd(column, op) { SetValue(value); }
    int GetType() const override { return STD_TYPE_INT; }
    BOOL SetValue(LPCTSTR value) override;
    void Get(short& column, BYTE& op, const void*& key) const override;

private:
    int32_t m_nValue = 0;
};

class CCritStdReal : public CCritStd {
    DECLARE_DYNAMIC(CCritStdReal)
public:
    CCritStdReal(short column, BYTE op, LPCTSTR value) : CCritStd(column, op) { SetValue(value); }
    int GetType() const override { return STD_TYPE_REAL; }
    BOOL SetValue(LPCTSTR value) override;
    void Get(short& column, BYTE& op, const void*& key) const override;

private:
    double m_dValue = 0;
};

class CCritStdText : public CCritStd {
    DECLARE_DYNAMIC(CCritStdText)
public:
    CCritStdText(short column, BYTE op, LPCTSTR value) : CCritStd(column, op) { SetValue(value); }
    int GetType() const override { return STD_TYPE_TEXT; }
    BOOL SetValue(LPCTSTR value) override { return keepText(value); }
    void Get(short& column, BYTE& op, const void*& key) const override;
};

// The criterion kind for an attribute type: integer, real, anything else text.
CCritStd* StdNewCriterion(BYTE attributeType, short column, BYTE op, LPCTSTR value);

// Rows chosen from a table; reports CCatStd's run-time class, having none of its own.
class CRowSetStd : public CCatStd {
public:
    CRowSetStd() = default;
    explicit CRowSetStd(LPCTSTR path) : CCatStd(path) {}
    explicit CRowSetStd(CCatStd* parent) : CCatStd(parent) {}
    ~CRowSetStd() override;
    void Serialize(CArchive& ar) override;
    BOOL IsTable() const override { return FALSE; }

    virtual BOOL Execute() = 0;
    virtual CDWordArray* GetRows();
    virtual CDWordArray* GetSourceRows() = 0;
    // 16-bit as handed out: capped at 65,535, never wrapped.
    virtual WORD GetRowCount();
    virtual BOOL GetRow(int index, CStringArray& cells);
    virtual BOOL ExecuteWith(void*, void*) { return Execute(); }
    virtual long GetRowNumber(int index);

    // The number of result rows, 32-bit.
    int GetResultSize();
    BOOL IsResultValid() const { return m_bResultValid; }

protected:
    // The parent when it is a query or a result.
    CRowSetStd* parentRowSet() const;
    // A byte list in the archive: its count (as in the index header), then the bytes.
    static void storeBytes(CArchive& ar, const CByteArray& bytes);
    static void loadBytes(CArchive& ar, CByteArray& bytes);

    BOOL m_bResultValid = FALSE;
    CDWordArray* m_pSourceRows = nullptr;
    CDWordArray* m_pResultRows = nullptr;
};

class CQueryStd : public CRowSetStd {
    DECLARE_SERIAL(CQueryStd)
public:
    CQueryStd() = default;
    explicit CQueryStd(LPCTSTR path) : CRowSetStd(path) {}
    explicit CQueryStd(CCatStd* parent) : CRowSetStd(parent) {}
    ~CQueryStd() override;
    void Serialize(CArchive& ar) override;
    BOOL BuildIndex() override;
    BOOL Execute() override;
    CDWordArray* GetSourceRows() override { return GetRows(); }

    int AddCriterion(int column, BYTE op, LPCTSTR value);
    int AddCriterion(LPCTSTR attributeName, BYTE op, LPCTSTR value);
    BOOL GetCriterion(int index, int& column, BYTE& op, CString& value) const;
    void RemoveCriterion(int index);
    int GetCriterionCount() const { return m_criteria.GetSize(); }

private:
    void removeAllCriteria();

    CObArray m_criteria;
    CByteArray m_connectors;
};

class CResultStd : public CRowSetStd {
    DECLARE_SERIAL(CResultStd)
public:
    CResultStd() = default;
    explicit CResultStd(LPCTSTR path) : CRowSetStd(path) {}
    CResultStd(CCatStd* parent, const CStringArray* names = nullptr);
    void Serialize(CArchive& ar) override;
    BOOL Execute() override;
    CDWordArray* GetSourceRows() override;
    BOOL GetRow(int index, CStringArray& cells) override;

    int SelectAttributes(const CStringArray& names);
    int GetSelectedNames(CStringArray& names) const;

private:
    CByteArray m_selected;
};
