// The sample models and their add-on (see sample_models.h).
#include "sample_models.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "foundation/byte_io.h"
#include "rdm/dictionary.h"
#include "rdm/rdm.h"
#include "sample_filler.h"
#include "sample_maker_hierarchy.h"

namespace blobexsamples {
namespace {

using foundation::storeU16;
using foundation::storeU32;
using Fields = std::vector<std::string>;

Fields splitText(const std::string& text, char separator)
{
    Fields parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    if (!text.empty() && text.back() == separator) parts.push_back("");
    return parts;
}

unsigned numberOrZero(const std::string& text) { return text.empty() ? 0 : unsigned(std::stoul(text)); }

// A record image of `size` bytes filled field by field.
struct Image {
    explicit Image(size_t size) : bytes(size, 0) {}
    Image& u16(size_t at, unsigned v) { storeU16(&bytes[at], uint16_t(v)); return *this; }
    Image& u32(size_t at, unsigned v) { storeU32(&bytes[at], uint32_t(v)); return *this; }
    Image& u8(size_t at, unsigned v) { bytes[at] = uint8_t(v); return *this; }
    // A text cut to its field, NUL-terminated when shorter (`full`: may fill the field).
    Image& text(size_t at, size_t size, const std::string& t, bool full = false)
    {
        std::memcpy(&bytes[at], t.data(), std::min(t.size(), full ? size : size - 1));
        return *this;
    }
    std::vector<uint8_t> bytes;
};

// One database opened alone in exclusive mode and written in one transaction.
class Writer : public Filler {
public:
    using Filler::Filler;
    RdmAddr create(int type, const Image& image) { return Filler::create(type, image.bytes); }
    // Creates a record and connects it as the last member of `owner` in `set`.
    RdmAddr createMember(int type, const Image& image, int set, RdmAddr owner)
    {
        const RdmAddr member = create(type, image);
        connect(set, owner, member);
        return member;
    }
};

void writeModelParameter(Writer& db, unsigned number, const std::string& text)
{
    db.create(10000, Image(82).u16(0, number).text(2, 80, text));
}

// Designation lines of a reference in one language: 45 characters a line.
void writeDesignation(Writer& db, const std::string& part, unsigned language, const std::string& text)
{
    for (size_t line = 0; line < 2 && line * 45 < text.size(); ++line) {
        Image image(66);
        image.text(0, 18, part).u8(18, '0' + language % 10).u8(19, '1' + unsigned(line));
        image.text(20, 46, text.substr(line * 45, 45));
        db.create(10018, image);
    }
}

Image referenceImage(const std::string& part, unsigned count, unsigned model, unsigned kind)
{
    return std::move(Image(24).text(0, 18, part).u16(18, count).u16(20, model).u16(22, kind));
}

Image modelImage(unsigned model, char marker, char kind, unsigned unit, unsigned figure, const std::string& letters,
                 const std::vector<unsigned>& characteristics, unsigned table)
{
    Image image(58);
    image.u16(0, model).u8(2, uint8_t(marker)).u8(3, uint8_t(kind)).u16(4, unit).u16(6, figure);
    image.text(8, 16, letters, true);
    for (size_t i = 0; i < characteristics.size() && i < 16; ++i) image.u16(24 + 2 * i, characteristics[i]);
    return std::move(image.u16(56, table));
}

std::vector<unsigned> numbers(const std::string& list)
{
    std::vector<unsigned> out;
    for (const std::string& n : splitText(list, ','))
        if (!n.empty()) out.push_back(numberOrZero(n));
    return out;
}

// Creates a member of `set` owned by the record listed under `owner`; false when none is.
bool createOwned(Writer& db, const std::map<unsigned, RdmAddr>& owners, unsigned owner, int type, const Image& image,
                 int set)
{
    const auto found = owners.find(owner);
    if (found == owners.end()) return false;
    db.createMember(type, image, set, found->second);
    return db.ok();
}

// The models file, line by line; models and tables become owners of later lines.
class ModelLoader {
public:
    explicit ModelLoader(Writer& db) : db_(db), hierarchy_(db) {}

