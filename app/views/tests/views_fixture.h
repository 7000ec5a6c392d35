// What the AS-i application's tests share: the framework's test context (module state,
// resource library, recorded boxes and traces, a scratch folder), the Windows folder of
// the test process, and a configuration whose base folder is the test's.
#pragma once

#include "../../framework/tests/framework_fixture.h"

#include "framework/upward_services.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace viewstest {

// Configuration path 0 is the base folder that settings values are joined to.
struct BaseConfiguration : ConfigurationServices {
    std::string base;
    BOOL GetPath(int n, CString& rPath) override {
        rPath = n == 0 ? base.c_str() : "";
        return n == 0;
    }
};

class ViewsTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The framework's path join cuts at backslashes: the base is written as the
        // configuration gives it on Windows.
        configuration.base = "C:\\Busplan\\Programme";
        registered = &framework::Configuration();
        framework::SetConfigurationServices(&configuration);
        char folder[MAX_PATH] = "";
        ::GetWindowsDirectory(folder, sizeof folder);
        windows = folder;
    }
    void TearDown() override {
        framework::SetConfigurationServices(registered);
        FrameworkTest::TearDown();
    }
    // A text file written whole.
    static void write(const std::string& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    static std::string read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    BaseConfiguration configuration;
    // The configuration the network registered when it loaded.
    ConfigurationServices* registered = nullptr;
    std::string windows;
};

}  // namespace viewstest
