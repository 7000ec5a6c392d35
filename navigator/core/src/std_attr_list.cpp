// The standard-table query dialog's attribute list.
#include "cnavi/std_attr_list.h"

CStdAttrGroup::~CStdAttrGroup()
{
    for (int i = 0; i < m_items.GetSize(); ++i) delete m_items[i];
}

CStdAttrList::~CStdAttrList()
{
    for (int i = 0; i < m_groups.GetSize(); ++i) delete m_groups[i];
}

CStdAttrGroup* CStdAttrList::group(int position) const
{
    return position >= 0 && position < m_groups.GetSize() ? static_cast<CStdAttrGroup*>(m_groups[position]) : nullptr;
}

CStdAttrItem* CStdAttrList::item(int groupPosition, int itemPosition) const
{
    const CStdAttrGroup* g = group(groupPosition);
    if (g == nullptr || itemPosition < 0 || itemPosition >= g->m_items.GetSize()) return nullptr;
    return static_cast<CStdAttrItem*>(g->m_items[itemPosition]);
}

int CStdAttrList::AddGroup(LPCSTR name)
{
    auto* g = new CStdAttrGroup;
    g->m_strName = name;
    return int(m_groups.Add(g));
}

int CStdAttrList::AddItem(int groupPosition, LPCSTR name, LPCSTR label, LPCSTR unit, WORD way)
{
    CStdAttrGroup* g = group(groupPosition);
    if (g == nullptr) return -1;
    auto* i = new CStdAttrItem;
    i->m_wWay = way;
    i->m_strName = name;
    i->m_strLabel = label;
    i->m_strUnit = unit;
    return int(g->m_items.Add(i));
}

int CStdAttrList::AddValue(int groupPosition, int itemPosition, LPCSTR value)
{
    CStdAttrItem* i = item(groupPosition, itemPosition);
    return i != nullptr ? int(i->m_values.Add(value)) : -1;
}

int CStdAttrList::GetItemCount(int groupPosition) const
{
    const CStdAttrGroup* g = group(groupPosition);
    return g != nullptr ? int(g->m_items.GetSize()) : 0;
}

int CStdAttrList::GetValueCount(int groupPosition, int itemPosition) const
{
    const CStdAttrItem* i = item(groupPosition, itemPosition);
    return i != nullptr ? int(i->m_values.GetSize()) : 0;
}

int CStdAttrList::GetGroupName(int groupPosition, CString& name) const
{
    const CStdAttrGroup* g = group(groupPosition);
    if (g == nullptr) return 0;
    name = g->m_strName;
    return 1;
}

int CStdAttrList::GetItem(int groupPosition, int itemPosition, CString& name, CString& label, CString& unit,
                          WORD& way) const
{
    const CStdAttrItem* i = item(groupPosition, itemPosition);
    if (i == nullptr) return 0;
    name = i->m_strName;
    label = i->m_strLabel;
    unit = i->m_strUnit;
    way = i->m_wWay;
    return 1;
}

int CStdAttrList::GetValue(int groupPosition, int itemPosition, int value, CString& text) const
{
    const CStdAttrItem* i = item(groupPosition, itemPosition);
    if (i == nullptr || value < 0 || value >= i->m_values.GetSize()) return 0;
    text = i->m_values[value];
    return 1;
}
