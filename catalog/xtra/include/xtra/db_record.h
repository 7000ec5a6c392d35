// The record layer of the additional catalogue: a record object (CDbRecord) that creates,
// reads, writes, deletes and navigates records of one database by key, by file order and
// through sets, and one typed subclass per record type of the QBRA dictionary. Every
// change runs in a transaction on the task of the record's own database; operations answer
// 1 on success and 0 on failure. A record object without a database refuses everything.
#pragma once

#include <cstdint>

#include <afx.h>

#include "prdx/vista.h"

// Numbers of the QBRA dictionary.
namespace xtra {
constexpr WORD none = 0xFFFF;  // no record type, key field or set; as an argument: the default

constexpr WORD textRecordType = 10000;
constexpr WORD nodeRecordType = 10001;
constexpr WORD refRecordType = 10002;
constexpr WORD treeNodeRecordType = 10003;
constexpr WORD treeLeafRecordType = 10004;
constexpr WORD articleLinkRecordType = 10005;

constexpr WORD textKeyField = 0;
constexpr WORD refKeyField = 2000;

constexpr WORD childNodesSet = 20000;
constexpr WORD nodeReferencesSet = 20001;
constexpr WORD treeChildrenSet = 20002;
constexpr WORD treeLeavesSet = 20003;
constexpr WORD treeReferencesSet = 20004;

// Record sizes.
constexpr size_t textRecordSize = 34;
constexpr size_t nodeRecordSize = 48;
constexpr size_t refRecordSize = 100;
constexpr size_t treeNodeRecordSize = 36;
constexpr size_t articleLinkRecordSize = 26;

// The id under which every change of the record layer runs.
constexpr const char* transactionName = "CIRQAL";
} // namespace xtra

class BUSPLAN_EXPORT CDbRecord {
public:
    CDbRecord();
    explicit CDbRecord(VistaDb* db);
    // Not virtual: record objects live on the stack or in containers of the operation that
    // uses them, by their own type; the typed records are final, so none is destroyed as
    // a base of something larger.
    ~CDbRecord() = default;

    virtual WORD GetRecordType() const { return m_nRecordType; }
    virtual void* GetData() { return m_pData; }
    virtual WORD GetKeyField() const { return m_nKeyField; }
    virtual WORD GetOwnedSet() const { return m_nOwnedSet; }
    virtual WORD GetMemberSet() const { return m_nMemberSet; }

    VistaDb* GetDb() const { return m_pDb; }
    void SetDb(VistaDb* db) { m_pDb = db; }
    RdmAddr GetAddress() const { return m_address; }
    void ClearAddress() { m_address = 0; }
    BOOL GetAutoRead() const { return m_bAutoRead; }
    void SetAutoRead(BOOL autoRead) { m_bAutoRead = autoRead; }

    // The database of the additional catalogue opened last; typed records start on it.
    static VistaDb* GetCurrentDb();
    static void SetCurrentDb(VistaDb* db);

    // Creation and change, each in its own transaction.
    BOOL Create(BOOL connect = TRUE);
    BOOL CreateInSet(WORD set);
    BOOL CreateAs(const void* data, WORD type, BOOL connect);
    BOOL CreateAtEnd(WORD set = xtra::none, BOOL last = TRUE);
    BOOL FindOrCreate(BOOL connect = TRUE, WORD keyField = xtra::none);
    BOOL Write();
    BOOL Delete();

    // Reading and positioning.
    BOOL Read();
    BOOL Reread();
    BOOL SetAddress(RdmAddr address);
    BOOL First();
    BOOL Last();
    BOOL Next();
    BOOL Prev();
    BOOL FindKey(WORD field = xtra::none);
    BOOL FirstKey(WORD field = xtra::none);
    BOOL LastKey(WORD field = xtra::none);
    BOOL NextKey(WORD field = xtra::none);
    BOOL PrevKey(WORD field = xtra::none);
    BOOL FirstOfType(WORD type = xtra::none);
    BOOL LastOfType(WORD type = xtra::none);
    BOOL NextInFile();
    BOOL PrevInFile();

