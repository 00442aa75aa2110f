// What a tax authority answered: the status predicates per kind of request, the parts of a 44- and a
// 50-digit access key, the protocol, key and e-mail taken out of an XML text, and the categories of
// failure messages.
#include "business/fiscal/integration/libDfe.h"

#include <gtest/gtest.h>

using namespace ordavo;

namespace {

TEST(LibDfe, StatusCodesByKindOfRequest)
{
    struct Caso {
        int cStat;
        bool envio, consulta, evento, encerramento, aviso, csc, denegado, duplicidade;
    };
    const Caso casos[] = {
        {100, true, true, false, false, false, false, false, false},
        {101, false, true, false, false, false, false, false, false},
        {135, false, false, true, true, false, false, false, false},
        {132, false, false, false, true, false, false, false, false},
        {150, true, false, false, false, true, true, false, false},
        {302, false, false, false, false, false, false, true, false},
        {539, false, false, false, false, false, false, false, true},
        {0, false, false, false, false, false, false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cStat);
        EXPECT_EQ(DfeEnvioSucesso(c.cStat), c.envio);
        EXPECT_EQ(DfeConsultaSucesso(c.cStat), c.consulta);
        EXPECT_EQ(DfeEventoSucesso(c.cStat), c.evento);
        EXPECT_EQ(DfeEncerramentoSucesso(c.cStat), c.encerramento);
        EXPECT_EQ(DfeEnvioSucessoAviso(c.cStat), c.aviso);
        EXPECT_EQ(DfeAdmCSCSucesso(c.cStat), c.csc);
        EXPECT_EQ(DfeDenegado(c.cStat), c.denegado);
        EXPECT_EQ(DfeDuplicidade(c.cStat), c.duplicidade);
    }
    EXPECT_TRUE(DfeStatusSucesso(107));
    EXPECT_TRUE(DfeCadastroSucesso(112));
    EXPECT_TRUE(DfeDistribuicaoSucesso(138));
}

TEST(LibDfe, KeyParts)
{
    TInfoChave nfe;
    DfeExtractInfoChave(QStringLiteral("35261211222333000181550010000001231123456785"), nfe);
    EXPECT_EQ(nfe.cUF, 35);
    EXPECT_EQ(nfe.Ano, 26);
    EXPECT_EQ(nfe.Mes, 12);
    EXPECT_EQ(nfe.CNPJ, QStringLiteral("11222333000181"));
    EXPECT_EQ(nfe.Modelo, 55);
    EXPECT_EQ(nfe.Serie, 1);
    EXPECT_EQ(nfe.Numero, 123);
    EXPECT_EQ(nfe.TipoEmissao, 1);
    EXPECT_EQ(nfe.Codigo, 12345678);
    EXPECT_EQ(nfe.Digito, 5);

    TInfoChave nfse;
    nfse.Serie = 7;
    DfeExtractInfoChave(QStringLiteral("35503082112223330001810000000000012326120123456789"), nfse);
    EXPECT_EQ(nfse.Modelo, 0);
    EXPECT_EQ(nfse.CNPJ, QStringLiteral("12223330001810"));
    EXPECT_EQ(nfse.Numero, 123);
    EXPECT_EQ(nfse.Ano, 26);
    EXPECT_EQ(nfse.Mes, 12);
    EXPECT_EQ(nfse.Digito, 9);
    EXPECT_EQ(nfse.Serie, 7); // not a part of this key: left as it was

    TInfoChave sat;
    sat.Serie = 9;
    sat.TipoEmissao = 4;
    DfeExtractInfoChave(QStringLiteral("35261211222333000181599000123450001234567895"), sat);
    EXPECT_EQ(sat.Modelo, 59);
    EXPECT_EQ(sat.Serie, 9);
    EXPECT_EQ(sat.TipoEmissao, 4);

    TInfoChave vazia;
    vazia.cUF = 99;
    DfeExtractInfoChave(QString(), vazia);
    EXPECT_EQ(vazia.cUF, 0);
    EXPECT_TRUE(vazia.CNPJ.isEmpty());
}

TEST(LibDfe, TextsOutOfXml)
{
    const QString nota = QStringLiteral(
        "<nfeProc><NFe><infNFe Id=\"NFe35261211222333000181550010000001231123456785\" versao=\"4.00\"><dest><xNome>X"
        "</xNome><email>Cliente@Exemplo.com</email></dest></infNFe></NFe><protNFe><infProt><nProt>135260000000001"
        "</nProt></infProt></protNFe></nfeProc>");
    EXPECT_EQ(DfeExtractChaveXml(nota), QStringLiteral("35261211222333000181550010000001231123456785"));
    EXPECT_EQ(DfeExtractProtocoloXml(nota), QStringLiteral("135260000000001"));
    EXPECT_EQ(DfeExtractEmailXml(nota), QStringLiteral("cliente@exemplo.com"));
    const QString evento = QStringLiteral("<procEventoNFe><evento><infEvento Id=\"ID1101113526\"><chNFe>"
                                          "35261211222333000181550010000001231123456785</chNFe></infEvento></evento>"
                                          "</procEventoNFe>");
    EXPECT_EQ(DfeExtractChaveXml(evento), QStringLiteral("35261211222333000181550010000001231123456785"));
    for (const QString& nada : {QString(), QStringLiteral("<a><b/></a>"), QStringLiteral("<nProt>")}) {
        EXPECT_TRUE(DfeExtractChaveXml(nada).isEmpty());
        EXPECT_TRUE(DfeExtractProtocoloXml(nada).isEmpty());
        EXPECT_TRUE(DfeExtractEmailXml(nada).isEmpty());
    }
}

TEST(LibDfe, FailureCategories)
{
    const std::pair<const char*, int> casos[] = {
        {"Falha na validação dos dados da nota: elemento xNome", 0},
        {"Rejeição: Duplicidade de NF-e [nRec:1]", 4},
        {"Rejeição: CNPJ do emitente inválido", 5},
        {"Erro HTTP: 403", 3},
        {"", 6},
        {"Autorizado o uso da NF-e, mas 12002 tempo esgotado", 2},
        {"Erro HTTP: 500", 2},
        {"Falha CRYPTOGRAPHIC", 3},
    };
    for (const auto& [mensagem, categoria] : casos) {
        SCOPED_TRACE(mensagem);
        EXPECT_EQ(DfeTrataException(QString::fromUtf8(mensagem)), categoria);
    }
}

} // namespace
