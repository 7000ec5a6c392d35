// The script player's run: one step after another from the idle hook, input through the
// input driver, waits checked at each idle call against their time limit.
#include "script_player.h"

#include "script_windows.h"
#include "standard_error.h"
#include "timers.h"
#include "window_manager.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace user32 {
namespace {

// edt1 of the common dialogs: the file name field.
constexpr int kFileNameField = 0x480;

bool fileExists(const std::string& path) {
    struct stat s{};
    return ::stat(path.c_str(), &s) == 0;
}

// The target's screen point, written aside and renamed so that a reader sees it whole.
bool tellPoint(const std::string& path, POINT p) {
    std::string aside = path + ".part" + std::to_string(getpid());
    FILE* f = std::fopen(aside.c_str(), "w");
    if (!f) return false;
    bool ok = std::fprintf(f, "%ld %ld\n", long(p.x), long(p.y)) > 0;
    ok = std::fclose(f) == 0 && ok;
    if (ok && std::rename(aside.c_str(), path.c_str()) == 0) return true;
    std::remove(aside.c_str());
    return false;
}

// The dialog that is up: the active window when it is a dialog.
HWND activeDialog() {
    HWND active = GetActiveWindow();
    char name[16] = {};
    if (!active || !GetClassName(active, name, sizeof name) || std::string(name) != "#32770") return nullptr;
    return active;
}

void writeLog(const std::string& line) { writeStandardError("script: " + line + "\n"); }

} // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptStep> steps, Report log, Report fail)
    : steps_(std::move(steps)), log_(std::move(log)), fail_(std::move(fail)) {}

void ScriptPlayer::start() {
    previousHook_ = onIdle;
    previousContext_ = this;
    exchangeIdleHook(previousHook_, previousContext_);
    installed_ = true;
}

void ScriptPlayer::onIdle(void* self) { static_cast<ScriptPlayer*>(self)->idle(); }

void ScriptPlayer::stop() {
    if (installed_) exchangeIdleHook(previousHook_, previousContext_);
    installed_ = false;
}

void ScriptPlayer::idle() {
    if (running_ || failed_) return; // a step's own calls reached a loop: not a new step
    running_ = true;
    while (next_ < steps_.size()) {
        const ScriptStep& step = steps_[next_];
        auto now = std::chrono::steady_clock::now();
        if (!stepStarted_) {
            stepStarted_ = true;
            deadline_ = now + limit_;
        }
        std::string why;
        Outcome outcome = play(step, why);
        if (outcome == Outcome::Refused) {
            failStep(step, why);
            return;
        }
        if (outcome == Outcome::Waiting) {
            if (now >= deadline_) {
                failStep(step, "not done within " + std::to_string(limit_.count()) + " ms: " + why);
                return;
            }
            waitBrieflyForInput(5);
            break;
        }
        // Part of the step's input given: the program takes it before the step goes on.
        if (outcome == Outcome::Partly) break;
        log_("line " + std::to_string(step.lineNumber) + ": " + step.source);
        ++next_;
        stepStarted_ = false;
        if (outcome == Outcome::Acted) break; // the program takes the input before the next step
    }
    if (finished()) {
        log_("done");
        stop();
    }
    running_ = false;
}

void ScriptPlayer::failStep(const ScriptStep& step, const std::string& what) {
    failed_ = true;
    stop();
    running_ = false;
    fail_("line " + std::to_string(step.lineNumber) + ": " + step.source + ": " + what + " (" + describeScriptScreen() +
          ")");
}

ScriptPlayer::Outcome ScriptPlayer::given(bool handGaveIt, std::string& why) {
    if (handGaveIt) return Outcome::Acted;
    why = hand_.why;
    return Outcome::Refused;
}

