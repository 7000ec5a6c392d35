// The symbol index: which library file of the symbol library folder holds each symbol
// name. Built once at start from the folder's libraries, or read from its index file when
// that still describes the folder (the names listed and the libraries' modification
// times), so that the program does not open every library at every start. The index file
// is written through the class library's archive: a 16-byte signature, the version WORD,
// the creator, the time of writing, a spare text, then the symbol map and the file map.
#include <cstring>
#include <iterator>

#include "framework/index_info_window.h"
#include "framework/network_objects.h"
#include "framework/trace.h"
#include "symlib/symlib.h"

namespace {

constexpr WORD kIndexVersion = 2;
constexpr char kIndexSignature[] = "#idx";
constexpr UINT kSignatureSize = 16;
constexpr LPCTSTR kTimeFormat = "%j/%Y,%H:%M:%S";
constexpr LPCTSTR kDefaultTemplate = "DataLib";

// The buckets of the maps an index file is read into: about one for each entry the file
// can hold (an entry takes at least 8 of its bytes), up to 8191, so that reading thousands
// of symbols stays linear while the sample's small index does not clear 128 KB of buckets
// (32 pages, each a page fault) at every start.
UINT bucketsForIndexOf(ULONGLONG fileSize) {
    constexpr UINT primes[] = {17, 67, 257, 1031, 4099, 8191};
    for (UINT buckets : primes)
        if (ULONGLONG(buckets) * 8 >= fileSize) return buckets;
    return primes[std::size(primes) - 1];
}

// The module-wide index: the folder (always ending with a backslash once opened), the
// symbol map and the information map ("version", "createur", "date").
CString& folderOfSymbols() {
    static CString& folder = *new CString;
    return folder;
}
CMapStringToString* symbolMap = nullptr;
CMapStringToString* informationMap = nullptr;

void freeMaps() {
    delete symbolMap;
    delete informationMap;
    symbolMap = informationMap = nullptr;
}

// The state text of a library file: "1\t" and its modification time in local time.
CString libraryState(const WIN32_FIND_DATA& entry) {
    return "1\t" + CTime(entry.ftLastWriteTime).Format(kTimeFormat);
}

// Calls visit(entry) for each entry of the folder while it answers true, in the order the
// folder lists them; false when the folder cannot be listed.
template <class Visit> bool forEachEntry(LPCTSTR folder, Visit visit) {
    WIN32_FIND_DATA entry{};
    HANDLE search = ::FindFirstFile(CString(folder) + "*.*", &entry);
    if (search == INVALID_HANDLE_VALUE) return false;
    // The layer lists a snapshot of the folder, so the walk ends with it.
    for (BOOL more = TRUE; more && visit(entry); more = ::FindNextFile(search, &entry)) {
    }
    ::FindClose(search);
    return true;
}

// A library name read from an index file is a plain file name of the folder: one naming
// another folder (a separator, a drive, "." or "..") is not opened.
bool isPlainFileName(const CString& name) {
    return !name.IsEmpty() && name.FindOneOf("\\/:") < 0 && name != "." && name != "..";
}

bool namesArePlain(const CMapStringToString& symbols) {
    CString symbol, library;  // kept across the walk: their buffers are reused
    for (POSITION pos = symbols.GetStartPosition(); pos;) {
        symbols.GetNextAssoc(pos, symbol, library);
        if (!isPlainFileName(library)) return false;
    }
    return true;
}

// The index file's name as the folder lists it (the name part of the path when it does
// not exist yet), so that the check at the next start finds it.
CString listedName(LPCTSTR indexFile) {
    WIN32_FIND_DATA entry{};
    HANDLE search = std::strpbrk(indexFile, "*?") ? INVALID_HANDLE_VALUE : ::FindFirstFile(indexFile, &entry);
    if (search != INVALID_HANDLE_VALUE) {
        ::FindClose(search);
        return entry.cFileName;
    }
    const char* name = indexFile;
    for (const char* p = indexFile; *p; ++p)
        if (*p == '\\' || *p == '/' || *p == ':') name = p + 1;
    return name;
}

// Reads the index file into the maps; false on a wrong signature or version, a damaged
// file or a library name that is not a plain file name.
bool readIndexFile(LPCTSTR indexFile, CMapStringToString& info, CMapStringToString& symbols,
                   CMapStringToString& files) {
    CFile file;
    if (!file.Open(indexFile, CFile::modeRead | CFile::shareDenyWrite)) return false;
    const ULONGLONG size = file.GetLength();
    symbols.InitHashTable(bucketsForIndexOf(size));
    files.InitHashTable(bucketsForIndexOf(size));
    bool read = false;
    try {
        CArchive ar(&file, CArchive::load, 4096);
        read = CBasicData::SerialiserIndex(ar, &info, &symbols, &files) && namesArePlain(symbols);
        ar.Close();
    } catch (CException* error) {
        error->Delete();
        read = false;
    }
    return read;
}

// Writes the index file aside and puts it in place; false when it cannot be written.
bool writeIndexFile(LPCTSTR indexFile, CMapStringToString& files) {
    CFile file;
    if (!file.Open(indexFile, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive)) return false;
    try {
        CArchive ar(&file, CArchive::store, 4096);
        if (!CBasicData::SerialiserIndex(ar, informationMap, symbolMap, &files)) {
            ar.Abort();
            file.Abort();
            return false;
        }
        ar.Close();
        file.Close();
    } catch (CException* error) {
        error->Delete();
        file.Abort();
        return false;
    }
    return true;
}

}  // namespace

