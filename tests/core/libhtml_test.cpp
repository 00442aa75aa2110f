#include "core/libhtml.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace ordavo;

namespace {
QString U(const char* utf8) { return QString::fromUtf8(utf8); }
} // namespace

TEST(LibHtml, UrlEncode)
{
    struct Case {
        QString text, expected;
    };
    const Case cases[] = {
        {U("a b"), U("a%20b")},
        {U("ação"), U("a%E7%E3o")},
        {U("!\"',<>\\^`~"), U("%21%22%27%2C%3C%3E%5C%5E%60%7E")},
        {U("\u201A\u02C6\u0160\u017D\u2018\u2019\u201C\u201D"), U("%82%88%8A%8E%91%92%93%94")},
        {U("ÀÉÇÑÕ÷ÿ"), U("%C0%C9%C7%D1%D5%F7%FF")},
        {U("2×3"), U("2×3")},                                   // the multiplication sign passes
        {U("100%&x=1?y/#+-_.*;:@$"), U("100%&x=1?y/#+-_.*;:@$")}, // query syntax passes
        {U("¡¿ª€™"), U("¡¿ª€™")},                                // below À and other Windows-1252 signs pass
        {U("日本"), U("日本")},
        {QString(), QString()},
    };
    for (const Case& c : cases) EXPECT_EQ(HtmlUrlEncode(c.text), c.expected) << c.text.toStdString();
}

TEST(LibHtml, UrlDecode)
{
    struct Case {
        QString text, expected;
    };
    const Case cases[] = {
        {U("a%20b"), U("a b")},
        {U("a%C3%A7"), U("aç")},
        {U("%C2%A1%C2%BF%C3%80%C3%BF"), U("¡¿Àÿ")},
        {U("a%c3%a7"), U("a%c3%a7")},   // lower-case hexadecimal stays
        {U("%21%2C"), U("%21%2C")},     // no other sequence is decoded
        {U("%C2%A0"), U("%C2%A0")},     // the no-break space is not in the table
        {U("%E7"), U("%E7")},           // single-byte forms are not decoded
        {U("a%C3%A7%20%C3%A3o"), U("aç ão")},
        {QString(), QString()},
    };
    for (const Case& c : cases) EXPECT_EQ(HtmlUrlDecode(c.text), c.expected) << c.text.toStdString();
}

TEST(LibHtml, ColorToHtm)
{
    EXPECT_EQ(HtmColorToHtm(QColor(Qt::red)), U("#FF0000"));
    EXPECT_EQ(HtmColorToHtm(QColor(1, 171, 205)), U("#01ABCD"));
    EXPECT_EQ(HtmColorToHtm(QColor::fromHsv(240, 255, 255)), U("#0000FF"));

    const QPalette saved = QGuiApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::Window, QColor(0x12, 0x34, 0x56));
    QGuiApplication::setPalette(palette);
    EXPECT_EQ(HtmColorToHtm(QPalette::Window), U("#123456"));
    QGuiApplication::setPalette(saved);
}

TEST(LibHtml, FontText)
{
    EXPECT_EQ(HtmlFontText(U("a<b & c>d")), U("a&LT;b &AMP; c&GT;d"));
    EXPECT_EQ(HtmlFontText(U("&lt;")), U("&AMP;lt;")); // "&" first, so entities are not doubled wrongly

    QFont font(U("Arial"));
    EXPECT_EQ(HtmlFontText(U("x"), &font), U("<FONT FACE=\"Arial\" COLOR=\"#000000\">x</FONT>"));

    font.setBold(true);
    font.setItalic(true);
    EXPECT_EQ(HtmlFontText(U("a<b"), &font, QColor(Qt::red)),
              U("<FONT FACE=\"Arial\" COLOR=\"#FF0000\"><B><I>a&LT;b</I></B></FONT>"));

    font.setUnderline(true);
    font.setStrikeOut(true);
    EXPECT_EQ(HtmlFontText(U("ação"), &font, QColor(0, 128, 0)),
              U("<FONT FACE=\"Arial\" COLOR=\"#008000\"><B><I><U><S>ação</S></U></I></B></FONT>"));
}
