// The sample general hierarchy: nodes with their descriptions, folders, documents with
// their description pieces, products, and the items attached to the nodes.
#include <map>

#include "foundation/byte_io.h"
#include "sample_query_data.h"

namespace blobexsamples {
namespace {

using foundation::storeU16;
using foundation::storeU32;
using Fields = std::vector<std::string>;

uint32_t number(const std::string& text) { return uint32_t(std::stoul(text)); }

} // namespace

bool writeGeneralHierarchy(Filler& db, const std::string& file, std::string& error)
{
    std::vector<Fields> lines;
    if (!readDataLines(file, lines, error)) return false;
    std::map<uint32_t, RdmAddr> nodes, descriptions;
    std::map<std::string, RdmAddr> documents;
    for (const Fields& f : lines) {
        const std::string& kind = f[0];
        const size_t need = kind == "node" ? 5 : kind == "folder" ? 3 : kind == "document" ? 5
                          : kind == "product" ? 4 : kind == "attach" ? 4 : 99;
        if (f.size() < need) {
            error = "bad hierarchy line: " + kind;
            return false;
        }
        try {
            if (kind == "node") {
                const uint32_t node = number(f[1]), parent = number(f[2]);
                std::vector<uint8_t> record(4, 0), description(70, 0);
                storeU32(&record[0], node);
                nodes[node] = db.create(10001, record);
                if (parent != 0) db.connect(20000, nodes.at(parent), nodes[node]);
                storeU32(&description[0], node);
                storeU32(&description[4], parent);
                storeU16(&description[8], uint16_t(number(f[3])));
                putText(description, 10, 60, f[4]);
                descriptions[node] = db.create(10002, description);
            } else if (kind == "folder") {
                std::vector<uint8_t> record(82, 0);
                storeU16(&record[0], uint16_t(number(f[1])));
                putText(record, 2, 80, f[2]);
                db.create(10006, record);
            } else if (kind == "document") {
                std::vector<uint8_t> record(92, 0);
                putText(record, 0, 24, f[1]);
                storeU16(&record[24], uint16_t(number(f[2])));
                storeU16(&record[26], uint16_t(number(f[3])));
                putText(record, 28, 64, f[4]);
                documents[f[1]] = db.create(10004, record);
                for (size_t i = 5; i < f.size(); ++i) {
                    std::vector<uint8_t> line(60, 0);
                    putText(line, 0, 60, f[i]);
                    db.connect(20003, documents[f[1]], db.create(10005, line));
                }
            } else if (kind == "product") {
                std::vector<uint8_t> record(30, 0);
                putText(record, 0, 24, f[1]);
                putText(record, 24, 4, f[2]);
                storeU16(&record[28], uint16_t(number(f[3])));
                db.create(10008, record);
            } else {
                std::vector<uint8_t> record(26, 0);
                storeU16(&record[0], uint16_t(number(f[2])));
                putText(record, 2, 24, f[3]);
                db.connect(20001, descriptions.at(number(f[1])), db.create(10003, record));
            }
        } catch (const std::exception&) {
            error = "bad hierarchy line: " + kind + "|" + f[1];
            return false;
        }
    }
    if (!db.ok() && error.empty()) error = "cannot write the general hierarchy";
    return db.ok();
}

} // namespace blobexsamples
