// The requests the program builds, checked by xmllint against the authority's published schemas.
#include "support/shared_schemas.h"
#include "doda/dfe/base/DODaDFeComumConsultas.h"

#include "support/required.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace doda;

namespace {

// The NF-e 4.00 package the installation ships (install/Schemas, see its README).
QString PastaSchemas()
{
    return testsupport::SharedSchemasFolder(QStringLiteral("nfe/PL_009_V4"));
}

// xmllint's verdict on the text; its messages in `saida`.
bool Valido(const QString& xml, const QString& xsd, QString& saida)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("pedido.xml"));
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(xml.toUtf8());
    f.close();
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"), xsd, arquivo});
    if (!p.waitForFinished(10000)) return false;
    saida = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

const QString kNFe = QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/nfe\"");

} // namespace

TEST(DFePedidosSchemas, StatusReceiptAndRegisterRequestsMatchThePublishedSchemas)
{
    ORDAVO_REQUIRE(!QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty(), "xmllint not installed");
    const QString pasta = PastaSchemas();
    ASSERT_FALSE(pasta.isEmpty()) << "the schemas of install/Schemas are missing";

    TConsStatServ status(QStringLiteral("4.00"), kNFe, QString(), true);
    status.cUF = 35;
    TConsReciDFe reci(QStringLiteral("4.00"), kNFe, QStringLiteral("NFe"));
    reci.tpAmb = TDODaTipoAmbiente::taProducao;
    reci.nRec = QStringLiteral("351000000000001");
    auto cadastro = [](const char* campo, const char* valor) {
        TConsCad cad;
        cad.Versao = QStringLiteral("2.00");
        cad.UF = QStringLiteral("SP");
        if (QByteArray(campo) == "IE") cad.IE = QString::fromLatin1(valor);
        if (QByteArray(campo) == "CNPJ") cad.CNPJ = QString::fromLatin1(valor);
        if (QByteArray(campo) == "CPF") cad.CPF = QString::fromLatin1(valor);
        return cad.MontarXml();
    };
    const struct {
        QString xml;
        const char* schema;
        bool valido;
    } casos[] = {
        {status.MontarXml(), "consStatServ_v4.00.xsd", true},
        {reci.MontarXml(), "consReciNFe_v4.00.xsd", true},
        {cadastro("CNPJ", "11222333000181"), "consCad_v2.00.xsd", true},
        {cadastro("IE", "110042490114"), "consCad_v2.00.xsd", true},
        {cadastro("CPF", "11144477735"), "consCad_v2.00.xsd", true},
        // the text that once opened a CNPJ element inside the IE is now only a bad IE
        {cadastro("IE", "1</IE><CNPJ>1"), "consCad_v2.00.xsd", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.xml.toStdString());
        QString saida;
        EXPECT_EQ(Valido(c.xml, pasta + QLatin1Char('/') + QLatin1String(c.schema), saida), c.valido)
            << saida.toStdString();
        if (!c.valido) {
            EXPECT_TRUE(saida.contains(QLatin1String("IE"))) << saida.toStdString();
        }
    }
}
