// One opened multi-brand base (one market) as the navigator's windows and settings use it:
// it owns the base's session of the handle interface and closes it when it goes.
#pragma once

#include <afx.h>

#include <cstdint>

class CMMBase : public CObject {
public:
    // A closed base.
    CMMBase() = default;
    // Closes the base when this object opened it.
    ~CMMBase() override;
    CMMBase(const CMMBase&) = delete;
    CMMBase& operator=(const CMMBase&) = delete;

    // Opens the base in shared mode and applies the code-list filter when one is given (mode
    // 0 hides the listed codes, any other shows only them). 1 when opened (also when the
    // filter failed: the base is then used unfiltered, and the user told with string 170)
    // or already opened by this object; 0 when it does not open (the user is told with
    // string 44).
    int Open(LPCSTR baseName, LPCSTR code, LPCSTR filterFile, int filterMode);
    // 1 when closed (or never opened); 0 when the base refused to close (it stays open).
    int Close();
    int IsOpen() const { return m_bOpened; }
    int32_t GetHandle() const { return m_hSession; }
    const CString& GetCode() const { return m_strCode; }

private:
    int32_t m_hSession = 0;
    int m_bOpened = 0;
    CString m_strCode;
};
