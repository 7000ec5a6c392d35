// The reader of test scripts: words, quoted texts, targets, key names and dialog
// answers, each checked; a script that does not read whole is refused with the line and
// what was wrong, so that a test never plays half a script.
#include "script_steps.h"

#include "win32/msgbox.h"
#include "win32/user.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <strings.h>

namespace user32 {
namespace {

// The words of one line; a quoted word keeps its blanks and may hold "" for a quote.
bool splitWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#') break;
        std::string word;
        if (c == '"') {
            bool closed = false;
            for (++i; i < line.size(); ++i) {
                if (line[i] != '"') {
                    word += line[i];
                } else if (i + 1 < line.size() && line[i + 1] == '"') {
                    word += '"';
                    ++i;
                } else {
                    closed = true;
                    ++i;
                    break;
                }
            }
            if (!closed) {
                error = "unclosed quote";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        words.push_back(word);
    }
    return true;
}

bool readNumber(const std::string& word, int low, int high, int& out) {
    if (word.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(word.c_str(), &end, 0);
    if (errno || *end || v < low || v > high) return false;
    out = int(v);
    return true;
}

struct Words {
    const std::vector<std::string>& list;
    size_t at = 1;
    std::string error;
    bool done() const { return at >= list.size(); }
    bool next(const char* what, std::string& out) {
        if (done()) {
            error = std::string("missing ") + what;
            return false;
        }
        out = list[at++];
        return true;
    }
    bool number(const char* what, int low, int high, int& out) {
        std::string w;
        if (!next(what, w)) return false;
        if (readNumber(w, low, high, out)) return true;
        error = std::string("bad ") + what + " \"" + w + "\"";
        return false;
    }
    bool is(const char* word) const { return !done() && !strcasecmp(list[at].c_str(), word); }
};

// bar "TEXT" | menu "TEXT" alone; else id N or caption "TEXT", line L or item "TEXT", point
// X Y, in that order, each optional.
bool readTarget(Words& w, ScriptTarget& t) {
    if (w.is("bar") || w.is("menu")) {
        std::string& text = w.is("bar") ? t.barItem : t.menuItem;
        ++w.at;
        return w.next("menu item", text);
    }
    if (w.is("id")) {
        ++w.at;
        if (!w.number("control id", 0, 0xFFFF, t.controlId)) return false;
    } else if (w.is("caption")) {
        ++w.at;
        if (!w.next("control text", t.caption)) return false;
    }
    if (w.is("line")) {
        ++w.at;
        if (!w.number("line", 0, 1 << 20, t.line)) return false;
    } else if (w.is("item")) {
        ++w.at;
        if (!w.next("item text", t.item)) return false;
    }
    if (w.is("point")) {
        ++w.at;
        int x = 0, y = 0;
        if (!w.number("x", -32768, 32767, x) || !w.number("y", -32768, 32767, y)) return false;
        t.hasPoint = true;
        t.point = POINT{x, y};
    }
    return true;
}

struct KeyName {
    const char* name;
    UINT vk;
};
const KeyName kKeyNames[] = {
    {"enter", VK_RETURN}, {"escape", VK_ESCAPE}, {"tab", VK_TAB},       {"space", VK_SPACE},
    {"backspace", VK_BACK}, {"delete", VK_DELETE}, {"insert", VK_INSERT}, {"home", VK_HOME},
    {"end", VK_END},      {"pageup", VK_PRIOR},  {"pagedown", VK_NEXT}, {"up", VK_UP},
    {"down", VK_DOWN},    {"left", VK_LEFT},     {"right", VK_RIGHT},   {"apps", VK_APPS},
};

// ctrl+shift+alt+KEY: a letter, a digit, F1 to F12 or a name of kKeyNames.
bool readKey(const std::string& chord, ScriptStep& step, std::string& error) {
    size_t start = 0;
    for (;;) {
        size_t plus = chord.find('+', start);
        if (plus == std::string::npos || plus + 1 == chord.size()) break;
        std::string mod = chord.substr(start, plus - start);
        if (!strcasecmp(mod.c_str(), "ctrl")) step.modifiers |= kScriptControl;
        else if (!strcasecmp(mod.c_str(), "shift")) step.modifiers |= kScriptShift;
        else if (!strcasecmp(mod.c_str(), "alt")) step.modifiers |= kScriptAlt;
        else {
            error = "unknown modifier \"" + mod + "\"";
            return false;
        }
        start = plus + 1;
    }
    std::string key = chord.substr(start);
    int f = 0;
    if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0]))) {
        step.key = UINT(std::toupper(static_cast<unsigned char>(key[0])));
        return true;
    }
    if (key.size() > 1 && (key[0] == 'f' || key[0] == 'F') && readNumber(key.substr(1), 1, 12, f)) {
        step.key = UINT(VK_F1 + f - 1);
        return true;
    }
    for (const KeyName& k : kKeyNames)
        if (!strcasecmp(k.name, key.c_str())) {
            step.key = k.vk;
            return true;
        }
    error = "unknown key \"" + key + "\"";
    return false;
}

