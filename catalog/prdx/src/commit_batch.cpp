// Batches of commits over the tasks of the additional catalogue and of article catalogues.
#include "catalogue.h"
#include "prdx/vista.h"

bool VistaCommitBatch::Add(VistaAppTask* task)
{
    if (task == nullptr) return true;
    RdmTask handle = *task->GetHandle();
    if (dt_batchbegin(&handle) != RDM_OKAY) return false;
    m_tasks.push_back(handle);
    return true;
}

bool VistaCommitBatch::AddCatalogue(LONG number)
{
    const prdx::CPrdxApp* app = prdx::prdxApp();
    const prdx::CPrdxCat* cat = app != nullptr ? app->FindCat(number) : nullptr;
    if (cat == nullptr) return false;
    bool all = true;
    for (int i = 0; i < cat->GetDbCount(); ++i) all = Add(cat->GetDb(i)->m_pTask) && all;
    return all;
}

int VistaCommitBatch::End()
{
    int first = RDM_OKAY;
    for (RdmTask& handle : m_tasks) {
        const int status = dt_batchend(&handle);
        // A task closed meanwhile committed its part at its close.
        if (first == RDM_OKAY && status != RDM_OKAY && status != RDM_BADTASK) first = status;
    }
    m_tasks.clear();
    return first;
}
