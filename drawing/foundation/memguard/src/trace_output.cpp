// Memguard's trace output: chosen once at load by the TRACE and SORTIE switches of the
// engine's ini file; lines go to the trace channel, to a per-process file in the user's
// Windows directory, to both, or nowhere.
#include <cstring>
#include <string>

#include "memguard_internal.h"

namespace memguard {

TraceOptions options;

namespace {

// The folder of the last source file named in a trace; later lines from the same folder
// show only the file name after "...". A plain array: the registry starts from the
// library's load hook, before any constructor of this file's objects could have run.
char lastDirectory[MAX_PATH + 1] = "";

constexpr int kTextSize = 1100; // wvsprintf writes at most 1024 characters

// Calls `onWord` for each comma-separated word of the key's value.
template <class F> void forEachWord(const char* key, F onWord) {
    char value[100] = "";
    GetPrivateProfileString("Memguard32", key, "", value, sizeof value, "VORANTE.INI");
    char* save = nullptr;
    for (char* word = strtok_r(value, ",", &save); word; word = strtok_r(nullptr, ",", &save))
        onWord(word);
}

// Creates the output file empty but for one line end; false when it cannot.
bool createOutputFile(const char* name) {
    HFILE file = _lcreat(name, 0);
    if (file == HFILE_ERROR) return false;
    _lwrite(file, "\r\n", 2);
    _lclose(file);
    return true;
}

void appendToFile(const char* text) {
    HFILE file = _lopen(options.fileName, OF_WRITE);
    if (file == HFILE_ERROR) return;
    _llseek(file, 0, FILE_END);
    _lwrite(file, text, UINT(std::strlen(text)));
    _lclose(file);
}

void emit(const char* line) {
    if (options.fileName[0]) appendToFile(line);
    if (options.toDebug) MSG_Debug("%s", line);
}

bool outputChosen() { return options.toDebug || options.fileName[0]; }

// The source file as a trace shows it: the full path when its folder changes, else
// "..." and the name alone. Source paths here use '/', older ones '\'.
std::string shownFile(const char* file) {
    if (!file) return "";
    const char* name = file;
    for (const char* p = file; *p; ++p)
        if (*p == '/' || *p == '\\') name = p + 1;
    std::string directory(file, name);
    if (directory == lastDirectory) return std::string("...") + name;
    lstrcpyn(lastDirectory, directory.c_str(), sizeof lastDirectory);
    return file;
}

} // namespace

void readTraceOptions() {
    options = TraceOptions();
    lastDirectory[0] = '\0';
    forEachWord("TRACE", [](const char* word) {
        if (std::strcmp(word, "CREATION") == 0) {
            options.creations = true;
            MSG_Debug("Memguard32 : Tracing table creations...\n");
        } else if (std::strcmp(word, "SUPPRESSION") == 0) {
            options.deletions = true;
            MSG_Debug("Memguard32 : Tracing table deletions...\n");
        }
    });
    forEachWord("SORTIE", [](const char* word) {
        if (std::strcmp(word, "DEBUG") == 0) {
            options.toDebug = true;
            MSG_Debug("Memguard32 : Directing output to TRCIN32\n");
        } else if (std::strcmp(word, "FICHIER") == 0) {
            // The file goes to the user's own Windows directory, never to a shared one,
            // and the folder is read whole rather than cut to a short buffer.
            char directory[MAX_PATH] = "";
            GetWindowsDirectory(directory, sizeof directory);
            char name[sizeof options.fileName];
            wsprintf(name, "%s\\Memguard32_Process_%lx.txt", directory, GetCurrentProcessId());
            if (createOutputFile(name)) {
                std::strcpy(options.fileName, name);
                MSG_Debug("Memguard32 : Opened %s for output\n", name);
            } else {
                MSG_Debug("Memguard32 : Can't open %s\n", name);
            }
        }
    });
}

void traceAt(const char* file, int line, const char* format, ...) {
    if (!outputChosen()) return;
    char text[kTextSize];
    va_list args;
    va_start(args, format);
    wvsprintf(text, format, args);
    va_end(args);
    std::string shown = shownFile(file);
    char out[kTextSize * 2];
    // wvsprintf stops at 1024 characters, so a long path cannot overrun `out`.
    wsprintf(out, "Memguard32(%s(%lu)) : %s", shown.c_str(), DWORD(line), text);
    emit(out);
}

void traceBare(const char* prefix, const char* format, ...) {
    if (!outputChosen()) return;
    char text[kTextSize];
    va_list args;
    va_start(args, format);
    wvsprintf(text, format, args);
    va_end(args);
    char out[kTextSize * 2];
    wsprintf(out, "%sMemguard32 : %s", prefix, text);
    emit(out);
}

} // namespace memguard
