// The fixed records that the catalogue access exports fill in their callers' buffers:
// packed, little-endian, texts zero-terminated at fixed offsets. Three programs read them
// byte for byte, so every size is pinned below.
#pragma once

#include <windows.h>

#pragma pack(push, 1)

// One group (main maker catalogue or additional catalogue).
struct CatxGroupRecord {
    char code[4];
    char name[32];
    DWORD visible;
};

// One connected catalogue, chapter or base.
struct CatxConnectRecord {
    char code[4];
    char name[32];
    WORD type;
    WORD date[3];
    char text[8];
};

// A catalogue or chapter with its group and visibility.
struct CatxCatalogueRecord {
    CatxConnectRecord connect;
    char group[4];
    DWORD visible;
};

// Standard catalogues share the connection record's layout.
typedef CatxConnectRecord CatxStdCatalogueRecord;

struct CatxStdFamilyRecord {
    char code[10];
    char name[60];
};

struct CatxStdAttributeRecord {
    char code[10];
    WORD type;
    char label[60];
    char unit[10];
    WORD kind;
    WORD word12;
};

struct CatxStdAttrSummaryRecord {
    char code[12];
    char name[70];
};

struct CatxStdValueRecord {
    WORD id;
    char text[32];
};

// One reference found by an article-base search.
struct CatxSearchResultRecord {
    char catalogue[4];
    char reference[18];
};

// What an article base is opened with.
struct CatxArticleOpenRecord {
    char base[4];
    char task[8];
    char folder[128];
    char taskFile[128];
    char logFile[128];
};

// Inheritance store records, with and without the heritage key.
struct CatxHeritCharKeyRecord {
    char key[10];
    char catalogue[4];
    WORD id;
    WORD valueId;
    char name[32];
    char value[32];
};

struct CatxHeritCharRecord {
    char catalogue[4];
    WORD id;
    WORD valueId;
    char name[32];
    char value[32];
};

struct CatxHeritVarKeyRecord {
    char key[10];
    char catalogue[4];
    WORD id;
    LONG value;
    LONG minimum;
    LONG maximum;
    char name[32];
};

struct CatxHeritVarRecord {
    char catalogue[4];
    WORD id;
    LONG value;
    LONG minimum;
    LONG maximum;
    char name[32];
};

struct CatxHeritKeyRecord {
    char key[10];
    WORD characteristics;
    WORD variables;
};

#pragma pack(pop)

static_assert(sizeof(CatxGroupRecord) == 40);
static_assert(sizeof(CatxConnectRecord) == 52);
static_assert(sizeof(CatxCatalogueRecord) == 60);
static_assert(sizeof(CatxStdCatalogueRecord) == 52);
static_assert(sizeof(CatxStdFamilyRecord) == 70);
static_assert(sizeof(CatxStdAttributeRecord) == 86);
static_assert(sizeof(CatxStdAttrSummaryRecord) == 82);
static_assert(sizeof(CatxStdValueRecord) == 34);
static_assert(sizeof(CatxSearchResultRecord) == 22);
static_assert(sizeof(CatxArticleOpenRecord) == 396);
static_assert(sizeof(CatxHeritCharKeyRecord) == 82);
static_assert(sizeof(CatxHeritCharRecord) == 72);
static_assert(sizeof(CatxHeritVarKeyRecord) == 60);
static_assert(sizeof(CatxHeritVarRecord) == 50);
static_assert(sizeof(CatxHeritKeyRecord) == 14);
static_assert(offsetof(CatxStdAttributeRecord, unit) == 72);
static_assert(offsetof(CatxHeritVarKeyRecord, name) == 28);
static_assert(offsetof(CatxArticleOpenRecord, logFile) == 268);
