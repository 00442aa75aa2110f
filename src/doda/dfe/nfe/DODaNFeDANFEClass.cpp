#include "doda/dfe/nfe/DODaNFeDANFEClass.h"

#include "doda/dfe/base/DODaDFeFormatacao.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/nfe/DODaNFe.h"
#include "platform/base/FormatSettings.h"

namespace doda {

namespace {

bool ItemValido(const TNFe& nfe, int item) { return item >= 0 && item < nfe.det->Count(); }

// Builds a detail text: one separator first, then label, value and separator per printed field.
class TLinhas {
public:
    explicit TLinhas(QString separador) : FSeparador(std::move(separador)) {}
    void Add(const QString& rotulo, const QString& valor) { FTexto += rotulo + valor + FSeparador; }
    QString Texto() const { return FTexto.isEmpty() ? QString() : FSeparador + FTexto; }

private:
    QString FSeparador;
    QString FTexto;
};

// Appends one piece "L(T)" to a list of references: the label only once, later pieces after ", ".
void AdicionarReferencia(QString& r, const QString& rotulo, const QString& texto)
{
    if (r.isEmpty())
        r = rotulo;
    else if (r.contains(rotulo))
        r += QStringLiteral(", ");
    else
        r += QStringLiteral(", ") + rotulo;
    r += u'(' + texto + u')';
}

QString DataCurta(const QDate& d) { return platform::DateToStr(d); }

} // namespace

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
    QString r = TDODaDFeDANFeReport::ManterInfAdProd(nfe, item) + TextoTributosItem(nfe, item);
    if (ImprimeDetalhamentoEspecifico)
        r += TextoDetalheVeiculo(nfe, item) + TextoDetalheMedicamento(nfe, item) + TextoDetalheRastro(nfe, item) +
             TextoDetalheArmamento(nfe, item) + TextoDetalheCombustivel(nfe, item);
    return r;
}

QString TDODaNFeDANFEClass::TextoTributosItem(const TNFe& nfe, int item) const
{
    if (!ItemValido(nfe, item) || !ExibeTotalTributosItem)
        return QString();
    const TDetCollectionItem& det = *nfe.det->GetItem(item);
    const platform::Currency vTotTrib = det.imposto->vTotTrib;
    if (vTotTrib == platform::Currency())
        return QString();
    const TProd& p = *det.prod;
    platform::Currency base = p.vProd;
    if (FTributosPercentual == TdfePercentualTributos::ptValorNF)
        base = p.vProd + p.vFrete + p.vOutro + p.vSeg + det.imposto->IPI->vIPI + det.imposto->ICMS->vICMSST;
    QString r = SeparadorDetalhamentos() + QStringLiteral("Val Aprox Tributos: ") + FormatFloatBr(vTotTrib);
    if (base != platform::Currency())
        r += QStringLiteral(" (") + FormatFloatBr(vTotTrib.toDouble() * 100.0 / base.toDouble()) + QStringLiteral("%)");
    return r;
}

