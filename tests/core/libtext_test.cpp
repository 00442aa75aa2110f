#include "core/libtext.h"

#include "platform/base/Exceptions.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace ordavo;

namespace {

const QString kSmile = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

} // namespace

// --- Character-counted basics -----------------------------------------------------------------

TEST(LibText, CopyCountsCharactersNotUnits)
{
    struct Case {
        QString text;
        qsizetype start, count;
        QString expected;
    };
    const Case cases[] = {
        {U("ação"), 2, 2, U("çã")},
        {U("ação"), 3, 10, U("ão")},               // shorter at the end of the text
        {U("ação"), 2, 0, QString()},               // count 0
        {U("ação"), 2, -1, QString()},              // negative count
        {U("ação"), 5, 1, QString()},               // start past the end
        {U("ação"), 0, 2, U("aç")},                 // start below 1 counts as 1
        {U("a") + kSmile + U("b"), 2, 1, kSmile},   // a character outside the BMP is one character
        {U("a") + kSmile + U("b"), 3, 1, U("b")},
        {QString(), 1, 3, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextCopy(c.text, c.start, c.count), c.expected) << c.text.toStdString() << " " << c.start;
}

TEST(LibText, LengthPosAndCount)
{
    EXPECT_EQ(TextLength(QString()), 0);
    EXPECT_EQ(TextLength(U("ação")), 4);
    EXPECT_EQ(TextLength(kSmile + kSmile), 2);

    EXPECT_EQ(TextPos(U("ão"), U("ação")), 3);
    EXPECT_EQ(TextPos(U("b"), kSmile + U("ab")), 3);
    EXPECT_EQ(TextPos(U("x"), U("ação")), 0);
    EXPECT_EQ(TextPos(QString(), U("ação")), 0);

    EXPECT_EQ(TextCount(U("aaaa"), U("aa")), 2); // non-overlapping
    EXPECT_EQ(TextCount(U("a;b;;c"), U(";")), 3);
    EXPECT_EQ(TextCount(U("abc"), QString()), 0);
    EXPECT_EQ(TextCount(QString(), U("a")), 0);
}

TEST(LibText, InsertAndDeleteByCharacterPosition)
{
    QString text = U("ação");
    TextInsert(U("XY"), text, 3);
    EXPECT_EQ(text, U("açXYão"));
    TextInsert(U("<"), text, 0);
    EXPECT_EQ(text, U("<açXYão"));
    TextInsert(U(">"), text, 99);
    EXPECT_EQ(text, U("<açXYão>"));

    QString smile = U("a") + kSmile + U("bc");
    TextDelete(smile, 2, 2);
    EXPECT_EQ(smile, U("ac"));

    struct Case {
        qsizetype start, count;
        QString expected;
    };
    const Case deletes[] = {
        {2, 2, U("ao")}, {3, 99, U("aç")}, {1, 0, U("ação")}, {0, 2, U("ação")}, {5, 1, U("ação")},
    };
    for (const Case& c : deletes) {
        QString t = U("ação");
        TextDelete(t, c.start, c.count);
        EXPECT_EQ(t, c.expected) << c.start << "," << c.count;
    }
}

TEST(LibText, CaseTrimAndArrays)
{
    EXPECT_EQ(TextUpper(U("ação é")), U("AÇÃO É"));
    EXPECT_EQ(TextLower(U("AÇÃO É")), U("ação é"));
    EXPECT_EQ(TextTrim(U(" \t\r\n ação \x01\n")), U("ação"));
    EXPECT_EQ(TextTrim(U(" \t ")), QString());

    const QStringList list{U("PDV"), U("PONTO")};
    EXPECT_TRUE(TextInArray(U("PONTO"), list));
    EXPECT_FALSE(TextInArray(U("ponto"), list)); // case-sensitive
    EXPECT_FALSE(TextInArray(U("PONT"), list));
    EXPECT_FALSE(TextInArray(QString(), QStringList()));
}

TEST(LibText, TiraAcentosReplacesAccentedLettersOnly)
{
    struct Case {
        QString text, expected;
    };
    const Case cases[] = {
        {U("Ação São João"), U("Acao Sao Joao")},
        {U("ÁÀÂÃÄ áàâãä ÉÈÊË éèêë ÍÌÎÏ íìîï"), U("AAAAA aaaaa EEEE eeee IIII iiii")},
        {U("ÓÒÔÕÖ óòôõö ÚÙÛÜ úùûü Çç Ññ Ýýÿ"), U("OOOOO ooooo UUUU uuuu Cc Nn Yyy")},
        {U("a\u0301gua"), U("agua")},              // accent written as a combining mark
        {U("R$ 10,00 × 2 ß Ø ª º €"), U("R$ 10,00 × 2 ß Ø ª º €")}, // no accented letters
        {U("日本 ") + kSmile, U("日本 ") + kSmile},
        {QString(), QString()},
    };
    for (const Case& c : cases) EXPECT_EQ(TextTiraAcentos(c.text), c.expected);
}

TEST(LibText, ToUTF8GuessesTheEncoding)
{
    const QString text = U("ação");
    EXPECT_EQ(TextToUTF8(text.toUtf8()), text);
    EXPECT_EQ(TextToUTF8(QByteArray("\xEF\xBB\xBF") + text.toUtf8()), text); // byte-order mark dropped
    EXPECT_EQ(TextToUTF8(QByteArray("a\xE7\xE3o \x80")), U("ação €"));       // Windows-1252
    QByteArray utf16("\xFF\xFE");
    utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    EXPECT_EQ(TextToUTF8(utf16), text);
    EXPECT_EQ(TextToUTF8(QByteArray("plain")), U("plain"));
    EXPECT_EQ(TextToUTF8(QByteArray()), QString());
}

TEST(LibText, SplitIsStrictAndHonoursQuotes)
{
    struct Case {
        QString text;
        QChar delimiter;
        QStringList expected;
    };
    const Case cases[] = {
        {U("a;b;c"), u';', {U("a"), U("b"), U("c")}},
        {U("a b; c"), u';', {U("a b"), U(" c")}},              // blanks do not split
        {U("\"x;y\";z"), u';', {U("x;y"), U("z")}},             // quotes group the delimiter
        {U("\"diz \"\"oi\"\"\",2"), u',', {U("diz \"oi\""), U("2")}},
        {U("a;;b;"), u';', {U("a"), QString(), U("b"), QString()}},
        {U("ação"), u';', {U("ação")}},
        {QString(), u';', {}},
    };
    for (const Case& c : cases) EXPECT_EQ(TextSplit(c.text, c.delimiter), c.expected) << c.text.toStdString();
}

TEST(LibText, NewUUIDIsAnUpperCaseRecordKey)
{
    const QRegularExpression key(U("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    QSet<QString> seen;
    for (int i = 0; i < 20; ++i) {
        const QString uuid = TextNewUUID(true);
        EXPECT_EQ(uuid.size(), 36);
        EXPECT_EQ(uuid.count(u'-'), 4);
        EXPECT_TRUE(key.match(uuid).hasMatch()) << uuid.toStdString();
        seen.insert(uuid);
    }
    EXPECT_EQ(seen.size(), 20);

    const QString braced = TextNewUUID(false);
    EXPECT_EQ(braced.size(), 38);
    EXPECT_TRUE(braced.startsWith(u'{') && braced.endsWith(u'}'));
    EXPECT_TRUE(key.match(braced.mid(1, 36)).hasMatch());
}

// --- Formatters -------------------------------------------------------------------------------

TEST(LibText, Between)
{
    EXPECT_EQ(TextBetween(U("<a>ação</a><a>x</a>"), U("<a>"), U("</a>")), U("ação"));
    EXPECT_EQ(TextBetween(U("x=[1] y=[2]"), U("y=["), U("]")), U("2"));
    EXPECT_EQ(TextBetween(U("]antes [depois"), U("["), U("]")), QString()); // end marker only before the start
    EXPECT_EQ(TextBetween(U("sem marcador"), U("["), U("]")), QString());
    EXPECT_EQ(TextBetween(U("[]"), U("["), U("]")), QString());
}

TEST(LibText, EnderecoOnOneLine)
{
    struct Case {
        QStringList parts; // street, number, complement, district, city, state, postal code
        QString expected;
    };
    const Case cases[] = {
        {{U("Rua A"), U("10"), U("Sala 2"), U("Centro"), U("Curitiba"), U("PR"), U("80000-000")},
         U("Rua A, 10, Sala 2, Centro - Curitiba/PR - CEP: 80000-000")},
        {{U("Rua A"), U(" "), U("Fundos"), QString(), QString(), QString(), QString()}, U("Rua A, Fundos")},
        {{U("Rua A"), U("10"), QString(), QString(), U("Curitiba"), QString(), U("80000-000")},
         U("Rua A, 10 - Curitiba - CEP: 80000-000")},
        {{U("Rua A"), QString(), QString(), QString(), QString(), U("PR"), QString()}, U("Rua A")}, // state needs a city
        {{QString(), U("10"), U("x"), U("Centro"), U("Curitiba"), U("PR"), U("80000-000")}, U("Curitiba/PR")},
        {{U("  "), QString(), QString(), QString(), U("Curitiba"), QString(), QString()}, U("Curitiba")},
    };
    for (const Case& c : cases) {
        const QStringList& p = c.parts;
        EXPECT_EQ(TextEndereco(p[0], p[1], p[2], p[3], p[4], p[5], p[6]), c.expected);
    }
}

TEST(LibText, ProperCase)
{
    struct Case {
        QString text, expected;
    };
    const Case cases[] = {
        {U("JOSE DA SILVA"), U("Jose da Silva")},
        {U("rua de"), U("Rua De")},                 // a short word at the very end is capitalised
        {U("MARIA E JOÃO"), U("Maria e João")},
        {U("ÉDSON ÁVILA"), U("Édson Ávila")},
        {U("JOSE DE SOUZA E SILVA"), U("Jose de Souza e Silva")},
        {QString(), QString()},
    };
    for (const Case& c : cases) EXPECT_EQ(TextProperCase(c.text), c.expected);
}

TEST(LibText, PadCutsOrFillsToTheLength)
{
    struct Case {
        QString text;
        qsizetype length;
        int kind;
        QString fill, expected;
    };
    const Case cases[] = {
        {U("123"), 8, TextPadLeft, U("0"), U("00000123")},
        {U("123456789"), 8, TextPadLeft, U("0"), U("12345678")},
        {U("ação"), 6, TextPadRight, U("."), U("ação..")},
        {U("ab"), 7, TextPadBoth, U("*"), U("***ab**")},
        {U("ab"), 5, TextPadBoth, U("*"), U("**ab*")}, // the excess is lost on the right
        {U("ab"), 5, TextPadRight, U("xy"), U("abxyx")},
        {U("ab"), 5, TextPadLeft, QString(), U("ab")},  // no fill: only cut
        {U("abcdef"), 3, 7, U("0"), U("abc")},          // unknown kind: only cut
        {U("ab"), 0, TextPadLeft, U("0"), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextPad(c.text, c.length, c.kind, c.fill), c.expected)
            << c.text.toStdString() << " " << c.length << " " << c.kind;
}

TEST(LibText, KeepCharsAndTruncate)
{
    const QString digits = U("0123456789");
    EXPECT_EQ(TextKeepChars(U("123.456.789-09"), digits), U("12345678909"));
    EXPECT_EQ(TextKeepChars(U("1á2ç3") + kSmile, digits), U("123"));
    EXPECT_EQ(TextKeepChars(U("ação"), U("açã")), U("a"));   // only single-byte characters of the set count
    EXPECT_EQ(TextKeepChars(QString(), digits), QString());

    EXPECT_EQ(TextTruncate(U("abcdefghij"), 10), U("abcdefghij"));
    EXPECT_EQ(TextTruncate(U("abcdefghij"), 9), U("abcdefghi..."));
    EXPECT_EQ(TextTruncate(U("ação  "), 4), U("ação"));       // only blanks were cut
    EXPECT_EQ(TextTruncate(U("ação ok"), 4), U("ação..."));
}

// --- Words ------------------------------------------------------------------------------------

TEST(LibText, NumberWords)
{
    struct Case {
        qint64 n;
        const char* words;
    };
    const Case cases[] = {
        {0, ""},
        {1, "um"},
        {17, "dezessete"},
        {19, "dezenove"},
        {21, "vinte e um"},
        {40, "quarenta"},
        {100, "cem"},
        {101, "cento e um"},
        {110, "cento e dez"},
        {999, "novecentos e noventa e nove"},
        {1000, "um mil"},
        {1001, "um mil e um"},
        {1100, "um mil e cem"},
        {2024, "dois mil e vinte e quatro"},
        {117000, "cento e dezessete mil"},
        {1000000, "um milhão"},
        {1500000, "um milhão e quinhentos mil"},
        {2000000, "dois milhões"},
        {2000001, "dois milhões e um"},
        {1000000000, "um bilhão"},
        {2000000000, "dois bilhões"},
        {1000000000000, "um trilhão"},
        {3000000000005, "três trilhões e cinco"},
        {999999999999999, "novecentos e noventa e nove trilhões e novecentos e noventa e nove bilhões e "
                          "novecentos e noventa e nove milhões e novecentos e noventa e nove mil e "
                          "novecentos e noventa e nove"},
        {1000000000000000, ""}, // past the range
    };
    for (const Case& c : cases) EXPECT_EQ(TextValorExtenso(double(c.n), false), U(c.words)) << c.n;
}

TEST(LibText, AmountInWords)
{
    struct Case {
        double amount;
        bool currency;
        const char* words;
    };
    const Case cases[] = {
        {1.01, true, "um real e um centavo"},
        {1.00, true, "um real"},
        {2.00, true, "dois reais"},
        {10.00, true, "dez reais"},
        {0.01, true, "um centavo"},
        {0.50, true, "cinquenta centavos"},
        {0.00, true, ""},
        {1234.56, true, "um mil e duzentos e trinta e quatro reais e cinquenta e seis centavos"},
        {1.005, true, "um real e um centavo"},  // half away from zero, binary noise ignored
        {1.999, true, "dois reais"},            // the words follow the rounded amount
        {0.999, true, "um real"},
        {1000000.00, true, "um milhão de reais"},
        {2000000.00, true, "dois milhões de reais"},
        {1000000.50, true, "um milhão de reais e cinquenta centavos"},
        {1000001.00, true, "um milhão e um reais"},
        {2500000.00, true, "dois milhões e quinhentos mil reais"},
        {3000000000.00, true, "três bilhões de reais"},
        {1000000.00, false, "um milhão"},
        {1.99, false, "um"},                    // without currency: the whole part as given
        {-5.00, true, ""},
        {-5.00, false, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(TextValorExtenso(c.amount, c.currency), U(c.words)) << c.amount;
}

TEST(LibText, DateInWords)
{
    const QDate date(2024, 2, 5);
    EXPECT_EQ(TextDataExtenso(0, date),
              U("dia cinco (05), do mês de fevereiro (02), de dois mil e vinte e quatro (2024)"));
    EXPECT_EQ(TextDataExtenso(2, date),
              U("ao(s) cinco dia(s) do mês de fevereiro do ano de dois mil e vinte e quatro"));
    EXPECT_EQ(TextDataExtenso(2, QDate(1999, 3, 17)),
              U("ao(s) dezessete dia(s) do mês de março do ano de um mil e novecentos e noventa e nove"));
    EXPECT_TRUE(TextDataExtenso(1, date).contains(U("5 de fevereiro de 2024"))) << TextDataExtenso(1, date).toStdString();
    EXPECT_EQ(TextDataExtenso(3, date), QString());
    EXPECT_EQ(TextDataExtenso(0, QDate()), QString());
}

// --- Scale barcode ----------------------------------------------------------------------------

TEST(LibText, CodigoBalancaDecodesThroughTheMask)
{
    struct Case {
        QString mask;
        QString code;
        double quantity, price;
    };
    // Positions 2 to 7 hold the product code 001230, 8 to 12 the value 01500.
    const QString barcode = U("2001230015007");
    const Case cases[] = {
        {U("APPPPPPQQQQQA"), U("123"), 15.00, -1},       // price left as passed
        {U("APPPPPPQQQQQA$"), U("123"), 0, 15.00},       // "$": the value is a price
        {U("APPPPPPQQQQQA#"), U("123"), 1.5, -1},        // "#": three decimals
        {U("APPPPPPQQQQQAD"), U("1230"), 15.00, -1},     // "D": zeros on the right kept
        {U("APPPPPPQQQQQAE"), U("00123"), 15.00, -1},    // "E": zeros on the left kept
        {U("A-PPPPPP-QQQQQ-A"), U("123"), 15.00, -1},    // other characters of the mask are dropped
    };
    for (const Case& c : cases) {
        QString code = U("old");
        double quantity = -1, price = -1;
        TextCodigoBalanca(barcode, c.mask, code, quantity, price);
        EXPECT_EQ(code, c.code) << c.mask.toStdString();
        EXPECT_DOUBLE_EQ(quantity, c.quantity) << c.mask.toStdString();
        EXPECT_DOUBLE_EQ(price, c.price) << c.mask.toStdString();
    }
}

TEST(LibText, CodigoBalancaRejectsWhatDoesNotFit)
{
    QString code = U("old");
    double quantity = 7, price = 7;
    TextCodigoBalanca(U("200123001500"), U("APPPPPPQQQQQA"), code, quantity, price); // one digit short
    EXPECT_EQ(code, QString());
    EXPECT_EQ(quantity, 0);
    EXPECT_EQ(price, 0);

    EXPECT_THROW(TextCodigoBalanca(U("2001230"), U("APPPPPP"), code, quantity, price), platform::Exception);
    EXPECT_THROW(TextCodigoBalanca(U("2001230AB5007"), U("APPPPPPQQQQQA"), code, quantity, price),
                 platform::Exception);
}
