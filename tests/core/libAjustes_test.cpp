// The global settings on an embedded database made from the installed structure script: the typed
// reads, the delivery fee, the discount limit, the code hint, the cache, the definitions file and
// the start-up refresh of the table.
#include "support/db_fixture.h"

#include "core/libAjustes.h"
#include "core/libDB.h"
#include "core/libDBQuery.h"
#include "core/libfiles.h"

#include <QDate>
#include <QFile>
#include "support/test_paths.h"

using namespace ordavo;
using platform::Currency;

namespace {

// A definitions file with one boolean setting of its own format, one with a code and one without.
const QByteArray kDefinicoes = R"(<?xml version="1.0" encoding="UTF-8"?>
<CONFIG>
  <AJUSTE><UUID>cfgSimNao</UUID><BOOLFORMAT>N;S;Não;Sim;</BOOLFORMAT><VALUE>N</VALUE></AJUSTE>
  <AJUSTE><UUID>cfgLimiteDesconto</UUID><IDCONFIG>C0064</IDCONFIG><VALUE>0</VALUE><CASETYPE>cftNumeric</CASETYPE></AJUSTE>
  <AJUSTE><UUID>cfgSemFormato</UUID><VALUE>1</VALUE></AJUSTE>
</CONFIG>
)";

class AjustesTest : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        testsupport::DbTest::SetUp();
        QFile script(testsupport::SourceDir() + QStringLiteral("/install/SQL/tb_ajuste.sql"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        db.Exec(QString::fromUtf8(script.readAll()).trimmed());
        gBlocked = false;
        gAsked.clear();
        gChanged = false;
        TAjusteServices services;
        services.BlockedModule = [](const QString& key, bool offer) {
            gAsked << key + (offer ? QStringLiteral("+login") : QString());
            return gBlocked;
        };
        services.StructureChanged = [] { return gChanged; };
        SetAjusteServices(services);
        ajustes.Manager = &M();
        ajustes.FileName = tmp.filePath(QStringLiteral("ajustes.xml"));
    }

    void Definitions(const QByteArray& text) { Put(ajustes.FileName, text); }
    void Set(const QString& key, const QString& value, const QString& code = QString())
    {
        db.Exec(QStringLiteral("UPDATE OR INSERT INTO AJUSTE (AJU_UUID, AJU_VALOR, AJU_IDCONFIG) VALUES (") +
                DBQuotedStr(key) + QStringLiteral(", ") + DBQuotedStr(value) + QStringLiteral(", ") +
                DBQuotedStr(code) + QStringLiteral(")"));
    }
    QString Column(const QString& column, const QString& key)
    {
        return DBGetValueString(&M(), QStringLiteral("SELECT ") + column + QStringLiteral(" FROM AJUSTE WHERE AJU_UUID = ") +
                                          DBQuotedStr(key));
    }

    static inline bool gBlocked = false;
    static inline bool gChanged = false;
    static inline QStringList gAsked;
    TOvAjustes ajustes;
};

TEST_F(AjustesTest, TypedReadsFollowTheStoredTextAndTheBooleanFormat)
{
    Definitions(kDefinicoes);
    ajustes.Start();
    struct Case {
        const char* Key;
        const char* Stored; // nullptr: no row
        bool Bool;
        int Int;
        double Float;
    };
    const Case cases[] = {
        {"cfgNaoDefinido", "1", true, 1, 1},     // undefined key: format "0;1;-;"
        {"cfgNaoDefinido", "S", false, 0, 0},
        {"cfgNaoDefinido", "true", false, 0, 0},
        {"cfgSimNao", "S", true, 0, 0},          // its own format: only "S" is true
        {"cfgSimNao", "1", false, 1, 1},
        {"cfgSimNao", "Sim", false, 0, 0},
        {"cfgSemFormato", "1", false, 1, 1},     // defined without a format: never true
        {"cfgNaoDefinido", "12,5", false, 0, 12.5},
        {"cfgNaoDefinido", nullptr, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Key) + " = " + (c.Stored ? c.Stored : "(no row)"));
        db.Exec(QStringLiteral("DELETE FROM AJUSTE"));
        if (c.Stored) Set(QString::fromLatin1(c.Key), QString::fromUtf8(c.Stored));
        const QString key = QString::fromLatin1(c.Key);
        EXPECT_EQ(ajustes.GetConfigValue(key), c.Stored ? QString::fromUtf8(c.Stored) : QString());
        EXPECT_EQ(ajustes.GetConfigValueBool(key), c.Bool);
        EXPECT_EQ(ajustes.GetConfigValueInt(key), c.Int);
        EXPECT_DOUBLE_EQ(ajustes.GetConfigValueFloat(key), c.Float);
    }
}

