#include "doda/dfe/nfe/print/DANFeRLSimplificado.h"

#include "doda/dfe/base/DODaDFeFormatacao.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/nfe/DODaNFe.h"
#include "doda/dfe/nfe/print/DANFeRLComum.h"
#include "doda/dfe/nfe/print/DODaDFeReportFortes.h"
#include "doda/dfe/nfe/print/DODaNFeDANFeRL.h"

#include <array>

namespace doda {

using namespace platform::report;

namespace {

constexpr int DANFeRLSimplificadoLargura = 302;
constexpr int LinhaDuplicata = 28;

QString DANFeRLSimplificadoSerif() { return TFonte::Familia(TNomeFonte::nfTimesNewRoman); }
QString Sans() { return TFonte::Familia(TNomeFonte::nfArial); }

} // namespace

struct TfrlDANFeRLSimplificado::TControles {
    TReportBand *rlb01_Chave, *rlb02_Emitente, *rlb03_DadosGerais, *rlb04_Destinatario, *rlb05a_Cab_Itens;
    TReportBand *rlb05b_Desc_Itens, *rlb05b_Desc_Itens_Cont, *rlb05c_Lin_Itens, *rlb06a_Totais, *rlbFaturaReal;
    TReportBand *rlbFatura, *rlb06b_Tributos, *rlb06a_Totais_Etiqueta, *RLBand1;
    TReportSubDetail* subItens;
    TReportLabel *rllTitulo, *rllChave, *rllDescricao, *rllProtocolo;
    TReportBarcode *RLBarcode1, *RLBarcode2;
    TReportImage* rliLogo;
    TReportLabel *rlmEmitente, *rllTipoEmissao, *rllEntradaSaida, *lblNumero, *rllEmissao;
    TReportLabel *rllMsgTipoEmissao, *rlmDestinatario, *lblDescricao, *rlCST;
    TReportLabel *rlmProdutoItem, *rlmProdutoCodigo, *rlmProdutoDescricao, *rlmProdutoCFOP, *rlmProdutoCST;
    TReportLabel *rlmProdutoQTDE, *rlmProdutoUnidade, *rlmProdutoValor, *rlmProdutoTotal;
    TReportLabel *rlmPagDesc, *rlmPagValor;
    TReportLabel *RlbDadoPagamento, *RlbDadoNumero, *RlbDadoValorOriginal, *RlbDadoValorDesconto, *RlbDadoValorLiquido;
    TReportLabel *lblFatNumero, *lblFatValor, *lblFatLiquido;
    std::array<TReportLabel*, 15> rllFatNum{}, rllFatData{}, rllFatValor{};
    TReportLabel *rllTributos, *rllValorTotalNotaFiscal, *rlmDadosAdicionais;
};

TfrlDANFeRLSimplificado::TfrlDANFeRLSimplificado() : c(std::make_unique<TControles>())
{
    TReport& r = *RLNFe;
    const TReportAlignment centro = TReportAlignment::taCenter, direita = TReportAlignment::taRightJustify;

    // key, barcodes and protocol (first page only)
    c->rlb01_Chave = r.AddBand(TReportBandKind::btTitle, 150);
    c->rllTitulo = Rotulo(c->rlb01_Chave, QStringLiteral("DANFE Simplificado da NF-e"), 0, 2, DANFeRLSimplificadoLargura, 18, FontePx(DANFeRLSimplificadoSerif(), 13, true), centro);
    Rotulo(c->rlb01_Chave, QStringLiteral("CHAVE DE ACESSO"), 0, 20, DANFeRLSimplificadoLargura, 18, FontePx(DANFeRLSimplificadoSerif(), 13, true), centro);
    c->RLBarcode1 = BarrasCode128(c->rlb01_Chave, 6, 40, DANFeRLSimplificadoLargura - 12, 40);
    c->RLBarcode2 = BarrasCode128(c->rlb01_Chave, 6, 84, DANFeRLSimplificadoLargura - 12, 40);
    c->rllChave = Rotulo(c->rlb01_Chave, QString(), 0, 128, DANFeRLSimplificadoLargura, 14, FontePx(DANFeRLSimplificadoSerif(), 9), centro);
    c->rllDescricao = Rotulo(c->rlb01_Chave, QStringLiteral("Protocolo de Autorização:"), 0, 144, DANFeRLSimplificadoLargura, 18, FontePx(DANFeRLSimplificadoSerif(), 13), centro);
    c->rllProtocolo = Rotulo(c->rlb01_Chave, QString(), 0, 164, DANFeRLSimplificadoLargura, 18, FontePx(DANFeRLSimplificadoSerif(), 13), centro);

    // issuer
    c->rlb02_Emitente = r.AddBand(TReportBandKind::btTitle, 140);
    c->rlb02_Emitente->Borders.Top = true;
    c->rliLogo = c->rlb02_Emitente->Add<TReportImage>();
    c->rliLogo->Left = (DANFeRLSimplificadoLargura - 88) / 2;
    c->rliLogo->Top = 3;
    c->rliLogo->Width = 88;
    c->rliLogo->Height = 65;
    c->rliLogo->Scaled = true;
    c->rlmEmitente = Memo(c->rlb02_Emitente, 0, 71, DANFeRLSimplificadoLargura, 16, FontePx(DANFeRLSimplificadoSerif(), 11));
    c->rlmEmitente->Alignment = centro;

    // general data
    c->rlb03_DadosGerais = r.AddBand(TReportBandKind::btColumnHeader, 78);
    c->rlb03_DadosGerais->Borders.Top = true;
    c->rllTipoEmissao = Rotulo(c->rlb03_DadosGerais, QStringLiteral("EMISSÃO NORMAL"), 0, 2, DANFeRLSimplificadoLargura, 20, FontePx(DANFeRLSimplificadoSerif(), 16), centro);
    auto* caixa = c->rlb03_DadosGerais->Add<TReportDraw>();
    caixa->Kind = TReportDrawKind::dkRectangle;
    caixa->Left = 60;
    caixa->Top = 22;
    caixa->Width = 18;
    caixa->Height = 16;
    c->rllEntradaSaida = Rotulo(c->rlb03_DadosGerais, QString(), 60, 23, 18, 14, FontePx(DANFeRLSimplificadoSerif(), 11, true), centro);
    Rotulo(c->rlb03_DadosGerais, QStringLiteral("0 - ENTRADA / 1 - SAÍDA"), 84, 24, 200, 14, FontePx(DANFeRLSimplificadoSerif(), 9));
    c->lblNumero = Rotulo(c->rlb03_DadosGerais, QString(), 0, 40, DANFeRLSimplificadoLargura, 18, FontePx(DANFeRLSimplificadoSerif(), 13), centro);
    c->rllEmissao = Rotulo(c->rlb03_DadosGerais, QString(), 0, 58, DANFeRLSimplificadoLargura, 18, FontePx(DANFeRLSimplificadoSerif(), 13), centro);

    // recipient
    c->rlb04_Destinatario = r.AddBand(TReportBandKind::btColumnHeader, 60);
    c->rlb04_Destinatario->Borders.Top = true;
    Rotulo(c->rlb04_Destinatario, QStringLiteral("DESTINATÁRIO"), 0, 2, DANFeRLSimplificadoLargura, 18, FontePx(DANFeRLSimplificadoSerif(), 13, true), centro);
    c->rllMsgTipoEmissao = Memo(c->rlb04_Destinatario, 0, 20, DANFeRLSimplificadoLargura, 18, FontePx(DANFeRLSimplificadoSerif(), 13, true));
    c->rllMsgTipoEmissao->Alignment = centro;
    c->rlmDestinatario = Memo(c->rlb04_Destinatario, 0, 40, DANFeRLSimplificadoLargura, 16, FontePx(DANFeRLSimplificadoSerif(), 11));
    c->rlmDestinatario->Alignment = centro;

    // item column titles
    c->rlb05a_Cab_Itens = r.AddBand(TReportBandKind::btColumnHeader, 34);
    c->rlb05a_Cab_Itens->Borders.Top = c->rlb05a_Cab_Itens->Borders.Bottom = true;
    const TReportFont titulo = FontePx(DANFeRLSimplificadoSerif(), 11);
    Rotulo(c->rlb05a_Cab_Itens, QStringLiteral("Item"), 0, 1, 30, 15, titulo);
    Rotulo(c->rlb05a_Cab_Itens, QStringLiteral("Codigo"), 30, 1, 54, 15, titulo);
    c->lblDescricao = Rotulo(c->rlb05a_Cab_Itens, QStringLiteral("Descrição do Produto"), 86, 1, DANFeRLSimplificadoLargura - 86, 15, titulo);
    Rotulo(c->rlb05a_Cab_Itens, QStringLiteral("Cfop"), 0, 17, 32, 15, titulo);
    c->rlCST = Rotulo(c->rlb05a_Cab_Itens, QStringLiteral("Cst"), 32, 17, 50, 15, titulo);
    Rotulo(c->rlb05a_Cab_Itens, QStringLiteral("Qtd"), 82, 17, 50, 15, titulo, direita);
    Rotulo(c->rlb05a_Cab_Itens, QStringLiteral("Und"), 134, 17, 30, 15, titulo, centro);
    Rotulo(c->rlb05a_Cab_Itens, QStringLiteral("V.Unit. (R$)"), 164, 17, 66, 15, titulo, direita);
    Rotulo(c->rlb05a_Cab_Itens, QStringLiteral("V.Item (R$)"), 232, 17, 70, 15, titulo, direita);

    // items
    c->subItens = r.AddSubDetail(nullptr);
    c->rlb05b_Desc_Itens = c->subItens->AddBand(TReportBandKind::btDetail, 16);
    const TReportFont item = FontePx(DANFeRLSimplificadoSerif(), 11);
    c->rlmProdutoItem = Rotulo(c->rlb05b_Desc_Itens, QString(), 0, 1, 30, 15, item);
    c->rlmProdutoCodigo = Rotulo(c->rlb05b_Desc_Itens, QString(), 30, 1, 54, 15, item);
    c->rlmProdutoCodigo->WordWrap = c->rlmProdutoCodigo->AutoHeight = true;
    c->rlmProdutoDescricao = Memo(c->rlb05b_Desc_Itens, 86, 1, DANFeRLSimplificadoLargura - 86, 15, item);
    c->rlb05b_Desc_Itens_Cont = c->rlb05b_Desc_Itens->ChildBand();
    c->rlb05b_Desc_Itens_Cont->Height = 17;
    c->rlb05b_Desc_Itens_Cont->Borders.Bottom = true;
    c->rlmProdutoCFOP = Rotulo(c->rlb05b_Desc_Itens_Cont, QString(), 0, 1, 32, 15, item);
    c->rlmProdutoCST = Rotulo(c->rlb05b_Desc_Itens_Cont, QString(), 32, 1, 50, 15, item);
    c->rlmProdutoQTDE = Rotulo(c->rlb05b_Desc_Itens_Cont, QString(), 82, 1, 50, 15, item, direita);
    c->rlmProdutoUnidade = Rotulo(c->rlb05b_Desc_Itens_Cont, QString(), 134, 1, 30, 15, item, centro);
    c->rlmProdutoValor = Rotulo(c->rlb05b_Desc_Itens_Cont, QString(), 164, 1, 66, 15, item, direita);
    c->rlmProdutoTotal = Rotulo(c->rlb05b_Desc_Itens_Cont, QString(), 232, 1, 70, 15, item, direita);

    c->rlb05c_Lin_Itens = r.AddBand(TReportBandKind::btFooter, 2);
    auto* linha = c->rlb05c_Lin_Itens->Add<TReportDraw>();
    linha->Kind = TReportDrawKind::dkLine;
    linha->Left = 0;
    linha->Top = 0;
    linha->Width = DANFeRLSimplificadoLargura;
    linha->Height = 1;

    // totals
    c->rlb06a_Totais = r.AddBand(TReportBandKind::btSummary, 54);
    c->rlb06a_Totais->Borders.Bottom = true;
    c->rlmPagDesc = Memo(c->rlb06a_Totais, 0, 2, 180, 50, FontePx(DANFeRLSimplificadoSerif(), 13));
    c->rlmPagValor = Memo(c->rlb06a_Totais, 180, 2, DANFeRLSimplificadoLargura - 180, 50, FontePx(DANFeRLSimplificadoSerif(), 13));
    c->rlmPagValor->Alignment = direita;

    // invoice
    c->rlbFaturaReal = r.AddBand(TReportBandKind::btSummary, 44);
    const TReportFont t7 = FontePx(Sans(), 7), d9 = FontePx(Sans(), 9);
    Rotulo(c->rlbFaturaReal, QStringLiteral("FATURA"), 0, 1, DANFeRLSimplificadoLargura, 14, FontePx(Sans(), 9, true), centro);
    Rotulo(c->rlbFaturaReal, QStringLiteral("PAGAMENTO"), 0, 16, 80, 10, t7);
    c->lblFatNumero = Rotulo(c->rlbFaturaReal, QStringLiteral("NÚMERO"), 80, 16, 60, 10, t7);
    c->lblFatValor = Rotulo(c->rlbFaturaReal, QStringLiteral("Valor"), 140, 16, 54, 10, t7, direita);
    Rotulo(c->rlbFaturaReal, QStringLiteral("Desconto"), 194, 16, 54, 10, t7, direita);
    c->lblFatLiquido = Rotulo(c->rlbFaturaReal, QStringLiteral("Valor Liquido"), 248, 16, 54, 10, t7, direita);
    c->RlbDadoPagamento = Rotulo(c->rlbFaturaReal, QString(), 0, 28, 80, 13, d9);
    c->RlbDadoNumero = Rotulo(c->rlbFaturaReal, QString(), 80, 28, 60, 13, d9);
    c->RlbDadoValorOriginal = Rotulo(c->rlbFaturaReal, QString(), 140, 28, 54, 13, d9, direita);
    c->RlbDadoValorDesconto = Rotulo(c->rlbFaturaReal, QString(), 194, 28, 54, 13, d9, direita);
    c->RlbDadoValorLiquido = Rotulo(c->rlbFaturaReal, QString(), 248, 28, 54, 13, d9, direita);

    // instalments: fifteen rows of number, due date and value
    c->rlbFatura = r.AddBand(TReportBandKind::btSummary, 40);
    c->rlbFatura->AutoExpand = false;
    Rotulo(c->rlbFatura, QStringLiteral("DUPLICATAS"), 0, 1, DANFeRLSimplificadoLargura, 14, FontePx(Sans(), 9, true), centro);
    Rotulo(c->rlbFatura, QStringLiteral("Nº DUPLICATA"), 0, 16, 120, 10, t7);
    Rotulo(c->rlbFatura, QStringLiteral("VENC."), 120, 16, 90, 10, t7, centro);
    Rotulo(c->rlbFatura, QStringLiteral("VALOR"), 210, 16, 92, 10, t7, direita);
    auto* sob = c->rlbFatura->Add<TReportDraw>();
    sob->Kind = TReportDrawKind::dkLine;
    sob->Top = 27;
    sob->Width = DANFeRLSimplificadoLargura;
    sob->Height = 1;
    for (int i = 0; i < 15; ++i) {
        const int top = 29 + i * 13;
        c->rllFatNum[size_t(i)] = Rotulo(c->rlbFatura, QString(), 0, top, 120, 13, d9);
        c->rllFatNum[size_t(i)]->Name = QStringLiteral("rllFatNum") + QString::number(i + 1);
        c->rllFatData[size_t(i)] = Rotulo(c->rlbFatura, QString(), 120, top, 90, 13, d9, centro);
        c->rllFatData[size_t(i)]->Name = QStringLiteral("rllFatData") + QString::number(i + 1);
        c->rllFatValor[size_t(i)] = Rotulo(c->rlbFatura, QString(), 210, top, 92, 13, d9, direita);
        c->rllFatValor[size_t(i)]->Name = QStringLiteral("rllFatValor") + QString::number(i + 1);
    }

    // tax approximation, label total, additional information
    c->rlb06b_Tributos = r.AddBand(TReportBandKind::btSummary, 18);
    c->rlb06b_Tributos->Borders.Top = true;
    c->rllTributos = Memo(c->rlb06b_Tributos, 0, 2, DANFeRLSimplificadoLargura, 15, FontePx(DANFeRLSimplificadoSerif(), 11));
    c->rlb06a_Totais_Etiqueta = r.AddBand(TReportBandKind::btSummary, 22);
    c->rlb06a_Totais_Etiqueta->Borders.Top = true;
    Rotulo(c->rlb06a_Totais_Etiqueta, QStringLiteral("VALOR TOTAL DA NOTA FISCAL:"), 0, 2, 200, 18, FontePx(DANFeRLSimplificadoSerif(), 13));
    c->rllValorTotalNotaFiscal = Rotulo(c->rlb06a_Totais_Etiqueta, QString(), 200, 2, DANFeRLSimplificadoLargura - 200, 18, FontePx(DANFeRLSimplificadoSerif(), 13), direita);
    c->RLBand1 = r.AddBand(TReportBandKind::btSummary, 40);
    c->RLBand1->Borders.Top = true;
    c->rlmDadosAdicionais = Memo(c->RLBand1, 0, 2, DANFeRLSimplificadoLargura, 36, FontePx(DANFeRLSimplificadoSerif(), 13));

    // ---- hooks ----------------------------------------------------------------------------------
    r.BeforePrint = [this](TReport& rel, bool&) {
        const TNFe& nfe = *DocumentoNFe;
        rel.Title = QStringLiteral("NF-e: ") + NumeroFormatado(nfe, DANFE->FormatarNumeroDocumento);
        TDFeReportFortes::AplicarMargens(rel, *DANFE);
        rel.PageSetup.PaperSize = TReportPaperSize::psCustom;
        rel.PageSetup.PaperWidth = DANFeRLSimplificadoLargura / PixelsPerMM + rel.Margins.LeftMargin + rel.Margins.RightMargin;
        rel.PageSetup.PaperHeight = 297;
        FItens = std::make_unique<TReportCountDataSource>(nfe.det->Count());
        c->subItens->DataSource = FItens.get();
        ConfigurarLayout();
    };
    c->rlb01_Chave->BeforePrint = [this](TReportBand& banda, bool&) {
        const TCaixaChave caixa{c->RLBarcode1, c->RLBarcode2, c->rllChave, c->rllDescricao, c->rllProtocolo};
        caixa.Preencher(banda, *DocumentoNFe, *DANFE);
    };
    c->rlb02_Emitente->BeforePrint = [this](TReportBand& banda, bool&) {
        const TNFe& nfe = *DocumentoNFe;
        c->rliLogo->Left = (DANFeRLSimplificadoLargura - 88) / 2;
        c->rliLogo->Top = 3;
        c->rliLogo->Width = 88;
        c->rliLogo->Height = 65;
        banda.Height = 90;
        if (DANFE->ExpandeLogoMarca) {
            c->rliLogo->Top = 13;
            c->rliLogo->Left = 2;
            c->rliLogo->Height = 108;
            c->rliLogo->Width = 284;
            TDFeReportFortes::AplicarLogoConfig(*c->rliLogo, DANFE->ExpandeLogoMarcaConfig());
            banda.Height = 188;
        }
        if (TDFeReportFortes::LerLogo(*c->rliLogo, DANFE->Logo)) {
            c->rliLogo->Visible = true;
            c->rlmEmitente->Top = c->rliLogo->Bottom() + 3;
        } else {
            c->rliLogo->Visible = false;
            banda.Height = 80;
            c->rlmEmitente->Top = c->rliLogo->Top;
        }
        c->rlmEmitente->Text = TextoEmitente(nfe, *DANFE);
    };
    c->rlb03_DadosGerais->BeforePrint = [this](TReportBand&, bool&) {
        const TNFe& nfe = *DocumentoNFe;
        c->rllTipoEmissao->Text = TextoTipoEmissao(nfe);
        c->rllEntradaSaida->Text = TipoNFeToStr(nfe.ide->tpNF);
        c->lblNumero->Text = NumeroESerie(nfe, DANFE->FormatarNumeroDocumento);
        c->rllEmissao->Text = QStringLiteral("Emissão: ") + FormatDateTimeBr(nfe.ide->dEmi);
    };
    c->rlb04_Destinatario->BeforePrint = [this](TReportBand&, bool&) {
        PreencherDestinatario(*c->rlmDestinatario, *c->rllMsgTipoEmissao, *DocumentoNFe, DANFE->Cancelada);
    };
    c->rlb05b_Desc_Itens->BeforePrint = [this](TReportBand&, bool&) {
        FItem = FItens->RecNo() - 1;
        const TNFe& nfe = *DocumentoNFe;
        const TDetCollectionItem& det = *nfe.det->GetItem(FItem);
        const TProd& p = *det.prod;
        c->rlmProdutoItem->Text = FormatFloatBr(double(FItem + 1), QStringLiteral("000"));
        c->rlmProdutoCodigo->Text = DANFE->ManterCodigo(p.cEAN, p.cProd);
        c->rlmProdutoDescricao->Text = MontarDescricaoItem();
        c->rlmProdutoQTDE->Text = DANFE->FormatarQuantidade(p.qCom.toDouble(), true);
        c->rlmProdutoCFOP->Text = p.CFOP;
        c->rlmProdutoUnidade->Text = p.uCom;
        c->rlmProdutoValor->Text = DANFE->FormatarValorUnitario(p.vUnCom);
        c->rlmProdutoTotal->Text = FormatFloatBr(p.vProd);
        const TICMS& icms = *det.imposto->ICMS;
        const TdfeCRT crt = nfe.emit->CRT;
        if (crt == TdfeCRT::crtSimplesNacional || crt == TdfeCRT::crtMEI)
            c->rlmProdutoCST->Text = OrigemMercadoriaToStr(icms.orig) + CSOSNIcmsToStr(icms.CSOSN);
        else
            c->rlmProdutoCST->Text = OrigemMercadoriaToStr(icms.orig) + CSTIcmsToStr(icms.CST);
    };
    c->rlb06a_Totais->BeforePrint = [this](TReportBand&, bool&) {
        const TNFe& nfe = *DocumentoNFe;
        c->rlmPagDesc->Text = QStringLiteral("Qtde Total de Itens\nDesconto\nValor Total");
        c->rlmPagValor->Text = QString::number(nfe.det->Count()) + u'\n' + FormatFloatBr(nfe.total->ICMSTot->vDesc) +
                               u'\n' + FormatFloatBr(nfe.total->ICMSTot->vNF);
    };
    c->rlb06a_Totais_Etiqueta->BeforePrint = [this](TReportBand&, bool&) {
        c->rllValorTotalNotaFiscal->Text = FormatFloatBr(DocumentoNFe->total->ICMSTot->vNF);
    };
    c->rlb06b_Tributos->BeforePrint = [this](TReportBand&, bool&) {
        const TICMSTot& tot = *DocumentoNFe->total->ICMSTot;
        const double perc = tot.vNF > platform::Currency() ? tot.vTotTrib.toDouble() / tot.vNF.toDouble() * 100.0 : 0;
        c->rllTributos->Text = QStringLiteral("Valor aprox. dos tributos: ") + FormatFloatBr(tot.vTotTrib) +
                               QStringLiteral("(") + FormatFloatBr(perc) + QStringLiteral("%)(Fonte: IBPT)");
    };
    c->RLBand1->BeforePrint = [this](TReportBand&, bool&) {
        QString texto = QStringLiteral("Informações Adicionais:");
        const QString infCpl = DocumentoNFe->infAdic->infCpl;
        if (!infCpl.trimmed().isEmpty()) {
            QString cpl = infCpl;
            cpl.replace(DANFE->GetQuebraDeLinha(), QStringLiteral("\n"));
            texto += u'\n' + cpl;
        }
        c->rlmDadosAdicionais->Text = texto;
        // the label keeps the designed size; the full layout lets the memo grow with its text
        c->rlmDadosAdicionais->AutoHeight = !DANFE->Etiqueta;
        c->rlmDadosAdicionais->WordWrap = true;
    };
}

TfrlDANFeRLSimplificado::~TfrlDANFeRLSimplificado() = default;

void TfrlDANFeRLSimplificado::ConfigurarLayout()
{
    c->rlmProdutoCodigo->Width = DANFE->LarguraCodProd;
    c->rlmProdutoDescricao->Left = c->rlmProdutoCodigo->Right() + 2;
    c->rlmProdutoDescricao->Width = std::max(DANFeRLSimplificadoLargura - c->rlmProdutoDescricao->Left, 20);
    c->lblDescricao->Left = c->rlmProdutoDescricao->Left;
    c->lblDescricao->Width = c->rlmProdutoDescricao->Width;
    const bool etiqueta = DANFE->Etiqueta;
    c->rllTitulo->Text = etiqueta ? QStringLiteral("DANFE Simplificado - Etiqueta") : QStringLiteral("DANFE Simplificado da NF-e");
    c->rlb06a_Totais->Visible = !etiqueta;
    c->rlb06a_Totais_Etiqueta->Visible = etiqueta;
    c->rlb05a_Cab_Itens->Visible = !etiqueta;
    c->rlb05c_Lin_Itens->Visible = !etiqueta;
    c->rlb05b_Desc_Itens->Visible = !etiqueta;
    c->rlb05b_Desc_Itens_Cont->Visible = !etiqueta;
    c->rlb06b_Tributos->Visible = !etiqueta;
    const TdfeCRT crt = DocumentoNFe->emit->CRT;
    c->rlCST->Text = crt == TdfeCRT::crtSimplesNacional || crt == TdfeCRT::crtMEI ? QStringLiteral("Csosn/Cst")
                                                                                  : QStringLiteral("Cst");
    ConfigurarFatura();
    ConfigurarDuplicatas();
}

void TfrlDANFeRLSimplificado::ConfigurarFatura()
{
    const TNFe& nfe = *DocumentoNFe;
    const TFat& fat = *nfe.cobr->fat;
    bool visivel = DANFE->ExibeCampoFatura && !DANFE->Etiqueta;
    if (nfe.infNFe->versao >= 4) {
        c->RlbDadoPagamento->Text = QStringLiteral("Fatura");
        visivel = visivel && !fat.nFat.isEmpty();
    } else {
        switch (nfe.ide->indPag) {
        case TdfeIndicadorPagamento::ipVista: c->RlbDadoPagamento->Text = QStringLiteral("PAGAMENTO A VISTA"); break;
        case TdfeIndicadorPagamento::ipPrazo: c->RlbDadoPagamento->Text = QStringLiteral("PAGAMENTO A PRAZO"); break;
        default:
            c->RlbDadoPagamento->Text = QStringLiteral("OUTROS");
            visivel = visivel && !fat.nFat.isEmpty();
            break;
        }
    }
    c->rlbFaturaReal->Visible = visivel;
    const bool comFatura = !fat.nFat.isEmpty();
    c->RlbDadoNumero->Text = comFatura ? fat.nFat : QString();
    c->RlbDadoValorOriginal->Text = comFatura ? FormatFloatBr(fat.vOrig) : QString();
    c->RlbDadoValorDesconto->Text = comFatura ? FormatFloatBr(fat.vDesc) : QString();
    c->RlbDadoValorLiquido->Text = comFatura ? FormatFloatBr(fat.vLiq) : QString();
    c->lblFatNumero->Text = comFatura ? QStringLiteral("NÚMERO") : QString();
    c->lblFatValor->Text = comFatura ? QStringLiteral("Valor") : QString();
    c->lblFatLiquido->Text = comFatura ? QStringLiteral("Valor Liquido") : QString();
}

void TfrlDANFeRLSimplificado::ConfigurarDuplicatas()
{
    const int parcelas = DocumentoNFe->cobr->dup->Count();
    c->rlbFatura->Visible = parcelas > 0 && !DANFE->Etiqueta && DANFE->ExibeCampoDuplicata;
    if (parcelas <= 0)
        return;
    for (size_t i = 0; i < 15; ++i) c->rllFatNum[i]->Text = c->rllFatData[i]->Text = c->rllFatValor[i]->Text = QString();
    const int linhas = PreencherDuplicatas();
    c->rlbFatura->Height = LinhaDuplicata * linhas;
    // the rows are 13 pixels apart: the band holds all the rows filled whatever its designed height
    c->rlbFatura->Height = std::max(c->rlbFatura->Height, 29 + 13 * linhas);
}

int TfrlDANFeRLSimplificado::PreencherDuplicatas()
{
    const TDupCollection& dup = *DocumentoNFe->cobr->dup;
    const int n = std::min(dup.Count(), 15);
    for (int i = 0; i < n; ++i) {
        c->rllFatNum[size_t(i)]->Text = dup[i]->nDup;
        c->rllFatData[size_t(i)]->Text = FormatDateBr(dup[i]->dVenc);
        c->rllFatValor[size_t(i)]->Text = FormatFloatBr(dup[i]->vDup);
    }
    return n;
}

QString TfrlDANFeRLSimplificado::MontarDescricaoItem() const
{
    QString r = DocumentoNFe->det->GetItem(FItem)->prod->xProd;
    const QString info = DANFE->ManterInfAdProd(*DocumentoNFe, FItem);
    if (!info.isEmpty())
        r += QStringLiteral("\n\n InfAd: ") + info;
    return r;
}

} // namespace doda
