#include "doda/dfe/nfe/print/DANFeEventoRLRetrato.h"

#include "doda/dfe/base/DODaDFeFormatacao.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/nfe/DODaNFe.h"
#include "doda/dfe/nfe/print/DANFeRLComum.h"
#include "doda/dfe/nfe/print/DODaDFeReportFortes.h"
#include "doda/dfe/nfe/print/DODaNFeDANFeRL.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace doda {

using namespace platform::report;

namespace {

constexpr int DANFeEventoRLRetratoLargura = 742;
constexpr int TagDado = 70;

QString DANFeEventoRLRetratoSans() { return TFonte::Familia(TNomeFonte::nfArial); }

} // namespace

struct TfrlDANFeEventoRLRetrato::TControles {
    TReportBand *rlbCabecalho, *rlbNFe, *rlbEvento, *rlbJustificativa, *rlbEmitente, *rlbDestinatario, *rlbCondUso;
    TReportBand *rlbCorrecao, *rlbUsuario;
    // The event is one record: its bands are detail bands, so that the correction page breaks after them.
    TReportImage *rliLogo, *rliMarcaDagua1;
    TReportLabel *rllTitulo, *rllCabecalhoLinha1, *rllCabecalhoLinha2;
    TReportLabel *rllModeloNF, *rllSerieNF, *rllNumNF, *rllMesAnoEmissaoNF, *rllChaveNFe;
    TReportBarcode* rlbCodigoBarras;
    TReportLabel *rllNomeEvento, *rllOrgao, *rllAmbiente, *rllDataHoraEvento, *rllEvento, *rllDescrEvento, *rllSeqEvento;
    TReportLabel *rllVersaoEvento, *rllStatusEvento, *rllProtocoloEvento, *rllDataHoraRegistro, *rlmJustificativa;
    TReportLabel *rllEmitNome, *rllEmitCNPJ, *rllEmitEndereco, *rllEmitBairro, *rllEmitCEP, *rllEmitCidade, *rllEmitFone;
    TReportLabel *rllEmitUF, *rllEmitIE;
    TReportLabel *rllDestNome, *rllDestCNPJ, *rllDestEndereco, *rllDestBairro, *rllDestCEP, *rllDestCidade, *rllDestFone;
    TReportLabel *rllDestUF, *rllDestIE;
    TReportLabel *RLLabel21, *rlmCondUso, *RLLabel6, *rlmCorrecao, *rllUsuario, *rllSistema;
    TReportDraw* RLDraw50;
    // every label placed on a band, with the size it was designed with
    std::vector<std::pair<TReportLabel*, double>> rotulos;
};

namespace {

// A boxed field: caption at the top, the value below; returns the value label (tag 70).
TReportLabel* Campo(TReportBand* banda, const QString& titulo, int left, int top, int width,
                    std::vector<std::pair<TReportLabel*, double>>& rotulos, int altura = 30)
{
    auto* caixa = banda->Add<TReportDraw>();
    caixa->Kind = TReportDrawKind::dkRectangle;
    caixa->Left = left;
    caixa->Top = top;
    caixa->Width = width;
    caixa->Height = altura;
    TReportLabel* t = Rotulo(banda, titulo, left + 3, top + 1, width - 6, 11, FontePx(DANFeEventoRLRetratoSans(), 8));
    TReportLabel* v = Rotulo(banda, QString(), left + 3, top + 13, width - 6, altura - 14, FontePx(DANFeEventoRLRetratoSans(), 10));
    v->Color = QColor();
    rotulos.push_back({t, t->Font.Size});
    rotulos.push_back({v, -v->Font.Size});  // a negative size marks the data labels (tag 70)
    return v;
}

} // namespace

