// The configurations: reading a configuration file, the registry of configurations, the
// table of paths and the current display and print choices.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "configuration_shared.h"
#include "framework/names_registry.h"
#include "framework/utilities.h"
#include "network/configuration.h"
#include "tracer/tracer.h"

namespace {

// Codes compare with regard to case; the registry owns its configurations and lists them
// in the order of their codes.
struct Registry {
    std::map<std::string, std::unique_ptr<CConfiguration>> configurations;
    CStringArray paths;
    CString displayCode;
    CString printCode;
    CString pattern;
    // Configurations of an earlier registration, kept alive until the end.
    std::vector<std::unique_ptr<CConfiguration>> retired;
    CConfiguration* defaultConfiguration = nullptr;
    std::unique_ptr<CInfoModele> families;
};

Registry& registry() {
    static Registry state;
    return state;
}

bool isAbsolute(const CString& path) {
    return path.Find(':') >= 0 || (!path.IsEmpty() && (path[0] == '/' || path[0] == '\\'));
}

bool endsWithSeparator(const CString& path) {
    return !path.IsEmpty() && (path[path.GetLength() - 1] == '\\' || path[path.GetLength() - 1] == '/');
}

CString absolute(const CString& base, const CString& value) { return configuration::Absolute(base, value); }

// Configuration files are named in the program's own path form.
FILE* openText(LPCTSTR path) { return std::fopen(win32HostPath(path).c_str(), "r"); }

bool fileExists(const CString& path) { return GetFileAttributes(path) != INVALID_FILE_ATTRIBUTES; }

void setPath(int id, const CString& value) {
    CStringArray& paths = registry().paths;
    if (paths.GetSize() <= id) paths.SetSize(id + 1);
    paths[id] = value;
}

// Splits a line at every "=", drops one leading and one trailing double quote of each
// piece and an empty last piece.
void splitLine(const std::string& line, CStringArray& pieces) {
    pieces.RemoveAll();
    size_t start = 0;
    for (;;) {
        size_t end = line.find('=', start);
        std::string piece = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!piece.empty() && piece.front() == '"') piece.erase(0, 1);
        if (!piece.empty() && piece.back() == '"') piece.pop_back();
        pieces.Add(piece.c_str());
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (pieces.GetSize() > 0 && pieces[pieces.GetSize() - 1].IsEmpty()) pieces.RemoveAt(pieces.GetSize() - 1);
}

}  // namespace

CString configuration::Absolute(const CString& base, const CString& value) {
    if (isAbsolute(value)) return value;
    CString out;
    CombinePath(base, value, out);
    return out;
}

CConfiguration::CConfiguration(LPCTSTR fileName) {
    FILE* file = fileName ? openText(fileName) : nullptr;
    if (!file) {
        MSG_Debug("!!!\tCConfiguration::CConfiguration(%s) - fichier illisible\n", fileName ? fileName : "");
        return;
    }
    LireFichier(file);
    std::fclose(file);
    LoadRessources();
}

void CConfiguration::LireFichier(FILE* file) {
    char buffer[512];
    CStringArray pieces;
    while (std::fgets(buffer, sizeof buffer, file)) {
        std::string line(buffer);
        size_t feed = line.rfind('\n');
        if (feed != std::string::npos) line.erase(feed);
        splitLine(line, pieces);
        if (pieces.GetSize() >= 2) AddInfo(pieces[0], pieces[1], pieces.GetSize() > 2 ? LPCTSTR(pieces[2]) : nullptr);
    }
}

