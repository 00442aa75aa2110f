#include "ui/formConexao.h"

#include "core/libDBManager.h"
#include "dialog_driver.h"
#include "ui/libDialogs.h"
#include "ui_install.h"

#include <QLineEdit>
#include <QToolButton>

using namespace ordavo;
using uitest::SeamScope;

namespace {

class Conexao : public uitest::Install {
protected:
    void SetUp() override
    {
        uitest::Install::SetUp();
        manager.Host = QStringLiteral("servidor");
        manager.Database = QStringLiteral("/dados/ordavo.fdb");
        manager.Port = 3067;
        manager.UserName = QStringLiteral("SYSDBA");
        manager.Password = QStringLiteral("segredo");
    }
    // Answers the dialog with the given texts (control name -> text).
    bool Run(int mode, const QMap<QString, QString>& values, QStringList* fields = nullptr)
    {
        DialogTestAnswer([=](TOvForm& form) {
            for (auto it = values.begin(); it != values.end(); ++it) DialogTestSetValue(form, it.key(), it.value());
            return mrOk;
        });
        TFormConexao form;
        form.Manager = &manager;
        const bool ok = form.Execute(mode);
        if (fields) *fields = DialogTestShown().last().Fields;
        return ok;
    }
    TOvZeosFirebirdManager manager;
};

TEST_F(Conexao, ServerFieldAloneOrTheFullForm)
{
    SeamScope seam;
    QStringList fields;
    ASSERT_TRUE(Run(1, {{"edip", "10.0.0.5"}}, &fields));
    EXPECT_EQ(fields, QStringList{"edip"});
    EXPECT_EQ(DialogTestShown().last().Caption.toLower(), QStringLiteral("conexão com o banco de dados"));
    EXPECT_EQ(manager.Host, QStringLiteral("10.0.0.5"));
    EXPECT_EQ(manager.Database, QStringLiteral("/dados/ordavo.fdb"));

    ASSERT_TRUE(Run(2, {{"edlocal", "/outro.fdb"}, {"edporta", " "}, {"edusuario", "ADM"}, {"edsenha", "nova"}}, &fields));
    EXPECT_EQ(fields, (QStringList{"edip", "edlocal", "edporta", "edusuario", "edsenha"}));
    EXPECT_EQ(manager.Host, QStringLiteral("10.0.0.5"));
    EXPECT_EQ(manager.Database, QStringLiteral("/outro.fdb"));
    EXPECT_EQ(manager.Port, 3067); // an empty port keeps the previous one
    EXPECT_EQ(manager.UserName, QStringLiteral("ADM"));
    EXPECT_EQ(manager.Password, QStringLiteral("nova"));

    ASSERT_TRUE(Run(2, {{"edporta", "3050"}}));
    EXPECT_EQ(manager.Port, 3050);

    // A port that is not a number, or no TCP port, is reported; what was copied before it stays.
    for (const char* port : {"x1", "70000", "-1"}) {
        errors.clear();
        ASSERT_TRUE(Run(2, {{"edip", "outro"}, {"edporta", port}, {"edusuario", "NINGUEM"}}));
        EXPECT_EQ(manager.Host, QStringLiteral("outro"));
        EXPECT_EQ(manager.Port, 3050) << port;
        EXPECT_EQ(manager.UserName, QStringLiteral("ADM"));
        EXPECT_FALSE(errors.isEmpty()) << port;
    }

    DialogTestAnswer(mrCancel);
    TFormConexao form;
    form.Manager = &manager;
    EXPECT_FALSE(form.Execute(2));
}

TEST_F(Conexao, EncipheredTextAndTheFileButton)
{
    SeamScope seam;
    TOvZeosFirebirdManager source;
    source.Host = QStringLiteral("nuvem.exemplo");
    source.Database = QStringLiteral("/srv/base.fdb");
    source.Port = 3051;
    source.UserName = QStringLiteral("U");
    source.Password = QStringLiteral("P");
    const QString crypt = source.GenerateEncrypted(true);
    ASSERT_TRUE(crypt.startsWith(QStringLiteral("crypt=")));
    ASSERT_TRUE(Run(2, {{"edip", crypt}, {"edlocal", "ignorado"}}));
    EXPECT_EQ(manager.Encrypted, crypt.mid(6));
    EXPECT_EQ(manager.Host, QStringLiteral("servidor"));
    EXPECT_EQ(manager.Database, QStringLiteral("/dados/ordavo.fdb"));
    manager.LoadConnectionEncripted(manager.Encrypted);
    EXPECT_EQ(manager.Host, QStringLiteral("nuvem.exemplo"));

    // The button loads a text file's whole text into the server field.
    const QString file = root + QStringLiteral("conexao.txt");
    Put(file, "linha1\r\nlinha2");
    QString shownText;
    DialogTestAnswer([&](TOvForm& form) {
        auto* ip = dynamic_cast<TOvEditButton*>(form.GetControl(QStringLiteral("edip")));
        if (!ip) return mrCancel;
        EXPECT_TRUE(ip->Button->text().isEmpty());
        EXPECT_EQ(ip->Button->width(), 30);
        ip->Button->click();
        shownText = ip->Edit->text();
        return mrCancel;
    });
    DialogTestAnswer(mrOk, file);
    TFormConexao form;
    form.Manager = &manager;
    form.Execute(1);
    EXPECT_TRUE(shownText.startsWith(QStringLiteral("linha1")));
    EXPECT_TRUE(shownText.contains(QStringLiteral("linha2")));
}

TEST_F(Conexao, InstalledAsTheDatabaseLayersDialog)
{
    SeamScope seam;
    const TDBScreens before = DBScreens();
    ConnectionDialogInstall();
    ASSERT_TRUE(bool(DBScreens().ConnectionDialog));
    DialogTestAnswer(mrOk, QStringLiteral("192.168.0.9"));
    EXPECT_TRUE(DBScreens().ConnectionDialog(manager, 1));
    EXPECT_EQ(manager.Host, QStringLiteral("192.168.0.9"));
    SetDBScreens(before);
}

} // namespace
