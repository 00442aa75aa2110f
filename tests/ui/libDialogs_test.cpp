#include "ui/libDialogs.h"
#include "ui/libInterface.h"
#include "ui/libKeyboard.h"

#include "core/liblog.h"
#include "dialog_driver.h"
#include "ui_install.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <thread>

using namespace ordavo;
using uitest::SeamScope;
using uitest::WithModal;

namespace {

class Dialogs : public uitest::Install {};

QStringList ButtonCaptions(QWidget* window)
{
    QStringList out;
    if (TOvForm* f = uitest::FormOf(window))
        for (const auto& b : f->Buttons) out << b->Control->text();
    return out;
}

TEST_F(Dialogs, QuestionBoxShowsKeysAndEscAnswersNo)
{
    QStringList captions;
    const bool yes = WithModal(
        [&](QWidget* w) {
            captions = ButtonCaptions(w);
            QTest::keyClick(w, Qt::Key_Escape);
        },
        [] { return DialogQuestion(QStringLiteral("Excluir o registro?")); });
    EXPECT_FALSE(yes);
    EXPECT_EQ(captions, QStringList({QStringLiteral("SIM (ENTER)"), QStringLiteral("NÃO (ESC)")}));

    EXPECT_TRUE(WithModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); },
                          [] { return DialogQuestion(QStringLiteral("Excluir o registro?")); }));
}

TEST_F(Dialogs, EnterHeldWhenTheBoxOpensDoesNotConfirmIt)
{
    // The Enter that started the action is still down when the box appears.
    QWidget caller;
    QTest::keyPress(&caller, Qt::Key_Return);
    ASSERT_TRUE(KeyEnterDown());
    bool openAfterRelease = false;
    const bool yes = WithModal(
        [&](QWidget* w) {
            QTest::keyRelease(w, Qt::Key_Return);
            openAfterRelease = w->isVisible();
            QTest::keyClick(w, Qt::Key_Return);
        },
        [] { return DialogQuestion(QStringLiteral("Gravar?")); });
    EXPECT_TRUE(openAfterRelease);
    EXPECT_TRUE(yes);
    EXPECT_FALSE(KeyEnterDown());
}

TEST_F(Dialogs, OkOnlyBoxClosedByEscIsNotConfirmed)
{
    TFormDialog box;
    box.Kind = dkInformation;
    box.Buttons = dbOk;
    box.Message = QStringLiteral("Pronto");
    EXPECT_FALSE(WithModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }, [&] { return box.ShowMessageModal(); }));
}

TEST_F(Dialogs, TimedBoxCountsDownInItsFirstButton)
{
    struct Case {
        int Buttons;
        const char* Base;
        bool Result;
    };
    // A question nobody answered is not confirmed.
    for (const Case& c : {Case{dbOk, "OK (ENTER)", true}, Case{dbYes | dbNo, "SIM (ENTER)", false}}) {
        TFormDialog box;
        box.Kind = dkInformation;
        box.Buttons = c.Buttons;
        box.Message = QStringLiteral("Aproxime o cartão");
        box.Timeout = 3000;
        QStringList captions;
        bool closedOnTime = false;
        const bool result = WithModal(
            [&](QWidget* w) {
                for (int i = 0; i < 3; ++i) {
                    box.TimerTick();
                    captions << box.Form->Buttons.front()->Control->text();
                }
                closedOnTime = w->isVisible();
                box.TimerTick();
                closedOnTime = closedOnTime && !w->isVisible();
            },
            [&] { return box.ShowMessageModal(); });
        const QString base = QString::fromUtf8(c.Base);
        EXPECT_EQ(captions, QStringList({base + QStringLiteral(" (3)"), base + QStringLiteral(" (2)"),
                                         base + QStringLiteral(" (1)")}));
        EXPECT_TRUE(closedOnTime);
        EXPECT_EQ(result, c.Result) << c.Base;
    }
}

