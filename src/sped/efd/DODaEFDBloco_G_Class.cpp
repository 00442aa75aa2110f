#include "sped/efd/DODaEFDBloco_G_Class.h"

namespace doda {

TBloco_G::TBloco_G()
{
    CreateRegistros();
}

TBloco_G::~TBloco_G()
{
    FreeRegistros();
}

void TBloco_G::CreateRegistros()
{
    FRegistroG001 = std::make_unique<TRegistroG001>();
    FRegistroG990 = std::make_unique<TRegistroG990>();
}

void TBloco_G::FreeRegistros()
{
    FRegistroG001.reset();
    FRegistroG990.reset();
}

void TBloco_G::ResetRegistros()
{
    FreeRegistros();
    Buffer().clear();
    CreateRegistros();
}

void TBloco_G::WriteRegistroG001()
{
    if (!FRegistroG001)
        return;
    Add(LFill(QStringLiteral("G001")) + LFillInt(static_cast<int>(FRegistroG001->IND_MOV)));
    if (FRegistroG990)
        ++FRegistroG990->QTD_LIN_G;
}

void TBloco_G::WriteRegistroG990()
{
    if (!FRegistroG990)
        return;
    // The closing line counts itself.
    ++FRegistroG990->QTD_LIN_G;
    Add(LFill(QStringLiteral("G990")) + LFillInt(FRegistroG990->QTD_LIN_G));
}

} // namespace doda
