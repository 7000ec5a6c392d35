// The description of one line of a consultation list: a catalogue, a chapter, a base or
// a catalogue found on disk. Every page and dialog keeps one record per list line, in
// line order, so that the record of the item with key k is the k-th record.
#pragma once

#include <afx.h>
#include <afxcoll.h>

class CCatInfo : public CObject {
    DECLARE_DYNAMIC(CCatInfo)
public:
    // Stores the fields, then wraps the text (lines of at most 74 characters).
    CCatInfo(DWORD kind, LPCSTR code, LPCSTR code2, LPCSTR masterCode, LPCSTR name, LPCSTR path, LPCSTR text,
             DWORD visibility);
    // The connect dialog's record: the second code, master code and text stay empty.
    CCatInfo(DWORD kind, LPCSTR code, LPCSTR name, LPCSTR path, DWORD visibility);
    ~CCatInfo() override = default;

    DWORD GetKind() const { return m_dwKind; }
    const CString& GetName() const { return m_strName; }
    const CString& GetPath() const { return m_strPath; }
    const CString& GetCode() const { return m_strCode; }
    const CString& GetCode2() const { return m_strCode2; }
    const CString& GetMasterCode() const { return m_strMasterCode; }
    const CString& GetExtra() const { return m_strText; }
    DWORD GetVisibility() const { return m_dwVisibility; }

    // A line that reaches 75 characters is broken two characters earlier: CR LF and three
    // spaces go in, and the count starts again after them.
    static CString WrapText(const CString& text);

private:
    DWORD m_dwKind;
    CString m_strName;
    CString m_strPath;
    CString m_strCode;
    CString m_strCode2;
    CString m_strMasterCode;
    CString m_strText;
    DWORD m_dwVisibility;
};

// The records of a list, owned: one per line, in line order.
class CCatInfoList {
public:
    CCatInfoList() = default;
    ~CCatInfoList() { RemoveAll(); }
    CCatInfoList(const CCatInfoList&) = delete;
    CCatInfoList& operator=(const CCatInfoList&) = delete;

    void Add(CCatInfo* info) { m_list.AddTail(info); }
    // The record at a position (a list key), or null outside the list.
    CCatInfo* At(int index) const;
    int GetCount() const { return int(m_list.GetCount()); }
    // Takes the record at a position out of the list and gives it to the caller.
    CCatInfo* Detach(int index);
    void RemoveAll();

private:
    CPtrList m_list{10};
};
