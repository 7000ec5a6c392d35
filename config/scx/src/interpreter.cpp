// The interpreter: runs a loaded script from where its last run stopped until it yields,
// finishes or meets a run-time error. The image was checked before the first run
// (verifyImage), so no instruction looks at an index, a type or the stack's size again;
// what stays to check at run time is what values decide: divisions by zero, the gosub
// depth, the step budget, text lengths, the requests made and the host functions' results.
#include <climits>

#include "engine.h"
#include "request_operations.h"
#include "value_text.h"

namespace scx {
namespace {

// What a run leaves when it stops for whatever reason: requests that are not the script's
// own were lent for this run only, so none stays in a variable for the next one (its owner
// may free it in between).
void forgetLentRequests(LoadedScript& s)
{
    for (int32_t slot : s.requestSlots) {
        Requete*& r = s.scalars[size_t(slot)].r;
        if (r && !s.ownedSet.count(r)) r = nullptr;
    }
}

void resetLocals(LoadedScript& s)
{
    for (size_t v = 0; v < s.image.variables.size(); ++v) {
        if (s.image.variables[v].kind != VariableKind::Local) continue;
        const size_t slot = size_t(s.slot[v]);
        if (s.image.variables[v].type == Type::Text)
            s.texts[slot] = s.textInitial[slot];
        else
            s.scalars[slot] = s.scalarInitial[slot];
    }
}

int32_t wrap(int64_t value) { return int32_t(uint32_t(uint64_t(value))); }

} // namespace

int runScript(LoadedScript& s, DWORD direction, Requete*& request, WORD& end)
{
    s.message.clear();
    if (s.failure) return s.failure;
    if (s.ended) {
        end = 1;
        return 0;
    }
    resetLocals(s);
    Scalar scalarStack[kStackLimit + 1];
    std::vector<std::string> textStack(kStackLimit + 1);
    Scalar* sp = scalarStack;
    std::string* tp = textStack.data();
    Requete* runRequest = request;
    const Decoded* code = s.code.data();
    size_t pc = s.pc;
    uint32_t steps = 0;
    int status = 0;

    auto stop = [&](int failure) {
        s.failure = failure;
        s.ended = true;
        forgetLentRequests(s);
        return failure;
    };

    for (;;) {
        if (++steps > SCX_STEP_BUDGET) return stop(SCX_STEP_BUDGET_EXCEEDED);
        const Decoded& d = code[pc++];
        switch (d.code) {
        case kPushScalar: *sp++ = s.scalarConstants[size_t(d.operand)]; continue;
        case kPushText: *tp++ = s.textConstants[size_t(d.operand)]; continue;
        case kLoadScalar: *sp++ = s.scalars[size_t(d.operand)]; continue;
        case kLoadText: *tp++ = s.texts[size_t(d.operand)]; continue;
        case kStoreScalar: s.scalars[size_t(d.operand)] = *--sp; continue;
        case kStoreText: s.texts[size_t(d.operand)].swap(*--tp); continue;
        case kPopScalar: --sp; continue;
        case kPopText: --tp; continue;
        default: break;
        }
        switch (Op(d.code)) {
        case Op::PushNull: (sp++)->r = nullptr; break;
        case Op::LoadDirection: (sp++)->i = int32_t(direction); break;
        case Op::LoadRequest: (sp++)->r = runRequest; break;
        case Op::StoreRequest: runRequest = (--sp)->r; break;
        case Op::AddI: --sp; sp[-1].i = wrap(int64_t(sp[-1].i) + sp[0].i); break;
        case Op::SubI: --sp; sp[-1].i = wrap(int64_t(sp[-1].i) - sp[0].i); break;
        case Op::MulI: --sp; sp[-1].i = wrap(int64_t(sp[-1].i) * sp[0].i); break;
        case Op::DivI:
        case Op::ModI: {
            const int32_t b = (--sp)->i, a = sp[-1].i;
            if (b == 0) return stop(SCX_DIVISION_BY_ZERO);
            const bool overflow = a == INT_MIN && b == -1;
            sp[-1].i = Op(d.code) == Op::DivI ? (overflow ? INT_MIN : a / b) : (overflow ? 0 : a % b);
            break;
        }
        case Op::NegI: sp[-1].i = wrap(-int64_t(sp[-1].i)); break;
        case Op::AddD: --sp; sp[-1].d += sp[0].d; break;
        case Op::SubD: --sp; sp[-1].d -= sp[0].d; break;
        case Op::MulD: --sp; sp[-1].d *= sp[0].d; break;
        case Op::DivD: --sp; sp[-1].d /= sp[0].d; break;
        case Op::NegD: sp[-1].d = -sp[-1].d; break;
        case Op::Join:
            --tp;
            if (tp[-1].size() + tp[0].size() > SCX_TEXT_LIMIT) return stop(SCX_TEXT_TOO_LONG);
            tp[-1] += tp[0];
            break;
        case Op::EqI: --sp; sp[-1].i = sp[-1].i == sp[0].i; break;
        case Op::NeI: --sp; sp[-1].i = sp[-1].i != sp[0].i; break;
        case Op::LtI: --sp; sp[-1].i = sp[-1].i < sp[0].i; break;
        case Op::LeI: --sp; sp[-1].i = sp[-1].i <= sp[0].i; break;
        case Op::GtI: --sp; sp[-1].i = sp[-1].i > sp[0].i; break;
        case Op::GeI: --sp; sp[-1].i = sp[-1].i >= sp[0].i; break;
        case Op::EqD: --sp; sp[-1].i = sp[-1].d == sp[0].d; break;
        case Op::NeD: --sp; sp[-1].i = sp[-1].d != sp[0].d; break;
        case Op::LtD: --sp; sp[-1].i = sp[-1].d < sp[0].d; break;
        case Op::LeD: --sp; sp[-1].i = sp[-1].d <= sp[0].d; break;
        case Op::GtD: --sp; sp[-1].i = sp[-1].d > sp[0].d; break;
        case Op::GeD: --sp; sp[-1].i = sp[-1].d >= sp[0].d; break;
        case Op::EqT: tp -= 2; (sp++)->i = tp[0] == tp[1]; break;
        case Op::NeT: tp -= 2; (sp++)->i = tp[0] != tp[1]; break;
        case Op::LtT: tp -= 2; (sp++)->i = tp[0] < tp[1]; break;
        case Op::LeT: tp -= 2; (sp++)->i = tp[0] <= tp[1]; break;
        case Op::GtT: tp -= 2; (sp++)->i = tp[0] > tp[1]; break;
        case Op::GeT: tp -= 2; (sp++)->i = tp[0] >= tp[1]; break;
        case Op::EqB: --sp; sp[-1].i = sp[-1].i == sp[0].i; break;
        case Op::NeB: --sp; sp[-1].i = sp[-1].i != sp[0].i; break;
        case Op::EqR: --sp; sp[-1].i = sp[-1].r == sp[0].r; break;
        case Op::NeR: --sp; sp[-1].i = sp[-1].r != sp[0].r; break;
        case Op::And: --sp; sp[-1].i = sp[-1].i && sp[0].i; break;
        case Op::Or: --sp; sp[-1].i = sp[-1].i || sp[0].i; break;
        case Op::Not: sp[-1].i = !sp[-1].i; break;
        case Op::I16ToI32: break;  // an int16 is kept as an int32 within its range
        case Op::I32ToI16: sp[-1].i = int16_t(sp[-1].i); break;
        case Op::I32ToD: sp[-1].d = double(sp[-1].i); break;
        case Op::DToI32: sp[-1].i = doubleToInt32(sp[-1].d); break;
        case Op::I32ToT: *tp++ = std::to_string((--sp)->i); break;
        case Op::DToT: *tp++ = doubleToText((--sp)->d); break;
        case Op::TToI32: (sp++)->i = textToInt32(*--tp); break;
        case Op::TToD: (sp++)->d = textToDouble(*--tp); break;
        case Op::BToT: *tp++ = (--sp)->i ? "true" : "false"; break;
        case Op::Jump: pc = size_t(d.operand); break;
        case Op::JumpIfFalse:
            if (!(--sp)->i) pc = size_t(d.operand);
            break;
        case Op::Gosub:
            if (s.calls.size() >= SCX_CALL_DEPTH_LIMIT) return stop(SCX_CALL_TOO_DEEP);
            s.calls.push_back(pc);
            pc = size_t(d.operand);
            break;
        case Op::Return:
            if (s.calls.empty()) return stop(SCX_RETURN_WITHOUT_GOSUB);
            pc = s.calls.back();
            s.calls.pop_back();
            break;
        case Op::Yield:
        case Op::Finish:
            if (Op(d.code) == Op::Finish) s.ended = true;
            s.pc = pc;
            end = s.ended ? 1 : 0;
            request = runRequest;
            forgetLentRequests(s);
            return 0;
        case Op::Message: s.message.swap(*--tp); break;
        case Op::CallHost:
            if ((status = callHost(s, size_t(d.operand), sp, tp)) != 0) return stop(status);
            break;
        default:
            if ((status = runRequestOperation(s, Op(d.code), sp, tp)) != 0) return stop(status);
            break;
        }
    }
}

} // namespace scx
