#include "doda/common/DODaUtil.h"

#include <gtest/gtest.h>

using namespace doda;

namespace {
QString U(const char* s) { return QString::fromUtf8(s); }
} // namespace

TEST(DODaUtil, FiltersKeepOnlyAsciiDigitsAndLetters)
{
    struct Case {
        const char* text;
        const char* numbers;
        const char* alphaNum;
    };
    const Case cases[] = {
        {"11.222.333/0001-81", "11222333000181", "11222333000181"},
        {"12.ABC.345/01de-35", "1234501" "35", "12ABC34501de35"},
        {"Ação nº 5", "5", "Aon5"},          // accented letters and ordinals are not ASCII letters
        {"١٢٣ １２３ ²", "", ""},              // Arabic-Indic, full-width and superscript digits
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OnlyNumber(U(c.text)), U(c.numbers)) << c.text;
        EXPECT_EQ(OnlyAlphaNum(U(c.text)), U(c.alphaNum)) << c.text;
        EXPECT_EQ(OnlyCPFCNPJAlphaNum(U(c.text)), U(c.alphaNum).toUpper()) << c.text;
    }
}

TEST(DODaUtil, TiraAcentosMakesLatinLettersPlainAndKeepsTheRest)
{
    struct Case {
        QString text, expected;
    };
    const Case cases[] = {
        {U("Conceição São João ÀÉÎÕÜ àéîõü Ññ Çç"), U("Conceicao Sao Joao AEIOU aeiou Nn Cc")},
        {U("Nguyễn Đức"), U("Nguyen Đuc")}, // Đ is a letter of its own, not an accented D
        {U("a\u0301gua e\u0303"), U("agua e")}, // accents written as combining marks
        {U("ß Ø æ € ª × ½"), U("ß Ø æ € ª × ½")},
        {U("й ά が"), U("й ά が")}, // other scripts keep their marks: they are letters of their own
        {U("plain ASCII ~^`´"), U("plain ASCII ~^`´")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TiraAcentos(c.text), c.expected) << c.text.toStdString();
}

TEST(DODaUtil, PaddingCutsLongTextsFromTheLeft)
{
    EXPECT_EQ(PadLeft(QStringLiteral("12"), 5, u'0'), QStringLiteral("00012"));
    EXPECT_EQ(PadLeft(QStringLiteral("123456"), 4, u'0'), QStringLiteral("1234"));
    EXPECT_EQ(PadLeft(QStringLiteral("ab"), 4), QStringLiteral("  ab"));
    EXPECT_EQ(PadRight(QStringLiteral("ab"), 4, u'*'), QStringLiteral("ab**"));
    EXPECT_EQ(PadRight(QStringLiteral("abcdef"), 3), QStringLiteral("abc"));
    EXPECT_EQ(PadLeft(QStringLiteral("abc"), 0), QString());
    EXPECT_EQ(PadRight(QStringLiteral("abc"), -1), QString());
    EXPECT_EQ(IntToStrZero(42, 5), QStringLiteral("00042"));
    EXPECT_EQ(IntToStrZero(1234567, 6), QStringLiteral("123456"));
}

TEST(DODaUtil, TrimCtrlRemovesBlanksAndControlCharactersOnly)
{
    EXPECT_EQ(TrimCtrl(QStringLiteral("\t\r\n a b \x01\x1F ")), QStringLiteral("a b"));
    EXPECT_EQ(TrimRightCtrl(QStringLiteral("  a b \r\n")), QStringLiteral("  a b"));
    EXPECT_EQ(TrimCtrl(U("\u00A0x\u00A0")), U("\u00A0x\u00A0")); // no-break space is kept
    EXPECT_EQ(TrimCtrl(QStringLiteral(" \t ")), QString());
}

TEST(DODaUtil, TextoParaLinhasSplitsAtEveryKindOfLineBreak)
{
    EXPECT_EQ(TextoParaLinhas(QStringLiteral("a\r\nb\nc\rd")), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(TextoParaLinhas(QStringLiteral("a\r\n\r\nb\r\n")), (QStringList{"a", "", "b"}));
    EXPECT_EQ(TextoParaLinhas(QStringLiteral("\n")), (QStringList{""}));
    EXPECT_EQ(TextoParaLinhas(QStringLiteral("\n\r")), (QStringList{"", ""})); // LF then a lone CR
    EXPECT_TRUE(TextoParaLinhas(QString()).isEmpty());
}
