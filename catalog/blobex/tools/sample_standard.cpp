// The sample standard catalogue: attributes with their text lines and values, families
// with their text lines, the attributes they use, links and tables of constraints.
#include <fstream>
#include <map>

#include "foundation/byte_io.h"
#include "sample_query_data.h"

namespace blobexsamples {
namespace {

using foundation::storeU16;
using foundation::storeU32;
using Fields = std::vector<std::string>;

constexpr size_t lineSize = 60;

// Text lines from field `first` on, each a member of `set` under `owner`.
void writeLines(Filler& db, RdmAddr owner, int recordType, int set, const Fields& f, size_t first)
{
    for (size_t i = first; i < f.size(); ++i) {
        std::vector<uint8_t> line(lineSize, 0);
        putText(line, 0, lineSize, f[i]);
        db.connect(set, owner, db.create(recordType, line));
    }
}


} // namespace

bool readDataLines(const std::string& file, std::vector<Fields>& lines, std::string& error)
{
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file;
        return false;
    }
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') lines.push_back(split(line, '|'));
    return true;
}

bool writeStandardCatalogue(Filler& db, const std::string& file, std::string& error)
{
    std::vector<Fields> lines;
    if (!readDataLines(file, lines, error)) return false;
    std::map<std::string, RdmAddr> attributes, families, tables, familyAttributes;
    for (const Fields& f : lines) {
        const std::string& kind = f[0];
        const size_t need = kind == "attribute" ? 4 : kind == "value" ? 4 : kind == "family" ? 2 : kind == "uses" ? 5
                          : kind == "link" ? 6 : kind == "table" ? 3 : kind == "constraint" ? 7 : 99;
        if (f.size() < need) {
            error = "bad standard line: " + kind;
            return false;
        }
        try {
            if (kind == "attribute") {
                std::vector<uint8_t> record(44, 0);
                putText(record, 0, 10, f[1]);
                storeU16(&record[10], uint16_t(number(f[2])));
                putText(record, 12, 32, f[3]);
                attributes[f[1]] = db.create(10008, record);
                writeLines(db, attributes[f[1]], 10009, 20006, f, 4);
            } else if (kind == "value") {
                std::vector<uint8_t> record(38, 0);
                storeU16(&record[0], uint16_t(number(f[2])));
                storeU32(&record[2], number(f[3]));
                putText(record, 6, 32, f.size() > 4 ? f[4] : "");
                db.connect(20007, attributes.at(f[1]), db.create(10010, record));
            } else if (kind == "family") {
                std::vector<uint8_t> record(10, 0);
                putText(record, 0, 10, f[1]);
                families[f[1]] = db.create(10001, record);
                writeLines(db, families[f[1]], 10002, 20000, f, 2);
            } else if (kind == "uses") {
                std::vector<uint8_t> record(14, 0);
                putText(record, 0, 10, f[2]);
                storeU16(&record[10], uint16_t(number(f[3])));
                storeU16(&record[12], uint16_t(number(f[4])));
                familyAttributes[f[1] + "/" + f[2]] = db.create(10003, record);
                db.connect(20001, families.at(f[1]), familyAttributes[f[1] + "/" + f[2]]);
            } else if (kind == "link") {
                std::vector<uint8_t> record(18, 0);
                putText(record, 0, 10, f[3]);
                storeU32(&record[10], number(f[4]));
                storeU32(&record[14], number(f[5]));
                db.connect(20002, familyAttributes.at(f[1] + "/" + f[2]), db.create(10004, record));
            } else if (kind == "table") {
                std::vector<uint8_t> record(10, 0);
                putText(record, 0, 10, f[2]);
                tables[f[1] + "/" + f[2]] = db.create(10007, record);
                db.connect(20003, families.at(f[1]), tables[f[1] + "/" + f[2]]);
                writeLines(db, tables[f[1] + "/" + f[2]], 10006, 20005, f, 3);
            } else {
                std::vector<uint8_t> record(20, 0);
                putText(record, 0, 10, f[3]);
                storeU16(&record[10], uint16_t(number(f[4])));
                storeU32(&record[12], number(f[5]));
                storeU32(&record[16], number(f[6]));
                db.connect(20004, tables.at(f[1] + "/" + f[2]), db.create(10005, record));
            }
        } catch (const std::exception&) {
            error = "bad standard line: " + kind + "|" + f[1];
            return false;
        }
    }
    if (!db.ok() && error.empty()) error = "cannot write the standard catalogue";
    return db.ok();
}

} // namespace blobexsamples
