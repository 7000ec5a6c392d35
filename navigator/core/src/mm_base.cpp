// An opened multi-brand base: open with its filter, close, and the messages the user sees
// when either fails.
#include "cnavi/mm_base.h"

#include "cnavi/extra_data.h"
#include "cnavi/mm_node.h"
#include "navdata/lbdmm.h"
#include "navigator_strings.h"
#include "navres_ids.h"

CMMBase::CMMBase()
{
    m_mapExtraData.InitHashTable(10);
}

CMMBase::CMMBase(int32_t handle) : m_hSession(handle)
{
    m_mapExtraData.InitHashTable(10);
}

CMMBase::~CMMBase()
{
    ClearNodes();
    deleteExtraData();
    if (m_bOpened) Close();
}

int CMMBase::Open(LPCSTR baseName, LPCSTR code, LPCSTR filterFile, int filterMode)
{
    if (m_bOpened) return 1;
    int32_t handle = 0;
    if (LBDMM_OpenBase(baseName != nullptr ? baseName : "", 0, handle) != LBDMM_OK) {
        CStringArray texts;
        texts.Add(baseName != nullptr ? baseName : "");
        TellNavigatorUser(IDS_NAV_BASE_OPEN_FAILED, texts);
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
        TellNavigatorUser(IDS_NAV_FILTER_FAILED, texts);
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