TEST_F(Dialogs, ErrorEscAnswersEscThenOkAnswersEnterAgain)
{
    QStringList captions;
    bool closedByEsc = false;
    WithModal(
        [&](QWidget* w) {
            captions = ButtonCaptions(w);
            QTest::keyClick(w, Qt::Key_Escape);
            closedByEsc = !w->isVisible();
        },
        [] {
            DialogErrorEsc(QStringLiteral("Falha na impressora"));
            return 0;
        });
    EXPECT_EQ(captions, QStringList{QStringLiteral("OK (ESC)")});
    EXPECT_TRUE(closedByEsc);
    EXPECT_EQ(DialogKeyOk, 13);

    TFormDialog box;
    box.Buttons = dbOk;
    EXPECT_TRUE(WithModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }, [&] { return box.ShowMessageModal(); }));
}

TEST_F(Dialogs, LongMessagesMoveToTheTopInSmallerPrint)
{
    SeamScope seam;
    struct Case {
        int Length;
        int Tag;
        bool Top;
    };
    for (const Case& c : {Case{1000, tagFont16, false}, Case{1001, tagFont12, true}, Case{1501, tagFont10, true}}) {
        int tag = 0;
        bool top = false;
        DialogTestAnswer([&](TOvForm& f) {
            auto* label = f.Form->findChild<QLabel*>(QStringLiteral("lbMensagem"));
            tag = label->property("Tag").toInt();
            top = label->alignment().testFlag(Qt::AlignTop);
            return mrYes;
        });
        // Accented letters count once each.
        EXPECT_TRUE(DialogQuestion(QString(c.Length, QChar(u'ç'))));
        EXPECT_EQ(tag, c.Tag) << c.Length;
        EXPECT_EQ(top, c.Top) << c.Length;
    }
}

TEST_F(Dialogs, ShownBoxHoldsTheWholeMessageBesideItsIcon)
{
    // Drives the real window: every line of the message fits the label, and the icon is beside it.
    const QString sentence = QStringLiteral("Não foi possível gravar o registro do cliente: a conexão com o servidor "
                                            "foi perdida durante a operação. ");
    for (const int length : {109, 400, 1001, 1501, 2749}) {
        for (const bool error : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1 characters, %2").arg(length).arg(error ? "error" : "info").toStdString());
            const QString message = sentence.repeated(length / sentence.size() + 1).left(length);
            int needed = -1, height = 0, visible = 0;
            QRect text, icon, screen;
            QRect window;
            WithModal(
                [&](QWidget* w) {
                    QTest::qWait(50); // the layout settles in the fonts the theme gave
                    auto* label = w->findChild<QLabel*>(QStringLiteral("lbMensagem"));
                    auto* image = w->findChild<QLabel*>(QStringLiteral("imIcone"));
                    if (label && image) {
                        needed = label->heightForWidth(label->width());
                        height = label->height();
                        visible = label->parentWidget()->height(); // what its surroundings leave in sight
                        text = QRect(label->mapTo(w, QPoint(0, 0)), label->size());
                        icon = QRect(image->mapTo(w, QPoint(0, 0)), image->size());
                    }
                    window = w->frameGeometry();
                    screen = w->screen()->availableGeometry();
                    QTest::keyClick(w, Qt::Key_Return);
                },
                [&] {
                    error ? DialogError(message) : DialogInfo(message);
                    return 0;
                });
            ASSERT_GE(needed, 0) << "no message label";
            EXPECT_LE(needed, height);
            EXPECT_LE(needed, visible) << "the text has to be scrolled";
            EXPECT_FALSE(icon.isEmpty());
            EXPECT_FALSE(text.intersects(icon)) << "the icon lies across the text";
            EXPECT_LE(window.height(), screen.height());
        }
    }
}

