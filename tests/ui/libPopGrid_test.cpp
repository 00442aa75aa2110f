// The popup grid of data-bound grids, the control helpers and the screen editor.
#include "ui/libControls.h"

#include "core/libfiles.h"
#include "dialog_driver.h"
#include "platform/data/MemDataset.h"
#include "ui/libDialogs.h"
#include "ui/libicons.h"
#include "ui_install.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QXmlStreamReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

using namespace ordavo;
using platform::data::TFieldType;
using platform::data::TMemDataset;
using uitest::SeamScope;

namespace {

class PopGrid : public uitest::Install {
protected:
    void SetUp() override
    {
        uitest::Install::SetUp();
        ds.FieldDefs().Add(QStringLiteral("NOME"), TFieldType::ftString, 60);
        ds.FieldDefs().Add(QStringLiteral("CIDADE"), TFieldType::ftString, 60);
        ds.FieldDefs().Add(QStringLiteral("VALOR"), TFieldType::ftFloat);
        ds.CreateTable();
        ds.Open();
        ds.AppendRecord({QStringLiteral("Silva; Filhos"), QStringLiteral("Diz \"oi\""), 1.5});
        ds.AppendRecord({QStringLiteral("A & B <Ltda>"), QStringLiteral("Natal"), 2});
        ds.First();
        grid.SetDataSet(&ds);
        for (int c = 0; c < 3; ++c) grid.SetColumnWidth(c, 100);
        grid.resize(623, 200); // 601 available beside the vertical scroll bar
        pop.SetGrid(&grid);
        pop.LayoutName = QStringLiteral("grid_clientes.ini");
        pop.LoadGridcolumns();
    }
    QList<int> Widths() const { return {grid.ColumnWidth(0), grid.ColumnWidth(1), grid.ColumnWidth(2)}; }
    QString Export(const QString& format)
    {
        const QString file = root + QStringLiteral("saida.") + format.toLower();
        DialogTestAnswer(mrOk, file);
        EXPECT_TRUE(pop.GridExport(format));
        return QString::fromUtf8(Bytes(file));
    }
    TMemDataset ds;
    TDBGrid grid;
    TOvPopGrid pop;
};

TEST_F(PopGrid, VisibleColumnsFillTheWidth)
{
    EXPECT_EQ(Widths(), (QList<int>{201, 200, 200}));
    grid.SetColumnVisible(1, false);
    grid.resize(423, 200);
    EXPECT_EQ(Widths(), (QList<int>{201, 0, 200}));
}

TEST_F(PopGrid, ExportsQuoteAndEscapeValues)
{
    SeamScope seam;
    grid.SetColumnWidth(0, 100);
    grid.SetColumnWidth(1, 300);
    grid.SetColumnVisible(2, false);
    const QString html = Export(QStringLiteral("htm"));
    EXPECT_TRUE(html.startsWith(QStringLiteral("<TABLE BGCOLOR=\"#")));
    EXPECT_TRUE(html.contains(QStringLiteral("<TD BGCOLOR=\"#E8E8E8\" ALIGN=LEFT WIDTH=\"25%\">NOME</TD>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<TD BGCOLOR=\"#FFFFFF\" ALIGN=LEFT WIDTH=\"75%\">Natal</TD>")));
    EXPECT_TRUE(html.contains(QStringLiteral(">A &AMP; B &LT;Ltda&GT;<")));
    EXPECT_TRUE(html.endsWith(QStringLiteral("</TABLE>\r\n")));
    EXPECT_EQ(DialogTestShown().first().Caption.isEmpty(), false);

    grid.SetColumnVisible(2, true);
    const QString csv = Export(QStringLiteral("CSV"));
    const QStringList lines = csv.split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("NOME;CIDADE;VALOR;"));
    EXPECT_EQ(lines[1], QStringLiteral("\"Silva; Filhos\";\"Diz \"\"oi\"\"\";1,5;"));
    EXPECT_EQ(lines[2], QStringLiteral("A & B <Ltda>;Natal;2;"));

