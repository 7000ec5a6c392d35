// Which navigation modes a session's navigator window offers and which options of its
// result list are enabled: one 32-bit word kept in the session's settings, narrowed by the
// consultation before the window opens and tested by the window to build its bars and menus.
#pragma once

#include <afx.h>

class CModeInterface : public CObject {
public:
    // Bits of the word besides the navigation modes (cnavi::kModeFunction ... kModeResult,
    // which are their own bits).
    static constexpr DWORD kFirstResultOption = 0x800;  // the nine result-list options run
    static constexpr DWORD kLastResultOption = 0x80000; // from here to here, one bit each
    static constexpr DWORD kAllResultOptions = 0xFF800;

    CModeInterface() = default;
    explicit CModeInterface(DWORD flags) : m_flags(flags) {}

    void SetFlags(DWORD flags) { m_flags = flags; }
    DWORD GetFlags() const { return m_flags; }

    void SetFunction(BOOL on) { setBit(0x1, on); }
    void SetProduct(BOOL on) { setBit(0x2, on); }
    void SetRange(BOOL on) { setBit(0x4, on); }
    void SetGuide(BOOL on) { setBit(0x8, on); }
    void SetPartNb(BOOL on) { setBit(0x20, on); }
    void SetSearch(BOOL on) { setBit(0x80, on); }
    void SetFavorite(BOOL on) { setBit(0x100, on); }
    // Turning the result list off turns its nine options off with it.
    void SetResult(BOOL on);
    // One of the nine option bits 0x800 ... 0x80000; any other value changes nothing.
    void SetResultOption(DWORD option, BOOL on);

    DWORD HasFunction() const { return m_flags & 0x1; }
    DWORD HasProduct() const { return m_flags & 0x2; }
    DWORD HasRange() const { return m_flags & 0x4; }
    DWORD HasGuide() const { return m_flags & 0x8; }
    DWORD HasPartNb() const { return m_flags & 0x20; }
    DWORD HasSearch() const { return m_flags & 0x80; }
    DWORD HasFavorite() const { return m_flags & 0x100; }
    DWORD HasResult() const { return m_flags & 0x400; }
    // Nonzero when the option is on; the four highest options answer their bit shifted
    // down by 16 (1, 2, 4, 8), as the window's callers have always tested them.
    DWORD HasResultOption(DWORD option) const;

    // The test of any bit of the word by its value; the separator (10) is always there and
    // any value that is no bit of the word is not.
    DWORD HasMode(int value) const;

private:
    static bool isResultOption(DWORD option);
    void setBit(DWORD bit, BOOL on) { m_flags = on ? (m_flags | bit) : (m_flags & ~bit); }

    DWORD m_flags = 0;
};
