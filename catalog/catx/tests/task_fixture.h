// A catalogue task over the sample installation: CATX.INI in the test's Windows folder
// with the section TEST, a resource file beside the catalogues, and the task closed again
// at the end of every test.
#pragma once

#include "catx/catx_app.h"
#include "catx/catx_exports.h"
#include "sample_installation.h"

#include <blobex/blobex.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <string>

namespace catx_test {

inline std::string windowsFolder()
{
    char folder[MAX_PATH] = {};
    GetWindowsDirectory(folder, sizeof folder);
    return folder;
}

// Writes the file aside and renames it over the target, as a settings editor would.
inline void writeText(const std::string& path, const std::string& text)
{
    const std::string aside = path + ".new";
    std::ofstream(aside, std::ios::binary) << text;
    std::rename(aside.c_str(), path.c_str());
}

class TaskFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(install.built());
        writeText(install.folder("catx.res"), "[CATX]\nTITLE_CONNECT=Connect from the resource file\n");
        writeIni({"[TEST]", "PATH=" + install.path(), "RESSOURCE=catx.res"});
    }
    void TearDown() override
    {
        CATX_CtrlDesactivDbms();
        CATX_CtrlCloseTask();
        std::remove(iniPath().c_str());
    }
    static std::string iniPath() { return windowsFolder() + "/CATX.INI"; }
    static void writeIni(std::initializer_list<std::string> lines)
    {
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        writeText(iniPath(), text);
    }
    void openActive(short mode = 1001)
    {
        ASSERT_EQ(CATX_CtrlOpenTask("TEST"), 0);
        ASSERT_EQ(CATX_CtrlActivDbms(mode), 0);
    }
    CAdminTask* task() { return catxApp()->GetTask(0); }

    SampleInstallation install;
};

} // namespace catx_test
