// The national standard: the DPS and NFS-e writer (Id, access key, element rules), the reader
// (derived values, dates as written, kept entities), and the provider end to end against a local
// HTTPS server that demands the client certificate: emission, queries, events, DF-e, parameters,
// DANFSE, error shapes and hostile answers.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

#include "NFSeTeste.h"
#include "doda/nfse/DODaNFSeXCompactacao.h"
#include "doda/nfse/DODaNFSeXGravarXmlNacional.h"
#include "doda/nfse/DODaNFSeXLerXmlNacional.h"
#include "doda/nfse/providers/DODaNFSeXProviderPadraoNacional.h"
#include "support/TestPki.h"
#include "support/local_server.h"
#include "support/required.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "support/test_paths.h"

using namespace doda;

namespace {

const QString kChave = QStringLiteral("35503081212345678000195000000000012325030000001231");
const QString kNs = QStringLiteral("http://www.sped.fazenda.gov.br/nfse");

QString Fixture(const QString& nome)
{
    return testsupport::SourceDir() + QStringLiteral("/tests/fixtures/nfse/nacional/") + nome;
}

QByteArray LerFixture(const QString& nome)
{
    QFile f(Fixture(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// gzip through the system tool (independent of the code under test), then Base64.
QByteArray Gzip(const QByteArray& dados)
{
    QProcess p;
    p.start(QStringLiteral("gzip"), {QStringLiteral("-c")});
    p.waitForStarted();
    p.write(dados);
    p.closeWriteChannel();
    p.waitForFinished(10000);
    return p.readAllStandardOutput();
}

QString GzipB64(const QByteArray& dados) { return QString::fromLatin1(Gzip(dados).toBase64()); }

QByteArray Gunzip(const QString& b64)
{
    QProcess p;
    p.start(QStringLiteral("gzip"), {QStringLiteral("-dc")});
    p.waitForStarted();
    p.write(QByteArray::fromBase64(b64.toLatin1()));
    p.closeWriteChannel();
    p.waitForFinished(10000);
    return p.readAllStandardOutput();
}

// xmlsec1's verdict on a signed national document, trusting only the test CA.
bool XmlsecAceita(const QString& xml, const QString& elemento, const QString& caPem, QString& saida)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("doc.xml"));
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(xml.toUtf8());
    f.close();
    QProcess p;
    p.start(QStringLiteral("xmlsec1"), {QStringLiteral("--verify"), QStringLiteral("--trusted-pem"), caPem,
                                        QStringLiteral("--id-attr:Id"), kNs + u':' + elemento, arquivo});
    if (!p.waitForFinished(10000))
        return false;
    saida = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool Instalado(const char* programa) { return !QStandardPaths::findExecutable(QString::fromLatin1(programa)).isEmpty(); }

struct Pki {
    testpki::Ca ca = testpki::MakeCa();
    testpki::ServerCert srv = testpki::MakeServerCert(ca, QStringLiteral("127.0.0.1"));
    testpki::A1 a1 = testpki::MakeA1(ca, QStringLiteral("12345678000195"), QStringLiteral("PRESTADORA TESTE"),
                                     QStringLiteral("1234"));
};

const Pki& PkiNacional()
{
    static const Pki pki;
    return pki;
}

// A DPS of the São Paulo provider with a taker.
void PreencherDPS(TNFSe& n)
{
    n.IdentificacaoRps.Numero = QStringLiteral("123");
    n.IdentificacaoRps.Serie = QStringLiteral("1");
    n.DataEmissaoRps = QDateTime(QDate(2025, 3, 15), QTime(10, 20, 30));
    n.Competencia = n.DataEmissaoRps;
    n.verAplic = QStringLiteral("Ordavo");
    n.tpEmit = TtpEmit::tePrestador;
    n.Prestador.Identificacao.SetCpfCnpj(QStringLiteral("12.345.678/0001-95"));
    n.Prestador.Endereco.UF = QStringLiteral("SP");
    n.Prestador.Endereco.CodigoMunicipio = QStringLiteral("3550308");
    n.Tomador.RazaoSocial = QStringLiteral("Tomador & Cia");
    n.Tomador.Identificacao.SetCpfCnpj(QStringLiteral("12345678909"));
    n.Servico.ItemListaServico = QStringLiteral("010701");
    n.Servico.CodigoMunicipio = QStringLiteral("3550308");
    n.Servico.Discriminacao = QStringLiteral("Suporte|Segunda linha");
    n.Servico.Valores.ValorServicos = 1000;
}

// The national service: each route answers from the fixtures; the hostile answers sit on keys of
// their own.
class ServicoNacional : public testsupport::LocalHttpsServer {
public:
    ServicoNacional(const QString& crt, const QString& key, const QString& ca) : LocalHttpsServer(crt, key, ca)
    {
        const std::string nfse = Json({{"nfseXmlGZipB64", GzipB64(LerFixture(QStringLiteral("nfse.xml")))},
                                       {"chaveAcesso", kChave},
                                       {"idDps", QStringLiteral("DPS355030821234567800019500001000000000000123")},
                                       {"dataHoraProcessamento", QStringLiteral("2025-03-15T10:21:00.5-03:00")}});
        const QByteArray evento = LerFixture(QStringLiteral("evento.xml"));
        const std::string eventoJson = Json({{"eventoXmlGZipB64", GzipB64(evento)}});
        QJsonObject item{{QStringLiteral("chaveAcesso"), kChave}, {QStringLiteral("tipoEvento"), QStringLiteral("101101")},
                         {QStringLiteral("arquivoXml"), QString::fromLatin1(GzipB64(evento).toLatin1().toBase64())}};
        const std::string eventos = QJsonDocument(QJsonObject{{QStringLiteral("eventos"), QJsonArray{item}}})
                                        .toJson(QJsonDocument::Compact).toStdString();
        QJsonObject dfe{{QStringLiteral("NSU"), 1}, {QStringLiteral("ChaveAcesso"), kChave},
                        {QStringLiteral("TipoDocumento"), QStringLiteral("NFSE")},
                        {QStringLiteral("ArquivoXml"), GzipB64(LerFixture(QStringLiteral("nfse.xml")))}};
        QJsonObject dfeEvento{{QStringLiteral("NSU"), 2}, {QStringLiteral("ChaveAcesso"), kChave},
                              {QStringLiteral("TipoDocumento"), QStringLiteral("EVENTO")},
                              {QStringLiteral("TipoEvento"), QStringLiteral("101101")},
                              {QStringLiteral("ArquivoXml"), GzipB64(evento)}};
        const std::string lote = QJsonDocument(QJsonObject{{QStringLiteral("StatusProcessamento"), QStringLiteral("DOCUMENTOS_LOCALIZADOS")},
                                                           {QStringLiteral("DataHoraProcessamento"), QStringLiteral("2025-03-15T10:00:00")},
                                                           {QStringLiteral("LoteDFe"), QJsonArray{dfe, dfeEvento}}})
                                     .toJson(QJsonDocument::Compact).toStdString();
        const std::string pdf = LerFixture(QStringLiteral("danfse.pdf")).toStdString();
        const std::string aliquota = LerFixture(QStringLiteral("param-aliquota.json")).toStdString();
        const std::string convenio = LerFixture(QStringLiteral("param-convenio.json")).toStdString();

        server().Post("/api/nfse", [nfse](const httplib::Request&, httplib::Response& res) {
            res.set_content(nfse, "application/json");
        });
        server().Post(R"(/api/nfse/(\d+)/eventos)", [eventoJson](const httplib::Request&, httplib::Response& res) {
            res.set_content(eventoJson, "application/json");
        });
        server().Get(R"(/api/nfse/(\d+)/eventos.*)", [eventos](const httplib::Request&, httplib::Response& res) {
            res.set_content(eventos, "application/json");
        });
        server().Get(R"(/api/dps/(DPS\d+))", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Json({{"chaveAcesso", kChave}, {"dataHoraProcessamento", QStringLiteral("2025-03-15T10:21:00")}}),
                            "application/json");
        });
        server().Get("/api/DFe/0", [lote](const httplib::Request&, httplib::Response& res) {
            res.set_content(lote, "application/json");
        });
        server().Get(R"(/api/parametrizacao/.*/aliquota)", [aliquota](const httplib::Request&, httplib::Response& res) {
            res.set_content(aliquota, "application/json");
        });
        server().Get(R"(/api/parametrizacao/.*/convenio)", [convenio](const httplib::Request&, httplib::Response& res) {
            res.set_content(convenio, "application/json");
        });
        server().Get("/api/danfse/" + kChave.toStdString(), [pdf](const httplib::Request&, httplib::Response& res) {
            res.set_content(pdf, "application/pdf");
        });
        server().Get(R"(/api/danfse/(\d+))", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content(R"({"type":"https://tools.ietf.org/html/rfc7231#section-6.5.4","title":"Not Found","status":404})",
                            "application/problem+json");
        });
        server().Get("/api/nfse/" + kChave.toStdString(), [nfse](const httplib::Request&, httplib::Response& res) {
            res.set_content(nfse, "application/json");
        });
        // Error shapes and hostile answers, by the key asked.
        server().Get(R"(/api/nfse/([A-Z0-9]+))", [this](const httplib::Request& req, httplib::Response& res) {
            const auto it = Respostas.find(req.matches[1].str());
            if (it == Respostas.end()) {
                res.status = 404;
                return;
            }
            res.status = it->second.first;
            res.set_content(it->second.second, it->second.first == 200 ? "application/json" : "text/html");
        });
    }
    ~ServicoNacional() { Stop(); }

