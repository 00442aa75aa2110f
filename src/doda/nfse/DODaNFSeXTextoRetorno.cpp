#include "doda/nfse/DODaNFSeXTextoRetorno.h"

#include "doda/dfe/base/DODaXmlBase.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <cstring>

namespace doda {

namespace {

bool TextoRetornoIgual(const QChar* p, qsizetype n, const char* nome)
{
    for (qsizetype i = 0; i < n; ++i)
        if (nome[i] == 0 || p[i].unicode() != static_cast<uchar>(nome[i]))
            return false;
    return nome[n] == 0;
}

// The character of a reference between "&" and ";" (its name at p, n characters), as the DFe base
// decodes it: one or two UTF-16 units written at saida, their count returned; 0 when it knows none.
int TextoRetornoReferencia(const QChar* p, qsizetype n, QChar* saida)
{
    const auto um = [&](char16_t c) {
        saida[0] = QChar(c);
        return 1;
    };
    if (TextoRetornoIgual(p, n, "amp"))
        return um(u'&');
    if (TextoRetornoIgual(p, n, "lt"))
        return um(u'<');
    if (TextoRetornoIgual(p, n, "gt"))
        return um(u'>');
    if (TextoRetornoIgual(p, n, "quot"))
        return um(u'"');
    if (TextoRetornoIgual(p, n, "apos"))
        return um(u'\'');
    if (n == 0 || p[0] != u'#')
        return 0;
    const QStringView nome(p, n);
    bool ok = false;
    const uint code = (n > 1 && (p[1] == u'x' || p[1] == u'X')) ? nome.mid(2).toUInt(&ok, 16) : nome.mid(1).toUInt(&ok, 10);
    if (!ok || code == 0 || code > 0x10FFFF)
        return 0;
    const char32_t cp = code;
    const QString t = QString::fromUcs4(&cp, 1);
    for (qsizetype i = 0; i < t.size(); ++i)
        saida[i] = t.at(i);
    return static_cast<int>(t.size());
}

// Moves [inicio, fim) down to saida (the ranges may overlap); the end of what was written.
QChar* TextoRetornoMover(const QChar* inicio, const QChar* fim, QChar* saida)
{
    if (fim > inicio && saida != inicio)
        std::memmove(static_cast<void*>(saida), inicio, static_cast<size_t>(fim - inicio) * sizeof(QChar));
    return saida + (fim - inicio);
}

bool TextoRetornoComeca(QStringView texto, qsizetype i, QStringView inicio)
{
    if (texto.size() - i < inicio.size())
        return false;
    for (qsizetype k = 0; k < inicio.size(); ++k)
        if (texto[i + k] != inicio[k])
            return false;
    return true;
}

} // namespace

QString TextoRetornoDecodificado(QString texto)
{
    qsizetype i = texto.indexOf(u'&');
    if (i < 0)
        return texto;
    // In place: a reference never gives more units than it takes, so what is written never
    // reaches what is still to be read.
    const qsizetype n = texto.size();
    QChar* t = texto.data();
    QChar* saida = t + i;
    qsizetype copiado = i;
    while (i >= 0) {
        // The first ";" after it, if it lies within ten characters (the base looks no further).
        qsizetype fim = -1;
        const qsizetype limite = std::min(i + 10, n - 1);
        for (qsizetype j = i + 1; j <= limite; ++j) {
            if (t[j] == u';') {
                fim = j;
                break;
            }
        }
        if (fim > i + 1) {
            QChar dec[2];
            const int k = TextoRetornoReferencia(t + i + 1, fim - i - 1, dec);
            if (k > 0) {
                saida = TextoRetornoMover(t + copiado, t + i, saida);
                saida = std::copy(dec, dec + k, saida);
                copiado = fim + 1;
                i = texto.indexOf(u'&', copiado);
                continue;
            }
        }
        i = texto.indexOf(u'&', i + 1);
    }
    saida = TextoRetornoMover(t + copiado, t + n, saida);
    texto.truncate(saida - t);
    return texto;
}

QString TextoRetornoSemEspacosEntreTags(QString xml)
{
    // In place: only removes.
    QChar* t = xml.data();
    QChar* saida = t;
    qsizetype brancos = 0; // blanks seen and not yet written
    QChar anterior;        // last character written (line breaks do not count)
    for (const QChar* c = t; c != t + xml.size(); ++c) {
        if (*c == u'\r' || *c == u'\n')
            continue;
        if (*c == u' ') {
            ++brancos;
            continue;
        }
        if (brancos > 0) {
            if (*c != u'<' && anterior != u'>')
                saida = std::fill_n(saida, brancos, QChar(u' '));
            brancos = 0;
        }
        anterior = *c;
        *saida++ = anterior;
    }
    if (brancos > 0 && anterior != u'>')
        saida = std::fill_n(saida, brancos, QChar(u' '));
    xml.truncate(saida - t);
    return xml;
}

QString TextoRetornoSemPrefixos(QString xml)
{
    // The prefixes in the order the base removes them: each removal of "<p" and then "</p" runs
    // over the whole text before the next prefix, so after one prefix only later ones can follow.
    static const std::array<QStringView, 11> prefixos{u"ns1:", u"ns2:", u"ns3:", u"ns4:", u"ns5:", u"tc:",
                                                      u"ii:",  u"p1:",  u"nfse:", u"m:",  u"s01:"};
    qsizetype i = xml.indexOf(u'<');
    if (i < 0)
        return xml;
    // In place: only removes.
    QChar* origem = xml.data();
    const QStringView t(origem, xml.size());
    QChar* saida = origem + i;
    qsizetype copiado = i;
    while (i >= 0) {
        saida = TextoRetornoMover(origem + copiado, origem + i + 1, saida);
        qsizetype c = i + 1;
        // Only a name that begins like one of the prefixes needs the comparisons.
        const qsizetype nome = c < t.size() && t.at(c) == u'/' ? c + 1 : c;
        const QChar primeiro = nome < t.size() ? t.at(nome) : QChar();
        if (primeiro == u'n' || primeiro == u't' || primeiro == u'i' || primeiro == u'p' || primeiro == u'm' ||
            primeiro == u's') {
            bool barra = false;
            for (QStringView p : prefixos) {
                if (!barra && TextoRetornoComeca(t, c, p))
                    c += p.size();
                if (!barra && c < t.size() && t.at(c) == u'/') {
                    *saida++ = u'/';
                    ++c;
                    barra = true;
                }
                if (barra && TextoRetornoComeca(t, c, p))
                    c += p.size();
            }
        }
        copiado = c;
        i = xml.indexOf(u'<', c);
    }
    saida = TextoRetornoMover(origem + copiado, origem + xml.size(), saida);
    xml.truncate(saida - origem);
    return xml;
}

QString TextoRetornoNormalizado(const QString& texto)
{
    // What the step changes: line breaks, tabs, "<br" forms and references beginning "&#" or "&amp;".
    const QStringView t(texto);
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c == u'\n' || c == u'\r' || c == u'\t' ||
            (c == u'<' && (TextoRetornoComeca(t, i + 1, u"br") || TextoRetornoComeca(t, i + 1, u"/br"))) ||
            (c == u'&' && (TextoRetornoComeca(t, i + 1, u"#") || TextoRetornoComeca(t, i + 1, u"amp;"))))
            return NormalizarTextoRetorno(texto);
    }
    return texto;
}

} // namespace doda
