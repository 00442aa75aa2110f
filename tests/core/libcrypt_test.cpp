#include "core/libcrypt.h"

#include "core/liblog.h"
#include "core/libtext.h"
#include "support/scoped_state.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ordavo;

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Errors go to a log memo instead of a dialog, so a test can see that they were reported.
class LibCrypt : public ::testing::Test {
protected:
    QStringList reported;
    const testsupport::EnvGuard noKey{"ORDAVO_CRYPT_KEY"}; // unset here, as it was afterwards
    void SetUp() override
    {
        SetTraceSilent(true);
        SetTraceMemo([this](const QString& text) { reported << text; });
    }
    void TearDown() override
    {
        SetTraceMemo(nullptr);
        SetTraceSilent(false);
    }
};

const QStringList& Samples()
{
    static const QStringList samples{
        U("a"),
        U("senha123"),
        U("ação ÇÃO € ñ 日本 \xF0\x9F\x98\x80"),
        U("[conexao]\r\nservidor=localhost\r\nbanco=C:\\Dados\\DBGESTAO.FDB\r\nsenha=masterkey\r\n"),
        QString(600, u'x') + U("ÿ~") + QString(600, u'\x7F'),
    };
    return samples;
}

} // namespace

TEST_F(LibCrypt, EveryPairRoundTripsWithDefaultAndGivenKeys)
{
    for (const QString& key : {QString(), U("outra chave"), U("çhave€")}) {
        for (const QString& text : Samples()) {
            const std::string where = key.toStdString() + " / " + text.left(20).toStdString();
            EXPECT_EQ(CryptCore(U("D"), CryptCore(U("C"), text, key), key), text) << where;
            EXPECT_EQ(Decrypt(Encrypt(text, key), key), text) << where;
            EXPECT_EQ(DecryptText(EncryptText(text, key), key), text) << where;
            EXPECT_EQ(DecryptDouble(EncryptDouble(text, key), key), text) << where;
        }
    }
    EXPECT_TRUE(reported.isEmpty()) << reported.join(U("\n")).toStdString();
}

TEST_F(LibCrypt, EncipheringTwiceGivesDifferentOutputs)
{
    const QString text = U("senha");
    QSet<QString> core, encrypt, doubled;
    for (int i = 0; i < 6; ++i) {
        core.insert(CryptCore(U("C"), text, QString()));
        encrypt.insert(Encrypt(text));
        doubled.insert(EncryptDouble(text));
    }
    // A random first byte: six equal outputs in a row would mean it is not random.
    EXPECT_GT(core.size(), 1);
    EXPECT_GT(encrypt.size(), 1);
    EXPECT_GT(doubled.size(), 1);
    for (const QString& value : doubled) EXPECT_EQ(DecryptDouble(value), text);
}

TEST_F(LibCrypt, OutputShapes)
{
    const QString text = U("abc");
    const QString core = CryptCore(U("C"), text, QString());
    EXPECT_TRUE(QRegularExpression(U("^[0-9A-F]{8}$")).match(core).hasMatch()) << core.toStdString();
    EXPECT_EQ(CryptCore(U("C"), U("ação"), QString()).size(), 2 * (6 + 1)); // bytes, not characters

    const QString encrypted = Encrypt(text);
    EXPECT_EQ(encrypted.size(), 16);
    EXPECT_TRUE(QRegularExpression(U("^[0-9A-Z]{16}$")).match(encrypted).hasMatch());

    const QString doubled = EncryptDouble(text);
    const QByteArray raw = QByteArray::fromBase64(doubled.toLatin1());
    EXPECT_EQ(raw.size(), 8);
    EXPECT_EQ(doubled, QString::fromLatin1(raw.toBase64()));
    EXPECT_EQ(doubled.size(), 12);
}

// Values written by earlier runs must keep deciphering: these fix the formats byte for byte.
TEST_F(LibCrypt, KnownValuesDecipher)
{
    // First byte 0x10; 'A' = ((0x41 + 0x10) mod 255) xor 'K' = 0x1A.
    EXPECT_EQ(CryptCore(U("D"), U("101A"), U("K")), U("A"));
    EXPECT_EQ(CryptCore(U("D"), U("101a"), U("K")), U("A"));
    // A key of 2 characters in 3 bytes uses only its first 2 bytes (C3 A9), never the "1".
    EXPECT_EQ(CryptCore(U("D"), U("00A2AC"), U("é1")), U("ab"));
    EXPECT_EQ(CryptCore(U("D"), U("FE2BA506826D97"), U("K")), U("ação"));

    EXPECT_EQ(EncryptText(U("abc"), U("chave")), U("68XQ"));
    EXPECT_EQ(EncryptText(U("ação"), U("chave")), U("62QUpN3A"));
    EXPECT_EQ(DecryptText(U("62QUpN3A"), U("chave")), U("ação"));

    EXPECT_EQ(Decrypt(U("5RWP4E8BWAWA5R5RK2I5A2SY1B5R"), U("chave")), U("ação"));
    EXPECT_EQ(DecryptDouble(U("veGLVEzpnpg+WPmQPKU="), U("chave")), U("ação"));
}

