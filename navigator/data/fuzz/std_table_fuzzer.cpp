// Fuzz target: any bytes as a standard table's data file (plain or scrambled) with any
// bytes as its index file, read through row counts, rows, distinct values and a query of
// each operator. Input: one flag byte (bit 0: scrambled), a 16-bit data length, the data
// file, then the index file. Both files carry the time a matching index would hold.
#include <sys/stat.h>
#include <utime.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include "busplan/scratch_folder.h"
#include "navdata/std_query.h"

namespace {

struct Folder {
    Folder() : scratch("std_table_fuzz_")
    {
        setenv("TZ", "UTC0", 1);
        tzset();
    }
    busplan::ScratchFolder scratch;
};

void writeFile(const std::string& path, const uint8_t* data, size_t size)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    utimbuf times{1000000000, 1000000000};
    utime(path.c_str(), &times);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Folder folder;
    if (size < 3) return 0;
    const bool scrambled = data[0] & 1;
    size_t dataSize = size_t(data[1]) | size_t(data[2]) << 8;
    if (dataSize > size - 3) dataSize = size - 3;
    const std::string table = folder.scratch.file(scrambled ? "t.sdc" : "t.tab");
    const std::string index = folder.scratch.file("t.SDX");
    writeFile(table, data + 3, dataSize);
    writeFile(index, data + 3 + dataSize, size - 3 - dataSize);
    {
        CCatStd cat(table.c_str());
        const DWORD rows = cat.GetRowCount();
        CStringArray cells;
        for (DWORD r = 0; r < rows && r < 64; ++r) cat.ReadRow(r, cells);
        cat.ReadRow(rows, cells);
        for (int column = 0; column < cat.GetAttrCount() && column < 8; ++column) {
            CString value;
            int count = 0;
            for (BOOL more = cat.GetNextValue(column, value, TRUE); more && count < 64; ++count)
                more = cat.GetNextValue(column, value, FALSE);
            for (BYTE op : {STD_OP_EQUAL, STD_OP_LESS, STD_OP_LESS_EQUAL, STD_OP_GREATER, STD_OP_GREATER_EQUAL,
                            STD_OP_DIFFERENT}) {
                CQueryStd query(&cat);
                query.AddCriterion(column, op, op == STD_OP_EQUAL ? "A?*" : "1");
                CResultStd result(&query);
                result.GetRowCount();
                query.GetRowCount();
            }
        }
    }
    std::remove(table.c_str());
    std::remove(index.c_str());
    return 0;
}
