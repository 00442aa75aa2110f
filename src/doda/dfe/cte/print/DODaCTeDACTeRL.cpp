#include "doda/dfe/cte/print/DODaCTeDACTeRL.h"

#include "doda/dfe/base/DODaDFeFormatacao.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/base/DODaUtil.h"
#include "doda/dfe/cte/DODaCTeComponente.h"
#include "doda/dfe/cte/DODaCTeConhecimentos.h"
#include "doda/dfe/cte/DODaCTeEnvEvento.h"
#include "doda/dfe/cte/DODaCTeInut.h"
#include "doda/dfe/nfe/print/DANFeRLComum.h"
#include "doda/dfe/nfe/print/DODaDFeReportFortes.h"
#include "doda/dfe/nfe/print/DODaNFeDANFeRL.h"

#include <QFileDevice>
#include <QIODevice>
#include <QLocale>

namespace doda::cte {

using namespace platform::report;

namespace {

constexpr int kDACTeLargura = 742;

TReportFont DACTeFonte(int px, bool negrito = false) { return FontePx(TFonte::Familia(TNomeFonte::nfArial), px, negrito); }

// A caption over its value; returns the value label.
TReportLabel* DACTeCampo(TReportBand* banda, const QString& titulo, const QString& valor, int left, int top, int width)
{
    Rotulo(banda, titulo, left, top, width, 12, DACTeFonte(8));
    return Rotulo(banda, valor, left, top + 12, width, 16, DACTeFonte(10, true));
}

TReportLabel* DACTeTitulo(TReportBand* banda, const QString& texto, int top)
{
    return Rotulo(banda, texto, 4, top, kDACTeLargura - 8, 16, DACTeFonte(10, true), TReportAlignment::taCenter);
}

QString DACTeDataHora(const QDateTime& d, const QString& formato = QStringLiteral("dd/MM/yyyy HH:mm:ss"))
{
    return d.isValid() && d.date().year() > 1900 ? d.toString(formato) : QString();
}

QString DACTeNumero(int numero) { return FormatarNumeroEmTrios(Poem_Zeros(numero, 9)); }

QString DACTeValor(const platform::Currency& v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v.toDouble(), 'f', 2); }

QString DACTeParte(const QString& cnpjcpf, const QString& ie, const QString& nome, const TEndereco& e)
{
    if (nome.isEmpty() && cnpjcpf.isEmpty()) return QString();
    return nome + QLatin1Char('\n') + e.xLgr + QStringLiteral(", ") + e.nro + QStringLiteral(" - ") + e.xBairro +
           QLatin1Char('\n') + e.xMun + QStringLiteral(" - ") + e.UF + QStringLiteral("   CEP: ") + Poem_Zeros(e.CEP, 8) +
           QLatin1Char('\n') + QStringLiteral("CNPJ/CPF: ") + FormatarCNPJouCPF(cnpjcpf) + QStringLiteral("   IE: ") + ie;
}

TDFeFiltroPDF DACTeFiltro(const TDODaDFeReport& componente, const QString& titulo)
{
    TDFeFiltroPDF filtro;
    filtro.MostrarProgresso = componente.MostraStatus;
    filtro.Criador = QStringLiteral("Ordavo - TDODaCTe");
    filtro.Titulo = titulo;
    return filtro;
}

// The title of an event print by kind.
QString DACTeTituloEvento(TDODaTipoEvento tipo)
{
    switch (tipo) {
    case TDODaTipoEvento::teCCe: return QStringLiteral("CARTA DE CORREÇÃO ELETRÔNICA");
    case TDODaTipoEvento::teCancelamento: return QStringLiteral("CANCELAMENTO");
    case TDODaTipoEvento::teEPEC: return QStringLiteral("EVENTO PRÉVIO DE EMISSÃO EM CONTINGÊNCIA");
    case TDODaTipoEvento::tePrestDesacordo: return QStringLiteral("PRESTAÇÃO DO SERVIÇO EM DESACORDO");
    case TDODaTipoEvento::teCancPrestDesacordo: return QStringLiteral("CANCELAMENTO DA PRESTAÇÃO EM DESACORDO");
    case TDODaTipoEvento::teComprEntrega: return QStringLiteral("COMPROVANTE DE ENTREGA");
    case TDODaTipoEvento::teCancComprEntrega: return QStringLiteral("CANCELAMENTO DO COMPROVANTE DE ENTREGA");
    case TDODaTipoEvento::teInsucessoEntregaCTe: return QStringLiteral("INSUCESSO NA ENTREGA");
    case TDODaTipoEvento::teCancInsucessoEntregaCTe: return QStringLiteral("CANCELAMENTO DO INSUCESSO NA ENTREGA");
    case TDODaTipoEvento::teVinculoPgto: return QStringLiteral("VINCULAÇÃO DO PAGAMENTO");
    case TDODaTipoEvento::teCancVinculoPgto: return QStringLiteral("CANCELAMENTO DA VINCULAÇÃO DO PAGAMENTO");
    default: {
        const QString d = DescricaoEventoCTe(tipo).toUpper();
        return d.isEmpty() ? QStringLiteral("EVENTO") : d;
    }
    }
}

} // namespace

