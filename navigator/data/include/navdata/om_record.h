// The record base class of the navigator's record classes: record and set navigation and
// writes with default keys and sets. A key argument of -1 means the class's key field, a
// set argument of -1 its owner or member set as each operation says; "reads" means that
// the record reached becomes the object's record and, with the read-after-move flag set,
// is read into the data area (after a check that the current record is of the class's
// type), the answer being that read's.
#pragma once

#include "navdata/vista_task.h"

class OmRecord : public StoreObj {
public:
    explicit OmRecord(StoreDb* db);
    ~OmRecord() override;

    // Virtual operations in the object manager's order.
    virtual StoreDb* DefaultDatabase() const = 0;
    virtual StoreDb* Database() const;
    virtual void SetDatabase(StoreDb* db);
    virtual void OnBind(void* context);
    virtual long CheckBinding();
    bool Read() override;
    void* DataArea() override = 0;
    size_t RecDataSize() const override = 0;
    virtual void BeforeRead();
    virtual void AfterRead();
    virtual void BeforeWrite();
    virtual void AfterWrite();
    virtual long BindingState();
    virtual const StoreObj* EmptyObject();
    virtual void OnRelease();
    bool NewObj(long recordType) override;
    bool Write() override;
    bool Delete() override;
    StoreObj* Clone() const override;
    virtual long RecordType() const;
    virtual long KeyField() const;
    virtual long OwnerSet() const;
    virtual long MemberSet() const;

    bool Create(long memberSet = -1, bool connect = false);
    bool CreateAs(const void* data, long recordType = -1, bool connect = false);
    bool CreateAtEnd(long set = -1, bool last = true);
    bool CreateUnlessKey(bool connect = false, long key = -1);
    bool GoCurrent();
    bool ReadCurrent();
    bool GoTo(DbAddr addr);
    bool First();
    bool Last();
    bool Next();
    bool Previous();
    bool MakeKeyCurrent();
    bool StoreKey(long key = -1);
    bool DeleteKey(long key = -1);
    bool FindKey(long key = -1, const void* value = nullptr);
    bool KeyFirst(long key = -1);
    bool KeyLast(long key = -1);
    bool KeyNext(long key = -1);
    bool KeyPrevious(long key = -1);
    bool TypeFirst(long recordType = -1);
    bool TypeLast(long recordType = -1);
    bool TypeNext();
    bool TypePrevious();
    bool Disconnect(long set = -1);
    bool Connect(long set = -1);
    bool IsOwner(long set = -1);
    bool IsMember(long set = -1);
    bool SetOwner(long set = -1);
    bool SetMember(long set = -1);
    bool FindOwner(long set = -1);
    bool FirstMember(long set = -1);
    bool NextMember(long set = -1);
    bool PreviousMember(long set = -1);
    bool LastMember(long set = -1);
    bool MemberCount(long& count, long set = -1);

    bool readAfterMove = true;

private:
    bool databaseError() const;
    // The object's address becomes current, nothing is read: false on a database error.
    bool GoCurrentQuietly();
    // "reads": the answer of a move with status s.
    bool readsOn(short s);
    bool createWith(const void* data, long recordType, long memberSet, bool connect);
    // A key or member move of the engine on the given (or the class's) key or set.
    bool keyMove(long key, short (StoreDb::*move)(long));
    bool memberMove(long set, short (StoreDb::*move)(long));
    long keyOr(long key) const { return key == -1 ? KeyField() : key; }
    long ownerSetOr(long set) const { return set == -1 ? OwnerSet() : set; }
    long memberSetOr(long set) const { return set == -1 ? MemberSet() : set; }
    bool recordTypeIsCurrent(const char* message);
};
