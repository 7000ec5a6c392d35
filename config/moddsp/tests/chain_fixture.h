// A chain over the sample catalogue: a catalogue session connected to the sample maker
// catalogue, a state for its rule-program model, and readers of the result record.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "blobex_fixture.h"
#include "model_fixture.h"
#include "moddsp/moddsp.h"

namespace moddsp_test {

class SampleChain : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    ExtModelState state() { return builder.state(); }
    // "hierarchy:id" of each product-model record, one a line; and the like for the others.
    static std::string models(const ExtModelResult& r);
    static std::string caracts(const ExtModelResult& r);
    static std::string accs(const ExtModelResult& r);
    static std::string refs(const ExtModelResult& r);

    blobextest::SampleInstallation install;
    BLBXSESSION session = 0;
    StateBuilder builder;
};

} // namespace moddsp_test
