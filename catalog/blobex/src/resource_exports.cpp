// The session's resource table: loaded from the section "BLBX" of a resource file, handed
// out and replaced as string blocks, and kept as the designation block.
#include <windows.h>

#include "blobex/blobex.h"
#include "dbm.h"
#include "export_frame.h"
#include "key_text_table.h"
#include "block_delivery.h"
#include "block_fields.h"
#include "catalogue_records.h"
#include "result_block.h"

using namespace blobex;

namespace {

// The table a session without a loaded resource file works on: an empty one, made on
// first use, so that a string block can be read into it and handed out again.
KeyTextTable& resourceTableOf(CBlbxSession& session)
{
    if (!session.resourceTable) session.resourceTable = std::make_unique<CFileConfig>("", "BLBX");
    return session.resourceTable->Table();
}

} // namespace

extern "C" {

BLBX_EXPORT short BLBX_SetResource(BLBXSESSION handle, LPCSTR path)
{
    return runExport(handle, "BLBX_SetResource", Refresh::No, [&](CBlbxSession& session) {
        if (!path || GetFileAttributes(path) == INVALID_FILE_ATTRIBUTES) return session.SetStatus(-3);
        session.Databases().CloseAll();
        session.resourceTable = std::make_unique<CFileConfig>(path, "BLBX");
        session.resourceFile = path;
        session.designationBlock = CStringBlock::Build(session.resourceTable->Table());
    });
}

BLBX_EXPORT short BLBX_GetDesignation(BLBXSESSION handle, void** block)
{
    return runExport(handle, "BLBX_GetDesignation", Refresh::Yes, [&](CBlbxSession& session) {
        if (block) *block = session.designationBlock.empty() ? nullptr : session.designationBlock.data();
    });
}

BLBX_EXPORT short BLBX_GetString(BLBXSESSION handle, DWORD limit, DWORD* outSize, void* target)
{
    return runExport(handle, "BLBX_GetString", Refresh::Yes, [&](CBlbxSession& session) {
        const std::vector<uint8_t> block = CStringBlock::Build(resourceTableOf(session));
        if (outSize) *outSize = DWORD(block.size());
        if (block.empty()) return;
        if (limit != BLBX_ALLOCATE && limit < block.size()) return session.SetStatus(-9);
        session.SetStatus(deliverBlock(block, block.size(), limit, target));
    });
}

BLBX_EXPORT short BLBX_SetString(BLBXSESSION handle, const void* block)
{
    return runExport(handle, "BLBX_SetString", Refresh::Yes, [&](CBlbxSession& session) {
        // A block of another kind is ignored, as the caller expects.
        if (block)
            CStringBlock::Read(static_cast<const uint8_t*>(block), callerBlockBytes(block), resourceTableOf(session));
    });
}

} // extern "C"