    static std::string Json(std::initializer_list<std::pair<const char*, QString>> membros)
    {
        QJsonObject o;
        for (const auto& [nome, valor] : membros)
            o.insert(QString::fromLatin1(nome), valor);
        return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
    }

    std::map<std::string, std::pair<int, std::string>> Respostas;
};

struct Nacional : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<ServicoNacional> servidor;
    std::unique_ptr<TDODaNFSeX> nfse;
    QString caPem;

    void SetUp() override
    {
        caPem = PkiNacional().ca.WritePem(dir.path());
        PkiNacional().srv.WritePem(dir.path());
        servidor = std::make_unique<ServicoNacional>(PkiNacional().srv.CertPath(dir.path()),
                                                     PkiNacional().srv.KeyPath(dir.path()), caPem);
        ASSERT_GT(servidor->port, 0);
        Registrar();
        nfse = std::make_unique<TDODaNFSeX>();
        TConfiguracoesNFSe& c = nfse->Configuracoes();
        c.Arquivos().SetIniServicos(Tabela(servidor->Url(QString())));
        c.Arquivos().SetPathSalvar(dir.filePath(QStringLiteral("Docs")));
        c.Arquivos().PathGer = dir.filePath(QStringLiteral("Ger"));
        c.Arquivos().PathNFSe = dir.filePath(QStringLiteral("NFSe"));
        const QString schemas = dir.filePath(QStringLiteral("Schemas"));
        QDir().mkpath(schemas + QStringLiteral("/PadraoNacional/1.00"));
        for (const char* s : {"DPS_v1.00.xsd", "pedRegEvento_v1.00.xsd"})
            QFile::copy(Fixture(QStringLiteral("schemas/") + QLatin1String(s)),
                        schemas + QStringLiteral("/PadraoNacional/1.00/") + QLatin1String(s));
        c.Arquivos().SetPathSchemas(schemas);
        c.WebServices().Ambiente = TDODaTipoAmbiente::taHomologacao;
        c.WebServices().SetUF(QStringLiteral("SP"));
        c.Geral().Emitente.CNPJ = QStringLiteral("12345678000195");
        c.Certificados().SetDadosPFX(PkiNacional().a1.pfx);
        c.Certificados().SetSenha(QStringLiteral("1234"));
        nfse->SSL().SetCABundle(caPem);
        c.Geral().SetCodigoMunicipio(3550308);
        ASSERT_NE(dynamic_cast<TDODaNFSeProviderPadraoNacional*>(nfse->Provider()), nullptr);
    }
    void TearDown() override
    {
        nfse.reset();
        servidor.reset();
        // The other tests of this program bind the name to their own small provider.
        nfseteste::RegistrarProvedores();
        TDODaNFSeXProviderManager::Registrar(QStringLiteral("TDODaNFSeProviderPadraoNacional"), [](TDODaNFSeX* c) {
            return std::unique_ptr<IDODaNFSeXProvider>(TDODaNFSeXProvider::Novo<nfseteste::TProvedorTeste>(c));
        });
    }
    static void Registrar()
    {
        for (auto& [nome, criador] : ProvedoresPadraoNacional())
            TDODaNFSeXProviderManager::Registrar(nome, criador);
    }
    QString Tabela(const QString& url)
    {
        QString texto = QString::fromUtf8(LerFixture(QStringLiteral("municipios.ini")));
        texto.replace(QStringLiteral("%URL%"), url);
        const QString caminho = dir.filePath(QStringLiteral("municipios.ini"));
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(texto.toUtf8());
        return caminho;
    }
    TDODaNFSeProviderPadraoNacional& Provedor() { return dynamic_cast<TDODaNFSeProviderPadraoNacional&>(*nfse->Provider()); }
    QStringList Arquivos(const QString& sufixo) const
    {
        QStringList r;
        QDirIterator it(dir.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            if (f.endsWith(sufixo))
                r << f;
        }
        return r;
    }
    static std::string Erros(const TNFSeWebserviceResponse& r)
    {
        std::string s;
        for (const TNFSeEventoCollectionItem* e : r.Erros)
            s += QString(e->Codigo + QStringLiteral(" ") + e->Descricao + QStringLiteral("; ")).toStdString();
        return s;
    }
    // The provider's writer with its settings, as the provider hands them.
    QString Escrever(TNFSe& n, QString* alertas = nullptr)
    {
        QString xml, a;
        Provedor().GerarXml(n, xml, a);
        if (alertas)
            *alertas = a;
        return xml;
    }
};

