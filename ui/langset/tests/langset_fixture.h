// A private language file per test, the sample resource module registered at position 1,
// every setting at its initial value, and message boxes answered and recorded.
#pragma once

#include "als_format.h"
#include "langset_internal.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace langset_test {

inline std::vector<std::string>& shownMessages() {
    static std::vector<std::string> messages;
    return messages;
}

inline int recordMessage(HWND, LPCSTR text, LPCSTR caption, UINT) {
    shownMessages().push_back(std::string(caption ? caption : "") + ": " + (text ? text : ""));
    return IDOK;
}

inline HINSTANCE sampleModule() {
    static HINSTANCE module = LoadLibrary("langset_sample");
    return module;
}

// Bytes of a language file, written field by field the way the format describes them.
class AlsWriter {
public:
    AlsWriter& signature(const char* text = "32-ALS") {
        for (const char* p = text;; ++p) {
            u16(uint8_t(*p));
            if (!*p) break;
        }
        return *this;
    }
    // A header whose count and length are given as they are (right or wrong).
    AlsWriter& header(uint16_t tag, uint16_t instance, uint16_t id, uint16_t language, uint16_t count, uint32_t length) {
        u16(tag), u16(instance), u16(id), u16(language), u16(count), u32(length);
        return *this;
    }
    AlsWriter& record(uint16_t id, uint16_t level, const std::u16string& text, bool terminated = true) {
        u16(id), u16(level);
        for (char16_t c : text) u16(c);
        if (terminated) u16(0);
        return *this;
    }
    // A whole block with its count and length computed.
    struct Record {
        uint16_t id, level;
        std::u16string text;
    };
    AlsWriter& block(uint16_t tag, uint16_t instance, uint16_t id, uint16_t language, const std::vector<Record>& records) {
        uint32_t length = 0;
        for (const Record& r : records) length += uint32_t(6 + 2 * r.text.size());
        header(tag, instance, id, language, uint16_t(records.size()), length);
        for (const Record& r : records) record(r.id, r.level, r.text);
        return *this;
    }
    AlsWriter& list(const std::vector<Record>& languages) { return block(NLS_TAG_LANGUAGES, 0, 0, 0, languages); }
    std::string bytes() const { return bytes_; }

private:
    void u16(uint16_t v) {
        bytes_.push_back(char(v & 0xFF));
        bytes_.push_back(char(v >> 8));
    }
    void u32(uint32_t v) { u16(uint16_t(v)), u16(uint16_t(v >> 16)); }
    std::string bytes_;
};

// While it lives, files of this process may not grow past `bytes`: a write beyond fails
// (EFBIG) instead of raising its signal; it makes a write fail even for the superuser.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : previousSignal_(signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        const rlimit limit{bytes, previous_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        signal(SIGXFSZ, previousSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    sighandler_t previousSignal_;
};

class LangsetTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "langset.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        setenv("BUSPLAN_WINDIR", (root + "/windir").c_str(), 1);
        ASSERT_NE(sampleModule(), nullptr) << "the sample resource module loads";
        langset::State& s = langset::state();
        langset::clearCache();
        s.instances.resize(1);
        s.defaultInstance = s.instances[0];
        s.dialogs.clear();
        s.menus.clear();
        s.stringSets.clear();
        s.index.clear();
        s.currentLanguage = NLS_GENERIC_LANGUAGE;
        s.genericLanguage = 0;
        s.languageChosen = false;
        ASSERT_TRUE(NlsAddResourceInstance(sampleModule()));
        alsPath = root + "/prog.als";
        NlsSetAlsFileName(alsPath.c_str());
        shownMessages().clear();
        previousHook = win32SetMessageBoxHook(recordMessage);
    }

    void TearDown() override {
        win32SetMessageBoxHook(previousHook);
        langset::clearCache();
        std::error_code ignored;
        std::filesystem::permissions(root, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(root, ignored);
    }

    void writeFile(const std::string& bytes) { std::ofstream(alsPath, std::ios::binary) << bytes; }
    std::string readFile() const {
        std::ifstream in(alsPath, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::vector<std::string> folderNames() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(root)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The block a handle holds, the handle freed.
    static langset::Block take(HGLOBAL handle) {
        langset::Block block;
        EXPECT_TRUE(langset::fromHandle(handle, block));
        GlobalFree(handle);
        return block;
    }
    static std::u16string text(const NlsEntry& e) { return std::u16string(e.text, langset::entryTextLength(e)); }
    // A block of the sample module with the given entries, ready to store.
    static HGLOBAL blockOf(uint16_t tag, uint16_t id, uint16_t language, const std::vector<AlsWriter::Record>& records,
                           uint16_t instance = 1) {
        langset::Block block = langset::newBlock(tag, instance, id, language);
        for (const AlsWriter::Record& r : records) {
            NlsEntry entry{};
            langset::setEntryText(entry, r.text.data(), r.text.size());
            langset::appendEntry(block, r.id, r.level, entry);
        }
        return langset::toHandle(block);
    }
    static int store(HGLOBAL handle) {
        const int result = langset::StoreBlock(handle);
        GlobalFree(handle);
        return result;
    }

    std::string root, alsPath;
    MessageBoxHook previousHook = nullptr;
};

} // namespace langset_test