    const QString xml = Export(QStringLiteral("xml"));
    // A well-formed document whose elements give back the values.
    QXmlStreamReader reader(xml);
    QStringList names, cities;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        if (reader.name() == u"NOME") names << reader.readElementText();
        else if (reader.name() == u"CIDADE") cities << reader.readElementText();
    }
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString() << xml.toStdString();
    EXPECT_EQ(names, (QStringList{"Silva; Filhos", "A & B <Ltda>"}));
    EXPECT_EQ(cities, (QStringList{"Diz \"oi\"", "Natal"}));
    EXPECT_EQ(ds.RecNo(), 1); // the cursor is back where it was

    DialogTestAnswer(mrCancel);
    EXPECT_FALSE(pop.GridExport(QStringLiteral("CSV")));
    ds.Close();
    EXPECT_FALSE(pop.GridExport(QStringLiteral("CSV")));
}

TEST_F(PopGrid, CsvNeverHandsASpreadsheetAFormula)
{
    SeamScope seam;
    struct Case {
        QString Value;
        QString Written;
    };
    const QList<Case> cases = {
        {QStringLiteral("=HYPERLINK(\"http://x\";\"ok\")"), QStringLiteral("\"'=HYPERLINK(\"\"http://x\"\";\"\"ok\"\")\"")},
        {QStringLiteral("+1+1"), QStringLiteral("'+1+1")},
        {QStringLiteral("-2+3"), QStringLiteral("'-2+3")},
        {QStringLiteral("@SUM(A1)"), QStringLiteral("'@SUM(A1)")},
        {QStringLiteral("\tcmd"), QStringLiteral("'\tcmd")},
        {QStringLiteral("-1.234,50"), QStringLiteral("-1.234,50")}, // a negative amount stays a number
        {QStringLiteral("a=b"), QStringLiteral("a=b")},
    };
    ds.EmptyDataSet();
    for (const Case& c : cases) ds.AppendRecord({c.Value, QStringLiteral("Natal"), -1.5});
    ds.AppendRecord({QStringLiteral("x"), QStringLiteral("\r=1+1"), -1.5}); // a carriage return first
    ds.First();
    const QString csv = Export(QStringLiteral("CSV"));
    const QStringList lines = csv.split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), cases.size() + 1);
    for (int i = 0; i < cases.size(); ++i)
        EXPECT_EQ(lines[i + 1], cases[i].Written + QStringLiteral(";Natal;-1,5;")) << i;
    EXPECT_TRUE(csv.contains(QStringLiteral("x;\"'\r"))) << csv.toStdString();
}

TEST_F(PopGrid, LayoutFileRoundTripsAndRestores)
{
    grid.SetColumnVisible(1, false);
    grid.SetColumnIndex(2, 0);
    pop.FitColumns(false);
    pop.SaveGrid();
    const QString text = FileRead(FileDirConfigura() + QStringLiteral("grid_clientes.ini"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("[NOME]\r\nvisible=1\r\nwidth=")));
    EXPECT_TRUE(text.contains(QStringLiteral("[CIDADE]\r\nvisible=0\r\nwidth=0\r\nindex=2\r\n")));

    // A fresh grid takes the saved layout.
    TDBGrid other;
    other.SetDataSet(&ds);
    for (int c = 0; c < 3; ++c) other.SetColumnWidth(c, 100);
    other.resize(623, 200);
    TOvPopGrid pop2;
    pop2.SetGrid(&other);
    pop2.LayoutName = pop.LayoutName;
    pop2.LoadGridcolumns();
    pop2.LoadGrid();
    EXPECT_FALSE(other.ColumnVisible(1));
    EXPECT_EQ(other.ColumnAt(0), 2);
    EXPECT_EQ(other.ColumnWidth(0), grid.ColumnWidth(0));
    EXPECT_EQ(other.ColumnWidth(2), grid.ColumnWidth(2));

    // "Restaurar colunas" then "Carregar colunas": the first layout, the file being gone.
    pop.MenuClick(7);
    pop.MenuClick(5);
    EXPECT_FALSE(QFileInfo::exists(pop.LayoutFile()));
    EXPECT_TRUE(grid.ColumnVisible(1));
    EXPECT_EQ(grid.ColumnAt(0), 0);
    EXPECT_EQ(Widths(), (QList<int>{201, 200, 200}));
}

