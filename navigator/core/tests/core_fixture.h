// The core's test fixture: a scratch folder, the process's own Windows folder for settings
// files, the sample catalogues built once per test that asks for them, and a message-box
// hook that records what the user would have been told.
#pragma once

#include <busplan/scratch_folder.h>

#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        boxes().clear();
        // The navigator's texts, as its library object loads them.
        resources_ = ::LoadLibrary(NAVRES32_LIBRARY);
        previousHook_ = win32SetMessageBoxHook(&CoreTest::recordBox);
    }
    void TearDown() override
    {
        win32SetMessageBoxHook(previousHook_);
        if (resources_ != nullptr) ::FreeLibrary(resources_);
    }

    std::string at(const std::string& name) const { return (scratch.path() / name).string(); }
    static std::string windowsFolder()
    {
        char folder[4096] = {};
        ::GetWindowsDirectory(folder, sizeof folder);
        return folder;
    }
    // A settings file of the Windows folder.
    static void writeSettings(const std::string& name, const std::string& text)
    {
        write(windowsFolder() + "/" + name, text);
    }
    static void write(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    // Builds the sample catalogues under the scratch folder; the folder of the sample
    // market's multi-brand base (its general hierarchy) is <answer>/asi, market code GH.
    std::string buildSamples();

    struct Box {
        std::string text, caption;
    };
    static std::vector<Box>& boxes()
    {
        static std::vector<Box> shown;
        return shown;
    }

    busplan::ScratchFolder scratch{"coretest_"};

private:
    static int recordBox(HWND, LPCSTR text, LPCSTR caption, UINT)
    {
        boxes().push_back({text ? text : "", caption ? caption : ""});
        return IDOK;
    }
    MessageBoxHook previousHook_ = nullptr;
    HMODULE resources_ = nullptr;
};
