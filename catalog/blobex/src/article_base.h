// What the article base queries share: the base named by kind, owner, chapter and base
// code, opened and selected; its characteristic types (record type 10002, key field 2000)
// and the classes of their values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <windows.h>

namespace blobex {

class CBlbxSession;
class CDbm;
class CRecordBuffer;

namespace artschema {
constexpr int typeCode = 2000, articleKey = 7000, valueRecords = 20004, valueRecordType = 10008;
constexpr size_t typeRecordSize = 84, ownerSize = 4, partNumberSize = 18, articleKeySize = 22;
// Room for a value record of any size a dictionary gives it (texts end inside it).
constexpr size_t valueRecordRoom = 512;
} // namespace artschema

// Statuses shared by the article base exports.
enum : short { ArticleKindRefused = -2, ArticleBaseUnknown = -22, ArticleBaseNotOpened = -8 };

// Looks the article base up (export kind 1 to 3) and opens and selects it; false with the
// status set.
bool openArticleBase(CBlbxSession& session, WORD kind, const std::string& owner, const std::string& chapter,
                     const std::string& base);

// A characteristic type as the type record gives it.
struct ArticleType {
    uint16_t code = 0;
    std::string text1, shortText, text2;
    uint16_t position = 0; // low byte: value record index; high byte: byte offset
    uint16_t storedType = 0;
    uint16_t parameters[3] = {};

    uint16_t type() const { return storedType >= 100 ? uint16_t(storedType - 100) : storedType; }
    uint16_t flag() const { return storedType >= 100 ? 0 : 1; }
    uint8_t recordIndex() const { return uint8_t(position & 0xFF); }
    uint16_t byteOffset() const { return uint16_t((position >> 8) & 0xFE); }
};

// Reads the current type record; false when it cannot be read.
bool readArticleType(CDbm& dbm, CRecordBuffer& buffer, ArticleType& type);
// Finds type `code`; false when the base has none.
bool findArticleType(CDbm& dbm, CRecordBuffer& buffer, uint16_t code, ArticleType& type);
// Every type of the base in key order.
std::vector<ArticleType> readArticleTypes(CDbm& dbm);

// The class of a value of `type` (the stored type less 100) and its bytes in a value
// row: 1 u16, 2 i16, 3 u32, 4 i32, 5 float, 6 double, 7 u32, 8 boolean, 9 text in the
// value, 10 text held elsewhere; 0 unknown. `reading` gives every type from 32 up class
// 10, as the value reads take them.
struct ValueClass {
    uint16_t valueClass = 0;
    uint16_t size = 0;
};
ValueClass valueClassOf(uint16_t type, bool reading);
// Longest text of a class-10 type (2 x type - 59 characters).
inline size_t longestText(uint16_t type) { return type >= 30 ? size_t(2 * type - 59) : 0; }

// Finds the article of `owner` with `partNumber` (key field 7000); false when not stored.
bool findArticle(CDbm& dbm, const std::string& owner, const std::string& partNumber);
// Makes the article's value record `index` current (0 the first of set 20004); false when
// the article has fewer.
bool moveToValueRecord(CDbm& dbm, unsigned index);

} // namespace blobex
