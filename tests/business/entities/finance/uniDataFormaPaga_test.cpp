// The payment forms on an embedded database: the built-in forms kept, the save checks (cash flag,
// forced day, quick button, Pix settings), the special-forms filter, the credentials enciphered at
// rest and the Pix files written owner-only and removed after use.
#include "business/entities/sales/sales_db.h"

#include "case/libCaseFile.h"
#include "core/libAjustes.h"
#include "core/libcrypt.h"
#include "support/scoped_state.h"

#include <QFileInfo>
#include <QTemporaryDir>

using namespace ordavo;

namespace {

class FormaPagaTest : public casetest::SalesDbTest {
protected:
    void SetUp() override
    {
        casetest::SalesDbTest::SetUp();
        formas = std::make_unique<TCaseFormaPaga>(&manager);
        formas->Start();
    }
    void TearDown() override
    {
        formas.reset();
        TAjusteServices s;
        s.BlockedModule = [](const QString&, bool) { return false; };
        SetAjusteServices(s);
        casetest::SalesDbTest::TearDown();
    }
    void Abre(const QString& key) { formas->OpenDataset(QStringLiteral("WHERE FORMAPAGA.FOR_UUID = ") + DBQuotedStr(key)); }
    void Nova(const std::map<QString, QString>& values)
    {
        formas->OpenDataset(QStringLiteral("WHERE 1 = 0"));
        ASSERT_TRUE(formas->DataObject()->Append());
        formas->SetDefaultValues();
        for (const auto& [field, value] : values) formas->SetValueStr(field, value);
    }
    // Saves and keeps the edit open when refused.
    bool Salva()
    {
        try {
            return formas->ExecuteSave();
        } catch (const platform::EAbort&) {
            return false;
        }
    }
    std::unique_ptr<TCaseFormaPaga> formas;
};

TEST_F(FormaPagaTest, BuiltInFormsExistAndAreNeverDeleted)
{
    EXPECT_EQ(formas->GetUUIDDinheiro(), QStringLiteral("IDDINHEIRO"));
    EXPECT_EQ(formas->GetUUIDCredito(), QStringLiteral("IDCREDITO"));
    EXPECT_EQ(formas->GetUUIDVale(), QStringLiteral("IDVALE"));
    EXPECT_TRUE(formas->IsDinheiro(QStringLiteral("IDDINHEIRO")));
    EXPECT_FALSE(formas->IsDinheiro(QStringLiteral("NAO-EXISTE")));
    for (const char* id : {"IDDINHEIRO", "IDCREDITO", "IDVALE"}) {
        Abre(QString::fromLatin1(id));
        DialogTestAnswer(mrYes);
        EXPECT_THROW(formas->ExecuteDelete(), platform::EAbort) << id;
        EXPECT_EQ(LastDialog(), QStringLiteral("Esta forma é utilizada como \"padrão\" pelo sistema e, por isso, não pode "
                                               "ser removida!"));
    }
    EXPECT_EQ(int(Number(QStringLiteral("SELECT COUNT(*) FROM FORMAPAGA"))), 3);
    const QString cheque = AddForma(QStringLiteral("CHEQUE"));
    Abre(cheque);
    DialogTestAnswer(mrYes);
    EXPECT_TRUE(formas->ExecuteDelete());
    EXPECT_EQ(int(Number(QStringLiteral("SELECT COUNT(*) FROM FORMAPAGA"))), 3);
}

TEST_F(FormaPagaTest, TheCashFormKeepsItsCashFlag)
{
    Abre(QStringLiteral("IDDINHEIRO"));
    ASSERT_TRUE(formas->DataObject()->Edit());
    formas->SetValueInteger(QStringLiteral("FOR_DINHEIRO"), 0);
    EXPECT_FALSE(Salva());
    EXPECT_TRUE(LastDialog().startsWith(QStringLiteral("Esta é a forma dinheiro criada pelo sistema")));
    EXPECT_EQ(formas->GetValueInteger(QStringLiteral("FOR_DINHEIRO")), 1);
    EXPECT_TRUE(Salva());
    EXPECT_EQ(int(Number(QStringLiteral("SELECT FOR_DINHEIRO FROM FORMAPAGA WHERE FOR_UUID = 'IDDINHEIRO'"))), 1);
}

TEST_F(FormaPagaTest, SaveChecksForcedDayButtonsAndPix)
{
    const QString dia = QStringLiteral("O valor do campo \"Forçar Dia\" deve estar entre 0 e 28!");
    const QString shipay = QStringLiteral("Para integração com PIX o PSP \"SHIPAY\" requer o preenchimento do campo \"Client ID!");
    const QString nome = QStringLiteral("Para integração com PIX é necessário o preenchimento do campo \"Nome do Recebedor!");
    struct Case {
        std::map<QString, QString> Valores;
        QString Erro;
    };
    const std::map<QString, QString> recebedor{{QStringLiteral("FOR_PIX_RECEBEDORNOME"), QStringLiteral("LOJA")},
                                               {QStringLiteral("FOR_PIX_RECEBEDORCEP"), QStringLiteral("01001000")}};
    auto com = [&recebedor](std::map<QString, QString> v) {
        v.insert(recebedor.begin(), recebedor.end());
        return v;
    };
    const Case cases[] = {
        {{{QStringLiteral("FOR_FORCARDIA"), QStringLiteral("28")}}, QString()},
        {{{QStringLiteral("FOR_FORCARDIA"), QStringLiteral("29")}}, dia},
        {{{QStringLiteral("FOR_FORCARDIA"), QStringLiteral("-1")}}, dia},
        {{{QStringLiteral("FOR_BOTAO"), QStringLiteral("2")}}, QString()},
        {{{QStringLiteral("FOR_BOTAO"), QStringLiteral("2")}},
         QStringLiteral("A forma de pagamento FORMA 4 já está usando o botão 2!\r\nSe você quer que esta forma use este "
                        "botão, altere antes a que já usando ele e escolha outra opção para ela!")},
        {{{QStringLiteral("FOR_TIPO"), QStringLiteral("itemBoleto")}},
         QStringLiteral("Ao utilizar a forma o tipo boleto é necessário selecionar uma conta!")},
        {{{QStringLiteral("FOR_PIX_PSP"), QStringLiteral("ppSemPix")}}, QString()},
        {com({{QStringLiteral("FOR_PIX_PSP"), QStringLiteral("ppInter")}}), QString()},
        {{{QStringLiteral("FOR_PIX_PSP"), QStringLiteral("ppInter")}}, nome},
        {com({{QStringLiteral("FOR_PIX_PSP"), QStringLiteral("ppShipay")}}), shipay},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(++n);
        std::map<QString, QString> valores = c.Valores;
        valores[QStringLiteral("FOR_NOME")] = QStringLiteral("FORMA %1").arg(n);
        Nova(valores);
        const bool salvou = Salva();
        EXPECT_EQ(salvou, c.Erro.isEmpty());
        if (!c.Erro.isEmpty()) {
            EXPECT_EQ(LastDialog(), c.Erro);
        }
        if (!salvou) formas->DataObject()->Cancel();
    }
    // the form that holds the button saves again
    Abre(Value(QStringLiteral("SELECT FOR_UUID FROM FORMAPAGA WHERE FOR_NOME = 'FORMA 4'")));
    ASSERT_TRUE(formas->DataObject()->Edit());
    EXPECT_TRUE(Salva());
}

TEST_F(FormaPagaTest, SpecialFormsFilterIsAddedOnceWhateverTheRepeats)
{
    bool bloqueado = true;
    TAjusteServices s;
    s.BlockedModule = [&bloqueado](const QString& key, bool) { return bloqueado && key == QLatin1String("{PON-FORMAESPECIAL}"); };
    SetAjusteServices(s);
    const QString base = QStringLiteral("SELECT FOR_UUID, FOR_NOME FROM FORMAPAGA WHERE FOR_ATIVO = 1");
    for (bool b : {true, false}) {
        bloqueado = b;
        QString sql = base;
        for (int vez = 0; vez < 3; ++vez) sql = TCaseFormaPaga::RemoveFormasEspeciais(sql) + formas->BloqFormasEspeciais();
        EXPECT_EQ(sql, b ? base + QStringLiteral(" AND ( FORMAPAGA.FOR_ESPECIAL = 0 )") : base);
    }
    // a blocked user does not get a special built-in form
    Exec(QStringLiteral("UPDATE FORMAPAGA SET FOR_ESPECIAL = 1 WHERE FOR_UUID = 'IDVALE'"));
    bloqueado = true;
    EXPECT_EQ(formas->GetUUIDVale(), QString());
    EXPECT_EQ(formas->GetUUIDDinheiro(), QStringLiteral("IDDINHEIRO"));
}

TEST_F(FormaPagaTest, PixCredentialsAreEncipheredAtRestAndTheirFilesOwnerOnly)
{
    const TCaseField* psp = formas->FieldByName(QStringLiteral("FOR_PIX_PSP"));
    ASSERT_NE(psp, nullptr);
    EXPECT_EQ(psp->LISTVALUES.size(), 14);
    EXPECT_EQ(psp->LISTITEMS.size(), 14);
    Nova({{QStringLiteral("FOR_NOME"), QStringLiteral("PIX")}, {QStringLiteral("FOR_PIX_CLIENTSECRET"), QStringLiteral("segredo-1")},
          {QStringLiteral("FOR_PIX_ARQUIVOPFXSENHA"), QStringLiteral("senha-pfx")}});
    formas->SetValueVariant(QStringLiteral("FOR_PIX_ARQUIVOCHAVEPRIVADA"), QByteArray("-----BEGIN PRIVATE KEY-----"));
    ASSERT_TRUE(Salva());
    const QString chave = Value(QStringLiteral("SELECT FOR_UUID FROM FORMAPAGA WHERE FOR_NOME = 'PIX'"));
    for (const char* coluna : {"FOR_PIX_CLIENTSECRET", "FOR_PIX_ARQUIVOPFXSENHA"}) {
        const QString guardado = Value(QStringLiteral("SELECT ") + QString::fromLatin1(coluna) +
                                       QStringLiteral(" FROM FORMAPAGA WHERE FOR_NOME = 'PIX'"));
        EXPECT_FALSE(guardado.isEmpty()) << coluna;
        EXPECT_FALSE(guardado.contains(QStringLiteral("segredo")) || guardado.contains(QStringLiteral("senha"))) << coluna;
    }
    Abre(chave);
    const TFormaPagaPix pix = formas->ConfiguraPix(tmp.filePath(QStringLiteral("pix")));
    EXPECT_EQ(pix.ClientSecret, QStringLiteral("segredo-1"));
    EXPECT_EQ(pix.PFXSenha, QStringLiteral("senha-pfx"));
    ASSERT_FALSE(pix.ArquivoChavePrivada.isEmpty());
    EXPECT_TRUE(pix.ArquivoChavePrivada.endsWith(chave + QStringLiteral("_chaveprivada.key")));
    EXPECT_TRUE(pix.ArquivoCertificado.isEmpty());
    const QFileInfo arquivo(pix.ArquivoChavePrivada);
    EXPECT_EQ(arquivo.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    EXPECT_EQ(QFileInfo(arquivo.absolutePath()).permissions() & (QFileDevice::ReadOther | QFileDevice::ExeOther),
              QFileDevice::Permissions());
    TCaseFormaPaga::RemoveArquivosPix(pix);
    EXPECT_FALSE(QFile::exists(pix.ArquivoChavePrivada));
}

// Credentials and key files stored by an earlier version under the program's built-in key still
// read, and the next save stores them under the database's own key: afterwards the built-in key
// deciphers none of them.
TEST_F(FormaPagaTest, PixSecretsOfAnEarlierVersionAreStoredAgainUnderTheDatabasesKey)
{
    Nova({{QStringLiteral("FOR_NOME"), QStringLiteral("PIX")}});
    ASSERT_TRUE(Salva());
    const QString chave = Value(QStringLiteral("SELECT FOR_UUID FROM FORMAPAGA WHERE FOR_NOME = 'PIX'"));
    const QByteArray chavePrivada("-----BEGIN PRIVATE KEY-----\nMIIEvQIBADANBgkqhkiG9w0B\n-----END PRIVATE KEY-----\n");
    Exec(QStringLiteral("UPDATE FORMAPAGA SET FOR_PIX_CLIENTSECRET = '%1', FOR_PIX_TOKEN = '%2', "
                        "FOR_PIX_ARQUIVOCHAVEPRIVADA = '%3' WHERE FOR_UUID = %4")
             .arg(EncryptDouble(QStringLiteral("segredo-antigo")), EncryptDouble(QStringLiteral("token-antigo")),
                  QStringLiteral("crypt=") + EncryptDouble(QString::fromLatin1(chavePrivada.toBase64())),
                  DBQuotedStr(chave)));
    auto confere = [&](const char* quando) {
        SCOPED_TRACE(quando);
        Abre(chave);
        const TFormaPagaPix pix = formas->ConfiguraPix(tmp.filePath(QStringLiteral("pix")));
        EXPECT_EQ(pix.ClientSecret, QStringLiteral("segredo-antigo"));
        EXPECT_EQ(pix.Token, QStringLiteral("token-antigo"));
        QFile f(pix.ArquivoChavePrivada);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), chavePrivada);
        TCaseFormaPaga::RemoveArquivosPix(pix);
    };
    confere("as the earlier version stored them");
    ASSERT_TRUE(formas->DataObject()->Edit());
    ASSERT_TRUE(Salva());
    for (const char* coluna : {"FOR_PIX_CLIENTSECRET", "FOR_PIX_TOKEN"}) {
        const QString guardado = Value(QStringLiteral("SELECT %1 FROM FORMAPAGA WHERE FOR_UUID = %2")
                                           .arg(QString::fromLatin1(coluna), DBQuotedStr(chave)));
        EXPECT_TRUE(guardado.startsWith(QStringLiteral("$d1$"))) << coluna;
        EXPECT_FALSE(DecryptDouble(guardado).contains(QStringLiteral("antigo"))) << coluna;
        EXPECT_FALSE(DecryptDouble(guardado.mid(4)).contains(QStringLiteral("antigo"))) << coluna;
    }
    auto q = manager.OpenQuery(QStringLiteral("SELECT FOR_PIX_ARQUIVOCHAVEPRIVADA FROM FORMAPAGA WHERE FOR_UUID = ") +
                               DBQuotedStr(chave));
    const QByteArray arquivo = q->Fields()[0].AsBytes();
    EXPECT_TRUE(arquivo.startsWith("crypt=$d1$")) << arquivo.left(16).toStdString();
    EXPECT_FALSE(DecryptDouble(QString::fromLatin1(arquivo.mid(6))).contains(QString::fromLatin1(chavePrivada.toBase64().left(20))));
    confere("stored again under the database's key");
}