BOOL CBasicData::InitialiserIndex(LPCTSTR folder, LPCTSTR indexFile, BOOL verify) {
    // An empty folder names no folder at all: listing it would list the current one.
    if (!folder || !*folder) return FALSE;
    CString& stored = folderOfSymbols();
    stored = folder;
    if (stored.Right(1) != "\\" && stored.Right(1) != "/") stored += '\\';
    // Opening the index again replaces the old maps.
    freeMaps();
    const bool withFile = indexFile && *indexFile;
    if (withFile && ::GetFileAttributes(indexFile) != INVALID_FILE_ATTRIBUTES) {
        // Read into maps of as many buckets as the file can fill (readIndexFile), so that
        // reading thousands of symbols stays linear; a rebuilt index keeps the class
        // library's 17 buckets, whose order the file takes.
        auto* symbols = new CMapStringToString(10);
        auto* info = new CMapStringToString(10);
        CMapStringToString files(10);
        if (readIndexFile(indexFile, *info, *symbols, files) && (!verify || IndexAJour(files, stored))) {
            symbolMap = symbols;
            informationMap = info;
            return TRUE;
        }
        delete symbols;
        delete info;
    }
    symbolMap = new CMapStringToString(10);
    informationMap = new CMapStringToString(10);
    CMapStringToString files(10);
    ConstruireIndex(stored, informationMap, symbolMap, &files);
    if (!withFile) return FALSE;
    files.SetAt(listedName(indexFile), "0");
    return writeIndexFile(indexFile, files) ? TRUE : FALSE;
}

void CBasicData::ConstruireIndex(LPCTSTR folder, CMapStringToString*, CMapStringToString* symbols,
                                 CMapStringToString* files) {
    if (symbols) symbols->RemoveAll();
    if (files) files->RemoveAll();
    if (!folder) return;
    framework::Trace("   \tConstruction de l'index des symboles dans '%s'\n", folder);
    forEachEntry(folder, [&](const WIN32_FIND_DATA& entry) {
        CString state = "0";
        WORD library = BG_BibFicRst(CString(folder) + entry.cFileName, 0, nullptr);
        if (library) {
            DWORD highest = 0;
            const DWORD count = BG_SymOCCnbr(library, &highest);
            DWORD symbol = BG_SymGetNxt(library, 0);
            for (DWORD n = 0; symbol && n <= count; ++n, symbol = BG_SymGetNxt(library, symbol)) {
                char name[8] = "";
                CString known;
                if (!symbols || BG_SymGetDef(library, symbol, name, nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
                    continue;
                if (symbols->Lookup(name, known))
                    framework::Trace("!!!\tCBasicData::ConstruireIndex - symbole dupliqué \"%s\"\n", name);
                else
                    symbols->SetAt(name, entry.cFileName);
            }
            BG_BibDelete(&library);
            state = libraryState(entry);
        } else {
            framework::Trace("!!!\tCBasicData::ConstruireIndex - 'BG_BibFicRes' renvoie NULL\n");
        }
        if (files) files->SetAt(entry.cFileName, state);
        return true;
    });
}

BOOL CBasicData::IndexAJour(const CMapStringToString& files, LPCTSTR folder) {
    if (!folder) return TRUE;
    bool upToDate = true;
    // A folder that cannot be listed counts as up to date.
    forEachEntry(folder, [&](const WIN32_FIND_DATA& entry) {
        CString state;
        if (!files.Lookup(entry.cFileName, state))
            upToDate = false;
        else if (!state.IsEmpty() && state[0] == '1' && state != libraryState(entry))
            upToDate = false;
        return upToDate;
    });
    return upToDate ? TRUE : FALSE;
}

BOOL CBasicData::SerialiserIndex(CArchive& ar, CMapStringToString* info, CMapStringToString* symbols,
                                 CMapStringToString* files) {
    CWinApp* application = AfxGetApp();
    if (!application || !symbols || !files) return FALSE;
    WORD version = kIndexVersion;
    CString creator;
    CTime written;
    if (ar.IsStoring()) {
        char signature[kSignatureSize] = {};
        std::memcpy(signature, kIndexSignature, sizeof kIndexSignature);
        ar.Write(signature, kSignatureSize);
        creator = CString(application->m_pszAppName) + "\t" + application->m_pszExeName;
        written = CTime::GetCurrentTime();
        ar << version << creator << written << CString();
        symbols->Serialize(ar);
        files->Serialize(ar);
    } else {
        char signature[kSignatureSize + 1] = {};
        if (ar.Read(signature, kSignatureSize) != kSignatureSize || std::strcmp(signature, kIndexSignature) != 0)
            return FALSE;
        ar >> version;
        if (version != kIndexVersion) return FALSE;
        CString spare;
        ar >> creator >> written >> spare;
        symbols->RemoveAll();
        files->RemoveAll();
        symbols->Serialize(ar);
        files->Serialize(ar);
    }
    if (info) {
        info->RemoveAll();
        CString number;
        number.Format("%d", int(version));
        info->SetAt("version", number);
        info->SetAt("createur", creator);
        info->SetAt("date", written.Format("%c"));
    }
    return TRUE;
}

LONG CBasicData::OuvrirFenetreIndex(LPCTSTR templateName, CFont* font) {
    if (!templateName || !symbolMap) return 0;
    return CIndexInfoWnd::Ouvrir(templateName, font, informationMap, *symbolMap);
}

LONG CBasicData::AfficherInfoIndex(CWnd* parent, LPCTSTR text) {
    if (!parent) return 0;
    return OuvrirFenetreIndex(text && *text ? text : kDefaultTemplate, parent->GetFont());
}

void CBasicData::LibererIndex() { freeMaps(); }

CString CBasicData::GetDossierSymboles() { return folderOfSymbols(); }

BOOL CBasicData::GetFichierSymbole(LPCTSTR name, CString& file) {
    file.Empty();
    return name && symbolMap && symbolMap->Lookup(name, file) ? TRUE : FALSE;
}