void CConfiguration::AddInfo(LPCTSTR key, LPCTSTR value, LPCTSTR /* extra */) {
    if (!key || !value) return;
    struct Field {
        LPCTSTR key;
        CString CConfiguration::*text;
    };
    static const Field fields[] = {
        {"CODE", &CConfiguration::m_strCode},
        {"LIBELLE", &CConfiguration::m_strLibelle},
        {"Resource", &CConfiguration::m_strRessources},
        {"Tache", &CConfiguration::m_strTache},
        {"Help", &CConfiguration::m_strAide},
        {"InfoGen", &CConfiguration::m_strInfoGen},
        {"InfoGenLangue", &CConfiguration::m_strInfoGenLangue},
        {"FondPlan", &CConfiguration::m_strFondPlan},
        {"BibSymboles", &CConfiguration::m_strBibSymboles},
        {"BibSymbolesAlt", &CConfiguration::m_strBibSymbolesAlt},
        {"IndexSymboles", &CConfiguration::m_strIndexSymboles},
        {"FamilleModele", &CConfiguration::m_strFamilleModele},
        {"FamilleModeleAlt", &CConfiguration::m_strFamilleModeleAlt},
        {"CHNG", &CConfiguration::m_strMessageChangement},
        {"AttributsFondPlan", &CConfiguration::m_strAttributsFondPlan},
        {"Splash", &CConfiguration::m_strSplash},
        {"TITLE", &CConfiguration::m_strTitre},
        {"CHCK", &CConfiguration::m_strCaseACocher},
        {"OK", &CConfiguration::m_strOk},
        {"ESC", &CConfiguration::m_strAnnuler},
        {"Screen", &CConfiguration::m_strPoliceEcran},
        {"Printer", &CConfiguration::m_strPoliceImprimante},
    };
    for (const Field& field : fields) {
        if (CString(key).CompareNoCase(field.key) == 0) {
            this->*field.text = value;
            return;
        }
    }
    if (CString(key).CompareNoCase("FontSize") == 0) m_nHauteurPolice = LONG(std::strtol(value, nullptr, 10));
    if (CString(key).CompareNoCase("CharSet") == 0) m_nCharSet = LONG(std::strtol(value, nullptr, 10));
}

int CConfiguration::GetDirFiles(LPCTSTR folder, CStringArray& names, LPCTSTR pattern) {
    names.RemoveAll();
    if (!folder) return 0;
    CString searchPath = folder;
    if (!endsWithSeparator(searchPath)) searchPath += '\\';
    if (pattern) searchPath += pattern;
    if (searchPath.IsEmpty()) return 0;
    WIN32_FIND_DATA found;
    HANDLE search = FindFirstFile(searchPath, &found);
    if (search == INVALID_HANDLE_VALUE) {
        DWORD error = GetLastError();
        const char* why = error == ERROR_FILE_NOT_FOUND ? "no file matches the pattern\n"
                          : error == ERROR_INVALID_NAME  ? "invalid file name or pattern\n"
                                                         : "erreur\n";
        MSG_Debug("!!!\tCConfiguration::GetDirFiles (%s) - %s", LPCTSTR(searchPath), why);
        return 0;
    }
    do {
        names.Add(found.cFileName);
    } while (FindNextFile(search, &found));
    FindClose(search);
    return int(names.GetSize());
}

void CConfiguration::GetRepertoireProgramme(CString& rFolder) {
    rFolder.Empty();
    if (!AfxGetApp()) return;
    char program[MAX_PATH] = {};
    if (!GetModuleFileName(nullptr, program, MAX_PATH)) return;
    rFolder = program;
    int slash = std::max(rFolder.ReverseFind('\\'), rFolder.ReverseFind('/'));
    rFolder = rFolder.Left(slash + 1);
}

CString CConfiguration::GetCheminTache(LPCTSTR task) {
    // Room for any path the system takes and one character more: a value that fills it is
    // longer than a path may be, and is refused rather than cut to another folder.
    char folder[MAX_PATH + 1] = {};
    const DWORD length = GetPrivateProfileString(task ? task : "", "PATH", "", folder, sizeof folder, "CATX.INI");
    if (length >= MAX_PATH) {
        MSG_Debug("!!!\tCConfiguration::GetCheminTache(%s) - chemin de plus de %d caract\xE8res\n", task ? task : "",
                  MAX_PATH - 1);
        return CString();
    }
    return folder;
}

