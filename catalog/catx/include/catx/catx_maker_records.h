// The fixed records of the maker-catalogue inquiries: hierarchy levels and model
// summaries, characteristics, values, selections, combinations and accessories. Packed,
// little-endian, texts zero-terminated at fixed offsets; every size is pinned below.
#pragma once

#include <windows.h>

#include <cstddef>

#pragma pack(push, 1)

// A child of a hierarchy node.
struct CatxLevelRecord {
    char name[32];
    char code[12];
};

// A child with its model number (0 when the children are levels).
struct CatxLevelModelRecord {
    char name[32];
    char code[12];
    WORD model;
};

// A model node with the summary of its model's header.
struct CatxModelSummaryRecord {
    char name[32];
    char code[12];
    char text[4];
    WORD kind;          // CATX_MODEL_KIND
    WORD visibility;    // CATX_VIS_SHOWN or CATX_VIS_HIDDEN
    WORD quantityType;  // CATX_QTY_WHOLE or CATX_QTY_REAL
    DWORD values[3];
    WORD quantity;
};

// One characteristic of a catalogue with its header words.
struct CatxCaractTypeRecord {
    char code[4];
    WORD type;
    char name[32];
    WORD valueCount;
    WORD word;
    WORD flag;
};

struct CatxValueRecord {
    WORD id;
    char text[32];
};

struct CatxGraphicValueRecord {
    WORD id;
    char text[32];
    char graphic[256];
};

// One characteristic of a model: CATX_CARACT_COMBINED when it takes part in the
// combinations, else CATX_CARACT_FREE.
struct CatxModCaractRecord {
    WORD id;
    char name[32];
    WORD kind;
};

struct CatxModCaractVisRecord {
    CatxModCaractRecord caract;
    char display;
};

// A characteristic with its fixed value, in and out of the combination inquiries.
struct CatxSelectionRecord {
    char code[4];
    WORD id;
    short value;
    char name[32];
    char valueText[32];
};

struct CatxCombiRecord {
    WORD row;
    WORD word;
    char reference[18];
    WORD values[16];
};

struct CatxLongCombiRecord {
    WORD row;
    WORD word;
    char reference[82];
    WORD values[16];
};

struct CatxValueListRecord {
    WORD id;
    short count;
    WORD values[255];
};

struct CatxAccessoryRecord {
    WORD id;
    char letter;
    char zero;
    char name[32];
};

struct CatxAccessoryVisRecord {
    WORD id;
    char letter;
    char zero;
    char unused[32];
    BYTE display;
    DWORD kind;
};

// A reference found by a partial search.
struct CatxRefSearchRecord {
    WORD one;
    char reference[18];
    BYTE language;
    BYTE unused;
    char text[60];
};

// A reference to check: in the reference, out its model and state (CATX_REF_*).
struct CatxRefCheckRecord {
    char reference[18];
    WORD model;
    WORD state;
};

// Reference data written into a catalogue.
struct CatxRefDataRecord {
    char reference[18];
    char text[60];
    WORD value;
    WORD flag;
};

#pragma pack(pop)

static_assert(sizeof(CatxLevelRecord) == 44);
static_assert(sizeof(CatxLevelModelRecord) == 46);
static_assert(sizeof(CatxModelSummaryRecord) == 68);
static_assert(offsetof(CatxModelSummaryRecord, values) == 54);
static_assert(sizeof(CatxCaractTypeRecord) == 44);
static_assert(sizeof(CatxValueRecord) == 34);
static_assert(sizeof(CatxGraphicValueRecord) == 290);
static_assert(sizeof(CatxModCaractRecord) == 36);
static_assert(sizeof(CatxModCaractVisRecord) == 37);
static_assert(sizeof(CatxSelectionRecord) == 72);
static_assert(sizeof(CatxCombiRecord) == 54);
static_assert(sizeof(CatxLongCombiRecord) == 118);
static_assert(sizeof(CatxValueListRecord) == 514);
static_assert(sizeof(CatxAccessoryRecord) == 36);
static_assert(sizeof(CatxAccessoryVisRecord) == 41);
static_assert(offsetof(CatxAccessoryVisRecord, kind) == 37);
static_assert(sizeof(CatxRefSearchRecord) == 82);
static_assert(sizeof(CatxRefCheckRecord) == 22);
static_assert(sizeof(CatxRefDataRecord) == 82);

// States of a checked reference.
#define CATX_REF_WITH_MODEL 0
#define CATX_REF_WITHOUT_MODEL 1
#define CATX_REF_UNKNOWN 2

// Visibility answers.
#define CATX_VIS_SHOWN 1240
#define CATX_VIS_HIDDEN 1241
#define CATX_VIS_HIDDEN_ABOVE 1242
// What the children of a node are.
#define CATX_CHILDREN_LEVELS 1210
#define CATX_CHILDREN_MODELS 1211
// The one hierarchy kind.
#define CATX_HIER_MODE 1250
// Model summaries.
#define CATX_MODEL_KIND 1233
#define CATX_QTY_WHOLE 1220
#define CATX_QTY_REAL 1221
// Model characteristics.
#define CATX_CARACT_COMBINED 1315
#define CATX_CARACT_FREE 1316
