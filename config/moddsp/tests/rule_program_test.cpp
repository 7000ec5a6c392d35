// Loading rule programs into rule sets: classification, slot offsets and growth, pending
// targets carried along the chain, clearing, export and the listing.
#include <gtest/gtest.h>

#include "model_block.h"

#include <string>

#include "afx.h"
#include "moddsp/regles.h"

namespace {

struct Entry {
    WORD code, op1, op2, op3, op4;
    const char* target;
    WORD pre;
};

// A program kept alive for the statement that loads it.
struct Program : CProgrammeRegles {
    Program(std::initializer_list<Entry> entries)
    {
        for (const Entry& e : entries) Ajouter(e.target, e.code, e.op1, e.op2, e.op3, e.op4, e.pre);
    }
};
using program = Program;

std::string codes(const CListeCommandes& l)
{
    std::string s;
    l.Parcourir([&](const CCommande& c) { s += (s.empty() ? "" : " ") + std::to_string(c.code); });
    return s;
}

std::string listing(const CRegles& r)
{
    CMemFile file;
    CDumpContext dc(&file);
    r.Lister(dc);
    std::string text(file.GetLength(), '\0');
    file.SeekToBegin();
    file.Read(text.data(), UINT(text.size()));
    return text;
}

} // namespace

TEST(ListKind, FollowsTheCodeRangesAndThePreOpeningFlag)
{
    struct Case { WORD code, pre; ListeCommande kind; };
    const Case cases[] = {
        {999, 0, LISTE_AUCUNE},  {1000, 0, LISTE_INIT},      {1199, 0, LISTE_INIT},  {1200, 0, LISTE_INIT_INTERNE},
        {1301, 0, LISTE_INIT_INTERNE}, {1302, 0, LISTE_INIT}, {1499, 0, LISTE_INIT},  {1500, 0, LISTE_INIT_INTERNE},
        {1603, 0, LISTE_INIT_INTERNE}, {1604, 0, LISTE_INIT}, {1999, 0, LISTE_INIT},  {2000, 0, LISTE_VALIDATION},
        {2999, 0, LISTE_VALIDATION}, {3000, 0, LISTE_TOUTES}, {3001, 0, LISTE_TOUTES}, {3010, 0, LISTE_TOUTES},
        {3002, 0, LISTE_INTERNE}, {3500, 0, LISTE_INTERNE},   {3501, 0, LISTE_AUCUNE}, {3600, 0, LISTE_AUCUNE},
        {3600, 1, LISTE_PRE_OUVERTURE}, {2000, 7, LISTE_PRE_OUVERTURE},
    };
    for (const Case& c : cases) EXPECT_EQ(TypeListe(c.code, c.pre), c.kind) << c.code << " " << c.pre;
}

TEST(RuleLoading, ReadsTheStoredTableBackwardsIntoItsLists)
{
    CRegles r;
    r.ChargerProgramme("", nullptr,
                       program({{1100, 0, 0, 1, 0, "", 0}, {1101, 0, 0, 2, 0, "", 0}, {1102, 0, 0, 3, 0, "", 0},
                                {3000, 1, 2, 0, 3, "", 0}, {2000, 0, 0, 0, 4, "", 1}, {3600, 0, 0, 0, 9, "", 0}}));
    EXPECT_EQ(codes(r.GetInit()), "3000 1102 1101 1100");
    EXPECT_EQ(codes(r.GetPreOuverture()), "2000 3000");
    EXPECT_EQ(codes(r.GetValidation()), "3000");
    EXPECT_EQ(codes(r.GetInternes()), "3000");
    EXPECT_EQ(codes(r.GetInitInternes()), "3000");
    // 3600 grows nothing; 3000 reserves slot 3, the pre-opening 2000 slot 4.
    EXPECT_EQ(r.GetResultats().GetSize(), 5);
}

TEST(RuleLoading, OffsetsSlotsAboveTheInheritedOnes)
{
    CRegles parent;
    parent.Valider(4, nullptr, 1);  // saved slots: 4 cells
    CRegles r;
    r.ChargerProgramme("A", &parent, program({{2001, 0, 0, 0, 5, "", 0}}));
    ASSERT_EQ(r.GetResultats().GetSize(), 9);
    r.GetValidation().Parcourir([](const CCommande& c) {
        EXPECT_EQ(moddsp_test::copyOf(c.decalage), 3);
        EXPECT_EQ(c.Resultat(), 8);
        EXPECT_EQ(moddsp_test::copyOf(c.proprietaire), CString("A"));
    });
    // A slot sum past 16 bits wraps and grows the array to what it addresses.
    CRegles wide;
    wide.ChargerProgramme("", &parent, program({{1000, 0, 0, 0, 0xFFFF, "", 0}}));
    EXPECT_EQ(wide.GetResultats().GetSize(), 4);
}

