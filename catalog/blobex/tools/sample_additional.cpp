// The sample additional catalogue (see sample_catalogues.h): its database with text
// records, tree and part numbers, its article base with the data types and the part
// numbers' own values, the db.ini that names the base, and the caption file.
#include "sample_catalogues.h"

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "foundation/byte_io.h"
#include "rdm/dictionary.h"
#include "sample_filler.h"

namespace blobexsamples {
namespace {

using foundation::storeU16;
using foundation::storeU32;

// Value types by their code: texts 30 to 45 take code - 29 words, 32-bit numbers two.
int wordsOf(int code) { return code >= 30 && code <= 45 ? code - 29 : code >= 10 && code <= 18 ? 2 : 1; }

using Lines = std::vector<std::vector<std::string>>;

// Where a data type's value lies: its data group of the owner's kind and its byte there.
struct Place {
    int group = 0, at = 0, code = 0;
};

// The part numbers' own values (V lines) as the article base keeps them: each part number
// a reference of its maker code and family, with its data groups in order.
void writeValues(Filler& db, const Lines& parts, const Lines& values, const std::map<int, Place>& places)
{
    int groups = 0;
    for (const auto& [number, place] : places)
        if (number < 200) groups = std::max(groups, place.group + 1);
    std::map<std::string, RdmAddr> makers, families;
    for (const auto& p : parts) {
        std::vector<std::vector<uint8_t>> data(size_t(groups), std::vector<uint8_t>(32, 0));
        bool any = false;
        for (const auto& v : values) {
            const auto place = places.find(std::stoi(v[2]));
            if (v[1] != p[9] || place == places.end() || place->first >= 200) continue;
            putText(data[size_t(place->second.group)], size_t(place->second.at), size_t(2 * wordsOf(place->second.code)),
                    v[3]);
            any = true;
        }
        if (!any) continue;
        if (!makers.count(p[2])) {
            std::vector<uint8_t> maker(4, 0);
            putText(maker, 0, 4, p[2]);
            makers[p[2]] = db.create(10003, maker);
        }
        const std::string familyKey = p[2] + "/" + p[5];
        if (!families.count(familyKey)) {
            std::vector<uint8_t> family(10, 0);
            putText(family, 0, 10, p[5]);
            families[familyKey] = db.create(10005, family);
            db.connect(20001, makers[p[2]], families[familyKey]);
        }
        std::vector<uint8_t> ref(22, 0);
        putText(ref, 0, 4, p[2]);
        putText(ref, 4, 18, p[9]);
        const RdmAddr reference = db.create(10007, ref);
        db.connect(20003, families[familyKey], reference);
        for (const std::vector<uint8_t>& group : data) db.connect(20004, reference, db.create(10008, group));
    }
}

bool writeArticleBase(const SampleSources& sources, const std::string& folder, const Lines& types, const Lines& parts,
                      const Lines& values, std::string& error)
{
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    if (!rdm::createDatabase(readFile(sources.articleSchema), folder + "/QBAC.dbd", error)) return false;
    Filler db(folder + "/QBAC", error);
    const std::pair<int, const char*> parameters[] = {{0, "UAR"}, {1, "User part data"}, {3, "1.0.0"}, {10, "USR"}};
    for (const auto& [number, text] : parameters) {
        std::vector<uint8_t> info(34, 0);
        storeU16(&info[0], uint16_t(number));
        putText(info, 2, 32, text);
        db.create(10000, info);
    }
    std::set<int> codes;
    for (const auto& t : types) codes.insert(std::stoi(t[3]));
    for (int code : codes) {
        std::vector<uint8_t> record(36, 0);
        storeU16(&record[0], uint16_t(code));
        storeU16(&record[2], uint16_t(2 * wordsOf(code)));
        db.create(10001, record);
    }
    std::map<int, std::pair<int, int>> next;  // kind -> group, byte
    std::map<int, Place> places;
    for (const auto& t : types) {
        const int number = std::stoi(t[1]), code = std::stoi(t[3]);
        auto& [group, at] = next[number < 200 ? 0 : number < 300 ? 1 : 2];
        if (at + 2 * wordsOf(code) > 32) {
            ++group;
            at = 0;
        }
        std::vector<uint8_t> record(84, 0);
        storeU16(&record[0], uint16_t(number));
        putText(record, 2, 32, t[2]);
        record[42] = uint8_t(group);
        record[43] = uint8_t(at);
        storeU16(&record[44], uint16_t(code));
        places[number] = {group, at, code};
        at += 2 * wordsOf(code);
        db.create(10002, record);
    }
    writeValues(db, parts, values, places);
    return db.finish();
}

} // namespace

bool buildSampleAdditional(const SampleSources& sources, const std::string& targetFolder, std::string& error)
{
    const std::string ini = sources.dataFolder + "/installation.ini";
    const std::string relative = profileText(ini, "ADDITIONAL", "FOLDER");
    if (relative.empty()) return true;
    const std::string folder = targetFolder + "/" + relative;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::ifstream in(sources.dataFolder + "/" + profileText(ini, "ADDITIONAL", "DATA"));
    if (!in) {
        error = "cannot read the additional catalogue's data";
        return false;
    }
    Lines texts, types, parts, values;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> f = split(line, '|');
        const size_t expected = f[0] == "T" ? 3 : f[0] == "D" ? 4 : f[0] == "P" ? 16 : f[0] == "V" ? 4 : 0;
        if (expected == 0 || f.size() != expected) {
            error = "bad additional catalogue line: " + line;
            return false;
        }
        (f[0] == "T" ? texts : f[0] == "D" ? types : f[0] == "P" ? parts : values).push_back(f);
    }
    if (!rdm::createDatabase(readFile(sources.schemaFolder + "/qbra.schema"), folder + "/QBRA.dbd", error)) return false;
    {
        Filler db(folder + "/QBRA", error);
        for (const auto& t : texts) {
            std::vector<uint8_t> record(34, 0);
            storeU16(&record[0], uint16_t(std::stoi(t[1])));
            putText(record, 2, 32, t[2]);
            db.create(10000, record);
        }
        const RdmAddr root = db.create(10001, std::vector<uint8_t>(48, 0));
        // Nodes by their path, created once: manufacturer (kind 1), group (2), directory (0).
        std::map<std::string, RdmAddr> nodes;
        auto node = [&](const std::string& path, RdmAddr parent, uint16_t kind, const std::string& name,
                        const std::string& code, const std::string& prefix) {
            if (nodes.count(path)) return nodes[path];
            std::vector<uint8_t> record(48, 0);
            storeU16(&record[0], kind);
            putText(record, 2, 32, name);
            putText(record, 34, 10, code);
            putText(record, 44, 4, prefix);
            const RdmAddr address = db.create(10001, record);
            db.connect(20000, parent, address);
            return nodes[path] = address;
        };
        for (const auto& p : parts) {
            const RdmAddr fabr = node(p[1], root, 1, p[1], p[2], p[3]);
            const RdmAddr group = node(p[1] + "/" + p[4], fabr, 2, p[4], p[5], p[6]);
            const RdmAddr directory = node(p[1] + "/" + p[4] + "/" + p[7], group, 0, p[7], "", p[8]);
            std::vector<uint8_t> record(100, 0);
            putText(record, 0, 18, p[9]);
            storeU32(&record[20], uint32_t(std::stoi(p[11])));
            storeU32(&record[24], uint32_t(std::stoi(p[12])));
            storeU32(&record[28], uint32_t(std::stoi(p[13])));
            storeU16(&record[32], uint16_t(std::stoi(p[14])));
            storeU16(&record[34], uint16_t(std::stoi(p[15])));
            putText(record, 36, 4, p[2]);
            putText(record, 40, 60, p[10]);
            db.connect(20001, directory, db.create(10002, record));
        }
        if (!db.finish()) return false;
    }
    if (!writeArticleBase(sources, folder + "/art", types, parts, values, error)) return false;
    const std::string description = folder + "/db.ini";
    WritePrivateProfileString("ART", "ARTNB", "1", description.c_str());
    WritePrivateProfileString("ART", "ART_1", "art", description.c_str());
    const std::string captions = profileText(ini, "ADDITIONAL", "CAPTIONS");
    if (!captions.empty())
        std::filesystem::copy_file(sources.dataFolder + "/" + captions, folder + "/" + captions,
                                   std::filesystem::copy_options::overwrite_existing, ignored);
    return true;
}

} // namespace blobexsamples
