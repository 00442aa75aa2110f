// The event model: the effective authority code, the event code and description of a type, and
// the correction letter's conditions-of-use rule.
#include "doda/dfe/nfe/DODaNFeEventoClass.h"

#include <gtest/gtest.h>

using namespace doda;
using enum TDODaTipoEvento;

TEST(TInfEvento, AuthorityCodeFallsBackOnTheKeysState)
{
    const struct {
        int cOrgao;
        QString chave;
        int esperado;
    } casos[] = {
        {0, QStringLiteral("35240311222333000181550010000001231123456702"), 35},
        {91, QStringLiteral("35240311222333000181550010000001231123456702"), 91},
        {0, QString(), 0},
        {0, QStringLiteral("NFe3524"), 0},
    };
    for (const auto& c : casos) {
        TInfEvento ev;
        ev.cOrgao = c.cOrgao;
        ev.chNFe = c.chave;
        EXPECT_EQ(ev.GetcOrgao(), c.esperado) << c.chave.toStdString();
    }
}

TEST(TInfEvento, TypeGivesItsCodeAndDescription)
{
    const struct {
        TDODaTipoEvento tipo;
        const char* codigo;
        QString descricao;
    } casos[] = {
        {teCancelamento, "110111", QStringLiteral("Cancelamento")},
        {teConcFinanceira, "110750", QStringLiteral("ECONF")},
        {teCancConcFinanceira, "110751", QStringLiteral("Cancelamento Conciliação Financeira")},
        {teAtualizacaoDataPrevisaoEntrega, "112150", QStringLiteral("Atualização da Data de Previsão de Entrega")},
        {tePrestDesacordo, nullptr, QString()},
    };
    for (const auto& c : casos) {
        TInfEvento ev;
        ev.tpEvento = c.tipo;
        if (c.codigo) {
            EXPECT_EQ(ev.TipoEvento(), QString::fromLatin1(c.codigo));
        }
        EXPECT_EQ(ev.TextoDescEvento(), c.descricao);
    }
}

TEST(TDetEvento, EmptyConditionsOfUseBecomeTheFixedText)
{
    TDetEvento d;
    d.SetxCondUso(QString());
    EXPECT_EQ(d.xCondUso().size(), 525);
    EXPECT_TRUE(d.xCondUso().startsWith(QStringLiteral("A Carta de Correcao e disciplinada")));
    d.SetxCondUso(QStringLiteral("abc"));
    EXPECT_EQ(d.xCondUso(), QStringLiteral("abc"));
}
