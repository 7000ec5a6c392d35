// Reading and writing the navigator's list files; the layouts are in list_file.h.
#include "list_file.h"

#include "cnavi/configur.h"
#include "cnavi/list_file_version.h"
#include "cnavi/list_result.h"
#include "cnavi/nav_utils.h"

namespace cnavi {
namespace {

// The archive buffer the list files have always been written with.
constexpr UINT kListArchiveBuffer = 4096;

} // namespace

bool SessionUsesPlainList(const CConfigur& settings)
{
    return (settings.GetFlags() & 1) != 0;
}

ListFileStatus ReadListFile(LPCSTR path, CConfigur& settings)
{
    CListResult* list = settings.GetListResult();
    const long probed = ReadListFileVersion(path);
    if (probed == -1 || list == nullptr) return ListFileStatus::cannotOpen;
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone)) return ListFileStatus::cannotOpen;
    const bool versioned = probed >= 0;
    // A later version lays its list out in a way this library cannot know: read as one
    // of ours it would be taken apart wrongly.
    if (versioned && probed > kListFileWrittenVersion) {
        list->RemoveAll();
        return ListFileStatus::unreadable;
    }
    ListFileVersion = versioned ? WORD(probed) : SessionUsesPlainList(settings) ? 0 : 1;
    try {
        CArchive ar(&file, CArchive::load, kListArchiveBuffer);
        if (versioned) SkipListFileHeader(ar);
        list->RemoveAll();
        list->Serialize(ar);
        if (versioned) settings.Serialize(ar);
        ar.Close();
    } catch (CException* e) {
        e->Delete();
        list->RemoveAll();
        return ListFileStatus::unreadable;
    }
    return ListFileStatus::done;
}

ListFileStatus WriteListFile(LPCSTR path, CConfigur& settings)
{
    CListResult* list = settings.GetListResult();
    if (list == nullptr) return ListFileStatus::cannotOpen;
    CFile file;
    // Written beside the old file and renamed over it when closed; Abort leaves the old one.
    if (path == nullptr || *path == '\0' || !file.Open(path, CFile::modeCreate | CFile::modeWrite))
        return ListFileStatus::cannotOpen;
    const bool plain = SessionUsesPlainList(settings);
    try {
        ListFileVersion = plain ? 0 : kListFileWrittenVersion;
        CArchive ar(&file, CArchive::store, kListArchiveBuffer);
        if (!plain) ar << DWORD(kListFileMagic) << WORD(kListFileWrittenVersion);
        list->Serialize(ar);
        if (!plain) settings.Serialize(ar);
        ar.Close();
        file.Close();
    } catch (CException* e) {
        e->Delete();
        file.Abort();
        return ListFileStatus::writeFailed;
    }
    return ListFileStatus::done;
}

} // namespace cnavi
