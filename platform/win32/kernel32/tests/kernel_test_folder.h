// A private scratch folder per test, with its own Windows directory, so that tests never
// see each other's files or the user's settings.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

class KernelFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "k32test.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        windir = root + "/windir";
        setenv("BUSPLAN_WINDIR", windir.c_str(), 1);
        previousFolder = std::filesystem::current_path();
    }

    void TearDown() override {
        std::filesystem::current_path(previousFolder);
        std::error_code ignored;
        std::filesystem::permissions(root, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(root, ignored);
    }

    // Path of a file under the scratch folder.
    std::string at(const std::string& relative) const { return root + "/" + relative; }

    static void writeText(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    static std::string readText(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static bool exists(const std::string& path) { return std::filesystem::exists(std::filesystem::symlink_status(path)); }

    std::string root, windir;
    std::filesystem::path previousFolder;
};
