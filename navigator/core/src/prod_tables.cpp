// The complete-product list and the product environment: their readers, searches and
// stored forms.
#include "cnavi/prod_tables.h"

#include "text_table_lines.h"

#include "cnavi/nav_utils.h"

IMPLEMENT_SERIAL(CProdComplet, CObject, 0)
IMPLEMENT_SERIAL(CProdEnv, CObject, 0)

namespace {

int answerOf(cnavi::TextTableRead read) { return read == cnavi::TextTableRead::read ? 1 : 0; }

} // namespace

// ---- CProdComplet ----

int CProdComplet::Load(LPCSTR path) { return LoadText(path, TRUE); }

int CProdComplet::LoadText(LPCSTR path, BOOL clear)
{
    const auto emptyWhenAsked = [&] {
        if (clear) RemoveAll();
    };
    return answerOf(cnavi::ReadTextTableLines(path, emptyWhenAsked, [&](const CStringArray& fields) {
        // An empty or missing field still adds its (empty) text: the columns stay row by
        // row, so a head is never paired with another row's body.
        for (int c = 0; c < kColumns; ++c) m_columns[c].Add(c < fields.GetSize() ? fields[c] : CString());
    }));
}

int CProdComplet::Search(LPCSTR text, int column, CStringArray& found) const
{
    CString wanted = text;
    wanted.MakeUpper();
    const CStringArray& searched = m_columns[column >= 1 && column <= kColumns ? column - 1 : 0];
    int matched = 0;
    for (int row = 0; row < searched.GetSize(); ++row) {
        CString cell = searched[row];
        cell.MakeUpper();
        if (cell.Find(wanted) < 0) continue;
        // A column contributes only when it has this row: a stored table may come from a
        // file whose columns differ in length.
        CString rowText;
        for (int c = 0; c < kColumns; ++c) {
            if (row >= m_columns[c].GetSize()) continue;
            rowText += m_columns[c][row];
            if (c + 1 < kColumns) rowText += '\t';
        }
        found.Add(rowText);
        matched = 1;
    }
    return matched;
}

void CProdComplet::RemoveAll()
{
    for (CStringArray& column : m_columns) column.RemoveAll();
}

void CProdComplet::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    for (CStringArray& column : m_columns) column.Serialize(ar);
}

// ---- CProdEnv ----

CProdEnv::CProdEnv()
{
    m_names.SetSize(0, 100);
    m_values.SetSize(0, 100);
}

int CProdEnv::LoadText(LPCSTR path, BOOL clear)
{
    const auto emptyWhenAsked = [&] {
        if (clear) RemoveAll();
    };
    return answerOf(cnavi::ReadTextTableLines(path, emptyWhenAsked, [&](const CStringArray& fields) {
        if (fields.GetSize() < 2 || fields[0].IsEmpty() || fields[1].IsEmpty()) return;
        m_names.Add(fields[0]);
        m_values.Add(fields[1]);
    }));
}

namespace {

// The name's "+"-separated parts, blanks trimmed, empty parts left out.
void nameParts(const CString& name, CStringArray& parts)
{
    cnavi::SplitFields(name, parts, '+');
    for (int i = int(parts.GetSize()) - 1; i >= 0; --i) {
        cnavi::TrimBlanks(parts[i]);
        if (parts[i].IsEmpty()) parts.RemoveAt(i);
    }
}

bool holds(const CStringArray& terms, const CString& part)
{
    for (int i = 0; i < terms.GetSize(); ++i)
        if (terms[i] == part) return true;
    return false;
}

} // namespace

int CProdEnv::Find(const CStringArray& terms, CString& value) const
{
    if (terms.GetSize() == 0) return 0;
    CStringArray parts;
    const int count = int(m_names.GetSize() < m_values.GetSize() ? m_names.GetSize() : m_values.GetSize());
    for (int i = 0; i < count; ++i) {
        CString name = m_names[i];
        name.MakeUpper();
        if (name.Find(terms[0]) < 0) continue;
        nameParts(name, parts);
        if (parts.GetSize() != terms.GetSize()) continue;
        bool every = true;
        for (int p = 0; p < parts.GetSize() && every; ++p) every = holds(terms, parts[p]);
        if (!every) continue;
        value = m_values[i];
        return 1;
    }
    return 0;
}

void CProdEnv::RemoveAll()
{
    m_names.RemoveAll();
    m_values.RemoveAll();
}

void CProdEnv::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    m_names.Serialize(ar);
    m_values.Serialize(ar);
}
