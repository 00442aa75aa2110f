#include "sped/efd/DODaEFDBloco_C_Class.h"

namespace doda {

TBloco_C::TBloco_C()
{
    CreateRegistros();
}

TBloco_C::~TBloco_C()
{
    FreeRegistros();
}

void TBloco_C::CreateRegistros()
{
    FRegistroC001 = std::make_unique<TRegistroC001>();
    FRegistroC990 = std::make_unique<TRegistroC990>();
    FRegistroC001Escrito = false;
}

void TBloco_C::FreeRegistros()
{
    FRegistroC001.reset();
    FRegistroC990.reset();
}

void TBloco_C::ResetRegistros()
{
    FreeRegistros();
    Buffer().clear();
    CreateRegistros();
}

void TBloco_C::WriteRegistroC001()
{
    if (!FRegistroC001 || FRegistroC001Escrito)
        return;
    FRegistroC001Escrito = true;
    Add(LFill(QStringLiteral("C001")) + LFillInt(static_cast<int>(FRegistroC001->IND_MOV)));
    if (FRegistroC990)
        ++FRegistroC990->QTD_LIN_C;
}

void TBloco_C::WriteRegistroC990()
{
    if (!FRegistroC990)
        return;
    // The closing line counts itself.
    ++FRegistroC990->QTD_LIN_C;
    Add(LFill(QStringLiteral("C990")) + LFillInt(FRegistroC990->QTD_LIN_C));
}

} // namespace doda
