// A dialog captured as PNG under test-output/ and checked: the file exists and is not empty.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace consulttest {

inline void expectSnapshot(HWND window, const std::string& name)
{
    std::filesystem::create_directories("test-output");
    const std::string path = "test-output/catx_" + name + ".png";
    ASSERT_TRUE(win32CaptureWindow(window, path.c_str())) << path;
    EXPECT_GT(std::filesystem::file_size(path), 1000u) << path;
}

} // namespace consulttest
