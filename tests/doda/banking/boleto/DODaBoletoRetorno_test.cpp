// Web-service result objects and settings.
#include "doda/banking/boleto/DODaBoleto.h"

#include <gtest/gtest.h>

using namespace doda;

TEST(DODaBoletoRetorno, AssignCopiesDeepAndAppendsRejections)
{
    TDODaBoletoRetornoWS origem;
    origem.CodRetorno = QStringLiteral("200");
    origem.DadosRet.TituloRet.NossoNumero = QStringLiteral("123");
    origem.DadosRet.TituloRet.Mensagem << QStringLiteral("linha");
    origem.DadosRet.TituloRet.Sacado.NomeSacado = QStringLiteral("Ana");
    origem.ListaRejeicao.New().Mensagem = QStringLiteral("a");
    origem.ListaRejeicao.New().Mensagem = QStringLiteral("b");
    origem.Header.SetToken(QStringLiteral("tok"));

    TDODaBoletoRetornoWS destino;
    destino.ListaRejeicao.New().Mensagem = QStringLiteral("velha");
    destino.Header.SetIdApp(QStringLiteral("app"));
    destino.Assign(origem);
    EXPECT_EQ(destino.CodRetorno, QStringLiteral("200"));
    EXPECT_EQ(destino.DadosRet.TituloRet.NossoNumero, QStringLiteral("123"));
    EXPECT_EQ(destino.DadosRet.TituloRet.Sacado.NomeSacado, QStringLiteral("Ana"));
    ASSERT_EQ(destino.ListaRejeicao.Count(), 3);
    EXPECT_EQ(destino.ListaRejeicao[2].Mensagem, QStringLiteral("b"));
    EXPECT_EQ(destino.Header.Token(), QStringLiteral("tok"));
    EXPECT_EQ(destino.Header.IdApp(), QStringLiteral("app"));  // an empty source keeps the value

    origem.DadosRet.TituloRet.Mensagem[0] = QStringLiteral("mudou");
    EXPECT_EQ(destino.DadosRet.TituloRet.Mensagem[0], QStringLiteral("linha"));
}

TEST(DODaBoletoRetorno, WebServiceSettings)
{
    TDODaBoleto boleto;
    TDODaWebService& ws = boleto.Configuracoes().WebService();
    EXPECT_EQ(ws.Ambiente, TTipoAmbienteWS::tawsHomologacao);
    EXPECT_EQ(ws.VersaoDF, QStringLiteral("1.2"));
    ws.ArquivoCRT = QStringLiteral("cert.crt");
    ws.ArquivoKEY = QStringLiteral("cert.key");
    ws.SetCertificado(QStringLiteral("-----BEGIN CERTIFICATE-----"));
    EXPECT_TRUE(ws.ArquivoCRT.isEmpty());
    EXPECT_EQ(ws.ArquivoKEY, QStringLiteral("cert.key"));
    ws.SetChavePrivada(QStringLiteral("k"));
    EXPECT_TRUE(ws.ArquivoKEY.isEmpty());
    try {
        ws.Enviar();
        FAIL() << "Enviar must refuse";
    } catch (const EDODaBoleto& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Método Enviar não implementado no DODaBoleto!"));
    }

    TDODaCedenteWS& cred = boleto.Cedente().CedenteWS();
    cred.SetClientSecret(QStringLiteral("s3cr3t"));
    EXPECT_EQ(cred.ClientSecret(), QStringLiteral("s3cr3t"));
}
