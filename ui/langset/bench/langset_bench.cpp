// A translated string from the cache against the plain string loader, and the rebuild of a
// language file against a copy of the same file.
#include "als_format.h"
#include "file_io.h"
#include "langset_internal.h"

#include <benchmark/benchmark.h>

#include "busplan/held_heap.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

int answerQuietly(HWND, LPCSTR, LPCSTR, UINT) { return IDOK; }

struct Bench {
    std::string folder;
    HINSTANCE sample = nullptr;
    HINSTANCE program = GetModuleHandle(nullptr);
    Bench() {
        std::string pattern = (std::filesystem::temp_directory_path() / "langset_bench.XXXXXX").string();
        if (!mkdtemp(pattern.data())) abort();
        folder = pattern;
        win32SetMessageBoxHook(answerQuietly);
        sample = LoadLibrary("langset_sample");
        NlsAddResourceInstance(sample);
        NlsAddResourceInstance(program);
    }
    ~Bench() { std::filesystem::remove_all(folder); }
};

Bench& bench() {
    static Bench b;
    return b;
}

// A file of `dialogs` x 8 dialog blocks of the benchmark's own dialogs (a caption and three
// controls each), all catalogued.
void writeFileOf(int dialogs, const std::string& path) {
    langset::State& s = langset::state();
    s.dialogs.clear();
    std::vector<langset::Block> blocks;
    langset::Block list = langset::newBlock(NLS_TAG_LANGUAGES, 0, 0, 0);
    const WORD languages[] = {1024, 0x0407, 0x0409, 0x040A, 0x040C, 0x0410, 0x0413, 0x0416, 0x041D};
    for (WORD language : languages) {
        NlsEntry entry{};
        langset::setEntryTextAnsi(entry, "Language");
        langset::appendEntry(list, language, 0, entry);
    }
    std::vector<uint8_t> bytes;
    langset::appendSignature(bytes);
    langset::appendBlock(bytes, list);
    for (int d = 0; d < dialogs; ++d) {
        s.dialogs.push_back({bench().program, WORD(1000 + d)});
        for (int l = 1; l < 9; ++l) {
            langset::Block block = langset::newBlock(NLS_TAG_DIALOG, 2, WORD(1000 + d), languages[l]);
            NlsEntry entry{};
            langset::setEntryTextAnsi(entry, "Une l\xE9gende de taille moyenne pour un contr\xF4le");
            for (WORD id : {0, 1, 2, 3}) langset::appendEntry(block, id, 0, entry);
            langset::appendBlock(bytes, block);
        }
    }
    langset::replaceFile(path, bytes);
}

void BM_LoadString(benchmark::State& state) {
    char text[256];
    for (auto _ : state) benchmark::DoNotOptimize(LoadString(bench().sample, 102, text, sizeof text));
}
BENCHMARK(BM_LoadString);

void BM_TranslatedStringFromCache(benchmark::State& state) {
    const std::string path = bench().folder + "/strings.als";
    NlsSetAlsFileName(path.c_str());
    langset::State& s = langset::state();
    s.dialogs.clear(), s.menus.clear(), s.stringSets.clear();
    std::filesystem::remove(path);
    NlsEnableTranslation();
    NlsAddLanguage(nullptr, 0x0409);
    char text[256];
    NlsLoadTranslatedStringInst(0x0409, bench().sample, 102, text, sizeof text);  // fills the cache
    for (auto _ : state) benchmark::DoNotOptimize(NlsLoadTranslatedStringInst(0x0409, bench().sample, 102, text, sizeof text));
}
BENCHMARK(BM_TranslatedStringFromCache);

void BM_RebuildLanguageFile(benchmark::State& state) {
    const std::string path = bench().folder + "/rebuild.als";
    NlsSetAlsFileName(path.c_str());
    writeFileOf(int(state.range(0)) / 8, path);
    langset::IndexLanguageFile();
    const auto size = std::filesystem::file_size(path);
    for (auto _ : state) {
        langset::clearCache();
        if (!langset::RebuildLanguageFile()) state.SkipWithError("rebuild failed");
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(size));
}
BENCHMARK(BM_RebuildLanguageFile)->Arg(500)->Arg(1000)->Arg(2000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

void BM_CopyLanguageFile(benchmark::State& state) {
    const std::string path = bench().folder + "/copy.als";
    writeFileOf(2000 / 8, path);
    const std::string copy = path + ".copy";
    const auto size = std::filesystem::file_size(path);
    for (auto _ : state) {
        if (!CopyFile(path.c_str(), copy.c_str(), FALSE)) state.SkipWithError("copy failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(size));
}
BENCHMARK(BM_CopyLanguageFile)->Unit(benchmark::kMillisecond);

// A file of `blocks` empty dialog blocks, each of one of 16 catalogued dialogs in a language
// of its own: a long index (93,000 blocks make 1.3 MB), the shape that made the rebuild walk
// the whole index for every block it built.
void writeSmallBlocksFile(int blocks, const std::string& path) {
    langset::State& s = langset::state();
    s.dialogs.clear();
    for (WORD d = 0; d < 16; ++d) s.dialogs.push_back({bench().program, WORD(3000 + d)});
    std::vector<uint8_t> bytes;
    langset::appendSignature(bytes);
    langset::Block list = langset::newBlock(NLS_TAG_LANGUAGES, 0, 0, 0);
    NlsEntry generic{};
    langset::setEntryTextAnsi(generic, "Generic");
    langset::appendEntry(list, NLS_GENERIC_LANGUAGE, 0, generic);
    langset::appendBlock(bytes, list);
    for (int i = 0; i < blocks; ++i)
        langset::appendBlock(bytes, langset::newBlock(NLS_TAG_DIALOG, 2, WORD(3000 + i % 16), WORD(1025 + i / 16)));
    langset::replaceFile(path, bytes);
}

// The rebuild at enabling of a file of many small blocks, and its floor: a copy of the same
// file. Sizes 93,000 and 930,000 blocks (1.3 and 13 MB).
void BM_RebuildSmallBlocks(benchmark::State& state) {
    const std::string path = bench().folder + "/small_blocks.als";
    NlsSetAlsFileName(path.c_str());
    writeSmallBlocksFile(int(state.range(0)), path);
    langset::IndexLanguageFile();
    const auto size = std::filesystem::file_size(path);
    const long faultsBefore = busplan::minorPageFaults();
    for (auto _ : state) {
        langset::clearCache();
        if (!langset::RebuildLanguageFile()) state.SkipWithError("rebuild failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(size));
    // The pages the rebuild took from the system: a fresh process pays for every page of
    // its first rebuild, which at a million blocks is most of its time on a loaded machine.
    state.counters["page_faults"] = double(busplan::minorPageFaults() - faultsBefore) / double(state.iterations());
    std::filesystem::remove(path);
}
BENCHMARK(BM_RebuildSmallBlocks)->Arg(93000)->Arg(930000)->Unit(benchmark::kMillisecond);

void BM_CopySmallBlocksFile(benchmark::State& state) {
    const std::string path = bench().folder + "/small_blocks_copy.als";
    writeSmallBlocksFile(int(state.range(0)), path);
    const std::string copy = path + ".copy";
    const auto size = std::filesystem::file_size(path);
    for (auto _ : state) {
        if (!CopyFile(path.c_str(), copy.c_str(), FALSE)) state.SkipWithError("copy failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(size));
    std::filesystem::remove(path);
    std::filesystem::remove(copy);
}
BENCHMARK(BM_CopySmallBlocksFile)->Arg(93000)->Arg(930000)->Unit(benchmark::kMillisecond);

} // namespace