QString TDODaNFeDANFEClass::TextoDetalheVeiculo(const TNFe& nfe, int item) const
{
    if (!ItemValido(nfe, item))
        return QString();
    const TveicProd& v = *nfe.det->GetItem(item)->prod->veicProd;
    if (v.chassi.isEmpty())
        return QString();
    TLinhas l(SeparadorDetalhamentos());
    const TDetVeiculos& d = DetVeiculos;
    using E = TDetVeiculo;
    if (d.Contem(E::dv_tpOp)) l.Add(QStringLiteral("TIPO DA OPERAÇÃO: "), TipoOperacaoToDescricao(v.tpOp));
    if (d.Contem(E::dv_chassi)) l.Add(QStringLiteral("CHASSI: "), v.chassi);
    if (d.Contem(E::dv_cCor)) l.Add(QStringLiteral("CÓDIGO DA COR: "), v.cCor);
    if (d.Contem(E::dv_xCor)) l.Add(QStringLiteral("NOME DA COR: "), v.xCor);
    if (d.Contem(E::dv_pot)) l.Add(QStringLiteral("POTÊNCIA DO MOTOR: "), v.pot);
    if (d.Contem(E::dv_cilin)) l.Add(QStringLiteral("CILINDRADAS: "), v.cilin);
    if (d.Contem(E::dv_pesoL)) l.Add(QStringLiteral("PESO LÍQUIDO: "), v.pesoL);
    if (d.Contem(E::dv_pesoB)) l.Add(QStringLiteral("PESO BRUTO: "), v.pesoB);
    if (d.Contem(E::dv_nSerie)) l.Add(QStringLiteral("NÚMERO DE SÉRIE: "), v.nSerie);
    if (d.Contem(E::dv_tpComb)) l.Add(QStringLiteral("COMBUSTÍVEL: "), CombustivelVeiculoToDescricao(v.tpComb));
    if (d.Contem(E::dv_nMotor)) l.Add(QStringLiteral("NÚMERO DO MOTOR: "), v.nMotor);
    if (d.Contem(E::dv_CMT)) l.Add(QStringLiteral("CAP. MÁX. TRAÇÃO: "), v.CMT);
    if (d.Contem(E::dv_dist)) l.Add(QStringLiteral("DISTÂNCIA ENTRE EIXOS: "), v.dist);
    if (d.Contem(E::dv_anoMod)) l.Add(QStringLiteral("ANO DO MODELO: "), QString::number(v.anoMod));
    if (d.Contem(E::dv_anoFab)) l.Add(QStringLiteral("ANO DE FABRICAÇÃO: "), QString::number(v.anoFab));
    if (d.Contem(E::dv_tpPint)) l.Add(QStringLiteral("TIPO DE PINTURA: "), v.tpPint);
    if (d.Contem(E::dv_tpVeic)) l.Add(QStringLiteral("TIPO DE VEÍCULO: "), TipoVeiculoToDescricao(v.tpVeic));
    if (d.Contem(E::dv_espVeic)) l.Add(QStringLiteral("ESPÉCIE DO VEÍCULO: "), EspecieVeiculoToDescricao(v.espVeic));
    if (d.Contem(E::dv_VIN)) l.Add(QStringLiteral("VIN (CHASSI): "), VINToDescricao(v.VIN));
    if (d.Contem(E::dv_condVeic)) l.Add(QStringLiteral("CONDIÇÃO DO VEÍCULO: "), CondicaoVeiculoToDescricao(v.condVeic));
    if (d.Contem(E::dv_cMod)) l.Add(QStringLiteral("CÓDIGO MARCA MODELO: "), v.cMod);
    if (d.Contem(E::dv_cCorDENATRAN))
        l.Add(QStringLiteral("CÓDIGO COR DENATRAN: "), CorDENATRANToDescricao(v.cCorDENATRAN));
    if (d.Contem(E::dv_lota)) l.Add(QStringLiteral("CAPACIDADE MÁXIMA DE LOTAÇÃO: "), QString::number(v.lota));
    if (d.Contem(E::dv_tpRest)) l.Add(QStringLiteral("RESTRIÇÃO: "), RestricaoVeiculoToDescricao(v.tpRest));
    return l.Texto();
}

