// The general-information exchange file: reading its sections and items, writing a list back
// and what a shorter list leaves behind.
#include "framework_fixture.h"

#include "framework/info_gen_exchange.h"

#include "busplan/held_file.h"

#include <filesystem>
#include <set>
#include <fstream>
#include <sstream>

namespace {

class InfoGenExchangeTest : public frameworktest::FrameworkTest {
protected:
    std::string path(const char* name) { return (folder / name).string(); }
    void write(const std::string& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    std::string read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static std::string describe(CInfoGenListe& list) {
        std::string out;
        for (INT_PTR g = 0; g < list.GetGroupes().GetSize(); ++g) {
            auto* group = static_cast<CInfoGroupe*>(list.GetGroupes()[g]);
            out += "[" + std::string(group->GetLibelle()) + "/" + std::string(group->GetCode()) + "]";
            CObArray items;
            list.GetElemsGroupe(group->GetCode(), items);
            for (INT_PTR i = 0; i < items.GetSize(); ++i) {
                auto* item = static_cast<CInfoGenElem*>(items[i]);
                out += " " + std::string(item->GetLibelle()) + "," + std::string(item->GetCode()) + "=" +
                       std::string(item->GetValeur()) + (item->IsProtege() ? "!" : "");
            }
        }
        return out;
    }
};

TEST_F(InfoGenExchangeTest, ReadsGroupsUntilTheFirstMissingSection) {
    struct Case {
        const char* text;
        const char* expected;
    } const cases[] = {
        {"[CHAPITRE1]\nNOM=Projet\nCODE=PROJ\nNOM1=Nom\nCHAMP1=NOM\nVAL1=Usine\nPROTEGE1=0\n"
         "NOM2=Client\nCHAMP2=CLIENT\nVAL2=\n[CHAPITRE2]\nNOM=Site\nCODE=SITE\n",
         "[Projet/PROJ] Nom,NOM=Usine Client,CLIENT=![Site/SITE]"},
        // No CHAPITRE1: nothing.
        {"[CHAPITRE2]\nNOM=Site\nCODE=SITE\nNOM1=A\nCHAMP1=A\n", ""},
        // An empty field ends its group although later items exist.
        {"[CHAPITRE1]\nNOM=P\nCODE=P\nNOM1=A\nCHAMP1=\nNOM2=B\nCHAMP2=B\n", "[P/P]"},
        // Texts are cut at 63 characters, names and codes at 31.
        {"[CHAPITRE1]\nNOM=0123456789012345678901234567890123\nCODE=C\nNOM1=x\nCHAMP1=F\n"
         "VAL1=0123456789012345678901234567890123456789012345678901234567890123456789\n",
         "[0123456789012345678901234567890/C] x,F=012345678901234567890123456789012345678901234567890123456789012!"},
    };
    for (const Case& c : cases) {
        write(path("Affaire.DBA"), c.text);
        CInfoGenExchange list;
        EXPECT_TRUE(list.Read(path("Affaire.DBA").c_str()));
        EXPECT_EQ(describe(list), c.expected) << c.text;
    }
    CInfoGenExchange missing;
    EXPECT_TRUE(missing.Read(path("none.DBA").c_str()));
    EXPECT_EQ(describe(missing), "");
}

TEST_F(InfoGenExchangeTest, WritingBackKeepsTheListAndDropsWhatNoLongerExists) {
    // An earlier, longer list: three groups, the first with three items.
    write(path("Affaire.DBA"),
          "[CHAPITRE1]\r\nNOM=Projet\r\nCODE=PROJ\r\nNOM1=Nom\r\nCHAMP1=NOM\r\nVAL1=Usine\r\nPROTEGE1=0\r\n"
          "NOM2=Client\r\nCHAMP2=CLIENT\r\nVAL2=Dupont\r\nPROTEGE2=1\r\nNOM3=Ville\r\nCHAMP3=VILLE\r\nVAL3=Lyon\r\n"
          "[CHAPITRE2]\r\nNOM=Site\r\nCODE=SITE\r\n[CHAPITRE3]\r\nNOM=Vieux\r\nCODE=OLD\r\n[AUTRE]\r\nGARDE=1\r\n");
    CInfoGenExchange list;
    ASSERT_TRUE(list.Read(path("Affaire.DBA").c_str()));
    // Keep the first group only, with its first item changed and its third removed.
    CInfoGenElem third = *static_cast<CInfoGenElem*>(list.GetElems()[2]);
    list.SupprimeElem(third);
    static_cast<CInfoGenElem*>(list.GetElems()[0])->SetValeur("Usine neuve");
    while (list.GetGroupes().GetSize() > 1) list.SupprimeGroupe(*static_cast<CInfoGroupe*>(list.GetGroupes()[1]));
    // The copy goes aside under a name of its own: the user's file at "<name>.tmp" stays.
    std::ofstream(path("Affaire.DBA.tmp")) << "the user's";
    ASSERT_TRUE(list.Write(path("Affaire.DBA").c_str()));
    CInfoGenExchange again;
    ASSERT_TRUE(again.Read(path("Affaire.DBA").c_str()));
    // Protected flags are not carried back: the file's own keys of the items left stay.
    EXPECT_EQ(describe(again), "[Projet/PROJ] Nom,NOM=Usine neuve Client,CLIENT=Dupont!");
    std::string text = read(path("Affaire.DBA"));
    EXPECT_EQ(text.find("CHAPITRE2"), std::string::npos);
    EXPECT_EQ(text.find("CHAPITRE3"), std::string::npos);
    EXPECT_EQ(text.find("VILLE"), std::string::npos);
    EXPECT_NE(text.find("PROTEGE1=0"), std::string::npos);
    EXPECT_NE(text.find("GARDE=1"), std::string::npos);
    EXPECT_EQ(read(path("Affaire.DBA.tmp")), "the user's");
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path("Affaire.DBA")).parent_path()))
        EXPECT_EQ(entry.path().filename().string().find(".~"), std::string::npos) << "left aside: " << entry.path();
}

