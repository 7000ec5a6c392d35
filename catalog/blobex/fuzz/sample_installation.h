// The sample installation a catalogue fuzz target builds once per process: the sample
// catalogues and a registry naming the maker catalogue ASI with its symbol base SYM.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "fuzz_folder.h"
#include "sample_catalogues.h"

namespace blobexfuzz {

inline std::string windowsPath(std::string path)
{
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

// Builds the installation in a new scratch folder named after `prefix` and answers its path.
inline std::string buildSampleInstallation(const std::string& prefix)
{
    const std::string root = lowerCaseScratchFolder(prefix);
    ::setenv("BUSPLAN_WINDIR", root.c_str(), 1);
    std::string error;
    if (!blobexsamples::buildSampleCatalogues({BLOBEX_SAMPLE_DATA, BLOBEX_SCHEMA_DIR, BLOBEX_ARTICLE_SCHEMA}, root,
                                              error))
        std::fprintf(stderr, "%s\n", error.c_str());
    // Spelled as the catalogue layer names databases (in lower case), so that no access
    // searches a folder for them.
    std::rename((root + "/asi/QBRC.dbd").c_str(), (root + "/asi/qbrc.dbd").c_str());
    std::rename((root + "/asi/sym/QBRS.dbd").c_str(), (root + "/asi/sym/qbrs.dbd").c_str());
    std::ofstream(root + "/BLBX.INI")
        << "[GEN]\nTYPE=PC\nMODIF=1\nCSTRNB=1\nCSTR_1=ASI\n[QBRC]\nFILENB=1\nFILE_1=qbrc.dbd\n"
        << "[CSTR_ASI]\nPATH=" << windowsPath(root + "/asi") << "\nDB=QBRC\nWR=Y\nNAME=Sample\nVERS=2.1.0\n"
        << "SYMNB=1\nSYM_1=SYM\nSYMP_1=" << windowsPath(root + "/asi/sym") << "\nSYMDB_1=QBRS\n";
    return root;
}

} // namespace blobexfuzz
