#include "doda/dfe/base/DODaDFeDocumentoComum.h"

#include "doda/dfe/base/DODaDFe.h"
#include "doda/dfe/base/DODaDFeUtil.h"

#include <QFile>

namespace doda {

void TDFeTextosDocumento::SetXMLOriginal(const QString& xml)
{
    FXMLOriginal = ConverteXMLtoUTF8(xml);
    FXMLAssinado = XmlTemAssinatura(FXMLOriginal) ? FXMLOriginal : QString();
}

QString DFeCaminhoCompleto(const QString& nome, const QString& pasta, const std::function<QString()>& nomePadrao,
                           const std::function<QString()>& pastaPadrao)
{
    const QString arquivo = nome.isEmpty() ? nomePadrao() : nome;
    if (arquivo.contains(u'/') || arquivo.contains(u'\\')) return arquivo;
    return (pasta.isEmpty() ? PathWithDelim(pastaPadrao()) : PathWithDelim(pasta)) + arquivo;
}

QString DFePastaDoArquivo(const QString& arquivo)
{
    const qsizetype barra = std::max(arquivo.lastIndexOf(u'/'), arquivo.lastIndexOf(u'\\'));
    return barra >= 0 ? arquivo.left(barra + 1) : QString();
}

QString DFeLerArquivoTexto(const QString& arquivo, qint64 limite)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw EDODaDFeException(QStringLiteral("Arquivo: ") + arquivo + QStringLiteral(" não encontrado."));
    if (f.size() > limite) throw EDODaDFeException(QStringLiteral("Arquivo maior que o limite de %1 bytes").arg(limite));
    QByteArray dados = f.read(limite + 1);
    if (dados.size() > limite) throw EDODaDFeException(QStringLiteral("Arquivo maior que o limite de %1 bytes").arg(limite));
    if (dados.startsWith("\xEF\xBB\xBF")) dados.remove(0, 3);
    return QString::fromUtf8(dados);
}

QString DFeNomeArquivoSeguro(const QString& nome)
{
    QString r;
    for (const QChar c : nome)
        if ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) r += c;
    return r;
}

QString DFeFormatarTexto(QString modelo, const QStringList& valores)
{
    qsizetype desde = 0;
    for (const QString& v : valores) {
        const qsizetype p = modelo.indexOf(QLatin1String("%s"), desde);
        if (p < 0) break;
        modelo.replace(p, 2, v);
        desde = p + v.size(); // a value holding "%s" is not expanded again
    }
    return modelo;
}

QString DFeDataHoraBR(const QDateTime& data)
{
    return data.isValid() && data.date().year() > 1900 ? data.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString();
}

} // namespace doda
