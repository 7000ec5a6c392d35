// Pictures of graphic characteristic values from the CARGRAPH folder beside a database.
#include <filesystem>

#include "blobex_fixture.h"
#include "graphic_characteristics.h"
#include "string_pool.h"

namespace blobextest {
namespace {

TEST(GraphicCharacteristics, PicturesComeFromTheFileOfTheCharacteristic)
{
    TempFolder folder;
    std::filesystem::create_directories(folder.path() + "/CARGRAPH");
    writeFile(folder.path() + "/CARGRAPH/C_12.INI", "[VAL_3]\nBITMAP=pics\\three.bmp\n"
                                                    "[VAL_0]\nBITMAP=zero.bmp\n"
                                                    "[VAL_4]\nBITMAP=\n");
    const std::string pictures = blobex::pictureFolderOf(folder.path() + "/qbrc");
    EXPECT_EQ(pictures, folder.path() + "/CARGRAPH\\");
    EXPECT_EQ(blobex::picturePath(pictures, 12, 3), pictures + "pics\\three.bmp");
    EXPECT_EQ(blobex::picturePath(pictures, 12, 0), pictures + "zero.bmp");
    EXPECT_EQ(blobex::picturePath(pictures, 12, 4), "");  // empty value: no picture
    EXPECT_EQ(blobex::picturePath(pictures, 12, 5), "");  // no section
    EXPECT_EQ(blobex::picturePath(pictures, 13, 3), "");  // no file
    EXPECT_EQ(blobex::pictureFolderOf(folder.path() + "\\"), folder.path() + "\\CARGRAPH\\");

    blobex::CXtraStringPool pool;
    EXPECT_EQ(blobex::pooledPicturePath(pool, pictures, 13, 3), 0u);
    const uint32_t at = blobex::pooledPicturePath(pool, pictures, 12, 3);
    EXPECT_EQ(at, 1u);
    EXPECT_STREQ(reinterpret_cast<const char*>(pool.Data() + at), (pictures + "pics\\three.bmp").c_str());
}

// A catalogue without a CARGRAPH folder, or a database name without a folder, has no
// picture folder, and nothing is looked up for its values: a folder made after the query
// began is not read.
TEST(GraphicCharacteristics, NoPictureFolderNoLookUp)
{
    TempFolder folder;
    const struct {
        const char* label;
        std::string databaseName;
    } cases[] = {
        {"no CARGRAPH folder", folder.path() + "/qbrc"},
        {"a file named CARGRAPH", folder.path() + "/file/qbrc"},
        {"no folder in the name", "qbrc"},
    };
    std::filesystem::create_directories(folder.path() + "/file");
    writeFile(folder.path() + "/file/CARGRAPH", "not a folder");
    for (const auto& c : cases) {
        const std::string pictures = blobex::pictureFolderOf(c.databaseName);
        EXPECT_EQ(pictures, "") << c.label;
        std::filesystem::create_directories(folder.path() + "/CARGRAPH");
        writeFile(folder.path() + "/CARGRAPH/C_12.INI", "[VAL_3]\nBITMAP=three.bmp\n");
        EXPECT_EQ(blobex::picturePath(pictures, 12, 3), "") << c.label;
        blobex::CXtraStringPool pool;
        EXPECT_EQ(blobex::pooledPicturePath(pool, pictures, 12, 3), 0u) << c.label;
        std::filesystem::remove_all(folder.path() + "/CARGRAPH");
    }
}

} // namespace
} // namespace blobextest
