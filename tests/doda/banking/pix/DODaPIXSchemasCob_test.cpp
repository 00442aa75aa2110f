#include "doda/banking/pix/DODaPIXSchemasCob.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "support/message_of.h"

using namespace doda;

namespace {
const QString kKey = QStringLiteral("123e4567-e12b-12d1-a456-426655440000");
} // namespace

TEST(DODaPIXSchemasCob, CreationRequestMemberOrder)
{
    TDODaPIXCobSolicitada cob{QString()};
    cob.Setchave(kKey);
    cob.valor.original = platform::Currency(10.5);
    EXPECT_EQ(cob.AsJSON(), QStringLiteral(R"({"valor":{"original":"10.50"},"chave":")") + kKey + QStringLiteral(R"("})"));

    cob.calendario.expiracao = 3600;
    cob.devedor.Setcpf(QStringLiteral("529.982.247-25"));
    cob.devedor.Setnome(QStringLiteral("Fulano de Tal"));
    cob.devedor.Setcep(QStringLiteral("1310-100"));
    cob.loc.id = 7;
    cob.valor.modalidadeAlteracao = true;
    cob.SetsolicitacaoPagador(QStringLiteral("Pedido 12"));
    cob.infoAdicionais.New().Setnome(QStringLiteral("  Caixa  "));
    EXPECT_EQ(cob.devedor.cpf(), QStringLiteral("52998224725"));
    EXPECT_EQ(cob.devedor.cep(), QStringLiteral("01310100"));
    EXPECT_EQ(cob.AsJSON(),
              QStringLiteral(R"({"calendario":{"expiracao":3600},)"
                             R"("devedor":{"cpf":"52998224725","nome":"Fulano de Tal","cep":"01310100"},)"
                             R"("loc":{"id":7},"valor":{"original":"10.50","modalidadeAlteracao":1},)"
                             R"("chave":")")
                  + kKey
                  + QStringLiteral(R"(","solicitacaoPagador":"Pedido 12","infoAdicionais":[{"nome":"Caixa","valor":""}]})"));

    TDODaPIXCobSolicitada back{QString()};
    back.SetAsJSON(cob.AsJSON());
    EXPECT_EQ(back.AsJSON(), cob.AsJSON());
    EXPECT_TRUE(back.valor.modalidadeAlteracao);
    back.SetAsJSON(QStringLiteral(R"({"valor":{"original":"1.00","modalidadeAlteracao":0}})"));
    EXPECT_FALSE(back.valor.modalidadeAlteracao);
}

