// BLBX_CstrGetHier: the product hierarchy of a maker catalogue or chapter (tag 200), its
// nodes breadth first with their parents, texts, models and shown flags.
#include <deque>

#include "blobex/blobex.h"
#include "dbm.h"
#include "export_frame.h"
#include "foundation/byte_io.h"
#include "block_delivery.h"
#include "block_fields.h"
#include "catalogue_records.h"
#include "record_buffer.h"
#include "result_block.h"

using namespace blobex;
using foundation::loadU16;
using foundation::loadU32;

namespace {

// Records and sets of the hierarchy in the maker catalogue's dictionary: the anchor owns
// the top group, a group owns its nodes, a branch node owns its child group; text lines
// are keyed by the address of the node they describe.
namespace hier {
constexpr int anchorType = 10001, textLineKey = 19000;
constexpr int anchorGroups = 20000, groupNodes = 20001, nodeGroups = 20002;
constexpr size_t nodeSize = 64, textLineRoom = 6 + 256;
constexpr size_t designationLines = 16, lineLength = 60;
} // namespace hier

constexpr uint16_t tagHierarchy = 200;
constexpr size_t makerHeaderSize = 32, nodeEntry = 20;
constexpr size_t nodeLimit = 0xFFFF;

// The string area: byte 0 is 0, every text (also an empty one) stored behind it.
class StringArea {
public:
    uint32_t add(const std::string& text)
    {
        const uint32_t at = uint32_t(bytes_.size());
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        bytes_.push_back(0);
        return at;
    }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_{0};
};

// The designation of the node at `node`: its text lines of kind 'H', numbered 1 to 16,
// joined with CR LF after every line but the last that is not a full line.
std::string designationOf(CDbm& dbm, CRecordBuffer& buffer, RdmAddr node)
{
    std::string slots[hier::designationLines + 1];
    size_t highest = 0;
    const uint8_t key[4] = {uint8_t(node), uint8_t(node >> 8), uint8_t(node >> 16), uint8_t(node >> 24)};
    for (int status = dbm.FindKey(hier::textLineKey, key); status == RDM_OKAY;
         status = dbm.NextKey(hier::textLineKey)) {
        const uint8_t* line = buffer.Record(dbm, hier::textLineRoom);
        if (!line || loadU32(line) != node) break;
        const size_t number = line[5];
        if (line[4] != 'H' || number < 1 || number > hier::designationLines) continue;
        slots[number] = fieldText(line + 6, hier::lineLength);
        highest = std::max(highest, number);
    }
    std::string designation;
    for (size_t i = 1; i <= highest; ++i) {
        designation += slots[i];
        if (i < highest && slots[i].size() != hier::lineLength) designation += "\r\n";
    }
    return designation;
}

struct Branch {
    RdmAddr address;
    uint16_t number;
};

// Moves to the first node of the group under the current record (through `set`); false
// when there is none.
bool enterGroup(CDbm& dbm, int set)
{
    return dbm.MakeOwner(set) == RDM_OKAY && dbm.FindFirstMember(set) == RDM_OKAY &&
           dbm.MakeOwner(hier::groupNodes) == RDM_OKAY && dbm.FindFirstMember(hier::groupNodes) == RDM_OKAY;
}

void walkHierarchy(CDbm& dbm, std::vector<uint32_t> hidden, std::vector<uint8_t>& nodes, StringArea& area)
{
    CRecordBuffer buffer;
    std::deque<Branch> queue;
    uint16_t parent = 0;
    bool atNode = dbm.FirstOfType(hier::anchorType) == RDM_OKAY && enterGroup(dbm, hier::anchorGroups);
    size_t count = 0;
    while (atNode && count < nodeLimit) {
        RdmAddr address = 0;
        const uint8_t* record = nullptr;
        if (dbm.GetCurrentAddress(&address) == RDM_OKAY && (record = buffer.Record(dbm, hier::nodeSize))) {
            const uint16_t model = loadU16(record);
            const std::string name = fieldText(record + 2, 36), code = fieldText(record + 38, 24);
            const bool hiddenFlag = loadU16(record + 62) != 0;
            const std::string designation = designationOf(dbm, buffer, address);
            dbm.SetCurrentAddress(&address);
            ++count;
            if (model == 0) queue.push_back({address, uint16_t(count)});
            bool shown = !hiddenFlag;
            if (shown)
                for (size_t i = 0; i < hidden.size(); ++i)
                    if (hidden[i] == address) {
                        hidden.erase(hidden.begin() + long(i));
                        shown = false;
                        break;
                    }
            foundation::ByteWriter w(nodes);
            w.u16(parent);
            w.u16(model != 0);
            w.u16(shown);
            w.u16(model);
            w.u32(area.add(name));
            const uint32_t designationAt = designation.empty() ? 0 : area.add(designation);
            w.u32(code.empty() ? 0 : area.add(code));
            w.u32(designationAt);
        }
        atNode = dbm.FindNextMember(hier::groupNodes) == RDM_OKAY;
        while (!atNode && !queue.empty()) {
            const Branch next = queue.front();
            queue.pop_front();
            parent = next.number;
            atNode = dbm.SetCurrentAddress(&next.address) == RDM_OKAY && enterGroup(dbm, hier::nodeGroups);
        }
    }
}

} // namespace

extern "C" BLBX_EXPORT short BLBX_CstrGetHier(BLBXSESSION handle, LPCSTR catalogue, LPCSTR chapter, DWORD size,
                                              DWORD* outSize, void* target)
{
    return runExport(handle, "BLBX_CstrGetHier", Refresh::Yes, [&](CBlbxSession& session) {
        BLBX_Uninit(handle);
        if (outSize) *outSize = 0;
        std::string catalogueCode = catalogue ? catalogue : "";
        const std::string chapterCode = chapter ? chapter : "";
        Selection selection;
        if (!session.SelectDatabase(chapterCode, &catalogueCode, &selection)) return;
        std::vector<uint32_t> hidden;
        session.LoadHiddenNodes(session.selectedDatabaseName, hidden);
        std::vector<uint8_t> nodes;
        StringArea area;
        area.add(selection.name);
        {
            CDbReadSnapshot snapshot(*session.dbm);
            walkHierarchy(*session.dbm, std::move(hidden), nodes, area);
        }
        const size_t count = nodes.size() / nodeEntry;
        std::vector<uint8_t> block;
        foundation::ByteWriter w(block);
        w.u16(tagHierarchy);
        w.u16(BLBX_BLOCK_VERSION);
        putCode(block, catalogueCode);
        putCode(block, chapterCode);
        w.u16(selection.version.first);
        w.u16(selection.version.second);
        w.u16(selection.version.third);
        w.u16(uint16_t(count));
        w.u32(1);
        w.u32(uint32_t(area.bytes().size()));
        w.u32(uint32_t(makerHeaderSize + nodes.size()));
        w.bytes(nodes.data(), nodes.size());
        w.bytes(area.bytes().data(), area.bytes().size());
        session.SetStatus(deliverSizedBlock(block, size, outSize, target));
    });
}
