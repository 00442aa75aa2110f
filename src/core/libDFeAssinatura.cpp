#include "core/libDFeAssinatura.h"

#include "core/libfiles.h"
#include "core/libinifile.h"

#include <QXmlStreamReader>

namespace ordavo {

QString DFePastaAutoridades()
{
    const QString pasta =
        IniLoadString(QStringLiteral("internet.ini"), QStringLiteral("dfe"), QStringLiteral("autoridades"), QString()).trimmed();
    return pasta.isEmpty() ? FileDirConfigura() + QStringLiteral("autoridades") : pasta;
}

platform::TStatusAssinatura NFeAssinaturaRecebida(const QString& xml, bool cnpjEmitente, QString& motivo)
{
    // the document element, as the NF-e reader takes it
    QXmlStreamReader leitor(xml);
    QString raiz;
    while (!leitor.atEnd() && raiz.isEmpty())
        if (leitor.readNext() == QXmlStreamReader::StartElement) raiz = leitor.name().toString();
    QString caminho = QStringLiteral("NFe/infNFe");
    if (raiz == QLatin1String("nfeProc") || raiz == QLatin1String("procNFe")) caminho = raiz + u'/' + caminho;
    return platform::VerificarAssinaturaRecebida(xml, caminho, cnpjEmitente ? QStringLiteral("emit/CNPJ") : QString(),
                                                 DFePastaAutoridades(), motivo);
}

} // namespace ordavo
