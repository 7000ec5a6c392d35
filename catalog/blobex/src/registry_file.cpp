// The load of BLBX.INI into the session's registry tables, the error log, and the
// modification counter by which sessions notice each other's changes.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "profile_access.h"
#include "profile_lock.h"
#include "profile_snapshot.h"
#include "session.h"

namespace blobex {
namespace {

const char* const typeWords[] = {"CD", "PC", "NET", "SERV", "CFG", "KIT"};

bool isCode(const std::string& text) { return !text.empty() && text.size() <= 3; }

// Reads a numbered list of codes (CSTR_n, ADD_n, STD_n, CHAP_n): entries that are empty or
// longer than three characters are skipped.
std::vector<std::string> readCodeList(const ProfileSnapshot& file, const std::string& section, const char* prefix,
                                      unsigned count)
{
    std::vector<std::string> codes;
    for (unsigned k = 1; k <= count; ++k) {
        const std::string code = file.text(section, prefix + std::to_string(k), 254);
        if (isCode(code)) codes.push_back(code);
    }
    return codes;
}

} // namespace

void CBlbxSession::ClearRegistry()
{
    registry.clear();
    visibilityFileName_.clear();
}

bool CBlbxSession::IsFolderWritable(const std::string& folder) const
{
    // A probe of a fixed name could truncate and delete a file that happens to carry it.
    char probe[MAX_PATH + 1];
    if (GetTempFileName(folder.c_str(), "BLB", 0, probe) == 0) return false;
    DeleteFile(probe);
    return true;
}

void CBlbxSession::AppendErrorLine(short code, const std::string& text)
{
    char line[200];
    std::snprintf(line, sizeof line, "%s@%d@%s\n", currentExport_.c_str(), int(code), text.c_str());
    const HFILE file = _lopen(errorLogFile_.c_str(), OF_READWRITE);
    if (file == HFILE_ERROR) return;
    _llseek(file, 0, FILE_END);
    _lwrite(file, line, UINT(std::strlen(line)));
    _lclose(file);
}

void CBlbxSession::ReportIniError(short code, const std::string& key, const std::string& section)
{
    status_ = code;
    trace_->LogShort(code, "Incorrect [" + section + "] " + key + " entry in BLBX.INI !");
    AppendErrorLine(code, "BLBX.INI@[" + section + "]@" + key);
}

void CBlbxSession::ApplyInstallDrive()
{
    // Only a drive letter is replaced: names without one (the host's own paths) have none
    // to take over.
    auto hasDrive = [](const std::string& path) { return path.size() >= 2 && path[1] == ':'; };
    if (!hasDrive(registryFile_)) return;
    for (DatabaseEntry& entry : registry.databases)
        if (hasDrive(entry.name)) entry.name[0] = registryFile_[0];
}

// The counter is raised from the value in the file, under the file's lock: raised from
// the session's own copy, two writers that loaded the same value would both write the
// same next value, and a session that loaded between them would miss the second change.
// The session's own copy stays as it was, so this session reloads too.
void CBlbxSession::BumpRegistryCounter()
{
    ProfileFileLock lock(registryFile_);
    const unsigned inFile = readProfileNumber(registryFile_, "GEN", "MODIF");
    writeProfileNumber(registryFile_, "GEN", "MODIF", (inFile + 1u) & 0xFFFFu);
}

bool CBlbxSession::LoadRegistry()
{
    registryText_ = std::make_unique<ProfileSnapshot>(registryFile_);
    const std::string type = registryText_->text("GEN", "TYPE", 254);
    if (type.empty()) {
        status_ = trace_->LogShort(-100, "No TYPE entry in BLBX.INI !");
        return false;
    }
    networkInstall = 0;
    installType = 0;
    for (uint16_t i = 0; i < 6; ++i)
        if (type == typeWords[i]) installType = uint16_t(i + 1);
    if (installType == InstallNET) networkInstall = 1;
    if (installType == InstallCD) {
        char windows[MAX_PATH + 1] = "";
        GetWindowsDirectory(windows, sizeof windows);
        std::string folder = windows;
        if (folder.size() <= 36) {
            folder = withSeparator(folder);
        } else {
            const size_t cut = folder.substr(0, 36).find_last_of("\\/");
            folder = cut == std::string::npos ? withSeparator(folder.substr(0, 36)) : folder.substr(0, cut + 1);
        }
        directory_ = folder;
    }

    char windows[MAX_PATH + 1] = "";
    GetWindowsDirectory(windows, sizeof windows);
    errorLogFile_ = lowerCase(std::string(windows) + "\\" + name_ + ".err");
    const HFILE log = _lcreat(errorLogFile_.c_str(), 0);
    if (log != HFILE_ERROR) _lclose(log);

    if (installType == 0) {
        ReportIniError(-101, "TYPE", "GEN");
        return false;
    }

    modificationCounter = uint16_t(registryText_->number("GEN", "MODIF"));
    for (const std::string& code : readCodeList(*registryText_, "GEN", "CSTR_", registryText_->count("GEN", "CSTRNB"))) {
        CatalogueEntry entry;
        entry.code = code;
        registry.catalogues.push_back(entry);
    }
    for (const std::string& code : readCodeList(*registryText_, "GEN", "ADD_", registryText_->count("GEN", "ADDNB"))) {
        AdditionalEntry entry;
        entry.code = code;
        registry.additionals.push_back(entry);
    }
    for (const std::string& code : readCodeList(*registryText_, "GEN", "STD_", registryText_->count("GEN", "STDNB"))) {
        StandardEntry entry;
        entry.code = code;
        registry.standards.push_back(entry);
    }

    if (!loadCatalogues() || !loadChapters() || !loadAdditionals() || !loadStandards()) return false;

    const unsigned units = registryText_->count("CSTR_QTYUNIT", "UNITNB");
    for (unsigned u = 1; u <= units; ++u)
        registry.units.push_back(registryText_->text("CSTR_QTYUNIT", "UNIT_" + std::to_string(u), 9));
    registry.language = registryText_->text("GEN", "LANG", 2);
    return true;
}

} // namespace blobex
