#include "core/libEmail.h"

#include "support/fake_smtp.h"
#include "core/libcrypt.h"
#include "core/libinifile.h"
#include "support/temp_install.h"

#include <QDirIterator>
#include <QRegularExpression>

using namespace ordavo;

namespace {

const QString kPassword = QStringLiteral("Sênha#Ção 1");

// The header's value with folding undone and encoded words decoded.
QString HeaderValue(const QByteArray& message, const QByteArray& name)
{
    const qsizetype at = message.indexOf(QByteArray("\r\n" + name + ": "));
    if (at < 0) return QString();
    QByteArray value;
    qsizetype i = at + 2 + name.size() + 2;
    for (;;) {
        const qsizetype end = message.indexOf("\r\n", i);
        value += message.mid(i, end - i);
        i = end + 2;
        if (message[i] != ' ' && message[i] != '\t') break;
    }
    QString out;
    static const QRegularExpression word(QStringLiteral(R"(=\?UTF-8\?B\?([^?]*)\?=)"));
    static const QRegularExpression between(QStringLiteral(R"((\?=)\s+(=\?))"));
    qsizetype last = 0;
    const QString text = QString::fromLatin1(value).replace(between, QStringLiteral("\\1\\2"));
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += text.mid(last, m.capturedStart() - last);
        out += QString::fromUtf8(QByteArray::fromBase64(m.captured(1).toLatin1()));
        last = m.capturedEnd();
    }
    return out + text.mid(last);
}

bool OwnerOnly(const QString& path)
{
    const QFileDevice::Permissions p = QFile::permissions(path);
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return (p & others) == 0 && p.testFlag(QFileDevice::ReadOwner) && p.testFlag(QFileDevice::WriteOwner);
}

class LibEmail : public testsupport::TempInstall {
protected:
    void SetUp() override
    {
        testsupport::TempInstall::SetUp();
        TEmailScreens screens;
        screens.Warning = [this](const QString& m) { shown << "warning:" + m; };
        screens.Error = [this](const QString& m) { shown << "error:" + m; };
        screens.Information = [this](const QString& m) { shown << "information:" + m; };
        screens.SetupDialog = [this](TMailAccount& a) {
            shown << "setup";
            if (!setupFills) return false;
            a = account;
            return true;
        };
        screens.SendDialog = [this](QString& to, QString& subject, QString& message) {
            shown << "send:" + to + "|" + subject + "|" + message;
            if (!editedSubject.isNull()) subject = editedSubject;
            if (!editedMessage.isNull()) message = editedMessage;
            return sendOk;
        };
        screens.ProgressStart = [this](const QString& m, bool, int max) { progress << QStringLiteral("%1 (%2)").arg(m).arg(max); };
        screens.ProgressStatus = [this](const QString& m, int p) { progress << QStringLiteral("%1 %2").arg(m).arg(p); };
        screens.ProgressFinish = [this] { progress << "fim"; };
        SetEmailScreens(screens);
        SetMailTimeout(5000);
        account.Email = "loja@exemplo.com.br";
        account.Nome = "Loja São João";
        account.Smtp = "127.0.0.1";
        account.Porta = "587";
        account.Usuario = "loja";
        account.Senha = kPassword;
    }
    void TearDown() override
    {
        SetEmailScreens({});
        SetMailTimeout(60000);
        testsupport::TempInstall::TearDown();
    }
    QString Ini() const { return FileDirConfigura() + "email.ini"; }

    TMailAccount account;
    bool setupFills = true;
    bool sendOk = true;
    QString editedSubject, editedMessage;
    QStringList shown, progress;
};

