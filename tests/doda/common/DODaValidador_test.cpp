#include "doda/common/DODaValidador.h"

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
        {"", "SP", false},                {"12345", "BA", false}, // every state has its digit rule
        {"12A45", "BA", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ValidarIE(QString::fromLatin1(c.ie), QString::fromLatin1(c.uf)).isEmpty(), c.valida)
            << c.ie << " " << c.uf;
}

// The digits below are worked out by hand; "w" lists the weights from the left.
TEST(DODaValidador, StateRegistrationDigitRules)
{
    const struct { const char* ie; const char* uf; bool valida; } casos[] = {
        // AM, w 9..2: 0*9+4*8+1*7+5*6+5*5+1*4+9*3+0*2 = 125, 125 % 11 = 4, 11 - 4 = 7.
        {"04.155.190-7", "AM", true}, {"041551908", "AM", false},
        // AM, a sum below 11 gives 11 - sum: 1*2 = 2, 11 - 2 = 9; all zeros (11) has no digit.
        {"000000019", "AM", true},    {"000000010", "AM", false}, {"000000000", "AM", false},
        // AP 03012345 (03000001..03017000: p = 5): 5 + 0+24+0+6+10+12+12+10 = 79, 79 % 11 = 2, 11 - 2 = 9.
        {"03.012.345-9", "AP", true}, {"030123458", "AP", false},
        // AP 03017007 (03017001..03019022: p = 9, d = 1): 9 + 0+24+0+6+35+0+0+14 = 88, 88 % 11 = 0,
        // 11 - 0 = 11 gives d.
        {"030170071", "AP", true},    {"030170070", "AP", false},
        {"130123459", "AP", false}, // must start with 03
        // BA 123456, first digit 1: modulo 10. Last digit, w 7..2: 7+12+15+16+15+12 = 77 -> 10 - 7 = 3;
        // then 1234563, w 8..2: 8+14+18+20+20+18+6 = 104 -> 10 - 4 = 6.
        {"123456-63", "BA", true},    {"12345664", "BA", false},
        // BA 612345, first digit 6: modulo 11. Last: 42+6+10+12+12+10 = 92, 92 % 11 = 4 -> 7;
        // then 6123457, w 8..2: 48+7+12+15+16+15+14 = 127, 127 % 11 = 6 -> 5.
        {"612345-57", "BA", true},    {"61234575", "BA", false},
        // BA 1000003 (9 digits, second digit 0: modulo 10). Last, w 8..2: 8+6 = 14 -> 6;
        // then 10000036, w 9..2: 9+9+12 = 30 -> 0.
        {"1000003-06", "BA", true},   {"100000307", "BA", false},
        // BA 0700000 (second digit 7: modulo 11). Last: 7*7 = 49, 49 % 11 = 5 -> 6;
        // then 07000006, w 9..2: 7*8+6*2 = 68, 68 % 11 = 2 -> 9.
        {"0700000-96", "BA", true},   {"070000069", "BA", false},
        // GO, w 9..2: 9+0+63+48+35+24+15+8 = 202, 202 % 11 = 4, 11 - 4 = 7.
        {"10.987.654-7", "GO", true}, {"109876548", "GO", false},
        // GO, remainder 1: digit 1 within 10103105..10119997 (9+7+15+4+10 = 45, 45 % 11 = 1), else 0
        // (10120003: 9+7+12+6 = 34, 34 % 11 = 1).
        {"101031051", "GO", true},    {"101031050", "GO", false},
        {"101200030", "GO", true},    {"101200031", "GO", false},
        {"110944020", "GO", true},    {"110944021", "GO", true}, // issued with either digit
        // MS, w 9..2: 18+64+21+6+10+12+12+10 = 153, 153 % 11 = 10, 11 - 10 = 1.
        {"28.312.345-1", "MS", true}, {"283123452", "MS", false},
        // PE, 14 digits, w 5,4,3,2,1,9,8,7,6,5,4,3,2: 5+32+3+0+0+9+0+0+0+0+0+0+8 = 57,
        // 57 % 11 = 2, 11 - 2 = 9.
        {"18.1.001.0000004-9", "PE", true}, {"18100100000048", "PE", false},
        // RO before 2000: 101 (municipality) 62521 (company), w 6..2 over the company:
        // 36+10+20+6+2 = 74, 74 % 11 = 8, 11 - 8 = 3.
        {"101.62521-3", "RO", true},  {"101625214", "RO", false},
        // TO, 11 digits: 29 01 0227836, the "01" stays out; 2,9,0,2,2,7,8,3 w 9..2:
        // 18+72+0+12+10+28+24+6 = 170, 170 % 11 = 5, 11 - 5 = 6.
        {"29.01.022783-6", "TO", true}, {"29010227837", "TO", false},
        {"29040227836", "TO", false}, // 04 is no kind of company
        // TO, the current 9 digits, w 9..2: 18+72+0+6+0+8+6+14 = 124, 124 % 11 = 3, 11 - 3 = 8.
        {"29.010.227-8", "TO", true}, {"290102279", "TO", false},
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