struct ButtonName {
    const char* name;
    int id;
};
const ButtonName kButtons[] = {{"ok", IDOK},       {"cancel", IDCANCEL}, {"abort", IDABORT}, {"retry", IDRETRY},
                               {"ignore", IDIGNORE}, {"yes", IDYES},      {"no", IDNO}};

struct ActionName {
    const char* name;
    ScriptAction action;
};
const ActionName kActions[] = {
    {"limit", ScriptAction::Limit},     {"wait", ScriptAction::WaitWindow},   {"gone", ScriptAction::WaitGone},
    {"click", ScriptAction::Click},     {"dblclick", ScriptAction::DoubleClick}, {"rclick", ScriptAction::RightClick},
    {"drag", ScriptAction::Drag},       {"key", ScriptAction::Key},           {"text", ScriptAction::Text},
    {"menu", ScriptAction::Menu},       {"answer", ScriptAction::Answer},     {"file", ScriptAction::File},
    {"capture", ScriptAction::Capture}, {"tell", ScriptAction::Tell},     {"input", ScriptAction::Input},
};

// The window a wait or gone step looks for: class NAME or caption TEXT.
bool readWindow(Words& w, ScriptStep& step) {
    std::string kind;
    if (!w.next("class or caption", kind)) return false;
    if (!strcasecmp(kind.c_str(), "class")) step.byClass = true;
    else if (strcasecmp(kind.c_str(), "caption")) {
        w.error = "expected class or caption, not \"" + kind + "\"";
        return false;
    }
    return w.next(step.byClass ? "class name" : "caption", step.text);
}

bool readStep(Words& w, ScriptStep& step) {
    const std::string& verb = w.list[0];
    bool known = false;
    for (const ActionName& a : kActions)
        if (!strcasecmp(a.name, verb.c_str())) {
            step.action = a.action;
            known = true;
        }
    if (!known) {
        w.error = "unknown step \"" + verb + "\"";
        return false;
    }
    switch (step.action) {
    case ScriptAction::Limit: return w.number("time limit", 1, 3600 * 1000, step.number);
    case ScriptAction::WaitWindow:
        if (w.is("file")) {
            ++w.at;
            step.action = ScriptAction::WaitFile;
            return w.next("path", step.text);
        }
        if (w.is("text") || w.is("line")) {
            step.action = w.is("text") ? ScriptAction::WaitText : ScriptAction::WaitLine;
            ++w.at;
            return readTarget(w, step.target) && w.next("text", step.text);
        }
        return readWindow(w, step);
    case ScriptAction::WaitGone: return readWindow(w, step);
    case ScriptAction::Click:
    case ScriptAction::DoubleClick:
    case ScriptAction::RightClick: return readTarget(w, step.target);
    case ScriptAction::Drag:
        if (!readTarget(w, step.target)) return false;
        if (!w.is("to")) {
            w.error = "drag needs \"to\"";
            return false;
        }
        ++w.at;
        return readTarget(w, step.to);
    case ScriptAction::Key: {
        std::string chord;
        return w.next("key", chord) && readKey(chord, step, w.error);
    }
    case ScriptAction::Text:
    case ScriptAction::File:
    case ScriptAction::Capture: return w.next("text", step.text);
    case ScriptAction::Tell: return w.next("path", step.text) && readTarget(w, step.target);
    case ScriptAction::Menu: return w.number("command", 1, 0xFFFF, step.number);
    case ScriptAction::Input: {
        std::string route;
        if (!w.next("x or driver", route)) return false;
        step.throughServer = !strcasecmp(route.c_str(), "x");
        if (step.throughServer || !strcasecmp(route.c_str(), "driver")) return true;
        w.error = "expected x or driver, not \"" + route + "\"";
        return false;
    }
    case ScriptAction::Answer: {
        std::string name;
        if (!w.next("button", name)) return false;
        for (const ButtonName& b : kButtons)
            if (!strcasecmp(b.name, name.c_str())) {
                step.number = b.id;
                return true;
            }
        w.error = "unknown button \"" + name + "\"";
        return false;
    }
    default: return false;
    }
}

} // namespace

ScriptReading readScript(const std::string& text) {
    ScriptReading reading;
    auto refuse = [&](int line, const std::string& why) {
        reading.steps.clear();
        reading.error = "line " + std::to_string(line) + ": " + why;
        return reading;
    };
    if (text.size() > kScriptMaxBytes) return refuse(0, "script larger than 1 MB");
    size_t start = 0;
    int lineNumber = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        std::vector<std::string> words;
        std::string error;
        if (!splitWords(line, words, error)) return refuse(lineNumber, error);
        if (words.empty()) continue;
        if (reading.steps.size() == kScriptMaxSteps) return refuse(lineNumber, "more than 10000 steps");
        ScriptStep step;
        step.lineNumber = lineNumber;
        step.source = line;
        while (!step.source.empty() && (step.source.back() == '\r' || step.source.back() == ' '))
            step.source.pop_back();
        Words w{words, 1, {}};
        if (!readStep(w, step)) return refuse(lineNumber, w.error);
        if (!w.done()) return refuse(lineNumber, "unexpected \"" + words[w.at] + "\"");
        reading.steps.push_back(std::move(step));
    }
    return reading;
}

} // namespace user32
