// The core's test fixture: the navigator tests' scratch folder and file helpers, the
// process's own Windows folder for settings files (what a test adds there goes with it),
// the library object without satellite library after each test, the sample catalogues
// built once per test that asks for them, and a message-box hook that records what the
// user would have been told.
#pragma once

#include "cnavi/cnavi_app.h"
#include "nav_test_folder.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

class CoreTest : public NavFolderTest {
protected:
    void SetUp() override
    {
        boxes().clear();
        settingsBefore_ = windowsEntries();
        // The navigator's texts, as its library object loads them.
        resources_ = ::LoadLibrary(NAVRES32_LIBRARY);
        previousHook_ = win32SetMessageBoxHook(&CoreTest::recordBox);
    }
    void TearDown() override
    {
        // A session leaves its satellite library loaded for the library's whole life, as in
        // the program; the library object's exit frees it, so the next test starts as the
        // library does when it is loaded: without one.
        if (CCnaviApp* app = cnaviApp()) app->ExitInstance();
        win32SetMessageBoxHook(previousHook_);
        if (resources_ != nullptr) ::FreeLibrary(resources_);
        // The settings files the test added to the Windows folder go with it: a later test
        // may ask for a task whose file must be missing.
        std::error_code ignored;
        for (const std::string& entry : windowsEntries())
            if (settingsBefore_.count(entry) == 0) std::filesystem::remove_all(entry, ignored);
    }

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

private:
    // The entries of the Windows folder (the process's own; one level only).
    static std::set<std::string> windowsEntries()
    {
        std::set<std::string> entries;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(windowsFolder(), error))
            entries.insert(entry.path().string());
        return entries;
    }
    static int recordBox(HWND, LPCSTR text, LPCSTR caption, UINT)
    {
        boxes().push_back({text ? text : "", caption ? caption : ""});
        return IDOK;
    }
    MessageBoxHook previousHook_ = nullptr;
    HMODULE resources_ = nullptr;
    std::set<std::string> settingsBefore_;
};

// Session numbers are the process's own and never come back: a test of the first numbers,
// or one that uses them all up, runs in a process of its own (the test program started
// again for that test alone), so that neither meets the numbers of the tests run before it
// nor leaves the tests after it without numbers. Its failures are reported by that process
// and end it with code 1.
template <typename Body>
inline void InAProcessOfItsOwn(Body body)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            body();
            std::exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}
