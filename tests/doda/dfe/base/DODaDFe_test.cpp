// Component base: service address table, schema file lookup, saving XML files and the error route.
#include "doda/dfe/base/DODaDFe.h"
#include "doda/dfe/base/DODaXml.h"
#include "support/message_of.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "support/test_paths.h"

using namespace doda;

namespace {

const char* const kTabela = R"(
[NFe_SP_H]
NFeStatusServico_3.10=https://sp/status310
NFeStatusServico_4.00=https://sp/status400
NfeConsultaCadastro=https://sp/cadastro
WSDL=WSDL_SP
SoapAction=ACTION_SP

[WSDL_SP]
NFeStatusServico_3.10=https://sp/status310?wsdl
NFeStatusServico_4.00=https://sp/status400?wsdl

[ACTION_SP]
NFeStatusServico_3.10=urn:status310
NFeStatusServico_4.00=urn:status400

[NFe_AC_P]
Usar=NFe_SVRS_P
URL-QRCode=https://ac/qrcode

[NFe_SVRS_P]
NFeAutorizacao_4.00=https://svrs/autorizacao
URL-QRCode=https://svrs/qrcode

[NFe_AM_P]
Usar=NFe_PA_P

[NFe_PA_P]
Usar=NFe_AM_P

[NFe_MT_P]
Usar=NFe_NAOEXISTE_P

[NFe_RR_P]
Usar=NFe_RR

[NFe_RR]
Outro_4.00=x
)";

struct DFeComTabela : ::testing::Test {
    TDODaDFe dfe;
    void SetUp() override
    {
        dfe.Configuracoes().WebServices().RecursoServicos = QStringLiteral("DODaNFeServicos");
        dfe.Configuracoes().WebServices().Params = QString::fromUtf8(kTabela).split(QLatin1Char('\n'));
    }
    QString Erro(const QString& modelo, const QString& uf, TDODaTipoAmbiente amb, const QString& servico)
    {
        double versao = 4.0;
        QString url;
        return MessageOf<EDODaDFeException>([&] { dfe.BuscarURLServicoSimples(modelo, uf, amb, servico, versao, url); });
    }
};

} // namespace

TEST_F(DFeComTabela, VersionedKeysFallBackToTheHighestVersionNotAboveTheRequest)
{
    struct Caso {
        double pedida;
        QString url;
        double devolvida;
    } casos[] = {
        {4.00, QStringLiteral("https://sp/status400"), 4.00},
        {3.50, QStringLiteral("https://sp/status310"), 3.10},
        {3.10, QStringLiteral("https://sp/status310"), 3.10},
    };
    for (const auto& c : casos) {
        double versao = c.pedida;
        QString url, wsdl, action;
        dfe.BuscarURLServico(QStringLiteral("NFe"), QStringLiteral("SP"), TDODaTipoAmbiente::taHomologacao,
                             QStringLiteral("NFeStatusServico"), versao, url, wsdl, action);
        EXPECT_EQ(url, c.url) << c.pedida;
        EXPECT_DOUBLE_EQ(versao, c.devolvida) << c.pedida;
    }
    EXPECT_DOUBLE_EQ(dfe.ObterVersaoServico(QStringLiteral("NFe"), QStringLiteral("SP"),
                                            TDODaTipoAmbiente::taHomologacao, QStringLiteral("nfestatusservico"), 3.5),
                     3.10); // key names ignore case
}

TEST_F(DFeComTabela, WsdlAndSoapActionComeFromTheirSections)
{
    double versao = 4.0;
    QString url, wsdl, action;
    dfe.BuscarURLServico(QStringLiteral("NFe"), QStringLiteral("SP"), TDODaTipoAmbiente::taHomologacao,
                         QStringLiteral("NFeStatusServico"), versao, url, wsdl, action);
    EXPECT_EQ(wsdl, QStringLiteral("https://sp/status400?wsdl"));
    EXPECT_EQ(action, QStringLiteral("urn:status400"));
}

TEST_F(DFeComTabela, UnversionedKeyAnswersAndKeepsTheCallersVersion)
{
    double versao = 4.0;
    QString url;
    dfe.BuscarURLServicoSimples(QStringLiteral("NFe"), QStringLiteral("SP"), TDODaTipoAmbiente::taHomologacao,
                                QStringLiteral("NfeConsultaCadastro"), versao, url);
    EXPECT_EQ(url, QStringLiteral("https://sp/cadastro"));
    EXPECT_DOUBLE_EQ(versao, 4.0);
}

