#include "sped/efd/DODaEFDBloco_K_Class.h"

namespace doda {

TBloco_K::TBloco_K()
{
    CreateRegistros();
}

TBloco_K::~TBloco_K()
{
    FreeRegistros();
}

void TBloco_K::CreateRegistros()
{
    FRegistroK001 = std::make_unique<TRegistroK001>();
    FRegistroK990 = std::make_unique<TRegistroK990>();
}

void TBloco_K::FreeRegistros()
{
    FRegistroK001.reset();
    FRegistroK990.reset();
}

void TBloco_K::ResetRegistros()
{
    FreeRegistros();
    Buffer().clear();
    CreateRegistros();
}

void TBloco_K::WriteRegistroK001()
{
    if (!FRegistroK001)
        return;
    Add(LFill(QStringLiteral("K001")) + LFillInt(static_cast<int>(FRegistroK001->IND_MOV)));
    if (FRegistroK990)
        ++FRegistroK990->QTD_LIN_K;
}

void TBloco_K::WriteRegistroK990()
{
    if (!FRegistroK990)
        return;
    // The closing line counts itself.
    ++FRegistroK990->QTD_LIN_K;
    Add(LFill(QStringLiteral("K990")) + LFillInt(FRegistroK990->QTD_LIN_K));
}

} // namespace doda
