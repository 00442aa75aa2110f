#include "platform/base/Cnpj.h"

#include <initializer_list>

namespace platform {

namespace {

int Valor(QChar c)
{
    return c.toUpper().unicode() - u'0';
}

// Sum of value x weight over the text, weights given left to right; 0 when r < 2, else 11 - r.
int DigitoMod11(const QString& texto, std::initializer_list<int> pesos)
{
    int soma = 0;
    qsizetype i = 0;
    for (const int peso : pesos)
        soma += Valor(texto.at(i++)) * peso;
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

} // namespace

QString CnpjReason(const QString& documento)
{
    QString d;
    for (QChar c : documento.trimmed())
        if (c.isLetterOrNumber())
            d += c.toUpper();
    if (d.isEmpty())
        return QStringLiteral("CNPJ não informado");
    if (d.size() != 14)
        return QStringLiteral("CNPJ deve ter 14 caracteres. (%1)").arg(documento);
    for (qsizetype i = 0; i < 14; ++i) {
        const QChar c = d.at(i);
        const bool digito = c >= u'0' && c <= u'9';
        if (!digito && (i >= 12 || c < u'A' || c > u'Z'))
            return QStringLiteral("CNPJ com caracteres inválidos. (%1)").arg(documento);
    }
    if (d.count(d.at(0)) == d.size())
        return QStringLiteral("CNPJ inválido. (%1)").arg(documento);
    const int dv1 = DigitoMod11(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    const int dv2 = DigitoMod11(d.left(12) + QString::number(dv1), {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    if (Valor(d.at(12)) != dv1 || Valor(d.at(13)) != dv2)
        return QStringLiteral("CNPJ inválido. Dígito verificador incorreto. (%1)").arg(documento);
    return {};
}

} // namespace platform
