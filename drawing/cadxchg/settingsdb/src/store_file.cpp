// The file form of a store: UTF-8 text, one entry a line, so that a person can read and
// mend a parameter file. Entries come in index order:
//
//   settingsdb 1
//   type "H_EPTRAIT" 20 "label" 0 20          kind, label, lower and upper bound ("-": none)
//   value "moyen" 0.6 "label"                  a value of the type above
//   assoc "DXF_COUL_H" "DXF_COUL" "H_COUL" "label"
//   link "blanc" "noir"                        origin and destination value names
//
// Texts are quoted with \" \\ \n \r \t escapes; inside the system they are Windows-1252.
// Reading checks every line and count and builds a new store, so a damaged file changes
// nothing.
#include <windows.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "store.h"

namespace settingsdb {
namespace {

constexpr size_t kMaxLine = 4096;

void quote(std::string& out, const std::string& ansi) {
    out += '"';
    for (char c : win32AnsiToUtf8(ansi)) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += c;
        }
    }
    out += '"';
}

// The shortest of the usual forms that reads back as the same double.
std::string number(double d) {
    char buffer[40];
    for (int digits : {15, 16, 17}) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, d);
        if (std::strtod(buffer, nullptr) == d) break;
    }
    return buffer;
}

// Splits one line into words and quoted texts; quoted texts come back in Windows-1252.
bool splitLine(const std::string& line, std::vector<std::string>& words, std::vector<bool>& quoted) {
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') { ++i; continue; }
        if (line[i] != '"') {
            size_t end = line.find_first_of(" \t\r", i);
            if (end == std::string::npos) end = line.size();
            words.push_back(line.substr(i, end - i));
            quoted.push_back(false);
            i = end;
            continue;
        }
        std::string text;
        for (++i;; ++i) {
            if (i >= line.size()) return false;
            char c = line[i];
            if (c == '"') break;
            if (c != '\\') { text += c; continue; }
            if (++i >= line.size()) return false;
            switch (line[i]) {
            case 'n': text += '\n'; break;
            case 'r': text += '\r'; break;
            case 't': text += '\t'; break;
            case '"': case '\\': text += line[i]; break;
            default: return false;
            }
        }
        ++i;
        words.push_back(win32Utf8ToAnsi(text));
        quoted.push_back(true);
    }
    return true;
}

bool parseDouble(const std::string& word, double& d) {
    if (word.empty()) return false;
    char* end = nullptr;
    errno = 0;
    d = std::strtod(word.c_str(), &end);
    return *end == 0 && errno == 0 && std::isfinite(d);
}

bool parseInteger(const std::string& word, int32_t& v) {
    if (word.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long long n = std::strtoll(word.c_str(), &end, 10);
    if (*end != 0 || errno != 0 || n < INT32_MIN || n > INT32_MAX) return false;
    v = int32_t(n);
    return true;
}

bool parseBound(const std::string& word, std::optional<double>& bound) {
    if (word == "-") return bound.reset(), true;
    double d;
    if (!parseDouble(word, d)) return false;
    bound = d;
    return true;
}

struct PendingAssoc {
    WORD index;
    std::string origin, destination;
    std::vector<std::pair<std::string, std::string>> links;
};

} // namespace

std::string writeStore(const Store& store) {
    std::string out = "settingsdb 1\n";
    for (const Type& t : store.types) {
        if (t.kind == SDB_KIND_ASSOC) {
            out += "assoc ";
            quote(out, t.name);
            out += ' ';
            quote(out, store.types[t.origin - 1].name);
            out += ' ';
            quote(out, store.types[t.destination - 1].name);
            out += ' ';
            quote(out, t.label);
            out += '\n';
            const Type& o = store.types[t.origin - 1];
            const Type& d = store.types[t.destination - 1];
            for (auto [from, to] : t.links) {
                out += "link ";
                quote(out, o.values[from - 1].name);
                out += ' ';
                quote(out, d.values[to - 1].name);
                out += '\n';
            }
            continue;
        }
        out += "type ";
        quote(out, t.name);
        out += ' ' + std::to_string(t.kind) + ' ';
        quote(out, t.label);
        out += ' ' + (t.lower ? number(*t.lower) : std::string("-"));
        out += ' ' + (t.upper ? number(*t.upper) : std::string("-")) + '\n';
        for (const Value& v : t.values) {
            if (!v.live) continue;
            out += "value ";
            quote(out, v.name);
            out += ' ';
            if (t.kind == SDB_KIND_INTEGER) out += std::to_string(v.integer);
            else if (t.kind == SDB_KIND_REAL) out += number(v.real);
            else quote(out, v.text);
            out += ' ';
            quote(out, v.label);
            out += '\n';
        }
    }
    return out;
}

