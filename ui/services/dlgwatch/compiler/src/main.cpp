// grammar_compiler: compiles a grammar source into a ".d32" file, written aside and renamed
// so that no half-written grammar is ever left; optionally a listing, a manifest and a
// dependency file for the build.
//
//   grammar_compiler SOURCE -o OUTPUT [-I FOLDER]... [--listing FILE] [--manifest FILE] [--depfile FILE]
#include "grammar_compiler/grammar_compiler.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace {

bool writeAside(const std::string& path, const void* data, size_t size)
{
    const std::string aside = path + ".part";
    {
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        if (!out.write(static_cast<const char*>(data), std::streamsize(size)) || !out.flush()) return false;
    }
    return std::rename(aside.c_str(), path.c_str()) == 0;
}

int usage()
{
    std::cerr << "usage: grammar_compiler SOURCE -o OUTPUT [-I FOLDER]... [--listing FILE] [--manifest FILE] "
                 "[--depfile FILE]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string source, output, listing, manifest, depfile;
    std::vector<std::string> folders;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "-o" && hasValue) output = argv[++i];
        else if (a == "-I" && hasValue) folders.push_back(argv[++i]);
        else if (a == "--listing" && hasValue) listing = argv[++i];
        else if (a == "--manifest" && hasValue) manifest = argv[++i];
        else if (a == "--depfile" && hasValue) depfile = argv[++i];
        else if (source.empty() && !a.empty() && a[0] != '-') source = a;
        else return usage();
    }
    if (source.empty() || output.empty()) return usage();
    const grammar_compiler::CompileResult r = grammar_compiler::compileFile(source, folders);
    for (const std::string& w : r.warnings) std::cerr << w << "\n";
    for (const std::string& e : r.errors) std::cerr << e << "\n";
    if (!r.ok) return 1;
    bool written = writeAside(output, r.image.data(), r.image.size());
    if (!listing.empty()) written = writeAside(listing, r.listing.data(), r.listing.size()) && written;
    if (!manifest.empty()) written = writeAside(manifest, r.manifest.data(), r.manifest.size()) && written;
    if (!depfile.empty()) {
        std::string deps = output + ":";
        for (const std::string& s : r.sources) deps += " " + s;
        deps += "\n";
        written = writeAside(depfile, deps.data(), deps.size()) && written;
    }
    if (!written) {
        std::cerr << output << ": error: cannot write the output\n";
        return 1;
    }
    return 0;
}
