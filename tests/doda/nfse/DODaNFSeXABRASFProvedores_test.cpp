// The ABRASF 2.x providers end to end: every folder of tests/fixtures/nfse whose casos.ini names
// the family runs its cases against a local HTTPS server that demands the client certificate and
// answers with the case's canned answer. Each case checks the request (action, headers, content,
// the whole envelope with its signatures cut out), the signature with xmlsec1, the outcome and the
// saved NFS-e.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

#include "ABRASFTeste.h"
#include "support/TestPki.h"
#include "support/golden.h"
#include "support/local_server.h"
#include "support/required.h"

#include "platform/base/IniFile.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <mutex>

using namespace doda;
using namespace abrasfteste;

namespace {

struct Pki {
    testpki::Ca ca = testpki::MakeCa();
    testpki::ServerCert srv = testpki::MakeServerCert(ca, QStringLiteral("127.0.0.1"));
    testpki::A1 a1 = testpki::MakeA1(ca, QStringLiteral("11222333000181"), QStringLiteral("EMPRESA TESTE LTDA"),
                                     QStringLiteral("1234"));
};

const Pki& PkiTeste()
{
    static const Pki pki;
    return pki;
}

// The municipal systems: every provider path answers with the answer of the current case.
class Prefeitura : public testsupport::LocalHttpsServer {
public:
    // Without a CA the server asks no client certificate (the systems that take none).
    Prefeitura(const QString& crt, const QString& key, const QString& ca) : LocalHttpsServer(crt, key, ca)
    {
        const auto responder = [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard<std::mutex> trava(FTrava);
            res.set_content(FResposta.toStdString(), "text/xml; charset=utf-8");
        };
        server().Post(R"(/[A-Za-z0-9]+)", responder);
    }
    ~Prefeitura() { Stop(); }
    void Responder(const QByteArray& resposta)
    {
        std::lock_guard<std::mutex> trava(FTrava);
        FResposta = resposta;
    }

private:
    std::mutex FTrava;
    QByteArray FResposta;
};

// The families' folders: those whose case list names the ABRASF 2.x family.
std::vector<std::string> PastasABRASF()
{
    std::vector<std::string> r;
    for (const std::string& pasta : testsupport::FixtureFolders(QStringLiteral("nfse"))) {
        platform::TMemIniFile ini(QString::fromUtf8(Ler(Fixture(QString::fromStdString(pasta) + QStringLiteral("/casos.ini")))));
        if (ini.ReadString(QStringLiteral("Provedor"), QStringLiteral("Familia"), QString()) == QLatin1String("ABRASFv2"))
            r.push_back(pasta);
    }
    return r;
}

// The request with every signature (plain or escaped) cut out: what stays is the same on every run.
QString SemAssinaturas(QString texto)
{
    texto.remove(QRegularExpression(QStringLiteral("<Signature[ >].*?</Signature>")));
    texto.remove(QRegularExpression(QStringLiteral("&lt;Signature[ &].*?&lt;/Signature&gt;")));
    return texto;
}

// xmlsec1's verdict on the first signature beside the element (trusting the test CA).
bool AssinaturaValida(const QString& caPem, const QString& elemento, const QString& xml, QString& saida)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("assinado.xml"));
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(xml.toUtf8());
    f.close();
    QStringList args{QStringLiteral("--verify"), QStringLiteral("--trusted-pem"), caPem};
    for (const char* nome : {"InfDeclaracaoPrestacaoServico", "InfPedidoCancelamento", "LoteRps", "SubstituicaoNfse"})
        args << QStringLiteral("--id-attr:Id") << QStringLiteral("http://www.abrasf.org.br/nfse.xsd:") + QLatin1String(nome);
    args << QStringLiteral("--node-xpath")
         << QStringLiteral("(//*[local-name()='%1']/../*[local-name()='Signature'])[1]").arg(elemento) << arquivo;
    QProcess p;
    p.start(QStringLiteral("xmlsec1"), args);
    if (!p.waitForFinished(10000))
        return false;
    saida = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QString Mensagens(const TNFSeEventoCollection& l)
{
    QStringList r;
    for (int i = 0; i < l.Count(); ++i) r << l.Items(i)->Codigo + QStringLiteral(" - ") + l.Items(i)->Descricao;
    return r.join(QStringLiteral(" | "));
}

