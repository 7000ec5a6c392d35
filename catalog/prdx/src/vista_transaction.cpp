// Transaction scope of the record layers: on the task of the article catalogue in
// progress, or on a task the caller names.
#include "catalogue.h"
#include "prdx/vista.h"

VistaTransaction::VistaTransaction(BOOL beginNow) : m_pTask(prdx::transactionTask())
{
    if (beginNow) Begin();
}

VistaTransaction::VistaTransaction(VistaAppTask* task, BOOL beginNow) : m_pTask(task)
{
    if (beginNow) Begin();
}

VistaTransaction::~VistaTransaction()
{
    if (m_pTask == nullptr || !m_bActive) return;
    if (m_bCommitOnExit) m_pTask->EndTransaction();
    else m_pTask->AbortTransaction();
}

void VistaTransaction::Begin()
{
    if (m_pTask != nullptr) m_pTask->BeginTransaction(VISTA_TRANSACTION_ID);
    m_bActive = TRUE;
}

void VistaTransaction::Commit()
{
    if (m_pTask != nullptr) m_pTask->EndTransaction();
    m_bActive = FALSE;
}

void VistaTransaction::Abort()
{
    if (m_pTask != nullptr) m_pTask->AbortTransaction();
    m_bActive = FALSE;
}

int VistaTransaction::BeginCounted()
{
    if (m_pTask == nullptr) return -1;
    Begin();
    return m_pTask->GetTransactionDepth();
}

int VistaTransaction::CommitCounted()
{
    if (m_pTask == nullptr) return -1;
    Commit();
    return m_pTask->GetTransactionDepth();
}

int VistaTransaction::AbortCounted()
{
    if (m_pTask == nullptr) return -1;
    Abort();
    return m_pTask->GetTransactionDepth();
}
