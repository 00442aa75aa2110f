// The edit screen's sub-record and picture pages, its buttons beside fields and its record
// picture, on a small contacts definition (tests/fixtures/case/contato*.xml, cidade.xml).
#include "case/case_db.h"
#include "case/formCaseInput.h"
#include "case/libCaseFile.h"
#include "core/libDB.h"
#include "core/libfiles.h"
#include "core/libinifile.h"
#include "ui/libBrowser.h"
#include "ui/libDialogs.h"
#include "ui/libForms.h"
#include "ui/libPanelGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace ordavo;
using casetest::Fixture;
using casetest::TTestCase;
using platform::data::TDataSet;
using platform::data::TField;

namespace {

class EditPartsTest : public casetest::CaseDbTest {
protected:
    void SetUp() override
    {
        casetest::CaseDbTest::SetUp();
        for (const char* name : {"contato.xml", "contatonota.xml", "contatofoto.xml", "cidade.xml"}) {
            Definition(Fixture(QString::fromLatin1(name)));
            CreateTableOf(QString::fromLatin1(name));
        }
        Exec(QStringLiteral("CREATE TABLE GRUPO (GRU_NOME VARCHAR(30) NOT NULL PRIMARY KEY)"));
        Exec(QStringLiteral("INSERT INTO GRUPO VALUES ('CLIENTES')"));
        Exec(QStringLiteral("INSERT INTO GRUPO VALUES ('FORNECEDORES')"));
        Exec(QStringLiteral("INSERT INTO CIDADE VALUES ('C1', 'SANTOS')"));
        Exec(QStringLiteral("INSERT INTO CONTATO (CON_ID, CON_NOME, CON_FONE, CON_GRUPO, CON_CIDADE) VALUES "
                            "('K1', 'ANA', '(11) 98888-7777', 'CLIENTES', 'C1')"));
        Exec(QStringLiteral("INSERT INTO CONTATO (CON_ID, CON_NOME, CON_GRUPO) VALUES ('K2', 'BIA', 'FORNECEDORES')"));
        contato = std::make_unique<TTestCase>(QStringLiteral("contato.xml"), &manager);
        notas = std::make_unique<TTestCase>(QStringLiteral("contatonota.xml"), &manager);
        fotos = std::make_unique<TTestCase>(QStringLiteral("contatofoto.xml"), &manager);
        cidade = std::make_unique<TTestCase>(QStringLiteral("cidade.xml"), &manager);
        contato->Start();
        contato->DetailLink(QStringLiteral("NOTAS"), *notas);
        contato->DetailLink(QStringLiteral("FOTOS"), *fotos);
        contato->FieldByName(QStringLiteral("CON_CIDADE"))->LookupCase = cidade.get();
        contato->OpenDataset(QStringLiteral("WHERE CON_ID = 'K1'"));
        SetURLOpener([this](const QUrl& url) {
            opened << url.toString();
            return true;
        });
    }
    void TearDown() override
    {
        SetURLOpener({});
        contato.reset();
        notas.reset();
        fotos.reset();
        cidade.reset();
        casetest::CaseDbTest::TearDown();
    }
    static TfrCaseInput& Shown(TOvForm& form)
    {
        auto& screen = dynamic_cast<TfrCaseInput&>(form);
        screen.Form->show();
        QApplication::setActiveWindow(screen.Form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen.Form));
        return screen;
    }
    static void Type(TCaseForm& c, const QString& field, const QString& text)
    {
        auto* edit = qobject_cast<QLineEdit*>(c.FieldByName(field)->ControlInput.data());
        ASSERT_NE(edit, nullptr) << field.toStdString();
        c.FieldByName(field)->SetControlInputFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    static void Key(TOvForm& form, Qt::Key key)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.Form.data();
        QTest::keyPress(target, key);
        QTest::keyRelease(form.Form.data(), key);
    }
    static QPushButton* Button(TOvForm& form, const QString& name)
    {
        return form.Form->findChild<QPushButton*>(name);
    }
    static QStringList Messages()
    {
        QStringList result;
        for (const auto& d : DialogTestShown())
            if (d.Kind >= 0) result << d.Message;
        return result;
    }
    QString Value(const QString& sql)
    {
        auto q = manager.OpenQuery(sql);
        return q->IsEmpty() ? QString() : q->Fields()[0].AsString();
    }
    // Runs `act` on the edit screen of record K1.
    void OnEditScreen(std::function<int(TfrCaseInput&)> act)
    {
        DialogTestAnswer([act](TOvForm& form) { return act(Shown(form)); });
        contato->ExecuteEdit();
    }

