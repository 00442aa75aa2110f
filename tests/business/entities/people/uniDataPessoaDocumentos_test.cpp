// The person functions that reach outside the record: the registry look-up of a CPF/CNPJ against
// local HTTPS servers playing the public CNPJ services, the vCard export and the income statement
// checked in its PDF text.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include "business/entities/people/DODaConsultaCNPJ.h"
#include "business/entities/people/people_db.h"
#include "business/reports/libReport.h"
#include "case/libCaseField.h"
#include "core/libinifile.h"
#include "support/TestPki.h"
#include "support/local_server.h"
#include "support/required.h"
#include "ui/libDialogs.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <atomic>
#include <string>

using namespace ordavo;

namespace {

const QString kCnpj = QStringLiteral("11222333000181");

// The two public services on one local HTTPS server: each answers with its status and body.
class Servicos : public testsupport::LocalHttpsServer {
public:
    Servicos(const QString& crt, const QString& key) : LocalHttpsServer(crt, key)
    {
        server().Get(R"(/receitaws/(\d+))", [this](const httplib::Request&, httplib::Response& res) {
            res.status = receitaStatus.load();
            res.set_content(receitaBody, "application/json");
        });
        server().Get(R"(/brasilapi/(\d+))", [this](const httplib::Request&, httplib::Response& res) {
            res.status = brasilStatus.load();
            res.set_content(brasilBody, "application/json");
        });
    }
    ~Servicos() { Stop(); }
    std::atomic<int> receitaStatus{200}, brasilStatus{200};
    std::string receitaBody, brasilBody;
};

const std::string kBrasilApi = R"({"cnpj":"11222333000181","razao_social":"PADARIA D'ÁGUA LTDA",
  "nome_fantasia":"PADARIA BOA","logradouro":"RUA DAS FLORES","numero":"10","complemento":"SALA 2",
  "bairro":"CENTRO","municipio":"SÃO PAULO","uf":"SP","cep":"1001000","ddd_telefone_1":"(11) 3333-4444",
  "email":"contato@padaria.example"})";

class ConsultaTest : public casetest::PeopleDbTest {
protected:
    void SetUp() override
    {
        casetest::PeopleDbTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        const auto ca = testpki::MakeCa();
        const auto srv = testpki::MakeServerCert(ca, QStringLiteral("127.0.0.1"));
        caFile = ca.WritePem(dir.path());
        srv.WritePem(dir.path());
        servicos = std::make_unique<Servicos>(srv.CertPath(dir.path()), srv.KeyPath(dir.path()));
        IniSaveString(QStringLiteral("internet.ini"), QStringLiteral("CNPJ"), QStringLiteral("receitaws"),
                      servicos->Url(QStringLiteral("/receitaws/")));
        IniSaveString(QStringLiteral("internet.ini"), QStringLiteral("CNPJ"), QStringLiteral("brasilapi"),
                      servicos->Url(QStringLiteral("/brasilapi/")));
        detail::ConsultaCNPJSetCABundle(caFile);
        // the record being edited
        NewRecord({{QStringLiteral("PES_NOME"), QStringLiteral("A CONSULTAR")}});
    }
    void TearDown() override
    {
        if (pessoa && pessoa->DataObject()) pessoa->DataObject()->Cancel();
        detail::ConsultaCNPJSetCABundle(QString());
        servicos.reset();
        casetest::PeopleDbTest::TearDown();
    }
    // The look-up with the typed document and the answer to the question.
    // (0: no question is expected).
    void Consultar(const QString& digitado, int resposta = mrYes)
    {
        DialogTestAnswer(mrOk, digitado);
        if (resposta) DialogTestAnswer(resposta);
        pessoa->DoEvent(QStringLiteral("PES_DOCCPF"), TCaseEventCode::cevFieldButton, cepBefore, pessoa.get());
    }
    int Hits() { return servicos->Hits("/receitaws") + servicos->Hits("/brasilapi"); }

    QTemporaryDir dir;
    QString caFile;
    std::unique_ptr<Servicos> servicos;
};

