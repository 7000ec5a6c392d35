// Any bytes as a catalogue model block, a symbol model block or a designation block. The
// first byte picks the kind; a model block is attached to an instance, whose rule program
// is loaded and run, whose description is built and opened in the model logic, whose result
// is read and validated with seeds taken from the input's last bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "afx.h"
#include "moddsp/session.h"

namespace {

template <class Model> class Attached : public Model {
public:
    Attached(CExtModelSession* session, std::vector<uint8_t>& block) : Model(session, nullptr)
    {
        if (std::is_same_v<Model, CModExtSymbModel>)
            this->m_pSymbBloc = new CResBlocSymbMod(block.data(), DWORD(block.size()));
        else
            this->m_pBloc = new CResBlocMod(block.data(), DWORD(block.size()));
    }
};

constexpr DWORD handle = 0x6600;

template <class Model> void runModel(std::vector<uint8_t>& block, const uint8_t* seeds, size_t seedBytes)
{
    ExtModelHeader header{};
    header.catCode = "CAT"; header.modelCode = "MOD"; header.modeIhm = 1; header.helpType = 2; header.modVis = 5;
    ExtModelState state{};
    state.entete = &header;
    CExtModelSession session;
    if (session.Preparer(0, &state, 0) != 0) return;
    session.SetCodeModele("K");
    auto* model = new Attached<Model>(&session, block);
    session.SetModele(model);
    session.RecenserVarCalc();
    const WORD status = model->Open(1);
    CMemFile file;
    CDumpContext dc(&file);
    model->GetRegles().Lister(dc);
    if (status == 0) {
        WORD proposed = 0;
        model->ReadResult(handle, proposed);
        char letter = 0;
        while (model->NextAccessory(letter)) {
        }
        for (int i = 0; i < 4; ++i) {
            ExtResCaract c;
            ExtResAcc a;
            ExtResRef r;
            model->GetCaractItem(i, c), model->GetAccItem(i, a), model->GetRefItem(i, r);
        }
    }
    std::vector<WORD> words(seedBytes / 2);
    if (!words.empty()) std::memcpy(words.data(), seeds, words.size() * 2);
    model->GetRegles().Valider(WORD(words.size()), words.data(), words.empty() ? 1 : words[0]);
    model->PrepareRules();
    MODCOR_FreeAll(handle);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    std::vector<uint8_t> block(data + 1, data + size);
    // Up to 32 bytes at the end also seed the validation.
    const size_t seedBytes = std::min<size_t>(32, block.size());
    const uint8_t* seeds = block.data() + block.size() - seedBytes;
    switch (data[0] % 3) {
    case 0: runModel<CModExtModel>(block, seeds, seedBytes); break;
    case 1: runModel<CModExtSymbModel>(block, seeds, seedBytes); break;
    default: {
        // The catalogue session's blocks are global memory blocks: their size bounds the reads.
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, std::max<size_t>(block.size(), 1));
        if (!memory) return 0;
        BYTE* bytes = static_cast<BYTE*>(GlobalLock(memory));
        if (!block.empty()) std::memcpy(bytes, block.data(), block.size());
        CDesignationBlock d(bytes);
        CStringArray keys, values;
        d.Tous(keys, values);
        CString value;
        d.Chercher("CLOSE", value);
        CString key;
        for (int i = 0; i < 4; ++i) d.Paire(i, key, value);
        GlobalUnlock(memory);
        GlobalFree(memory);
        break;
    }
    }
    return 0;
}