TEST_F(AjustesTest, TheKeyIsBoundNotSplicedIntoTheQuery)
{
    Set(QStringLiteral("cfgA"), QStringLiteral("segredo"));
    Set(QStringLiteral("d'agua"), QStringLiteral("ok"));
    EXPECT_EQ(ajustes.GetConfigValue(QStringLiteral("x' OR '1'='1")), QString());
    EXPECT_EQ(ajustes.GetConfigValue(QStringLiteral("d'agua")), QStringLiteral("ok"));
}

TEST_F(AjustesTest, DeliveryFeeByDistrict)
{
    struct Case {
        const char* Lines;
        const char* Bairro;
        double Fee;
    };
    const Case cases[] = {
        {"CENTRO=5\r\ncentro=7,5", "Centro", 7.5}, // the last matching line wins, letter case ignored
        {"CENTRO=x", "Centro", 3},                 // not a number: the basic fee
        {"CENTRO=5", "", 3},                       // no district: the basic fee
        {"CENTRO=5\nBATEL= 9 ", "batel", 9},       // the number is trimmed
        {"", "Centro", 3},
        {"CENTRO 5", "Centro", 3},                 // a line without "=" does not count
    };
    Set(QStringLiteral("cfgPDVFreteAutomatico"), QStringLiteral("3"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Lines);
        Set(QStringLiteral("cfgPDVFreteAutomaticoBairro"), QString::fromUtf8(c.Lines));
        EXPECT_EQ(ajustes.GetFrete(QString::fromUtf8(c.Bairro)), Currency(c.Fee));
    }
}

TEST_F(AjustesTest, HourFormatOfTheTimeClock)
{
    const std::pair<const char*, const char*> cases[] = {{"", ",0.###"}, {"0", ",0."}, {"2", ",0.##"}, {" 1 ", ",0.#"},
                                                          {"abc", "abc"}};
    for (const auto& [stored, format] : cases) {
        Set(QStringLiteral("cfgCasasHoras"), QString::fromLatin1(stored));
        EXPECT_EQ(ajustes.GetTimeFormatPonto(), QString::fromLatin1(format)) << stored;
    }
}

