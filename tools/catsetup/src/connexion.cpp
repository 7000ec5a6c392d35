// The catalogue task and the connection of the catalogues CATX.INI lists.
//
// A catalogue line: "<folder>;<code>;<parent code>;...;<type letter>..."
#include "catsetup/connexion.h"

#include <cstring>
#include <vector>

namespace catsetup {
namespace {

const short dbmsMode = 1000;
const WORD symbolStateReset = 1600;
const WORD disconnect = 1141;
const WORD connect = 1140;
const WORD connectAccess = 1120;
const WORD disconnectRights = 1131;
const char iniFile[] = "CATX.INI";
const char missingLine[] = "ERROR";

struct TypeLetter {
    char letter;
    WORD type;
    bool subCatalogue;
};
const TypeLetter typeLetters[] = {
    {'A', 101, false}, {'C', 100, false}, {'S', 202, false},
    {'T', 200, true},  {'V', 203, true},  {'Y', 201, true},
};

// A profile value whole, however long: a catalogue folder may be a long path.
std::string profileText(const std::string& section, const std::string& key, const char* defaultText)
{
    std::vector<char> buffer(512);
    for (;;) {
        const DWORD length = ::GetPrivateProfileString(section.c_str(), key.c_str(), defaultText, buffer.data(),
                                                       DWORD(buffer.size()), iniFile);
        if (length + 1 < buffer.size()) return std::string(buffer.data(), length);
        buffer.resize(buffer.size() * 2);
    }
}

// Cuts the text before the next ";" off `rest`; a ";" at the start, or none, leaves the
// field empty and the rest as it is.
std::string cutField(std::string& rest)
{
    const size_t at = rest.find(';');
    if (at == std::string::npos || at == 0) return {};
    std::string field = rest.substr(0, at);
    rest.erase(0, at + 1);
    return field;
}

void connectLine(const CatalogueCalls& calls, const std::string& line)
{
    const size_t last = line.rfind(';');
    if (last == std::string::npos || last + 1 >= line.size()) return;
    const char letter = line[last + 1];
    std::string rest = line;
    const std::string folder = cutField(rest), code = cutField(rest), parent = cutField(rest);
    for (const TypeLetter& t : typeLetters) {
        if (t.letter != letter) continue;
        if (t.subCatalogue) {
            calls.catSubConnectInt2(nullptr, disconnect, parent.c_str(), code.c_str(), nullptr, t.type);
            calls.catSubConnectInt2(nullptr, connect, parent.c_str(), code.c_str(), folder.c_str(), t.type);
        } else {
            calls.catConnectInt(nullptr, disconnect, code.c_str(), t.type, nullptr, 0, disconnectRights);
            calls.catConnectInt(nullptr, connect, nullptr, t.type, folder.c_str(), connectAccess, 0);
        }
    }
}

} // namespace

CTacheConnexion::CTacheConnexion(const CatalogueCalls& calls, const char* taskName) : calls_(calls)
{
    calls_.openTask(taskName);
    activate();
}

CTacheConnexion::~CTacheConnexion()
{
    calls_.deactivateDbms();
    calls_.closeTask();
}

void CTacheConnexion::activate()
{
    calls_.activateDbms(dbmsMode);
    calls_.setCatState(nullptr, nullptr, symbolStateReset);
}

void CTacheConnexion::Reactiver()
{
    calls_.deactivateDbms();
    activate();
}

std::string TaskNameOf(const char* commandLine)
{
    const std::string line = commandLine != nullptr ? commandLine : "";
    const size_t blank = line.find(' ');
    return blank == std::string::npos ? std::string() : line.substr(0, blank);
}

void ReadCatalogueLines(CTacheConnexion& task, const CatalogueCalls& calls, const char* commandLine)
{
    task.Reactiver();
    const std::string line = commandLine != nullptr ? commandLine : "";
    const size_t blank = line.find(' ');
    const std::string section = line.substr(0, blank);
    std::string suffix;
    if (blank != std::string::npos) suffix = line.substr(blank + 1, line.find(' ', blank + 1) - (blank + 1));

    const int count = short(::GetPrivateProfileInt(section.c_str(), ("NbCat" + suffix).c_str(), 0, iniFile));
    for (int n = 1; n <= count; ++n) {
        const std::string catalogue = profileText(section, "CAT" + suffix + std::to_string(n), missingLine);
        if (catalogue == missingLine) break;
        connectLine(calls, catalogue);
    }
}

} // namespace catsetup