// Writer -------------------------------------------------------------------------------------------

using NacionalDPS = Nacional;

TEST_F(NacionalDPS, IdEmissionTimeAndTakerFollowTheDocument)
{
    TNFSe n;
    PreencherDPS(n);
    nfse->Configuracoes().Geral().Emitente.CNPJ = QStringLiteral("12.345.678/0001-95");
    const QString xml = Escrever(n);
    EXPECT_EQ(n.InfID.ID, QStringLiteral("DPS355030821234567800019500001000000000000123"));
    EXPECT_TRUE(xml.contains(QLatin1String("<infDPS Id=\"DPS355030821234567800019500001000000000000123\">"))) << xml.toStdString();
    const QString dhEmi = ExtrairConteudoTag(xml, QStringLiteral("dhEmi"), false, false);
    EXPECT_EQ(dhEmi.size(), 25);
    EXPECT_EQ(dhEmi, QStringLiteral("2025-03-15T10:20:30-03:00"));
    EXPECT_TRUE(xml.contains(QLatin1String("<xDescServ>Suporte\\nSegunda linha</xDescServ>"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QLatin1String("<toma><CPF>12345678909</CPF>")));

    n.Tomador.RazaoSocial.clear();
    EXPECT_FALSE(Escrever(n).contains(QLatin1String("<toma>")));
}

TEST_F(NacionalDPS, SwitchesOfTheVariantWriters)
{
    TNFSe n;
    PreencherDPS(n);
    const struct {
        const char* serie;
        int minimo;
        const char* escrito;
    } series[] = {{"1", 1, "<serie>1</serie>"}, {"1", 5, "<serie>00001</serie>"}, {"A", 1, "<serie>0</serie>"}};
    for (const auto& c : series) {
        TNFSeW_PadraoNacional w(&Provedor());
        w.FNFSe = &n;
        n.IdentificacaoRps.Serie = QLatin1String(c.serie);
        w.NrMinSerieDPS = c.minimo;
        EXPECT_TRUE(w.GerarXMLDPS()->GetXmlExterno().contains(QLatin1String(c.escrito))) << c.serie << c.minimo;
    }
    TNFSeW_PadraoNacional w(&Provedor());
    w.FNFSe = &n;
    w.CodMunEmit = 3550308;
    w.SemIdInfNFSe = true;
    w.ModonNFSe = -1;
    const QString nota = w.GerarXmlNfse()->GetXmlExterno();
    EXPECT_TRUE(nota.contains(QLatin1String("<infNFSe Id=\"\">"))) << nota.toStdString();
    EXPECT_TRUE(nota.contains(QLatin1String("<nNFSe>0</nNFSe>")));
    EXPECT_TRUE(nota.contains(QLatin1String("<nDFSe>123</nDFSe>")));
    // The embedded DPS keeps its own Id unless the DPS switch is set too.
    EXPECT_TRUE(nota.contains(QLatin1String("<infDPS Id=\"DPS3550308")));
    w.SemIdDPS = true;
    w.GerarXmlNfse();
    EXPECT_TRUE(n.InfID.ID.isEmpty());
}

TEST_F(NacionalDPS, AHundredOrderItemsAreAllWrittenWithOneAlert)
{
    TNFSe n;
    PreencherDPS(n);
    for (int i = 0; i < 100; ++i)
        n.Servico.InformacoesComplementares.gItemPed.New()->xItemPed = QString::number(i);
    QString alertas;
    const QString xml = Escrever(n, &alertas);
    EXPECT_EQ(xml.count(QLatin1String("<xItemPed>")), 100);
    EXPECT_EQ(alertas.count(QStringLiteral("Máximo 99")), 1) << alertas.toStdString();
}

TEST_F(NacionalDPS, IdPartThatDoesNotFitIsNamedAndNotCut)
{
    TNFSeW_PadraoNacional w(&Provedor());
    const struct {
        const char *mun, *doc, *serie, *numero, *campo;
    } casos[] = {
        {"3550308", "12345678000195", "123456", "1", "Serie"},
        {"3550308", "12345678000195", "1", "1234567890123456", "Numero"},
        {"3550308", "123456780001951", "1", "1", "CpfCnpj"},
        {"35503081", "12345678000195", "1", "1", "cMun"},
    };
    for (const auto& c : casos) {
        QString erro;
        EXPECT_TRUE(w.GerarIdDPS(QLatin1String(c.mun), QLatin1String(c.doc), QLatin1String(c.serie),
                                 QLatin1String(c.numero), &erro).isEmpty()) << c.campo;
        EXPECT_TRUE(erro.startsWith(QLatin1String(c.campo))) << erro.toStdString();
    }
    QString erro;
    EXPECT_EQ(w.GerarIdDPS(QStringLiteral("3550308"), QStringLiteral("123.456.789-09"), QStringLiteral("1"),
                           QStringLiteral("7"), &erro),
              QStringLiteral("355030810001234567890900001000000000000007"));
    EXPECT_TRUE(erro.isEmpty());

    // Through the emission: nothing is signed nor sent.
    PreencherDPS(nfse->NotasFiscais().New()->NFSe());
    nfse->NotasFiscais().Items(0)->NFSe().IdentificacaoRps.Serie = QStringLiteral("123456");
    nfse->Emitir(QStringLiteral("1"));
    const TNFSeEmiteResponse& r = nfse->WebService().Emite;
    ASSERT_EQ(r.Erros.Count(), 1) << Erros(r);
    EXPECT_EQ(r.Erros.Items(0)->Codigo, QStringLiteral("X140"));
    EXPECT_TRUE(r.Erros.Items(0)->Descricao.contains(QLatin1String("Serie (123456)"))) << Erros(r);
    EXPECT_TRUE(servidor->Requests().empty());
}

TEST_F(NacionalDPS, NoMunicipalityConfiguredFallsBackToTheEmissionMunicipality)
{
    TNFSe n;
    PreencherDPS(n);
    n.cLocEmi = QStringLiteral("3304557");
    TNFSeW_PadraoNacional w(&Provedor());
    w.FNFSe = &n;
    w.CNPJEmitente = QStringLiteral("12345678000195");
    w.CodMunEmit = 0;
    w.GerarXml();
    EXPECT_TRUE(n.InfID.ID.startsWith(QLatin1String("DPS3304557"))) << n.InfID.ID.toStdString();
    n.InfID.ID.clear();
    w.GerarXMLDPS();
    EXPECT_TRUE(n.InfID.ID.startsWith(QLatin1String("DPS3304557"))) << n.InfID.ID.toStdString();
}

TEST_F(NacionalDPS, AccessKeyOfTheIssuedNote)
{
    TNFSeW_PadraoNacional w(&Provedor());
    const QString cpf = w.GerarChaveNFSe(QStringLiteral("3550308"), QStringLiteral("1"), QStringLiteral("123.456.789-09"),
                                         QStringLiteral("123"), QStringLiteral("SP"), QDateTime(QDate(2025, 3, 1), QTime(9, 0)), 123);
    ASSERT_EQ(cpf.size(), 50);
    EXPECT_EQ(cpf.mid(8, 1), QStringLiteral("1"));
    EXPECT_EQ(cpf.mid(9, 14), QStringLiteral("00012345678909"));
    EXPECT_EQ(cpf.mid(36, 4), QStringLiteral("2503"));
    // The check digit of the worked key (computed apart with weights 2..9 from the right).
    EXPECT_EQ(w.GerarChaveNFSe(QStringLiteral("3550308"), QStringLiteral("1"), QStringLiteral("12345678000195"),
                               QStringLiteral("123"), QStringLiteral("SP"), QDateTime(QDate(2025, 3, 15), QTime(10, 0)), 123),
              kChave);

    TNFSe n;
    PreencherDPS(n);
    w.FNFSe = &n;
    w.CodMunEmit = 3550308;
    auto no = w.GerarXmlNfse();
    const QString xml = no->GetXmlExterno();
    EXPECT_TRUE(xml.contains(QStringLiteral("<infNFSe Id=\"NFS") + kChave + u'"')) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QLatin1String("<infDPS Id=\"DPS355030821234567800019500001000000000000123\">"))) << xml.toStdString();
}

