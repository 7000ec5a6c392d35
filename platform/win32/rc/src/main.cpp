// busplan_rc: compiles a library's UTF-8 resource script into the C++ source of its
// resource image.
//
//   busplan_rc SCRIPT.rc -o OUTPUT.cpp [-I FOLDER]... [-d DEPFILE]
//
// Faults in the script are reported as "file:line: error: ..." with exit status 1.
#include "image_writer.h"
#include "preprocessor.h"
#include "script_parser.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

// Writes beside the target and renames, so a failed run never leaves half a file that
// the build would take for up to date.
bool writeFile(const std::string& path, const std::string& text) {
    std::string aside = path + ".tmp";
    {
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        if (!out || !(out << text) || !out.flush()) {
            std::remove(aside.c_str());
            return false;
        }
    }
    if (std::rename(aside.c_str(), path.c_str()) != 0) {
        std::remove(aside.c_str());
        return false;
    }
    return true;
}

std::string baseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int usage() {
    std::cerr << "usage: busplan_rc SCRIPT.rc -o OUTPUT.cpp [-I FOLDER]... [-d DEPFILE]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string script, output, depfile;
    std::vector<std::string> includeFolders;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        bool hasValue = i + 1 < argc;
        if (argument == "-o" && hasValue) output = argv[++i];
        else if (argument == "-I" && hasValue) includeFolders.push_back(argv[++i]);
        else if (argument == "-d" && hasValue) depfile = argv[++i];
        else if (!argument.empty() && argument[0] != '-' && script.empty()) script = argument;
        else return usage();
    }
    if (script.empty() || output.empty()) return usage();

    try {
        rc::Preprocessor preprocessor(readFile, includeFolders);
        rc::TokenList tokens = preprocessor.run(script);
        rc::ResourceScript resources = rc::parseScript(tokens, script, readFile);
        std::vector<std::string> filesRead = preprocessor.filesRead();
        filesRead.insert(filesRead.end(), resources.filesUsed.begin(), resources.filesUsed.end());
        if (!writeFile(output, rc::imageSource(resources, baseName(script)))) {
            std::cerr << output << ": error: cannot write the output\n";
            return 1;
        }
        if (!depfile.empty() && !writeFile(depfile, rc::dependencyFile(output, filesRead))) {
            std::cerr << depfile << ": error: cannot write the dependency file\n";
            return 1;
        }
    } catch (const rc::ScriptError& error) {
        std::cerr << error.describe() << "\n";
        return 1;
    }
    return 0;
}
