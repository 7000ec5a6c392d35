// What the choice guide reads of the catalogue layer, on the sample installation: the
// database folder and the name and version of the maker catalogue ASI, with and without
// chapters, and the standard attribute values of the standard catalogue NRM.
#include "chain_fakes.h"

#include <cstring>

#include "blobex_fixture.h"
#include "modlnk/gdc_app.h"
#include "modlnk/gdc_operations.h"
#include "modlnk/modlnk.h"
#include "qryset/qryset.h"

using namespace modlnk_test;

namespace {

class SampleCatalogue : public ChainFakes {
protected:
    void SetUp() override
    {
        session = blobextest::beginSession(install.path());
        ASSERT_NE(session, 0u);
        blobextest::ConnectBlock block;
        block.catalogue(1, install.folder("asi"));
        block.catalogue(4, install.folder("norm"));
        ASSERT_EQ(blobextest::connect(session, block), 0);
    }
    void TearDown() override
    {
        modlnk::application()->DropSession(session);
        BLBX_End(&session);
    }
    // Gives ASI the chapter C1 in asi/c1.
    void addChapter()
    {
        blobextest::makeDatabase(install.folder("asi/c1"), "QBRC",
                                 {{0, "C1"}, {1, "Chapter one"}, {3, "1.2.3"}, {4, "ASI"}});
        blobextest::ConnectBlock block;
        block.chapter("ASI", 0, install.folder("asi/c1"));
        ASSERT_EQ(blobextest::connect(session, block), 0);
    }
    std::string folderOf(const char* code, WORD length = 260)
    {
        std::vector<char> buffer(length, '#');
        last = QGDC_GetDataBasePath(session, code, length, buffer.data());
        EXPECT_EQ(buffer.back(), '\0') << "the buffer always ends with a terminator";
        return std::string(buffer.data());
    }
    std::string nameOf(const char* code)
    {
        char text[200] = "?";
        last = QGDC_GetCatNameVersion(session, code, text);
        return text;
    }
    static StdAttrEntry entry(const char* attribute, const char* value, WORD id = 77)
    {
        StdAttrEntry e{};
        memcpy(e.catStdCode, "NRM", 3);
        strncpy(e.attributeId, attribute, sizeof e.attributeId);
        strncpy(e.value, value, sizeof e.value);
        e.valAttrId = id;
        return e;
    }

    blobextest::SampleInstallation install;
    BLBXSESSION session = 0;
    LONG last = -99;
};

} // namespace

TEST_F(SampleCatalogue, FolderAndNameOfACatalogueWithoutChapters)
{
    const std::string folder = folderOf("ASI");
    EXPECT_EQ(last, 1);
    char label[200] = "?";
    EXPECT_EQ(BLBX_CatNameVersion(session, 1, folder.c_str(), label), 0) << folder;
    EXPECT_STREQ(label, "Composants AS-Interface 2.1.0");
    EXPECT_EQ(nameOf("ASI"), "Composants AS-Interface 2.1.0");
    EXPECT_EQ(last, 0);
}

TEST_F(SampleCatalogue, AChapterGivesItsFolderAndItsName)
{
    const std::string own = folderOf("ASI");
    addChapter();
    const std::string chapter = folderOf("ASI");
    EXPECT_EQ(last, 1);
    EXPECT_NE(chapter, own);
    char label[200] = "?";
    const short status = BLBX_CatNameVersion(session, 2, chapter.c_str(), label);
    EXPECT_EQ(nameOf("ASI"), label) << "the name of the chapter's database, read as a chapter";
    EXPECT_EQ(last, status);
    EXPECT_EQ(status, 0);
    const std::string tail = "asi\\c1";
    ASSERT_GE(chapter.size(), tail.size());
    EXPECT_EQ(chapter.substr(chapter.size() - tail.size()), tail) << chapter;
}

