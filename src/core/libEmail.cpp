#include "core/libEmail.h"

#include "core/libcrypt.h"
#include "core/libinifile.h"
#include "core/liblog.h"
#include "doda/common/DODaMail.h"
#include "platform/base/traced.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ordavo {

namespace {

const QString kFile = QStringLiteral("email.ini");
const QString kSection = QStringLiteral("email");

struct State {
    TEmailScreens screens;
    int timeout = 60000;
    // The last dialog's subject and message, handed from MailEnviarMensagem to MailEnviar.
    QString lastSubject;
    QString lastMessage;
};

State& S()
{
    static State s;
    return s;
}

void ShowWarning(const QString& message)
{
    if (S().screens.Warning) S().screens.Warning(message);
    else TraceMessage(QStringLiteral("libemail"), QString(), QStringLiteral("MailEnviarMensagem"), message);
}

void ShowError(const QString& message)
{
    if (S().screens.Error) S().screens.Error(message);
    else ShowErrorDialog(message);
}

void ShowInformation(const QString& message)
{
    if (S().screens.Information) S().screens.Information(message);
    else TraceMessage(QStringLiteral("libemail"), QString(), QStringLiteral("MailEnviarMensagem"), message);
}

// Every write to the account file keeps it readable by its owner only.
void SaveText(const QString& section, const QString& key, const QString& value)
{
    IniSaveSecret(kFile, section, key, value);
}

struct Progress {
    bool open = false;
    Progress()
    {
        if (S().screens.ProgressStart) {
            S().screens.ProgressStart(QStringLiteral("Envio de e-mail"), true, 100);
            open = true;
        }
    }
    void Status(const QString& message, int position) const
    {
        if (open && S().screens.ProgressStatus) S().screens.ProgressStatus(message, position);
    }
    ~Progress()
    {
        if (open && S().screens.ProgressFinish) S().screens.ProgressFinish();
    }
};

} // namespace

void SetEmailScreens(TEmailScreens screens)
{
    S().screens = std::move(screens);
}

int MailTimeout()
{
    return S().timeout;
}

void SetMailTimeout(int ms)
{
    S().timeout = ms > 0 ? ms : 60000;
}

QString MailLoadString(const QString& key)
{
    return platform::traced(QString(), [&] { return IniLoadString(kFile, kSection, key, QString()); });
}

void MailSaveString(const QString& key, const QString& value)
{
    platform::traced([&] { SaveText(kSection, key, value); });
}

bool MailLoadBool(const QString& key)
{
    return platform::traced(false, [&] { return IniLoadBool(kFile, kSection, key, false); });
}

void MailSaveBool(const QString& key, bool value)
{
    platform::traced([&] { SaveText(kSection, key, value ? QStringLiteral("1") : QStringLiteral("0")); });
}

bool MailConfigurado()
{
    return platform::traced(false, [&] {
        for (const char* key : {"email", "smtp", "porta", "usuario", "senha"})
            if (MailLoadString(QString::fromLatin1(key)).trimmed().isEmpty()) return false;
        return true;
    });
}

TMailAccount MailLoadAccount()
{
    return platform::traced(TMailAccount(), [&] {
        TMailAccount a;
        a.Email = MailLoadString(QStringLiteral("email"));
        a.Nome = MailLoadString(QStringLiteral("nome"));
        a.Smtp = MailLoadString(QStringLiteral("smtp"));
        a.Porta = IniValueExists(kFile, kSection, QStringLiteral("porta")) ? MailLoadString(QStringLiteral("porta"))
                                                                            : QStringLiteral("587");
        a.Usuario = MailLoadString(QStringLiteral("usuario"));
        a.Senha = IniLoadSecretText(kFile, kSection, QStringLiteral("senha"));
        a.SSL = MailLoadBool(QStringLiteral("ssl"));
        a.TLS = MailLoadBool(QStringLiteral("tls"));
        return a;
    });
}

