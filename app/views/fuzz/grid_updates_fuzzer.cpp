// Any document settings, slaves and sequence of network changes through the AS-i project's
// references page and system page. The input opens with the two settings the references
// page reads ("TriRefs", "RegroupRefs"), then slaves (address, profile, label and part
// numbers taken from the bytes), then steps: a "#DataMiseAJour" code with the data that
// code carries (an element, an array or nothing), a slave's address, label or profile
// changed, a slave removed from the network after the pages were told so. Whatever the
// order, the pages keep to their rows: never a crash, an overrun, a hang or a leak.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "views/references_view.h"
#include "views/system_view.h"

#include "framework/dezorodo_app.h"
#include "framework/frame_messages.h"
#include "framework/network_objects.h"
#include "network/address_table.h"
#include "network/asi_data.h"
#include "network/asi_document.h"
#include "network/hardware_part.h"
#include "widgetry/widgetry_state.h"

namespace {

// The input, read front to back; past its end every read gives zeros.
class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    // A text of at most `limit` bytes, its length first.
    std::string text(size_t limit) {
        const size_t wanted = byte() % (limit + 1);  // read before what is left is measured
        const size_t length = std::min<size_t>(wanted, size_ - std::min(at_, size_));
        std::string out(reinterpret_cast<const char*>(data_ + at_), length);
        at_ += length;
        for (char& c : out)
            if (c == '\0') c = ' ';
        return out;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// A catalogue choice listing part numbers of the input.
class Choice : public CChoixCatalogue {
public:
    explicit Choice(Input& in) {
        for (int n = in.byte() % 4; n > 0; --n) {
            numbers_.push_back(in.text(12).c_str());
            quantities_.push_back(in.byte());
        }
    }
    int GetReferences(CStringArray& numbers, CStringArray& labels, CDWordArray& quantities,
                      CDWordArray& batches) const override {
        numbers.RemoveAll();
        labels.RemoveAll();
        quantities.RemoveAll();
        batches.RemoveAll();
        for (size_t i = 0; i < numbers_.size(); ++i) {
            numbers.Add(numbers_[i]);
            labels.Add("Module");
            quantities.Add(quantities_[i]);
            batches.Add(1);
        }
        return int(numbers_.size());
    }

private:
    std::vector<CString> numbers_;
    std::vector<DWORD> quantities_;
};

// Addresses as the network writes them, and a few it never should.
const char* const kAddresses[] = {"1", "2", "5", "17", "31", "4A", "4B", "12A", "12B", "31B", "0", "32", "", "A", "99B"};
const char* const kProfiles[] = {"S-7.F", "7.A.E", "7.F.E", "7.3.E", "", "M4E", "7."};

// The codes the pages answer, by the data they carry.
enum Carries { kElement, kArray, kNothing };
struct Code {
    WPARAM code;
    Carries carries;
};
const Code kCodes[] = {{1, kElement},   {2, kArray},    {3, kElement},  {4, kArray},    {7, kElement},
                       {8, kArray},     {11, kElement}, {12, kArray},   {13, kNothing}, {14, kArray},
                       {15, kArray},    {23, kElement}, {24, kElement}, {25, kElement}, {26, kArray},
                       {31, kElement},  {101, kElement}, {104, kArray}, {107, kElement}, {111, kElement},
                       {113, kNothing}, {115, kArray}};

// What every input shares: the module context with the component library, the program's
// resources and a frame for the pages.
struct Host {
    AFX_MODULE_STATE context{};
    AFX_MAINTAIN_STATE2 current{&context};
    CDezorodoApp app{"Grids"};
    CFrameWnd* frame = nullptr;
    Host() {
        win32UseManualClock(true);
        context.m_hCurrentInstanceHandle = ::GetModuleHandle(NULL);
        InitWidgetryDll();
        AfxSetResourceHandle(::LoadLibrary(BPRES_LIBRARY));
        frame = new CFrameWnd;
        frame->Create(nullptr, "Grids", WS_OVERLAPPEDWINDOW, CRect(0, 0, 700, 900));
        app.m_pMainWnd = frame;
    }
};

template <class View> View* openPage(Host& host, CAsiDoc& doc, const CRect& place) {
    auto* view = new View;
    CCreateContext context;
    context.m_pCurrentDoc = &doc;
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, place, host.frame, AFX_IDW_PANE_FIRST, &context)) return nullptr;
    view->OnInitialUpdate();
    return view;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Host host;
    Input in(data, size);
    CAsiDoc doc;
    doc.m_bAutoDelete = FALSE;
    doc.SetPropriete("TriRefs", in.text(4).c_str());
    doc.SetPropriete("RegroupRefs", in.text(2).c_str());

