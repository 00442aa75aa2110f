// The promotions procedure SP_VENDAPROMO on the installed structure: a promotion in force whose sold
// product reaches its quantity gives the discounted product's items a minimum discount (percent,
// amount or final price, the largest when two apply), raises their discount to it, and takes it
// back when the promotion stops applying; the sale is stamped once however many items change.
#include "business/entities/sales/sales_db.h"

#include <QDate>
#include <functional>
#include <vector>

using namespace ordavo;

namespace {

class VendaPromoTest : public casetest::SalesDbTest {
protected:
    void Promo(const QString& vendido, double qtde, const QString& descontado, const char* tipo, double desconto,
               std::map<QString, QString> outros = {})
    {
        outros[QStringLiteral("PRM_UUID")] = Key(QStringLiteral("PRM"));
        outros[QStringLiteral("PRO_UUID_VENDA")] = vendido;
        outros[QStringLiteral("PRM_QTDE_VENDA")] = QString::number(qtde);
        outros[QStringLiteral("PRO_UUID_DESCO")] = descontado;
        outros[QStringLiteral("PRM_TIPO")] = QString::fromLatin1(tipo);
        outros[QStringLiteral("PRM_DESCONTO")] = QString::number(desconto, 'f', 4);
        Insert(QStringLiteral("PRODUTOPROMO"), outros);
    }
    // A sale row of the logged company, not opened in the case.
    QString NovaVenda()
    {
        const QString key = Key(QStringLiteral("VEN"));
        Insert(QStringLiteral("VENDA"), {{QStringLiteral("VEN_UUID"), key},
                                         {QStringLiteral("EMP_UUID"), QStringLiteral("IDDEFAULT")},
                                         {QStringLiteral("PES_UUID"), QStringLiteral("IDDEFAULT")},
                                         {QStringLiteral("VEN_STATUS"), QStringLiteral("itemComanda")}});
        return key;
    }
    void Aplica(const QString& venda)
    {
        Exec(QStringLiteral("EXECUTE PROCEDURE SP_VENDAPROMO(") + DBQuotedStr(venda) + u')');
    }
    // "minimum discount / discount / unit / total" of an item, NULL spelled out.
    QString Item(const QString& item)
    {
        return Value(QStringLiteral("SELECT COALESCE(CAST(VEI_DESCONTOMINIMO AS VARCHAR(30)), 'NULL') || ' / ' || "
                                    "VEI_DESCONTO || ' / ' || VEI_UNITARIO || ' / ' || VEI_TOTAL FROM VENDAITEM "
                                    "WHERE VEI_UUID = ") +
                     DBQuotedStr(item));
    }
    struct Caso {
        const char* Nome;
        std::function<void(const QString& a, const QString& b)> Promocoes;
        double QtdeA;      // the sold product A, 10.00 each
        QString EsperadoB; // one unit of the discounted product B, 10.00
    };
    // Each case on its own products and sale: the procedure's result on B's item, and A's untouched.
    void Confere(const std::vector<Caso>& casos)
    {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.Nome);
            const QString a = AddProduto(QStringLiteral("A"));
            const QString b = AddProduto(QStringLiteral("B"));
            c.Promocoes(a, b);
            const QString venda = NovaVenda();
            const QString itemA = AddItem(venda, a, c.QtdeA, 10, {{QStringLiteral("VEI_UNITARIO"), QStringLiteral("10")},
                                                                 {QStringLiteral("VEI_TOTAL"), QString::number(10 * c.QtdeA)}});
            const QString itemB = AddItem(venda, b, 1, 10, {{QStringLiteral("VEI_UNITARIO"), QStringLiteral("10")},
                                                            {QStringLiteral("VEI_TOTAL"), QStringLiteral("10")}});
            Aplica(venda);
            EXPECT_EQ(Item(itemB), c.EsperadoB);
            // the sold product is not the discounted one
            EXPECT_EQ(Item(itemA), QStringLiteral("0.0000 / 0.0000 / 10.0000 / ") + QString::number(10 * c.QtdeA, 'f', 4));
        }
    }
};

