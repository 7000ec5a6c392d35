// Fuzz target: any bytes as a catalogue folder's multi-brand base QCGH.dbd, opened shared
// and walked by every read operation of the handle interface. Whatever the bytes, the
// operations answer with their codes: no crash, no overrun, no walk without end.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "busplan/scratch_folder.h"
#include "navdata/lbdmm.h"

namespace {

const busplan::ScratchFolder& scratch() {
    static const busplan::ScratchFolder folder("qcgh_fuzz_");
    return folder;
}

void readNode(int32_t h, int32_t node) {
    CMMNodeInfo info;
    LBDMM_GetNodeInfo(h, node, info);
    uint16_t type = 0;
    LBDMM_GetNodeType(h, node, type);
    CDWordArray list;
    LBDMM_GetChildren(h, node, 0, list);
    LBDMM_GetChildren(h, node, 1, list);
    LBDMM_GetPath(h, node, list);
    CStringArray codes;
    LBDMM_GetChildCodes(h, node, codes, 1, 999);
    LBDMM_NodeHasCategory(h, 1, node);
    LBDMM_NodeExists(h, node);
}

void readEverything(int32_t h, const std::string& codeList) {
    for (int16_t entry = 99; entry <= 110; ++entry) LBDMM_GetEntryNode(h, entry);
    CDWordArray nodes;
    LBDMM_Search(h, "", 0, nodes, 0);
    for (int i = 0; i < nodes.GetSize() && i < 64; ++i) readNode(h, int32_t(nodes[i]));
    CString code;
    std::ofstream list(codeList, std::ios::binary);
    int steps = 0;
    for (int32_t r = LBDMM_NextNodeCode(h, "", code); r == LBDMM_OK && steps < 64;
         r = LBDMM_NextNodeCode(h, CString(code), code), ++steps) {
        int32_t node = 0;
        LBDMM_FindNodeByCode(h, code, node);
        LBDMM_FindNodeOfCode(h, code, node);
        CDWordArray parents;
        LBDMM_GetParentsOfCode(h, code, 0, parents);
        LBDMM_GetParentsOfCode(h, code, 102, parents);
        LBDMM_CodeHasCategory(h, 5, code);
        list << (const char*)code << "\n";
    }
    list.close();
    steps = 0;
    for (int32_t r = LBDMM_NextDocumentCode(h, "", code); r == LBDMM_OK && steps < 64;
         r = LBDMM_NextDocumentCode(h, CString(code), code), ++steps) {
        CMMNodeData data;
        LBDMM_GetNodeData(h, code, data);
        LBDMM_DocumentExists(h, code);
    }
    int16_t type = -1;
    steps = 0;
    while (LBDMM_NextFolderType(h, type, type) == LBDMM_OK && ++steps < 64) {
        CString folder;
        LBDMM_GetFolder(h, uint16_t(type), folder);
    }
    CString text;
    for (uint16_t t : {0, 4, 10}) LBDMM_GetText(h, t, text);
    int32_t node = 0;
    LBDMM_FindNodeByModel(h, "ASI", 1, node);
    for (int16_t mode : {0, 1, 2, 1000, 1001, 1002}) {
        CDWordArray found;
        LBDMM_Search(h, "a\\e", mode, found, 1);
    }
    LBDMM_ShowOnlyCodes(h, codeList.c_str());
    LBDMM_HideCodes(h, codeList.c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string folder = scratch().path().string();
    const std::string file = scratch().file("QCGH.dbd");
    ::unlink((file + "-journal").c_str());
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return 0;
    std::fwrite(data, 1, size, out);
    std::fclose(out);
    int32_t h = 0;
    if (LBDMM_OpenBase(folder.c_str(), 0, h) == LBDMM_OK) {
        readEverything(h, scratch().file("codes.txt"));
        LBDMM_SetBrand(h, 1);
        readEverything(h, scratch().file("codes.txt"));
        LBDMM_SetBrand(h, 0);
        LBDMM_CloseBase(h);
    }
    return 0;
}