TEST_F(AjustesTest, DiscountLimitAsksThePermissionOnlyAboveTheLimit)
{
    Definitions(kDefinicoes);
    ajustes.Start();
    Set(QStringLiteral("cfgLimiteDesconto"), QStringLiteral("10"), QStringLiteral("C0064"));
    struct Case {
        double Subtotal, Minimo, Desconto;
        bool Blocked;
        bool Allowed;
        bool Asked;
    };
    const Case cases[] = {
        {100, 15, 15, true, true, false},  // the automatic discount above the limit passes unchanged
        {100, 0, 10, true, true, false},   // exactly the limit
        {100, 0, 16, true, false, true},
        {100, 15, 16, true, false, true},  // more than the automatic discount
        {100, 0, 16, false, true, true},   // the user may give it
        {0, 0, 50, true, true, false},     // no subtotal: always allowed
        {30, 0, 3, true, true, false},     // 10 % of 30, compared exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Subtotal << " " << c.Minimo << " " << c.Desconto);
        gBlocked = c.Blocked;
        gAsked.clear();
        errors.clear();
        EXPECT_EQ(ajustes.DescontoPermitido(Currency(c.Subtotal), Currency(c.Minimo), Currency(c.Desconto)),
                  c.Allowed);
        EXPECT_EQ(!gAsked.isEmpty(), c.Asked);
        if (c.Asked) {
            EXPECT_EQ(gAsked, QStringList{QStringLiteral("{VEN-LIMITEDESCONTO}+login")});
        }
        if (!c.Allowed)
            EXPECT_EQ(errors, QStringList{QStringLiteral("Desconto acima do limite de 10% definido nas configurações!\r\n"
                                                         "É possível ajustar isso alterando a configuração código C0064 "
                                                         "em \"ajustes globais\".")});
        else
            EXPECT_TRUE(errors.isEmpty());
    }
    // no limit configured: nothing is asked
    Set(QStringLiteral("cfgLimiteDesconto"), QStringLiteral("0"));
    gAsked.clear();
    EXPECT_TRUE(ajustes.DescontoPermitido(Currency(100), Currency(0), Currency(90)));
    EXPECT_TRUE(gAsked.isEmpty());
}

TEST_F(AjustesTest, CodeHintOnlyForASettingWithACode)
{
    Set(QStringLiteral("cfgComCodigo"), QStringLiteral("1"), QStringLiteral("C0007"));
    Set(QStringLiteral("cfgSemCodigo"), QStringLiteral("1"), QStringLiteral("  "));
    EXPECT_EQ(ajustes.GetConfigIdent(QStringLiteral("cfgComCodigo")),
              QStringLiteral("É possível ajustar isso alterando a configuração código C0007 em \"ajustes globais\"."));
    EXPECT_TRUE(ajustes.GetConfigIdent(QStringLiteral("cfgSemCodigo")).trimmed().isEmpty());
    EXPECT_TRUE(ajustes.GetConfigIdent(QStringLiteral("cfgNenhum")).isEmpty());
}

TEST_F(AjustesTest, DashboardNeedsTheSettingAndThePermission)
{
    Set(QStringLiteral("cfgDashboard"), QStringLiteral("1"));
    EXPECT_TRUE(ajustes.DashBoardLiberado());
    EXPECT_EQ(gAsked, QStringList{QStringLiteral("{EST-DASHBOARD}")}); // no other login offered
    gBlocked = true;
    EXPECT_FALSE(ajustes.DashBoardLiberado());
    gBlocked = false;
    Set(QStringLiteral("cfgDashboard"), QStringLiteral("0"));
    EXPECT_FALSE(ajustes.DashBoardLiberado());
}

TEST_F(AjustesTest, ProfitAndPriceByTheConfiguredRule)
{
    Set(QStringLiteral("cfgRegraCalculoLucro"), QStringLiteral("itemCusto"));
    EXPECT_DOUBLE_EQ(ajustes.GetLucro(Currency(50), Currency(75)), 50);
    EXPECT_EQ(ajustes.GetPreco(Currency(50), 50), Currency(75));
    EXPECT_EQ(ajustes.GetPreco(Currency(50), 0), Currency(50));
    Set(QStringLiteral("cfgRegraCalculoLucro"), QStringLiteral("itemVenda"));
    EXPECT_DOUBLE_EQ(ajustes.GetLucro(Currency(50), Currency(100)), 50);
    EXPECT_EQ(ajustes.GetPreco(Currency(50), 50), Currency(100));
    EXPECT_DOUBLE_EQ(ajustes.GetLucro(Currency(50), Currency(0)), 0);
    Set(QStringLiteral("cfgRegraCalculoLucro"), QStringLiteral("outra"));
    EXPECT_EQ(ajustes.GetPreco(Currency(50), 30), Currency(50));
    EXPECT_DOUBLE_EQ(ajustes.GetLucro(Currency(50), Currency(100)), 0);
}

