// The general hierarchy of a maker catalogue: a subtree with document flags (tag 400), the
// nodes linked to products (402) and the documents of one node (401). The hierarchy is a
// multi-brand database (QCGH): node records form the tree, node data give a node's text
// and own its links; a kind-0 link names a document, a kind-1 link the node's own code,
// whose code entry names a product by catalogue code and model number. A node's level is
// its depth below the root.
#include <algorithm>

#include "blobex/blobex.h"
#include "dbm.h"
#include "export_frame.h"
#include "foundation/byte_io.h"
#include "block_delivery.h"
#include "block_fields.h"
#include "catalogue_records.h"
#include "record_buffer.h"
#include "result_block.h"
#include "string_pool.h"

using namespace blobex;
using foundation::ByteWriter;
using foundation::loadU16;
using foundation::loadU32;

namespace {

namespace genh {
constexpr int informationKey = 0, informationText = 1, nodeKey = 1000, nodeDataKey = 2000, documentKey = 4000,
              folderKey = 6000, folderPath = 6001, codeEntryKey = 8000, documentLine = 5000;
constexpr int childNodes = 20000, links = 20001, documentLines = 20003;
constexpr size_t nodeDataRoom = 10 + 256, linkRoom = 2 + 256, documentRoom = 28 + 256, codeEntrySize = 30;
constexpr uint16_t documentLink = 0, ownCodeLink = 1;
// A walk below the start node goes at most this many levels down.
constexpr size_t depthLimit = 19;
// A climb to the root counts at most this many levels (a damaged tree may loop).
constexpr uint16_t levelLimit = 255;
} // namespace genh

constexpr short nodeUnknown = -12, notOpened = -8;
constexpr size_t listLimit = 0xFFFF;

bool openGeneralHierarchy(CBlbxSession& session, const std::string& catalogue)
{
    uint16_t number = 0;
    std::string name;
    if (!session.GetGeneralHierarchyPath(catalogue, number, name)) return false;
    if (session.Databases().OpenDatabase(number, name, session.accessMode) != 0 || !session.dbm) {
        session.SetStatus(notOpened);
        return false;
    }
    return true;
}

bool findNode(CDbm& dbm, int key, uint32_t node)
{
    const uint8_t value[4] = {uint8_t(node), uint8_t(node >> 8), uint8_t(node >> 16), uint8_t(node >> 24)};
    return dbm.FindKey(key, value) == RDM_OKAY;
}

// Codes are keys of any width the dictionary gives them: a zero-filled value wider than
// any code field.
constexpr size_t codeKeyRoom = 256;

// Information 4: "vv.ww.n..." gives vv, ww and the number from the seventh character on.
void readVersion(CDbm& dbm, CRecordBuffer& buffer, uint16_t version[3])
{
    version[0] = version[1] = version[2] = 0;
    const uint8_t key[2] = {4, 0};
    if (dbm.FindKey(genh::informationKey, key) != RDM_OKAY) return;
    const std::string text = buffer.Text(dbm, genh::informationText);
    auto number = [&](size_t at, size_t length) {
        return at < text.size() ? uint16_t(std::atoi(text.substr(at, length).c_str())) : uint16_t(0);
    };
    version[0] = number(0, 2);
    version[1] = number(3, 2);
    version[2] = number(6, std::string::npos);
}

void putHeaderStart(std::vector<uint8_t>& block, uint16_t tag, const std::string& catalogue)
{
    ByteWriter w(block);
    w.u16(tag);
    w.u16(BLBX_BLOCK_VERSION);
    putCode(block, catalogue);
}

struct SubtreeEntry {
    uint32_t node;
    uint16_t parent;
    uint16_t level = 0, flags = 0;
    uint32_t text = 0;
};

// The start node's subtree depth first in pre-order (the start node first).
std::vector<SubtreeEntry> walkSubtree(CDbm& dbm, CRecordBuffer& buffer, uint32_t start)
{
    std::vector<SubtreeEntry> entries{{start, 0}};
    RdmAddr startAddress = 0;
    dbm.GetCurrentAddress(&startAddress);
    std::vector<RdmAddr> path{startAddress};
    std::vector<uint16_t> parents{0};
    if (dbm.MakeOwner(genh::childNodes) != RDM_OKAY) return entries;
    while (entries.size() < listLimit) {
        if (dbm.FindNextMember(genh::childNodes) == RDM_OKAY) {
            RdmAddr address = 0;
            dbm.GetCurrentAddress(&address);
            uint8_t number[4] = {};
            buffer.Field(dbm, genh::nodeKey, number, 4);
            entries.push_back({loadU32(number), parents.back()});
            if (path.size() <= genh::depthLimit && dbm.MakeOwner(genh::childNodes) == RDM_OKAY) {
                path.push_back(address);
                parents.push_back(uint16_t(entries.size() - 1));
            }
            continue;
        }
        if (path.size() == 1) break;
        // Back to the parent, which goes on with the next sibling of the node left.
        const RdmAddr child = path.back();
        path.pop_back();
        parents.pop_back();
        if (dbm.SetCurrentAddress(&child) != RDM_OKAY || dbm.FindOwner(genh::childNodes) != RDM_OKAY) break;
    }
    return entries;
}

// The depth of a node below the root: the climb from its first node record.
uint16_t levelOf(CDbm& dbm, uint32_t node)
{
    if (!findNode(dbm, genh::nodeKey, node)) return 0;
    uint16_t level = 0;
    // A root is a member of no set (the engine's owner step would go to the set's current
    // owner instead).
    while (level < genh::levelLimit && dbm.IsMember(genh::childNodes) == RDM_OKAY &&
           dbm.FindOwner(genh::childNodes) == RDM_OKAY)
        ++level;
    return level;
}

// Level, document flags and text of an entry from its node data and links.
void describe(CDbm& dbm, CRecordBuffer& buffer, SubtreeEntry& e, bool photos, bool others, CXtraStringPool& pool)
{
    e.level = levelOf(dbm, e.node);
    if (!findNode(dbm, genh::nodeDataKey, e.node)) return;
    const uint8_t* record = buffer.Record(dbm, genh::nodeDataRoom);
    if (!record) return;
    const std::string text = fieldText(record + 10, 256);
    const uint16_t wanted = uint16_t((photos ? 1 : 0) | (others ? 2 : 0));
    bool product = false;
    if (dbm.MakeOwner(genh::links) == RDM_OKAY)
        for (int status = dbm.FindFirstMember(genh::links); status == RDM_OKAY;
             status = dbm.FindNextMember(genh::links)) {
            const uint8_t* link = buffer.Record(dbm, genh::linkRoom);
            if (!link) break;
            const uint16_t kind = loadU16(link);
            if (kind == genh::documentLink) {
                if (photos && fieldText(link + 2, 256).compare(0, 2, "PH") == 0) e.flags |= 1;
                else if (others) e.flags |= 2;
            } else if (kind == genh::ownCodeLink) {
                product = true;
            }
            if (e.flags == wanted) break;
        }
    if (!product) e.text = pool.Add(text);
}

} // namespace

