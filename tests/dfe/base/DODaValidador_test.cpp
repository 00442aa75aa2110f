#include "dfe/base/DODaValidador.h"

#include <gtest/gtest.h>

using namespace doda;

TEST(DODaValidador, CnpjAndCpf)
{
    const struct { const char* doc; bool valido; } cnpjs[] = {
        {"11.222.333/0001-81", true}, {"11222333000181", true}, {"11222333000182", false},
        {"1122233300018", false},     {"00000000000000", false}, {"", false},
        {"12ABC34501DE35", true}, // alphanumeric form: letters count as their code minus "0"
        {"12ABC34501DE36", false},
    };
    for (const auto& c : cnpjs)
        EXPECT_EQ(ValidarCNPJ(QString::fromLatin1(c.doc)).isEmpty(), c.valido) << c.doc;

    const struct { const char* doc; bool valido; } cpfs[] = {
        {"529.982.247-25", true}, {"12345678909", true}, {"52998224726", false},
        {"11111111111", false},   {"5299822472", false},  {"", false},
    };
    for (const auto& c : cpfs)
        EXPECT_EQ(ValidarCPF(QString::fromLatin1(c.doc)).isEmpty(), c.valido) << c.doc;

    EXPECT_TRUE(ValidarCNPJouCPF(QStringLiteral("529.982.247-25")).isEmpty());
    EXPECT_TRUE(ValidarCNPJouCPF(QStringLiteral("11222333000181")).isEmpty());
    EXPECT_FALSE(ValidarCNPJouCPF(QStringLiteral("12345")).isEmpty());
}

TEST(DODaValidador, StateRegistration)
{
    const struct { const char* ie; const char* uf; bool valida; } casos[] = {
        {"110.042.490.114", "SP", true}, {"110042490115", "SP", false}, {"110042491114", "SP", false},
        {"062.307.904/0081", "MG", true}, {"0623079040082", "MG", false},
        {"123.45678-50", "PR", true},     {"1234567851", "PR", false},
        {"ISENTO", "RJ", true},           {"ISENTO", "XX", false},
        {"78.045.302", "RJ", true},       {"78045303", "RJ", false},
        {"224/3658792", "RS", true},      {"2243658793", "RS", false},
        {"251.040.852", "SC", true},      {"251040853", "SC", false},
        {"07.300.001.001-09", "DF", true}, {"0730000100108", "DF", false},
        {"01.004.823/001-12", "AC", true}, {"0100482300113", "AC", false},
        {"082.560.67-6", "ES", true},     {"082560677", "ES", false},
        {"12.000.038-5", "MA", true},     {"13.000.038-5", "MA", false}, // prefix
        {"0321418-40", "PE", true},       {"032141841", "PE", false},
        {"0013000001-9", "MT", true},     {"130000019", "MT", true},   // MT pads to 11
        {"0000000062521-3", "RO", true},  {"00000000625214", "RO", false},
        {"24006628-1", "RR", true},       {"240066282", "RR", false},
        {"20.040.040-1", "RN", true},     {"240000048", "AL", true},
        {"", "SP", false},                {"12345", "BA", true}, // states without a digit rule: digits only
        {"12A45", "BA", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ValidarIE(QString::fromLatin1(c.ie), QString::fromLatin1(c.uf)).isEmpty(), c.valida)
            << c.ie << " " << c.uf;
}

TEST(DODaValidador, Gtin)
{
    const struct { const char* gtin; bool valido; } casos[] = {
        {"4006381333931", true}, {"9780306406157", true}, {"96385074", true}, {"4006381333932", false},
        {"400638133393", false}, {"40063813339", false},  {"400638133393A", false}, {"", false},
        {"14006381333938", true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ValidarGTIN(QString::fromLatin1(c.gtin)).isEmpty(), c.valido) << c.gtin;

    EXPECT_TRUE(ValidarPrefixoGTIN(QStringLiteral("7891000315507")).isEmpty());
    EXPECT_FALSE(ValidarPrefixoGTIN(QStringLiteral("2001234567893")).isEmpty()); // internal numbering
    EXPECT_FALSE(ValidarPrefixoGTIN(QStringLiteral("0401234567893")).isEmpty());
    EXPECT_FALSE(ValidarPrefixoGTIN(QStringLiteral("20123454")).isEmpty());
}