    std::unique_ptr<TTestCase> contato, notas, fotos, cidade;
    QStringList opened;
};

// ---------------------------------------------------------------------------------------------
// Sub-records

TEST_F(EditPartsTest, FirstSubRecordOfANewMasterStoresTheMasterAndLocksCancel)
{
    bool escClosed = true;
    bool cancelEnabled = true;
    int rows = 0;
    DialogTestAnswer([&](TOvForm& form) {
        TfrCaseInput& screen = Shown(form);
        Type(*contato, QStringLiteral("CON_NOME"), QStringLiteral("carla"));
        screen.FPageControl->setCurrentWidget(screen.FindPage(QStringLiteral("Anotações")));
        Key(form, Qt::Key_F4);
        cancelEnabled = screen.btCancela->isEnabled();
        rows = notas->DataObject()->ReadDataset()->RecordCount();
        Key(form, Qt::Key_Escape);
        escClosed = !form.Form->isVisible();
        Key(form, Qt::Key_F2);
        return form.Form->result();
    });
    DialogTestAnswer(mrYes); // store the master first
    DialogTestAnswer([&](TOvForm& sub) {
        Type(*notas, QStringLiteral("NOT_TEXTO"), QStringLiteral("primeira"));
        return mrOk;
    });
    EXPECT_TRUE(contato->ExecuteInsert());
    EXPECT_TRUE(Messages().contains(QStringLiteral("É necessário salvar o registro para continuar, deseja salvar?")));
    EXPECT_FALSE(cancelEnabled);
    EXPECT_FALSE(escClosed);
    EXPECT_EQ(rows, 1);
    const QString master = Value(QStringLiteral("SELECT CON_ID FROM CONTATO WHERE CON_NOME = 'CARLA'"));
    ASSERT_EQ(master.size(), 36);
    EXPECT_EQ(Value(QStringLiteral("SELECT CON_ID FROM CONTATONOTA WHERE NOT_TEXTO = 'primeira'")), master);
    EXPECT_EQ(contato->Phases(TCaseEventCode::cevSubInsert), (QList<int>{0, 1}));
}

TEST_F(EditPartsTest, DeclinedMasterStoreAddsNothing)
{
    DialogTestAnswer([&](TOvForm& form) {
        TfrCaseInput& screen = Shown(form);
        Type(*contato, QStringLiteral("CON_NOME"), QStringLiteral("davi"));
        screen.FPageControl->setCurrentWidget(screen.FindPage(QStringLiteral("Anotações")));
        Key(form, Qt::Key_F4);
        EXPECT_TRUE(screen.btCancela->isEnabled());
        return mrCancel;
    });
    DialogTestAnswer(mrNo);
    EXPECT_FALSE(contato->ExecuteInsert());
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM CONTATO")), 2);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM CONTATONOTA")), 0);
    EXPECT_EQ(contato->Phases(TCaseEventCode::cevSubInsert), (QList<int>{0}));
}

TEST_F(EditPartsTest, SubRecordOfAStoredMasterIsAddedUnderItsKeyWithoutAsking)
{
    DialogTestAnswer([&](TOvForm& form) {
        TfrCaseInput& screen = Shown(form);
        screen.FPageControl->setCurrentWidget(screen.FindPage(QStringLiteral("ANOTAÇÕES")));
        Key(form, Qt::Key_F4);
        Key(form, Qt::Key_F2);
        return form.Form->result();
    });
    DialogTestAnswer([&](TOvForm&) {
        Type(*notas, QStringLiteral("NOT_TEXTO"), QStringLiteral("segunda"));
        return mrOk;
    });
    contato->ExecuteEdit();
    EXPECT_FALSE(Messages().contains(QStringLiteral("É necessário salvar o registro para continuar, deseja salvar?")));
    EXPECT_EQ(Value(QStringLiteral("SELECT CON_ID FROM CONTATONOTA WHERE NOT_TEXTO = 'segunda'")), QStringLiteral("K1"));
}