QString TDODaNFeDANFEClass::TextoDetalheMedicamento(const TNFe& nfe, int item) const
{
    if (!ItemValido(nfe, item))
        return QString();
    const TMedCollection& meds = *nfe.det->GetItem(item)->prod->med;
    if (meds.Count() == 0)
        return QString();
    TLinhas l(SeparadorDetalhamentos());
    const TDetMedicamentos& d = DetMedicamentos;
    using E = TDetMedicamento;
    for (int i = 0; i < meds.Count(); ++i) {
        const TMedCollectionItem& m = *meds[i];
        if (nfe.infNFe->versao >= 4) {
            l.Add(QStringLiteral("Registro ANVISA "), m.cProdANVISA);
        } else {
            if (d.Contem(E::dm_nLote) && !m.nLote.isEmpty()) l.Add(QStringLiteral("LOTE: "), m.nLote);
            if (d.Contem(E::dm_qLote) && m.qLote != platform::Currency())
                l.Add(QStringLiteral("QTD: "), FormatFloatBr(m.qLote, FloatMask(3)));
            if (d.Contem(E::dm_dFab) && m.dFab.isValid()) l.Add(QStringLiteral("FAB: "), DataCurta(m.dFab));
            if (d.Contem(E::dm_dVal) && m.dVal.isValid()) l.Add(QStringLiteral("VAL: "), DataCurta(m.dVal));
        }
        if (d.Contem(E::dm_vPMC) && m.vPMC > platform::Currency())
            l.Add(QStringLiteral("PMC: R$"), FormatFloatBr(m.vPMC));
    }
    return l.Texto();
}

QString TDODaNFeDANFEClass::TextoDetalheArmamento(const TNFe& nfe, int item) const
{
    if (!ItemValido(nfe, item))
        return QString();
    const TArmaCollection& armas = *nfe.det->GetItem(item)->prod->arma;
    TLinhas l(SeparadorDetalhamentos());
    using E = TDetArmamento;
    for (int i = 0; i < armas.Count(); ++i) {
        const TArmaCollectionItem& a = *armas[i];
        if (DetArmamentos.Contem(E::da_tpArma)) l.Add(QStringLiteral("TIPO DE ARMA: "), TipoArmaToDescricao(a.tpArma));
        if (DetArmamentos.Contem(E::da_nSerie)) l.Add(QStringLiteral("No. SÉRIE ARMA: "), a.nSerie);
        if (DetArmamentos.Contem(E::da_nCano)) l.Add(QStringLiteral("No. SÉRIE CANO: "), a.nCano);
        if (DetArmamentos.Contem(E::da_descr)) l.Add(QStringLiteral("DESCRIÇÃO ARMA: "), a.descr);
    }
    return l.Texto();
}

QString TDODaNFeDANFEClass::TextoDetalheCombustivel(const TNFe& nfe, int item) const
{
    if (!ItemValido(nfe, item))
        return QString();
    const TComb& c = *nfe.det->GetItem(item)->prod->comb;
    if (c.cProdANP <= 0)
        return QString();
    TLinhas l(SeparadorDetalhamentos());
    const TDetCombustiveis& d = DetCombustiveis;
    using E = TDetCombustivel;
    if (d.Contem(E::dc_cProdANP)) l.Add(QStringLiteral("CÓD. PRODUTO ANP: "), QString::number(c.cProdANP));
    if (d.Contem(E::dc_CODIF) && !c.CODIF.isEmpty()) l.Add(QStringLiteral("AUTORIZAÇÃO/CODIF: "), c.CODIF);
    if (d.Contem(E::dc_qTemp) && c.qTemp > platform::Currency())
        l.Add(QStringLiteral("QTD. FATURADA TEMP. AMBIENTE: "), FormatFloatBr(c.qTemp, FloatMask(4)));
    if (d.Contem(E::dc_UFCons)) l.Add(QStringLiteral("UF DE CONSUMO: "), c.UFCons);
    if (c.CIDE->qBCProd > platform::Currency()) {
        if (d.Contem(E::dc_qBCProd))
            l.Add(QStringLiteral("BASE DE CÁLCULO CIDE: "), FormatFloatBr(c.CIDE->qBCProd, FloatMask(4)));
        if (d.Contem(E::dc_vAliqProd))
            l.Add(QStringLiteral("ALÍQUOTA CIDE: "), FormatFloatBr(c.CIDE->vAliqProd, FloatMask(4)));
        if (d.Contem(E::dc_vCIDE)) l.Add(QStringLiteral("VALOR CIDE: "), FormatFloatBr(c.CIDE->vCIDE));
    }
    const Tencerrante& e = *c.encerrante;
    if (e.nBico > 0) {
        l.Add(QStringLiteral("ENCERRANTE"), QString());
        l.Add(QStringLiteral("BICO: "), QString::number(e.nBico));
        if (e.nBomba > 0) l.Add(QStringLiteral("BOMBA: "), QString::number(e.nBomba));
        l.Add(QStringLiteral("TANQUE: "), QString::number(e.nTanque));
        l.Add(QStringLiteral("NO INÍCIO: "), FormatFloatBr(e.vEncIni, FloatMask(3)));
        l.Add(QStringLiteral("NO FINAL: "), FormatFloatBr(e.vEncFin, FloatMask(3)));
    }
    return l.Texto();
}