    bool line(const Fields& f, std::string& error)
    {
        const std::string& kind = f[0];
        if (kind == "CHAR" && f.size() == 5) return characteristic(f);
        if (kind == "TABLE" && f.size() == 3) return table(f);
        if (kind == "COMBI" && f.size() == 7) return combination(f);
        if (kind == "MODEL" && f.size() == 9) return model(f);
        if (kind == "INFO" && f.size() == 8) {
            Image image(62);
            image.u16(0, numberOrZero(f[1])).text(2, 32, f[2]).text(34, 4, f[3]).text(38, 12, f[4]);
            image.u32(50, numberOrZero(f[5])).u32(54, numberOrZero(f[6])).u32(58, numberOrZero(f[7]));
            return db_.create(10003, image) != 0;
        }
        if (kind == "TEXT" && f.size() == 6) {
            Image image(66);
            // Kinds 1 to 4 are numbers, other kinds letters; an X line's number is its character.
            const bool numbered = f[3][0] >= '0' && f[3][0] <= '9';
            image.u16(0, numberOrZero(f[1])).u16(2, numberOrZero(f[2])).u8(4, numbered ? numberOrZero(f[3]) : unsigned(f[3][0]));
            image.u8(5, f[3] == "X" ? unsigned(f[4][0]) : numberOrZero(f[4]));
            image.text(6, 60, f[5], true);
            return db_.create(10019, image) != 0;
        }
        if (kind == "ITEM" && f.size() == 9) return item(f);
        if (kind == "RULE" && f.size() == 12) {
            Image image(20);
            for (size_t w = 0; w < 10; ++w) image.u16(2 * w, numberOrZero(f[2 + w]));
            return owned(f[1], 10007, image, 20006);
        }
        if (kind == "EXTRA" && f.size() == 6) {
            Image image(24);
            image.text(0, 14, f[2]).u16(14, numberOrZero(f[3])).u16(16, numberOrZero(f[4]));
            const std::vector<unsigned> words = numbers(f[5]);
            for (size_t w = 0; w < words.size() && w < 3; ++w) image.u16(18 + 2 * w, words[w]);
            return owned(f[1], 10006, image, 20005);
        }
        if (kind == "XTEXT" && f.size() == 3) return db_.create(10012, Image(62).u16(0, numberOrZero(f[1])).text(2, 60, f[2])) != 0;
        if (kind == "REF" && f.size() == 5)
            return db_.create(10017, referenceImage(f[1], numberOrZero(f[2]), numberOrZero(f[3]), numberOrZero(f[4]))) != 0;
        if (kind == "DESIG" && f.size() == 4) {
            writeDesignation(db_, f[1], numberOrZero(f[2]), f[3]);
            return db_.ok();
        }
        if (kind == "HIER") return hierarchy_.line(Fields(f.begin() + 1, f.end()), error);
        if (kind == "GENERATED" && f.size() == 8) return generated(f);
        error = "bad model line: " + f[0];
        return false;
    }

private:
    bool characteristic(const Fields& f)
    {
        const RdmAddr owner = db_.create(10010, Image(36).u16(0, numberOrZero(f[1])).text(2, 32, f[2]).u16(34, numberOrZero(f[3])));
        unsigned value = 0;
        for (const std::string& text : splitText(f[4], ';'))
            db_.createMember(10011, Image(34).text(0, 32, text).u16(32, ++value), 20008, owner);
        return db_.ok();
    }
    bool table(const Fields& f)
    {
        Image image(34);
        image.u16(0, numberOrZero(f[1]));
        const std::vector<unsigned> chars = numbers(f[2]);
        for (size_t i = 0; i < chars.size() && i < 16; ++i) image.u16(2 + 2 * i, chars[i]);
        tables_[numberOrZero(f[1])] = db_.create(10008, image);
        return db_.ok();
    }
    bool combination(const Fields& f)
    {
        Image image(40);
        image.u16(0, numberOrZero(f[2]));
        const std::vector<unsigned> values = numbers(f[3]);
        for (size_t i = 0; i < values.size() && i < 16; ++i) image.u8(2 + i, values[i]);
        image.u16(18, numberOrZero(f[4])).text(20, 18, f[5]).u16(38, numberOrZero(f[6]));
        db_.createMember(10009, image, 20007, tables_[numberOrZero(f[1])]);
        return db_.ok();
    }
    bool model(const Fields& f)
    {
        models_[numberOrZero(f[1])] = db_.create(10004, modelImage(numberOrZero(f[1]), f[2][0], f[3][0], numberOrZero(f[4]), numberOrZero(f[5]),
                                                              f[6], numbers(f[7]), numberOrZero(f[8])));
        return db_.ok();
    }
    bool item(const Fields& f)
    {
        Image image(52);
        image.u16(0, numberOrZero(f[2])).text(2, 34, f[3]).u8(36, numberOrZero(f[4]));
        image.u8(37, uint8_t(f[5][0])).u8(38, uint8_t(f[6][0])).u8(39, uint8_t(f[7][0]));
        const std::vector<unsigned> values = numbers(f[8]);
        for (size_t i = 0; i < values.size() && i < 3; ++i) image.u32(40 + 4 * i, values[i]);
        return owned(f[1], 10005, image, 20004);
    }
    bool owned(const std::string& model, int type, const Image& image, int set)
    {
        return createOwned(db_, models_, numberOrZero(model), type, image, set);
    }
    // A model of n characteristics (numbered from `first`) of v values each, whose
    // combination k holds the digits of k - 1 in base v (the first characteristic the
    // lowest digit) plus one, so every row differs; its references are "G" and k.
    bool generated(const Fields& f)
    {
        const unsigned model = numberOrZero(f[1]), first = numberOrZero(f[2]), n = numberOrZero(f[3]), v = numberOrZero(f[4]);
        const unsigned count = numberOrZero(f[5]), table = numberOrZero(f[6]);
        if (n == 0 || n > 16 || v == 0 || v > 255) return false;
        std::vector<unsigned> characteristics;
        for (unsigned c = 0; c < n; ++c) {
            characteristics.push_back(first + c);
            const RdmAddr owner =
                db_.create(10010, Image(36).u16(0, first + c).text(2, 32, "Generated " + std::to_string(c + 1)));
            for (unsigned value = 1; value <= v; ++value)
                db_.createMember(10011, Image(34).text(0, 32, "G" + std::to_string(c + 1) + "." + std::to_string(value))
                                            .u16(32, value),
                                 20008, owner);
        }
        Image tableImage(34);
        tableImage.u16(0, table);
        for (unsigned c = 0; c < n; ++c) tableImage.u16(2 + 2 * c, characteristics[c]);
        const RdmAddr owner = db_.create(10008, tableImage);
        for (unsigned k = 1; k <= count && db_.ok(); ++k) {
            Image image(40);
            image.u16(0, k);
            for (unsigned c = 0, rest = k - 1; c < n; ++c, rest /= v) image.u8(2 + c, rest % v + 1);
            image.u16(18, 1).text(20, 18, "G" + std::to_string(k)).u16(38, 1);
            db_.createMember(10009, image, 20007, owner);
        }
        // The table brings the characteristics: the model lists none of its own.
        models_[model] = db_.create(10004, modelImage(model, 'M', 'C', 0, model, std::string(n, 'L'), {}, table));
        db_.create(10003, Image(62).u16(0, model).text(2, 32, f[7]).text(34, 4, "GEN").u32(50, 1).u32(54, 1).u32(58, 1));
        return db_.ok();
    }

