// The MDF-e web services end to end against a local authority: HTTPS on 127.0.0.1 demanding the
// client certificate of the test PKI, answering from small fixtures (the key and digest taken
// from the request, as the authority echoes them). The authority unpacks the manifest it gets and
// checks its signature.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

#include "MDFeTeste.h"

#include "doda/dfe/base/DODaDFeDistribuicao.h"
#include "doda/dfe/mdfe/DODaMDFeWebServices.h"
#include "support/local_server.h"

#include <QDir>
#include <QRegularExpression>

#include <deque>
#include <map>
#include <mutex>

using namespace mdfeteste;

namespace {

class AutoridadeMDFe : public testsupport::LocalHttpsServer {
public:
    AutoridadeMDFe(const QString& crt, const QString& key, const QString& ca) : LocalHttpsServer(crt, key, ca)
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
            QString pedido = QString::fromStdString(req.body);
            // The manifest travels gzip-compressed in Base64 inside mdfeDadosMsg.
            const auto dados = QRegularExpression(QStringLiteral("<mdfeDadosMsg[^>]*>([A-Za-z0-9+/=]+)</mdfeDadosMsg>")).match(pedido);
            if (dados.hasMatch()) {
                pedido = QString::fromUtf8(DescompactarGZip(QByteArray::fromBase64(dados.captured(1).toLatin1()), 4 << 20));
                std::lock_guard<std::mutex> g(FLock);
                FManifestos.push_back(pedido);
            }
            QString texto = QString::fromStdString(corpo);
            auto m = QRegularExpression(QStringLiteral("Id=\"MDFe(\\d{44})\"")).match(pedido);
            if (!m.hasMatch()) m = QRegularExpression(QStringLiteral("<chMDFe>(\\d{44})</chMDFe>")).match(pedido);
            const auto d = QRegularExpression(QStringLiteral("<DigestValue>([^<]*)</DigestValue>")).match(pedido);
            {
                std::lock_guard<std::mutex> g(FLock);
                if (m.hasMatch()) FChave = m.captured(1);
                if (d.hasMatch()) FDigest = d.captured(1);
                texto.replace(QStringLiteral("{CHAVE}"), FChave);
                texto.replace(QStringLiteral("{DIGEST}"), FDigest);
            }
            const std::map<std::string, QString> elementos = {
                {"/status", QStringLiteral("mdfeStatusServicoMDFResult")}, {"/sinc", QStringLiteral("mdfeRecepcaoResult")},
                {"/consulta", QStringLiteral("mdfeConsultaMDFResult")},   {"/evento", QStringLiteral("mdfeRecepcaoEventoResult")},
                {"/naoenc", QStringLiteral("mdfeConsNaoEncResult")},       {"/livre", QStringLiteral("qualquerResult")}};
            const auto it = elementos.find(req.path);
            const QString elemento = it == elementos.end() ? QStringLiteral("resultado") : it->second;
            const QString envelope =
                QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                               "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><") +
                elemento + QStringLiteral(" xmlns=\"http://www.portalfiscal.inf.br/mdfe/wsdl/X\">") + texto +
                QStringLiteral("</") + elemento + QStringLiteral("></soap:Body></soap:Envelope>");
            res.set_content(envelope.toStdString(), "application/soap+xml; charset=utf-8");
        });
    }
    ~AutoridadeMDFe() { Stop(); }
    void Responder(const std::string& caminho, const QString& corpo)
    {
        std::lock_guard<std::mutex> g(FLock);
        FRespostas[caminho] = {corpo.toStdString()};
    }
    std::vector<testsupport::RecordedRequest> Para(const std::string& caminho) const
    {
        std::vector<testsupport::RecordedRequest> r;
        for (auto& q : Requests())
            if (q.path == caminho) r.push_back(q);
        return r;
    }
    QStringList Manifestos()
    {
        std::lock_guard<std::mutex> g(FLock);
        return FManifestos;
    }

private:
    std::mutex FLock;
    std::map<std::string, std::deque<std::string>> FRespostas;
    QString FChave, FDigest;
    QStringList FManifestos;
};

const testpki::ServerCert& CertServidorMDFe()
{
    static const testpki::ServerCert c = testpki::MakeServerCert(Pki::Instancia().ca, QStringLiteral("127.0.0.1"));
    return c;
}

