// The title-block list: loading the ini defaults, the lookups with the computed items, and
// the archive form inside the project file.
#include "infoform/info_gen.h"

#include <afxcoll.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "clockfmt/clockfmt.h"
#include "infoform_fixture.h"

using infoformtest::appendArchiveString;
using infoformtest::appendClass;
using infoformtest::appendWord;
using infoformtest::archiveBytes;
using infoformtest::MessageSeen;

namespace {

const std::string iniFile = BUSPLAN_TEST_DATA_DIR "/titleblock.ini";

struct ItemSeen {
    std::string code, label, value, group;
    BOOL protege;
    bool operator==(const ItemSeen&) const = default;
    friend void PrintTo(const ItemSeen& i, std::ostream* os)
    {
        *os << i.code << "|" << i.label << "|" << i.value << "|" << i.group << "|" << i.protege;
    }
};

std::vector<ItemSeen> items(CInfoGenListe& list)
{
    std::vector<ItemSeen> seen;
    for (int i = 0; i < list.GetElems().GetSize(); ++i) {
        const auto* e = static_cast<CInfoGenElem*>(list.GetElems()[i]);
        seen.push_back({(LPCTSTR)e->GetCode(), (LPCTSTR)e->GetLibelle(), (LPCTSTR)e->GetValeur(),
                        (LPCTSTR)e->GetGroupe(), e->IsProtege()});
    }
    return seen;
}

std::vector<std::pair<std::string, std::string>> groups(CInfoGenListe& list)
{
    std::vector<std::pair<std::string, std::string>> seen;
    for (int i = 0; i < list.GetGroupes().GetSize(); ++i) {
        const auto* g = static_cast<CInfoGroupe*>(list.GetGroupes()[i]);
        seen.emplace_back((LPCTSTR)g->GetCode(), (LPCTSTR)g->GetLibelle());
    }
    return seen;
}

CInfoGenElem item(const char* code, const char* label, const char* value, const char* group, BOOL protege = FALSE)
{
    CInfoGenElem e;
    e.SetCode(code);
    e.SetLibelle(label);
    e.SetValeur(value);
    e.SetGroupe(group);
    e.SetProtege(protege);
    return e;
}

class InfoList : public infoformtest::InfoformTest {
protected:
    CInfoGenListe list;
};

TEST_F(InfoList, LoadsTheStandardSection)
{
    EXPECT_EQ(list.ChargeIni(iniFile.c_str(), "Standard"), 0);
    EXPECT_EQ(groups(list), (std::vector<std::pair<std::string, std::string>>{
                                {"GRPINF_AFFAIRE", "Affaire"}, {"GRPINF_CLIENT", "Client"}, {"GRPINF_SOCIETE", "Soci\xE9t\xE9"}}));
    const std::vector<ItemSeen> seen = items(list);
    ASSERT_EQ(seen.size(), 12u);
    EXPECT_EQ(seen[1], (ItemSeen{"NUM", "Num\xE9ro", "A-2026-117", "GRPINF_AFFAIRE", 1}));
    EXPECT_EQ(seen[7], (ItemSeen{"CONTACT", "Contact", "", "GRPINF_CLIENT", 0})) << "a missing value is empty";
    EXPECT_EQ(seen[10].protege, 65537) << "the flag is kept whole in memory";
    EXPECT_TRUE(messages().empty());

    // Loading again replaces the content.
    list.ChargeIni(iniFile.c_str(), "GapInItems");
    EXPECT_EQ(items(list).size(), 1u);
}

TEST_F(InfoList, NumberingStopsAtTheFirstMissingOrEmptyCode)
{
    struct Case {
        const char* section;
        size_t groups;
        size_t items;
    } cases[] = {
        {"GapInGroups", 1, 1},   // the second group code is empty: the third is never read
        {"GapInItems", 1, 1},    // INFO2 missing: INFO3 is never read
        {"Others", 1, 0},        // no group key means "AUTRES", which does not exist; unknown group
        {"OthersWithGroup", 1, 1},
        {"NoSuchSection", 0, 0},
    };
    for (const Case& c : cases) {
        list.ChargeIni(iniFile.c_str(), c.section);
        EXPECT_EQ(size_t(list.GetGroupes().GetSize()), c.groups) << c.section;
        EXPECT_EQ(size_t(list.GetElems().GetSize()), c.items) << c.section;
    }
    EXPECT_EQ(items(list).empty(), true);
    list.ChargeIni(iniFile.c_str(), "OthersWithGroup");
    EXPECT_EQ(items(list)[0].group, "AUTRES");
    EXPECT_TRUE(messages().empty()) << "an item without its group is skipped silently";
}

TEST_F(InfoList, DuplicatesAreReportedAndSkipped)
{
    list.ChargeIni(iniFile.c_str(), "Duplicates");
    EXPECT_EQ(messages(), (std::vector<MessageSeen>{
                              {"Le groupe : \"GRPINF_AFFAIRE\" existe d\xE9j\xE0 ! ", MB_ICONEXCLAMATION},
                              {"L'information : \"Nom\" existe d\xE9j\xE0 !", MB_ICONEXCLAMATION},
                          }));
    EXPECT_EQ(groups(list).size(), 3u) << "the duplicate group is skipped, the next one read";
    const std::vector<ItemSeen> seen = items(list);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].value, "premier") << "the first of two equal labels in a group stays";
    EXPECT_EQ(seen[1].value, "client") << "the same label in another group is kept";
    EXPECT_EQ(seen[2].code, "NOM");
}

