// The users' case on an embedded database made from the installed structure: the access-code
// look-up with the legacy digest upgrade, the login and the two secondary access checks, the
// key test and the per-event test, the catalogue, the record rules and the self-checkout user.
#include "business/entities/people/usuario_db.h"
#include "case/libCasePermissao.h"
#include "case/libCaseField.h"
#include "case/libCaseItems.h"
#include "core/libAjustes.h"
#include "core/libcrypt.h"
#include "core/libfiles.h"
#include "core/libinifile.h"
#include "platform/base/Exceptions.h"
#include "ui/libControls.h"
#include "ui/libDialogs.h"

#include <QFile>
#include <QFileInfo>

using namespace ordavo;
using usuariotest::Sha512;

namespace {

const QString kInvalida = QStringLiteral("Senha de acesso inválida!");
const QString kSemPermissao = QStringLiteral("O usuário não tem permissão para acessar o módulo ou função!");
const QString kDuplicada = QStringLiteral(
    "Foi identificado outro usuário com o mesmo código ou senha de acesso, por favor, utilize outra senha!");

class UsuarioTest : public usuariotest::UsuarioDbTest {
protected:
    QString Stored(const QString& key)
    {
        return Value(QStringLiteral("SELECT USU_PASSWORD FROM USUARIO WHERE USU_UUID = ") + DBQuotedStr(key));
    }
    QStringList Keys()
    {
        QStringList keys;
        for (const auto& e : Usuario().AccessList) keys << e->Key;
        return keys;
    }
};

TEST_F(UsuarioTest, LegacyDigestLogsOnAndIsUpgradedInPlace)
{
    // one digit for bytes under 16
    ASSERT_EQ(EncryptSha1(QStringLiteral("1234"), 1), QStringLiteral("7110EDA4D09E62AA5E4A390B0A572ACD2C220"));
    AddUser(QStringLiteral("U1"), QStringLiteral("ANA"), QStringLiteral("7110EDA4D09E62AA5E4A390B0A572ACD2C220"));

    ASSERT_TRUE(Usuario().FindUser(QStringLiteral("1234")));
    EXPECT_EQ(Usuario().GetKeyValue(), QStringLiteral("U1"));
    const QString upgraded = Stored(QStringLiteral("U1"));
    EXPECT_TRUE(upgraded.startsWith(QStringLiteral("$pbkdf2-sha512$100000$"))) << upgraded.toStdString();
    EXPECT_EQ(upgraded, StoredForm(QStringLiteral("1234")));

    // found by the new digest next time
    ASSERT_TRUE(Usuario().FindUser(QStringLiteral("1234")));
    EXPECT_EQ(Usuario().GetKeyValue(), QStringLiteral("U1"));
    EXPECT_FALSE(Usuario().FindUser(QStringLiteral("12345")));
}

TEST_F(UsuarioTest, DigestsInAnotherFormDoNotMatch)
{
    struct Row {
        const char* what;
        QString stored;
    } rows[] = {
        {"the SHA-1 with two digits per byte", EncryptSha1(QStringLiteral("1234"), 2)},
        {"the SHA-512 in lower case", Sha512(QStringLiteral("1234")).toLower()},
        {"the legacy SHA-1 in lower case", EncryptSha1(QStringLiteral("1234"), 1).toLower()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Exec(QStringLiteral("DELETE FROM USUARIO WHERE USU_UUID = 'U1'"));
        AddUser(QStringLiteral("U1"), QStringLiteral("ANA"), row.stored);
        EXPECT_FALSE(Usuario().FindUser(QStringLiteral("1234")));
        EXPECT_EQ(Stored(QStringLiteral("U1")), row.stored);
    }
}

TEST_F(UsuarioTest, AccessCodeNeverEntersTheStatementsText)
{
    // a code that would end a quoted text is only ever hashed and bound
    AddUser(QStringLiteral("U1"), QStringLiteral("ANA"), Sha512(QStringLiteral("X' OR '1'='1")));
    EXPECT_TRUE(Usuario().FindUser(QStringLiteral("X' OR '1'='1")));
    EXPECT_FALSE(Usuario().FindUser(QStringLiteral("' OR ''='")));
    EXPECT_FALSE(Usuario().SQL.contains(QLatin1String("OR '1'")));
}

TEST_F(UsuarioTest, LoginAsksUntilACodeMatchesAndFillsTheSession)
{
    Exec(QStringLiteral("UPDATE EMPRESA SET EMP_SEGMENTO = 'gsPonto'"));
    AddUser(QStringLiteral("U1"), QStringLiteral("ANA"), Sha512(QStringLiteral("ABC")), QStringLiteral("{X}"));
    seg_setatual(TGestaoSegmento::gsPizzaria);
    Answers = {QStringLiteral("ERRADO"), QStringLiteral("ABC")};

    ASSERT_TRUE(Usuario().Login());
    EXPECT_EQ(Dialogs(), QStringList{kInvalida});
    EXPECT_EQ(Titles, (QStringList{"Acesso ao Sistema", "Acesso ao Sistema"}));
    EXPECT_EQ(Usuario().LoggedUserKey, QStringLiteral("U1"));
    EXPECT_EQ(Usuario().LoggedUserName, QStringLiteral("ANA"));
    EXPECT_EQ(Usuario().LoggedCompanyKey, QStringLiteral("IDDEFAULT"));
    EXPECT_EQ(Usuario().LoggedEmployeeKey, QStringLiteral("FUNC-U1"));
    EXPECT_EQ(Usuario().LoggedPermissions, QStringLiteral("{X}"));
    EXPECT_EQ(Usuario().LoggedInternalId, QString());
    EXPECT_EQ(CaseEmpresa().GetKeyValue(), QStringLiteral("IDDEFAULT"));
    EXPECT_EQ(seg_atual(), TGestaoSegmento::gsPonto);
    EXPECT_EQ(EmpresaLogadaUUID(), QStringLiteral("IDDEFAULT"));

    EXPECT_FALSE(GridColumnsBlocked);
    EXPECT_FALSE(GridExportBlocked);

    // a user blocked on the column chooser and on the exports: every grid's menu leaves them out
    AddUser(QStringLiteral("U2"), QStringLiteral("BIA"), Sha512(QStringLiteral("DEF")),
            QStringLiteral("{OUT-OCULTAREXIBIRCOLUNAS};{OUT-EXPORTARGRIDS}"));
    Answers = {QStringLiteral("DEF")};
    ASSERT_TRUE(Usuario().Login());
    EXPECT_TRUE(GridColumnsBlocked);
    EXPECT_TRUE(GridExportBlocked);
    Answers = {QStringLiteral("ABC")};
    ASSERT_TRUE(Usuario().Login());
    EXPECT_FALSE(GridColumnsBlocked);
    EXPECT_FALSE(GridExportBlocked);

    // cancelled: false, the session stays
    Answers = {QString()};
    EXPECT_FALSE(Usuario().Login());
    EXPECT_EQ(Usuario().LoggedUserKey, QStringLiteral("U1"));
}

TEST_F(UsuarioTest, StartProcedureMakesTheMasterAndTheDefaultUserOnce)
{
    EXPECT_TRUE(Usuario().FindUser(usuariotest::kMasterCode));
    EXPECT_EQ(Usuario().GetKeyValue(), QStringLiteral("QZUNKREV"));
    EXPECT_EQ(Usuario().GetValueStr(QStringLiteral("USU_IDINTERNO")), QStringLiteral("QZUNKREV"));
    EXPECT_TRUE(Usuario().FindUser(usuariotest::kDefaultCode));
    EXPECT_EQ(Usuario().GetValueStr(QStringLiteral("USU_IDINTERNO")), QStringLiteral("IDDEFAULT"));
    Exec(QStringLiteral("EXECUTE PROCEDURE SP_STARTDATABASE('gsPizzaria', 'A', 'B')"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM USUARIO")), 2);
    EXPECT_EQ(Stored(QStringLiteral("QZUNKREV")), StoredForm(usuariotest::kMasterCode)) << "upgraded by the log-in";
}

TEST(AccessCodeDigest, StoredFormIsSaltedSlowAndSelfDescribing)
{
    // Expected values from an independent PBKDF2 (the openssl command line), 100000 iterations.
    struct Row {
        const char* salt;
        const char* base64;
    } rows[] = {
        {"00112233445566778899AABBCCDDEEFF",
         "ZhpzePHyT5BCGpp+8boSD4BCRgAC3LR5z2mkwTWejaBrSwJpb1h5kwFdC1XqqRjpNHwgUYPLvUzmCeY4Lc5k8Q"},
        {"FFEEDDCCBBAA99887766554433221100",
         "xSRMCZ2DbBkBuUQ+8Mngr6YVI/BxR8m5bJGBofGF8z/+DraxsKaQiY3s9qR82NpuekNq0usrsCDdBcdIRORPwg"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.salt);
        const QString stored = AccessCodeDigest(QStringLiteral("ABC123"), QByteArray(row.salt));
        EXPECT_EQ(stored, QStringLiteral("$pbkdf2-sha512$100000$") + QLatin1String(row.base64));
        EXPECT_LE(stored.size(), 128) << "fits the column";
        EXPECT_NE(stored, Sha512(QStringLiteral("ABC123")));
        EXPECT_EQ(AccessCodeIterations(stored), 100000);
    }
    EXPECT_EQ(AccessCodeIterations(Sha512(QStringLiteral("ABC123"))), 0);
    EXPECT_TRUE(AccessCodeDigest(QStringLiteral("ABC123"), QByteArray("sal"), 10).isEmpty()) << "too few iterations";
}

TEST_F(UsuarioTest, EachInstallationStoresTheSameCodeDifferently)
{
    const QString first = StoredForm(QStringLiteral("ABC123"));
    EXPECT_EQ(first, StoredForm(QStringLiteral("ABC123"))) << "one salt for the whole database";
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM USUARIOACESSO WHERE UAC_CHAVE = 'SAL' AND "
                                   "CHAR_LENGTH(UAC_VALOR) = 32")),
              1);
    // another fresh installation's database makes a salt of its own
    Exec(QStringLiteral("DELETE FROM USUARIOACESSO"));
    const QString second = StoredForm(QStringLiteral("ABC123"));
    EXPECT_NE(first, second);
    for (const QString& stored : {first, second}) {
        EXPECT_TRUE(stored.startsWith(QStringLiteral("$pbkdf2-sha512$"))) << stored.toStdString();
        EXPECT_FALSE(stored.contains(Sha512(QStringLiteral("ABC123")), Qt::CaseInsensitive));
    }
}

TEST_F(UsuarioTest, DigestsOfTheLastVersionLogOnOnceAndAreStoredAnew)
{
    // the database of the last version: one user with the SHA-512 form, one with the SHA-1 form
    Exec(QStringLiteral("UPDATE USUARIO SET USU_PASSWORD = NULL"));
    AddUser(QStringLiteral("U1"), QStringLiteral("ANA"), Sha512(QStringLiteral("ANA1")));
    AddUser(QStringLiteral("U2"), QStringLiteral("BIA"), EncryptSha1(QStringLiteral("BIA1"), 1));
    const struct {
        QString code, key, stored;
    } users[] = {{QStringLiteral("ANA1"), QStringLiteral("U1"), StoredForm(QStringLiteral("ANA1"))},
                 {QStringLiteral("BIA1"), QStringLiteral("U2"), StoredForm(QStringLiteral("BIA1"))}};
    for (int round = 0; round < 2; ++round)
        for (const auto& u : users) {
            SCOPED_TRACE(u.code.toStdString());
            Answers = {u.code};
            ASSERT_TRUE(Usuario().Login());
            EXPECT_EQ(Usuario().LoggedUserKey, u.key);
            EXPECT_EQ(Stored(u.key), u.stored);
        }
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM USUARIO WHERE USU_PASSWORD NOT STARTING WITH "
                                   "'$pbkdf2-sha512$100000$'")),
              0);
}