QString TDODaCTeDACTeRL::QuebrarLinhas(QString texto) const
{
    texto.replace(QStringLiteral("&lt;BR&gt;"), QStringLiteral("\n"), Qt::CaseInsensitive);
    const QString quebra = DODaCTe() ? DODaCTe()->Configuracoes().WebServices().QuebradeLinha : QStringLiteral("|");
    if (!quebra.isEmpty()) texto.replace(quebra, QStringLiteral("\n"));
    return texto;
}

QString TDODaCTeDACTeRL::MarcaStatus(const TCTe& cte) const
{
    const int cStat = cte.procCTe->cStat;
    const bool homologacao = cte.ide->tpAmb == TDODaTipoAmbiente::taHomologacao;
    if (Cancelada || TDODaCTe::StatusCancelado(cStat)) return QStringLiteral("CT-e CANCELADO");
    if (cStat == 110 || cStat == 301 || cStat == 302) return QStringLiteral("CT-e DENEGADO");
    if (cStat <= 0 && cte.ide->tpEmis == TDODaTipoEmissao::teNormal)
        return homologacao ? QStringLiteral("CT-e NÃO ENVIADO, SEM VALOR FISCAL - HOMOLOGAÇÃO")
                           : QStringLiteral("CT-e NÃO ENVIADO PARA SEFAZ");
    if (homologacao) return QStringLiteral("AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL");
    return QString();
}

