// The sample catalogue builder (see sample_catalogues.h).
#include "sample_catalogues.h"
#include "sample_models.h"

#include <windows.h>

#include <algorithm>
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

namespace blobexsamples {
namespace {

using foundation::storeU16;
using foundation::storeU32;

const char* const databaseKinds[] = {"QBRC", "QBRCA", "QBRA", "QBSH", "QBAC", "QBRS", "QCGH", "QBGH"};

void writeParameter(Filler& db, int number, const std::string& text, size_t textSize)
{
    std::vector<uint8_t> record(2 + textSize, 0);
    storeU16(&record[0], uint16_t(number));
    putText(record, 2, textSize, text);
    db.create(10000, record);
}

void writeParameters(Filler& db, const std::string& ini, const std::string& section, size_t textSize)
{
    for (int number = 0; number < 100; ++number) {
        const std::string text = profileText(ini, section, "P" + std::to_string(number));
        if (!text.empty()) writeParameter(db, number, text, textSize);
    }
}

// The parameter text's width: char[32] in the article base and the additional catalogue,
// whose parameter record is their 34-byte text record; char[80] in the other kinds.
size_t parameterTextSize(const std::string& type) { return type == "QBAC" || type == "QBRA" || type == "QCGH" ? 32 : 80; }

std::string schemaOf(const SampleSources& sources, const std::string& type)
{
    if (type == "QBAC") return readFile(sources.articleSchema);
    std::string lowerType = type;
    for (char& c : lowerType) c = char(std::tolower(static_cast<unsigned char>(c)));
    return readFile(sources.schemaFolder + "/" + lowerType + ".schema");
}

// The value columns of an article file: after the manufacturer, family and part number,
// each column fills one data type of the base at its place in one of the reference's data
// groups (32 bytes each).
struct ArticleColumn {
    int number;
    const char* name;
    const char* unit;
    int group, position, valueType;
    enum Kind { word, doubleWord, text } kind;
    size_t width;  // bytes a text may take
};

struct ArticleLayout {
    std::vector<std::pair<int, int>> valueTypes;  // code, size in bytes
    std::vector<ArticleColumn> columns;           // in file order
    int groups;
};

// The base ART: current, address type, inputs, outputs and supply voltage in data group 0,
// the designation in group 1.
const ArticleLayout articleLayout = {
    {{0, 2}, {31, 4}, {45, 32}},
    {{15, "Designation", "", 1, 0, 45, ArticleColumn::text, 32},
     {10, "Current consumption", "mA", 0, 0, 0, ArticleColumn::word, 0},
     {11, "Address type", "", 0, 2, 31, ArticleColumn::text, 5},
     {12, "Inputs", "", 0, 6, 0, ArticleColumn::word, 0},
     {13, "Outputs", "", 0, 8, 0, ArticleColumn::word, 0},
     {14, "Supply voltage", "V", 0, 10, 0, ArticleColumn::word, 0}},
    2,
};

// The base TF: what the navigator reads of a reference (price in hundredths, labour value,
// price unit, indivisible quantity, reference kind; EAN code and reference text).
const ArticleLayout tradeLayout = {
    {{0, 2}, {10, 4}, {37, 16}},
    {{0, "Price", "c", 0, 0, 10, ArticleColumn::doubleWord, 0},
     {80, "Labour", "", 0, 4, 0, ArticleColumn::word, 0},
     {10, "Price unit", "", 0, 6, 0, ArticleColumn::word, 0},
     {20, "Indivisible quantity", "", 0, 8, 0, ArticleColumn::word, 0},
     {150, "Reference kind", "", 0, 10, 0, ArticleColumn::word, 0},
     {152, "EAN code", "", 1, 0, 37, ArticleColumn::text, 16},
     {153, "Reference text", "", 1, 16, 37, ArticleColumn::text, 16}},
    2,
};

// The base CAD: what the drawing side reads of a reference: terminal marks (170 to 173) in
// data group 0, contact-channel kinds (180 to 183) in group 1, texts of up to 7 characters;
// the dimensions X, Y, Z (190, 192, 194) with their additive flags (191, 193, 195) in group 2.
const ArticleLayout drawingLayout = {
    {{0, 2}, {10, 4}, {33, 8}},
    {{170, "Terminal mark 1", "", 0, 0, 33, ArticleColumn::text, 8},
     {171, "Terminal mark 2", "", 0, 8, 33, ArticleColumn::text, 8},
     {172, "Terminal mark 3", "", 0, 16, 33, ArticleColumn::text, 8},
     {173, "Terminal mark 4", "", 0, 24, 33, ArticleColumn::text, 8},
     {180, "Channel 1", "", 1, 0, 33, ArticleColumn::text, 8},
     {181, "Channel 2", "", 1, 8, 33, ArticleColumn::text, 8},
     {182, "Channel 3", "", 1, 16, 33, ArticleColumn::text, 8},
     {183, "Channel 4", "", 1, 24, 33, ArticleColumn::text, 8},
     {190, "Dimension X", "mm", 2, 0, 0, ArticleColumn::word, 0},
     {191, "X adds up", "", 2, 2, 10, ArticleColumn::doubleWord, 0},
     {192, "Dimension Y", "mm", 2, 6, 0, ArticleColumn::word, 0},
     {193, "Y adds up", "", 2, 8, 10, ArticleColumn::doubleWord, 0},
     {194, "Dimension Z", "mm", 2, 12, 0, ArticleColumn::word, 0},
     {195, "Z adds up", "", 2, 14, 10, ArticleColumn::doubleWord, 0}},
    3,
};

const ArticleLayout& layoutNamed(const std::string& name)
{
    return name == "TF" ? tradeLayout : name == "CAD" ? drawingLayout : articleLayout;
}

// The value types, then the data types in number order.
void writeArticleTypes(Filler& db, const ArticleLayout& layout)
{
    for (const auto& [code, size] : layout.valueTypes) {
        std::vector<uint8_t> record(36, 0);
        storeU16(&record[0], uint16_t(code));
        storeU16(&record[2], uint16_t(size));
        db.create(10001, record);
    }
    std::vector<ArticleColumn> types = layout.columns;
    std::sort(types.begin(), types.end(), [](const ArticleColumn& a, const ArticleColumn& b) { return a.number < b.number; });
    for (const ArticleColumn& t : types) {
        std::vector<uint8_t> record(84, 0);
        storeU16(&record[0], uint16_t(t.number));
        putText(record, 2, 32, t.name);
        putText(record, 34, 8, t.unit);
        record[42] = uint8_t(t.group);
        record[43] = uint8_t(t.position);
        storeU16(&record[44], uint16_t(t.valueType));
        db.create(10002, record);
    }
}

RdmAddr writeTitle(Filler& db, const std::string& fabr, const std::string& fam, char kind, const std::string& text)
{
    std::vector<uint8_t> record(76, 0);
    putText(record, 0, 4, fabr);
    putText(record, 4, 10, fam);
    record[14] = '0';
    record[15] = uint8_t(kind);
    putText(record, 16, 60, text);
    return db.create(10009, record);
}

bool writeArticles(Filler& db, const std::string& articleFile, const ArticleLayout& layout, std::string& error)
{
    writeArticleTypes(db, layout);
    std::ifstream in(articleFile);
    if (!in) {
        error = "cannot read " + articleFile;
        return false;
    }
    std::map<std::string, RdmAddr> manufacturers, families;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> f = split(line, '|');
        if (f.size() != 3 + layout.columns.size()) {
            error = "bad article line: " + line;
            return false;
        }
        const std::string& fabr = f[0];
        if (!manufacturers.count(fabr)) {
            std::vector<uint8_t> record(4, 0);
            putText(record, 0, 4, fabr);
            manufacturers[fabr] = db.create(10003, record);
            writeTitle(db, fabr, "", '1', fabr);
        }
        const std::string familyKey = fabr + "/" + f[1];
        if (!families.count(familyKey)) {
            std::vector<uint8_t> record(10, 0);
            putText(record, 0, 10, f[1]);
            families[familyKey] = db.create(10005, record);
            db.connect(20001, manufacturers[fabr], families[familyKey]);
            writeTitle(db, fabr, f[1], 'a', f[1]);
        }
        std::vector<uint8_t> ref(22, 0);
        putText(ref, 0, 4, fabr);
        putText(ref, 4, 18, f[2]);
        const RdmAddr reference = db.create(10007, ref);
        db.connect(20003, families[familyKey], reference);
        std::vector<std::vector<uint8_t>> groups(size_t(layout.groups), std::vector<uint8_t>(32, 0));
        for (size_t c = 0; c < layout.columns.size(); ++c) {
            const ArticleColumn& column = layout.columns[c];
            std::vector<uint8_t>& group = groups[size_t(column.group)];
            const std::string& value = f[3 + c];
            switch (column.kind) {
            case ArticleColumn::word: storeU16(&group[size_t(column.position)], uint16_t(std::stoul(value))); break;
            case ArticleColumn::doubleWord: storeU32(&group[size_t(column.position)], uint32_t(std::stoul(value))); break;
            case ArticleColumn::text: putText(group, size_t(column.position), column.width, value); break;
            }
        }
        for (const std::vector<uint8_t>& group : groups) db.connect(20004, reference, db.create(10008, group));
    }
    if (!db.ok() && error.empty()) error = "cannot write the articles";
    return db.ok();
}

} // namespace

