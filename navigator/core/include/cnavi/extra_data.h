// The extra data of one multi-brand node, kept outside the base: whether the node is a
// hidden model and the news marking it carries (text, two bitmaps, colour). A base keeps one
// object per marked node number; the loaders keep them in cache files as an object array.
#pragma once

#include <afx.h>

#include <cstdint>

class CExtraData : public CObject {
    DECLARE_SERIAL(CExtraData)
public:
    CExtraData() = default;
    CExtraData(WORD flags, int32_t nodeNumber) : m_wFlags(flags), m_nNodeNumber(nodeNumber) {}
    ~CExtraData() override = default;

    WORD GetFlags() const { return m_wFlags; }
    void SetFlags(WORD flags) { m_wFlags = flags; }
    const CString& GetNewsText() const { return m_strNewsText; }
    void SetNewsText(LPCSTR text) { m_strNewsText = text; }
    const CString& GetBitmap1() const { return m_strBitmap1; }
    const CString& GetBitmap2() const { return m_strBitmap2; }
    void SetBitmaps(LPCSTR first, LPCSTR second)
    {
        m_strBitmap1 = first;
        m_strBitmap2 = second;
    }
    COLORREF GetColour() const { return m_crColour; }
    void SetColour(COLORREF colour) { m_crColour = colour; }
    int32_t GetNodeNumber() const { return m_nNodeNumber; }

    // Flags (16-bit), news text, bitmap 1, bitmap 2, node number (32-bit), colour (32-bit).
    void Serialize(CArchive& ar) override;

private:
    WORD m_wFlags = 0;
    CString m_strNewsText;
    CString m_strBitmap1;
    CString m_strBitmap2;
    COLORREF m_crColour = 0;
    int32_t m_nNodeNumber = 0;
};
