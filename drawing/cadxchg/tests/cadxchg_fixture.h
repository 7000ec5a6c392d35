// Helpers of the DXF export's tests: a scratch folder, an open document, and the audit of
// a written DXF file by an independent reader.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "cadxchg/cadxchg.h"
#include "foundation_testing.h"

namespace cadxchg_testing {

// A fresh folder that is the process's current folder while the test runs, so that the
// parameter files of the current folder are the test's own.
class ScratchFolder {
public:
    ScratchFolder() {
        char pattern[] = "/tmp/cadxchg-test-XXXXXX";
        path_ = mkdtemp(pattern);
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
    ~ScratchFolder() {
        std::filesystem::current_path(old_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_, old_;
};

// An open DXF document freed at the end.
class OpenDocument {
public:
    explicit OpenDocument(const char* ini = nullptr, const char* section = nullptr)
        : zone_(DXM_IniDxfMem(ini, section)) {}
    ~OpenDocument() {
        if (zone_) DXM_EndDxfMem(&zone_);
    }
    WORD zone() const { return zone_; }

private:
    WORD zone_;
};

inline std::string readText(const std::string& path) { return foundation_testing::readFile(path); }

// The file's lines without their carriage returns.
inline std::vector<std::string> dxfLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Loads and audits a DXF file with ezdxf; the reader's complaints when it finds an error.
inline ::testing::AssertionResult passesAudit(const std::string& path) {
    std::string command = std::string(CADXCHG_PYTHON) + " " + CADXCHG_AUDIT_SCRIPT + " '" + path + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return ::testing::AssertionFailure() << "cannot run " << command;
    std::string output;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    int status = pclose(pipe);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "ezdxf audit of " << path << " failed:\n" << output;
}

} // namespace cadxchg_testing
