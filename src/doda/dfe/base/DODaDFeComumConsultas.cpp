#include "doda/dfe/base/DODaDFeComumConsultas.h"

namespace doda {

namespace {
// Values are the caller's data: escaped, so that none can close its element or open another.
QString Escapar(const QString& s)
{
    return s.toHtmlEscaped();
}
QString Tag(const QString& nome, const QString& valor)
{
    return QLatin1Char('<') + nome + QLatin1Char('>') + Escapar(valor) + QStringLiteral("</") + nome + QLatin1Char('>');
}
QString DFeComumConsultasAspas(const QString& s)
{
    return QLatin1Char('"') + Escapar(s) + QLatin1Char('"');
}
} // namespace

TConsStatServ::TConsStatServ(const QString& versao, const QString& namespaceDecl, const QString& tagGrupo,
                             bool incluircUF)
    : Versao(versao), Namespace(namespaceDecl), TagGrupo(tagGrupo), IncluircUF(incluircUF)
{
}

QString TConsStatServ::MontarXml() const
{
    QString xml = QStringLiteral("<consStatServ") + TagGrupo + QLatin1Char(' ') + Namespace +
                  QStringLiteral(" versao=") + DFeComumConsultasAspas(Versao) + QLatin1Char('>');
    xml += Tag(QStringLiteral("tpAmb"), TipoAmbienteToStr(tpAmb));
    if (IncluircUF)
        xml += Tag(QStringLiteral("cUF"), QString::number(cUF));
    xml += QStringLiteral("<xServ>STATUS</xServ>");
    xml += QStringLiteral("</consStatServ") + TagGrupo + QLatin1Char('>');
    return xml;
}

TConsReciDFe::TConsReciDFe(const QString& versao, const QString& namespaceDecl, const QString& tagGrupo)
    : Versao(versao), Namespace(namespaceDecl), TagGrupo(tagGrupo)
{
}

QString TConsReciDFe::MontarXml() const
{
    QString xml = QStringLiteral("<consReci") + TagGrupo + QLatin1Char(' ') + Namespace + QStringLiteral(" versao=") +
                  DFeComumConsultasAspas(Versao) + QLatin1Char('>');
    xml += Tag(QStringLiteral("tpAmb"), TipoAmbienteToStr(tpAmb));
    xml += Tag(QStringLiteral("nRec"), nRec);
    xml += QStringLiteral("</consReci") + TagGrupo + QLatin1Char('>');
    return xml;
}

QString TConsCad::MontarXml() const
{
    QString id;
    if (!IE.isEmpty())
        id = Tag(QStringLiteral("IE"), IE);
    else if (!CNPJ.isEmpty())
        id = Tag(QStringLiteral("CNPJ"), CNPJ);
    else
        id = Tag(QStringLiteral("CPF"), CPF);
    return QStringLiteral("<ConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=") + DFeComumConsultasAspas(Versao) +
           QStringLiteral("><infCons><xServ>CONS-CAD</xServ>") + Tag(QStringLiteral("UF"), UF) + id +
           QStringLiteral("</infCons></ConsCad>");
}

} // namespace doda
