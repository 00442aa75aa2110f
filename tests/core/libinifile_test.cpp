#include "core/libinifile.h"

#include "support/temp_install.h"
#include "platform/base/Currency.h"

#include <QDateTime>
#include <QFileInfo>
#include <limits>

using namespace ordavo;

namespace {

class LibIniFile : public testsupport::TempInstall {
protected:
    QString Path(const char* name) { return FileDirConfigura() + name; }
};

TEST_F(LibIniFile, PathIsInTheConfiguraFolder)
{
    EXPECT_EQ(IniFilePath("pdv.ini"), root + "Configura/pdv.ini");
    EXPECT_FALSE(IniFileExists("pdv.ini"));
    Put(Path("pdv.ini"), "");
    EXPECT_TRUE(IniFileExists("pdv.ini"));
    QDir().mkpath(Path("pasta.ini"));
    EXPECT_FALSE(IniFileExists("pasta.ini"));
}

TEST_F(LibIniFile, MultiLineTextIsStoredOnOneLine)
{
    IniSaveString("email.ini", "email", "corpo", "Prezado,\r\nsegue a nota.");
    EXPECT_TRUE(Bytes(Path("email.ini")).contains("corpo=Prezado,#13#10segue a nota.\r\n"));
    EXPECT_EQ(IniLoadString("email.ini", "email", "corpo", ""), QString("Prezado,\r\nsegue a nota."));
    // Names are compared without regard to case.
    EXPECT_EQ(IniLoadString("email.ini", "EMAIL", "CORPO", ""), QString("Prezado,\r\nsegue a nota."));
    // The default is translated too.
    EXPECT_EQ(IniLoadString("email.ini", "email", "falta", "a#10b#13"), QString("a\nb\r"));
    EXPECT_EQ(IniLoadString("nada.ini", "s", "k", "padrão"), QString("padrão"));
    EXPECT_FALSE(QFileInfo::exists(Path("nada.ini"))); // reading creates nothing
}

TEST_F(LibIniFile, TextsHoldingHashCodesReadBackUnchanged)
{
    // What a text is stored as, and that it reads back as itself.
    const struct {
        const char* text;
        const char* stored;
    } written[] = {
        {"Rua X #13, sala #10", "Rua X #03513, sala #03510"},
        {"a\r\nb", "a#13#10b"},
        {"Sala #5 # 10", "Sala #5 # 10"},        // a "#" that reads as no code stays as it is
        {"#035", "#035"},
        {"#03510", "#03503510"},
        {"#035035", "#035035035"},
        {"#\n#10", "##10#03510"},
        {"x#035\r", "x#035#13"},
        {"##1310", "##0351310"},
    };
    for (const auto& c : written) {
        const QString text = QString::fromUtf8(c.text);
        IniSaveString("t.ini", "s", "k", text);
        EXPECT_TRUE(Bytes(Path("t.ini")).contains(QByteArray(QByteArray("k=") + c.stored + "\r\n"))) << c.text;
        EXPECT_EQ(IniLoadString("t.ini", "s", "k", ""), text) << c.text;
    }

    // Files written before "#035" existed read as they always did.
    const struct {
        const char* stored;
        const char* text;
    } old[] = {
        {"Prezado,#13#10segue", "Prezado,\r\nsegue"},
        {"Rua X #5", "Rua X #5"},
        {"Sala #3510", "Sala #3510"},
        {"##10", "#\n"},
        {"#035x", "#035x"},
        {"#0351", "#0351"},
        {"#1010#13", "\n10\r"},
    };
    for (const auto& c : old) {
        Put(Path("v.ini"), QByteArray("[s]\r\nk=") + c.stored + "\r\n");
        EXPECT_EQ(IniLoadString("v.ini", "s", "k", ""), QString::fromUtf8(c.text)) << c.stored;
    }
}

TEST_F(LibIniFile, BooleansAreTrueOnlyWhenTheFirstCharacterIsOne)
{
    Put(Path("b.ini"), "[s]\r\nv_true=true\r\nv_1abc=1abc\r\nv_0=0\r\nv_1=1\r\nv_empty=\r\n");
    const struct {
        const char* key;
        bool def;
        bool expected;
    } cases[] = {
        {"v_true", true, false}, {"v_1abc", false, true}, {"v_0", true, false}, {"v_1", false, true},
        {"v_empty", true, true}, {"v_empty", false, false}, {"falta", true, true}, {"falta", false, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IniLoadBool("b.ini", "s", c.key, c.def), c.expected) << c.key << c.def;

    IniSaveBool("b.ini", "s", "novo", true);
    IniSaveBool("b.ini", "s", "v_1", false);
    const QByteArray bytes = Bytes(Path("b.ini"));
    EXPECT_TRUE(bytes.contains("novo=1\r\n"));
    EXPECT_TRUE(bytes.contains("v_1=0\r\n"));
}

TEST_F(LibIniFile, NumbersDatesAndTimesInTheRegionalFormat)
{
    IniSaveInteger("n.ini", "s", "i", -42);
    IniSaveFloat("n.ini", "s", "f", 2.5);
    IniSaveDate("n.ini", "s", "d", QDate(2025, 3, 15));
    IniSaveTime("n.ini", "s", "t", QTime(10, 4, 55));
    const QByteArray bytes = Bytes(Path("n.ini"));
    EXPECT_TRUE(bytes.contains("i=-42\r\n"));
    EXPECT_TRUE(bytes.contains("f=2,5\r\n"));
    EXPECT_TRUE(bytes.contains("d=15/03/2025\r\n"));
    EXPECT_TRUE(bytes.contains("t=10:04:55\r\n"));

    EXPECT_EQ(IniLoadInteger("n.ini", "s", "i", 0), -42);
    EXPECT_EQ(IniLoadFloat("n.ini", "s", "f", 0), 2.5);
    EXPECT_EQ(IniLoadDate("n.ini", "s", "d", QDate()), QDate(2025, 3, 15));
    EXPECT_EQ(IniLoadTime("n.ini", "s", "t", QTime()), QTime(10, 4, 55));

    // Values that do not parse give the default.
    Put(Path("m.ini"), "[s]\r\ni=doze\r\nf=abc\r\nd=32/13/2025\r\nt=25:99\r\n");
    EXPECT_EQ(IniLoadInteger("m.ini", "s", "i", 7), 7);
    EXPECT_EQ(IniLoadFloat("m.ini", "s", "f", 1.25), 1.25);
    EXPECT_EQ(IniLoadDate("m.ini", "s", "d", QDate(2000, 1, 2)), QDate(2000, 1, 2));
    EXPECT_EQ(IniLoadTime("m.ini", "s", "t", QTime(1, 2, 3)), QTime(1, 2, 3));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('|').toStdString();
}

TEST_F(LibIniFile, ExistsDropAndLists)
{
    const QByteArray original = "; comentário\r\n[Geral]\r\nchave = valor\r\nvazia=\r\n\r\n[PDV]\r\nporta=COM1\r\nbalanca=1\r\n";
    Put(Path("x.ini"), original);

    EXPECT_TRUE(IniValueExists("x.ini", "geral", "vazia"));
    EXPECT_FALSE(IniValueExists("x.ini", "geral", "porta"));

    IniDropValue("x.ini", "Geral", "naoexiste");
    EXPECT_EQ(Bytes(Path("x.ini")), original); // untouched, comment and spacing included
    IniDropValue("nada.ini", "s", "k");
    EXPECT_FALSE(QFileInfo::exists(Path("nada.ini")));

    IniDropValue("x.ini", "pdv", "porta");
    EXPECT_FALSE(IniValueExists("x.ini", "PDV", "porta"));
    EXPECT_TRUE(IniValueExists("x.ini", "PDV", "balanca"));

    EXPECT_EQ(IniSectionList("x.ini"), QString("Geral\r\nPDV\r\n"));
    EXPECT_EQ(IniValueList("x.ini", "geral"), QString("chave=valor\r\nvazia=\r\n"));
    EXPECT_EQ(IniSectionList("nada.ini"), QString());
    EXPECT_EQ(IniValueList("x.ini", "nenhuma"), QString());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(LibIniFile, SecretFileIsReadableByItsOwnerOnly)
{
    IniSaveSecret("conexao.ini", "conexao", "senha", "c1fr4d0");
    const QFileDevice::Permissions perms = QFileInfo(Path("conexao.ini")).permissions();
    EXPECT_EQ(perms & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                       QFileDevice::WriteOther),
              QFileDevice::Permissions());
    EXPECT_EQ(IniLoadString("conexao.ini", "conexao", "senha", ""), QString("c1fr4d0"));
}

TEST_F(LibIniFile, FailuresAreReportedAndReadsGiveTheDefault)
{
    QDir().mkpath(Path("pasta.ini")); // a folder where the file should be
    IniSaveString("pasta.ini", "s", "k", "v");
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(QFileInfo(Path("pasta.ini")).isDir());
    errors.clear();
    EXPECT_EQ(IniLoadInteger("pasta.ini", "s", "k", 9), 9);
    EXPECT_EQ(IniLoadString("pasta.ini", "s", "k", "a#10"), QString("a\n"));
}

TEST(LibIniFileMemory, LoadTypedByTheKindOfTheDefault)
{
    const QString ini = "[grade]\r\num=1\r\ntexto=abc\r\nfrac=2,5\r\ndata=15/03/2025\r\nlinha=a#10b\r\n";
    const struct {
        const char* key;
        QVariant def;
        QVariant expected;
    } cases[] = {
        {"um", QVariant(false), QVariant(true)},
        {"um", QVariant(QString("x")), QVariant(QString("1"))},
        {"um", QVariant(int(5)), QVariant(int(1))},
        {"um", QVariant::fromValue<qint16>(5), QVariant::fromValue<qint16>(1)},
        {"um", QVariant::fromValue<quint8>(5), QVariant::fromValue<quint8>(1)},
        {"um", QVariant::fromValue<qint64>(5), QVariant::fromValue<qint64>(1)},
        {"um", QVariant::fromValue<quint64>(5), QVariant::fromValue<quint64>(1)},
        {"um", QVariant(0.5), QVariant(1.0)},
        {"um", QVariant::fromValue<uint>(5), QVariant::fromValue<uint>(5)}, // unsigned 32-bit: unread
        {"um", QVariant(), QVariant()},                                   // no kind: unread
        {"texto", QVariant(int(7)), QVariant(int(7))},                      // not a number
        {"texto", QVariant::fromValue<qint64>(std::numeric_limits<qint64>::max()),
         QVariant::fromValue<qint64>(std::numeric_limits<qint64>::max())},
        {"texto", QVariant(QByteArray("x")), QVariant(QByteArray("abc"))},
        {"frac", QVariant(0.0), QVariant(2.5)},
        {"frac", QVariant::fromValue(platform::Currency(0)), QVariant::fromValue(platform::Currency(2.5))},
        {"data", QVariant(QDate()), QVariant(QDate(2025, 3, 15))},
        {"data", QVariant(QDateTime()), QVariant(QDateTime(QDate(2025, 3, 15), QTime(0, 0)))},
        {"texto", QVariant(QDate(2000, 1, 1)), QVariant(QDate(2000, 1, 1))}, // not a date
        {"linha", QVariant(QString()), QVariant(QString("a#10b"))},         // no translation
        {"falta", QVariant(int(3)), QVariant(int(3))},
        {"falta", QVariant(true), QVariant(true)},
    };
    for (const auto& c : cases) {
        const QVariant got = IniMemoryLoad(ini, "GRADE", c.key, c.def);
        EXPECT_EQ(got.metaType(), c.expected.metaType()) << c.key << " " << c.def.typeName();
        EXPECT_EQ(got, c.expected) << c.key << " " << c.def.typeName();
    }
    EXPECT_EQ(IniMemoryLoadString(ini, "grade", "linha", ""), QString("a#10b"));
    EXPECT_EQ(IniMemoryLoadString(ini, "grade", "falta", "p"), QString("p"));
    EXPECT_EQ(IniMemoryLoadString("", "grade", "um", "p"), QString("p"));
}

} // namespace
