// Opening, reusing and closing catalogues; bad database files; the process key shared
// by two libraries; unloading.
#include <windows.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "catalogue.h"
#include "catalogue_fixture.h"
#include "prdx/prdx.h"

using namespace prdxtest;

namespace {

const LONG processKey = LONG(intptr_t(GetCurrentProcess()));

struct CatalogueTest : ::testing::Test {
    TempFolder folder;
    std::string a = folder.path() + "/a";
    std::string b = folder.path() + "/b";
    void SetUp() override
    {
        std::filesystem::create_directory(a);
        std::filesystem::create_directory(b);
        ASSERT_TRUE(createCatalogue(a));
        ASSERT_TRUE(createCatalogue(b));
    }
    void TearDown() override { prdx::prdxApp()->ExitInstance(); }
};

} // namespace

TEST_F(CatalogueTest, ReusesAnIdenticalOpenAndReopensOtherwise)
{
    const auto da = description("A", "CAT", a);
    ASSERT_EQ(PRDXCATX_AdmOpenCat(7, 1, da.data()), 0);
    std::ofstream(folder.path() + "/res.ini") << "[A_DATA]\n0010=Intensite\n";
    ASSERT_EQ(PRDXCATX_SetResource(7, "K", (folder.path() + "/res.ini").c_str()), 0);
    EXPECT_EQ(PRDXCATX_SetResource(7, "K", (folder.path() + "/none.ini").c_str()), -2);
    EXPECT_EQ(PRDXCATX_AdmOpenCat(7, 1, da.data()), 0);  // reused: the resource file stays
    EXPECT_STREQ(prdx::prdxApp()->FindCat(7)->m_strResourceFile, (folder.path() + "/res.ini").c_str());

    const auto db = description("A", "CAT", b);
    EXPECT_EQ(PRDXCATX_AdmOpenCat(7, 1, db.data()), 0);  // reopened in place on b
    EXPECT_STREQ(prdx::prdxApp()->FindCat(7)->GetDb(0)->m_strDirectory, b.c_str());
    EXPECT_EQ(prdx::prdxApp()->GetCatCount(), 1);

    EXPECT_EQ(PRDXCATX_AdmCloseCat(7), 0);
    EXPECT_EQ(PRDXCATX_AdmCloseCat(7), -2);
    EXPECT_EQ(PRDXCATX_SetResource(7, "K", "x"), -2);
    SHORT count = 0;
    EXPECT_EQ(PRDXCATX_InqNbRef(7, &count), -4);
    EXPECT_EQ(PRDXCATX_Transaction(7, 0), -4);
}

TEST_F(CatalogueTest, FailedOpensLeaveTheNumberListedWithoutDatabases)
{
    // Missing, foreign and truncated database files all fail the open with -3.
    std::filesystem::create_directory(folder.path() + "/foreign");
    std::ofstream(folder.path() + "/foreign/QBAC.dbd") << "not a database of ours";
    std::filesystem::create_directory(folder.path() + "/cut");
    std::filesystem::copy_file(a + "/QBAC.dbd", folder.path() + "/cut/QBAC.dbd");
    std::filesystem::resize_file(folder.path() + "/cut/QBAC.dbd", 1000);
    for (const char* sub : {"/missing", "/foreign", "/cut"}) {
        EXPECT_EQ(openAdditional(3, 1, {a, folder.path() + sub}), -3) << sub;
        ASSERT_NE(prdx::prdxApp()->FindCat(3), nullptr);
        EXPECT_EQ(prdx::prdxApp()->FindCat(3)->GetDbCount(), 0);
    }
    // The first database was closed again: another open of it succeeds exclusively.
    EXPECT_EQ(PRDXCATX_AdmOpenCat(4, 1, description("A", "CAT", a).data()), 0);
    EXPECT_EQ(PRDXADD_AdmCloseCat(3), 0);
}

TEST_F(CatalogueTest, TwoLibrariesUnderTheProcessKeyKeepTheirOwnDatabases)
{
    ASSERT_EQ(PRDXCATX_AdmOpenCat(processKey, 0, description("A", "CAT", a).data()), 0);
    // The additional catalogue's library asks for the same key on other databases.
    EXPECT_EQ(openAdditional(processKey, 0, {b}), -3);
    EXPECT_STREQ(prdx::prdxApp()->FindCat(processKey)->GetDb(0)->m_strDirectory, a.c_str());
    // The same databases are shared, and each library's close leaves the other's open.
    EXPECT_EQ(PRDXADD_AdmOpenCat(processKey, 0, 1, description("A", "ADD", a).data()), 0);
    EXPECT_EQ(PRDXADD_AdmCloseCat(processKey), 0);
    SHORT count = -1;
    EXPECT_EQ(PRDXCATX_InqNbRefDataTyp(processKey, &count), 0);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(PRDXADD_AdmCloseCat(processKey), -2);
    EXPECT_EQ(PRDXCATX_AdmCloseCat(processKey), 0);
}

TEST_F(CatalogueTest, ReadOnlyCataloguesRefuseEveryWrite)
{
    ASSERT_EQ(PRDXCATX_AdmOpenCat(5, 0, description("A", "CAT", a).data()), 0);
    ASSERT_EQ(openAdditional(6, 0, {b}), 0);
    const uint8_t value[2] = {1, 0};
    EXPECT_EQ(PRDXCATX_SetRefData(5, "AB", "R1", 10, value), -3);
    EXPECT_EQ(PRDXCATX_CreateRef(5, "AB", "", "R1"), -3);
    EXPECT_EQ(PRDXCATX_SetVisDataTyp(5, 10, 0), -3);
    EXPECT_EQ(PRDXCATX_SetDataDate(5, 10, 1, 2, 3), -3);
    EXPECT_EQ(PRDXADD_FabrCreate(6, "AB", "Titre", 0, nullptr), -5);
    EXPECT_EQ(PRDXADD_ArtDelete(6, "AB", "R1"), -5);
    SHORT count = -1;
    EXPECT_EQ(PRDXCATX_InqNbFabr(5, &count), 0);
    EXPECT_EQ(count, 0);
    SHORT first = 0, second = 0, third = 0;
    EXPECT_EQ(PRDXCATX_GetDataDate(5, 10, &first, &second, &third), 0);
    EXPECT_EQ(third, 7);  // the record keeps them in the reverse order
    EXPECT_EQ(first, 9);
}

TEST_F(CatalogueTest, UnloadingClosesEveryDatabase)
{
    ASSERT_EQ(openAdditional(8, 1, {a, b}), 0);
    prdx::prdxApp()->ExitInstance();
    EXPECT_EQ(prdx::prdxApp()->GetCatCount(), 0);
    // Exclusive opens elsewhere succeed only when the files were given back.
    EXPECT_EQ(openAdditional(9, 1, {a, b}), 0);
}
