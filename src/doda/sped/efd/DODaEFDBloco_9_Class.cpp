#include "doda/sped/efd/DODaEFDBloco_9_Class.h"

namespace doda {

TBloco_9::TBloco_9()
{
    CreateRegistros();
}

TBloco_9::~TBloco_9()
{
    FreeRegistros();
}

void TBloco_9::CreateRegistros()
{
    FRegistro9001 = std::make_unique<TRegistro9001>();
    FRegistro9900 = std::make_unique<TRegistro9900List>();
    FRegistro9990 = std::make_unique<TRegistro9990>();
    FRegistro9999 = std::make_unique<TRegistro9999>();
}

void TBloco_9::FreeRegistros()
{
    FRegistro9001.reset();
    FRegistro9900.reset();
    FRegistro9990.reset();
    FRegistro9999.reset();
}

void TBloco_9::ResetRegistros()
{
    FreeRegistros();
    Buffer().clear();
    CreateRegistros();
}

void TBloco_9::WriteRegistro9001()
{
    if (!FRegistro9001)
        return;
    Add(LFill(QStringLiteral("9001")) + LFillInt(static_cast<int>(FRegistro9001->IND_MOV)));
    if (FRegistro9990)
        ++FRegistro9990->QTD_LIN_9;
}

void TBloco_9::WriteRegistro9900()
{
    if (!FRegistro9900)
        return;
    const int n = FRegistro9900->Count();
    for (int i = 0; i < n; ++i) {
        const TRegistro9900* r = FRegistro9900->Items(i);
        Add(LFill(QStringLiteral("9900")) + LFill(r->REG_BLC) + LFillInt(r->QTD_REG_BLC));
    }
    // The 2 stands for the 9990 and 9999 lines still to come.
    if (FRegistro9990)
        FRegistro9990->QTD_LIN_9 += n + 2;
}

void TBloco_9::WriteRegistro9990()
{
    if (!FRegistro9990)
        return;
    Add(LFill(QStringLiteral("9990")) + LFillInt(FRegistro9990->QTD_LIN_9));
}

void TBloco_9::WriteRegistro9999()
{
    if (!FRegistro9999)
        return;
    Add(LFill(QStringLiteral("9999")) + LFillInt(FRegistro9999->QTD_LIN));
}

} // namespace doda
