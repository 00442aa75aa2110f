#include "doda/dfe/base/DODaDFeEmail.h"

#include "doda/common/DODaMail.h"
#include "doda/dfe/base/DODaDFeException.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>

namespace doda {

void DFeEnviarEmail(TDODaMail* mail, const QString& para, const QString& assunto, const QStringList& mensagem,
                    const QStringList& copias, const QStringList& anexos, QIODevice* stream, const QString& nomeStream,
                    const QStringList& responderPara, const QStringList& copiasOcultas)
{
    if (!mail) throw EDODaDFeException(QStringLiteral("Componente DODaMail não associado"));
    if (!responderPara.isEmpty() || !copiasOcultas.isEmpty())
        throw EDODaDFeException(QStringLiteral("O componente de e-mail não envia endereços de resposta nem cópias ocultas"));
    mail->Subject = assunto;
    mail->Body = mensagem.join(QStringLiteral("\r\n"));
    mail->ClearAddresses();
    mail->AddAddress(para);
    for (const QString& c : copias)
        if (!c.trimmed().isEmpty()) mail->AddAddress(c.trimmed());
    mail->ClearAttachments();
    for (const QString& a : anexos) mail->AddAttachment(a);
    // The stream travels as a file of its own, removed after the send.
    QTemporaryDir pasta;
    if (stream) {
        const QString nome = QFileInfo(nomeStream).fileName().isEmpty() ? QStringLiteral("documento.xml") : QFileInfo(nomeStream).fileName();
        QFile arquivo(pasta.filePath(nome));
        if (!pasta.isValid() || !arquivo.open(QIODevice::WriteOnly))
            throw EDODaDFeException(QStringLiteral("Não foi possível preparar o anexo ") + nome);
        stream->seek(0);
        arquivo.write(stream->readAll());
        arquivo.close();
        mail->AddAttachment(arquivo.fileName(), nome);
    }
    mail->Send();
}

} // namespace doda
