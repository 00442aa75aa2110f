#include "doda/dfe/mdfe/print/DODaMDFeDAMDFeRL.h"

#include "doda/dfe/base/DODaDFeFormatacao.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/base/DODaUtil.h"
#include "doda/dfe/mdfe/DODaMDFe.h"
#include "doda/dfe/nfe/print/DANFeRLComum.h"
#include "doda/dfe/nfe/print/DODaDFeReportFortes.h"
#include "doda/dfe/nfe/print/DODaNFeDANFeRL.h"

#include <QIODevice>

namespace doda::mdfe {

using namespace platform::report;

namespace {

constexpr int kDAMDFeLargura = 742;

QString DAMDFeSans() { return TFonte::Familia(TNomeFonte::nfArial); }

TReportFont DAMDFeFonte(int px, bool negrito = false) { return FontePx(DAMDFeSans(), px, negrito); }

// A caption over its value; returns the value label.
TReportLabel* DAMDFeCampo(TReportBand* banda, const QString& titulo, const QString& valor, int left, int top, int width)
{
    Rotulo(banda, titulo, left, top, width, 12, DAMDFeFonte(8));
    return Rotulo(banda, valor, left, top + 12, width, 16, DAMDFeFonte(11, true));
}

TReportLabel* DAMDFeTitulo(TReportBand* banda, const QString& texto, int top)
{
    return Rotulo(banda, texto, 4, top, kDAMDFeLargura - 8, 16, DAMDFeFonte(11, true));
}

QString DAMDFeDataHora(const QDateTime& d, const QString& formato = QStringLiteral("dd/MM/yyyy HH:mm:ss"))
{
    return d.isValid() && d.date().year() > 1900 ? d.toString(formato) : QString();
}

QString DAMDFeModal(TModalMDFe modal)
{
    switch (modal) {
    case TModalMDFe::moRodoviario: return QStringLiteral("MODAL RODOVIÁRIO DE CARGA");
    case TModalMDFe::moAereo: return QStringLiteral("MODAL AÉREO DE CARGA");
    case TModalMDFe::moAquaviario: return QStringLiteral("MODAL AQUAVIÁRIO DE CARGA");
    case TModalMDFe::moFerroviario: return QStringLiteral("MODAL FERROVIÁRIO DE CARGA");
    }
    return QString();
}

QString DAMDFeNumero(int nMDF) { return FormatarNumeroEmTrios(QString::number(nMDF)); }

TDFeFiltroPDF DAMDFeFiltro(const TDODaDFeReport& componente, const QString& titulo)
{
    TDFeFiltroPDF filtro;
    filtro.MostrarProgresso = componente.MostraStatus;
    filtro.Criador = QStringLiteral("Ordavo - TDODaMDFe");
    filtro.Titulo = titulo;
    return filtro;
}

} // namespace

QString TDODaMDFeDAMDFeRL::TextoProtocolo(const TMDFe& m) const
{
    const TProcDFe& p = *m.procMDFe;
    auto linha = [&p] {
        QString t = p.nProt + QStringLiteral("   ");
        if (p.dhRecbto.isValid() && p.dhRecbto.date().year() > 1900)
            t += p.dhRecbto.time() == QTime(0, 0) ? p.dhRecbto.toString(QStringLiteral("dd/MM/yyyy"))
                                                  : p.dhRecbto.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        return t;
    };
    if (m.ide->tpEmis == TDODaTipoEmissao::teNormal) return Protocolo.isEmpty() ? linha() : Protocolo;
    if (!p.nProt.isEmpty()) return linha();
    return QStringLiteral("EMISSÃO EM CONTINGÊNCIA. Obrigatória a autorização em 168 horas após esta Emissão (") +
           m.ide->dhEmi.toString(QStringLiteral("dd/MM/yyyy HH:mm")) + QLatin1Char(')');
}

QString TDODaMDFeDAMDFeRL::MarcaStatus(const TMDFe& m) const
{
    const int cStat = m.procMDFe->cStat;
    if (cStat <= 0) return QStringLiteral("MDF-E NÃO ENVIADO PARA SEFAZ");
    QString marca;
    if (m.ide->tpAmb == TDODaTipoAmbiente::taHomologacao) marca = QStringLiteral("AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL");
    if (cStat == 101 || Cancelada) marca = QStringLiteral("MDF-e CANCELADO");
    if (cStat == 100 && Encerrado) marca = QStringLiteral("MDF-e ENCERRADO");
    if (cStat == 110) marca = QStringLiteral("MDF-e DENEGADO");
    if (cStat != 100 && cStat != 101 && cStat != 110) marca = m.procMDFe->xMotivo;
    return marca;
}

std::unique_ptr<TReport> TDODaMDFeDAMDFeRL::MontarDAMDFe(const TMDFe& m)
{
    auto r = std::make_unique<TReport>();
    r->Title = QStringLiteral("DAMDFe - MDFe nº ") + DAMDFeNumero(m.ide->nMDF);
    TDFeReportFortes::AplicarMargens(*r, *this);
    const QString chave = ChaveSemPrefixo(m.infMDFe->Id);

    // Issuer, identification strip and QR code.
    TReportBand* b1 = r->AddBand(TReportBandKind::btHeader, 190);
    auto* logo = b1->Add<TReportImage>();
    logo->Left = 8;
    logo->Top = 9;
    logo->Width = 121;
    logo->Height = 87;
    logo->Scaled = true;
    TDFeReportFortes::LerLogo(*logo, Logo);
    Rotulo(b1, m.emit->xNome, 134, 11, 431, 19, DAMDFeFonte(13, true));
    const TenderEmit& e = *m.emit->enderEmit;
    QString dados = QStringLiteral("CNPJ/CPF: ") + m.emit->CNPJCPF + QStringLiteral("   IE: ") + m.emit->IE + QLatin1Char('\n') +
                    e.xLgr + QStringLiteral(", ") + e.nro + (e.xCpl.isEmpty() ? QString() : QStringLiteral(" ") + e.xCpl) +
                    QLatin1Char('\n') + e.xBairro + QStringLiteral(" - CEP: ") + QString::number(e.CEP) +
                    QStringLiteral(" - ") + e.xMun + QStringLiteral(" - ") + e.UF + QLatin1Char('\n') +
                    QStringLiteral("TELEFONE: ") + e.fone + QLatin1Char('\n') + Site + QStringLiteral("  ") + Email;
    Memo(b1, 134, 35, 433, 89, DAMDFeFonte(8))->Text = dados;
    Rotulo(b1, QStringLiteral("DAMDFE"), 4, 127, 73, 19, DAMDFeFonte(16, true));
    Rotulo(b1, QStringLiteral("Documento Auxiliar de Manifesto Eletrônico de Documentos Fiscais"), 83, 128, 486, 20, DAMDFeFonte(8));
    if (!m.infMDFeSupl->qrCodMDFe.isEmpty()) {
        auto* qr = b1->Add<TReportQRCode>();
        qr->Left = 574;
        qr->Top = 12;
        qr->Width = 162;
        qr->Height = 136;
        qr->Text = m.infMDFeSupl->qrCodMDFe;
    }
    DAMDFeCampo(b1, QStringLiteral("MODELO"), m.ide->mod, 20, 150, 40);
    DAMDFeCampo(b1, QStringLiteral("SÉRIE"), Poem_Zeros(m.ide->serie, 3), 69, 150, 35);
    DAMDFeCampo(b1, QStringLiteral("NÚMERO"), DAMDFeNumero(m.ide->nMDF), 110, 150, 95);
    DAMDFeCampo(b1, QStringLiteral("DATA E HORA DE EMISSÃO"), DAMDFeDataHora(m.ide->dhEmi), 260, 150, 140);
    DAMDFeCampo(b1, QStringLiteral("UF Carrega"), m.ide->UFIni, 405, 150, 60);
    DAMDFeCampo(b1, QStringLiteral("UF Descar."), m.ide->UFFim, 476, 150, 60);
    // The sheet and the sheet count, on every page.
    Rotulo(b1, QStringLiteral("FOLHA"), 542, 150, 60, 12, DAMDFeFonte(8));
    auto* folha = b1->Add<TReportSystemInfo>();
    folha->Info = TReportSystemInfoKind::itPageOfPages;
    folha->Left = 542;
    folha->Top = 162;
    folha->Width = 60;
    folha->Height = 16;
    folha->Font = DAMDFeFonte(11, true);

    // Modal, totals, protocol and the key.
    TReportBand* b2 = r->AddBand(TReportBandKind::btHeader, 130);
    Rotulo(b2, DAMDFeModal(m.ide->modal), 1, 3, 326, 17, DAMDFeFonte(11, true), TReportAlignment::taCenter);
    DAMDFeCampo(b2, QStringLiteral("QTDE CT-e"), QString::number(m.tot->qCTe), 4, 20, 99);
    const bool mdfes = m.tot->qMDFe > 0;
    DAMDFeCampo(b2, mdfes ? QStringLiteral("QTDE MDF-e") : QStringLiteral("QTDE NF-e"),
                QString::number(mdfes ? m.tot->qMDFe : m.tot->qNFe), 106, 20, 96);
    DAMDFeCampo(b2, m.tot->cUnid == TUnidMed::uTON ? QStringLiteral("PESO TOTAL (Ton)") : QStringLiteral("PESO TOTAL (Kg)"),
                QLocale(QLocale::Portuguese, QLocale::Brazil).toString(m.tot->qCarga, 'f', 4), 205, 20, 122);
    Rotulo(b2, QStringLiteral("Protocolo de autorização de uso"), 4, 58, 320, 14, DAMDFeFonte(11, true));
    TReportLabel* protocolo = Memo(b2, 3, 75, 323, 34, DAMDFeFonte(11, true));
    protocolo->Text = TextoProtocolo(m);
    if (m.ide->tpEmis != TDODaTipoEmissao::teNormal && m.procMDFe->nProt.isEmpty()) {
        protocolo->Color = Qt::black;
        protocolo->Font.Color = Qt::white;
    }
    Rotulo(b2, QStringLiteral("Controle do Fisco"), 334, 0, 400, 14, DAMDFeFonte(11, true));
    BarrasCode128(b2, 333, 17, 399, 54)->Text = chave;
    Rotulo(b2, QStringLiteral("Chave de acesso"), 334, 74, 400, 14, DAMDFeFonte(11, true));
    Rotulo(b2, FormatarChaveEmBlocos(chave), 334, 90, 400, 16, DAMDFeFonte(11));

    // Road: vehicles, drivers, toll vouchers and insurance.
    if (m.ide->modal == TModalMDFe::moRodoviario) {
        TReportBand* b3 = r->AddBand(TReportBandKind::btDetail, 150);
        Rotulo(b3, QStringLiteral("Veículo"), 3, 4, 300, 14, DAMDFeFonte(11, true));
        Rotulo(b3, QStringLiteral("Condutor"), 331, 4, 300, 14, DAMDFeFonte(11, true));
        QStringList placas{m.rodo->veicTracao->placa}, rntrc{m.rodo->infANTT->RNTRC.isEmpty() ? m.rodo->RNTRC : m.rodo->infANTT->RNTRC};
        for (const TveicReboqueCollectionItem* rb : *m.rodo->veicReboque) {
            placas << rb->placa;
            rntrc << rb->prop->RNTRC;
        }
        QStringList cpfs, nomes;
        for (const TcondutorCollectionItem* c : *m.rodo->veicTracao->condutor) {
            cpfs << c->CPF;
            nomes << c->xNome;
        }
        DAMDFeCampo(b3, QStringLiteral("Placa"), QString(), 4, 24, 151);
        Memo(b3, 4, 40, 151, 52, DAMDFeFonte(9))->Text = placas.join(QLatin1Char('\n'));
        DAMDFeCampo(b3, QStringLiteral("RNTRC"), QString(), 168, 24, 141);
        Memo(b3, 168, 40, 141, 52, DAMDFeFonte(9))->Text = rntrc.join(QLatin1Char('\n'));
        DAMDFeCampo(b3, QStringLiteral("CPF"), QString(), 331, 24, 85);
        Memo(b3, 331, 40, 85, 52, DAMDFeFonte(9))->Text = cpfs.join(QLatin1Char('\n'));
        DAMDFeCampo(b3, QStringLiteral("Nome"), QString(), 425, 24, 310);
        Memo(b3, 425, 40, 310, 52, DAMDFeFonte(9))->Text = nomes.join(QLatin1Char('\n'));
        QStringList vales;
        for (const TdispCollectionItem* d : *m.rodo->infANTT->valePed->disp)
            vales << d->CNPJCPFPg + QStringLiteral("  ") + d->CNPJForn + QStringLiteral("  ") + d->nCompra;
        Rotulo(b3, QStringLiteral("Vale Pedágio"), 4, 96, 300, 14, DAMDFeFonte(11, true));
        Memo(b3, 4, 112, 316, 30, DAMDFeFonte(8))->Text = vales.join(QLatin1Char('\n'));
        QStringList seguros;
        for (const TSegCollectionItem* s : *m.seg)
            seguros << RspSegMDFeDescricao(s->respSeg) + QStringLiteral(" - ") + s->xSeg + QStringLiteral(" - ") + s->nApol;
        Rotulo(b3, QStringLiteral("Responsável pelo Seguro"), 327, 96, 400, 14, DAMDFeFonte(11, true));
        Memo(b3, 327, 112, 410, 30, DAMDFeFonte(8))->Text = seguros.join(QLatin1Char('\n'));
    } else if (m.ide->modal == TModalMDFe::moAquaviario) {
        TReportBand* b5 = r->AddBand(TReportBandKind::btDetail, 40);
        DAMDFeCampo(b5, QStringLiteral("Código da Embarcação"), m.aquav->cEmbar, 3, 3, 300);
        DAMDFeCampo(b5, QStringLiteral("Nome da Embarcação"), m.aquav->xEmbar, 379, 3, 360);
    }

    // The documents by unloading municipality.
    if (ImprimeRelacaoDFe) {
        TReportBand* b7 = r->AddBand(TReportBandKind::btDetail, 24);
        Rotulo(b7, QStringLiteral("Relação dos Documentos Fiscais Eletrônicos"), 4, 4, kDAMDFeLargura - 8, 16,
               DAMDFeFonte(11, true), TReportAlignment::taCenter);
        for (const TinfMunDescargaCollectionItem* mun : *m.infDoc->infMunDescarga) {
            QStringList linhas;
            if (ExibirMunicipioDescarregamento) linhas << mun->xMunDescarga;
            auto documento = [&linhas](const QString& tipo, const QString& chaveDoc) {
                const QString k = ChaveSemPrefixo(chaveDoc);
                linhas << tipo + QStringLiteral("   ") + CNPJCPFDaChave(k) + QStringLiteral("   ") +
                              Poem_Zeros(SerieDaChave(k), 3) + QStringLiteral("/") + k.mid(25, 9) + QStringLiteral("   ") + k;
            };
            for (const TinfCTeCollectionItem* d : *mun->infCTe) documento(QStringLiteral("CT-e"), d->chCTe);
            for (const TinfNFeCollectionItem* d : *mun->infNFe) documento(QStringLiteral("NF-e"), d->chNFe);
            for (const TinfMDFeTranspCollectionItem* d : *mun->infMDFeTransp) documento(QStringLiteral("MDF-e"), d->chMDFe);
            TReportBand* bi = r->AddBand(TReportBandKind::btDetail, 20);
            Memo(bi, 4, 2, kDAMDFeLargura - 8, 16, DAMDFeFonte(9))->Text = linhas.join(QLatin1Char('\n'));
        }
    }

    // Observations, the status mark, print date and system.
    TReportBand* b9 = r->AddBand(TReportBandKind::btFooter, 152);
    Rotulo(b9, QStringLiteral("Observação"), 4, 4, 300, 14, DAMDFeFonte(11, true));
    QString observacao = m.infAdic->infCpl;
    observacao.replace(QStringLiteral("&lt;BR&gt;"), QStringLiteral("\r\n"), Qt::CaseInsensitive);
    const QString quebra = DODaMDFe() ? DODaMDFe()->Configuracoes().WebServices().QuebradeLinha : QStringLiteral("|");
    if (!quebra.isEmpty()) observacao.replace(quebra, QStringLiteral("\r"));
    Memo(b9, 1, 25, 734, 108, DAMDFeFonte(11))->Text = observacao;
    const QString marca = MarcaStatus(m);
    if (!marca.isEmpty())
        Rotulo(b9, marca, 14, 60, 718, 32, DAMDFeFonte(20, true), TReportAlignment::taCenter);
    QString impressao = QStringLiteral("DATA / HORA DA IMPRESSÃO: ") + QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    if (!Usuario.isEmpty()) impressao += QStringLiteral(" - ") + Usuario;
    Rotulo(b9, impressao, 1, 139, 350, 12, DAMDFeFonte(8));
    Rotulo(b9, Sistema, 352, 139, 387, 12, DAMDFeFonte(8), TReportAlignment::taRightJustify);
    r->Prepare();
    return r;
}

std::unique_ptr<TReport> TDODaMDFeDAMDFeRL::MontarEvento(const TInfEventoCollectionItem& item, const TMDFe* m)
{
    const TInfEvento& ev = *item.InfEvento;
    const TRetInfEvento& ret = *item.RetInfEvento;
    auto r = std::make_unique<TReport>();
    r->Title = QStringLiteral("DAMDFe EVENTO - MDFe ") + (ret.chMDFe.isEmpty() ? ChaveSemPrefixo(ev.chMDFe) : ret.chMDFe);
    TDFeReportFortes::AplicarMargens(*r, *this);
    TReportBand* cab = r->AddBand(TReportBandKind::btHeader, 60);
    QString titulo = ev.DescEvento().toUpper();
    if (ev.tpEvento == TDODaTipoEvento::teAlteracaoPagtoServMDFe)
        titulo = QStringLiteral("ALTERAÇÃO DO PAG. DA OPERAÇÃO DE TRANSP.");
    else if (titulo.isEmpty())
        titulo = QStringLiteral("EVENTO");
    Rotulo(cab, titulo, 4, 6, kDAMDFeLargura - 8, 24, DAMDFeFonte(16, true), TReportAlignment::taCenter);
    Rotulo(cab, QStringLiteral("Não possui valor fiscal. Simples representação do evento indicado abaixo."), 4, 34,
           kDAMDFeLargura - 8, 18, DAMDFeFonte(11), TReportAlignment::taCenter);
    if (m) {
        TReportBand* bm = r->AddBand(TReportBandKind::btDetail, 100);
        DAMDFeTitulo(bm, QStringLiteral("MANIFESTO ELETRÔNICO DE DOCUMENTOS FISCAIS"), 4);
        const QString chave = ChaveSemPrefixo(m->infMDFe->Id);
        DAMDFeCampo(bm, QStringLiteral("MODELO"), m->ide->mod, 4, 24, 60);
        DAMDFeCampo(bm, QStringLiteral("SÉRIE"), Poem_Zeros(m->ide->serie, 3), 70, 24, 60);
        DAMDFeCampo(bm, QStringLiteral("NÚMERO"), DAMDFeNumero(m->ide->nMDF), 136, 24, 120);
        DAMDFeCampo(bm, QStringLiteral("CHAVE DE ACESSO"), FormatarChaveEmBlocos(chave), 262, 24, 476);
        BarrasCode128(bm, 262, 56, 476, 40)->Text = chave;
    }
    TReportBand* be = r->AddBand(TReportBandKind::btDetail, 110);
    DAMDFeTitulo(be, QStringLiteral("EVENTO"), 4);
    DAMDFeCampo(be, QStringLiteral("ORGÃO"), QString::number(ev.cOrgao()), 4, 24, 80);
    DAMDFeCampo(be, QStringLiteral("AMBIENTE"),
                ev.tpAmb == TDODaTipoAmbiente::taProducao ? QStringLiteral("PRODUÇÃO")
                                                          : QStringLiteral("HOMOLOGAÇÃO - SEM VALOR FISCAL"),
                90, 24, 250);
    DAMDFeCampo(be, QStringLiteral("DATA / HORA DO EVENTO"), DAMDFeDataHora(ev.dhEvento), 346, 24, 190);
    DAMDFeCampo(be, QStringLiteral("EVENTO"), ev.TipoEvento(), 542, 24, 196);
    DAMDFeCampo(be, QStringLiteral("DESCRIÇÃO DO EVENTO"), ev.DescEvento(), 4, 54, 390);
    DAMDFeCampo(be, QStringLiteral("SEQUÊNCIA DO EVENTO"), QString::number(ev.nSeqEvento), 400, 54, 160);
    DAMDFeCampo(be, QStringLiteral("STATUS"), QString::number(ret.cStat) + QStringLiteral(" - ") + ret.xMotivo, 4, 84, 390);
    DAMDFeCampo(be, QStringLiteral("PROTOCOLO"), ret.nProt, 400, 84, 160);
    DAMDFeCampo(be, QStringLiteral("DATA / HORA DO REGISTRO"), DAMDFeDataHora(ret.dhRegEvento), 566, 84, 172);
    const TDetEvento& d = *ev.detEvento;
    QString detalhe;
    switch (ev.tpEvento) {
    case TDODaTipoEvento::teCancelamento: detalhe = QStringLiteral("JUSTIFICATIVA: ") + d.xJust; break;
    case TDODaTipoEvento::teEncerramento:
        detalhe = QStringLiteral("DATA DO ENCERRAMENTO: ") + DAMDFeDataHora(d.dtEnc, QStringLiteral("dd/MM/yyyy")) +
                  QStringLiteral("   UF: ") + CodigoUFparaUF(d.cUF) + QStringLiteral("   MUNICÍPIO: ") + QString::number(d.cMun);
        break;
    case TDODaTipoEvento::teInclusaoCondutor:
        detalhe = QStringLiteral("CONDUTOR: ") + d.xNome + QStringLiteral("   CPF: ") + d.CPF;
        break;
    default: break;
    }
    if (!detalhe.isEmpty()) {
        TReportBand* bd = r->AddBand(TReportBandKind::btDetail, 24);
        Memo(bd, 4, 4, kDAMDFeLargura - 8, 16, DAMDFeFonte(10))->Text = detalhe;
    }
    r->Prepare();
    return r;
}

TMDFe* TDODaMDFeDAMDFeRL::ManifestoDaChave(const QString& chave) const
{
    TDODaMDFe& c = Componente();
    for (int i = 0; i < c.Manifestos->Count(); ++i)
        if (c.Manifestos->GetItem(i)->NumID() == chave) return c.Manifestos->GetItem(i)->MDFe.get();
    return nullptr;
}

void TDODaMDFeDAMDFeRL::ImprimirDAMDFe(TMDFe* mdfe)
{
    std::vector<std::unique_ptr<TReport>> relatorios;
    if (mdfe) {
        relatorios.push_back(MontarDAMDFe(*mdfe));
    } else {
        TDODaMDFe& c = Componente();
        for (int i = 0; i < c.Manifestos->Count(); ++i) relatorios.push_back(MontarDAMDFe(*c.Manifestos->GetItem(i)->MDFe));
    }
    if (relatorios.empty()) return;
    std::vector<const TReport*> job;
    for (const auto& r : relatorios) job.push_back(r.get());
    TDFeReportFortes::EnviarImpressao(job, *this, QStringLiteral("DAMDFe"));
}

void TDODaMDFeDAMDFeRL::ImprimirDAMDFePDF(TMDFe* mdfe)
{
    SetArquivoPDF(QString());
    std::vector<TMDFe*> lista;
    if (mdfe) {
        lista.push_back(mdfe);
    } else {
        TDODaMDFe& c = Componente();
        for (int i = 0; i < c.Manifestos->Count(); ++i) lista.push_back(c.Manifestos->GetItem(i)->MDFe.get());
    }
    for (TMDFe* m : lista) {
        const QString arquivo = DefinirNomeArquivo(PathPDF(), ChaveSemPrefixo(m->infMDFe->Id) + QStringLiteral("-mdfe.pdf"),
                                                   NomeDocumento(), QStringLiteral("pdf"));
        std::unique_ptr<TReport> r = MontarDAMDFe(*m);
        TDFeFiltroPDF filtro = DAMDFeFiltro(*this, r->Title);
        TDFeReportFortes::ExportarPDF(filtro, *this, arquivo);
        TDFeReportFortes::GravarPDF(*r, filtro);
        SetArquivoPDF(filtro.FileName);
    }
}

void TDODaMDFeDAMDFeRL::ImprimirDAMDFePDF(QIODevice* stream, TMDFe* mdfe)
{
    if (!stream) throw EDODaMDFeException(QStringLiteral("AStream precisa estar definido"));
    std::vector<TMDFe*> lista;
    if (mdfe) {
        lista.push_back(mdfe);
    } else {
        TDODaMDFe& c = Componente();
        for (int i = 0; i < c.Manifestos->Count(); ++i) lista.push_back(c.Manifestos->GetItem(i)->MDFe.get());
    }
    for (TMDFe* m : lista) {
        stream->seek(0);
        if (auto* arquivo = qobject_cast<QFileDevice*>(stream)) arquivo->resize(0);
        std::unique_ptr<TReport> r = MontarDAMDFe(*m);
        TDFeReportFortes::GravarPDF(*r, DAMDFeFiltro(*this, r->Title), *stream);
    }
}

void TDODaMDFeDAMDFeRL::ImprimirEVENTO(TMDFe* mdfe)
{
    TDODaMDFe& c = Componente();
    for (const TInfEventoCollectionItem* item : *c.EventoMDFe->Evento) {
        TMDFe* m = mdfe ? mdfe : ManifestoDaChave(item->InfEvento->chMDFe);
        std::unique_ptr<TReport> r = MontarEvento(*item, m);
        TDFeReportFortes::EnviarImpressao({r.get()}, *this, QStringLiteral("DAMDFe"));
    }
}

void TDODaMDFeDAMDFeRL::ImprimirEVENTOPDF(TMDFe* mdfe)
{
    SetArquivoPDF(QString());
    TDODaMDFe& c = Componente();
    for (const TInfEventoCollectionItem* item : *c.EventoMDFe->Evento) {
        // The manifest of the event: its key without the prefix, as the file names are made.
        TMDFe* m = mdfe ? mdfe : ManifestoDaChave(ChaveSemPrefixo(item->InfEvento->chMDFe));
        const QString arquivo = DefinirNomeArquivo(
            PathPDF(), ChaveSemPrefixo(item->InfEvento->Id) + QStringLiteral("-procEventoMDFe.pdf"), NomeDocumento(),
            QStringLiteral("pdf"));
        std::unique_ptr<TReport> r = MontarEvento(*item, m);
        TDFeFiltroPDF filtro = DAMDFeFiltro(*this, r->Title);
        TDFeReportFortes::ExportarPDF(filtro, *this, arquivo);
        TDFeReportFortes::GravarPDF(*r, filtro);
        AdicionarArquivoPDF(filtro.FileName);
    }
}

void TDODaMDFeDAMDFeRL::ImprimirEVENTOPDF(QIODevice* stream, TMDFe* mdfe)
{
    if (!stream) throw EDODaMDFeException(QStringLiteral("AStream precisa estar definido"));
    TDODaMDFe& c = Componente();
    for (const TInfEventoCollectionItem* item : *c.EventoMDFe->Evento) {
        TMDFe* m = mdfe ? mdfe : ManifestoDaChave(ChaveSemPrefixo(item->InfEvento->chMDFe));
        std::unique_ptr<TReport> r = MontarEvento(*item, m);
        TDFeReportFortes::GravarPDF(*r, DAMDFeFiltro(*this, r->Title), *stream);
    }
}

} // namespace doda::mdfe