TEST_F(UsuarioTest, WrongCodesInARowMakeTheStationWaitLongerAndLeaveNoCode)
{
    AddUser(QStringLiteral("U1"), QStringLiteral("ANA"), StoredForm(QStringLiteral("ANA1")));
    // the wait before the next try after n wrong codes in a row (the first ones typed, the longer
    // runs set in the station's count)
    const int waits[] = {0, 0, 0, 1, 2, 4, 8, 16, 30, 30, 30};
    EXPECT_EQ(Usuario().EsperaLogin(), 0);
    for (int n = 1; n < int(std::size(waits)); ++n) {
        if (n <= 3) {
            Answers = {QStringLiteral("ERRADO%1").arg(n)};
            EXPECT_FALSE(Usuario().LoginModule(QStringLiteral("{X}")));
        } else {
            Exec(QStringLiteral("UPDATE USUARIOACESSO SET UAC_FALHAS = %1 WHERE UAC_CHAVE STARTING WITH 'ESTACAO-'").arg(n));
        }
        EXPECT_EQ(Usuario().EsperaLogin(), waits[n]) << n;
    }
    const QStringList refused = LogRows(QStringLiteral("ACESSO RECUSADO"));
    EXPECT_EQ(refused.size(), 3);
    for (const QString& row : refused) EXPECT_FALSE(row.contains(QLatin1String("ERRADO"))) << row.toStdString();
    // a right code clears the station's count
    Answers = {QStringLiteral("ANA1")};
    ASSERT_TRUE(Usuario().Login());
    EXPECT_EQ(Usuario().EsperaLogin(), 0);
    EXPECT_EQ(LogRows(QStringLiteral("ACESSO RECUSADO")).size(), 3);
}

