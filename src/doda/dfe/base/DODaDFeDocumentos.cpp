#include "doda/dfe/base/DODaDFeDocumentos.h"

namespace doda {

QStringList SepararDocumentosXml(const QString& texto, const QStringList& tagsProcessado, const QString& tagDFe)
{
    QString resto = texto;
    if (resto.startsWith(QChar(0xFEFF))) resto.remove(0, 1);
    resto = resto.trimmed();
    if (resto.startsWith(QLatin1String("<?xml"))) {
        const qsizetype fim = resto.indexOf(QLatin1String("?>"));
        if (fim >= 0) resto = resto.mid(fim + 2).trimmed();
    }
    const QString fimDFe = QStringLiteral("</") + tagDFe + QLatin1Char('>');
    QStringList documentos;
    while (resto.contains(fimDFe)) {
        qsizetype fim = -1;
        for (const QString& tag : tagsProcessado) {
            const QString fechamento = QStringLiteral("</") + tag + QLatin1Char('>');
            const qsizetype pos = resto.indexOf(fechamento);
            if (pos >= 0) {
                fim = pos + fechamento.size();
                break;
            }
        }
        if (fim < 0) fim = resto.indexOf(fimDFe) + fimDFe.size();
        documentos << resto.left(fim);
        resto = resto.mid(fim).trimmed();
    }
    return documentos;
}

} // namespace doda