TEST_F(InfoList, ValuesAreReadUpTo255Characters)
{
    list.ChargeIni(iniFile.c_str(), "LongValue");
    EXPECT_EQ(items(list)[0].value, std::string(255, 'x'));
}

TEST_F(InfoList, GetValeurInfoAnswersItemsAndComputedValues)
{
    list.ChargeIni(iniFile.c_str(), "Standard");
    CString value = "old";
    EXPECT_TRUE(list.GetValeurInfo("NOM", "GRPINF_CLIENT", value));
    EXPECT_STREQ(value, "Fonderies du Nord");
    EXPECT_FALSE(list.GetValeurInfo("NOM", "GRPINF_INCONNU", value));
    EXPECT_STREQ(value, "");
    EXPECT_FALSE(list.GetValeurInfo("nom", "GRPINF_CLIENT", value)) << "codes are case-sensitive";

    CInfoGenListe empty;
    EXPECT_TRUE(empty.GetValeurInfo("NUMPAGE", "GRPINF_INTERNE", value));
    EXPECT_EQ(std::string(value), "\xB5NUMPAGE\xB5");
    EXPECT_EQ(value.GetLength(), 9);
    EXPECT_FALSE(empty.GetValeurInfo("PAGE", "GRPINF_INTERNE", value));
    EXPECT_FALSE(empty.GetValeurInfo("HEURE", "GRPINF_SYSTEM", value));

    // The current date and time: the same as the clock library answers around the call
    // (taken again when the minute turned in between).
    for (int attempt = 0; attempt < 3; ++attempt) {
        char date[CLOCKFMT_RESULT_SIZE], time[CLOCKFMT_RESULT_SIZE];
        TimeGetCurDate(date, 3);
        TimeGetCurTime(time, 3);
        CString gotDate, gotTime;
        ASSERT_TRUE(empty.GetValeurInfo("DATE", "GRPINF_SYSTEM", gotDate));
        ASSERT_TRUE(empty.GetValeurInfo("TIME", "GRPINF_SYSTEM", gotTime));
        char timeAfter[CLOCKFMT_RESULT_SIZE];
        TimeGetCurTime(timeAfter, 3);
        if (std::string(time) != timeAfter) continue;
        EXPECT_STREQ(gotDate, date);
        EXPECT_STREQ(gotTime, time);
        EXPECT_EQ(gotTime.Find(':'), 2) << "24-hour clock without seconds: " << (LPCTSTR)gotTime;
        break;
    }
}