TEST_F(PopGrid, ColumnEditorKeepsOneColumnAndSaves)
{
    SeamScope seam;
    DialogTestAnswer([](TOvForm& form) {
        DialogTestSetValue(form, QStringLiteral("cklista"), QString());
        return mrOk;
    });
    pop.MenuClick(1);
    ASSERT_FALSE(DialogTestShown().isEmpty());
    EXPECT_EQ(DialogTestShown().last().Caption, QStringLiteral("Editar Colunas"));
    EXPECT_TRUE(grid.ColumnVisible(0));
    EXPECT_FALSE(grid.ColumnVisible(1));
    EXPECT_FALSE(grid.ColumnVisible(2));
    EXPECT_EQ(grid.ColumnWidth(0), 601);
    EXPECT_TRUE(QFileInfo::exists(pop.LayoutFile()));

    // Ticking a column again brings it back with a width.
    DialogTestAnswer([](TOvForm& form) {
        DialogTestSetValue(form, QStringLiteral("cklista"), QStringLiteral("NOME;VALOR"));
        return mrOk;
    });
    pop.MenuClick(1);
    EXPECT_TRUE(grid.ColumnVisible(2));
    EXPECT_EQ(Widths(), (QList<int>{301, 0, 300}));
}

TEST_F(PopGrid, BlockedCommandsAndMenu)
{
    SeamScope seam;
    pop.CreateMenu();
    auto captions = [&] {
        QStringList list;
        for (QAction* a : pop.Menu()->actions()) list << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return list;
    };
    EXPECT_EQ(captions(), (QStringList{"Cancelar", "-", "Ocultar/exibir colunas...", "Exportar para htm...",
                                       "Exportar para xml...", "Exportar para csv...", "Carregar colunas",
                                       "Salvar colunas", "Restaurar colunas"}));
    GridColumnsBlocked = true;
    GridExportBlocked = true;
    pop.CreateMenu();
    EXPECT_EQ(captions(), (QStringList{"Cancelar", "-", "Carregar colunas", "Salvar colunas", "Restaurar colunas"}));
    pop.MenuClick(1);
    pop.MenuClick(4);
    GridColumnsBlocked = false;
    GridExportBlocked = false;
    const QList<TDialogShown> shown = DialogTestShown();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].Message, QStringLiteral("A edição de colunas está bloqueada!"));
    EXPECT_EQ(shown[1].Message, QStringLiteral("A exportação está bloqueada!"));
}

// ----- control helpers

TEST(ControlHelpers, ListFindAndPositions)
{
    QWidget form;
    form.setObjectName(QStringLiteral("frmTeste"));
    auto* unnamed = new QWidget(&form);
    auto* panel = new QWidget(unnamed);
    panel->setObjectName(QStringLiteral("pnDados"));
    auto* edit = new QLineEdit(panel);
    edit->setObjectName(QStringLiteral("edNome"));
    EXPECT_EQ(GetControlList(&form), QStringLiteral("pnDados\r\nedNome\r\n"));
    EXPECT_EQ(FindControl(&form, QStringLiteral("edNome")), edit);
    EXPECT_EQ(FindControl(&form, QStringLiteral("ednome")), nullptr);

    form.move(300, 40);
    unnamed->move(0, 0);
    panel->move(20, 5);
    edit->move(10, 7);
    EXPECT_EQ(GetControlLeftPos(edit, false), 30);
    EXPECT_EQ(GetControlLeftPos(edit, true), 330);
    EXPECT_EQ(GetControlTopPos(edit, false), 12);

    auto* label = new QLabel(QStringLiteral("x"), &form);
    auto* second = new QLineEdit(&form);
    label->stackUnder(second);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    SetFocusFirstControl(&form); // the unnamed container takes no focus, the label is skipped
    EXPECT_TRUE(second->hasFocus());
    DestroyChildControls(&form);
    EXPECT_TRUE(form.findChildren<QWidget*>().isEmpty());
}