TEST_F(LibCrypt, BlankKeyMeansTheDefaultKey)
{
    const QString defaultKey = CryptDefaultKey();
    EXPECT_EQ(TextLength(defaultKey), 27);
    EXPECT_EQ(defaultKey.toUtf8().size(), 29);

    const QString text = U("masterkey");
    for (const QString& blank : {QString(), U(" "), U("  \t ")}) {
        EXPECT_EQ(DecryptDouble(EncryptDouble(text, blank), defaultKey), text);
        EXPECT_EQ(Decrypt(Encrypt(text, defaultKey), blank), text);
        EXPECT_EQ(EncryptText(text, blank), EncryptText(text, defaultKey));
    }
    EXPECT_NE(DecryptDouble(EncryptDouble(text, U("outra")), QString()), text);
}

TEST_F(LibCrypt, DefaultKeyComesFromTheEnvironmentWhenSet)
{
    const QString builtIn = CryptDefaultKey();
    qputenv("ORDAVO_CRYPT_KEY", QByteArray("chave do cliente"));
    EXPECT_EQ(CryptDefaultKey(), U("chave do cliente"));
    const QString stored = EncryptDouble(U("segredo"));
    EXPECT_EQ(DecryptDouble(stored, U("chave do cliente")), U("segredo"));
    EXPECT_NE(DecryptDouble(stored, builtIn), U("segredo"));

    qputenv("ORDAVO_CRYPT_KEY", QByteArray("   "));
    EXPECT_EQ(CryptDefaultKey(), builtIn);
}

