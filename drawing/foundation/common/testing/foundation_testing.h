// Helpers for the tests of the drawing-engine foundation.
#pragma once

#include <windows.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace foundation_testing {

// A fresh Windows directory for one test, holding the engine's ini file.
class ScratchWindowsDir {
public:
    explicit ScratchWindowsDir(const std::string& vorante = "") {
        char pattern[] = "/tmp/foundation-test-XXXXXX";
        path_ = mkdtemp(pattern);
        setenv("BUSPLAN_WINDIR", path_.c_str(), 1);
        if (!vorante.empty()) std::ofstream(path_ / "VORANTE.INI") << vorante;
    }
    ~ScratchWindowsDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Records every message box and answers it with IDOK, until destroyed.
class MessageBoxRecorder {
public:
    struct Box { std::string text, caption; UINT type; };
    MessageBoxRecorder() {
        boxes().clear();
        win32SetMessageBoxHook(&record);
    }
    ~MessageBoxRecorder() { win32SetMessageBoxHook(nullptr); }
    static std::vector<Box>& boxes() {
        static std::vector<Box> all;
        return all;
    }

private:
    static int record(HWND, LPCSTR text, LPCSTR caption, UINT type) {
        boxes().push_back({text ? text : "", caption ? caption : "", type});
        return IDOK;
    }
};

// The trace channel's objects have fixed names shared by every process of a session, and
// ctest runs the tests of a suite side by side: a test that traces moves its process into a
// kernel-object session of its own, so that no other test's lines reach its viewer.
class PrivateTraceSession {
public:
    PrivateTraceSession() {
        const char* suite = std::getenv("BUSPLAN_SESSION");
        std::string session = std::string(suite ? suite : "tests") + "-" + std::to_string(getpid());
        setenv("BUSPLAN_SESSION", session.c_str(), 1);
    }
};

// A library of the build loaded for one test, so that what it reads when it loads can
// be chosen first, and what it does when it unloads can be seen.
class LoadedLibrary {
public:
    explicit LoadedLibrary(const char* fileName)
        : module_(LoadLibrary((std::string(FOUNDATION_BIN_DIR) + "/" + fileName).c_str())) {}
    ~LoadedLibrary() { unload(); }
    void unload() {
        if (module_) FreeLibrary(module_);
        module_ = nullptr;
    }
    HMODULE module() const { return module_; }
    template <class F> F bind(const char* name) const {
        return reinterpret_cast<F>(GetProcAddress(module_, name));
    }
    template <class F> F bind(WORD ordinal) const {
        return reinterpret_cast<F>(GetProcAddress(module_, MAKEINTRESOURCE(ordinal)));
    }

private:
    HMODULE module_;
};

} // namespace foundation_testing