TEST_F(VendaPromoTest, MinimumDiscountOfEachKindOfPromotion)
{
    const std::vector<Caso> casos = {
        {"percent", [&](auto a, auto b) { Promo(a, 2, b, "itemPercentual", 15); }, 2,
         QStringLiteral("1.5000 / 1.5000 / 8.5000 / 8.5000")},
        {"amount", [&](auto a, auto b) { Promo(a, 2, b, "itemValor", 3); }, 2,
         QStringLiteral("3.0000 / 3.0000 / 7.0000 / 7.0000")},
        {"amount over the price", [&](auto a, auto b) { Promo(a, 2, b, "itemValor", 12); }, 2,
         QStringLiteral("10.0000 / 10.0000 / 0.0000 / 0.0000")},
        {"final price", [&](auto a, auto b) { Promo(a, 2, b, "itemValorVenda", 7.5); }, 2,
         QStringLiteral("2.5000 / 2.5000 / 7.5000 / 7.5000")},
        {"final price over the price", [&](auto a, auto b) { Promo(a, 2, b, "itemValorVenda", 12); }, 2,
         QStringLiteral("0.0000 / 0.0000 / 10.0000 / 10.0000")},
    };
    Confere(casos);
}

TEST_F(VendaPromoTest, PromotionsOutOfForceOrNotReachedGiveNoMinimum)
{
    const QString ontem = QDate::currentDate().addDays(-1).toString(Qt::ISODate);
    const QString hoje = QDate::currentDate().toString(Qt::ISODate);
    const std::vector<Caso> casos = {
        {"quantity not reached", [&](auto a, auto b) { Promo(a, 3, b, "itemValor", 3); }, 2,
         QStringLiteral("0.0000 / 0.0000 / 10.0000 / 10.0000")},
        {"ended yesterday", [&](auto a, auto b) { Promo(a, 1, b, "itemValor", 3, {{QStringLiteral("PRM_VALIDADE"), ontem}}); },
         2, QStringLiteral("0.0000 / 0.0000 / 10.0000 / 10.0000")},
        {"ends today", [&](auto a, auto b) { Promo(a, 1, b, "itemValor", 3, {{QStringLiteral("PRM_VALIDADE"), hoje}}); },
         2, QStringLiteral("3.0000 / 3.0000 / 7.0000 / 7.0000")},
        {"another company's", [&](auto a, auto b) { Promo(a, 1, b, "itemValor", 3, {{QStringLiteral("EMP_UUID"), QStringLiteral("OUTRA")}}); },
         2, QStringLiteral("0.0000 / 0.0000 / 10.0000 / 10.0000")},
        {"two on one product: the larger",
         [&](auto a, auto b) {
             Promo(a, 2, b, "itemValor", 2);
             Promo(a, 1, b, "itemPercentual", 30);
             Promo(a, 5, b, "itemValor", 9); // not reached
         },
         2, QStringLiteral("3.0000 / 3.0000 / 7.0000 / 7.0000")},
        {"unknown kind", [&](auto a, auto b) { Promo(a, 1, b, "itemOutro", 3); }, 2,
         QStringLiteral("0.0000 / 0.0000 / 10.0000 / 10.0000")},
    };
    Confere(casos);
}