TEST_F(DFeComTabela, UsarRedirectsOnlyWhatTheSectionLacks)
{
    EXPECT_EQ(dfe.ObterURLServico(QStringLiteral("NFe"), QStringLiteral("AC"), TDODaTipoAmbiente::taProducao,
                                  QStringLiteral("URL-QRCode"), 4.0),
              QStringLiteral("https://ac/qrcode"));
    EXPECT_EQ(dfe.ObterURLServico(QStringLiteral("NFe"), QStringLiteral("AC"), TDODaTipoAmbiente::taProducao,
                                  QStringLiteral("NFeAutorizacao"), 4.0),
              QStringLiteral("https://svrs/autorizacao"));
}

TEST_F(DFeComTabela, LookupFailuresNameTheSectionAndTable)
{
    const auto P = TDODaTipoAmbiente::taProducao;
    EXPECT_EQ(Erro(QStringLiteral("NFe"), QStringLiteral("AM"), P, QStringLiteral("NFeAutorizacao")),
              QStringLiteral("Redirecionamento circular detectado: Sessão \"NFe_AM_P\" no arquivo \"DODaNFeServicos\""));
    // The visited test is a substring test: NFe_RR is contained in NFe_RR_P.
    EXPECT_EQ(Erro(QStringLiteral("NFe"), QStringLiteral("RR"), P, QStringLiteral("NFeAutorizacao")),
              QStringLiteral("Redirecionamento circular detectado: Sessão \"NFe_RR\" no arquivo \"DODaNFeServicos\""));
    EXPECT_EQ(Erro(QStringLiteral("NFe"), QStringLiteral("MT"), P, QStringLiteral("NFeAutorizacao")),
              QStringLiteral("Sessão \"NFe_NAOEXISTE_P\", não encontrada no arquivo \"DODaNFeServicos\""));
    EXPECT_EQ(Erro(QStringLiteral("NFe"), QStringLiteral("GO"), P, QStringLiteral("NFeAutorizacao")),
              QStringLiteral("Sessão \"NFe_GO_P\", não encontrada no arquivo \"DODaNFeServicos\""));
    EXPECT_EQ(Erro(QStringLiteral("NFe"), QStringLiteral("SVRS"), P, QStringLiteral("NFeInutilizacao")),
              QStringLiteral("URL para o serviço \"NFeInutilizacao\" não encontrada na sessão \"NFe_SVRS_P\" no "
                             "arquivo \"DODaNFeServicos\""));
    EXPECT_EQ(Erro(QString(), QStringLiteral("SP"), P, QStringLiteral("x")), QStringLiteral("ModeloDFe não pode ser vazio"));
    EXPECT_EQ(Erro(QStringLiteral("NFe"), QString(), P, QStringLiteral("x")), QStringLiteral("UF não pode ser vazia"));
}

TEST(DFeTabelaServicos, TableIsReadFromTheIniServicosFileAndShippedTableHasItsStructure)
{
    QTemporaryDir dir;
    const QString arq = dir.filePath(QStringLiteral("servicos.ini"));
    QFile f(arq);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[NFCe_RS_H]\r\nNFeStatusServico_4.00=https://rs/status\r\n");
    f.close();
    TDODaDFe dfe;
    dfe.Configuracoes().Arquivos().SetIniServicos(arq);
    EXPECT_EQ(dfe.ObterURLServico(QStringLiteral("NFCe"), QStringLiteral("RS"), TDODaTipoAmbiente::taHomologacao,
                                  QStringLiteral("NFeStatusServico"), 4.0),
              QStringLiteral("https://rs/status"));

    // The table shipped with the installation: placeholders the user fills, Usar for shared authorisers.
    TDODaDFe padrao;
    padrao.Configuracoes().Arquivos().SetIniServicos(testsupport::SourceDir() +
                                                     QStringLiteral("/install/Bin/DODaNFeServicos.ini"));
    EXPECT_EQ(padrao.ObterURLServico(QStringLiteral("NFe"), QStringLiteral("AC"), TDODaTipoAmbiente::taProducao,
                                     QStringLiteral("NFeAutorizacao"), 4.0),
              QStringLiteral("PREENCHER"));
}

// ---- schema files ----------------------------------------------------------------------------------

namespace {
void Tocar(const QString& arquivo)
{
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}
} // namespace