TfrlDANFeEventoRLRetrato::TfrlDANFeEventoRLRetrato() : c(std::make_unique<TControles>())
{
    TReport& r = *RLEvento;
    auto& rot = c->rotulos;
    const TReportAlignment centro = TReportAlignment::taCenter;
    auto titulo = [&](TReportBand* b, const QString& texto, int top) {
        TReportLabel* l = Rotulo(b, texto, 0, top, DANFeEventoRLRetratoLargura, 18, FontePx(DANFeEventoRLRetratoSans(), 13, true));
        rot.push_back({l, l->Font.Size});
        return l;
    };

    c->rlbCabecalho = r.AddBand(TReportBandKind::btHeader, 76);
    c->rlbCabecalho->Borders.SetAll(true);
    c->rliLogo = c->rlbCabecalho->Add<TReportImage>();
    c->rliLogo->Left = 4;
    c->rliLogo->Top = 4;
    c->rliLogo->Width = 100;
    c->rliLogo->Height = 66;
    c->rliLogo->Scaled = true;
    c->rllTitulo = Rotulo(c->rlbCabecalho, QStringLiteral("NOME DO EVENTO"), 8, 6, 730, 24, FontePx(DANFeEventoRLRetratoSans(), 16, true), centro);
    c->rllTitulo->WordWrap = c->rllTitulo->AutoHeight = true;
    c->rllCabecalhoLinha1 = Rotulo(c->rlbCabecalho, QStringLiteral("Não possui valor fiscal. Simples representação do evento indicado abaixo."), 8, 34, 730, 18, FontePx(DANFeEventoRLRetratoSans(), 13), centro);
    c->rllCabecalhoLinha2 = Rotulo(c->rlbCabecalho, QStringLiteral("CONSULTE A AUTENTICIDADE NO SITE DA SEFAZ AUTORIZADORA."), 8, 54, 730, 18, FontePx(DANFeEventoRLRetratoSans(), 13), centro);
    for (TReportLabel* l : {c->rllTitulo, c->rllCabecalhoLinha1, c->rllCabecalhoLinha2}) rot.push_back({l, l->Font.Size});

    c->rlbNFe = r.AddBand(TReportBandKind::btDetail, 130);
    titulo(c->rlbNFe, QStringLiteral("NOTA FISCAL ELETRÔNICA"), 6);
    c->rllModeloNF = Campo(c->rlbNFe, QStringLiteral("MODELO"), 0, 26, 80, rot);
    c->rllSerieNF = Campo(c->rlbNFe, QStringLiteral("SÉRIE"), 80, 26, 80, rot);
    c->rllNumNF = Campo(c->rlbNFe, QStringLiteral("NÚMERO"), 160, 26, 120, rot);
    c->rllMesAnoEmissaoNF = Campo(c->rlbNFe, QStringLiteral("MÊS / ANO DA EMISSÃO"), 280, 26, 130, rot);
    c->rllChaveNFe = Campo(c->rlbNFe, QStringLiteral("CHAVE DE ACESSO"), 410, 26, 332, rot);
    c->rlbCodigoBarras = BarrasCode128(c->rlbNFe, 410, 60, 332, 50);

    c->rlbEvento = r.AddBand(TReportBandKind::btDetail, 140);
    c->rllNomeEvento = titulo(c->rlbEvento, QString(), 6);
    c->rllOrgao = Campo(c->rlbEvento, QStringLiteral("ORGAO"), 0, 26, 80, rot);
    c->rllAmbiente = Campo(c->rlbEvento, QStringLiteral("AMBIENTE"), 80, 26, 260, rot);
    c->rllDataHoraEvento = Campo(c->rlbEvento, QStringLiteral("DATA / HORA DO EVENTO"), 340, 26, 200, rot);
    c->rllEvento = Campo(c->rlbEvento, QStringLiteral("EVENTO"), 540, 26, 202, rot);
    c->rllDescrEvento = Campo(c->rlbEvento, QStringLiteral("DESCRIÇÃO DO EVENTO"), 0, 56, 400, rot);
    c->rllSeqEvento = Campo(c->rlbEvento, QStringLiteral("SEQUÊNCIA DO EVENTO"), 400, 56, 170, rot);
    c->rllVersaoEvento = Campo(c->rlbEvento, QStringLiteral("VERSÃO DO EVENTO"), 570, 56, 172, rot);
    c->rllStatusEvento = Campo(c->rlbEvento, QStringLiteral("STATUS"), 0, 86, 400, rot);
    c->rllProtocoloEvento = Campo(c->rlbEvento, QStringLiteral("PROTOCOLO"), 400, 86, 170, rot);
    c->rllDataHoraRegistro = Campo(c->rlbEvento, QStringLiteral("DATA / HORA DO REGISTRO"), 570, 86, 172, rot);

    c->rlbJustificativa = r.AddBand(TReportBandKind::btDetail, 50);
    titulo(c->rlbJustificativa, QStringLiteral("JUSTIFICATIVA"), 6);
    c->rlmJustificativa = Memo(c->rlbJustificativa, 0, 26, DANFeEventoRLRetratoLargura, 20, FontePx(DANFeEventoRLRetratoSans(), 10));
    c->rlmJustificativa->Borders.SetAll(true);
    rot.push_back({c->rlmJustificativa, -c->rlmJustificativa->Font.Size});

    auto parte = [&](TReportBand*& banda, const QString& nome, std::array<TReportLabel**, 9> campos) {
        banda = r.AddBand(TReportBandKind::btDetail, 120);
        titulo(banda, nome, 6);
        *campos[0] = Campo(banda, QStringLiteral("NOME / RAZÃO SOCIAL"), 0, 26, 500, rot);
        *campos[1] = Campo(banda, QStringLiteral("CNPJ / CPF"), 500, 26, 242, rot);
        *campos[2] = Campo(banda, QStringLiteral("ENDEREÇO"), 0, 56, 440, rot);
        *campos[3] = Campo(banda, QStringLiteral("BAIRRO / DISTRITO"), 440, 56, 200, rot);
        *campos[4] = Campo(banda, QStringLiteral("CEP"), 640, 56, 102, rot);
        *campos[5] = Campo(banda, QStringLiteral("MUNICÍPIO"), 0, 86, 360, rot);
        *campos[6] = Campo(banda, QStringLiteral("FONE / FAX"), 360, 86, 160, rot);
        *campos[7] = Campo(banda, QStringLiteral("UF"), 520, 86, 50, rot);
        *campos[8] = Campo(banda, QStringLiteral("INSCRIÇÃO ESTADUAL"), 570, 86, 172, rot);
    };
    parte(c->rlbEmitente, QStringLiteral("EMITENTE"),
          {&c->rllEmitNome, &c->rllEmitCNPJ, &c->rllEmitEndereco, &c->rllEmitBairro, &c->rllEmitCEP, &c->rllEmitCidade,
           &c->rllEmitFone, &c->rllEmitUF, &c->rllEmitIE});
    parte(c->rlbDestinatario, QStringLiteral("DESTINATÁRIO / REMETENTE"),
          {&c->rllDestNome, &c->rllDestCNPJ, &c->rllDestEndereco, &c->rllDestBairro, &c->rllDestCEP, &c->rllDestCidade,
           &c->rllDestFone, &c->rllDestUF, &c->rllDestIE});

    c->rlbCondUso = r.AddBand(TReportBandKind::btDetail, 70);
    c->RLLabel21 = titulo(c->rlbCondUso, QStringLiteral("CONDIÇÕES DE USO"), 6);
    c->RLDraw50 = nullptr;
    c->rlmCondUso = Memo(c->rlbCondUso, 0, 26, DANFeEventoRLRetratoLargura, 20, FontePx(DANFeEventoRLRetratoSans(), 10));
    c->rlmCondUso->Borders.SetAll(true);
    rot.push_back({c->rlmCondUso, -c->rlmCondUso->Font.Size});
    // "CORREÇÃO" below the conditions, however long they are: the correction itself follows on a page of its own
    c->RLLabel6 = Rotulo(c->rlbCondUso->ChildBand(), QStringLiteral("CORREÇÃO"), 0, 4, 200, 18, FontePx(DANFeEventoRLRetratoSans(), 13, true));
    c->rlbCondUso->ExistingChildBand()->Height = 24;
    c->rlbCondUso->ExistingChildBand()->BeforePrint = [this](TReportBand&, bool& imprimir) { imprimir = c->RLLabel6->Visible; };
    rot.push_back({c->RLLabel6, c->RLLabel6->Font.Size});

    c->rlbCorrecao = r.AddBand(TReportBandKind::btSummary, 40);
    c->rlbCorrecao->PageBreakBefore = true;
    c->rlbCorrecao->Borders.SetAll(true);
    c->rlmCorrecao = Memo(c->rlbCorrecao, 4, 4, DANFeEventoRLRetratoLargura - 8, 30, FontePx(DANFeEventoRLRetratoSans(), 10));
    rot.push_back({c->rlmCorrecao, -c->rlmCorrecao->Font.Size});

    c->rlbUsuario = r.AddBand(TReportBandKind::btFooter, 20);
    c->rllUsuario = Rotulo(c->rlbUsuario, QStringLiteral("DATA / HORA DA IMPRESSÃO: 00/00/0000 00:00:00 - USUARIO"), 0, 3, 400, 14, FontePx(DANFeEventoRLRetratoSans(), 7));
    c->rllSistema = Rotulo(c->rlbUsuario, QString(), 400, 3, 342, 14, FontePx(DANFeEventoRLRetratoSans(), 8), TReportAlignment::taRightJustify);
    rot.push_back({c->rllUsuario, c->rllUsuario->Font.Size});
    rot.push_back({c->rllSistema, c->rllSistema->Font.Size});

    c->rliMarcaDagua1 = r.PageBand()->Add<TReportImage>();
    c->rliMarcaDagua1->Width = 353;
    c->rliMarcaDagua1->Height = 245;
    c->rliMarcaDagua1->Scaled = true;
    c->rliMarcaDagua1->Visible = false;

    r.BeforePrint = [this](TReport& rel, bool&) {
        TDFeReportFortes::AplicarMargens(rel, *DANFE);
        ConfigurarFontes();
        ConfigurarLayoutEvento();
        PreencherEvento();
    };
}

