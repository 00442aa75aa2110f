#include "ui/libRTF.h"

#include "platform/report/RtfDocument.h"
#include "support/required.h"
#include "ui/dialog_driver.h"
#include "ui/libForms.h"

#include <QBuffer>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QToolButton>
#include <gtest/gtest.h>

using ordavo::TOvRTFEditor;

namespace {

const char* const TableButtons[] = {"btAddRow", "btAddCol", "btDelRow", "btDelCol", "btExpandCel", "btColapseCel"};

// Shows the editor modally, runs the script on the open window, then closes it.
void WithEditor(TOvRTFEditor& editor, bool newDocument, const std::function<void()>& script)
{
    uitest::WithModal(
        [&](QWidget* window) {
            script();
            window->close();
        },
        [&] {
            editor.ShowEditor(newDocument);
            return 0;
        });
}

void Type(TOvRTFEditor& editor, const QString& text)
{
    editor.Memo()->textCursor().insertText(text);
}

void MoveTo(TOvRTFEditor& editor, int position)
{
    QTextCursor c = editor.Memo()->textCursor();
    c.setPosition(position);
    editor.Memo()->setTextCursor(c);
}

bool BoldAt(const QTextDocument& doc, int position)
{
    QTextCursor c(const_cast<QTextDocument*>(&doc));
    c.setPosition(position + 1);
    return c.charFormat().fontWeight() > QFont::Normal;
}

void SaveScreenshot(QWidget* window, const QString& name)
{
    const QString dir = qEnvironmentVariable("ORDAVO_SCREENSHOTS");
    if (!dir.isEmpty()) window->grab().save(dir + u'/' + name);
}

QByteArray PngBytes()
{
    QImage image(12, 8, QImage::Format_RGB32);
    image.fill(QColor(20, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

TEST(RTFEditor, TagPanelByModeSearchAndDoubleClick)
{
    TOvRTFEditor editor;
    editor.AddFlag(QStringLiteral("Empresas - Nome Fantasia (valor atual: ACME)"), QStringLiteral("#EMPRESA.EMP_FANTASIA#"),
                   QStringLiteral("ACME"));
    editor.AddFlag(QStringLiteral("Empresas - Razão Social"), QStringLiteral("#EMPRESA.EMP_RAZAO#"), QString());

    WithEditor(editor, false, [&] { EXPECT_FALSE(editor.TagPanel()->isVisible()); });

    editor.DocumentText.clear();
    WithEditor(editor, true, [&] {
        ASSERT_TRUE(editor.TagPanel()->isVisible());
        EXPECT_EQ(editor.SearchBox()->placeholderText(), QStringLiteral("digite aqui para procurar na lista"));
        QListWidget* list = editor.TagList();
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(list->item(0)->text(), QStringLiteral("DICA|Duplo clique insere o marcador no documento"));
        SaveScreenshot(editor.Window(), QStringLiteral("rtf_editor_template.png"));

        QTest::keyClicks(editor.SearchBox(), QStringLiteral("fant"));
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(1)->text(),
                  QStringLiteral("#EMPRESA.EMP_FANTASIA#|Empresas - Nome Fantasia (valor atual: ACME)"));

        Type(editor, QStringLiteral("Nome:  fim"));
        MoveTo(editor, 6);
        auto doubleClick = [&](int row) {
            const QRect r = list->visualItemRect(list->item(row));
        ASSERT_FALSE(r.isEmpty()) << row;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
        };
        doubleClick(0);
        EXPECT_EQ(editor.Memo()->toPlainText(), QStringLiteral("Nome:  fim"));
        doubleClick(1);
        EXPECT_EQ(editor.Memo()->toPlainText(), QStringLiteral("Nome: #EMPRESA.EMP_FANTASIA# fim"));

        QTest::keyClick(editor.SearchBox(), Qt::Key_Backspace);
        editor.SearchBox()->clear();
        QTest::keyClick(editor.SearchBox(), Qt::Key_Shift);
        EXPECT_EQ(list->count(), 3);
    });
    // Closed without "SALVAR": the document text is as it was.
    EXPECT_TRUE(editor.DocumentText.isEmpty());
}

TEST(RTFEditor, TagPanelWidthFollowsTheScreen)
{
    EXPECT_EQ(TOvRTFEditor::TagPanelWidth(800), 400);
    EXPECT_EQ(TOvRTFEditor::TagPanelWidth(1920), 768);
    EXPECT_EQ(TOvRTFEditor::TagPanelWidth(640), 400);
    TOvRTFEditor editor;
    EXPECT_EQ(editor.TagPanel()->width(),
              TOvRTFEditor::TagPanelWidth(QGuiApplication::primaryScreen()->geometry().width()));
}

TEST(RTFEditor, BoldInsideAWordAndAfterABlank)
{
    TOvRTFEditor editor;
    Type(editor, QStringLiteral("um palavra dois "));
    MoveTo(editor, 6); // "pa|lavra"
    editor.Button(QStringLiteral("btBold"))->click();
    const QTextDocument& doc = *editor.Memo()->document();
    for (int i = 3; i < 10; ++i) EXPECT_TRUE(BoldAt(doc, i)) << i;
    EXPECT_FALSE(BoldAt(doc, 1));
    EXPECT_FALSE(BoldAt(doc, 11));

    MoveTo(editor, 16); // after the last blank
    editor.Button(QStringLiteral("btBold"))->click();
    Type(editor, QStringLiteral("novo"));
    EXPECT_FALSE(BoldAt(doc, 13));
    EXPECT_TRUE(BoldAt(doc, 16));
    EXPECT_EQ(editor.Memo()->toPlainText(), QStringLiteral("um palavra dois novo"));

    editor.Button(QStringLiteral("btCenter"))->click();
    EXPECT_EQ(editor.Memo()->textCursor().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(editor.Button(QStringLiteral("btCenter"))->toolTip(), QStringLiteral("ALINHAR NO CENTO"));
}

TEST(RTFEditor, TablesCreateGrowAndShrink)
{
    TOvRTFEditor editor;
    for (const char* name : TableButtons) EXPECT_FALSE(editor.Button(QString::fromLatin1(name))->isEnabled()) << name;
    editor.Button(QStringLiteral("btAddTable"))->click();
    QTextTable* table = editor.CurrentTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows(), 2);
    ASSERT_EQ(table->columns(), 2);
    auto cellText = [&](int r, int c) {
        QTextTableCell cell = table->cellAt(r, c);
        QTextCursor cur = cell.firstCursorPosition();
        cur.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return cur.selectedText();
    };
    EXPECT_EQ(cellText(0, 0), QStringLiteral("linha 0, coluna 0"));
    EXPECT_EQ(cellText(1, 1), QStringLiteral("linha 1, coluna 1"));
    EXPECT_EQ(table->format().border(), 1);
    EXPECT_EQ(table->format().cellPadding(), 5);
    for (const char* name : TableButtons) EXPECT_TRUE(editor.Button(QString::fromLatin1(name))->isEnabled()) << name;

    editor.Button(QStringLiteral("btAddRow"))->click();
    editor.Button(QStringLiteral("btAddCol"))->click();
    EXPECT_EQ(table->rows(), 3);
    EXPECT_EQ(table->columns(), 3);
    EXPECT_EQ(cellText(2, 0), QStringLiteral("linha 2, coluna 0"));
    EXPECT_EQ(cellText(0, 2), QStringLiteral("linha 0, coluna 2"));
    editor.Button(QStringLiteral("btExpandCel"))->click();
    EXPECT_EQ(table->format().cellPadding(), 6);
    editor.Button(QStringLiteral("btColapseCel"))->click();
    editor.Button(QStringLiteral("btColapseCel"))->click();
    EXPECT_EQ(table->format().cellPadding(), 4);

    editor.Button(QStringLiteral("btDelCol"))->click();
    editor.Button(QStringLiteral("btDelRow"))->click();
    editor.Button(QStringLiteral("btDelRow"))->click();
    EXPECT_EQ(table->rows(), 1);
    editor.Button(QStringLiteral("btDelRow"))->click();
    EXPECT_EQ(editor.CurrentTable(), nullptr);
    bool anyTable = false;
    for (auto it = editor.Memo()->document()->rootFrame()->begin(); !it.atEnd(); ++it)
        anyTable |= qobject_cast<QTextTable*>(it.currentFrame()) != nullptr;
    EXPECT_FALSE(anyTable);
    for (const char* name : TableButtons) EXPECT_FALSE(editor.Button(QString::fromLatin1(name))->isEnabled()) << name;
}

TEST(RTFEditor, SaveKeepsTheTextAndClosingDoesNot)
{
    TOvRTFEditor editor;
    editor.DocumentText = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252 Contrato de #EMPRESA.EMP_FANTASIA#\\par}");
    const QString before = editor.DocumentText;
    WithEditor(editor, true, [&] {
        EXPECT_EQ(editor.Memo()->toPlainText().trimmed(), QStringLiteral("Contrato de #EMPRESA.EMP_FANTASIA#"));
        Type(editor, QStringLiteral("mudado "));
    });
    EXPECT_EQ(editor.DocumentText, before);
    WithEditor(editor, true, [&] {
        MoveTo(editor, 0);
        Type(editor, QStringLiteral("Novo "));
        editor.Button(QStringLiteral("btSave"))->click();
    });
    QTextDocument saved;
    platform::report::ReadRtf(editor.DocumentText.toLatin1(), saved);
    EXPECT_EQ(saved.toPlainText().trimmed(), QStringLiteral("Novo Contrato de #EMPRESA.EMP_FANTASIA#"));
}

TEST(RTFEditor, FilesRoundTripEveryFeature)
{
    uitest::SeamScope seam;
    QTemporaryDir tmp;
    const QString picture = tmp.filePath(QStringLiteral("foto.png"));
    const QByteArray png = PngBytes();
    {
        QFile f(picture);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(png);
    }
    TOvRTFEditor editor;
    QTextEdit* memo = editor.Memo();
    Type(editor, QStringLiteral("Negrito"));
    memo->selectAll();
    editor.ToggleBold();
    memo->moveCursor(QTextCursor::End);
    editor.ToggleBold();
    memo->textCursor().insertBlock();
    Type(editor, QStringLiteral("Itálico e sublinhado "));
    editor.ToggleItalic();
    editor.ToggleUnderline();
    Type(editor, QStringLiteral("çõ"));
    memo->textCursor().insertBlock();
    editor.SetAlignment(Qt::AlignHCenter);
    Type(editor, QStringLiteral("Centro"));
    memo->textCursor().insertBlock();
    editor.SetAlignment(Qt::AlignJustify);
    Type(editor, QStringLiteral("Justificado"));
    memo->textCursor().insertBlock();
    editor.SetAlignment(Qt::AlignLeft);
    ordavo::DialogTestAnswer([](ordavo::TOvForm& form) {
        ordavo::DialogTestSetValue(form, QStringLiteral("cbEstilo"), QStringLiteral("Arábico (1,2,3)"));
        return ordavo::mrOk;
    });
    editor.NumberingDialog();
    Type(editor, QStringLiteral("Item um"));
    ASSERT_NE(memo->textCursor().currentList(), nullptr);
    EXPECT_EQ(memo->textCursor().currentList()->format().style(), QTextListFormat::ListDecimal);
    memo->textCursor().insertBlock();
    Type(editor, QStringLiteral("Item dois"));
    memo->textCursor().insertBlock();
    ordavo::DialogTestAnswer([](ordavo::TOvForm& form) {
        ordavo::DialogTestSetValue(form, QStringLiteral("cbEstilo"), QStringLiteral("Nenhum"));
        return ordavo::mrOk;
    });
    editor.NumberingDialog();
    editor.TableCreate();
    memo->moveCursor(QTextCursor::End);
    ordavo::DialogTestAnswer([&](ordavo::TOvForm& form) {
        ordavo::DialogTestSetValue(form, QStringLiteral("edArquivo"), picture);
        return ordavo::mrOk;
    });
    editor.AddImage();
    ordavo::DialogTestAnswer([](ordavo::TOvForm& form) {
        ordavo::DialogTestSetValue(form, QStringLiteral("edTexto"), QStringLiteral("Ordavo"));
        ordavo::DialogTestSetValue(form, QStringLiteral("edLink"), QStringLiteral("https://exemplo.com.br/a?b=1"));
        return ordavo::mrOk;
    });
    editor.AddHyperlink();
    ordavo::DialogTestAnswer(ordavo::mrOk);
    editor.AddTextBox();

    const auto shown = ordavo::DialogTestShown();
    QStringList captions; // the screen kit sets the letter case of window captions
    for (const auto& s : shown) captions << s.Caption.toUpper();
    EXPECT_TRUE(captions.contains(QStringLiteral("Marcadores e numeração").toUpper()));
    EXPECT_TRUE(captions.contains(QStringLiteral("Inserir/Alterar Imagem").toUpper()));
    EXPECT_TRUE(captions.contains(QStringLiteral("Inserir Hyperlink").toUpper()));
    EXPECT_TRUE(captions.contains(QStringLiteral("Inserir/Alterar Caixa de Texto").toUpper()));

    const QString first = tmp.filePath(QStringLiteral("documento.rtf"));
    ordavo::DialogTestAnswer(ordavo::mrOk, first);
    editor.Button(QStringLiteral("btSaveFile"))->click();
    ASSERT_TRUE(QFile::exists(first));
    QFile firstFile(first);
    ASSERT_TRUE(firstFile.open(QIODevice::ReadOnly));
    const QByteArray written = firstFile.readAll();

    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    ORDAVO_REQUIRE(!unrtf.isEmpty(), "unrtf is not installed (Debian package unrtf)");
    QProcess p;
    p.start(unrtf, {QStringLiteral("--text"), first});
    ASSERT_TRUE(p.waitForFinished(5000));
    const QString shownText = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* text : {"Negrito", "sublinhado", "Centro", "Justificado", "Item um", "linha 1, coluna 1",
                             "https://exemplo.com.br/a?b=1", "Enter the text box contents"})
        EXPECT_TRUE(shownText.contains(QString::fromLatin1(text))) << text << "\n" << shownText.toStdString();

    TOvRTFEditor other;
    ordavo::DialogTestAnswer(ordavo::mrOk, first);
    other.Button(QStringLiteral("btOpen"))->click();
    EXPECT_EQ(other.Memo()->toPlainText(), memo->toPlainText());
    const QTextDocument& doc = *other.Memo()->document();
    bool bold = false, italic = false, link = false, image = false, table = false, box = false, list = false;
    bool centre = false, justify = false;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        centre |= b.text() == QStringLiteral("Centro") && (b.blockFormat().alignment() & Qt::AlignHCenter);
        justify |= b.text() == QStringLiteral("Justificado") && (b.blockFormat().alignment() & Qt::AlignJustify);
        list |= b.text() == QStringLiteral("Item dois") && b.textList() &&
                b.textList()->format().style() == QTextListFormat::ListDecimal;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            bold |= it.fragment().text() == QStringLiteral("Negrito") && f.fontWeight() > QFont::Normal;
            italic |= it.fragment().text() == QStringLiteral("çõ") && f.fontItalic() && f.fontUnderline();
            link |= f.isAnchor() && f.anchorHref() == QStringLiteral("https://exemplo.com.br/a?b=1") &&
                    it.fragment().text() == QStringLiteral("Ordavo");
            if (f.isImageFormat()) {
                const QVariant res = const_cast<QTextDocument&>(doc).resource(
                    QTextDocument::ImageResource, QUrl(f.toImageFormat().name()));
                image |= res.toByteArray() == png;
            }
        }
    }
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (auto* t = qobject_cast<QTextTable*>(it.currentFrame())) table = t->rows() == 2 && t->columns() == 2;
        else if (it.currentFrame()) box = true;
    }
    EXPECT_TRUE(bold);
    EXPECT_TRUE(italic);
    EXPECT_TRUE(centre);
    EXPECT_TRUE(justify);
    EXPECT_TRUE(list);
    EXPECT_TRUE(link);
    EXPECT_TRUE(image);
    EXPECT_TRUE(table);
    EXPECT_TRUE(box);

    const QString second = tmp.filePath(QStringLiteral("de-novo.rtf"));
    ASSERT_TRUE(other.SaveRtfFile(second));
    QFile secondFile(second);
    ASSERT_TRUE(secondFile.open(QIODevice::ReadOnly));
    const QList<QByteArray> again = secondFile.readAll().split('\n'), before = written.split('\n');
    for (qsizetype i = 0; i < std::max(again.size(), before.size()); ++i)
        ASSERT_EQ(again.value(i).toStdString(), before.value(i).toStdString()) << "line " << i + 1;
}