TEST_F(InfoList, GroupsAndItemsAreAddedFoundAndRemoved)
{
    EXPECT_EQ(list.AjouteElem(item("NOM", "Nom", "x", "GRPINF_AFFAIRE")), nullptr) << "no such group";
    CInfoGroupe* affaire = list.AjouteGroupe(CInfoGroupe("Affaire", "GRPINF_AFFAIRE"));
    ASSERT_NE(affaire, nullptr);
    EXPECT_EQ(list.FindGroupe("GRPINF_AFFAIRE"), affaire);
    EXPECT_EQ(list.FindGroupe("grpinf_affaire"), nullptr);
    list.AjouteGroupe(CInfoGroupe("Client", "GRPINF_CLIENT"));
    list.AjouteElem(item("NOM", "Nom", "a", "GRPINF_AFFAIRE"));
    list.AjouteElem(item("NOM", "Nom", "c", "GRPINF_CLIENT"));
    list.AjouteElem(item("NUM", "Num", "b", "GRPINF_AFFAIRE"));

    CObArray ofGroup;
    ofGroup.Add(nullptr);
    EXPECT_EQ(list.GetElemsGroupe("GRPINF_AFFAIRE", ofGroup), 3) << "the count of the whole list";
    ASSERT_EQ(ofGroup.GetSize(), 2);
    EXPECT_STREQ(static_cast<CInfoGenElem*>(ofGroup[1])->GetValeur(), "b");

    list.SupprimeElem(item("NOM", "", "", "GRPINF_CLIENT"));
    EXPECT_EQ(items(list).size(), 2u);
    list.SupprimeGroupe(CInfoGroupe("", "GRPINF_AFFAIRE"));
    EXPECT_EQ(list.FindGroupe("GRPINF_AFFAIRE"), nullptr);
    EXPECT_EQ(items(list).size(), 2u) << "a group's items stay when it goes";
}

TEST_F(InfoList, AssignmentAndCopiesOwnTheirObjects)
{
    list.ChargeIni(iniFile.c_str(), "Standard");
    CInfoGenListe copy(list);
    EXPECT_EQ(items(copy), items(list));
    EXPECT_NE(copy.GetElems()[0], list.GetElems()[0]);

    CInfoGenListe other;
    other.ChargeIni(iniFile.c_str(), "GapInGroups");
    other = list; // the old items are deleted (a leak checker sees it)
    EXPECT_EQ(items(other), items(list));
    EXPECT_EQ(groups(other), groups(list));
    CInfoGenListe& self = other;
    other = self;
    EXPECT_EQ(items(other), items(list)) << "assignment to itself keeps the content";

    CInfoGenListe merged = CInfoGenListe::Fusionne(list, copy);
    EXPECT_EQ(items(merged), items(list)) << "every duplicate refused";
    EXPECT_EQ(messages().size(), 15u);

    // Vide gives the objects to the caller.
    std::vector<CObject*> owned;
    for (int i = 0; i < copy.GetElems().GetSize(); ++i) owned.push_back(copy.GetElems()[i]);
    for (int i = 0; i < copy.GetGroupes().GetSize(); ++i) owned.push_back(copy.GetGroupes()[i]);
    copy.Vide();
    EXPECT_EQ(copy.GetElems().GetSize(), 0);
    for (CObject* o : owned) delete o;
}

// A list of two items in one group, as the project file holds it.
std::vector<BYTE> smallListBytes()
{
    std::vector<BYTE> b;
    appendClass(b, "CInfoGenListe");
    appendWord(b, 2);
    // Indexes: 1 the list's class, 2 the list, 3 the item class, 4 and 5 the items.
    appendClass(b, "CInfoGenElem");
    appendArchiveString(b, "NOM");
    appendArchiveString(b, "Nom");
    appendArchiveString(b, "\xB5 Atelier");
    appendArchiveString(b, "GRPINF_AFFAIRE");
    appendWord(b, 0x0001);
    appendWord(b, 0x8003); // the item class, seen as the third entry
    appendArchiveString(b, "NUM");
    appendArchiveString(b, "Num");
    appendArchiveString(b, "");
    appendArchiveString(b, "GRPINF_AFFAIRE");
    appendWord(b, 0x0002);
    appendWord(b, 1);
    appendClass(b, "CInfoGroupe");
    appendArchiveString(b, "Affaire");
    appendArchiveString(b, "GRPINF_AFFAIRE");
    return b;
}

