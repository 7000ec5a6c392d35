// The record classes of the multi-brand database: for each record type a generated class
// that fixes the type and the data area, and the named class that gives its key field and
// sets and reads and writes its fields. Texts are NUL-terminated in fixed areas; a text
// written is cut to its area less the terminator (callers cut to the widths the editing
// operations store).
#pragma once

#include <afx.h>

#include <cstdint>

#include "navdata/mm_task.h"

namespace mmfield {
uint16_t u16(const unsigned char* data, size_t offset);
int32_t i32(const unsigned char* data, size_t offset);
void setU16(unsigned char* data, size_t offset, uint16_t value);
void setI32(unsigned char* data, size_t offset, int32_t value);
CString text(const unsigned char* data, size_t offset, size_t width);
void setText(unsigned char* data, size_t offset, size_t width, const char* text);
} // namespace mmfield

// The generated class of one record type: bound to the database current at construction,
// its data area zeroed.
template <long Type, size_t Size>
class MMGeneratedRecord : public OmRecord {
public:
    MMGeneratedRecord() : OmRecord(MMDatabase::Current()) {}
    StoreDb* DefaultDatabase() const override { return MMDatabase::Current(); }
    void* DataArea() override { return data_; }
    size_t RecDataSize() const override { return Size; }
    long RecordType() const override { return Type; }
    const unsigned char* Data() const { return data_; }

protected:
    unsigned char data_[Size] = {};
};

enum : long {
    MMR_TEXT = 10000, MMR_NODE, MMR_NODE_DATA, MMR_NODE_LINK, MMR_DOCUMENT, MMR_DOCUMENT_LINE, MMR_FOLDER, MMR_TITLE,
    MMR_NODE_CODE, MMR_NODE_CODE_LINE
};
enum : long { MMS_CHILDREN = 20000, MMS_LINKS, MMS_NODE_CODE_LINES, MMS_DOCUMENT_LINES };

class MMTextRec : public MMGeneratedRecord<MMR_TEXT, 34> {
public:
    long KeyField() const override { return 0; }
    uint16_t Code() const { return mmfield::u16(data_, 0); }
    void SetCode(uint16_t code) { mmfield::setU16(data_, 0, code); }
    CString Text() const { return mmfield::text(data_, 2, 32); }
    void SetText(const char* text) { mmfield::setText(data_, 2, 32, text); }
};

class MMNodeRec : public MMGeneratedRecord<MMR_NODE, 4> {
public:
    long KeyField() const override { return 1000; }
    long OwnerSet() const override { return MMS_CHILDREN; }
    long MemberSet() const override { return MMS_CHILDREN; }
    int32_t Number() const { return mmfield::i32(data_, 0); }
    void SetNumber(int32_t number) { mmfield::setI32(data_, 0, number); }
};

class MMNodeDataRec : public MMGeneratedRecord<MMR_NODE_DATA, 70> {
public:
    long KeyField() const override { return 2000; }
    long OwnerSet() const override { return MMS_LINKS; }
    int32_t Number() const { return mmfield::i32(data_, 0); }
    void SetNumber(int32_t number) { mmfield::setI32(data_, 0, number); }
    int32_t Brand() const { return mmfield::i32(data_, 4); }
    void SetBrand(int32_t brand) { mmfield::setI32(data_, 4, brand); }
    uint16_t Type() const { return mmfield::u16(data_, 8); }
    void SetType(uint16_t type) { mmfield::setU16(data_, 8, type); }
    CString Label() const { return mmfield::text(data_, 10, 60); }
    void SetLabel(const char* label) { mmfield::setText(data_, 10, 60, label); }
};

class MMNodeLinkRec : public MMGeneratedRecord<MMR_NODE_LINK, 22> {
public:
    long MemberSet() const override { return MMS_LINKS; }
    uint16_t Kind() const { return mmfield::u16(data_, 0); }
    void SetKind(uint16_t kind) { mmfield::setU16(data_, 0, kind); }
    CString Code() const { return mmfield::text(data_, 2, 20); }
    void SetCode(const char* code) { mmfield::setText(data_, 2, 20, code); }
};

class MMDocumentRec : public MMGeneratedRecord<MMR_DOCUMENT, 42> {
public:
    long KeyField() const override { return 4000; }
    long OwnerSet() const override { return MMS_DOCUMENT_LINES; }
    CString Code() const { return mmfield::text(data_, 0, 20); }
    void SetCode(const char* code) { mmfield::setText(data_, 0, 20, code); }
    int32_t Number() const { return mmfield::i32(data_, 20); }
    void SetNumber(int32_t number) { mmfield::setI32(data_, 20, number); }
    uint16_t Category() const { return mmfield::u16(data_, 24); }
    void SetCategory(uint16_t category) { mmfield::setU16(data_, 24, category); }
    uint16_t DocType() const { return mmfield::u16(data_, 26); }
    void SetDocType(uint16_t type) { mmfield::setU16(data_, 26, type); }
    CString File() const { return mmfield::text(data_, 28, 14); }
    void SetFile(const char* file) { mmfield::setText(data_, 28, 14, file); }
};

// A description line of a document or a code entry.
template <long Type, long Set>
class MMLineRec : public MMGeneratedRecord<Type, 42> {
public:
    long MemberSet() const override { return Set; }
    CString Line() const { return mmfield::text(this->data_, 0, 42); }
    void SetLine(const char* line) { mmfield::setText(this->data_, 0, 42, line); }
};
class MMDocumentLineRec : public MMLineRec<MMR_DOCUMENT_LINE, MMS_DOCUMENT_LINES> {};
class MMNodeCodeLineRec : public MMLineRec<MMR_NODE_CODE_LINE, MMS_NODE_CODE_LINES> {};

class MMFolderRec : public MMGeneratedRecord<MMR_FOLDER, 36> {
public:
    long KeyField() const override { return 6000; }
    uint16_t DocType() const { return mmfield::u16(data_, 0); }
    void SetDocType(uint16_t type) { mmfield::setU16(data_, 0, type); }
    CString Folder() const { return mmfield::text(data_, 2, 34); }
    void SetFolder(const char* folder) { mmfield::setText(data_, 2, 34, folder); }
};

class MMTitleRec : public MMGeneratedRecord<MMR_TITLE, 80> {
public:
    long KeyField() const override { return 7000; }
    CString Code() const { return mmfield::text(data_, 0, 20); }
    void SetCode(const char* code) { mmfield::setText(data_, 0, 20, code); }
    CString Title() const { return mmfield::text(data_, 20, 60); }
    void SetTitle(const char* title) { mmfield::setText(data_, 20, 60, title); }
};

class MMNodeCodeRec : public MMGeneratedRecord<MMR_NODE_CODE, 30> {
public:
    long KeyField() const override { return 8000; }
    long OwnerSet() const override { return MMS_NODE_CODE_LINES; }
    CString Code() const { return mmfield::text(data_, 0, 20); }
    void SetCode(const char* code) { mmfield::setText(data_, 0, 20, code); }
    int32_t Node() const { return mmfield::i32(data_, 20); }
    void SetNode(int32_t node) { mmfield::setI32(data_, 20, node); }
    CString ModelCode() const { return mmfield::text(data_, 24, 4); }
    void SetModelCode(const char* code) { mmfield::setText(data_, 24, 4, code); }
    uint16_t ModelNumber() const { return mmfield::u16(data_, 28); }
    void SetModelNumber(uint16_t number) { mmfield::setU16(data_, 28, number); }
};
