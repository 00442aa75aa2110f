#include "platform/base/Exceptions.h"
#include "platform/base/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;
using namespace Qt::StringLiterals;

namespace {

const QString kSample = u"; configuração da estação\r\n"
                        "[Geral]\r\n"
                        "Nome = Loja Central \r\n"
                        "# porta do servidor\r\n"
                        "Porta=3050\r\n"
                        "Vazio=\r\n"
                        "\r\n"
                        "[Banco]\r\n"
                        "Caminho=C:\\Dados\\DB.FDB\r\n"
                        "Url=http://h/x?a=1&b=2\r\n"_s;

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(IniFile, ReadsIgnoringCaseWithTrimmedKeysAndValues)
{
    const TMemIniFile ini(kSample);
    EXPECT_EQ(ini.ReadString(u"GERAL"_s, u"nome"_s, u"x"_s), u"Loja Central"_s);
    EXPECT_EQ(ini.ReadString(u"banco"_s, u"CAMINHO"_s, {}), u"C:\\Dados\\DB.FDB"_s);
    EXPECT_EQ(ini.ReadString(u"Banco"_s, u"Url"_s, {}), u"http://h/x?a=1&b=2"_s); // after the first "="
    EXPECT_EQ(ini.ReadString(u"Geral"_s, u"Falta"_s, u"padrão"_s), u"padrão"_s);
    EXPECT_EQ(ini.ReadString(u"Outra"_s, u"Nome"_s, u"padrão"_s), u"padrão"_s);
    EXPECT_EQ(ini.ReadString(u"Geral"_s, u"Vazio"_s, u"padrão"_s), QString());
    EXPECT_TRUE(ini.ValueExists(u"geral"_s, u"VAZIO"_s));
    EXPECT_FALSE(ini.ValueExists(u"Geral"_s, u"porta do servidor"_s)); // a comment is no key
    EXPECT_TRUE(ini.SectionExists(u"BANCO"_s));
    EXPECT_FALSE(ini.SectionExists(u"Nada"_s));
    EXPECT_EQ(ini.ReadSections(), (QStringList{u"Geral"_s, u"Banco"_s}));
    EXPECT_EQ(ini.ReadSection(u"geral"_s), (QStringList{u"Nome"_s, u"Porta"_s, u"Vazio"_s}));
    EXPECT_EQ(ini.ReadSectionValues(u"Banco"_s),
              (QStringList{u"Caminho=C:\\Dados\\DB.FDB"_s, u"Url=http://h/x?a=1&b=2"_s}));
}

TEST(IniFile, RewriteKeepsCommentsOrderAndSpelling)
{
    TMemIniFile ini(kSample);
    ini.WriteInteger(u"GERAL"_s, u"PORTA"_s, 3051);       // existing key keeps its spelling and place
    ini.WriteString(u"geral"_s, u"Novo"_s, u" a=b=c "_s);  // new key at the end of its section
    ini.WriteBool(u"Extra"_s, u"Ativo"_s, true);           // new section at the end of the file
    const QStringList expected{
        u"; configuração da estação"_s, u"[Geral]"_s, u"Nome = Loja Central "_s, u"# porta do servidor"_s,
        u"Porta=3051"_s, u"Vazio="_s, u"Novo=a=b=c"_s, u""_s, u"[Banco]"_s, u"Caminho=C:\\Dados\\DB.FDB"_s,
        u"Url=http://h/x?a=1&b=2"_s, u""_s, u"[Extra]"_s, u"Ativo=1"_s};
    EXPECT_EQ(ini.GetStrings(), expected);
    EXPECT_EQ(ini.ReadString(u"Geral"_s, u"novo"_s, {}), u"a=b=c"_s);

    TMemIniFile empty;
    empty.WriteString(u"S"_s, u"k"_s, u"v"_s);
    EXPECT_EQ(empty.GetStrings(), (QStringList{u"[S]"_s, u"k=v"_s})); // no blank line in an empty file
}

TEST(IniFile, EraseSectionAndDeleteKey)
{
    TMemIniFile ini(kSample);
    ini.DeleteKey(u"geral"_s, u"PORTA"_s);
    ini.EraseSection(u"BANCO"_s);
    ini.DeleteKey(u"Nada"_s, u"x"_s);
    EXPECT_FALSE(ini.ValueExists(u"Geral"_s, u"Porta"_s));
    EXPECT_FALSE(ini.SectionExists(u"Banco"_s));
    EXPECT_EQ(ini.GetStrings(), (QStringList{u"; configuração da estação"_s, u"[Geral]"_s, u"Nome = Loja Central "_s,
                                             u"# porta do servidor"_s, u"Vazio="_s, u""_s}));
    ini.SetStrings({u"[A]"_s, u"x=1"_s});
    EXPECT_EQ(ini.ReadSections(), QStringList{u"A"_s});
}

TEST(IniFile, TypedReadsFollowTheRunTimeRules)
{
    const TMemIniFile ini(u"[n]\nd=10\nneg= -7 \nhex=0x1F\ndollar=$ff\nneghex=-$10\ntxt=abc\nempty=\nfrac=1.5\n"
                          "big=99999999999\nmin=-2147483648\ntwo=2\nzero=0\nhexzero=0x0\n"
                          "f1=1,5\nf2=1.234,5\nf3=1.5\nf4=-2,5E2\n"_s);
    const struct {
        const char* key;
        int integer;
        int boolean; // -1: the default
    } cases[] = {
        {"d", 10, 1},         {"neg", -7, 1},    {"hex", 31, 1},    {"dollar", 255, 1},   {"neghex", -16, 1},
        {"txt", 99, -1},      {"empty", 99, -1}, {"frac", 99, -1},  {"big", 99, -1},      {"missing", 99, -1},
        {"min", -2147483647 - 1, 1}, {"two", 2, 1}, {"zero", 0, 0},  {"hexzero", 0, 0},
    };
    for (const auto& c : cases) {
        const QString key = QString::fromLatin1(c.key);
        EXPECT_EQ(ini.ReadInteger(u"n"_s, key, 99), c.integer) << c.key;
        if (c.boolean < 0) {
            EXPECT_TRUE(ini.ReadBool(u"n"_s, key, true)) << c.key;
            EXPECT_FALSE(ini.ReadBool(u"n"_s, key, false)) << c.key;
        } else {
            EXPECT_EQ(ini.ReadBool(u"n"_s, key, c.boolean == 0), c.boolean == 1) << c.key;
        }
    }
    EXPECT_DOUBLE_EQ(ini.ReadFloat(u"n"_s, u"f1"_s, 0), 1.5);
    EXPECT_DOUBLE_EQ(ini.ReadFloat(u"n"_s, u"f2"_s, 0), 1234.5);
    EXPECT_DOUBLE_EQ(ini.ReadFloat(u"n"_s, u"f3"_s, 7), 7); // "." is not the decimal separator here
    EXPECT_DOUBLE_EQ(ini.ReadFloat(u"n"_s, u"f4"_s, 0), -250);
}

TEST(IniFile, TypedWritesUseTheRegionalForms)
{
    TMemIniFile ini;
    ini.WriteFloat(u"s"_s, u"f"_s, 2.5);
    ini.WriteBool(u"s"_s, u"b"_s, false);
    ini.WriteDate(u"s"_s, u"d"_s, QDate(2025, 3, 5));
    ini.WriteTime(u"s"_s, u"t"_s, QTime(14, 7, 9));
    ini.WriteDateTime(u"s"_s, u"dt"_s, QDateTime(QDate(2025, 3, 5), QTime(14, 7, 9)));
    EXPECT_EQ(ini.ReadSectionValues(u"s"_s), (QStringList{u"f=2,5"_s, u"b=0"_s, u"d=05/03/2025"_s, u"t=14:07:09"_s,
                                                          u"dt=05/03/2025 14:07:09"_s}));
    EXPECT_EQ(ini.ReadDate(u"s"_s, u"d"_s, {}), QDate(2025, 3, 5));
    EXPECT_EQ(ini.ReadTime(u"s"_s, u"t"_s, {}), QTime(14, 7, 9));
    EXPECT_EQ(ini.ReadDateTime(u"s"_s, u"dt"_s, {}), QDateTime(QDate(2025, 3, 5), QTime(14, 7, 9)));
    EXPECT_EQ(ini.ReadDate(u"s"_s, u"f"_s, QDate(2000, 1, 1)), QDate(2000, 1, 1));
}

TEST(IniFile, FileIsLoadedWholeAndSavedOnEveryChange)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"pdv.ini"_s);

    TIniFile ini(path);
    EXPECT_EQ(ini.FileName(), path);
    EXPECT_EQ(ini.ReadString(u"a"_s, u"b"_s, u"d"_s), u"d"_s);
    EXPECT_FALSE(QFile::exists(path)); // reading creates nothing

    ini.WriteString(u"Caixa"_s, u"Descrição"_s, u"Balcão"_s);
    EXPECT_EQ(ReadAll(path), QByteArray("[Caixa]\r\nDescri\xC3\xA7\xC3\xA3o=Balc\xC3\xA3o\r\n"));
    ini.WriteInteger(u"caixa"_s, u"Numero"_s, 2);
    EXPECT_EQ(TIniFile(path).ReadInteger(u"CAIXA"_s, u"numero"_s, 0), 2);
    ini.DeleteKey(u"Caixa"_s, u"Numero"_s);
    EXPECT_FALSE(TIniFile(path).ValueExists(u"Caixa"_s, u"Numero"_s));
    ini.EraseSection(u"Caixa"_s);
    EXPECT_EQ(ReadAll(path), QByteArray());
}

