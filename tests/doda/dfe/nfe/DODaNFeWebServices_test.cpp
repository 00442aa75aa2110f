// The NF-e web services end to end against a local tax authority: HTTPS on 127.0.0.1 demanding the
// client certificate of the test PKI, answering each service from small answer fixtures (the
// document's key and digest taken from the request, as the authority would echo them).
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

#include "NFeComponenteComum.h"
#include "doda/dfe/base/DODaDFeDistribuicao.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "platform/net/NetLimites.h"
#include "doda/dfe/nfe/DODaDFeDANFeReport.h"
#include "doda/dfe/nfe/DODaNFeWebServices.h"
#include "support/local_server.h"
#include "support/net_servers.h"
#include "support/required.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTimeZone>

#include <deque>
#include <map>
#include <mutex>

using namespace doda;
using namespace nfecomp;

namespace {

// The local authority: one queue of answers per path; the last answer of a queue repeats.
class Autoridade : public testsupport::LocalHttpsServer {
public:
    Autoridade(const QString& crt, const QString& key, const QString& ca) : LocalHttpsServer(crt, key, ca)
    {
        server().Post(R"(.*)", [this](const httplib::Request& req, httplib::Response& res) {
            std::string corpo;
            {
                std::lock_guard<std::mutex> g(FLock);
                auto& fila = FRespostas[req.path];
                if (!fila.empty()) {
                    corpo = fila.front();
                    if (fila.size() > 1) fila.pop_front();
                }
            }
            // The key and digest of the last document seen (a receipt query carries neither).
            const QString pedido = QString::fromStdString(req.body);
            QString texto = QString::fromStdString(corpo);
            auto m = QRegularExpression(QStringLiteral("Id=\"NFe(\\d{44})\"")).match(pedido);
            if (!m.hasMatch()) m = QRegularExpression(QStringLiteral("<chNFe>(\\d{44})</chNFe>")).match(pedido);
            const auto d = QRegularExpression(QStringLiteral("<DigestValue>([^<]*)</DigestValue>")).match(pedido);
            {
                std::lock_guard<std::mutex> g(FLock);
                if (m.hasMatch()) FChave = m.captured(1);
                if (d.hasMatch()) FDigest = d.captured(1);
                texto.replace(QStringLiteral("{CHAVE}"), FChave);
                texto.replace(QStringLiteral("{DIGEST}"), FDigest);
            }
            const QString elemento = req.path == "/csc" ? QStringLiteral("admCscNFCeResult") : QStringLiteral("nfeResultMsg");
            const QString envelope =
                QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                               "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><") +
                elemento + QStringLiteral(" xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/Servico\">") + texto +
                QStringLiteral("</") + elemento + QStringLiteral("></soap:Body></soap:Envelope>");
            res.set_content(envelope.toStdString(), "application/soap+xml; charset=utf-8");
        });
    }
    ~Autoridade() { Stop(); }
    void Responder(const std::string& caminho, const QStringList& corpos)
    {
        std::lock_guard<std::mutex> g(FLock);
        auto& fila = FRespostas[caminho];
        fila.clear();
        for (const QString& c : corpos) fila.push_back(c.toStdString());
    }
    std::vector<testsupport::RecordedRequest> Para(const std::string& caminho) const
    {
        std::vector<testsupport::RecordedRequest> r;
        for (auto& q : Requests())
            if (q.path == caminho) r.push_back(q);
        return r;
    }

private:
    std::mutex FLock;
    std::map<std::string, std::deque<std::string>> FRespostas;
    QString FChave, FDigest;
};

QString Fx(const QString& nome, const std::vector<std::pair<QString, QString>>& trocas = {})
{
    QString t = Fixture(QStringLiteral("ws/") + nome);
    for (const auto& [de, para] : trocas) t.replace(de, para);
    return t;
}

QString Protocolo(const QString& arquivo, int cStat, const QString& motivo)
{
    return Fx(arquivo, {{QStringLiteral("{CSTAT}"), QString::number(cStat)}, {QStringLiteral("{XMOTIVO}"), motivo}});
}

const testpki::ServerCert& CertServidor()
{
    static const testpki::ServerCert c = testpki::MakeServerCert(nfeescrita::Pki::Instancia().ca, QStringLiteral("127.0.0.1"));
    return c;
}

