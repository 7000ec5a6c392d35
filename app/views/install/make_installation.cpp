// busplan_install FOLDER: lays the sample installation into FOLDER (see installation.h).
// The build runs it once for the program's folder; a test runs it for a fresh copy.
#include <afxwin.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "installation.h"

// The symbol index names its creator after the application object.
CWinApp installer("busplan_install");

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = std::filesystem::absolute(argv[1]).lexically_normal().string();
    // The catalogue tasks are read from CATX.INI of the Windows folder: the installation's
    // own template folder while it is laid, never the user's.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder + "/windows", ignored);
    setenv("BUSPLAN_WINDIR", (folder + "/windows").c_str(), 1);
    std::string error;
    if (!install::LayInstallation({INSTALL_DATA, INSTALL_TEMPLATES}, folder, error)) {
        std::fprintf(stderr, "%s: %s\n", folder.c_str(), error.c_str());
        return 1;
    }
    return 0;
}