TEST(RTFEditor, FailedSaveIsReportedAndBadFilesLeaveTheMemo)
{
    uitest::SeamScope seam;
    QTemporaryDir tmp;
    TOvRTFEditor editor;
    Type(editor, QStringLiteral("texto atual"));

    // A folder that is a file: nothing can be written there.
    const QString blocker = tmp.filePath(QStringLiteral("arquivo"));
    {
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("conteúdo antigo");
    }
    EXPECT_FALSE(editor.SaveRtfFile(blocker + QStringLiteral("/doc.rtf")));
    auto shown = ordavo::DialogTestShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].Kind, 2);
    EXPECT_TRUE(shown[0].Message.startsWith(QStringLiteral("Não foi possível gravar o arquivo"))) << shown[0].Message.toStdString();

    // Hostile files: an error, the memo unchanged.
    const QByteArray deep = "{\\rtf1 " + QByteArray(5000, '{') + "x" + QByteArray(5000, '}') + "}";
    const QByteArray cases[] = {"{\\rtf1 {\\b sem fim", deep, "{\\rtf1 {\\bin999999999 x}}", "nada de rtf"};
    int n = 0;
    for (const QByteArray& bytes : cases) {
        const QString path = tmp.filePath(QStringLiteral("ruim%1.rtf").arg(n++));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        EXPECT_FALSE(editor.LoadRtfFile(path)) << bytes.left(20).toStdString();
        EXPECT_EQ(editor.Memo()->toPlainText(), QStringLiteral("texto atual"));
    }
    EXPECT_EQ(ordavo::DialogTestShown().size(), 1 + std::size(cases));

    // A file that does not exist is not opened, silently.
    ordavo::DialogTestAnswer(ordavo::mrOk, tmp.filePath(QStringLiteral("nao-existe.rtf")));
    editor.FileOpen();
    EXPECT_EQ(editor.Memo()->toPlainText(), QStringLiteral("texto atual"));
}

