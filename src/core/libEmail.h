#pragma once
// Sending documents by e-mail from the user's own SMTP account.
//
// The account lives in "email.ini", section "email": "email" (sender address), "nome" (sender
// name), "smtp" (host), "porta", "usuario", "senha" (EncryptDouble of the password), "ssl" and
// "tls" (booleans). The file is readable by its owner only. Each kind of document remembers its
// last subject and message in section "envio_" + kind, keys "subject" and "body".
//
// The setup and send dialogs belong to the screen kit, which installs them with SetEmailScreens;
// the kit's dialogs read and write the account through MailLoadAccount and MailSaveAccount.
// Without installed screens nothing is sent (the send dialog counts as cancelled) and messages go
// to the trace facility.
#include <QString>
#include <QStringList>
#include <functional>

namespace ordavo {

// The account as the setup dialog edits it; `Senha` is the plain password.
struct TMailAccount {
    QString Email;
    QString Nome;
    QString Smtp;
    QString Porta;
    QString Usuario;
    QString Senha;
    bool SSL = false;
    bool TLS = false;
};

struct TEmailScreens {
    std::function<void(const QString& message)> Warning;
    std::function<void(const QString& message)> Error;
    std::function<void(const QString& message)> Information;
    // "Configuração de E-mail": edits the account; true on OK.
    std::function<bool(TMailAccount& account)> SetupDialog;
    // "Envio de E-mail": edits recipient, subject and message; true on OK. The edited subject and
    // message are kept on Cancel too.
    std::function<bool(QString& recipient, QString& subject, QString& message)> SendDialog;
    std::function<void(const QString& message, bool showBar, int maxPosition)> ProgressStart;
    std::function<void(const QString& message, int position)> ProgressStatus;
    std::function<void()> ProgressFinish;
};
void SetEmailScreens(TEmailScreens screens);

// Milliseconds the mail exchange may wait for the server (default 60000).
int MailTimeout();
void SetMailTimeout(int ms);

// Loads the kind's last subject and message, runs MailEnviarMensagem and stores the subject and
// message the dialog ended with (also after a cancel). True when the message was sent.
bool MailEnviar(const QString& recipient, const QString& kind, const QStringList& files);
// Sends one message after the user's confirmation in the send dialog; asks for the account setup
// first when the account is incomplete. Every file of the list must exist: a missing one stops the
// send with "Erro ao enviar mensagem: Arquivo anexo não encontrado: ...". True when sent.
bool MailEnviarMensagem(const QString& recipient, const QString& subject, const QString& message,
                        const QStringList& files);
// Opens the setup dialog; the account is saved on OK (true).
bool MailConfigurar();
// True when "email", "smtp", "porta", "usuario" and "senha" are all filled.
bool MailConfigurado();

TMailAccount MailLoadAccount();  // "porta" is "587" when the key is missing
void MailSaveAccount(const TMailAccount& account);

QString MailLoadString(const QString& key);
void MailSaveString(const QString& key, const QString& value);
bool MailLoadBool(const QString& key);
void MailSaveBool(const QString& key, bool value);

} // namespace ordavo
