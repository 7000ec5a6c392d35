// Files read whole and the output of an outside reader (unrtf, pdftotext, wmf2svg) run on
// them, for tests that let another program judge what ours wrote.
#pragma once

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace busplan {

inline std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What `command` (a shell command line the test wrote itself) printed on its output.
inline std::string commandOutput(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

// The page count pdfinfo gives a PDF file; -1 when it gives none.
inline int pdfPageCount(const std::string& path)
{
    const std::string info = commandOutput("pdfinfo '" + path + "' 2>/dev/null");
    const size_t pages = info.find("Pages:");
    return pages == std::string::npos ? -1 : std::stoi(info.substr(pages + 6));
}

} // namespace busplan
