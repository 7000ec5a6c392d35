// A task with the sample catalogues connected through the silent exports: the maker
// catalogue ASI with three chapters C1 to C3 (C1 carrying an article base), a second maker
// catalogue MK2 without chapters, the standard catalogue NRM, the additional catalogue
// and ASI's article and symbol bases.
#pragma once

#include "task_fixture.h"

#include "sample_catalogues.h"
#include "test_support.h"

namespace catx_test {

inline blobexsamples::SampleSources sampleSources()
{
    return {BLOBEX_SAMPLE_DATA, BLOBEX_SCHEMA_DIR, BLOBEX_ARTICLE_SCHEMA};
}

class ConnectedFixture : public TaskFixture {
protected:
    void SetUp() override
    {
        TaskFixture::SetUp();
        std::string error;
        for (int i = 1; i <= 3; ++i) {
            const std::string code = "C" + std::to_string(i);
            ASSERT_TRUE(blobexsamples::createDatabaseWithParameters(
                sampleSources(), install.folder("asi/c" + std::to_string(i)), "QBRC",
                {{0, code}, {1, "Chapter " + std::to_string(i)}, {3, "1.0.0"}, {4, "ASI"}}, error))
                << error;
        }
        ASSERT_TRUE(blobexsamples::createDatabaseWithParameters(
            sampleSources(), install.folder("mk2"), "QBRC", {{0, "MK2"}, {1, "Second maker"}, {3, "3.2.1"}}, error))
            << error;
        openActive(1001);
        connect(102, "asi");
        for (int i = 1; i <= 3; ++i) connectGroup(103, "ASI", "asi/c" + std::to_string(i));
        connect(102, "mk2");
        connect(202, "norm");
        connect(101, "useradd");
        // The maker catalogue brings its bases: the setup program's way, disconnect, connect.
        ASSERT_EQ(CATX_CatSubConnectInt2(NULL, 1141, "ASI", "ART", NULL, 200), 0);
        ASSERT_EQ(CATX_CatSubConnectInt2(NULL, 1141, "ASI", "SYM", NULL, 201), 0);
        ASSERT_EQ(CATX_CatSubConnectInt2(NULL, 1140, "ASI", "ART", install.folder("asi/art").c_str(), 200), 0);
        ASSERT_EQ(CATX_CatSubConnectInt2(NULL, 1140, "ASI", "SYM", install.folder("asi/sym").c_str(), 201), 0);
        ASSERT_TRUE(blobexsamples::createDatabaseWithParameters(
            sampleSources(), install.folder("asi/c1/art"), "QBAC", {{0, "CA1"}, {1, "Chapter articles"}, {3, "1.0.0"}, {10, "C1"}},
            error))
            << error;
        ASSERT_EQ(CATX_CatSubConnectInt2(NULL, 1140, "C1", "CA1", install.folder("asi/c1/art").c_str(), 200), 0);
    }
    void connect(WORD type, const std::string& folder)
    {
        ASSERT_EQ(CATX_CatConnectInt(NULL, 1140, "", type, install.folder(folder).c_str(), 1120, 0), 0)
            << type << " " << folder;
    }
    void connectGroup(WORD type, const char* group, const std::string& folder)
    {
        ASSERT_EQ(CATX_CatConnectGrpInt(NULL, 1140, group, "", type, install.folder(folder).c_str(), 1120, 0), 0)
            << type << " " << folder;
    }
    // The task's catalogue list as the reader sees it.
    CResBlocCat& list() { return *task()->GetCatList(); }
};

} // namespace catx_test
