// The sample product hierarchies of maker catalogues (see sample_maker_hierarchy.h).
#include "sample_maker_hierarchy.h"

#include <fstream>

#include "foundation/byte_io.h"

namespace blobexsamples {
namespace {

// Records and sets of the hierarchy in the maker catalogue's dictionary.
constexpr int anchorType = 10001, groupType = 10002, nodeType = 10013, textLineType = 10019;
constexpr int anchorGroups = 20000, groupNodes = 20001, nodeGroups = 20002;
constexpr size_t nodeSize = 64, textLineSize = 66, lineLength = 60, designationLines = 16;

unsigned numberOf(const std::string& text) { return text.empty() ? 0 : unsigned(std::stoul(text)); }

} // namespace

RdmAddr MakerHierarchyWriter::groupOf(unsigned parent)
{
    const auto found = groups_.find(parent);
    if (found != groups_.end()) return found->second;
    const RdmAddr group = db_.create(groupType, std::vector<uint8_t>(2, 0));
    if (parent == 0) {
        if (anchor_ == 0) anchor_ = db_.create(anchorType, std::vector<uint8_t>(2, 0));
        db_.connect(anchorGroups, anchor_, group);
    } else {
        db_.connect(nodeGroups, nodes_.at(parent), group);
    }
    groups_[parent] = group;
    return group;
}

bool MakerHierarchyWriter::line(const std::vector<std::string>& f, std::string& error)
{
    if (f.size() < 6 || f.size() > 7) {
        error = "bad hierarchy line";
        return false;
    }
    const unsigned node = numberOf(f[0]), parent = numberOf(f[1]);
    if (node == 0 || nodes_.count(node) != 0 || (parent != 0 && nodes_.count(parent) == 0)) {
        error = "bad hierarchy node " + f[0];
        return false;
    }
    const RdmAddr group = groupOf(parent);
    std::vector<uint8_t> record(nodeSize, 0);
    foundation::storeU16(&record[0], uint16_t(numberOf(f[2])));
    putText(record, 2, 36, f[3]);
    putText(record, 38, 24, f[4]);
    foundation::storeU16(&record[62], uint16_t(numberOf(f[5])));
    const RdmAddr address = db_.create(nodeType, record);
    db_.connect(groupNodes, group, address);
    nodes_[node] = address;
    const std::string designation = f.size() == 7 ? f[6] : std::string();
    for (size_t n = 0; n * lineLength < designation.size() && n < designationLines; ++n) {
        std::vector<uint8_t> line(textLineSize, 0);
        foundation::storeU32(&line[0], address);
        line[4] = 'H';
        line[5] = uint8_t(n + 1);
        const std::string part = designation.substr(n * lineLength, lineLength);
        std::copy(part.begin(), part.end(), line.begin() + 6);
        db_.create(textLineType, line);
    }
    return db_.ok();
}

bool writeMakerHierarchy(const std::string& database, const std::string& hierarchyFile, std::string& error)
{
    std::ifstream in(hierarchyFile);
    if (!in) {
        error = "cannot read " + hierarchyFile;
        return false;
    }
    Filler db(database, error);
    MakerHierarchyWriter writer(db);
    std::string text;
    while (db.ok() && std::getline(in, text)) {
        if (text.empty() || text[0] == '#') continue;
        std::vector<std::string> fields = split(text, '|');
        if (fields.empty() || fields[0] != "HIER") continue;
        fields.erase(fields.begin());
        if (!writer.line(fields, error)) return false;
    }
    return db.finish();
}

} // namespace blobexsamples
