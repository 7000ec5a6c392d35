// Fuzz target: a model chain driven by a sequence of model-chain, driver and dialog
// callback calls taken from the input (the scripted dialogs' answers too), over the sample
// catalogue or over a damaged copy of its database file. Whatever the order of the calls
// and whatever the file holds, the chain answers with statuses, hands out records that
// hold together, and leaves nothing behind.
//
// Input: byte 0 (bit 0: the rest after the script is the catalogue's database file),
// byte 1 the script's length, the script, then the file.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "blobex/blobex.h"
#include "fuzz_folder.h"
#include "modcor/modcor.h"
#include "moddsp/moddsp.h"
#include "sample_catalogues.h"

namespace {

std::string windowsPath(std::string path)
{
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

struct Installation {
    std::string root;
    std::vector<char> database;  // the sample's own file
};

const Installation& installation()
{
    static const Installation made = [] {
        Installation i;
        i.root = blobexfuzz::lowerCaseScratchFolder("moddsp_chain_fuzz_");
        ::setenv("BUSPLAN_WINDIR", i.root.c_str(), 1);
        std::string error;
        if (!blobexsamples::buildSampleCatalogues({BLOBEX_SAMPLE_DATA, BLOBEX_SCHEMA_DIR, BLOBEX_ARTICLE_SCHEMA},
                                                  i.root, error))
            std::fprintf(stderr, "%s\n", error.c_str());
        std::rename((i.root + "/asi/QBRC.dbd").c_str(), (i.root + "/asi/qbrc.dbd").c_str());
        std::rename((i.root + "/asi/sym/QBRS.dbd").c_str(), (i.root + "/asi/sym/qbrs.dbd").c_str());
        std::ifstream in(i.root + "/asi/qbrc.dbd", std::ios::binary);
        i.database.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        std::ofstream(i.root + "/BLBX.INI")
            << "[GEN]\nTYPE=PC\nMODIF=1\nCSTRNB=1\nCSTR_1=ASI\n[QBRC]\nFILENB=1\nFILE_1=qbrc.dbd\n"
            << "[CSTR_ASI]\nPATH=" << windowsPath(i.root + "/asi") << "\nDB=QBRC\nWR=Y\nNAME=Sample\nVERS=2.1.0\n"
            << "SYMNB=1\nSYM_1=SYM\nSYMP_1=" << windowsPath(i.root + "/asi/sym") << "\nSYMDB_1=QBRS\n";
        // A refusal message is answered at once.
        win32SetMessageBoxHook([](HWND, LPCSTR, LPCSTR, UINT) { return IDOK; });
        return i;
    }();
    return made;
}

// The script, read by the main loop and by the dialogs alike.
struct Script {
    const uint8_t* next;
    const uint8_t* end;
    bool more() const { return next < end; }
    uint8_t take() { return more() ? *next++ : 0; }
};

Script script{nullptr, nullptr};
DWORD current = 0;

// Reads every record and text a result hands out.
size_t touch(const char* text) { return text ? std::strlen(text) : 0; }

size_t touch(const ExtModelResult* r)
{
    if (!r) return 0;
    size_t n = 0;
    if (r->header) n += touch(r->header->catCode) + touch(r->header->modelCode) + touch(r->header->functionalName);
    for (WORD i = 0; r->models && i < r->nbModels; ++i) n += touch(r->models[i].hierarchy) + touch(r->models[i].name);
    for (WORD i = 0; r->caracts && i < r->nbCaracts; ++i)
        n += touch(r->caracts[i].hierarchy) + touch(r->caracts[i].value) + touch(r->caracts[i].name);
    for (WORD i = 0; r->accs && i < r->nbAccs; ++i) n += touch(r->accs[i].hierarchy);
    for (WORD i = 0; r->refs && i < r->nbRefs; ++i) n += touch(r->refs[i].code) + touch(r->refs[i].designation);
    for (WORD i = 0; r->varCalc && i < r->nbVarCalc; ++i) n += touch(r->varCalc[i].name);
    for (WORD i = 0; r->stdAttrs && i < r->nbStdAttrs; ++i) n += touch(r->stdAttrs[i].value);
    const auto* families = static_cast<const ExtResStdFamily*>(r->stdFamilies);
    for (WORD i = 0; families && i < r->nbStdFamilies; ++i) n += touch(families[i].familyId);
    const auto* symbols = static_cast<const ExtResSymbVarCalc*>(r->symbolVarCalc);
    for (WORD i = 0; symbols && i < r->nbSymbolVarCalc; ++i) n += touch(symbols[i].name);
    return n;
}

// A dialog plays its part of the script: OK, a step, a call of the chain, or a close.
LONG scriptedDialog(DWORD hSession, DWORD, HWND parent, WORD)
{
    for (int actions = 0; actions < 8 && script.more(); ++actions) {
        switch (script.take() % 6) {
        case 0:
            if (CATXIMA_Ok(hSession, parent)) return 0;
            break;
        case 1: CATXIMA_Vpd(hSession, 1); break;
        case 2: return 1;
        case 3: QMAD_EndMod(hSession); return 1;
        case 4: {
            WORD n = 0;
            QMODEXT_Ok(hSession, &n);
            break;
        }
        default: QMODEXT_Cancel(hSession); break;
        }
    }
    return 1;
}

ExtModelState stateFor(uint8_t choice, ExtModelHeader& header, ExtAccStateEntry (&accs)[2], ExtSymbolCode& symbol)
{
    static const WORD models[] = {15, 1, 2, 16, 999};
    header = ExtModelHeader{};
    header.catCode = "ASI";
    header.modelId = models[choice % 5];
    header.modVis = 2;
    header.modeIhm = WORD(2 + (choice >> 6));
    header.modeSymbole = (choice & 0x20) ? 1 : 0;
    accs[0] = ExtAccStateEntry{"", 'F', 3, 1};
    accs[1] = ExtAccStateEntry{"F", 'R', 3, 1};
    std::strcpy(symbol.code, "SYM");
    ExtModelState s{};
    s.entete = &header;
    s.valeurs = accs;
    s.nbValeurs = (choice & 0x08) ? 2 : 0;
    s.symboles = &symbol;
    s.nbSymboles = (choice & 0x10) ? 1 : 0;
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Installation& install = installation();
    if (size < 2) return 0;
    const bool damaged = data[0] & 1;
    const size_t length = std::min<size_t>(data[1], size - 2);
    {
        std::ofstream out(install.root + "/asi/qbrc.dbd", std::ios::binary | std::ios::trunc);
        if (damaged) out.write(reinterpret_cast<const char*>(data + 2 + length), std::streamsize(size - 2 - length));
        else out.write(install.database.data(), std::streamsize(install.database.size()));
    }
    BLBXSESSION session = 0;
    if (BLBX_Begin(install.root.c_str(), "FUZZ", &session) != 0) return 0;
    current = session;
    script = Script{data + 2, data + 2 + length};
    QMAD_SetDialogOpener(scriptedDialog);

    ExtModelHeader header;
    ExtAccStateEntry accs[2];
    ExtSymbolCode symbol;
    size_t sink = 0;
    for (int steps = 0; steps < 64 && script.more(); ++steps) {
        const uint8_t op = script.take();
        DWORD show = 0;
        WORD n = 0;
        ExtModelResult* result = nullptr;
        switch (op % 16) {
        case 0: {
            const ExtModelState s = stateFor(script.take(), header, accs, symbol);
            QMODEXT_Init(session, &s, &show, 1);
            break;
        }
        case 1: {
            const ExtModelState s = stateFor(script.take(), header, accs, symbol);
            QMODEXT_InitHwnd(session, nullptr, &s, &show, 0);
            break;
        }
        case 2: QMODEXT_InitSymb(session, &show); break;
        case 3: QMODEXT_Ok(session, &n); break;
        case 4: QMODEXT_Vpd(session, op >> 4); break;
        case 5: QMODEXT_Cancel(session); break;
        case 6: QMODEXT_GetNextMod(session, &show); break;
        case 7:
            if (QMODEXT_GetRes(session, &result) == 0) sink += touch(result);
            break;
        case 8: QMODEXT_End(session); break;
        case 9: {
            ExtGraphicValues* values = nullptr;
            QMODEXT_GetCarValGra(session, script.take(), &values);
            for (WORD i = 0; values && values->values && i < values->count; ++i)
                sink += touch(values->values[i].text1) + touch(values->values[i].text2);
            break;
        }
        case 10: {
            const ExtModelState s = stateFor(script.take(), header, accs, symbol);
            QMAD_InitMod(session, nullptr, &s);
            break;
        }
        case 11:
            if (QMAD_GetCurModRes(session, &result) == 0) sink += touch(result);
            break;
        case 12: QMAD_GetErr(session); break;
        case 13: QMAD_EndMod(session); break;
        case 14: CATXIMA_Ok(session, nullptr); break;
        default: CATXIMA_Vpd(session, 1); break;
        }
    }
    QMAD_EndMod(session);
    // Each model the chain loaded holds the catalogue once: the chain goes with the last.
    for (int i = 0; i < 256 && QMODEXT_End(session) != 3; ++i) {
    }
    MODCOR_FreeAll(session);
    BLBX_End(&session);
    QMAD_SetDialogOpener(nullptr);
    return sink == size_t(-1);
}
