#include "sped/efd/DODaEFDBloco_D_Class.h"

namespace doda {

TBloco_D::TBloco_D()
{
    CreateRegistros();
}

TBloco_D::~TBloco_D()
{
    FreeRegistros();
}

void TBloco_D::CreateRegistros()
{
    FRegistroD001 = std::make_unique<TRegistroD001>();
    FRegistroD990 = std::make_unique<TRegistroD990>();
}

void TBloco_D::FreeRegistros()
{
    FRegistroD001.reset();
    FRegistroD990.reset();
}

void TBloco_D::ResetRegistros()
{
    FreeRegistros();
    Buffer().clear();
    CreateRegistros();
}

void TBloco_D::WriteRegistroD001()
{
    if (!FRegistroD001)
        return;
    Add(LFill(QStringLiteral("D001")) + LFillInt(static_cast<int>(FRegistroD001->IND_MOV)));
    if (FRegistroD990)
        ++FRegistroD990->QTD_LIN_D;
}

void TBloco_D::WriteRegistroD990()
{
    if (!FRegistroD990)
        return;
    // The closing line counts itself.
    ++FRegistroD990->QTD_LIN_D;
    Add(LFill(QStringLiteral("D990")) + LFillInt(FRegistroD990->QTD_LIN_D));
}

} // namespace doda
