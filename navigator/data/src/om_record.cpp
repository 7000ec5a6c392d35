// The record base class (include/navdata/om_record.h).
#include "navdata/om_record.h"

#include <afxwin.h>

OmRecord::OmRecord(StoreDb* db) : StoreObj(db) {}

OmRecord::~OmRecord() { OnRelease(); }

StoreDb* OmRecord::Database() const { return db_ ? db_ : DefaultDatabase(); }
void OmRecord::SetDatabase(StoreDb* db) { SetDb(db); }
void OmRecord::OnBind(void*) {}
long OmRecord::CheckBinding() { return BindingState(); }
void OmRecord::BeforeRead() {}
void OmRecord::AfterRead() {}
void OmRecord::BeforeWrite() {}
void OmRecord::AfterWrite() {}
long OmRecord::BindingState() { return 0; }
void OmRecord::OnRelease() {}
long OmRecord::RecordType() const { return 0; }
long OmRecord::KeyField() const { return -1; }
long OmRecord::OwnerSet() const { return -1; }
long OmRecord::MemberSet() const { return -1; }
StoreObj* OmRecord::Clone() const { return nullptr; }

const StoreObj* OmRecord::EmptyObject() {
    static const StoreObj* const none = nullptr;
    return none;
}

bool OmRecord::Read() {
    if (!db_) SetDb(DefaultDatabase());
    return StoreObj::Read();
}

bool OmRecord::NewObj(long recordType) { return createWith(DataArea(), recordType, -1, false); }

bool OmRecord::databaseError() const {
    const StoreDb* db = Database();
    return !db || db->status != 0;
}

bool OmRecord::GoCurrentQuietly() {
    if (!Database()) return false;
    SetDb(Database());
    CrSet();
    return !databaseError();
}

bool OmRecord::recordTypeIsCurrent(const char* message) {
    long type = 0;
    if (Database()->crtype(&type) != 0) return false;
    if (type == RecordType()) return true;
    AfxMessageBox(message, MB_OK);
    return false;
}

bool OmRecord::readsOn(short s) {
    if (s != 0) return false;
    // The record a move reached becomes the object's record.
    CrGet();
    return readAfterMove ? ReadCurrent() : true;
}

bool OmRecord::ReadCurrent() {
    if (!db_) SetDb(DefaultDatabase());
    if (!db_ || !recordTypeIsCurrent("Error Read: record type is different from current record !")) return false;
    CrGet();
    Read();
    return true;
}

bool OmRecord::createWith(const void* data, long recordType, long memberSet, bool connect) {
    if (!db_) SetDb(DefaultDatabase());
    if (!db_) return false;
    OmTransaction transaction;
    if (transaction.Refused()) return false;
    const short s = db_->fillnew(recordType, data);
    if (s == RDM_DUPLICATE) {
        transaction.Commit();
        return false;
    }
    if (s != 0 || CrGet() != 0) return false;
    if (connect && !Connect(memberSet)) return false;
    return transaction.Commit();
}

bool OmRecord::Create(long memberSet, bool connect) { return createWith(DataArea(), RecordType(), memberSet, connect); }

bool OmRecord::CreateAs(const void* data, long recordType, bool connect) {
    const long type = recordType == -1 ? RecordType() : recordType;
    if (!data) data = DataArea();
    // Another type than the class's needs an image of that type's size from the caller.
    if (type <= 0 || (type != RecordType() && data == DataArea())) return false;
    return createWith(data, type, -1, connect);
}

bool OmRecord::CreateAtEnd(long set, bool last) {
    set = memberSetOr(set);
    if (set == -1 || !Database()) return false;
    if (last) Database()->findlm(set);
    else Database()->findfm(set);
    return Create(set, true);
}

bool OmRecord::CreateUnlessKey(bool connect, long key) {
    key = keyOr(key);
    if (key == -1 || !Database()) return false;
    // Keys are the records' first fields: the key value starts the data area.
    if (Database()->keyfind(key, DataArea()) == RDM_NOTFOUND) return Create(-1, connect);
    return true;
}

bool OmRecord::GoCurrent() {
    if (!GoCurrentQuietly()) return false;
    if (readAfterMove) ReadCurrent();
    return true;
}

bool OmRecord::GoTo(DbAddr addr) {
    addr_ = addr;
    return GoCurrentQuietly() && readsOn(0);
}

bool OmRecord::First() {
    StoreDb* db = Database();
    if (!db) return false;
    return readsOn(KeyField() != -1 ? db->keyfrst(KeyField()) : db->recfrst(RecordType()));
}

bool OmRecord::Last() {
    StoreDb* db = Database();
    if (!db) return false;
    return readsOn(KeyField() != -1 ? db->keylast(KeyField()) : db->reclast(RecordType()));
}

bool OmRecord::Next() {
    StoreDb* db = Database();
    if (!db) return false;
    return readsOn(KeyField() != -1 ? db->keynext(KeyField()) : db->recnext());
}

bool OmRecord::Previous() {
    StoreDb* db = Database();
    if (!db) return false;
    return readsOn(KeyField() != -1 ? db->keyprev(KeyField()) : db->recprev());
}