class ProvedoresABRASF : public ::testing::TestWithParam<std::string> {};

} // namespace

TEST_P(ProvedoresABRASF, CasosDoFixture)
{
    const QString pasta = QString::fromStdString(GetParam());
    const bool temXmlsec = !QStandardPaths::findExecutable(QStringLiteral("xmlsec1")).isEmpty();
    ORDAVO_REQUIRE(temXmlsec, "xmlsec1 not installed");
    platform::TMemIniFile casos(QString::fromUtf8(Ler(Fixture(pasta + QStringLiteral("/casos.ini")))));
    const QString secaoProvedor = QStringLiteral("Provedor");
    const int municipio = casos.ReadInteger(secaoProvedor, QStringLiteral("Municipio"), 0);
    // The systems that take no client certificate are served by a server that asks none.
    const bool semCertificado = casos.ReadBool(secaoProvedor, QStringLiteral("SemCertificado"), false);

    QTemporaryDir dir;
    const QString caPem = PkiTeste().ca.WritePem(dir.path());
    PkiTeste().srv.WritePem(dir.path());
    Prefeitura servidor(PkiTeste().srv.CertPath(dir.path()), PkiTeste().srv.KeyPath(dir.path()),
                        semCertificado ? QString() : caPem);
    ASSERT_GT(servidor.port, 0);

    for (const QString& caso : casos.ReadSections()) {
        if (caso == QLatin1String("Provedor"))
            continue;
        SCOPED_TRACE(QString(pasta + u'/' + caso).toStdString());
        const auto valor = [&](const char* chave) { return casos.ReadString(caso, QString::fromLatin1(chave), QString()); };
        const bool temAcao = casos.ValueExists(caso, QStringLiteral("Acao"));

        QTemporaryDir pastaCaso;
        TDODaNFSeX nfse;
        Preparar(nfse, pastaCaso.path(), casos.ReadInteger(caso, QStringLiteral("Municipio"), municipio),
                 servidor.Url(QString()),
                 casos.ReadString(secaoProvedor, QStringLiteral("Ambiente"), QString()) == QLatin1String("Homologacao"));
        ASSERT_NE(nfse.Provider(), nullptr);
        // The issuer's credentials of the provider's cases (an empty value included).
        TEmitenteConfNFSe& emitente = nfse.Configuracoes().Geral().Emitente;
        for (const auto& [chave, campo] : {std::pair{"WSUser", &emitente.WSUser}, std::pair{"WSSenha", &emitente.WSSenha},
                                           std::pair{"WSChaveAcesso", &emitente.WSChaveAcesso},
                                           std::pair{"WSChaveAutoriz", &emitente.WSChaveAutoriz}}) {
            const QString nome = QString::fromLatin1(chave);
            if (casos.ValueExists(caso, nome))
                *campo = casos.ReadString(caso, nome, QString());
            else if (casos.ValueExists(secaoProvedor, nome))
                *campo = casos.ReadString(secaoProvedor, nome, QString());
        }
        // The test schema where the provider looks for its schema files (the family's "nfse.xsd" in
        // the provider's version folder, and the folders the case list names).
        const TGeralConfNFSe& geral = nfse.Configuracoes().Geral();
        QStringList schemas = casos.ReadString(secaoProvedor, QStringLiteral("Schemas"), QString()).split(u',', Qt::SkipEmptyParts);
        schemas << geral.xProvedor() + u'/' + VersaoNFSeToStr(geral.Versao()) + QStringLiteral("/nfse.xsd");
        for (const QString& destino : schemas) {
            const QString arquivo = pastaCaso.path() + QStringLiteral("/Schemas/") + destino.trimmed();
            QDir().mkpath(QFileInfo(arquivo).path());
            QFile::copy(Fixture(casos.ReadString(secaoProvedor, QStringLiteral("SchemaArquivo"),
                                                 QStringLiteral("abrasf2/nfse.xsd"))),
                        arquivo);
        }
        nfse.SSL().SetCABundle(caPem);
        nfse.Configuracoes().Certificados().SetDadosPFX(PkiTeste().a1.pfx);
        nfse.Configuracoes().Certificados().SetSenha(QStringLiteral("1234"));
        servidor.Responder(Ler(Fixture(pasta + u'/' + caso + QStringLiteral("-retorno.xml"))));
        const size_t antes = servidor.Requests().size();

        TNFSeWebserviceResponse* r = nullptr;
        TInfCancelamento canc;
        canc.NumeroNFSe = QStringLiteral("55");
        canc.CodigoCancelamento = QStringLiteral("1");
        canc.CodigoMunicipio = 3106200;
        canc.MotivoCancelamento = QStringLiteral("Erro na emissão");
        canc.CodigoVerificacao = QStringLiteral("CV55");
        canc.ChaveNFSe = QStringLiteral("31062002211222333000181000000000000055");
        const QString servico = valor("Servico");
        if (servico == QLatin1String("Emitir")) {
            const bool unitario = valor("Modo") == QLatin1String("meUnitario");
            const int quantidade = std::max(1, casos.ReadInteger(caso, QStringLiteral("QuantidadeRps"), 1));
            for (int i = 0; i < quantidade; ++i) {
                TNFSe& n = nfse.NotasFiscais().New()->NFSe();
                PreencherRps(n, i > 0 ? QString::number(103 + i) : unitario ? QStringLiteral("102") : QStringLiteral("101"));
                PreencherItens(n, casos.ReadInteger(caso, QStringLiteral("Itens"), 0));
                if (casos.ReadBool(caso, QStringLiteral("SimplesNacional"), false)) {
                    n.OptanteSimplesNacional = TnfseSimNao::snSim;
                    n.Servico.Valores.Aliquota = 0;
                    n.Servico.Valores.ValorIss = 0;
                }
            }
            const QStringList modos{QStringLiteral("meAutomatico"), QStringLiteral("meLoteAssincrono"),
                                    QStringLiteral("meLoteSincrono"), QStringLiteral("meUnitario")};
            ASSERT_TRUE(modos.contains(valor("Modo"))) << valor("Modo").toStdString();
            const auto modo = static_cast<TmodoEnvio>(modos.indexOf(valor("Modo")));
            nfse.Emitir(casos.ReadString(caso, QStringLiteral("Lote"), QStringLiteral("7")), modo, false);
            r = &nfse.WebService().Emite;
        } else if (servico == QLatin1String("ConsultarNFSeporRps")) {
            nfse.ConsultarNFSeporRps(QStringLiteral("101"), QStringLiteral("A1"), QStringLiteral("1"));
            r = &nfse.WebService().ConsultaNFSeporRps;
        } else if (servico == QLatin1String("ConsultarNFSe")) {
            TNFSeConsultaNFSeResponse& c = nfse.WebService().ConsultaNFSe;
            c.Clear();
            TInfConsultaNFSe& inf = *c.InfConsultaNFSe;
            inf.tpConsulta = valor("Tipo") == QLatin1String("tcServicoPrestado") ? TtpConsulta::tcServicoPrestado
                                                                                 : TtpConsulta::tcPorNumero;
            inf.NumeroIniNFSe = inf.NumeroFinNFSe = QStringLiteral("55");
            if (!valor("Competencia").isEmpty()) {
                inf.tpPeriodo = TtpPeriodo::tpCompetencia;
                inf.DataInicial = QDateTime(QDate(2025, 3, 1), QTime(0, 0));
                inf.DataFinal = QDateTime(QDate(2025, 3, 31), QTime(0, 0));
            }
            nfse.ConsultarNFSe();
            r = &c;
        } else if (servico == QLatin1String("CancelarNFSe")) {
            nfse.CancelarNFSe(canc);
            r = &nfse.WebService().CancelaNFSe;
        } else if (servico == QLatin1String("SubstituirNFSe")) {
            PreencherRps(nfse.NotasFiscais().New()->NFSe(), QStringLiteral("103"));
            nfse.SubstituirNFSe(canc);
            r = &nfse.WebService().SubstituiNFSe;
        }
        ASSERT_NE(r, nullptr) << servico.toStdString();

        // Outcome.
        const QString erro = valor("Erro");
        if (erro.isEmpty()) {
            EXPECT_EQ(Mensagens(r->Erros), QString()) << r->ArquivoRetorno.left(400).toStdString();
            EXPECT_TRUE(r->Sucesso);
        } else {
            ASSERT_GE(r->Erros.Count(), 1);
            EXPECT_EQ(r->Erros.Items(0)->Codigo, erro) << Mensagens(r->Erros).toStdString();
            if (!valor("Mensagem").isEmpty()) {
                EXPECT_EQ(r->Erros.Items(0)->Descricao, valor("Mensagem"));
            }
            if (!valor("Erros").isEmpty()) {
                EXPECT_EQ(Mensagens(r->Erros), valor("Erros"));
            }
            EXPECT_FALSE(r->Sucesso);
        }
        if (!valor("Alerta").isEmpty()) {
            ASSERT_GE(r->Alertas.Count(), 1);
            EXPECT_EQ(r->Alertas.Items(0)->Codigo, valor("Alerta"));
        }

        // The request as the server saw it.
        const std::vector<testsupport::RecordedRequest> pedidos = servidor.Requests();
        if (pedidos.size() > antes) {
            // The case's first request (an asynchronous lot is followed by its lot query).
            const testsupport::RecordedRequest& pedido = pedidos[antes];
            const QString corpo = QString::fromStdString(pedido.body);
            EXPECT_EQ(pedido.clientCommonName, semCertificado ? "" : "EMPRESA TESTE LTDA:11222333000181");
            if (temAcao) {
                EXPECT_EQ(QString::fromStdString(pedido.Header("SOAPAction")).remove(u'"'), valor("Acao"));
            }
            if (!valor("Autorizacao").isEmpty()) {
                EXPECT_EQ(QString::fromStdString(pedido.Header("Authorization")), valor("Autorizacao"));
            }
            for (const char* chave : {"Contem", "Contem2", "Contem3"}) {
                if (!valor(chave).isEmpty()) {
                    EXPECT_TRUE(corpo.contains(valor(chave))) << chave << ": " << corpo.toStdString();
                }
            }
            if (!valor("NaoContem").isEmpty()) {
                EXPECT_FALSE(corpo.contains(valor("NaoContem"))) << corpo.toStdString();
            }
            if (!valor("ContentType").isEmpty()) {
                EXPECT_EQ(QString::fromStdString(pedido.Header("Content-Type")), valor("ContentType"));
            }
            testsupport::ExpectGolden(Fixture(pasta + u'/' + caso + QStringLiteral("-envio.xml")),
                                      SemAssinaturas(corpo).toUtf8());
        } else {
            EXPECT_FALSE(QFileInfo::exists(Fixture(pasta + u'/' + caso + QStringLiteral("-envio.xml"))))
                << "the case expects a request that was not sent";
        }

        if (!valor("Assinado").isEmpty()) {
            QString saida;
            EXPECT_TRUE(AssinaturaValida(caPem, valor("Assinado"), r->ArquivoEnvio, saida))
                << saida.toStdString() << r->ArquivoEnvio.toStdString();
        }
        // Dates of the answer, read in the provider's date format (day of the month given).
        if (!valor("Data").isEmpty()) {
            EXPECT_EQ(r->Data.date().toString(Qt::ISODate), valor("Data"));
        }
        if (!valor("DataCancelamento").isEmpty()) {
            const auto* c = dynamic_cast<TNFSeCancelaNFSeResponse*>(r);
            const QDateTime data = c ? c->RetCancelamento->DataHora : r->DataCanc;
            EXPECT_EQ(data.date().toString(Qt::ISODate), valor("DataCancelamento"));
        }
        if (casos.ValueExists(caso, QStringLiteral("Situacao"))) {
            EXPECT_EQ(r->DescSituacao, valor("Situacao"));
        }
        if (!valor("Salva").isEmpty()) {
            TNotaFiscal* nota = nfse.NotasFiscais().LocalizarPorRps(valor("Salva"));
            ASSERT_NE(nota, nullptr);
            EXPECT_TRUE(nota->Confirmada);
            EXPECT_TRUE(nota->NomeArq.endsWith(QLatin1String("-nfse.xml"))) << nota->NomeArq.toStdString();
            EXPECT_TRUE(QFileInfo::exists(nota->NomeArq)) << nota->NomeArq.toStdString();
            EXPECT_FALSE(nota->NFSe().Numero.isEmpty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pastas, ProvedoresABRASF, ::testing::ValuesIn(PastasABRASF()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });
