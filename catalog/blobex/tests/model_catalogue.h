// The sample installation with the maker catalogue ASI and the standard catalogue NRM
// connected, a session on it, and the model queries' blocks fetched into vectors.
#pragma once

#include "blobex_fixture.h"

namespace blobextest {

class ModelCatalogue : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Connects the catalogue's add-on (built into the installation first).
    void connectAddon();

    // A description through BLBX_CstrGetAcmbyBloc into a new block; empty on failure
    // with the status in `status`.
    std::vector<uint8_t> describe(uint16_t parent, uint16_t model, uint32_t sections = 0xFFFFFFFF,
                                  short* status = nullptr, uint16_t visibility = 2, const char* parentText = "");

    SampleInstallation install;
    BLBXSESSION session = 0;
};

uint16_t word(const std::vector<uint8_t>& block, size_t at);
uint32_t dword(const std::vector<uint8_t>& block, size_t at);

} // namespace blobextest