TEST_F(NacionalDPS, RegimeCodesAndBodiesOfOtherServices)
{
    TDODaNFSeProviderPadraoNacional& p = Provedor();
    const struct {
        TnfseRegimeEspecialTributacao valor;
        const char* codigo;
        const char* legenda;
    } casos[] = {{TnfseRegimeEspecialTributacao::retSociedadeProfissionais, "6", "6 - Sociedade de Profissionais"},
                 {TnfseRegimeEspecialTributacao::retOutros, "9", "9 - Outros"},
                 {TnfseRegimeEspecialTributacao::retNotarioRegistrador, "4", "4 - Notário ou Registrador"},
                 {TnfseRegimeEspecialTributacao::retMicroempresarioIndividual, "", ""}};
    for (const auto& c : casos) {
        EXPECT_EQ(p.RegimeEspecialTributacaoToStr(c.valor), QLatin1String(c.codigo));
        EXPECT_EQ(p.RegimeEspecialTributacaoDescricao(c.valor), QString::fromUtf8(c.legenda));
        bool ok = false;
        if (*c.codigo) {
            EXPECT_EQ(p.StrToRegimeEspecialTributacao(ok, QLatin1String(c.codigo)), c.valor);
        }
    }

    p.PathServico = QStringLiteral("/antes");
    p.MetodoServico = QStringLiteral("GET");
    EXPECT_EQ(p.AjustarLoteEnvio(QStringLiteral("<x/>"), TMetodo::tmConsultarEvento), QStringLiteral("<x/>"));
    EXPECT_EQ(p.PathServico, QStringLiteral("/antes"));
    EXPECT_EQ(p.MetodoServico, QStringLiteral("GET"));
    EXPECT_TRUE(p.AjustarLoteEnvio(QStringLiteral("<x/>"), TMetodo::tmGerar).startsWith(QLatin1String("{\"dpsXmlGZipB64\":\"H4s")));
    EXPECT_EQ(p.PathServico, QStringLiteral("/nfse"));
    EXPECT_EQ(p.MetodoServico, QStringLiteral("POST"));
}