TfrlDANFeEventoRLRetrato::~TfrlDANFeEventoRLRetrato() = default;

void TfrlDANFeEventoRLRetrato::ConfigurarFontes()
{
    const TNomeFonte nome = DANFE->Fonte().Nome;
    const QString familia = TFonte::Familia(nome);
    for (auto& [rotulo, projetado] : c->rotulos) {
        const bool dado = projetado < 0;
        double tamanho = dado ? -projetado : projetado;
        if (nome == TNomeFonte::nfCourierNew)
            tamanho -= 1;
        rotulo->Font.Name = familia;
        rotulo->Font.Size = tamanho;
        if (dado)
            rotulo->Font.Bold = DANFE->Fonte().Negrito;
    }
}

void TfrlDANFeEventoRLRetrato::ConfigurarLayoutEvento()
{
    c->rlbEmitente->Visible = DocumentoNFe != nullptr;
    c->rlbDestinatario->Visible = DocumentoNFe != nullptr;
    const TDODaTipoEvento tipo = EventoNFe->InfEvento->tpEvento;
    const int ordinal = static_cast<int>(tipo);
    TReportBand* referencia = nullptr;
    if (tipo == TDODaTipoEvento::teCCe) {
        c->rlbJustificativa->Visible = false;
        c->rlbCondUso->Visible = c->RLLabel6->Visible = c->rlbCorrecao->Visible = true;
        referencia = c->rlbCorrecao;
    } else if ((ordinal >= 2 && ordinal <= 6) || tipo == TDODaTipoEvento::teCancSubst) {
        c->rlbJustificativa->Visible = true;
        c->rlbCondUso->Visible = c->rlbCorrecao->Visible = false;
        referencia = c->rlbDestinatario;
    } else if (tipo == TDODaTipoEvento::teEPECNFe) {
        c->rlbJustificativa->Visible = false;
        c->rlbCondUso->Visible = true;
        c->RLLabel6->Visible = c->rlbCorrecao->Visible = false;
        referencia = c->rlbCorrecao;
    } else {
        // other events: their description lines, no justification and no correction page
        c->rlbJustificativa->Visible = false;
        c->RLLabel6->Visible = c->rlbCorrecao->Visible = false;
    }
    // the watermark: centred across the page, and down to the middle of the reference band
    TReportImage& marca = *c->rliMarcaDagua1;
    marca.Left = (RLEvento->ClientWidth() - marca.Width) / 2;
    if (referencia)
        marca.Top = (RLEvento->ClientHeight() / 2) - marca.Height / 2;
}

