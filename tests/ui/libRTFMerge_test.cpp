#include "ui/libRTFMerge.h"

#include "platform/report/RtfDocument.h"
#include "ui/dialog_driver.h"

#include <QTextDocument>
#include <gtest/gtest.h>

using ordavo::TOvRTFMerge;

namespace {

QString Merge(TOvRTFMerge& merge, const QString& text)
{
    merge.DocumentText = text;
    merge.ReplaceFlags();
    return merge.DocumentText;
}

} // namespace

TEST(RTFMerge, WidthFormsPadCutAndAlignTheValue)
{
    struct Case {
        const char* form;
        const char* expected;
    } cases[] = {
        {"#X.A#D005", "[  ABC]"}, {"#X.A#E005", "[ABC  ]"}, {"#X.A#C005", "[ ABC ]"},
        {"#X.A#D002", "[AB]"},    {"#X.A#", "[ABC]"},       {"#x.a#", "[ABC]"},
        {"#X.A#D000", "[ABCD000]"}, {"#X.A#D101", "[ABCD101]"}, {"#X.A#E100", nullptr},
    };
    for (const Case& c : cases) {
        TOvRTFMerge merge;
        merge.AddFlag(QStringLiteral("A"), QStringLiteral("#X.A#"), QStringLiteral("ABC"));
        const QString out = Merge(merge, u'[' + QString::fromLatin1(c.form) + u']');
        if (c.expected) EXPECT_EQ(out, QString::fromLatin1(c.expected)) << c.form;
        else EXPECT_EQ(out, u'[' + QStringLiteral("ABC").leftJustified(100) + u']') << c.form;
    }
}

TEST(RTFMerge, ValuesAreWrittenAsRtfText)
{
    TOvRTFMerge merge;
    merge.AddFlag(QStringLiteral("N"), QStringLiteral("#E.N#"), QStringLiteral("ACME {SP} \\ LTDA ção"));
    merge.AddFlag(QStringLiteral("L"), QStringLiteral("#E.L#"), QStringLiteral("um\r\ndois\rtrês\nquatro"));
    // The entry keeps the line breaks coded.
    EXPECT_TRUE(merge.ReplaceList.contains(QStringLiteral("E.L=um@1310@dois@13@três\nquatro")));
    const QString out = Merge(merge, QStringLiteral("{\\rtf1 #E.N#|#E.L#}"));
    EXPECT_EQ(out, QStringLiteral("{\\rtf1 ACME \\{SP\\} \\\\ LTDA \\u231?\\u227?o|um \\par dois \\par tr\\u234?s \\par "
                                  "quatro}"));

    // The filled document opens and shows exactly the name.
    TOvRTFMerge company;
    company.AddFlag(QStringLiteral("N"), QStringLiteral("#E.N#"), QStringLiteral("ACME {SP} \\ LTDA"));
    QTextDocument source;
    source.setPlainText(QStringLiteral("Empresa: #E.N# fim"));
    company.DocumentText = QString::fromLatin1(platform::report::WriteRtf(source));
    company.ReplaceFlags();
    QTextDocument filled;
    platform::report::ReadRtf(company.DocumentText.toLatin1(), filled);
    EXPECT_EQ(filled.toPlainText(), QStringLiteral("Empresa: ACME {SP} \\ LTDA fim"));
}

