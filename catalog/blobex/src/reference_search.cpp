// Reference search: the references around a text (tag 710: the exact one, some before,
// some after or every following one that begins with the text) and the references that
// match a pattern with up to two wildcards, 800 a page (tag 720); each with its
// designation in a language and whether a model stands behind it, also in a chapter.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>

#include "blobex/blobex.h"
#include "block_delivery.h"
#include "catalogue_records.h"
#include "export_frame.h"
#include "string_pool.h"

namespace blobex {
namespace {

using foundation::ByteWriter;
using foundation::storeU16;
using foundation::storeU32;

enum : short { LanguageUnknown = -34, PatternRefused = -8 };
constexpr size_t pageLimit = 800;

// A listed reference: its text, its model, whether a model stands behind it, and its
// designation in the searched language.
struct FoundReference {
    std::string reference;
    uint16_t model = 0;
    uint16_t flag = 0;
    bool designated = false;
    std::string designation;
};

std::string lower(std::string text)
{
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
bool startsWithNoCase(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size() && lower(text.substr(0, prefix.size())) == lower(prefix);
}
bool endsWithNoCase(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && lower(text.substr(text.size() - suffix.size())) == lower(suffix);
}

// Whole-text wildcard match (the wildcard stands for any run of characters), letter case aside.
bool globMatch(const std::string& text, const std::string& pattern, char wildcard)
{
    const std::string t = lower(text), p = lower(pattern);
    size_t ti = 0, pi = 0, star = std::string::npos, mark = 0;
    while (ti < t.size()) {
        if (pi < p.size() && p[pi] == wildcard) star = pi++, mark = ti;
        else if (pi < p.size() && p[pi] == t[ti]) ++pi, ++ti;
        else if (star != std::string::npos) pi = star + 1, ti = ++mark;
        else return false;
    }
    while (pi < p.size() && p[pi] == wildcard) ++pi;
    return pi == p.size();
}

// The reference at the current key position: false when it cannot be read.
bool readReference(CDbm& dbm, std::vector<uint8_t>& record, FoundReference& found, uint16_t& kind)
{
    if (!readRecord(dbm, record, qbrc::ReferenceSize)) return false;
    found.reference = fieldText(&record[0], qbrc::PartNumberSize);
    found.model = loadU16(&record[20]);
    kind = loadU16(&record[22]);
    return true;
}

// The areas and entries of a block, in the order the entries are given.
struct Areas {
    CXtraStringPool references, designations;
    std::vector<uint8_t> entries;
};

void addEntry(Areas& areas, const FoundReference& f, bool withModel)
{
    ByteWriter w(areas.entries);
    w.u32(areas.references.Add(f.reference));
    w.u32(f.designated ? areas.designations.Add(f.designation) : 0);
    if (withModel) w.u16(f.model);
    w.u16(f.flag);
}

// Common state of both searches: the selection, the found references and the two areas.
struct Search {
    CBlbxSession& session;
    std::string catalogue, chapter;
    Selection selection;
    uint16_t language = 0;
    bool models = false;
    std::vector<uint8_t> record;

    // The language (0xFFFF is 0); false above 9.
    bool languageKnown(uint16_t languageArgument)
    {
        language = languageArgument == 0xFFFF ? 0 : languageArgument;
        return language <= 9;
    }
    // Selects the database; false with the status set.
    bool select(short& status)
    {
        if (session.SelectDatabase(chapter, &catalogue, &selection)) return true;
        status = session.Status();
        return false;
    }
    FoundReference found(CDbm& dbm, bool& ok, uint16_t& kind)
    {
        FoundReference f;
        ok = readReference(dbm, record, f, kind);
        f.flag = models && f.model != 0 ? 1 : 0;
        return f;
    }
    // The designations of the listed references, from the searched database.
    void designate(CDbm& dbm, std::vector<FoundReference*>& entries)
    {
        for (FoundReference* f : entries) f->designated = readDesignation(dbm, f->reference, language, f->designation);
    }
    // The models of the chapters, the entries and areas, and the block's header start.
    std::vector<uint8_t> finish(std::vector<FoundReference*>& entries, bool withModel, uint16_t tag, size_t headerSize,
                                Areas& areas)
    {
        modelsInChapters(entries);
        for (const FoundReference* f : entries) addEntry(areas, *f, withModel);
        std::vector<uint8_t> block(headerSize, 0);
        storeU16(&block[0], tag);
        storeU16(&block[2], BLBX_BLOCK_VERSION);
        putVersionAndCodes(block, selection.version.first, selection.version.second, selection.version.third,
                           catalogue, chapter);
        return block;
    }
    // Flags the references without a model whose model lies in a visible chapter.
    void modelsInChapters(std::vector<FoundReference*> entries)
    {
        auto missing = [&] {
            return std::any_of(entries.begin(), entries.end(), [](const FoundReference* f) { return f->flag == 0; });
        };
        if (!models || entries.empty() || !chapter.empty() || !missing()) return;
        for (const ChapterEntry& c : session.registry.chapters) {
            uint16_t number;
            std::string name;
            if (c.catalogueCode != catalogue || c.visible != 1 ||
                !session.GetDatabasePath(catalogue, c.chapterCode, number, name) ||
                session.Databases().OpenDatabase(number, name, session.accessMode) != 0)
                continue;
            CDbm& dbm = *session.dbm;
            for (FoundReference* f : entries) {
                FoundReference there;
                uint16_t kind = 0;
                if (f->flag == 0 &&
                    dbm.FindKey(qbrc::ReferenceKey, textKey(f->reference, qbrc::PartNumberSize).data()) == RDM_OKAY &&
                    readReference(dbm, record, there, kind) && kind == 1 && there.model != 0)
                    f->flag = 1;
            }
            if (!missing()) return;
        }
    }
};

// Appends the areas behind the entries, recording their offsets.
void appendAreas(std::vector<uint8_t>& block, const Areas& areas, size_t referenceAt, size_t designationAt)
{
    if (areas.references.Size()) {
        storeU32(&block[referenceAt], uint32_t(block.size()));
        block.insert(block.end(), areas.references.Data(), areas.references.Data() + areas.references.Size());
    }
    if (areas.designations.Size()) {
        storeU32(&block[designationAt], uint32_t(block.size()));
        block.insert(block.end(), areas.designations.Data(), areas.designations.Data() + areas.designations.Size());
    }
}

short searchAround(CBlbxSession& session, const std::string& catalogueCode, const char* chapterCode,
                   const std::string& text, uint16_t languageArgument, uint16_t before, uint16_t after,
                   uint32_t modelRequest, DWORD size, DWORD* outSize, void* target)
{
    Search s{session, catalogueCode, chapterCode ? chapterCode : "", {}, 0, modelRequest != 0, {}};
    short status = 0;
    if (!s.languageKnown(languageArgument)) return LanguageUnknown;
    if (outSize) *outSize = 0;
    if (!s.select(status)) return status;
    CDbm& dbm = *session.dbm;
    const std::vector<uint8_t> key = textKey(text, qbrc::PartNumberSize);
    std::vector<FoundReference> exact, previous, next;
    std::vector<FoundReference*> all;
    {
        CDbReadSnapshot snapshot(dbm);
        bool ok = false;
        uint16_t kind = 0;
        if (dbm.FindKey(qbrc::ReferenceKey, key.data()) == RDM_OKAY) {
            FoundReference f = s.found(dbm, ok, kind);
            if (ok && kind == 1) exact.push_back(f);
        }
        previous.reserve(before);
        for (int st = before ? dbm.PrevKey(qbrc::ReferenceKey) : 1; st == RDM_OKAY && previous.size() < before;
             st = dbm.PrevKey(qbrc::ReferenceKey)) {
            FoundReference f = s.found(dbm, ok, kind);
            if (!ok) break;
            if (kind == 1) previous.push_back(f);
        }
        size_t wanted = after;
        if (after == 0xFFFF) {
            // Every following reference that begins with the text.
            wanted = 0;
            dbm.FindKey(qbrc::ReferenceKey, key.data());
            for (int st = dbm.NextKey(qbrc::ReferenceKey); st == RDM_OKAY; st = dbm.NextKey(qbrc::ReferenceKey)) {
                FoundReference f = s.found(dbm, ok, kind);
                if (!ok || (kind == 1 && f.reference.compare(0, text.size(), text) != 0)) break;
                if (kind == 1) ++wanted;
            }
        }
        next.reserve(wanted);
        if (wanted) dbm.FindKey(qbrc::ReferenceKey, key.data());
        for (int st = wanted ? dbm.NextKey(qbrc::ReferenceKey) : 1; st == RDM_OKAY && next.size() < wanted;
             st = dbm.NextKey(qbrc::ReferenceKey)) {
            FoundReference f = s.found(dbm, ok, kind);
            if (!ok) break;
            if (kind == 1) next.push_back(f);
        }
        for (auto* list : {&exact, &previous, &next})
            for (FoundReference& f : *list) all.push_back(&f);
        s.designate(dbm, all);
    }
    Areas areas;
    std::vector<uint8_t> block = s.finish(all, true, 710, 54, areas);
    storeU16(&block[18], s.language);
    storeU16(&block[20], uint16_t(modelRequest));
    storeU16(&block[22], uint16_t(previous.size()));
    storeU16(&block[24], uint16_t(next.size()));
    storeU32(&block[26], areas.references.Size());
    storeU32(&block[30], areas.designations.Size());
    const size_t entryAt = 54;
    if (!exact.empty()) storeU32(&block[34], uint32_t(entryAt));
    if (!previous.empty()) storeU32(&block[38], uint32_t(entryAt + 12 * exact.size()));
    if (!next.empty()) storeU32(&block[42], uint32_t(entryAt + 12 * (exact.size() + previous.size())));
    block.insert(block.end(), areas.entries.begin(), areas.entries.end());
    appendAreas(block, areas, 46, 50);
    return deliverSizedBlock(block, size, outSize, target);
}

// The walk of a pattern search: where it starts, while what holds, and what it takes.
struct PatternPlan {
    bool exactOnly = false;
    std::string start;             // key position; empty: the whole index
    std::string prefix;            // the walk ends at the first reference without it
    std::function<bool(const std::string&)> match;
};

bool planPattern(const std::string& pattern, char wildcard, PatternPlan& plan)
{
    std::vector<size_t> at;
    for (size_t i = 0; i < pattern.size(); ++i)
        if (pattern[i] == wildcard) at.push_back(i);
    if (pattern.size() >= qbrc::PartNumberSize || at.size() > 2) return false;
    const size_t L = pattern.size();
    if (at.empty()) {
        plan.exactOnly = true;
        plan.start = pattern;
        plan.match = [](const std::string&) { return true; };
    } else if (at.size() == 1 && at[0] == 0) {
        const std::string rest = pattern.substr(1);
        plan.match = [rest](const std::string& r) { return endsWithNoCase(r, rest); };
    } else if (at.size() == 1 && at[0] == L - 1) {
        plan.start = plan.prefix = pattern.substr(0, L - 1);
        plan.match = [](const std::string&) { return true; };
    } else if (at.size() == 1) {
        plan.start = plan.prefix = pattern.substr(0, at[0]);
        const std::string after = pattern.substr(at[0] + 1);
        plan.match = [after](const std::string& r) { return r.find(after) != std::string::npos; };
    } else if (at[0] == 0 && at[1] == L - 1) {
        const std::string middle = lower(pattern.substr(1, L - 2));
        plan.match = [middle](const std::string& r) { return lower(r).find(middle) != std::string::npos; };
    } else if (at[1] == L - 1) {
        plan.start = plan.prefix = pattern.substr(0, at[0]);
        const std::string middle = pattern.substr(at[0] + 1, at[1] - at[0] - 1);
        plan.match = [middle](const std::string& r) { return r.find(middle) != std::string::npos; };
    } else {
        // Other places of two wildcards: each stands for any run of characters.
        plan.start = plan.prefix = pattern.substr(0, at[0]);
        plan.match = [pattern, wildcard](const std::string& r) { return globMatch(r, pattern, wildcard); };
    }
    return true;
}

short searchPattern(CBlbxSession& session, const std::string& catalogueCode, const char* chapterCode, char wildcard,
                    const std::string& pattern, const std::string& first, uint16_t languageArgument,
                    uint32_t modelRequest, DWORD size, DWORD* outSize, void* target)
{
    Search s{session, catalogueCode, chapterCode ? chapterCode : "", {}, 0, modelRequest != 0, {}};
    short status = 0;
    if (!s.languageKnown(languageArgument)) return LanguageUnknown;
    if (!s.select(status)) return status;
    PatternPlan plan;
    if (!planPattern(pattern, wildcard, plan)) return PatternRefused;
    CDbm& dbm = *session.dbm;
    std::vector<FoundReference> taken;
    std::vector<FoundReference*> all;
    {
        CDbReadSnapshot snapshot(dbm);
        // Only references after `first` are taken: a walk starts at the later of the two.
        const std::string start = first > plan.start && !plan.exactOnly ? first : plan.start;
        int st = start.empty() ? dbm.FirstKey(qbrc::ReferenceKey)
                               : dbm.FindKey(qbrc::ReferenceKey, textKey(start, qbrc::PartNumberSize).data());
        if (st > 0 && !plan.exactOnly) st = dbm.NextKey(qbrc::ReferenceKey);
        for (; st == RDM_OKAY && taken.size() < pageLimit; st = dbm.NextKey(qbrc::ReferenceKey)) {
            bool ok = false;
            uint16_t kind = 0;
            FoundReference f = s.found(dbm, ok, kind);
            if (!ok || !startsWithNoCase(f.reference, plan.prefix)) break;
            if (kind == 1 && (first.empty() || f.reference > first) && plan.match(f.reference)) taken.push_back(f);
            if (plan.exactOnly) break;
        }
        for (FoundReference& f : taken) all.push_back(&f);
        s.designate(dbm, all);
    }
    Areas areas;
    std::vector<uint8_t> block = s.finish(all, false, 720, 64, areas);
    block[18] = uint8_t(wildcard);
    std::memcpy(&block[20], pattern.data(), std::min<size_t>(pattern.size(), 17));
    storeU16(&block[38], s.language);
    storeU16(&block[40], modelRequest ? 1 : 0);
    storeU16(&block[42], uint16_t(taken.size()));
    storeU32(&block[44], areas.references.Size());
    storeU32(&block[48], areas.designations.Size());
    if (!taken.empty()) storeU32(&block[52], 64);
    block.insert(block.end(), areas.entries.begin(), areas.entries.end());
    appendAreas(block, areas, 56, 60);
    return deliverSizedBlock(block, size, outSize, target);
}

} // namespace
} // namespace blobex

using namespace blobex;

extern "C" {

BLBX_EXPORT short BLBX_CstrSearchRef(BLBXSESSION session, LPCSTR catalogueCode, LPCSTR chapterCode, LPCSTR reference,
                                     WORD language, WORD before, WORD after, DWORD modelRequest, DWORD size,
                                     DWORD* outSize, void* target)
{
    return runExport(session, "BLBX_CstrSearchRef", Refresh::Yes, [&](CBlbxSession& s) {
        s.SetStatus(searchAround(s, catalogueCode ? catalogueCode : "", chapterCode, reference ? reference : "",
                                 language, before, after, modelRequest, size, outSize, target));
    });
}

BLBX_EXPORT short BLBX_CstrSearchRefPart(BLBXSESSION session, LPCSTR catalogueCode, LPCSTR chapterCode,
                                         LPCSTR wildcard, LPCSTR pattern, LPCSTR first, WORD language,
                                         DWORD modelRequest, DWORD size, DWORD* outSize, void* target)
{
    return runExport(session, "BLBX_CstrSearchRefPart", Refresh::Yes, [&](CBlbxSession& s) {
        s.SetStatus(searchPattern(s, catalogueCode ? catalogueCode : "", chapterCode, wildcard ? wildcard[0] : '*',
                                  pattern ? pattern : "", first ? first : "", language, modelRequest, size, outSize,
                                  target));
    });
}

} // extern "C"