TEST_F(UsuarioTest, InitialCodeIsChangedAtTheFirstLogInAndLeavesTheSettingsFile)
{
    const QString file = FileDirConfigura() + QStringLiteral("acessoinicial.ini");
    {
        QFile ini(file);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write("[acesso]\r\nadministrador=ADMIN123\r\nusuario=USUARIO123\r\n");
    }
    // the database of a fresh installation holds the digests of the file's codes
    Exec(QStringLiteral("UPDATE USUARIO SET USU_PASSWORD = ") + DBQuotedStr(StoredForm(QStringLiteral("ADMIN123"))) +
         QStringLiteral(" WHERE USU_UUID = 'QZUNKREV'"));
    Exec(QStringLiteral("UPDATE USUARIO SET USU_PASSWORD = ") + DBQuotedStr(Sha512(QStringLiteral("USUARIO123"))) +
         QStringLiteral(" WHERE USU_UUID = 'IDDEFAULT'"));
    AddUser(QStringLiteral("U1"), QStringLiteral("ANA"), StoredForm(QStringLiteral("ANA1")));

    // the new code: the two typings differ, the initial code again, another user's code, then good
    Answers = {QStringLiteral("ADMIN123"), QStringLiteral("NOVO1"), QStringLiteral("NOVO2"),
               QStringLiteral("ADMIN123"), QStringLiteral("ADMIN123"), QStringLiteral("ANA1"),
               QStringLiteral("ANA1"),     QStringLiteral("NOVO1"), QStringLiteral("NOVO1")};
    ASSERT_TRUE(Usuario().Login());
    EXPECT_EQ(Titles, (QStringList{"Acesso ao Sistema", "Novo Código de Acesso", "Confirme o Novo Código de Acesso",
                                   "Novo Código de Acesso", "Confirme o Novo Código de Acesso", "Novo Código de Acesso",
                                   "Confirme o Novo Código de Acesso", "Novo Código de Acesso",
                                   "Confirme o Novo Código de Acesso"}));
    EXPECT_EQ(Dialogs(), (QStringList{"Os códigos informados não conferem!",
                                      "O novo código de acesso deve ser diferente do código inicial!", kDuplicada}));
    EXPECT_EQ(Usuario().LoggedUserKey, QStringLiteral("QZUNKREV"));
    EXPECT_EQ(Stored(QStringLiteral("QZUNKREV")), StoredForm(QStringLiteral("NOVO1")));
    EXPECT_EQ(LogRows(QStringLiteral("CÓDIGO DE ACESSO RECUSADO")).size(), 1);
    QFile ini(file);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray left = ini.readAll();
    EXPECT_FALSE(left.contains("ADMIN123")) << left.toStdString();
    EXPECT_FALSE(left.contains("USUARIO123")) << left.toStdString();

    // the next log-in asks nothing more; the default user still has its initial code to change,
    // and cancelling that change logs nobody in
    Titles.clear();
    Answers = {QStringLiteral("NOVO1")};
    ASSERT_TRUE(Usuario().Login());
    EXPECT_EQ(Titles, QStringList{"Acesso ao Sistema"});
    Answers = {QStringLiteral("USUARIO123"), QString()};
    EXPECT_FALSE(Usuario().Login());
    EXPECT_EQ(Usuario().LoggedUserKey, QStringLiteral("QZUNKREV"));
    EXPECT_FALSE(Usuario().FindUser(QStringLiteral("ADMIN123")));
}