// A writer killed half-way leaves its held aside file, the work copy beside it and maybe
// that copy's own replacement half-written; the next writer removes them, and leaves alone
// the files of a writer still at work (its held file and the copy it is filling).
TEST_F(InfoGenExchangeTest, AWriteRemovesTheCopiesOfKilledWritersAndLeavesALiveWritersAlone) {
    const std::string target = path("Affaire.DBA");
    write(target, "[CHAPITRE1]\r\nNOM=Projet\r\nCODE=PROJ\r\n");
    const char* const stale[] = {"Affaire.DBA.~0123abcd", "Affaire.DBA.~0123abcd.~89abcdef",
                                 "Affaire.DBA.~0123abcd.~89abcdef.~0badf00d", "Affaire.DBA.~ffffffff"};
    const char* const live[] = {"Affaire.DBA.~00c0ffee", "Affaire.DBA.~00c0ffee.~12345678"};
    for (const char* name : stale) write(path(name), "[CHAPITRE1]\r\nNOM=half");
    for (const char* name : live) write(path(name), "[CHAPITRE1]\r\nNOM=at work");
    busplan::FileHeldElsewhere writerAtWork(path(live[0]));
    ASSERT_TRUE(writerAtWork.held());

    CInfoGenExchange list;
    list.AjouteGroupe(CInfoGroupe("Projet neuf", "PROJ"));
    ASSERT_TRUE(list.Write(target.c_str()));

    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().rfind("Affaire.DBA", 0) == 0) names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"Affaire.DBA", live[0], live[1]}));
    EXPECT_NE(read(target).find("NOM=Projet neuf"), std::string::npos);
}

TEST_F(InfoGenExchangeTest, WritesANewFileWithoutProtectedKeys) {
    CInfoGenExchange list;
    list.AjouteGroupe(CInfoGroupe("Projet", "PROJ"));
    CInfoGenElem item;
    item.SetLibelle("Nom");
    item.SetCode("NOM");
    item.SetGroupe("PROJ");
    item.SetValeur("X");
    item.SetProtege(FALSE);
    list.AjouteElem(item);
    ASSERT_TRUE(list.Write(path("new.DBA").c_str()));
    std::string text = read(path("new.DBA"));
    EXPECT_EQ(text.find("PROTEGE"), std::string::npos);
    CInfoGenExchange again;
    again.Read(path("new.DBA").c_str());
    EXPECT_EQ(describe(again), "[Projet/PROJ] Nom,NOM=X!");
}

} // namespace
