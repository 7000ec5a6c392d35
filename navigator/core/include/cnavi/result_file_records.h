// The two records of the navigator result file: the file header and the header of each
// entry. Both are written directly (no class tag).
//
//   file header   version (16-bit, 1), entry count (32-bit)
//   entry header  value (32-bit), model text, title, spare text, label (strings in the
//                 class library's format), payload size (32-bit)
#pragma once

#include <afx.h>

namespace cnavi {

// The program's interface files have a header class of this name too (global, registered
// as "CInterfaceEntete"); the navigator's is cnavi::CInterfaceEntete.
class CInterfaceEntete : public CObject {
    DECLARE_SERIAL(CInterfaceEntete)
public:
    static constexpr WORD kVersion = 1;

    CInterfaceEntete() = default;
    WORD GetVersion() const { return m_version; }
    void SetVersion(WORD version) { m_version = version; }
    DWORD GetCount() const { return m_count; }
    void SetCount(DWORD count) { m_count = count; }

    // 0; -1 when the version read differs from the object's (the count is then not read).
    int SerializeStatus(CArchive& ar);
    void Serialize(CArchive& ar) override { SerializeStatus(ar); }

private:
    WORD m_version = kVersion;
    DWORD m_count = 0;
};

} // namespace cnavi

class CRequeteInfos : public CObject {
    DECLARE_SERIAL(CRequeteInfos)
public:
    // The smallest entry header: the two 32-bit values and four empty strings.
    static constexpr DWORD kMinimumSize = 12;

    explicit CRequeteInfos(DWORD value = 0) : m_value(value) {}
    void CopyFrom(const CRequeteInfos& other);

    DWORD GetValue() const { return m_value; }
    void SetValue(DWORD value) { m_value = value; }
    const CString& GetModelText() const { return m_modelText; }
    void SetModelText(LPCSTR text) { m_modelText = text != nullptr ? text : ""; }
    const CString& GetTitle() const { return m_title; }
    void SetTitle(LPCSTR text) { m_title = text != nullptr ? text : ""; }
    const CString& GetSpareText() const { return m_spare; }
    void SetSpareText(LPCSTR text) { m_spare = text != nullptr ? text : ""; }
    const CString& GetLabel() const { return m_label; }
    void SetLabel(LPCSTR text) { m_label = text != nullptr ? text : ""; }
    DWORD GetPayloadSize() const { return m_payloadSize; }
    void SetPayloadSize(DWORD size) { m_payloadSize = size; }

    // Always 0.
    int SerializeStatus(CArchive& ar);
    void Serialize(CArchive& ar) override { SerializeStatus(ar); }

private:
    DWORD m_value = 0;
    CString m_modelText;
    CString m_title;
    CString m_spare;
    CString m_label;
    DWORD m_payloadSize = 0;
};
