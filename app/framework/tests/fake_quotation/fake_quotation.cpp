// A quotation program of the tests, standing outside the system as a real one does: it
// knows only the exchange ini, the exchange files and the two broadcast messages.
//
//   fake_quotation <work folder> <switch>
//
// It writes the exchange ini "<work>/echange.ini" and the files of level 12 in
// "<work>/DATA", registers the save and end messages on a top-level window of its own,
// and writes "start <switch> <ini>" on its standard output: the command line it hands the
// main program. Then it writes a line for each save or end message its window receives
// ("save <WPARAM> <LPARAM>", "end <WPARAM> <LPARAM>"). When "report" comes on its standard
// input it reads back what the main program left: "file <name> <bytes in hexadecimal>"
// (or "-" for a missing file) for each exchange file, "CLE_MAX <value>", then "done", and
// ends. It ends by itself when its input closes or after a minute.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "fake_quotation_files.h"

namespace {

constexpr UINT kReport = WM_APP + 1;
constexpr UINT_PTR kLifeTimer = 1;
constexpr UINT kLifetime = 60000;

std::string work, iniPath;
UINT saveMessage = 0, endMessage = 0;

void say(const std::string& line) {
    const std::string text = line + "\n";
    if (write(STDOUT_FILENO, text.data(), text.size()) != ssize_t(text.size())) std::_Exit(3);
}

bool writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return bool(out);
}

// A file as the main program left it, found the way a Windows program finds it (the
// letter case of its name does not matter).
std::string readBack(const std::string& name) {
    const std::string path = win32HostPath((work + "\\DATA\\" + name).c_str());
    std::ifstream in(path, std::ios::binary);
    if (!in) return "-";
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

void report() {
    for (const char* name : {"12.asi", "12.lst", "12.NF", "12.DBC", "Affaire.DBA"})
        say(std::string("file ") + name + " " + readBack(name));
    say("CLE_MAX " + std::to_string(GetPrivateProfileInt("INTERFACE", "CLE_MAX", -1, iniPath.c_str())));
    say("done");
}

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message && (message == saveMessage || message == endMessage)) {
        say(std::string(message == saveMessage ? "save " : "end ") + std::to_string(wParam) + " " +
            std::to_string(lParam));
        return 0;
    }
    switch (message) {
    case kReport:
        report();
        PostQuitMessage(0);
        return 0;
    case WM_TIMER:
        PostQuitMessage(2);
        return 0;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 1;
    work = argv[1];
    const std::string data = work + "/DATA";
    mkdir(data.c_str(), 0700);
    iniPath = work + "/echange.ini";
    if (!writeFile(iniPath, fakequotation::exchangeIni(data)) ||
        !writeFile(data + "/12.LST", fakequotation::kListFile) ||
        !writeFile(data + "/12.NF", fakequotation::kNamesFile) ||
        !writeFile(data + "/12.DBC", fakequotation::kSummaryFile) ||
        !writeFile(data + "/Affaire.DBA", fakequotation::kGeneralInformationFile))
        return 4;

    saveMessage = RegisterWindowMessage(fakequotation::kSaveMessage);
    endMessage = RegisterWindowMessage(fakequotation::kEndMessage);
    WNDCLASS c{};
    c.lpfnWndProc = procedure;
    c.lpszClassName = "FakeQuotation";
    if (!saveMessage || !endMessage || !RegisterClass(&c)) return 5;
    HWND window = CreateWindow("FakeQuotation", "Devis", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                               nullptr, nullptr);
    if (!window) return 6;
    SetTimer(window, kLifeTimer, kLifetime, nullptr);

    // The main program's end is told on the input: "report" asks for the files, an end of
    // input (the test went away) ends this program too.
    std::thread([window] {
        std::string line;
        while (std::getline(std::cin, line))
            if (line == "report") break;
        PostMessage(window, kReport, 0, 0);
    }).detach();

    say(std::string("start ") + argv[2] + " " + iniPath);
    MSG m;
    int result = 0;
    while (GetMessage(&m, nullptr, 0, 0) > 0) DispatchMessage(&m);
    result = int(m.wParam);
    std::_Exit(result);
}
