#pragma once
// The mail component: one message (sender, recipients, subject, text body, attached files) sent to
// an SMTP server with libcurl. Texts are UTF-8: the subject, the names and non-ASCII attachment
// names go in encoded header words, the bodies in quoted-printable. Attachments are read from disk
// at send time and sent in Base64.
//
// Connection: `SetSSL` opens the connection in TLS from the start ("smtps", usually port 465);
// `SetTLS` upgrades a plain connection with STARTTLS and refuses to go on when the server does not
// offer it (usually port 587); neither sends in the clear. The server's certificate is always
// verified. With a user name the account logs in with the best method the server offers.
//
// `Send` raises platform::Exception with a readable text (the connection error or the server's
// answer) when the message could not be delivered. Neither the password nor the exchange is ever
// written anywhere.
#include <QList>
#include <QString>

namespace doda {

struct TDODaMailAddress {
    QString Address;
    QString Name;
};

struct TDODaMailAttachment {
    QString FileName;  // file on disk
    QString Name;      // name shown to the recipient; the file's own name when empty
    bool Inline = false;
};

class TDODaMail {
public:
    QString From;
    QString FromName;
    QString Host;
    QString Port;  // empty: 465 with SSL, 587 otherwise
    QString Username;
    QString Password;
    bool SetSSL = false;
    bool SetTLS = false;
    QString Subject;
    QString Body;
    QString AltBody;  // the plain-text alternative of an HTML body
    bool IsHTML = false;
    // Milliseconds allowed for connecting, and without any progress of the exchange.
    int TimeOut = 60000;

    QList<TDODaMailAddress> Addresses;
    QList<TDODaMailAttachment> Attachments;

    void AddAddress(const QString& address, const QString& name = QString());
    void AddAttachment(const QString& fileName, const QString& name = QString());
    void ClearAddresses() { Addresses.clear(); }
    void ClearAttachments() { Attachments.clear(); }

    void Send();

    // A header text as it travels: unchanged when it is printable ASCII, otherwise UTF-8 encoded
    // words ("=?UTF-8?B?...?=") of at most 75 characters, folded onto continuation lines. Line
    // breaks in the text become blanks.
    static QByteArray EncodeHeader(const QString& text);
};

} // namespace doda
