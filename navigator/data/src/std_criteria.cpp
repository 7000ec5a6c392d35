// Criteria of standard-table queries: the value as text (upper-cased) and as the key the
// attribute's key index compares with.
#include <cstdint>

#include "navdata/std_query.h"
#include "std_keys.h"

IMPLEMENT_DYNAMIC(CCritStd, CObject)
IMPLEMENT_DYNAMIC(CCritStdInt, CCritStd)
IMPLEMENT_DYNAMIC(CCritStdReal, CCritStd)
IMPLEMENT_DYNAMIC(CCritStdText, CCritStd)

BOOL CCritStd::keepText(LPCTSTR value)
{
    CString upper = value ? value : "";
    upper.MakeUpper();
    const BOOL changed = upper != m_strValue;
    m_strValue = upper;
    return changed;
}

BOOL CCritStdInt::SetValue(LPCTSTR value)
{
    keepText(value);
    const int32_t parsed = stdkey::parseInt(m_strValue);
    const BOOL changed = parsed != m_nValue;
    m_nValue = parsed;
    return changed;
}

void CCritStdInt::Get(short& column, BYTE& op, const void*& key) const
{
    column = m_nColumn;
    op = m_nOperator;
    key = &m_nValue;
}

BOOL CCritStdReal::SetValue(LPCTSTR value)
{
    keepText(value);
    const double parsed = m_strValue.IsEmpty() ? 0.0 : stdkey::parseReal(m_strValue);
    const BOOL changed = parsed != m_dValue;
    m_dValue = parsed;
    return changed;
}

void CCritStdReal::Get(short& column, BYTE& op, const void*& key) const
{
    column = m_nColumn;
    op = m_nOperator;
    key = &m_dValue;
}

void CCritStdText::Get(short& column, BYTE& op, const void*& key) const
{
    column = m_nColumn;
    op = m_nOperator;
    key = static_cast<LPCTSTR>(m_strValue);
}

CCritStd* StdNewCriterion(BYTE attributeType, short column, BYTE op, LPCTSTR value)
{
    if (attributeType == STD_TYPE_INT) return new CCritStdInt(column, op, value);
    if (attributeType == STD_TYPE_REAL) return new CCritStdReal(column, op, value);
    return new CCritStdText(column, op, value);
}
