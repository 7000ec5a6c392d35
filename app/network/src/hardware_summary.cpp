// What the hardware part tells of the network as text: the slave list (addresses, part
// numbers, profiles, names and cycle times) and the nine summary strings of the network.
#include <charconv>
#include <cstring>
#include <utility>
#include <vector>

#include "network/asi_data.h"
#include "network/catalogue_info.h"
#include "network/hardware_part.h"

#include "decimal_text.h"
#include "hardware_walk.h"

namespace {

struct CodeIO {
    BOOL lu = FALSE;
    BOOL analogique = FALSE;
    WORD entrees[3] = {0, 0, 0};
};

// The I/O counts of the profiles met in one walk: a network holds few profiles, each is
// looked up once; the last one found answers first, since neighbours tend to share it.
class ProfilsIO {
public:
    const CodeIO& Chercher(CAsiDataVueMat* e) {
        const CString& profile = e->m_strProfil;
        if (m_dernier < m_profils.size() && memeTexte(m_profils[m_dernier].first, profile)) return m_profils[m_dernier].second;
        for (size_t i = 0; i < m_profils.size(); ++i)
            if (memeTexte(m_profils[i].first, profile)) return m_profils[m_dernier = i].second;
        CodeIO code;
        code.lu = CInfoCat::GetCodeIO(e, code.entrees[0], code.entrees[1], code.entrees[2], code.analogique);
        m_profils.emplace_back(profile, code);
        return m_profils[m_dernier = m_profils.size() - 1].second;
    }

private:
    static bool memeTexte(const CString& a, const CString& b) {
        const int n = a.GetLength();
        return n == b.GetLength() && std::memcmp(LPCTSTR(a), LPCTSTR(b), size_t(n)) == 0;
    }
    std::vector<std::pair<CString, CodeIO>> m_profils;
    size_t m_dernier = 0;
};

// "%.0f mA": the current rounded to the nearest whole milliampere, ties to even.
CString texteCourant(double milliamperes) {
    char text[400];
    auto [end, error] = std::to_chars(text, text + sizeof text - 4, milliamperes, std::chars_format::fixed, 0);
    if (error != std::errc()) {
        CString fallback;
        fallback.Format("%.0f mA", milliamperes);
        return fallback;
    }
    std::memcpy(end, " mA", 3);
    return CString(text, int(end + 3 - text));
}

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
    ProfilsIO profils;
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
        case kTypeAlim:
            if (!supplies.IsEmpty()) supplies += ", ";
            supplies += network::texteEntier(long(e->GetCourant(FALSE))) + " mA";
            break;
        case kTypeRepeteur:
            ++segments;
            total += 2.0 * e->GetCourantConso(variableFactor);
            break;
        case kTypeEsclave:
        case kTypeAsiTiers:
        case kTypeRepActif: {
            ++slaves;
            // The counts depend on the profile alone: each profile is looked up once.
            const CodeIO& code = profils.Chercher(e);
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
    }, [](const CAsiDataVueMat& next) { __builtin_prefetch(LPCTSTR(next.m_strProfil)); });
    total *= globalFactor;
    const INT_PTR first = out.GetSize();
    out.SetSize(first + 9);
    out[first] = master;
    out[first + 1] = network::texteEntier(slaves);
    for (int k = 0; k < 3; ++k) out[first + 2 + k] = network::texteEntier(io[k]);
    out[first + 5] = network::texteEntier(analog);
    out[first + 6] = network::texteEntier(segments);
    out[first + 7] = supplies;
    out[first + 8] = texteCourant(total);
    return 1;
}