extern "C" {

BLBX_EXPORT short BLBX_CstrGetGenhHier(BLBXSESSION handle, LPCSTR catalogue, WORD startNode, WORD kindCount,
                                       const WORD* kinds, DWORD size, DWORD* outSize, void* target)
{
    return runExport(handle, "BLBX_CstrGetGenhHier", Refresh::Yes, [&](CBlbxSession& session) {
        if (outSize) *outSize = 0;
        const std::string code = catalogue ? catalogue : "";
        if (!openGeneralHierarchy(session, code)) return;
        if (!kinds) kindCount = 0;
        const bool photos = std::count(kinds, kinds + kindCount, 1) > 0;
        const bool others = std::any_of(kinds, kinds + kindCount, [](WORD k) { return k != 1; });
        std::vector<uint16_t> kindList;
        if (photos) kindList.push_back(1);
        if (others) kindList.push_back(0);
        CDbm& dbm = *session.dbm;
        CRecordBuffer buffer;
        CXtraStringPool pool;
        uint16_t version[3];
        std::vector<SubtreeEntry> entries;
        {
            CDbReadSnapshot snapshot(dbm);
            readVersion(dbm, buffer, version);
            if (!findNode(dbm, genh::nodeKey, startNode)) return session.SetStatus(nodeUnknown);
            entries = walkSubtree(dbm, buffer, startNode);
            if (size != 0)
                for (SubtreeEntry& e : entries) describe(dbm, buffer, e, photos, others, pool);
        }
        const size_t k = kindList.size(), n = entries.size();
        if (size == 0) {
            // Without a block the texts are not read: 60 bytes a node stand for them.
            if (outSize) *outSize = DWORD(36 + 2 * k + 14 * n + 60 * n);
            return session.SetStatus(BlockBufferTooSmall);
        }
        std::vector<uint8_t> block;
        putHeaderStart(block, 400, code);
        ByteWriter w(block);
        w.u16(startNode);
        for (uint16_t v : version) w.u16(v);
        w.u16(uint16_t(n));
        w.u16(uint16_t(k));
        w.u32(pool.Size());
        w.u32(k ? 36 : 0);
        w.u32(n ? uint32_t(36 + 2 * k) : 0);
        w.u32(pool.Size() ? uint32_t(36 + 2 * k + 14 * n) : 0);
        for (uint16_t kind : kindList) w.u16(kind);
        for (const SubtreeEntry& e : entries) {
            w.u32(e.node);
            w.u16(e.parent);
            w.u16(e.level);
            w.u16(e.flags);
            w.u32(e.text);
        }
        w.bytes(pool.Data(), pool.Size());
        session.SetStatus(deliverSizedBlock(block, size, outSize, target));
    });
}

BLBX_EXPORT short BLBX_CstrGetGenhEpm(BLBXSESSION handle, LPCSTR catalogue, DWORD size, DWORD* outSize,
                                      void* target)
{
    return runExport(handle, "BLBX_CstrGetGenhEpm", Refresh::Yes, [&](CBlbxSession& session) {
        if (outSize) *outSize = 0;
        const std::string code = catalogue ? catalogue : "";
        if (!openGeneralHierarchy(session, code)) return;
        CDbm& dbm = *session.dbm;
        CRecordBuffer buffer;
        CXtraStringPool pool;
        std::vector<uint8_t> table;
        size_t count = 0;
        {
            CDbReadSnapshot snapshot(dbm);
            // The node data in key order; the level climb moves the current record, so
            // each step finds its node data again before going on.
            for (int status = dbm.FirstKey(genh::nodeDataKey); status == RDM_OKAY && count < listLimit;
                 status = dbm.NextKey(genh::nodeDataKey)) {
                const uint8_t* record = buffer.Record(dbm, genh::nodeDataRoom);
                if (!record) continue;
                const uint32_t node = loadU32(record);
                const std::string text = fieldText(record + 10, 256);
                const uint16_t level = levelOf(dbm, node);
                if (!findNode(dbm, genh::nodeDataKey, node) || level >= 4) continue;
                if (dbm.MakeOwner(genh::links) != RDM_OKAY) continue;
                for (int member = dbm.FindFirstMember(genh::links); member == RDM_OKAY;
                     member = dbm.FindNextMember(genh::links)) {
                    const uint8_t* link = buffer.Record(dbm, genh::linkRoom);
                    if (!link || loadU16(link) != genh::ownCodeLink) continue;
                    if (dbm.FindKey(genh::codeEntryKey, textKey(fieldText(link + 2, 256), codeKeyRoom).data()) != RDM_OKAY) continue;
                    const uint8_t* product = buffer.Record(dbm, genh::codeEntrySize);
                    if (!product) break;
                    const std::string productCatalogue = fieldText(product + 24, 4);
                    ByteWriter w(table);
                    w.u32(node);
                    putCode(table, productCatalogue == code ? std::string() : productCatalogue);
                    w.u16(loadU16(product + 28));
                    w.u32(pool.Add(text));
                    ++count;
                    break;
                }
            }
        }
        std::vector<uint8_t> block;
        putHeaderStart(block, 402, code);
        ByteWriter w(block);
        w.u16(uint16_t(count));
        w.u32(pool.Size());
        w.u32(22);
        w.u32(uint32_t(22 + table.size()));
        w.bytes(table.data(), table.size());
        w.bytes(pool.Data(), pool.Size());
        session.SetStatus(deliverSizedBlock(block, size, outSize, target));
    });
}

BLBX_EXPORT short BLBX_CstrGetGenhInfo(BLBXSESSION handle, LPCSTR catalogue, DWORD node, WORD kindCount,
                                       const WORD* kinds, DWORD size, DWORD* outSize, void* target)
{
    return runExport(handle, "BLBX_CstrGetGenhInfo", Refresh::Yes, [&](CBlbxSession& session) {
        if (outSize) *outSize = 0;
        const std::string code = catalogue ? catalogue : "";
        if (!openGeneralHierarchy(session, code)) return;
        // With a 0 among the kinds the others are excluded (none left: every kind);
        // without one, the kinds are the ones included.
        std::vector<WORD> selection(kinds ? kinds : nullptr, kinds ? kinds + kindCount : nullptr);
        const auto zero = std::find(selection.begin(), selection.end(), 0);
        const bool excluding = zero != selection.end();
        if (excluding) selection.erase(zero);
        auto accepted = [&](uint16_t kind) {
            const bool listed = std::find(selection.begin(), selection.end(), kind) != selection.end();
            return excluding ? !listed : listed;
        };
        CDbm& dbm = *session.dbm;
        CRecordBuffer buffer;
        CXtraStringPool pool;
        std::vector<uint8_t> table;
        size_t count = 0;
        {
            CDbReadSnapshot snapshot(dbm);
            if (!findNode(dbm, genh::nodeDataKey, node) || dbm.MakeOwner(genh::links) != RDM_OKAY)
                return session.SetStatus(nodeUnknown);
            for (int member = dbm.FindFirstMember(genh::links); member == RDM_OKAY && count < listLimit;
                 member = dbm.FindNextMember(genh::links)) {
                const uint8_t* link = buffer.Record(dbm, genh::linkRoom);
                if (!link || loadU16(link) != genh::documentLink) continue;
                if (dbm.FindKey(genh::documentKey, textKey(fieldText(link + 2, 256), codeKeyRoom).data()) != RDM_OKAY) continue;
                const uint8_t* document = buffer.Record(dbm, genh::documentRoom);
                if (!document) continue;
                const uint16_t kind = loadU16(document + 24), folder = loadU16(document + 26);
                const std::string file = fieldText(document + 28, 256);
                if (!accepted(kind)) continue;
                std::string description;
                if (dbm.MakeOwner(genh::documentLines) == RDM_OKAY)
                    for (int line = dbm.FindFirstMember(genh::documentLines); line == RDM_OKAY;
                         line = dbm.FindNextMember(genh::documentLines))
                        description += buffer.Text(dbm, genh::documentLine);
                std::string path;
                const uint8_t folderKey[2] = {uint8_t(folder), uint8_t(folder >> 8)};
                if (dbm.FindKey(genh::folderKey, folderKey) == RDM_OKAY) path = buffer.Text(dbm, genh::folderPath);
                if (!path.empty()) path += "\\";
                path += file;
                ByteWriter w(table);
                w.u16(kind);
                w.u32(pool.Add(path));
                w.u32(pool.Add(description));
                ++count;
            }
        }
        std::vector<uint8_t> block;
        putHeaderStart(block, 401, code);
        ByteWriter w(block);
        w.u32(node);
        w.u16(uint16_t(count));
        w.u32(pool.Size());
        w.u32(26);
        w.u32(uint32_t(26 + table.size()));
        w.bytes(table.data(), table.size());
        w.bytes(pool.Data(), pool.Size());
        session.SetStatus(deliverSizedBlock(block, size, outSize, target));
    });
}

} // extern "C"