std::unique_ptr<TReport> TDODaCTeDACTeRL::MontarDACTE(const TCTe& cte)
{
    auto r = std::make_unique<TReport>();
    r->Title = QStringLiteral("DACTE - Conhecimento nº ") + DACTeNumero(cte.ide->nCT);
    TDFeReportFortes::AplicarMargens(*r, *this);
    const QString chave = ChaveSemPrefixo(cte.infCte->Id);
    const bool os = cte.ide->mod == 67;

    // The receipt stub with the key bar code.
    TReportBand* canhoto = r->AddBand(TReportBandKind::btHeader, 85);
    Rotulo(canhoto, QStringLiteral("DECLARO QUE RECEBI OS VOLUMES DESTE CONHECIMENTO EM PERFEITO ESTADO PELO QUE DOU POR CUMPRIDO O "
                                   "PRESENTE CONTRATO DE TRANSPORTE"),
           4, 2, kDACTeLargura - 8, 12, DACTeFonte(7));
    BarrasCode128(canhoto, 4, 18, 420, 60)->Text = chave;
    DACTeCampo(canhoto, os ? QStringLiteral("CT-E OS") : QStringLiteral("CT-E"),
               QStringLiteral("Nº ") + DACTeNumero(cte.ide->nCT) + QStringLiteral("  SÉRIE ") + Poem_Zeros(cte.ide->serie, 3), 440, 18,
               298);

    // Issuer and identification.
    TReportBand* b1 = r->AddBand(TReportBandKind::btHeader, 200);
    auto* logo = b1->Add<TReportImage>();
    logo->Left = 4;
    logo->Top = 4;
    logo->Width = 100;
    logo->Height = 70;
    logo->Scaled = true;
    TDFeReportFortes::LerLogo(*logo, Logo);
    Rotulo(b1, cte.emit->xNome, 110, 4, 320, 18, DACTeFonte(12, true));
    const TEnderEmit& e = *cte.emit->enderEmit;
    Memo(b1, 110, 24, 320, 56, DACTeFonte(8))->Text =
        e.xLgr + QStringLiteral(", ") + e.nro + QLatin1Char('\n') + e.xBairro + QStringLiteral(" - ") + e.xMun + QStringLiteral(" - ") +
        e.UF + QLatin1Char('\n') + QStringLiteral("CNPJ: ") + FormatarCNPJouCPF(cte.emit->CNPJCPF) + QStringLiteral("   IE: ") +
        cte.emit->IE + QLatin1Char('\n') + QStringLiteral("TELEFONE: ") + e.fone;
    Rotulo(b1, os ? QStringLiteral("DACTE OS") : QStringLiteral("DACTE"), 440, 4, 150, 20, DACTeFonte(16, true));
    Rotulo(b1, QStringLiteral("Documento Auxiliar do Conhecimento de Transporte Eletrônico"), 440, 24, 298, 12, DACTeFonte(7));
    DACTeCampo(b1, QStringLiteral("MODELO"), QString::number(cte.ide->mod), 440, 38, 50);
    DACTeCampo(b1, QStringLiteral("SÉRIE"), Poem_Zeros(cte.ide->serie, 3), 494, 38, 40);
    DACTeCampo(b1, QStringLiteral("NÚMERO"), DACTeNumero(cte.ide->nCT), 538, 38, 90);
    Rotulo(b1, QStringLiteral("FL"), 632, 38, 40, 12, DACTeFonte(8));
    auto* folha = b1->Add<TReportSystemInfo>();
    folha->Info = TReportSystemInfoKind::itPageOfPages;
    folha->Left = 632;
    folha->Top = 50;
    folha->Width = 40;
    folha->Height = 16;
    folha->Font = DACTeFonte(10, true);
    DACTeCampo(b1, QStringLiteral("DATA E HORA DE EMISSÃO"), DACTeDataHora(cte.ide->dhEmi), 440, 68, 200);
    BarrasCode128(b1, 110, 84, 320, 40)->Text = chave;
    DACTeCampo(b1, QStringLiteral("CHAVE DE ACESSO"), FormatarChaveEmBlocos(chave), 110, 126, 420);
    if (!cte.infCTeSupl->qrCodCTe.isEmpty()) {
        auto* qr = b1->Add<TReportQRCode>();
        qr->Left = 640;
        qr->Top = 84;
        qr->Width = 98;
        qr->Height = 98;
        qr->Text = cte.infCTeSupl->qrCodCTe;
    }
    const TProcCTe& p = *cte.procCTe;
    if (cte.ide->tpEmis != TDODaTipoEmissao::teNormal && p.nProt.isEmpty()) {
        // In contingency the document's data stand where the protocol would.
        const QString contingencia = DODaCTe() ? DODaCTe()->ChaveContingencia(cte) : QString();
        Rotulo(b1, QStringLiteral("DADOS DO CT-E"), 110, 156, 300, 12, DACTeFonte(8));
        BarrasCode128(b1, 110, 168, 420, 28)->Text = contingencia;
    } else {
        QString protocolo = Protocolo;
        if (protocolo.isEmpty() && !p.nProt.isEmpty()) protocolo = p.nProt + QStringLiteral("  ") + DACTeDataHora(p.dhRecbto);
        DACTeCampo(b1, QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO"), protocolo, 110, 156, 420);
    }
    DACTeCampo(b1, QStringLiteral("TIPO DO SERVIÇO"), TipoServicoToDescricao(cte.ide->tpServ), 4, 156, 100);

    // Parties.
    TReportBand* b2 = r->AddBand(TReportBandKind::btDetail, 150);
    DACTeCampo(b2, QStringLiteral("INÍCIO DA PRESTAÇÃO"), cte.ide->xMunIni + QStringLiteral(" - ") + cte.ide->UFIni, 4, 2, 360);
    DACTeCampo(b2, QStringLiteral("TÉRMINO DA PRESTAÇÃO"), cte.ide->xMunFim + QStringLiteral(" - ") + cte.ide->UFFim, 374, 2, 360);
    Rotulo(b2, QStringLiteral("REMETENTE"), 4, 34, 360, 12, DACTeFonte(8, true));
    Memo(b2, 4, 46, 360, 48, DACTeFonte(8))->Text = DACTeParte(cte.rem->CNPJCPF, cte.rem->IE, cte.rem->xNome, *cte.rem->enderReme);
    Rotulo(b2, QStringLiteral("DESTINATÁRIO"), 374, 34, 360, 12, DACTeFonte(8, true));
    Memo(b2, 374, 46, 360, 48, DACTeFonte(8))->Text = DACTeParte(cte.dest->CNPJCPF, cte.dest->IE, cte.dest->xNome, *cte.dest->enderDest);
    Rotulo(b2, QStringLiteral("EXPEDIDOR"), 4, 96, 360, 12, DACTeFonte(8, true));
    Memo(b2, 4, 108, 360, 40, DACTeFonte(8))->Text =
        DACTeParte(cte.exped->CNPJCPF, cte.exped->IE, cte.exped->xNome, *cte.exped->enderExped);
    Rotulo(b2, QStringLiteral("RECEBEDOR"), 374, 96, 360, 12, DACTeFonte(8, true));
    Memo(b2, 374, 108, 360, 40, DACTeFonte(8))->Text =
        DACTeParte(cte.receb->CNPJCPF, cte.receb->IE, cte.receb->xNome, *cte.receb->enderReceb);

    // Cargo, values and ICMS.
    TReportBand* b3 = r->AddBand(TReportBandKind::btDetail, 96);
    const TInfCarga& carga = *cte.infCTeNorm->infCarga;
    DACTeCampo(b3, QStringLiteral("PRODUTO PREDOMINANTE"), carga.proPred, 4, 2, 300);
    DACTeCampo(b3, QStringLiteral("VALOR TOTAL DA MERCADORIA"), DACTeValor(carga.vCarga), 310, 2, 160);
    QStringList quantidades;
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    for (const TInfQCollectionItem* q : *carga.infQ) {
        // Weights in tons print in kilograms.
        const bool ton = q->cUnid == TUnidMed::uTON;
        quantidades << q->tpMed + QStringLiteral(": ") + br.toString(q->qCarga.toDouble() * (ton ? 1000 : 1), 'f', 4) +
                           (ton || q->cUnid == TUnidMed::uKG ? QStringLiteral(" KG") : QString());
    }
    Memo(b3, 476, 2, 262, 28, DACTeFonte(8))->Text = quantidades.join(QLatin1Char('\n'));
    DACTeCampo(b3, QStringLiteral("VALOR TOTAL DO SERVIÇO"), DACTeValor(cte.vPrest->vTPrest), 4, 34, 180);
    DACTeCampo(b3, QStringLiteral("VALOR A RECEBER"), DACTeValor(cte.vPrest->vRec), 190, 34, 180);
    QStringList componentes;
    for (const TCompCollectionItem* c : *cte.vPrest->Comp) componentes << c->xNome + QStringLiteral(": ") + DACTeValor(c->vComp);
    Memo(b3, 376, 34, 362, 28, DACTeFonte(8))->Text = componentes.join(QStringLiteral("   "));
    const TICMS& icms = *cte.imp->ICMS;
    DACTeCampo(b3, QStringLiteral("BASE DE CÁLCULO"), DACTeValor(icms.ICMS00->vBC), 4, 64, 180);
    DACTeCampo(b3, QStringLiteral("ALÍQ ICMS"), DACTeValor(icms.ICMS00->pICMS), 190, 64, 100);
    DACTeCampo(b3, QStringLiteral("VALOR ICMS"), DACTeValor(icms.ICMS00->vICMS), 296, 64, 160);

    // Carried documents, over the following pages.
    const TInfNFeCollection& nfes = *cte.infCTeNorm->infDoc->infNFe;
    if (nfes.Count() > 0) {
        TReportBand* bt = r->AddBand(TReportBandKind::btDetail, 18);
        DACTeTitulo(bt, QStringLiteral("DOCUMENTOS ORIGINÁRIOS"), 1);
        for (const TInfNFeCollectionItem* n : nfes) {
            TReportBand* bn = r->AddBand(TReportBandKind::btDetail, 14);
            Rotulo(bn, QStringLiteral("NF-e  ") + FormatarChaveEmBlocos(ChaveSemPrefixo(n->chave)), 4, 0, kDACTeLargura - 8, 14,
                   DACTeFonte(8));
        }
    }

    // Observations, status mark, print date and system.
    TReportBand* b9 = r->AddBand(TReportBandKind::btFooter, 110);
    Rotulo(b9, QStringLiteral("OBSERVAÇÕES"), 4, 2, 300, 12, DACTeFonte(8, true));
    Memo(b9, 4, 16, kDACTeLargura - 8, 60, DACTeFonte(8))->Text = QuebrarLinhas(cte.compl_->xObs);
    const QString marca = MarcaStatus(cte);
    if (!marca.isEmpty()) Rotulo(b9, marca, 4, 40, kDACTeLargura - 8, 28, DACTeFonte(16, true), TReportAlignment::taCenter);
    QString impressao = QStringLiteral("DATA / HORA DA IMPRESSÃO: ") + QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    if (!Usuario.isEmpty()) impressao += QStringLiteral(" - ") + Usuario;
    Rotulo(b9, impressao, 4, 94, 360, 12, DACTeFonte(7));
    Rotulo(b9, Sistema, 370, 94, 368, 12, DACTeFonte(7), TReportAlignment::taRightJustify);
    r->Prepare();
    return r;
}

std::unique_ptr<TReport> TDODaCTeDACTeRL::MontarEvento(const TInfEventoCollectionItem& item, const TCTe* cte)
{
    const TInfEvento& ev = *item.InfEvento;
    const TRetInfEvento& ret = *item.RetInfEvento;
    auto r = std::make_unique<TReport>();
    r->Title = QStringLiteral("Evento - Conhecimento nº ") + (cte ? DACTeNumero(cte->ide->nCT) : ChaveSemPrefixo(ev.chCTe));
    TDFeReportFortes::AplicarMargens(*r, *this);
    TReportBand* cab = r->AddBand(TReportBandKind::btHeader, 60);
    Rotulo(cab, DACTeTituloEvento(ev.tpEvento), 4, 6, kDACTeLargura - 8, 24, DACTeFonte(16, true), TReportAlignment::taCenter);
    Rotulo(cab, QStringLiteral("Não possui valor fiscal. Simples representação do evento indicado abaixo."), 4, 34,
           kDACTeLargura - 8, 18, DACTeFonte(10), TReportAlignment::taCenter);
    if (cte) {
        TReportBand* bc = r->AddBand(TReportBandKind::btDetail, 100);
        DACTeTitulo(bc, QStringLiteral("CONHECIMENTO DE TRANSPORTE ELETRÔNICO"), 4);
        const QString chave = ChaveSemPrefixo(cte->infCte->Id);
        DACTeCampo(bc, QStringLiteral("MODELO"), QString::number(cte->ide->mod), 4, 24, 60);
        DACTeCampo(bc, QStringLiteral("SÉRIE"), Poem_Zeros(cte->ide->serie, 3), 70, 24, 60);
        DACTeCampo(bc, QStringLiteral("NÚMERO"), DACTeNumero(cte->ide->nCT), 136, 24, 120);
        DACTeCampo(bc, QStringLiteral("CHAVE DE ACESSO"), FormatarChaveEmBlocos(chave), 262, 24, 476);
        BarrasCode128(bc, 262, 56, 476, 40)->Text = chave;
    }
    TReportBand* be = r->AddBand(TReportBandKind::btDetail, 110);
    DACTeTitulo(be, QStringLiteral("EVENTO"), 4);
    DACTeCampo(be, QStringLiteral("ORGÃO"), QString::number(ev.GetcOrgao()), 4, 24, 80);
    DACTeCampo(be, QStringLiteral("AMBIENTE"),
               ev.tpAmb == TDODaTipoAmbiente::taProducao ? QStringLiteral("PRODUÇÃO") : QStringLiteral("HOMOLOGAÇÃO - SEM VALOR FISCAL"),
               90, 24, 250);
    DACTeCampo(be, QStringLiteral("DATA / HORA DO EVENTO"), DACTeDataHora(ev.dhEvento), 346, 24, 190);
    DACTeCampo(be, QStringLiteral("Evento: ") + DACTeNumero(ev.nSeqEvento), ev.TipoEvento() + QStringLiteral(" - ") + ev.GetDescEvento(),
               4, 54, 530);
    DACTeCampo(be, QStringLiteral("STATUS"), QString::number(ret.cStat) + QStringLiteral(" - ") + ret.xMotivo, 4, 84, 390);
    DACTeCampo(be, QStringLiteral("PROTOCOLO"), ret.nProt, 400, 84, 160);
    DACTeCampo(be, QStringLiteral("DATA / HORA DO REGISTRO"), DACTeDataHora(ret.dhRegEvento), 566, 84, 172);
    const TDetEvento& d = *ev.detEvento;
    QStringList linhas;
    switch (ev.tpEvento) {
    case TDODaTipoEvento::teCCe:
        for (const TInfCorrecaoCollectionItem* c : *d.infCorrecao)
            linhas << c->grupoAlterado + QStringLiteral(" / ") + c->campoAlterado + QStringLiteral(" = ") + c->valorAlterado;
        break;
    case TDODaTipoEvento::teCancelamento:
    case TDODaTipoEvento::teEPEC: linhas << QStringLiteral("JUSTIFICATIVA: ") + d.xJust; break;
    case TDODaTipoEvento::tePrestDesacordo: linhas << QStringLiteral("OBSERVAÇÃO: ") + d.xObs; break;
    case TDODaTipoEvento::teVinculoPgto:
        linhas << QStringLiteral("PAGAMENTO ") + QString::number(d.pgto->nPag) + QStringLiteral("   TRANSAÇÃO: ") + d.pgto->idTransacao +
                      QStringLiteral("   RECEBEDOR: ") + FormatarCNPJouCPF(d.pgto->CNPJReceb);
        break;
    case TDODaTipoEvento::teCancVinculoPgto: linhas << QStringLiteral("PROTOCOLO DA VINCULAÇÃO: ") + d.nProtVincPgto; break;
    default: break;
    }
    if (!linhas.isEmpty()) {
        TReportBand* bd = r->AddBand(TReportBandKind::btDetail, 14 * static_cast<int>(linhas.size()) + 8);
        Memo(bd, 4, 4, kDACTeLargura - 8, 14 * static_cast<int>(linhas.size()), DACTeFonte(9))->Text = linhas.join(QLatin1Char('\n'));
    }
    if (ev.tpEvento == TDODaTipoEvento::teCCe) {
        TReportBand* bu = r->AddBand(TReportBandKind::btDetail, 92);
        DACTeTitulo(bu, QStringLiteral("CONDIÇÕES DE USO"), 2);
        TDetEvento uso;
        uso.SetxCondUso();
        Memo(bu, 4, 20, kDACTeLargura - 8, 70, DACTeFonte(9))->Text = uso.xCondUso();
    }
    r->Prepare();
    return r;
}

std::unique_ptr<TReport> TDODaCTeDACTeRL::MontarInutilizacao(const TinutCTe& inut, const TCTe*)
{
    const TRetInutCTe& ret = *inut.RetInutCTe;
    auto r = std::make_unique<TReport>();
    r->Title = QStringLiteral("Inutilização de numeração");
    TDFeReportFortes::AplicarMargens(*r, *this);
    TReportBand* cab = r->AddBand(TReportBandKind::btHeader, 40);
    Rotulo(cab, QStringLiteral("INUTILIZAÇÃO DE NUMERAÇÃO DO CT-E"), 4, 6, kDACTeLargura - 8, 24, DACTeFonte(16, true),
           TReportAlignment::taCenter);
    TReportBand* b = r->AddBand(TReportBandKind::btDetail, 120);
    DACTeCampo(b, QStringLiteral("CNPJ"), FormatarCNPJouCPF(ret.CNPJ), 4, 4, 200);
    DACTeCampo(b, QStringLiteral("MODELO"), QString::number(ret.mod), 210, 4, 60);
    DACTeCampo(b, QStringLiteral("SÉRIE"), QString::number(ret.serie), 276, 4, 60);
    DACTeCampo(b, QStringLiteral("ANO"), QString::number(ret.ano), 342, 4, 60);
    DACTeCampo(b, QStringLiteral("NÚMEROS INUTILIZADOS"), QString::number(ret.nCTIni) + QStringLiteral(" a ") + QString::number(ret.nCTFin),
               408, 4, 330);
    DACTeCampo(b, QStringLiteral("STATUS"), QString::number(ret.cStat) + QStringLiteral(" - ") + ret.xMotivo, 4, 36, 500);
    DACTeCampo(b, QStringLiteral("PROTOCOLO"), ret.nProt, 510, 36, 228);
    DACTeCampo(b, QStringLiteral("DATA / HORA DO RECEBIMENTO"), DACTeDataHora(ret.dhRecbto), 4, 68, 300);
    DACTeCampo(b, QStringLiteral("JUSTIFICATIVA"), ret.xJust.isEmpty() ? inut.xJust : ret.xJust, 4, 96, 734);
    r->Prepare();
    return r;
}

TCTe* TDODaCTeDACTeRL::DocumentoDaChave(const QString& chave) const
{
    TDODaCTe& c = Componente();
    const QString k = ChaveSemPrefixo(chave);
    for (int i = 0; i < c.Conhecimentos->Count(); ++i)
        if (c.Conhecimentos->GetItem(i)->Chave() == k) return c.Conhecimentos->GetItem(i)->CTe.get();
    return nullptr;
}

std::vector<TCTe*> TDODaCTeDACTeRL::Documentos(TCTe* cte) const
{
    std::vector<TCTe*> lista;
    if (cte) {
        lista.push_back(cte);
        return lista;
    }
    TDODaCTe& c = Componente();
    for (int i = 0; i < c.Conhecimentos->Count(); ++i) lista.push_back(c.Conhecimentos->GetItem(i)->CTe.get());
    return lista;
}

void TDODaCTeDACTeRL::ImprimirDACTE(TCTe* cte)
{
    std::vector<std::unique_ptr<TReport>> relatorios;
    for (TCTe* d : Documentos(cte)) relatorios.push_back(MontarDACTE(*d));
    if (relatorios.empty()) return;
    std::vector<const TReport*> job;
    for (const auto& r : relatorios) job.push_back(r.get());
    TDFeReportFortes::EnviarImpressao(job, *this, QStringLiteral("DACTE"));
}

void TDODaCTeDACTeRL::ImprimirDACTEPDF(TCTe* cte)
{
    SetArquivoPDF(QString());
    for (TCTe* d : Documentos(cte)) {
        const QString arquivo = DefinirNomeArquivo(PathPDF(), ChaveSemPrefixo(d->infCte->Id) + QStringLiteral("-cte.pdf"),
                                                   NomeDocumento(), QStringLiteral("pdf"));
        std::unique_ptr<TReport> r = MontarDACTE(*d);
        TDFeFiltroPDF filtro = DACTeFiltro(*this, r->Title);
        TDFeReportFortes::ExportarPDF(filtro, *this, arquivo);
        TDFeReportFortes::GravarPDF(*r, filtro);
        SetArquivoPDF(filtro.FileName);
    }
}

void TDODaCTeDACTeRL::ImprimirDACTEPDF(QIODevice* stream, TCTe* cte)
{
    if (!stream) throw EDODaCTeException(QStringLiteral("AStream precisa estar definido"));
    for (TCTe* d : Documentos(cte)) {
        stream->seek(0);
        if (auto* arquivo = qobject_cast<QFileDevice*>(stream)) arquivo->resize(0);
        std::unique_ptr<TReport> r = MontarDACTE(*d);
        TDFeReportFortes::GravarPDF(*r, DACTeFiltro(*this, r->Title), *stream);
    }
}

void TDODaCTeDACTeRL::ImprimirEVENTO(TCTe* cte)
{
    TDODaCTe& c = Componente();
    for (const TInfEventoCollectionItem* item : *c.EventoCTe->Evento) {
        TCTe* d = c.Conhecimentos->Count() > 0 ? DocumentoDaChave(item->InfEvento->chCTe) : cte;
        std::unique_ptr<TReport> r = MontarEvento(*item, d);
        TDFeReportFortes::EnviarImpressao({r.get()}, *this, QStringLiteral("DACTE"));
    }
}

void TDODaCTeDACTeRL::ImprimirEVENTOPDF(TCTe* cte)
{
    SetArquivoPDF(QString());
    TDODaCTe& c = Componente();
    for (const TInfEventoCollectionItem* item : *c.EventoCTe->Evento) {
        TCTe* d = c.Conhecimentos->Count() > 0 ? DocumentoDaChave(item->InfEvento->chCTe) : cte;
        const QString arquivo = DefinirNomeArquivo(PathPDF(), ChaveSemPrefixo(item->InfEvento->Id) + QStringLiteral("-procEventoCTe.pdf"),
                                                   NomeDocumento(), QStringLiteral("pdf"));
        std::unique_ptr<TReport> r = MontarEvento(*item, d);
        TDFeFiltroPDF filtro = DACTeFiltro(*this, r->Title);
        TDFeReportFortes::ExportarPDF(filtro, *this, arquivo);
        TDFeReportFortes::GravarPDF(*r, filtro);
        AdicionarArquivoPDF(filtro.FileName);
    }
}

void TDODaCTeDACTeRL::ImprimirEVENTOPDF(QIODevice* stream, TCTe* cte)
{
    if (!stream) throw EDODaCTeException(QStringLiteral("AStream precisa estar definido"));
    TDODaCTe& c = Componente();
    for (const TInfEventoCollectionItem* item : *c.EventoCTe->Evento) {
        TCTe* d = c.Conhecimentos->Count() > 0 ? DocumentoDaChave(item->InfEvento->chCTe) : cte;
        std::unique_ptr<TReport> r = MontarEvento(*item, d);
        TDFeReportFortes::GravarPDF(*r, DACTeFiltro(*this, r->Title), *stream);
    }
}

void TDODaCTeDACTeRL::ImprimirINUTILIZACAO(TCTe* cte)
{
    std::unique_ptr<TReport> r = MontarInutilizacao(*Componente().InutCTe, cte);
    TDFeReportFortes::EnviarImpressao({r.get()}, *this, QStringLiteral("DACTE"));
}

void TDODaCTeDACTeRL::ImprimirINUTILIZACAOPDF(TCTe* cte)
{
    const TinutCTe& inut = *Componente().InutCTe;
    const QString arquivo = DefinirNomeArquivo(PathPDF(), ChaveSemPrefixo(inut.IDInutilizacao) + QStringLiteral("-procInutCTe.pdf"),
                                               NomeDocumento(), QStringLiteral("pdf"));
    std::unique_ptr<TReport> r = MontarInutilizacao(inut, cte);
    TDFeFiltroPDF filtro = DACTeFiltro(*this, r->Title);
    TDFeReportFortes::ExportarPDF(filtro, *this, arquivo);
    TDFeReportFortes::GravarPDF(*r, filtro);
    SetArquivoPDF(filtro.FileName);
}

} // namespace doda::cte
