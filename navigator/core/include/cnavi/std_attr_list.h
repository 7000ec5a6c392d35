// The attributes the standard-table query dialog shows: groups (one per table), each with
// items (one per attribute: name, label, unit, way) and each item with its values. The
// dialog fills it when it loads a table; the attribute controls read it. Positions are
// 0-based and stable: nothing is removed before the list goes.
#pragma once

#include <afx.h>
#include <afxcoll.h>

// Ways of an item.
enum : WORD { kStdWayInput = 16, kStdWayOutput = 32, kStdWayBoth = 48 };

class CStdAttrItem : public CObject {
public:
    WORD m_wWay = kStdWayBoth;
    CString m_strName;
    CString m_strLabel;
    CString m_strUnit;
    CStringArray m_values;
};

class CStdAttrGroup : public CObject {
public:
    ~CStdAttrGroup() override;
    CString m_strName;
    CObArray m_items;  // CStdAttrItem, owned
};

// Every position is checked: a position out of range adds nothing (-1), counts 0, and reads
// nothing (0).
class CStdAttrList : public CObject {
public:
    CStdAttrList() = default;
    ~CStdAttrList() override;
    CStdAttrList(const CStdAttrList&) = delete;
    CStdAttrList& operator=(const CStdAttrList&) = delete;

    int AddGroup(LPCSTR name);
    int AddItem(int group, LPCSTR name, LPCSTR label, LPCSTR unit, WORD way);
    int AddValue(int group, int item, LPCSTR value);
    int GetGroupCount() const { return int(m_groups.GetSize()); }
    int GetItemCount(int group) const;
    int GetValueCount(int group, int item) const;
    int GetGroupName(int group, CString& name) const;
    int GetItem(int group, int item, CString& name, CString& label, CString& unit, WORD& way) const;
    int GetValue(int group, int item, int value, CString& text) const;

private:
    CStdAttrGroup* group(int position) const;
    CStdAttrItem* item(int groupPosition, int itemPosition) const;

    CObArray m_groups;  // CStdAttrGroup, owned
};
