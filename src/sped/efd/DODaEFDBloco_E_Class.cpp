#include "sped/efd/DODaEFDBloco_E_Class.h"

namespace doda {

TBloco_E::TBloco_E()
{
    CreateRegistros();
}

TBloco_E::~TBloco_E()
{
    FreeRegistros();
}

void TBloco_E::CreateRegistros()
{
    FRegistroE001 = std::make_unique<TRegistroE001>();
    FRegistroE990 = std::make_unique<TRegistroE990>();
}

void TBloco_E::FreeRegistros()
{
    FRegistroE001.reset();
    FRegistroE990.reset();
}

void TBloco_E::ResetRegistros()
{
    FreeRegistros();
    Buffer().clear();
    CreateRegistros();
}

void TBloco_E::WriteRegistroE001()
{
    if (!FRegistroE001)
        return;
    Add(LFill(QStringLiteral("E001")) + LFillInt(static_cast<int>(FRegistroE001->IND_MOV)));
    if (FRegistroE990)
        ++FRegistroE990->QTD_LIN_E;
}

void TBloco_E::WriteRegistroE990()
{
    if (!FRegistroE990)
        return;
    // The closing line counts itself.
    ++FRegistroE990->QTD_LIN_E;
    Add(LFill(QStringLiteral("E990")) + LFillInt(FRegistroE990->QTD_LIN_E));
}

} // namespace doda
