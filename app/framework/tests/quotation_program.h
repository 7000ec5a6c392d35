// The quotation program of the tests (fake_quotation/) run as a process of its own, with
// its standard input and output on pipes: every wait for one of its lines has a time limit.
#pragma once

#include <map>
#include <string>

#include "busplan/child_process.h"

namespace frameworktest {

class QuotationProgram {
public:
    QuotationProgram(const std::string& work, const char* commandSwitch)
        : process_({FAKE_QUOTATION_PROGRAM, work, commandSwitch}, busplan::ChildProcess::inheritedEnvironment(), true) {}

    bool started() const { return process_.started(); }

    // The program's next line; empty when none came within `timeout` milliseconds.
    std::string line(int timeout = 20000) { return process_.line(timeout); }

    // Asks for what the program reads back once the main program ended: each exchange
    // file's bytes ("-" for a missing one) and "CLE_MAX"; its exit code in "exit".
    std::map<std::string, std::string> report() {
        std::map<std::string, std::string> files;
        if (!process_.write("report\n")) return files;
        for (std::string text = line(); !text.empty() && text != "done"; text = line()) {
            if (text.rfind("file ", 0) == 0) {
                const size_t space = text.find(' ', 5);
                if (space == std::string::npos) break;
                files[text.substr(5, space - 5)] = bytesOf(text.substr(space + 1));
            } else if (text.rfind("CLE_MAX ", 0) == 0) {
                files["CLE_MAX"] = text.substr(8);
            } else {
                files["unexpected"] += text;
            }
        }
        const int exit = process_.exitCode();
        files["exit"] = exit >= 0 ? std::to_string(exit) : "killed";
        return files;
    }

private:
    static std::string bytesOf(const std::string& hex) {
        if (hex == "-") return "-";
        std::string bytes;
        for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes += char(std::stoi(hex.substr(i, 2), nullptr, 16));
        return bytes;
    }

    busplan::ChildProcess process_;
};

} // namespace frameworktest
