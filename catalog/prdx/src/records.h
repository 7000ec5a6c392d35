// The records of an article database and the generic operations on them. Each record
// object is a value that lives for one operation and holds the bytes of one record; every
// engine call goes through the record layer's current database.
#pragma once

#include <stdint.h>

#include <afx.h>
#include <afxcoll.h>

#include "prdx/vista.h"

namespace prdx {

// The database on which every record operation runs; the open-catalogue layer sets it
// before each operation.
extern VistaDb* g_pCurrentVistaDb;

// Record types, sets and key fields of the article database dictionary.
enum : int {
    recInfo = 10000, recValueType = 10001, recDataType = 10002, recFabr = 10003, recFabrData = 10004,
    recFam = 10005, recFamData = 10006, recRef = 10007, recRefData = 10008, recText = 10009,
};
enum : int {
    setFabrData = 20000, setFabrFamilies = 20001, setFamData = 20002, setFamRefs = 20003, setRefData = 20004,
};

// Words of one data group record.
constexpr int groupWords = 16;

// The engine refuses dictionaries with larger records, so a record object of this size
// holds whatever a database's dictionary says a record is, also when the file is not one
// of the article schema: the engine reads and writes exactly the dictionary's size.
constexpr size_t maxRecordBytes = 32768;

class CPrdxRecord {
public:
    virtual ~CPrdxRecord();
    CPrdxRecord(const CPrdxRecord&) = delete;
    CPrdxRecord& operator=(const CPrdxRecord&) = delete;

    virtual VistaDb* GetDb() const { return g_pCurrentVistaDb; }
    int GetRecordType() const { return m_recordType; }
    uint8_t* GetData() { return m_data; }
    const uint8_t* GetData() const { return m_data; }
    int GetKeyField() const { return m_keyField; }
    int GetOwnedSet() const { return m_ownedSet; }
    int GetMemberSet() const { return m_memberSet; }
    int GetDataSize() const { return m_dataSize; }
    // Reads the engine's current record into the object and keeps its address.
    virtual void Load();

    BOOL Find();
    BOOL FindOnFirstField();
    BOOL First();
    BOOL Next();
    BOOL Prev();
    BOOL FirstMember();
    BOOL NextMember();
    BOOL PrevMember();
    LONG CountMembers();
    int SetAsOwner();
    void SetOwnedSet(int set) { m_ownedSet = set; }
    RdmAddr GetAddress() const { return m_address; }
    void SetAddress(RdmAddr address) { m_address = address; }
    BOOL Create();
    BOOL CreateLast();
    BOOL Delete();
    BOOL Write();
    BOOL HasOwner();
    BOOL Connect();
    BOOL Disconnect();
    int MakeCurrentMember();
    RdmAddr GetOwnerAddress();

    // Data groups: the owner must be the current owner of the member set.
    BOOL ReadGroupWords(int group, int position, int wordCount, CWordArray& words);
    BOOL WriteGroupWords(int group, int position, const CWordArray& words);
    void SetWord(int index, WORD value);
    WORD GetWord(int index) const;

protected:
    CPrdxRecord(int recordType, int dataSize, int keyField, int ownedSet, int memberSet);

    // Text fields: reads stop at the field's end even without a terminator; writes keep
    // the terminator inside the field.
    CString getText(int offset, int size) const;
    void setText(int offset, int size, const char* text);
    WORD getU16(int offset) const;
    void setU16(int offset, WORD value);
    bool walkToGroup(int group);

private:
    RdmAddr m_address = 0;
    int m_recordType;
    int m_dataSize;
    int m_keyField;
    int m_ownedSet;
    int m_memberSet;
    uint8_t* m_data;
};

class CPrdxInfo : public CPrdxRecord {
public:
    CPrdxInfo() : CPrdxRecord(recInfo, 34, 0, 0, 0) {}
    WORD GetKind() const { return getU16(0); }
    void SetKind(WORD kind) { setU16(0, kind); }
    CString GetText() const { return getText(2, 32); }
    void SetText(const char* text) { setText(2, 32, text); }
};

class CPrdxValueType : public CPrdxRecord {
public:
    CPrdxValueType() : CPrdxRecord(recValueType, 36, 1000, 0, 0) {}
    explicit CPrdxValueType(int code);
    // A hidden data type's value-type word carries 100 more than the code.
    static int codeOf(int valueTypeWord) { return valueTypeWord < 100 ? valueTypeWord : valueTypeWord - 100; }
    int GetCode() const { return codeOf(getU16(0)); }
    void SetCode(int code) { setU16(0, WORD(codeOf(code))); }
    int GetSize() const { return getU16(2); }
    void SetSize(int size) { setU16(2, WORD(size)); }
    BOOL Parse(const char* text, CWordArray& words) const;
    CString Format(const CWordArray& words) const;
};

class CPrdxDataType : public CPrdxRecord {
public:
    CPrdxDataType() : CPrdxRecord(recDataType, 84, 2000, 0, 0) {}
    explicit CPrdxDataType(int number);
    int GetNumber() const { return getU16(0); }
    void SetNumber(int number) { setU16(0, WORD(number)); }
    CString GetName() const { return getText(2, 32); }
    void SetName(const char* name) { setText(2, 32, name); }
    CString GetUnit() const { return getText(34, 8); }
    void SetUnit(const char* unit) { setText(34, 8, unit); }
    int GetGroup() const { return GetData()[42]; }
    int GetPosition() const { return GetData()[43]; }
    int GetValueType() const { return getU16(44); }
    void SetValueType(int word) { setU16(44, WORD(word)); }
    CString GetInitialText() const { return getText(46, 32); }
    WORD GetDateWord(int index) const { return getU16(78 + 2 * index); }
    void SetDateWord(int index, WORD value) { setU16(78 + 2 * index, value); }

