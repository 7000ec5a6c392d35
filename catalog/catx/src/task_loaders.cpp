// The task's maker-catalogue loaders: codes resolved against the catalogue list, and the
// hierarchy, model and characteristic readers filled from the database layer.
#include "catx/admin_task.h"

#include "catx/catx_app.h"

#include <blobex/blobex.h>

#include <memory>

namespace {

// The second mode the model queries of the task always ask for.
constexpr WORD modelQueryMode = 2;

} // namespace

void CAdminTask::ResolveCode(LPCSTR code, CString& catalogue, CString& chapter)
{
    const CString text = code != nullptr ? code : "";
    chapter.Empty();
    catalogue = text;
    CResBlocCat* list = GetCatList();
    if (list == nullptr || text.IsEmpty()) return;
    CStringArray owners;
    list->GetChapCodes(text, owners);
    if (owners.GetSize() == 0) return;
    catalogue = owners[0];
    chapter = text;
}

short CAdminTask::LoadHier(LPCSTR catalogue, LPCSTR chapter)
{
    if (m_pBlockSeam != nullptr) {
        m_pHierBloc = std::make_unique<CResBlocHier>(m_pBlockSeam->hier, m_pBlockSeam->hierSize);
        return m_pBlockSeam->hier != nullptr ? 0 : -1;
    }
    CCatxWait wait;
    CResBlocHier* hier = RenewHierBloc();
    return BLBX_CstrGetHier(m_dwSession, catalogue, chapter, BLBX_ALLOCATE, hier->GetResultSizePtr(),
                            hier->GetResultPtr());
}

WORD CAdminTask::ModelVisibilityLevel() const
{
    switch (m_wModVis) {
    case 1270: return 1;
    case 1272: return 3;
    case 1273: return 4;
    case 1274: return 5;
    case 1275: return 6;
    default: return 2;
    }
}

short CAdminTask::viewSeamModel()
{
    m_pModBloc = std::make_unique<CResBlocMod>(m_pBlockSeam->model, m_pBlockSeam->modelSize);
    return m_pBlockSeam->model != nullptr ? 0 : -1;
}

short CAdminTask::LoadModAcm(LPCSTR catalogue, LPCSTR chapter, WORD model, DWORD selector)
{
    if (m_pBlockSeam != nullptr) return viewSeamModel();
    CCatxWait wait;
    CResBlocMod* reader = RenewModBloc();
    return BLBX_CstrGetAcmbyBloc(m_dwSession, catalogue, chapter, 0, "", model, ModelVisibilityLevel(),
                                 modelQueryMode, selector, BLBX_ALLOCATE, reader->GetResultSizePtr(),
                                 reader->GetResultPtr());
}

short CAdminTask::LoadModEpm(LPCSTR catalogue, LPCSTR chapter, WORD model, DWORD selector)
{
    if (m_pBlockSeam != nullptr) return viewSeamModel();
    CCatxWait wait;
    CResBlocMod* reader = RenewModBloc();
    return BLBX_CstrGetEpmbyBloc(m_dwSession, catalogue, chapter, model, modelQueryMode, selector, BLBX_ALLOCATE,
                                 reader->GetResultSizePtr(), reader->GetResultPtr());
}

short CAdminTask::LoadCarInfo(LPCSTR catalogue, LPCSTR chapter, WORD number)
{
    CCatxWait wait;
    CResBlocCarInfo* reader = RenewCarInfoBloc();
    return BLBX_CstrGetCarInfo(m_dwSession, catalogue, chapter, number, 0, nullptr, 1, BLBX_ALLOCATE,
                               reader->GetResultSizePtr(), reader->GetResultPtr());
}

short CAdminTask::LoadRefInfo(LPCSTR catalogue, LPCSTR chapter, WORD language, WORD count, const void* references)
{
    CCatxWait wait;
    CResBlocRefInfo* reader = RenewRefInfoBloc();
    return BLBX_CstrGetRefInfo(m_dwSession, catalogue, chapter, language, count, references, BLBX_ALLOCATE,
                               reader->GetResultSizePtr(), reader->GetResultPtr());
}