TEST(DFeSchemas, HighestSchemaVersionNotAboveTheRequestAndFolderCache)
{
    QTemporaryDir dir;
    Tocar(dir.filePath(QStringLiteral("S_v3.10.xsd")));
    Tocar(dir.filePath(QStringLiteral("S_v4.00.xsd")));
    Tocar(dir.filePath(QStringLiteral("leiame.txt")));
    TDODaDFe dfe;
    dfe.Configuracoes().Arquivos().SetPathSchemas(dir.path());
    const QString pasta = dfe.Configuracoes().Arquivos().PathSchemas();

    struct Caso {
        double pedida;
        double achada;
        QString arquivo;
    } casos[] = {
        {4.00, 4.00, QStringLiteral("S_v4.00.xsd")},
        {3.50, 3.10, QStringLiteral("S_v3.10.xsd")},
        {2.00, 0, QString()},
    };
    for (const auto& c : casos) {
        double versao = c.pedida;
        QString arquivo;
        dfe.AcharArquivoSchema(QStringLiteral("S"), versao, arquivo);
        EXPECT_DOUBLE_EQ(versao, c.achada) << c.pedida;
        EXPECT_EQ(arquivo, c.arquivo.isEmpty() ? QString() : pasta + c.arquivo) << c.pedida;
    }

    // A file added to the same folder is not seen; another folder is read afresh.
    Tocar(dir.filePath(QStringLiteral("S_v3.50.xsd")));
    double versao = 3.5;
    QString arquivo;
    dfe.AcharArquivoSchema(QStringLiteral("S"), versao, arquivo);
    EXPECT_DOUBLE_EQ(versao, 3.10);

    QTemporaryDir vazia;
    dfe.Configuracoes().Arquivos().SetPathSchemas(vazia.path());
    try {
        dfe.AcharArquivoSchema(QStringLiteral("S"), versao, arquivo);
        FAIL() << "sem erro";
    } catch (const EDODaDFeException& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Nenhum arquivo de Schema encontrado na pasta: \r\n")));
    }
}

TEST(DFeVersoes, VersionTexts)
{
    TDODaDFe dfe;
    EXPECT_EQ(dfe.VersaoParaTexto(0), QString());
    EXPECT_EQ(dfe.VersaoParaTexto(3.1), QStringLiteral("3.10"));
    EXPECT_DOUBLE_EQ(dfe.TextoParaVersao(QStringLiteral("abc")), 0);
    EXPECT_EQ(dfe.VersaoDoArquivoSchema(QStringLiteral("nfe_v4.00.xsd")), QStringLiteral("4.00"));
}

// ---- saving files and errors -------------------------------------------------------------------------

namespace {
QByteArray Ler(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}
} // namespace