TEST_F(Dialogs, SeamRecordsBoxesAndTracesWhatTheUserWasTold)
{
    SeamScope seam;
    // The entry is written after the box closed: the last one of the trace.
    SetTraceBlocked(false);
    DialogWarning(QStringLiteral("Estoque baixo"));
    EXPECT_TRUE(TraceBuffer().contains(QStringLiteral("MENSAGEM DE AVISO: Estoque baixo")));
    DialogErrorSub(QStringLiteral("MENSAGEM: falhou"), QStringLiteral("UNIDADE: x"));
    EXPECT_TRUE(TraceBuffer().contains(QStringLiteral("MENSAGEM DE ERRO: MENSAGEM: falhou")));
    DialogTestAnswer(mrNo);
    EXPECT_FALSE(DialogQuestionWarn(QStringLiteral("Continuar?")));
    EXPECT_TRUE(TraceBuffer().contains(QStringLiteral("MENSAGEM DE INTERROGAÇÃO: Continuar?")));
    SetTraceBlocked(true);

    const QList<TDialogShown> shown = DialogTestShown();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0].Kind, dkWarning);
    EXPECT_EQ(shown[0].Message, QStringLiteral("Estoque baixo"));
    EXPECT_EQ(shown[0].Buttons, QStringList{QStringLiteral("OK (ENTER)")});
    EXPECT_EQ(shown[1].Kind, dkError);
    EXPECT_EQ(shown[1].Details, QStringLiteral("UNIDADE: x"));
    EXPECT_EQ(shown[2].Kind, dkWarning);
}

TEST_F(Dialogs, QuestionListGivesTheChoiceOnlyOnYes)
{
    SeamScope seam;
    QString preselected;
    DialogTestAnswer([&](TOvForm& f) {
        preselected = f.GetValueStr(QStringLiteral("ctinput"));
        return mrNo;
    });
    QString choice = QStringLiteral("antes");
    EXPECT_FALSE(DialogQuestionList(QStringLiteral("Qual?"), QStringLiteral("Opção:"), QStringLiteral("A\r\nB\r\nC"),
                                    QStringLiteral("B"), choice));
    EXPECT_EQ(preselected, QStringLiteral("B"));
    EXPECT_TRUE(choice.isEmpty());

    DialogTestAnswer(mrYes, QStringLiteral("C"));
    EXPECT_TRUE(DialogQuestionList(QStringLiteral("Qual?"), QStringLiteral("Opção:"), QStringLiteral("A\r\nB\r\nC"),
                                   QStringLiteral("B"), choice));
    EXPECT_EQ(choice, QStringLiteral("C"));
}

TEST_F(Dialogs, PrintReportPreselectsAnAllowedFormat)
{
    SeamScope seam;
    using H = TOvEnumHelper<TOvReportPageType>;
    SetReportDefaultPageTypeGetter([] { return TOvReportPageType::rptMeia; });
    QString preselected;
    QStringList items;
    DialogTestAnswer([&](TOvForm& f) {
        auto* combo = qobject_cast<QComboBox*>(f.GetControl(QStringLiteral("ctinput")));
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        preselected = combo->currentText();
        return mrYes;
    });
    TOvReportPageType page = TOvReportPageType::rptInteira;
    EXPECT_TRUE(DialogPrintReport(QStringLiteral("Imprimir"), {TOvReportPageType::rptCupom}, page, true));
    EXPECT_EQ(items, QStringList{H::EnumToTranslated(TOvReportPageType::rptCupom)});
    EXPECT_EQ(preselected, H::EnumToTranslated(TOvReportPageType::rptCupom));
    EXPECT_EQ(page, TOvReportPageType::rptCupom);

    // Short form: every format in a combo dialog, the default preselected.
    DialogTestAnswer(mrOk);
    page = TOvReportPageType::rptCupom;
    EXPECT_TRUE(DialogPrintReport(QString(), page));
    EXPECT_EQ(page, TOvReportPageType::rptMeia);
    EXPECT_EQ(DialogTestShown().last().Caption, QStringLiteral("Opções"));
    EXPECT_EQ(DialogTestShown().last().Message, QStringLiteral("Formato de página:"));
    SetReportDefaultPageTypeGetter({});
}

