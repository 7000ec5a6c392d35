// An opened multi-brand base: open with its filter, close, and the messages the user sees
// when either fails.
#include "cnavi/mm_base.h"

#include "cnavi/nav_utils.h"
#include "cnavi/program_start.h"
#include "navdata/lbdmm.h"
#include "navres_ids.h"

#include <afxwin.h>

#include <cstring>

namespace {

// The navigator's texts come from its satellite library; the box has an OK button and no
// icon. Numbers are handed over as texts: a "%d" of the format takes its text like a "%s",
// so a translation never makes the program read an argument of another type.
void tellUser(UINT formatId, const CStringArray& texts)
{
    char format[256] = {};
    char caption[256] = {};
    if (HINSTANCE resources = cnavi::NavigatorResources()) {
        ::LoadString(resources, formatId, format, sizeof format);
        ::LoadString(resources, IDS_NAV_CAPTION, caption, sizeof caption);
    }
    for (char* at = format; (at = std::strstr(at, "%d")) != nullptr;) at[1] = 's';
    const CString pattern = format;
    // A message holds at most 255 characters.
    CString text = cnavi::FormatResourceText(pattern, texts);
    if (text.GetLength() > 255) text = text.Left(255);
    ::MessageBox(NULL, text, caption, MB_OK);
}

} // namespace

CMMBase::~CMMBase()
{
    if (m_bOpened) Close();
}

int CMMBase::Open(LPCSTR baseName, LPCSTR code, LPCSTR filterFile, int filterMode)
{
    if (m_bOpened) return 1;
    int32_t handle = 0;
    if (LBDMM_OpenBase(baseName != nullptr ? baseName : "", 0, handle) != LBDMM_OK) {
        CStringArray texts;
        texts.Add(baseName != nullptr ? baseName : "");
        tellUser(IDS_NAV_BASE_OPEN_FAILED, texts);
        return 0;
    }
    m_hSession = handle;
    m_strCode = code != nullptr ? code : "";
    m_bOpened = 1;
    if (filterFile == nullptr) return 1;
    const int32_t status = filterMode == 0 ? LBDMM_SetHideFilter(m_hSession, filterFile)
                                           : LBDMM_SetShowFilter(m_hSession, filterFile);
    if (status < 0) {
        CStringArray texts;
        texts.Add(filterFile);
        CString number;
        number.Format("%d", int(status));
        texts.Add(number);
        tellUser(IDS_NAV_FILTER_FAILED, texts);
    }
    return 1;
}

int CMMBase::Close()
{
    if (!m_bOpened) return 1;
    if (LBDMM_CloseBase(m_hSession) != LBDMM_OK) return 0;
    m_hSession = 0;
    m_bOpened = 0;
    return 1;
}
