// Parsing, querying, editing and writing back one profile file.
#include "profile_document.h"

#include <algorithm>

#include "ansi_text.h"

namespace kernel32 {
namespace {

std::string_view trimmed(std::string_view s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const size_t last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

} // namespace

ProfileDocument::Line ProfileDocument::parseLine(std::string_view raw) {
    const std::string_view text = trimmed(raw);
    Line line{Kind::Blank, {}, {}, std::string(raw)};
    if (text.empty()) return line;
    if (text[0] == ';') {
        line.kind = Kind::Comment;
        return line;
    }
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        line.kind = Kind::Bare;
        line.key = text;
        return line;
    }
    line.kind = Kind::Key;
    line.key = trimmed(text.substr(0, equals));
    line.value = trimmed(text.substr(equals + 1));
    return line;
}

ProfileDocument ProfileDocument::parse(std::string_view text) {
    ProfileDocument doc;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        doc.byteOrderMark_ = true;
        text.remove_prefix(3);
    }
    const size_t firstEnd = text.find('\n');
    if (firstEnd != std::string_view::npos && firstEnd > 0 && text[firstEnd - 1] == '\r') doc.newline_ = "\r\n";

    std::vector<Line>* lines = &doc.preamble_;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        while (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);  // "\r\r\n" ends a line too

        const std::string_view body = trimmed(raw);
        if (!body.empty() && body[0] == '[') {
            // "[name]" with blanks around the name allowed; a header without its closing
            // bracket names what follows the opening one.
            const size_t close = body.find(']');
            Section section;
            section.name = trimmed(body.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
            section.header = raw;
            doc.sections_.push_back(std::move(section));
            lines = &doc.sections_.back().lines;
            continue;
        }
        lines->push_back(parseLine(raw));
    }
    doc.rebuildIndex();
    return doc;
}

std::string ProfileDocument::serialize() const {
    std::string out = byteOrderMark_ ? "\xEF\xBB\xBF" : "";
    for (const Line& line : preamble_) out += line.raw + newline_;
    for (const Section& section : sections_) {
        out += section.header + newline_;
        for (const Line& line : section.lines) out += line.raw + newline_;
    }
    return out;
}

std::string ProfileDocument::indexKey(std::string_view name) {
    std::string key(name);
    for (char& c : key) c = static_cast<char>(ansiUpper(static_cast<unsigned char>(c)));
    return key;
}

void ProfileDocument::rebuildIndex() {
    sectionIndex_.clear();
    for (size_t i = 0; i < sections_.size(); ++i) {
        sectionIndex_.try_emplace(indexKey(sections_[i].name), i);
        indexKeys(sections_[i]);
    }
}

void ProfileDocument::indexKeys(Section& section) {
    section.keyIndex.clear();
    for (size_t i = 0; i < section.lines.size(); ++i) {
        const Line& line = section.lines[i];
        if (line.kind == Kind::Key || line.kind == Kind::Bare) section.keyIndex.try_emplace(indexKey(line.key), i);
    }
}

size_t ProfileDocument::findKey(const Section& section, std::string_view key) {
    const auto found = section.keyIndex.find(indexKey(key));
    return found == section.keyIndex.end() ? std::string::npos : found->second;
}

const ProfileDocument::Section* ProfileDocument::findSection(std::string_view name) const {
    const auto found = sectionIndex_.find(indexKey(name));
    return found == sectionIndex_.end() ? nullptr : &sections_[found->second];
}

ProfileDocument::Section* ProfileDocument::findSection(std::string_view name) {
    return const_cast<Section*>(static_cast<const ProfileDocument*>(this)->findSection(name));
}

std::vector<std::string> ProfileDocument::sectionNames() const {
    std::vector<std::string> names;
    for (const Section& section : sections_)
        if (findSection(section.name) == &section && !section.name.empty()) names.push_back(section.name);
    return names;
}

bool ProfileDocument::hasSection(std::string_view section) const { return findSection(section) != nullptr; }

