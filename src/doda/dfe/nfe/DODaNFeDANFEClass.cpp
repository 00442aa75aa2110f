#include "doda/dfe/nfe/DODaNFeDANFEClass.h"

#include "doda/dfe/nfe/DODaNFe.h"

namespace doda {

TDODaNFeDANFEClass::TDODaNFeDANFEClass() = default;

void TDODaNFeDANFEClass::SetTributosPercentual(TdfePercentualTributos valor)
{
    FTributosPercentual = valor;
    if (valor != TdfePercentualTributos::ptPersonalizado)
        FTributosPercentualPersonalizado = 0;
}

void TDODaNFeDANFEClass::SetTributosPercentualPersonalizado(double valor)
{
    FTributosPercentualPersonalizado = FTributosPercentual == TdfePercentualTributos::ptPersonalizado ? valor : 0;
}

QString TDODaNFeDANFEClass::ManterInfAdProd(const TNFe& nfe, int item) const
{
    return TDODaDFeDANFeReport::ManterInfAdProd(nfe, item);
}

QString TDODaNFeDANFEClass::TextoDetalheVeiculo(const TNFe&, int) const { return {}; }
QString TDODaNFeDANFEClass::TextoDetalheMedicamento(const TNFe&, int) const { return {}; }
QString TDODaNFeDANFEClass::TextoDetalheArmamento(const TNFe&, int) const { return {}; }
QString TDODaNFeDANFEClass::TextoDetalheCombustivel(const TNFe&, int) const { return {}; }
QString TDODaNFeDANFEClass::TextoDetalheRastro(const TNFe&, int) const { return {}; }
double TDODaNFeDANFEClass::DescontoItemImpresso(platform::Currency desconto, double, double) const
{
    return desconto.toDouble();
}
QString TDODaNFeDANFEClass::TextoDocumentosReferenciados(const TNFe&) const { return {}; }
QString TDODaNFeDANFEClass::TextoContingencia(const TNFe&) const { return {}; }
double TDODaNFeDANFEClass::PercentualTributos(double, double, double) const { return 0; }
QString TDODaNFeDANFEClass::TextoTributosItem(const TNFe&, int) const { return {}; }
QString TDODaNFeDANFEClass::TextoProtocoloAutorizacao(const TNFe&) const { return {}; }
QString TDODaNFeDANFEClass::TextoInscricaoSuframa(const TNFe&) const { return {}; }
QString TDODaNFeDANFEClass::TextoPagamentos(const TNFe&) const { return {}; }
QString TDODaNFeDANFEClass::MontarInformacoesComplementares(const TNFe&) const { return {}; }
bool TDODaNFeDANFEClass::ExibirColunaDesconto(double) const { return true; }

TDODaNFeDANFCEClass::TDODaNFeDANFCEClass() = default;

void TDODaNFeDANFCEClass::SetImprimeEmUmaLinha(bool valor)
{
    FImprimeEmUmaLinha = valor;
    if (valor)
        FImprimeEmDuasLinhas = false;
}

void TDODaNFeDANFCEClass::SetImprimeEmDuasLinhas(bool valor)
{
    FImprimeEmDuasLinhas = valor;
    if (valor)
        FImprimeEmUmaLinha = false;
}

QString TDODaNFeDANFCEClass::TextoDescricaoPagamento(const TpagCollectionItem&) const { return {}; }

} // namespace doda
