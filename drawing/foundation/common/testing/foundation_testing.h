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
        std::string pattern = (std::filesystem::temp_directory_path() / "foundation-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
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

// Leaves `marker` all over memory the process has freed: blocks of many sizes, each filled
// with copies of it, are allocated through both the global heap and the C heap and freed
// again, so that what is allocated next is likely to start with their bytes.
inline void fillFreedMemory(const std::string& marker) {
    std::vector<HGLOBAL> blocks;
    std::vector<void*> chunks;
    for (size_t size = 16; size <= (size_t(1) << 20); size += size / 4 + 16) {
        for (int copy = 0; copy < 3; ++copy) {
            HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
            void* chunk = std::malloc(size);
            for (char* p : {block ? static_cast<char*>(GlobalLock(block)) : nullptr, static_cast<char*>(chunk)}) {
                for (size_t i = 0; p && i < size; ++i) p[i] = marker[i % marker.size()];
            }
            if (block) GlobalUnlock(block), blocks.push_back(block);
            if (chunk) chunks.push_back(chunk);
        }
    }
    for (HGLOBAL block : blocks) GlobalFree(block);
    for (void* chunk : chunks) std::free(chunk);
}

// Whether a leftover of `marker` (any eight of its bytes in a row) appears in `bytes`.
inline bool holdsMarker(const std::string& bytes, const std::string& marker) {
    for (size_t i = 0; i + 8 <= marker.size(); ++i)
        if (bytes.find(marker.substr(i, 8)) != std::string::npos) return true;
    return false;
}

// The 16-bit handles (among the first 4,096) of the memory guard that still name a block
// the global heap has freed: a block of the guard given back to the heap behind its back.
// `handle16to32` is the guard's _MEM_Handle16to32.
template <class Handle16to32> std::vector<WORD> guardedHandlesOfFreedBlocks(Handle16to32 handle16to32) {
    std::vector<WORD> dead;
    for (WORD h16 = 1; h16 < 0x1000; ++h16) {
        HGLOBAL h = handle16to32(h16, __FILE__, __LINE__);
        if (!h) continue;
        SetLastError(0);
        GlobalFlags(h);
        if (GetLastError() == ERROR_INVALID_HANDLE) dead.push_back(h16);
    }
    return dead;
}

} // namespace foundation_testing
