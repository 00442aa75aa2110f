#include "business/fiscal/records/nfe/uniDataNfeGrupos.h"

#include "business/fiscal/integration/uniDodaEnums.h"
#include "business/fiscal/integration/libibge.h"
#include "case/libCaseManager.h"
#include "ui/libDialogs.h"

namespace ordavo {

using namespace doda;

TCaseNfeGrupo::TCaseNfeGrupo(const QString& definicao, TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = definicao;
}

void TCaseNfeGrupo::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
        if (code == TCaseEventCode::cevFieldButton && phase == cepAfter) FieldButton(name);
    };
    TCaseForm::Start();
    FillLists();
}

void TCaseNfePag::FillLists()
{
    CaseListaEnum<TdfeIndicadorPagamento>(*this, QStringLiteral("NFP_PAG_DETPAG_INDPAG"),
                                          {QStringLiteral("ipNenhum"), QStringLiteral("ipVista"), QStringLiteral("ipPrazo")});
    CaseListaEnum<TdfeFormaPagamento>(*this, QStringLiteral("NFP_PAG_DETPAG_TPAG"));
    CaseListaEnum<TtpIntegra>(*this, QStringLiteral("NFP_PAG_DETPAG_CARD_TPINTEGRA"));
    CaseListaEnum<TdfeBandeiraCartao>(*this, QStringLiteral("NFP_PAG_DETPAG_CARD_TBAND"));
}

void TCaseNfeRef::FillLists()
{
    CaseListaEnum<TdfeECFModRef>(*this, QStringLiteral("NRE_IDE_NFREF_REFECF_MOD"));
}

TCaseNfeDetDi::TCaseNfeDetDi(TCaseManager* manager)
    : TCaseNfeGrupo(QStringLiteral("nfedetdi.xml"), manager), CaseAdi(std::make_unique<TCaseNfeDetDiAdi>(manager))
{
}

TCaseNfeDetDi::~TCaseNfeDetDi() = default;

void TCaseNfeDetDi::FillLists()
{
    DetailLink(QStringLiteral("ADICAO"), *CaseAdi);
    CaseListaEnum<TdfeTipoViaTransp>(*this, QStringLiteral("NDD_DET_DI_TPVIATRANSP"),
                                     {QStringLiteral("tvMaritima"), QStringLiteral("tvFluvial"), QStringLiteral("tvLacustre"),
                                      QStringLiteral("tvAerea"), QStringLiteral("tvPostal"), QStringLiteral("tvFerroviaria"),
                                      QStringLiteral("tvRodoviaria")});
    CaseListaEnum<TdfeTipoIntermedio>(*this, QStringLiteral("NDD_DET_DI_TPINTERMEDIO"));
}

void TCaseNfeDetArma::FillLists()
{
    CaseListaEnum<TdfeTipoArma>(*this, QStringLiteral("NDA_PROD_ARMA_TPARMA"));
}

void TCaseNfeDetOrigComb::FillLists()
{
    CaseListaEnum<TindImport>(*this, QStringLiteral("NDO_COMB_ORIGCOMB_INDIMPORT"));
}

void TCaseNfeDetOrigComb::FieldButton(const QString& campo)
{
    if (campo != QLatin1String("NDO_COMB_ORIGCOMB_CUFORIG")) return;
    QString uf;
    if (!DialogInputString(QStringLiteral("Capturar Código do IBGE"), QStringLiteral("Informe a UF para captura:"),
                           QString(), uf))
        return;
    SetValueInteger(campo, IbgeCodigoUFInt(uf, false));
}

TCaseNfeDetAlteraCFOP& CaseNfeDetAlteraCFOP()
{
    static TCaseNfeDetAlteraCFOP instance;
    return instance;
}

} // namespace ordavo
