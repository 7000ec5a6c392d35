// The expert assistant's property readers: any texts as the values of "HISTORIQUE",
// "RESULTAT", "DISTANCE", "NOCHECKCAR", "CONFIGURE" and "TRAITEMENT" must be read, and the
// indexes they give checked, without a crash, a hang or a read past a text.
#include <cstdint>
#include <string>
#include <vector>

#include "cnavi/config/expert_properties.h"
#include "qryset/qryset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The input's lines are the values of the numbered and plain properties in turn.
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size() && lines.size() < 64) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    Requete* request = nullptr;
    QREQ_InitRequete(&request);
    const char* const plain[] = {"DISTANCE", "NOCHECKCAR", "CONFIGURE", "TRAITEMENT", "DLG", "TEMPLATE"};
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string numbered = (i % 2 ? "RESULTAT" : "HISTORIQUE") + std::to_string(i / 2);
        QREQ_AddProperty(request, numbered.c_str(), lines[i].c_str());
        QREQ_AddProperty(request, plain[i % 6], lines[i].c_str());
    }
    for (const char* prefix : {"HISTORIQUE", "RESULTAT"})
        if (const auto indexes = cnavi::ReadNumberedProperties(request, prefix)) cnavi::IndexesWithin(*indexes, 3);
    for (const char* name : plain) {
        cnavi::ReadPropertyNumber(request, name);
        cnavi::ReadProperty(request, name);
    }
    QREQ_FreeRequete(&request);
    return 0;
}