    // Kinds of owner by data-type number.
    static bool isRefType(int number) { return number < 200; }
    static bool isFamType(int number) { return number >= 200 && number < 300; }
    static bool isFabrType(int number) { return number >= 300; }

    BOOL ParseValue(const char* text, CWordArray& words) const;
    static int ListRefTypes(CWordArray& numbers);
    static int ListFamTypes(CWordArray& numbers);
    static int ListFabrTypes(CWordArray& numbers);
    static int RefGroupCount();
    static int FamGroupCount();
    static int FabrGroupCount();
    BOOL SetValue(const char* text, CPrdxRecord& owner) const;
    BOOL WriteWords(const CWordArray& words, CPrdxRecord& owner) const;
    BOOL ReadWords(CPrdxRecord& owner, CWordArray& words) const;
    CString GetValueText(CPrdxRecord* owner) const;
    // Word count of the value: its value type's size / 2, when the value fits its group.
    int ValueWordCount() const;
};

class CPrdxFabr : public CPrdxRecord {
public:
    CPrdxFabr() : CPrdxRecord(recFabr, 4, 3000, 0, 0) {}
    CString GetCode() const { return getText(0, 4); }
    void SetCode(const char* code) { setText(0, 4, code); }
    void Load() override;
    int SetAsOwnerOfData();
    int SetAsOwnerOfFamilies();
    BOOL FindByCode(const char* code);
    BOOL CreateFabr(const char* code, const char* title);
    BOOL DeleteFabr();
    BOOL SetTitle(const char* title);
    BOOL Modify(const char* oldCode, const char* newCode, const char* title);
};

class CPrdxFabrData : public CPrdxRecord {
public:
    CPrdxFabrData() : CPrdxRecord(recFabrData, 32, 0, 0, setFabrData) {}
};

class CPrdxFam : public CPrdxRecord {
public:
    CPrdxFam() : CPrdxRecord(recFam, 10, 0, setFamData, setFabrFamilies) {}
    explicit CPrdxFam(RdmAddr address);
    CString GetCode() const { return getText(0, 10); }
    void SetCode(const char* code) { setText(0, 10, code); }
    void Load() override;
    int SetAsOwnerOfData();
    int SetAsOwnerOfRefs();
    BOOL FindFam(const char* code);
    BOOL CreateFam(const char* fabrCode, const char* famCode, const char* title);
    BOOL DeleteFam(const char* fabrCode);
    BOOL SetTitle(const char* fabrCode, const char* title);
    BOOL ModifyFam(const char* fabrCode, const char* oldCode, const char* newCode, const char* title);
    BOOL GoTo(RdmAddr address);
    CString GetTitle();
};

class CPrdxFamData : public CPrdxRecord {
public:
    CPrdxFamData() : CPrdxRecord(recFamData, 32, 0, 0, setFamData) {}
};

class CPrdxRef : public CPrdxRecord {
public:
    CPrdxRef() : CPrdxRecord(recRef, 22, 7000, setRefData, setFamRefs) {}
    CString GetFabrCode() const { return getText(0, 4); }
    void SetFabrCode(const char* code) { setText(0, 4, code); }
    CString GetReference() const { return getText(4, 18); }
    void SetReference(const char* reference) { setText(4, 18, reference); }
    BOOL FindRefOf(const char* fabrCode, const char* reference);
    BOOL CreateRef(const char* fabrCode, const char* reference, const char* famCode, int groupCount,
                   const WORD* groupTable);
    BOOL CreateRefIn(const char* fabrCode, const char* reference, RdmAddr famAddress, int groupCount,
                     const WORD* groupTable);
    BOOL DeleteRef();
    CString GetFamCode();
    BOOL WriteDataWords(int group, int position, const CWordArray& words);
};

class CPrdxRefData : public CPrdxRecord {
public:
    CPrdxRefData() : CPrdxRecord(recRefData, 32, 0, 0, setRefData) {}
};

class CPrdxText : public CPrdxRecord {
public:
    CPrdxText() : CPrdxRecord(recText, 76, 9000, 0, 0) {}
    CString GetFabrCode() const { return getText(0, 4); }
    void SetFabrCode(const char* code) { setText(0, 4, code); }
    CString GetFamCode() const { return getText(4, 10); }
    void SetFamCode(const char* code) { setText(4, 10, code); }
    char GetLanguage() const { return char(GetData()[14]); }
    void SetLanguage(char language) { GetData()[14] = uint8_t(language); }
    char GetKind() const { return char(GetData()[15]); }
    void SetKind(char kind) { GetData()[15] = uint8_t(kind); }
    CString GetText() const { return getText(16, 60); }
    void SetText(const char* text) { setText(16, 60, text); }

    BOOL FindFabrTitle(const char* fabrCode);
    BOOL FindFamTitle(const char* fabrCode, const char* famCode);
    BOOL FindTitle(const char* fabrCode, const char* famCode, char language, char kind);
    static CString GetFabrTitle(const char* fabrCode);
    static CString GetFamTitle(const char* fabrCode, const char* famCode, char language = '0');
    static CString GetFamTitleOf(const char* famCode);
    static BOOL CreateFabrTitle(const char* fabrCode, const char* text);
    static BOOL CreateFamTitle(const char* fabrCode, const char* famCode, const char* text);
    // Deletes every title of the key; false when one cannot be deleted.
    static BOOL DeleteTitles(const char* fabrCode, const char* famCode, char kind);
};

constexpr char kindFabrTitle = '1';
constexpr char kindFamTitle = 'a';

} // namespace prdx