TEST_F(Dialogs, ErrorSinkShowsOnTheGuiThreadAndNeverUnattended)
{
    SeamScope seam;
    DialogInstallErrorSink();
    ShowErrorDialog(QStringLiteral("MENSAGEM: erro"), QStringLiteral("ROTINA: x"));
    ASSERT_EQ(DialogTestShown().size(), 1);
    EXPECT_EQ(DialogTestShown()[0].Kind, dkError);
    EXPECT_EQ(DialogTestShown()[0].Details, QStringLiteral("ROTINA: x"));

    // Another thread: queued to the user-interface thread.
    std::thread worker([] { ShowErrorDialog(QStringLiteral("MENSAGEM: do servidor"), QStringLiteral("d")); });
    worker.join();
    EXPECT_EQ(DialogTestShown().size(), 1);
    QCoreApplication::processEvents();
    ASSERT_EQ(DialogTestShown().size(), 2);
    EXPECT_EQ(DialogTestShown()[1].Message, QStringLiteral("MENSAGEM: do servidor"));

    // A log memo collects the errors of the unattended modes: no box.
    QStringList memo;
    SetTraceMemo([&](const QString& text) { memo << text; });
    ShowErrorDialog(QStringLiteral("MENSAGEM: sem tela"), QString());
    SetTraceMemo({});
    SetTraceSilent(true);
    ShowErrorDialog(QStringLiteral("MENSAGEM: silencioso"), QString());
    SetTraceSilent(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(DialogTestShown().size(), 2);
}

// ----- Input dialogs -----

TEST_F(Dialogs, InputStringAsksAgainBelowTheMinimumLength)
{
    SeamScope seam;
    TInputStringOptions options = DefaultInputStringDefs();
    options.MinLength = 4;
    QString again;
    DialogTestAnswer(mrOk, QStringLiteral("ab"));
    DialogTestAnswer([&](TOvForm& f) {
        again = f.GetValueStr(QStringLiteral("ctinput"));
        return mrCancel;
    });
    QString result;
    EXPECT_FALSE(DialogInputString(QStringLiteral("Código"), QStringLiteral("Informe:"), QString(), options, result));
    EXPECT_EQ(again, QStringLiteral("ab"));
    bool warned = false;
    for (const TDialogShown& s : DialogTestShown())
        warned = warned || s.Message == QStringLiteral("É necessário informar um valor com no mínimo 4 caracteres!");
    EXPECT_TRUE(warned);

    DialogTestAnswer(mrOk, QStringLiteral("ab"));
    DialogTestAnswer(mrOk, QStringLiteral("abçd"));
    EXPECT_TRUE(DialogInputString(QStringLiteral("Código"), QStringLiteral("Informe:"), QString(), options, result));
    EXPECT_EQ(result, QStringLiteral("abçd"));
}

TEST_F(Dialogs, InputsKeepTheDefaultOnCancelAndReadTheirControl)
{
    SeamScope seam;
    int n = 5;
    DialogTestAnswer(mrOk, QStringLiteral("42"));
    EXPECT_TRUE(DialogInputInteger(QStringLiteral("Qtd"), QStringLiteral("Quantidade:"), 7, n));
    EXPECT_EQ(n, 42);
    DialogTestAnswer(mrOk, QString());
    EXPECT_TRUE(DialogInputInteger(QStringLiteral("Qtd"), QStringLiteral("Quantidade:"), 7, n));
    EXPECT_EQ(n, 7);
    DialogTestAnswer(mrCancel);
    EXPECT_FALSE(DialogInputInteger(QStringLiteral("Qtd"), QStringLiteral("Quantidade:"), 3, n));
    EXPECT_EQ(n, 3);

    double value = 0;
    DialogTestAnswer(mrOk, QStringLiteral("12,5"));
    EXPECT_TRUE(DialogInputFloat(QStringLiteral("Valor"), QStringLiteral("Valor:"), value, 1, 2));
    EXPECT_DOUBLE_EQ(value, 12.5);

    QString text;
    DialogTestAnswer(mrCancel, QStringLiteral("outro"));
    EXPECT_FALSE(DialogInputString(QStringLiteral("Nome"), QStringLiteral("Nome:"), QStringLiteral("padrão"), text));
    EXPECT_EQ(text, QStringLiteral("padrão"));

    bool flag = false;
    DialogTestAnswer(mrOk, QStringLiteral("1"));
    EXPECT_TRUE(DialogInputBool(QStringLiteral("Opção"), QStringLiteral("Ativo"), false, flag));
    EXPECT_TRUE(flag);
}

TEST_F(Dialogs, PercentOrValueKeepsBothEditsInStep)
{
    SeamScope seam;
    double valueShown = -1, percentShown = -1;
    DialogTestAnswer([&](TOvForm& f) {
        DialogTestSetValue(f, QStringLiteral("ctpercent"), QStringLiteral("10"));
        valueShown = f.GetValueFloat(QStringLiteral("ctvalue"));
        DialogTestSetValue(f, QStringLiteral("ctvalue"), QStringLiteral("50"));
        percentShown = f.GetValueFloat(QStringLiteral("ctpercent"));
        return mrOk;
    });
    double result = 0;
    EXPECT_TRUE(DialogInputPercentOrValue(QStringLiteral("Desconto"), QStringLiteral("Desconto:"), result, 200, 0, true));
    EXPECT_DOUBLE_EQ(valueShown, 20);
    EXPECT_DOUBLE_EQ(percentShown, 25);
    EXPECT_DOUBLE_EQ(result, 25);
    EXPECT_EQ(DialogTestShown().last().Fields, QStringList({QStringLiteral("ctpercent"), QStringLiteral("ctvalue")}));
    EXPECT_TRUE(DialogTestShown().last().Message.startsWith(QStringLiteral("Desconto percentual:")));

    DialogTestAnswer([&](TOvForm& f) {
        DialogTestSetValue(f, QStringLiteral("ctvalue"), QStringLiteral("50"));
        percentShown = f.GetValueFloat(QStringLiteral("ctpercent"));
        return mrOk;
    });
    EXPECT_TRUE(DialogInputPercentOrValue(QStringLiteral("Desconto"), QStringLiteral("Desconto"), result, 0, 0, false));
    EXPECT_DOUBLE_EQ(percentShown, 0);
    EXPECT_DOUBLE_EQ(result, 50);
}

TEST_F(Dialogs, ComboLookupPreselectsByKeyAndAnswersAKey)
{
    SeamScope seam;
    QString preselected;
    DialogTestAnswer([&](TOvForm& f) {
        preselected = f.GetValueStr(QStringLiteral("ctinput"));
        return mrOk;
    });
    QString key;
    const QString items = QStringLiteral("Dinheiro;Cartão;Pix");
    const QString keys = QStringLiteral("01;03;17");
    EXPECT_TRUE(DialogInputComboLookup(QStringLiteral("Forma"), QStringLiteral("Forma:"), QStringLiteral("03"), items, keys, key));
    EXPECT_EQ(preselected, QStringLiteral("Cartão"));
    EXPECT_EQ(key, QStringLiteral("03"));

    DialogTestAnswer(mrOk, QStringLiteral("Pix"));
    EXPECT_TRUE(DialogInputComboLookup(QStringLiteral("Forma"), QStringLiteral("Forma:"), QStringLiteral("Dinheiro"), items,
                                       keys, key));
    EXPECT_EQ(key, QStringLiteral("17"));
}

TEST_F(Dialogs, ChecklistAndDatesAnswerWhatWasTicked)
{
    SeamScope seam;
    QStringList ticked{QStringLiteral("velho")};
    DialogTestAnswer(mrOk);
    EXPECT_TRUE(DialogInputChecklist(QStringLiteral("Colunas"), QStringLiteral("Colunas:"), QStringLiteral("A;B;C"), ticked));
    EXPECT_TRUE(ticked.isEmpty());
    DialogTestAnswer(mrOk, QStringLiteral("C;A"));
    EXPECT_TRUE(DialogInputChecklist(QStringLiteral("Colunas"), QStringLiteral("Colunas:"), QStringLiteral("A;B;C"), ticked));
    EXPECT_EQ(ticked, QStringList({QStringLiteral("A"), QStringLiteral("C")}));

    QString shownText;
    DialogTestAnswer([&](TOvForm& f) {
        shownText = qobject_cast<QDateTimeEdit*>(f.GetControl(QStringLiteral("ctinput")))->text();
        return mrOk;
    });
    QDateTime date = QDateTime::currentDateTime();
    EXPECT_TRUE(DialogInputDate(QStringLiteral("Data"), QStringLiteral("Data:"), date, QDateTime()));
    EXPECT_EQ(shownText, QStringLiteral("NÃO INFORMADO"));
    EXPECT_FALSE(date.isValid());

    DialogTestAnswer([&](TOvForm& f) {
        DialogTestSetValue(f, QStringLiteral("ctinputstart"), QStringLiteral("01/02/2026"));
        return mrOk;
    });
    QDateTime start, end;
    EXPECT_TRUE(DialogInputDateInterval(QStringLiteral("Período"), start, end));
    EXPECT_EQ(start.date(), QDate(2026, 2, 1));
    EXPECT_FALSE(end.isValid());
    EXPECT_EQ(DialogTestShown().last().Buttons, QStringList({QStringLiteral("OK (F2)"), QStringLiteral("CANCELAR (ESC)")}));
}

TEST_F(Dialogs, MemoTakesEnterAsANewLineAndF2Confirms)
{
    QString result;
    const bool ok = WithModal(
        [](QWidget* w) {
            QWidget* memo = uitest::FormOf(w)->GetControl(QStringLiteral("ctinput"));
            QTest::keyClicks(memo, QStringLiteral("a"));
            QTest::keyClick(memo, Qt::Key_Return);
            QTest::keyClicks(memo, QStringLiteral("b"));
            QTest::keyClick(w, Qt::Key_F2);
        },
        [&] { return DialogInputMemo(QStringLiteral("Obs"), QStringLiteral("Observação:"), QString(), result); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(result, QStringLiteral("a\nb"));
}

} // namespace

namespace {

TEST_F(Dialogs, ChoosersAnswerFromTheSeam)
{
    SeamScope seam;
    QString result = QStringLiteral("antigo");
    DialogTestAnswer(mrOk, QStringLiteral("/dados/relatorio"));
    EXPECT_EQ(DialogSave(QStringLiteral("CSV|*.csv"), QStringLiteral("csv"), QString(), QStringLiteral("r"), result),
              QStringLiteral("/dados/relatorio.csv"));
    EXPECT_EQ(result, QStringLiteral("/dados/relatorio.csv"));
    DialogTestAnswer(mrCancel);
    EXPECT_TRUE(DialogOpen(QStringLiteral("CSV|*.csv"), QStringLiteral("csv"), false, result).isEmpty());
    EXPECT_TRUE(result.isEmpty());
    DialogTestAnswer(mrOk, QStringLiteral("/dados"));
    EXPECT_EQ(DialogSelectDir(QString(), result), QStringLiteral("/dados/"));
    QStringList captions;
    for (const TDialogShown& s : DialogTestShown()) captions << s.Caption;
    EXPECT_EQ(captions, QStringList({QStringLiteral("Salvar"), QStringLiteral("Abrir"), QStringLiteral("Selecionar Diretório")}));
}

} // namespace
