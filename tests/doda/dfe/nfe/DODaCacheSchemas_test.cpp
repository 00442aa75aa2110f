// Parsed schemas kept between validations: reused while the file is unchanged, parsed again when
// it changes on disk, and documents from outside read by the bounded reader.
#include "doda/dfe/base/DODaCacheSchemas.h"
#include "doda/common/DODaException.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

using namespace doda;

namespace {

QString Escrever(const QString& arquivo, const QByteArray& texto, const QDateTime& modificacao)
{
    QFile f(arquivo);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(texto);
    f.flush(); // written now, so that the time set below is the file's last one
    f.setFileTime(modificacao, QFileDevice::FileModificationTime);
    f.close();
    return arquivo;
}

QByteArray Schema(const char* padrao)
{
    return QByteArray("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
                      "<xs:element name=\"a\"><xs:simpleType><xs:restriction base=\"xs:string\">"
                      "<xs:pattern value=\"") + padrao + "\"/></xs:restriction></xs:simpleType></xs:element></xs:schema>";
}

} // namespace

TEST(TCacheSchemas, KeepsTheSchemaUntilTheFileChanges)
{
    TCacheSchemas::Limpar();
    QTemporaryDir dir;
    const QDateTime ontem = QDateTime::currentDateTime().addDays(-1);
    const QString xsd = Escrever(dir.filePath(QStringLiteral("a.xsd")), Schema("[0-9]+"), ontem);
    QString erro;
    EXPECT_TRUE(TCacheSchemas::Validar(QStringLiteral("<a>123</a>"), xsd, erro)) << erro.toStdString();
    EXPECT_FALSE(TCacheSchemas::Validar(QStringLiteral("<a>abc</a>"), xsd, erro));
    EXPECT_TRUE(erro.contains(QStringLiteral("pattern"))) << erro.toStdString();
    EXPECT_EQ(TCacheSchemas::Quantidade(), 1);

    // A new schema text with a new modification time is parsed again.
    Escrever(xsd, Schema("[a-z]+"), ontem.addSecs(60));
    EXPECT_FALSE(TCacheSchemas::Validar(QStringLiteral("<a>123</a>"), xsd, erro));
    EXPECT_TRUE(TCacheSchemas::Validar(QStringLiteral("<a>abc</a>"), xsd, erro)) << erro.toStdString();
    EXPECT_EQ(TCacheSchemas::Quantidade(), 1);
}

TEST(TCacheSchemas, RefusesDocumentTypeDeclarationsAndMissingSchemas)
{
    QTemporaryDir dir;
    const QString xsd = Escrever(dir.filePath(QStringLiteral("a.xsd")), Schema(".*"), QDateTime::currentDateTime());
    const QString bomba = QStringLiteral(
        "<!DOCTYPE a [<!ENTITY x \"xxxxxxxxxx\"><!ENTITY y \"&x;&x;&x;&x;&x;&x;&x;&x;&x;&x;\">"
        "<!ENTITY z \"&y;&y;&y;&y;&y;&y;&y;&y;&y;&y;\">]><a>&z;&z;&z;&z;</a>");
    QString erro;
    EXPECT_FALSE(TCacheSchemas::Validar(bomba, xsd, erro));
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_FALSE(TCacheSchemas::Validar(QStringLiteral("<a>"), xsd, erro));
    EXPECT_TRUE(erro.startsWith(QStringLiteral("XML inválido"))) << erro.toStdString();
    EXPECT_THROW(TCacheSchemas::Validar(QStringLiteral("<a/>"), dir.filePath(QStringLiteral("nao.xsd")), erro),
                 EDODaException);
    EXPECT_THROW(TCacheSchemas::Validar(QStringLiteral("<a/>"), QString(), erro), EDODaException);
}
