// What the engine's tests share: a scratch folder of the test's own, the test host, message
// boxes answered and recorded, and monitors created on written grammars and destroyed at
// the end.
#pragma once

#include "dlgwatch/dlgwatch.h"
#include "dlgwatch_testhost/test_guards.h"
#include "dlgwatch_testhost/test_host.h"
#include "grammar_bytes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace dlgwatch_tests {

using dlgwatch_testhost::cancelUnexpectedDialog;
using dlgwatch_testhost::messageBoxes;
using dlgwatch_testhost::MessageBoxSeen;
using dlgwatch_testhost::recordMessageBox;

class MonitorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitDlgwatchDll();
        win32SetIdleHook(cancelUnexpectedDialog, nullptr);
        messageBoxes().clear();
        previousHook_ = win32SetMessageBoxHook(recordMessageBox);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        scratch_ = std::filesystem::path(::testing::TempDir()) / "scratch" /
                   (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(scratch_);
        std::filesystem::create_directories(scratch_);
    }
    void TearDown() override
    {
        for (CMoniteur* m : monitors_) MO_DetruireMoniteur(m);
        win32SetMessageBoxHook(previousHook_);
        win32SetIdleHook(nullptr, nullptr);
    }

    std::string scratch(const std::string& name) const { return (scratch_ / name).string(); }

    // Writes the grammar to the scratch folder and creates a monitor on it.
    CMoniteur* load(const grammar_bytes::Grammar& g, bool debug = false, const std::string& name = "test.d32")
    {
        grammar_bytes::save(scratch(name), grammar_bytes::write(g));
        return track(host.createMonitor(scratch(name), debug));
    }
    CMoniteur* track(CMoniteur* m)
    {
        monitors_.push_back(m);
        return m;
    }
    // The host's calls without the initialisation.
    std::vector<std::string> callsAfterStart() const
    {
        std::vector<std::string> names;
        for (const std::string& n : host.callNames())
            if (n != "__Initialise") names.push_back(n);
        return names;
    }

    dlgwatch_testhost::TestHost host;
    std::vector<CMoniteur*> monitors_;

private:
    std::filesystem::path scratch_;
    MessageBoxHook previousHook_ = nullptr;
};

} // namespace dlgwatch_tests
