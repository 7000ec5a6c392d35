// catsetup: connects the catalogues that the catalogue access ini file lists for a task.
// Its command line is the task name and the key suffix, one blank apart.
#include "catsetup/conexion_app.h"

#include <string>

namespace {

catsetup::CConexionApp theApp;

} // namespace

int main(int argc, char** argv)
{
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += win32Utf8ToAnsi(argv[i]);
    }
    return AfxWinMain(theApp.m_hInstance, nullptr, commandLine.data(), SW_HIDE);
}
