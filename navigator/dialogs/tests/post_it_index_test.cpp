// The post-it index: its archive bytes, damaged files read as empty, and new note names
// that never take over an existing note.
#include "cnavi/post_it_index.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using cnavi::CPostItIndex;

namespace {

std::string freshFolder(const std::string& name)
{
    std::string folder = ::testing::TempDir() + name + "/";
    ::CreateDirectory(folder.c_str(), nullptr);
    return folder;
}

void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readIndexFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(PostItIndex, ArchiveBytesOfOneEntryAndOfLongTexts)
{
    CPostItIndex index;
    index.Add("AB12", "pst0.txt");
    EXPECT_EQ(index.Serialize(), std::string("\x01\x00\x04" "AB12" "\x08" "pst0.txt", 16));

    CPostItIndex longKey;
    const std::string key(300, 'K');
    longKey.Add(key.c_str(), "pst7.txt");
    const std::string bytes = longKey.Serialize();
    EXPECT_EQ(bytes.substr(0, 5), std::string("\x01\x00\xFF\x2C\x01", 5));
    EXPECT_EQ(bytes.size(), 2u + 3u + 300u + 1u + 8u);

    CPostItIndex read;
    ASSERT_TRUE(read.Parse(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size()));
    CString name;
    ASSERT_TRUE(read.Find(key.c_str(), name));
    EXPECT_STREQ(name, "pst7.txt");
}

TEST(PostItIndex, DamagedBytesGiveAnEmptyIndex)
{
    const std::string cases[] = {
        std::string(),                                          // nothing
        std::string("\x01", 1),                                 // half a count
        std::string("\x02\x00\x04" "AB12" "\x08" "pst0.txt", 16), // one entry of two
        std::string("\x01\x00\x09" "AB12", 6),                  // key longer than the file
        std::string("\xFF\xFF\xFF\xFF\xFF\x7F", 6),            // two billion entries
        std::string("\x01\x00\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 9),  // a key of two gigabytes
    };
    for (const std::string& bytes : cases) {
        CPostItIndex index;
        index.Add("OLD", "pst9.txt");
        EXPECT_FALSE(index.Parse(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size())) << bytes.size();
        EXPECT_EQ(index.GetCount(), 0);
    }
}

TEST(PostItIndex, SavedIndexLoadsAgainAndAMissingOneIsEmpty)
{
    const std::string folder = freshFolder("postit_save");
    const std::string path = folder + "postit.bin";
    CPostItIndex index;
    EXPECT_FALSE(index.Load(path.c_str()));
    EXPECT_EQ(index.GetCount(), 0);

    index.Add("AB12", "pst0.txt");
    index.Add("CD-34 X", "pst1.txt");
    ASSERT_TRUE(index.Save(path.c_str()));
    EXPECT_EQ(readIndexFile(path), index.Serialize());

    CPostItIndex again;
    ASSERT_TRUE(again.Load(path.c_str()));
    CString name;
    ASSERT_TRUE(again.Find("CD-34 X", name));
    EXPECT_STREQ(name, "pst1.txt");
    EXPECT_FALSE(again.Find("cd-34 x", name));
}

// A lost or damaged index starts counting at 0 again: the notes already in the folder
// keep their text.
TEST(PostItIndex, NewNoteNamesPassOverExistingNotes)
{
    const std::string folder = freshFolder("postit_names");
    CPostItIndex index;
    EXPECT_STREQ(index.NewNoteName(folder.c_str()), "pst0.txt");
    writeFile(folder + "pst0.txt", "first note");
    writeFile(folder + "pst1.txt", "second note");
    EXPECT_STREQ(index.NewNoteName(folder.c_str()), "pst2.txt");
    index.Add("AB12", "pst0.txt");
    EXPECT_STREQ(index.NewNoteName(folder.c_str()), "pst2.txt");
    EXPECT_EQ(readIndexFile(folder + "pst0.txt"), "first note");
}

} // namespace