TEST_F(AjustesTest, TheCacheServesDefinedKeysOnlyOnAnEncipheredConnection)
{
    Definitions(kDefinicoes);
    ajustes.Start();
    Set(QStringLiteral("cfgSimNao"), QStringLiteral("N"));
    Set(QStringLiteral("cfgNaoDefinido"), QStringLiteral("1"));

    // ordinary connection: every read goes to the table
    EXPECT_EQ(ajustes.GetConfigValue(QStringLiteral("cfgSimNao")), QStringLiteral("N"));
    Set(QStringLiteral("cfgSimNao"), QStringLiteral("S"));
    EXPECT_EQ(ajustes.GetConfigValue(QStringLiteral("cfgSimNao")), QStringLiteral("S"));

    M().Encrypted = QStringLiteral("conexao-cifrada");
    EXPECT_EQ(ajustes.GetConfigValue(QStringLiteral("cfgSimNao")), QStringLiteral("S"));
    EXPECT_EQ(ajustes.GetConfigValue(QStringLiteral("cfgNaoDefinido")), QStringLiteral("1"));
    Set(QStringLiteral("cfgSimNao"), QStringLiteral("N"));
    Set(QStringLiteral("cfgNaoDefinido"), QStringLiteral("0"));
    EXPECT_EQ(ajustes.GetConfigValue(QStringLiteral("cfgSimNao")), QStringLiteral("S"));      // cached
    EXPECT_EQ(ajustes.GetConfigValue(QStringLiteral("cfgNaoDefinido")), QStringLiteral("0")); // no item to cache in
    ajustes.SaveValue(QStringLiteral("cfgSimNao"), QStringLiteral("N"));
    EXPECT_EQ(ajustes.GetConfigValue(QStringLiteral("cfgSimNao")), QStringLiteral("N"));
    M().Encrypted.clear();
}