// The key, certificate and PFX files are kept enciphered (the field's file button and the form's
// save both store them so) and ConfiguraPix writes the exact files back. A row stored as loaded
// before that keeps working and is enciphered on its next save; a row that does not decipher (read
// with another database's key) is reported and its file is not written.
TEST_F(FormaPagaTest, PixKeyFilesAreEncipheredAtRestAndWrittenBackExactly)
{
    QByteArray pfx;
    for (int i = 0; i < 3000; ++i) pfx.append(char((i * 7) % 256));
    const std::map<QString, QByteArray> arquivos{
        {QStringLiteral("FOR_PIX_ARQUIVOCHAVEPRIVADA"), QByteArray("-----BEGIN PRIVATE KEY-----\nMIIEvQIBADANBgkqhkiG9w0B\n"
                                                                   "-----END PRIVATE KEY-----\n")},
        {QStringLiteral("FOR_PIX_ARQUIVOCERTIFICADO"), QByteArray("-----BEGIN CERTIFICATE-----\nMIIDdzCCAl+gAwIBAgIE\n"
                                                                  "-----END CERTIFICATE-----\n")},
        {QStringLiteral("FOR_PIX_ARQUIVOPFX"), pfx}};
    for (const QString& coluna : TCaseFormaPaga::ColunasArquivosSecretos()) {
        const TCaseField* f = formas->FieldByName(coluna);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->Has(TCaseFieldOption::cfoCrypto)) << coluna.toStdString();
    }
    Nova({{QStringLiteral("FOR_NOME"), QStringLiteral("PIX")}});
    for (const auto& [coluna, bytes] : arquivos) formas->SetValueVariant(coluna, bytes);
    ASSERT_TRUE(Salva());
    const QString chave = Value(QStringLiteral("SELECT FOR_UUID FROM FORMAPAGA WHERE FOR_NOME = 'PIX'"));
    auto guardado = [&](const QString& coluna) {
        auto q = manager.OpenQuery(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM FORMAPAGA WHERE FOR_UUID = ") +
                                   DBQuotedStr(chave));
        return q->Fields()[0].AsBytes();
    };
    QTemporaryDir pasta;
    auto confere = [&](const char* quando) {
        SCOPED_TRACE(quando);
        Abre(chave);
        const TFormaPagaPix pix = formas->ConfiguraPix(pasta.filePath(QStringLiteral("pix")));
        const std::map<QString, QString> escritos{{QStringLiteral("FOR_PIX_ARQUIVOCHAVEPRIVADA"), pix.ArquivoChavePrivada},
                                                  {QStringLiteral("FOR_PIX_ARQUIVOCERTIFICADO"), pix.ArquivoCertificado},
                                                  {QStringLiteral("FOR_PIX_ARQUIVOPFX"), pix.ArquivoPFX}};
        for (const auto& [coluna, bytes] : arquivos) {
            QFile f(escritos.at(coluna));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << coluna.toStdString();
            EXPECT_EQ(f.readAll(), bytes) << coluna.toStdString();
        }
        TCaseFormaPaga::RemoveArquivosPix(pix);
    };
    for (const auto& [coluna, bytes] : arquivos) {
        const QByteArray g = guardado(coluna);
        EXPECT_TRUE(g.startsWith("crypt=")) << coluna.toStdString();
        EXPECT_FALSE(g.contains(bytes.left(24))) << coluna.toStdString();
    }
    confere("enciphered");

    // a row loaded before the files were enciphered
    Exec(QStringLiteral("UPDATE FORMAPAGA SET FOR_PIX_ARQUIVOPFX = x'") + QString::fromLatin1(pfx.toHex()) +
         QStringLiteral("' WHERE FOR_UUID = ") + DBQuotedStr(chave));
    ASSERT_EQ(guardado(QStringLiteral("FOR_PIX_ARQUIVOPFX")), pfx);
    confere("stored plain");
    ASSERT_TRUE(formas->DataObject()->Edit());
    ASSERT_TRUE(Salva());
    EXPECT_TRUE(guardado(QStringLiteral("FOR_PIX_ARQUIVOPFX")).startsWith("crypt="));
    confere("enciphered on the next save");

    // read with another database's key: reported, nothing written
    Exec(QStringLiteral("UPDATE USUARIOACESSO SET UAC_VALOR = '") + QString(64, u'7') +
         QStringLiteral("' WHERE UAC_CHAVE = 'CHAVE'"));
    Abre(chave);
    const TFormaPagaPix pix = formas->ConfiguraPix(pasta.filePath(QStringLiteral("pix")));
    EXPECT_TRUE(pix.ArquivoPFX.isEmpty());
    EXPECT_TRUE(pix.ArquivoChavePrivada.isEmpty());
    EXPECT_TRUE(QDir(pasta.filePath(QStringLiteral("pix"))).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(Dialogs().contains(CaseFileUndecipherable(QStringLiteral("Arquivo PFX"))))
        << Dialogs().join(u'|').toStdString();
}

} // namespace