// Reader -------------------------------------------------------------------------------------------

using NacionalLeitor = Nacional;

TEST_F(NacionalLeitor, IssuedNoteValuesDatesAndEntities)
{
    TNFSe n;
    TtpXML tipo{};
    QString tratado;
    ASSERT_TRUE(Provedor().LerXml(QString::fromUtf8(LerFixture(QStringLiteral("nfse.xml"))), n, tipo, tratado));
    EXPECT_EQ(tipo, TtpXML::txmlNFSe);
    EXPECT_EQ(n.Numero, QStringLiteral("77"));
    EXPECT_EQ(n.CodigoVerificacao, kChave);
    // vTotalRet 150.00 with a retained ISS of 50.00.
    EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorIssRetido, 50.0);
    EXPECT_DOUBLE_EQ(n.Servico.Valores.RetencoesFederais, 100.0);
    // Written 23:30 at -03:00: still 1 March.
    EXPECT_EQ(n.DataEmissaoRps, QDateTime(QDate(2025, 3, 1), QTime(23, 30)));
    EXPECT_EQ(n.Prestador.RazaoSocial, QStringLiteral("Prestadora & Filhos"));
    EXPECT_EQ(n.Servico.Discriminacao, QStringLiteral("Suporte <b>24h</b>\r\nSegunda linha"));
}

TEST_F(NacionalLeitor, WrittenDeclarationReadsBack)
{
    TNFSe n;
    PreencherDPS(n);
    n.Servico.Valores.tribMun.tpRetISSQN = TtpRetISSQN::trRetidoPeloTomador;
    n.OptanteSN = TOptanteSN::osnOptanteMEEPP;
    n.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retSociedadeProfissionais;
    const QString xml = Escrever(n);
    EXPECT_TRUE(xml.contains(QLatin1String("<regEspTrib>6</regEspTrib>")));
    TNFSe lido;
    TtpXML tipo{};
    QString tratado;
    ASSERT_TRUE(Provedor().LerXml(xml, lido, tipo, tratado));
    EXPECT_EQ(tipo, TtpXML::txmlRPS);
    EXPECT_EQ(lido.IdentificacaoRps.Numero, n.IdentificacaoRps.Numero);
    EXPECT_EQ(lido.DataEmissaoRps, n.DataEmissaoRps);
    EXPECT_EQ(lido.Tomador.RazaoSocial, n.Tomador.RazaoSocial);
    EXPECT_EQ(lido.Servico.Discriminacao, QStringLiteral("Suporte\r\nSegunda linha"));
    EXPECT_EQ(lido.Servico.Valores.tribMun.tpRetISSQN, TtpRetISSQN::trRetidoPeloTomador);
    EXPECT_EQ(lido.RegimeEspecialTributacao, TnfseRegimeEspecialTributacao::retSociedadeProfissionais);
    EXPECT_DOUBLE_EQ(lido.Servico.Valores.ValorServicos, 1000);
}

TEST_F(NacionalLeitor, DocumentWithADoctypeIsRefused)
{
    TNFSe n;
    TtpXML tipo{};
    QString tratado;
    EXPECT_ANY_THROW(Provedor().LerXml(QStringLiteral("<!DOCTYPE NFSe [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                                                      "<NFSe versao=\"1.00\"><infNFSe><nNFSe>&x;</nNFSe></infNFSe></NFSe>"),
                                       n, tipo, tratado));
    EXPECT_TRUE(n.Numero.isEmpty());
}

// Provider on the local server ---------------------------------------------------------------------

using NacionalServico = Nacional;

TEST_F(NacionalServico, EmissionSendsTheSignedDpsAndSavesTheReturnedNote)
{
    ORDAVO_REQUIRE(Instalado("xmlsec1") && Instalado("gzip"), "xmlsec1 and gzip are needed");
    PreencherDPS(nfse->NotasFiscais().New()->NFSe());
    nfse->Emitir(QStringLiteral("1"));
    const TNFSeEmiteResponse& r = nfse->WebService().Emite;
    ASSERT_TRUE(r.Sucesso) << Erros(r);

    ASSERT_EQ(servidor->Hits("/api/nfse"), 1);
    const testsupport::RecordedRequest pedido = servidor->Requests().back();
    EXPECT_EQ(pedido.method, "POST");
    EXPECT_EQ(pedido.path, "/api/nfse");
    EXPECT_EQ(pedido.clientCommonName, "PRESTADORA TESTE:12345678000195");
    const QJsonObject corpo = QJsonDocument::fromJson(QByteArray::fromStdString(pedido.body)).object();
    ASSERT_EQ(corpo.keys(), QStringList{QStringLiteral("dpsXmlGZipB64")});
    const QString dps = QString::fromUtf8(Gunzip(corpo.value(QStringLiteral("dpsXmlGZipB64")).toString()));
    EXPECT_TRUE(dps.contains(QLatin1String("<infDPS Id=\"DPS355030821234567800019500001000000000000123\"")));
    QString saida;
    EXPECT_TRUE(XmlsecAceita(dps, QStringLiteral("infDPS"), caPem, saida)) << saida.toStdString() << dps.toStdString();

    EXPECT_EQ(r.NumeroNota, QStringLiteral("77"));
    EXPECT_EQ(r.ChaveAcesso, kChave);
    EXPECT_EQ(r.ChaveDPS, QStringLiteral("DPS355030821234567800019500001000000000000123"));
    const TNotaFiscal& nota = *nfse->NotasFiscais().Items(0);
    EXPECT_TRUE(nota.Confirmada);
    EXPECT_TRUE(nota.NomeArq.endsWith(QLatin1String("-nfse.xml")));
    EXPECT_EQ(r.NomeArq, nota.NomeArq);
    QFile salvo(nota.NomeArq);
    ASSERT_TRUE(salvo.open(QIODevice::ReadOnly)) << nota.NomeArq.toStdString();
    // The note is kept as issued: its escaped markup stays escaped.
    EXPECT_TRUE(salvo.readAll().contains("Suporte &lt;b&gt;24h&lt;/b&gt;"));
    EXPECT_EQ(nota.NFSe().Numero, QStringLiteral("77"));
}