    // Sets.
    BOOL Connect(WORD set = xtra::none);
    BOOL Disconnect(WORD set = xtra::none);
    BOOL IsMember(BOOL findOwner, WORD set = xtra::none);
    BOOL IsOwner(WORD set = xtra::none);
    BOOL SetOwner(WORD set = xtra::none);
    BOOL SetMember(WORD set = xtra::none);
    BOOL FindOwner(WORD set = xtra::none);
    BOOL CountMembers(LONG* count, WORD set = xtra::none);
    BOOL CountOwnMembers(LONG* count, WORD set = xtra::none);
    BOOL FirstMember(WORD set = xtra::none);
    BOOL NextMember(WORD set = xtra::none);
    BOOL PrevMember(WORD set = xtra::none);
    BOOL LastMember(WORD set = xtra::none);

    // Counting for the manufacturer and group dialogs, over every node of the tree:
    // manufacturer nodes whose code is `fabr`; product-group nodes whose code is `group`
    // and that lie below a manufacturer node whose code is `fabr`. Answer 1.
    BOOL CountRefMatches(const char* fabr, LONG* count);
    BOOL CountRefsInDirs(const char* fabr, const char* group, LONG* count);

protected:
    CDbRecord(VistaDb* db, void* data, WORD type, WORD keyField, WORD ownedSet, WORD memberSet);
    // Copies the base fields of another record object, keeping this object's data pointer.
    void copyBase(const CDbRecord& other);

private:
    WORD memberSetOr(WORD set) const { return set == xtra::none ? GetMemberSet() : set; }
    WORD ownedSetOr(WORD set) const { return set == xtra::none ? GetOwnedSet() : set; }
    WORD keyFieldOr(WORD field) const { return field == xtra::none ? GetKeyField() : field; }
    WORD typeOr(WORD type) const { return type == xtra::none ? GetRecordType() : type; }
    // The answer of a positioning whose engine status is `status`.
    BOOL positioned(int status);
    BOOL makeCurrent();
    // makeCurrent, without asking the engine again when this record is already its
    // current one (as after a walk's step): for questions that only read.
    BOOL currentForReading();
    VistaAppTask* task() const;
    BOOL createInTransaction(const void* data, WORD type, BOOL connect, WORD set);

    VistaDb* m_pDb;
    RdmAddr m_address = 0;
    BYTE* m_pData = nullptr;
    WORD m_nRecordType = 0;
    WORD m_nKeyField = xtra::none;
    WORD m_nOwnedSet = xtra::none;
    WORD m_nMemberSet = xtra::none;
    BOOL m_bAutoRead = TRUE;
};

// Field access shared by the typed records: texts copied into their fields, cut to leave
// the NUL (the fields are the records' own storage: nothing is written past them).
namespace xtra {
CString fieldText(const BYTE* field, size_t width);
void setFieldText(BYTE* field, size_t width, const char* text);
} // namespace xtra

// Record 10000: a text found by its id (catalogue identity, settings, units, column views).
class BUSPLAN_EXPORT CTextRecord final : public CDbRecord {
public:
    explicit CTextRecord(VistaDb* db = GetCurrentDb());
    CTextRecord(const CTextRecord& other);
    CTextRecord& operator=(const CTextRecord& other);

    WORD GetRecordType() const override { return xtra::textRecordType; }
    void* GetData() override { return m_data; }
    WORD GetKeyField() const override { return xtra::textKeyField; }

    WORD GetId() const;
    void SetId(WORD id);
    CString GetText() const { return xtra::fieldText(m_data + 2, 32); }
    void SetText(const char* text) { xtra::setFieldText(m_data + 2, 32, text); }

    // The text of the record with that id; empty when there is none.
    CString GetTextById(WORD id);
    // The leading decimal number of that text (0 without digits); -1 without the record.
    int GetNumberById(WORD id);

private:
    BYTE m_data[xtra::textRecordSize] = {};
};

// Record 10001: a node of the tree (directory, manufacturer or product group).
class BUSPLAN_EXPORT CFabrRecord final : public CDbRecord {
public:
    explicit CFabrRecord(VistaDb* db = GetCurrentDb());
    CFabrRecord(const CFabrRecord& other);
    CFabrRecord& operator=(const CFabrRecord& other);

    WORD GetRecordType() const override { return xtra::nodeRecordType; }
    void* GetData() override { return m_data; }
    WORD GetKeyField() const override { return xtra::none; }
    WORD GetOwnedSet() const override { return xtra::childNodesSet; }
    WORD GetMemberSet() const override { return xtra::childNodesSet; }

