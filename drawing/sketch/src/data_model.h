// The drawing as a data zone: its schema in extended and compact forms, its header record
// with the defaults, and the layer records.
#pragma once

#include "sketch_internal.h"

namespace sketch {

// Schema and header (each 0 on success, 1 after a trace).
int IG_DataStructure(WORD zone, BOOL compact);
int IG_DataOperation(WORD zone, BYTE* header, int operation);
int IG_DataIsCompact(WORD zone);

// A header record holding the defaults, as a new drawing gets it; `ok` false after a trace.
struct DefaultHeader {
    BYTE bytes[kHeaderSize] = {};
    bool ok = IG_DataOperation(0, bytes, 4) == 0;
};
int IG_DataCptMakEtd(WORD zone);
int IG_DataEtdMakCpt(WORD zone);

// One field descriptor of the extended form (kind, owning record, place and print mode).
struct FieldDecl {
    WORD index;
    WORD kind;
    const char* name;
    WORD record, offset, length, printMode;
};
constexpr int kExtendedFieldCount = 49;
// The field descriptors of the extended form, in index order.
extern const FieldDecl kExtendedFields[kExtendedFieldCount];
// Declares `fields` and the selection chain that make a compact zone extended; 0, or 1
// when the record store refused one (it traced why).
int declareExtendedFields(WORD zone, const FieldDecl (&fields)[kExtendedFieldCount]);

// Segment type names that tell the form of a drawing.
constexpr const char* kExtendedLabel = "ETENDU Sketch32";
constexpr const char* kCompactLabel = "COMPACT Sketch32";

// A new empty drawing (header, string table, eight layers) in extended or compact form;
// 0 after a trace. The lifecycle exports build on this pair.
WORD newDrawing(BOOL compact);
// Frees what the header owns and the zone itself; 0 on success.
int freeDrawing(WORD zone);

// Layer records (0 on success; IG_CalcCreateNew gives -1 for an existing layer).
int IG_CalcLocate(WORD zone, DWORD mask, BOOL create, DWORD* layer);
int IG_CalcCreateNew(WORD zone, DWORD mask, const char* name, DWORD* layer);
int IG_CalcCopIfNeed(WORD sourceZone, DWORD sourceLayer, WORD targetZone, DWORD* targetLayer);
int IG_CalcDelete(WORD zone, DWORD layer, BOOL withObjects, RECT* repaint);

} // namespace sketch
