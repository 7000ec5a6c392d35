// The fixture other libraries' tests use to drive their code through a real monitor (the
// drawing documents' gestures, say): the engine's library set up, the guards of
// test_guards.h, the recording test host, a scratch folder of the test's own, and a
// monitor whose current tool is an event tool (event_tool_monitor.h).
#pragma once

#include "dlgwatch/dlgwatch.h"
#include "dlgwatch_testhost/event_tool_monitor.h"
#include "dlgwatch_testhost/test_guards.h"
#include "dlgwatch_testhost/test_host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace dlgwatch_testhost {

class EventToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitDlgwatchDll();
        guards_.emplace();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        scratch_ = std::filesystem::path(::testing::TempDir()) /
                   (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(scratch_);
        std::filesystem::create_directories(scratch_);
        eventTool_ = std::make_unique<EventToolMonitor>(host, scratch_.string());
        ASSERT_TRUE(eventTool_->ok()) << "the event tool's monitor";
    }
    void TearDown() override
    {
        eventTool_.reset();
        guards_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(scratch_, ignored);
    }

    // A path in the test's own scratch folder.
    std::string scratch(const std::string& name) const { return (scratch_ / name).string(); }

    TestHost host;

private:
    std::optional<TestGuards> guards_;
    std::unique_ptr<EventToolMonitor> eventTool_;
    std::filesystem::path scratch_;
};

} // namespace dlgwatch_testhost
