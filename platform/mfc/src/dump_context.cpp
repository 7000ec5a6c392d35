// The diagnostic dump context (see mfc/object.h).
#include "afx.h"

#include <cstdio>
#include <cstring>

namespace {

void writeText(CFile* file, const char* text)
{
    if (file && text) file->Write(text, UINT(std::strlen(text)));
}

} // namespace

CDumpContext& CDumpContext::operator<<(LPCSTR lpsz)
{
    writeText(m_pFile, lpsz);
    return *this;
}

CDumpContext& CDumpContext::operator<<(BYTE by) { return *this << UINT(by); }
CDumpContext& CDumpContext::operator<<(WORD w) { return *this << UINT(w); }

CDumpContext& CDumpContext::operator<<(UINT u)
{
    char text[16];
    std::snprintf(text, sizeof text, "%u", u);
    return *this << text;
}

CDumpContext& CDumpContext::operator<<(int n)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", n);
    return *this << text;
}

void CDumpContext::Flush()
{
    if (m_pFile) m_pFile->Flush();
}
