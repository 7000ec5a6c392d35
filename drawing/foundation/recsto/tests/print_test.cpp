// Printing a zone as text: the header block, records in key order, every print mode,
// undescribed bytes, and relation destinations.
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "recsto/recsto.h"
#include "strtab/strtab.h"

namespace {

enum : WORD { kRec = 2, kShape = 3, kA = 4, kB = 5, kPt = 6, kRc = 7, kLab = 8, kNm = 9, kH1 = 10, kH2 = 11,
              kH7 = 12, kH4 = 13, kLink = 14 };

// One field line: the name right-aligned in 20 characters.
std::string field(const std::string& name, const std::string& rest) {
    return "   " + std::string(20 - name.size(), ' ') + name + " : " + rest + "\r\n";
}

std::string printed(WORD zone, int strings) {
    std::string scratch = ::testing::TempDir() + "recsto-print-XXXXXX";
    char* path = scratch.data();
    int fd = mkstemp(path);
    close(fd);
    HFILE file = _lcreat(path, 0);
    EXPECT_NE(file, HFILE_ERROR);
    EXPECT_EQ(DM_DatPrt(zone, WORD(strings), file), 0);
    _lclose(file);
    std::string text;
    if (FILE* f = std::fopen(path, "rb")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
        std::fclose(f);
    }
    std::remove(path);
    return text;
}

void put(WORD zone, DWORD id, WORD fieldIndex, const void* bytes) { ASSERT_EQ(DM_FLDSet(zone, id, fieldIndex, bytes), 0); }

TEST(ZonePrint, WritesEveryRecordInItsPrintModes) {
    WORD zone = DM_DatCre();
    int strings = ST_CreStrTab();
    int moteur = ST_AddStrTab(strings, "Moteur");
    ASSERT_EQ(DM_TypCre(zone, kRec, DM_KIND_RECORD, "Rec", 12, 0, 0), 0);
    ASSERT_EQ(DM_TypCre(zone, kShape, DM_KIND_RECORD, "Shape", 48, 0, 0), 0);
    struct Def { WORD index, record; const char* name; int offset, length; WORD mode; };
    const Def defs[] = {
        {kA, kRec, "a", 0, 4, DM_PRT_INT},     {kB, kRec, "b", 8, 4, DM_PRT_USGN},
        {kPt, kShape, "pt", 0, 8, DM_PRT_PNT}, {kRc, kShape, "rc", 8, 16, DM_PRT_RECT},
        {kLab, kShape, "lab", 24, 2, DM_PRT_STAB}, {kNm, kShape, "nm", 26, 6, DM_PRT_CHAR},
        {kH1, kShape, "h1", 32, 1, DM_PRT_HEXA}, {kH2, kShape, "h2", 33, 2, DM_PRT_HEXA},
        {kH7, kShape, "h7", 35, 7, DM_PRT_INT}, {kH4, kShape, "h4", 42, 4, DM_PRT_HEXA},
    };
    for (const Def& d : defs) {
        ASSERT_EQ(DM_TypCre(zone, d.index, DM_KIND_BYTES, d.name, d.record, d.offset, d.length), 0) << d.name;
        ASSERT_EQ(DM_TypPRT(zone, d.index, d.mode), 0) << d.name;
    }
    ASSERT_EQ(DM_TypCre(zone, kLink, DM_KIND_RELATION, "link", kRec, kShape, 0), 0);
    ASSERT_EQ(DM_TypKyC(zone, kRec), 0);

    DWORD r1 = 0, r2 = 0, s1 = 0, s2 = 0;
    DM_RECCre(zone, kRec, &r1);
    DM_RECCre(zone, kRec, &r2);
    DM_RECCre(zone, kShape, &s1);
    DM_RECCre(zone, kShape, &s2);
    DM_RECKyW(zone, r1, 20);
    DM_RECKyW(zone, r2, DWORD(-1));
    const unsigned char gap[] = {1, 2, 3, 4};
    std::memcpy(static_cast<unsigned char*>(DM_RECAdr(zone, r1)) + 4, gap, 4);
    int a1 = -5, b1 = 7, a2 = 100;
    unsigned b2 = 0xFFFFFFFF;
    put(zone, r1, kA, &a1);
    put(zone, r1, kB, &b1);
    put(zone, r2, kA, &a2);
    put(zone, r2, kB, &b2);
    const int pt[] = {3, -4}, rc[] = {1, 2, 3, 4}; // left, top, right, bottom
    const WORD lab = WORD(moteur), bad = 999;
    const unsigned char h1 = 0xAB, h2[] = {0x34, 0x12}, h7[] = {1, 2, 3, 4, 5, 6, 7}, h4[] = {0x78, 0x56, 0x34, 0x12};
    put(zone, s1, kPt, pt);
    put(zone, s1, kRc, rc);
    put(zone, s1, kLab, &lab);
    put(zone, s1, kNm, "ABCDEF");
    put(zone, s1, kH1, &h1);
    put(zone, s1, kH2, h2);
    put(zone, s1, kH7, h7);
    put(zone, s1, kH4, h4);
    put(zone, s2, kLab, &bad);
    put(zone, s2, kNm, "xy\0zzz");
    ASSERT_EQ(DM_RELAdd(zone, kLink, r1, s2) | DM_RELAdd(zone, kLink, r1, s1), 0);

    unsigned char info[166] = {};
    DM_DatInf(zone, 0, sizeof info, info);
    const std::string date(reinterpret_cast<char*>(info + 154));
    const std::string shape2 = field("pt", "(PNT )(x=0, y=0)") +
                               field("rc", "(RECT)[left=0, right=0, bottom=0, top=0]") +
                               field("lab", "(STAB) '!!!INCORRECT!!!") + field("nm", "(CHAR) 'xy'") +
                               field("h1", "(HEXA) 00") + field("h2", "(HEXA) 0000") + field("h7", "(HEXA) ") +
                               "             00000000\r\n                 0000\r\n                   00\r\n" +
                               field("h4", "(HEXA) 00000000") + field("(NON DECRIT)", "(HEXA) 0000");
    const std::string expected =
        " \r\n"
        "################ ZONE DONNEES MEMOIRE ################\r\n"
        "NOM     STRUCTURE : ZDM\r\n"
        "TITRE   STRUCTURE : Zone donn\xe9" "es m\xe9moire\r\n"
        "AUTEUR  STRUCTURE : Anonyme\r\n"
        "VERSION STRUCTURE : 1.00\r\n"
        "MODULE : Inconnu\r\n"
        "DATE CREATION DONNEES " + date + "\r\n"
        "######################################################\r\n"
        " \r\n========== TYPE_RECORD 'Rec' ==========\r\n \r\n"
        "   Rec (2)\r\n   {\r\n      (CLE = -1 = 0xffffffff)\r\n" +
        field("a", "(INT ) 100") + field("(NON DECRIT)", "(HEXA) 00000000") + field("b", "(USGN) 4294967295") +
        "   }\r\n"
        "   Rec (1)\r\n   {\r\n      (CLE = 20 = 0x14)\r\n" +
        field("a", "(INT ) -5") + field("(NON DECRIT)", "(HEXA) 04030201") + field("b", "(USGN) 7") +
        "         link --> Shape (2)\r\n         link --> Shape (1)\r\n   }\r\n"
        " \r\n========== TYPE_RECORD 'Shape' ==========\r\n \r\n"
        "   Shape (1)\r\n   {\r\n" +
        field("pt", "(PNT )(x=3, y=-4)") + field("rc", "(RECT)[left=1, right=3, bottom=4, top=2]") +
        field("lab", "(STAB) 'Moteur'") + field("nm", "(CHAR) 'ABCDEF'") + field("h1", "(HEXA) ab") +
        field("h2", "(HEXA) 1234") + field("h7", "(HEXA) ") +
        "             01020304\r\n                 0506\r\n                   07\r\n" +
        field("h4", "(HEXA) 12345678") + field("(NON DECRIT)", "(HEXA) 0000") + "   }\r\n" +
        "   Shape (2)\r\n   {\r\n" + shape2 + "   }\r\n";
    EXPECT_EQ(printed(zone, strings), expected);

    // Without a string table an atom field prints as its two bytes.
    std::string plain = printed(zone, 0);
    EXPECT_NE(plain.find(field("lab", "(HEXA) 03e7")), std::string::npos) << plain;
    ST_FreeStrTab(strings);
    DM_DatDst(1, &zone);
}

TEST(ZonePrint, LinesStopAt255CharactersAndAFailedWriteIsReported) {
    WORD zone = DM_DatCre();
    ASSERT_EQ(DM_TypCre(zone, 2, DM_KIND_RECORD, "Long", 400, 0, 0), 0);
    ASSERT_EQ(DM_TypCre(zone, 3, DM_KIND_BYTES, "text", 2, 0, 400), 0);
    ASSERT_EQ(DM_TypPRT(zone, 3, DM_PRT_CHAR), 0);
    DWORD id = 0;
    DM_RECCre(zone, 2, &id);
    std::memset(DM_RECAdr(zone, id), 'q', 400);
    std::string text = printed(zone, 0);
    size_t at = text.find("text : (CHAR) '");
    ASSERT_NE(at, std::string::npos);
    size_t begin = text.rfind("\r\n", at) + 2, end = text.find("\r\n", at);
    EXPECT_EQ(end - begin, 255u);
    EXPECT_EQ(DM_DatPrt(zone, 0, HFILE_ERROR), 1);
    DM_DatDst(1, &zone);
}

} // namespace
