// Building a multi-brand base from its readable text, one editing operation a line.
#include "mm_text_base.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "navdata/lbdmm.h"
#include "rdm/dictionary.h"

namespace {

std::vector<std::string> splitFields(const std::string& line, char separator)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, separator)) fields.push_back(field);
    if (!line.empty() && line.back() == separator) fields.emplace_back();
    return fields;
}

bool readNumber(const std::string& text, long low, long high, long& value)
{
    char* end = nullptr;
    value = strtol(text.c_str(), &end, 10);
    return !text.empty() && *end == 0 && value >= low && value <= high;
}

// The lines of one text, and the node numbers its group keys were given.
class TextBase {
public:
    explicit TextBase(int32_t handle) : handle_(handle) {}
    // One line's operation; false with the reason in error.
    bool apply(const std::vector<std::string>& f, std::string& error);

private:
    bool links(const std::string& list, CStringArray& codes) const;
    bool parentsOf(const std::string& list, std::vector<int32_t>& numbers, std::string& error) const;
    bool group(const std::vector<std::string>& f, std::string& error);
    bool model(const std::vector<std::string>& f, std::string& error);
    bool document(const std::vector<std::string>& f, std::string& error);

    int32_t handle_;
    std::map<std::string, int32_t> groups_;
};

bool TextBase::links(const std::string& list, CStringArray& codes) const
{
    codes.RemoveAll();
    for (const std::string& code : splitFields(list, ','))
        if (!code.empty()) codes.Add(code.c_str());
    return true;
}

bool TextBase::parentsOf(const std::string& list, std::vector<int32_t>& numbers, std::string& error) const
{
    for (const std::string& key : splitFields(list, ',')) {
        if (key == "0") {
            numbers.push_back(0);
            continue;
        }
        const auto found = groups_.find(key);
        if (found == groups_.end()) {
            error = "unknown group " + key;
            return false;
        }
        numbers.push_back(found->second);
    }
    return true;
}

// group|key|type|parent key or 0|label|brand|links
bool TextBase::group(const std::vector<std::string>& f, std::string& error)
{
    long type, brand;
    std::vector<int32_t> parents;
    if (f.size() != 7 || !readNumber(f[2], 100, 200, type) || !readNumber(f[5], 0, 0x7FFFFFFF, brand)) {
        error = "a group is group|key|type|parent|label|brand|links";
        return false;
    }
    if (!parentsOf(f[3], parents, error)) return false;
    if (parents.size() != 1) {
        error = "a group has one parent";
        return false;
    }
    CMMNodeInfo info;
    info.nodeType = uint16_t(type);
    info.label = f[4].c_str();
    info.brandNumber = int32_t(brand);
    CStringArray codes;
    links(f[6], codes);
    int32_t number = 0;
    const int32_t answer = LBDMM_CreateNode(handle_, info, codes, parents[0], 0, number);
    if (answer != LBDMM_OK) {
        error = "LBDMM_CreateNode answered " + std::to_string(answer);
        return false;
    }
    groups_[f[1]] = number;
    return true;
}

// model|code|type|parents|label|model code|model number|brand|description|links
bool TextBase::model(const std::vector<std::string>& f, std::string& error)
{
    long type, modelNumber, brand;
    std::vector<int32_t> parents;
    if (f.size() != 10 || !readNumber(f[2], 1, 9, type) || !readNumber(f[6], 0, 0xFFFF, modelNumber) ||
        !readNumber(f[7], 0, 0x7FFFFFFF, brand)) {
        error = "a model is model|code|type|parents|label|model code|model number|brand|description|links";
        return false;
    }
    if (!parentsOf(f[3], parents, error)) return false;
    CMMNodeInfo info;
    info.nodeType = uint16_t(type);
    info.code = f[1].c_str();
    info.label = f[4].c_str();
    info.modelCode = f[5].c_str();
    info.modelNumber = uint16_t(modelNumber);
    info.brandNumber = int32_t(brand);
    info.description = f[8].c_str();
    CStringArray codes;
    links(f[9], codes);
    int32_t number = 0;
    int32_t answer = LBDMM_CreateModelNode(handle_, info, codes, number);
    for (size_t i = 0; answer == LBDMM_OK && i < parents.size(); ++i)
        answer = LBDMM_AttachNode(handle_, f[1].c_str(), parents[i], 0);
    if (answer != LBDMM_OK) {
        error = "model " + f[1] + ": the editing operations answered " + std::to_string(answer);
        return false;
    }
    return true;
}