TEST_F(LibEmail, MessageWithAttachmentReachesTheServer)
{
    testsupport::FakeSmtp smtp;
    account.Porta = QString::number(smtp.port);
    MailSaveAccount(account);
    const QString xml = tmp.path() + "/nota ção.xml";
    Put(xml, "<nfe>123</nfe>");

    editedSubject = "Nota fiscal nº 123 – março de 2026, emitida pela Loja São João Comércio de Alimentos";
    ASSERT_TRUE(MailEnviarMensagem("cliente@exemplo.com", "Nota", "Segue a nota.\r\nAtenciosamente, João", {xml}));
    smtp.Stop();

    EXPECT_EQ(shown, (QStringList{"send:cliente@exemplo.com|Nota|Segue a nota.\r\nAtenciosamente, João",
                                  "information:Mensagem enviada com sucesso!"}));
    EXPECT_EQ(progress, (QStringList{"Envio de e-mail (100)", "Criando e-mail... 75", "Enviando... 80", "fim"}));
    EXPECT_EQ(smtp.record.authPlain, QByteArray("\0loja\0", 6) + kPassword.toUtf8());  // accented password survives
    EXPECT_EQ(smtp.record.mailFrom, "<loja@exemplo.com.br>");
    EXPECT_EQ(smtp.record.rcptTo, QStringList{"<cliente@exemplo.com>"});

    const QByteArray& data = smtp.record.data;
    EXPECT_EQ(HeaderValue(data, "Subject"), editedSubject);
    for (const QByteArray& line : data.split('\n')) EXPECT_LE(line.size(), 999);
    EXPECT_EQ(HeaderValue(data, "From"), "Loja São João <loja@exemplo.com.br>");
    EXPECT_EQ(HeaderValue(data, "To"), "<cliente@exemplo.com>");
    EXPECT_TRUE(data.contains("Content-Type: text/plain; charset=UTF-8")) << data.constData();
    EXPECT_TRUE(data.contains("Atenciosamente, Jo=C3=A3o")) << data.constData();
    EXPECT_TRUE(data.contains("Content-Disposition: attachment; filename*=UTF-8''nota%20%C3%A7%C3%A3o.xml"))
        << data.constData();
    EXPECT_TRUE(data.contains(QByteArray("<nfe>123</nfe>").toBase64())) << data.constData();
    EXPECT_FALSE(data.contains(kPassword.toUtf8()));
}

TEST_F(LibEmail, MissingAttachmentStopsTheSend)
{
    testsupport::FakeSmtp smtp;
    account.Porta = QString::number(smtp.port);
    MailSaveAccount(account);
    const QString gone = tmp.path() + "/nao-existe.pdf";
    Put(tmp.path() + "/existe.xml", "x");

    EXPECT_FALSE(MailEnviarMensagem("cliente@exemplo.com", "Nota", "texto", {tmp.path() + "/existe.xml", gone}));
    smtp.Stop();
    EXPECT_EQ(shown.last(), "error:Erro ao enviar mensagem: Arquivo anexo não encontrado: " + gone);
    EXPECT_EQ(smtp.record.connections, 0);
    EXPECT_EQ(progress.last(), "fim");
}

TEST_F(LibEmail, ServerRefusalIsShownAndThePasswordIsNeverWritten)
{
    testsupport::FakeSmtp smtp({"<ninguem@exemplo.com>"});
    account.Porta = QString::number(smtp.port);
    MailSaveAccount(account);

    EXPECT_FALSE(MailEnviarMensagem("ninguem@exemplo.com", "Nota", "texto", {}));
    smtp.Stop();
    ASSERT_TRUE(shown.last().startsWith("error:Erro ao enviar mensagem: ")) << shown.last().toStdString();
    EXPECT_TRUE(shown.last().contains("550")) << shown.last().toStdString();
    EXPECT_TRUE(smtp.record.data.isEmpty());

    // The password is stored enciphered in an owner-only file and appears in no log or trace.
    const QByteArray ini = Bytes(Ini());
    EXPECT_FALSE(ini.contains(kPassword.toUtf8()));
    const QString stored = IniLoadString("email.ini", "email", "senha", "");
    EXPECT_FALSE(stored.isEmpty());
    EXPECT_NE(DecryptDouble(stored), kPassword) << "not under the built-in key";
    EXPECT_EQ(SecretDecrypt(stored), kPassword);
    EXPECT_TRUE(OwnerOnly(Ini()));
    EXPECT_FALSE(TraceBuffer().contains(kPassword));
    for (const QString& m : shown + errors) EXPECT_FALSE(m.contains(kPassword)) << m.toStdString();
    QDirIterator logs(root, QDir::Files, QDirIterator::Subdirectories);
    while (logs.hasNext()) {
        const QString f = logs.next();
        if (!f.endsWith("email.ini")) {
            EXPECT_FALSE(Bytes(f).contains(kPassword.toUtf8())) << f.toStdString();
        }
    }
}

