#include "doda/dfe/base/DODaXmlBase.h"

#include "doda/dfe/base/DODaUtil.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>

#include <cmath>

namespace doda {

namespace {

const QString kDSig = QStringLiteral("http://www.w3.org/2000/09/xmldsig#");
const QString kXmlBaseC14N = QStringLiteral("http://www.w3.org/TR/2001/REC-xml-c14n-20010315");

QDateTime DataZero() { return QDateTime(QDate(1899, 12, 30), QTime(0, 0)); }

// Raised by the conversions below; ConteudoDoNo turns it into the message that names the node.
struct ConteudoInvalido {};

int LerInteiro(const QString& parte)
{
    bool ok = false;
    const int v = parte.trimmed().toInt(&ok);
    if (!ok) throw ConteudoInvalido{};
    return v;
}

int LerInteiroDef(const QString& parte, int padrao)
{
    bool ok = false;
    const int v = parte.trimmed().toInt(&ok);
    return ok ? v : padrao;
}

QDate FazerData(int ano, int mes, int dia)
{
    const QDate d(ano, mes, dia);
    if (!d.isValid()) throw ConteudoInvalido{};
    return d;
}

QTime FazerHora(int h, int m, int s)
{
    const QTime t(h, m, s);
    if (!t.isValid()) throw ConteudoInvalido{};
    return t;
}

enum class OrdemData { AMD, DMA, MDA };

// A date in the given order (separators "-" or "/", 8 digits), optionally followed by "T" or a
// blank and a time h:mm[:ss[.zzz]] (what follows the time, such as a time zone, is ignored).
// A text without any digit in its date part gives the zero date.
QDateTime LerDataHora(const QString& texto, OrdemData ordem)
{
    qsizetype corte = texto.indexOf(QLatin1Char('T'));
    if (corte < 0) corte = texto.indexOf(QLatin1Char(' '));
    const QString parteData = corte < 0 ? texto : texto.left(corte);
    const QString parteHora = corte < 0 ? QString() : texto.mid(corte + 1).trimmed();
    const QString digitos = OnlyNumber(parteData);
    if (digitos.isEmpty()) return DataZero();
    QString limpo = parteData;
    limpo.remove(QLatin1Char('-')).remove(QLatin1Char('/'));
    if (limpo != digitos || digitos.size() != 8) throw ConteudoInvalido{};
    QDate data;
    switch (ordem) {
    case OrdemData::AMD: data = FazerData(digitos.left(4).toInt(), digitos.mid(4, 2).toInt(), digitos.mid(6, 2).toInt()); break;
    case OrdemData::DMA: data = FazerData(digitos.mid(4, 4).toInt(), digitos.mid(2, 2).toInt(), digitos.left(2).toInt()); break;
    case OrdemData::MDA: data = FazerData(digitos.mid(4, 4).toInt(), digitos.left(2).toInt(), digitos.mid(2, 2).toInt()); break;
    }
    QTime hora(0, 0);
    if (!parteHora.isEmpty()) {
        static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2})(?:[.,](\\d{1,3}))?)?"));
        const auto m = re.match(parteHora);
        if (!m.hasMatch()) throw ConteudoInvalido{};
        hora = QTime(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                     m.captured(4).leftJustified(3, QLatin1Char('0')).toInt());
        if (!hora.isValid()) throw ConteudoInvalido{};
    }
    return QDateTime(data, hora);
}

// Both "." and "," are decimal marks; when there are several, all but the last are dropped.
double LerDecimal(const QString& texto)
{
    QString t = texto;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const qsizetype ultimo = t.lastIndexOf(QLatin1Char('.'));
    if (ultimo >= 0) t = t.left(ultimo).remove(QLatin1Char('.')) + t.mid(ultimo);
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

QString SubstituirTudo(QString texto, const QString& de, const QString& para)
{
    return texto.replace(de, para);
}

} // namespace

// Signature ------------------------------------------------------------------------------------

QString TSignature::AlgoritmoAssinatura() const
{
    return SignatureMethod.isEmpty() ? kDSig + QStringLiteral("rsa-sha1") : SignatureMethod;
}

QString TSignature::AlgoritmoDigest() const
{
    return DigestMethod.isEmpty() ? kDSig + QStringLiteral("sha1") : DigestMethod;
}