TEST_F(LibCrypt, EmptyAndUnknownGiveEmpty)
{
    EXPECT_EQ(EncryptDouble(QString()), QString());
    EXPECT_EQ(DecryptDouble(QString()), QString());
    EXPECT_EQ(CryptCore(U("C"), QString(), QString()), QString());
    EXPECT_EQ(CryptCore(U("D"), QString(), QString()), QString());
    EXPECT_EQ(CryptCore(U("X"), U("abc"), QString()), QString());
    EXPECT_EQ(CryptCore(U("c"), U("abc"), QString()), QString());
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(LibCrypt, InvalidValuesAreReportedAndGiveEmpty)
{
    struct Case {
        const char* what;
        QString result;
    };
    const Case cases[] = {
        {"only the first pair", CryptCore(U("D"), U("A5"), QString())},
        {"not hexadecimal", CryptCore(U("D"), U("A5ZZ"), QString())},
        {"not from the table", Decrypt(U("????????"))},
        {"not Base64", DecryptDouble(U("não é base64!"))},
        {"Base64 of something else", DecryptDouble(QString::fromLatin1(QByteArray("texto qualquer").toBase64()))},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, QString()) << c.what;
    ASSERT_EQ(reported.size(), 5) << reported.join(U("\n")).toStdString();
    for (const QString& entry : reported) EXPECT_TRUE(entry.contains(U("libcrypt"))) << entry.toStdString();
    // The error texts do not carry the values or the key.
    EXPECT_FALSE(reported.join(QString()).contains(CryptDefaultKey()));
}

TEST_F(LibCrypt, Sha1DigitsPerByte)
{
    EXPECT_EQ(EncryptSha1(U("abc"), 2), U("A9993E364706816ABA3E25717850C26C9CD0D89D"));
    // Bytes below 16 give a single digit with 1 digit per byte (here 06 -> "6").
    EXPECT_EQ(EncryptSha1(U("abc"), 1), U("A9993E36476816ABA3E25717850C26C9CD0D89D"));
    EXPECT_EQ(EncryptSha1(QString(), 1), U("DA39A3EE5E6B4BD3255BFEF95601890AFD879"));
    EXPECT_EQ(EncryptSha1(QString(), 2), U("DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"));
    EXPECT_EQ(EncryptSha1(U("abc"), 3).left(9), U("0A909903E"));
    EXPECT_EQ(EncryptSha1(U("abc"), 3).size(), 60);
    EXPECT_EQ(EncryptSha1(U("ação"), 2), U("644592CF078FC24B8A439A9D59D286518B4AADCB")); // UTF-8 bytes
}

TEST_F(LibCrypt, InstallationKeyIsMadeOnceOwnerOnlyAndDiffersBetweenInstallations)
{
    QTemporaryDir one, two;
    const QString file = one.filePath(U("chave.key"));
    const QString key = InstallationKey(file);
    EXPECT_TRUE(QRegularExpression(U("^[0-9A-F]{64}$")).match(key).hasMatch()) << key.toStdString();
    EXPECT_EQ(QFile::permissions(file) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(InstallationKey(file), key); // read back, not made again
    EXPECT_NE(InstallationKey(two.filePath(U("chave.key"))), key);

    // a key file left readable by others is narrowed to its owner
    QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    EXPECT_EQ(InstallationKey(file), key);
    EXPECT_FALSE(QFile::permissions(file) & (QFileDevice::ReadGroup | QFileDevice::ReadOther));
    EXPECT_TRUE(reported.isEmpty()) << reported.join(U("\n")).toStdString();

    // a damaged file or a folder that cannot hold one: empty, reported, nothing made up
    QFile damaged(two.filePath(U("ruim.key")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("curta");
    damaged.close();
    EXPECT_EQ(InstallationKey(damaged.fileName()), QString());
    EXPECT_EQ(InstallationKey(two.filePath(U("falta/chave.key"))), QString());
    EXPECT_EQ(reported.size(), 2);
    EXPECT_FALSE(reported.join(QString()).contains(key));
}

// ---- the installation's secrets

#include "core/libDBManager.h"
#include "core/libEmail.h"
#include "core/libfirebird.h"
#include "core/libinifile.h"
#include "support/temp_install.h"

namespace {

class Secrets : public testsupport::TempInstall {};

// Every value of the file's lines, as stored.
QStringList StoredValues(const QString& file)
{
    QStringList values;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return values;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (eq > 0) values << QString::fromUtf8(line.mid(eq + 1)).trimmed();
    }
    return values;
}

} // namespace

TEST_F(Secrets, SettingsFilesHoldNothingTheBuiltInKeyReadsAndOldValuesAreStoredAgain)
{
    const QString secret = QStringLiteral("S3gr3do'ç");
    struct Writer {
        const char* file;
        std::function<void()> write;
        std::function<QString()> read;
    } writers[] = {
        {"email.ini",
         [&] {
             TMailAccount a;
             a.Email = QStringLiteral("loja@exemplo.com.br");
             a.Senha = secret;
             MailSaveAccount(a);
         },
         [] { return MailLoadAccount().Senha; }},
        {"firebird.ini", [&] { FirebirdSaveAdminPassword(secret); },
         [] {
             FirebirdLoadSettings();
             return FirebirdDefaults().Password;
         }},
        {"conexao.ini",
         [&] {
             TOvZeosFirebirdManager m;
             m.Password = secret;
             m.SaveConnectionToFile(QString());
         },
         [] {
             TOvZeosFirebirdManager m;
             m.LoadConnectionFromFile(QString());
             return m.Password;
         }},
    };
    const TFirebirdDefaults saved = FirebirdDefaults();
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.file);
        const QString file = FileDirConfigura() + QString::fromLatin1(w.file);
        w.write();
        const QStringList values = StoredValues(file);
        ASSERT_FALSE(values.isEmpty());
        for (const QString& v : values) {
            EXPECT_FALSE(v.contains(secret));
            EXPECT_NE(DecryptDouble(v), secret);
            EXPECT_NE(Decrypt(v), secret);
            EXPECT_NE(DecryptDouble(v.mid(4)), secret) << "not even without the prefix";
        }
        EXPECT_EQ(w.read(), secret);
    }
    SetFirebirdDefaults(saved);

    // a file of the previous version, under the built-in key, is read and stored again
    IniSaveSecret(QStringLiteral("email.ini"), QStringLiteral("email"), QStringLiteral("senha"), EncryptDouble(secret));
    EXPECT_EQ(MailLoadAccount().Senha, secret);
    const QString again = IniLoadString(QStringLiteral("email.ini"), QStringLiteral("email"), QStringLiteral("senha"), QString());
    EXPECT_TRUE(again.startsWith(QStringLiteral("$k1$"))) << again.toStdString();
    EXPECT_NE(DecryptDouble(again), secret);
    EXPECT_EQ(MailLoadAccount().Senha, secret);

    // another installation's key reads nothing of this one's values
    ASSERT_TRUE(QFile::remove(FileDirConfigura() + QStringLiteral("chave_segredos.key")));
    EXPECT_NE(IniLoadSecretText(QStringLiteral("email.ini"), QStringLiteral("email"), QStringLiteral("senha")), secret);
}