QString TDODaNFeDANFEClass::TextoDetalheRastro(const TNFe& nfe, int item) const
{
    if (!ItemValido(nfe, item) || DetRastros.Vazio())
        return QString();
    const TRastroCollection& rastros = *nfe.det->GetItem(item)->prod->rastro;
    TLinhas l(SeparadorDetalhamentos());
    using E = TDetRastro;
    for (int i = 0; i < rastros.Count(); ++i) {
        const TRastroCollectionItem& r = *rastros[i];
        if (DetRastros.Contem(E::dr_nLote) && !r.nLote.isEmpty()) l.Add(QStringLiteral("LOTE: "), r.nLote);
        if (DetRastros.Contem(E::dr_qLote) && r.qLote != platform::Currency())
            l.Add(QStringLiteral("QTD: "), FormatFloatBr(r.qLote, FloatMask(3)));
        if (DetRastros.Contem(E::dr_dFab) && r.dFab.isValid()) l.Add(QStringLiteral("FAB: "), FormatDateBr(r.dFab));
        if (DetRastros.Contem(E::dr_dVal) && r.dVal.isValid()) l.Add(QStringLiteral("VAL: "), FormatDateBr(r.dVal));
        if (DetRastros.Contem(E::dr_cAgreg) && !r.cAgreg.isEmpty()) l.Add(QStringLiteral("C.AGREGAÇÃO: "), r.cAgreg);
    }
    return l.Texto();
}

double TDODaNFeDANFEClass::DescontoItemImpresso(platform::Currency desconto, double vUnCom, double qCom) const
{
    if (!ImprimeDescPorPercentual)
        return desconto.toDouble();
    if (desconto > platform::Currency() && qCom > 0 && vUnCom > 0)
        return desconto.toDouble() * 100.0 / (qCom * vUnCom);
    return 0;
}

