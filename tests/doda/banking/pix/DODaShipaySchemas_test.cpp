#include "doda/banking/pix/DODaShipaySchemas.h"

#include <gtest/gtest.h>
#include "support/message_of.h"

using namespace doda;

TEST(DODaShipaySchemas, StatusTexts)
{
    EXPECT_EQ(TextToShipayStatus(QStringLiteral("APPROVED ")), TShipayOrderStatus::spsApproved);
    EXPECT_EQ(TextToShipayStatus(QStringLiteral("Refund_Pending")), TShipayOrderStatus::spsRefundPending);
    EXPECT_EQ(TextToShipayStatus(QStringLiteral("paid")), TShipayOrderStatus::spsNone);
    EXPECT_EQ(ShipayStatusToText(TShipayOrderStatus::spsPartialRefunded), QStringLiteral("partial_refunded"));
}

TEST(DODaShipaySchemas, WalletsAndItems)
{
    TShipayWallet w;
    w.Active = true;
    EXPECT_TRUE(w.IsEmpty());

    TShipayWalletArray wallets;
    wallets.SetAsJSON(QStringLiteral(R"({"wallets":[{"Active":true,"friendly_name":"Pix","minimum_payment":0.5,)"
                                     R"("wallet":"pix"}]})"));
    ASSERT_EQ(wallets.Count(), 1);
    EXPECT_EQ(wallets.Items(0).minimum_payment, platform::Currency(0.5));
    EXPECT_EQ(wallets.Items(0).AsJSON(),
              QStringLiteral(R"({"Active":true,"friendly_name":"Pix","logo":"","minimum_payment":0.5,"pix_dict_key":"",)"
                             R"("pix_psp":"","wallet":"pix","wallet_setting_id":"","wallet_setting_name":""})"));

    TShipayItem item;
    item.item_title = QStringLiteral("Café");
    item.quantity = 2;
    item.unit_price = platform::Currency(10.5);
    EXPECT_EQ(item.AsJSON(), QStringLiteral(R"({"ean":"","item_title":"Café","quantity":2,"sku":"","unit_price":10.5})"));
}

TEST(DODaShipaySchemas, OrderWithDueDate)
{
    TShipayOrderDueDate order;
    order.Setwallet(QStringLiteral("  PIX-ITAU "));
    EXPECT_EQ(order.wallet(), QStringLiteral("pix-itau"));
    order.order_ref = QStringLiteral("P12");
    order.total = platform::Currency(100);
    order.buyer.name = QStringLiteral("Fulano");
    order.buyer.Setcpf_cnpj(QStringLiteral("529.982.247-25"));
    EXPECT_NE(MessageOf<EDODaPixException>([&] { order.buyer.Setcpf_cnpj(QStringLiteral("11.222.333/0001-82")); }), QStringLiteral("<no exception>"));
    order.amount_details.discount.modalidade = 2;
    for (int day : {1, 5}) {
        auto& d = order.amount_details.discount.descontosDataFixa.New();
        d.Setdata(QDate(2024, 6, day));
        d.valorPerc = platform::Currency(day);
    }
    order.amount_details.fine.modalidade = 1;
    order.amount_details.fine.valorPerc = platform::Currency(2.5);
    order.amount_details.interest.valorPerc = platform::Currency(9); // no modality: nothing written
    order.calendar.validadeAposVencimento = 3;                       // no due date: day zero is written
    EXPECT_EQ(order.AsJSON(),
              QStringLiteral(R"({"buyer":{"cpf_cnpj":"52998224725","name":"Fulano"},"order_ref":"P12","total":100,)"
                             R"("wallet":"pix-itau","amount_details":{"discount":{"modality":2,"fixed_date":[)"
                             R"({"data":"2024-06-01","valorPerc":"1.00"},{"data":"2024-06-05","valorPerc":"5.00"}]},)"
                             R"("fine":{"modality":1,"value":2.5},"interest":{}},)"
                             R"("calendar":{"due_date":"1899-12-30","days_valid_after_due":3}})"));

    TShipayOrderDueDate back;
    back.SetAsJSON(order.AsJSON());
    EXPECT_EQ(back.amount_details.discount.descontosDataFixa.Count(), 2);
    EXPECT_EQ(back.amount_details.fine.valorPerc, platform::Currency(2.5));
}

TEST(DODaShipaySchemas, Answers)
{
    TShipayOrderInfo info;
    EXPECT_EQ(info.AsJSON(), QStringLiteral("{}"));
    info.message = QStringLiteral("falhou");
    EXPECT_EQ(info.AsJSON(), QStringLiteral(R"({"order_id":"","status":"","wallet":"","message":"falhou"})"));

    info.SetAsJSON(QStringLiteral(R"({"order_id":"o1","status":"approved","balance":1050,"total_order":10.5,)"
                                  R"("created_at":"2024-05-10T12:00:00.000Z","updated_at":"Fri, 10 May 2024 12:05:00 GMT"})"));
    EXPECT_EQ(info.balance, platform::Currency(10.5));
    EXPECT_EQ(info.updated_at.time(), QTime(12, 5));
    EXPECT_EQ(info.AsJSON(),
              QStringLiteral(R"({"order_id":"o1","status":"approved","balance":1050,"total_order":10.5,"wallet":"",)"
                             R"("created_at":"2024-05-10T12:00:00.000Z","updated_at":"2024-05-10T12:05:00.000Z"})"));

    TShipayOrderCreated created;
    created.SetAsJSON(QStringLiteral(R"({"order_id":"o2","status":"pending","expiration_date":"2024-05-10T13:00:00",)"
                                     R"("qr_code_text":"000201"})"));
    EXPECT_EQ(created.expiration_date, QDateTime(QDate(2024, 5, 10), QTime(13, 0), Qt::UTC));
    EXPECT_EQ(created.AsJSON(), QStringLiteral(R"({"order_id":"o2","status":"pending","expiration_date":"2024-05-10T13:00:00.000Z",)"
                                               R"("qr_code":"","qr_code_text":"000201","wallet":""})"));

    TShipayOrdersList list;
    list.SetAsJSON(QStringLiteral(R"({"count":1,"offset":0,"total":1,"data":[{"order_id":"o3","status":"expired","total_order":7}]})"));
    ASSERT_EQ(list.data.Count(), 1);
    EXPECT_EQ(list.data.Items(0).status, TShipayOrderStatus::spsExpired);
    EXPECT_EQ(list.data.Items(0).total_order, platform::Currency(7));

    EXPECT_NE(MessageOf<EDODaPixException>([] { ShipayTextToDateTime(QStringLiteral("amanhã cedo")); }), QStringLiteral("<no exception>"));
}