void CConfiguration::InitConfigs(LPCTSTR ext) {
    Registry& state = registry();
    if (ext) {
        size_t length = std::strlen(ext);
        if (length < 4) {
            state.pattern.Format("*.%s", ext);
        } else if (length <= 5 && state.pattern.IsEmpty()) {
            state.pattern = ext;
        }
    }
    // Longer patterns are not supported: the default stands for them.
    if (state.pattern.IsEmpty()) state.pattern = "*.txt";
    // Configurations already registered stay alive: callers may still hold them.
    for (auto& entry : state.configurations) state.retired.push_back(std::move(entry.second));
    state.configurations.clear();
    state.paths.RemoveAll();
    state.displayCode.Empty();
    CString program;
    GetRepertoireProgramme(program);
    setPath(0, program);
    CWinApp* app = AfxGetApp();
    if (!app) return;
    CString folder = app->GetProfileString("Pathnames", "Configs", "");
    if (!folder.IsEmpty()) {
        folder = absolute(program, folder);
        setPath(1, folder);
        CStringArray names;
        GetDirFiles(folder, names, state.pattern);
        for (INT_PTR i = 0; i < names.GetSize(); ++i) {
            CString file = folder;
            if (!endsWithSeparator(file)) file += '\\';
            file += names[i];
            FILE* probe = openText(file);
            if (!probe) {
                // A listed file that cannot be read names no configuration.
                MSG_Debug("!!!\tCConfiguration::InitConfigs(%s) - fichier illisible\n", LPCTSTR(file));
                continue;
            }
            std::fclose(probe);
            auto configuration = std::make_unique<CConfiguration>(file);
            std::string code(configuration->m_strCode);
            state.configurations.emplace(code, std::move(configuration));
        }
    }
    if (state.configurations.empty()) {
        CConfiguration* made = CreerConfigDefaut();
        state.defaultConfiguration = made;
        state.configurations.emplace(std::string(made->m_strCode), std::unique_ptr<CConfiguration>(made));
    }
}

BOOL CConfiguration::GetPath(SHORT id, CString& rPath) {
    rPath.Empty();
    const CStringArray& paths = registry().paths;
    if (id < 0 || id >= paths.GetSize()) return FALSE;
    rPath = paths[id];
    return TRUE;
}

CConfiguration* CConfiguration::GetConfig(LPCTSTR code) {
    auto& configurations = registry().configurations;
    auto found = configurations.find(code ? code : "");
    return found == configurations.end() ? nullptr : found->second.get();
}

int CConfiguration::GetListeConfigs(CStringArray& codes, CStringArray& labels) {
    codes.RemoveAll();
    labels.RemoveAll();
    for (auto& entry : registry().configurations) {
        codes.Add(entry.second->m_strCode);
        labels.Add(entry.second->m_strLibelle);
    }
    return int(codes.GetSize());
}

void CConfiguration::GetCodeConfig(CString& rCode) { rCode = registry().displayCode; }

void CConfiguration::GetCodeConfigImpression(CString& rCode) {
    rCode = registry().printCode.IsEmpty() ? registry().displayCode : registry().printCode;
}

void CConfiguration::GetTache(CString& rTask) {
    if (s_pActive) rTask = s_pActive->GetNomTache();
}

void CConfiguration::GetCodeLangue(CString& rLanguage) {
    if (s_pActive) rLanguage = s_pActive->m_strInfoGenLangue;
}

BOOL CConfiguration::LoadConfig() {
    CWinApp* app = AfxGetApp();
    if (!app) return FALSE;
    s_pActive = nullptr;
    CString task = GetCheminTache(m_strTache);
    if (!endsWithSeparator(task)) task += '\\';
    CString program;
    GetPath(0, program);
    setPath(2, absolute(program, app->GetProfileString("Pathnames", "Affaires", "")));
    setPath(3, absolute(program, app->GetProfileString("Pathnames", "ExportRefs", "")));
    setPath(4, absolute(program, m_strInfoGen));
    setPath(11, absolute(program, app->GetProfileString("Pathnames", "Grammaire", "")));
    setPath(10, absolute(program, m_strRessources));
    setPath(12, absolute(program, m_strAide));
    setPath(5, absolute(program, m_strFondPlan));
    setPath(9, absolute(program, m_strAttributsFondPlan));
    CString symbols = absolute(task, m_strBibSymboles);
    setPath(6, fileExists(symbols) ? symbols : absolute(program, m_strBibSymbolesAlt));
    setPath(7, absolute(program, m_strIndexSymboles));
    CString families = absolute(task, m_strFamilleModele);
    setPath(8, fileExists(families) ? families : absolute(program, m_strFamilleModeleAlt));
    m_strSplash = absolute(program, m_strSplash);
    setPath(13, m_strSplash);
    registry().displayCode = m_strCode;
    s_pActive = this;
    return TRUE;
}