    // Slaves in the network, and elements of the store.
    std::vector<CAsiDataVueMat*> slaves;
    for (int n = in.byte() % 12; n > 0; --n) {
        auto* slave = new CAsiDataVueMat;
        slave->m_nType = kTypeEsclave;
        slave->m_strAdresse = kAddresses[in.byte() % std::size(kAddresses)];
        slave->m_strProfil = kProfiles[in.byte() % std::size(kProfiles)];
        slave->m_strLibelle = in.text(20).c_str();
        slave->m_pChoix = new Choice(in);
        if (doc.GetDocMat()->AjouterNoeud(nullptr, nullptr, nullptr, nullptr, slave) != 1) {
            delete slave;
            continue;
        }
        doc.GetDocMat()->GetTableAdresses()->AffecterAdresse(slave->m_strAdresse);
        slaves.push_back(slave);
    }
    std::vector<CBasicData*> stored;
    if (CBasicData* store = doc.GetRacineMagasin(0))
        for (int n = in.byte() % 4; n > 0; --n) {
            auto* element = new CBasicData(3, 0);
            element->m_strLibelle = in.text(12).c_str();
            element->m_pChoix = new Choice(in);
            store->AjouterEnfant(element);
            stored.push_back(element);
        }

    CAsiRefsView* refs = openPage<CAsiRefsView>(host, doc, CRect(0, 0, 660, 440));
    CAsiSystView* system = openPage<CAsiSystView>(host, doc, CRect(0, 440, 660, 900));
    if (refs) refs->Recharger(-1);

    // Any element of the network or the store, or none.
    auto pick = [&](uint8_t choice) -> CBasicData* {
        const size_t count = slaves.size() + stored.size();
        if (count == 0 || choice % 8 == 7) return nullptr;
        const size_t index = choice % count;
        return index < slaves.size() ? static_cast<CBasicData*>(slaves[index]) : stored[index - slaves.size()];
    };
    auto tell = [&](WPARAM code, LPARAM value) {
        if (refs) refs->SendMessage(framework::msgDataMiseAJour, code, value);
        if (system) system->SendMessage(framework::msgDataMiseAJour, code, value);
    };
    for (int steps = 0; !in.empty() && steps < 64; ++steps) {
        const uint8_t step = in.byte();
        if (step < 0xC0) {
            const Code& code = kCodes[step % std::size(kCodes)];
            CObArray elements;
            for (int n = in.byte() % 4; n > 0; --n)
                if (CBasicData* element = pick(in.byte())) elements.Add(element);
            switch (code.carries) {
            case kElement: tell(code.code, reinterpret_cast<LPARAM>(pick(in.byte()))); break;
            case kArray: tell(code.code, reinterpret_cast<LPARAM>(&elements)); break;
            case kNothing: tell(code.code, 0); break;
            }
        } else if (step < 0xF0 && !slaves.empty()) {
            // A slave's address, label or profile changes, and the pages are told.
            CAsiDataVueMat* slave = slaves[in.byte() % slaves.size()];
            switch (step % 3) {
            case 0: slave->m_strAdresse = kAddresses[in.byte() % std::size(kAddresses)]; break;
            case 1: slave->m_strLibelle = in.text(20).c_str(); break;
            default: slave->m_strProfil = kProfiles[in.byte() % std::size(kProfiles)]; break;
            }
            tell(7, reinterpret_cast<LPARAM>(slave));
        } else if (!slaves.empty()) {
            // A slave leaves the network: the pages hear of it first, as the network tells them.
            const size_t index = in.byte() % slaves.size();
            CAsiDataVueMat* slave = slaves[index];
            tell(3, reinterpret_cast<LPARAM>(slave));
            tell(24, reinterpret_cast<LPARAM>(slave));
            doc.GetDocMat()->SupprimerNoeud(slave);
            slaves.erase(slaves.begin() + std::ptrdiff_t(index));
        }
    }
    if (system) system->DestroyWindow();  // the pages delete themselves
    if (refs) refs->DestroyWindow();
    CWnd::DeleteTempMap();
    return 0;
}
