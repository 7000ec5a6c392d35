// The drawing schema: record types, relations and chains that Sketch declares in a data
// zone, the field descriptors of the extended form, the header record with its defaults,
// and the switch between the extended and compact forms.
#include "data_model.h"

#include "attributes.h"
#include "object_types.h"
#include "foundation/byte_io.h"
#include "selection.h"
#include "strtab/strtab.h"
#include "vcompact.h"

namespace sketch {
namespace {

struct TypeDecl {
    WORD index;
    WORD kind;
    const char* name;
    int a, b, x;
    WORD printMode; // fields only
};

// Declared in this order; the name fields right after their records.
const TypeDecl kSchema[] = {
    {kHdr, DM_KIND_RECORD, "EGHDR", kHeaderSize, 0, 0, 0},
    {kSeg, DM_KIND_RECORD, "EGSEG", 36, 0, 0, 0},
    {kPll, DM_KIND_RECORD, "EGPLL", 21, 0, 0, 0},
    {kPgn, DM_KIND_RECORD, "EGPGN", 23, 0, 0, 0},
    {kArc, DM_KIND_RECORD, "EGARC", 44, 0, 0, 0},
    {kEll, DM_KIND_RECORD, "EGELL", 22, 0, 0, 0},
    {kTxt, DM_KIND_RECORD, "EGTXT", 47, 0, 0, 0},
    {kSym, DM_KIND_RECORD, "EGSYM", 64, 0, 0, 0},
    {kSyg, DM_KIND_RECORD, "EGSYG", 44, 0, 0, 0},
    {31, DM_KIND_TEXT, " sSgNom", kSyg, 2, 40, DM_PRT_CHAR},
    {kAtg, DM_KIND_RECORD, "EGATG", 42, 0, 0, 0},
    {32, DM_KIND_TEXT, " sAgNom", kAtg, 0, 40, DM_PRT_CHAR},
    {kVtx, DM_KIND_RECORD, "EGVTX", kVertexSize, 0, 0, 0},
    // The layer record carries bit 0x100 in its kind word, which the store keeps.
    {kCal, DM_KIND_RECORD | 0x100, "EGCAL", kLayerSize, 0, 0, 0},
    {33, DM_KIND_BYTES, "dwCaRow", kCal, 40, 4, DM_PRT_HEXA},
    {kBmp, DM_KIND_RECORD, "EGBMP", 22, 0, 0, 0},
    {kRelPllVtx, DM_KIND_RELATION, "EG_PLL_VTX", kPll, kVtx, 0xF00, 0},
    {kRelPgnVtx, DM_KIND_RELATION, "EG_PGN_VTX", kPgn, kVtx, 0xF00, 0},
    {kRelSygSym, DM_KIND_RELATION, "EG_SYG_SYM", kSyg, kSym, 0, 0},
    {kRelAtgTxt, DM_KIND_RELATION, "EG_ATG_TXT", kAtg, kTxt, 0, 0},
    {kRelSymTxt, DM_KIND_RELATION, "EG_SYM_TXT", kSym, kTxt, 0, 0},
    {kChainLayer, DM_KIND_CHAIN, "EG_CAL_XXX", kCal, 0, 0, 0},
};

} // namespace

const FieldDecl kExtendedFields[kExtendedFieldCount] = {
    {35, 40, "sEgNom", kHdr, 0, 10, 0x100},   {40, 30, "etSeTet", kSeg, 0, 18, 0},
    {41, 30, "bySeCTr", kSeg, 18, 1, 0},      {42, 30, "bySeTTr", kSeg, 19, 1, 0},
    {43, 30, "hpSePt1", kSeg, 20, 8, 0x400},  {44, 30, "hpSePt2", kSeg, 28, 8, 0x400},
    {50, 30, "etPlTet", kPll, 0, 18, 0},      {51, 30, "byPlCTr", kPll, 18, 1, 0},
    {52, 30, "byPlTTr", kPll, 19, 1, 0},      {53, 30, "byPlTyp", kPll, 20, 1, 0},
    {55, 30, "etPgTet", kPgn, 0, 18, 0},      {56, 30, "byPgCTr", kPgn, 18, 1, 0},
    {57, 30, "byPgTTr", kPgn, 19, 1, 0},      {58, 30, "byPgCBr", kPgn, 20, 1, 0},
    {59, 30, "byPgTBr", kPgn, 21, 1, 0},      {60, 30, "byPgTyp", kPgn, 22, 1, 0},
    {65, 30, "etArTet", kArc, 0, 18, 0},      {66, 30, "byArCTr", kArc, 18, 1, 0},
    {67, 30, "byArTTr", kArc, 19, 1, 0},      {68, 30, "hpArDeb", kArc, 20, 8, 0x400},
    {69, 30, "hpArFin", kArc, 28, 8, 0x400},  {70, 30, "doArTg4", kArc, 36, 8, 0},
    {75, 30, "etElTet", kEll, 0, 18, 0},      {76, 30, "byElCTr", kEll, 18, 1, 0},
    {77, 30, "byElTTr", kEll, 19, 1, 0},      {78, 30, "byElCBr", kEll, 20, 1, 0},
    {79, 30, "byElTBr", kEll, 21, 1, 0},      {85, 30, "etTxTet", kTxt, 0, 18, 0},
    {86, 30, " wTxTxt", kTxt, 18, 2, 0x600},  {87, 30, "hpTxPnt", kTxt, 20, 8, 0x400},
    {88, 30, "dwTxSty", kTxt, 28, 4, 0},      {89, 30, "flTxExp", kTxt, 32, 4, 0},
    {90, 30, " lTxHgt", kTxt, 36, 4, 0x200},  {91, 30, "shTxAng", kTxt, 40, 2, 0x200},
    {92, 30, "byTxCol", kTxt, 42, 1, 0},      {93, 30, "dwTxCar", kTxt, 43, 4, 0},
    {95, 30, "etSyTet", kSym, 0, 18, 0},      {96, 30, "doSyAlx", kSym, 18, 8, 0},
    {97, 30, "doSyAly", kSym, 26, 8, 0},      {98, 30, "shSyRot", kSym, 34, 2, 0x200},
    {99, 30, "hpSyPnt", kSym, 36, 8, 0x400},  {100, 30, "dwSyCar", kSym, 44, 4, 0x400},
    {101, 30, "hrSyGra", kSym, 48, 16, 0x500}, {105, 30, "hlSgGra", kSyg, 0, 2, 0},
    {106, 30, " wSgLib", kSyg, 42, 2, 0x600}, {110, 30, " wAgLib", kAtg, 40, 2, 0x600},
    {115, 30, "hpVxPnt", kVtx, 0, 8, 0x400},  {120, 40, " sCaNom", kCal, 0, 40, 0x100},
    {126, 30, "hgBmMem", kBmp, 18, 4, 0},
};

namespace {

// Writes the structure header that names the zone as a drawing.
int writeStructureHeader(WORD zone) {
    BYTE info[DM_INFO_SIZE] = {};
    putU16(info, 32);
    putU16(info + 2, 2);
    std::strcpy(reinterpret_cast<char*>(info + 4), "Sketch32");
    std::strcpy(reinterpret_cast<char*>(info + 24), "Segment de donn\xe9" "es graphiques CIRQ.AL");
    std::strcpy(reinterpret_cast<char*>(info + 104), "R.TALVEN");
    std::strcpy(reinterpret_cast<char*>(info + 134), "Sketch32.DLL");
    return DM_DatInf(zone, 1, DM_INFO_SIZE, info);
}

// The defaults of a header image, every byte the layout gives a value to.
void writeHeaderDefaults(BYTE* h) {
    std::memset(h, 0, 10);
    std::memcpy(h + hdr::kTag, "Sketch32", 8);
    putU32(h + hdr::kObjectCounter, 0);
    static constexpr BYTE sizes[8] = {2, 2, 3, 4, 5, 6, 9, 11};
    std::memcpy(h + hdr::kSizeTable, sizes, 8);
    putU32(h + hdr::kCurrentLayer, layerId(1));
    putU32(h + hdr::kVisibleMask, 0xFFFFFFFF);
    std::memcpy(h + hdr::kWidths, kDefaultWidths, 3);
    std::memset(h + hdr::kWidths + 3, 10, 7);
    h[40] = 0;
    h[hdr::kModes34] = 1;
    h[hdr::kSelectLook] = 3;
    h[hdr::kSelectColour] = 110;
    h[hdr::kSelectLineType] = 2;
    h[hdr::kPickPixels] = 10;
    h[hdr::kLineColour] = 10;
    h[hdr::kLineType] = 6;
    h[hdr::kFillColour] = 10;
    h[hdr::kFillType] = 2;
    putU32(h + hdr::kTextStyle, 3);
    putU16(h + hdr::kTextAngle, 0);
    h[hdr::kTextColour] = 10;
    h[hdr::kMode5] = 0;
    putU16(h + hdr::kPickLogical, 10);
    putRect(h + hdr::kSelectRect, RECT{});
    putRect(h + hdr::kGraphSelectRect, RECT{});
    putPoint(h + hdr::kWindowOrg, POINT{0, 0});
    putPoint(h + hdr::kWindowExt, POINT{32000, 32000});
    putPoint(h + hdr::kViewportOrg, POINT{0, 500});
    putPoint(h + hdr::kViewportExt, POINT{500, -500});
    putPoint(h + hdr::kRealWindowOrg, POINT{0, 0});
    putPoint(h + hdr::kRealWindowExt, POINT{32000, 32000});
    putRect(h + hdr::kExtent, RECT{});
    putRect(h + hdr::kGraphExtent, RECT{});
    putRect(h + hdr::kWorkArea, RECT{0, 32767, 32767, 0});
    h[hdr::kModified] = 0;
    h[hdr::kWorkConstraint] = 0;
    h[hdr::kMode2] = 0;
}

int createHeader(WORD zone) {
    DWORD id = 0;
    int created = 0;
    if (DM_RECCrf(zone, kHdr, 1, &id, &created) != 0 || !created) return report(1715, 1);
    int table = ST_CreStrTab();
    if (!table) return report(1715, 1);
    for (int n = 1; n <= 8; ++n)
        if (IG_CalcCreateNew(zone, DWORD(1) << (n - 1), nullptr, nullptr) > 0) return report(1715, 1);
    BYTE* h = headerOf(zone);
    if (!h) return report(1715, 1);
    // The string table is the header's own: its handle stays even when defaults follow.
    writeHeaderDefaults(h);
    putU16(h + hdr::kStringTable, uint16_t(table));
    return 0;
}

int freeHeader(WORD zone) {
    DWORD id = 0;
    for (;;) {
        if (DM_RECNxt(zone, kSyg, id, &id) != 0) return report(1715, 1);
        if (!id) break;
        BYTE* generic = static_cast<BYTE*>(DM_RECAdr(zone, id));
        if (!generic) return report(1715, 1);
        if (WORD graphics = getU16(generic + kSygGraphics)) IG_VCptFree(&graphics);
        putU16(generic + kSygGraphics, 0);
    }
    if (!DM_RECExi(zone, kHeaderId)) return 0;
    BYTE* h = headerOf(zone);
    if (!h) return report(1715, 1);
    if (int table = getU16(h + hdr::kStringTable)) ST_FreeStrTab(table);
    putU16(h + hdr::kStringTable, 0);
    if (DM_RECDel(zone, kHeaderId, TRUE) != 0) return report(1715, 1);
    return 0;
}

} // namespace

int IG_DataStructure(WORD zone, BOOL compact) {
    int failed = writeStructureHeader(zone);
    for (const TypeDecl& t : kSchema) {
        failed |= DM_TypCre(zone, t.index, t.kind, t.name, t.a, t.b, t.x);
        if (t.kind == DM_KIND_TEXT || t.kind == DM_KIND_BYTES) failed |= DM_TypPRT(zone, t.index, t.printMode);
    }
    if (failed || (!compact && IG_DataCptMakEtd(zone) != 0)) return report(1710, 1);
    return 0;
}

int IG_DataOperation(WORD zone, BYTE* header, int operation) {
    switch (operation) {
    case 1: return createHeader(zone);
    case 2: return freeHeader(zone);
    case 3: return 0; // no operation bears this code
    case 4:
        if (!header) return report(1715, 1);
        writeHeaderDefaults(header);
        return 0;
    default: return report(1715, 1716);
    }
}

int IG_DataIsCompact(WORD zone) {
    int result = DM_TypGnr(zone, kChainSelection, nullptr, nullptr, nullptr);
    if (result == -1) return 1;
    if (result != 0) return report(1795, 1), 0;
    return 0;
}

int IG_DataCptMakEtd(WORD zone) {
    if (!IG_DataIsCompact(zone)) return 0;
    return declareExtendedFields(zone, kExtendedFields) ? report(1700, 1) : 0;
}

int declareExtendedFields(WORD zone, const FieldDecl (&fields)[kExtendedFieldCount]) {
    int failed = 0;
    for (const FieldDecl& f : fields) {
        failed |= DM_TypCre(zone, f.index, f.kind, f.name, f.record, f.offset, f.length);
        failed |= DM_TypPRT(zone, f.index, f.printMode);
    }
    if (!failed) failed = DM_TypCre(zone, kChainSelection, DM_KIND_CHAIN, "EG_HDR_XXX", kHdr, 0, 0);
    return failed ? 1 : 0;
}

int IG_DataEtdMakCpt(WORD zone) {
    if (IG_DataIsCompact(zone)) return 0;
    BYTE* h = headerOf(zone);
    if (h) h[hdr::kWorkConstraint] = 0;
    int failed = 0;
    for (const FieldDecl& f : kExtendedFields) failed |= DM_TypDel(zone, f.index);
    if (failed) return report(1705, 1);
    if (h && IG_ListSelRemove(zone, h, nullptr, nullptr) != 0) return report(1705, 1);
    if (DM_TypDel(zone, kChainSelection) != 0 || DM_TypPck(zone) != 0) return report(1705, 1);
    return 0;
}

WORD newDrawing(BOOL compact) {
    WORD zone = DM_DatCre();
    if (!zone) return 0;
    if (IG_DataStructure(zone, compact) != 0 || IG_DataOperation(zone, nullptr, 1) != 0) {
        DM_DatDst(1, &zone);
        return 0;
    }
    SG_SetType(zone, compact ? kCompactLabel : kExtendedLabel);
    DM_Unlock(zone);
    return zone;
}

int freeDrawing(WORD zone) {
    if (!zone) return 1;
    // Bitmaps own their memory; texts, vertices and layers live in the zone itself.
    DWORD id = 0;
    while (DM_RECNxt(zone, kBmp, id, &id) == 0 && id) IG_BmpFree(zone, nullptr, id, nullptr);
    int failed = IG_DataOperation(zone, nullptr, 2);
    failed |= DM_DatDst(1, &zone);
    return failed;
}

} // namespace sketch
