// The script player: a test stands in for a person at the program's windows. Switched on
// by the setting BUSPLAN_SCRIPT (a script file, script_steps.h), it plays its steps from
// the thread's idle hook, so each step runs while the program waits for input, and input
// goes through the input driver as a person's would. Every wait has a time limit; each
// step is logged, and a step that cannot be done within its limit ends the process with
// status 3 after logging what was on the screen.
#pragma once

#include "script_hand.h"
#include "script_steps.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace user32 {

class ScriptPlayer {
public:
    using Report = std::function<void(const std::string& line)>;

    // `log` gets one line a step; `fail` gets the failure and must not return into the
    // script (the process's player ends the process; a test's records and stops).
    ScriptPlayer(std::vector<ScriptStep> steps, Report log, Report fail);
    // Plays from this thread's idle hook; the hook goes back to the one before at the end.
    void start();
    bool finished() const { return next_ >= steps_.size(); }
    bool failed() const { return failed_; }

private:
    // Partly: some of the step's input is given, the rest at the next idle time. Refused:
    // the step cannot be done at all (the display's server refused its input).
    enum class Outcome { Waiting, Done, Acted, Partly, Refused };
    static void onIdle(void* self);
    void idle();
    Outcome play(const ScriptStep& step, std::string& why);
    Outcome playInput(const ScriptStep& step, std::string& why);
    Outcome playDialog(const ScriptStep& step, std::string& why);
    Outcome playDrag(HWND in, const ScriptStep& step, std::string& why);
    Outcome playClick(HWND in, const ScriptStep& step, std::string& why);
    // Acted when the hand gave the input, Refused with its reason when it could not.
    Outcome given(bool handGaveIt, std::string& why);
    void stop();
    void failStep(const ScriptStep& step, const std::string& what);

    std::vector<ScriptStep> steps_;
    ScriptHand hand_;
    Report log_, fail_;
    size_t next_ = 0;
    bool running_ = false, failed_ = false, stepStarted_ = false, installed_ = false;
    std::chrono::steady_clock::time_point deadline_{};
    std::chrono::milliseconds limit_{20000};
    HWND current_ = nullptr;
    int dragPart_ = 0;  // the next part of a drag under way
    POINT dragFrom_{}, dragTo_{};
    void (*previousHook_)(void*) = nullptr;
    void* previousContext_ = nullptr;
};

// Starts the player BUSPLAN_SCRIPT names on the calling thread, once in the process (the
// first thread with windows that waits for input); does nothing without the setting.
void startScriptFromSettings();

} // namespace user32