    Writer& db_;
    MakerHierarchyWriter hierarchy_;
    std::map<unsigned, RdmAddr> tables_, models_;
};

// The add-on file, line by line.
class AddonLoader {
public:
    explicit AddonLoader(Writer& db) : db_(db) {}

    bool line(const Fields& f, std::string& error)
    {
        if (f[0] == "MODEL" && f.size() == 3) {
            models_[numberOrZero(f[1])] = db_.create(10001, Image(62).u16(0, numberOrZero(f[1])).text(2, 60, f[2]));
            return db_.ok();
        }
        if (f[0] == "FAMILY" && f.size() == 4) return owned(f[1], 10002, Image(14).text(0, 4, f[2]).text(4, 10, f[3]), 20000);
        if (f[0] == "VALUE" && f.size() == 9) {
            Image image(36);
            image.text(0, 4, f[2]).text(4, 10, f[3]).u16(14, numberOrZero(f[4])).text(16, 10, f[5]).u16(26, numberOrZero(f[6]));
            image.u32(28, numberOrZero(f[7])).u32(32, numberOrZero(f[8]));
            return owned(f[1], 10003, image, 20001);
        }
        if (f[0] == "LINK" && f.size() == 5) {
            const RdmAddr link = db_.create(10004, Image(16).u16(0, numberOrZero(f[1])).text(2, 4, f[2]).text(6, 10, f[3]));
            for (const std::string& entry : splitText(f[4], ';')) {
                const std::vector<unsigned> v = numbers(entry);
                if (v.size() != 3) return false;
                db_.createMember(10005, Image(10).u16(0, v[0]).u32(2, v[1]).u32(6, v[2]), 20002, link);
            }
            return db_.ok();
        }
        if (f[0] == "VALUES" && f.size() == 4) {
            const RdmAddr list = db_.create(10006, Image(16).text(0, 16, f[1] + "@" + f[2]));
            for (const std::string& entry : splitText(f[3], ';')) {
                const size_t equal = entry.find('=');
                if (equal == std::string::npos) return false;
                db_.createMember(10007, Image(34).u16(0, numberOrZero(entry.substr(0, equal))).text(2, 32, entry.substr(equal + 1)),
                                 20003, list);
            }
            return db_.ok();
        }
        error = "bad add-on line: " + f[0];
        return false;
    }

private:
    bool owned(const std::string& model, int type, const Image& image, int set)
    {
        return createOwned(db_, models_, numberOrZero(model), type, image, set);
    }
    Writer& db_;
    std::map<unsigned, RdmAddr> models_;
};

template <class Loader> bool loadFile(const std::string& path, Loader& loader, std::string& error)
{
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string text;
    while (std::getline(in, text)) {
        if (text.empty() || text[0] == '#') continue;
        if (!loader.line(splitText(text, '|'), error)) {
            if (error.empty()) error = "cannot load line: " + text;
            return false;
        }
    }
    return true;
}

} // namespace

bool buildSampleModels(const SampleSources& sources, const std::string& targetFolder, std::string& error)
{
    const std::string folder = targetFolder + "/asi";
    {
        Writer db(folder + "/QBRC", error);
        ModelLoader models(db);
        return db.ok() && loadFile(sources.dataFolder + "/models.txt", models, error) && db.finish();
    }
}

bool buildSampleAddon(const SampleSources& sources, const std::string& targetFolder, std::string& error)
{
    const std::string folder = targetFolder + "/asi";
    if (!rdm::createDatabase(readFile(sources.schemaFolder + "/qbrca.schema"), folder + "/QBRCA.dbd", error))
        return false;
    Writer db(folder + "/QBRCA", error);
    writeModelParameter(db, 0, "ASI");
    writeModelParameter(db, 4, "2.1.0");
    AddonLoader addon(db);
    return db.ok() && loadFile(sources.dataFolder + "/addon.txt", addon, error) && db.finish();
}

bool buildGeneratedCatalogue(const SampleSources& sources, const std::string& folder, const std::string& code,
                             unsigned models, unsigned references, std::string& error, const std::string& parentCode)
{
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    if (!rdm::createDatabase(readFile(sources.schemaFolder + "/qbrc.schema"), folder + "/QBRC.dbd", error))
        return false;
    Writer db(folder + "/QBRC", error);
    writeModelParameter(db, 0, code);
    writeModelParameter(db, 1, "Generated catalogue " + code);
    writeModelParameter(db, 3, "1.0.0");
    if (!parentCode.empty()) writeModelParameter(db, 4, parentCode);
    for (unsigned c = 1; c <= 3; ++c) {
        const RdmAddr owner = db.create(10010, Image(36).u16(0, c).text(2, 32, "Characteristic " + std::to_string(c)));
        for (unsigned v = 1; v <= 10; ++v)
            db.createMember(10011, Image(34).text(0, 32, "Value " + std::to_string(v)).u16(32, v), 20008, owner);
    }
    const unsigned perModel = models ? (references + models - 1) / models : 0;
    unsigned written = 0;
    for (unsigned m = 1; m <= models && db.ok(); ++m) {
        const RdmAddr model = db.create(10004, modelImage(m, 'M', 'C', 65535, m, "LR", {2, 3}, m));
        db.create(10003, Image(62).u16(0, m).text(2, 32, "Model " + std::to_string(m)).u32(50, 1).u32(54, 9999).u32(58, 1));
        db.createMember(10007, Image(20).u16(0, 3).u16(2, 2).u16(4, 1).u16(6, 1).u16(8, 1), 20006, model);
        const RdmAddr table = db.create(10008, Image(34).u16(0, m).u16(2, 1));
        for (unsigned r = 0; r < perModel && written < references; ++r, ++written) {
            char part[18];
            std::snprintf(part, sizeof part, "R%07u", written + 1);
            db.createMember(10009, Image(40).u16(0, r + 1).u8(2, r % 10 + 1).u16(18, 1).text(20, 18, part).u16(38, 1),
                            20007, table);
            db.create(10017, referenceImage(part, 1, m, 1));
            writeDesignation(db, part, 0, std::string("Generated part ") + part);
        }
    }
    return db.finish();
}

} // namespace blobexsamples