TEST_F(NacionalServico, RequestErrorsBeforeAnyMessage)
{
    nfse->Emitir(QStringLiteral("1"));
    ASSERT_EQ(nfse->WebService().Emite.Erros.Count(), 1);
    EXPECT_EQ(nfse->WebService().Emite.Erros.Items(0)->Codigo, QStringLiteral("X002"));

    PreencherDPS(nfse->NotasFiscais().New()->NFSe());
    PreencherDPS(nfse->NotasFiscais().New()->NFSe());
    nfse->Emitir(QStringLiteral("1"));
    const TNFSeEmiteResponse& r = nfse->WebService().Emite;
    ASSERT_EQ(r.Erros.Count(), 1);
    EXPECT_EQ(r.Erros.Items(0)->Codigo, QStringLiteral("X003"));
    EXPECT_EQ(r.Erros.Items(0)->Descricao,
              QStringLiteral("Conjunto de DPS transmitidos (máximo de 1 DPS) excedido. Quantidade atual: 2"));
    EXPECT_TRUE(nfse->NotasFiscais().Items(0)->XmlRps.isEmpty());

    nfse->ObterDANFSE(QString());
    EXPECT_EQ(nfse->WebService().ObterDANFSE.Erros.Items(0)->Codigo, QStringLiteral("X118"));
    EXPECT_TRUE(servidor->Requests().empty());
}

TEST_F(NacionalServico, QueryByKeyLoadsTheNote)
{
    nfse->ConsultarNFSePorChave(kChave);
    const TNFSeConsultaNFSeResponse& r = nfse->WebService().ConsultaNFSe;
    ASSERT_TRUE(r.Sucesso) << Erros(r);
    const testsupport::RecordedRequest pedido = servidor->Requests().back();
    EXPECT_EQ(pedido.method, "GET");
    EXPECT_EQ(pedido.path, "/api/nfse/" + kChave.toStdString());
    ASSERT_EQ(nfse->NotasFiscais().Count(), 1);
    EXPECT_EQ(nfse->NotasFiscais().Items(0)->NFSe().Numero, QStringLiteral("77"));
    EXPECT_TRUE(r.ArquivoRetorno.startsWith(QLatin1String("<NFSe")));
}

TEST_F(NacionalServico, ErrorShapesGiveTheSameError)
{
    const std::string item = R"({"codigo":"E0014","descricao":"DPS já \"informada\"","complemento":"Ver <id>"})";
    servidor->Respostas["ARRAY"] = {400, "{\"erros\":[" + item + "]}"};
    servidor->Respostas["MAIUSC"] = {400, "{\"Erros\":[" + item + "]}"};
    servidor->Respostas["OBJETO"] = {400, "{\"erro\":" + item + "}"};
    servidor->Respostas["VAZIO"] = {400, "{\"erros\":[],\"erro\":{\"codigo\":\"\"}}"};
    for (const char* chave : {"ARRAY", "MAIUSC", "OBJETO"}) {
        nfse->ConsultarNFSePorChave(QLatin1String(chave));
        const TNFSeConsultaNFSeResponse& r = nfse->WebService().ConsultaNFSe;
        EXPECT_FALSE(r.Sucesso) << chave;
        ASSERT_EQ(r.Erros.Count(), 1) << chave << Erros(r);
        EXPECT_EQ(r.Erros.Items(0)->Codigo, QStringLiteral("E0014"));
        EXPECT_EQ(r.Erros.Items(0)->Descricao, QStringLiteral("DPS já \"informada\""));
        EXPECT_EQ(r.Erros.Items(0)->Correcao, QStringLiteral("Ver <id>"));
    }
    nfse->ConsultarNFSePorChave(QStringLiteral("VAZIO"));
    // No message: no note either.
    EXPECT_EQ(nfse->WebService().ConsultaNFSe.Erros.Items(0)->Codigo, QStringLiteral("X203"));
}

TEST_F(NacionalServico, HtmlPageBecomesE9999WithItsText)
{
    const std::string pagina = "<html><body><h1>503 \"Indisponível\"</h1>\n<p>tente</p></body></html>";
    servidor->Respostas["HTML"] = {503, pagina};
    nfse->ConsultarNFSePorChave(QStringLiteral("HTML"));
    const TNFSeConsultaNFSeResponse& r = nfse->WebService().ConsultaNFSe;
    ASSERT_EQ(r.Erros.Count(), 1) << Erros(r);
    EXPECT_EQ(r.Erros.Items(0)->Codigo, QStringLiteral("E9999"));
    EXPECT_EQ(r.Erros.Items(0)->Descricao, QString::fromStdString(pagina));
}

