#include "doda/dfe/nfe/DODaDFeDANFeReport.h"

#include "doda/dfe/base/DODaDFeFormatacao.h"
#include "doda/dfe/nfe/DODaNFe.h"
#include "doda/dfe/nfe/DODaNFeNotasFiscais.h"

#include <QDateTime>

namespace doda {

namespace {

const QString CRLF = QStringLiteral("\r\n");

bool DFeDANFeReportItemValido(const TNFe& nfe, int item) { return item >= 0 && item < nfe.det->Count(); }

} // namespace

TDODaDFeDANFeReport::TDODaDFeDANFeReport() = default;

TDODaDFeDANFeReport::~TDODaDFeDANFeReport()
{
    if (FDODaNFe) {
        TDODaNFe* nfe = FDODaNFe;
        FDODaNFe = nullptr;
        if (nfe->DANFE() == this)
            nfe->SetDANFE(nullptr);
    }
}

void TDODaDFeDANFeReport::SetDODaNFe(TDODaDFe* valor)
{
    if (valor == FDODaNFe)
        return;
    TDODaNFe* novo = nullptr;
    if (valor) {
        novo = dynamic_cast<TDODaNFe*>(valor);
        if (!novo)
            throw EDODaNFeException(QStringLiteral("DODaDANFE.NFE deve ser do tipo TDODaNFe"));
    }
    TDODaNFe* antigo = FDODaNFe;
    FDODaNFe = novo;
    if (antigo && antigo->DANFE() == this)
        antigo->SetDANFE(nullptr);
    if (novo && novo->DANFE() != this)
        novo->SetDANFE(this);
}

void TDODaDFeDANFeReport::SetTipoDANFE(TDODaTipoImpressao valor)
{
    if (valor != FTipoDANFE)
        FTipoDANFE = valor;
}

// ---- print entry points ---------------------------------------------------------------------------

void TDODaDFeDANFeReport::GerarExcecaoNaoImplementado(const QString& operacao) const
{
    throw EDODaNFeException(operacao + QStringLiteral(" não implementado em: ") + ClassName());
}

void TDODaDFeDANFeReport::ImprimirDANFE(TNFe*) { GerarExcecaoNaoImplementado(QStringLiteral("ImprimirDANFE")); }

void TDODaDFeDANFeReport::ImprimirDANFECancelado(TNFe* nfe)
{
    Cancelada = true;
    try {
        ImprimirDANFE(nfe);
    } catch (...) {
        Cancelada = false;
        throw;
    }
    Cancelada = false;
}

void TDODaDFeDANFeReport::ImprimirDANFEResumido(TNFe*)
{
    GerarExcecaoNaoImplementado(QStringLiteral("ImprimirDANFEResumido"));
}
void TDODaDFeDANFeReport::ImprimirDANFEPDF(TNFe*) { GerarExcecaoNaoImplementado(QStringLiteral("ImprimirDANFEPDF")); }
void TDODaDFeDANFeReport::ImprimirDANFEPDF(QIODevice*, TNFe*)
{
    GerarExcecaoNaoImplementado(QStringLiteral("ImprimirDANFEPDF"));
}
void TDODaDFeDANFeReport::ImprimirDANFEResumidoPDF(TNFe*)
{
    GerarExcecaoNaoImplementado(QStringLiteral("ImprimirDANFEResumidoPDF"));
}
void TDODaDFeDANFeReport::ImprimirDANFEResumidoPDF(QIODevice*, TNFe*)
{
    GerarExcecaoNaoImplementado(QStringLiteral("ImprimirDANFEResumidoPDF"));
}
void TDODaDFeDANFeReport::ImprimirEVENTO(TNFe*) { GerarExcecaoNaoImplementado(QStringLiteral("ImprimirEVENTO")); }
void TDODaDFeDANFeReport::ImprimirEVENTOPDF(TNFe*) { GerarExcecaoNaoImplementado(QStringLiteral("ImprimirEVENTOPDF")); }
void TDODaDFeDANFeReport::ImprimirEVENTOPDF(QIODevice*, TNFe*)
{
    GerarExcecaoNaoImplementado(QStringLiteral("ImprimirEVENTOPDF"));
}
void TDODaDFeDANFeReport::ImprimirINUTILIZACAO(TNFe*)
{
    GerarExcecaoNaoImplementado(QStringLiteral("ImprimirINUTILIZACAO"));
}
void TDODaDFeDANFeReport::ImprimirINUTILIZACAOPDF(TNFe*)
{
    GerarExcecaoNaoImplementado(QStringLiteral("ImprimirINUTILIZACAOPDF"));
}
void TDODaDFeDANFeReport::ImprimirINUTILIZACAOPDF(QIODevice*, TNFe*)
{
    GerarExcecaoNaoImplementado(QStringLiteral("ImprimirINUTILIZACAOPDF"));
}
void TDODaDFeDANFeReport::ImprimirCupomVerde(TNFe*, const QString&, const QString&)
{
    GerarExcecaoNaoImplementado(QStringLiteral("ImprimirCupomVerde"));
}

// ---- PDF folder -----------------------------------------------------------------------------------

QString TDODaDFeDANFeReport::GetSeparadorPathPDF(const QString& pasta)
{
    if (!FDODaNFe || FDODaNFe->Documentos->Count() <= 0)
        return pasta;
    int indice = IndiceDocumento;
    if (FDODaNFe->DANFE()) {
        const QString classe = FDODaNFe->DANFE()->ClassName();
        if (classe == QLatin1String("TDODaNFeDANFCEFR") || classe == QLatin1String("TDODaNFeDANFEFR"))
            indice = std::max(indice, 1) - 1;
    }
    if (indice < 0 || indice >= FDODaNFe->Documentos->Count())
        return pasta;
    const TNFe& nfe = *FDODaNFe->Documentos->GetItem(indice)->NFe;
    TArquivosConfNFe& arquivos = FDODaNFe->Configuracoes().Arquivos();
    const QDateTime data = arquivos.EmissaoPathNFe ? nfe.ide->dEmi : QDateTime::currentDateTime();
    QString modelo;
    switch (nfe.ide->mod) {
    case 0: modelo = FDODaNFe->NomeModeloDFe(); break;
    case 55: modelo = QStringLiteral("NFe"); break;
    case 65: modelo = QStringLiteral("NFCe"); break;
    default: break;
    }
    const QString literal = arquivos.AdicionarLiteral ? modelo : QString();
    return arquivos.MontarPasta(pasta, literal, nfe.emit->CNPJCPF, nfe.emit->IE, data, modelo);
}

// ---- texts ----------------------------------------------------------------------------------------

QString TDODaDFeDANFeReport::GetQuebraDeLinha() const
{
    if (!FDODaNFe)
        return QStringLiteral("|");
    return FDODaNFe->Configuracoes().WebServices().QuebradeLinha;
}

QString TDODaDFeDANFeReport::SeparadorDetalhamentos() const
{
    return QuebraLinhaEmDetalhamentos ? CRLF : QStringLiteral(" - ");
}

QString TDODaDFeDANFeReport::ManterCodigo(const QString& cEAN, const QString& cProd) const
{
    const QString ean = cEAN.trimmed();
    if (ImprimeCodigoEan && !ean.isEmpty() && ean != QLatin1String("SEM GTIN"))
        return ean;
    return cProd.trimmed();
}

QString TDODaDFeDANFeReport::ManterNomeImpresso(const QString& xNome, const QString& xFant) const
{
    return ImprimeNomeFantasia && !xFant.isEmpty() ? xFant : xNome;
}

QString TDODaDFeDANFeReport::ManterDescricaoComInfo(const QString& texto, const QString& info) const
{
    QString r = texto.trimmed();
    if (!info.trimmed().isEmpty())
        r += CRLF + info.trimmed();
    return r;
}

QString TDODaDFeDANFeReport::FormatarQuantidades(double qCom, double qTrib)
{
    QString r = FormatarQuantidade(qCom, true);
    if (qTrib > 0)
        r += CRLF + FormatarQuantidade(qTrib, true);
    return r;
}

QString TDODaDFeDANFeReport::FormatarValoresUnitarios(double vUnCom, double vUnTrib)
{
    QString r = FormatarValorUnitario(vUnCom);
    if (vUnTrib > 0)
        r += CRLF + FormatarValorUnitario(vUnTrib);
    return r;
}

QString TDODaDFeDANFeReport::ManterInfAdFisco(const TNFe& nfe) const
{
    QString r = RemoverQuebraLinhaFinal(nfe.infAdic->infAdFisco);
    const TInfAdic& adic = *nfe.infAdic;
    const bool maisInformacoes = !adic.infCpl.isEmpty() || adic.obsFisco->Count() > 0 || adic.procRef->Count() > 0 ||
                                 adic.obsCont->Count() > 0;
    const QString marcador = GetQuebraDeLinha();
    if (!r.isEmpty() && maisInformacoes && !r.endsWith(marcador))
        r += marcador;
    return r;
}

QString TDODaDFeDANFeReport::ManterDocumentoComRotulo(const QString& CNPJCPF) const
{
    if (CNPJCPF.isEmpty())
        return QString();
    return (CNPJCPF.size() == 14 ? QStringLiteral(" CNPJ: ") : QStringLiteral(" CPF: ")) + FormatarCNPJouCPF(CNPJCPF);
}

QString TDODaDFeDANFeReport::ManterInfAdProd(const TNFe& nfe, int item) const
{
    if (ExibeInforAdicProduto != TinfAdcProd::infDescricao || !DFeDANFeReportItemValido(nfe, item))
        return QString();
    QString r = nfe.det->GetItem(item)->infAdProd.trimmed();
    r.replace(GetQuebraDeLinha(), SeparadorDetalhamentos(), Qt::CaseInsensitive);
    if (!r.isEmpty())
        r = SeparadorDetalhamentos() + r;
    return r;
}

QString TDODaDFeDANFeReport::ManterXPedNItemPed(const TNFe& nfe, int item) const
{
    if (!ImprimeXPedNItemPed || !DFeDANFeReportItemValido(nfe, item))
        return QString();
    const TProd& prod = *nfe.det->GetItem(item)->prod;
    if (prod.xPed.isEmpty() && prod.nItemPed.isEmpty())
        return QString();
    QString r = QStringLiteral(";N.Pedido = ") + prod.xPed + QStringLiteral("  N.Item = ") + prod.nItemPed;
    r.replace(u';', SeparadorDetalhamentos());
    return r;
}

QString TDODaDFeDANFeReport::ManterInfCpl(const TNFe& nfe) const { return nfe.infAdic->infCpl; }

QString TDODaDFeDANFeReport::ManterObsCont(const TNFe& nfe) const
{
    const TobsContCollection& obs = *nfe.infAdic->obsCont;
    if (!ImprimeInfContr || obs.Count() == 0)
        return QString();
    QStringList partes;
    for (int i = 0; i < obs.Count(); ++i) partes << obs[i]->xCampo + QStringLiteral(": ") + obs[i]->xTexto;
    const QString marcador = GetQuebraDeLinha();
    return partes.join(marcador) + marcador + u' ';
}

QString TDODaDFeDANFeReport::ManterObsFisco(const TNFe& nfe) const
{
    const TobsFiscoCollection& obs = *nfe.infAdic->obsFisco;
    if (obs.Count() == 0)
        return QString();
    QStringList partes;
    for (int i = 0; i < obs.Count(); ++i) partes << obs[i]->xCampo + QStringLiteral(": ") + obs[i]->xTexto;
    const QString marcador = GetQuebraDeLinha();
    return partes.join(marcador) + marcador + u' ';
}

QString TDODaDFeDANFeReport::ManterProcRef(const TNFe& nfe) const
{
    const TprocRefCollection& refs = *nfe.infAdic->procRef;
    if (refs.Count() == 0)
        return QString();
    QStringList partes;
    for (int i = 0; i < refs.Count(); ++i)
        partes << QStringLiteral("PROCESSO OU ATO CONCESSÓRIO Nº: ") + refs[i]->nProc + QStringLiteral(" - ORIGEM: ") +
                      IndProcToDescricao(refs[i]->indProc);
    const QString marcador = GetQuebraDeLinha();
    return partes.join(marcador) + marcador + u' ';
}

QString TDODaDFeDANFeReport::ManterValorTotalItem(platform::Currency total, platform::Currency desconto) const
{
    return FormatFloatBr(ImprimeTotalLiquido ? total - desconto : total);
}

QString TDODaDFeDANFeReport::ManterCstCsosn(TdfeCRT crt, TCSOSNIcms csosn, TCSTIcms cst) const
{
    const bool simples = crt == TdfeCRT::crtSimplesNacional || crt == TdfeCRT::crtMEI;
    const bool monofasico = cst == TCSTIcms::cst02 || cst == TCSTIcms::cst15 || cst == TCSTIcms::cst53 ||
                            cst == TCSTIcms::cst61;
    if (!simples || monofasico)
        return CSTIcmsToStr(cst);
    return CSOSNIcmsToStr(csosn);
}

QString TDODaDFeDANFeReport::ManterValorTributosItem(platform::Currency valor) const
{
    return FormatFloatBr(ExibeTotalTributosItem ? valor : platform::Currency());
}

platform::Currency TDODaDFeDANFeReport::CalcularValorItem(const TNFe& nfe, int item, ValorItemSet ajustes) const
{
    if (!DFeDANFeReportItemValido(nfe, item))
        return {};
    const TDetCollectionItem& det = *nfe.det->GetItem(item);
    const TProd& prod = *det.prod;
    platform::Currency r = prod.vProd;
    if (ajustes & viDesconto)
        r -= ManterDescontoItem(nfe, item);
    if (ajustes & viOutro)
        r += prod.vOutro;
    if (ajustes & (viFrete | viSeguro))
        r += prod.vFrete + prod.vSeg;
    return r;
}

platform::Currency TDODaDFeDANFeReport::ManterDescontoItem(const TNFe& nfe, int item) const
{
    if (!DFeDANFeReportItemValido(nfe, item))
        return {};
    const TDetCollectionItem& det = *nfe.det->GetItem(item);
    platform::Currency r = det.prod->vDesc;
    if (ExibeICMSDesoneradoComoDesconto)
        r += det.imposto->ICMS->vICMSDeson;
    return r;
}

platform::Currency TDODaDFeDANFeReport::ManterDescontoTotal(const TNFe& nfe) const
{
    platform::Currency r = nfe.total->ICMSTot->vDesc;
    if (ExibeICMSDesoneradoComoDesconto)
        r += nfe.total->ICMSTot->vICMSDeson;
    return r;
}

QString TDODaDFeDANFeReport::ManterDescricaoProduto(const TNFe& nfe, int item) const
{
    if (!DFeDANFeReportItemValido(nfe, item))
        return QString();
    return nfe.det->GetItem(item)->prod->xProd + ManterInfAdProd(nfe, item) + ManterXPedNItemPed(nfe, item);
}

} // namespace doda