std::vector<std::string> ProfileDocument::keyNames(std::string_view section) const {
    std::vector<std::string> names;
    if (const Section* s = findSection(section))
        for (const Line& line : s->lines)
            if ((line.kind == Kind::Key || line.kind == Kind::Bare) && !line.key.empty()) names.push_back(line.key);
    return names;
}

std::vector<std::string> ProfileDocument::sectionLines(std::string_view section) const {
    std::vector<std::string> lines;
    if (const Section* s = findSection(section))
        for (const Line& line : s->lines) {
            if (line.kind == Kind::Key) lines.push_back(line.key + "=" + line.value);
            else if (line.kind == Kind::Bare) lines.push_back(line.key);
        }
    return lines;
}

const std::string* ProfileDocument::value(std::string_view section, std::string_view key) const {
    const Section* s = findSection(section);
    const size_t at = s ? findKey(*s, key) : std::string::npos;
    return at == std::string::npos ? nullptr : &s->lines[at].value;
}

ProfileDocument::Section& ProfileDocument::appendSection(std::string_view name) {
    // A blank line before a new section keeps the file readable for people.
    std::vector<Line>& before = sections_.empty() ? preamble_ : sections_.back().lines;
    const bool fileHasText = !preamble_.empty() || !sections_.empty();
    if (fileHasText && (before.empty() || before.back().kind != Kind::Blank)) before.push_back({Kind::Blank, {}, {}, {}});
    Section section;
    section.name = name;
    section.header = "[" + std::string(name) + "]";
    sections_.push_back(std::move(section));
    sectionIndex_.try_emplace(indexKey(name), sections_.size() - 1);
    return sections_.back();
}

bool ProfileDocument::setValue(std::string_view section, std::string_view key, std::string_view value) {
    Section* s = findSection(section);
    if (!s) s = &appendSection(section);
    if (const size_t found = findKey(*s, key); found != std::string::npos) {
        Line& line = s->lines[found];
        // The key keeps the spelling it has in the file.
        const std::string raw = line.key + "=" + std::string(value);
        if (line.kind == Kind::Key && line.raw == raw) return false;
        line = parseLine(raw);
        return true;
    }
    // A new key goes after the last entry of its section, before the blank lines and
    // comments that separate it from the next one.
    size_t at = s->lines.size();
    while (at > 0 && (s->lines[at - 1].kind == Kind::Blank || s->lines[at - 1].kind == Kind::Comment)) --at;
    s->lines.insert(s->lines.begin() + long(at), parseLine(std::string(key) + "=" + std::string(value)));
    indexKeys(*s);
    return true;
}

bool ProfileDocument::deleteKey(std::string_view section, std::string_view key) {
    Section* s = findSection(section);
    if (!s) return false;
    const size_t before = s->lines.size();
    std::erase_if(s->lines, [&](const Line& line) {
        return (line.kind == Kind::Key || line.kind == Kind::Bare) && ansiEqualNoCase(line.key, key);
    });
    if (s->lines.size() == before) return false;
    indexKeys(*s);
    return true;
}

bool ProfileDocument::deleteSection(std::string_view section) {
    const size_t before = sections_.size();
    std::erase_if(sections_, [&](const Section& s) { return ansiEqualNoCase(s.name, section); });
    if (sections_.size() == before) return false;
    rebuildIndex();
    return true;
}

bool ProfileDocument::replaceSection(std::string_view section, const std::vector<std::string>& lines) {
    Section* s = findSection(section);
    if (!s) s = &appendSection(section);
    std::vector<Line> replaced;
    for (const std::string& text : lines) replaced.push_back(parseLine(text));
    // The blank lines that end the section stay, to keep the gap before the next one.
    for (size_t i = s->lines.size(); i > 0 && s->lines[i - 1].kind == Kind::Blank; --i) replaced.push_back(s->lines[i - 1]);
    const bool changed = replaced.size() != s->lines.size() ||
                         !std::equal(replaced.begin(), replaced.end(), s->lines.begin(),
                                     [](const Line& a, const Line& b) { return a.raw == b.raw; });
    s->lines = std::move(replaced);
    indexKeys(*s);
    return changed;
}

} // namespace kernel32