TEST_F(InfoList, ArchiveBytesAreTheClassLibraryObjectForm)
{
    list.AjouteGroupe(CInfoGroupe("Affaire", "GRPINF_AFFAIRE"));
    list.AjouteElem(item("NOM", "Nom", "\xB5 Atelier", "GRPINF_AFFAIRE", 0x10001));
    list.AjouteElem(item("NUM", "Num", "", "GRPINF_AFFAIRE", 2));
    EXPECT_EQ(archiveBytes(&list), smallListBytes()) << "the flag cut to 16 bits";

    std::vector<BYTE> bytes = smallListBytes();
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    CInfoGenListe* read = nullptr;
    ar >> read;
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(items(*read), (std::vector<ItemSeen>{{"NOM", "Nom", "\xB5 Atelier", "GRPINF_AFFAIRE", 1},
                                                   {"NUM", "Num", "", "GRPINF_AFFAIRE", 2}}));
    EXPECT_EQ(groups(*read), (std::vector<std::pair<std::string, std::string>>{{"GRPINF_AFFAIRE", "Affaire"}}));
    delete read;
}

TEST_F(InfoList, ReadsBackFromInsideALargerArchive)
{
    list.ChargeIni(iniFile.c_str(), "Standard");
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        CStringArray before;
        before.Add("autre objet");
        CInfoGroupe stray("hors liste", "X");
        ar << &before << &stray << &list << &stray;
        ar << WORD(0xBEEF);
        ar.Close();
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    CObject* before = nullptr;
    CInfoGroupe* stray = nullptr;
    CInfoGenListe* read = nullptr;
    CInfoGroupe* strayAgain = nullptr;
    WORD mark = 0;
    ar >> before >> stray >> read >> strayAgain >> mark;
    ASSERT_NE(read, nullptr);
    std::vector<ItemSeen> expected = items(list);
    for (ItemSeen& i : expected) i.protege &= 0xFFFF;
    EXPECT_EQ(items(*read), expected) << "protected flags cut to 16 bits";
    EXPECT_EQ(groups(*read), groups(list));
    EXPECT_EQ(strayAgain, stray) << "the class and object indexes go on after the list";
    EXPECT_EQ(mark, 0xBEEF);
    delete before;
    delete stray;
    delete read;
}

TEST_F(InfoList, DamagedArchivesRaiseTheArchiveException)
{
    const std::vector<BYTE> good = smallListBytes();
    std::vector<std::vector<BYTE>> damaged;
    damaged.emplace_back(good.begin(), good.end() - 3); // truncated
    {
        std::vector<BYTE> b = good; // an item of an unknown class
        b[28] = 'X';
        damaged.push_back(b);
    }
    {
        std::vector<BYTE> b; // a group where an item belongs
        appendClass(b, "CInfoGenListe");
        appendWord(b, 1);
        appendClass(b, "CInfoGroupe");
        appendArchiveString(b, "Affaire");
        appendArchiveString(b, "GRPINF_AFFAIRE");
        appendWord(b, 0);
        damaged.push_back(b);
    }
    {
        std::vector<BYTE> b; // the second item mentions the first again: two owners
        appendClass(b, "CInfoGenListe");
        appendWord(b, 2);
        appendClass(b, "CInfoGenElem");
        for (int i = 0; i < 4; ++i) appendArchiveString(b, "x");
        appendWord(b, 0);
        appendWord(b, 4); // object index 4: the item just read
        appendWord(b, 0);
        damaged.push_back(b);
    }
    {
        std::vector<BYTE> b; // a null item
        appendClass(b, "CInfoGenListe");
        appendWord(b, 1);
        appendWord(b, 0);
        appendWord(b, 0);
        damaged.push_back(b);
    }
    {
        std::vector<BYTE> b; // a huge count with nothing behind it
        appendClass(b, "CInfoGenListe");
        appendWord(b, 0xFFFF);
        b.insert(b.end(), {0xFF, 0xFF, 0xFF, 0x7F});
        damaged.push_back(b);
    }
    for (size_t i = 0; i < damaged.size(); ++i) {
        CMemFile file(damaged[i].data(), UINT(damaged[i].size()));
        CArchive ar(&file, CArchive::load);
        CInfoGenListe* read = nullptr;
        bool raised = false;
        try {
            ar >> read;
        } catch (CArchiveException* e) {
            raised = true;
            e->Delete();
        }
        EXPECT_TRUE(raised) << "case " << i;
        delete read;
    }
}

} // namespace