BOOL CConfiguration::LoadConfigImpression() {
    registry().printCode = m_strCode;
    return TRUE;
}

BOOL CConfiguration::LoadConfig(LPCTSTR code) {
    CString stored;
    if (!code) {
        if (!ReadSettingString(1, stored)) return FALSE;
        code = stored;
    }
    CConfiguration* configuration = GetConfig(code);
    if (!configuration) {
        MSG_Debug("!!!\tCConfiguration::LoadConfig(%s) - configuration introuvable\n", code);
        return FALSE;
    }
    return configuration->LoadConfig();
}

BOOL CConfiguration::LoadConfigImpression(LPCTSTR code) {
    CString stored;
    if (!code) {
        if (!ReadSettingString(2, stored)) return FALSE;
        code = stored;
    }
    CConfiguration* configuration = GetConfig(code);
    if (!configuration) {
        MSG_Debug("!!!\tCConfiguration::LoadConfigImpression(%s) - configuration introuvable\n", code);
        return FALSE;
    }
    return configuration->LoadConfigImpression();
}

void CConfiguration::ExitConfigs() {
    Registry& state = registry();
    state.configurations.clear();
    state.retired.clear();
    state.families.reset();
    state.defaultConfiguration = nullptr;
    s_pActive = nullptr;
    configuration::ReleaseFontsAndFormats();
    state.pattern.Empty();
    state.paths.RemoveAll();
}

void CConfiguration::GetFamilleModele(const CChoixCatalogue* pObject, CString& rFamily) {
    std::unique_ptr<CInfoModele>& families = registry().families;
    if (!families) {
        CString file;
        if (!GetPath(8, file)) return;
        families.reset(CInfoModele::Charger(file));
        if (!families) return;
    }
    families->GetNomModele(pObject, rFamily);
}

BOOL CConfiguration::GetLibellesCartouche(CString& rNum, CString& rNom, CString& rChan, CString& rCli,
                                          CString& rSchem, CString& rLib, CString& rFol) const {
    CString program;
    GetRepertoireProgramme(program);
    CString file = absolute(program, m_strAttributsFondPlan);
    struct Label {
        LPCTSTR key;
        CString* out;
    } labels[] = {{"_NUM", &rNum}, {"_NOM", &rNom}, {"_CHAN", &rChan}, {"_CLI", &rCli},
                  {"_SCHEM", &rSchem}, {"_LIB", &rLib}, {"_FOL", &rFol}};
    for (const Label& label : labels) {
        char text[256] = {};
        GetPrivateProfileString("TRADUCTION", label.key, "", text, sizeof text, file);
        if (!*text) {
            // A missing name keeps the caller's own; any other missing label ends the reading.
            if (label.out == &rNom) continue;
            return FALSE;
        }
        *label.out = text;
    }
    return TRUE;
}

CConfiguration* configuration::DefaultConfiguration() {
    Registry& state = registry();
    CConfiguration* made = state.defaultConfiguration;
    // A default of an earlier registration no longer counts.
    return made && CConfiguration::GetConfig(made->m_strCode) == made ? made : nullptr;
}

void configuration::SetCurrentCodes(LPCTSTR displayCode, LPCTSTR printCode) {
    registry().displayCode = displayCode ? displayCode : "";
    registry().printCode = printCode ? printCode : "";
}
