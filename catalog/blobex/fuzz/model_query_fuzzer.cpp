// Fuzz target: the maker catalogue queries (model descriptions and their sections,
// accessory forms and counts, references by text, pattern and list, characteristic
// information, family models) with every argument taken from the input, on the sample
// installation built once per process and opened read-only. Whatever the arguments, the
// queries answer with statuses and blocks that fit the caller's buffer, never crash,
// overrun or hang. The databases stay open from one input to the next (their files never
// change); the session's caches and interface mode start afresh for every input, so a
// finding replays from its single input. Damaged catalogue files are the work of
// model_file_fuzzer.cpp.
#include <cstdint>
#include <string>

#include "blobex/blobex.h"
#include "fuzz_session.h"
#include "query_script.h"
#include "sample_installation.h"

namespace {

using blobexfuzz::Delivery;
using blobexfuzz::QueryScript;

enum Command : unsigned {
    InterfaceMode,
    Description,
    DescriptionSections,
    Accessory,
    AccessorySections,
    ModelOfReference,
    AccessoryCount,
    ReferenceInfo,
    ReferenceSearch,
    PatternSearch,
    CharacteristicInfo,
    FamilyModels,
    CommandCount
};

// One command of the script; false when the input ended within its arguments.
bool run(BLBXSESSION session, QueryScript& script, unsigned command)
{
    std::string chapterText;
    switch (command) {
    case InterfaceMode: {
        const short mode = short(script.u16());
        if (!script.ok()) return false;
        BLBX_SetModeInterface(session, mode);
        return true;
    }
    case Description:
    case DescriptionSections: {
        const std::string catalogue = script.code("ASI");
        const char* chapter = script.chapter(chapterText);
        const WORD model = script.u16(), visibility = script.u16();
        const DWORD sections = command == DescriptionSections ? script.u32() : 0;
        Delivery out(script);
        if (!script.ok()) return false;
        if (command == Description)
            BLBX_CstrGetEpm(session, catalogue.c_str(), chapter, model, visibility, out.size(), out.outSize(),
                            out.target());
        else
            BLBX_CstrGetEpmbyBloc(session, catalogue.c_str(), chapter, model, visibility, sections, out.size(),
                                  out.outSize(), out.target());
        return true;
    }
    case Accessory:
    case AccessorySections: {
        const std::string catalogue = script.code("ASI");
        const char* chapter = script.chapter(chapterText);
        const WORD parent = script.u16();
        const std::string parentText = script.text();
        const WORD model = script.u16(), visibility = script.u16(), secondMode = script.u16();
        const DWORD sections = command == AccessorySections ? script.u32() : 0;
        Delivery out(script);
        if (!script.ok()) return false;
        if (command == Accessory)
            BLBX_CstrGetAcm(session, catalogue.c_str(), chapter, parent, parentText.c_str(), model, visibility,
                            secondMode, out.size(), out.outSize(), out.target());
        else
            BLBX_CstrGetAcmbyBloc(session, catalogue.c_str(), chapter, parent, parentText.c_str(), model,
                                  visibility, secondMode, sections, out.size(), out.outSize(), out.target());
        return true;
    }
    case ModelOfReference: {
        const std::string catalogue = script.code("ASI"), reference = script.text();
        Delivery out(script);
        if (!script.ok()) return false;
        BLBX_CstrGetModRef(session, catalogue.c_str(), reference.c_str(), out.size(), out.outSize(), out.target());
        return true;
    }
    case AccessoryCount: {
        const std::string catalogue = script.code("ASI");
        const char* chapter = script.chapter(chapterText);
        const WORD model = script.u16();
        if (!script.ok()) return false;
        WORD count = 0;
        BLBX_CstrGetModAcmNb(session, catalogue.c_str(), chapter, model, &count);
        return true;
    }
    case ReferenceInfo: {
        const std::string catalogue = script.code("ASI");
        const char* chapter = script.chapter(chapterText);
        const WORD language = script.u16();
        // Part numbers of 18 bytes each, as many as the call is told.
        const WORD count = script.u8() % 9;
        const std::string parts = script.table(size_t(count) * 18);
        Delivery out(script);
        if (!script.ok()) return false;
        BLBX_CstrGetRefInfo(session, catalogue.c_str(), chapter, language, count, parts.data(), out.size(),
                            out.outSize(), out.target());
        return true;
    }
    case ReferenceSearch: {
        const std::string catalogue = script.code("ASI");
        const char* chapter = script.chapter(chapterText);
        const std::string reference = script.text();
        const WORD language = script.u16(), before = script.u16(), after = script.u16();
        const DWORD modelRequest = script.u32();
        Delivery out(script);
        if (!script.ok()) return false;
        BLBX_CstrSearchRef(session, catalogue.c_str(), chapter, reference.c_str(), language, before, after,
                           modelRequest, out.size(), out.outSize(), out.target());
        return true;
    }
    case PatternSearch: {
        const std::string catalogue = script.code("ASI");
        const char* chapter = script.chapter(chapterText);
        const std::string wildcard = script.text(), pattern = script.text(), first = script.text();
        const WORD language = script.u16();
        const DWORD modelRequest = script.u32();
        Delivery out(script);
        if (!script.ok()) return false;
        BLBX_CstrSearchRefPart(session, catalogue.c_str(), chapter, wildcard.c_str(), pattern.c_str(), first.c_str(),
                               language, modelRequest, out.size(), out.outSize(), out.target());
        return true;
    }
    case CharacteristicInfo: {
        const std::string catalogue = script.code("ASI");
        const char* chapter = script.chapter(chapterText);
        const WORD number = script.u16();
        // Value numbers, as many as the call is told.
        const WORD count = script.u8() % 9;
        WORD values[8] = {};
        for (WORD i = 0; i < count; ++i) values[i] = script.u16();
        const WORD pictureMode = script.u16();
        Delivery out(script);
        if (!script.ok()) return false;
        BLBX_CstrGetCarInfo(session, catalogue.c_str(), chapter, number, count, values, pictureMode, out.size(),
                            out.outSize(), out.target());
        return true;
    }
    case FamilyModels: {
        const std::string catalogue = script.code("ASI");
        const char* chapter = script.chapter(chapterText);
        const std::string standard = script.text(), family = script.text();
        Delivery out(script);
        if (!script.ok()) return false;
        BLBX_CstrGetFamEpm(session, catalogue.c_str(), chapter, standard.c_str(), family.c_str(), out.size(),
                           out.outSize(), out.target());
        return true;
    }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string installation = blobexfuzz::buildSampleInstallation("blbx_model_query_fuzz_");
    blobexfuzz::ReusedSession& reused = blobexfuzz::ReusedSession::on(installation);
    const BLBXSESSION session = reused.handle();
    if (!session) return 0;
    reused.forgetAnswers();
    QueryScript script(data, size);
    unsigned command = 0;
    while (script.next(CommandCount, command) && run(session, script, command)) {
    }
    // Freed now rather than at the next input, so the input ends with the memory it began
    // with (otherwise the fuzzer takes every description for a leak and runs it again).
    reused.forgetAnswers();
    return 0;
}
