// The sample symbol base: symbol references, and characteristics with their values.
#include <map>

#include "foundation/byte_io.h"
#include "sample_query_data.h"

namespace blobexsamples {

bool writeSymbolBase(Filler& db, const std::string& file, std::string& error)
{
    std::vector<std::vector<std::string>> lines;
    if (!readDataLines(file, lines, error)) return false;
    std::map<uint16_t, RdmAddr> characteristics;
    for (const std::vector<std::string>& f : lines) {
        if (f.size() < 4 || (f[0] == "reference" && f.size() < 5)) {
            error = "bad symbol line: " + f[0];
            return false;
        }
        try {
            if (f[0] == "reference") {
                std::vector<uint8_t> record(60, 0);
                putText(record, 0, 10, f[1]);
                putText(record, 10, 46, f[2]);
                foundation::storeU16(&record[56], uint16_t(std::stoul(f[3])));
                foundation::storeU16(&record[58], uint16_t(std::stoul(f[4])));
                db.create(10010, record);
            } else if (f[0] == "characteristic") {
                std::vector<uint8_t> record(36, 0);
                const uint16_t number = uint16_t(std::stoul(f[1]));
                foundation::storeU16(&record[0], number);
                putText(record, 2, 32, f[3]);
                foundation::storeU16(&record[34], uint16_t(std::stoul(f[2])));
                characteristics[number] = db.create(10004, record);
            } else {
                std::vector<uint8_t> record(33, 0);
                putText(record, 0, 32, f[3]);
                record[32] = uint8_t(std::stoul(f[2]));
                db.connect(20004, characteristics.at(uint16_t(std::stoul(f[1]))), db.create(10005, record));
            }
        } catch (const std::exception&) {
            error = "bad symbol line: " + f[0] + "|" + f[1];
            return false;
        }
    }
    if (!db.ok() && error.empty()) error = "cannot write the symbol base";
    return db.ok();
}

} // namespace blobexsamples