TEST_F(UsuarioTest, UnattendedModesRunAsTheNamedUser)
{
    AddUser(QStringLiteral("U1"), QStringLiteral("ROBO"), QString(), QStringLiteral("{PRODUTO-PRO_PRECO}"));
    const QString file = FileDirConfigura() + QStringLiteral("servicos.ini");
    QFile::remove(file);
    EXPECT_FALSE(Usuario().LoginServico()) << "nobody named";
    for (const char* named : {"ROBO", "U1"}) {
        IniSaveString(QStringLiteral("servicos.ini"), QStringLiteral("login"), QStringLiteral("usuario"),
                      QString::fromLatin1(named));
        Usuario().LoggedPermissions.clear();
        ASSERT_TRUE(Usuario().LoginServico()) << named;
        EXPECT_EQ(Usuario().LoggedUserKey, QStringLiteral("U1"));
        EXPECT_EQ(Usuario().LoggedPermissions, QStringLiteral("{PRODUTO-PRO_PRECO}"));
    }
    IniSaveString(QStringLiteral("servicos.ini"), QStringLiteral("login"), QStringLiteral("usuario"),
                  QStringLiteral("NINGUEM"));
    EXPECT_FALSE(Usuario().LoginServico());
}

TEST_F(UsuarioTest, LoginModuleMessagesAndResult)
{
    AddUser(QStringLiteral("U1"), QStringLiteral("ANA"), Sha512(QStringLiteral("ANA1")), QStringLiteral("{VENDA-DEL}"));
    AddUser(QStringLiteral("U2"), QStringLiteral("BIA"), Sha512(QStringLiteral("BIA1")), QStringLiteral("{VENDA}"));
    struct Row {
        QString answer;
        bool result;
        QStringList messages;
        QString granted;
    } rows[] = {
        {QStringLiteral("NINGUEM"), false, {kInvalida, kSemPermissao}, QString()},
        {QStringLiteral("ANA1"), false, {kSemPermissao}, QString()},
        {QString(), false, {kSemPermissao}, QString()},
        {QStringLiteral("BIA1"), true, {}, QStringLiteral("BIA")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.answer.toStdString());
        DialogTestEnd();
        DialogTestBegin();
        Usuario().GrantedByName.clear();
        Titles.clear();
        Answers = {row.answer};
        EXPECT_EQ(Usuario().LoginModule(QStringLiteral("{VENDA-DEL}")), row.result);
        EXPECT_EQ(Dialogs(), row.messages);
        EXPECT_EQ(Titles, QStringList{QStringLiteral("Acesso ao Módulo/Função")});
        EXPECT_EQ(Usuario().GrantedByName, row.granted);
    }
}

TEST_F(UsuarioTest, LoginDesenvolvedorAcceptsOnlyTheMaster)
{
    AddUser(QStringLiteral("U1"), QStringLiteral("ANA"), Sha512(QStringLiteral("ANA1")));
    Answers = {QStringLiteral("ANA1")};
    EXPECT_FALSE(Usuario().LoginDesenvolvedor());
    EXPECT_TRUE(Dialogs().isEmpty());
    EXPECT_EQ(Titles, QStringList{QStringLiteral("Acesso do Desenvolvedor")});

    Answers = {QStringLiteral("NINGUEM")};
    EXPECT_FALSE(Usuario().LoginDesenvolvedor());
    EXPECT_EQ(Dialogs(), QStringList{QStringLiteral("Código ou senha de acesso inválida!")});

    Answers = {usuariotest::kMasterCode};
    EXPECT_TRUE(Usuario().LoginDesenvolvedor());

    // the master logged on is not asked
    Titles.clear();
    Usuario().LoggedUserKey = QStringLiteral("QZUNKREV");
    EXPECT_TRUE(Usuario().LoginDesenvolvedor());
    EXPECT_TRUE(Titles.isEmpty());
}

