// Helpers of the DXF export's tests: a scratch folder, an open document, and the audit of
// a written DXF file by an independent reader.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "cadxchg/cadxchg.h"
#include "foundation_testing.h"

namespace cadxchg_testing {

// A fresh folder that is the process's current folder while the test runs, so that the
// parameter files of the current folder are the test's own.
class ScratchFolder {
public:
    ScratchFolder() {
        // Under the machine's temporary folder itself, whatever $TMPDIR says: the settings
        // keep the parameter folder in a field of fixed room, which a long path overflows.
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

// The group-code/value pairs of a DXF file's lines, checked as a reader takes them: every
// code an integer of the known range, no value holding a control character (it would end
// its line, or be read as one), every block named once (names compared without regard to
// case, as readers compare them) within R12's 31 characters, every INSERT naming a block.
inline ::testing::AssertionResult wellFormedGroups(const std::vector<std::string>& lines) {
    if (lines.size() % 2) return ::testing::AssertionFailure() << "an odd count of lines: " << lines.size();
    std::map<std::string, std::string> blocks;  // upper case -> as written
    std::set<std::string> inserted;
    std::string entity;
    for (size_t i = 0; i < lines.size(); i += 2) {
        const std::string &code = lines[i], &value = lines[i + 1];
        size_t digits = code.find_first_not_of(' ');
        bool numeric = digits != std::string::npos && code.size() - digits <= 4 &&
                       code.find_first_not_of("0123456789", digits) == std::string::npos;
        if (!numeric || std::stoi(code) > 1071)
            return ::testing::AssertionFailure() << "line " << i + 1 << " is no group code: \"" << code << "\"";
        for (char ch : value)
            if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F)
                return ::testing::AssertionFailure() << "line " << i + 2 << " holds control character "
                                                     << int(static_cast<unsigned char>(ch)) << ": \"" << value << "\"";
        int n = std::stoi(code);
        if (n == 0) entity = value;
        if (n != 2 || (entity != "BLOCK" && entity != "INSERT")) continue;
        std::string key = value;
        for (char& ch : key) ch = char(std::toupper(static_cast<unsigned char>(ch)));
        if (entity == "INSERT") {
            inserted.insert(key);
            continue;
        }
        if (value.empty() || value.size() > 31)
            return ::testing::AssertionFailure() << "block name \"" << value << "\" of " << value.size()
                                                 << " characters";
        if (!blocks.emplace(key, value).second)
            return ::testing::AssertionFailure() << "two blocks named \"" << value << "\" and \"" << blocks[key]
                                                 << "\"";
    }
    for (const std::string& name : inserted)
        if (!blocks.count(name)) return ::testing::AssertionFailure() << "INSERT of an undefined block " << name;
    return ::testing::AssertionSuccess();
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
