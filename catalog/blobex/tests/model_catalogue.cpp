// The model queries' test catalogue (see model_catalogue.h).
#include "model_catalogue.h"

#include <cstdlib>

#include "foundation/byte_io.h"
#include "sample_models.h"

namespace blobextest {

void ModelCatalogue::SetUp()
{
    session = beginSession(install.path());
    ConnectBlock block;
    block.catalogue(1, install.folder("asi"));
    block.catalogue(4, install.folder("norm"));
    ASSERT_EQ(connect(session, block), 0);
}

void ModelCatalogue::TearDown() { BLBX_End(&session); }

void ModelCatalogue::connectAddon()
{
    std::string error;
    ASSERT_TRUE(blobexsamples::buildSampleAddon({BLOBEX_SAMPLE_DATA, BLOBEX_SCHEMA_DIR, BLOBEX_ARTICLE_SCHEMA},
                                                install.path(), error))
        << error;
    ConnectBlock block;
    block.addOn("ASI", "", 0);
    ASSERT_EQ(connect(session, block), 0);
}

std::vector<uint8_t> ModelCatalogue::describe(uint16_t parent, uint16_t model, uint32_t sections, short* status,
                                              uint16_t visibility, const char* parentText)
{
    void* block = nullptr;
    DWORD size = 0;
    const short result = BLBX_CstrGetAcmbyBloc(session, "ASI", nullptr, parent, parentText, model, visibility, 2,
                                               sections, BLBX_ALLOCATE, &size, &block);
    if (status) *status = result;
    else EXPECT_EQ(result, 0);
    std::vector<uint8_t> bytes;
    if (block) bytes.assign(static_cast<uint8_t*>(block), static_cast<uint8_t*>(block) + size);
    BLBX_MemDelResPtr(block);
    return bytes;
}

uint16_t word(const std::vector<uint8_t>& block, size_t at)
{
    return at + 2 <= block.size() ? foundation::loadU16(&block[at]) : 0xDEAD;
}
uint32_t dword(const std::vector<uint8_t>& block, size_t at)
{
    return at + 4 <= block.size() ? foundation::loadU32(&block[at]) : 0xDEADBEEF;
}

} // namespace blobextest
