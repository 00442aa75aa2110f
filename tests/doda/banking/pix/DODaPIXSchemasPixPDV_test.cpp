#include "doda/banking/pix/DODaPIXSchemasPixPDV.h"

#include <gtest/gtest.h>

using namespace doda;

TEST(DODaPIXSchemasPixPDV, ChargeQrRequest)
{
    TPixPDVQrCobranca qr;
    qr.valor = platform::Currency(10.5);
    EXPECT_EQ(qr.AsJSON(), QStringLiteral(R"({"valor":10.5,"pagador":{}})"));

    qr.documento = QStringLiteral("NF 12");
    qr.expira = 600;
    qr.vencimento = QDate(2024, 7, 1);
    qr.pagador.Setnome(QStringLiteral("Fulano"));
    qr.pagador.Setcpf(QStringLiteral("52998224725"));
    qr.pagador.Setcnpj(QStringLiteral("11222333000181"));
    qr.pagador.bairro = QStringLiteral("Centro");
    qr.multa.modalidade = 1;
    qr.multa.valorPerc = platform::Currency(2);
    qr.desconto.modalidade = 1;
    auto& d = qr.desconto.descontosDataFixa.New();
    d.Setdata(QDate(2024, 6, 25));
    d.valorPerc = platform::Currency(1.25);
    const QString text = qr.AsJSON();
    EXPECT_EQ(text, QStringLiteral(R"({"documento":"NF 12","expira":600,"valor":10.5,"vencimento":"01/07/2024",)"
                                   R"("pagador":{"nome":"Fulano","cpf_cnpj":"11222333000181","bairro":"Centro"},)"
                                   R"("multa":{"tipo":1,"valor":2},"desconto":{"tipo":1,"valor":1.25,"data":"25/06/2024"}})"));

    TPixPDVQrCobranca back;
    back.SetAsJSON(QStringLiteral(R"({"valor":10.5,"vencimento":"2024-07-01","pagador":{"nome":"Fulano",)"
                                  R"("cpf_cnpj":"11.222.333/0001-81","estado":"sp"},"desconto":{"tipo":1,"valor":1.25,"data":"25/06/2024"}})"));
    EXPECT_EQ(back.vencimento, QDate(2024, 7, 1));
    EXPECT_EQ(back.pagador.cnpj(), QStringLiteral("11222333000181"));
    EXPECT_EQ(back.pagador.uf(), QStringLiteral("SP"));
    ASSERT_EQ(back.desconto.descontosDataFixa.Count(), 1);
    EXPECT_EQ(back.desconto.descontosDataFixa.Items(0).data(), QDate(2024, 6, 25));
    EXPECT_THROW(back.SetAsJSON(QStringLiteral(R"({"pagador":{"estado":"XX"}})")), EDODaPixException);
}

TEST(DODaPIXSchemasPixPDV, StatusAndSummary)
{
    EXPECT_EQ(TextToPixPDVStatus(QStringLiteral(" approved")), TPixPDVStatus::pdvAPPROVED);
    EXPECT_EQ(TextToPixPDVStatus(QStringLiteral("PAGO")), TPixPDVStatus::pdvNone);

    TPixPDVQrResumoItem item;
    item.status = TPixPDVStatus::pdvEXPIRED;
    item.transacaoId = QStringLiteral("t1");
    item.mensagem = QStringLiteral("x");
    EXPECT_EQ(item.AsJSON(), QStringLiteral(R"({"status":"EXPIRED","transacaoId":"t1","transacaoTipo":"","expirou":""})"));
    item.status = TPixPDVStatus::pdvCREATED;
    EXPECT_EQ(item.AsJSON(), QStringLiteral(R"({"status":"CREATED","transacaoId":"t1","transacaoTipo":""})"));

    auto source = std::make_unique<TPixPDVQrResumoItem>();
    source->status = TPixPDVStatus::pdvAPPROVED;
    source->sender.nome = QStringLiteral("Pagador");
    source->sender.valor = platform::Currency(3);
    TPixPDVQrResumoItemArray list;
    list.New().AssignSchema(*source);
    source.reset();
    EXPECT_EQ(list.Items(0).sender.nome, QStringLiteral("Pagador"));
    EXPECT_EQ(list.Items(0).AsJSON(),
              QStringLiteral(R"({"status":"APPROVED","transacaoId":"","transacaoTipo":"","mensagem":"","endToEndId":"",)"
                             R"("identificadorId":"","sender":{"nome":"Pagador","valor":3}})"));

    TPixPDVQrStatus status;
    status.SetAsJSON(QStringLiteral(R"({"status":"APPROVED","valor":10.5,"emissao":"2024-05-10T12:00:00.000Z",)"
                                    R"("sender":{"nome":"Fulano","data":"2024-05-10T12:01:00Z","valor":10.5}})"));
    EXPECT_EQ(status.sender.data.date(), QDate(2024, 5, 10));
    EXPECT_EQ(status.AsJSON(), QStringLiteral(R"({"valor":10.5,"status":"APPROVED","emissao":"2024-05-10T12:00:00.000Z",)"
                                              R"("sender":{"nome":"Fulano","data":"10/05/2024","valor":10.5}})"));
}

TEST(DODaPIXSchemasPixPDV, BalanceStatementAndSimulation)
{
    TPixPDVSaldo saldo;
    EXPECT_EQ(saldo.AsJSON(), QStringLiteral(R"({"total":0,"disponivel":0,"bloqueado":0})"));

    TPixPDVExtratoItem item;
    item.valor = platform::Currency(1234.56);
    EXPECT_EQ(item.AsJSON(), QStringLiteral(R"({"transacaoId":"","transacaoTipo":"","descricao":"","data":"30/12/1899",)"
                                            R"("valor":"1.234,56","tipo":""})"));
    TPixPDVExtrato extrato;
    extrato.SetAsJSON(QStringLiteral(R"({"extrato":[{"data":"2024-05-10T00:00:00Z","valor":1234567.5}]})"));
    ASSERT_EQ(extrato.extrato.Count(), 1);
    EXPECT_EQ(extrato.extrato.Items(0).data, QDate(2024, 5, 10));
    EXPECT_TRUE(extrato.extrato.Items(0).AsJSON().contains(QStringLiteral(R"("valor":"1.234.567,50")")));

    TPixPDVQrSimulaPagar simula;
    EXPECT_THROW(simula.Clear(), EDODaPixException);
    EXPECT_THROW(simula.AsJSON(), EDODaPixException);
}