TEST(DFeGravarArquivo, FolderChoiceMarkerRemovalAndDeclaration)
{
    QTemporaryDir dir;
    TDODaDFe dfe;
    dfe.Configuracoes().Arquivos().SetPathSalvar(dir.filePath(QStringLiteral("Docs")));

    ASSERT_TRUE(dfe.GravarArquivoXml(QStringLiteral("a.xml"), QStringLiteral("<a>x<-><->y</a>")));
    EXPECT_EQ(Ler(dir.filePath(QStringLiteral("Docs/a.xml"))),
              QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>xy</a>"));

    const QString propria = dir.filePath(QStringLiteral("Propria/b.xml"));
    ASSERT_TRUE(dfe.GravarArquivoXml(propria, QStringLiteral("<b/>"), dir.filePath(QStringLiteral("Outra"))));
    EXPECT_TRUE(QFile::exists(propria));
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("Outra"))).exists());

    // A text in another encoding loses its declaration; one already declaring UTF-8 is kept.
    ASSERT_TRUE(dfe.GravarArquivoXml(QStringLiteral("c.xml"),
                                     QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><c>ção</c>")));
    EXPECT_EQ(QString::fromUtf8(Ler(dir.filePath(QStringLiteral("Docs/c.xml")))),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><c>ção</c>"));
    ASSERT_TRUE(dfe.GravarArquivoXml(QStringLiteral("d.xml"), QStringLiteral("<d>assinado</d>"), QString(), true));
    EXPECT_EQ(Ler(dir.filePath(QStringLiteral("Docs/d.xml"))),
              QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><d>assinado</d>"));
}

TEST(DFeGravarArquivo, OneUtf8DeclarationWhateverTheTextDeclaredAndItReadsBack)
{
    QTemporaryDir dir;
    TDODaDFe dfe;
    dfe.Configuracoes().Arquivos().SetPathSalvar(dir.path());
    const QByteArray declaracao("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    const struct {
        const char* texto;
        bool jaUtf8;
        QByteArray gravado;
    } casos[] = {
        {"<?xml version=\"1.0\"?><r>x</r>", true, declaracao + "<r>x</r>"},
        {"<?xml version=\"1.0\"?><r>x</r>", false, declaracao + "<r>x</r>"},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>ção</r>", true, declaracao + "<r>\xc3\xa7\xc3\xa3o</r>"},
        {"<?xml version='1.0' encoding='utf-8'?><r>x</r>", true, "<?xml version='1.0' encoding='utf-8'?><r>x</r>"},
        // a declaration-like text further on is content, not the declaration
        {"<r>encoding utf-8<?xml-stylesheet href=\"a\"?></r>", true,
         declaracao + "<r>encoding utf-8<?xml-stylesheet href=\"a\"?></r>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        ASSERT_TRUE(dfe.GravarArquivoXml(QStringLiteral("r.xml"), QString::fromUtf8(c.texto), QString(), c.jaUtf8));
        const QString arquivo = dir.filePath(QStringLiteral("r.xml"));
        EXPECT_EQ(Ler(arquivo), c.gravado);
        TDODaXmlDocument lido;
        ASSERT_NO_THROW(lido.CarregarArquivo(arquivo));
        EXPECT_EQ(lido.Raiz()->GetNome(), QStringLiteral("r"));
    }
}

TEST(DFeGravarArquivo, RelativeFoldersStayUnderPathSalvarAndNoNameClimbsOut)
{
    QTemporaryDir dir;
    const QString docs = dir.filePath(QStringLiteral("Docs"));
    TDODaDFe dfe;
    dfe.Configuracoes().Arquivos().SetPathSalvar(docs);
    QStringList log;
    dfe.OnGerarLog = [&](const QString& linha, bool&) { log << linha; };

    ASSERT_TRUE(dfe.GravarArquivoXml(QStringLiteral("sub/a.xml"), QStringLiteral("<a/>")));
    EXPECT_TRUE(QFile::exists(docs + QStringLiteral("/sub/a.xml")));
    ASSERT_TRUE(dfe.GravarArquivoXml(QStringLiteral("b.xml"), QStringLiteral("<b/>"), QStringLiteral("outra")));
    EXPECT_TRUE(QFile::exists(docs + QStringLiteral("/outra/b.xml")));

    for (const QString& nome : {QStringLiteral("../../x.xml"), QStringLiteral("sub/../../x.xml"),
                                QStringLiteral("..\\x.xml"), dir.filePath(QStringLiteral("Docs/../x.xml")),
                                QStringLiteral("sub/..")}) {
        SCOPED_TRACE(nome.toStdString());
        try {
            dfe.GravarArquivoXml(nome, QStringLiteral("<x/>"));
            ADD_FAILURE() << "gravou";
        } catch (const EDODaDFeException& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Nome de arquivo inválido: "))) << e.message().toStdString();
        }
        EXPECT_TRUE(log.last().startsWith(QStringLiteral("ERRO: Nome de arquivo inválido: ")));
    }
    // nothing was written outside the folder, nor inside it under another name
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(QDir(docs).entryList(QDir::Files), QStringList());
}

TEST(DFeGravarArquivo, FailuresGoThroughTheLogAndRaiseUnlessHandled)
{
    QTemporaryDir dir;
    // A file where a folder should be: the folder cannot be created.
    const QString bloqueio = dir.filePath(QStringLiteral("arquivo"));
    Tocar(bloqueio);
    TDODaDFe dfe;
    QStringList log;
    bool tratar = true;
    dfe.OnGerarLog = [&](const QString& linha, bool& tratado) {
        log << linha;
        tratado = tratar;
    };
    EXPECT_FALSE(dfe.GravarArquivoXml(QStringLiteral("x.xml"), QStringLiteral("<x/>"), bloqueio + QStringLiteral("/sub")));
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("ERRO: Erro ao salvar.\r\n"))) << log[0].toStdString();

    EXPECT_FALSE(dfe.GravarArquivoXml(dir.filePath(QStringLiteral("pasta/")), QStringLiteral("<x/>")));
    EXPECT_EQ(log.last(), QStringLiteral("ERRO: Nome de arquivo não informado"));

    tratar = false;
    EXPECT_THROW(dfe.GravarArquivoXml(QStringLiteral("x.xml"), QStringLiteral("<x/>"), bloqueio + QStringLiteral("/sub")),
                 EDODaDFeException);
    EXPECT_THROW(dfe.GravarArquivoXml(QString(), QStringLiteral("<x/>")), EDODaDFeException);
}

TEST(DFeGerarExcecao, HandledErrorReturnsAfterLogging)
{
    TDODaDFe dfe;
    EXPECT_THROW(dfe.GerarExcecao(QStringLiteral("falha")), EDODaDFeException);
    QString linha;
    dfe.OnGerarLog = [&](const QString& l, bool& tratado) {
        linha = l;
        tratado = true;
    };
    const std::runtime_error causa("causa");
    EXPECT_NO_THROW(dfe.GerarExcecao(QStringLiteral("falha"), &causa));
    EXPECT_EQ(linha, QStringLiteral("ERRO: falha\r\ncausa"));
}