TEST_F(SampleCatalogue, AFolderThatDoesNotFitIsNotCut)
{
    const std::string folder = folderOf("ASI");
    ASSERT_GT(folder.size(), 2u);
    const WORD exact = WORD(folder.size() + 1);
    EXPECT_EQ(folderOf("ASI", exact), folder);
    EXPECT_EQ(last, 1);
    EXPECT_EQ(folderOf("ASI", exact - 1), "") << "a cut folder would name another folder";
    EXPECT_EQ(last, 0);
    EXPECT_EQ(folderOf("XYZ"), "");
    EXPECT_EQ(last, 0);
    EXPECT_EQ(QGDC_GetDataBasePath(session, "ASI", 10, nullptr), 0);
    char one[1] = {'#'};
    EXPECT_EQ(QGDC_GetDataBasePath(session, "ASI", 0, one), 0);
    EXPECT_EQ(one[0], '#') << "a buffer of no length is not written";
}

TEST_F(SampleCatalogue, CatalogueStatusesComeBackAsTheyAre)
{
    // An unknown code: the layer finds no catalogue database in the empty folder, and its
    // 10 comes back as it is: a catalogue that is not there must not look like success.
    nameOf("XYZ");
    EXPECT_EQ(last, 10);
    char text[8];
    EXPECT_EQ(QGDC_GetCatNameVersion(session, "ASI", nullptr), 0);
    // A session the layer does not know: the catalogue list cannot be read.
    EXPECT_EQ(QGDC_GetCatNameVersion(session + 1000, "ASI", text), -1);
    EXPECT_EQ(folderOf("ASI"), folderOf("ASI"));
}

TEST_F(SampleCatalogue, StandardAttributeValuesFoundByTheirText)
{
    struct Case {
        const char* attribute;
        const char* value;
        bool result;
        WORD id;
    };
    const Case cases[] = {
        {"ADDR", "Adresse A/B", true, 2},
        {"ADDR", "Adresse simple", true, 1},
        {"PROTECT", "IP20", true, 20},
        {"ADDR", "a/b address", true, 77},  // exact comparison: no match keeps the id
        {"ADDR", "", true, 77},
        {"NOPE", "Adresse A/B", false, 77},
    };
    for (const Case& c : cases) {
        StdAttrEntry e = entry(c.attribute, c.value);
        EXPECT_EQ(modlnk::ResolveStandardAttribute(session, "ASI", e), c.result) << c.attribute << " " << c.value;
        EXPECT_EQ(copyOf(e.valAttrId), c.id) << c.attribute << " " << c.value;
    }
    // A value text that fills its field without a terminator is read within the field.
    StdAttrEntry full = entry("ADDR", "");
    memset(full.value, 'x', sizeof full.value);
    EXPECT_TRUE(modlnk::ResolveStandardAttribute(session, "ASI", full));
    EXPECT_EQ(copyOf(full.valAttrId), 77);
}

TEST_F(SampleCatalogue, TheModelStartsWithItsStandardAttributesResolved)
{
    Requete* r = request();
    const StdAttrEntry entries[] = {entry("ADDR", "Adresse A/B", 0), entry("PROTECT", "IP99", 5)};
    ASSERT_TRUE(QREQ_SetAttributsStandards(r, 2, entries));
    EXPECT_EQ(QGDC_InitModelHwnd(session, r, 1, nullptr), 1);
    SHORT count = 0;
    StdAttrEntry* stored = nullptr;
    ASSERT_TRUE(QREQ_GetAttributsStandards(r, &count, &stored));
    ASSERT_EQ(count, 2);
    EXPECT_EQ(copyOf(stored[0].valAttrId), 2);
    EXPECT_EQ(copyOf(stored[1].valAttrId), 5) << "no match: kept, and the model still starts";
    const StdAttrEntry unknown[] = {entry("NOPE", "x", 0)};
    ASSERT_TRUE(QREQ_SetAttributsStandards(r, 1, unknown));
    takeLog();
    EXPECT_EQ(QGDC_InitModelHwnd(session, r, 1, nullptr), 0);
    EXPECT_EQ(takeLog(), "") << "the external logic is not started";
}
