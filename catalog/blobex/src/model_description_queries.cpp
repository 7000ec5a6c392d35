// The model description queries: descriptions of models and accessories (tags 300, 301,
// 302) built by CModelDescBuilder with the add-on directory, answered from the session's
// cache when asked again; the model of a reference; the count of accessory models.
#include <algorithm>
#include <deque>
#include <unordered_map>

#include "blobex/blobex.h"
#include "block_delivery.h"
#include "export_frame.h"
#include "model_addons.h"
#include "model_cache.h"
#include "model_description_builder.h"
#include "model_queries.h"

namespace blobex {
namespace {

// Accessory links that go round: a count of accessory visits beyond what its word holds.
constexpr short AccessoryCycle = -30;

std::string modelCacheKey(const std::string& catalogueCode, const char* chapterCode, const ModelRequest& r)
{
    return catalogueCode + "@" + (chapterCode ? chapterCode : "(null)") + "@" + std::to_string(r.parent) + "@" +
           std::to_string(r.model) + "@" + std::to_string(r.visibility) + "@" + std::to_string(r.secondMode) + "@" +
           std::to_string(r.sections) + "@" + std::to_string(r.interfaceMode);
}

// The add-on part: the model's add-on data, completed from each standard catalogue it names.
void readAddons(CBlbxSession& session, CAddonDir& addons, uint16_t model)
{
    std::vector<std::string> codes;
    for (const StandardEntry& standard : session.registry.standards) codes.push_back(standard.code);
    addons.Start(model, codes);
    if (!addons.Started() || session.selectedAddon == 0 ||
        session.Databases().OpenDatabase(session.selectedAddon, session.selectedAddonName, session.accessMode) != 0)
        return;
    {
        CDbReadSnapshot snapshot(*session.dbm);
        addons.ReadAddon(*session.dbm);
    }
    for (size_t i = 0; i < codes.size(); ++i) {
        uint16_t number;
        std::string name;
        if (!addons.Uses(i) || !session.GetStandardPath(codes[i], number, name) ||
            session.Databases().OpenDatabase(number, name, session.accessMode) != 0)
            continue;
        CDbReadSnapshot snapshot(*session.dbm);
        addons.ReadStandard(*session.dbm, codes[i]);
    }
}

} // namespace

short describeModel(CBlbxSession& session, const std::string& catalogueCode, const char* chapterCode,
                    const ModelRequest& asked, DWORD size, DWORD* outSize, void* target)
{
    ModelRequest request = asked;
    request.interfaceMode = session.interfaceMode;
    const std::string key = modelCacheKey(catalogueCode, chapterCode, request);
    CModelCache& cache = modelDescriptionCache(session);
    if (const std::vector<uint8_t>* cached = cache.Find(key)) return deliverSizedBlock(*cached, size, outSize, target);

    if (outSize) *outSize = 0;
    if (request.visibility < 1 || request.visibility > 6) request.visibility = 2;
    if (request.secondMode != 1 && request.secondMode != 2 && request.secondMode != 3 && request.secondMode != 6)
        request.secondMode = 2;
    if (request.sections == 0) request.sections = 0xFFFFFFFF;

    std::string catalogue = catalogueCode;
    const std::string chapter = chapterCode ? chapterCode : "";
    Selection selection;
    if (!session.SelectDatabase(chapter, &catalogue, &selection)) return session.Status();
    const std::string databaseName = session.selectedDatabaseName;

    std::vector<uint8_t> block(modelHeaderSize, 0);
    const uint16_t tag = modelTagOf(request.parent, request.model);
    foundation::storeU16(&block[0], tag);
    foundation::storeU16(&block[2], BLBX_BLOCK_VERSION);
    putVersionAndCodes(block, selection.version.first, selection.version.second, selection.version.third, catalogue,
                       chapter);

    CModelDescBuilder builder(session, *session.dbm, request);
    size_t partSize;
    {
        CDbReadSnapshot snapshot(*session.dbm);
        if (!builder.FindModel()) return -15;
        partSize = builder.Build(databaseName);
    }
    if (partSize == 0) return -14;
    if (request.sections & ReferenceDesignations) {
        if ((request.sections & CatalogueDesignations) && !chapter.empty()) {
            const int at = session.registry.findCatalogue(catalogue);
            if (at < 0) return -6;
            const uint16_t number = session.registry.catalogues[size_t(at)].database;
            if (session.Databases().OpenDatabase(number, session.registry.databaseName(number), session.accessMode) != 0)
                return -6;
        }
        if (size != 0) {
            CDbReadSnapshot snapshot(*session.dbm);
            builder.AddDesignations();
        }
    }
    CAddonDir addons;
    if ((request.sections & AddonDirectory) && tag == ModelTag) readAddons(session, addons, request.model);

    const size_t blockSize = modelHeaderSize + builder.PartSize() + addons.Size();
    if (size != BLBX_ALLOCATE && size < blockSize) {
        if (outSize) *outSize = DWORD(blockSize);
        return BlockBufferTooSmall;
    }
    builder.Write(block);
    addons.Write(block, 0);
    const short status = deliverSizedBlock(block, size, outSize, target);
    if (status == 0) cache.Store(key, describedModel(catalogue, chapter, request.parent, request.model), block);
    return status;
}

namespace {

// The reference's model in the current database: 0 found, -23 no model reference, 1 the
// model lies in a chapter.
short findReferenceModel(CDbm& dbm, const std::string& reference, uint16_t& model, bool& equipment)
{
    // A part number holds at most 17 characters; a longer text names none.
    const std::string part = reference.size() >= qbrc::PartNumberSize ? std::string() : reference;
    std::vector<uint8_t> record;
    if (dbm.FindKey(qbrc::ReferenceKey, textKey(part, qbrc::PartNumberSize).data()) != RDM_OKAY ||
        !readRecord(dbm, record, qbrc::ReferenceSize) || loadU16(&record[22]) != 1)
        return -23;
    model = loadU16(&record[20]);
    if (model == 0) return 1;
    equipment = dbm.FindKey(qbrc::ModelInfoKey, wordKey(model).data()) == RDM_OKAY;
    return 0;
}

short modelOfReference(CBlbxSession& session, const std::string& catalogue, const std::string& reference,
                       DWORD size, DWORD* outSize, void* target)
{
    uint16_t number;
    std::string name;
    if (!session.GetDatabasePath(catalogue, "", number, name)) return -6;
    if (session.Databases().OpenDatabase(number, name, session.accessMode) != 0) return -8;
    uint16_t model = 0;
    bool equipment = false;
    const short found = findReferenceModel(*session.dbm, reference, model, equipment);
    if (found < 0) return found;
    auto describe = [&](const char* chapter) {
        ModelRequest request;
        request.model = model;
        request.parent = equipment ? model : 0;
        return describeModel(session, catalogue, chapter, request, size, outSize, target);
    };
    if (found == 0) return describe(nullptr);
    for (const ChapterEntry& chapter : session.registry.chapters) {
        if (chapter.catalogueCode != catalogue || chapter.visible != 1) continue;
        session.Databases().CloseAll();
        if (session.Databases().OpenDatabase(chapter.database, session.registry.databaseName(chapter.database),
                                             session.accessMode) != 0)
            continue;
        if (findReferenceModel(*session.dbm, reference, model, equipment) == 0)
            return describe(chapter.chapterCode.c_str());
    }
    return 9;
}

short countAccessoryModels(CBlbxSession& session, const std::string& catalogueCode, const std::string& chapterCode,
                           uint16_t model, WORD* count)
{
    uint16_t number;
    std::string name;
    if (!session.GetDatabasePath(catalogueCode, chapterCode, number, name))
        return !chapterCode.empty() ? -7 : -6;
    if (session.Databases().OpenDatabase(number, name, session.accessMode) != 0) return -8;
    CDbm& dbm = *session.dbm;
    CDbReadSnapshot snapshot(dbm);
    // The accessory models of one model, in set order; false when its record is missing.
    std::vector<uint8_t> record;
    auto accessoriesOf = [&](uint16_t of, std::vector<uint16_t>& list) {
        if (dbm.FindKey(qbrc::ModelKey, wordKey(of).data()) != RDM_OKAY || dbm.MakeOwner(qbrc::AccessorySet) != RDM_OKAY)
            return false;
        forEachMember(dbm, qbrc::AccessorySet, [&] {
            if (!readRecord(dbm, record, qbrc::AccessoryLinkSize)) return false;
            list.push_back(loadU16(&record[0]));
            return true;
        });
        return true;
    };
    // Every visit counts, also a model reached along several paths: the count is the
    // number of paths from the model through its accessories. Each model's list is read
    // once and its paths counted once (a walk of every path took one engine lookup per
    // visit, 65,535 of them before a cycle was given up). Links that go round make the
    // paths endless and a count beyond the word cannot be answered: both end the same way.
    struct Visit {
        std::vector<uint16_t> accessories;
        bool onPath = false;
        bool counted = false;
        uint32_t paths = 0;  // stops at beyondWord
    };
    constexpr uint32_t beyondWord = 0x10000;
    std::unordered_map<uint16_t, Visit> visits;
    if (!accessoriesOf(model, visits[model].accessories)) return -15;
    visits[model].onPath = true;
    // The path walked, each model with the index of its next accessory. At most one entry
    // per model number, since a model met again on the path is a cycle.
    std::vector<std::pair<uint16_t, size_t>> path{{model, 0}};
    while (!path.empty()) {
        Visit& at = visits[path.back().first];
        if (path.back().second == at.accessories.size()) {
            at.onPath = false;
            at.counted = true;
            const uint32_t paths = at.paths;
            path.pop_back();
            if (!path.empty()) {
                Visit& parent = visits[path.back().first];
                parent.paths = std::min(beyondWord, parent.paths + 1 + paths);
            }
            continue;
        }
        const uint16_t next = at.accessories[path.back().second++];
        Visit& accessory = visits[next];
        if (accessory.onPath) return AccessoryCycle;
        if (accessory.counted) {
            at.paths = std::min(beyondWord, at.paths + 1 + accessory.paths);
            continue;
        }
        // A model whose record is missing uses nothing: it counts as the visit alone.
        accessoriesOf(next, accessory.accessories);
        accessory.onPath = true;
        path.emplace_back(next, 0);
    }
    const uint32_t paths = visits[model].paths;
    if (paths >= beyondWord) return AccessoryCycle;
    if (count) *count = WORD(paths);
    return 0;
}

short describeExport(BLBXSESSION handle, const char* name, LPCSTR catalogueCode, LPCSTR chapterCode,
                     const ModelRequest& request, DWORD size, DWORD* outSize, void* target)
{
    return runDescriptionExport(handle, name, [&](CBlbxSession& session) {
        return describeModel(session, catalogueCode ? catalogueCode : "", chapterCode, request, size, outSize, target);
    });
}

} // namespace
} // namespace blobex