    WORD GetId() const;  // node kind: 0 directory, 1 manufacturer, 2 product group
    void SetId(WORD kind);
    CString GetName() const { return xtra::fieldText(m_data + 2, 32); }
    void SetName(const char* name) { xtra::setFieldText(m_data + 2, 32, name); }
    CString GetText34() const { return xtra::fieldText(m_data + 34, 10); }  // code
    void SetText34(const char* code) { xtra::setFieldText(m_data + 34, 10, code); }
    CString GetText44() const { return xtra::fieldText(m_data + 44, 4); }  // prefix
    void SetText44(const char* prefix) { xtra::setFieldText(m_data + 44, 4, prefix); }

private:
    BYTE m_data[xtra::nodeRecordSize] = {};
};

// Record 10002: a part number, filed under a node.
class BUSPLAN_EXPORT CRefRecord final : public CDbRecord {
public:
    explicit CRefRecord(VistaDb* db = GetCurrentDb());
    CRefRecord(const CRefRecord& other);
    CRefRecord& operator=(const CRefRecord& other);

    WORD GetRecordType() const override { return xtra::refRecordType; }
    void* GetData() override { return m_data; }
    WORD GetKeyField() const override { return xtra::refKeyField; }
    WORD GetOwnedSet() const override { return xtra::none; }
    WORD GetMemberSet() const override { return xtra::nodeReferencesSet; }

    CString GetDataText() const { return xtra::fieldText(m_data, 18); }  // the part number
    void SetDataText(const char* reference) { xtra::setFieldText(m_data, 18, reference); }
    CString GetText40() const { return xtra::fieldText(m_data + 40, 60); }  // the description
    void SetText40(const char* description) { xtra::setFieldText(m_data + 40, 60, description); }
    CString GetFabr() const { return xtra::fieldText(m_data + 36, 4); }
    void SetFabr(const char* fabr) { xtra::setFieldText(m_data + 36, 4, fabr); }
    LONG GetMinimum() const;
    void SetMinimum(LONG value);
    LONG GetMaximum() const;
    void SetMaximum(LONG value);
    LONG GetIncrement() const;
    void SetIncrement(LONG value);
    WORD GetBatch() const;
    void SetBatch(WORD value);
    WORD GetUnit() const;
    void SetUnit(WORD index);
    void ClearSpare();

    // 1 when a part number with this record's part number and manufacturer code exists;
    // the found record is then current and read.
    BOOL Exists();

private:
    BYTE m_data[xtra::refRecordSize] = {};
};

// Record 10003: a node of the second tree; its name opens the record.
class BUSPLAN_EXPORT CTreeNodeRecord final : public CDbRecord {
public:
    explicit CTreeNodeRecord(VistaDb* db = GetCurrentDb());
    CTreeNodeRecord(const CTreeNodeRecord& other);
    CTreeNodeRecord& operator=(const CTreeNodeRecord& other);

    WORD GetRecordType() const override { return xtra::treeNodeRecordType; }
    void* GetData() override { return m_data; }
    WORD GetKeyField() const override { return xtra::none; }
    WORD GetOwnedSet() const override { return xtra::treeChildrenSet; }
    WORD GetMemberSet() const override { return xtra::treeChildrenSet; }

    CString GetName() const { return xtra::fieldText(m_data, 32); }
    void SetName(const char* name) { xtra::setFieldText(m_data, 32, name); }

private:
    BYTE m_data[xtra::treeNodeRecordSize] = {};
};

// Record 10005: a part number named by manufacturer code and part number.
class BUSPLAN_EXPORT CArticleLinkRecord final : public CDbRecord {
public:
    explicit CArticleLinkRecord(VistaDb* db = GetCurrentDb());
    CArticleLinkRecord(const CArticleLinkRecord& other);
    CArticleLinkRecord& operator=(const CArticleLinkRecord& other);

    WORD GetRecordType() const override { return xtra::articleLinkRecordType; }
    void* GetData() override { return m_data; }
    WORD GetKeyField() const override { return xtra::none; }
    WORD GetOwnedSet() const override { return xtra::none; }
    WORD GetMemberSet() const override { return xtra::treeReferencesSet; }

    CString GetFabr() const { return xtra::fieldText(m_data + 4, 4); }
    void SetFabr(const char* fabr) { xtra::setFieldText(m_data + 4, 4, fabr); }
    CString GetDataText() const { return xtra::fieldText(m_data + 8, 18); }
    void SetDataText(const char* reference) { xtra::setFieldText(m_data + 8, 18, reference); }

private:
    BYTE m_data[xtra::articleLinkRecordSize] = {};
};
