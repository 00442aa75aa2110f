// The contains-search of the record screens on a real MariaDB server: a backslash in the searched
// text finds itself (MariaDB's LIKE would otherwise take it as its escape character), and the
// escape character of the clause is itself found.
#include "../platform/data/MariaServer.h"

#include "case/libCaseManager.h"
#include "platform/data/SQLQuery.h"
#include "support/required.h"

#include <gtest/gtest.h>

using namespace ordavo;

TEST(CaseLikeContains, MariaDbFindsBackslashesAndTheEscapeCharacter)
{
    testsupport::TMariaServer server;
    const bool running = server.Start();
    ORDAVO_REQUIRE(running, server.Why.toStdString());
    platform::data::TMySQLConnection admin;
    admin.Settings = server.Settings(QString());
    admin.Connect();
    admin.ExecuteDirect(QStringLiteral("CREATE DATABASE busca CHARACTER SET utf8mb4"));
    platform::data::TMySQLConnection db;
    db.Settings = server.Settings(QStringLiteral("busca"));
    db.Connect();
    db.ExecuteDirect(QStringLiteral("CREATE TABLE T (N VARCHAR(50))"));
    for (const char* n : {"C:\\dados", "C:dados", "oi!", "oi"})
        db.ExecuteDirect(QStringLiteral("INSERT INTO T VALUES ('") + QString::fromLatin1(n) + QStringLiteral("')"));
    struct Caso {
        const char* Texto;
        QStringList Achados;
    };
    const Caso casos[] = {
        {"C:\\d", {QStringLiteral("C:\\dados")}},
        {"i!", {QStringLiteral("oi!")}},
        {"oi", {QStringLiteral("oi"), QStringLiteral("oi!")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Texto);
        auto q = db.CreateQuery(QStringLiteral("SELECT N FROM T WHERE ") +
                                CaseLikeContains(QStringLiteral("N"), QString::fromLatin1(c.Texto), 1) +
                                QStringLiteral(" ORDER BY N"));
        QStringList achados;
        for (q->Open(); !q->Eof(); q->Next()) achados << q->Fields()[0].AsString();
        EXPECT_EQ(achados, c.Achados);
    }
}