using namespace blobex;

extern "C" {

BLBX_EXPORT short BLBX_CstrGetEpmbyBloc(BLBXSESSION session, LPCSTR catalogueCode, LPCSTR chapterCode, WORD model,
                                        WORD visibility, DWORD sections, DWORD size, DWORD* outSize, void* target)
{
    ModelRequest request;
    request.parent = model;
    request.model = model;
    request.visibility = visibility;
    request.sections = sections;
    return describeExport(session, "BLBX_CstrGetEpm", catalogueCode, chapterCode, request, size, outSize, target);
}

BLBX_EXPORT short BLBX_CstrGetEpm(BLBXSESSION session, LPCSTR catalogueCode, LPCSTR chapterCode, WORD model,
                                  WORD visibility, DWORD size, DWORD* outSize, void* target)
{
    return BLBX_CstrGetEpmbyBloc(session, catalogueCode, chapterCode, model, visibility, 0xFFFFFFFF, size, outSize,
                                 target);
}

BLBX_EXPORT short BLBX_CstrGetAcmbyBloc(BLBXSESSION session, LPCSTR catalogueCode, LPCSTR chapterCode, WORD parent,
                                        LPCSTR parentText, WORD model, WORD visibility, WORD secondMode,
                                        DWORD sections, DWORD size, DWORD* outSize, void* target)
{
    ModelRequest request;
    request.parent = parent;
    request.model = model;
    request.parentText = parentText ? parentText : "";
    request.visibility = visibility;
    request.secondMode = secondMode;
    request.sections = sections;
    return describeExport(session, "BLBX_CstrGetAcm", catalogueCode, chapterCode, request, size, outSize, target);
}

BLBX_EXPORT short BLBX_CstrGetAcm(BLBXSESSION session, LPCSTR catalogueCode, LPCSTR chapterCode, WORD parent,
                                  LPCSTR parentText, WORD model, WORD visibility, WORD secondMode, DWORD size,
                                  DWORD* outSize, void* target)
{
    return BLBX_CstrGetAcmbyBloc(session, catalogueCode, chapterCode, parent, parentText, model, visibility,
                                 secondMode, 0xFFFFFFFF, size, outSize, target);
}

BLBX_EXPORT short BLBX_CstrGetModRef(BLBXSESSION session, LPCSTR catalogueCode, LPCSTR reference, DWORD size,
                                     DWORD* outSize, void* target)
{
    return runExport(session, "BLBX_CstrGetModRef", Refresh::Yes, [&](CBlbxSession& s) {
        s.SetStatus(modelOfReference(s, catalogueCode ? catalogueCode : "", reference ? reference : "", size, outSize,
                                     target));
    });
}

BLBX_EXPORT short BLBX_CstrGetModAcmNb(BLBXSESSION session, LPCSTR catalogueCode, LPCSTR chapterCode, WORD model,
                                       WORD* count)
{
    return runExport(session, "BLBX_CstrGetModAcmNb", Refresh::Yes, [&](CBlbxSession& s) {
        s.SetStatus(countAccessoryModels(s, catalogueCode ? catalogueCode : "", chapterCode ? chapterCode : "", model,
                                         count));
    });
}

} // extern "C"