TEST(RuleLoading, CarriesPendingTargetsDownTheChainOnly)
{
    CRegles a;
    a.ChargerProgramme("A", nullptr, program({{1100, 0, 0, 5, 0, "B", 0}, {1101, 0, 0, 6, 0, "BC", 0},
                                               {1102, 0, 0, 7, 0, "B", 1}}));
    EXPECT_EQ(codes(a.GetEnAttente()), "1101 1100");
    EXPECT_EQ(codes(a.GetPreOuverture()), "1102");
    a.GetEnAttente().Parcourir([](const CCommande& c) { EXPECT_EQ(c.cible.Left(2), CString("AB")); });

    CRegles ab, same, other;
    ab.ChargerProgramme("AB", &a, program({}));
    EXPECT_EQ(codes(ab.GetInit()), "1100");
    EXPECT_EQ(codes(ab.GetEnAttente()), "1101");
    ab.GetInit().Parcourir([](const CCommande& c) { EXPECT_EQ(moddsp_test::copyOf(c.proprietaire), CString("A")); });
    same.ChargerProgramme("A", &a, program({}));
    EXPECT_EQ(codes(same.GetEnAttente()), "1101 1100");
    other.ChargerProgramme("X", &a, program({}));
    EXPECT_EQ(codes(other.GetEnAttente()), "");
    EXPECT_EQ(codes(other.GetInit()), "");

    CRegles abc;
    abc.ChargerProgramme("ABC", &ab, program({}));
    EXPECT_EQ(codes(abc.GetInit()), "1101");
}

TEST(RuleLoading, ClearingEmptiesEveryListSoAReopenedModelHoldsEachCommandOnce)
{
    CRegles r;
    const Program p({{1100, 0, 0, 1, 0, "", 1}, {1101, 0, 0, 2, 0, "", 0},
                                        {1102, 0, 0, 2, 0, "Z", 0}});
    r.ChargerProgramme("", nullptr, p);
    r.Vider();
    r.ChargerProgramme("", nullptr, p);
    EXPECT_EQ(codes(r.GetPreOuverture()), "1100");
    EXPECT_EQ(codes(r.GetInit()), "1101");
    EXPECT_EQ(codes(r.GetEnAttente()), "1102");
}

TEST(RuleLoading, ExportsSlotsWithCellZeroCleared)
{
    CRegles r;
    WORD* cells = reinterpret_cast<WORD*>(1);
    EXPECT_EQ(r.ExporterResultats(&cells), 0);
    EXPECT_EQ(cells, nullptr);
    r.ChargerProgramme("", nullptr, program({{3010, 0, 0, 0, 0, "", 0}, {3010, 0, 0, 0, 2, "", 0}}));
    r.ExecuterInit();
    ASSERT_EQ(r.ExporterResultats(&cells), 3);
    EXPECT_EQ(cells[0], 0);
    EXPECT_EQ(cells[1], 0);
    EXPECT_EQ(cells[2], 1);
    EXPECT_EQ(r.Slot(0), 1);
    delete[] cells;
}

TEST(RuleLoading, ListsFourListsWithTheirCommands)
{
    CRegles empty;
    EXPECT_EQ(listing(empty),
              "r\xE8gles d'init: \nr\xE8gles  init internes: \nr\xE8gles internes: \nr\xE8gles de validation: \n");
    CRegles parent;
    parent.Valider(3, nullptr, 0);
    CRegles r;
    r.ChargerProgramme("", &parent, program({{1100, 1, 2, 65535, 4, "", 0}, {2001, 0, 0, 0, 1, "", 1}}));
    EXPECT_EQ(listing(r), "r\xE8gles d'init: \ncommande: 1100 ( 1, 2, 65535, 4 ) offset: 2\n"
                          "r\xE8gles  init internes: \nr\xE8gles internes: \nr\xE8gles de validation: \n");
}
