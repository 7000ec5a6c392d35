// The sample chain fixture (see chain_fixture.h).
#include "chain_fixture.h"

#include "modcor/modcor.h"
#include "sample_session.h"

namespace moddsp_test {

void SampleChain::SetUp() { beginSampleSession(install, session, builder); }

void SampleChain::TearDown()
{
    QMAD_EndMod(session);
    QMODEXT_End(session);
    MODCOR_FreeAll(session);
    BLBX_End(&session);
}

namespace {

std::string text(const char* t) { return t ? t : "<null>"; }

} // namespace

std::string SampleChain::models(const ExtModelResult& r)
{
    std::string s;
    for (WORD i = 0; i < r.nbModels; ++i) {
        const ExtResModel& m = r.models[i];
        s += "[" + text(m.hierarchy) + "] " + std::to_string(m.internalId) + " " + text(m.name) + " x" +
             std::to_string(m.quantity) + "\n";
    }
    return s;
}

std::string SampleChain::caracts(const ExtModelResult& r)
{
    std::string s;
    for (WORD i = 0; i < r.nbCaracts; ++i) {
        const ExtResCaract& c = r.caracts[i];
        s += "[" + text(c.hierarchy) + "] " + std::to_string(c.id) + "=" + text(c.value) + "\n";
    }
    return s;
}

std::string SampleChain::accs(const ExtModelResult& r)
{
    std::string s;
    for (WORD i = 0; i < r.nbAccs; ++i) {
        const ExtResAcc& a = r.accs[i];
        s += "[" + text(a.hierarchy) + "] " + std::string(1, a.letter) + " " + std::to_string(a.accModel) + " " +
             std::to_string(a.state) + "\n";
    }
    return s;
}

std::string SampleChain::refs(const ExtModelResult& r)
{
    std::string s;
    for (WORD i = 0; i < r.nbRefs; ++i) {
        const ExtResRef& f = r.refs[i];
        s += "[" + text(f.hierarchy) + "] " + text(f.code) + " x" + std::to_string(f.globalQuantity) + "\n";
    }
    return s;
}

} // namespace moddsp_test
