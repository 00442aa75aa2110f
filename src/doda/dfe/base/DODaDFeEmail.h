#pragma once
// The e-mail of a fiscal-document component: a message with the document files attached, sent
// through the linked mail component.
#include <QString>
#include <QStringList>

class QIODevice;

namespace doda {

class TDODaMail;

// Sends to the recipient and the copies, with the message lines as the body, the attachment files
// and, when given, the stream's content attached under its name (the name's folder is ignored).
// Raises EDODaDFeException "Componente DODaMail não associado" without a mail component, and
// refuses reply-to and blind-copy addresses, which the mail component cannot send.
void DFeEnviarEmail(TDODaMail* mail, const QString& para, const QString& assunto, const QStringList& mensagem,
                    const QStringList& copias = {}, const QStringList& anexos = {}, QIODevice* stream = nullptr,
                    const QString& nomeStream = QString(), const QStringList& responderPara = {},
                    const QStringList& copiasOcultas = {});

} // namespace doda