// document|code|category|document type|number|title|file|description
bool TextBase::document(const std::vector<std::string>& f, std::string& error)
{
    long category, type, number;
    if (f.size() != 8 || !readNumber(f[2], 0, 0xFFFF, category) || !readNumber(f[3], 0, 0xFFFF, type) ||
        !readNumber(f[4], 0, 0x7FFFFFFF, number)) {
        error = "a document is document|code|category|document type|number|title|file|description";
        return false;
    }
    CMMNodeData data;
    data.code = f[1].c_str();
    data.category = uint16_t(category);
    data.documentType = uint16_t(type);
    data.documentNumber = int32_t(number);
    data.title = f[5].c_str();
    data.filePath = f[6].c_str();
    data.description = f[7].c_str();
    const int32_t answer = LBDMM_CreateDocument(handle_, data);
    if (answer != LBDMM_OK) error = "document " + f[1] + ": LBDMM_CreateDocument answered " + std::to_string(answer);
    return answer == LBDMM_OK;
}

bool TextBase::apply(const std::vector<std::string>& f, std::string& error)
{
    long number;
    const std::string& kind = f[0];
    if (kind == "text" || kind == "folder") {
        if (f.size() != 3 || !readNumber(f[1], 0, 0xFFFF, number)) {
            error = "a " + kind + " line is " + kind + "|number|text";
            return false;
        }
        const int32_t answer = kind == "text" ? LBDMM_SetText(handle_, uint16_t(number), f[2].c_str())
                                              : LBDMM_SetFolder(handle_, uint16_t(number), f[2].c_str());
        if (answer != LBDMM_OK) error = kind + " answered " + std::to_string(answer);
        return answer == LBDMM_OK;
    }
    if (kind == "entry") {
        if (f.size() != 3 || !readNumber(f[1], 100, 200, number)) {
            error = "an entry is entry|type|label";
            return false;
        }
        if (LBDMM_CreateEntryNode(handle_, uint16_t(number), f[2].c_str()) != 1) {
            error = "entry node " + f[1] + " not created";
            return false;
        }
        return true;
    }
    if (kind == "group") return group(f, error);
    if (kind == "model") return model(f, error);
    if (kind == "document") return document(f, error);
    error = "unknown line kind " + kind;
    return false;
}

std::string readSchema()
{
    std::ifstream in(QCGH_SCHEMA);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool buildInto(const std::string& textPath, const std::string& folder, std::string& error)
{
    std::ifstream in(textPath, std::ios::binary);
    if (!in) {
        error = "cannot read " + textPath;
        return false;
    }
    if (!rdm::createDatabase(readSchema(), folder + "/QCGH.dbd", error)) return false;
    int32_t handle = 0;
    const int32_t opened = LBDMM_OpenBase(folder.c_str(), 1, handle);
    if (opened != LBDMM_OK) {
        error = "LBDMM_OpenBase answered " + std::to_string(opened);
        return false;
    }
    TextBase base(handle);
    std::string line;
    bool ok = true;
    for (int number = 1; ok && std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        ok = base.apply(splitFields(line, '|'), error);
        if (!ok) error = textPath + ":" + std::to_string(number) + ": " + error;
    }
    LBDMM_CloseBase(handle);
    return ok;
}

} // namespace

bool MMBuildBaseFromText(const std::string& textPath, const std::string& folder, std::string& error)
{
    namespace fs = std::filesystem;
    std::error_code code;
    fs::create_directories(folder, code);
    std::string aside = (fs::path(folder) / ".mmbase_XXXXXX").string();
    if (mkdtemp(aside.data()) == nullptr) {
        error = "cannot make a folder in " + folder;
        return false;
    }
    bool ok = buildInto(textPath, aside, error);
    if (ok) {
        fs::rename(fs::path(aside) / "QCGH.dbd", fs::path(folder) / "QCGH.dbd", code);
        if (code) error = "cannot move the base into " + folder + ": " + code.message();
        ok = !code;
    }
    fs::remove_all(aside, code);
    return ok;
}

std::string MMSamplePath(const std::string& name)
{
    std::string path = NAVDATA_SAMPLES;
    path.append(1, '/').append(name);
    return path;
}
