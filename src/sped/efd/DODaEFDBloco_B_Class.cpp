#include "sped/efd/DODaEFDBloco_B_Class.h"

namespace doda {

TBloco_B::TBloco_B()
{
    CreateRegistros();
}

TBloco_B::~TBloco_B()
{
    FreeRegistros();
}

void TBloco_B::CreateRegistros()
{
    FRegistroB001 = std::make_unique<TRegistroB001>();
    FRegistroB990 = std::make_unique<TRegistroB990>();
}

void TBloco_B::FreeRegistros()
{
    FRegistroB001.reset();
    FRegistroB990.reset();
}

void TBloco_B::ResetRegistros()
{
    FreeRegistros();
    Buffer().clear();
    CreateRegistros();
}

void TBloco_B::WriteRegistroB001()
{
    if (!FRegistroB001)
        return;
    Add(LFill(QStringLiteral("B001")) + LFillInt(static_cast<int>(FRegistroB001->IND_MOV)));
    if (FRegistroB990)
        ++FRegistroB990->QTD_LIN_B;
}

void TBloco_B::WriteRegistroB990()
{
    if (!FRegistroB990)
        return;
    // The closing line counts itself.
    ++FRegistroB990->QTD_LIN_B;
    Add(LFill(QStringLiteral("B990")) + LFillInt(FRegistroB990->QTD_LIN_B));
}

} // namespace doda
