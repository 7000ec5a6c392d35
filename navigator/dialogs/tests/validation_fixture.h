// The fixture of the validation dialog's tests: the satellite library, a settings file of
// the test's own, results of plain references and of configured products, and modal runs
// driven step by step while the dialog's loop waits (message boxes recorded and answered,
// the desktop's opener recorded instead of started).
#pragma once

#include "cnavi/configur.h"
#include "cnavi/list_result.h"
#include "cnavi/result.h"

#include "satellite_fixture.h"

#include <win32/msgbox.h>
#include <win32/shellapi.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace navtest {

struct PartLine {
    const char* code;
    const char* designation;
    LONG quantity;
};

// A request with `models` product models (the first named `modelName`) and the part lines.
inline CRequete* MakeRequest(const std::vector<PartLine>& parts, int models = 0, const char* modelName = "")
{
    auto* request = new CRequete(FALSE);
    short counts[8] = {0, 0, short(models), 0, 0, short(parts.size()), 0, 0};
    request->SetCounts(counts);
    request->AllocateLists();
    std::strcpy(request->GetModelBlock()->catCode, "ASI");
    std::strcpy(request->GetModelBlock()->groupCode, "SE");
    if (models > 0) std::strncpy(request->GetModel(0)->name, modelName, sizeof request->GetModel(0)->name - 1);
    for (size_t i = 0; i < parts.size(); ++i) {
        CatxRefEntry* part = request->GetPartModel(int(i));
        std::strncpy(part->code, parts[i].code, sizeof part->code - 1);
        std::strncpy(part->designation, parts[i].designation, sizeof part->designation - 1);
        part->globalQuantity = parts[i].quantity;
        part->type = QREQ_REF_COMMERCIAL;
    }
    return request;
}

inline CResult* MakeResult(const std::vector<PartLine>& parts, int models = 0, const char* modelName = "")
{
    auto* result = new CResult;
    result->SetRequest(MakeRequest(parts, models, modelName));
    return result;
}

// Message boxes of one test: their texts in order, answered with `answer`.
struct MessageBoxes {
    static std::vector<std::string>& texts()
    {
        static std::vector<std::string> shown;
        return shown;
    }
    MessageBoxes()
    {
        texts().clear();
        win32SetMessageBoxHook([](HWND, LPCSTR text, LPCSTR caption, UINT) {
            texts().push_back(std::string(caption != nullptr ? caption : "") + ": " + (text != nullptr ? text : ""));
            return IDOK;
        });
    }
    ~MessageBoxes() { win32SetMessageBoxHook(nullptr); }
};

// The desktop's opener: the argument vectors it was given.
struct Opener {
    static std::vector<std::vector<std::string>>& calls()
    {
        static std::vector<std::vector<std::string>> made;
        return made;
    }
    Opener()
    {
        calls().clear();
        win32SetOpenerHook([](int argc, const char* const* argv) {
            calls().emplace_back(argv, argv + argc);
            return 0;
        });
    }
    ~Opener() { win32SetOpenerHook(nullptr); }
};

class DialogFixture : public SatelliteFixture {
protected:
    void SetUp() override
    {
        SatelliteFixture::SetUp();
        folder = ::testing::TempDir() + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        ::CreateDirectory(folder.c_str(), nullptr);
        ini = folder + "CNAVI.INI";
        writeSettings("");
    }
    void writeSettings(const std::string& text)
    {
        std::ofstream(ini) << text;
        settings.SetIniFile(ini.c_str());
    }
    // Runs `run` (a modal run) with the steps played one at a time while its loop waits;
    // after the last step the dialog is cancelled with `cancel`.
    template <typename Run>
    auto drive(std::vector<std::function<void()>> steps, std::function<void()> cancel, Run run)
    {
        struct Script {
            std::vector<std::function<void()>> steps;
            std::function<void()> cancel;
            size_t next = 0;
        } script{std::move(steps), std::move(cancel)};
        win32SetIdleHook(
            [](void* p) {
                auto* s = static_cast<Script*>(p);
                if (s->next < s->steps.size()) s->steps[s->next++]();
                else if (s->cancel) s->cancel();
            },
            &script);
        auto answer = run();
        win32SetIdleHook(nullptr, nullptr);
        EXPECT_EQ(script.next, script.steps.size()) << "every step ran";
        return answer;
    }

    std::string folder;
    std::string ini;
    CConfigur settings;
};

} // namespace navtest