QString TSignature::MontarXml() const
{
    return QStringLiteral("<Signature xmlns=\"") + kDSig + QStringLiteral("\"") + IdSignature + QStringLiteral(">") +
           QStringLiteral("<SignedInfo>") + QStringLiteral("<CanonicalizationMethod Algorithm=\"") + kXmlBaseC14N +
           QStringLiteral("\" />") + QStringLiteral("<SignatureMethod Algorithm=\"") + AlgoritmoAssinatura() +
           QStringLiteral("\" />") + QStringLiteral("<Reference URI=\"") + URI + QStringLiteral("\">") +
           QStringLiteral("<Transforms>") + QStringLiteral("<Transform Algorithm=\"") + kDSig +
           QStringLiteral("enveloped-signature\" />") + QStringLiteral("<Transform Algorithm=\"") + kXmlBaseC14N +
           QStringLiteral("\" />") + QStringLiteral("</Transforms>") + QStringLiteral("<DigestMethod Algorithm=\"") +
           AlgoritmoDigest() + QStringLiteral("\"/>") + QStringLiteral("<DigestValue>") + DigestValue +
           QStringLiteral("</DigestValue>") + QStringLiteral("</Reference>") + QStringLiteral("</SignedInfo>") +
           QStringLiteral("<SignatureValue") + IdSignatureValue + QStringLiteral(">") + SignatureValue +
           QStringLiteral("</SignatureValue>") + QStringLiteral("<KeyInfo>") + QStringLiteral("<X509Data>") +
           QStringLiteral("<X509Certificate>") + X509Certificate + QStringLiteral("</X509Certificate>") +
           QStringLiteral("</X509Data>") + QStringLiteral("</KeyInfo>") + QStringLiteral("</Signature>");
}

void LerAssinatura(const TDODaXmlNode* node, TSignature& signature)
{
    if (!node) return;
    const TDODaXmlNode* signedInfo = node->Filhos().BuscarNomeLocal(QStringLiteral("SignedInfo"));
    const TDODaXmlNode* reference = signedInfo ? signedInfo->Filhos().BuscarNomeLocal(QStringLiteral("Reference")) : nullptr;
    const TDODaXmlNode* keyInfo = node->Filhos().BuscarNomeLocal(QStringLiteral("KeyInfo"));
    const TDODaXmlNode* x509Data = keyInfo ? keyInfo->Filhos().BuscarNomeLocal(QStringLiteral("X509Data")) : nullptr;

    signature.URI = reference ? LerAtributo(reference->Atributos().Buscar(QStringLiteral("URI"))) : QString();
    signature.DigestValue =
        reference ? ConteudoDoNo(reference->Filhos().BuscarNomeLocal(QStringLiteral("DigestValue")), tcxTexto).toString()
                  : QString();
    signature.SignatureValue =
        ConteudoDoNo(node->Filhos().BuscarNomeLocal(QStringLiteral("SignatureValue")), tcxTexto).toString();
    signature.X509Certificate =
        x509Data ? ConteudoDoNo(x509Data->Filhos().BuscarNomeLocal(QStringLiteral("X509Certificate")), tcxTexto).toString()
                 : QString();
    const auto algoritmo = [](const TDODaXmlNode* pai, const char* nome) {
        const TDODaXmlNode* no = pai ? pai->Filhos().BuscarNomeLocal(QLatin1String(nome)) : nullptr;
        return no ? LerAtributo(no->Atributos().Buscar(QStringLiteral("Algorithm"))) : QString();
    };
    signature.SignatureMethod = algoritmo(signedInfo, "SignatureMethod");
    signature.DigestMethod = algoritmo(reference, "DigestMethod");
}

// Typed reading --------------------------------------------------------------------------------

int CasasDecimais(TTipoCampoXml tipo)
{
    switch (tipo) {
    case tcxDecimal1: return 1;
    case tcxDecimal2: return 2;
    case tcxDecimal3: return 3;
    case tcxDecimal4: return 4;
    case tcxDecimal5: return 5;
    case tcxDecimal6: return 6;
    case tcxDecimal7: return 7;
    case tcxDecimal8: return 8;
    case tcxDecimal10: return 10;
    default: return -1;
    }
}

QVariant ConteudoDoNo(const TDODaXmlNode* node, TTipoCampoXml tipo)
{
    const QString texto = node ? node->GetConteudo().trimmed() : QString();
    try {
        switch (tipo) {
        case tcxTexto:
        case tcxNumerico:
        case tcxTextoLivre:
        case tcxTextoZeros:
            return texto;
        case tcxInteiro: {
            bool ok = false;
            const int v = OnlyNumber(texto).toInt(&ok);
            return ok ? v : 0;
        }
        case tcxInteiro64: {
            bool ok = false;
            const qint64 v = OnlyNumber(texto).toLongLong(&ok);
            return ok ? v : qint64(0);
        }
        case tcxData:
        case tcxDataHora:
        case tcxDataCompacta:
        case tcxDataHoraCompacta:
            return texto.isEmpty() ? DataZero() : LerDataHora(texto, OrdemData::AMD);
        case tcxDataBR:
            return texto.isEmpty() ? DataZero() : LerDataHora(texto, OrdemData::DMA);
        case tcxDataMDA:
            return texto.isEmpty() ? DataZero() : LerDataHora(texto, OrdemData::MDA);
        case tcxDataCompactaBR:
            if (texto.isEmpty()) return DataZero();
            return QDateTime(FazerData(LerInteiro(texto.mid(4, 4)), LerInteiro(texto.mid(2, 2)), LerInteiro(texto.left(2))),
                             QTime(0, 0));
        case tcxHora:
            if (texto.isEmpty()) return DataZero();
            return QDateTime(QDate(1899, 12, 30), FazerHora(LerInteiro(texto.left(2)), LerInteiro(texto.mid(3, 2)),
                                                            LerInteiroDef(texto.mid(6, 2), 0)));
        case tcxHoraCompacta:
            if (texto.isEmpty()) return DataZero();
            return QDateTime(QDate(1899, 12, 30), FazerHora(LerInteiro(texto.left(2)), LerInteiro(texto.mid(2, 2)),
                                                            LerInteiroDef(texto.mid(4, 2), 0)));
        case tcxLogico:
        case tcxLogicoAlternativo:
            return !texto.isEmpty() && TextoBooleano(texto) == QLatin1String("True");
        default:
            return LerDecimal(texto);
        }
    } catch (const ConteudoInvalido&) {
        throw EDODaException(QStringLiteral("Node <") + (node ? node->GetNome() : QString()) +
                             QStringLiteral("> com conteúdo inválido. ") + texto);
    }
}