bool OmRecord::MakeKeyCurrent() { return Database() && Database()->curkey(KeyField()) == 0; }

bool OmRecord::StoreKey(long key) {
    key = keyOr(key);
    return key != -1 && Database() && Database()->keystore(key) == 0;
}

bool OmRecord::DeleteKey(long key) {
    key = keyOr(key);
    return key != -1 && Database() && Database()->keydel(key) == 0;
}

bool OmRecord::FindKey(long key, const void* value) {
    key = keyOr(key);
    if (key == -1 || !Database()) return false;
    return readsOn(Database()->keyfind(key, value ? value : DataArea()));
}

bool OmRecord::keyMove(long key, short (StoreDb::*move)(long)) {
    key = keyOr(key);
    return key != -1 && Database() && readsOn((Database()->*move)(key));
}

bool OmRecord::memberMove(long set, short (StoreDb::*move)(long)) {
    set = memberSetOr(set);
    return set != -1 && Database() && readsOn((Database()->*move)(set));
}

bool OmRecord::KeyFirst(long key) { return keyMove(key, &StoreDb::keyfrst); }
bool OmRecord::KeyLast(long key) { return keyMove(key, &StoreDb::keylast); }
bool OmRecord::KeyNext(long key) { return keyMove(key, &StoreDb::keynext); }
bool OmRecord::KeyPrevious(long key) { return keyMove(key, &StoreDb::keyprev); }

bool OmRecord::TypeFirst(long recordType) {
    return Database() && readsOn(Database()->recfrst(recordType == -1 ? RecordType() : recordType));
}

bool OmRecord::TypeLast(long recordType) {
    return Database() && readsOn(Database()->reclast(recordType == -1 ? RecordType() : recordType));
}

bool OmRecord::TypeNext() { return Database() && readsOn(Database()->recnext()); }

bool OmRecord::TypePrevious() { return Database() && readsOn(Database()->recprev()); }

bool OmRecord::Disconnect(long set) {
    set = memberSetOr(set);
    if (set == -1 || !GoCurrentQuietly()) return false;
    OmTransaction transaction;
    if (transaction.Refused()) return false;
    const short s = db_->discon(set);
    if (s != 0 && s != RDM_END) return false;
    return transaction.Commit();
}

bool OmRecord::Connect(long set) {
    set = memberSetOr(set);
    if (set == -1) return true;
    if (!GoCurrentQuietly() || db_->ismember(set) == 0) return false;
    OmTransaction transaction;
    if (transaction.Refused() || db_->connect(set) != 0) return false;
    return transaction.Commit();
}

bool OmRecord::IsOwner(long set) {
    set = ownerSetOr(set);
    if (set == -1 || !GoCurrentQuietly()) return false;
    // The set's current owner is made current to be compared, then this record again.
    DbAddr owner = 0;
    const bool owns = db_->findco(set) == 0 && db_->crget(&owner) == 0 && owner == addr_;
    CrSet();
    return owns && !databaseError();
}

bool OmRecord::IsMember(long set) {
    set = memberSetOr(set);
    return set != -1 && GoCurrentQuietly() && db_->ismember(set) == 0;
}

bool OmRecord::SetOwner(long set) {
    set = ownerSetOr(set);
    return set != -1 && GoCurrentQuietly() && db_->setor(set) == 0;
}

bool OmRecord::SetMember(long set) {
    set = memberSetOr(set);
    return set != -1 && GoCurrentQuietly() && db_->setmr(set) == 0;
}

bool OmRecord::FindOwner(long set) {
    set = memberSetOr(set);
    if (set == -1 || !GoCurrentQuietly() || db_->ismember(set) != 0) return false;
    return db_->setmr(set) == 0 && db_->findco(set) == 0;
}

bool OmRecord::FirstMember(long set) { return memberMove(set, &StoreDb::findfm); }
bool OmRecord::NextMember(long set) { return memberMove(set, &StoreDb::findnm); }
bool OmRecord::PreviousMember(long set) { return memberMove(set, &StoreDb::findpm); }
bool OmRecord::LastMember(long set) { return memberMove(set, &StoreDb::findlm); }

bool OmRecord::MemberCount(long& count, long set) {
    count = 0;
    set = ownerSetOr(set);
    if (set == -1 || !GoCurrentQuietly() || db_->setor(set) != 0) return false;
    return db_->members(set, &count) == 0;
}

bool OmRecord::Write() {
    if (!GoCurrentQuietly()) return false;
    if (!recordTypeIsCurrent("Error Write: record type is different from current record !")) return false;
    if (databaseError()) return false;
    OmTransaction transaction;
    if (transaction.Refused()) return false;
    const short s = db_->recwrite(DataArea());
    if (s != 0 && s != RDM_DUPLICATE) return false;
    return transaction.Commit();
}

bool OmRecord::Delete() {
    if (!GoCurrentQuietly()) return false;
    OmTransaction transaction;
    if (transaction.Refused() || db_->disdel() != 0) return false;
    return transaction.Commit();
}
