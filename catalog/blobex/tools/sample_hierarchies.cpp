// The sample general hierarchy in the records of the multi-brand database: node records
// and node data, folders, documents with their description lines, and the links of the
// nodes (documents, and each product node's own code with its code entry).
#include <map>

#include "foundation/byte_io.h"
#include "sample_query_data.h"

namespace blobexsamples {
namespace {

using foundation::storeU16;
using foundation::storeU32;
using Fields = std::vector<std::string>;


} // namespace

bool writeGeneralHierarchy(Filler& db, const std::string& file, std::string& error)
{
    std::vector<Fields> lines;
    if (!readDataLines(file, lines, error)) return false;
    std::map<uint32_t, RdmAddr> nodes, nodeData;
    std::map<std::string, RdmAddr> documents;
    struct Product {
        std::string catalogue;
        uint16_t model;
    };
    std::map<std::string, Product> products;
    for (const Fields& f : lines) {
        const std::string& kind = f[0];
        const size_t need = kind == "node" ? 4 : kind == "folder" ? 3 : kind == "document" ? 5
                          : kind == "product" ? 4 : kind == "attach" ? 4 : 99;
        if (f.size() < need) {
            error = "bad hierarchy line: " + kind;
            return false;
        }
        try {
            if (kind == "node") {
                // A node record in the tree and the node data that carry its text.
                const uint32_t node = number(f[1]), parent = number(f[2]);
                std::vector<uint8_t> record(4, 0), data(70, 0);
                storeU32(&record[0], node);
                nodes[node] = db.create(10001, record);
                if (parent != 0) db.connect(20000, nodes.at(parent), nodes[node]);
                storeU32(&data[0], node);
                storeU16(&data[8], 100);
                putText(data, 10, 60, f[3]);
                nodeData[node] = db.create(10002, data);
            } else if (kind == "folder") {
                std::vector<uint8_t> record(36, 0);
                storeU16(&record[0], uint16_t(number(f[1])));
                putText(record, 2, 34, f[2]);
                db.create(10006, record);
            } else if (kind == "document") {
                // Category (the kind), document type (whose folder it lies in), file name.
                std::vector<uint8_t> record(42, 0);
                putText(record, 0, 20, f[1]);
                storeU16(&record[24], uint16_t(number(f[2])));
                storeU16(&record[26], uint16_t(number(f[3])));
                putText(record, 28, 14, f[4]);
                documents[f[1]] = db.create(10004, record);
                for (size_t i = 5; i < f.size(); ++i) {
                    std::vector<uint8_t> line(42, 0);
                    putText(line, 0, 42, f[i]);
                    db.connect(20003, documents[f[1]], db.create(10005, line));
                }
            } else if (kind == "product") {
                products[f[1]] = {f[2], uint16_t(number(f[3]))};
            } else {
                // A document link, or the node's own code with the code entry of its product.
                const uint32_t node = number(f[1]);
                const uint16_t linkKind = uint16_t(number(f[2]));
                std::vector<uint8_t> link(22, 0);
                storeU16(&link[0], linkKind);
                putText(link, 2, 20, f[3]);
                db.connect(20001, nodeData.at(node), db.create(10003, link));
                if (linkKind == 1) {
                    const Product& product = products.at(f[3]);
                    std::vector<uint8_t> entry(30, 0);
                    putText(entry, 0, 20, f[3]);
                    storeU32(&entry[20], node);
                    putText(entry, 24, 4, product.catalogue);
                    storeU16(&entry[28], product.model);
                    db.create(10008, entry);
                }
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
