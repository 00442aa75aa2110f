#include "doda/sped/efd/DODaEFDValidacao.h"

#include "doda/common/DODaValidador.h"
#include "doda/sped/efd/DODaEFDTabelaMunicipios.h"

#include <QStringList>

#include <array>

namespace doda {

namespace {

QString OnlyDigits(const QString& text)
{
    QString out;
    for (QChar c : text) {
        if (c.isDigit() && c.unicode() < 128)
            out += c;
        else if (c != u'.' && c != u'-' && c != u'/' && c != u' ')
            return QString(); // foreign characters: not a document number
    }
    return out;
}

struct FaixaCEP {
    const char* uf;
    int de;
    int ate; // first five digits, inclusive
};

constexpr std::array<FaixaCEP, 29> FaixasCEP{{
    {"SP", 1000, 19999}, {"RJ", 20000, 28999}, {"ES", 29000, 29999}, {"MG", 30000, 39999},
    {"BA", 40000, 48999}, {"SE", 49000, 49999}, {"PE", 50000, 56999}, {"AL", 57000, 57999},
    {"PB", 58000, 58999}, {"RN", 59000, 59999}, {"CE", 60000, 63999}, {"PI", 64000, 64999},
    {"MA", 65000, 65999}, {"PA", 66000, 68899}, {"AP", 68900, 68999}, {"AM", 69000, 69299},
    {"RR", 69300, 69399}, {"AM", 69400, 69899}, {"AC", 69900, 69999}, {"DF", 70000, 72799},
    {"GO", 72800, 72999}, {"DF", 73000, 73699}, {"GO", 73700, 76799}, {"RO", 76800, 76999},
    {"TO", 77000, 77999}, {"MT", 78000, 78899}, {"MS", 79000, 79999}, {"PR", 80000, 87999},
    {"SC", 88000, 89999},
}};

const QStringList& UFs()
{
    static const QStringList list = {
        QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AP"), QStringLiteral("AM"), QStringLiteral("BA"),
        QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("GO"), QStringLiteral("MA"),
        QStringLiteral("MT"), QStringLiteral("MS"), QStringLiteral("MG"), QStringLiteral("PA"), QStringLiteral("PB"),
        QStringLiteral("PR"), QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("RJ"), QStringLiteral("RN"),
        QStringLiteral("RS"), QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("SC"), QStringLiteral("SP"),
        QStringLiteral("SE"), QStringLiteral("TO")};
    return list;
}

QString ValidarUF(const QString& uf)
{
    return UFs().contains(uf) ? QString() : QStringLiteral("UF inválida");
}

QString ValidarCEP(const QString& cep, const QString& uf)
{
    const QString d = OnlyDigits(cep);
    if (d.size() != 8 || d == QLatin1String("00000000"))
        return QStringLiteral("CEP inválido");
    if (uf.isEmpty())
        return QString();
    const int prefixo = d.left(5).toInt();
    if (uf == QLatin1String("RS"))
        return prefixo >= 90000 ? QString() : QStringLiteral("CEP fora da faixa da UF");
    for (const FaixaCEP& f : FaixasCEP)
        if (uf == QLatin1String(f.uf) && prefixo >= f.de && prefixo <= f.ate)
            return QString();
    return QStringLiteral("CEP fora da faixa da UF");
}

} // namespace

bool UFValida(const QString& UF)
{
    return ValidarUF(UF).isEmpty();
}

bool CEPValido(const QString& CEP, const QString& UF)
{
    return ValidarCEP(CEP, UF).isEmpty();
}

namespace DODaEFDValidacao {

bool CNPJValido(const QString& CNPJ)
{
    return CNPJ.isEmpty() || doda::ValidarCNPJ(CNPJ).isEmpty();
}

bool CPFValido(const QString& CPF)
{
    return CPF.isEmpty() || doda::ValidarCPF(CPF).isEmpty();
}

bool IEValida(const QString& IE, const QString& UF)
{
    return doda::ValidarIE(IE, UF).isEmpty();
}

} // namespace DODaEFDValidacao

bool MunicipioValido(std::int32_t Codigo)
{
    return MunicipioNaTabela(Codigo);
}

bool ClasseConsumoValida(const QString& Modelo, const QString& Classe)
{
    static const QStringList classes0628 = {
        QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"),
        QStringLiteral("05"), QStringLiteral("06"), QStringLiteral("07"), QStringLiteral("08")};
    static const QStringList classes29 = {
        QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"),
        QStringLiteral("05"), QStringLiteral("06"), QStringLiteral("07"), QStringLiteral("20"), QStringLiteral("21"),
        QStringLiteral("22"), QStringLiteral("23"), QStringLiteral("24"), QStringLiteral("25"), QStringLiteral("26"),
        QStringLiteral("27"), QStringLiteral("80"), QStringLiteral("90"), QStringLiteral("91"), QStringLiteral("92"),
        QStringLiteral("93"), QStringLiteral("94"), QStringLiteral("95"), QStringLiteral("96"), QStringLiteral("97"),
        QStringLiteral("99")};
    if (Modelo == QLatin1String("06") || Modelo == QLatin1String("28"))
        return classes0628.contains(Classe);
    if (Modelo == QLatin1String("29"))
        return classes29.contains(Classe);
    return true;
}

bool GeneroValido(const QString& Genero)
{
    return Genero.size() == 2 && Genero.at(0).unicode() >= u'0' && Genero.at(0).unicode() <= u'9'
        && Genero.at(1).unicode() >= u'0' && Genero.at(1).unicode() <= u'9';
}

QString ZerosEsquerda(const QString& Value, int Size)
{
    const qsizetype count = Size - Value.size();
    return count > 0 ? QString(count, u'0') + Value : Value;
}

} // namespace doda
