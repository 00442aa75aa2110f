#include "platform/base/Cp1252.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace Qt::StringLiterals;

TEST(Cp1252, RoundTripOfPortugueseTextAndEuro)
{
    const QString text = u"ação €"_s;
    const QByteArray bytes = ToCp1252(text);
    EXPECT_EQ(bytes, QByteArray("a\xE7\xE3o \x80"));
    EXPECT_EQ(FromCp1252(bytes), text);
}

TEST(Cp1252, HighControlRangeMapsToTheCodePage)
{
    const QString expected = QString::fromUtf8("€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ");
    QByteArray high;
    for (int b = 0x80; b <= 0x9F; ++b) high.append(char(b));
    EXPECT_EQ(FromCp1252(high), expected);

    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(char(b));
    const QString decoded = FromCp1252(all);
    ASSERT_EQ(decoded.size(), 256);
    EXPECT_EQ(decoded[0xE7], QChar(u'ç'));
    EXPECT_EQ(decoded[0xA0], QChar(0xA0));
    EXPECT_EQ(ToCp1252(decoded), all);
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(ToCp1252(u"日本"_s), QByteArray("??"));
    EXPECT_EQ(ToCp1252(QString::fromUtf8("x\xF0\x9F\x98\x80y")), QByteArray("x?y")); // one emoji, one mark
    EXPECT_EQ(ToCp1252(QString(QChar(0x80))), QByteArray("?"));                      // a C1 control the page lacks
    EXPECT_EQ(ToCp1252(QString(QChar(0x0141))), QByteArray("?"));                    // Ł
}

TEST(Cp1252, DecodeTextPrefersValidUtf8)
{
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {QByteArray("a\xC3\xA7\xC3\xA3o \xE2\x82\xAC"), u"ação €"_s},
        {QByteArray("\xEF\xBB\xBF[x]\r\n"), u"[x]\r\n"_s},
        {QByteArray("Descri\xE7\xE3o \x80"), u"Descrição €"_s},      // Windows-1252
        {QByteArray("\xEF\xBB\xBFpre\xE7o"), u"preço"_s},            // mark, then Windows-1252 text
        {QByteArray("a\xC3"), u"aÃ"_s},                             // cut UTF-8 sequence
        {QByteArray("\xC0\xAF"), u"À¯"_s},                           // overlong form is not UTF-8
        {QByteArray("plain"), u"plain"_s},
        {QByteArray(), QString()},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeText(c.bytes), c.text) << c.bytes.toHex().constData();
}
