#include "platform/data/firebird/FbSql.h"

#include <gtest/gtest.h>

using namespace platform::data;

TEST(FbSql, NamedParametersBecomeMarkersOutsideLiteralsAndComments)
{
    struct Case {
        QString sql;
        QString expected;
        QStringList names;
    };
    const Case cases[] = {
        {u"SELECT * FROM T WHERE A = :A AND B = :b_2"_qs, u"SELECT * FROM T WHERE A = ? AND B = ?"_qs, {u"A"_qs, u"B_2"_qs}},
        {u"UPDATE T SET A = :A WHERE K = :K OR P = :A"_qs, u"UPDATE T SET A = ? WHERE K = ? OR P = ?"_qs,
         {u"A"_qs, u"K"_qs, u"A"_qs}},
        {u"SELECT ':X', 'it''s :Y' FROM T WHERE A = :Z"_qs, u"SELECT ':X', 'it''s :Y' FROM T WHERE A = ?"_qs, {u"Z"_qs}},
        {u"SELECT \"Col:A\" FROM T WHERE A = ?"_qs, u"SELECT \"Col:A\" FROM T WHERE A = ?"_qs, {QString()}},
        {u"SELECT 1 -- :NO\nFROM T /* :NO ? */ WHERE A = :YES"_qs, u"SELECT 1 -- :NO\nFROM T /* :NO ? */ WHERE A = ?"_qs,
         {u"YES"_qs}},
        {u"SELECT q'{a :B ' c}' FROM T WHERE A = :C"_qs, u"SELECT q'{a :B ' c}' FROM T WHERE A = ?"_qs, {u"C"_qs}},
        {u"SELECT 'unclosed :A"_qs, u"SELECT 'unclosed :A"_qs, {}},
        {u"INSERT INTO T VALUES (?, :NOME, ?)"_qs, u"INSERT INTO T VALUES (?, ?, ?)"_qs, {QString(), u"NOME"_qs, QString()}},
    };
    for (const Case& c : cases) {
        const TFbParsedSql parsed = FbParseParams(c.sql);
        EXPECT_EQ(parsed.Sql, c.expected) << c.sql.toStdString();
        EXPECT_EQ(parsed.ParamNames, c.names) << c.sql.toStdString();
    }
}

TEST(FbSql, ScriptIsCutAtTheTerminatorAndSetTermChangesIt)
{
    const QString script = uR"(
-- header comment; with a semicolon
CREATE TABLE A (X INTEGER);
INSERT INTO A VALUES (1); INSERT INTO A VALUES (';');
SET TERM ^ ;
CREATE PROCEDURE P AS
BEGIN
  INSERT INTO A VALUES (2); /* ^ in a comment */
END^
set term ;^
/* only a comment */;
;
COMMIT)"_qs;
    const QStringList expected{
        u"CREATE TABLE A (X INTEGER)"_qs,
        u"INSERT INTO A VALUES (1)"_qs,
        u"INSERT INTO A VALUES (';')"_qs,
        u"CREATE PROCEDURE P AS\nBEGIN\n  INSERT INTO A VALUES (2); /* ^ in a comment */\nEND"_qs,
        u"COMMIT"_qs,
    };
    EXPECT_EQ(FbSplitScript(script), expected);
}

TEST(FbSql, ScriptTakesTheGivenTerminator)
{
    EXPECT_EQ(FbSplitScript(u"A;B^C^ "_qs, u"^"_qs), (QStringList{u"A;B"_qs, u"C"_qs}));
    EXPECT_EQ(FbSplitScript(u"SET TERM !! ^ X!!Y"_qs, u"^"_qs), (QStringList{u"X"_qs, u"Y"_qs}));
}
