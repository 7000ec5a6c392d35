// CQueryStd: rows of the root table that satisfy every criterion, found through the key
// index of each criterion's column and intersected in order.
#include <algorithm>
#include <iterator>
#include <vector>

#include "navdata/std_query.h"

IMPLEMENT_SERIAL(CQueryStd, CCatStd, 1)

CQueryStd::~CQueryStd() { removeAllCriteria(); }

void CQueryStd::removeAllCriteria()
{
    for (int i = 0; i < m_criteria.GetSize(); ++i) delete m_criteria[i];
    m_criteria.RemoveAll();
}

int CQueryStd::AddCriterion(int column, BYTE op, LPCTSTR value)
{
    if (!IsOpen() || column < 0 || column >= GetAttrCount()) return -1;
    CCritStd* criterion = StdNewCriterion(GetAttrType(column), short(column), op, value);
    const int index = m_criteria.Add(criterion);
    SetAttrFlags(column, STD_ATTR_KEYED);
    if (m_connectors.GetSize() < m_criteria.GetSize() - 1) m_connectors.Add('&');
    m_bResultValid = FALSE;
    return index;
}

int CQueryStd::AddCriterion(LPCTSTR attributeName, BYTE op, LPCTSTR value)
{
    const int column = GetAttrIndex(attributeName);
    return column < 0 ? -1 : AddCriterion(column, op, value);
}

BOOL CQueryStd::GetCriterion(int index, int& column, BYTE& op, CString& value) const
{
    const CCritStd* criterion =
        index >= 0 && index < m_criteria.GetSize() ? static_cast<const CCritStd*>(m_criteria[index]) : nullptr;
    if (criterion == nullptr) {
        column = -1;
        op = 0;
        value.Empty();
        return FALSE;
    }
    short shortColumn;
    const void* key;
    criterion->Get(shortColumn, op, key);
    column = shortColumn;
    value = criterion->GetValueText();
    return TRUE;
}

void CQueryStd::RemoveCriterion(int index)
{
    if (index < 0 || index >= m_criteria.GetSize()) return;
    delete m_criteria[index];
    m_criteria.RemoveAt(index);
    m_bResultValid = FALSE;
}

// After a build the types may have changed: a criterion of the wrong kind is made again.
BOOL CQueryStd::BuildIndex()
{
    CCatStd* root = GetRoot();
    if (!root->IsIndexValid() && CCatStd::BuildIndex()) {
        for (int i = 0; i < m_criteria.GetSize(); ++i) {
            auto* criterion = static_cast<CCritStd*>(m_criteria[i]);
            if (criterion == nullptr) continue;
            short column;
            BYTE op;
            const void* key;
            criterion->Get(column, op, key);
            const BYTE type = GetAttrType(column);
            const int kind = type == STD_TYPE_INT || type == STD_TYPE_REAL ? type : STD_TYPE_TEXT;
            if (criterion->GetType() == kind) continue;
            m_criteria[i] = StdNewCriterion(type, column, op, criterion->GetValueText());
            delete criterion;
        }
    }
    return root->IsIndexValid();
}

// Returns TRUE with the result rows set (none without criteria), FALSE when the index
// cannot be built. Each criterion's rows are ascending and restricted to the rows before.
BOOL CQueryStd::Execute()
{
    CCatStd* root = GetRoot();
    if (m_bResultValid && root->IsIndexValid()) return TRUE;
    m_bResultValid = FALSE;
    if (!BuildIndex()) return FALSE;
    CRowSetStd* parent = parentRowSet();
    const CDWordArray* start = m_pSourceRows ? m_pSourceRows : parent ? parent->GetSourceRows() : nullptr;
    std::vector<DWORD> previous;
    bool restricted = start != nullptr;
    if (start) {
        previous.assign(start->GetData(), start->GetData() + start->GetSize());
        std::sort(previous.begin(), previous.end());
    }
    delete m_pResultRows;
    m_pResultRows = nullptr;

    const DWORD rowCount = root->GetRowCount();
    bool anyCriterion = false;
    for (int i = 0; i < m_criteria.GetSize(); ++i) {
        const auto* criterion = static_cast<const CCritStd*>(m_criteria[i]);
        if (criterion == nullptr) continue;
        short column;
        BYTE op;
        const void* key;
        criterion->Get(column, op, key);
        const bool negated = op == STD_OP_DIFFERENT;
        std::vector<DWORD> collected;
        if (CKeyIndexStd* index = root->GetKeyIndex(column)) {
            const BYTE searched = negated ? STD_OP_EQUAL : op;
            for (BOOL more = index->FindNext(key, searched, TRUE); more; more = index->FindNext(key, searched, FALSE))
                if (index->GetFoundRow() < rowCount) collected.push_back(index->GetFoundRow());
        }
        std::sort(collected.begin(), collected.end());
        collected.erase(std::unique(collected.begin(), collected.end()), collected.end());
        std::vector<DWORD> rows;
        if (negated) {
            for (DWORD row = 0, next = 0; row < rowCount; ++row) {
                while (next < collected.size() && collected[next] < row) ++next;
                if (next == collected.size() || collected[next] != row) rows.push_back(row);
            }
        } else {
            rows = std::move(collected);
        }
        if (restricted) {
            std::vector<DWORD> both;
            std::set_intersection(rows.begin(), rows.end(), previous.begin(), previous.end(), std::back_inserter(both));
            rows = std::move(both);
        }
        previous = std::move(rows);
        restricted = anyCriterion = true;
    }
    if (anyCriterion) {
        m_pResultRows = new CDWordArray;
        m_pResultRows->SetSize(int(previous.size()));
        std::copy(previous.begin(), previous.end(), m_pResultRows->GetData());
    }
    m_bResultValid = TRUE;
    return TRUE;
}

void CQueryStd::Serialize(CArchive& ar)
{
    CRowSetStd::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(1) << WORD(m_criteria.GetSize());
        for (int i = 0; i < m_criteria.GetSize(); ++i) {
            int column;
            BYTE op;
            CString value;
            GetCriterion(i, column, op, value);
            ar << WORD(column) << op << value;
        }
        storeBytes(ar, m_connectors);
        return;
    }
    BYTE version;
    WORD count;
    ar >> version >> count;
    removeAllCriteria();
    const BOOL valid = m_bResultValid;
    for (WORD i = 0; i < count; ++i) {
        WORD column;
        BYTE op;
        CString value;
        ar >> column >> op >> value;
        AddCriterion(short(column), op, value);
    }
    m_bResultValid = valid;
    loadBytes(ar, m_connectors);
}
