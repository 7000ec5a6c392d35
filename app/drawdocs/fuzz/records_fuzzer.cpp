// The records of the framework drawing document read from outside. The first byte chooses:
// even, the rest is the clipboard's block of engine-object records (format 1) pasted into a
// document; odd, the rest is an archive of records as the framework document's data block
// holds them (title-block attributes with their instances, engine-object records), each
// read as an object the reader will own. Damage must end in a refusal, never in a crash,
// an overrun, a leak or an object with two owners.
#include <cstdint>
#include <cstring>

#include "drawdocs/doc_mini.h"
#include "drawdocs/sketch_data.h"
#include "drawdocs/title_block.h"

#include "framework/network_objects.h"
#include "framework/project_file.h"

namespace {

// A data object is read with the tree it belongs to (parent, children and siblings on
// either side); the whole tree goes, as the framework frees a tree it read.
void FreeWholeTree(CBasicData* object) {
    while (object->m_pParent) object = object->m_pParent;
    object->SupprimerEnfants(TRUE);
    delete object;
}

void PasteRecords(const uint8_t* data, size_t size) {
    const UINT format = RegisterClipboardFormat("#Donn\xE9" "es Sketch Dezorodo");
    if (!OpenClipboard(nullptr)) return;
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size > 0 ? size : 1);
    if (block != nullptr) {
        if (void* bytes = GlobalLock(block)) {
            if (size > 0) std::memcpy(bytes, data, size);
            GlobalUnlock(block);
        }
        if (!SetClipboardData(format, block)) GlobalFree(block);
    }
    CDocMini document;
    document.ReadClipboard(0);
    EmptyClipboard();
    CloseClipboard();
}

void ReadRecords(const uint8_t* data, size_t size) {
    CMemFile file(const_cast<BYTE*>(data), UINT(size));
    CObArray owned;
    try {
        CArchive ar(&file, CArchive::load, 512);
        const DWORD count = ar.ReadCount();
        for (DWORD i = 0; i < count; ++i)
            if (CObject* object = framework::ReadOwnedObject(ar, RUNTIME_CLASS(CObject))) owned.Add(object);
        ar.Close();
    } catch (CException* error) {
        error->Delete();
    }
    for (int i = 0; i < owned.GetSize(); ++i) {
        if (auto* data = dynamic_cast<CBasicData*>(owned[i]))
            FreeWholeTree(data);
        else
            delete owned[i];
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 1 << 20) return 0;
    if (data[0] % 2 == 0)
        PasteRecords(data + 1, size - 1);
    else
        ReadRecords(data + 1, size - 1);
    return 0;
}
