// The holder base: ownership of one result block (see res_bloc.h).
#include "catx/res_bloc.h"

#include "block_release.h"

CResBloc::CResBloc(void* block, DWORD size) : m_bOwned(FALSE), m_pBloc(block), m_dwSize(block ? size : 0) {}

CResBloc::~CResBloc()
{
    if (m_bOwned && m_pBloc) catx::releaseResultBlock(m_pBloc);
}

void CResBloc::Attach(void* block, DWORD size)
{
    if (m_bOwned) return;
    m_pBloc = block;
    m_dwSize = block ? size : 0;
}

void** CResBloc::GetResultPtr()
{
    if (m_pBloc) return NULL;
    m_bOwned = TRUE;
    return &m_pBloc;
}

DWORD* CResBloc::GetResultSizePtr()
{
    if (m_pBloc) return NULL;
    return &m_dwSize;
}
