// Translations exchanged with ".tlt" text files: one ini section per catalogued resource
// (instance index x 65536 + resource id), one key per entry (level x 65536 + id), the
// texts escaped so that each stays on one line.
#include "langset_internal.h"

#include <cstdio>
#include <cstring>

namespace langset {

constexpr char escapable[] = "\a\b\t\n\v\f\r\\";
constexpr char escapeLetters[] = "abtnvfr\\";

namespace {
// An escaped text of 255 characters may take twice as many.
constexpr int escapedChars = 2 * (NLS_TEXT_CHARS - 1) + 1;

struct Resource {
    WORD tag;
    HINSTANCE module;
    WORD id;
};

// Menus, then dialogs, then string sets, each in catalogue order.
std::vector<Resource> cataloguedResources() {
    const State& s = state();
    std::vector<Resource> all;
    for (const ResourceRef& r : s.menus) all.push_back({NLS_TAG_MENU, r.module, r.id});
    for (const ResourceRef& r : s.dialogs) all.push_back({NLS_TAG_DIALOG, r.module, r.id});
    for (const StringSet& set : s.stringSets) all.push_back({NLS_TAG_STRINGS, set.module, set.id});
    return all;
}

HGLOBAL buildBlock(const Resource& r, WORD language, WORD fallback) {
    return r.tag == NLS_TAG_MENU     ? BuildMenuBlock(language, fallback, r.module, r.id)
           : r.tag == NLS_TAG_DIALOG ? BuildDialogBlock(language, fallback, r.module, r.id)
                                     : BuildStringSetBlock(language, fallback, r.module, r.id);
}

HGLOBAL buildMarks(const Resource& r, WORD language) {
    return r.tag == NLS_TAG_MENU     ? BuildMenuMarkBlock(language, r.module, r.id)
           : r.tag == NLS_TAG_DIALOG ? BuildDialogMarkBlock(language, r.module, r.id)
                                     : BuildStringSetMarkBlock(language, r.module, r.id);
}

Block take(HGLOBAL handle) {
    Block block;
    fromHandle(handle, block);
    if (handle) GlobalFree(handle);
    return block;
}

std::string sectionOf(const Block& block) {
    return std::to_string(unsigned(block.header.instance) * 65536u + block.header.resourceId);
}

std::string entryKeyOf(const NlsEntry& entry) { return std::to_string(unsigned(entry.level) * 65536u + entry.id); }

std::string escaped(const NlsEntry& entry) {
    char out[escapedChars];
    strAsciiToEscape(out, ansiOf(entry).c_str());
    return out;
}

// The value under the entry's key, un-escaped; false when the file has none.
bool readValue(const std::string& path, const std::string& section, const NlsEntry& entry, std::string& value) {
    char raw[escapedChars + 1];
    const char* missing = "\x01";
    GetPrivateProfileString(section.c_str(), entryKeyOf(entry).c_str(), missing, raw, sizeof raw, path.c_str());
    if (std::strcmp(raw, missing) == 0) return false;
    char plain[escapedChars + 1];
    strEscapeToAscii(plain, raw);
    value = plain;
    return true;
}

// Writes the section's key=value lines, replacing the section.
bool writeSection(const std::string& path, const std::string& section, const std::vector<std::string>& lines) {
    if (lines.empty()) return true;
    std::string packed;
    for (const std::string& line : lines) packed += line + '\0';
    packed += '\0';
    return WritePrivateProfileSection(section.c_str(), packed.c_str(), path.c_str());
}

// A progress window over the catalogued resources, captioned in the reference language.
HLOCAL progressFor(WORD reference, size_t resources) {
    char caption[NLS_TEXT_CHARS] = "";
    NlsLoadTranslatedStringInst(reference, state().instances[0], 109, caption, sizeof caption);
    const UINT last = resources ? UINT(resources - 1) : 0;
    return GaugeCreate(caption, nullptr, nullptr, TRUE, 0, last, 0);
}

} // namespace

int ExportImportAll(bool exporting, WORD reference, WORD language, const char* path) {
    if (!path || !*path) return 0;
    const std::vector<Resource> resources = cataloguedResources();
    HLOCAL progress = progressFor(reference, resources.size());
    bool ok = true;
    for (size_t i = 0; i < resources.size(); ++i) {
        GaugeUpdate(progress, nullptr, UINT(i));
        Block block = take(buildBlock(resources[i], language, reference));
        const std::string section = sectionOf(block);
        if (exporting) {
            // Nothing is stored: an export writes the text file only.
            std::vector<std::string> lines;
            for (const NlsEntry& e : block.entries) lines.push_back(entryKeyOf(e) + "=" + escaped(e));
            ok = writeSection(path, section, lines) && ok;
            continue;
        }
        for (NlsEntry& e : block.entries) {
            std::string value;
            if (readValue(path, section, e, value)) setEntryTextAnsi(e, value.c_str());
        }
        HGLOBAL handle = toHandle(block);
        ok = handle && StoreBlock(handle) && ok;
        if (handle) GlobalFree(handle);
    }
    GaugeDelete(progress);
    return ok ? 1 : 0;
}

int ExportImportUntranslated(bool exporting, WORD reference, WORD language, const char* path) {
    if (!path || !*path) return 0;
    if (exporting) DeleteFile(path);
    const std::vector<Resource> resources = cataloguedResources();
    HLOCAL progress = progressFor(reference, resources.size());
    bool ok = true;
    for (size_t i = 0; i < resources.size(); ++i) {
        GaugeUpdate(progress, nullptr, UINT(i));
        Block marks = take(buildMarks(resources[i], language));
        const std::string section = sectionOf(marks);
        if (exporting) {
            std::vector<std::string> lines;
            for (const NlsEntry& e : marks.entries)
                if (e.text[0]) lines.push_back(entryKeyOf(e) + "=" + escaped(e));
            ok = writeSection(path, section, lines) && ok;
            continue;
        }
        Block working = take(buildBlock(resources[i], language, reference));
        for (NlsEntry& e : working.entries) {
            const NlsEntry* mark = nullptr;
            for (const NlsEntry& m : marks.entries)
                if (m.id == e.id && m.level == e.level) {
                    mark = &m;
                    break;
                }
            std::string value;
            if (mark && mark->text[0] && readValue(path, section, e, value) && value != ansiOf(e))
                setEntryTextAnsi(e, value.c_str());
        }
        HGLOBAL handle = toHandle(working);
        ok = handle && StoreBlock(handle) && ok;
        if (handle) GlobalFree(handle);
    }
    GaugeDelete(progress);
    return ok ? 1 : 0;
}

} // namespace langset

using langset::escapable;
using langset::escapeLetters;

extern "C" {

char* strAsciiToEscape(char* out, const char* text) {
    if (!out) return out;
    size_t at = 0;
    for (const char* p = text; p && *p; ++p) {
        const char* special = std::strchr(escapable, *p);
        if (special) {
            out[at++] = '\\';
            out[at++] = escapeLetters[special - escapable];
        } else {
            out[at++] = *p;
        }
    }
    out[at] = '\0';
    return out;
}

char* strEscapeToAscii(char* out, const char* text) {
    if (!out) return out;
    size_t at = 0;
    for (const char* p = text; p && *p; ++p) {
        const char* letter = p[0] == '\\' && p[1] ? std::strchr(escapeLetters, p[1]) : nullptr;
        if (letter) {
            out[at++] = escapable[letter - escapeLetters];
            ++p;
        } else {
            out[at++] = *p;
        }
    }
    out[at] = '\0';
    return out;
}

} // extern "C"
