// The library schema: record types, fields and relations declared in a data zone, the
// structure header that names the zone a symbol library, and the header record that
// holds the library's string table.
#include "strtab/strtab.h"
#include "symlib_internal.h"

namespace symlib {
namespace {

struct TypeDecl {
    WORD index;
    WORD kind;
    const char* name;
    int a, b, x; // record: size; field: owner, offset, size; relation: from, to, flags
    WORD printMode; // fields only
};

// Declared in this order: every field right after its record.
const TypeDecl kSchema[] = {
    {kBib, DM_KIND_RECORD, "BGBIB", bib::kSize, 0, 0, 0},
    {20, DM_KIND_BYTES, "hBgBibTab", kBib, bib::kStringTable, 2, DM_PRT_HEXA},
    {kSym, DM_KIND_RECORD, "BGSYM", sym::kSize, 0, 0, 0},
    {30, DM_KIND_BYTES, "hBgSymGra", kSym, sym::kGraphic, 2, DM_PRT_HEXA},
    {31, DM_KIND_TEXT, "sBgSymNom", kSym, sym::kName, kNameSize, DM_PRT_CHAR},
    {32, DM_KIND_BYTES, "wBgSymLib", kSym, sym::kLabel, 2, DM_PRT_STAB},
    {33, DM_KIND_BYTES, "byBgSymAct", kSym, sym::kActive, 1, DM_PRT_HEXA},
    {34, DM_KIND_BYTES, "byBgSymOri", kSym, sym::kOrientation, 1, DM_PRT_USGN},
    {35, DM_KIND_BYTES, "byBgSymCmp", kSym, sym::kClass, 1, DM_PRT_USGN},
    {kPtc, DM_KIND_RECORD, "BGPTC", ptc::kSize, 0, 0, 0},
    {40, DM_KIND_BYTES, "ptBgPtcImp", kPtc, ptc::kPoint, 8, DM_PRT_PNT},
    {41, DM_KIND_BYTES, "byBgPtcNum", kPtc, ptc::kNumber, 1, DM_PRT_USGN},
    {42, DM_KIND_BYTES, "byBgPtcCpt", kPtc, ptc::kCode, 1, DM_PRT_USGN},
    {kAtt, DM_KIND_RECORD, "BGATT", att::kSize, 0, 0, 0},
    {50, DM_KIND_BYTES, "bgcmpAtt", kAtt, att::kBits, 1, DM_PRT_USGN},
    {53, DM_KIND_BYTES, "bgvalAtt", kAtt, att::kValue, 4, DM_PRT_USGN},
    {56, DM_KIND_BYTES, "wBgAttSty", kAtt, att::kStyle, 2, DM_PRT_USGN},
    {57, DM_KIND_BYTES, "wBgAttSt2", kAtt, att::kStyle2, 2, DM_PRT_USGN},
    {kPos, DM_KIND_RECORD, "BGPOS", pos::kSize, 0, 0, 0},
    {60, DM_KIND_BYTES, "byBgPosP90", kPos, pos::kPosition, 1, DM_PRT_USGN},
    {61, DM_KIND_BYTES, "byBgPosR90", kPos, pos::kRotation, 1, DM_PRT_USGN},
    {62, DM_KIND_BYTES, "byBgPosCad", kPos, pos::kAlignment, 1, DM_PRT_USGN},
    {63, DM_KIND_BYTES, "ptBgPosImp", kPos, pos::kPoint, 8, DM_PRT_PNT},
    {kTat, DM_KIND_RECORD, "BGTAT", tat::kSize, 0, 0, 0},
    {70, DM_KIND_TEXT, "sBgTatNom", kTat, tat::kName, kNameSize, DM_PRT_CHAR},
    {71, DM_KIND_BYTES, "wBgTatLib", kTat, tat::kLabel, 2, DM_PRT_STAB},
    {72, DM_KIND_BYTES, "bgcmpTat", kTat, tat::kBits, 1, DM_PRT_USGN},
    {73, DM_KIND_BYTES, "byBgTatTyp", kTat, tat::kKind, 1, DM_PRT_USGN},
    {74, DM_KIND_BYTES, "bgvalTatMn", kTat, tat::kMin, 4, DM_PRT_USGN},
    {75, DM_KIND_BYTES, "bgvalTatMx", kTat, tat::kMax, 4, DM_PRT_USGN},
    {76, DM_KIND_BYTES, "byBgTatOrd", kTat, tat::kOrder, 1, DM_PRT_USGN},
    {77, DM_KIND_BYTES, "byBgTatCar", kTat, tat::kParent, 1, DM_PRT_USGN},
    {kRelSymPtc, DM_KIND_RELATION, "BG_SYM_PTC", kSym, kPtc, 0, 0},
    {kRelSymAtt, DM_KIND_RELATION, "BG_SYM_ATT", kSym, kAtt, 0x0F00, 0},
    {kRelPtcAtt, DM_KIND_RELATION, "BG_PTC_ATT", kPtc, kAtt, 0x0F00, 0},
    {kRelAttPos, DM_KIND_RELATION, "BG_ATT_POS", kAtt, kPos, 0, 0},
    {kRelTatAtt, DM_KIND_RELATION, "BG_TAT_ATT", kTat, kAtt, 0, 0},
};

int writeStructureHeader(WORD zone) {
    BYTE info[DM_INFO_SIZE] = {};
    putWord(info, kCurrentMajor);
    putWord(info + 2, kCurrentMinor);
    std::strcpy(reinterpret_cast<char*>(info + 4), "Symlib");
    std::strcpy(reinterpret_cast<char*>(info + 24), "Biblioth\xe8que de symboles CIRQ.AL");
    std::strcpy(reinterpret_cast<char*>(info + 104), "R.TALVEN");
    std::strcpy(reinterpret_cast<char*>(info + 134), "Symlib.DLL");
    return DM_DatInf(zone, 1, DM_INFO_SIZE, info);
}

int createHeader(WORD zone) {
    DWORD id = 0;
    int created = 0;
    if (DM_RECCrf(zone, kBib, 1, &id, &created) != 0 || !created || id != kHeaderId) return report(490, 1);
    int table = ST_CreStrTab();
    BYTE* header = table ? static_cast<BYTE*>(DM_RECAdr(zone, kHeaderId)) : nullptr;
    if (!header) {
        if (table) ST_FreeStrTab(table);
        DM_RECDel(zone, kHeaderId, TRUE);
        return report(490, 1);
    }
    putWord(header + bib::kStringTable, uint16_t(table));
    return 0;
}

int freeHeader(WORD zone) {
    if (!DM_RECExi(zone, kHeaderId)) return 0;
    BYTE* header = static_cast<BYTE*>(DM_RECAdr(zone, kHeaderId));
    if (!header) return report(490, 1);
    if (int table = foundation::loadU16(header + bib::kStringTable)) ST_FreeStrTab(table);
    putWord(header + bib::kStringTable, 0);
    return DM_RECDel(zone, kHeaderId, TRUE) != 0 ? report(490, 1) : 0;
}

} // namespace

int BG_BibStruct(WORD zone) {
    int failed = writeStructureHeader(zone);
    for (const TypeDecl& t : kSchema) {
        if (DM_TypCre(zone, t.index, t.kind, t.name, t.a, t.b, t.x) != 0) return report(480, 481);
        if (t.kind == DM_KIND_TEXT || t.kind == DM_KIND_BYTES) failed |= DM_TypPRT(zone, t.index, t.printMode);
    }
    return failed ? report(480, 481) : 0;
}

int BG_BibDataOp(WORD zone, int operation) {
    switch (operation) {
    case 1: return createHeader(zone);
    case 2: return freeHeader(zone);
    default: return report(490, 491);
    }
}

int stringTableOf(WORD zone) {
    const BYTE* header = static_cast<const BYTE*>(DM_RECAdr(zone, kHeaderId));
    return header ? foundation::loadU16(header + bib::kStringTable) : 0;
}

bool recordsOf(WORD zone, WORD type, std::vector<DWORD>& ids) {
    ids.clear();
    DWORD id = 0;
    for (int left = DM_RECNbr(zone, type); left >= 0; --left) {
        if (DM_RECNxt(zone, type, id, &id) != 0) return false;
        if (!id) return true;
        ids.push_back(id);
    }
    return false; // more occurrences than the store counts
}

bool symbolsWithGraphics(WORD zone, std::vector<DWORD>& ids) {
    std::vector<DWORD> all;
    ids.clear();
    if (!recordsOf(zone, kSym, all)) return false;
    for (DWORD id : all) {
        const BYTE* r = static_cast<const BYTE*>(DM_RECAdr(zone, id));
        if (!r) return false;
        if (foundation::loadU16(r + sym::kGraphic) != 0) ids.push_back(id);
    }
    return true;
}

} // namespace symlib
