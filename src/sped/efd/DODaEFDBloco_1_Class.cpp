#include "sped/efd/DODaEFDBloco_1_Class.h"

namespace doda {

TBloco_1::TBloco_1()
{
    CreateRegistros();
}

TBloco_1::~TBloco_1()
{
    FreeRegistros();
}

void TBloco_1::CreateRegistros()
{
    FRegistro1001 = std::make_unique<TRegistro1001>();
    FRegistro1990 = std::make_unique<TRegistro1990>();
}

void TBloco_1::FreeRegistros()
{
    FRegistro1001.reset();
    FRegistro1990.reset();
}

void TBloco_1::ResetRegistros()
{
    FreeRegistros();
    Buffer().clear();
    CreateRegistros();
}

void TBloco_1::WriteRegistro1001()
{
    if (!FRegistro1001)
        return;
    Add(LFill(QStringLiteral("1001")) + LFillInt(static_cast<int>(FRegistro1001->IND_MOV)));
    if (FRegistro1990)
        ++FRegistro1990->QTD_LIN_1;
}

void TBloco_1::WriteRegistro1990()
{
    if (!FRegistro1990)
        return;
    // The closing line counts itself.
    ++FRegistro1990->QTD_LIN_1;
    Add(LFill(QStringLiteral("1990")) + LFillInt(FRegistro1990->QTD_LIN_1));
}

} // namespace doda