TEST_F(VendaPromoTest, ItemsOfTheSameProductReturnsLargerDiscountsAndNullMinimums)
{
    const QString p = AddProduto(QStringLiteral("P"));
    const QString livre = AddProduto(QStringLiteral("SEM PROMOCAO"));
    Promo(p, 3, p, "itemPercentual", 10);
    const QString venda = NovaVenda();
    const QString um = AddItem(venda, p, 1, 10, {{QStringLiteral("VEI_UNITARIO"), QStringLiteral("10")}, {QStringLiteral("VEI_TOTAL"), QStringLiteral("10")}});
    // a larger discount of its own stays
    const QString maior = AddItem(venda, p, 1, 20, {{QStringLiteral("VEI_DESCONTO"), QStringLiteral("5")},
                                                    {QStringLiteral("VEI_UNITARIO"), QStringLiteral("15")},
                                                    {QStringLiteral("VEI_TOTAL"), QStringLiteral("15")}});
    const QString nulo = AddItem(venda, livre, 1, 10, {{QStringLiteral("VEI_DESCONTOMINIMO"), QStringLiteral("NULL")},
                                                       {QStringLiteral("VEI_UNITARIO"), QStringLiteral("10")},
                                                       {QStringLiteral("VEI_TOTAL"), QStringLiteral("10")}});
    Aplica(venda);
    // two units: the quantity of 3 is not reached yet
    EXPECT_EQ(Item(um), QStringLiteral("0.0000 / 0.0000 / 10.0000 / 10.0000"));
    const QString devolvido = AddItem(venda, p, -1, 10, {{QStringLiteral("VEI_UNITARIO"), QStringLiteral("10")},
                                                         {QStringLiteral("VEI_TOTAL"), QStringLiteral("-10")}});
    const QString tres = AddItem(venda, p, 2, 10, {{QStringLiteral("VEI_UNITARIO"), QStringLiteral("10")},
                                                   {QStringLiteral("VEI_TOTAL"), QStringLiteral("20")}});
    Aplica(venda); // 1 + 1 - 1 + 2 = 3 units
    EXPECT_EQ(Item(um), QStringLiteral("1.0000 / 1.0000 / 9.0000 / 9.0000"));
    EXPECT_EQ(Item(tres), QStringLiteral("1.0000 / 1.0000 / 9.0000 / 18.0000"));
    EXPECT_EQ(Item(maior), QStringLiteral("2.0000 / 5.0000 / 15.0000 / 15.0000"));
    EXPECT_EQ(Item(devolvido), QStringLiteral("0.0000 / 0.0000 / 10.0000 / -10.0000"));
    EXPECT_EQ(Item(nulo), QStringLiteral("NULL / 0.0000 / 10.0000 / 10.0000"));

    // the item that reached the quantity is removed: the minimum goes back (the discount given stays)
    Exec(QStringLiteral("DELETE FROM VENDAITEM WHERE VEI_UUID = ") + DBQuotedStr(tres));
    Aplica(venda);
    EXPECT_EQ(Item(um), QStringLiteral("0.0000 / 1.0000 / 9.0000 / 9.0000"));
    EXPECT_EQ(Item(maior), QStringLiteral("0.0000 / 5.0000 / 15.0000 / 15.0000"));
    EXPECT_EQ(Item(nulo), QStringLiteral("NULL / 0.0000 / 10.0000 / 10.0000"));
}

// Every sale update is counted by a sequence: the procedure stamps the sale once when items change
// and not at all when nothing changes, and item changes after it still stamp the sale.
TEST_F(VendaPromoTest, TheSaleIsStampedOnceWhateverTheItemsChanged)
{
    Exec(QStringLiteral("CREATE SEQUENCE GEN_CARIMBOS"));
    Exec(QStringLiteral("CREATE TRIGGER TR_TESTE_CARIMBO FOR VENDA ACTIVE AFTER UPDATE POSITION 99 AS "
                        "DECLARE N BIGINT; BEGIN N = GEN_ID(GEN_CARIMBOS, 1); END"));
    auto carimbos = [this] { return Value(QStringLiteral("SELECT GEN_ID(GEN_CARIMBOS, 0) FROM RDB$DATABASE")).toInt(); };
    const QString p = AddProduto(QStringLiteral("P"));
    Promo(p, 1, p, "itemValor", 1);
    const QString venda = NovaVenda();
    QStringList itens;
    for (int i = 0; i < 5; ++i) itens << AddItem(venda, p, 1, 10);
    int antes = carimbos();
    Aplica(venda);
    EXPECT_EQ(carimbos() - antes, 1);
    EXPECT_EQ(int(Number(QStringLiteral("SELECT COUNT(*) FROM VENDAITEM WHERE VEI_DESCONTOMINIMO = 1"))), 5);
    antes = carimbos();
    Aplica(venda);
    EXPECT_EQ(carimbos() - antes, 0);
    // in one transaction with the procedure, a later item change stamps the sale again
    antes = carimbos();
    Exec(QStringLiteral("EXECUTE BLOCK AS BEGIN EXECUTE PROCEDURE SP_VENDAPROMO(") + DBQuotedStr(venda) +
         QStringLiteral("); UPDATE VENDAITEM SET VEI_OBS = 'X' WHERE VEI_UUID = ") + DBQuotedStr(itens[0]) +
         QStringLiteral("; END"));
    EXPECT_EQ(carimbos() - antes, 1);
}

} // namespace
