// What the hardware part tells of the network as text: the slave list (addresses, part
// numbers, profiles, names and cycle times) and the nine summary strings of the network.
#include <string>
#include <unordered_map>
#include <vector>

#include "network/asi_data.h"
#include "network/catalogue_info.h"
#include "network/hardware_part.h"

#include "hardware_walk.h"

namespace {

struct CodeIO {
    BOOL lu = FALSE;
    BOOL analogique = FALSE;
    WORD entrees[3] = {0, 0, 0};
};

CString joindre(const CStringArray& texts, const char* separator) {
    CString out;
    for (int i = 0; i < texts.GetSize(); ++i) out += (i ? separator : "") + texts[i];
    return out;
}

}  // namespace

int CAsiDocMat::ExporterEsclaves(CStdioFile& file) const {
    CObArray slaves;
    GetEsclaves(slaves);
    // Stable, by address text in byte order: each slave goes before the first placed slave
    // whose address is greater.
    std::vector<CAsiDataVueMat*> sorted;
    for (int i = 0; i < slaves.GetSize(); ++i) {
        auto* slave = static_cast<CAsiDataVueMat*>(slaves[i]);
        auto at = sorted.begin();
        while (at != sorted.end() && (*at)->m_strAdresse.Compare(slave->m_strAdresse) <= 0) ++at;
        sorted.insert(at, slave);
    }
    for (CAsiDataVueMat* slave : sorted) {
        CStringArray parts;
        slave->GetReferences(parts);
        CString name;
        slave->GetLibelleAffiche(name);
        const double cycle = m_pTableAdresses ? m_pTableAdresses->GetTempsCycle(slave) : 0.0;
        CString line;
        line.Format("%s\t%s\t%s\t%s\t\t%f\n", LPCTSTR(slave->m_strAdresse), LPCTSTR(joindre(parts, "+")),
                    LPCTSTR(slave->GetProfil()), LPCTSTR(name), cycle);
        file.WriteString(line);
    }
    return 1;
}

int CAsiDocMat::CalculerResume(CStringArray& out, double variableFactor, double globalFactor) const {
    CString master, supplies;
    int segments = 1, slaves = 0, analog = 0;
    int io[3] = {0, 0, 0};
    double total = 0.0;
    std::unordered_map<std::string, CodeIO> codes;
    const CodeIO* lastCode = nullptr;
    const CString* lastProfile = nullptr;
    network::parcourirNoeuds(m_racine, [&](CAsiDataVueMat* e) {
        switch (e->m_nType) {
        case kTypeMaitre: {
            e->GetDesignation(master);
            master += ": ";
            CStringArray texts, parts;
            if (e->GetTextesReferences(texts) && texts.GetSize()) master += texts[0];
            if (e->GetReferences(parts) && parts.GetSize()) master += " [" + parts[0] + "]";
            total += e->GetCourantConso(variableFactor);
            break;
        }
        case kTypeAlim: {
            CString current;
            current.Format("%ld mA", long(e->GetCourant(FALSE)));
            supplies += (supplies.IsEmpty() ? "" : ", ") + current;
            break;
        }
        case kTypeRepeteur:
            ++segments;
            total += 2.0 * e->GetCourantConso(variableFactor);
            break;
        case kTypeEsclave:
        case kTypeAsiTiers:
        case kTypeRepActif: {
            ++slaves;
            // The counts depend on the profile alone: each profile is looked up once.
            if (!lastProfile || *lastProfile != e->m_strProfil) {
                auto known = codes.find(std::string(LPCTSTR(e->m_strProfil)));
                if (known == codes.end()) {
                    CodeIO code;
                    code.lu = CInfoCat::GetCodeIO(e, code.entrees[0], code.entrees[1], code.entrees[2], code.analogique);
                    known = codes.emplace(std::string(LPCTSTR(e->m_strProfil)), code).first;
                }
                lastCode = &known->second;
                lastProfile = &e->m_strProfil;
            }
            const CodeIO& code = *lastCode;
            if (code.lu) {
                if (code.analogique) {
                    ++analog;
                } else {
                    for (int k = 0; k < 3; ++k) io[k] += code.entrees[k];
                }
            }
            total += e->GetCourantConso(variableFactor);
            break;
        }
        case kTypeNonAsi:
        case kTypeNonAsiTiers:
            total += e->GetCourantConso(variableFactor);
            break;
        default:
            break;
        }
    });
    total *= globalFactor;
    auto number = [](int n) {
        CString text;
        text.Format("%d", n);
        return text;
    };
    out.Add(master);
    out.Add(number(slaves));
    for (int n : io) out.Add(number(n));
    out.Add(number(analog));
    out.Add(number(segments));
    out.Add(supplies);
    CString current;
    current.Format("%.0f mA", total);
    out.Add(current);
    return 1;
}