TEST_F(AjustesTest, DefinitionsFile)
{
    Definitions(R"(<?xml version="1.0" encoding="UTF-8"?>
<config>
  <qualquer>
    <uuid>cfgA</uuid><Nome>A[#MENOR#]b[#MAIOR#]</Nome><DETALHES>linha 1[#LB#]linha 2</DETALHES>
    <LISTITEMS>UM;DOIS;</LISTITEMS><LISTVALUES>itemUm;itemDois</LISTVALUES><casetype>cftCombo</casetype>
    <EXTRA>currency</EXTRA><OUTRO>ignorado</OUTRO>
  </qualquer>
  <AJUSTE><UUID>cfgB</UUID></AJUSTE>
</config>
)");
    ASSERT_TRUE(ajustes.LoadFromFile());
    ASSERT_EQ(ajustes.Items.size(), 2u);
    const TAjusteItem* a = ajustes.FindConfig(QStringLiteral("cfgA"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->NOME, QStringLiteral("A<b>"));
    EXPECT_EQ(a->DETALHES, QStringLiteral("linha 1\r\nlinha 2"));
    EXPECT_EQ(a->LISTITEMS, (QStringList{"UM", "DOIS"}));
    EXPECT_EQ(a->LISTVALUES, (QStringList{"itemUm", "itemDois"}));
    EXPECT_EQ(a->CASETYPE, QStringLiteral("cftCombo"));
    EXPECT_EQ(a->EXTRA, QStringLiteral("currency"));
    EXPECT_TRUE(ajustes.FindConfig(QStringLiteral("cfgB"))->VALUE.isEmpty());
    EXPECT_EQ(ajustes.FindConfig(QStringLiteral("cfga")), nullptr);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(AjustesTest, BadDefinitionsLeaveAnEmptyListAndTheParsersMessage)
{
    struct Case {
        const char* Name;
        QByteArray Text;
        const char* Error; // start of the message; nullptr: no message
    };
    const Case cases[] = {
        {"malformed", "<CONFIG><AJUSTE><UUID>cfgA</UUID></CONFIG>", "Erro lendo o arquivo XML "},
        {"entity", "<?xml version=\"1.0\"?><!DOCTYPE CONFIG [<!ENTITY x \"yyyy\">]>"
                   "<CONFIG><AJUSTE><UUID>&x;</UUID></AJUSTE></CONFIG>",
         "Erro lendo o arquivo XML "},
        {"deep", QByteArray("<CONFIG><AJUSTE><UUID>") + QByteArray(40, 'x').replace('x', "<a>") +
                     QByteArray(40, 'x').replace('x', "</a>") + "</UUID></AJUSTE></CONFIG>",
         "Erro lendo o arquivo XML "},
        {"other root", "<FORM><AJUSTE><UUID>cfgA</UUID></AJUSTE></FORM>", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Definitions(kDefinicoes);
        ASSERT_TRUE(ajustes.LoadFromFile());
        Definitions(c.Text);
        errors.clear();
        ajustes.LoadFromFile();
        EXPECT_TRUE(ajustes.Items.empty());
        if (c.Error) {
            ASSERT_EQ(errors.size(), 1);
            EXPECT_TRUE(errors[0].startsWith(QString::fromLatin1(c.Error) + ajustes.FileName)) << errors[0].toStdString();
        } else {
            EXPECT_TRUE(errors.isEmpty());
        }
    }
}

TEST_F(AjustesTest, AMissingDefinitionsFileIsReportedOnceAndTheTableStillReads)
{
    Set(QStringLiteral("cfgA"), QStringLiteral("valor"));
    ajustes.FileName.clear(); // the installation's own "ajustes.xml", absent here
    ajustes.Start();
    ajustes.Start();
    ajustes.SetDefaultValues();
    const QString path = QDir(FileDirConfigura()).filePath(QStringLiteral("ajustes.xml"));
    EXPECT_EQ(errors, QStringList{QStringLiteral("O arquivo de configuração ") + path +
                                  QStringLiteral(" não foi encontrado!\r\nO sistema pode não funcionar adequadamente "
                                                 "sem este arquivo!")});
    EXPECT_TRUE(ajustes.Items.empty());
    EXPECT_EQ(ajustes.GetConfigValue(QStringLiteral("cfgA")), QStringLiteral("valor"));
}

TEST_F(AjustesTest, RefreshWritesTheDefinitionsOnlyAfterAStructureChange)
{
    Definitions(R"(<CONFIG>
  <AJUSTE><UUID>cfgNovo</UUID><CATEGORIA>GERAL</CATEGORIA><NOME>Novo</NOME><IDCONFIG>C0001</IDCONFIG><VALUE>d'agua</VALUE></AJUSTE>
  <AJUSTE><UUID>cfgUsuario</UUID><NOME>Do usuário</NOME><VALUE>padrao novo</VALUE></AJUSTE>
</CONFIG>)");
    Set(QStringLiteral("cfgUsuario"), QStringLiteral("escolha do usuário"));
    db.Exec(QStringLiteral("INSERT INTO AJUSTE (AJU_UUID, AJU_VALOR, AJU_LASTLOAD) VALUES ('cfgAntigo', '1', "
                           "CURRENT_DATE - 3)"));

    gChanged = false;
    ajustes.SetDefaultValues();
    EXPECT_TRUE(Column(QStringLiteral("AJU_UUID"), QStringLiteral("cfgNovo")).isEmpty());
    EXPECT_EQ(Column(QStringLiteral("AJU_VALOR"), QStringLiteral("cfgAntigo")), QStringLiteral("1"));
    EXPECT_TRUE(Column(QStringLiteral("AJU_PADRAO"), QStringLiteral("cfgUsuario")).isEmpty());

    gChanged = true;
    ajustes.SetDefaultValues();
    EXPECT_EQ(Column(QStringLiteral("AJU_VALOR"), QStringLiteral("cfgNovo")), QStringLiteral("d'agua"));
    EXPECT_EQ(Column(QStringLiteral("AJU_PADRAO"), QStringLiteral("cfgNovo")), QStringLiteral("d'agua"));
    EXPECT_EQ(Column(QStringLiteral("AJU_IDCONFIG"), QStringLiteral("cfgNovo")), QStringLiteral("C0001"));
    EXPECT_EQ(Column(QStringLiteral("AJU_CATEGORIA"), QStringLiteral("cfgNovo")), QStringLiteral("GERAL"));
    EXPECT_EQ(DBGetValueDate(&M(), QStringLiteral("SELECT AJU_LASTLOAD FROM AJUSTE WHERE AJU_UUID = 'cfgNovo'")).date(),
              QDate::currentDate());
    EXPECT_EQ(Column(QStringLiteral("AJU_VALOR"), QStringLiteral("cfgUsuario")), QStringLiteral("escolha do usuário"));
    EXPECT_EQ(Column(QStringLiteral("AJU_PADRAO"), QStringLiteral("cfgUsuario")), QStringLiteral("padrao novo"));
    EXPECT_TRUE(Column(QStringLiteral("AJU_UUID"), QStringLiteral("cfgAntigo")).isEmpty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(AjustesTest, TheShippedDefinitionsLoadWithTheirDefaults)
{
    Put(QDir(FileDirConfigura()).filePath(QStringLiteral("ajustes.xml")),
        Bytes(testsupport::SourceDir() + QStringLiteral("/install/Configura/ajustes.xml")));
    ajustes.FileName.clear();
    ASSERT_TRUE(ajustes.LoadFromFile());
    EXPECT_TRUE(errors.isEmpty());
    const std::pair<const char*, const char*> defaults[] = {
        {"cfgCasasHoras", "3"},        {"cfgLogApagarDias", "15"},     {"cfgLimiteLookup", "4000"},
        {"cfgLimiteDesconto", "0"},    {"cfgPDVObrigatorio", "itemNenhum"}, {"cfgNfeTpEmis", "teNormal"},
        {"cfgVersaoQRCodeNFCe", "item200"}, {"cfgPDVGorjetaPercentual", "0"},
    };
    for (const auto& [key, value] : defaults) {
        const TAjusteItem* item = ajustes.FindConfig(QString::fromUtf8(key));
        ASSERT_NE(item, nullptr) << key;
        EXPECT_EQ(item->VALUE, QString::fromUtf8(value)) << key;
    }
    EXPECT_NE(ajustes.FindConfig(QStringLiteral("cfgPDVPeríodo")), nullptr);
    EXPECT_EQ(ajustes.FindConfig(QStringLiteral("cfgPermiteAPIFerramenta"))->IDCONFIG, QStringLiteral("C0145"));
    QStringList keys;
    for (const auto& item : ajustes.Items) {
        SCOPED_TRACE(item->UUID.toStdString());
        EXPECT_FALSE(keys.contains(item->UUID));
        keys << item->UUID;
        EXPECT_FALSE(item->IDCONFIG.isEmpty());
        if (item->CASETYPE == QLatin1String("cftBoolean")) {
            EXPECT_EQ(item->BOOLFORMAT, QStringLiteral("0;1;NÃO;SIM;"));
            EXPECT_TRUE(item->VALUE == QLatin1String("0") || item->VALUE == QLatin1String("1"));
        }
        if (item->CASETYPE == QLatin1String("cftCombo")) {
            EXPECT_EQ(item->LISTITEMS.size(), item->LISTVALUES.size());
            EXPECT_TRUE(item->LISTVALUES.contains(item->VALUE));
        }
    }
}

} // namespace
