// The object manager over the engine's operations (include/rdm/store.h).
#include "rdm/store.h"

#include <algorithm>
#include <cstring>

namespace {

StoreTask* currentTask = nullptr;

short shortStatus(int status) { return short(status); }

// The engine reads a whole image of the record's type, which may be larger than the data
// area of the object that writes it: the area goes through a buffer that holds any record.
const unsigned char* imageOf(const void* data, size_t size) {
    thread_local std::vector<unsigned char> image(RDM_MAX_RECORD_SIZE);
    size = std::min<size_t>(size, image.size());
    std::memcpy(image.data(), data, size);
    std::memset(image.data() + size, 0, image.size() - size);
    return image.data();
}

} // namespace

StoreTask::StoreTask(const char* accessMode) : status(0), mode_(accessMode ? accessMode : "") {
    status = shortStatus(dt_opentask(&task_));
}

StoreTask::~StoreTask() {
    for (StoreDb* db : open_) db->task_ = nullptr;
    open_.clear();
    if (status == 0 || task_.serial) dt_closetask(&task_);
    if (currentTask == this) currentTask = nullptr;
}

void StoreTask::MakeCurrent() { currentTask = this; }

StoreTask* StoreTask::Current() { return currentTask; }

short StoreTask::lockcomm(int lockType) { return shortStatus(dt_lockcomm(lockType, &task_)); }
short StoreTask::setpages(int pages, int overflowPages) {
    return shortStatus(dt_setpages(pages, overflowPages, &task_));
}
short StoreTask::checkid(const char* userId) { return shortStatus(dt_checkid(userId, &task_)); }
short StoreTask::dbuserid(const char* userId) { return shortStatus(dt_dbuserid(userId, &task_)); }
short StoreTask::setfiles(int count) { return shortStatus(dt_setfiles(count, &task_)); }
short StoreTask::on_opt(long options) { return shortStatus(dt_optionon(int32_t(options), &task_)); }
short StoreTask::dbtaf(const char* taskFile) { return shortStatus(dt_dbtaf(taskFile, &task_)); }
short StoreTask::dblog(const char* logFile) { return shortStatus(dt_dblog(logFile, &task_)); }
short StoreTask::trbegin(const char* name) { return shortStatus(dt_transbegin(name, &task_)); }
short StoreTask::trend() { return shortStatus(dt_transend(&task_)); }
short StoreTask::trabort() { return shortStatus(dt_transabort(&task_)); }
short StoreTask::readbegin() { return shortStatus(dt_readbegin(&task_)); }
short StoreTask::readend() { return shortStatus(dt_readend(&task_)); }

int StoreTask::attach(StoreDb* db) {
    // The engine's first open fixes the task's mode; later ones join it.
    const char* mode = mode_ == "x" ? "x" : "s";
    const int s = open_.empty() ? dt_open(db->Name(), mode, &task_) : dt_iopen(db->Name(), &task_);
    if (s == RDM_OKAY) open_.push_back(db);
    return s;
}

void StoreTask::detach(StoreDb* db) {
    // The engine numbers the databases behind a closed one down by one, as the list does.
    open_.erase(std::remove(open_.begin(), open_.end(), db), open_.end());
}

int StoreTask::numberOf(const StoreDb* db) const {
    const auto it = std::find(open_.begin(), open_.end(), db);
    return it == open_.end() ? RDM_DBNOTOPEN : int(it - open_.begin());
}

StoreDb::StoreDb(const char* name, StoreDb** currentVariable)
    : status(0), name_(name ? name : ""), current_(currentVariable) {}

StoreDb::~StoreDb() {
    Close();
    if (current_ && *current_ == this) *current_ = nullptr;
}

void StoreDb::SetName(const char* name) { name_ = name ? name : ""; }

bool StoreDb::Open() {
    StoreTask* task = StoreTask::Current();
    if (IsOpen() || !task || task->status != 0) {
        status = RDM_BADTASK;
        return false;
    }
    const int s = task->attach(this);
    status = shortStatus(s);
    if (s != RDM_OKAY) return false;
    task_ = task;
    return true;
}

bool StoreDb::Close() {
    if (!task_) return true;
    const int s = dt_dbclose(task_->Handle(), number());
    task_->detach(this);
    task_ = nullptr;
    status = shortStatus(s);
    return s == RDM_OKAY;
}

void StoreDb::MakeCurrent() {
    if (current_) *current_ = this;
}

int StoreDb::number() const { return task_ ? task_->numberOf(this) : RDM_DBNOTOPEN; }

short StoreDb::answer(int engineStatus) {
    // Ordinary outcomes (end, not found, duplicate) are answers, not database errors.
    status = shortStatus(engineStatus < 0 || engineStatus == RDM_DBNOTOPEN || engineStatus == RDM_UNAVAIL
                             ? engineStatus
                             : 0);
    return shortStatus(engineStatus);
}

#define STORE_DB_CALL(expression) \
    (task_ ? answer(expression) : answer(RDM_DBNOTOPEN))

short StoreDb::keyfind(long field, const void* value) {
    return STORE_DB_CALL(dt_keyfind(int(field), value, task_->Handle(), number()));
}
short StoreDb::keyfrst(long field) { return STORE_DB_CALL(dt_keyfirst(int(field), task_->Handle(), number())); }
short StoreDb::keylast(long field) { return STORE_DB_CALL(dt_keylast(int(field), task_->Handle(), number())); }
short StoreDb::keynext(long field) { return STORE_DB_CALL(dt_keynext(int(field), task_->Handle(), number())); }
short StoreDb::keyprev(long field) { return STORE_DB_CALL(dt_keyprev(int(field), task_->Handle(), number())); }
short StoreDb::curkey(long field) { return STORE_DB_CALL(dt_curkey(int(field), task_->Handle(), number())); }
short StoreDb::keystore(long field) { return STORE_DB_CALL(dt_keystore(int(field), task_->Handle(), number())); }
short StoreDb::keydel(long field) { return STORE_DB_CALL(dt_keydel(int(field), task_->Handle(), number())); }
short StoreDb::recfrst(long type) { return STORE_DB_CALL(dt_firstoftype(int(type), task_->Handle(), number())); }
short StoreDb::reclast(long type) { return STORE_DB_CALL(dt_lastoftype(int(type), task_->Handle(), number())); }