TEST(IniFile, OlderWindows1252FileIsReadAndRewrittenAsUtf8)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"antigo.ini"_s);
    WriteAll(path, QByteArray("; op\xE7\xF5" "es\n[Empresa]\nRaz\xE3o=Padaria S\xE3o Jo\xE3o\n"));
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString(u"empresa"_s, u"razão"_s, {}), u"Padaria São João"_s);
    ini.WriteString(u"Empresa"_s, u"UF"_s, u"SP"_s);
    EXPECT_EQ(ReadAll(path), QByteArray("; op\xC3\xA7\xC3\xB5" "es\r\n[Empresa]\r\nRaz\xC3\xA3o=Padaria S\xC3\xA3o "
                                        "Jo\xC3\xA3o\r\nUF=SP\r\n"));
}

TEST(IniFile, FailedSaveRaisesWithTheFileName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"falta/config.ini"_s);
    TIniFile ini(path);
    try {
        ini.WriteString(u"a"_s, u"b"_s, u"c"_s);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(path));
}

TEST(IniFile, OwnerOnlyFilesAreMode0600)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"segredo.ini"_s);
    WriteAll(path, "[s]\r\n");
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));

    TIniFile ini(path, true);
    ini.WriteString(u"s"_s, u"senha"_s, u"cifrada"_s);
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                        QFile::WriteOther | QFile::ExeOther;
    const QFile::Permissions p = QFile::permissions(path);
    EXPECT_TRUE(p.testFlags(QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_FALSE(p & others);

    const QString fresh = dir.filePath(u"novo.ini"_s);
    TIniFile later(fresh);
    later.SetOwnerOnly(true);
    later.WriteString(u"s"_s, u"k"_s, u"v"_s);
    EXPECT_FALSE(QFile::permissions(fresh) & others);
}
