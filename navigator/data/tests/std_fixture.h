// Standard tables written into the test's own folder, with the zone fixed to UTC so that
// stored data-file times are the files' own times.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "busplan/scratch_folder.h"
#include "navdata/std_key_index.h"
#include "navdata/std_table.h"

namespace stdtest {

constexpr time_t fileTime = 1000000000;

// A file's path, usable both as text and as a table's path.
struct WrittenPath {
    std::string path;
    operator const char*() const { return path.c_str(); }
    operator const std::string&() const { return path; }
};

class StdTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("TZ", "UTC0", 1);
        tzset();
    }
    // Writes a file of the folder with the given modification time; its full path.
    WrittenPath write(const std::string& name, const std::string& bytes, time_t mtime = fileTime)
    {
        const std::string path = folder.file(name);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        setTime(path, mtime);
        return {path};
    }
    static void setTime(const std::string& path, time_t mtime)
    {
        utimbuf times{mtime, mtime};
        utime(path.c_str(), &times);
    }
    static std::string read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static ino_t inode(const std::string& path)
    {
        struct stat info{};
        return stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
    }
    // Every row of a table, cell by cell.
    static std::vector<std::vector<std::string>> rowsOf(CCatStd& table)
    {
        std::vector<std::vector<std::string>> rows;
        CStringArray cells;
        for (DWORD r = 0; r < table.GetRowCount(); ++r) {
            if (!table.ReadRow(r, cells)) break;
            rows.emplace_back();
            for (int c = 0; c < cells.GetSize(); ++c) rows.back().push_back(std::string(cells[c]));
        }
        return rows;
    }
    // The rows a key search reports for a key and operator, each once.
    template <class Key>
    static std::set<DWORD> found(CCatStd& table, int column, const Key& key, BYTE op)
    {
        std::set<DWORD> rows;
        table.SetAttrFlags(column, STD_ATTR_KEYED);
        if (!table.BuildIndex()) return {DWORD(-1)};
        CKeyIndexStd* index = table.GetKeyIndex(column);
        if (index == nullptr) return {DWORD(-2)};
        for (BOOL more = index->FindNext(&key, op, TRUE); more; more = index->FindNext(&key, op, FALSE))
            rows.insert(index->GetFoundRow());
        return rows;
    }
    static std::set<DWORD> foundText(CCatStd& table, int column, const char* pattern, BYTE op)
    {
        std::set<DWORD> rows;
        table.SetAttrFlags(column, STD_ATTR_KEYED);
        if (!table.BuildIndex()) return {DWORD(-1)};
        CKeyIndexStd* index = table.GetKeyIndex(column);
        if (index == nullptr) return {DWORD(-2)};
        for (BOOL more = index->FindNext(pattern, op, TRUE); more; more = index->FindNext(pattern, op, FALSE))
            rows.insert(index->GetFoundRow());
        return rows;
    }

    busplan::ScratchFolder folder{"stdtab"};
};

} // namespace stdtest