QString TfrlDANFeEventoRLRetrato::QuebrarItensNumerados(const QString& texto)
{
    static const QRegularExpression item(QStringLiteral("([:;])\\s*(I{1,3}|IV|V|VI{1,3}|IX|X) - "));
    QString r = texto;
    r.replace(item, QStringLiteral("\\1\r\n\\2 - "));
    return r;
}

void TfrlDANFeEventoRLRetrato::PreencherEvento()
{
    const TInfEvento& inf = *EventoNFe->InfEvento;
    const TDetEvento& det = *inf.detEvento;
    const TRetInfEvento& ret = *EventoNFe->RetInfEvento;
    const QString marcador = DANFE->GetQuebraDeLinha();
    auto comQuebras = [&marcador](QString t) {
        if (!marcador.isEmpty())
            t.replace(marcador, QStringLiteral("\r\n"));
        return t;
    };

    const bool comLogo = TDFeReportFortes::LerLogo(*c->rliLogo, DANFE->Logo);
    c->rliLogo->Visible = comLogo;
    for (TReportLabel* l : {c->rllTitulo, c->rllCabecalhoLinha1, c->rllCabecalhoLinha2}) {
        l->Left = comLogo ? 88 + 20 : 8;
        l->Width = comLogo ? 650 - 20 : 730;
    }
    c->rliMarcaDagua1->Visible = !DANFE->MarcadAgua.isEmpty() && QFileInfo(DANFE->MarcadAgua).isFile() &&
                                 c->rliMarcaDagua1->LoadFromFile(DANFE->MarcadAgua);

    // the NF-e, from its key; a key that is not 44 digits prints what it has and no barcode
    const QString chave = ChaveSemPrefixo(inf.chNFe);
    c->rllModeloNF->Text = chave.mid(20, 2);
    c->rllSerieNF->Text = chave.mid(22, 3);
    c->rllNumNF->Text = chave.size() >= 34 ? chave.mid(25, 3) + u'.' + chave.mid(28, 3) + u'.' + chave.mid(31, 3) : QString();
    c->rllMesAnoEmissaoNF->Text = chave.size() >= 6 ? chave.mid(4, 2) + u'/' + chave.mid(2, 2) : QString();
    c->rllChaveNFe->Text = FormatarChaveEmBlocos(inf.chNFe);
    bool chaveValida = chave.size() == 44;
    for (const QChar ch : chave) chaveValida = chaveValida && ch.isDigit();
    c->rlbCodigoBarras->Visible = chaveValida;
    c->rlbCodigoBarras->Text = chaveValida ? chave : QString();

    c->rllOrgao->Text = QString::number(inf.GetcOrgao());
    c->rllAmbiente->Text = inf.tpAmb == TDODaTipoAmbiente::taProducao ? QStringLiteral("PRODUÇÃO")
                                                                       : QStringLiteral("HOMOLOGAÇÃO - SEM VALOR FISCAL");
    c->rllDataHoraEvento->Text = FormatDateTimeBr(inf.dhEvento);
    c->rllEvento->Text = inf.CodigoTipoEvento();
    c->rllDescrEvento->Text = inf.TextoDescEvento();
    c->rllSeqEvento->Text = QString::number(inf.nSeqEvento);
    c->rllVersaoEvento->Text = inf.verEvento;
    c->rllStatusEvento->Visible = ret.cStat != 0;
    c->rllStatusEvento->Text = QString::number(ret.cStat) + QStringLiteral(" - ") + ret.xMotivo;
    c->rllProtocoloEvento->Text = ret.nProt;
    c->rllDataHoraRegistro->Visible = ret.dhRegEvento.isValid() && ret.dhRegEvento.date() >= QDate(1900, 1, 1);
    c->rllDataHoraRegistro->Text = FormatDateTimeBr(ret.dhRegEvento);

    if (DocumentoNFe) {
        auto preencher = [](const QString& nome, const QString& doc, const TenderEmit& e, const QString& ie,
                            std::array<TReportLabel*, 9> campos) {
            campos[0]->Text = nome;
            campos[1]->Text = FormatarCNPJouCPF(doc);
            campos[2]->Text = e.xLgr + QStringLiteral(", ") + e.nro + (e.xCpl.isEmpty() ? QString() : u' ' + e.xCpl);
            campos[3]->Text = e.xBairro;
            campos[4]->Text = FormatarCEP(QString::number(e.CEP).rightJustified(8, u'0'));
            campos[5]->Text = e.xMun;
            campos[6]->Text = FormatarFone(e.fone);
            campos[7]->Text = e.UF;
            campos[8]->Text = ie;
        };
        const TNFe& nfe = *DocumentoNFe;
        preencher(nfe.emit->xNome, nfe.emit->CNPJCPF, *nfe.emit->enderEmit, nfe.emit->IE,
                  {c->rllEmitNome, c->rllEmitCNPJ, c->rllEmitEndereco, c->rllEmitBairro, c->rllEmitCEP, c->rllEmitCidade,
                   c->rllEmitFone, c->rllEmitUF, c->rllEmitIE});
        preencher(nfe.dest->xNome, nfe.dest->CNPJCPF, *nfe.dest->enderDest, nfe.dest->IE,
                  {c->rllDestNome, c->rllDestCNPJ, c->rllDestEndereco, c->rllDestBairro, c->rllDestCEP, c->rllDestCidade,
                   c->rllDestFone, c->rllDestUF, c->rllDestIE});
    }

    c->rllTitulo->Text = det.descEvento;
    c->rlmCondUso->Visible = true;
    switch (inf.tpEvento) {
    case TDODaTipoEvento::teCCe:
        c->RLLabel21->Text = QStringLiteral("CONDIÇÕES DE USO");
        c->rlmCondUso->Text = QuebrarItensNumerados(comQuebras(det.xCondUso()));
        c->rlmCorrecao->Text = comQuebras(det.xCorrecao);
        break;
    case TDODaTipoEvento::teCancelamento:
    case TDODaTipoEvento::teManifDestOperNaoRealizada: c->rlmJustificativa->Text = det.xJust; break;
    case TDODaTipoEvento::teEPECNFe:
        c->rllTitulo->Text = QStringLiteral("EVENTO PRÉVIO DE EMISSÃO EM CONTINGÊNCIA - EPEC");
        c->RLLabel21->Text = QStringLiteral("DESCRIÇÃO");
        c->rlmCondUso->Text = QStringLiteral("Destinatário    : ") + det.dest->CNPJCPF + QStringLiteral("\r\nValor da Nota   : ") +
                              FormatFloatBr(det.vNF, QStringLiteral("#,###,###,###,##0.00")) +
                              QStringLiteral("\r\nValor do ICMS   : ") + FormatFloatBr(det.vICMS, QStringLiteral("#,###,###,###,##0.00")) +
                              QStringLiteral("\r\nValor do ICMS ST: ") + FormatFloatBr(det.vST, QStringLiteral("#,###,###,###,##0.00"));
        break;
    case TDODaTipoEvento::teCanPedProrrog1:
    case TDODaTipoEvento::teCanPedProrrog2:
        c->RLLabel21->Text = QStringLiteral("Identificação do Pedido Cancelado");
        c->rlmCondUso->Text = det.idPedidoCancelado;
        break;
    case TDODaTipoEvento::teCancSubst: c->rlmJustificativa->Text = det.xJust + QStringLiteral("\r\n") + det.chNFeRef; break;
    case TDODaTipoEvento::teComprEntregaNFe:
        c->RLLabel21->Text = QStringLiteral("DESCRIÇÃO");
        c->rlmCondUso->Text = QStringLiteral("Destinatário: ") + det.xNome + QStringLiteral("\r\nData/Hora   : ") +
                              DateTimeTodh(det.dhEntrega) + QStringLiteral("\r\nNum. Doc.   : ") + det.nDoc;
        break;
    case TDODaTipoEvento::teAtorInteressadoNFe: {
        c->RLLabel21->Text = QStringLiteral("ATOR");
        QStringList linhas;
        for (int i = 0; i < det.autXML->Count(); ++i) linhas << QStringLiteral("CNPJ/CPF: ") + det.autXML->GetItem(i)->CNPJCPF;
        c->rlmCondUso->Text = linhas.join(QStringLiteral("\r\n"));
        break;
    }
    case TDODaTipoEvento::teInsucessoEntregaNFe:
    case TDODaTipoEvento::teCancInsucessoEntregaNFe:
        c->rlmJustificativa->Text = det.xJustMotivo;
        c->rlbJustificativa->Visible = true;
        [[fallthrough]];
    case TDODaTipoEvento::teConcFinanceira:
    case TDODaTipoEvento::teCancConcFinanceira:
        c->RLLabel21->Visible = c->rlmCondUso->Visible = c->RLLabel6->Visible = false;
        c->rlbCorrecao->Visible = c->rlmCorrecao->Visible = false;
        c->rlbCondUso->Visible = false;
        break;
    default: break;
    }
    c->rllNomeEvento->Text = c->rllTitulo->Text;

    c->rllSistema->Visible = !DANFE->Sistema.isEmpty();
    c->rllSistema->Text = DANFE->Sistema;
    c->rllUsuario->Visible = !DANFE->Usuario.isEmpty();
    c->rllUsuario->Text = QStringLiteral("DATA / HORA DA IMPRESSÃO: ") + FormatDateTimeBr(QDateTime::currentDateTime()) +
                          QStringLiteral(" - ") + DANFE->Usuario;
}

} // namespace doda
