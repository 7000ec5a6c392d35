// The AS-i address table: recording, freeing and handing out addresses and address halves,
// converting slaves between standard and A/B addressing, and the cycle time a slave sees.
#include "network/address_table.h"

#include <algorithm>
#include <cstdlib>

#include "network/asi_data.h"

#include "decimal_text.h"

namespace {

constexpr int kMicrosecondesParCycle = 156;

// What an address text names: a half (A or B), a whole address, or nothing valid.
enum class Moitie { Aucune, A, B };
struct Adresse {
    bool valide = false;
    int numero = 0;
    Moitie moitie = Moitie::Aucune;
};

Adresse lire(const CString& text, int size) {
    Adresse out;
    const bool a = text.FindOneOf("Aa") >= 0, b = text.FindOneOf("Bb") >= 0;
    if (a && b) return out;
    out.moitie = a ? Moitie::A : b ? Moitie::B : Moitie::Aucune;
    out.numero = std::atoi(text);
    out.valide = out.numero >= 1 && out.numero <= size;
    return out;
}

// Written without the formatting engine: addresses are handed out and freed at every
// insertion and removal of a slave.
CString texteAdresse(int number, const char* letter) { return network::texteEntier(number, letter); }

}  // namespace

CTableAdresses::CTableAdresses(int size) { Initialiser(size); }

void CTableAdresses::Initialiser(int size) { m_etats.assign(size_t(std::max(size, 0)), Libre); }

int CTableAdresses::AffecterAdresse(const CString& address) {
    const Adresse a = lire(address, GetTaille());
    if (!a.valide) return 1;
    return Affecter(a.numero, a.moitie == Moitie::A ? 'A' : a.moitie == Moitie::B ? 'B' : 0);
}

int CTableAdresses::Affecter(int number, char half) {
    DWORD& state = m_etats[size_t(number - 1)];
    switch (state) {
    case Libre:
        state = half == 'A' ? MoitieA : half == 'B' ? MoitieB : Simple;
        break;
    case MoitieA:
        if (half != 'B') return 1;
        state = Pleine;
        break;
    case MoitieB:
        if (half != 'A') return 1;
        state = Pleine;
        break;
    default:
        return 1;
    }
    ++m_nUtilisees;
    if (half == 'A') ++m_nA;
    if (half == 'B') ++m_nB;
    return 0;
}

int CTableAdresses::LibererAdresse(const CString& address) {
    const Adresse a = lire(address, GetTaille());
    if (!a.valide) return 1;
    DWORD& state = m_etats[size_t(a.numero - 1)];
    if (state == Pleine && a.moitie == Moitie::A)
        state = MoitieB;
    else if (state == Pleine && a.moitie == Moitie::B)
        state = MoitieA;
    else if ((state == MoitieA && a.moitie == Moitie::A) || (state == MoitieB && a.moitie == Moitie::B) ||
             (state == Simple && a.moitie == Moitie::Aucune))
        state = Libre;
    else
        return 1;
    --m_nUtilisees;
    if (a.moitie == Moitie::A) --m_nA;
    if (a.moitie == Moitie::B) --m_nB;
    return 0;
}

int CTableAdresses::AffecterPremiereLibre(CString& address, BOOL ab) {
    const bool withAB = ab && m_bAdressageAB;
    for (int n = 1; n <= GetTaille(); ++n) {
        const DWORD state = m_etats[size_t(n - 1)];
        char half;
        if (!withAB && state == Libre)
            half = 0;
        else if (withAB && (state == Libre || state == MoitieB))
            half = 'A';
        else if (withAB && state == MoitieA)
            half = 'B';
        else
            continue;
        const char suffix[2] = {half, 0};
        address = texteAdresse(n, suffix);
        return Affecter(n, half);
    }
    return 1;
}

void CTableAdresses::GetAdressesLibres(CStringArray& list, BOOL ab) const {
    const bool withAB = ab && m_bAdressageAB;
    for (int n = 1; n <= GetTaille(); ++n) {
        const DWORD state = m_etats[size_t(n - 1)];
        if (withAB) {
            if (state == Libre || state == MoitieB) list.Add(texteAdresse(n, "A"));
            if (state == Libre || state == MoitieA) list.Add(texteAdresse(n, "B"));
        } else if (state == Libre) {
            list.Add(texteAdresse(n, ""));
        }
    }
}

int CTableAdresses::GetIndexAdresse(const CString& address) {
    CString number = address;
    if (!number.IsEmpty() && CString("AaBb").Find(number[number.GetLength() - 1]) >= 0)
        number = number.Left(number.GetLength() - 1);
    return std::atoi(number) - 1;
}

// The counts follow every change of state, so that they always equal the taken halves
// the cycle time reads.
int CTableAdresses::ConvertirAdresse(const CString& address, CString& newAddress, BOOL toAB) {
    const int index = GetIndexAdresse(address);
    if (index < 0 || index >= GetTaille()) return 0;
    DWORD& state = m_etats[size_t(index)];
    const int number = index + 1;
    if (toAB) {
        switch (state) {
        case Libre:
            ++m_nUtilisees;
            ++m_nA;
            state = MoitieA;
            newAddress = texteAdresse(number, "A");
            break;
        case Simple:
            ++m_nA;
            state = MoitieA;
            newAddress = texteAdresse(number, "A");
            break;
        case MoitieA:
            newAddress = texteAdresse(number, "A");
            break;
        case MoitieB:
            newAddress = texteAdresse(number, "B");
            break;
        default:
            newAddress = address;
            break;
        }
        return 1;
    }
    switch (state) {
    case Libre:
        ++m_nUtilisees;
        break;
    case MoitieA:
        --m_nA;
        break;
    case MoitieB:
        --m_nB;
        break;
    default:
        break;
    }
    if (state != Pleine) {
        state = Simple;
        newAddress = texteAdresse(number, "");
        return 1;
    }
    newAddress.Empty();
    if (AffecterPremiereLibre(newAddress, FALSE) != 0) return 0;
    const char last = address.IsEmpty() ? '\0' : address[address.GetLength() - 1];
    if (last == 'A' || last == 'a') {
        state = MoitieB;
        --m_nA;
    } else {
        state = MoitieA;
        --m_nB;
    }
    --m_nUtilisees;
    return 1;
}

double CTableAdresses::GetTempsCycle(const CAsiData* element) const {
    if (!element) return 0.0;
    const WORD type = element->m_nType;
    if (type != kTypeEsclave && type != kTypeAsiTiers && type != kTypeRepActif) return 0.0;
    if (!m_bAdressageAB) return double((m_nUtilisees + 2) * kMicrosecondesParCycle);
    if (element->EstProfilAnalogique()) return 50000.0;
    const auto* hardware = dynamic_cast<const CAsiDataMat*>(element);
    const int number = hardware ? std::atoi(hardware->m_strAdresse) : 0;
    if (number < 1 || number > GetTaille()) return 0.0;
    const int singles = m_nUtilisees - m_nA - m_nB;
    switch (m_etats[size_t(number - 1)]) {
    case Simple:
        if (m_nB == 0) return double((m_nUtilisees + 2) * kMicrosecondesParCycle);
        return double((std::max(m_nA, m_nB) + singles + 2) * kMicrosecondesParCycle);
    case MoitieA:
    case MoitieB:
    case Pleine:
        if (m_nB == 0) return double((m_nUtilisees + 2) * kMicrosecondesParCycle);
        return double((m_nA + m_nB + 2 * singles + 4) * kMicrosecondesParCycle);
    default:
        return 0.0;
    }
}
