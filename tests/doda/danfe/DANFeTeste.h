#pragma once
// Shared pieces of the DANFE print tests: documents read from fixtures with the NF-e reader, and
// the PDF read back with pdftotext, pdfinfo and zbarimg.
#include "doda/dfe/nfe/DODaNFe.h"
#include "doda/dfe/nfe/DODaNFeNotasFiscais.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include "support/test_paths.h"

namespace danfeteste {

inline QString Fixture(const QString& caminho)
{
    QFile f(testsupport::SourceDir() + QStringLiteral("/tests/fixtures/") + caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The authorised NF-e of the reader fixtures (number 123, key ...1231123456780, protocol 100).
inline QString NFeAutorizada() { return Fixture(QStringLiteral("nfe-reader/nfeproc-400.xml")); }

// Loads the text into the component and returns the document.
inline doda::TNFe& Carregar(doda::TDODaNFe& nfe, const QString& xml)
{
    if (!nfe.Documentos->CarregarTexto(xml))
        throw std::runtime_error("fixture not read");
    return *nfe.Documentos->GetItem(nfe.Documentos->Count() - 1)->NFe;
}

inline bool Tem(const char* programa) { return !QStandardPaths::findExecutable(QString::fromLatin1(programa)).isEmpty(); }

inline QString Rodar(const QString& programa, const QStringList& args)
{
    QProcess p;
    p.start(programa, args);
    if (!p.waitForFinished(20000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString TextoPDF(const QString& pdf) { return Rodar(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}); }
inline QStringList PaginasPDF(const QString& pdf) { return TextoPDF(pdf).split(u'\f', Qt::SkipEmptyParts); }
inline QString InfoPDF(const QString& pdf) { return Rodar(QStringLiteral("pdfinfo"), {pdf}); }
// The words of the text, whatever the line breaks.
inline QString Palavras(const QString& texto) { return texto.simplified(); }

// Codes zbarimg finds on a page rendered at 300 dpi.
inline QStringList Codigos(const QTemporaryDir& dir, const QString& pdf, int pagina = 1)
{
    const QString prefixo = dir.filePath(QStringLiteral("pagina"));
    Rodar(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), QStringLiteral("-f"),
                                       QString::number(pagina), QStringLiteral("-l"), QString::number(pagina), pdf, prefixo});
    QString png;
    const QString n = QString::number(pagina);
    const QStringList candidatos{prefixo + QStringLiteral("-") + n + QStringLiteral(".png"),
                                 prefixo + QStringLiteral("-0") + n + QStringLiteral(".png"),
                                 prefixo + QStringLiteral("-00") + n + QStringLiteral(".png")};
    for (const QString& c : candidatos)
        if (QFile::exists(c))
            png = c;
    if (png.isEmpty())
        return {};
    const QStringList r = Rodar(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), png}).split(u'\n', Qt::SkipEmptyParts);
    QFile::remove(png);
    return r;
}

} // namespace danfeteste