struct ServicosMDFe : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<AutoridadeMDFe> srv;
    TDODaMDFe c;
    QString docs;

    void SetUp() override
    {
        ExigirFerramentas();
        const QString ca = Pki::Instancia().ca.WritePem(dir.path());
        CertServidorMDFe().WritePem(dir.path());
        srv = std::make_unique<AutoridadeMDFe>(CertServidorMDFe().CertPath(dir.path()),
                                               CertServidorMDFe().KeyPath(dir.path()), ca);
        ASSERT_GT(srv->port, 0);
        const QString base = srv->Url(QString());
        const QString tabela =
            QStringLiteral("[MDFe_SP_H]\nUsar=MDFe_SVRS_H\n[MDFe_SVRS_H]\n") + QStringLiteral("MDFeStatusServico_3.00=%1/status\n"
                                                                                            "MDFeRecepcaoSinc_3.00=%1/sinc\n"
                                                                                            "MDFeConsultaProtocolo_3.00=%1/consulta\n"
                                                                                            "RecepcaoEvento_3.00=%1/evento\n"
                                                                                            "MDFeConsNaoEnc_3.00=%1/naoenc\n"
                                                                                            "URL-QRCode=%1/qrcode\n")
                                                                                 .arg(base);
        TConfiguracoesMDFe& conf = c.Configuracoes();
        conf.WebServices().SetUF(QStringLiteral("SP"));
        conf.WebServices().Ambiente = TDODaTipoAmbiente::taHomologacao;
        conf.WebServices().SetTimeOut(3000);
        docs = dir.filePath(QStringLiteral("Docs"));
        conf.Arquivos().SetPathSalvar(docs);
        conf.Arquivos().SetPathSchemas(PastaSchemas());
        conf.Arquivos().SetIniServicos(Gravar(dir, QStringLiteral("servicos.ini"), tabela));
        conf.Certificados().SetDadosPFX(Pki::Instancia().a1.pfx);
        conf.Certificados().SetSenha(QStringLiteral("1234"));
        c.SSL().SetCABundle(ca);
    }
    QString Fx(const QString& nome, const QString& cStat = QStringLiteral("100"))
    {
        QString t = Fixture(QStringLiteral("ws/") + nome);
        return t.replace(QStringLiteral("{CSTAT}"), cStat);
    }
};

} // namespace

TEST_F(ServicosMDFe, StatusOfTheService)
{
    mdfe::TMDFeStatusServico& s = *c.WebServices->StatusServico;
    srv->Responder("/status", Fx(QStringLiteral("status-107.xml")));
    c.Configuracoes().WebServices().AjustaAguardaConsultaRet = true;
    EXPECT_TRUE(s.ExecutarChamada()) << s.Mensagem.toStdString();
    EXPECT_EQ(s.cStat, 107);
    EXPECT_EQ(c.Configuracoes().WebServices().AguardarConsultaRet, 3000);
    const auto pedidos = srv->Para("/status");
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_FALSE(pedidos[0].clientCommonName.empty()) << "the client certificate was presented";
    EXPECT_NE(pedidos[0].body.find("<consStatServMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\">"),
              std::string::npos)
        << pedidos[0].body;
    EXPECT_NE(pedidos[0].body.find("<versaoDados>3.00</versaoDados>"), std::string::npos);
    EXPECT_EQ(c.Status(), 0);

    QString parado = Fx(QStringLiteral("status-107.xml"));
    srv->Responder("/status", parado.replace(QStringLiteral("<cStat>107</cStat>"), QStringLiteral("<cStat>108</cStat>")));
    EXPECT_FALSE(s.ExecutarChamada());
}

TEST_F(ServicosMDFe, ASynchronousSendAuthorisesAndBuildsTheProcessedManifest)
{
    TManifesto* m = c.Manifestos->Add();
    PreencherRodoviario(*m->MDFe);
    srv->Responder("/sinc", Fx(QStringLiteral("sinc-100.xml")));
    ASSERT_TRUE(c.Enviar(QStringLiteral("42"), false, true));
    EXPECT_EQ(m->MDFe->procMDFe->nProt, u"935260000000001");
    EXPECT_EQ(c.WebServices->Retorno->Protocolo, u"935260000000001");
    EXPECT_TRUE(m->XMLOriginal().contains(QStringLiteral("<mdfeProc")));
    EXPECT_TRUE(m->XMLOriginal().contains(QStringLiteral("</MDFe><protMDFe")));
    // What the authority got is the signed manifest, whole.
    const QStringList recebidos = srv->Manifestos();
    ASSERT_EQ(recebidos.size(), 1);
    QString saida;
    EXPECT_TRUE(Xmllint(recebidos[0], QStringLiteral("mdfe_v3.00.xsd"), saida)) << saida.toStdString();
    if (!QStandardPaths::findExecutable(QStringLiteral("xmlsec1")).isEmpty()) {
        EXPECT_TRUE(Xmlsec(recebidos[0], QStringLiteral("http://www.portalfiscal.inf.br/mdfe:infMDFe"), saida)) << saida.toStdString();
    }
    EXPECT_EQ(srv->Hits("/retrecepcao"), 0); // no lot query without a receipt
    EXPECT_TRUE(QFile::exists(docs + QStringLiteral("/42-env-lot.xml")) || !c.Configuracoes().Geral().Salvar);
}

