// Text exports written aside: the file takes its target's place only when whole, and the
// aside files of writers killed half-way go while those of a writer at work stay.
#include "views_fixture.h"

#include "views/text_export.h"

#include "busplan/held_file.h"

#include <set>

namespace {

class TextExportTest : public viewstest::ViewsTest {
protected:
    // The names of the folder that begin with `start`.
    std::set<std::string> namesStarting(const std::string& start) const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().filename().string().rfind(start, 0) == 0) names.insert(entry.path().filename().string());
        return names;
    }
};

TEST_F(TextExportTest, AnExportRemovesWhatKilledWritersLeftAndNothingOfAWriterAtWork) {
    const std::string target = path("bom.txt");
    write(target, "old bill\r\n");
    const char* const stale[] = {"bom.txt.~0123abcd", "bom.txt.~ffffffff"};
    for (const char* name : stale) write(path(name), "half a bill");
    write(path("bom.txt.~00c0ffee"), "another bill being written");
    busplan::FileHeldElsewhere writerAtWork(path("bom.txt.~00c0ffee"));
    ASSERT_TRUE(writerAtWork.held());

    ASSERT_TRUE(views::EcrireFichierAside(target.c_str(), [](CStdioFile& file) { file.WriteString("3\tP1\n"); }));

    EXPECT_EQ(namesStarting("bom.txt"), (std::set<std::string>{"bom.txt", "bom.txt.~00c0ffee"}));
    EXPECT_EQ(read(target), "3\tP1\r\n");
}

TEST_F(TextExportTest, AFailedExportLeavesTheTargetAndNoAsideFile) {
    const std::string target = path("bom.txt");
    write(target, "old bill\r\n");
    EXPECT_FALSE(views::EcrireFichierAside(target.c_str(), [](CStdioFile& file) {
        file.WriteString("half");
        AfxThrowFileException(CFileException::diskFull);
    }));
    EXPECT_EQ(read(target), "old bill\r\n");
    EXPECT_EQ(namesStarting("bom.txt"), (std::set<std::string>{"bom.txt"}));
    EXPECT_FALSE(views::EcrireFichierAside(path("absent/bom.txt").c_str(), [](CStdioFile&) {}));
}

}  // namespace