TEST_F(EditPartsTest, SubRecordFrameButtonsAndWebAddresses)
{
    Exec(QStringLiteral("INSERT INTO CONTATONOTA VALUES ('N1', 'K1', 'site', 'https://exemplo.com.br/a')"));
    Exec(QStringLiteral("INSERT INTO CONTATONOTA VALUES ('N2', 'K1', 'arquivo', 'file:///etc/passwd')"));
    Exec(QStringLiteral("INSERT INTO CONTATONOTA VALUES ('N3', 'K1', 'vazio', NULL)"));
    bool deleteShown = true;
    OnEditScreen([&](TfrCaseInput& screen) {
        screen.FPageControl->setCurrentWidget(screen.FindPage(QStringLiteral("ANOTAÇÕES")));
        TfrCaseInputSub& frame = *screen.SubFrames.front();
        deleteShown = frame.btExclui->isVisible();
        TDataSet* d = notas->DataObject()->ReadDataset();
        for (const char* id : {"N1", "N2", "N3"}) {
            d->Locate(QStringLiteral("NOT_ID"), QString::fromLatin1(id));
            frame.btNavega->click();
        }
        return mrCancel;
    });
    EXPECT_FALSE(deleteShown);
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://exemplo.com.br/a")});
    const QStringList messages = Messages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("somente endereços http ou https")));
    EXPECT_EQ(messages[1], QStringLiteral("Não há nenhuma url indicada no campo \"Endereço na internet\"!"));
}

