// The title-block list through an archive, against the same texts written and read with
// plain archive string operations; the title-block defaults read from a settings file.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "infoform/info_gen.h"

namespace {

const int groupCount = 50;

CString text(const char* pattern, int n)
{
    char value[64];
    std::snprintf(value, sizeof value, pattern, n);
    return value;
}

// `items` items spread over 50 groups (built directly: the adding checks are not measured).
void fill(CInfoGenListe& list, int items)
{
    for (int g = 0; g < groupCount; ++g) list.GetGroupes().Add(new CInfoGroupe(text("Groupe %d", g), text("GRP%d", g)));
    for (int i = 0; i < items; ++i) {
        auto* item = new CInfoGenElem;
        item->SetCode(text("INFO%d", i));
        item->SetLibelle(text("Libell\xE9 de l'information %d", i));
        item->SetValeur(text("Valeur assez longue de l'information num\xE9ro %d", i));
        item->SetGroupe(text("GRP%d", i % groupCount));
        list.GetElems().Add(item);
    }
}

void ListThroughArchive(benchmark::State& state)
{
    CInfoGenListe list;
    fill(list, int(state.range(0)));
    for (auto _ : state) {
        CMemFile file(64 * 1024);
        {
            CArchive ar(&file, CArchive::store);
            ar << &list;
            ar.Close();
        }
        file.SeekToBegin();
        CArchive ar(&file, CArchive::load);
        CInfoGenListe* read = nullptr;
        ar >> read;
        benchmark::DoNotOptimize(read);
        delete read;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ListThroughArchive)->Arg(500)->Arg(5000)->Arg(50000);

// The same texts and words as plain archive operations.
void PlainArchiveStrings(benchmark::State& state)
{
    CInfoGenListe list;
    fill(list, int(state.range(0)));
    for (auto _ : state) {
        CMemFile file(64 * 1024);
        {
            CArchive ar(&file, CArchive::store);
            ar.WriteCount(DWORD(list.GetElems().GetSize()));
            for (int i = 0; i < list.GetElems().GetSize(); ++i) {
                const auto* item = static_cast<CInfoGenElem*>(list.GetElems()[i]);
                ar << item->GetCode() << item->GetLibelle() << item->GetValeur() << item->GetGroupe()
                   << WORD(item->IsProtege());
            }
            ar.WriteCount(DWORD(list.GetGroupes().GetSize()));
            for (int i = 0; i < list.GetGroupes().GetSize(); ++i) {
                const auto* group = static_cast<CInfoGroupe*>(list.GetGroupes()[i]);
                ar << group->GetLibelle() << group->GetCode();
            }
            ar.Close();
        }
        file.SeekToBegin();
        CArchive ar(&file, CArchive::load);
        std::vector<CString> texts;
        texts.reserve(size_t(state.range(0)) * 4 + groupCount * 2);
        const DWORD items = ar.ReadCount();
        for (DWORD i = 0; i < items; ++i) {
            CString code, label, value, group;
            WORD flag;
            ar >> code >> label >> value >> group >> flag;
            texts.push_back(code);
            texts.push_back(label);
            texts.push_back(value);
            texts.push_back(group);
        }
        const DWORD groups = ar.ReadCount();
        for (DWORD i = 0; i < groups; ++i) {
            CString label, code;
            ar >> label >> code;
            texts.push_back(label);
            texts.push_back(code);
        }
        benchmark::DoNotOptimize(texts.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PlainArchiveStrings)->Arg(500)->Arg(5000)->Arg(50000);

// The title-block defaults of a settings file: n items over 50 groups in one section,
// read with ChargeIni as the start-up reads them (the file parsed, then every numbered key
// looked up). The floor takes the same section's lines in one call, the file parsed as
// well: each round marks the file changed, so that both parse it again. Both should grow
// linearly with n (20,000 items, a file of 1.4 MB, to ten times that).
class SettingsFile {
public:
    explicit SettingsFile(int items)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "infoform_bench_XXXXXX").string();
        if (mkdtemp(pattern.data())) folder_ = pattern;
        path_ = folder_ + "/titre.ini";
        std::ofstream out(path_);
        out << "[FR]\n";
        for (int g = 1; g <= groupCount; ++g) out << "CODEGRP" << g << "=GRP" << g << "\nLIBGRP" << g << "=Groupe " << g << "\n";
        // Short values, so that 200,000 items stay within the largest profile file read.
        for (int i = 1; i <= items; ++i)
            out << "INFO" << i << "=I" << i << "\nLIB" << i << "=L" << i << "\nVAL" << i << "=v\nGRP" << i << "=GRP"
                << 1 + i % groupCount << "\nPROTEGE" << i << "=" << i % 2 << "\n";
    }
    ~SettingsFile() { std::filesystem::remove_all(folder_); }
    const char* path() const { return path_.c_str(); }
    size_t size() const { return size_t(std::filesystem::file_size(path_)); }
    // A new modification time: the next read parses the file again.
    void touch()
    {
        ++stamp_;
        const timespec times[2] = {{stamp_, 0}, {stamp_, 0}};
        utimensat(AT_FDCWD, path_.c_str(), times, 0);
    }

private:
    std::string folder_;
    std::string path_;
    time_t stamp_ = 1000000000;
};

// One file per size for the whole run: the profile cache keeps the document of each path.
SettingsFile& settingsFile(int items)
{
    static std::map<int, std::unique_ptr<SettingsFile>> files;
    auto& file = files[items];
    if (!file) file = std::make_unique<SettingsFile>(items);
    return *file;
}

template <class Read>
void readEachRound(benchmark::State& state, Read read)
{
    SettingsFile& file = settingsFile(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        file.touch();
        state.ResumeTiming();
        read(file.path());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["bytes"] = double(file.size());
}

void SettingsRead(benchmark::State& state)
{
    readEachRound(state, [](const char* path) {
        CInfoGenListe list;
        list.ChargeIni(path, "FR");
        benchmark::DoNotOptimize(list.GetElems().GetSize());
    });
}
BENCHMARK(SettingsRead)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

void SettingsReadFloor(benchmark::State& state)
{
    std::vector<char> lines(size_t(settingsFile(int(state.range(0))).size()) + 2);
    readEachRound(state, [&](const char* path) {
        benchmark::DoNotOptimize(GetPrivateProfileSection("FR", lines.data(), DWORD(lines.size()), path));
    });
}
BENCHMARK(SettingsReadFloor)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace
