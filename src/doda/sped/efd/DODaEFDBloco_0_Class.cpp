#include "doda/sped/efd/DODaEFDBloco_0_Class.h"

namespace doda {

TBloco_0::TBloco_0()
{
    CreateRegistros();
}

TBloco_0::~TBloco_0()
{
    FreeRegistros();
}

void TBloco_0::CreateRegistros()
{
    FRegistro0000 = std::make_unique<TRegistro0000>();
    FRegistro0001 = std::make_unique<TRegistro0001>();
    FRegistro0002 = std::make_unique<TRegistro0002>();
    FRegistro0990 = std::make_unique<TRegistro0990>();
}

void TBloco_0::FreeRegistros()
{
    FRegistro0000.reset();
    FRegistro0001.reset();
    FRegistro0002.reset();
    FRegistro0990.reset();
}

void TBloco_0::ResetRegistros()
{
    FreeRegistros();
    Buffer().clear();
    CreateRegistros();
}

bool TBloco_0::Registro0002Devido() const
{
    return FRegistro0002 && FRegistro0000 && DT_INI.isValid() && DT_INI >= QDate(2020, 1, 1)
        && FRegistro0000->IND_ATIV == TDODaIndicadorAtividade::atIndustrial;
}

void TBloco_0::WriteRegistro0000()
{
    if (!FRegistro0000)
        return;
    const TRegistro0000& r = *FRegistro0000;
    Add(LFill(QStringLiteral("0000")) + LFill(CodVerToStr(r.COD_VER))
        + LFillInt(static_cast<int>(r.COD_FIN), 1) + LFillDate(r.DT_INI, QStringLiteral("ddmmyyyy"), true)
        + LFillDate(r.DT_FIN, QStringLiteral("ddmmyyyy"), true) + LFill(r.NOME) + LFill(r.CNPJ)
        + LFill(r.CPF) + LFill(r.UF) + LFill(r.IE) + LFillInt(r.COD_MUN, 7) + LFill(r.IM)
        + LFill(r.SUFRAMA) + LFill(IndPerfilToStr(r.IND_PERFIL))
        + LFillInt(static_cast<int>(r.IND_ATIV), 1));
    if (FRegistro0990)
        ++FRegistro0990->QTD_LIN_0;
}

void TBloco_0::WriteRegistro0001()
{
    if (!FRegistro0001)
        return;
    Add(LFill(QStringLiteral("0001")) + LFillInt(static_cast<int>(FRegistro0001->IND_MOV)));
    if (Registro0002Devido()) {
        Check(!FRegistro0002->CLAS_ESTAB_IND.isEmpty(),
              QStringLiteral("(0-0002) Contribuinte Industrial ou equiparado a industrial deve ser "
                             "informada a classificação do estabelecimento conforme tabela 4.5.5!"));
        Add(LFill(QStringLiteral("0002")) + LFill(FRegistro0002->CLAS_ESTAB_IND));
        if (FRegistro0990)
            ++FRegistro0990->QTD_LIN_0;
    }
    if (FRegistro0990)
        ++FRegistro0990->QTD_LIN_0;
}

void TBloco_0::WriteRegistro0990()
{
    if (!FRegistro0990)
        return;
    ++FRegistro0990->QTD_LIN_0;
    Add(LFill(QStringLiteral("0990")) + LFillInt(FRegistro0990->QTD_LIN_0));
}

} // namespace doda
