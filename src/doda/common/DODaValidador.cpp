#include "doda/common/DODaValidador.h"

#include "platform/base/Cnpj.h"

#include <vector>

namespace doda {

namespace {

int Valor(QChar c)
{
    return c.toUpper().unicode() - u'0';
}

// Sum of value x weight over the text, weights given left to right.
int SomaPesos(const QString& texto, const std::vector<int>& pesos)
{
    int soma = 0;
    for (size_t i = 0; i < pesos.size() && qsizetype(i) < texto.size(); ++i)
        soma += Valor(texto.at(qsizetype(i))) * pesos[i];
    return soma;
}

// 0 when r < 2, else 11 - r (the usual rule of the registration numbers).
int DigitoMod11(int soma)
{
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

bool TodosIguais(const QString& t)
{
    for (QChar c : t)
        if (c != t.at(0))
            return false;
    return true;
}

QString SemPontuacao(const QString& t)
{
    QString r;
    for (QChar c : t.trimmed())
        if (c.isLetterOrNumber())
            r += c.toUpper();
    return r;
}

bool SoDigitos(const QString& t)
{
    if (t.isEmpty())
        return false;
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

QString ValidarCNPJ(const QString& documento)
{
    return platform::CnpjReason(documento);
}

QString ValidarCPF(const QString& documento)
{
    const QString d = SemPontuacao(documento);
    if (d.isEmpty())
        return QStringLiteral("CPF não informado");
    if (d.size() != 11 || !SoDigitos(d))
        return QStringLiteral("CPF deve ter 11 dígitos. (%1)").arg(documento);
    if (TodosIguais(d))
        return QStringLiteral("CPF inválido. (%1)").arg(documento);
    const int dv1 = DigitoMod11(SomaPesos(d, {10, 9, 8, 7, 6, 5, 4, 3, 2}));
    const int dv2 = DigitoMod11(SomaPesos(d.left(9) + QString::number(dv1), {11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
    if (Valor(d.at(9)) != dv1 || Valor(d.at(10)) != dv2)
        return QStringLiteral("CPF inválido. Dígito verificador incorreto. (%1)").arg(documento);
    return {};
}

QString ValidarCNPJouCPF(const QString& documento)
{
    const QString d = SemPontuacao(documento);
    if (d.size() == 11 && SoDigitos(d))
        return ValidarCPF(documento);
    return ValidarCNPJ(documento);
}

namespace {

// Rule of one state: true when the number passes.
using TRegraIE = bool (*)(const QString& d);

bool IE_SP(const QString& d)
{
    if (d.startsWith(u'P')) { // rural producer: P + 8 digits + check digit + 3 digits
        const QString n = d.mid(1);
        if (n.size() != 12 || !SoDigitos(n))
            return false;
        const int dv = SomaPesos(n, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10;
        return Valor(n.at(8)) == dv;
    }
    if (d.size() != 12 || !SoDigitos(d))
        return false;
    const int dv1 = SomaPesos(d, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10;
    const int dv2 = SomaPesos(d, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}) % 11 % 10;
    return Valor(d.at(8)) == dv1 && Valor(d.at(11)) == dv2;
}

bool IE_MG(const QString& d)
{
    if (d.size() != 13 || !SoDigitos(d))
        return false;
    // First digit: a "0" after the municipality code, weights 1 and 2 alternating, digits of
    // the products summed; the digit completes the next multiple of ten.
    const QString base = d.left(3) + u'0' + d.mid(3, 8);
    int soma = 0;
    for (qsizetype i = 0; i < base.size(); ++i) {
        const int p = Valor(base.at(i)) * (i % 2 == 0 ? 1 : 2);
        soma += p / 10 + p % 10;
    }
    const int dv1 = (10 - soma % 10) % 10;
    const int dv2 = DigitoMod11(SomaPesos(d.left(11) + QString::number(dv1), {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
    return Valor(d.at(11)) == dv1 && Valor(d.at(12)) == dv2;
}

bool IE_RJ(const QString& d)
{
    if (d.size() != 8 || !SoDigitos(d))
        return false;
    return Valor(d.at(7)) == DigitoMod11(SomaPesos(d, {2, 7, 6, 5, 4, 3, 2}));
}

bool IE_PR(const QString& d)
{
    if (d.size() != 10 || !SoDigitos(d))
        return false;
    const int dv1 = DigitoMod11(SomaPesos(d, {3, 2, 7, 6, 5, 4, 3, 2}));
    const int dv2 = DigitoMod11(SomaPesos(d.left(8) + QString::number(dv1), {4, 3, 2, 7, 6, 5, 4, 3, 2}));
    return Valor(d.at(8)) == dv1 && Valor(d.at(9)) == dv2;
}

bool IE_RS(const QString& d)
{
    if (d.size() != 10 || !SoDigitos(d))
        return false;
    return Valor(d.at(9)) == DigitoMod11(SomaPesos(d, {2, 9, 8, 7, 6, 5, 4, 3, 2}));
}

bool IE_SC(const QString& d)
{
    if (d.size() != 9 || !SoDigitos(d))
        return false;
    return Valor(d.at(8)) == DigitoMod11(SomaPesos(d, {9, 8, 7, 6, 5, 4, 3, 2}));
}

// DF (starting 07) and AC (starting 01): 13 digits, two check digits.
bool IE_13Digitos(const QString& d, const QString& inicio)
{
    if (d.size() != 13 || !SoDigitos(d) || !d.startsWith(inicio))
        return false;
    const int dv1 = DigitoMod11(SomaPesos(d, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    const int dv2 = DigitoMod11(SomaPesos(d.left(11) + QString::number(dv1), {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    return Valor(d.at(11)) == dv1 && Valor(d.at(12)) == dv2;
}

bool IE_DF(const QString& d) { return IE_13Digitos(d, QStringLiteral("07")); }
bool IE_AC(const QString& d) { return IE_13Digitos(d, QStringLiteral("01")); }

// 9 digits, weights 9 to 2 (ES, PB, CE, PI, SE, TO, MS and, with their prefixes, MA, PA, AL).
bool IE_Nove(const QString& d, const QString& inicio = QString())
{
    if (d.size() != 9 || !SoDigitos(d) || !d.startsWith(inicio))
        return false;
    return Valor(d.at(8)) == DigitoMod11(SomaPesos(d, {9, 8, 7, 6, 5, 4, 3, 2}));
}

bool IE_ES(const QString& d) { return IE_Nove(d); }
bool IE_PB(const QString& d) { return IE_Nove(d); }
bool IE_CE(const QString& d) { return IE_Nove(d); }
bool IE_PI(const QString& d) { return IE_Nove(d); }
bool IE_SE(const QString& d) { return IE_Nove(d); }
bool IE_MA(const QString& d) { return IE_Nove(d, QStringLiteral("12")); }
bool IE_PA(const QString& d) { return IE_Nove(d, QStringLiteral("15")); }
bool IE_AL(const QString& d) { return IE_Nove(d, QStringLiteral("24")); }

bool IE_RN(const QString& d)
{
    if (!SoDigitos(d) || !d.startsWith(QStringLiteral("20")))
        return false;
    if (d.size() == 9)
        return IE_Nove(d);
    if (d.size() == 10)
        return Valor(d.at(9)) == DigitoMod11(SomaPesos(d, {10, 9, 8, 7, 6, 5, 4, 3, 2}));
    return false;
}

bool IE_MT(const QString& d)
{
    if (!SoDigitos(d) || d.size() > 11)
        return false;
    const QString n = QString(11 - d.size(), u'0') + d;
    return Valor(n.at(10)) == DigitoMod11(SomaPesos(n, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
}

bool IE_PE(const QString& d)
{
    if (!SoDigitos(d))
        return false;
    if (d.size() == 14) { // the older form: one check digit, 11 - r, less 10 when above 9
        int dv = 11 - SomaPesos(d, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
        if (dv > 9)
            dv -= 10;
        return Valor(d.at(13)) == dv;
    }
    if (d.size() != 9)
        return false;
    const int dv1 = DigitoMod11(SomaPesos(d, {8, 7, 6, 5, 4, 3, 2}));
    const int dv2 = DigitoMod11(SomaPesos(d.left(7) + QString::number(dv1), {9, 8, 7, 6, 5, 4, 3, 2}));
    return Valor(d.at(7)) == dv1 && Valor(d.at(8)) == dv2;
}

bool IE_RO(const QString& d)
{
    if (!SoDigitos(d))
        return false;
    int dv = 0;
    if (d.size() == 14)
        dv = 11 - SomaPesos(d, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    else if (d.size() == 9) // before 2000: municipality (3) + company (5) + digit, over the company only
        dv = 11 - SomaPesos(d.mid(3), {6, 5, 4, 3, 2}) % 11;
    else
        return false;
    if (dv > 9)
        dv -= 10;
    return Valor(d.at(d.size() - 1)) == dv;
}

bool IE_TO(const QString& d)
{
    if (d.size() != 11)
        return IE_Nove(d);
    // The older form: the 3rd and 4th digits give the kind of company (01, 02, 03 or 99) and stay
    // out of the sum.
    if (!SoDigitos(d))
        return false;
    const QString tipo = d.mid(2, 2);
    if (tipo != u"01" && tipo != u"02" && tipo != u"03" && tipo != u"99")
        return false;
    return Valor(d.at(10)) == DigitoMod11(SomaPesos(d.left(2) + d.mid(4, 6), {9, 8, 7, 6, 5, 4, 3, 2}));
}

bool IE_AM(const QString& d)
{
    if (d.size() != 9 || !SoDigitos(d))
        return false;
    const int soma = SomaPesos(d, {9, 8, 7, 6, 5, 4, 3, 2});
    // A sum below 11 gives 11 - sum (no single digit when the sum is 0).
    const int dv = soma < 11 ? 11 - soma : DigitoMod11(soma);
    return Valor(d.at(8)) == dv;
}

bool IE_AP(const QString& d)
{
    if (d.size() != 9 || !SoDigitos(d) || !d.startsWith(QStringLiteral("03")))
        return false;
    // The number without its digit decides the constant added to the sum (p) and the digit
    // given when 11 - r is 11 (d).
    const int numero = d.left(8).toInt();
    int p = 0;
    int dvOnze = 0;
    if (numero >= 3000001 && numero <= 3017000) {
        p = 5;
    } else if (numero >= 3017001 && numero <= 3019022) {
        p = 9;
        dvOnze = 1;
    }
    int dv = 11 - (p + SomaPesos(d, {9, 8, 7, 6, 5, 4, 3, 2})) % 11;
    if (dv == 10)
        dv = 0;
    else if (dv == 11)
        dv = dvOnze;
    return Valor(d.at(8)) == dv;
}

bool IE_BA(const QString& d)
{
    if ((d.size() != 8 && d.size() != 9) || !SoDigitos(d))
        return false;
    // 6 (or 7) digits and two check digits, the last one worked out first. The first digit (the
    // second one in the 9-digit form) chooses modulo 10 (0-5, 8) or modulo 11 (6, 7, 9).
    const qsizetype base = d.size() - 2;
    const QChar chave = d.at(d.size() == 8 ? 0 : 1);
    const bool modulo10 = chave != u'6' && chave != u'7' && chave != u'9';
    const auto digito = [modulo10](int soma) {
        if (modulo10)
            return soma % 10 == 0 ? 0 : 10 - soma % 10;
        return DigitoMod11(soma);
    };
    const auto pesos = [](qsizetype n) { // n, n - 1, ..., 2
        std::vector<int> p;
        for (int w = int(n); w >= 2; --w)
            p.push_back(w);
        return p;
    };
    const int dv2 = digito(SomaPesos(d.left(base), pesos(base + 1)));
    const int dv1 = digito(SomaPesos(d.left(base) + QString::number(dv2), pesos(base + 2)));
    return Valor(d.at(base)) == dv1 && Valor(d.at(base + 1)) == dv2;
}

bool IE_GO(const QString& d)
{
    if (d.size() != 9 || !SoDigitos(d))
        return false;
    const int r = SomaPesos(d, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    const int numero = d.left(8).toInt();
    int dv = 11 - r;
    if (r == 0)
        dv = 0;
    else if (r == 1)
        dv = numero >= 10103105 && numero <= 10119997 ? 1 : 0;
    // 11.094.402 was issued with either digit.
    if (numero == 11094402)
        return d.at(8) == u'0' || d.at(8) == u'1';
    return Valor(d.at(8)) == dv;
}

bool IE_MS(const QString& d) { return IE_Nove(d); }

bool IE_RR(const QString& d)
{
    if (d.size() != 9 || !SoDigitos(d) || !d.startsWith(QStringLiteral("24")))
        return false;
    return Valor(d.at(8)) == SomaPesos(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 9;
}

struct TRegraUF {
    const char* uf;
    TRegraIE regra;
};

constexpr TRegraUF kRegrasIE[] = {
    {"AC", IE_AC}, {"AL", IE_AL}, {"AM", IE_AM}, {"AP", IE_AP}, {"BA", IE_BA}, {"CE", IE_CE},
    {"DF", IE_DF}, {"ES", IE_ES}, {"GO", IE_GO}, {"MA", IE_MA}, {"MG", IE_MG}, {"MS", IE_MS},
    {"MT", IE_MT}, {"PA", IE_PA}, {"PB", IE_PB}, {"PE", IE_PE}, {"PI", IE_PI}, {"PR", IE_PR},
    {"RJ", IE_RJ}, {"RN", IE_RN}, {"RO", IE_RO}, {"RR", IE_RR}, {"RS", IE_RS}, {"SC", IE_SC},
    {"SE", IE_SE}, {"SP", IE_SP}, {"TO", IE_TO},
};

} // namespace

QString ValidarIE(const QString& ie, const QString& uf)
{
    const QString sigla = uf.trimmed().toUpper();
    const TRegraUF* regra = nullptr;
    for (const auto& r : kRegrasIE)
        if (sigla == QLatin1String(r.uf))
            regra = &r;
    if (!regra)
        return QStringLiteral("UF inválida: %1").arg(uf);
    const QString d = SemPontuacao(ie);
    if (d.isEmpty())
        return QStringLiteral("Inscrição Estadual não informada");
    if (d == u"ISENTO")
        return {};
    if (!regra->regra(d))
        return QStringLiteral("Inscrição Estadual inválida para %1. (%2)").arg(sigla, ie);
    return {};
}

QString ValidarGTIN(const QString& gtin)
{
    const QString g = gtin.trimmed();
    if (!SoDigitos(g))
        return QStringLiteral("GTIN deve conter apenas dígitos. (%1)").arg(gtin);
    if (g.size() != 8 && g.size() != 12 && g.size() != 13 && g.size() != 14)
        return QStringLiteral("GTIN deve ter 8, 12, 13 ou 14 dígitos. (%1)").arg(gtin);
    int soma = 0;
    // Weights 3, 1, 3... from the digit just left of the check digit.
    for (qsizetype i = g.size() - 2, n = 0; i >= 0; --i, ++n)
        soma += Valor(g.at(i)) * (n % 2 == 0 ? 3 : 1);
    const int dv = (10 - soma % 10) % 10;
    if (Valor(g.at(g.size() - 1)) != dv)
        return QStringLiteral("GTIN inválido. Dígito verificador incorreto. (%1)").arg(gtin);
    return {};
}

QString ValidarPrefixoGTIN(const QString& gtin)
{
    const QString g = gtin.trimmed();
    if (!SoDigitos(g) || (g.size() != 8 && g.size() != 12 && g.size() != 13 && g.size() != 14))
        return QStringLiteral("GTIN inválido. (%1)").arg(gtin);
    if (g.size() == 8) {
        // GTIN-8 numbers starting with 0 or 2 are for internal use.
        if (g.at(0) == u'0' || g.at(0) == u'2')
            return QStringLiteral("Prefixo do GTIN inválido. (%1)").arg(gtin);
        return {};
    }
    // The GS1 prefix: the first three digits of the GTIN-13 form.
    QString g13 = g;
    if (g.size() == 14)
        g13 = g.mid(1);
    else if (g.size() == 12)
        g13 = u'0' + g;
    const int prefixo = g13.left(3).toInt();
    const bool restrito = (prefixo >= 20 && prefixo <= 29) || (prefixo >= 40 && prefixo <= 49)
                          || (prefixo >= 200 && prefixo <= 299) || (prefixo >= 980 && prefixo <= 999);
    if (restrito)
        return QStringLiteral("Prefixo do GTIN inválido. (%1)").arg(gtin);
    return {};
}

} // namespace doda
