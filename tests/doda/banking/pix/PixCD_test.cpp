// The Pix component: its log, the receiver's rules, the dynamic code of a location and the
// binding to one provider at a time.
#include "PixServidor.h"

#include "doda/banking/pix/DODaPIXPSPInter.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QRegularExpression>

using namespace doda;

namespace {

QByteArray Ler(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(PixCD, LogLinesCarryTheTimeAndOnlyTheLevelsAsked)
{
    QTemporaryDir dir;
    TDODaPixCD cd;
    cd.ArqLOG = dir.filePath(QStringLiteral("pix.log"));
    QStringList vistos;
    cd.QuandoGravarLog = [&](const QString& linha, bool& tratado) {
        vistos << linha;
        tratado = linha == QStringLiteral("suprimida");
    };
    cd.NivelLog = 0;
    cd.RegistrarLog(QStringLiteral("nivel 1"), 1);
    EXPECT_FALSE(QFile::exists(cd.ArqLOG));
    cd.NivelLog = 2;
    cd.RegistrarLog(QStringLiteral("primeira"), 1);
    cd.RegistrarLog(QStringLiteral("suprimida"), 1);
    cd.RegistrarLog(QStringLiteral("segunda"), 2);
    cd.RegistrarLog(QStringLiteral("detalhe"), 3);
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("nivel 1"), QStringLiteral("primeira"), QStringLiteral("suprimida"),
                                   QStringLiteral("segunda"), QStringLiteral("detalhe")}));
    const QString texto = QString::fromUtf8(Ler(cd.ArqLOG));
    const QRegularExpression linhas(QStringLiteral(
        "^\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d:\\d\\d\\d - primeira\r\n\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d:\\d\\d\\d - segunda\r\n$"));
    EXPECT_TRUE(linhas.match(texto).hasMatch()) << texto.toStdString();
    const QFileDevice::Permissions p = QFileInfo(cd.ArqLOG).permissions();
    EXPECT_FALSE(p & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

TEST(PixCD, TheReceiverKeepsItsRules)
{
    TDODaPixRecebedor r;
    r.SetNome(QStringLiteral("  Padaria São João da Esquina Larga  "));
    EXPECT_EQ(r.Nome(), QStringLiteral("Padaria Sao Joao da Esqui"));
    r.SetCidade(QStringLiteral("São José dos Campos"));
    EXPECT_EQ(r.Cidade(), QStringLiteral("Sao Jose dos Ca"));
    r.SetCEP(QStringLiteral("01310-100"));
    EXPECT_EQ(r.CEP(), QStringLiteral("01310100"));
    struct Caso {
        int mcc;
        bool aceito;
    } casos[] = {{0, true}, {99, false}, {100, true}, {9999, true}, {10000, false}, {-5, false}};
    for (const Caso& c : casos) {
        r.SetCodCategoriaComerciante(5812);
        try {
            r.SetCodCategoriaComerciante(c.mcc);
            EXPECT_TRUE(c.aceito) << c.mcc;
            EXPECT_EQ(r.CodCategoriaComerciante(), c.mcc);
        } catch (const EDODaPixException& e) {
            EXPECT_FALSE(c.aceito) << c.mcc;
            EXPECT_EQ(e.message(), QStringLiteral("MCC fora da Faixa, 0100-9999"));
            EXPECT_EQ(r.CodCategoriaComerciante(), 5812);
        }
    }
    r.SetUF(QStringLiteral(" SP "));
    EXPECT_EQ(r.UF(), QStringLiteral("SP"));
    EXPECT_THROW(r.SetUF(QStringLiteral("XX")), EDODaPixException);
    EXPECT_EQ(r.UF(), QStringLiteral("SP"));
}

TEST(PixCD, TheDynamicCodeNeedsTheReceiversNameAndCity)
{
    TDODaPixCD cd;
    QStringList vistos;
    cd.QuandoGravarLog = [&](const QString& linha, bool&) { vistos << linha; };
    try {
        cd.GerarQRCodeDinamico(QStringLiteral("pix.exemplo.com.br/qr/1"));
        ADD_FAILURE();
    } catch (const EDODaPixException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Nome do Recebedor não informado\r\nCidade do Recebedor não informada\r\n"));
    }
    EXPECT_TRUE(vistos.last().startsWith(QStringLiteral("EDODaPixException: Nome do Recebedor")));
    cd.Recebedor().SetNome(QStringLiteral("LOJA TESTE"));
    cd.Recebedor().SetCidade(QStringLiteral("SAO PAULO"));
    const QString codigo = cd.GerarQRCodeDinamico(QStringLiteral("pix.exemplo.com.br/qr/1"), QString(), platform::Currency(1.5));
    TDODaPIXQRCodeDinamico lido;
    lido.SetEMVText(codigo);
    EXPECT_EQ(lido.URL(), QStringLiteral("pix.exemplo.com.br/qr/1"));
    EXPECT_EQ(lido.GetTagValue(54), QStringLiteral("1.50"));
    EXPECT_TRUE(vistos.contains(QStringLiteral("GerarQRCodeDinamico( pix.exemplo.com.br/qr/1, 1.5 )")));
}

TEST(PixCD, OneProviderIsBoundFromEitherSide)
{
    TDODaPixCD cd;
    QStringList vistos;
    cd.QuandoGravarLog = [&](const QString& linha, bool&) { vistos << linha; };
    int alteracoes = 0;
    cd.OnQuandoAlterarPSP = [&](TDODaPixCD&) { ++alteracoes; };
    {
        TDODaPSPInter psp;
        psp.Name = QStringLiteral("inter1");
        psp.SetDODaPixCD(&cd);
        EXPECT_EQ(cd.PSP(), &psp);
        cd.SetPSP(&psp);
        EXPECT_EQ(vistos.count(QStringLiteral("Atribuindo PSP: TDODaPSPInter, Nome: inter1")), 1);
        TDODaPSPInter outro;
        cd.SetPSP(&outro);
        EXPECT_EQ(psp.DODaPixCD(), nullptr);
        EXPECT_EQ(outro.DODaPixCD(), &cd);
        cd.SetPSP(&psp);
    }
    EXPECT_EQ(cd.PSP(), nullptr);
    EXPECT_TRUE(vistos.contains(QStringLiteral("Removendo PSP: TDODaPSPInter, Nome: inter1")));
    EXPECT_EQ(alteracoes, 4);   // psp, outro, psp again, and the removal
}

TEST(PixCD, ThePixKeyIsCheckedAndItsKindKept)
{
    TDODaPSPInter psp;
    psp.SetChavePIX(QStringLiteral(" pix@exemplo.com.br "));
    EXPECT_EQ(psp.ChavePIX(), QStringLiteral("pix@exemplo.com.br"));
    EXPECT_EQ(psp.TipoChave(), TDODaPIXTipoChave::tchEmail);
    try {
        psp.SetChavePIX(QString());
        ADD_FAILURE();
    } catch (const EDODaPixException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Chave Inválida: "));
    }
    psp.SetTipoChave(TDODaPIXTipoChave::tchCPF);
    EXPECT_EQ(psp.TipoChave(), TDODaPIXTipoChave::tchEmail);
    EXPECT_EQ(psp.ChavePIX(), QStringLiteral("pix@exemplo.com.br"));
}

} // namespace
