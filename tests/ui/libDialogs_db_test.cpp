// The look-up dialog over the rows of a query, on a fresh embedded database.
#include "ui/libDialogs.h"

#include "support/db_fixture.h"
#include "dialog_driver.h"

#include <QComboBox>

using namespace ordavo;

namespace {

class DialogsDb : public testsupport::DbTest {};

TEST_F(DialogsDb, LookupListsTheRowsAndAnswersTheChosenKey)
{
    db.Exec(QStringLiteral("CREATE TABLE CIDADE (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40))"));
    db.Exec(QStringLiteral("INSERT INTO CIDADE VALUES (10, 'Curitiba')"));
    db.Exec(QStringLiteral("INSERT INTO CIDADE VALUES (20, 'Londrina')"));
    uitest::SeamScope seam;
    QStringList items;
    QString preselected;
    DialogTestAnswer([&](TOvForm& f) {
        auto* combo = qobject_cast<QComboBox*>(f.GetControl(QStringLiteral("ctinput")));
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        preselected = combo->currentText();
        combo->setCurrentIndex(combo->findText(QStringLiteral("Londrina")));
        return mrOk;
    });
    QVariant key;
    EXPECT_TRUE(DialogInputDBLookup(QStringLiteral("Cidade"), QStringLiteral("Cidade:"),
                                    QStringLiteral("SELECT ID, NOME FROM CIDADE ORDER BY NOME"), QStringLiteral("ID"),
                                    QStringLiteral("NOME"), &M(), 10, key));
    EXPECT_EQ(items, QStringList({QStringLiteral("Curitiba"), QStringLiteral("Londrina")}));
    EXPECT_EQ(preselected, QStringLiteral("Curitiba"));
    EXPECT_EQ(key.toInt(), 20);

    DialogTestAnswer(mrCancel);
    key = 5;
    EXPECT_FALSE(DialogInputDBLookup(QStringLiteral("Cidade"), QStringLiteral("Cidade:"),
                                     QStringLiteral("SELECT ID, NOME FROM CIDADE"), QStringLiteral("ID"),
                                     QStringLiteral("NOME"), &M(), QVariant(), key));
    EXPECT_EQ(key.toInt(), 5);
}

} // namespace
