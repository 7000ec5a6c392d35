// The choice guide's tests over the fakes of fake_tables.h: a fixture that puts them in the
// call tables for the test's life.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_tables.h"

namespace modlnk_test {

// A packed record's field read by value: assertions bind references, which a packed
// field's address may not carry.
template <class T> T copyOf(T value) { return value; }

// Puts the fakes in the choice guide's tables for the test's life, with a fresh script,
// and puts the loaded tables back after.
class ChainFakes : public ::testing::Test {
protected:
    ChainFakes();
    ~ChainFakes() override;
    // Ends every session the test opened.
    void TearDown() override;
    // A request whose model logic type is `logic`.
    Requete* request(WORD logic = 1);
    // The log since the last call, and cleared.
    std::string takeLog();

    static constexpr BLBXSESSION kSession = 0x4711;

private:
    modlnk::IhmCalls savedIhm_;
    modlnk::ModdspCalls savedModdsp_;
    std::vector<Requete*> requests_;
};

} // namespace modlnk_test