TEST(RTFEditor, PrintsToAPdfWithTheTitle)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    ORDAVO_REQUIRE(!pdftotext.isEmpty() && !pdfinfo.isEmpty(), "pdftotext/pdfinfo missing (Debian package poppler-utils)");
    uitest::SeamScope seam;
    QTemporaryDir tmp;
    const QString pdf = tmp.filePath(QStringLiteral("contrato.pdf"));

    TOvRTFEditor editor;
    editor.AddFlag(QStringLiteral("F"), QStringLiteral("#EMPRESA.EMP_FANTASIA#"), QStringLiteral("ACME Comércio"));
    editor.DocumentText = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252 Contrato com #EMPRESA.EMP_FANTASIA#.\\par}");
    editor.ReplaceFlags();
    editor.PrintTitle = QStringLiteral("Contrato 42");
    ordavo::DialogTestAnswer([](ordavo::TOvForm& form) {
        ordavo::DialogTestSetValue(form, QStringLiteral("cbImpressora"), QStringLiteral("Arquivo PDF"));
        return ordavo::mrOk;
    });
    ordavo::DialogTestAnswer(ordavo::mrOk, pdf);
    WithEditor(editor, false, [&] { editor.Button(QStringLiteral("btPrint"))->click(); });

    const auto shown = ordavo::DialogTestShown();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown[0].Caption, QStringLiteral("Imprimir"));
    EXPECT_TRUE(shown[0].Message.contains(QStringLiteral("Título do documento:")));
    EXPECT_TRUE(shown[0].Message.contains(QStringLiteral("Configurações de impressão")));
    EXPECT_TRUE(shown[0].Buttons.join(u'|').contains(QStringLiteral("Visualizar")));
    ASSERT_TRUE(QFile::exists(pdf));

    QProcess text;
    text.start(pdftotext, {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(5000));
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains(QStringLiteral("Contrato com ACME Comércio.")));
    QProcess info;
    info.start(pdfinfo, {pdf});
    ASSERT_TRUE(info.waitForFinished(5000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("Contrato 42")));
}