TEST_F(PopGrid, ImageFromFieldShowsTheNoPictureIconForNull)
{
    QImage icon(16, 16, QImage::Format_RGB32);
    icon.fill(Qt::red);
    ASSERT_TRUE(icon.save(IconFileName(109)));
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    const QString file = root + QStringLiteral("foto.png");
    ASSERT_TRUE(photo.save(file));

    TMemDataset pics;
    pics.FieldDefs().Add(QStringLiteral("FOTO"), TFieldType::ftBlob);
    pics.CreateTable();
    pics.Open();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(20, 10, QImage::Format_RGB32).save(&buffer, "PNG");
    pics.AppendRecord({QVariant()});
    pics.AppendRecord({png});
    pics.First();
    QLabel label;
    LoadImageFromField(&label, pics.FieldByName(QStringLiteral("FOTO")), file);
    EXPECT_EQ(label.pixmap().size(), QSize(16, 16)); // null field: the icon, even with the file there
    pics.Next();
    LoadImageFromField(&label, pics.FieldByName(QStringLiteral("FOTO")), file);
    EXPECT_EQ(label.pixmap().size(), QSize(40, 30));
    LoadImageFromField(&label, pics.FieldByName(QStringLiteral("FOTO")), root + QStringLiteral("nada.png"));
    EXPECT_EQ(label.pixmap().size(), QSize(20, 10));
}

TEST_F(PopGrid, ScreenEditorNeedsThePermissionCheck)
{
    SeamScope seam;
    QWidget window;
    auto* edit = new QLineEdit(&window);
    edit->setObjectName(QStringLiteral("edNome"));
    ScreenEditorInstall();
    const QString code = ScreenEditCode(QDate::currentDate());
    int key = 69;

    // No check installed: the right code is not enough.
    DialogTestAnswer(mrOk, code);
    ProcessKeyDown(nullptr, key, Qt::ControlModifier);
    EXPECT_EQ(DialogTestShown().size(), 1);

    SetScreenEditorPermissionCheck([] { return false; });
    DialogTestAnswer(mrOk, code);
    ProcessKeyDown(nullptr, key, Qt::ControlModifier);
    EXPECT_EQ(DialogTestShown().size(), 2);

    SetScreenEditorPermissionCheck([] { return true; });
    TOvControlEditor editor;
    QString seen;
    DialogTestAnswer([&](TOvForm& form) {
        auto* combo = qobject_cast<QComboBox*>(form.GetControl(QStringLiteral("cbcontrol")));
        auto* tree = qobject_cast<QTreeWidget*>(form.GetControl(QStringLiteral("grcontrol")));
        if (!combo || !tree) return mrCancel;
        combo->setCurrentIndex(combo->findText(QStringLiteral("edNome")));
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->text(0) == u"text") tree->topLevelItem(i)->setText(1, QStringLiteral("editado"));
        seen = combo->currentText();
        return mrOk;
    });
    editor.EditForm(&window);
    EXPECT_EQ(DialogTestShown().last().Caption, QStringLiteral("Editor de Propriedades"));
    EXPECT_EQ(seen, QStringLiteral("edNome"));
    EXPECT_EQ(edit->text(), QStringLiteral("editado")); // acts on the live control

    DialogTestAnswer(mrOk, code);
    DialogTestAnswer(mrOk);
    ProcessKeyDown(nullptr, key, Qt::ControlModifier);
    EXPECT_EQ(DialogTestShown().last().Caption, QStringLiteral("Editor de Propriedades"));
    SetScreenEditorPermissionCheck({});
    SetScreenEditorHandler({});
}

} // namespace
