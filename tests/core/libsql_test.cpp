#include "core/libsql.h"

#include <gtest/gtest.h>

using namespace ordavo;

TEST(SqlDesmebraTest, TermsAlternativesAndExclusions)
{
    struct Case {
        QString text, expected;
    };
    const Case cases[] = {
        {"joao;maria", "((NOME LIKE '%joao%') OR (NOME LIKE '%maria%'))"},
        {"joao", "((NOME LIKE '%joao%'))"},
        {"--teste", "((NOME NOT LIKE '%teste%'))"},
        {"joao;--silva;maria", "((NOME LIKE '%joao%') AND (NOME NOT LIKE '%silva%') OR (NOME LIKE '%maria%'))"},
        {"--a;--b", "((NOME NOT LIKE '%a%') AND (NOME NOT LIKE '%b%'))"},
        {"", "NOME LIKE '%%'"},
        {"   ", "NOME LIKE '%%'"},
        {";", "NOME LIKE '%%'"},
        {"joao;", "((NOME LIKE '%joao%'))"},
        // Empty terms in the middle are left out too (an empty term would match every row).
        {"joao;;maria", "((NOME LIKE '%joao%') OR (NOME LIKE '%maria%'))"},
        {";joao", "((NOME LIKE '%joao%'))"},
        // The text is trimmed as a whole; the terms keep their own blanks.
        {"  joao; maria  ", "((NOME LIKE '%joao%') OR (NOME LIKE '% maria%'))"},
        // LIKE wildcards typed by the user keep their meaning.
        {"50%", "((NOME LIKE '%50%%'))"},
        {"a_b", "((NOME LIKE '%a_b%'))"},
    };
    for (const Case& c : cases) EXPECT_EQ(sql_desmebra("NOME", c.text), c.expected) << c.text.toStdString();
}

TEST(SqlDesmebraTest, QuoteInTheSearchTextStaysInsideTheLiteral)
{
    EXPECT_EQ(sql_desmebra("NOME", "d'agua"), "((NOME LIKE '%d''agua%'))");
    // An attempt to close the literal and add SQL of its own: every quote is doubled, so the
    // whole text is still one literal.
    const QString attack = "x') OR 1=1 OR (NOME LIKE 'y";
    const QString condition = sql_desmebra("NOME", attack);
    EXPECT_EQ(condition, "((NOME LIKE '%x'') OR 1=1 OR (NOME LIKE ''y%'))");
    // Outside the literal there is only the fixed frame.
    const qsizetype open = condition.indexOf('\'');
    const qsizetype close = condition.lastIndexOf('\'');
    EXPECT_EQ(condition.left(open), "((NOME LIKE ");
    EXPECT_EQ(condition.mid(close + 1), "))");
    EXPECT_EQ(condition.mid(open + 1, close - open - 1).replace("''", "'"), "%" + attack + "%");
    EXPECT_EQ(sql_desmebra("NOME", "--';DELETE FROM T"), "((NOME NOT LIKE '%''%') OR (NOME LIKE '%DELETE FROM T%'))")
        << "the ';' splits terms before quoting; each part is still quoted on its own";
}

TEST(SqlDesmebraTest, IgnoreCase)
{
    EXPECT_EQ(sql_desmebra("P.NOME", QStringLiteral("joão;--Sá"), true),
              QStringLiteral("((UPPER(P.NOME) LIKE '%JOÃO%') AND (UPPER(P.NOME) NOT LIKE '%SÁ%'))"));
    EXPECT_EQ(sql_desmebra("NOME", "", true), "UPPER(NOME) LIKE '%%'");
}
