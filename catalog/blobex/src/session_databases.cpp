// The query base and the session's database set: which databases of the session are
// open under which identifiers, and the opens that reuse what is open.
#include <windows.h>

#include "dbm.h"
#include "session.h"

namespace blobex {

CBlbxDbUser::CBlbxDbUser(CBlbxSession& session, bool owner, const std::string& userId)
    : session_(session), owner_(owner)
{
    if (owner_) {
        if (session_.dbm) {
            session_.openAccessMode = 0;
            delete session_.dbm;
            session_.currentDatabaseId = 0;
            session_.openDatabaseIds.clear();
        }
        session_.dbm = new CDbm(userId);
    }
    SetDbm(session_.dbm);
}

CBlbxDbUser::~CBlbxDbUser()
{
    if (!owner_) return;
    delete session_.dbm;
    session_.dbm = nullptr;
    session_.openAccessMode = 0;
    session_.currentDatabaseId = 0;
    session_.openDatabaseIds.clear();
}

void CBlbxDbUser::SetOpenIds(const std::vector<uint16_t>* ids)
{
    if (!owner_) return;
    session_.currentDatabaseId = 0;
    session_.openDatabaseIds = ids ? *ids : std::vector<uint16_t>();
    SelectIndex(0);
}

int CBlbxDbUser::AddOpenId(uint16_t id)
{
    if (!owner_) return -1;
    SelectIndex(0);
    session_.openDatabaseIds.push_back(id);
    return 0;
}

int CBlbxDbUser::IndexOfId(uint16_t id) const
{
    for (size_t i = 0; i < session_.openDatabaseIds.size(); ++i)
        if (session_.openDatabaseIds[i] == id) return int(i);
    return -1;
}

bool CBlbxDbUser::SelectIndex(size_t index)
{
    if (index >= session_.openDatabaseIds.size()) return false;
    session_.currentDatabaseId = session_.openDatabaseIds[index];
    if (GetDbm()) GetDbm()->SelectDb(int(index));
    return true;
}

bool CBlbxDbUser::SelectId(uint16_t id)
{
    const int index = IndexOfId(id);
    return index >= 0 && SelectIndex(size_t(index));
}

uint16_t CBlbxDbUser::GetOpenMode() const { return session_.openAccessMode; }

void CBlbxDbUser::SetOpenMode(uint16_t mode)
{
    if (owner_) session_.openAccessMode = mode;
}

size_t CBlbxDbUser::OpenCount() const { return session_.openDatabaseIds.size(); }

void CBlbxDbUser::CloseAll()
{
    if (GetDbm()) GetDbm()->CloseDb();
    SetOpenIds(nullptr);
}

uint16_t CBlbxDbUser::GetDbList(std::vector<std::string>& list) const
{
    return GetDbm() ? GetDbm()->GetDbList(list) : 0;
}

int CBlbxDbUser::IsOpen(const std::string& path) const { return GetDbm() ? GetDbm()->IsOpenBD(path) : 0; }

CSessionDatabases::CSessionDatabases(const std::string& sessionName, const std::string& directory,
                                     CBlbxSession& session, uint16_t logKind)
    : CBlbxDbUser(session, true, sessionName), sessionName_(sessionName), logKind_(logKind), directory_(directory)
{
}

void CSessionDatabases::CloseTask()
{
    CloseAll();
    if (GetDbm()) GetDbm()->CloseTask();
    SetOpenMode(0);
}

namespace {

// A write open needs a folder that takes new files; the probe takes a name no file has.
bool folderTakesFiles(const std::string& path)
{
    const size_t cut = lastSeparator(path);
    const std::string folder = cut == std::string::npos ? std::string(".") : path.substr(0, cut + 1);
    char probe[MAX_PATH + 1];
    if (GetTempFileName(folder.c_str(), "XYZ", 0, probe) == 0) return false;
    DeleteFile(probe);
    return true;
}

} // namespace

int CSessionDatabases::OpenDatabases(const std::vector<uint16_t>& ids, const std::vector<std::string>& paths,
                                     uint16_t mode)
{
    if (ids.empty() || ids.size() != paths.size()) return -4;
    if (GetFileAttributes((paths[0] + ".dbd").c_str()) == INVALID_FILE_ATTRIBUTES) return -4;
    if (mode == 2 && !folderTakesFiles(paths[0])) return -5;
    CDbm* dbm = GetDbm();
    if (!dbm) return -99;

    // A change of access mode reopens the task, so that a session asking for write access
    // after reading gets write opens (the task keeps the read option of its first open).
    if (GetOpenMode() != 0 && GetOpenMode() != mode) {
        CloseTask();
    }
    if (GetOpenMode() == 0) {
        dbm->SetPages(66, 5);
        const std::string taskFile =
            !sessionName_.empty() && sessionName_.size() <= 8 ? sessionName_ + ".TAF" : "BLBX32.TAF";
        if (dbm->OpenTask(directory_, taskFile, uint16_t(mode - 1), logKind_, 12) != 0) return -1;
        SetOpenMode(mode);
    } else if (OpenCount() > 0) {
        size_t missing = 0, lastMissing = 0;
        int lastOpenPosition = -1;
        for (size_t i = 0; i < ids.size(); ++i) {
            const int at = IndexOfId(ids[i]);
            if (at < 0) {
                ++missing;
                lastMissing = i;
            } else if (i + 1 == ids.size()) {
                lastOpenPosition = at;
            }
        }
        if (missing == 0) {
            SelectIndex(size_t(lastOpenPosition));
            return 0;
        }
        if (missing == 1 && OpenCount() <= 4) {
            const std::vector<std::string>& names = dbm->OpenNames();
            for (size_t p = 0; p < names.size() && p < OpenCount(); ++p)
                if (names[p] == paths[lastMissing]) {
                    // The path is open under another identifier: it answers to the one
                    // asked for from now on, and it is the one selected.
                    session_.openDatabaseIds[p] = ids[lastMissing];
                    SelectIndex(p);
                    return 0;
                }
            const int status = dbm->OpenNewDb(paths[lastMissing]);
            if (status == 0) {
                AddOpenId(ids[lastMissing]);
                return 0;
            }
            return status < 0 ? -3 : 3;
        }
        CloseAll();
    }
    SetOpenIds(nullptr);
    const int status = dbm->OpenDb(paths);
    if (status == 0) {
        SetOpenIds(&ids);
        return 0;
    }
    return status < 0 ? -2 : 2;
}

int CSessionDatabases::OpenDatabase(uint16_t id, const std::string& path, uint16_t mode)
{
    const int status = OpenDatabases({id}, {path}, mode);
    if (status == 0) SelectId(id);
    return status;
}

} // namespace blobex