TEST_F(ConsultaTest, InvalidDocumentStopsBeforeAnyRequest)
{
    Consultar(QStringLiteral("11.222.333/0001-82"), 0);
    EXPECT_TRUE(LastDialog().startsWith(QStringLiteral("O CPF/CNPJ 11222333000182 é inválido!\r\nRetorno da validação: ")))
        << LastDialog().toStdString();
    EXPECT_EQ(Hits(), 0);
    EXPECT_EQ(pessoa->GetValueStr(QStringLiteral("PES_NOME")), QStringLiteral("A CONSULTAR"));
}

TEST_F(ConsultaTest, SecondProviderFillsTheRecordAfterTheFirstFails)
{
    servicos->receitaStatus = 500;
    servicos->brasilBody = kBrasilApi;
    // the city's list table learns the new name through a bound value
    Exec(QStringLiteral("CREATE TABLE CIDADE (CID_NOME VARCHAR(100) NOT NULL PRIMARY KEY)"));
    TCaseField* cidade = pessoa->FieldByName(QStringLiteral("PES_ENDMUN"));
    ASSERT_NE(cidade, nullptr);
    cidade->LISTTABLENAME = QStringLiteral("CIDADE");
    cidade->LISTFIELDVIEW = QStringLiteral("CID_NOME");
    servicos->brasilBody.replace(servicos->brasilBody.find("SÃO PAULO"), std::string("SÃO PAULO").size(),
                                 "SANTA BÁRBARA D'OESTE");

    Consultar(QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(servicos->Hits("/receitaws/11222333000181"), 1);
    EXPECT_EQ(servicos->Hits("/brasilapi/11222333000181"), 1);
    const auto shown = DialogTestShown();
    ASSERT_FALSE(shown.isEmpty());
    const QString pergunta = shown.last().Message;
    EXPECT_TRUE(pergunta.startsWith(QStringLiteral("A consulta obteve dados do cpf/cnpj, deseja atualizar o cadastro "
                                                   "com os dados abaixo?\r\nNOME/RAZÃO: PADARIA D'ÁGUA LTDA\r\n")))
        << pergunta.toStdString();
    EXPECT_TRUE(pergunta.contains(QStringLiteral("\r\nTELEFONE: 1133334444\r\nE-MAIL: contato@padaria.example")))
        << pergunta.toStdString();
    EXPECT_FALSE(pergunta.contains(QStringLiteral("INSCRIÇÃO ESTADUAL")));

    const std::pair<const char*, QString> expected[] = {
        {"PES_RAZAO", QStringLiteral("PADARIA D'ÁGUA LTDA")},
        {"PES_NOME", QStringLiteral("PADARIA BOA")},
        {"PES_DOCCPF", kCnpj},
        {"PES_ENDLOG", QStringLiteral("RUA DAS FLORES")},
        {"PES_ENDNUM", QStringLiteral("10")},
        {"PES_ENDBAI", QStringLiteral("CENTRO")},
        {"PES_ENDMUN", QStringLiteral("SANTA BÁRBARA D'OESTE")},
        {"PES_ENDUF", QStringLiteral("SP")},
        {"PES_ENDCEP", QStringLiteral("01001000")},
        {"PES_ENDFONE1", QStringLiteral("1133334444")},
        {"PES_EMAIL", QStringLiteral("contato@padaria.example")},
        {"PES_CONTRIBUINTE", QStringLiteral("inNaoContribuinte")},
        {"PES_CONSUMIDOR", QStringLiteral("1")},
        {"PES_ENDMUNCOD", QStringLiteral("3545803")},
    };
    for (const auto& [field, value] : expected)
        EXPECT_EQ(pessoa->GetValueStr(QString::fromLatin1(field)), value) << field;
    EXPECT_EQ(Value(QStringLiteral("SELECT CID_NOME FROM CIDADE")), QStringLiteral("SANTA BÁRBARA D'OESTE"));
    // nothing is saved until the user saves
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PESSOA WHERE PES_DOCCPF = '11222333000181'")), 0);
}

TEST_F(ConsultaTest, AnswerNoChangesNothing)
{
    servicos->receitaBody = R"({"status":"OK","nome":"RECEITA LTDA","fantasia":"","cep":"01.001-000"})";
    Consultar(kCnpj, mrNo);
    EXPECT_EQ(servicos->Hits("/brasilapi"), 0);
    EXPECT_TRUE(DialogTestShown().last().Message.contains(QStringLiteral("NOME/RAZÃO: RECEITA LTDA\r\n")));
    EXPECT_EQ(pessoa->GetValueStr(QStringLiteral("PES_NOME")), QStringLiteral("A CONSULTAR"));
    EXPECT_EQ(pessoa->GetValueStr(QStringLiteral("PES_RAZAO")), QString());
}

TEST_F(ConsultaTest, FailingOrUntrustedOrHostileServicesShowTheLog)
{
    const QString log = QStringLiteral("\r\nConsulta via webservice da nf-e: nenhum certificado configurado!\r\nConsulta "
                                       "via serviços de terceiros: a consulta falhou ou não retornou dados!");
    std::string profundo(200, '[');
    profundo += std::string(200, ']');
    struct Case {
        const char* What;
        int Status;
        std::string Body;
        bool Trusted;
        int Hits;
    };
    const Case cases[] = {
        {"both fail", 500, "{}", true, 2},
        {"unknown CNPJ", 200, R"({"status":"ERROR","message":"CNPJ inválido"})", true, 2},
        {"deep nesting", 200, "{\"nome\":" + profundo + "}", true, 2},
        {"not JSON", 200, "<!DOCTYPE x [<!ENTITY a \"b\">]><x>&a;</x>", true, 2},
        {"server not trusted", 200, kBrasilApi, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        servicos->receitaStatus = c.Status;
        servicos->brasilStatus = c.Status;
        servicos->receitaBody = c.Body;
        servicos->brasilBody = c.Body;
        detail::ConsultaCNPJSetCABundle(c.Trusted ? caFile : QString());
        const int before = Hits();
        Consultar(kCnpj, 0);
        EXPECT_EQ(LastDialog(), log);
        EXPECT_EQ(Hits() - before, c.Hits);
        EXPECT_EQ(pessoa->GetValueStr(QStringLiteral("PES_NOME")), QStringLiteral("A CONSULTAR"));
    }
    // a CPF is never sent to the CNPJ services
    const int before = Hits();
    Consultar(QStringLiteral("529.982.247-25"), 0);
    EXPECT_EQ(LastDialog(), log);
    EXPECT_EQ(Hits(), before);
}

// ---------------------------------------------------------------------------------------------

class DocumentoTest : public casetest::PeopleDbTest {};

TEST_F(DocumentoTest, VCardHoldsOneWellFormedCardPerListedPerson)
{
    AddRow(QStringLiteral("ÂNGELA MARIA SOUZA"), {{QStringLiteral("PES_OBS"), QStringLiteral("linha 1\r\nlinha; 2, \\fim")},
                                                  {QStringLiteral("PES_NASCIMENTO"), QStringLiteral("1980-02-29")},
                                                  {QStringLiteral("PES_ENDLOG"), QStringLiteral("RUA A")},
                                                  {QStringLiteral("PES_ENDNUM"), QStringLiteral("5")},
                                                  {QStringLiteral("PES_ENDBAI"), QStringLiteral("CENTRO")},
                                                  {QStringLiteral("PES_ENDMUN"), QStringLiteral("SANTOS")},
                                                  {QStringLiteral("PES_ENDUF"), QStringLiteral("SP")},
                                                  {QStringLiteral("PES_ENDCEP"), QStringLiteral("11010000")},
                                                  {QStringLiteral("PES_ENDPAISCOD"), QStringLiteral("1058")},
                                                  {QStringLiteral("PES_EMAIL"), QStringLiteral("angela@example.com")}});
    pessoa->OpenDataset(QString(), QStringLiteral("ORDER BY PES_NOME"));
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("contatos.vcf"));
    DialogTestAnswer(mrOk, file);
    pessoa->DoEvent(QStringLiteral("AVCARD"), TCaseEventCode::cevAction, cepBefore, pessoa.get());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    const QString adr = QStringLiteral("CENTRO;;RUA A, 5;SANTOS;SP;11010000;1058");
    const QString angela = QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:ÂNGELA MARIA SOUZA\r\nN:MARIA SOUZA;ÂNGELA\r\n"
                                          "ORG:\r\nADR;TYPE=home:") +
                           adr + QStringLiteral("\r\nADR;TYPE=work:") + adr +
                           QStringLiteral("\r\nEMAIL;TYPE=internet:angela@example.com\r\nTEL;TYPE=voice,work,pref:\r\n"
                                          "TEL;TYPE=fax:\r\nTEL;TYPE=home:\r\nTEL;TYPE=cell:\r\n"
                                          "NOTE:linha 1\\nlinha\\; 2\\, \\\\fim\r\nURL:\r\nBDAY:1980-02-29\r\n"
                                          "END:VCARD\r\n\r\n");
    const QString consumidor = QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:CONSUMIDOR\r\nN:;CONSUMIDOR\r\n");
    // list order: the database sorts "CONSUMIDOR" before "ÂNGELA"
    EXPECT_TRUE(text.startsWith(consumidor)) << text.toStdString();
    EXPECT_TRUE(text.endsWith(angela)) << text.toStdString();
    const QString first = text.left(text.size() - angela.size());
    EXPECT_TRUE(first.endsWith(QStringLiteral("URL:\r\nEND:VCARD\r\n\r\n"))) << "no birthday line without a date";
    EXPECT_EQ(text.count(QStringLiteral("BEGIN:VCARD")), 2);
    // every line is a property or the blank line after a card
    for (const QString& line : text.split(QStringLiteral("\r\n")))
        EXPECT_TRUE(line.isEmpty() || line.contains(u':')) << line.toStdString();
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
}

