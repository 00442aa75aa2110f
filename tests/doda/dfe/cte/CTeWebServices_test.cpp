// The CT-e web services end to end against a local authority: HTTPS on 127.0.0.1 demanding the
// client certificate of the test PKI, answering from small fixtures (keys and digests taken from
// the request, as the authority echoes them). The authority unpacks what arrives compressed.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

#include "CTeComponenteComum.h"

#include "doda/dfe/base/DODaDFeDistribuicao.h"
#include "doda/dfe/base/DODaUtil.h"
#include "doda/dfe/cte/DODaCTeInut.h"
#include "support/local_server.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <deque>
#include <map>
#include <mutex>

using namespace cteteste;

namespace {

class AutoridadeCTe : public testsupport::LocalHttpsServer {
public:
    AutoridadeCTe(const QString& crt, const QString& key, const QString& ca) : LocalHttpsServer(crt, key, ca)
    {
        server().Post(R"(.*)", [this](const httplib::Request& req, httplib::Response& res) {
            std::string corpo;
            QString pedido = QString::fromStdString(req.body);
            {
                std::lock_guard<std::mutex> g(FLock);
                auto& fila = FRespostas[req.path];
                if (!fila.empty()) {
                    corpo = fila.front();
                    if (fila.size() > 1) fila.pop_front();
                }
            }
            // A single document travels gzip-compressed in Base64 inside cteDadosMsg.
            const auto dados = QRegularExpression(QStringLiteral("<cteDadosMsg[^>]*>([A-Za-z0-9+/=]+)</cteDadosMsg>")).match(pedido);
            if (dados.hasMatch())
                pedido = QString::fromUtf8(DescompactarGZip(QByteArray::fromBase64(dados.captured(1).toLatin1()), 4 << 20));
            QString texto = QString::fromStdString(corpo);
            {
                std::lock_guard<std::mutex> g(FLock);
                FDocumentos.push_back(pedido);
                QStringList chaves, digests;
                for (const auto& m : QRegularExpression(QStringLiteral("Id=\"CTe(\\d{44})\"")).globalMatch(pedido)) chaves << m.captured(1);
                for (const auto& m : QRegularExpression(QStringLiteral("<chCTe>(\\d{44})</chCTe>")).globalMatch(pedido)) chaves << m.captured(1);
                for (const auto& m : QRegularExpression(QStringLiteral("<DigestValue>([^<]*)</DigestValue>")).globalMatch(pedido))
                    digests << m.captured(1);
                if (!chaves.isEmpty()) FChaves = chaves;
                if (!digests.isEmpty()) FDigests = digests;
                for (int i = 0; i < FChaves.size(); ++i) texto.replace(QStringLiteral("{CHAVE%1}").arg(i + 1), FChaves[i]);
                for (int i = 0; i < FDigests.size(); ++i) texto.replace(QStringLiteral("{DIGEST%1}").arg(i + 1), FDigests[i]);
                if (!FChaves.isEmpty()) texto.replace(QStringLiteral("{CHAVE}"), FChaves[0]);
                if (!FDigests.isEmpty()) texto.replace(QStringLiteral("{DIGEST}"), FDigests[0]);
            }
            const std::map<std::string, QString> elementos = {
                {"/status", QStringLiteral("cteStatusServicoCTResult")}, {"/sinc", QStringLiteral("cteRecepcaoResult")},
                {"/lote", QStringLiteral("cteRecepcaoLoteResult")},      {"/recibo", QStringLiteral("cteRetRecepcaoResult")},
                {"/consulta", QStringLiteral("cteConsultaCTResult")},    {"/evento", QStringLiteral("cteRecepcaoEventoResult")},
                {"/eventoan", QStringLiteral("cteRecepcaoEventoResult")}, {"/inut", QStringLiteral("cteInutilizacaoCTResult")},
                {"/dist", QStringLiteral("cteDistDFeInteresseResult")},  {"/os", QStringLiteral("cteRecepcaoOSResult")},
                {"/cad", QStringLiteral("consultaCadastro4Result")}};
            const auto it = elementos.find(req.path);
            const QString elemento = it == elementos.end() ? QStringLiteral("resultado") : it->second;
            const QString envelope =
                QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                               "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><") +
                elemento + QStringLiteral(" xmlns=\"http://www.portalfiscal.inf.br/cte/wsdl/X\">") + texto + QStringLiteral("</") +
                elemento + QStringLiteral("></soap:Body></soap:Envelope>");
            res.set_content(envelope.toStdString(), "application/soap+xml; charset=utf-8");
        });
    }
    ~AutoridadeCTe() { Stop(); }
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
    QStringList Documentos()
    {
        std::lock_guard<std::mutex> g(FLock);
        return FDocumentos;
    }

private:
    std::mutex FLock;
    std::map<std::string, std::deque<std::string>> FRespostas;
    QStringList FChaves, FDigests;
    QStringList FDocumentos;
};