QString LerAtributo(const TDODaXmlAttribute* atributo)
{
    return atributo ? atributo->GetConteudo().trimmed() : QString();
}

QString LerCNPJouCPF(const TDODaXmlNode* node)
{
    if (!node) return QString();
    QString r = ConteudoDoNo(node->Filhos().Buscar(QStringLiteral("CNPJ")), tcxTexto).toString();
    if (r.trimmed().isEmpty()) r = ConteudoDoNo(node->Filhos().Buscar(QStringLiteral("CPF")), tcxTexto).toString();
    return r;
}

// Text operations ------------------------------------------------------------------------------

QString TratarTexto(bool retirarEspacos, const QString& texto, bool retirarAcentos, bool substituirQuebrasLinha,
                    const QString& quebraDeLinha)
{
    QString r = texto;
    if (retirarAcentos) r = TiraAcentos(r);
    if (retirarEspacos)
        while (r.contains(QLatin1String("  "))) r.replace(QLatin1String("  "), QLatin1String(" "));
    if (substituirQuebrasLinha) r = ChangeLineBreak(r, quebraDeLinha);
    return r.trimmed();
}

QString RetirarEspacosEntreTags(const QString& xml)
{
    QString r = ChangeLineBreak(xml, QString());
    QString anterior;
    do {
        anterior = r;
        r.replace(QLatin1String(" <"), QLatin1String("<"));
        r.replace(QLatin1String("> "), QLatin1String(">"));
    } while (r != anterior);
    return r;
}

QString EscaparXml(const QString& texto)
{
    return SubstituirTudo(SubstituirTudo(texto, QStringLiteral("<"), QStringLiteral("&lt;")), QStringLiteral(">"),
                          QStringLiteral("&gt;"));
}

QString DesfazerEscapeXml(const QString& texto)
{
    QString r = texto;
    r.replace(QLatin1String("&lt;"), QLatin1String("<"));
    r.replace(QLatin1String("&gt;"), QLatin1String(">"));
    r.replace(QLatin1String("&quot;"), QLatin1String("\""));
    return r;
}

QString EnvolverCDATA(const QString& texto) { return QStringLiteral("<![CDATA[") + texto + QStringLiteral("]]>"); }

QString RemoverCDATA(const QString& texto)
{
    QString r = texto;
    r.remove(QLatin1String("<![CDATA["));
    r.remove(QLatin1String("]]>"));
    return r;
}

QString RemoverPrefixos(const QString& xml, const QStringList& prefixos)
{
    if (xml.isEmpty() || prefixos.isEmpty()) return xml;
    QString r = xml;
    for (const QString& p : prefixos) {
        if (p.isEmpty()) continue;
        r.replace(QStringLiteral("<") + p, QStringLiteral("<"));
        r.replace(QStringLiteral("</") + p, QStringLiteral("</"));
    }
    return r;
}

QString RemoverPrefixosNamespace(const QString& xml)
{
    static const QStringList prefixos{QStringLiteral("ns1:"), QStringLiteral("ns2:"), QStringLiteral("ns3:"),
                                      QStringLiteral("ns4:"), QStringLiteral("ns5:"), QStringLiteral("tc:"),
                                      QStringLiteral("ii:"),  QStringLiteral("p1:"),  QStringLiteral("nfse:"),
                                      QStringLiteral("m:"),   QStringLiteral("s01:")};
    return RemoverPrefixos(xml, prefixos);
}

QString NormalizarTextoRetorno(const QString& texto)
{
    QString r = texto;
    r.remove(QLatin1Char('\n'));
    r.replace(QLatin1String("<br >"), QLatin1String(";"));
    r.replace(QLatin1String("<br>"), QLatin1String(";"));
    r.replace(QLatin1String("</br>"), QLatin1String(";"));
    for (const char* apagar : {"&#xD;", "&#xd;", "&amp;lt;", "&amp;gt;", "&#13;", "\t", "\r"})
        r.remove(QLatin1String(apagar));
    return r;
}

QString TextoBooleano(const QString& texto)
{
    return texto.toLower() == QLatin1String("true") ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace doda
