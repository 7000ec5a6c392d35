// The fixture of the choice guide's tests over the fakes (see chain_fakes.h).
#include "chain_fakes.h"

#include "modlnk/gdc_app.h"
#include "qryset/qryset.h"

namespace modlnk_test {

ChainFakes::ChainFakes() : savedIhm_(modlnk::ihm()), savedModdsp_(modlnk::moddsp())
{
    useScript(new FakeScript);
    modlnk::ihm() = fakeIhm();
    modlnk::moddsp() = fakeModdsp();
}

ChainFakes::~ChainFakes()
{
    modlnk::ihm() = savedIhm_;
    modlnk::moddsp() = savedModdsp_;
    for (Requete*& r : requests_) QREQ_FreeRequete(&r);
    delete &script();
    useScript(nullptr);
}

void ChainFakes::TearDown() { modlnk::application()->DropSession(kSession); }

Requete* ChainFakes::request(WORD logic)
{
    Requete* r = nullptr;
    QREQ_InitRequete(&r);
    QREQ_SetModelInfo(r, "ASI", "", 15, logic);
    requests_.push_back(r);
    return r;
}

std::string ChainFakes::takeLog()
{
    std::string log = script().log;
    script().log.clear();
    if (!log.empty()) log.pop_back();
    return log;
}

} // namespace modlnk_test