TEST(DODaPIXSchemasCob, SetterChecks)
{
    TDODaPIXCobSolicitada cob{QString()};
    EXPECT_EQ(MessageOf<EDODaPixException>([&] { cob.Setchave(QStringLiteral("abc")); }), QStringLiteral("Chave Inválida: abc"));
    EXPECT_EQ(MessageOf<EDODaPixException>([&] { cob.Setchave(QString()); }), QStringLiteral("Chave Inválida: "));
    EXPECT_TRUE(cob.chave().isEmpty());

    cob.devedor.Setcpf(QStringLiteral("52998224725"));
    EXPECT_NE(MessageOf<EDODaPixException>([&] { cob.devedor.Setcpf(QStringLiteral("111.111.111-11")); }), QStringLiteral("<no exception>"));
    EXPECT_EQ(cob.devedor.cpf(), QStringLiteral("52998224725"));
    EXPECT_NE(MessageOf<EDODaPixException>([&] { cob.devedor.Setcnpj(QStringLiteral("11.222.333/0001-82")); }), QStringLiteral("<no exception>"));
    cob.devedor.Setcnpj(QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(cob.devedor.cnpj(), QStringLiteral("11222333000181"));
    EXPECT_NE(MessageOf<EDODaPixException>([&] { cob.devedor.Setemail(QStringLiteral("fulano@")); }), QStringLiteral("<no exception>"));
    EXPECT_NE(MessageOf<EDODaPixException>([&] { cob.devedor.Setuf(QStringLiteral("XX")); }), QStringLiteral("<no exception>"));
    cob.devedor.Setuf(QStringLiteral(" sp "));
    EXPECT_EQ(cob.devedor.uf(), QStringLiteral("SP"));

    TDODaPIXCobGerada gerada{QString()};
    const QString txid25 = QString(25, u'A');
    gerada.Settxid(txid25);
    EXPECT_EQ(gerada.txid(), txid25);
    gerada.Settxid(QString());
    gerada.SetPadraoBacen(true);
    EXPECT_EQ(MessageOf<EDODaPixException>([&] { gerada.Settxid(txid25); }), QStringLiteral("Chave TxId inferior a 26 Caracteres"));
    EXPECT_TRUE(gerada.txid().isEmpty());
}

TEST(DODaPIXSchemasCob, AdditionalInformationListLimitAndFind)
{
    TDODaPIXInfoAdicionalArray list;
    for (int i = 0; i < 50; ++i)
        list.New().Setnome(QStringLiteral("Campo%1").arg(i));
    EXPECT_EQ(MessageOf<EDODaPixException>([&] { list.New(); }), QStringLiteral("Limite de infoAdicionais atingido (50)"));
    EXPECT_EQ(list.Count(), 50);
    ASSERT_NE(list.Find(QStringLiteral("CAMPO7")), nullptr);
    EXPECT_EQ(list.Find(QStringLiteral("CAMPO7")), &list.Items(7));
    EXPECT_EQ(list.Find(QStringLiteral("nada")), nullptr);
}

TEST(DODaPIXSchemasCob, WithdrawalWritesOnlyOnePart)
{
    TDODaPIXCobValor v{QString()};
    v.original = platform::Currency(0);
    v.retirada.troco.modalidadeAgente = TDODaPIXAgentMode::amAGTOT;
    v.retirada.troco.valor = platform::Currency(2);
    v.retirada.saque.modalidadeAgente = TDODaPIXAgentMode::amAGTEC;
    v.retirada.saque.valor = platform::Currency(10);
    v.retirada.saque.prestadorDoServicoDeSaque = 1234;
    EXPECT_EQ(v.AsJSON(),
              QStringLiteral(R"({"original":"0.00","retirada":{"saque":{"valor":"10.00","modalidadeAlteracao":0,)"
                             R"("modalidadeAgente":"AGTEC","prestadorDoServicoDeSaque":"00001234"}}})"));
}

TEST(DODaPIXSchemasCob, RevisionWithOnlyTheStatus)
{
    TDODaPIXCobRevisada rev{QString()};
    rev.status = TDODaPIXChargeStatus::csREMOVIDA_PELO_USUARIO_RECEBEDOR;
    EXPECT_EQ(rev.AsJSON(), QStringLiteral(R"({"status":"REMOVIDA_PELO_USUARIO_RECEBEDOR"})"));
}

TEST(DODaPIXSchemasCob, CompleteChargeAnswer)
{
    const QString answer = QStringLiteral(
        R"({"calendario":{"criacao":"2024-05-10T09:30:00.000-03:00","expiracao":3600},)"
        R"("txid":"7978c0c97ea847e78e8849634473c1f1","revisao":1,)"
        R"("loc":{"id":789,"location":"pix.example.com/qr/v2/cob/9d36b84f","tipoCob":"cob"},)"
        R"("location":"pix.example.com/qr/v2/cob/9d36b84f","status":"CONCLUIDA",)"
        R"("valor":{"original":"37.00"},"chave":"123e4567-e12b-12d1-a456-426655440000",)"
        R"("pixCopiaECola":"000201...",)"
        R"("pix":[{"endToEndId":"E12345678202405101230abcdefghijk","txid":"7978c0c97ea847e78e8849634473c1f1",)"
        R"("valor":"37.00","horario":"2024-05-10T09:31:02.120-03:00"}]})");
    TDODaPIXCobCompleta cob{QString()};
    cob.SetAsJSON(answer);
    EXPECT_EQ(cob.status, TDODaPIXChargeStatus::csCONCLUIDA);
    EXPECT_EQ(cob.calendario.criacaoBias, 180);
    EXPECT_EQ(cob.loc.tipoCob, TDODaPIXChargeKind::ckCob);
    EXPECT_EQ(cob.loc.id, 789);
    EXPECT_EQ(cob.valor.original, platform::Currency(37));
    ASSERT_EQ(cob.pix.Count(), 1);
    EXPECT_EQ(cob.pix.Items(0).endToEndId(), QStringLiteral("E12345678202405101230abcdefghijk"));

    EXPECT_EQ(cob.AsJSON(),
              QStringLiteral(
                  R"({"chave":"123e4567-e12b-12d1-a456-426655440000","pixCopiaECola":"000201...",)"
                  R"("calendario":{"criacao":"2024-05-10T09:30:00.000-03:00","expiracao":3600},)"
                  R"("loc":{"id":789,"tipoCob":"cob","location":"pix.example.com/qr/v2/cob/9d36b84f"},)"
                  R"("valor":{"original":"37.00"},"txid":"7978c0c97ea847e78e8849634473c1f1","revisao":1,)"
                  R"("location":"pix.example.com/qr/v2/cob/9d36b84f","status":"CONCLUIDA",)"
                  R"("pix":[{"endToEndId":"E12345678202405101230abcdefghijk","txid":"7978c0c97ea847e78e8849634473c1f1",)"
                  R"("valor":"37.00","horario":"2024-05-10T09:31:02.120-03:00","infoPagador":""}]})"));

    TDODaPIXCobCompletaArray list(QStringLiteral("cobs"));
    list.New();
    list.Items(0).AssignSchema(cob);
    cob.Clear();
    EXPECT_EQ(list.Items(0).pix.Count(), 1); // a deep copy, independent of the source
    EXPECT_EQ(list.Items(0).txid(), QStringLiteral("7978c0c97ea847e78e8849634473c1f1"));
}

TEST(DODaPIXSchemasCob, LoadFromIni)
{
    TDODaPIXCobSolicitada cob{QString()};
    cob.SetsolicitacaoPagador(QStringLiteral("fica"));
    cob.LoadFromIni(QStringLiteral("[CobSolicitada]\nchave=qualquer\nvalorOriginal=12.5\ndevedorCPF=52998224725\n"
                                   "devedorNome=Fulano\n[infoAdicionais001]\nnome=A\nvalor=1\n"
                                   "[infoAdicionais003]\nnome=C\nvalor=3\n"));
    EXPECT_EQ(cob.chave(), QStringLiteral("qualquer")); // stored as is
    EXPECT_EQ(cob.solicitacaoPagador(), QStringLiteral("fica"));
    EXPECT_EQ(cob.calendario.expiracao, 3600);
    EXPECT_EQ(cob.valor.original, platform::Currency(12.5));
    EXPECT_EQ(cob.devedor.cpf(), QStringLiteral("52998224725"));
    ASSERT_EQ(cob.infoAdicionais.Count(), 1); // stops at the first missing number
    EXPECT_EQ(cob.infoAdicionais.Items(0).valor(), QStringLiteral("1"));

    TDODaPIXCobRevisada rev{QString()};
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("cob.ini"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[CobRevisada]\nstatus=3\n");
    f.close();
    rev.LoadFromIni(file);
    EXPECT_EQ(rev.status, TDODaPIXChargeStatus::csREMOVIDA_PELO_USUARIO_RECEBEDOR);

    EXPECT_EQ(MessageOf<EDODaPixException>([&] { rev.LoadFromIni(dir.filePath(QStringLiteral("nada.ini"))); }),
              QStringLiteral("Arquivo: %1 não encontrado.").arg(dir.filePath(QStringLiteral("nada.ini"))));
    EXPECT_EQ(MessageOf<EDODaPixException>([&] { rev.LoadFromIni(QStringLiteral("a=1\nb=2")); }), QStringLiteral("String INI informada não é válida."));
    EXPECT_NE(MessageOf<EDODaPixException>([&] {
                  rev.LoadFromIni(QStringLiteral("[CobRevisada]\ndevedorCPF=11111111111\n"));
              }),
              QStringLiteral("<no exception>"));
}