ScriptPlayer::Outcome ScriptPlayer::play(const ScriptStep& step, std::string& why) {
    if (current_ && !IsWindow(current_)) current_ = nullptr;
    switch (step.action) {
    case ScriptAction::Limit: limit_ = std::chrono::milliseconds(step.number); return Outcome::Done;
    case ScriptAction::Input:
        if (hand_.throughServer(step.throughServer)) return Outcome::Done;
        why = hand_.why;
        return Outcome::Refused;
    case ScriptAction::WaitWindow:
        if (HWND w = findScriptWindow(step.byClass, step.text)) {
            current_ = w;
            return Outcome::Done;
        }
        why = "no such window";
        return Outcome::Waiting;
    case ScriptAction::WaitGone:
        why = "the window is still there";
        return findScriptWindow(step.byClass, step.text) ? Outcome::Waiting : Outcome::Done;
    case ScriptAction::WaitFile:
        why = "no such file";
        return fileExists(step.text) ? Outcome::Done : Outcome::Waiting;
    case ScriptAction::WaitText:
    case ScriptAction::WaitLine: {
        HWND w = scriptTargetWindow(current_ ? current_ : GetActiveWindow(), step.target);
        if (!w) {
            why = "no such control";
            return Outcome::Waiting;
        }
        std::vector<std::string> texts =
            step.action == ScriptAction::WaitText ? std::vector<std::string>{scriptWindowText(w)} : scriptListLines(w);
        for (const std::string& t : texts)
            if (t.find(step.text) != std::string::npos) return Outcome::Done;
        why = "the text is not there";
        if (step.action == ScriptAction::WaitLine && scriptListHasNoTexts(w))
            why += ": the list draws its lines and keeps no texts";
        for (const std::string& t : texts) why += " | " + t;
        return Outcome::Waiting;
    }
    case ScriptAction::Answer:
    case ScriptAction::File: return playDialog(step, why);
    default: return playInput(step, why);
    }
}

// A drag is given a part at a time, the press, each move, the release, and the program
// takes each part before the next: a window that takes the capture while the mouse moves
// then gets the rest, as under a hand (the input driver picks a message's window when the
// input comes, so parts given at once would all go where the mouse was).
ScriptPlayer::Outcome ScriptPlayer::playDrag(HWND in, const ScriptStep& step, std::string& why) {
    constexpr int kMoves = 4; // moves in between, as a hand would give
    if (dragPart_ == 0) {
        if (!scriptTargetPoint(in, step.target, dragFrom_, why) || !scriptTargetPoint(in, step.to, dragTo_, why))
            return Outcome::Waiting;
        if (!hand_.press(Win32MouseButton::Left, dragFrom_)) return given(false, why);
    } else if (dragPart_ <= kMoves) {
        const POINT at{dragFrom_.x + (dragTo_.x - dragFrom_.x) * dragPart_ / kMoves,
                       dragFrom_.y + (dragTo_.y - dragFrom_.y) * dragPart_ / kMoves};
        if (!hand_.move(at)) return given(false, why);
    } else {
        dragPart_ = 0;
        return given(hand_.release(Win32MouseButton::Left, dragTo_), why);
    }
    ++dragPart_;
    return Outcome::Partly;
}

ScriptPlayer::Outcome ScriptPlayer::playClick(HWND in, const ScriptStep& step, std::string& why) {
    POINT at{};
    if (!scriptTargetPoint(in, step.target, at, why)) return Outcome::Waiting;
    const Win32MouseButton button =
        step.action == ScriptAction::RightClick ? Win32MouseButton::Right : Win32MouseButton::Left;
    bool gave = hand_.click(button, at);
    if (gave && step.action == ScriptAction::DoubleClick) gave = hand_.click(button, at);
    return given(gave, why);
}

