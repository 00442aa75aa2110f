// Number voiding: the request text and its Id, its schema and signature, and the reading of
// stored requests, processed voidings and answers.
#include "doda/dfe/nfe/DODaNFeInutNFe.h"

#include "doda/dfe/nfe/NFeEventosTeste.h"
#include "platform/net/DFeSSL.h"
#include "support/required.h"

#include <gtest/gtest.h>

using namespace doda;
using namespace nfeeventos;

namespace {

void Pedido(TinutNFe& inut, int cUF, int ano, const QString& documento)
{
    inut.tpAmb = TDODaTipoAmbiente::taHomologacao;
    inut.cUF = cUF;
    inut.ano = ano;
    inut.CNPJ = documento;
    inut.mod = 55;
    inut.serie = 1;
    inut.nNFIni = 10;
    inut.nNFFin = 20;
    inut.xJust = QStringLiteral("Numeracao pulada por falha no sistema & <teste>");
    inut.versao = QStringLiteral("4.00");
}

const QString kProcInut = QStringLiteral(
    "<procInutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><inutNFe versao=\"4.00\"><infInut "
    "Id=\"ID35241122233300018155001000000010000000020\"><tpAmb>2</tpAmb><xServ>INUTILIZAR</xServ><cUF>35</cUF><ano>24"
    "</ano><CNPJ>11222333000181</CNPJ><mod>55</mod><serie>1</serie><nNFIni>10</nNFIni><nNFFin>20</nNFFin><xJust>"
    "Numeracao pulada por falha</xJust></infInut></inutNFe><retInutNFe versao=\"4.00\"><infInut><tpAmb>2</tpAmb>"
    "<verAplic>SP_NFE_PL_009</verAplic><cStat>102</cStat><xMotivo>Inutilizacao de numero homologado</xMotivo><cUF>35"
    "</cUF><ano>24</ano><CNPJ>11222333000181</CNPJ><mod>55</mod><serie>1</serie><nNFIni>10</nNFIni><nNFFin>20"
    "</nNFFin><dhRecbto>2024-03-15T10:00:00-03:00</dhRecbto><nProt>135240000000300</nProt></infInut></retInutNFe>"
    "</procInutNFe>");

} // namespace

TEST(TinutNFe, RequestIdAndDocumentFollowStateYearAndDocumentKind)
{
    const struct {
        int cUF;
        int ano;
        QString documento;
        QString id;
        QString elemento;
    } casos[] = {
        {35, 2024, QStringLiteral("11.222.333/0001-81"), QStringLiteral("ID35241122233300018155001000000010000000020"),
         QStringLiteral("<CNPJ>11222333000181</CNPJ>")},
        {35, 24, QStringLiteral("11222333000181"), QStringLiteral("ID35241122233300018155001000000010000000020"),
         QStringLiteral("<CNPJ>11222333000181</CNPJ>")},
        {51, 2024, QStringLiteral("111.444.777-35"), QStringLiteral("ID51240001114447773555001000000010000000020"),
         QStringLiteral("<CPF>11144477735</CPF>")},
        {35, 2024, QStringLiteral("11144477735"), QStringLiteral("ID35241114447773555001000000010000000020"),
         QStringLiteral("<CNPJ>11144477735</CNPJ>")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id.toStdString());
        TinutNFe inut;
        Pedido(inut, c.cUF, c.ano, c.documento);
        const QString xml = inut.GerarXML();
        EXPECT_EQ(inut.Id, c.id);
        EXPECT_EQ(inut.ano, 24);
        EXPECT_TRUE(xml.startsWith(QStringLiteral("<inutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                                                  "<infInut Id=\"")
                                   + c.id + QStringLiteral("\"><tpAmb>2</tpAmb><xServ>INUTILIZAR</xServ><cUF>")));
        EXPECT_TRUE(xml.contains(QStringLiteral("<ano>24</ano>") + c.elemento
                                 + QStringLiteral("<mod>55</mod><serie>1</serie><nNFIni>10</nNFIni><nNFFin>20</nNFFin>")));
        EXPECT_TRUE(xml.contains(QStringLiteral("<xJust>Numeracao pulada por falha no sistema &amp; &lt;teste&gt;</xJust>"
                                                "</infInut></inutNFe>")));
    }
}