QString TDODaNFeDANFEClass::TextoDocumentosReferenciados(const TNFe& nfe) const
{
    const TNFrefCollection& refs = *nfe.ide->NFref;
    if (!ExibeDadosDocReferenciados || refs.Count() == 0)
        return QString();
    QString r;
    for (int i = 0; i < refs.Count(); ++i) {
        const TNFrefCollectionItem& ref = *refs[i];
        if (!ref.refNFe.isEmpty()) {
            const QString modelo = ChaveSemPrefixo(ref.refNFe).mid(20, 2);
            const QString rotulo = modelo == QLatin1String("59")   ? QStringLiteral("CFe-SAT Ref.:")
                                   : modelo == QLatin1String("65") ? QStringLiteral("NFCe Ref.:")
                                                                   : QStringLiteral("NFe Ref.:");
            AdicionarReferencia(r, rotulo, FormatarChaveEmBlocos(ref.refNFe));
        }
        if (!ref.refCTe.isEmpty())
            AdicionarReferencia(r, QStringLiteral("CTe Ref.:"), FormatarChaveEmBlocos(ref.refCTe));
        if (ref.refECF->mod != TdfeECFModRef::ECFModRefVazio)
            AdicionarReferencia(r, QStringLiteral("ECF Ref.:"),
                                QStringLiteral("modelo: ") + ECFModRefToStr(ref.refECF->mod) + QStringLiteral(" ECF: ") +
                                    ref.refECF->nECF + QStringLiteral(" COO: ") + ref.refECF->nCOO);
        if (!ref.refNF->CNPJ.isEmpty())
            AdicionarReferencia(r, QStringLiteral("NF Ref.:"),
                                QStringLiteral("série: ") + QString::number(ref.refNF->serie) + QStringLiteral(" número: ") +
                                    QString::number(ref.refNF->nNF) + QStringLiteral(" emit: ") +
                                    FormatarCNPJouCPF(ref.refNF->CNPJ) + QStringLiteral(" modelo: ") +
                                    QString::number(ref.refNF->mod));
        if (ref.refNFP->nNF > 0)
            AdicionarReferencia(r, QStringLiteral("NFP Ref.:"),
                                QStringLiteral("série: ") + QString::number(ref.refNFP->serie) + QStringLiteral(" número: ") +
                                    QString::number(ref.refNFP->nNF) + QStringLiteral(" modelo: ") + ref.refNFP->mod +
                                    QStringLiteral(" emit: ") + FormatarCNPJouCPF(ref.refNFP->CNPJCPF) +
                                    QStringLiteral(" IE: ") + ref.refNFP->IE + QStringLiteral(" UF: ") +
                                    CodigoUFparaUF(ref.refNFP->cUF));
    }
    if (!r.isEmpty())
        r += SeparadorDetalhamentos();
    return r;
}

QString TDODaNFeDANFEClass::TextoContingencia(const TNFe& nfe) const
{
    const QString marcador = GetQuebraDeLinha();
    switch (nfe.ide->tpEmis) {
    case TDODaTipoEmissao::teDPEC: {
        QString inicio = QStringLiteral(" ");
        const QDateTime& dh = nfe.ide->dhCont;
        if (dh.isValid()) {
            inicio = platform::DateToStr(dh.date());
            if (dh.time() != QTime(0, 0))
                inicio += u' ' + platform::TimeToStr(dh.time());
        }
        const QString motivo = nfe.ide->xJust.isEmpty() ? QStringLiteral(" ") : nfe.ide->xJust;
        return QStringLiteral("DANFE IMPRESSO EM CONTINGÊNCIA - DPEC REGULARMENTE RECEBIDA PELA RECEITA FEDERAL DO BRASIL") +
               marcador + QStringLiteral("DATA/HORA INÍCIO: ") + inicio + marcador + QStringLiteral("MOTIVO CONTINGÊNCIA: ") +
               motivo + marcador;
    }
    case TDODaTipoEmissao::teContingencia:
    case TDODaTipoEmissao::teSCAN:
    case TDODaTipoEmissao::teFSDA:
    case TDODaTipoEmissao::teSVCAN:
    case TDODaTipoEmissao::teSVCRS:
    case TDODaTipoEmissao::teSVCSP:
    case TDODaTipoEmissao::teOffLine:
        return QStringLiteral("DANFE EM CONTINGÊNCIA, IMPRESSO EM DECORRÊNCIA DE PROBLEMAS TÉCNICOS") + marcador;
    case TDODaTipoEmissao::teNormal: break;
    }
    return QString();
}

double TDODaNFeDANFEClass::PercentualTributos(double tributos, double totalProdutos, double totalNF) const
{
    switch (FTributosPercentual) {
    case TdfePercentualTributos::ptValorProdutos: return totalProdutos > 0 ? tributos * 100.0 / totalProdutos : 0;
    case TdfePercentualTributos::ptValorNF: return totalNF > 0 ? tributos * 100.0 / totalNF : 0;
    case TdfePercentualTributos::ptPersonalizado: return FTributosPercentualPersonalizado;
    }
    return 0;
}