TEST_F(ServicosMDFe, ARejectedAnswerRaisesAndKeepsItsValues)
{
    TManifesto* m = c.Manifestos->Add();
    PreencherRodoviario(*m->MDFe);
    srv->Responder("/sinc", Fx(QStringLiteral("sinc-100.xml"), QStringLiteral("204")));
    MDFE_ESPERA_ERRO(EDODaDFeException, c.Enviar(QStringLiteral("1"), false, true), "Autorizado o uso do MDF-e");
    EXPECT_EQ(c.WebServices->Retorno->cStat, 204); // not authorised: the answer's own status
    EXPECT_TRUE(m->MDFe->procMDFe->nProt.isEmpty());
    EXPECT_EQ(c.Status(), 0);
}

TEST_F(ServicosMDFe, AnOversizedBodyIsRefusedBeforeSending)
{
    TManifesto* m = c.Manifestos->Add();
    PreencherRodoviario(*m->MDFe);
    // Random-looking text does not compress.
    QString ruido;
    quint32 x = 12345;
    for (int i = 0; i < 3200000; ++i) {
        x = x * 1103515245u + 12345u;
        ruido += QChar(u'A' + (x >> 16) % 26);
    }
    m->SetXMLOriginal(QStringLiteral("<MDFe><Signature/>") + ruido + QStringLiteral("</MDFe>"));
    c.WebServices->Enviar->Lote = QStringLiteral("1");
    MDFE_ESPERA_ERRO(EDODaDFeException, c.WebServices->Enviar->ExecutarChamada(),
                     "Tamanho do XML de Dados superior a 2048 Kbytes. Tamanho atual: ");
    EXPECT_EQ(srv->Hits("/sinc"), 0);
}

TEST_F(ServicosMDFe, ACancellationSendsOnlyItsFieldsAndSavesTheProcessedEvent)
{
    c.Configuracoes().Arquivos().SalvarEvento = true;
    c.Configuracoes().Arquivos().PathEvento = dir.filePath(QStringLiteral("Eventos"));
    TManifesto* m = c.Manifestos->Add();
    PreencherRodoviario(*m->MDFe);
    m->GerarXML();
    m->MDFe->procMDFe->nProt = QStringLiteral("935260000000001");
    TInfEvento& ev = *c.EventoMDFe->Evento->New()->InfEvento;
    ev.chMDFe = m->NumID();
    ev.dhEvento = Momento();
    ev.tpEvento = TDODaTipoEvento::teCancelamento;
    ev.detEvento->xJust = QStringLiteral("VIAGEM CANCELADA PELO CLIENTE");
    ev.detEvento->xNome = QStringLiteral("NAO DEVE IR");
    srv->Responder("/evento", Fx(QStringLiteral("evento-135.xml")));
    ASSERT_TRUE(c.EnviarEvento(7));
    EXPECT_EQ(ev.nSeqEvento, 1);
    const auto pedidos = srv->Para("/evento");
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_NE(pedidos[0].body.find("<nProt>935260000000001</nProt><xJust>VIAGEM CANCELADA PELO CLIENTE</xJust>"),
              std::string::npos);
    EXPECT_EQ(pedidos[0].body.find("NAO DEVE IR"), std::string::npos);
    const TRetInfEvento& res = *c.EventoMDFe->Evento->GetItem(0)->RetInfEvento;
    EXPECT_EQ(res.nProt, u"935260000000002");
    EXPECT_TRUE(res.NomeArquivo.endsWith(ChaveSemPrefixo(ev.Id) + QStringLiteral("-procEventoMDFe.xml"))) << res.NomeArquivo.toStdString();
    EXPECT_TRUE(QFile::exists(res.NomeArquivo));
    EXPECT_TRUE(res.XML.startsWith(QStringLiteral("<procEventoMDFe versao=\"3.00\"")));
}

TEST_F(ServicosMDFe, NotClosedManifestsOfAnIssuer)
{
    srv->Responder("/naoenc", Fx(QStringLiteral("naoenc-111.xml")));
    ASSERT_TRUE(c.ConsultarMDFeNaoEnc(QStringLiteral("12.345.678/0001-95")));
    EXPECT_EQ(c.WebServices->ConsMDFeNaoEnc->infMDFe->Count(), 2);
    const auto pedidos = srv->Para("/naoenc");
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_NE(pedidos[0].body.find("<CNPJ>12345678000195</CNPJ>"), std::string::npos) << pedidos[0].body;
}

TEST_F(ServicosMDFe, TheFreeSendNeedsAnActionAndKeepsTheCallersVersion)
{
    mdfe::TMDFeEnvioWebService& s = *c.WebServices->EnvioWebService;
    s.URLEnvio = srv->Url(QStringLiteral("/livre"));
    s.XMLEnvio = QStringLiteral("<qualquer/>");
    s.SoapAction.clear();
    MDFE_ESPERA_ERRO(EDODaDFeException, s.ExecutarChamada(), "Servico não definido para: TMDFeEnvioWebService");
    s.SoapAction = QStringLiteral("http://acao/livre");
    s.VersaoDados = QStringLiteral("9.99");
    EXPECT_TRUE(s.ExecutarChamada());
    EXPECT_NE(srv->Para("/livre").back().body.find("<versaoDados>9.99</versaoDados>"), std::string::npos);
}