struct ServicosNFe : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<Autoridade> srv;
    std::unique_ptr<testsupport::SilentServer> mudo;
    TDODaNFe nfe;
    QString docs;

    void SetUp() override
    {
        ASSERT_FALSE(Schemas().isEmpty()) << "the schemas of install/Schemas are missing";
        const QString ca = nfeescrita::Pki::Instancia().ca.WritePem(dir.path());
        CertServidor().WritePem(dir.path());
        srv = std::make_unique<Autoridade>(CertServidor().CertPath(dir.path()), CertServidor().KeyPath(dir.path()), ca);
        ASSERT_GT(srv->port, 0);
        mudo = std::make_unique<testsupport::SilentServer>();
        Configurar(nfe, dir.path(), Tabela({}));
        nfe.SSL().SetCABundle(ca);
        nfe.Configuracoes().WebServices().SetTimeOut(3000);
        docs = dir.filePath(QStringLiteral("Docs"));
    }
    QString Base() const { return srv->Url(QString()); }
    QString Tabela(std::vector<std::pair<QString, QString>> antes)
    {
        antes.emplace_back(QStringLiteral("{SILENCIOSO}"), QStringLiteral("https://127.0.0.1:%1").arg(mudo->port));
        antes.emplace_back(QStringLiteral("{BASE}"), Base());
        return TabelaServicos(dir.path(), antes);
    }
    void TrocarTabela(const QString& arquivo)
    {
        nfe.Configuracoes().WebServices().Params.clear();
        nfe.Configuracoes().Arquivos().SetIniServicos(arquivo);
        nfe.CarregarIniServicos(false);
    }
    NotaFiscal* Nova(int modelo, int numero = 123)
    {
        NotaFiscal* n = nfe.Documentos->Add();
        nfeescrita::PreencherNFe(*n->NFe, modelo);
        n->NFe->ide->nNF = numero;
        return n;
    }
    void ModeloNFe() { nfe.Configuracoes().Geral().SetModeloDF(TdfeModeloDF::moNFe); }
    static QString Acao(const testsupport::RecordedRequest& r) { return QString::fromStdString(r.Header("Content-Type")); }
    bool Existe(const QString& nome) const { return QFile::exists(docs + u'/' + nome); }
    QString Ler(const QString& arquivo) const
    {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

} // namespace

// ---- status ---------------------------------------------------------------------------------------------

