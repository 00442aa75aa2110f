#pragma once
// What the document lists and the web services of every fiscal-document kind share: the pair of
// texts a document has on its way (as generated or loaded, and as signed), the rule that joins a
// file name and a folder, the bounded reading of a document file, and the texts the services log
// and name their files with.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace doda {

// The document as last generated, loaded or processed (always with the UTF-8 declaration, when it
// has one) and the signed document, which follows it whenever it holds a signature.
class TDFeTextosDocumento {
public:
    QString XMLOriginal() const { return FXMLOriginal; }
    void SetXMLOriginal(const QString& xml);
    bool TemXMLAssinado() const { return !FXMLAssinado.isEmpty(); }

protected:
    QString FXMLOriginal;
    QString FXMLAssinado;
};

// The name when it carries its own folder; otherwise the folder (or the default folder when the
// folder is empty) with a trailing delimiter and the name (or the default name when it is empty).
QString DFeCaminhoCompleto(const QString& nome, const QString& pasta, const std::function<QString()>& nomePadrao,
                           const std::function<QString()>& pastaPadrao);
// The folder part of a file path with its trailing delimiter; empty when the path has none.
QString DFePastaDoArquivo(const QString& arquivo);
// The whole file as UTF-8 text without a byte-order mark. Raises EDODaDFeException when the file
// cannot be read or holds more than `limite` bytes.
QString DFeLerArquivoTexto(const QString& arquivo, qint64 limite);

// A file name taken from an answer: letters and digits only, so that no answer can reach another
// folder.
QString DFeNomeArquivoSeguro(const QString& nome);
// Each "%s" of the pattern replaced, in order, by the next value.
QString DFeFormatarTexto(QString modelo, const QStringList& valores);
// "dd/MM/yyyy HH:mm:ss"; empty for an unset date.
QString DFeDataHoraBR(const QDateTime& data);

} // namespace doda