const testpki::ServerCert& CertServidorCTe()
{
    static const testpki::ServerCert c = testpki::MakeServerCert(PkiCTe::Instancia().ca, QStringLiteral("127.0.0.1"));
    return c;
}

struct ServicosCTe : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<AutoridadeCTe> srv;
    TDODaCTe c;
    std::vector<int> esperas;

    void SetUp() override
    {
        const QString ca = PkiCTe::Instancia().ca.WritePem(dir.path());
        CertServidorCTe().WritePem(dir.path());
        srv = std::make_unique<AutoridadeCTe>(CertServidorCTe().CertPath(dir.path()), CertServidorCTe().KeyPath(dir.path()), ca);
        ASSERT_GT(srv->port, 0);
        ConfigurarCTe(c, dir, srv->Url(QString()));
        c.SSL().SetCABundle(ca);
        c.WebServices->Retorno->Aguardar = [this](int ms) { esperas.push_back(ms); };
    }
    static QString Fx(const QString& nome, const QString& cStat = QString())
    {
        return FixtureCTe(QStringLiteral("ws/") + nome).replace(QStringLiteral("{CSTAT}"), cStat);
    }
    static std::string Corpo(const testsupport::RecordedRequest& r) { return r.body; }
};

} // namespace

TEST_F(ServicosCTe, StatusOfTheService)
{
    TCTeStatusServico& s = *c.WebServices->StatusServico;
    std::vector<TStatusCTe> estados;
    c.OnStatusChange = [&] { estados.push_back(c.Status()); };
    srv->Responder("/status", {Fx(QStringLiteral("status.xml"), QStringLiteral("107"))});
    c.Configuracoes().WebServices().AjustaAguardaConsultaRet = true;
    EXPECT_TRUE(s.ExecutarChamada()) << s.Mensagem.toStdString();
    EXPECT_EQ(s.cStat, 107);
    EXPECT_EQ(c.Configuracoes().WebServices().AguardarConsultaRet, 3000u);
    EXPECT_EQ(estados, (std::vector<TStatusCTe>{TStatusCTe::stCTeStatusServico, TStatusCTe::stCTeIdle}));
    auto pedidos = srv->Para("/status");
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_FALSE(pedidos[0].clientCommonName.empty()) << "the client certificate was presented";
    const std::string corpo = pedidos[0].body;
    EXPECT_EQ(corpo.find("Header"), std::string::npos) << corpo;
    EXPECT_NE(corpo.find("<consStatServCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><tpAmb>2</tpAmb><cUF>35</cUF>"),
              std::string::npos)
        << corpo;
    EXPECT_NE(pedidos[0].Header("SOAPAction").find("/wsdl/CTeStatusServicoV4/cteStatusServicoCT"), std::string::npos)
        << pedidos[0].Header("SOAPAction");

    QString saida;
    const QString pedido = RetornarConteudoEntre(QString::fromStdString(corpo), QStringLiteral("<cteDadosMsg"),
                                                 QStringLiteral("</cteDadosMsg>"));
    const QString consStat = pedido.mid(pedido.indexOf(u'>') + 1);
    EXPECT_TRUE(XmllintAceita(consStat.toUtf8(), SchemaCTe("consStatServCTe_v4.00.xsd"), saida)) << saida.toStdString();
    srv->Responder("/status", {Fx(QStringLiteral("status.xml"), QStringLiteral("108"))});
    EXPECT_FALSE(s.ExecutarChamada());
    EXPECT_EQ(s.Mensagem, QStringLiteral("Servico 108\r\nSem observacao"));

    // Layout 3.00: a header with the version and the state, and the 3.00 root without cUF.
    c.Configuracoes().Geral().VersaoDF = TVersaoCTe::ve300;
    srv->Responder("/status", {Fx(QStringLiteral("status.xml"), QStringLiteral("107"))});
    EXPECT_TRUE(s.ExecutarChamada());
    pedidos = srv->Para("/status");
    const std::string v3 = pedidos.back().body;
    EXPECT_NE(v3.find("<cteCabecMsg"), std::string::npos) << v3;
    EXPECT_NE(v3.find("<versaoDados>3.00</versaoDados><cUF>35</cUF>"), std::string::npos) << v3;
    EXPECT_NE(v3.find("<consStatServCte"), std::string::npos) << v3;
    EXPECT_EQ(v3.find("<cUF>35</cUF></consStat"), std::string::npos) << v3;
}