TEST_F(NacionalServico, HostileAnswersEndAsClearErrors)
{
    ORDAVO_REQUIRE(Instalado("gzip") && Instalado("sh"), "gzip is needed to build the answers");
    QProcess bomba;
    bomba.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("head -c 62914560 /dev/zero | gzip -c")});
    bomba.waitForFinished(20000);
    const QString b64Bomba = QString::fromLatin1(bomba.readAllStandardOutput().toBase64());
    const QByteArray dtd = "<!DOCTYPE NFSe [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><NFSe versao=\"1.00\"><infNFSe>"
                           "<nNFSe>&x;</nNFSe></infNFSe></NFSe>";
    servidor->Respostas["BOMBA"] = {200, ServicoNacional::Json({{"nfseXmlGZipB64", b64Bomba}})};
    servidor->Respostas["DTD"] = {200, ServicoNacional::Json({{"nfseXmlGZipB64", GzipB64(dtd)}})};
    servidor->Respostas["BASE64"] = {200, ServicoNacional::Json({{"nfseXmlGZipB64", QStringLiteral("H4sI!!nao-e-base64")}})};
    servidor->Respostas["CORTADO"] = {200, ServicoNacional::Json({{"nfseXmlGZipB64", GzipB64(LerFixture(QStringLiteral("nfse.xml"))).left(40)}})};
    const struct {
        const char* chave;
        const char* trecho;
    } casos[] = {{"BOMBA", "limite"}, {"DTD", "DOCTYPE"}, {"BASE64", "Base64"}, {"CORTADO", "compactados"}};
    for (const auto& c : casos) {
        nfse->ConsultarNFSePorChave(QLatin1String(c.chave));
        const TNFSeConsultaNFSeResponse& r = nfse->WebService().ConsultaNFSe;
        EXPECT_FALSE(r.Sucesso) << c.chave;
        ASSERT_EQ(r.Erros.Count(), 1) << c.chave << Erros(r);
        EXPECT_EQ(r.Erros.Items(0)->Codigo, QStringLiteral("X999")) << c.chave;
        EXPECT_TRUE(r.Erros.Items(0)->Descricao.contains(QLatin1String(c.trecho))) << c.chave << Erros(r);
    }
    EXPECT_EQ(nfse->NotasFiscais().Count(), 0);
}