bool HavePdfToText()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

QString PdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(20000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(DocumentoTest, IncomeStatementListsTheYearsRowsWithTheirTotal)
{
    ORDAVO_REQUIRE(HavePdfToText(), "pdftotext (poppler-utils) is not installed");
    Exec(QStringLiteral(
        "CREATE OR ALTER PROCEDURE SP_CONTRATORENDIMENTO (PPES_UUID VARCHAR(36), PANO INTEGER, PDETALHADO VARCHAR(20)) "
        "RETURNS (VDATA DATE, VHISTORICO VARCHAR(200), VVALOR NUMERIC(18,4)) AS BEGIN "
        "VDATA = CAST(:PANO || '-03-10' AS DATE); VHISTORICO = 'ALUGUEL ' || :PDETALHADO; VVALOR = 1000.50; SUSPEND; "
        "VDATA = CAST(:PANO || '-04-10' AS DATE); VHISTORICO = 'ALUGUEL ABRIL'; VVALOR = 234.06; SUSPEND; END"));
    const QString key = AddRow(QStringLiteral("JOSÉ PROPRIETÁRIO"));
    Open(key);
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("rendimentos.pdf"));
    int previews = 0;
    TPessoaServices services;
    services.Preview = [&](TOvReport& report, const QString&, const QString&) {
        ++previews;
        report.SaveReport(pdf);
    };
    SetPessoaServices(services);

    DialogTestAnswer(mrOk, QStringLiteral("0"));
    pessoa->DoEvent(QStringLiteral("RELRENDIMENTODET"), TCaseEventCode::cevReport, cepBefore, pessoa.get());
    EXPECT_EQ(previews, 0) << "a year of 0 ends without a statement";

    DialogTestAnswer(mrOk, QStringLiteral("2024"));
    pessoa->DoEvent(QStringLiteral("RELRENDIMENTODET"), TCaseEventCode::cevReport, cepBefore, pessoa.get());
    ASSERT_EQ(previews, 1);
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Rendimentos de JOSÉ PROPRIETÁRIO - Ano Base: 2024"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Histórico")));
    EXPECT_TRUE(text.contains(QStringLiteral("ALUGUEL itemSim")));
    EXPECT_TRUE(text.contains(QStringLiteral("ALUGUEL ABRIL")));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("1\\.000,50")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("1\\.234,56")))) << text.toStdString();

    // without a selected person nothing is asked
    pessoa->OpenDataset(QStringLiteral("WHERE 1 = 0"));
    pessoa->DoEvent(QStringLiteral("RELRENDIMENTO"), TCaseEventCode::cevReport, cepBefore, pessoa.get());
    EXPECT_EQ(LastDialog(), QStringLiteral("Nenhum cliente selecionado!"));
    EXPECT_EQ(previews, 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

} // namespace