std::optional<Store> readStore(const std::string& text) {
    Store store;
    std::vector<PendingAssoc> assocs;
    Type* current = nullptr;
    PendingAssoc* currentAssoc = nullptr;
    bool sawHead = false;
    size_t valueCount = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end - start > kMaxLine) return std::nullopt;
        std::string line = text.substr(start, end - start);
        start = end + 1;
        std::vector<std::string> w;
        std::vector<bool> q;
        if (!splitLine(line, w, q)) return std::nullopt;
        if (w.empty() || (!q[0] && w[0][0] == '#')) continue;
        if (!sawHead) {
            if (w.size() != 2 || w[0] != "settingsdb" || w[1] != "1") return std::nullopt;
            sawHead = true;
            continue;
        }
        const std::string& what = w[0];
        if (what == "type" && w.size() == 6 && q[1] && q[3]) {
            int32_t kind;
            if (!parseInteger(w[2], kind) || (kind != SDB_KIND_INTEGER && kind != SDB_KIND_REAL && kind != SDB_KIND_TEXT))
                return std::nullopt;
            if (!nameFits(w[1].c_str()) || store.find(w[1].c_str()) || w[3].size() >= SDB_LABEL_MAX ||
                store.types.size() >= kMaxTypes)
                return std::nullopt;
            Type t;
            t.name = w[1];
            t.kind = kind;
            t.label = w[3];
            if (!parseBound(w[4], t.lower) || !parseBound(w[5], t.upper)) return std::nullopt;
            store.types.push_back(std::move(t));
            current = &store.types.back();
            currentAssoc = nullptr;
        } else if (what == "value" && w.size() == 4 && q[1] && q[3] && current) {
            if (!nameFits(w[1].c_str()) || w[3].size() >= SDB_LABEL_MAX || ++valueCount > kMaxValues)
                return std::nullopt;
            for (const Value& v : current->values)
                if (v.name == w[1]) return std::nullopt;
            Value v;
            v.live = true;
            v.name = w[1];
            v.label = w[3];
            if (current->kind == SDB_KIND_TEXT) {
                if (!q[2] || w[2].size() >= SDB_TEXT_MAX) return std::nullopt;
                v.text = w[2];
            } else if (q[2]) {
                return std::nullopt;
            } else if (current->kind == SDB_KIND_INTEGER ? !parseInteger(w[2], v.integer)
                                                         : !parseDouble(w[2], v.real)) {
                return std::nullopt;
            } else if (current->kind == SDB_KIND_REAL &&
                       ((current->lower && v.real < *current->lower) || (current->upper && v.real > *current->upper))) {
                return std::nullopt;  // the store never holds a value beyond its type's bounds
            }
            current->values.push_back(std::move(v));
        } else if (what == "assoc" && w.size() == 5 && q[1] && q[2] && q[3] && q[4]) {
            if (!nameFits(w[1].c_str()) || store.find(w[1].c_str()) || w[4].size() >= SDB_LABEL_MAX ||
                store.types.size() >= kMaxTypes)
                return std::nullopt;
            Type a;
            a.name = w[1];
            a.kind = SDB_KIND_ASSOC;
            a.label = w[4];
            store.types.push_back(std::move(a));
            assocs.push_back({WORD(store.types.size()), w[2], w[3], {}});
            currentAssoc = &assocs.back();
            current = nullptr;
        } else if (what == "link" && w.size() == 3 && q[1] && q[2] && currentAssoc) {
            if (++valueCount > kMaxValues) return std::nullopt;
            currentAssoc->links.emplace_back(w[1], w[2]);
        } else {
            return std::nullopt;
        }
    }
    if (!sawHead) return std::nullopt;
    // Associations may name types that come after them; resolve once everything is read.
    for (const PendingAssoc& p : assocs) {
        WORD o = store.find(p.origin.c_str()), d = store.find(p.destination.c_str());
        if (!o || !d || store.type(o)->kind == SDB_KIND_ASSOC || store.type(d)->kind == SDB_KIND_ASSOC)
            return std::nullopt;
        Type& a = store.types[p.index - 1];
        a.origin = o;
        a.destination = d;
        auto indexOf = [&](const Type& t, const std::string& name) -> WORD {
            for (size_t i = 0; i < t.values.size(); ++i)
                if (t.values[i].name == name) return WORD(i + 1);
            return 0;
        };
        for (const auto& [from, to] : p.links) {
            WORD f = indexOf(*store.type(o), from), t = indexOf(*store.type(d), to);
            if (!f || !t || a.links.count(f)) return std::nullopt;
            a.links[f] = t;
        }
    }
    return store;
}

} // namespace settingsdb