// The totals panel under the sub-records: the sub-case's SUMMARY columns over the rows of this
// record only.
TEST_F(EditPartsTest, SubRecordTotalsCountTheRowsOfThisRecord)
{
    Exec(QStringLiteral("INSERT INTO CONTATONOTA VALUES ('N1', 'K1', 'um', NULL)"));
    Exec(QStringLiteral("INSERT INTO CONTATONOTA VALUES ('N2', 'K1', 'dois', NULL)"));
    Exec(QStringLiteral("INSERT INTO CONTATONOTA VALUES ('N3', 'K2', 'de outro', NULL)"));
    const QString total = QStringLiteral("lbTotal_") + notas->FieldByName(QStringLiteral("NOT_TEXTO"))->GetID();
    QString seen;
    bool shown = false;
    OnEditScreen([&](TfrCaseInput& screen) {
        screen.FPageControl->setCurrentWidget(screen.FindPage(QStringLiteral("ANOTAÇÕES")));
        TfrCaseInputSub& frame = *screen.SubFrames.front();
        QApplication::processEvents();
        shown = frame.pnTotais->isVisible();
        auto* cell = frame.pnTotais->findChild<QLabel*>(total);
        seen = cell ? cell->text() : QStringLiteral("(none)");
        return mrCancel;
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(seen, QStringLiteral("2"));
}

// Pages: a tab row 40 pixels high, except with one page only, which keeps the style's height.
TEST_F(EditPartsTest, TabRowIsFortyPixelsHighUnlessThereIsOnePage)
{
    int pages = 0, height = 0;
    OnEditScreen([&](TfrCaseInput& screen) {
        pages = screen.FPageControl->count();
        height = screen.FPageControl->tabBar()->tabRect(0).height();
        return mrCancel;
    });
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(height, 40);

    // Without its sub-record pages the contact has the one page DADOS.
    TTestCase alone(QStringLiteral("contato.xml"), &manager);
    alone.Start();
    alone.OpenDataset(QStringLiteral("WHERE CON_ID = 'K1'"));
    DialogTestAnswer([&](TOvForm& form) {
        auto& screen = dynamic_cast<TfrCaseInput&>(form);
        screen.Form->show();
        pages = screen.FPageControl->count();
        height = screen.FPageControl->tabBar()->tabRect(0).height();
        return mrCancel;
    });
    alone.ExecuteEdit();
    EXPECT_EQ(pages, 1);
    EXPECT_GT(height, 0);
    EXPECT_LT(height, 40);
}

TEST_F(EditPartsTest, ImagePageFitsPicturesToItsSize)
{
    struct Row {
        QSize size;
        int cols, rows;
    };
    QList<std::pair<int, int>> seen;
    OnEditScreen([&](TfrCaseInput& screen) {
        screen.FPageControl->setCurrentWidget(screen.FindPage(QStringLiteral("FOTOS")));
        TfrCaseInputImg& frame = *screen.ImageFrames.front();
        for (const Row& r : {Row{QSize(520, 320), 2, 2}, Row{QSize(200, 320), 1, 2}, Row{QSize(760, 140), 3, 1}}) {
            frame.pnGrid->setFixedSize(r.size);
            QApplication::processEvents();
            seen << std::pair{frame.PanelGrid->ColCount(), frame.PanelGrid->RowCount()};
        }
        return mrCancel;
    });
    EXPECT_EQ(seen, (QList<std::pair<int, int>>{{2, 2}, {1, 2}, {3, 1}}));
}

// ---------------------------------------------------------------------------------------------
// Buttons beside fields

TEST_F(EditPartsTest, EditableListAddRenameMergeAndRemove)
{
    OnEditScreen([&](TfrCaseInput& screen) {
        DialogTestAnswer(mrOk, QStringLiteral("clientes"));
        DialogTestAnswer(mrOk, QStringLiteral("parceiros"));
        DialogTestAnswer(mrOk, QStringLiteral("fornecedores"));
        DialogTestAnswer(mrYes);
        Button(screen, QStringLiteral("btAdd_CON_GRUPO"))->click();  // "clientes" is listed
        Button(screen, QStringLiteral("btAdd_CON_GRUPO"))->click();  // "parceiros" is new
        Button(screen, QStringLiteral("btEdit_CON_GRUPO"))->click(); // PARCEIROS -> FORNECEDORES: merge
        Button(screen, QStringLiteral("btDel_CON_GRUPO"))->click();  // FORNECEDORES is used by BIA
        return mrCancel;
    });
    const QStringList messages = Messages();
    ASSERT_EQ(messages.size(), 5) << messages.join(u'|').toStdString();
    EXPECT_EQ(messages[0], QStringLiteral("Este item já está na lista, impossível adicionar!"));
    EXPECT_EQ(messages[1], QStringLiteral("Valor de Grupo inserido(a) com sucesso!"));
    EXPECT_TRUE(messages[2].startsWith(QStringLiteral("Já existe um(a) GRUPO FORNECEDORES no sistema.")));
    EXPECT_EQ(messages[3], QStringLiteral("Valor de Grupo alterado(a) com sucesso!"));
    EXPECT_EQ(messages[4], QStringLiteral("Este(a) GRUPO já está em uso, impossível remover!"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM GRUPO")), 2); // PARCEIROS merged away
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM GRUPO WHERE GRU_NOME = 'PARCEIROS'")), 0);
}

TEST_F(EditPartsTest, RenameMovesRecordsOrChangesNothing)
{
    // A rename that the records' table refuses leaves the list as it was.
    Exec(QStringLiteral("ALTER TABLE CONTATO ADD CONSTRAINT CK_GRUPO CHECK (CON_GRUPO <> 'PROIBIDO')"));
    OnEditScreen([&](TfrCaseInput& screen) {
        DialogTestAnswer(mrOk, QStringLiteral("proibido"));
        DialogTestAnswer(mrOk, QStringLiteral("o'clientes"));
        Button(screen, QStringLiteral("btEdit_CON_GRUPO"))->click();
        Button(screen, QStringLiteral("btEdit_CON_GRUPO"))->click();
        return mrCancel;
    });
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM GRUPO WHERE GRU_NOME = 'PROIBIDO'")), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM GRUPO WHERE GRU_NOME = 'O''CLIENTES'")), 1);
    EXPECT_EQ(Value(QStringLiteral("SELECT CON_GRUPO FROM CONTATO WHERE CON_ID = 'K1'")), QStringLiteral("O'CLIENTES"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM GRUPO")), 2);
}

// A file field loads the chosen file into its column and saves it back; with cfoCrypto the column
// holds the file enciphered, the saved copy is the exact file, and a value that does not decipher
// is reported instead of written out. A value loaded before the field was enciphered saves as it is.
TEST_F(EditPartsTest, FileFieldLoadsAndSavesEncipheredWhenTheFieldSaysSo)
{
    QByteArray arquivo;
    for (int i = 0; i < 1024; ++i) arquivo.append(char(i % 256)); // every byte value, NUL included
    const QString origem = tmp.filePath(QStringLiteral("chave.pfx"));
    {
        QFile f(origem);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(arquivo);
    }
    TCaseField* campo = contato->FieldByName(QStringLiteral("CON_ARQUIVO"));
    ASSERT_NE(campo, nullptr);
    const casetest::SecretsDatabase segredos(db.Manager.get());
    auto gravado = [&] { return contato->DataObject()->WriteDataset()->FieldByName(QStringLiteral("CON_ARQUIVO")).AsBytes(); };
    auto lido = [&](const QString& nome) {
        QFile f(tmp.filePath(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nenhum arquivo)");
    };
    struct Caso {
        const char* Nome;
        bool Cifra;
        QByteArray Antes; // the column before loading (empty: load the file)
        bool Volta;       // the saved copy is the file
    };
    const Caso casos[] = {
        {"simples.bin", false, {}, true},
        {"cifrado.bin", true, {}, true},
        {"antigo.bin", true, arquivo, true},
        {"danificado.bin", true, QByteArray("crypt=AAAA"), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        TCaseFieldOptions o = campo->OPTIONS;
        if (c.Cifra) o.Include(TCaseFieldOption::cfoCrypto);
        else o.Exclude(TCaseFieldOption::cfoCrypto);
        campo->SetOptions(o);
        QByteArray coluna;
        OnEditScreen([&](TfrCaseInput& screen) {
            if (c.Antes.isEmpty()) {
                DialogTestAnswer(mrOk, origem);
                Button(screen, QStringLiteral("btOpen_CON_ARQUIVO"))->click();
            } else {
                contato->DataObject()->WriteDataset()->FieldByName(QStringLiteral("CON_ARQUIVO")).SetAsBytes(c.Antes);
            }
            coluna = gravado();
            DialogTestAnswer(mrOk, tmp.filePath(QString::fromLatin1(c.Nome)));
            Button(screen, QStringLiteral("btSave_CON_ARQUIVO"))->click();
            return mrCancel;
        });
        if (c.Antes.isEmpty() && c.Cifra) {
            EXPECT_TRUE(coluna.startsWith("crypt=$d1$"));
            EXPECT_FALSE(coluna.contains(arquivo.mid(16, 64)));
        } else if (c.Antes.isEmpty()) {
            EXPECT_EQ(coluna, arquivo);
        }
        if (c.Volta) {
            EXPECT_EQ(lido(QString::fromLatin1(c.Nome)), arquivo);
        } else {
            EXPECT_FALSE(QFile::exists(tmp.filePath(QString::fromLatin1(c.Nome))));
            EXPECT_EQ(Messages().last(), CaseFileUndecipherable(QStringLiteral("Contrato")));
        }
    }
}

TEST_F(EditPartsTest, WhatsappOpensTheChatOfTheDigits)
{
    OnEditScreen([&](TfrCaseInput& screen) {
        qobject_cast<QPushButton*>(contato->FieldByName(QStringLiteral("CON_FONE"))->ControlButton.data())->click();
        return mrCancel;
    });
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral("5511988887777"))) << opened[0].toStdString();
}

TEST_F(EditPartsTest, F3OnALookupEditsTheLookedUpRecord)
{
    QString shown;
    OnEditScreen([&](TfrCaseInput& screen) {
        DialogTestAnswer([&](TOvForm&) {
            shown = qobject_cast<QLineEdit*>(cidade->FieldByName(QStringLiteral("CID_NOME"))->ControlInput.data())->text();
            Type(*cidade, QStringLiteral("CID_NOME"), QStringLiteral("sao vicente"));
            return mrOk;
        });
        contato->FieldByName(QStringLiteral("CON_CIDADE"))->SetControlInputFocus();
        Key(screen, Qt::Key_F3);
        return mrCancel;
    });
    EXPECT_EQ(shown, QStringLiteral("SANTOS"));
    EXPECT_EQ(Value(QStringLiteral("SELECT CID_NOME FROM CIDADE WHERE CID_ID = 'C1'")), QStringLiteral("SAO VICENTE"));
}

TEST_F(EditPartsTest, InsertOnALookupAddsARecordAndTakesItsKey)
{
    QString taken;
    OnEditScreen([&](TfrCaseInput& screen) {
        DialogTestAnswer([&](TOvForm&) {
            Type(*cidade, QStringLiteral("CID_NOME"), QStringLiteral("guaruja"));
            return mrOk;
        });
        contato->FieldByName(QStringLiteral("CON_CIDADE"))->SetControlInputFocus();
        Key(screen, Qt::Key_Insert);
        taken = contato->GetValueStr(QStringLiteral("CON_CIDADE"));
        return mrCancel;
    });
    const QString id = Value(QStringLiteral("SELECT CID_ID FROM CIDADE WHERE CID_NOME = 'GUARUJA'"));
    ASSERT_EQ(id.size(), 36);
    EXPECT_EQ(taken, id);
}

// ---------------------------------------------------------------------------------------------
// Record picture

class EditPictureTest : public EditPartsTest {
protected:
    QString File(const QString& name, QByteArray head, int size)
    {
        head.append(QByteArray(size - head.size(), 'x'));
        const QString path = tmp.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(head);
        return path;
    }
    QByteArray Picture() const
    {
        TField* f = contato->DataObject()->FieldByName(QStringLiteral("CON_FOTO"));
        return f && !f->IsNull() ? f->AsBytes() : QByteArray();
    }
};

TEST_F(EditPictureTest, SizeLimitAndItsQuestion)
{
    const QByteArray png("\x89PNG\r\n\x1a\n", 8);
    const QString exact = File(QStringLiteral("exata.png"), png, 204800);
    const QString over = File(QStringLiteral("maior.png"), png, 204801);
    const QString gif = File(QStringLiteral("grande.gif"), QByteArray("GIF89a"), 300000);
    QList<int> sizes;
    OnEditScreen([&](TfrCaseInput& screen) {
        DialogTestAnswer(mrNo);
        DialogTestAnswer(mrYes);
        screen.btImgApaga->click(); // nothing to clear
        screen.btImgSalva->click(); // nothing to save
        screen.OpenImage(exact);
        sizes << Picture().size();
        screen.OpenImage(over); // declined
        sizes << Picture().size();
        screen.OpenImage(gif); // cannot be reduced
        sizes << Picture().size();
        return mrCancel;
    });
    EXPECT_EQ(sizes, (QList<int>{204800, 204800, 204800}));
    const QStringList messages = Messages();
    ASSERT_EQ(messages.size(), 5) << messages.join(u'|').toStdString();
    EXPECT_EQ(messages[0], QStringLiteral("Nenhuma imagem aberta!"));
    EXPECT_EQ(messages[1], QStringLiteral("Nenhuma imagem aberta!"));
    EXPECT_TRUE(messages[2].startsWith(QStringLiteral("Para garantir o bom desempenho do sistema o limite")));
    EXPECT_TRUE(messages[4].startsWith(QStringLiteral("O sistema tentou reduzir o tamanho da imagem, mas não conseguiu.")));
    // The user's own file is never touched.
    EXPECT_EQ(QFileInfo(gif).size(), 300000);
}

TEST_F(EditPictureTest, PictureSavedThroughATemporaryFile)
{
    const QString source = File(QStringLiteral("foto.png"), QByteArray("\x89PNG\r\n\x1a\n", 8), 1000);
    const QString target = tmp.filePath(QStringLiteral("copia.png"));
    OnEditScreen([&](TfrCaseInput& screen) {
        DialogTestAnswer(mrOk, source);
        screen.btImgAbre->click();
        DialogTestAnswer(mrOk, target);
        screen.btImgSalva->click();
        return mrCancel;
    });
    QFile copy(target);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.size(), 1000);
    EXPECT_TRUE(QDir(tmp.path()).entryList({QStringLiteral("copia.png.*")}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(EditPictureTest, InternetSearchRunsOurCompanionWithTheTermAsOneArgument)
{
    // The companion is a script in the program's folder, named by the setting: it records its
    // arguments and leaves several result files.
    const QString script = FileDirUpExe(0) + QStringLiteral("busca-teste.sh");
    const QString record = tmp.filePath(QStringLiteral("args.txt"));
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '%1'\n"
                               "printf 'GIF89a' > captured_image.gif\nprintf 'x' > captured_image.jpg\n"
                               "printf '\\211PNG' > captured_image.png\n")
                    .arg(record)
                    .toUtf8());
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    IniSaveString(QStringLiteral("internet.ini"), QStringLiteral("BUSCA_IMAGEM"), QStringLiteral("PROGRAMA"),
                  QStringLiteral("busca-teste.sh"));
    Exec(QStringLiteral("UPDATE CONTATO SET CON_NOME = 'ANA \"X\" $(ls); rm' WHERE CON_ID = 'K1'"));
    contato->OpenDataset(QStringLiteral("WHERE CON_ID = 'K1'"));
    QString found;
    OnEditScreen([&](TfrCaseInput& screen) {
        found = screen.SearchImage();
        screen.btImgNet->click();
        return mrCancel;
    });
    EXPECT_TRUE(found.endsWith(QStringLiteral("/captured_image.gif"))) << found.toStdString();
    QFile args(record);
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(args.readAll()), QStringLiteral("1|ANA \"X\" $(ls); rm|"));

    // A name that is not a plain file name is refused.
    IniSaveString(QStringLiteral("internet.ini"), QStringLiteral("BUSCA_IMAGEM"), QStringLiteral("PROGRAMA"),
                  QStringLiteral("../busca-teste.sh"));
    EXPECT_EQ(CaseSearchImage(QStringLiteral("x")), QString());
    EXPECT_TRUE(Messages().last().startsWith(QStringLiteral("O programa \"")));
}

} // namespace