short StoreDb::recnext() {
    long type = 0;
    if (short s = crtype(&type)) return s;
    if (short s = STORE_DB_CALL(dt_settypepos(int(type), task_->Handle(), number()))) return s;
    return STORE_DB_CALL(dt_nextoftype(task_->Handle(), number()));
}

short StoreDb::recprev() {
    long type = 0;
    if (short s = crtype(&type)) return s;
    if (short s = STORE_DB_CALL(dt_settypepos(int(type), task_->Handle(), number()))) return s;
    return STORE_DB_CALL(dt_prevoftype(task_->Handle(), number()));
}

short StoreDb::crtype(long* recordType) {
    int type = 0;
    const short s = STORE_DB_CALL(dt_rectype(&type, task_->Handle(), number()));
    if (recordType) *recordType = s == 0 ? type : 0;
    return s;
}

short StoreDb::crget(DbAddr* addr) { return STORE_DB_CALL(dt_getaddr(addr, task_->Handle(), number())); }

short StoreDb::crset(const DbAddr* addr) {
    const short s = STORE_DB_CALL(dt_setaddr(addr, task_->Handle(), number()));
    // An address that names no record leaves nothing current to work on.
    if (s == RDM_NOTFOUND) status = s;
    return s;
}

short StoreDb::recread(void* data) { return STORE_DB_CALL(dt_readrec(data, task_->Handle(), number())); }
short StoreDb::recwrite(const void* data) { return STORE_DB_CALL(dt_writerec(data, task_->Handle(), number())); }
short StoreDb::fillnew(long type, const void* data) {
    return STORE_DB_CALL(dt_createrec(int(type), data, task_->Handle(), number()));
}
short StoreDb::setor(long set) { return STORE_DB_CALL(dt_setowner(int(set), task_->Handle(), number())); }
short StoreDb::setmr(long set) { return STORE_DB_CALL(dt_setmember(int(set), task_->Handle(), number())); }

short StoreDb::findco(long set) {
    DbAddr owner = 0;
    if (short s = STORE_DB_CALL(dt_owneraddr(int(set), &owner, task_->Handle(), number()))) return s;
    if (!owner) return answer(RDM_NOCURRENT);
    return STORE_DB_CALL(dt_setaddr(&owner, task_->Handle(), number()));
}

short StoreDb::findfm(long set) { return STORE_DB_CALL(dt_firstmember(int(set), task_->Handle(), number())); }
short StoreDb::findnm(long set) { return STORE_DB_CALL(dt_nextmember(int(set), task_->Handle(), number())); }
short StoreDb::findpm(long set) { return STORE_DB_CALL(dt_prevmember(int(set), task_->Handle(), number())); }
short StoreDb::findlm(long set) { return STORE_DB_CALL(dt_lastmember(int(set), task_->Handle(), number())); }
short StoreDb::ismember(long set) { return STORE_DB_CALL(dt_ismember(int(set), task_->Handle(), number())); }
short StoreDb::isowner(long set) { return STORE_DB_CALL(dt_isowner(int(set), task_->Handle(), number())); }
short StoreDb::connect(long set) { return STORE_DB_CALL(dt_connect(int(set), task_->Handle(), number())); }
short StoreDb::discon(long set) { return STORE_DB_CALL(dt_disconnect(int(set), task_->Handle(), number())); }
short StoreDb::disdel() { return STORE_DB_CALL(dt_disdel(task_->Handle(), number())); }

short StoreDb::members(long set, long* count) {
    int32_t n = 0;
    const short s = STORE_DB_CALL(dt_countmembers(int(set), &n, task_->Handle(), number()));
    if (count) *count = s == 0 ? n : 0;
    return s;
}

short StoreDb::initialize() { return STORE_DB_CALL(dt_initialize(task_->Handle(), number())); }

#undef STORE_DB_CALL

StoreObj::StoreObj(StoreDb* db) : db_(db) {}

StoreObj::~StoreObj() = default;

short StoreObj::CrSet() { return db_ ? db_->crset(&addr_) : short(RDM_DBNOTOPEN); }

short StoreObj::CrGet() { return db_ ? db_->crget(&addr_) : short(RDM_DBNOTOPEN); }

bool StoreObj::Read() {
    if (!db_) return ended(RDM_DBNOTOPEN);
    // The engine writes the current record's whole image, whatever its type: it lands in
    // a buffer that holds any record, and the data area takes its own size of it.
    thread_local std::vector<unsigned char> image(RDM_MAX_RECORD_SIZE);
    const short s = db_->recread(image.data());
    if (s == 0) std::memcpy(DataArea(), image.data(), RecDataSize());
    return ended(s);
}

bool StoreObj::NewObj(long recordType) {
    if (!db_) return ended(RDM_DBNOTOPEN);
    if (short s = db_->fillnew(recordType, imageOf(DataArea(), RecDataSize()))) return ended(s);
    return ended(CrGet());
}

bool StoreObj::Write() {
    if (short s = CrSet()) return ended(s);
    return ended(db_->recwrite(imageOf(DataArea(), RecDataSize())));
}

bool StoreObj::Delete() {
    if (short s = CrSet()) return ended(s);
    return ended(db_->disdel());
}
