#include "doda/dfe/nfe/print/DANFeRLEtiqueta.h"

#include "doda/dfe/base/DODaDFeFormatacao.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/nfe/DODaNFe.h"
#include "doda/dfe/nfe/print/DANFeRLComum.h"
#include "doda/dfe/nfe/print/DODaDFeReportFortes.h"
#include "doda/dfe/nfe/print/DODaNFeDANFeRL.h"

namespace doda {

using namespace platform::report;

namespace {

constexpr int Largura = 302;

QString Serif() { return TFonte::Familia(TNomeFonte::nfTimesNewRoman); }

} // namespace

struct TfrlDANFeRLEtiqueta::TControles {
    TReportBand *rlb01_Chave, *RLb02_Emitente, *RLb05c_Lin_Itens, *RLb04_Destinatario, *RLBand1;
    TReportLabel *RLlChave, *RLlDescricao, *RLlProtocolo;
    TReportBarcode *RLBarcode1, *RLBarcode2;
    TReportImage* RLiLogo;
    TReportLabel *RLmEmitente, *RLLabel17, *rllTipoEmissao, *lblNumero, *rllEmissao, *rllEntradaSaida;
    TReportLabel *RLmDestinatario, *RLlMsgTipoEmissao, *rlmDadosAdicionais;
};

TfrlDANFeRLEtiqueta::TfrlDANFeRLEtiqueta() : c(std::make_unique<TControles>())
{
    Caption = QStringLiteral("DANFe - Etiqueta");
    TReport& r = *RLNFe;
    const TReportAlignment centro = TReportAlignment::taCenter;

    c->rlb01_Chave = r.AddBand(TReportBandKind::btTitle, 150);
    c->RLBarcode1 = BarrasCode128(c->rlb01_Chave, 6, 2, Largura - 12, 40);
    Rotulo(c->rlb01_Chave, QStringLiteral("Chave de Acesso para Consulta"), 0, 44, Largura, 14, FontePx(Serif(), 10, true), centro);
    c->RLBarcode2 = BarrasCode128(c->rlb01_Chave, 6, 60, Largura - 12, 40);
    c->RLlChave = Rotulo(c->rlb01_Chave, QString(), 0, 104, Largura, 14, FontePx(Serif(), 9), centro);
    c->RLlDescricao = Rotulo(c->rlb01_Chave, QStringLiteral("Protocolo de Autorização:"), 0, 120, Largura, 16, FontePx(Serif(), 12), centro);
    c->RLlProtocolo = Rotulo(c->rlb01_Chave, QString(), 0, 138, Largura, 16, FontePx(Serif(), 12), centro);

    c->RLb02_Emitente = r.AddBand(TReportBandKind::btTitle, 170);
    c->RLb02_Emitente->Borders.Top = true;
    c->RLiLogo = c->RLb02_Emitente->Add<TReportImage>();
    c->RLiLogo->Scaled = true;
    c->RLmEmitente = Memo(c->RLb02_Emitente, 0, 3, Largura, 16, FontePx(Serif(), 11));
    c->RLmEmitente->Alignment = centro;
    c->RLLabel17 = Rotulo(c->RLb02_Emitente, QStringLiteral("DANFE Simplificada"), 0, 0, Largura, 18, FontePx(Serif(), 13, true), centro);
    c->rllTipoEmissao = Rotulo(c->RLb02_Emitente, QStringLiteral("EMISSÃO NORMAL"), 0, 0, Largura, 18, FontePx(Serif(), 13), centro);
    auto* caixa = c->RLb02_Emitente->Add<TReportDraw>();
    caixa->Name = QStringLiteral("RLShape102");
    caixa->Kind = TReportDrawKind::dkRectangle;
    caixa->Left = 60;
    caixa->Width = 18;
    caixa->Height = 16;
    c->rllEntradaSaida = Rotulo(c->RLb02_Emitente, QString(), 60, 0, 18, 14, FontePx(Serif(), 11, true), centro);
    auto* legenda = Rotulo(c->RLb02_Emitente, QStringLiteral("0 - ENTRADA / 1 - SAÍDA"), 84, 0, 200, 14, FontePx(Serif(), 9));
    c->lblNumero = Rotulo(c->RLb02_Emitente, QString(), 0, 0, Largura, 18, FontePx(Serif(), 12), centro);
    c->rllEmissao = Rotulo(c->RLb02_Emitente, QString(), 0, 0, Largura, 18, FontePx(Serif(), 12), centro);

    c->RLb05c_Lin_Itens = r.AddBand(TReportBandKind::btTitle, 3);
    auto* linha = c->RLb05c_Lin_Itens->Add<TReportDraw>();
    linha->Name = QStringLiteral("RLShape68");
    linha->Width = Largura;
    linha->Height = 1;

    c->RLb04_Destinatario = r.AddBand(TReportBandKind::btTitle, 60);
    Rotulo(c->RLb04_Destinatario, QStringLiteral("Destinatário"), 0, 2, Largura, 18, FontePx(Serif(), 13, true), centro);
    c->RLlMsgTipoEmissao = Memo(c->RLb04_Destinatario, 0, 20, Largura, 18, FontePx(Serif(), 13, true));
    c->RLlMsgTipoEmissao->Alignment = centro;
    c->RLmDestinatario = Memo(c->RLb04_Destinatario, 0, 40, Largura, 16, FontePx(Serif(), 11));
    c->RLmDestinatario->Alignment = centro;

    c->RLBand1 = r.AddBand(TReportBandKind::btSummary, 40);
    c->RLBand1->Borders.Top = true;
    Rotulo(c->RLBand1, QStringLiteral("Dados Adicionais"), 0, 2, Largura, 16, FontePx(Serif(), 12, true), centro);
    c->rlmDadosAdicionais = Memo(c->RLBand1, 0, 20, Largura, 16, FontePx(Serif(), 11));

    r.BeforePrint = [this](TReport& rel, bool&) {
        ItemAtual = 1;
        rel.Title = QStringLiteral("NF-e: ") + NumeroFormatado(*DocumentoNFe, DANFE->FormatarNumeroDocumento);
        TDFeReportFortes::AplicarMargens(rel, *DANFE);
        rel.PageSetup.PaperSize = TReportPaperSize::psCustom;
        rel.PageSetup.PaperWidth = Largura / PixelsPerMM + rel.Margins.LeftMargin + rel.Margins.RightMargin;
        rel.PageSetup.PaperHeight = 297;
        if (DANFE->Etiqueta)
            c->RLLabel17->Text = QStringLiteral("DANFE Etiqueta");
    };
    c->rlb01_Chave->BeforePrint = [this](TReportBand& banda, bool&) {
        const TNFe& nfe = *DocumentoNFe;
        const QStringList codigos = CodigosDaChave(ChaveSemPrefixo(nfe.infNFe->Id));
        c->RLBarcode1->Text = codigos.value(0);
        c->RLBarcode2->Visible = codigos.size() > 1;
        c->RLBarcode2->Text = codigos.value(1);
        const int abaixo = (c->RLBarcode2->Visible ? c->RLBarcode2 : c->RLBarcode1)->Bottom();
        c->RLlChave->Top = abaixo + 2;
        c->RLlChave->Text = FormatarChaveEmBlocos(nfe.infNFe->Id);
        c->RLlDescricao->Top = c->RLlChave->Bottom() + 4;
        c->RLlProtocolo->Top = c->RLlDescricao->Bottom() + 2;
        const QString descricao = DescricaoProtocolo(nfe);
        c->RLlDescricao->Text = descricao.isEmpty() ? QStringLiteral("Protocolo de Autorização:") : descricao;
        c->RLlProtocolo->Text = TextoProtocolo(nfe, *DANFE);
        banda.Height = c->RLlProtocolo->Bottom() + 2;
    };
    c->RLb02_Emitente->BeforePrint = [this, caixa, legenda](TReportBand&, bool&) {
        const TNFe& nfe = *DocumentoNFe;
        c->RLiLogo->Top = 3;
        c->RLiLogo->Left = 5;
        c->RLiLogo->Height = DANFE->TamanhoLogoHeight > 0 ? DANFE->TamanhoLogoHeight : 65;
        c->RLiLogo->Width = DANFE->TamanhoLogoWidth > 0 ? DANFE->TamanhoLogoWidth : 88;
        if (DANFE->ExpandeLogoMarca)
            TDFeReportFortes::AplicarLogoConfig(*c->RLiLogo, DANFE->ExpandeLogoMarcaConfig());
        int topo = c->RLiLogo->Top;
        if (TDFeReportFortes::LerLogo(*c->RLiLogo, DANFE->Logo)) {
            c->RLiLogo->Visible = true;
            topo = c->RLiLogo->Bottom() + 3;
        } else {
            c->RLiLogo->Visible = false;
        }
        c->RLmEmitente->Top = topo;
        c->RLmEmitente->Text = DANFE->ManterNomeImpresso(nfe.emit->xNome, nfe.emit->xFant) + u'\n' +
                               LinhaEndereco(*nfe.emit->enderEmit) + u'\n' + QStringLiteral("CNPJ: ") +
                               FormatarCNPJouCPF(nfe.emit->CNPJCPF) + QStringLiteral(" IE: ") + nfe.emit->IE;
        // the general data follow the issuer's three lines (which may wrap)
        int y = topo + 3 * 16 + 2 * 16 + 4;
        c->RLLabel17->Top = y;
        c->rllTipoEmissao->Top = y += 18;
        caixa->Top = y += 20;
        c->rllEntradaSaida->Top = y + 1;
        legenda->Top = y + 2;
        c->lblNumero->Top = y += 18;
        c->rllEmissao->Top = y + 18;
        const bool contingencia =
            nfe.ide->tpEmis == TDODaTipoEmissao::teContingencia || nfe.ide->tpEmis == TDODaTipoEmissao::teFSDA;
        c->rllTipoEmissao->Text = contingencia ? QStringLiteral("CONTINGENCIA FS-DA") : QStringLiteral("EMISSÃO NORMAL");
        c->rllEntradaSaida->Text = TipoNFeToStr(nfe.ide->tpNF);
        c->lblNumero->Text = NumeroESerie(nfe, DANFE->FormatarNumeroDocumento);
        c->rllEmissao->Text = QStringLiteral("Emissão: ") + FormatDateTimeBr(nfe.ide->dEmi);
    };
    c->RLb04_Destinatario->BeforePrint = [this](TReportBand&, bool&) {
        const TNFe& nfe = *DocumentoNFe;
        c->RLmDestinatario->Text = nfe.dest->xNome + u'\n' + LinhaEndereco(*nfe.dest->enderDest) + u'\n' +
                                   QStringLiteral("CPF/CNPJ: ") + FormatarCNPJouCPF(nfe.dest->CNPJCPF) +
                                   QStringLiteral(" IE: ") + nfe.dest->IE;
        const QString msg = MensagemTipoEmissao(nfe, DANFE->Cancelada);
        c->RLlMsgTipoEmissao->Visible = !msg.isEmpty();
        c->RLlMsgTipoEmissao->Text = msg;
        c->RLmDestinatario->Top = msg.isEmpty() ? 20 : 40;
    };
    c->RLBand1->BeforePrint = [this](TReportBand&, bool&) {
        QString cpl = DocumentoNFe->infAdic->infCpl;
        cpl.replace(DANFE->GetQuebraDeLinha(), QStringLiteral("\n"));
        c->rlmDadosAdicionais->Text = QStringLiteral("Informações Adicionais:\n") + cpl;
    };
}

TfrlDANFeRLEtiqueta::~TfrlDANFeRLEtiqueta() = default;

} // namespace doda