TEST(RTFMerge, FlagsAreFoundIgnoringCaseAndUpdatedInPlace)
{
    TOvRTFMerge merge;
    merge.AddFlag(QStringLiteral("Primeiro"), QStringLiteral("#A#"), QStringLiteral("1"));
    merge.AddFlag(QStringLiteral("Estrutura"), QStringLiteral("#INICIO_X#"), TOvRTFMerge::NoValue);
    merge.AddFlag(QStringLiteral("Outro"), QStringLiteral("#a#"), QStringLiteral("2"));
    EXPECT_EQ(merge.Flags.size(), 2u);
    EXPECT_EQ(merge.FindFlag(QStringLiteral("#a#")), 0);
    EXPECT_EQ(merge.FindFlag(QStringLiteral("#B#")), -1);
    EXPECT_EQ(merge.Flags[0]->Caption, QStringLiteral("Primeiro"));
    EXPECT_EQ(merge.Flags[0]->Value, QStringLiteral("2"));
    EXPECT_EQ(merge.Flags[1]->Value, QString());
    EXPECT_EQ(merge.ReplaceList, (QStringList{QStringLiteral("A=1"), QStringLiteral("a=2")}));

    EXPECT_EQ(merge.UpdateTagList(QString()),
              (QStringList{TOvRTFMerge::HintEntry, QStringLiteral("#A#|Primeiro"), QStringLiteral("#INICIO_X#|Estrutura")}));
    EXPECT_EQ(merge.UpdateTagList(QStringLiteral("estr")),
              (QStringList{TOvRTFMerge::HintEntry, QStringLiteral("#INICIO_X#|Estrutura")}));
}

TEST(RTFMerge, ReplaceArgumentKinds)
{
    TOvRTFMerge merge;
    merge.AddReplaceArg(2, QString(), QString());
    merge.AddReplaceArg(3, QStringLiteral("ITEM"), QString());
    merge.AddReplaceArg(1, QString(), QString());
    merge.AddReplaceArg(2, QString(), QString());
    EXPECT_EQ(merge.ReplaceList, (QStringList{QStringLiteral("#INICIO_DETALHE#"), QStringLiteral("ITEM"),
                                              QStringLiteral("RECORD"), QStringLiteral("#FIM_DETALHE#")}));
    EXPECT_FALSE(merge.DetailFlag);
}

TEST(RTFMerge, ConditionalBlocks)
{
    uitest::SeamScope seam;
    TOvRTFMerge merge;
    merge.AddFlag(QStringLiteral("A"), QStringLiteral("#T.CHEIO#"), QStringLiteral("X"));
    merge.AddFlag(QStringLiteral("B"), QStringLiteral("#T.VAZIO#"), QStringLiteral("  "));
    EXPECT_EQ(Merge(merge, QStringLiteral("a#=SE-NULO[#T.CHEIO#]#b #T.CHEIO# c#=FIM-SE-NULO[#T.CHEIO#]#d")),
              QStringLiteral("ab X cd"));
    EXPECT_EQ(Merge(merge, QStringLiteral("a#=SE-NULO[#T.VAZIO#]#b #T.VAZIO# c#=FIM-SE-NULO[#T.VAZIO#]#d")),
              QStringLiteral("ad"));
    EXPECT_TRUE(ordavo::DialogTestShown().isEmpty());

    // A blank tag's block closed by another tag's end mark: the message, and the tags still filled.
    const QString out =
        Merge(merge, QStringLiteral("a#=SE-NULO[#T.VAZIO#]#b#=FIM-SE-NULO[#T.CHEIO#]# #T.CHEIO#"));
    EXPECT_EQ(out, QStringLiteral("a#=SE-NULO[  ]#b#=FIM-SE-NULO[X]# X"));
    const auto shown = ordavo::DialogTestShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].Message.startsWith(QStringLiteral("Provável erro na estrutura \"#=SE-NULO[]#\" !\r"
                                                           "Texto encontrado: ")))
        << shown[0].Message.toStdString();
    EXPECT_TRUE(shown[0].Message.endsWith(QStringLiteral("\rMarcador encontrado: #T.VAZIO#")));
}

TEST(RTFMerge, DetailBlocksRepeatTheRowTemplate)
{
    auto detail = [](int rows) {
        TOvRTFMerge merge;
        merge.AddFlag(QStringLiteral("C"), QStringLiteral("#P.CLI#"), QStringLiteral("ANA"));
        merge.AddReplaceArg(2, QString(), QString());
        merge.AddReplaceArg(3, QStringLiteral("ITEM"), QString());
        for (int i = 0; i < std::max(rows, 1); ++i) {
            merge.AddReplaceArg(1, QString(), QString());
            merge.AddFlag(QStringLiteral("D"), QStringLiteral("#P.ITEM.DESC#"), rows ? QStringLiteral("i%1").arg(i) : QString());
        }
        merge.AddReplaceArg(2, QString(), QString());
        return Merge(merge, QStringLiteral("#P.CLI#:#INICIO_ITEM#[#P.ITEM.DESC#E004]#FIM_ITEM#."));
    };
    EXPECT_EQ(detail(3), QStringLiteral("ANA:[i0  ][i1  ][i2  ]."));
    EXPECT_EQ(detail(0), QStringLiteral("ANA:[    ]."));
}

