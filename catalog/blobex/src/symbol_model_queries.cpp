// The symbol model queries: the description of a symbol model (tag 3000) or of a symbol
// model seen from another model (3010), built by CSymbolModelBuilder from the symbol base
// and the maker catalogue it borrows characteristics from, answered from the session's
// symbol model cache when asked again.
#include "blobex/blobex.h"
#include "block_delivery.h"
#include "database_headers.h"
#include "foundation/byte_io.h"
#include "model_cache.h"
#include "model_queries.h"
#include "result_block.h"
#include "symbol_model_builder.h"
#include "symbol_queries.h"
#include "symbol_records.h"

namespace blobex {
namespace {

enum : short { NoCatalogueOfChapter = -7, SymbolNotFound = 3, BuildFailed = -14 };
// Every section but the catalogue's designations: what the plain forms ask for.
constexpr DWORD allSections = 0xFFFFF7FF;

struct SymbolQuery {
    std::string catalogue;
    const char* chapter = nullptr; // null: none
    std::string base;
    SymbolRequest request;
    DWORD sections = allSections;
};

// The query's cache key: its arguments as given, the section after 0 became every
// section. The catalogue code and the parent text (which the 3010 block shows) are part
// of it, so that neither two catalogues nor two parents share a block.
std::string symbolCacheKey(const SymbolQuery& q)
{
    const SymbolRequest& r = q.request;
    return q.catalogue + "@" + (q.chapter ? q.chapter : "(null)") + "@" + q.base + "@" + std::to_string(r.model) +
           "@" + std::to_string(r.second) + "@" + std::to_string(r.visibility) + "@" + std::to_string(r.display) +
           "@" + std::to_string(int32_t(q.sections)) + "@" + r.parentText;
}

short describeSymbolModel(CBlbxSession& session, SymbolQuery q, DWORD size, DWORD* outSize, void* target)
{
    // The section only tells cache entries apart: every block is built in full.
    if (q.sections == 0) q.sections = allSections;
    const std::string key = symbolCacheKey(q);
    CModelCache& cache = symbolModelCache(session);
    if (const std::vector<uint8_t>* cached = cache.Find(key)) return deliverSizedBlock(*cached, size, outSize, target);

    if (outSize) *outSize = 0;
    SymbolRequest& request = q.request;
    if (request.visibility < 1 || request.visibility > 5) request.visibility = 2;
    if (request.display < 1 || request.display > 3) request.display = 2;
    std::string catalogue = q.catalogue;
    const std::string chapter = q.chapter ? q.chapter : "";
    if (catalogue.empty() && !session.CatalogueOf(chapter, catalogue)) return NoCatalogueOfChapter;
    Selection selection;
    if (!session.SelectDatabase(chapter, &catalogue, &selection)) return session.Status();
    const uint16_t catalogueDatabase = session.selectedDatabase;
    const std::string catalogueName = session.selectedDatabaseName;

    std::vector<uint8_t> block(symbolHeaderSize, 0);
    CSymbolModelBuilder builder(*session.dbm, request);
    foundation::storeU16(&block[0], builder.Tag());
    foundation::storeU16(&block[2], BLBX_BLOCK_VERSION);
    putVersionAndCodes(block, selection.version.first, selection.version.second, selection.version.third, catalogue,
                       chapter);
    if (!openSymbolBase(session, catalogue, chapter, q.base)) return session.Status();
    std::vector<uint8_t> codes;
    putCode(codes, q.base);
    std::copy(codes.begin(), codes.end(), block.begin() + 18);
    {
        CDbReadSnapshot snapshot(*session.dbm);
        const std::string kind = readParameter(*session.dbm, qbrs::KindParameter);
        if (kind.size() == 1) block[22] = uint8_t(kind[0]);
        if (request.model != 0 && !builder.FindModel()) return SymbolNotFound;
        if (!builder.Build()) return BuildFailed;
    }
    if (session.Databases().OpenDatabase(catalogueDatabase, catalogueName, session.accessMode) != 0)
        return SymbolBaseNotOpened;
    {
        CDbReadSnapshot snapshot(*session.dbm);
        builder.ReadBorrowed(*session.dbm);
    }
    builder.Write(block);
    const short status = deliverSizedBlock(block, size, outSize, target);
    if (status == 0)
        cache.Store(key, "symbol@" + catalogue + "@" + chapter + "@" + q.base + "@" + std::to_string(request.model),
                    block);
    return status;
}

short symbolExport(BLBXSESSION handle, const char* name, LPCSTR catalogue, LPCSTR chapter, LPCSTR base,
                   const SymbolRequest& request, DWORD sections, DWORD size, DWORD* outSize, void* target)
{
    SymbolQuery query;
    query.catalogue = catalogue ? catalogue : "";
    query.chapter = chapter;
    query.base = base ? base : "";
    query.request = request;
    query.sections = sections;
    return runDescriptionExport(handle, name, [&](CBlbxSession& session) {
        return describeSymbolModel(session, query, size, outSize, target);
    });
}

} // namespace
} // namespace blobex

using namespace blobex;

extern "C" {

BLBX_EXPORT short BLBX_SymbGetEpmbyBloc(BLBXSESSION session, LPCSTR catalogue, LPCSTR chapter, LPCSTR base,
                                        WORD model, WORD visibility, DWORD sections, DWORD size, DWORD* outSize,
                                        void* target)
{
    SymbolRequest request;
    request.model = model;
    request.second = model;
    request.visibility = visibility;
    return symbolExport(session, "BLBX_CstrGetSymbEpm", catalogue, chapter, base, request, sections, size, outSize,
                        target);
}

BLBX_EXPORT short BLBX_SymbGetEpm(BLBXSESSION session, LPCSTR catalogue, LPCSTR chapter, LPCSTR base, WORD model,
                                  WORD visibility, DWORD size, DWORD* outSize, void* target)
{
    return BLBX_SymbGetEpmbyBloc(session, catalogue, chapter, base, model, visibility, allSections, size, outSize,
                                 target);
}

BLBX_EXPORT short BLBX_SymbGetAcmbyBloc(BLBXSESSION session, LPCSTR catalogue, LPCSTR chapter, LPCSTR base,
                                        WORD model, LPCSTR parentText, WORD second, WORD visibility, WORD display,
                                        DWORD sections, DWORD size, DWORD* outSize, void* target)
{
    SymbolRequest request;
    request.model = model;
    request.second = second;
    request.parentText = parentText ? parentText : "";
    request.visibility = visibility;
    request.display = display;
    return symbolExport(session, "BLBX_CstrGetSymbAcm", catalogue, chapter, base, request, sections, size, outSize,
                        target);
}

BLBX_EXPORT short BLBX_SymbGetAcm(BLBXSESSION session, LPCSTR catalogue, LPCSTR chapter, LPCSTR base, WORD model,
                                  LPCSTR parentText, WORD second, WORD visibility, WORD display, DWORD size,
                                  DWORD* outSize, void* target)
{
    return BLBX_SymbGetAcmbyBloc(session, catalogue, chapter, base, model, parentText, second, visibility, display,
                                 allSections, size, outSize, target);
}

} // extern "C"