TEST(UsuarioKeys, KeyTestIgnoresCaseAndReadsLists)
{
    struct Row {
        const char* keys;
        const char* blocked;
        bool result;
    } rows[] = {
        {"{X}", "{X-DEL}", false},
        {"{X-DEL}", "{x-del}", true},
        {"{x-del}", "{A}{X-DEL}", true},
        {"{A};{B}", "{B}", true},
        {"{A};{B}", "{C}", false},
        {"{A};;{B}", "{A}", true},
        {";", "{A};{B}", false},
        {"", "{A}", false},
        {"{A}", "", false},
        {"{VENDA}", "{VENDA-DEL}", false},
        {"{AÇÃO}", "{ação}", true},
    };
    for (const Row& row : rows)
        EXPECT_EQ(TCaseUsuario::BlockedModulePermissions(QString::fromUtf8(row.keys), QString::fromUtf8(row.blocked)),
                  row.result)
            << row.keys << " in " << row.blocked;
}

TEST_F(UsuarioTest, EventTestAsksPerKeyAndFailsClosed)
{
    AddUser(QStringLiteral("U1"), QStringLiteral("ANA"), Sha512(QStringLiteral("ANA1")), QStringLiteral("{TESTE-DEL}"));
    AddUser(QStringLiteral("U2"), QStringLiteral("BIA"), Sha512(QStringLiteral("BIA1")));
    TCaseForm teste;
    teste.ID = QStringLiteral("TESTE");
    TCaseField* campo = teste.AddField();
    campo->FIELDNAME = QStringLiteral("NOME");
    TCaseFieldOptions options;
    options.Include(TCaseFieldOption::cfoShowInInput);
    campo->SetOptions(options);
    TCaseUsuario& u = Usuario();

    // the module key blocked and not unlocked: asked once, nothing more
    u.LoggedPermissions = QStringLiteral("{TESTE}{TESTE-DEL}");
    Answers = {QString()};
    EXPECT_TRUE(u.EventBlocked(teste, TCaseEventCode::cevDelete, &teste, cepBefore));
    EXPECT_EQ(Titles.size(), 1);

    // unlocked by a user blocked on the delete key: the delete key is asked next, and refused
    Titles.clear();
    Answers = {QStringLiteral("ANA1"), QStringLiteral("ANA1")};
    EXPECT_FALSE(TCaseUsuario::BlockedModulePermissions(QStringLiteral("{TESTE}"), QStringLiteral("{TESTE-DEL}")));
    EXPECT_TRUE(u.EventBlocked(teste, TCaseEventCode::cevDelete, &teste, cepBefore));
    EXPECT_EQ(Titles.size(), 2);

    // both unlocked by a free user
    Titles.clear();
    Answers = {QStringLiteral("BIA1"), QStringLiteral("BIA1")};
    EXPECT_FALSE(u.EventBlocked(teste, TCaseEventCode::cevDelete, &teste, cepBefore));
    EXPECT_EQ(Titles.size(), 2);

    // phase 1 never blocks; other events follow their own keys
    Titles.clear();
    EXPECT_FALSE(u.EventBlocked(teste, TCaseEventCode::cevDelete, &teste, cepAfter));
    EXPECT_FALSE(u.EventBlocked(teste, TCaseEventCode::cevInsert, &teste, cepBefore));
    EXPECT_TRUE(Titles.isEmpty());

    // a blocked field opens read-only, without a question
    u.LoggedPermissions = QStringLiteral("{teste-nome}");
    EXPECT_FALSE(u.EventBlocked(teste, TCaseEventCode::cevUpdateControlInput, campo, cepBefore));
    EXPECT_TRUE(campo->Has(TCaseFieldOption::cfoAccessDenied));
    u.LoggedPermissions.clear();
    EXPECT_FALSE(u.EventBlocked(teste, TCaseEventCode::cevUpdateControlInput, campo, cepBefore));
    EXPECT_FALSE(campo->Has(TCaseFieldOption::cfoAccessDenied));
    EXPECT_TRUE(Titles.isEmpty());

    // an edit of one field on many records is blocked by either key
    u.LoggedPermissions = QStringLiteral("{TESTE-NOME}");
    Answers = {QString()};
    EXPECT_TRUE(u.EventBlocked(teste, TCaseEventCode::cevEditFieldAll, campo, cepBefore));

    // an error inside the question answers "blocked"
    u.LoggedPermissions = QStringLiteral("{TESTE}");
    SetAccessCodePrompt([](const QString&, QString&) -> bool { throw platform::Exception(QStringLiteral("falha")); });
    EXPECT_TRUE(u.EventBlocked(teste, TCaseEventCode::cevView, &teste, cepBefore));
    EXPECT_TRUE(u.BlockedModule(QStringLiteral("{TESTE}"), true));
}

TEST_F(UsuarioTest, ServicesOfTheLowerLayersAskTheUsersModule)
{
    InstallUsuarioServices();
    Usuario().LoggedPermissions = QStringLiteral("{VEN-LIMITEDESCONTO}");
    EXPECT_TRUE(AjusteServices().BlockedModule(QStringLiteral("{VEN-LIMITEDESCONTO}"), false));
    EXPECT_FALSE(AjusteServices().BlockedModule(QStringLiteral("{EST-DASHBOARD}"), false));

    Usuario().LoggedUserKey = QStringLiteral("U1");
    EXPECT_FALSE(ScreenEditorAllowed());
    Usuario().LoggedUserKey = QStringLiteral("QZUNKREV");
    EXPECT_TRUE(ScreenEditorAllowed());
    SetScreenEditorPermissionCheck({});

    // the imports ask the same test, without asking anyone
    Usuario().LoggedPermissions = QStringLiteral("{PRODUTO-PRO_PRECO}");
    Titles.clear();
    EXPECT_TRUE(CasePermissionBlocked(QStringLiteral("{PRODUTO-PRO_PRECO}")));
    EXPECT_FALSE(CasePermissionBlocked(QStringLiteral("{PRODUTO-PRO_NOME}")));
    EXPECT_TRUE(Titles.isEmpty());
    SetCasePermissionCheck({});
}

