// The task and database of a multi-brand base session, and description lines
// (include/navdata/mm_task.h).
#include "navdata/mm_task.h"

#include <cstring>

#include "navdata/mm_records.h"

namespace {

// The process-wide current-database variable of the multi-brand bases.
StoreDb* currentDatabase = nullptr;

// Walks the description lines that the owner's set holds, at most `limit` of them.
template <class Line, class Visit>
bool forEachLine(long set, long limit, Visit visit) {
    Line line;
    for (long seen = 0; seen < limit && (seen == 0 ? line.FirstMember(set) : line.NextMember(set)); ++seen)
        if (!visit(line)) return false;
    return true;
}

} // namespace

MMDatabase::MMDatabase() : StoreDb("QCGH", &currentDatabase) {}

void MMDatabase::MakeCurrent() { StoreDb::MakeCurrent(); }

MMDatabase* MMDatabase::Current() { return static_cast<MMDatabase*>(currentDatabase); }

MMTask::MMTask(const char* userId, const char* taskFilePath, const char* accessMode, int lockType, int fileCount)
    : VistaTaskCirqal(userId, taskFilePath, accessMode, lockType, fileCount),
      database_(std::make_unique<MMDatabase>()) {}

MMTask::~MMTask() {
    database_->Close();
    database_.reset();
}

bool MMTask::OpenDatabase(const char* name, const char* taskFilePath) {
    if (!IsOpen()) return false;
    database_->Close();
    if (taskFilePath) SetTaskFiles(taskFilePath, nullptr, 0);
    if (name) database_->SetName(name);
    // The database joins the task that is current when it opens.
    StoreTask::MakeCurrent();
    return database_->Open();
}

bool MMTask::SetDatabaseName(const char* name) {
    if (!IsOpen()) return false;
    database_->SetName(name);
    return true;
}

void MMTask::MakeCurrent() {
    VistaTaskCirqal::MakeCurrent();
    database_->MakeCurrent();
}

bool MMReadLines(OmRecord& owner, CString& text) {
    const long set = owner.OwnerSet();
    if (!owner.SetOwner(set)) return false;
    long count = 0;
    owner.MemberCount(count, set);
    auto append = [&](auto& line) {
        text += line.Line();
        return true;
    };
    if (set == MMS_NODE_CODE_LINES) return forEachLine<MMNodeCodeLineRec>(set, count, append);
    return forEachLine<MMDocumentLineRec>(set, count, append);
}

namespace {

template <class Line>
bool replaceLines(OmRecord& owner, long set, const CString& text) {
    long count = 0;
    if (!owner.MemberCount(count, set)) return false;
    // Each delete takes the first line away; the count read before bounds the loop.
    for (long i = 0; i < count; ++i) {
        Line line;
        if (!line.FirstMember(set) || !line.Delete()) return false;
    }
    if (!owner.SetOwner(set)) return false;
    const char* rest = text;
    for (int left = text.GetLength(); left > 0; left -= mmLineLength, rest += mmLineLength) {
        char piece[mmLineLength + 1] = {};
        std::memcpy(piece, rest, size_t(left < mmLineLength ? left : mmLineLength));
        Line line;
        line.SetLine(piece);
        if (!line.Create(set, true)) return false;
    }
    return true;
}

} // namespace

bool MMWriteLines(OmRecord& owner, const CString& text) {
    const long set = owner.OwnerSet();
    if (!owner.SetOwner(set)) return false;
    if (set == MMS_NODE_CODE_LINES) return replaceLines<MMNodeCodeLineRec>(owner, set, text);
    return replaceLines<MMDocumentLineRec>(owner, set, text);
}
