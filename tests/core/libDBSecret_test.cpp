#include "support/db_fixture.h"

#include "core/libDBQuery.h"
#include "core/libDBSecret.h"
#include "core/libcrypt.h"
#include "core/libfiles.h"
#include "support/test_paths.h"

#include <QFile>

using namespace ordavo;

namespace {

// Secrets of the database's columns, on two fresh databases of two installations' stations.
class DBSecret : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        QFile::remove(FileDirSQL() + QStringLiteral("tb_usuarioacesso.sql"));
        ASSERT_TRUE(QFile::copy(testsupport::SourceDir() + QStringLiteral("/install/SQL/tb_usuarioacesso.sql"),
                                FileDirSQL() + QStringLiteral("tb_usuarioacesso.sql")));
        other = testsupport::TestDatabase::Create(tmp.filePath(QStringLiteral("other.fdb")));
    }
    void TearDown() override
    {
        other = testsupport::TestDatabase();
        DbTest::TearDown();
    }
    testsupport::TestDatabase other;
};

TEST_F(DBSecret, EachDatabaseReadsOnlyItsOwnValuesAndTheBuiltInKeyNone)
{
    const QString secret = QStringLiteral("client-secret-ção-0123456789");
    const QString mine = DBSecretEncrypt(&M(), secret);
    const QString theirs = DBSecretEncrypt(other.Manager.get(), secret);
    ASSERT_TRUE(DBSecretCurrent(mine));
    EXPECT_NE(mine, theirs);
    EXPECT_NE(mine, DBSecretEncrypt(&M(), secret)); // a fresh nonce each time
    EXPECT_FALSE(mine.contains(secret));

    bool old = true;
    EXPECT_EQ(DBSecretDecrypt(&M(), mine, &old), secret);
    EXPECT_FALSE(old);
    EXPECT_EQ(DBSecretDecrypt(other.Manager.get(), theirs), secret);
    // the key is the database's: one key row, kept for later values
    EXPECT_EQ(DBGetValueInteger(&M(), QStringLiteral("SELECT COUNT(*) FROM USUARIOACESSO WHERE UAC_CHAVE = 'CHAVE'")), 1);

    // another database's value, a damaged one and the built-in key give nothing
    EXPECT_EQ(DBSecretDecrypt(&M(), theirs), QString());
    QString damaged = mine;
    // (a character in the middle: near the end one may carry only padding bits)
    damaged[damaged.size() / 2] = damaged[damaged.size() / 2] == u'A' ? u'B' : u'A';
    EXPECT_EQ(DBSecretDecrypt(&M(), damaged), QString());
    EXPECT_NE(DecryptDouble(mine.mid(4)), secret);
    EXPECT_NE(DecryptDouble(mine), secret);
    EXPECT_EQ(DBSecretEncrypt(&M(), QString()), QString());
    EXPECT_EQ(DBSecretDecrypt(&M(), QString()), QString());
}

TEST_F(DBSecret, AnEarlierVersionsValueIsReadWithTheBuiltInKeyAndMarkedOld)
{
    bool old = false;
    EXPECT_EQ(DBSecretDecrypt(&M(), EncryptDouble(QStringLiteral("token-antigo")), &old), QStringLiteral("token-antigo"));
    EXPECT_TRUE(old);
    // reading makes no key: a database that never stored a secret stays as it was
    EXPECT_EQ(DBGetValueInteger(&M(), QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = "
                                                     "'USUARIOACESSO'")),
              0);
}

TEST_F(DBSecret, AValueOfTheAccessTableIsMadeOnceAndTheFirstStays)
{
    EXPECT_EQ(DBAccessValueOnce(&M(), QStringLiteral("SAL"), QStringLiteral("primeiro")), QStringLiteral("primeiro"));
    EXPECT_EQ(DBAccessValueOnce(&M(), QStringLiteral("SAL"), QStringLiteral("segundo")), QStringLiteral("primeiro"));
}

} // namespace