bool writeEmptyRegistry(const std::string& targetFolder, std::string& error)
{
    const std::string registry = targetFolder + "/BLBX.INI";
    bool ok = WritePrivateProfileString("GEN", "TYPE", "PC", registry.c_str()) &&
              WritePrivateProfileString("GEN", "MODIF", "0", registry.c_str()) &&
              WritePrivateProfileString("GEN", "LANG", "EN", registry.c_str());
    for (const char* kind : databaseKinds)
        ok = ok && WritePrivateProfileString(kind, "FILENB", "1", registry.c_str()) &&
             WritePrivateProfileString(kind, "FILE_1", (std::string(kind) + ".dbd").c_str(), registry.c_str());
    if (!ok) error = "cannot write " + registry;
    return ok;
}

bool createDatabaseWithParameters(const SampleSources& sources, const std::string& folder, const std::string& type,
                                  const std::vector<std::pair<int, std::string>>& parameters, std::string& error)
{
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    if (!rdm::createDatabase(schemaOf(sources, type), folder + "/" + type + ".dbd", error)) return false;
    Filler db(folder + "/" + type, error);
    for (const auto& [number, text] : parameters) writeParameter(db, number, text, parameterTextSize(type));
    return db.finish();
}

bool buildSampleCatalogues(const SampleSources& sources, const std::string& targetFolder, std::string& error)
{
    const std::string ini = sources.dataFolder + "/installation.ini";
    std::error_code ignored;
    std::filesystem::create_directories(targetFolder, ignored);
    for (const std::string& section : split(profileText(ini, "INSTALL", "DATABASES"), ',')) {
        const std::string type = profileText(ini, section, "TYPE");
        const std::string folder = targetFolder + "/" + profileText(ini, section, "FOLDER");
        std::filesystem::create_directories(folder, ignored);
        const bool article = type == "QBAC";
        if (!rdm::createDatabase(schemaOf(sources, type), folder + "/" + type + ".dbd", error)) {
            error = section + ": " + error;
            return false;
        }
        Filler db(folder + "/" + type, error);
        if (!db.ok()) return false;
        writeParameters(db, ini, section, parameterTextSize(type));
        if (article && !writeArticles(db, sources.dataFolder + "/" + profileText(ini, section, "ARTICLES"),
                                      layoutNamed(profileText(ini, section, "LAYOUT")), error))
            return false;
        if (!db.finish()) return false;
        const std::string description = folder + "/db.ini";
        if (const std::string art = profileText(ini, section, "DBINI_ART"); !art.empty()) {
            WritePrivateProfileString("ART", "ARTNB", "1", description.c_str());
            WritePrivateProfileString("ART", "ART_1", art.c_str(), description.c_str());
        }
        // A catalogue may hold several symbol bases: DBINI_SYM lists their folders.
        if (const std::vector<std::string> symbols = split(profileText(ini, section, "DBINI_SYM"), ',');
            !symbols.empty()) {
            WritePrivateProfileString("CSTR", "SYMNB", std::to_string(symbols.size()).c_str(), description.c_str());
            for (size_t i = 0; i < symbols.size(); ++i)
                WritePrivateProfileString("CSTR", ("SYM_" + std::to_string(i + 1)).c_str(), symbols[i].c_str(),
                                          description.c_str());
        }
    }
    // The resource file a session takes its designation parameters from, beside the registry.
    if (const std::string resource = profileText(ini, "INSTALL", "RESOURCE"); !resource.empty() &&
        !std::filesystem::copy_file(sources.dataFolder + "/" + resource, targetFolder + "/" + resource,
                                    std::filesystem::copy_options::overwrite_existing, ignored)) {
        error = "cannot copy " + resource;
        return false;
    }
    if (!buildSampleModels(sources, targetFolder, error)) return false;
    if (!buildQuerySamples(sources.dataFolder, targetFolder, error)) return false;
    if (!buildSampleAdditional(sources, targetFolder, error)) return false;
    return writeEmptyRegistry(targetFolder, error);
}

} // namespace blobexsamples