TEST(TinutNFe, SignedRequestMatchesTheSchemaAndXmlsec1)
{
    platform::TDFeSSL ssl;
    ssl.SetDadosPFX(pki().a1.pfx);
    ssl.SetSenha(kSenha);
    TinutNFe inut;
    Pedido(inut, 35, 2024, kCnpj);
    const QString assinado = ssl.Assinar(inut.GerarXML(), QStringLiteral("inutNFe"), QStringLiteral("infInut"));

    // read back, the signature values come along and are written again
    TinutNFe lido;
    ASSERT_TRUE(lido.LerXMLFromString(assinado));
    EXPECT_EQ(lido.Signature->URI, QStringLiteral("#") + inut.Id);
    EXPECT_TRUE(lido.GerarXML().contains(QStringLiteral("</infInut><Signature")));

    ORDAVO_REQUIRE(TemPrograma("xmllint") && TemPrograma("xmlsec1"), "xmllint or xmlsec1 not installed");
    QTemporaryDir dir;
    const QString ca = pki().ca.WritePem(dir.path());
    QString saida;
    EXPECT_TRUE(AssinaturaValida(ca, QStringLiteral("infInut"), assinado, saida)) << saida.toStdString();
    QString alterado = assinado;
    alterado.replace(QStringLiteral("<nNFFin>20<"), QStringLiteral("<nNFFin>21<"));
    EXPECT_FALSE(AssinaturaValida(ca, QStringLiteral("infInut"), alterado, saida));
    ASSERT_FALSE(PastaSchemas().isEmpty()) << "the schemas of install/Schemas are missing";
    EXPECT_TRUE(ValidoNoSchema(assinado, QStringLiteral("inutNFe_v4.00.xsd"), saida)) << saida.toStdString();
}

TEST(TinutNFe, ReadsProcessedVoidingsAndRefusesWhatItCannotRead)
{
    TinutNFe inut;
    inut.versao = QStringLiteral("antes");
    ASSERT_TRUE(inut.LerXMLFromString(kProcInut)) << inut.MsgErro.toStdString();
    EXPECT_EQ(inut.versao, QStringLiteral("4.00"));
    EXPECT_EQ(inut.XML, kProcInut);
    EXPECT_EQ(inut.Id, QStringLiteral("ID35241122233300018155001000000010000000020"));
    EXPECT_EQ(inut.CNPJ, kCnpj);
    EXPECT_EQ(inut.nNFFin, 20);
    EXPECT_EQ(inut.retInutNFe->cStat, 102);
    EXPECT_EQ(inut.retInutNFe->nProt, QStringLiteral("135240000000300"));
    EXPECT_EQ(inut.retInutNFe->xJust, QStringLiteral("Numeracao pulada por falha")); // taken from the request

    // a bare request leaves versao as it was
    TinutNFe pedido;
    Pedido(pedido, 35, 2024, kCnpj);
    TinutNFe bare;
    bare.versao = QStringLiteral("antes");
    ASSERT_TRUE(bare.LerXMLFromString(pedido.GerarXML()));
    EXPECT_EQ(bare.versao, QStringLiteral("antes"));
    EXPECT_EQ(bare.serie, 1);

    const struct {
        const char* caso;
        QString texto;
    } recusados[] = {
        {"environment 3", QString(kProcInut).replace(QStringLiteral("<tpAmb>2</tpAmb><xServ>"),
                                                       QStringLiteral("<tpAmb>3</tpAmb><xServ>"))},
        {"malformed", QStringLiteral("<procInutNFe><inutNFe>")},
        {"entity", QStringLiteral("<!DOCTYPE i [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><inutNFe><infInut><xJust>&x;"
                                  "</xJust></infInut></inutNFe>")},
    };
    for (const auto& r : recusados) {
        SCOPED_TRACE(r.caso);
        TinutNFe alvo;
        alvo.XML = QStringLiteral("anterior");
        EXPECT_FALSE(alvo.LerXMLFromString(r.texto));
        EXPECT_FALSE(alvo.MsgErro.isEmpty());
        if (QByteArray(r.caso) != "environment 3") {
            EXPECT_EQ(alvo.XML, QStringLiteral("anterior"));
        }
        EXPECT_EQ(alvo.retInutNFe->cStat, 0);
    }
}