TEST_F(ServicosCTe, ASynchronousSendAuthorisesAndFilesTheProcessedDocument)
{
    Conhecimento* doc = NovoRodo(c);
    // The technical responsible's secret is only hashed: it reaches no request, file or log.
    c.Configuracoes().RespTec().IdCSRT = 1;
    c.Configuracoes().RespTec().CSRT = QStringLiteral("SEGREDOCSRT0123456789");
    TinfRespTec& resp = *doc->CTe->infRespTec;
    resp.CNPJ = QStringLiteral("11222333000181");
    resp.xContato = QStringLiteral("SUPORTE");
    resp.email = QStringLiteral("suporte@teste.com.br");
    resp.fone = QStringLiteral("1133334444");
    QStringList registro;
    c.OnGerarLog = [&registro](const QString& l, bool&) { registro << l; };
    srv->Responder("/sinc", {Fx(QStringLiteral("sinc.xml"), QStringLiteral("100"))});
    ASSERT_TRUE(c.EnviarLote(42, false, true));
    EXPECT_FALSE(registro.join(u'\n').contains(QStringLiteral("SEGREDOCSRT")));
    EXPECT_FALSE(srv->Documentos().join(u'\n').contains(QStringLiteral("SEGREDOCSRT")));
    EXPECT_TRUE(srv->Documentos().join(u'\n').contains(QStringLiteral("<hashCSRT>")));
    QDirIterator arquivos(dir.path(), QDir::Files, QDirIterator::Subdirectories);
    while (arquivos.hasNext()) {
        QFile f(arquivos.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_FALSE(f.readAll().contains("SEGREDOCSRT")) << f.fileName().toStdString();
    }
    EXPECT_EQ(doc->CTe->procCTe->nProt, u"135260000000001");
    EXPECT_TRUE(doc->Autorizado());
    EXPECT_TRUE(doc->XMLOriginal().contains(QStringLiteral("<cteProc")));
    EXPECT_TRUE(doc->XMLOriginal().contains(QStringLiteral("</CTe><protCTe")));
    EXPECT_TRUE(QFile::exists(doc->CaminhoCompleto())) << doc->CaminhoCompleto().toStdString();
    // What the authority got is the signed document, whole, valid and with a good signature.
    const QStringList recebidos = srv->Documentos();
    ASSERT_EQ(recebidos.size(), 1);
    EXPECT_TRUE(recebidos[0].startsWith(QStringLiteral("<CTe xmlns=\"http://www.portalfiscal.inf.br/cte\"")));
    QString saida;
    EXPECT_TRUE(XmllintAceita(recebidos[0].toUtf8(), SchemaCTe("cte_v4.00.xsd", true), saida)) << saida.toStdString();
    if (Instalado("xmlsec1")) { EXPECT_TRUE(XmlsecAceita(recebidos[0], saida)) << saida.toStdString(); }
    EXPECT_EQ(srv->Hits("/recibo"), 0);

    // 204 is a rejection: false, the reason raised, the document keeps its text.
    Conhecimento* outro = NovoRodo(c, 124);
    c.Conhecimentos->Delete(0);
    srv->Responder("/sinc", {Fx(QStringLiteral("sinc.xml"), QStringLiteral("204"))});
    // The answer's own status is not a processed one, so its protocol is not read: its reason is raised.
    CTE_ESPERA_ERRO(EDODaDFeException, c.EnviarLote(43, false, true), "Lote 204");
    EXPECT_EQ(c.WebServices->Enviar->cStat, 204);
    EXPECT_FALSE(outro->XMLOriginal().contains(QStringLiteral("<cteProc")));
}

TEST_F(ServicosCTe, ABatchIsPolledUntilProcessed)
{
    c.Configuracoes().Geral().VersaoDF = TVersaoCTe::ve300;
    Conhecimento* a = NovoRodo(c, 1);
    Conhecimento* b = NovoRodo(c, 2);
    Conhecimento* d = NovoRodo(c, 3);
    for (Conhecimento* x : {a, b, d}) x->CTe->infCte->versao = 3.00;
    // The 3.00 documents are not validated against 4.00 schemas here: only the exchange counts.
    c.Conhecimentos->Assinar();
    TCTeRecepcao& env = *c.WebServices->Enviar;
    env.Lote = QStringLiteral("12");
    env.Sincrono = false;
    srv->Responder("/lote", {Fx(QStringLiteral("lote-103.xml"))});
    ASSERT_TRUE(env.ExecutarChamada()) << env.Mensagem.toStdString();
    EXPECT_EQ(env.Recibo, u"351000000000123");
    const auto lote = srv->Para("/lote");
    ASSERT_EQ(lote.size(), 1u);
    const QString corpo = QString::fromStdString(lote[0].body);
    EXPECT_TRUE(corpo.contains(QStringLiteral("<enviCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"3.00\"><idLote>12</idLote><CTe")));
    EXPECT_EQ(corpo.count(QStringLiteral("<CTe xmlns")), 3);
    EXPECT_LT(corpo.indexOf(a->Chave()), corpo.indexOf(b->Chave()));
    EXPECT_LT(corpo.indexOf(b->Chave()), corpo.indexOf(d->Chave()));
    c.Conhecimentos->Delete(2);

    // 105 twice, then 104 with 100 for the first document and 204 for the second.
    TCTeRetRecepcao& ret = *c.WebServices->Retorno;
    c.Configuracoes().WebServices().SetIntervaloTentativas(500);
    ret.Recibo = env.Recibo;
    srv->Responder("/recibo", {Fx(QStringLiteral("recibo-105.xml")), Fx(QStringLiteral("recibo-105.xml")),
                               Fx(QStringLiteral("recibo-104.xml"))});
    EXPECT_TRUE(ret.ExecutarChamada()) << ret.Mensagem.toStdString();
    EXPECT_EQ(srv->Hits("/recibo"), 3);
    EXPECT_EQ(esperas, (std::vector<int>{1000, 1000}));
    EXPECT_TRUE(a->XMLOriginal().contains(QStringLiteral("<cteProc")));
    EXPECT_FALSE(b->XMLOriginal().contains(QStringLiteral("<cteProc")));
    EXPECT_EQ(b->StatusProtocolo(), 204);
    EXPECT_EQ(ret.Mensagem, QStringLiteral("Conhecimento(s) não confirmados:\r\n2->204-Rejeicao: Duplicidade de CT-e\r\n"));
    EXPECT_EQ(ret.Protocolo, u"135260000000001");

    // A second query first undoes what the previous answer wrote; only 105: 6 queries and false.
    esperas.clear();
    c.Configuracoes().WebServices().SetTentativas(5);
    srv->Responder("/recibo", {Fx(QStringLiteral("recibo-105.xml"))});
    ret.Limpar();
    EXPECT_EQ(a->StatusProtocolo(), 0);
    ret.Recibo = env.Recibo;
    EXPECT_FALSE(ret.ExecutarChamada());
    EXPECT_EQ(srv->Hits("/recibo"), 3 + 6);
    EXPECT_EQ(esperas.size(), 5u);
}

TEST_F(ServicosCTe, TheBodyOfASynchronousSendIsBounded)
{
    Conhecimento* doc = NovoRodo(c);
    QString ruido;
    quint32 x = 12345;
    for (int i = 0; i < 800000; ++i) {
        x = x * 1103515245u + 12345u;
        ruido += QChar(u'A' + (x >> 16) % 26);
    }
    doc->SetXMLOriginal(QStringLiteral("<CTe><Signature/>") + ruido + QStringLiteral("</CTe>"));
    c.WebServices->Enviar->Lote = QStringLiteral("1");
    CTE_ESPERA_ERRO(EDODaDFeException, c.WebServices->Enviar->ExecutarChamada(),
                    "Tamanho do XML de Dados superior a 500 Kbytes. Tamanho atual: ");
    EXPECT_EQ(srv->Hits("/sinc"), 0);
}

TEST_F(ServicosCTe, SituationQueryUpdatesTheLoadedDocument)
{
    Conhecimento* doc = NovoRodo(c);
    doc->Assinar();
    const QString digest = doc->CTe->signature->DigestValue;
    srv->Responder("/consulta", {Fx(QStringLiteral("situacao.xml"), QStringLiteral("100")).replace(QStringLiteral("{DIGEST}"), digest)});
    ASSERT_TRUE(c.Consultar());
    TCTeConsulta& q = *c.WebServices->Consulta;
    const auto pedidos = srv->Para("/consulta");
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_NE(pedidos[0].body.find(TConsSitCTe{TDODaTipoAmbiente::taHomologacao, doc->Chave(), QStringLiteral("4.00")}.GerarXML().toStdString()),
              std::string::npos)
        << pedidos[0].body;
    QString saida;
    const QString consSit = RetornarConteudoEntre(QString::fromStdString(pedidos[0].body), QStringLiteral("<cteDadosMsg"),
                                                  QStringLiteral("</cteDadosMsg>"));
    EXPECT_TRUE(XmllintAceita(consSit.mid(consSit.indexOf(u'>') + 1).toUtf8(), SchemaCTe("consSitCTe_v4.00.xsd"), saida))
        << saida.toStdString();
    // The cancellation event of the answer describes the current state.
    EXPECT_EQ(q.Protocolo, u"135260000000005");
    EXPECT_EQ(q.procEventoCTe->Count(), 2);
    EXPECT_TRUE(doc->XMLOriginal().contains(QStringLiteral("<cteProc")));
    EXPECT_TRUE(q.XMLCTeDFe.startsWith(QStringLiteral("<CTeDFe><procCTe versao=\"4.00\">")));

    // 217 and a failed query report false.
    srv->Responder("/consulta", {Fx(QStringLiteral("situacao.xml"), QStringLiteral("217")).replace(QStringLiteral("{DIGEST}"), digest)});
    EXPECT_FALSE(c.Consultar());
    CTE_ESPERA_ERRO(EDODaCTeException, q.SetCTeChave(QStringLiteral("123")), "Chave \"123\" inválida.");
}

TEST_F(ServicosCTe, QueryByKeyWithACancellationRecordSavesTheEvents)
{
    c.Configuracoes().Arquivos().SalvarEvento = true;
    c.Configuracoes().Arquivos().PathEvento = dir.filePath(QStringLiteral("Eventos"));
    const QString chave = ChaveTeste(57, 55);
    srv->Responder("/consulta", {Fx(QStringLiteral("situacao.xml"), QStringLiteral("101")).replace(QStringLiteral("{CHAVE}"), chave)});
    ASSERT_TRUE(c.Consultar(QStringLiteral("CTe") + chave, true));
    TCTeConsulta& q = *c.WebServices->Consulta;
    EXPECT_EQ(q.CTeChave(), chave);
    EXPECT_EQ(q.retCancCTe->nProt, u"135260000000009");
    EXPECT_EQ(q.Protocolo, u"135260000000005"); // the cancellation event comes after the record
    const QString pasta = c.Configuracoes().Arquivos().PastaEvento(TDODaTipoEvento::teCancelamento, QStringLiteral("11222333000181"),
                                                                   QString(), QDateTime(QDate(2026, 12, 17), QTime()));
    EXPECT_TRUE(QFile::exists(PathWithDelim(pasta) + QStringLiteral("110111") + chave + QStringLiteral("001-procEventoCTe.xml")))
        << pasta.toStdString();
}

TEST_F(ServicosCTe, EventsAreSentOneByOneAndSaved)
{
    c.Configuracoes().Arquivos().SalvarEvento = true;
    c.Configuracoes().Arquivos().PathEvento = dir.filePath(QStringLiteral("Eventos"));
    Conhecimento* doc = NovoRodo(c);
    doc->GerarXML();
    doc->CTe->procCTe->nProt = QStringLiteral("135260000000001");
    // A cancellation with an empty author and protocol takes them from the loaded document; a
    // correction letter follows it.
    TInfEvento& canc = *c.EventoCTe->Evento->New()->InfEvento;
    canc.dhEvento = QDateTime(QDate(2026, 12, 17), QTime(11, 0));
    canc.tpEvento = TDODaTipoEvento::teCancelamento;
    canc.detEvento->xJust = QStringLiteral("DESISTENCIA DO CLIENTE");
    TInfEvento& cce = *c.EventoCTe->Evento->New()->InfEvento;
    cce.chCTe = doc->Chave();
    cce.dhEvento = QDateTime(QDate(2026, 12, 17), QTime(11, 5));
    cce.tpEvento = TDODaTipoEvento::teCCe;
    TInfCorrecaoCollectionItem* i = cce.detEvento->infCorrecao->New();
    i->grupoAlterado = QStringLiteral("ide");
    i->campoAlterado = QStringLiteral("natOp");
    i->valorAlterado = QStringLiteral("FRETE");
    srv->Responder("/evento", {Fx(QStringLiteral("evento.xml"), QStringLiteral("135")).replace(QStringLiteral("{TIPO}"), QStringLiteral("110111")).replace(QStringLiteral("{N}"), QStringLiteral("2")),
                               Fx(QStringLiteral("evento.xml"), QStringLiteral("135")).replace(QStringLiteral("{TIPO}"), QStringLiteral("110110")).replace(QStringLiteral("{N}"), QStringLiteral("3"))});
    ASSERT_TRUE(c.EnviarEvento(7));
    const auto pedidos = srv->Para("/evento");
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_NE(pedidos[0].body.find("<nProt>135260000000001</nProt><xJust>DESISTENCIA DO CLIENTE</xJust>"), std::string::npos);
    EXPECT_NE(pedidos[0].body.find("<soap12:Envelope"), std::string::npos);
    EXPECT_EQ(pedidos[0].body.find("Header"), std::string::npos);
    EXPECT_NE(pedidos[1].body.find("<evCCeCTe>"), std::string::npos);
    EXPECT_EQ(pedidos[1].body.find("evCancCTe"), std::string::npos) << "each request holds its own event";
    EXPECT_EQ(canc.CNPJ, u"11222333000181");
    EXPECT_EQ(canc.nSeqEvento, 1);
    const TRetInfEvento& r1 = *c.EventoCTe->Evento->GetItem(0)->RetInfEvento;
    const TRetInfEvento& r2 = *c.EventoCTe->Evento->GetItem(1)->RetInfEvento;
    EXPECT_EQ(r1.nProt, u"135260000000002");
    EXPECT_EQ(r2.nProt, u"135260000000003");
    EXPECT_TRUE(r1.NomeArquivo.endsWith(ChaveSemPrefixo(canc.Id) + QStringLiteral("-procEventoCTe.xml"))) << r1.NomeArquivo.toStdString();
    ASSERT_TRUE(QFile::exists(r1.NomeArquivo));
    QFile f(r1.NomeArquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString saida;
    EXPECT_TRUE(XmllintAceita(f.readAll(), SchemaCTe("procEventoCTe_v4.00.xsd", true), saida)) << saida.toStdString();

    // 573 is a rejection: false with the reason; the answer groups stay as they were.
    c.EventoCTe->Evento->Clear();
    TInfEvento& outro = *c.EventoCTe->Evento->New()->InfEvento;
    outro.chCTe = doc->Chave();
    outro.dhEvento = QDateTime(QDate(2026, 12, 17), QTime(11, 0));
    outro.tpEvento = TDODaTipoEvento::teCancelamento;
    outro.detEvento->nProt = QStringLiteral("135260000000001");
    outro.detEvento->xJust = QStringLiteral("DESISTENCIA DO CLIENTE");
    srv->Responder("/evento", {Fx(QStringLiteral("evento.xml"), QStringLiteral("573")).replace(QStringLiteral("{TIPO}"), QStringLiteral("110111")).replace(QStringLiteral("{N}"), QStringLiteral("4"))});
    CTE_ESPERA_ERRO(EDODaDFeException, c.EnviarEvento(8), "Evento 573");
    EXPECT_TRUE(c.EventoCTe->Evento->GetItem(0)->RetInfEvento->nProt.isEmpty());
}

TEST_F(ServicosCTe, EpecGoesToTheNationalEventServiceAndMatoGrossoUsesSoap)
{
    c.Configuracoes().WebServices().SetUF(QStringLiteral("MT"));
    TInfEvento& ev = *c.EventoCTe->Evento->New()->InfEvento;
    ev.chCTe = ChaveTeste(57, 10);
    ev.dhEvento = QDateTime(QDate(2026, 12, 17), QTime(11, 0));
    ev.tpEvento = TDODaTipoEvento::teEPEC;
    TDetEvento& d = *ev.detEvento;
    d.xJust = QStringLiteral("FALHA NA COMUNICACAO");
    d.vTPrest = Currency(150);
    d.UF = QStringLiteral("SP");
    d.CNPJCPF = QStringLiteral("00000000000191");
    d.UFIni = QStringLiteral("SP");
    d.UFFim = QStringLiteral("RJ");
    d.dhEmi = QDateTime(QDate(2026, 12, 17), QTime(10, 0));
    srv->Responder("/eventoan", {Fx(QStringLiteral("evento.xml"), QStringLiteral("135")).replace(QStringLiteral("{TIPO}"), QStringLiteral("110113")).replace(QStringLiteral("{N}"), QStringLiteral("5"))});
    ASSERT_TRUE(c.EnviarEvento(9));
    const auto pedidos = srv->Para("/eventoan");
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_NE(pedidos[0].body.find("<soap:Envelope"), std::string::npos) << pedidos[0].body;
    EXPECT_EQ(srv->Hits("/evento"), 1); // "/eventoan" only
}

TEST_F(ServicosCTe, VoidingARange)
{
    TCTeInutilizacao& inu = *c.WebServices->Inutilizacao;
    inu.Modelo = 57;
    inu.Serie = 1;
    inu.Ano = 2024;
    inu.CNPJ = QStringLiteral("11222333000181");
    inu.NumeroInicial = 10;
    inu.NumeroFinal = 20;
    inu.Justificativa = QStringLiteral("NUMERACAO PULADA POR FALHA");
    CTE_ESPERA_ERRO(EDODaDFeException, inu.ExecutarChamada(), "A partir da versão 4.00 o serviço de Inutilizadação foi descontinuado.");
    c.Configuracoes().Geral().VersaoDF = TVersaoCTe::ve300;
    inu.Modelo = 58;
    CTE_ESPERA_ERRO(EDODaDFeException, inu.ExecutarChamada(), "Modelo Inválido: 58");
    EXPECT_EQ(srv->Hits("/inut"), 0);

    inu.Modelo = 57;
    c.Configuracoes().Arquivos().PathInu = dir.filePath(QStringLiteral("Inu"));
    srv->Responder("/inut", {Fx(QStringLiteral("inut-102.xml"))});
    ASSERT_TRUE(inu.ExecutarChamada()) << inu.Mensagem.toStdString();
    EXPECT_EQ(inu.Protocolo, u"135260000000077");
    EXPECT_EQ(inu.ID, QStringLiteral("ID351122233300018157001000000010000000020"));
    EXPECT_TRUE(inu.NomeArquivo.endsWith(QStringLiteral("/351122233300018157001000000010000000020-procInutCTe.xml")))
        << inu.NomeArquivo.toStdString();
    EXPECT_TRUE(QFile::exists(inu.NomeArquivo));
    // The component's request keeps the answer for the voiding print.
    const TRetInutCTe& r = *c.InutCTe->RetInutCTe;
    EXPECT_EQ(r.nCTIni, 10);
    EXPECT_EQ(r.nCTFin, 20);
    EXPECT_EQ(r.dhRecbto.date(), QDate(2026, 12, 17));
    // The request was signed on infInut.
    const auto pedidos = srv->Para("/inut");
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_NE(pedidos[0].body.find("<Reference URI=\"#ID3511222333000181"), std::string::npos) << pedidos[0].body;
    // The signed request is whole and its signature holds.
    if (Instalado("xmlsec1")) {
        const QString inutCTe = RetornarConteudoEntre(QString::fromStdString(pedidos[0].body), QStringLiteral("<cteDadosMsg"),
                                                      QStringLiteral("</cteDadosMsg>"));
        const QString arquivo = GravarTexto(dir, QStringLiteral("inut.xml"), inutCTe.mid(inutCTe.indexOf(u'>') + 1));
        QProcess p;
        p.start(QStringLiteral("xmlsec1"), {QStringLiteral("--verify"), QStringLiteral("--trusted-pem"),
                                           PkiCTe::Instancia().ca.WritePem(dir.path()), QStringLiteral("--id-attr:Id"),
                                           QStringLiteral("http://www.portalfiscal.inf.br/cte:infInut"), arquivo});
        ASSERT_TRUE(p.waitForFinished(10000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
}

TEST_F(ServicosCTe, DistributionSavesOnlyTheFullDocuments)
{
    Conhecimento* doc = NovoRodo(c);
    doc->Assinar();
    const QString proc = QStringLiteral("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\">") +
                         doc->XMLAssinado().remove(ObtemDeclaracaoXML(doc->XMLAssinado())) +
                         QStringLiteral("<protCTe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><chCTe>") + doc->Chave() +
                         QStringLiteral("</chCTe><cStat>100</cStat></infProt></protCTe></cteProc>");
    const QString resumo = QStringLiteral("<resCTe xmlns=\"http://www.portalfiscal.inf.br/cte\"><chCTe>") + doc->Chave() +
                           QStringLiteral("</chCTe></resCTe>");
    auto zip = [](const QString& t) { return QString::fromLatin1(CompactarGZip(t.toUtf8()).toBase64()); };
    const QString resposta = QStringLiteral("<retDistDFeInt xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"1.00\"><tpAmb>2</tpAmb>"
                                            "<verAplic>AN</verAplic><cStat>138</cStat><xMotivo>Documento localizado</xMotivo>"
                                            "<dhResp>2026-12-17T10:00:00-03:00</dhResp><ultNSU>000000000000002</ultNSU>"
                                            "<maxNSU>000000000000002</maxNSU><loteDistDFeInt>"
                                            "<docZip NSU=\"000000000000001\" schema=\"resCTe_v1.00.xsd\">") +
                             zip(resumo) + QStringLiteral("</docZip><docZip NSU=\"000000000000002\" schema=\"procCTe_v4.00.xsd\">") +
                             zip(proc) + QStringLiteral("</docZip></loteDistDFeInt></retDistDFeInt>");
    srv->Responder("/dist", {resposta});
    TDistribuicaoDFe& dist = *c.WebServices->DistribuicaoDFe;
    dist.CNPJCPF = QStringLiteral("11222333000181");
    dist.ultNSU = QStringLiteral("0");
    ASSERT_TRUE(dist.ExecutarChamada()) << dist.Mensagem.toStdString();
    EXPECT_EQ(dist.ListaArqs, QStringList{doc->Chave() + QStringLiteral("-cte.xml")});
    const auto pedidos = srv->Para("/dist");
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_NE(pedidos[0].body.find("<cteDistDFeInteresse"), std::string::npos) << pedidos[0].body;
    EXPECT_NE(pedidos[0].body.find("<distNSU><ultNSU>000000000000000</ultNSU></distNSU>"), std::string::npos) << pedidos[0].body;
}

TEST_F(ServicosCTe, TaxpayerRegisterInTheNFeNamespace)
{
    TCTeConsultaCadastro& cad = *c.WebServices->ConsultaCadastro;
    cad.IE = QStringLiteral("110042490114");
    cad.SetCNPJ(QStringLiteral("11222333000181"));
    EXPECT_TRUE(cad.IE.isEmpty()) << "one identifier at a time";
    srv->Responder("/cad", {Fx(QStringLiteral("cadastro-111.xml"))});
    ASSERT_TRUE(cad.ExecutarChamada()) << cad.Mensagem.toStdString();
    EXPECT_EQ(cad.cStat, 111);
    EXPECT_EQ(cad.RetConsCad->InfCad.Count(), 1);
    const auto pedidos = srv->Para("/cad");
    ASSERT_EQ(pedidos.size(), 1u);
    const std::string corpo = pedidos[0].body;
    EXPECT_NE(corpo.find("<nfeDadosMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/CadConsultaCadastro4\">"), std::string::npos)
        << corpo;
    EXPECT_NE(corpo.find("<CNPJ>11222333000181</CNPJ>"), std::string::npos) << corpo;
    EXPECT_EQ(corpo.find("Header"), std::string::npos);

    // An answer without the result element is no answer.
    srv->Responder("/cad", {QString()});
    EXPECT_ANY_THROW(cad.ExecutarChamada());
}