QString TDODaNFeDANFEClass::TextoProtocoloAutorizacao(const TNFe& nfe) const
{
    const TDODaTipoEmissao tp = nfe.ide->tpEmis;
    if ((tp != TDODaTipoEmissao::teContingencia && tp != TDODaTipoEmissao::teFSDA) || nfe.protNFe->cStat != 100)
        return QString();
    return QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO: ") + nfe.protNFe->nProt + u' ' +
           FormatDateTimeBr(nfe.protNFe->dhRecbto) + GetQuebraDeLinha();
}

QString TDODaNFeDANFEClass::TextoInscricaoSuframa(const TNFe& nfe) const
{
    if (nfe.dest->ISUF.isEmpty() || !ExibeDadosInscricaoSuframa)
        return QString();
    return QStringLiteral("INSCRIÇÃO SUFRAMA: ") + nfe.dest->ISUF + GetQuebraDeLinha();
}

QString TDODaNFeDANFEClass::TextoPagamentos(const TNFe& nfe) const
{
    const TpagCollection& pag = *nfe.pag;
    if (ExibeCampoDePagamento != TdfeInformacoesDePagamento::eipAdicionais || pag.Count() == 0)
        return QString();
    QString r;
    for (int i = 0; i < pag.Count(); ++i) {
        const QString entrada =
            FormaPagamentoToDescricao(pag[i]->tPag, pag[i]->xPag) + QStringLiteral(" R$") + FormatFloatBr(pag[i]->vPag);
        r += r.isEmpty() ? QStringLiteral("Pagamento(s): (") + entrada : QStringLiteral(", ") + entrada;
    }
    return r + u')' + SeparadorDetalhamentos();
}

QString TDODaNFeDANFEClass::MontarInformacoesComplementares(const TNFe& nfe) const
{
    QString r = TextoProtocoloAutorizacao(nfe) + TextoInscricaoSuframa(nfe) + TextoPagamentos(nfe) +
                TextoDocumentosReferenciados(nfe) + ManterInfAdFisco(nfe) + ManterObsFisco(nfe) + ManterProcRef(nfe) +
                ManterObsCont(nfe) + ManterInfCpl(nfe) + TextoContingencia(nfe);
    const QString marcador = GetQuebraDeLinha();
    if (!marcador.isEmpty())
        r.replace(marcador, QStringLiteral("\r\n"));
    return r;
}

bool TDODaNFeDANFEClass::ExibirColunaDesconto(double descontoTotal) const
{
    switch (ImprimeDescAcrescItem) {
    case TdfeImprimeDescAcrescItem::idaiNunca: return false;
    case TdfeImprimeDescAcrescItem::idaiComValor: return descontoTotal > 0;
    case TdfeImprimeDescAcrescItem::idaiSempre: break;
    }
    return true;
}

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

QString TDODaNFeDANFCEClass::TextoDescricaoPagamento(const TpagCollectionItem& pagamento) const
{
    const QString descricao = FormaPagamentoToDescricao(pagamento.tPag, pagamento.xPag);
    try {
        QString bandeira;
        if (static_cast<unsigned>(pagamento.tBand) <= static_cast<unsigned>(TdfeBandeiraCartao::bcOutros))
            bandeira = BandeiraCartaoToDescricao(pagamento.tBand);
        const QString autorizacao = pagamento.cAut.isEmpty() ? QString() : QStringLiteral("- Aut: ") + pagamento.cAut;
        QString r;
        if (DescricaoPagamentos.Contem(TDescricaoPagamento::icaTipo))
            r += descricao + u' ';
        if (DescricaoPagamentos.Contem(TDescricaoPagamento::icaBandeira))
            r += bandeira + u' ';
        if (DescricaoPagamentos.Contem(TDescricaoPagamento::icaAutorizacao))
            r += autorizacao;
        return r;
    } catch (const std::exception&) {
        return descricao + u' ';
    }
}

} // namespace doda