// ---- the catalogue

class CatalogueTest : public UsuarioTest {
protected:
    void SetUp() override
    {
        UsuarioTest::SetUp();
        WriteDefinition(QStringLiteral("pdvtotal_teste.xml"),
                        QStringLiteral("<FORM><ID>PDVTOTAL</ID><FORMNAME>Totais</FORMNAME><TABLENAME>T</TABLENAME>"
                                       "<KEYFIELD>T_ID</KEYFIELD><VISIBLEBUTTONS>cfbInsert;</VISIBLEBUTTONS></FORM>"));
        WriteDefinition(
            QStringLiteral("teste_catalogo.xml"),
            QStringLiteral("<FORM><ID>TESTE</ID><FORMNAME>Testes</FORMNAME><TABLENAME>T</TABLENAME><KEYFIELD>T_ID"
                           "</KEYFIELD><VISIBLEBUTTONS>cfbEdit;cfbDelete;</VISIBLEBUTTONS><FIELDLIST>"
                           "<ITEM><FIELDNAME>T_ID</FIELDNAME><DISPLAYNAME>Código</DISPLAYNAME><FIELDTYPE>cftText"
                           "</FIELDTYPE><OPTIONS>cfoReadOnly;cfoShowInInput;</OPTIONS></ITEM>"
                           "<ITEM><FIELDNAME>T_NOME</FIELDNAME><DISPLAYNAME>Nome</DISPLAYNAME><FIELDTYPE>cftText"
                           "</FIELDTYPE><OPTIONS>cfoShowInInput;</OPTIONS></ITEM></FIELDLIST>"
                           "<ACTIONLIST><ITEM><ID>FECHAR</ID><DISPLAYTEXT>Fechar</DISPLAYTEXT></ITEM></ACTIONLIST>"
                           "<REPORTLIST><ITEM><ID>LISTA</ID><DISPLAYTEXT>Lista</DISPLAYTEXT></ITEM></REPORTLIST>"
                           "</FORM>"));
        for (const char* file : {"pdvtotal_teste.xml", "teste_catalogo.xml"}) {
            auto c = std::make_unique<TCaseForm>();
            c->DefinitionFile = QString::fromLatin1(file);
            c->ModuleInstance = 1;
            cases.push_back(std::move(c));
        }
    }
    void TearDown() override
    {
        cases.clear();
        UsuarioTest::TearDown();
    }
    void WriteDefinition(const QString& name, const QString& xml)
    {
        QFile f(FileDirEstrutura() + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
        f.write(xml.toUtf8());
    }
    QStringList Category(const QString& category)
    {
        QStringList keys;
        for (const auto& e : Usuario().AccessList)
            if (e->Category == category) keys << e->Key;
        return keys;
    }
    std::vector<std::unique_ptr<TCaseForm>> cases;
};

TEST_F(CatalogueTest, DerivedEntriesFollowTheDefinitions)
{
    seg_setatual(TGestaoSegmento::gsComercio);
    Usuario().CreateListPermissions();
    EXPECT_FALSE(Keys().contains(QStringLiteral("{PDVTOTAL}")));
    EXPECT_EQ(Category(QStringLiteral("Totais")), QStringList());
    EXPECT_EQ(Category(QStringLiteral("Usuários")), QStringList{QStringLiteral("{USUARIO}")});
    // no insert button: neither export nor import, even with a report
    EXPECT_EQ(Category(QStringLiteral("Testes")),
              (QStringList{"{TESTE}", "{TESTE-EDT}", "{TESTE-DEL}", "{TESTE-REP}", "{TESTE-FECHAR}", "{TESTE-T_NOME}"}));
    const auto& entries = Usuario().AccessList;
    const auto usuario = std::find_if(entries.begin(), entries.end(),
                                      [](const auto& e) { return e->Key == QLatin1String("{USUARIO}"); });
    ASSERT_NE(usuario, entries.end());
    EXPECT_EQ((*usuario)->Caption, QStringLiteral("Bloquear Controle de Usuários"));
    const auto action = std::find_if(entries.begin(), entries.end(),
                                     [](const auto& e) { return e->Key == QLatin1String("{TESTE-FECHAR}"); });
    ASSERT_NE(action, entries.end());
    EXPECT_EQ((*action)->Caption, QStringLiteral("Testes - Bloquear Acesso à Ação \"Fechar\""));
    EXPECT_EQ((*action)->Description, QStringLiteral("Impede que a ação/operação \"Fechar\" seja executada."));
    EXPECT_TRUE(Keys().contains(QStringLiteral("{PDV-ACAO-CANCELA}")));
    EXPECT_FALSE(Keys().contains(QStringLiteral("{PON-BATERPONTO}")));
}

TEST_F(CatalogueTest, FixedEntriesFollowTheSegment)
{
    seg_setatual(TGestaoSegmento::gsPonto);
    Usuario().CreateListPermissions();
    const QStringList keys = Keys();
    for (const char* k : {"{PON-BATERPONTO}", "{PON-BATERPONTOOUTROS}", "{LEM-VINCULADOS}", "{DOC-GERA}"})
        EXPECT_TRUE(keys.contains(QString::fromLatin1(k))) << k;
    for (const char* k : {"{PON-FORMAESPECIAL}", "{PES-INATIVOS}", "{CAI-DESPESAS}", "{EST-DASHBOARD}",
                          "{PDV-ACAO-CANCELA}", "{FIS-DIMOB}"})
        EXPECT_FALSE(keys.contains(QString::fromLatin1(k))) << k;

    // each rebuild starts from scratch
    seg_setatual(TGestaoSegmento::gsImobiliaria);
    Usuario().CreateListPermissions();
    EXPECT_EQ(Keys().count(QStringLiteral("{FIS-DIMOB}")), 1);
    EXPECT_FALSE(Keys().contains(QStringLiteral("{PON-BATERPONTO}")));
}

// ---- record rules

class UsuarioRulesTest : public UsuarioTest {
protected:
    void SetUp() override
    {
        UsuarioTest::SetUp();
        AddUser(QStringLiteral("U1"), QStringLiteral("ANA"), Sha512(QStringLiteral("ANA1")), QStringLiteral("{X}"));
        AddUser(QStringLiteral("U2"), QStringLiteral("BIA"), Sha512(QStringLiteral("BIA1")));
        Usuario().LoggedCompanyKey = QStringLiteral("IDDEFAULT");
    }
    void Open(const QString& key)
    {
        Usuario().Start();
        Usuario().OpenDataset(QStringLiteral("WHERE USU_UUID = ") + DBQuotedStr(key));
        ASSERT_EQ(Usuario().GetKeyValue(), key);
    }
    bool Save()
    {
        try {
            return Usuario().ExecuteSave();
        } catch (const platform::EAbort&) {
            return false;
        }
    }
};

TEST_F(UsuarioRulesTest, BuiltInUsersAreProtected)
{
    const QString master = QStringLiteral(
        "O usuário \"MASTER\" é criado internamente para gestão e não pode ser alterado ou removido!");
    Open(QStringLiteral("QZUNKREV"));
    EXPECT_THROW(Usuario().ExecuteEdit(), platform::EAbort);
    EXPECT_EQ(Dialogs().last(), master);
    DialogTestAnswer(mrYes);
    EXPECT_THROW(Usuario().ExecuteDelete(), platform::EAbort);
    EXPECT_EQ(Dialogs().last(), master);

    Open(QStringLiteral("IDDEFAULT"));
    DialogTestAnswer(mrYes);
    EXPECT_THROW(Usuario().ExecuteDelete(), platform::EAbort);
    EXPECT_EQ(Dialogs().last(), QStringLiteral("Este usuário é utilizado como \"padrão\" pelo sistema e, por isso, não "
                                               "pode ser removido!"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM USUARIO")), 4);
    // its company and employee are shown but not changed
    EXPECT_NO_THROW(Usuario().DoEvent(TCaseEventCode::cevEdit, cepBefore));
    EXPECT_TRUE(Usuario().FieldByName(QStringLiteral("EMP_UUID"))->Has(TCaseFieldOption::cfoAccessDenied));
    Open(QStringLiteral("U1"));
    EXPECT_NO_THROW(Usuario().DoEvent(TCaseEventCode::cevEdit, cepBefore));
    EXPECT_FALSE(Usuario().FieldByName(QStringLiteral("FUN_UUID"))->Has(TCaseFieldOption::cfoAccessDenied));
}

TEST_F(UsuarioRulesTest, NewUserStartsWithTheSelectedUsersKeys)
{
    Open(QStringLiteral("U1"));
    Usuario().DoEvent(TCaseEventCode::cevInsert, cepBefore);
    ASSERT_TRUE(Usuario().DataObject()->Append());
    EXPECT_EQ(Usuario().GetValueStr(QStringLiteral("USU_PERM")), QStringLiteral("{X}"));
    EXPECT_EQ(Usuario().GetValueStr(QStringLiteral("EMP_UUID")), QStringLiteral("IDDEFAULT"));
    Usuario().SetValueStr(QStringLiteral("USU_NOME"), QStringLiteral("CAIO"));
    Usuario().SetValueStr(QStringLiteral("USU_PASSWORD"), QStringLiteral("CAIO1"));
    ASSERT_TRUE(Save());
    EXPECT_EQ(Value(QStringLiteral("SELECT USU_PASSWORD FROM USUARIO WHERE USU_NOME = 'CAIO'")),
              StoredForm(QStringLiteral("CAIO1")));
    EXPECT_EQ(Value(QStringLiteral("SELECT USU_PERM FROM USUARIO WHERE USU_NOME = 'CAIO'")), QStringLiteral("{X}"));

    // with no user listed a new one starts free
    Usuario().OpenDataset(QStringLiteral("WHERE USU_UUID = 'NINGUEM'"));
    Usuario().DoEvent(TCaseEventCode::cevInsert, cepBefore);
    ASSERT_TRUE(Usuario().DataObject()->Append());
    EXPECT_EQ(Usuario().GetValueStr(QStringLiteral("USU_PERM")), QString());
    Usuario().DataObject()->Cancel();
}

TEST_F(UsuarioRulesTest, AnotherUsersCodeIsRefusedAndTheEditStaysOpen)
{
    Open(QStringLiteral("U2"));
    ASSERT_TRUE(Usuario().DataObject()->Edit());
    Usuario().CaptureOldValues(false);
    Usuario().SetValueStr(QStringLiteral("USU_PASSWORD"), QStringLiteral("ANA1"));
    EXPECT_FALSE(Save());
    EXPECT_EQ(Dialogs().last(), kDuplicada);
    EXPECT_TRUE(Usuario().DataObject()->Editing());
    EXPECT_EQ(Stored(QStringLiteral("U2")), Sha512(QStringLiteral("BIA1")));
    Usuario().DataObject()->Cancel();

    // the user's own code typed again passes
    Open(QStringLiteral("U1"));
    ASSERT_TRUE(Usuario().DataObject()->Edit());
    Usuario().CaptureOldValues(false);
    Usuario().SetValueStr(QStringLiteral("USU_PASSWORD"), QStringLiteral("ANA1"));
    EXPECT_TRUE(Save());
    EXPECT_EQ(Stored(QStringLiteral("U1")), StoredForm(QStringLiteral("ANA1")));
}

TEST_F(UsuarioRulesTest, TheDatabaseRefusesASecondUserWithTheSameDigest)
{
    EXPECT_ANY_THROW(AddUser(QStringLiteral("U3"), QStringLiteral("CAIO"), Sha512(QStringLiteral("ANA1"))));
    // users without a code do not collide
    AddUser(QStringLiteral("U4"), QStringLiteral("DAVI"), QString());
    AddUser(QStringLiteral("U5"), QStringLiteral("EVA"), QString());
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM USUARIO WHERE USU_PASSWORD IS NULL")), 2);
}

TEST_F(UsuarioRulesTest, ModuleKeyAndNoExportOrImport)
{
    Open(QStringLiteral("U1"));
    EXPECT_THROW(Usuario().DoEvent(TCaseEventCode::cevExport, cepBefore), platform::EAbort);
    EXPECT_THROW(Usuario().DoEvent(TCaseEventCode::cevImport, cepBefore), platform::EAbort);
    EXPECT_EQ(Dialogs().last(), QStringLiteral("O cadastro de usuários não pode ser exportado ou importado!"));

    Usuario().LoggedPermissions = QStringLiteral("{USUARIO}");
    for (TCaseEventCode code : {TCaseEventCode::cevView, TCaseEventCode::cevInput, TCaseEventCode::cevInsert,
                                TCaseEventCode::cevEdit, TCaseEventCode::cevDelete}) {
        Titles.clear();
        Answers = {QString()};
        EXPECT_THROW(Usuario().DoEvent(code, cepBefore), platform::EAbort) << int(code);
        EXPECT_EQ(Titles, QStringList{QStringLiteral("Acesso ao Módulo/Função")}) << int(code);
    }
    // another user's code opens it; the edit screen of an unlocked insert does not ask again
    Answers = {QStringLiteral("BIA1")};
    EXPECT_NO_THROW(Usuario().DoEvent(TCaseEventCode::cevView, cepBefore));
    Titles.clear();
    Answers = {QStringLiteral("BIA1")};
    EXPECT_NO_THROW(Usuario().DoEvent(TCaseEventCode::cevInsert, cepBefore));
    EXPECT_NO_THROW(Usuario().DoEvent(TCaseEventCode::cevInput, cepBefore));
    EXPECT_EQ(Titles.size(), 1);
}

TEST_F(UsuarioRulesTest, CheckoutUserIsMadeOnceBlockedOnEverything)
{
    seg_setatual(TGestaoSegmento::gsComercio);
    SaveCheckoutAccessCode(QStringLiteral("9999"));
    const QString file = FileDirConfigura() + QStringLiteral("checkout.ini");
    QFile ini(file);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains("9999"));
    EXPECT_EQ(QFileInfo(file).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    EXPECT_EQ(CheckoutAccessCode(), QStringLiteral("9999"));

    Usuario().CreateCheckoutUser();
    const QString perm = Value(QStringLiteral("SELECT USU_PERM FROM USUARIO WHERE USU_UUID = 'IDCHECKOUT'"));
    QString all;
    for (const auto& e : Usuario().AccessList) all += e->Key;
    EXPECT_EQ(perm, all);
    EXPECT_TRUE(perm.contains(QLatin1String("{PDV-ACAO-CANCELA}")));
    EXPECT_EQ(Stored(QStringLiteral("IDCHECKOUT")), StoredForm(QStringLiteral("9999")));
    EXPECT_EQ(Value(QStringLiteral("SELECT USU_NOME || EMP_UUID || FUN_UUID || USU_IDINTERNO FROM USUARIO WHERE "
                                   "USU_UUID = 'IDCHECKOUT'")),
              QStringLiteral("SELF CKECKOUTIDDEFAULTIDDEFAULTIDCHECKOUT"));

    Exec(QStringLiteral("UPDATE USUARIO SET USU_PERM = '{A}' WHERE USU_UUID = 'IDCHECKOUT'"));
    SaveCheckoutAccessCode(QStringLiteral("8888"));
    Usuario().CreateCheckoutUser();
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM USUARIO WHERE USU_IDINTERNO = 'IDCHECKOUT'")), 1);
    EXPECT_EQ(Value(QStringLiteral("SELECT USU_PERM FROM USUARIO WHERE USU_UUID = 'IDCHECKOUT'")), QStringLiteral("{A}"));
    EXPECT_EQ(Stored(QStringLiteral("IDCHECKOUT")), StoredForm(QStringLiteral("9999")));
}

} // namespace
