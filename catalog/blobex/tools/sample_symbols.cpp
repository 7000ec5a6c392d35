// The sample symbol base: symbol references, characteristics with their values, label
// texts, symbols with their entries, and symbol models with their links, items and
// combinations.
#include <map>

#include "foundation/byte_io.h"
#include "sample_query_data.h"

namespace blobexsamples {
namespace {

using foundation::storeU16;
using Fields = std::vector<std::string>;

uint16_t shortNumber(const std::string& text) { return uint16_t(std::stoul(text)); }

// The numbers of a list field split by ','.
std::vector<uint16_t> shortNumbers(const std::string& text)
{
    std::vector<uint16_t> out;
    for (const std::string& part : split(text, ',')) out.push_back(shortNumber(part));
    return out;
}

uint8_t letter(const std::string& text) { return text.empty() ? 0 : uint8_t(text[0]); }

// The fields each kind of line needs (a model's marker may be left out).
size_t fieldsOf(const std::string& kind)
{
    static const std::map<std::string, size_t> counts = {
        {"reference", 5}, {"characteristic", 4}, {"value", 4}, {"label", 3}, {"symbol", 6},
        {"entry", 6},     {"model", 3},          {"link", 5},  {"item", 7},  {"combination", 7},
    };
    const auto found = counts.find(kind);
    return found == counts.end() ? SIZE_MAX : found->second;
}

class SymbolBaseWriter {
public:
    explicit SymbolBaseWriter(Filler& db) : db_(db) {}

    void write(const Fields& f)
    {
        const std::string& kind = f[0];
        if (kind == "reference") {
            std::vector<uint8_t> record(60, 0);
            putText(record, 0, 10, f[1]);
            putText(record, 10, 46, f[2]);
            storeU16(&record[56], shortNumber(f[3]));
            storeU16(&record[58], shortNumber(f[4]));
            db_.create(10010, record);
        } else if (kind == "characteristic") {
            std::vector<uint8_t> record(36, 0);
            storeU16(&record[0], shortNumber(f[1]));
            putText(record, 2, 32, f[3]);
            storeU16(&record[34], shortNumber(f[2]));
            characteristics_[shortNumber(f[1])] = db_.create(10004, record);
        } else if (kind == "value") {
            std::vector<uint8_t> record(33, 0);
            putText(record, 0, 32, f[3]);
            record[32] = uint8_t(shortNumber(f[2]));
            db_.connect(20004, characteristics_.at(shortNumber(f[1])), db_.create(10005, record));
        } else if (kind == "label") {
            std::vector<uint8_t> record(62, 0);
            storeU16(&record[0], shortNumber(f[1]));
            putText(record, 2, 60, f[2]);
            db_.create(10009, record);
        } else if (kind == "symbol") {
            std::vector<uint8_t> record(38, 0);
            storeU16(&record[0], shortNumber(f[1]));
            storeU16(&record[2], shortNumber(f[2]));
            putText(record, 4, 32, f[3]);
            record[36] = letter(f[4]);
            record[37] = letter(f[5]);
            symbols_[shortNumber(f[1])] = db_.create(10001, record);
        } else if (kind == "entry") {
            std::vector<uint8_t> record(20, 0);
            putText(record, 0, 10, f[2]);
            storeU16(&record[10], shortNumber(f[3]));
            storeU16(&record[12], shortNumber(f[4]));
            const std::vector<uint16_t> words = shortNumbers(f[5]);
            for (size_t i = 0; i < words.size() && i < 3; ++i) storeU16(&record[14 + 2 * i], words[i]);
            db_.connect(20000, symbols_.at(shortNumber(f[1])), db_.create(10002, record));
        } else if (kind == "model") {
            std::vector<uint8_t> record(33, 0);
            storeU16(&record[0], shortNumber(f[1]));
            const std::vector<uint16_t> list = f[2].empty() ? std::vector<uint16_t>() : shortNumbers(f[2]);
            for (size_t i = 0; i < list.size() && i < 10; ++i) storeU16(&record[2 + 2 * i], list[i]);
            record[32] = f.size() > 3 ? letter(f[3]) : 0;
            models_[shortNumber(f[1])] = db_.create(10003, record);
        } else if (kind == "link") {
            std::vector<uint8_t> record(12, 0);
            storeU16(&record[0], shortNumber(f[2]));
            storeU16(&record[2], shortNumber(f[3]));
            const std::vector<uint16_t> words = shortNumbers(f[4]);
            for (size_t i = 0; i < words.size() && i < 4; ++i) storeU16(&record[4 + 2 * i], words[i]);
            db_.connect(20002, models_.at(shortNumber(f[1])), db_.create(10006, record));
        } else if (kind == "item") {
            std::vector<uint8_t> record(37, 0);
            storeU16(&record[0], shortNumber(f[2]));
            putText(record, 2, 32, f[3]);
            record[34] = letter(f[4]);
            record[35] = letter(f[5]);
            record[36] = letter(f[6]);
            db_.connect(20001, models_.at(shortNumber(f[1])), db_.create(10007, record));
        } else {
            std::vector<uint8_t> record(26, 0);
            storeU16(&record[0], shortNumber(f[2]));
            const std::vector<uint16_t> values = shortNumbers(f[3]);
            for (size_t i = 0; i < values.size() && i < 10; ++i) record[2 + i] = uint8_t(values[i]);
            storeU16(&record[12], shortNumber(f[4]));
            putText(record, 14, 10, f[5]);
            storeU16(&record[24], shortNumber(f[6]));
            db_.connect(20003, models_.at(shortNumber(f[1])), db_.create(10008, record));
        }
    }

private:
    Filler& db_;
    std::map<uint16_t, RdmAddr> characteristics_, symbols_, models_;
};

} // namespace

bool writeSymbolBase(Filler& db, const std::string& file, std::string& error)
{
    std::vector<Fields> lines;
    if (!readDataLines(file, lines, error)) return false;
    SymbolBaseWriter writer(db);
    for (const Fields& f : lines) {
        const size_t need = fieldsOf(f[0]);
        try {
            if (f.size() < need) throw std::invalid_argument(f[0]);
            writer.write(f);
        } catch (const std::exception&) {
            error = "bad symbol line: " + f[0] + (f.size() > 1 ? "|" + f[1] : "");
            return false;
        }
    }
    if (!db.ok() && error.empty()) error = "cannot write the symbol base";
    return db.ok();
}

} // namespace blobexsamples
