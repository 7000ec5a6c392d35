// A session on the sample installation with the maker catalogue ASI connected (its symbol
// base SYM with it), and a model chain prepared on it from a state the test fills.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "blobex_fixture.h"
#include "model_fixture.h"

namespace moddsp_test {

// The codes of a command list, "code@target" where a command has a target.
std::string codes(const CListeCommandes& l);

// Begins a session on the installation with ASI connected, and sets the builder's header
// for the rule-program model 15.
void beginSampleSession(blobextest::SampleInstallation& install, BLBXSESSION& session, StateBuilder& builder);

class SampleCatalogue : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Copies the builder's state into the chain.
    void prepare();

    blobextest::SampleInstallation install;
    BLBXSESSION session = 0;
    StateBuilder builder;
    CExtModelSession chain;
};

} // namespace moddsp_test
