// The frame's list commands: what a failed save, a failed open and the questions do to the
// user's list and to the file it is saved to.
#include "frame_fixture.h"

#include "cnavi/list_result.h"
#include "unwritable_result.h"

#include <cstring>
#include <filesystem>

namespace {

class FrameListTest : public FrameTest {
protected:
    // A frame over a versioned session whose list holds one modified result.
    void createWithList(const std::string& extra = "")
    {
        createFrame(extra);
        setting("PATH", "AFFAIRE", (at("project") + "/").c_str());
        std::filesystem::create_directories(at("project"));
        settings.SetFlags(0);
        list().Add(new CResultReference(2, "LC1D09", "ASI"));
        list().SetModified(TRUE);
    }
    CListResult& list() { return *settings.GetListResult(); }
};

TEST_F(FrameListTest, AFailedWriteIsNoSave)
{
    createWithList();
    const std::string path = at("project/kept.cst");
    write(path, "old list");
    settings.SetListFile(path.c_str());
    list().Add(new UnwritableResult);
    EXPECT_EQ(frame->SaveList(), 0);
    EXPECT_TRUE(list().IsModified()) << "nothing was saved";
    EXPECT_EQ(read(path), "old list") << "the old file whole";
    ASSERT_EQ(shown().size(), 1u) << "string 172";
    EXPECT_EQ(shown()[0].type & MB_ICONMASK, UINT(MB_ICONWARNING));
}

TEST_F(FrameListTest, NewAndOpenStopWhenTheListCouldNotBeSaved)
{
    createWithList();
    settings.SetListFile(at("no/such/folder/list.cst").c_str());
    boxAnswer() = IDYES;
    EXPECT_EQ(frame->NewList(), 1);
    EXPECT_EQ(list().GetCount(), 1) << "Yes and a failed save: the list stays";
    EXPECT_EQ(frame->OpenList(), 0);
    EXPECT_TRUE(asked().empty()) << "no file was asked for";
    EXPECT_EQ(list().GetCount(), 1);

    boxAnswer() = IDNO;
    EXPECT_EQ(frame->NewList(), 1);
    EXPECT_EQ(list().GetCount(), 0) << "No throws the list away";
}

TEST_F(FrameListTest, AFailedOpenKeepsTheListAndItsFile)
{
    createWithList();
    list().SetModified(FALSE);
    const std::string previous = at("project/previous.cst");
    settings.SetListFile(previous.c_str());
    fileAnswer() = at("project/missing.cst");
    EXPECT_EQ(frame->OpenList(), 0);
    EXPECT_EQ(std::string(settings.GetListFile()), previous);
    EXPECT_EQ(list().GetCount(), 1);
    ASSERT_EQ(asked().size(), 1u);
    EXPECT_EQ(asked()[0].folder, at("project") + "/") << "PATH/AFFAIRE";

    // A file that opens but does not read: told, the list emptied, the file not taken.
    write(at("project/bad.cst"), std::string("\x00\xFF\xA6\x01\x02\x00\x09", 7));
    fileAnswer() = at("project/bad.cst");
    EXPECT_EQ(frame->OpenList(), 1);
    EXPECT_EQ(list().GetCount(), 0);
    EXPECT_EQ(std::string(settings.GetListFile()), previous);
    EXPECT_EQ(shown().size(), 1u) << "string 171";
}

TEST_F(FrameListTest, SavedListOpensAgain)
{
    createWithList();
    const std::string path = at("project/mine.cst");
    settings.SetListFile(path.c_str());
    EXPECT_EQ(frame->SaveList(), 1);
    EXPECT_FALSE(list().IsModified());
    EXPECT_EQ(read(path).substr(0, 6), std::string("\x00\xFF\xA6\x01\x02\x00", 6));
    frame->NewList();
    EXPECT_EQ(list().GetCount(), 0);
    fileAnswer() = path;
    EXPECT_EQ(frame->OpenList(), 1);
    EXPECT_EQ(list().GetCount(), 1);
    EXPECT_FALSE(list().IsModified());
}

TEST_F(FrameListTest, AnEmptyListIsSavedAndThePlainOneGoesToTmpLst)
{
    createWithList();
    settings.SetFlags(1);
    list().RemoveAll();
    EXPECT_EQ(frame->SaveList(), 1) << "an empty list counts as saved";
    const std::string tmp = at("project") + "/TMP.LST";
    EXPECT_EQ(std::string(settings.GetListFile()), tmp);
    EXPECT_TRUE(std::filesystem::exists(tmp));
}

TEST_F(FrameListTest, SaveAsOffersTheListsNameOrTheUntitledOne)
{
    createWithList();
    fileAnswer() = "";
    EXPECT_EQ(frame->SaveListAs(), 0) << "cancelled";
    settings.SetListFile(at("project/Chantier.cst").c_str());
    EXPECT_EQ(frame->SaveListAs(), 0);
    ASSERT_EQ(asked().size(), 2u);
    EXPECT_EQ(asked()[0].fileName, std::string(cnavi::LoadNavigatorString(66))) << "string 66";
    EXPECT_EQ(asked()[1].fileName, "Chantier.cst");
    EXPECT_EQ(asked()[1].kind, UINT(WIN32_CD_SAVE));

    fileAnswer() = at("project/other.cst");
    EXPECT_EQ(frame->SaveListAs(), 1);
    EXPECT_EQ(std::string(settings.GetListFile()), at("project/other.cst"));
}

TEST_F(FrameListTest, AFailedSaveAsKeepsTheChosenFileForTheNextSave)
{
    createWithList();
    // Each list path before the Save As: an untitled list and one saved before.
    for (const std::string& before : {std::string(), at("project/other.cst")}) {
        settings.SetListFile(before.c_str());
        list().SetModified(TRUE);
        const std::string chosen = at("later/x.cst");
        fileAnswer() = chosen;
        EXPECT_EQ(frame->SaveListAs(), 0) << "its folder does not exist yet";
        EXPECT_EQ(std::string(settings.GetListFile()), chosen) << "before: " << before;
        EXPECT_TRUE(list().IsModified());

        // The folder made, the next Save (or Yes at the exit question) writes the chosen
        // file without asking for a name again.
        std::filesystem::create_directories(at("later"));
        const size_t asks = asked().size();
        EXPECT_EQ(frame->SaveList(), 1) << "before: " << before;
        EXPECT_EQ(asked().size(), asks) << "no second Save As";
        EXPECT_TRUE(std::filesystem::exists(chosen));
        std::filesystem::remove_all(at("later"));
    }
}

TEST_F(FrameListTest, ComposedEntriesAreDroppedOnlyWhenTheUserAgrees)
{
    createWithList();
    auto* composed = new CResultReference(1, "PART", "ASI");
    const CString marker = cnavi::LoadNavigatorString(509);
    ASSERT_FALSE(marker.IsEmpty());
    std::strncpy(composed->GetRequest()->GetPartModel(0)->designation, marker, 59);
    list().Add(composed);
    const std::string path = at("project/composed.cst");
    settings.SetListFile(path.c_str());
    boxAnswer() = IDNO;
    EXPECT_EQ(frame->SaveList(), 0);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(list().GetCount(), 2);
    boxAnswer() = IDYES;
    EXPECT_EQ(frame->SaveList(), 1);
    EXPECT_EQ(list().GetCount(), 1) << "the composed entry removed";
}

TEST_F(FrameListTest, AConfigureCallNeverWrites)
{
    createWithList();
    settings.SetConfigureMode(1);
    settings.SetListFile(at("project/never.cst").c_str());
    EXPECT_EQ(frame->SaveList(), 1);
    EXPECT_EQ(frame->SaveListAs(), 1);
    EXPECT_FALSE(std::filesystem::exists(at("project/never.cst")));
    EXPECT_TRUE(asked().empty());
}

} // namespace
