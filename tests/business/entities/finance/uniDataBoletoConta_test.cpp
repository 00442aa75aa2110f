// The slip bank accounts on an embedded database: the remittance sequence of the day, the banner
// file named by its picture kind, and the bank and layout lists of the edit screen.
#include "business/entities/sales/sales_db.h"

#include "core/libEnum.h"
#include "core/libfiles.h"

using namespace ordavo;

namespace {

QDate gHoje;
QDate Hoje() { return gHoje; }

class BoletoContaTest : public casetest::SalesDbTest {
protected:
    void SetUp() override
    {
        casetest::SalesDbTest::SetUp();
        gHoje = QDate(2026, 3, 10);
        TCaseBoletoConta::Hoje = &Hoje;
        contas = std::make_unique<TCaseBoletoConta>(&manager);
        contas->Start();
    }
    void TearDown() override
    {
        contas.reset();
        TCaseBoletoConta::Hoje = [] { return QDate::currentDate(); };
        casetest::SalesDbTest::TearDown();
    }
    QString Conta(const QString& extra = QString())
    {
        const QString key = Key(QStringLiteral("BOC"));
        Exec(QStringLiteral("INSERT INTO BOLETOCONTA (BOC_UUID, BOC_CONF_NOME, BOC_SEQDIA_DATA, BOC_SEQDIA_ATUAL") +
             (extra.isEmpty() ? QString() : QStringLiteral(", BOC_BANNER")) + QStringLiteral(") VALUES ('") + key +
             QStringLiteral("', 'CONTA', '03/09/2026', 5") + (extra.isEmpty() ? QString() : QStringLiteral(", ") + extra) +
             u')');
        contas->OpenDataset(QStringLiteral("WHERE BOLETOCONTA.BOC_UUID = ") + DBQuotedStr(key));
        return key;
    }
    std::unique_ptr<TCaseBoletoConta> contas;
};

TEST_F(BoletoContaTest, TheDaysSequenceRestartsAtOneAndRisesOnlyWhenConfirmed)
{
    Conta();
    EXPECT_EQ(contas->GetSeqDia(), 1) << "yesterday ended at 5";
    EXPECT_EQ(contas->GetSeqDia(), 1) << "an unconfirmed remittance keeps the number";
    contas->SetSeqDia();
    EXPECT_EQ(contas->GetSeqDia(), 2);
    gHoje = gHoje.addDays(1);
    EXPECT_EQ(contas->GetSeqDia(), 1);
    EXPECT_EQ(int(Number(QStringLiteral("SELECT BOC_SEQDIA_ATUAL FROM BOLETOCONTA"))), 1);
    contas->OpenDataset(QStringLiteral("WHERE 1 = 0"));
    EXPECT_EQ(contas->GetSeqDia(), 0);
}

TEST_F(BoletoContaTest, TheBannerFileIsNamedByItsPictureKind)
{
    struct Case {
        const char* Dados;
        const char* Extensao;
    };
    for (const Case& c : {Case{"x'89504E470D0A1A0A0000'", ".png"}, Case{"x'0102030405'", ".jpg"}}) {
        const QString key = Conta(QString::fromLatin1(c.Dados));
        const QString esperado = FileDirTemp() + QStringLiteral("bol_") + key + QString::fromLatin1(c.Extensao);
        EXPECT_EQ(contas->GetBanner(), esperado);
        EXPECT_TRUE(QFile::exists(esperado));
    }
    Conta();
    EXPECT_EQ(contas->GetBanner(), QString()) << "no banner, no file";
}

TEST_F(BoletoContaTest, TheBankListLeavesOutTheExcludedLayouts)
{
    const QStringList bancos = TCaseBoletoConta::BancosOferecidos();
    for (const char* fora : {"cobBancoCora", "cobBancoUY3", "cobBancoAsaas", "cobBancoQITechSCD", "cobBancoPineBradesco",
                             "cobPenseBankAPI"})
        EXPECT_FALSE(bancos.contains(QString::fromLatin1(fora))) << fora;
    EXPECT_EQ(bancos.size(), 69 - 6);
    EXPECT_TRUE(bancos.contains(QStringLiteral("cobBancoDoBrasil")));
    TCaseField* banco = contas->FieldByName(QStringLiteral("BOC_CONTA_BANCO"));
    ASSERT_NE(banco, nullptr);
    EXPECT_EQ(banco->LISTVALUES, bancos);
    QStringList ordenados = banco->LISTITEMS;
    std::sort(ordenados.begin(), ordenados.end());
    EXPECT_EQ(banco->LISTITEMS, ordenados);
    const QStringList layouts = TCaseBoletoConta::LayoutsImpressao();
    EXPECT_EQ(layouts.size(), 9);
    EXPECT_FALSE(layouts.contains(QStringLiteral("lPadraoPIX")));
    EXPECT_FALSE(layouts.contains(QStringLiteral("lPrestaServicos")));
}

} // namespace
