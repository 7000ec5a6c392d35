// The article base shared by its queries (see article_base.h).
#include "article_base.h"

#include "dbm.h"
#include "foundation/byte_io.h"
#include "block_delivery.h"
#include "block_fields.h"
#include "catalogue_records.h"
#include "record_buffer.h"
#include "session.h"

namespace blobex {

using foundation::loadU16;

bool openArticleBase(CBlbxSession& session, WORD kind, const std::string& owner, const std::string& chapter,
                     const std::string& base)
{
    if (kind < 1 || kind > 3) {
        session.SetStatus(ArticleKindRefused);
        return false;
    }
    const uint16_t registryKind = uint16_t(kind - 1);
    for (const BaseEntry& entry : session.registry.articleBases) {
        if (entry.kind != registryKind || entry.ownerCode != owner || entry.code != base) continue;
        if (registryKind == BaseOfChapter && entry.chapterCode != chapter) continue;
        if (session.Databases().OpenDatabase(entry.database, session.registry.databaseName(entry.database),
                                             session.accessMode) != 0 ||
            !session.dbm) {
            session.SetStatus(ArticleBaseNotOpened);
            return false;
        }
        return true;
    }
    session.SetStatus(ArticleBaseUnknown);
    return false;
}

bool readArticleType(CDbm& dbm, CRecordBuffer& buffer, ArticleType& type)
{
    const uint8_t* r = buffer.Record(dbm, artschema::typeRecordSize);
    if (!r) return false;
    type.code = loadU16(r);
    type.text1 = fieldText(r + 2, 32);
    type.shortText = fieldText(r + 34, 8);
    type.position = loadU16(r + 42);
    type.storedType = loadU16(r + 44);
    type.text2 = fieldText(r + 46, 32);
    for (int i = 0; i < 3; ++i) type.parameters[i] = loadU16(r + 78 + 2 * i);
    return true;
}

bool findArticleType(CDbm& dbm, CRecordBuffer& buffer, uint16_t code, ArticleType& type)
{
    const uint8_t key[2] = {uint8_t(code), uint8_t(code >> 8)};
    return dbm.FindKey(artschema::typeCode, key) == RDM_OKAY && readArticleType(dbm, buffer, type);
}

std::vector<ArticleType> readArticleTypes(CDbm& dbm)
{
    std::vector<ArticleType> types;
    CRecordBuffer buffer;
    for (int status = dbm.FirstKey(artschema::typeCode); status == RDM_OKAY && types.size() < 0xFFFF;
         status = dbm.NextKey(artschema::typeCode)) {
        ArticleType type;
        if (!readArticleType(dbm, buffer, type)) break;
        types.push_back(type);
    }
    return types;
}

ValueClass valueClassOf(uint16_t type, bool reading)
{
    if (type <= 3) return {1, 2};
    if (type >= 5 && type <= 8) return {2, 2};
    if (type >= 10 && type <= 13) return {3, 4};
    if (type >= 15 && type <= 18) return {4, 4};
    if (type == 20) return {5, 4};
    if (type == 21) return {6, 8};
    if (type == 25) return {7, 4};
    if (type == 26) return {8, 2};
    if (type == 30) return {9, 2};
    if (type == 31) return {9, 4};
    if (type >= 32 && (reading || type <= 45)) return {10, 4};
    return {0, 0};
}

bool findArticle(CDbm& dbm, const std::string& owner, const std::string& partNumber)
{
    std::vector<uint8_t> key;
    putFixedText(key, owner, artschema::ownerSize);
    putFixedText(key, partNumber, artschema::partNumberSize);
    return dbm.FindKey(artschema::articleKey, key.data()) == RDM_OKAY;
}

bool moveToValueRecord(CDbm& dbm, unsigned index)
{
    if (dbm.MakeOwner(artschema::valueRecords) != RDM_OKAY) return false;
    int status = dbm.FindFirstMember(artschema::valueRecords);
    for (unsigned i = 0; i < index && status == RDM_OKAY; ++i) status = dbm.FindNextMember(artschema::valueRecords);
    return status == RDM_OKAY;
}

} // namespace blobex
