// The main program: its one application object and the class library's start, run and end.
#include "views/asi_app.h"

#include <string>

CAsiApp theApp;

int main(int argc, char** argv) {
    // The command line as the program received it, words joined by single blanks.
    std::string ligne;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) ligne += ' ';
        ligne += argv[i];
    }
    return AfxWinMain(::GetModuleHandle(nullptr), nullptr, ligne.data(), SW_SHOW);
}