ScriptPlayer::Outcome ScriptPlayer::playInput(const ScriptStep& step, std::string& why) {
    HWND in = current_ ? current_ : GetActiveWindow();
    POINT at{};
    switch (step.action) {
    case ScriptAction::Click:
    case ScriptAction::DoubleClick:
    case ScriptAction::RightClick: return playClick(in, step, why);
    case ScriptAction::Drag: return playDrag(in, step, why);
    case ScriptAction::Key: return given(hand_.key(step.key, step.modifiers), why);
    case ScriptAction::Text: return given(hand_.type(step.text), why);
    case ScriptAction::Menu: {
        HWND top = in ? GetAncestor(in, GA_ROOT) : nullptr;
        if (!top) {
            why = "no window to send the command to";
            return Outcome::Waiting;
        }
        PostMessage(top, WM_COMMAND, MAKEWPARAM(step.number, 0), 0);
        return Outcome::Acted;
    }
    case ScriptAction::Capture: {
        HWND top = in ? GetAncestor(in, GA_ROOT) : nullptr;
        if (top && win32CaptureWindow(top, step.text.c_str())) return Outcome::Done;
        why = top ? "the capture could not be written" : "no window to capture";
        return Outcome::Waiting;
    }
    case ScriptAction::Tell:
        if (!scriptTargetPoint(in, step.target, at, why)) return Outcome::Waiting;
        if (tellPoint(step.text, at)) return Outcome::Done;
        why = "the point could not be written";
        return Outcome::Waiting;
    default: return Outcome::Done;
    }
}

// A button of the dialog that is up, or the file name typed into a common dialog and OK.
ScriptPlayer::Outcome ScriptPlayer::playDialog(const ScriptStep& step, std::string& why) {
    HWND dialog = activeDialog();
    int buttonId = step.action == ScriptAction::File ? IDOK : step.number;
    HWND button = dialog ? findScriptControl(dialog, buttonId) : nullptr;
    HWND field = dialog && step.action == ScriptAction::File ? findScriptControl(dialog, kFileNameField) : nullptr;
    if (!button || (step.action == ScriptAction::File && !field)) {
        why = step.action == ScriptAction::File ? "no file dialog is up" : "no dialog with that button is up";
        return Outcome::Waiting;
    }
    log_("dialog \"" + scriptWindowText(dialog) + "\": " + describeScriptScreen());
    POINT p{}, ok{};
    if (!scriptTargetPoint(button, ScriptTarget{}, ok, why)) return Outcome::Waiting;
    if (field) {
        if (!scriptTargetPoint(field, ScriptTarget{}, p, why)) return Outcome::Waiting;
        if (!hand_.click(Win32MouseButton::Left, p) || !hand_.key(VK_HOME, 0) ||
            !hand_.key(VK_END, kScriptShift) || !hand_.type(step.text))
            return given(false, why);
    }
    return given(hand_.click(Win32MouseButton::Left, ok), why);
}

void startScriptFromSettings() {
    static std::atomic<bool> tried{false};
    const char* path = std::getenv("BUSPLAN_SCRIPT");
    if (!path || !*path || tried.exchange(true)) return;
    auto failNow = [](const std::string& why) {
        writeLog("FAILED " + why);
        std::_Exit(3);
    };
    int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    struct stat s{};
    if (fd < 0 || ::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode) || size_t(s.st_size) > kScriptMaxBytes) {
        if (fd >= 0) ::close(fd);
        failNow(std::string("cannot read the script ") + path + " (missing, not a file or over 1 MB)");
    }
    std::string text(size_t(s.st_size), '\0');
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::read(fd, text.data() + done, text.size() - done);
        if (n <= 0) break;
        done += size_t(n);
    }
    ::close(fd);
    text.resize(done);
    ScriptReading reading = readScript(text);
    if (!reading.error.empty()) failNow(std::string(path) + ": " + reading.error);
    writeLog(std::string("playing ") + path + " (" + std::to_string(reading.steps.size()) + " steps)");
    // The process's player lives as long as the process.
    static std::unique_ptr<ScriptPlayer> player;
    player = std::make_unique<ScriptPlayer>(std::move(reading.steps), writeLog, failNow);
    player->start();
}

} // namespace user32
