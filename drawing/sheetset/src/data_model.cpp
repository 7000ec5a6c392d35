// The folio schema: record types, fields, relations and the chain declared in a data zone,
// the structure header that names the zone a folio, and the base data of a new folio
// (header record, page-frame symbol, the two lists, library, drawing, connection types 1
// and 2) with its release.
#include "sketch/sketch.h"
#include "symlib/symlib.h"
#include "sheetset_internal.h"

namespace sheetset {
namespace {

constexpr WORD kNoPrint = 0xFFFF;

struct TypeDecl {
    WORD index;
    WORD kind;
    const char* name;
    int a, b, x; // record: size; field: owner, offset, size; relation: from, to, flags
    WORD printMode;
};

// Declared in this order, which fixes the order of the type lists and so the stream.
const TypeDecl kSchema[] = {
    {kFol, DM_KIND_RECORD, "FLFOL", fol::kSize, 0, 0, kNoPrint},
    {15, DM_KIND_BYTES, "hFlSketch", kFol, fol::kSketch, 2, DM_PRT_HEXA},
    {16, DM_KIND_BYTES, "rcFlZone", kFol, fol::kZone, 16, DM_PRT_RECT},
    {17, DM_KIND_BYTES, "hFlHTab", kFol, fol::kStrTab, 2, DM_PRT_HEXA},
    {18, DM_KIND_BYTES, "hFlSymlib", kFol, fol::kSymlib, 2, DM_PRT_HEXA},
    {19, DM_KIND_BYTES, "dwFlKeyVal", kFol, fol::kKeyVal, 4, DM_PRT_HEXA},
    {20, DM_KIND_BYTES, "wFlMode", kFol, fol::kMode, 2, DM_PRT_HEXA},
    {25, DM_KIND_BYTES, "hStCompact", kFol, fol::kStCompact, 2, DM_PRT_HEXA},
    {26, DM_KIND_BYTES, "ptStVir", kFol, fol::kStVir, 8, DM_PRT_PNT},
    {27, DM_KIND_BYTES, "ptStSil", kFol, fol::kStSil, 8, DM_PRT_PNT},
    {28, DM_KIND_BYTES, "iStSilh", kFol, fol::kStSilh, 4, DM_PRT_INT},
    {29, DM_KIND_BYTES, "ptStVect", kFol, fol::kStVect, 8, DM_PRT_PNT},
    {30, DM_KIND_BYTES, "rcStIni", kFol, fol::kStIni, 16, DM_PRT_RECT},
    {35, DM_KIND_BYTES, "ucFlCTrPc", kFol, fol::kCTrPc, 1, DM_PRT_USGN},
    {36, DM_KIND_BYTES, "ucFlCBrPc", kFol, fol::kCBrPc, 1, DM_PRT_USGN},
    {37, DM_KIND_BYTES, "ucFlRayPc", kFol, fol::kRayPc, 1, DM_PRT_USGN},
    {38, DM_KIND_BYTES, "ucFlTTrBn", kFol, fol::kTTrBn, 1, DM_PRT_USGN},
    {39, DM_KIND_BYTES, "ucFlCTrBn", kFol, fol::kCTrBn, 1, DM_PRT_USGN},
    {40, DM_KIND_BYTES, "ucFlTBrBn", kFol, fol::kTBrBn, 1, DM_PRT_USGN},
    {41, DM_KIND_BYTES, "ucFlCBrBn", kFol, fol::kCBrBn, 1, DM_PRT_USGN},
    {42, DM_KIND_BYTES, "ucFlCTrBb", kFol, fol::kCTrBb, 1, DM_PRT_USGN},
    {43, DM_KIND_BYTES, "ucFlCBrBb", kFol, fol::kCBrBb, 1, DM_PRT_USGN},
    {44, DM_KIND_BYTES, "ucFlRayBb", kFol, fol::kRayBb, 1, DM_PRT_USGN},
    {45, DM_KIND_BYTES, "ucFlTypSl", kFol, fol::kTypSl, 1, DM_PRT_USGN},
    {46, DM_KIND_BYTES, "ucFlColSl", kFol, fol::kColSl, 1, DM_PRT_USGN},
    {47, DM_KIND_BYTES, "ucFlTTrSl", kFol, fol::kTTrSl, 1, DM_PRT_USGN},
    {48, DM_KIND_BYTES, "ucFlLgrRv", kFol, fol::kLgrRv, 1, DM_PRT_USGN},
    {49, DM_KIND_BYTES, "ucFlHgtRv", kFol, fol::kHgtRv, 1, DM_PRT_USGN},
    {50, DM_KIND_BYTES, "lpFlCalBk", kFol, fol::kDrawSlots, 32, DM_PRT_HEXA},
    {51, DM_KIND_BYTES, "lpFlValUt", kFol, fol::kValidSlots, 32, DM_PRT_HEXA},
    {kAtt, DM_KIND_RECORD, "FLATT", att::kSize, 0, 0, kNoPrint},
    {55, DM_KIND_BYTES, "enAtTet", kAtt, 0, ent::kSize, kNoPrint},
    {56, DM_KIND_BYTES, "wAtNom", kAtt, att::kName, 2, DM_PRT_STAB},
    {57, DM_KIND_BYTES, "flvalAt", kAtt, att::kValue, 4, DM_PRT_HEXA},
    {58, DM_KIND_BYTES, "wAtStyle", kAtt, att::kStyle, 2, DM_PRT_HEXA},
    {59, DM_KIND_BYTES, "ucAtR90", kAtt, att::kR90, 1, DM_PRT_USGN},
    {60, DM_KIND_BYTES, "ucAtType", kAtt, att::kType, 1, DM_PRT_USGN},
    {61, DM_KIND_BYTES, "wAtStyl2", kAtt, att::kStyle2, 2, DM_PRT_HEXA},
    {kSym, DM_KIND_RECORD, "FLSYM", sym::kSize, 0, 0, kNoPrint},
    {65, DM_KIND_BYTES, "enSyTet", kSym, 0, ent::kSize, kNoPrint},
    {66, DM_KIND_BYTES, "ucSyP90", kSym, sym::kP90, 1, DM_PRT_USGN},
    {67, DM_KIND_BYTES, "ucSyR90", kSym, sym::kR90, 1, DM_PRT_USGN},
    {68, DM_KIND_BYTES, "ucSyFam", kSym, sym::kFamily, 1, DM_PRT_USGN},
    {69, DM_KIND_BYTES, "wSyBib", kSym, sym::kBib, 2, DM_PRT_USGN},
    {70, DM_KIND_BYTES, "ucSyPln", kSym, sym::kPlane, 1, DM_PRT_USGN},
    {kPtc, DM_KIND_RECORD, "FLPTC", ptc::kSize, 0, 0, kNoPrint},
    {75, DM_KIND_BYTES, "enPtTet", kPtc, 0, ent::kSize, kNoPrint},
    {76, DM_KIND_BYTES, "ucPtNum", kPtc, ptc::kNumber, 1, DM_PRT_USGN},
    {77, DM_KIND_BYTES, "byPtCpt", kPtc, ptc::kCpt, 1, DM_PRT_USGN},
    {kBou, DM_KIND_RECORD, "FLBOU", bou::kSize, 0, 0, kNoPrint},
    {80, DM_KIND_BYTES, "enBoTet", kBou, 0, ent::kSize, kNoPrint},
    {81, DM_KIND_BYTES, "ucBoType", kBou, bou::kType, 1, DM_PRT_USGN},
    {kSeg, DM_KIND_RECORD, "FLSEG", seg::kSize, 0, 0, kNoPrint},
    {85, DM_KIND_BYTES, "enSgTet", kSeg, 0, ent::kSize, kNoPrint},
    {86, DM_KIND_BYTES, "ucSgType", kSeg, seg::kType, 1, DM_PRT_USGN},
    {87, DM_KIND_BYTES, "ucSgR90", kSeg, seg::kR90, 1, DM_PRT_USGN},
    {88, DM_KIND_BYTES, "ucSgCnt", kSeg, seg::kCentring, 1, DM_PRT_USGN},
    {kGrp, DM_KIND_RECORD, "FLGRP", grp::kSize, 0, 0, kNoPrint},
    {90, DM_KIND_BYTES, "enGrTet", kGrp, 0, ent::kSize, kNoPrint},
    {91, DM_KIND_BYTES, "hGrCpt", kGrp, grp::kCompact, 2, DM_PRT_HEXA},
    {92, DM_KIND_BYTES, "wGrLev", kGrp, grp::kLevel, 2, kNoPrint},
    {kObj, DM_KIND_RECORD, "OBJET", 4, 0, 0, kNoPrint},
    {kLst, DM_KIND_RECORD, "FLLST", 4, 0, 0, kNoPrint},
    {95, DM_KIND_BYTES, "dwLstInf", kLst, 0, 4, DM_PRT_USGN},
    // The connection types carry bit 8 in their kind word, saved as it is.
    {kSig, DM_KIND_RECORD | 0x100, "FLSIG", sig::kSize, 0, 0, kNoPrint},
    {100, DM_KIND_BYTES, "ucSiColB", kSig, sig::kColB, 1, DM_PRT_USGN},
    {101, DM_KIND_BYTES, "ucSiRayB", kSig, sig::kRayB, 1, DM_PRT_USGN},
    {102, DM_KIND_BYTES, "ucSiColS", kSig, sig::kColS, 1, DM_PRT_USGN},
    {103, DM_KIND_BYTES, "ucSiTTrS", kSig, sig::kTTrS, 1, DM_PRT_USGN},
    {104, DM_KIND_BYTES, "ucSiColRe", kSig, sig::kColRe, 1, DM_PRT_USGN},
    {105, DM_KIND_BYTES, "ucSiColRs", kSig, sig::kColRs, 1, DM_PRT_USGN},
    {106, DM_KIND_BYTES, "wSiBib", kSig, sig::kName, 2, DM_PRT_HEXA},
    {107, DM_KIND_BYTES, "dwSiUser", kSig, sig::kUser, 4, DM_PRT_HEXA},
    {108, DM_KIND_BYTES, "wSiCompa", kSig, sig::kCompa, 2, DM_PRT_USGN},
    {109, DM_KIND_BYTES, "ucSiLarGr", kSig, sig::kLarGr, 1, DM_PRT_USGN},
    {131, DM_KIND_BYTES, "ucSiLarSe", kSig, sig::kLarSe, 1, DM_PRT_USGN},
    {kRelSymObj, DM_KIND_RELATION, "FL_SYM_OBJ", kSym, kObj, 0xF00, kNoPrint},
    {kRelPtcObj, DM_KIND_RELATION, "FL_PTC_OBJ", kPtc, kObj, 0xF00, kNoPrint},
    {kRelSegObj, DM_KIND_RELATION, "FL_SEG_OBJ", kSeg, kObj, 0xF00, kNoPrint},
    {kRelBouObj, DM_KIND_RELATION, "FL_BOU_OBJ", kBou, kObj, 0xF00, kNoPrint},
    {kRelAttObj, DM_KIND_RELATION, "FL_ATT_OBJ", kAtt, kObj, 0xF00, kNoPrint},
    {kRelGrpObj, DM_KIND_RELATION, "FL_GRP_OBJ", kGrp, kObj, 0xF00, kNoPrint},
    {kRelObjAtt, DM_KIND_RELATION, "FL_OBJ_ATT", kObj, kAtt, 0, kNoPrint},
    {kRelSymPtc, DM_KIND_RELATION, "FL_SYM_PTC", kSym, kPtc, 0, kNoPrint},
    {kRelObgSeg, DM_KIND_RELATION, "FL_OBG_SEG", kObj, kSeg, 0, kNoPrint},
    {kRelObdSeg, DM_KIND_RELATION, "FL_OBD_SEG", kObj, kSeg, 0, kNoPrint},
    {kRelLstObj, DM_KIND_RELATION, "FL_LST_OBJ", kLst, kObj, 0, kNoPrint},
    {kRelGrpMem, DM_KIND_RELATION, "FL_GRP_MEM", kGrp, kObj, 0, kNoPrint},
    {kChainSegXxx, DM_KIND_CHAIN, "FL_SEG_XXX", kSeg, 0, 0, kNoPrint},
    {kRelBouPtc, DM_KIND_RELATION, "FL_BOU_PTC", kBou, kPtc, 0, kNoPrint},
};

void putText(BYTE* at, const char* text) { std::memcpy(at, text, std::strlen(text) + 1); }

int writeStructureHeader(WORD folio) {
    BYTE info[DM_INFO_SIZE] = {};
    put16(info, kCurrentMajor);
    put16(info + 2, kCurrentMinor);
    putText(info + 4, "Sheetset");
    putText(info + 24, "Folio de sch\xe9ma \xe9lectrique CIRQ.AL");
    putText(info + 104, "R.TALVEN");
    putText(info + 134, "Sheetset.DLL");
    return DM_DatInf(folio, 1, DM_INFO_SIZE, info);
}

// The two connection types of a new folio.
const BYTE kDefaultTypes[2][sig::kSize] = {
    {110, 10, 110, 6, 110, 30, 0, 0, 0, 0, 0, 0, 0, 0, 8, 8},
    {10, 15, 10, 7, 110, 30, 0, 0, 0, 0, 0, 0, 0, 0, 8, 8},
};

const BYTE kDisplayBytes[] = {110, 10, 10, 3, 10, 2, 134, 10, 10, 15, 7, 110, 2, 30, 20}; // bytes 74 to 88

int createBaseData(WORD folio, BOOL withDrawing) {
    DWORD id = 0, object = 0;
    int created = 0;
    if (DM_RECCrf(folio, kFol, 1, &id, &created) != 0 || id != kHeaderId) return 1;
    put32(header(folio) + fol::kKeyVal, 2);
    if (DM_RECCrf(folio, kSym, 1, &id, &created) != 0 || id != kFrameId) return 1;
    storeRect(record(folio, kFrameId), RECT{-1000, -1000, -1000, -1000});
    DWORD uid = 1;
    if (DM_RECCre(folio, kObj, &object) != 0 || DM_RECSwp(folio, object, 1, &uid) != 0 ||
        DM_RELAdd(folio, kRelSymObj, kFrameId, object) != 0)
        return 1;
    if (DM_RECCrf(folio, kLst, 1, &id, &created) != 0 || id != kSelectionId) return 1;
    if (DM_RECCrf(folio, kLst, 2, &id, &created) != 0 || id != kStandardId) return 1;
    WORD library = BG_BibCreate();
    if (!library) return 1;
    put16(header(folio) + fol::kSymlib, library);
    put16(header(folio) + fol::kStrTab, BG_BibStrTab(library));
    WORD drawing = withDrawing ? EG_InitSketch() : 0;
    if (withDrawing && !drawing) return 1;
    BYTE* h = header(folio);
    put16(h + fol::kSketch, drawing);
    storeRect(h + fol::kZone, RECT{0, 32767, 32767, 0});
    put16(h + fol::kMode, 0x80);
    put16(h + fol::kStCompact, 0);
    put32(h + fol::kStSilh, 0);
    for (int code = 1; code <= 2; ++code)
        if (!iFL_FolSigDefine(folio, code, kDefaultTypes[code - 1], nullptr)) return 1;
    h = header(folio);
    std::memcpy(h + fol::kCTrPc, kDisplayBytes, sizeof kDisplayBytes);
    clearCallbacks(h);
    return 0;
}

// Frees what the header and the groups own and clears their handles.
int releaseBaseData(WORD folio) {
    BYTE* h = header(folio);
    if (!h) return 1;
    put16(h + fol::kStrTab, 0);
    std::vector<DWORD> groups;
    int failed = recordsOf(folio, kGrp, groups) ? 0 : 1;
    for (DWORD g : groups) {
        BYTE* r = record(folio, g);
        DWORD compact = r ? u16(r + grp::kCompact) : 0;
        if (compact) EG_VCompactFree(&compact), put16(r + grp::kCompact, 0);
    }
    failed |= dropSilhouette(folio, true);
    h = header(folio);
    WORD library = u16(h + fol::kSymlib);
    if (library && BG_BibDelete(&library) != 0) failed = 1;
    put16(h + fol::kSymlib, 0);
    for (int field : {fol::kSketch, fol::kStCompact}) {
        if (WORD drawing = u16(h + field)) failed |= EG_FreeSketch(drawing);
        put16(h + field, 0);
    }
    failed |= DM_RECZer(folio, kSig);
    clearCallbacks(header(folio));
    return failed;
}

} // namespace

int iFL_FolStructure(WORD folio) {
    forgetFolioIndex(folio);
    int failed = writeStructureHeader(folio);
    for (const TypeDecl& t : kSchema) {
        failed |= DM_TypCre(folio, t.index, t.kind, t.name, t.a, t.b, t.x);
        if (t.printMode != kNoPrint) failed |= DM_TypPRT(folio, t.index, t.printMode);
    }
    return failed ? report(1590, 1) : 0;
}

int iFL_FolDataManip(WORD folio, int operation, BOOL withDrawing) {
    forgetFolioIndex(folio);
    switch (operation) {
    case 1:
        if (createBaseData(folio, withDrawing) == 0) return 0;
        if (BYTE* h = header(folio)) {
            WORD library = u16(h + fol::kSymlib), drawing = u16(h + fol::kSketch);
            if (library) BG_BibDelete(&library);
            if (drawing) EG_FreeSketch(drawing);
            put16(h + fol::kSymlib, 0), put16(h + fol::kSketch, 0), put16(h + fol::kStrTab, 0);
        }
        return report(1595, 1);
    case 2: return releaseBaseData(folio) ? report(1595, 1) : 0;
    default: return fail(1595, 1596);
    }
}

} // namespace sheetset