TEST_F(NacionalServico, CancellationEventIsSignedAndItsAnswerRead)
{
    ORDAVO_REQUIRE(Instalado("xmlsec1") && Instalado("gzip"), "xmlsec1 and gzip are needed");
    TInfEvento ev;
    ev.pedRegEvento.chNFSe = kChave;
    ev.pedRegEvento.tpEvento = TtpEvento::teCancelamento;
    ev.pedRegEvento.cMotivo = 2;
    ev.pedRegEvento.xMotivo = QStringLiteral("Erro \"grave\" & <urgente>");
    ev.pedRegEvento.verAplic = QStringLiteral("Ordavo");
    ev.pedRegEvento.dhEvento = QDateTime(QDate(2025, 3, 2), QTime(9, 59));
    nfse->EnviarEvento(ev);
    const TNFSeEnviarEventoResponse& r = nfse->WebService().EnviarEvento;
    ASSERT_TRUE(r.Sucesso) << Erros(r);
    const testsupport::RecordedRequest pedido = servidor->Requests().back();
    EXPECT_EQ(pedido.path, "/api/nfse/" + kChave.toStdString() + "/eventos");
    const QJsonObject corpo = QJsonDocument::fromJson(QByteArray::fromStdString(pedido.body)).object();
    ASSERT_EQ(corpo.keys(), QStringList{QStringLiteral("pedidoRegistroEventoXmlGZipB64")});
    const QString xml = QString::fromUtf8(Gunzip(corpo.value(QStringLiteral("pedidoRegistroEventoXmlGZipB64")).toString()));
    EXPECT_TRUE(xml.contains(QStringLiteral("<infPedReg Id=\"PRE") + kChave + QStringLiteral("101101\">"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QLatin1String("<dhEvento>2025-03-02T09:59:00-03:00</dhEvento><CNPJAutor>12345678000195</CNPJAutor>")));
    EXPECT_TRUE(xml.contains(QLatin1String("<e101101><xDesc>Cancelamento de NFS-e</xDesc><cMotivo>2</cMotivo>"
                                           "<xMotivo>Erro \"grave\" &amp; &lt;urgente&gt;</xMotivo></e101101>")))
        << xml.toStdString();
    QString saida;
    EXPECT_TRUE(XmlsecAceita(xml, QStringLiteral("infPedReg"), caPem, saida)) << saida.toStdString();

    EXPECT_TRUE(r.SucessoCanc);
    EXPECT_EQ(r.Situacao, QStringLiteral("Nota Cancelada"));
    EXPECT_EQ(r.nSeqEvento, 1);
    EXPECT_EQ(r.ChaveNFSe, kChave);
    EXPECT_EQ(r.tpEvento, TtpEvento::teCancelamento);
    EXPECT_EQ(Arquivos(QStringLiteral("101101001-procEveNFSe.xml")).size(), 1);
}

TEST_F(NacionalServico, SubstitutionReasonHasTwoDigitsAndTheSubstitute)
{
    TInfEvento ev;
    ev.pedRegEvento.chNFSe = kChave;
    ev.pedRegEvento.tpEvento = TtpEvento::teCancelamentoSubstituicao;
    ev.pedRegEvento.cMotivo = 2;
    ev.pedRegEvento.xMotivo = QStringLiteral("Substituida por outra");
    ev.pedRegEvento.chSubstituta = QStringLiteral("1").repeated(50);
    nfse->Configuracoes().Geral().Emitente.CNPJ = QStringLiteral("123.456.789-09");
    nfse->Configuracoes().Certificados().SetDadosPFX(QByteArray());
    // Without a certificate the request is still built (signing then fails and nothing is sent).
    nfse->EnviarEvento(ev);
    const TNFSeEnviarEventoResponse& r = nfse->WebService().EnviarEvento;
    EXPECT_TRUE(r.ArquivoEnvio.contains(QStringLiteral("<CPFAutor>12345678909</CPFAutor>"))) << r.ArquivoEnvio.toStdString();
    EXPECT_TRUE(r.ArquivoEnvio.contains(QStringLiteral("<e105102><xDesc>Cancelamento de NFS-e por Substituição</xDesc>"
                                                       "<cMotivo>02</cMotivo><xMotivo>Substituida por outra</xMotivo>"
                                                       "<chSubstituta>") + QStringLiteral("1").repeated(50)))
        << r.ArquivoEnvio.toStdString();
}

TEST_F(NacionalServico, QueriesAskTheirPaths)
{
    nfse->ConsultarEvento(kChave, TtpEvento::teCancelamento, 1);
    const TNFSeConsultarEventoResponse& ev = nfse->WebService().ConsultarEvento;
    EXPECT_TRUE(ev.Sucesso) << Erros(ev);
    EXPECT_EQ(servidor->Requests().back().path, "/api/nfse/" + kChave.toStdString() + "/eventos/101101/001");
    ASSERT_EQ(ev.Resumos.Count(), 1);
    EXPECT_EQ(ev.Resumos.Items(0)->DescSituacao, QStringLiteral("Evento de Cancelamento de NFS-e"));
    EXPECT_EQ(ev.nSeqEvento, 1);

    nfse->ConsultarDPSPorChave(QStringLiteral("DPS355030821234567800019500001000000000000123"));
    const TNFSeConsultaNFSeporRpsResponse& dps = nfse->WebService().ConsultaNFSeporRps;
    EXPECT_TRUE(dps.Sucesso) << Erros(dps);
    EXPECT_EQ(servidor->Requests().back().path, "/api/dps/DPS355030821234567800019500001000000000000123");
    EXPECT_EQ(dps.ChaveNFSe, kChave);

    nfse->ConsultarEvento(kChave, TtpEvento::teNenhum, 0);
    EXPECT_EQ(servidor->Requests().back().path, "/api/nfse/" + kChave.toStdString() + "/eventos");

    nfse->ConsultarDFe(0);
    const TNFSeConsultarDFeResponse& dfe = nfse->WebService().ConsultarDFe;
    EXPECT_TRUE(dfe.Sucesso) << Erros(dfe);
    EXPECT_EQ(servidor->Requests().back().path, "/api/DFe/0");
    ASSERT_EQ(dfe.Resumos.Count(), 2);
    EXPECT_TRUE(dfe.Resumos.Items(0)->NomeArq.endsWith(QLatin1String("-nfse.xml")));
    EXPECT_TRUE(dfe.Resumos.Items(1)->NomeArq.isEmpty());
    EXPECT_EQ(dfe.Resumos.Items(1)->nSeqEvento, 1);
    EXPECT_EQ(dfe.Resumos.Items(1)->ChaveNFSe, kChave);

    nfse->ConsultarParametros(TParamMunic::pmAliquota, QStringLiteral("01.07.01.000"), QDateTime(QDate(2025, 3, 15), QTime()));
    const TNFSeConsultarParamResponse& p = nfse->WebService().ConsultarParam;
    EXPECT_TRUE(p.Sucesso) << Erros(p);
    EXPECT_EQ(servidor->Requests().back().path, "/api/parametrizacao/3550308/01.07.01.000/03-15-2025/aliquota");
    // "DD-MM-YYYY hh:mm:ss" in this answer.
    EXPECT_EQ(p.Data, QDateTime(QDate(2025, 3, 15), QTime(10, 20, 30)));
    EXPECT_EQ(p.Parametros, (QStringList{QStringLiteral("Mensagem: Alíquota localizada"),
                                         QStringLiteral("Insidencia: Local do estabelecimento"), QStringLiteral("Alíquota: 5"),
                                         QStringLiteral("Data Inicial: 01/01/2025"), QStringLiteral("Data Final: 31/12/2025")}));

    nfse->ConsultarParametros(TParamMunic::pmConvenio);
    EXPECT_EQ(servidor->Requests().back().path, "/api/parametrizacao/3550308/convenio");
    // ISO with milliseconds and zone in this one.
    EXPECT_EQ(p.Data, QDateTime(QDate(2025, 3, 15), QTime(10, 20, 30)));
    EXPECT_TRUE(p.Parametros.contains(QStringLiteral("Aderente ao MAN: 0 - Não")));
    EXPECT_TRUE(p.Parametros.contains(QStringLiteral("Aderente ao Ambiente Nacional: 1 - Sim")));
}

TEST_F(NacionalServico, DanfseFoundIsSavedAndNotFoundIsX214)
{
    ORDAVO_REQUIRE(Instalado("pdftotext"), "pdftotext is needed to read the saved DANFSE");
    nfse->ObterDANFSE(QStringLiteral("9").repeated(50));
    const TNFSeObterDANFSEResponse& r = nfse->WebService().ObterDANFSE;
    ASSERT_EQ(r.Erros.Count(), 1) << Erros(r);
    EXPECT_EQ(r.Erros.Items(0)->Codigo, QStringLiteral("X214"));
    EXPECT_EQ(r.Erros.Items(0)->Descricao, QStringLiteral("Não foi retornado nenhum DANFSE, chave/ambiente pode estar errado."));

    nfse->ObterDANFSE(kChave);
    ASSERT_TRUE(r.Sucesso) << Erros(r);
    const QStringList pdfs = Arquivos(kChave + QStringLiteral("-nfse.pdf"));
    ASSERT_EQ(pdfs.size(), 1);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdfs.first(), QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_TRUE(p.readAllStandardOutput().contains("DANFSE de teste"));
}

// Compression -------------------------------------------------------------------------------------

TEST(NacionalCompactacao, RoundTripAndCeiling)
{
    const QString texto = QStringLiteral("<a>çã &amp;</a>").repeated(1000);
    QByteArray saida;
    QString erro;
    ASSERT_TRUE(Base64Descompactar(GZipBase64(texto), saida, erro)) << erro.toStdString();
    EXPECT_EQ(QString::fromUtf8(saida), texto);
    EXPECT_EQ(Gunzip(GZipBase64(texto)), texto.toUtf8());
    EXPECT_FALSE(Base64Descompactar(GZipBase64(QString(2000, u'x')), saida, erro, 1000));
    EXPECT_TRUE(erro.contains(QLatin1String("limite")));
}

} // namespace
