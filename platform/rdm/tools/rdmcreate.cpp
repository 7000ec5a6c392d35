// rdmcreate: creates an empty database from the dictionary of its kind.
//
//   rdmcreate SCHEMA-FILE DATABASE-NAME
//
// The database file is DATABASE-NAME followed by ".dbd", as the engine opens it; an
// existing database is left alone.
#include <fstream>
#include <iostream>
#include <sstream>

#include "rdm/dictionary.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: rdmcreate SCHEMA-FILE DATABASE-NAME\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "rdmcreate: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    if (!rdm::createDatabase(text.str(), std::string(argv[2]) + ".dbd", error)) {
        std::cerr << "rdmcreate: " << argv[1] << ": " << error << "\n";
        return 1;
    }
    return 0;
}