TEST(RTFMerge, TagsSplitByFormattingAreJoined)
{
    TOvRTFMerge merge;
    struct Case {
        QString in, out;
    } cases[] = {
        {QStringLiteral("#EMPRESA.EMP_\\b FANTASIA#"), QStringLiteral("#EMPRESA.EMP_FANTASIA#")},
        {QStringLiteral("#EMPRESA.{\\i EMP_}FANTASIA#"), QStringLiteral("#EMPRESA.EMP_FANTASIA#")},
        {QStringLiteral("#EMPRESA.EMP_\r\nFANTASIA#"), QStringLiteral("#EMPRESA.EMP_FANTASIA#")},
        {QStringLiteral("#=SE-NULO[#E.\\b0 A#]#"), QStringLiteral("#=SE-NULO[#E.A#]#")},
        // Running text between a stray "#" and a tag keeps its formatting.
        {QStringLiteral("N\\'ba #1 {\\b negrito} #E.\\b A#"), QStringLiteral("N\\'ba #1 {\\b negrito} #E.A#")},
        // Codes whose removal would unbalance the groups stay.
        {QStringLiteral("#E.{\\b A#}"), QStringLiteral("#E.{\\b A#}")},
    };
    for (const Case& c : cases) EXPECT_EQ(merge.GenerateClearFlags(c.in), c.out) << c.in.toStdString();

    merge.AddFlag(QStringLiteral("F"), QStringLiteral("#EMPRESA.EMP_FANTASIA#"), QStringLiteral("ACME"));
    EXPECT_EQ(Merge(merge, QStringLiteral("{\\rtf1 #EMPRESA.EMP_\\b FANTASIA#}")), QStringLiteral("{\\rtf1 ACME}"));
}

TEST(RTFMerge, PicturesSurviveTheMerge)
{
    TOvRTFMerge merge;
    merge.AddFlag(QStringLiteral("F"), QStringLiteral("#E.F#"), QStringLiteral("ACME"));
    QString text = QStringLiteral("{\\rtf1 #E.F#");
    QStringList pictures;
    for (int i = 0; i < 5; ++i) {
        // Picture data may hold what looks like a tag.
        pictures << QStringLiteral("{\\pict\\pngblip 89504e47#E.F#%1}").arg(i);
        text += pictures.last() + QStringLiteral(" #E.F#");
    }
    text += u'}';
    const QString out = Merge(merge, text);
    for (const QString& p : pictures) EXPECT_TRUE(out.contains(p)) << p.toStdString();
    EXPECT_EQ(out.count(QStringLiteral("ACME")), 6);

    QString stored = text;
    merge.StoreImages(stored);
    EXPECT_EQ(stored.count(QStringLiteral("@@IMG0")), 5);
    merge.RestoreImages(stored);
    EXPECT_EQ(stored, text);
}

TEST(RTFMerge, UnknownTagsStayAsTyped)
{
    TOvRTFMerge merge;
    merge.AddFlag(QStringLiteral("A"), QStringLiteral("#A#"), QStringLiteral("1"));
    EXPECT_EQ(Merge(merge, QStringLiteral("#A# #B# #A#D003")), QStringLiteral("1 #B#   1"));
    QString text = QStringLiteral("sem marcador");
    EXPECT_FALSE(merge.GenerateReplaceWord(text, QStringLiteral("#A#"), QStringLiteral("x")));
    text = QStringLiteral("#A#");
    EXPECT_FALSE(merge.GenerateReplaceWord(text, QStringLiteral("#A#"), QStringLiteral("#A#")));
    EXPECT_TRUE(merge.GenerateReplaceWord(text, QStringLiteral("#a#"), QStringLiteral("x")));
}