void MailSaveAccount(const TMailAccount& a)
{
    platform::traced([&] {
        MailSaveString(QStringLiteral("email"), a.Email);
        MailSaveString(QStringLiteral("nome"), a.Nome);
        MailSaveString(QStringLiteral("smtp"), a.Smtp);
        MailSaveString(QStringLiteral("porta"), a.Porta);
        MailSaveString(QStringLiteral("usuario"), a.Usuario);
        IniSaveSecretText(kFile, kSection, QStringLiteral("senha"), a.Senha);
        MailSaveBool(QStringLiteral("ssl"), a.SSL);
        MailSaveBool(QStringLiteral("tls"), a.TLS);
    });
}

bool MailConfigurar()
{
    return platform::traced(false, [&] {
        if (!S().screens.SetupDialog) return false;
        TMailAccount account = MailLoadAccount();
        if (!S().screens.SetupDialog(account)) return false;
        MailSaveAccount(account);
        return true;
    });
}

bool MailEnviarMensagem(const QString& recipient, const QString& subject, const QString& message, const QStringList& files)
{
    return platform::traced(false, [&] {
        State& s = S();
        s.lastSubject = subject;
        s.lastMessage = message;
        if (!MailConfigurado()) {
            ShowWarning(QStringLiteral("Você ainda não configurou sua conta de e-mail. A seguir será aberta a tela de "
                                       "configuração, faça a configuração antes do envio!"));
            MailConfigurar();
        }
        if (!MailConfigurado()) {
            ShowError(QStringLiteral("A configuração da conta de e-mail não foi realizada, interrompendo a operação!"));
            return false;
        }

        doda::TDODaMail mail;
        QString to = recipient;
        QString subj = subject;
        QString text = message;
        const bool ok = s.screens.SendDialog && s.screens.SendDialog(to, subj, text);
        s.lastSubject = subj;
        s.lastMessage = text;
        if (!ok) return false;

        const TMailAccount account = MailLoadAccount();
        mail.From = account.Email.trimmed();
        mail.FromName = account.Nome;
        mail.Host = account.Smtp.trimmed();
        mail.Port = account.Porta.trimmed();
        mail.Username = account.Usuario;
        mail.Password = account.Senha;
        mail.SetSSL = account.SSL;
        mail.SetTLS = account.TLS;
        mail.TimeOut = s.timeout;
        mail.Subject = subj;
        mail.AddAddress(to.trimmed());
        mail.IsHTML = false;
        mail.Body = text;
        mail.AltBody = text;

        try {
            Progress progress;
            progress.Status(QStringLiteral("Criando e-mail..."), 75);
            for (const QString& file : files) {
                if (!QFileInfo(file).isFile())
                    throw platform::Exception(QStringLiteral("Arquivo anexo não encontrado: ") + file);
                mail.AddAttachment(file);
            }
            for (doda::TDODaMailAttachment& a : mail.Attachments) a.Inline = false;
            progress.Status(QStringLiteral("Enviando..."), 80);
            QCoreApplication::processEvents();
            mail.Send();
        } catch (const platform::EAbort&) {
            throw;
        } catch (...) {
            ShowError(QStringLiteral("Erro ao enviar mensagem: ") + platform::CurrentExceptionMessage());
            return false;
        }
        ShowInformation(QStringLiteral("Mensagem enviada com sucesso!"));
        return true;
    });
}

bool MailEnviar(const QString& recipient, const QString& kind, const QStringList& files)
{
    return platform::traced(false, [&] {
        const QString section = QStringLiteral("envio_") + kind;
        const QString subject = IniLoadString(kFile, section, QStringLiteral("subject"), QString());
        const QString body = IniLoadString(kFile, section, QStringLiteral("body"), QString());
        const bool sent = MailEnviarMensagem(recipient, subject, body, files);
        SaveText(section, QStringLiteral("subject"), S().lastSubject);
        SaveText(section, QStringLiteral("body"), S().lastMessage);
        return sent;
    });
}

} // namespace ordavo
