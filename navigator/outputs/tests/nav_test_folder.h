// A scratch folder per test with small file helpers.
#pragma once

#include <busplan/scratch_folder.h>

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

class NavFolderTest : public ::testing::Test {
protected:
    std::string at(const std::string& name) const { return (scratch.path() / name).string(); }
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

    busplan::ScratchFolder scratch{"navtest_"};
};
