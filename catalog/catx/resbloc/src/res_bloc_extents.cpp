// The extents of a model block's combination tables, which the model logic checks every
// row and text offset against (see catx/res_bloc_mod.h, catx/res_bloc_symb.h).
#include "catx/res_bloc_symb.h"

#include "model_tables.h"

using namespace catx;

namespace {

WORD rowCount(ModelTables& m)
{
    if (!m.needMatrix()) return 0;
    return WORD(m.rowCount());
}

DWORD poolSize(ModelTables& m)
{
    const size_t start = m.view.u32(m.layout().poolAt);
    return m.view.ok() && start <= m.view.size() ? DWORD(m.view.size() - start) : 0;
}

} // namespace

WORD CResBlocMod::GetMatrixRowCount() const
{
    ModelBlock m(*this);
    return m.open() ? rowCount(m) : 0;
}

DWORD CResBlocMod::GetTextPoolSize() const
{
    ModelBlock m(*this);
    return m.open() ? poolSize(m) : 0;
}

WORD CResBlocSymbMod::GetMatrixRowCount() const
{
    SymbolModelBlock m(*this);
    return m.open() ? rowCount(m) : 0;
}

DWORD CResBlocSymbMod::GetTextPoolSize() const
{
    SymbolModelBlock m(*this);
    return m.open() ? poolSize(m) : 0;
}