TEST_F(LibEmail, IncompleteAccountOpensTheSetupFirst)
{
    // "senha" blank: not configured.
    TMailAccount partial = account;
    partial.Senha.clear();
    MailSaveAccount(partial);
    EXPECT_FALSE(MailConfigurado());

    setupFills = false;
    EXPECT_FALSE(MailEnviarMensagem("cliente@exemplo.com", "Nota", "texto", {}));
    EXPECT_EQ(shown, (QStringList{"warning:Você ainda não configurou sua conta de e-mail. A seguir será aberta a tela de "
                                  "configuração, faça a configuração antes do envio!",
                                  "setup",
                                  "error:A configuração da conta de e-mail não foi realizada, interrompendo a operação!"}));

    // Filled in the setup: the send dialog follows (cancelled here: nothing is sent).
    shown.clear();
    setupFills = true;
    sendOk = false;
    EXPECT_FALSE(MailEnviarMensagem("cliente@exemplo.com", "Nota", "texto", {}));
    EXPECT_EQ(shown.size(), 3);
    EXPECT_EQ(shown.value(1), "setup");
    EXPECT_TRUE(shown.value(2).startsWith("send:"));
    EXPECT_TRUE(MailConfigurado());
    EXPECT_EQ(MailLoadAccount().Senha, kPassword);
    EXPECT_TRUE(progress.isEmpty());
}

TEST_F(LibEmail, AccountSettings)
{
    // A missing port is offered as 587.
    EXPECT_EQ(MailLoadAccount().Porta, "587");
    account.Porta = "465";
    account.SSL = true;
    MailSaveAccount(account);
    const TMailAccount back = MailLoadAccount();
    EXPECT_EQ(back.Porta, "465");
    EXPECT_TRUE(back.SSL);
    EXPECT_FALSE(back.TLS);
    EXPECT_EQ(back.Nome, "Loja São João");
    EXPECT_EQ(back.Senha, kPassword);
    EXPECT_TRUE(Bytes(Ini()).contains("ssl=1"));

    // MailConfigurar saves only on OK.
    account.Smtp = "smtp.outro.com";
    setupFills = false;
    EXPECT_FALSE(MailConfigurar());
    EXPECT_EQ(MailLoadString("smtp"), "127.0.0.1");
    setupFills = true;
    EXPECT_TRUE(MailConfigurar());
    EXPECT_EQ(MailLoadString("smtp"), "smtp.outro.com");
}

TEST_F(LibEmail, EachKindRemembersItsLastSubjectAndMessage)
{
    MailSaveAccount(account);
    sendOk = false;  // cancelled: nothing is sent, the edits are still kept

    editedSubject = "NF-e da venda";
    editedMessage = "Linha 1\r\nLinha 2";
    EXPECT_FALSE(MailEnviar("a@exemplo.com", "NFE", {}));
    editedSubject = "CT-e do frete";
    editedMessage = "Conhecimento";
    EXPECT_FALSE(MailEnviar("b@exemplo.com", "cte", {}));

    editedSubject = QString();
    editedMessage = QString();
    shown.clear();
    MailEnviar("a@exemplo.com", "NFE", {});
    MailEnviar("b@exemplo.com", "cte", {});
    EXPECT_EQ(shown, (QStringList{"send:a@exemplo.com|NF-e da venda|Linha 1\r\nLinha 2", "send:b@exemplo.com|CT-e do frete|Conhecimento"}));
    // Writing the subjects kept the file owner-only.
    EXPECT_TRUE(OwnerOnly(Ini()));
}

} // namespace
