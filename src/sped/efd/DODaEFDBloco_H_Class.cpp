#include "sped/efd/DODaEFDBloco_H_Class.h"

namespace doda {

TBloco_H::TBloco_H()
{
    CreateRegistros();
}

TBloco_H::~TBloco_H()
{
    FreeRegistros();
}

void TBloco_H::CreateRegistros()
{
    FRegistroH001 = std::make_unique<TRegistroH001>();
    FRegistroH990 = std::make_unique<TRegistroH990>();
}

void TBloco_H::FreeRegistros()
{
    FRegistroH001.reset();
    FRegistroH990.reset();
}

void TBloco_H::ResetRegistros()
{
    FreeRegistros();
    Buffer().clear();
    CreateRegistros();
}

void TBloco_H::WriteRegistroH001()
{
    if (!FRegistroH001)
        return;
    Add(LFill(QStringLiteral("H001")) + LFillInt(static_cast<int>(FRegistroH001->IND_MOV)));
    if (FRegistroH990)
        ++FRegistroH990->QTD_LIN_H;
}

void TBloco_H::WriteRegistroH990()
{
    if (!FRegistroH990)
        return;
    // The closing line counts itself.
    ++FRegistroH990->QTD_LIN_H;
    Add(LFill(QStringLiteral("H990")) + LFillInt(FRegistroH990->QTD_LIN_H));
}

} // namespace doda
