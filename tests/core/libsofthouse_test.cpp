#include "core/libsofthouse.h"
#include "support/temp_install.h"

using namespace ordavo;
using testsupport::TempInstall;

namespace {
class LibSoftHouse : public TempInstall {
protected:
    void Write(const QByteArray& text) { Put(root + QStringLiteral("Configura/softhouse.ini"), text); }
};
} // namespace

TEST_F(LibSoftHouse, GettersReadTheirKeysTrimmed)
{
    Write("[softhouse]\r\n"
          "empresa=  Tecnologia Exemplo Ltda  \r\n"
          "telefone=(11) 4000-0000\r\n"
          "cnpj=12345678000199\r\n"
          "software=Ordavo Gestão\r\n"
          "titulo=  ORDAVO  \r\n"
          "texto_promocional=Conheça nosso portal\r\n"
          "[UF_SP]\r\n"
          "cnpj= 11222333000181 \r\n"
          "responsavel=Maria Souza\r\n"
          "email=suporte@exemplo.com.br\r\n"
          "fone=11999990000\r\n"
          "csrt=G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO\r\n"
          "idcsrt=01\r\n"
          "[UF_MG]\r\n"
          "idcsrt=02\r\n");

    struct Case {
        QString value, expected;
    };
    const Case cases[] = {
        {soft_getempresa(), QStringLiteral("Tecnologia Exemplo Ltda")},
        {soft_gettelefone(), QStringLiteral("(11) 4000-0000")},
        {soft_getcnpj(), QStringLiteral("12345678000199")},
        {soft_getsoftware(), QStringLiteral("Ordavo Gestão")},
        {soft_gettitulo(), QStringLiteral("ORDAVO")},
        {soft_gettextopromocional(), QStringLiteral("Conheça nosso portal")},
        {soft_getvalue(QStringLiteral("software")), QStringLiteral("Ordavo Gestão")},
        {soft_getcnpjuf(QStringLiteral("SP")), QStringLiteral("11222333000181")},
        {soft_getresponsavel(QStringLiteral("SP")), QStringLiteral("Maria Souza")},
        {soft_getemail(QStringLiteral("SP")), QStringLiteral("suporte@exemplo.com.br")},
        {soft_getfone(QStringLiteral("SP")), QStringLiteral("11999990000")},
        {soft_getcsrt(QStringLiteral("SP")), QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO")},
        {soft_getidcsrt(QStringLiteral("SP")), QStringLiteral("01")},
        {soft_getidcsrt(QStringLiteral("MG")), QStringLiteral("02")},
        {soft_getvalueuf(QStringLiteral("idcsrt"), QStringLiteral("MG")), QStringLiteral("02")},
        // Sections and keys that are not there.
        {soft_getcsrt(QStringLiteral("MG")), QString()},
        {soft_getidcsrt(QStringLiteral("RJ")), QString()},
        {soft_getidcsrt(QString()), QString()},
        {soft_getvalue(QStringLiteral("nao_existe")), QString()},
        // The state code is used as passed: "softhouse" is not a state section.
        {soft_getvalueuf(QStringLiteral("empresa"), QStringLiteral("softhouse")), QString()},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value, c.expected);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(LibSoftHouse, NoFileMeansEveryValueEmpty)
{
    for (const QString& value : {soft_getempresa(), soft_gettelefone(), soft_getcnpj(), soft_getsoftware(),
                                 soft_gettitulo(), soft_gettextopromocional(), soft_getcsrt(QStringLiteral("SP")),
                                 soft_getidcsrt(QStringLiteral("SP")), soft_getcnpjuf(QStringLiteral("SP")),
                                 soft_getresponsavel(QStringLiteral("SP")), soft_getemail(QStringLiteral("SP")),
                                 soft_getfone(QStringLiteral("SP"))})
        EXPECT_EQ(value, QString());
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("Configura/softhouse.ini"))); // reading creates nothing
    EXPECT_TRUE(errors.isEmpty());
}