TEST_F(ServicosNFe, StatusAnswersAndTheLayout400Envelope)
{
    TNFeStatusServico& s = *nfe.Servicos->StatusServico;
    srv->Responder("/status", {Fx(QStringLiteral("status-107.xml"))});
    EXPECT_TRUE(s.ExecutarChamada()) << s.Mensagem.toStdString();
    EXPECT_EQ(s.cStat, 107);
    EXPECT_EQ(s.tMed, 1);
    const auto pedidos = srv->Para("/status");
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].body.find("Header"), std::string::npos) << "layout 4.00 sends no SOAP header";
    EXPECT_EQ(s.ElementoCabecalho, QStringLiteral("nfeCabecMsg")) << "restored after the call";
    EXPECT_TRUE(Acao(pedidos[0]).contains(
        QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4/nfeStatusServicoNF")))
        << Acao(pedidos[0]).toStdString();
    EXPECT_FALSE(pedidos[0].clientCommonName.empty()) << "the client certificate was presented";
    EXPECT_EQ(nfe.Status(), 0);

    srv->Responder("/status", {Fx(QStringLiteral("status-108.xml"))});
    EXPECT_FALSE(s.ExecutarChamada());
    EXPECT_EQ(s.Mensagem, QStringLiteral("Serviço Paralisado Momentaneamente (curto prazo)\r\nManutenção programada"));

    // A table that names the SOAP action is used unchanged.
    ModeloNFe();
    nfe.Configuracoes().WebServices().SetUF(QStringLiteral("BA"));
    srv->Responder("/status", {Fx(QStringLiteral("status-107.xml"))});
    EXPECT_TRUE(s.ExecutarChamada());
    EXPECT_TRUE(Acao(srv->Para("/status").back()).contains(QStringLiteral("http://acao.da.tabela/NFeStatusServico4/nfeStatusServicoNF")));
}

// ---- batch submission ------------------------------------------------------------------------------------

TEST_F(ServicosNFe, NfceSaleEndToEnd)
{
    NotaFiscal* n = Nova(65);
    srv->Responder("/autorizacao", {Protocolo(QStringLiteral("lote-sincrono-104.xml"), 100, QStringLiteral("Autorizado o uso da NF-e"))});
    ASSERT_TRUE(nfe.Enviar(QStringLiteral("1"), false, true));

    const QString assinado = n->XMLAssinado;
    const qsizetype fimInf = assinado.indexOf(QLatin1String("</infNFe>"));
    EXPECT_EQ(assinado.indexOf(QLatin1String("<infNFeSupl>")), fimInf + 9) << "the QR group follows infNFe";
    EXPECT_TRUE(n->NFe->infNFeSupl->qrCode.startsWith(Base() + QStringLiteral("/qrcode?p=") + n->NumID() + QStringLiteral("|2|2|")));
    QString erro;
    EXPECT_TRUE(nfe.SSL().Validar(assinado, Schemas() + QStringLiteral("/nfe_v4.00.xsd"), erro)) << erro.toStdString();
    if (nfeescrita::XmlsecInstalado() || OrdavoUnderCi()) {
        QString saida;
        EXPECT_TRUE(nfeescrita::XmlsecAceita(assinado, saida)) << saida.toStdString();
    }

    const auto pedido = srv->Para("/autorizacao");
    ASSERT_EQ(pedido.size(), 1u);
    EXPECT_NE(pedido[0].body.find("<indSinc>1</indSinc>"), std::string::npos);
    EXPECT_EQ(n->cStat(), 100);
    const QString arquivo = docs + u'/' + n->NumID() + QStringLiteral("-nfe.xml");
    const QString proc = Ler(arquivo);
    EXPECT_TRUE(proc.contains(QStringLiteral("<nfeProc"))) << arquivo.toStdString();
    EXPECT_TRUE(nfe.SSL().Validar(proc, Schemas() + QStringLiteral("/procNFe_v4.00.xsd"), erro)) << erro.toStdString();
}

// A print component that notes what the NF-e component asks it to print.
class DANFEGravador : public TDODaDFeDANFeReport {
public:
    std::vector<TNFe*> Impressas;
    void ImprimirDANFE(TNFe* nfe) override { Impressas.push_back(nfe); }
};

TEST_F(ServicosNFe, SendingWithPrintingPrintsEachConfirmedDocumentOnce)
{
    DANFEGravador danfe;
    nfe.SetDANFE(&danfe);
    EXPECT_EQ(danfe.DODaNFe(), &nfe);
    NotaFiscal* n = Nova(65);
    srv->Responder("/autorizacao", {Protocolo(QStringLiteral("lote-sincrono-104.xml"), 100, QStringLiteral("Autorizado o uso da NF-e"))});
    ASSERT_TRUE(nfe.Enviar(QStringLiteral("1"), true, true));
    EXPECT_EQ(danfe.Impressas, std::vector<TNFe*>{n->NFe.get()});

    danfe.Impressas.clear();
    nfe.Documentos->Clear();
    Nova(65, 124);
    ASSERT_TRUE(nfe.Enviar(QStringLiteral("2"), false, true));
    EXPECT_TRUE(danfe.Impressas.empty()) << "printing off";

    // a rejected document is not printed, even when the error is handled
    nfe.Documentos->Clear();
    Nova(65, 125);
    srv->Responder("/autorizacao", {Fx(QStringLiteral("lote-204.xml"))});
    nfe.OnGerarLog = [](const QString&, bool& tratado) { tratado = true; };
    EXPECT_FALSE(nfe.Enviar(QStringLiteral("3"), true, true));
    EXPECT_TRUE(danfe.Impressas.empty());
}

TEST_F(ServicosNFe, XmlsecAcceptsTheSignedNfce)
{
    ORDAVO_REQUIRE(nfeescrita::XmlsecInstalado(), "xmlsec1 not installed");
    NotaFiscal* n = Nova(65);
    n->Assinar();
    QString saida;
    EXPECT_TRUE(nfeescrita::XmlsecAceita(n->XMLAssinado, saida)) << saida.toStdString();
}

TEST_F(ServicosNFe, BatchSizeLimits)
{
    Nova(65, 1);
    Nova(65, 2);
    ESPERA_ERRO(EDODaDFeException, nfe.Enviar(QStringLiteral("1"), false, true),
                "ERRO: Conjunto de NFC-e transmitidas (máximo de 1 NFC-e) excedido. Quantidade atual: 2");
    EXPECT_TRUE(srv->Para("/autorizacao").empty());

    nfe.Documentos->Clear();
    ModeloNFe();
    for (int i = 1; i <= 51; ++i) Nova(55, i);
    ESPERA_ERRO(EDODaDFeException, nfe.Enviar(QStringLiteral("1"), false, false),
                "Conjunto de NF-e transmitidas (máximo de 50 NF-e) excedido. Quantidade atual: 51");
    EXPECT_TRUE(nfe.Documentos->GetItem(0)->XMLAssinado.isEmpty()) << "stopped before signing";
}

TEST_F(ServicosNFe, RejectedBatchIsAnErrorAndAHandledErrorIsNoSuccess)
{
    Nova(65);
    srv->Responder("/autorizacao", {Fx(QStringLiteral("lote-204.xml"))});
    ESPERA_ERRO(EDODaDFeException, nfe.Enviar(QStringLiteral("1"), false, true), "Rejeição: Duplicidade de NF-e");

    QStringList log;
    nfe.OnGerarLog = [&log](const QString& linha, bool& tratado) {
        log << linha;
        tratado = linha.startsWith(QStringLiteral("ERRO: "));
    };
    EXPECT_FALSE(nfe.Enviar(QStringLiteral("2"), false, true));
    EXPECT_TRUE(log.join(u'\n').contains(QStringLiteral("ERRO: Rejeição: Duplicidade de NF-e")));
}

TEST_F(ServicosNFe, AsynchronousBatchIsPolledWithItsReceipt)
{
    ModeloNFe();
    nfe.Configuracoes().WebServices().SetTentativas(3);
    NotaFiscal* n = Nova(55);
    srv->Responder("/autorizacao", {Fx(QStringLiteral("lote-103.xml"))});
    srv->Responder("/retautorizacao", {Fx(QStringLiteral("recibo-105.xml")),
                                       Protocolo(QStringLiteral("recibo-104.xml"), 100, QStringLiteral("Autorizado o uso da NF-e"))});
    ASSERT_TRUE(nfe.Enviar(QStringLiteral("15"), false, false));
    const auto polls = srv->Para("/retautorizacao");
    ASSERT_EQ(polls.size(), 2u);
    for (const auto& p : polls) EXPECT_NE(p.body.find("<nRec>351000000000001</nRec>"), std::string::npos);
    EXPECT_NE(srv->Para("/autorizacao")[0].body.find("<indSinc>0</indSinc>"), std::string::npos);
    EXPECT_TRUE(n->Confirmada());
    EXPECT_TRUE(Ler(docs + u'/' + n->NumID() + QStringLiteral("-nfe.xml")).contains(QStringLiteral("<nfeProc")));
    EXPECT_TRUE(Existe(QStringLiteral("15-env-lot.xml")));
    EXPECT_TRUE(Existe(QStringLiteral("15-rec.xml")));

    // The next batch starts from a new answer: the protocol this one gave stays with the document.
    const QString protocolo = n->NFe->protNFe->nProt;
    ASSERT_FALSE(protocolo.isEmpty());
    nfe.Servicos->RetRecepcao->Limpar();
    EXPECT_EQ(n->NFe->protNFe->nProt, protocolo);
    EXPECT_EQ(n->NFe->protNFe->cStat, 100);
    EXPECT_TRUE(n->Confirmada());
}

TEST_F(ServicosNFe, PollingAttempts)
{
    ModeloNFe();
    Nova(55);
    srv->Responder("/autorizacao", {Fx(QStringLiteral("lote-103.xml"))});
    srv->Responder("/retautorizacao", {Fx(QStringLiteral("recibo-105.xml"))});
    nfe.Configuracoes().WebServices().SetTentativas(1);
    ESPERA_ERRO(EDODaDFeException, nfe.Enviar(QStringLiteral("1"), false, false), "Lote em processamento");
    EXPECT_EQ(srv->Para("/retautorizacao").size(), 2u);

    nfe.Configuracoes().WebServices().SetTentativas(0);
    EXPECT_EQ(nfe.Configuracoes().WebServices().Tentativas(), 5);
    ESPERA_ERRO(EDODaDFeException, nfe.Enviar(QStringLiteral("2"), false, false), "Lote em processamento");
    EXPECT_EQ(srv->Para("/retautorizacao").size(), 2u + 6u);
}

TEST_F(ServicosNFe, UnconfirmedAndDeniedDocuments)
{
    ModeloNFe();
    NotaFiscal* n = Nova(55);
    srv->Responder("/autorizacao", {Fx(QStringLiteral("lote-103.xml"))});
    srv->Responder("/retautorizacao", {Fx(QStringLiteral("recibo-104-vazio.xml"))});
    ESPERA_ERRO(EDODaDFeException, nfe.Enviar(QStringLiteral("1"), false, false), "Nota(s) não confirmadas:\r\n123->0-\r\n");
    EXPECT_EQ(nfe.Servicos->RetRecepcao->Mensagem, QStringLiteral("Nota(s) não confirmadas:\r\n123->0-\r\n"));

    srv->Responder("/retautorizacao", {Protocolo(QStringLiteral("recibo-104.xml"), 110, QStringLiteral("Uso Denegado"))});
    ESPERA_ERRO(EDODaDFeException, nfe.Enviar(QStringLiteral("2"), false, false), "123->110-Uso Denegado");
    EXPECT_EQ(n->cStat(), 110);
    EXPECT_FALSE(n->Confirmada());
    EXPECT_FALSE(n->XMLOriginal.contains(QStringLiteral("nfeProc"))) << "a denied document gets no processed XML";
    const QString salvo = Ler(docs + u'/' + n->NumID() + QStringLiteral("-nfe.xml"));
    EXPECT_TRUE(salvo.contains(QStringLiteral("<Signature")));
    EXPECT_FALSE(salvo.contains(QStringLiteral("nfeProc")));
}

TEST_F(ServicosNFe, TimeOutThenOfflineContingency)
{
    TrocarTabela(Tabela({{QStringLiteral("{BASE}/autorizacao"), QStringLiteral("{SILENCIOSO}/autorizacao")}}));
    // a time-out under the floor waits the floor, never for ever
    nfe.Configuracoes().WebServices().SetTimeOut(300);
    NotaFiscal* n = Nova(65);
    QElapsedTimer t;
    t.start();
    ESPERA_ERRO(EDODaDFeExceptionTimeOut, nfe.Enviar(QStringLiteral("1"), false, true), "Connection Time Out");
    EXPECT_LT(t.elapsed(), platform::cSSLTimeOutMinimo + 15000);  // margin for signing and a busy machine

    TIde& ide = *n->NFe->ide;
    ide.tpEmis = TDODaTipoEmissao::teOffLine;
    ide.dhCont = QDateTime(QDate(2026, 12, 17), QTime(10, 30, 0));
    ide.xJust = QStringLiteral("SEM COMUNICACAO COM A SEFAZ AUTORIZADORA");
    n->Assinar();
    n->Validar();
    EXPECT_EQ(TipoEmissaoDaChave(n->NumID()), 9);
    const QString digest = QString::fromLatin1(n->NFe->Signature->DigestValue.toLatin1().toHex());
    EXPECT_TRUE(n->NFe->infNFeSupl->qrCode.contains(QStringLiteral("|2|2|17|21.00|") + digest + u'|'))
        << n->NFe->infNFeSupl->qrCode.toStdString();
}

// ---- events ---------------------------------------------------------------------------------------------

namespace {
QString ChaveNFe(int numero)
{
    return MontarChaveAcesso(35, QDateTime(QDate(2026, 12, 17), QTime(10, 0)), QStringLiteral("11222333000181"), 55, 1, numero,
                             1, 12345678);
}
void Evento(TDODaNFe& nfe, TDODaTipoEvento tipo, const QString& chave)
{
    TInfEvento& e = *nfe.LoteEventos->Evento->New()->InfEvento;
    e.tpEvento = tipo;
    e.chNFe = chave;
    e.CNPJ = QStringLiteral("11222333000181");
    e.dhEvento = QDateTime(QDate(2026, 12, 17), QTime(11, 0), QTimeZone(-3 * 3600));
    e.nSeqEvento = 1;
    e.verEvento = QStringLiteral("1.00");
    e.detEvento->xCorrecao = QStringLiteral("Correcao do endereco de entrega do destinatario");
}
} // namespace

TEST_F(ServicosNFe, EventsAreRoutedSignedSentAndStored)
{
    ModeloNFe();
    nfe.Configuracoes().Arquivos().SalvarEvento = true;
    nfe.Configuracoes().Geral().FormaEmissao = TDODaTipoEmissao::teSVCRS;
    Evento(nfe, TDODaTipoEvento::teCCe, ChaveNFe(5));
    srv->Responder("/svcrs/evento", {Fx(QStringLiteral("evento-128.xml"), {{QStringLiteral("{CSTAT}"), QStringLiteral("135")},
                                                                          {QStringLiteral("{XMOTIVO}"), QStringLiteral("Evento registrado")},
                                                                          {QStringLiteral("{TPEVENTO}"), QStringLiteral("110110")}})});
    ASSERT_TRUE(nfe.TransmitirEventos(1)) << nfe.Servicos->EnvEvento->Mensagem.toStdString();
    ASSERT_EQ(srv->Para("/svcrs/evento").size(), 1u);
    const TInfEventoCollectionItem& item = *nfe.LoteEventos->Evento->GetItem(0);
    const QString id = item.InfEvento->Id;
    EXPECT_EQ(id, QStringLiteral("ID110110") + ChaveNFe(5) + QStringLiteral("01"));
    EXPECT_EQ(item.RetInfEvento->cStat, 135);
    EXPECT_TRUE(item.RetInfEvento->NomeArquivo.endsWith(u'/' + id.mid(2) + QStringLiteral("-procEventoNFe.xml")));
    const QString proc = Ler(item.RetInfEvento->NomeArquivo);
    EXPECT_TRUE(proc.contains(QStringLiteral("<procEventoNFe versao=\"1.00\"")));
    QString erro;
    EXPECT_TRUE(nfe.SSL().Validar(proc, Schemas() + QStringLiteral("/procEventoNFe_v1.00.xsd"), erro)) << erro.toStdString();
    EXPECT_TRUE(Existe(QStringLiteral("1-ped-eve.xml")));

    // Recipient manifestation first: the national environment; 573 stores nothing.
    nfe.LoteEventos->Evento->Clear();
    nfe.Configuracoes().Geral().FormaEmissao = TDODaTipoEmissao::teNormal;
    Evento(nfe, TDODaTipoEvento::teManifDestCiencia, ChaveNFe(6));
    srv->Responder("/an/evento", {Fx(QStringLiteral("evento-128.xml"), {{QStringLiteral("{CSTAT}"), QStringLiteral("573")},
                                                                       {QStringLiteral("{XMOTIVO}"), QStringLiteral("Rejeicao: Duplicidade de evento")},
                                                                       {QStringLiteral("{TPEVENTO}"), QStringLiteral("210210")}})});
    ASSERT_TRUE(nfe.TransmitirEventos(2)) << nfe.Servicos->EnvEvento->Mensagem.toStdString();
    ASSERT_EQ(srv->Para("/an/evento").size(), 1u);
    const TInfEventoCollectionItem& manif = *nfe.LoteEventos->Evento->GetItem(0);
    EXPECT_EQ(manif.RetInfEvento->cStat, 573);
    EXPECT_TRUE(manif.RetInfEvento->NomeArquivo.isEmpty());
    EXPECT_TRUE(manif.RetInfEvento->XML.isEmpty());
}

TEST_F(ServicosNFe, EachEventIsCheckedAgainstTheSchemaOfItsOwnType)
{
    // A correction letter and a cancellation in one batch: checking the letter's details against
    // the cancellation's schema (the type of the last event) would refuse a valid batch.
    ModeloNFe();
    Evento(nfe, TDODaTipoEvento::teCCe, ChaveNFe(5));
    Evento(nfe, TDODaTipoEvento::teCancelamento, ChaveNFe(6));
    TDetEvento& canc = *nfe.LoteEventos->Evento->GetItem(1)->InfEvento->detEvento;
    canc.nProt = QStringLiteral("135260000000001");
    canc.xJust = QStringLiteral("Cancelamento por erro de digitacao");
    srv->Responder("/sp/evento", {Fx(QStringLiteral("evento-128.xml"), {{QStringLiteral("{CSTAT}"), QStringLiteral("135")},
                                                                       {QStringLiteral("{XMOTIVO}"), QStringLiteral("Evento registrado")},
                                                                       {QStringLiteral("{TPEVENTO}"), QStringLiteral("110111")}})});
    EXPECT_TRUE(nfe.TransmitirEventos(3)) << nfe.Servicos->EnvEvento->Mensagem.toStdString();
    EXPECT_EQ(srv->Para("/sp/evento").size(), 1u);

    // A detail that breaks its own schema is refused before anything is sent.
    nfe.LoteEventos->Evento->GetItem(0)->InfEvento->detEvento->xCorrecao = QStringLiteral("curta");
    ESPERA_ERRO(EDODaNFeException, nfe.TransmitirEventos(4), "Falha na validação dos dados do Evento: ");
    EXPECT_EQ(srv->Para("/sp/evento").size(), 1u);
}

TEST_F(ServicosNFe, SecretsStayOutOfLogsAndSavedFiles)
{
    QStringList log;
    nfe.OnGerarLog = [&log](const QString& linha, bool&) { log << linha; };
    nfe.Configuracoes().WebServices().Salvar = true; // the envelopes too
    Nova(65);
    srv->Responder("/autorizacao", {Protocolo(QStringLiteral("lote-sincrono-104.xml"), 100, QStringLiteral("Autorizado o uso da NF-e"))});
    ASSERT_TRUE(nfe.Enviar(QStringLiteral("1"), false, true));
    const QString csc = nfe.Configuracoes().Geral().CSC();
    EXPECT_FALSE(log.join(u'\n').contains(csc));
    QStringList salvos;
    for (const QFileInfo& f : QDir(docs).entryInfoList(QDir::Files)) {
        salvos << f.fileName();
        EXPECT_FALSE(Ler(f.filePath()).contains(csc)) << f.fileName().toStdString();
    }
    EXPECT_TRUE(salvos.contains(QStringLiteral("1-env-lot-soap.xml"))) << salvos.join(u' ').toStdString();
}

TEST_F(ServicosNFe, EventForAKeyThatIsNotLoaded)
{
    ModeloNFe();
    NotaFiscal* n = Nova(55);
    n->GerarXML();
    Evento(nfe, TDODaTipoEvento::teCancelamento, ChaveNFe(9));
    ESPERA_ERRO(EDODaDFeException, nfe.TransmitirEventos(1),
                "Não existe NFe com a chave [" + ChaveNFe(9).toStdString() + "] carregada");

    nfe.OnGerarLog = [](const QString& linha, bool& tratado) { tratado = linha.startsWith(QStringLiteral("ERRO: ")); };
    EXPECT_FALSE(nfe.TransmitirEventos(1)) << "a handled error sends nothing and is no success";
    EXPECT_TRUE(srv->Para("/sp/evento").empty());
}

// ---- voiding ---------------------------------------------------------------------------------------------

TEST_F(ServicosNFe, NumberVoiding)
{
    ModeloNFe();
    TNFeInutilizacao& inu = *nfe.Servicos->Inutilizacao;
    inu.Modelo = 57;
    ESPERA_ERRO(EDODaNFeException, inu.ExecutarChamada(), "Modelo Inválido: 57");
    ESPERA_ERRO(EDODaDFeException, inu.SetJustificativa(QStringLiteral("  quatorze char  ")), "no minimo 15 caracteres");
    inu.SetJustificativa(QStringLiteral("quinze caracter"));
    EXPECT_EQ(inu.Justificativa(), QStringLiteral("quinze caracter"));
    ESPERA_ERRO(EDODaNFeException,
                nfe.InutilizarNumeracao(QStringLiteral("11.222.333/0001-82"), QStringLiteral("Numeracao pulada por falha"), 26, 1, 10, 12),
                "CNPJ: 11222333000182, inválido.");

    srv->Responder("/inutilizacao", {Protocolo(QStringLiteral("inut.xml"), 563, QStringLiteral("Rejeicao: Ja existe pedido de inutilizacao"))});
    ESPERA_ERRO(EDODaDFeException,
                nfe.InutilizarNumeracao(QStringLiteral("11.222.333/0001-81"), QStringLiteral("Numeracao pulada por falha"), 26, 1, 10, 12),
                "Ja existe pedido de inutilizacao");
    EXPECT_TRUE(inu.NomeArquivo.endsWith(QStringLiteral("-procInutNFe.xml")));
    EXPECT_TRUE(Ler(inu.NomeArquivo).contains(QStringLiteral("<ProcInutNFe versao=\"4.00\"")));
    EXPECT_NE(srv->Para("/inutilizacao")[0].body.find("<Signature"), std::string::npos);

    srv->Responder("/inutilizacao", {Protocolo(QStringLiteral("inut.xml"), 102, QStringLiteral("Inutilizacao de numero homologado"))});
    EXPECT_TRUE(nfe.InutilizarNumeracao(QStringLiteral("11222333000181"), QStringLiteral("Numeracao pulada por falha"), 26, 1, 10, 12));
}

// ---- distribution, CSC and situation ----------------------------------------------------------------------

TEST_F(ServicosNFe, DistributionSavesWhatTheAnswerCarries)
{
    ModeloNFe(); // the national environment serves the NF-e model
    nfe.Configuracoes().Arquivos().SalvarEvento = true;
    auto doc = [](const QString& schema, const QString& arquivo) -> QString {
        return QStringLiteral("<docZip NSU=\"000000000000001\" schema=\"") + schema + QStringLiteral("\">") +
               QString::fromLatin1(CompactarGZip(Fx(arquivo).toUtf8()).toBase64()) + QStringLiteral("</docZip>");
    };
    srv->Responder("/distribuicao",
                   {QStringLiteral("<retDistDFeInt versao=\"1.01\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><tpAmb>2</tpAmb>"
                                   "<verAplic>1.7</verAplic><cStat>138</cStat><xMotivo>Documento localizado</xMotivo>"
                                   "<dhResp>2026-12-17T10:00:00-03:00</dhResp><ultNSU>000000000000004</ultNSU>"
                                   "<maxNSU>000000000000004</maxNSU><loteDistDFeInt>") +
                    doc(QStringLiteral("resNFe_v1.01.xsd"), QStringLiteral("dist-resNFe.xml")) +
                    doc(QStringLiteral("procNFe_v4.00.xsd"), QStringLiteral("dist-procNFe.xml")) +
                    doc(QStringLiteral("resEvento_v1.01.xsd"), QStringLiteral("dist-resEvento.xml")) +
                    doc(QStringLiteral("procEventoNFe_v1.00.xsd"), QStringLiteral("dist-procEventoNFe.xml")) +
                    doc(QStringLiteral("resCTe_v1.00.xsd"), QStringLiteral("dist-resCTe.xml")) +
                    QStringLiteral("</loteDistDFeInt></retDistDFeInt>")});
    ASSERT_TRUE(nfe.ConsultarDistribuicaoPorNSU(35, QStringLiteral("11222333000181"), QStringLiteral("123")));
    EXPECT_NE(srv->Para("/distribuicao")[0].body.find("<consNSU><NSU>000000000000123</NSU></consNSU>"), std::string::npos);
    const QStringList lista = nfe.Servicos->DistribuicaoDFe->ListaArqs;
    ASSERT_EQ(lista.size(), 4) << lista.join(u'\n').toStdString();
    EXPECT_TRUE(lista[0].endsWith(QStringLiteral("/35261211222333000181550010000001231123456780-resNFe.xml")));
    EXPECT_TRUE(lista[1].endsWith(QStringLiteral("/35261211222333000181550010000001241123456785-nfe.xml")));
    EXPECT_TRUE(lista[2].endsWith(QStringLiteral("-resEventoNFe.xml")));
    EXPECT_TRUE(lista[3].endsWith(QStringLiteral("/1101113526121122233300018155001000000123112345678001-procEventoNFe.xml")));
    for (const QString& a : lista) EXPECT_TRUE(QFile::exists(a)) << a.toStdString();
}

TEST_F(ServicosNFe, CscAdministration)
{
    srv->Responder("/csc", {Protocolo(QStringLiteral("csc.xml"), 152, QStringLiteral("CSC Revogado"))});
    EXPECT_TRUE(nfe.AdministrarCSC(QStringLiteral("11222333"), TdfeIndOperacao::ioRevogaCSC, 1, QStringLiteral("ABC")));
    const auto pedido = srv->Para("/csc");
    ASSERT_EQ(pedido.size(), 1u);
    EXPECT_NE(pedido[0].body.find("nfeCabecMsg"), std::string::npos) << "this service keeps its SOAP header";
    srv->Responder("/csc", {Protocolo(QStringLiteral("csc.xml"), 154, QStringLiteral("Rejeicao: CSC nao encontrado"))});
    ESPERA_ERRO(EDODaDFeException, nfe.AdministrarCSC(QStringLiteral("11222333"), TdfeIndOperacao::ioRevogaCSC, 1, QStringLiteral("ABC")),
                "CSC nao encontrado");
}

TEST_F(ServicosNFe, SituationQueryReportsAFailedQuery)
{
    ModeloNFe();
    srv->Responder("/consulta", {Fx(QStringLiteral("sit-217.xml"))});
    EXPECT_FALSE(nfe.Consultar(ChaveNFe(5)));
    srv->Responder("/consulta", {Protocolo(QStringLiteral("sit-100.xml"), 100, QStringLiteral("Autorizado o uso da NF-e"))});
    EXPECT_TRUE(nfe.Consultar(ChaveNFe(5)));
    EXPECT_EQ(nfe.Servicos->Consulta->Protocolo, QStringLiteral("135260000000001"));
    ESPERA_ERRO(EDODaNFeException, nfe.Servicos->Consulta->SetNFeChave(QStringLiteral("123")), "Chave \"123\" inválida.");
}
