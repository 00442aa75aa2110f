// Mail through the network client: a server that does not offer STARTTLS when TLS is asked for gets
// nothing (neither the login nor the message), and the same server takes the message in the clear
// only when no protection was asked for.
#include "doda/common/DODaMail.h"
#include "platform/base/Exceptions.h"
#include "support/fake_smtp.h"
#include "support/message_of.h"

#include <gtest/gtest.h>

namespace {

doda::TDODaMail Mensagem(quint16 port)
{
    doda::TDODaMail mail;
    mail.Host = QStringLiteral("127.0.0.1");
    mail.Port = QString::number(port);
    mail.From = QStringLiteral("loja@exemplo.com.br");
    mail.Username = QStringLiteral("loja");
    mail.Password = QStringLiteral("s3nh@");
    mail.Subject = QStringLiteral("Nota");
    mail.Body = QStringLiteral("texto");
    mail.TimeOut = 3000;
    mail.AddAddress(QStringLiteral("cliente@exemplo.com"));
    return mail;
}

TEST(DODaMail, TlsAskedForAndNotOfferedSendsNothing)
{
    testsupport::FakeSmtp smtp;
    doda::TDODaMail mail = Mensagem(smtp.port);
    mail.SetTLS = true;
    const QString erro = MessageOf<platform::Exception>([&] { mail.Send(); });
    EXPECT_FALSE(erro.contains(QStringLiteral("s3nh@"))) << erro.toStdString();
    smtp.Stop();
    EXPECT_EQ(smtp.record.connections, 1);
    EXPECT_TRUE(smtp.record.authPlain.isEmpty());
    EXPECT_TRUE(smtp.record.mailFrom.isEmpty());
    EXPECT_TRUE(smtp.record.data.isEmpty());
}

TEST(DODaMail, PlainSessionWhenNoProtectionIsAskedFor)
{
    testsupport::FakeSmtp smtp;
    doda::TDODaMail mail = Mensagem(smtp.port);
    mail.Send();
    smtp.Stop();
    EXPECT_EQ(smtp.record.authPlain, QByteArray("\0loja\0s3nh@", 11));
    EXPECT_EQ(smtp.record.rcptTo, QStringList{QStringLiteral("<cliente@exemplo.com>")});
    EXPECT_TRUE(smtp.record.data.contains("Subject: Nota\r\n")) << smtp.record.data.constData();
}

} // namespace
