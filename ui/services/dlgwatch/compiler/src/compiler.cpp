// The grammar compiler: includes spliced into one token stream, a first pass that gathers
// every declaration (inputs, sets, actions, callbacks, globals, tools, rules with their
// parameters and locals), and a second that emits the cells of each rule and the tools.
// It refuses what the engine would refuse or misrun, and warns where a loop or a restart
// can run again without waiting for an input.
#include "compiler.h"

#include <fstream>
#include <sstream>

namespace grammar_compiler {
namespace {

constexpr size_t kMaxCells = 32766;
constexpr int kMaxArguments = 10;
// The ending of the action-table name of a tool callback that takes the device context last.
constexpr char kDeviceContextLast[] = ":dc";
constexpr int kMaxIncludeDepth = 16;
constexpr int kMaxNesting = 256;

enum : uint16_t {
    cRule = 1, cKeyword, cAction, cPunct, cInput, cNumber, cTool, cConstant, cGlobal, cLocal, cSet, cSequence,
    cGlobalContent, cLocalContent
};

struct Failure {}; // unwinds the pass after an error was recorded

bool readFile(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

std::string folderOf(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

class Compiler {
public:
    Compiler(SourceReader reader, std::vector<std::string> folders) : reader_(std::move(reader)), folders_(std::move(folders)) {}

    CompileResult run(const std::string& name, const std::string* text)
    {
        try {
            std::string source;
            if (text) source = *text;
            else if (!reader_(name, source)) fail(Place{name, 1, 1}, "cannot read the file");
            result_.sources.push_back(name);
            splice(name, source, 0, Place{name, 1, 1});
            declare();
            emit();
        } catch (const Failure&) {
        }
        result_.ok = result_.errors.empty();
        if (result_.ok) {
            result_.image = writeImage(image_);
            result_.listing = writeListing(image_);
            result_.manifest = writeManifest(image_);
        }
        return result_;
    }

private:
    [[noreturn]] void fail(const Place& where, const std::string& what)
    {
        result_.errors.push_back(where.text() + ": error: " + what);
        throw Failure{};
    }
    void warn(const Place& where, const std::string& what) { result_.warnings.push_back(where.text() + ": warning: " + what); }

    // --- Tokens -------------------------------------------------------------------------

    void splice(const std::string& file, const std::string& text, int depth, const Place& from)
    {
        if (depth > kMaxIncludeDepth) fail(from, "includes nested too deep");
        if (file.size() > 2 && file.compare(file.size() - 2, 2, ".h") == 0) return readDefines(file, text);
        std::string error;
        std::vector<Token> tokens = tokenize(file, text, error);
        if (!error.empty()) {
            result_.errors.push_back(error);
            throw Failure{};
        }
        const Token end = tokens.back();
        tokens.pop_back();
        for (size_t i = 0; i < tokens.size(); ++i) {
            if (tokens[i].kind == TokenKind::Name && tokens[i].text == "include" && i + 2 < tokens.size() &&
                tokens[i + 1].kind == TokenKind::Text && tokens[i + 2].text == ";") {
                const std::string path = findInclude(tokens[i + 1].text, file, tokens[i].where);
                if (included_.insert(path).second) {
                    result_.sources.push_back(path);
                    std::string source;
                    if (!reader_(path, source)) fail(tokens[i].where, "cannot read '" + tokens[i + 1].text + "'");
                    splice(path, source, depth + 1, tokens[i].where);
                }
                i += 2;
                continue;
            }
            tokens_.push_back(tokens[i]);
        }
        if (depth == 0) tokens_.push_back(end);
    }

    // A C header shared with the program's resources: its "#define NAME number" lines name
    // numbers the grammar may use as constants and input codes; other lines are ignored.
    void readDefines(const std::string& file, const std::string& text)
    {
        std::istringstream lines(text);
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            std::istringstream words(line);
            std::string directive, name, value;
            if (!(words >> directive >> name >> value) || directive != "#define") continue;
            std::string error;
            std::vector<Token> t = tokenize(file, value, error);
            if (!error.empty() || t.size() != 2 || t[0].kind != TokenKind::Number) continue;
            if (!kinds_.emplace(name, "define").second) fail(Place{file, number, 1}, "'" + name + "' is declared twice");
            defines_[name] = t[0].number;
        }
    }

    std::string findInclude(const std::string& name, const std::string& from, const Place& where)
    {
        std::string text;
        std::vector<std::string> candidates{folderOf(from) + name};
        for (const std::string& f : folders_) candidates.push_back(f.empty() || f.back() == '/' ? f + name : f + "/" + name);
        for (const std::string& c : candidates)
            if (reader_(c, text)) return c;
        fail(where, "cannot find include file '" + name + "'");
    }

    const Token& peek(size_t ahead = 0) const { return tokens_[std::min(pos_ + ahead, tokens_.size() - 1)]; }
    const Token& next() { return tokens_[pos_ < tokens_.size() - 1 ? pos_++ : pos_]; }
    bool isPunct(const char* p, size_t ahead = 0) const { return peek(ahead).kind == TokenKind::Punct && peek(ahead).text == p; }
    bool isName(const char* n, size_t ahead = 0) const { return peek(ahead).kind == TokenKind::Name && peek(ahead).text == n; }
    void expect(const char* p)
    {
        if (!isPunct(p)) fail(peek().where, std::string("'") + p + "' expected");
        next();
    }
    std::string name(const char* what)
    {
        if (peek().kind != TokenKind::Name) fail(peek().where, std::string(what) + " expected");
        return next().text;
    }
    int64_t number(int64_t low, int64_t high, const char* what)
    {
        const bool named = peek().kind == TokenKind::Name && defines_.count(peek().text);
        if (peek().kind != TokenKind::Number && !named) fail(peek().where, std::string(what) + " expected");
        const Token& t = next();
        if (named) {
            const int64_t v = defines_.at(t.text);
            if (v < low || v > high) fail(t.where, std::string(what) + " out of range");
            return v;
        }
        if (t.number < low || t.number > high) fail(t.where, std::string(what) + " out of range");
        return t.number;
    }

    // --- First pass: declarations --------------------------------------------------------

    void declareName(const Token& t, const std::string& kind)
    {
        if (!kinds_.emplace(t.text, kind).second) fail(t.where, "'" + t.text + "' is declared twice");
    }

    void declare()
    {
        image_.rules.resize(2);
        image_.rules[1].number = 1;
        for (pos_ = 0; peek().kind != TokenKind::End;) {
            const Token& t = peek();
            if (t.kind != TokenKind::Name) fail(t.where, "a declaration or a rule expected");
            if (t.text == "library") {
                next();
                if (peek().kind != TokenKind::Text) fail(peek().where, "the library's name expected");
                image_.library = next().text;
                expect(";");
            } else if (t.text == "input") {
                next();
                const Token& n = peek();
                name("an input name");
                declareName(n, "input");
                expect("=");
                inputs_[n.text] = uint16_t(number(0, 0xFFFF, "an input code"));
                image_.inputs.push_back({n.text, inputs_[n.text]});
                expect(";");
            } else if (t.text == "set") {
                next();
                const Token& n = peek();
                name("a set name");
                declareName(n, "set");
                skipPast(";");
            } else if (t.text == "action" || t.text == "callback") {
                next();
                const Token& n = peek();
                name("an action name");
                declareName(n, t.text);
                expect("(");
                const int count = int(number(0, kMaxArguments, "an argument count (0 to 10)"));
                expect(")");
                expect(";");
                actions_[n.text] = int(image_.actions.size());
                image_.actions.push_back({n.text, count, t.text == "callback", n.where});
            } else if (t.text == "global" && !isName("rule", 1)) {
                next();
                do {
                    const Token& n = peek();
                    name("a global name");
                    declareName(n, "global");
                    globals_[n.text] = image_.globals++;
                } while (isPunct(",") && (next(), true));
                expect(";");
            } else if (t.text == "tool") {
                next();
                const Token& n = peek();
                name("a tool name");
                declareName(n, "tool");
                tools_[n.text] = int(toolStarts_.size());
                toolStarts_.push_back(pos_);
                skipPast("{");
                skipBlock();
            } else if (t.text == "rule" || t.text == "start" || t.text == "global") {
                declareRule();
            } else {
                fail(t.where, "unknown declaration '" + t.text + "'");
            }
        }
        if (image_.rules[0].name.empty()) fail(peek().where, "no start rule");
    }

    void skipPast(const char* p)
    {
        while (!isPunct(p)) {
            if (peek().kind == TokenKind::End) fail(peek().where, std::string("'") + p + "' expected");
            next();
        }
        next();
    }
    // After an opening '{': up to its closing '}'.
    void skipBlock()
    {
        for (int depth = 1; depth > 0;) {
            if (peek().kind == TokenKind::End) fail(peek().where, "'}' expected");
            if (isPunct("{")) ++depth;
            if (isPunct("}")) --depth;
            next();
        }
    }

    void declareRule()
    {
        const bool start = isName("start"), global = isName("global");
        if (start || global) next();
        if (!isName("rule")) fail(peek().where, "'rule' expected");
        next();
        const Token& n = peek();
        name("a rule name");
        declareName(n, "rule");
        RuleDecl r;
        r.name = n.text;
        r.where = n.where;
        if (isPunct("(")) {
            next();
            if (!isPunct(")")) do r.parameters.push_back(name("a parameter name")); while (isPunct(",") && (next(), true));
            expect(")");
        }
        if (isName("local")) {
            next();
            do r.locals.push_back(name("a local name")); while (isPunct(",") && (next(), true));
        }
        if (global && !(r.parameters.empty() && r.locals.empty()))
            fail(n.where, "the global rule has no parameters or locals: it runs inside any rule");
        if (r.parameters.size() + r.locals.size() > 0xFFFF) fail(n.where, "too many locals");
        r.number = start ? 0 : global ? 1 : int(image_.rules.size());
        if ((start || global) && !image_.rules[size_t(r.number)].name.empty())
            fail(n.where, std::string("a second ") + (start ? "start" : "global") + " rule");
        rules_[r.name] = r.number;
        ruleBodies_.push_back(pos_);
        if (start || global) image_.rules[size_t(r.number)] = r;
        else image_.rules.push_back(r);
        expect("{");
        skipBlock();
        if (isName("onerror")) {
            next();
            expect("{");
            skipBlock();
        }
    }

    // --- Second pass: cells ---------------------------------------------------------------

    void emit()
    {
        for (pos_ = 0; peek().kind != TokenKind::End;) {
            if (isName("set")) emitSet();
            else if (isName("tool")) emitTool();
            else if (isName("rule") || isName("start") || (isName("global") && isName("rule", 1))) emitRule();
            else skipPast(";");
        }
        image_.starts.resize(image_.rules.size(), 0xFFFF);
        for (const RuleDecl& r : image_.rules)
            if (!r.name.empty()) image_.starts[size_t(r.number)] = starts_.at(r.number);
        if (image_.kinds.size() > kMaxCells) fail(Place{tokens_[0].where.file, 1, 1}, "more than 32766 cells");
    }

    void cell(uint16_t kind, uint16_t value)
    {
        image_.kinds.push_back(kind);
        image_.values.push_back(value);
        if (image_.kinds.size() > kMaxCells) fail(peek().where, "more than 32766 cells");
    }

    uint16_t constant(bool isNumber, int64_t number, const std::string& text)
    {
        if (image_.constantKinds.empty()) {
            image_.constantKinds.push_back(0); // constant 0 is the null constant
            image_.strings.push_back("");
        }
        const std::string key = isNumber ? "n" + std::to_string(number) : "s" + text;
        auto found = constants_.find(key);
        if (found != constants_.end()) return found->second;
        if (image_.constantKinds.size() >= 0xFFFF) fail(peek().where, "too many constants");
        const uint16_t index = uint16_t(image_.constantKinds.size());
        image_.constantKinds.push_back(isNumber ? 1 : 0);
        if (isNumber) image_.numbers.push_back(int32_t(number));
        else image_.strings.push_back(text);
        constants_[key] = index;
        return index;
    }

    void emitSet()
    {
        next();
        const std::string setName = name("a set name");
        expect("=");
        expect("{");
        if (image_.setStarts.empty()) image_.setStarts.push_back(0);
        do {
            const Token& t = peek();
            if (t.kind == TokenKind::Name && inputs_.count(t.text)) image_.setMembers.push_back(inputs_[t.text]), next();
            else image_.setMembers.push_back(uint16_t(number(0, 0xFFFF, "an input name or code")));
        } while (isPunct(",") && (next(), true));
        expect("}");
        expect(";");
        sets_[setName] = uint16_t(image_.setStarts.size() - 1);
        image_.setStarts.push_back(uint16_t(image_.setMembers.size()));
    }

    // Tool arguments: globals and constants only; they are read when the callback runs.
    std::pair<bool, uint16_t> toolArgument()
    {
        const Token& t = peek();
        if (t.kind == TokenKind::Number || (t.kind == TokenKind::Name && defines_.count(t.text)))
            return {false, constant(true, number(INT32_MIN, INT32_MAX, "a number"), "")};
        if (t.kind == TokenKind::Text) return {false, constant(false, 0, next().text)};
        if (isName("null")) return next(), std::make_pair(false, uint16_t(0));
        if (t.kind == TokenKind::Name && globals_.count(t.text)) return next(), std::make_pair(true, globals_[t.text]);
        fail(t.where, "a tool argument is a global or a constant");
    }

    // "dc" as a tool argument: the device context, which only an action's last argument takes.
    bool isDeviceContextWord()
    {
        const Token& t = peek();
        return t.kind == TokenKind::Name && t.text == "dc" && !globals_.count(t.text) && !defines_.count(t.text);
    }

    // A declared callback serving a slot: the device context first, then (end slot) the end
    // flag, then its values.
    int callbackEntry(const Token& at, int action, int slot, const std::vector<std::pair<bool, uint16_t>>& args)
    {
        const ActionDecl& decl = image_.actions[size_t(action)];
        if (!decl.callback) fail(at.where, "'" + decl.name + "' is an action, not a tool callback");
        if (slot == 1 && decl.arguments > kMaxArguments - 1)
            fail(at.where, "an end callback takes at most 9 arguments: the end flag comes first");
        // An end callback receives the end flag before its values: its function has one
        // more parameter, so it cannot serve other slots as well.
        const int use = slot == 1 ? 1 : 0;
        ActionDecl& user = image_.actions[size_t(action)];
        if (user.slotUse >= 0 && user.slotUse != use)
            fail(at.where, "'" + decl.name + "' serves both end slots and other slots");
        user.slotUse = use;
        if (int(args.size()) != decl.arguments)
            fail(at.where, "'" + decl.name + "' takes " + std::to_string(decl.arguments) + " arguments");
        return action;
    }

    // An action whose last argument is the device context serving a slot: an entry of its
    // own in the action table (the name marked, one argument fewer), which the engine calls
    // with the values, then the device context.
    int deviceContextLastEntry(const Token& at, int action, int slot, const std::vector<std::pair<bool, uint16_t>>& args)
    {
        const ActionDecl decl = image_.actions[size_t(action)];
        if (decl.callback) fail(at.where, "'" + decl.name + "' is a tool callback: the device context comes first");
        if (slot == 1) fail(at.where, "an end slot's callback takes the end flag, not the device context last");
        if (int(args.size()) + 1 != decl.arguments)
            fail(at.where, "'" + decl.name + "' takes " + std::to_string(decl.arguments) + " arguments, the device context last");
        const std::string marked = decl.name + kDeviceContextLast;
        auto known = deviceContextLast_.find(marked);
        if (known != deviceContextLast_.end()) return known->second;
        ActionDecl entry{marked, decl.arguments - 1, true, decl.where};
        entry.slotUse = 0;
        entry.deviceContextLast = true;
        deviceContextLast_[marked] = int(image_.actions.size());
        image_.actions.push_back(entry);
        return deviceContextLast_[marked];
    }

    void emitTool()
    {
        next();
        ToolDecl tool;
        tool.name = name("a tool name");
        const Token& kindToken = peek();
        if (isName("event")) next(), tool.kind = 1;
        else if (isName("rubberband")) next(), tool.kind = 2;
        else if (isName("kind")) next(), tool.kind = uint16_t(number(0, 0xFFFF, "a tool kind"));
        else fail(kindToken.where, "the tool's kind expected: event, rubberband or kind N");
        if (isName("tracking")) next(), tool.feedback = 0;
        else if (isName("pressed")) next(), tool.feedback = 1;
        if (tool.kind == 1 && tool.feedback == 0) fail(kindToken.where, "an event tool has no tracking");
        bool cursorGiven = false;
        expect("{");
        while (!isPunct("}")) {
            const Token& slotToken = peek();
            const std::string slotName = name("a slot name");
            expect(":");
            if (slotName == "cursor" && (isName("host") || isName("system"))) {
                tool.cursorSource = isName("host") ? 1 : 0;
                next();
                cursorGiven = true;
                if (peek().kind == TokenKind::Text) {
                    if (!tool.cursorSource) fail(peek().where, "a system cursor has a number");
                    tool.cursorHasName = true;
                    tool.cursorName = next().text;
                } else {
                    tool.cursorId = uint16_t(number(0, 0xFFFF, "a cursor number"));
                }
                expect(";");
                continue;
            }
            static const std::map<std::string, int> slots = {{"start", 0}, {"end", 1},      {"cursor", 2}, {"down", 3},
                                                             {"feedback", 3}, {"move", 4}, {"up", 5}};
            auto slot = slots.find(slotName);
            if (slot == slots.end()) fail(slotToken.where, "unknown slot '" + slotName + "'");
            if (slot->second == 5 && tool.kind != 1) fail(slotToken.where, "only an event tool has an up slot");
            if (tool.slots[slot->second] >= 0) fail(slotToken.where, "slot '" + slotName + "' given twice");
            const Token& callbackToken = peek();
            const std::string callback = name("a callback name");
            auto action = actions_.find(callback);
            if (action == actions_.end()) fail(callbackToken.where, "undeclared callback '" + callback + "'");
            std::vector<std::pair<bool, uint16_t>> args;
            bool deviceContextLast = false;
            if (isPunct("(")) {
                next();
                if (!isPunct(")")) do {
                        if (isDeviceContextWord()) {
                            next();
                            deviceContextLast = true;
                            break;
                        }
                        args.push_back(toolArgument());
                    } while (isPunct(",") && (next(), true));
                expect(")");
            }
            const int index = deviceContextLast ? deviceContextLastEntry(callbackToken, action->second, slot->second, args)
                                                : callbackEntry(callbackToken, action->second, slot->second, args);
            tool.slots[slot->second] = index;
            tool.arguments[slot->second] = args;
            expect(";");
        }
        next();
        if (tool.slots[2] >= 0 && cursorGiven) fail(kindToken.where, "a tool drawing its own cursor has no cursor shape");
        image_.tools.push_back(tool);
    }

    // A rule's cells: its body, ';', and the error handler with its mark and ';'.
    void emitRule()
    {
        if (isName("start") || isName("global")) next();
        next();
        const std::string ruleName = next().text;
        rule_ = &image_.rules[size_t(rules_[ruleName])];
        while (!isPunct("{")) next();
        next();
        starts_[rule_->number] = uint16_t(image_.kinds.size());
        const bool waits = sequence("}");
        expect("}");
        rule_->waits = waits;
        cell(cPunct, ';');
        if (isName("onerror")) {
            next();
            expect("{");
            cell(cKeyword, 9);
            sequence("}");
            expect("}");
            cell(cPunct, ';');
        }
        rule_ = nullptr;
    }

    // Elements up to `end` or '|'; whether one of them waits for an input.
    bool sequence(const char* end)
    {
        bool waits = false;
        while (!isPunct(end) && !isPunct("|")) {
            if (peek().kind == TokenKind::End) fail(peek().where, std::string("'") + end + "' expected");
            waits = element(waits) || waits;
        }
        return waits;
    }

    // One element; `waited` tells whether an input came before it in its sequence.
    bool element(bool waited)
    {
        if (++nesting_ > kMaxNesting) fail(peek().where, "blocks and loops nested too deep");
        const bool waits = elementAt(waited);
        --nesting_;
        return waits;
    }

    bool elementAt(bool waited)
    {
        const Token t = peek();
        if (t.kind == TokenKind::Punct) {
            if (t.text == "{") {
                next();
                cell(cPunct, '{');
                bool all = sequence("}");
                while (isPunct("|")) {
                    next();
                    cell(cPunct, '+');
                    all = sequence("}") && all;
                }
                expect("}");
                cell(cPunct, '}');
                return all;
            }
            if (t.text == "*") {
                next();
                cell(cPunct, '*');
                if (!element(false)) warn(t.where, "this loop can run again without waiting for an input");
                return false;
            }
            if (t.text == "(") {
                next();
                std::vector<uint16_t> codes;
                while (!isPunct(")")) codes.push_back(inputCode());
                next();
                if (codes.empty()) fail(t.where, "an empty input sequence");
                cell(cSequence, uint16_t(codes.size()));
                for (uint16_t c : codes) cell(cInput, c);
                return true;
            }
            if (t.text == "=>") {
                next();
                const Token& v = peek();
                const std::string var = name("a global or local name");
                if (int local = localIndex(var); local >= 0) cell(cLocal, uint16_t(local));
                else if (globals_.count(var)) cell(cGlobal, globals_[var]);
                else fail(v.where, "'" + var + "' is no global or local");
                return false;
            }
            if (t.text == "#") {
                next();
                const Token& n = peek();
                const std::string tool = name("a tool name");
                if (!tools_.count(tool)) fail(n.where, "undeclared tool '" + tool + "'");
                cell(cTool, uint16_t(tools_[tool]));
                return false;
            }
            fail(t.where, "unexpected '" + t.text + "'");
        }
        if (t.kind == TokenKind::Keyword) return keyword(waited);
        if (t.kind != TokenKind::Name) fail(t.where, "an element of a rule expected");
        if (t.text == "any") {
            next();
            const Token& n = peek();
            const std::string set = name("a set name");
            if (!sets_.count(set)) fail(n.where, "undeclared set '" + set + "'");
            cell(cSet, sets_[set]);
            return true;
        }
        if (inputs_.count(t.text)) {
            next();
            cell(cInput, inputs_[t.text]);
            return true;
        }
        if (auto a = actions_.find(t.text); a != actions_.end()) {
            next();
            const ActionDecl& decl = image_.actions[size_t(a->second)];
            if (decl.callback) fail(t.where, "'" + t.text + "' is a tool callback, not an action");
            cell(cAction, uint16_t(a->second));
            arguments(t, decl.arguments, true);
            return false;
        }
        if (auto r = rules_.find(t.text); r != rules_.end()) {
            next();
            const RuleDecl& callee = image_.rules[size_t(r->second)];
            if (r->second == 1) fail(t.where, "the global rule is not called");
            cell(cRule, uint16_t(r->second));
            arguments(t, int(callee.parameters.size()), false);
            return callee.waits;
        }
        fail(t.where, "undeclared name '" + t.text + "'");
    }

    uint16_t inputCode()
    {
        const Token& t = peek();
        if (t.kind == TokenKind::Name && inputs_.count(t.text)) return next(), inputs_[t.text];
        fail(t.where, "an input name expected");
    }

    int localIndex(const std::string& var) const
    {
        if (!rule_) return -1;
        for (size_t i = 0; i < rule_->parameters.size(); ++i)
            if (rule_->parameters[i] == var) return int(i);
        for (size_t i = 0; i < rule_->locals.size(); ++i)
            if (rule_->locals[i] == var) return int(rule_->parameters.size() + i);
        return -1;
    }

    // The argument cells of an action (actions allowed as arguments) or a rule call.
    void arguments(const Token& callee, int expected, bool ofAction)
    {
        int given = 0;
        if (isPunct("(")) {
            next();
            if (!isPunct(")")) do {
                    argument(ofAction);
                    ++given;
                } while (isPunct(",") && (next(), true));
            expect(")");
        }
        if (given != expected)
            fail(callee.where, "'" + callee.text + "' takes " + std::to_string(expected) + " arguments, not " +
                                   std::to_string(given));
    }

    void argument(bool ofAction)
    {
        const Token& t = peek();
        if (t.kind == TokenKind::Number) return cell(cConstant, constant(true, number(INT32_MIN, INT32_MAX, "a number"), ""));
        if (t.kind == TokenKind::Text) return cell(cConstant, constant(false, 0, next().text));
        if (isPunct("*")) return content(ofAction);
        if (t.kind != TokenKind::Name) fail(t.where, "an argument expected");
        if (defines_.count(t.text)) return cell(cConstant, constant(true, number(INT32_MIN, INT32_MAX, "a number"), ""));
        next();
        if (t.text == "null") return cell(cConstant, 0);
        if (int local = localIndex(t.text); local >= 0) return cell(cLocal, uint16_t(local));
        if (globals_.count(t.text)) return cell(cGlobal, globals_[t.text]);
        if (auto a = actions_.find(t.text); a != actions_.end() && ofAction) {
            if (image_.actions[size_t(a->second)].callback) fail(t.where, "a tool callback is not passed as an action");
            return cell(cAction, uint16_t(a->second));
        }
        fail(t.where, "'" + t.text + "' cannot be an argument here");
    }

    // "*name": the cell held by the variable whose address the global or local holds, for
    // an action that needs what another action wrote into that variable.
    void content(bool ofAction)
    {
        const Token star = next();
        if (!ofAction) fail(star.where, "only an action takes a variable's content");
        const Token& t = peek();
        const int local = t.kind == TokenKind::Name ? localIndex(t.text) : -1;
        if (local < 0 && !(t.kind == TokenKind::Name && globals_.count(t.text)))
            fail(t.where, "'*' takes a global or a local");
        const std::string name = next().text;
        if (local >= 0)
            cell(cLocalContent, uint16_t(local));
        else
            cell(cGlobalContent, globals_[name]);
    }

    bool keyword(bool waited)
    {
        const Token t = next();
        static const std::map<std::string, uint16_t> plain = {{"tout", 1},    {"rien", 2},   {"false", 5}, {"retour", 6},
                                                              {"reemet", 7},  {"arret", 17}};
        if (auto k = plain.find(t.text); k != plain.end()) {
            cell(cKeyword, k->second);
            return t.text == "tout";
        }
        if (t.text == "back" || t.text == "repete") {
            if (!waited) warn(t.where, "%" + t.text + " can run the rule again without waiting for an input");
            cell(cKeyword, t.text == "back" ? 3 : 4);
            if (t.text == "back" && peek().kind == TokenKind::Number) cell(cNumber, uint16_t(number(1, 0x7FFF, "a count")));
            return false;
        }
        if (t.text == "etoiletrue") {
            cell(cKeyword, 10);
            if (!element(false)) warn(t.where, "this loop can run again without waiting for an input");
            return false;
        }
        if (t.text == "affiche") {
            cell(cKeyword, 16);
            const Token& a = peek();
            if (a.kind == TokenKind::Number) fail(a.where, "%affiche shows a text: a text, a global or a local");
            if (a.kind != TokenKind::Text && !(a.kind == TokenKind::Name && (globals_.count(a.text) || localIndex(a.text) >= 0)))
                fail(a.where, "%affiche needs a text, a global or a local");
            argument(false);
            return false;
        }
        fail(t.where, "unknown keyword '%" + t.text + "'");
    }

    SourceReader reader_;
    std::vector<std::string> folders_;
    std::set<std::string> included_;
    std::vector<Token> tokens_;
    size_t pos_ = 0;
    CompileResult result_;
    GrammarImage image_;
    std::map<std::string, std::string> kinds_;
    std::map<std::string, uint16_t> inputs_, globals_, sets_;
    std::map<std::string, int> actions_, tools_, rules_;
    std::map<std::string, int> deviceContextLast_; // marked table entries by name
    std::map<std::string, int64_t> defines_;
    std::map<std::string, uint16_t> constants_;
    std::map<int, uint16_t> starts_;
    std::vector<size_t> toolStarts_, ruleBodies_;
    RuleDecl* rule_ = nullptr;
    int nesting_ = 0;
};

} // namespace

CompileResult compileFile(const std::string& path, const std::vector<std::string>& includeFolders, SourceReader reader)
{
    return Compiler(reader ? reader : readFile, includeFolders).run(path, nullptr);
}

CompileResult compileText(const std::string& name, const std::string& text, SourceReader reader)
{
    SourceReader none = [](const std::string&, std::string&) { return false; };
    return Compiler(reader ? reader : none, {}).run(name, &text);
}

} // namespace grammar_compiler
