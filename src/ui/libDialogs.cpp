#include "ui/libDialogs.h"

#include "core/libDBManager.h"
#include "core/liblog.h"
#include "core/libsystem.h"
#include "core/libtext.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "ui/libInterface.h"
#include "ui/libKeyboard.h"
#include "ui/libicons.h"
#include "ui/libsounds.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ordavo {

int DialogKeyOk = vkReturn;
int DialogKeyYes = vkReturn;
int DialogKeyNo = vkEscape;
bool DialogLargeInput = false;

namespace {

const QString kUnit = QStringLiteral("libDialogs.cpp");
const QString CRLF = QStringLiteral("\r\n");

struct TKindInfo {
    const char16_t* Title;
    TOvThemeColor Colour;
    int Icon;
    const char16_t* Sound;
};
const TKindInfo kKinds[4] = {
    {u"INFORMAÇÃO", TOvThemeColor::tcAzulTurquesa, 0, u"info.wav"},
    {u"AVISO", TOvThemeColor::tcAmareloQueimado, 3, u"warning.wav"},
    {u"ERRO", TOvThemeColor::tcBordo, 2, u"error.wav"},
    {u"CONFIRMAÇÃO", TOvThemeColor::tcVerdeFloresta, 1, u"question.wav"},
};

const QString kPrefixInfo = QStringLiteral("MENSAGEM DE INFORMAÇÃO: ");
const QString kPrefixWarning = QStringLiteral("MENSAGEM DE AVISO: ");
const QString kPrefixError = QStringLiteral("MENSAGEM DE ERRO: ");
const QString kPrefixQuestion = QStringLiteral("MENSAGEM DE INTERROGAÇÃO: ");

void SetTag(QObject* o, int tag)
{
    if (o) o->setProperty(sys_tagproperty, tag);
}

bool ShowBox(int kind, int buttons, const QString& message, const QString& details, const QString& prefix,
             const char* routine, int line)
{
    bool result = false;
    {
        TFormDialog box;
        box.Message = message;
        box.Kind = kind;
        box.Buttons = buttons;
        box.Details = details;
        result = box.ShowMessageModal();
    }
    TraceMessage(kUnit, QString::number(line), QString::fromLatin1(routine), prefix + message);
    return result;
}

QStringList SplitLines(const QString& text)
{
    QString t = text;
    t.replace(CRLF, QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t.split(u'\n', Qt::SkipEmptyParts);
}

std::function<TOvReportPageType()>& DefaultPageGetter()
{
    static std::function<TOvReportPageType()> getter;
    return getter;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TFormDialog

TFormDialog::TFormDialog()
{
    platform::traced([&] {
        Timer = std::make_unique<QTimer>();
        Timer->setInterval(1000);
        QObject::connect(Timer.get(), &QTimer::timeout, Timer.get(), [this] { TimerTick(); });
    });
}

TFormDialog::~TFormDialog()
{
    if (Timer) Timer->stop();
    if (Form) Form->FormFinish();
}

bool TFormDialog::ShowMessageModal()
{
    const bool ok = platform::traced(false, [&] {
        const int kind = (Kind >= 0 && Kind <= 3) ? Kind : 0;
        TOvApplyThemeObject theme;
        theme.LoadThemeFromFile();
        theme.ForceTheme = true;
        theme.ColorStyle = TOvThemeColorStyle::tcsGelo;
        theme.ThemeFont = TOvThemeFont::trSombraBrancaMedia;
        theme.ThemeColor = kKinds[kind].Colour;
        Form = std::make_unique<TOvForm>();
        Form->Theme = &theme;
        Form->FormStart(QString::fromUtf16(kKinds[kind].Title), 800, true, true, true);
        QList<TOvFormButtonType> types;
        QList<int> keys;
        if (Buttons & dbOk) {
            types << TOvFormButtonType::fbOk;
            keys << DialogKeyOk;
        }
        if (Buttons & dbYes) {
            types << TOvFormButtonType::fbYes;
            keys << DialogKeyYes;
        }
        if (Buttons & dbNo) {
            types << TOvFormButtonType::fbNo;
            keys << DialogKeyNo;
        }
        Form->FormButtons(types, keys, false);

        QWidget* client = Form->ClientPanel;
        auto* lay = new QVBoxLayout(client);
        lay->setContentsMargins(0, 0, 0, 0);
        const qsizetype length = TextLength(Message);
        const bool longText = length > 1000;
        // The kind's icon beside the message, so that no line of the text runs across it.
        auto* centre = new QHBoxLayout;
        centre->setContentsMargins(10, 5, 5, 5);
        centre->setSpacing(8);
        auto* icon = new QLabel(client);
        icon->setObjectName(QStringLiteral("imIcone"));
        icon->setAlignment(Qt::AlignCenter);
        icon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        icon->setProperty("IconIndex", kKinds[kind].Icon);
        SetIcon(icon, kKinds[kind].Icon, 0);
        auto* text = new QLabel(Message, client);
        text->setObjectName(QStringLiteral("lbMensagem"));
        text->setWordWrap(true);
        text->setAttribute(Qt::WA_TranslucentBackground);
        text->setContentsMargins(5, 5, 5, 5);
        if (longText) {
            text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            SetTag(text, length > 1500 ? tagFont10 : tagFont12);
        } else {
            text->setAlignment(Qt::AlignCenter);
            SetTag(text, tagFont16);
        }
        // A message taller than the screen scrolls instead of being cut.
        auto* scroll = new QScrollArea(client);
        scroll->setObjectName(QStringLiteral("sbMensagem"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidgetResizable(true);
        scroll->setWidget(text);
        scroll->viewport()->setAutoFillBackground(false);
        centre->addWidget(icon, 0, longText ? Qt::AlignTop : Qt::AlignVCenter);
        centre->addWidget(scroll, 1);
        lay->addLayout(centre, 1);
        if (!Details.trimmed().isEmpty()) {
            auto* details = new QLabel(Details, client);
            details->setObjectName(QStringLiteral("lbDetalhes"));
            details->setWordWrap(true);
            details->setAlignment(Qt::AlignCenter);
            details->setContentsMargins(5, 5, 5, 10);
            SetTag(details, tagFont9);
            lay->addWidget(details);
        }
        if (!ListItems.isEmpty()) {
            if (auto* combo = qobject_cast<QComboBox*>(Form->FormAddControl(
                    QStringLiteral("ctinput"), ListCaption, QStringLiteral("TComboBox"), QString(), 0))) {
                combo->addItems(SplitLines(ListItems));
                combo->setCurrentIndex(combo->findText(ListDefault));
                QWidget* row = combo->parentWidget();
                row->layout()->setContentsMargins(20, 3, 20, 20);
                row->setMinimumHeight(row->height());
                lay->addWidget(row);
            }
        }
        snd_play(QString::fromUtf16(kKinds[kind].Sound));
        sys_limittomaximize(Form->Form);
        Form->Form->setProperty("DialogKind", Kind);
        Form->Form->setProperty("DialogMessage", Message);
        Form->Form->setProperty("DialogDetails", Details);
        // The box is measured in the fonts it is shown with (the theme sets them from the Tags), so
        // that the window is tall enough for every line of the message.
        theme.SetThemeToControls(Form->Form, false);
        scroll->viewport()->setAutoFillBackground(false);
        text->setAutoFillBackground(false);
        QWidget* window = Form->Form;
        const int width = std::max(800, window->minimumWidth());
        // Width left for the text: the window's less its margins, the icon and the spacing beside it.
        const QMargins outer = window->contentsMargins() + client->contentsMargins() + centre->contentsMargins();
        const int textWidth = width - outer.left() - outer.right() - icon->sizeHint().width() - centre->spacing();
        scroll->setMinimumHeight(std::max(text->heightForWidth(textWidth), icon->sizeHint().height()));
        window->layout()->invalidate();
        const int wanted = std::max(150, window->layout()->totalMinimumSize().height());
        const int room = std::max(150, window->maximumHeight());
        if (wanted > room) scroll->setMinimumHeight(0); // the rest of the text is scrolled to
        window->resize(width, std::min(wanted, room));
        Elapsed = 0;
        if (Timeout > 0) Timer->start();
        Form->FormShowModal();
        Timer->stop();
        const int r = Form->ModalResult();
        const bool confirmed = r == mrOk || r == mrYes;
        if (confirmed && !ListItems.isEmpty()) ListChoice = Form->GetValueStr(QStringLiteral("ctinput"));
        Form->FormFinish();
        Form.reset();
        return confirmed;
    });
    if (Form) {
        Form->FormFinish();
        Form.reset();
    }
    return ok;
}

void TFormDialog::TimerTick()
{
    platform::traced([&] {
        if (!Form || !Form->Form) return;
        if (Elapsed >= Timeout) {
            // A question that nobody answered is not confirmed.
            Form->Form->done((Buttons & dbNo) ? mrNo : mrOk);
            return;
        }
        const unsigned interval = unsigned(Timer->interval());
        const bool first = Elapsed == 0;
        Elapsed += interval;
        if (Form->Buttons.empty() || !Form->Buttons.front()->Control) return;
        QPushButton* b = Form->Buttons.front()->Control;
        if (first) BaseCaption = b->text();
        const double remaining = (double(Timeout) - double(Elapsed) + double(interval)) / 1000.0;
        b->setText(BaseCaption + QStringLiteral(" (") + QString::number(qint64(std::nearbyint(remaining))) +
                   QStringLiteral(")"));
    });
}

// ---------------------------------------------------------------------------------------------
// Message routines

void DialogInfo(const QString& message)
{
    ShowBox(dkInformation, dbOk, message, QString(), kPrefixInfo, "DialogInfo", __LINE__);
}

const QString kModuloIndisponivel = QStringLiteral("Este módulo ainda não está disponível nesta versão do sistema!");

void DialogModuloIndisponivel()
{
    DialogInfo(kModuloIndisponivel);
}

void DialogWarning(const QString& message)
{
    ShowBox(dkWarning, dbOk, message, QString(), kPrefixWarning, "DialogWarning", __LINE__);
}

void DialogError(const QString& message)
{
    ShowBox(dkError, dbOk, message, QString(), kPrefixError, "DialogError", __LINE__);
}

void DialogErrorEsc(const QString& message)
{
    struct Restore {
        ~Restore() { DialogKeyOk = DialogKeyYes; }
    } restore;
    DialogKeyOk = vkEscape;
    ShowBox(dkError, dbOk, message, QString(), kPrefixError, "DialogErrorEsc", __LINE__);
}

void DialogErrorSub(const QString& message, const QString& details)
{
    ShowBox(dkError, dbOk, message, details, kPrefixError, "DialogErrorSub", __LINE__);
}

bool DialogQuestion(const QString& message)
{
    return ShowBox(dkQuestion, dbYes | dbNo, message, QString(), kPrefixQuestion, "DialogQuestion", __LINE__);
}

bool DialogQuestionWarn(const QString& message)
{
    return ShowBox(dkWarning, dbYes | dbNo, message, QString(), kPrefixQuestion, "DialogQuestionWarn", __LINE__);
}

bool DialogQuestionError(const QString& message)
{
    return ShowBox(dkError, dbYes | dbNo, message, QString(), kPrefixQuestion, "DialogQuestionError", __LINE__);
}

bool DialogQuestionList(const QString& message, const QString& listCaption, const QString& items,
                        const QString& defaultItem, QString& choice)
{
    choice.clear();
    bool result = false;
    {
        TFormDialog box;
        box.Message = message;
        box.Kind = dkQuestion;
        box.Buttons = dbYes | dbNo;
        box.ListCaption = listCaption;
        box.ListItems = items;
        box.ListDefault = defaultItem;
        result = box.ShowMessageModal();
        if (result) choice = box.ListChoice;
    }
    TraceMessage(kUnit, QString::number(__LINE__), QStringLiteral("DialogQuestionList"), kPrefixQuestion + message);
    return result;
}

// ---------------------------------------------------------------------------------------------
// Page formats

void SetReportDefaultPageTypeGetter(std::function<TOvReportPageType()> getter)
{
    DefaultPageGetter() = std::move(getter);
}

bool DialogPrintReport(const QString& message, const QList<TOvReportPageType>& allowed, TOvReportPageType& pageType,
                       bool useQuestionBox)
{
    return platform::traced(false, [&] {
        using H = TOvEnumHelper<TOvReportPageType>;
        QStringList captions;
        QList<TOvReportPageType> order;
        for (TOvReportPageType t : {TOvReportPageType::rptInteira, TOvReportPageType::rptMeia,
                                    TOvReportPageType::rptPaisagem, TOvReportPageType::rptCupom})
            if (allowed.contains(t)) {
                captions << H::EnumToTranslated(t);
                order << t;
            }
        if (order.isEmpty()) return false;
        const TOvReportPageType def =
            DefaultPageGetter() ? DefaultPageGetter()() : TOvReportPageType::rptInteira;
        const QString preselect = H::EnumToTranslated(order.contains(def) ? def : order.first());
        QString choice;
        if (useQuestionBox) {
            TFormDialog box;
            box.Kind = dkQuestion;
            box.Buttons = dbYes | dbNo;
            box.Message = message;
            box.ListCaption = QStringLiteral("Selecione o formato:");
            box.ListDefault = preselect;
            box.ListItems = captions.join(CRLF);
            if (box.ShowMessageModal()) choice = box.ListChoice;
        } else {
            QString answer;
            const bool hasMessage = !message.isEmpty();
            if (DialogInputCombo(hasMessage ? QStringLiteral("Impressão") : QStringLiteral("Opções"),
                                 hasMessage ? message : QStringLiteral("Formato de página:"), preselect,
                                 captions.join(CRLF), answer, false))
                choice = answer;
        }
        if (choice.isEmpty()) return false;
        pageType = H::TranslatedToEnum(choice);
        return true;
    });
}

bool DialogPrintReport(const QString& message, TOvReportPageType& pageType)
{
    return DialogPrintReport(message,
                             {TOvReportPageType::rptInteira, TOvReportPageType::rptMeia,
                              TOvReportPageType::rptPaisagem, TOvReportPageType::rptCupom},
                             pageType, false);
}

// ---------------------------------------------------------------------------------------------
// File choosers

namespace {

// "Texto|*.txt|Todos|*.*" becomes "Texto (*.txt);;Todos (*.*)"; a Qt filter passes unchanged.
QString QtFilter(const QString& filter)
{
    if (!filter.contains(u'|')) return filter;
    const QStringList parts = filter.split(u'|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(u';', u' ') + QStringLiteral(")");
    return out.join(QStringLiteral(";;"));
}

QString WithExtension(const QString& path, const QString& defaultExt)
{
    if (path.isEmpty() || defaultExt.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
    QString ext = defaultExt;
    if (ext.startsWith(u'.')) ext.remove(0, 1);
    return path + u'.' + ext;
}

} // namespace

QString DialogSave(const QString& filter, const QString& defaultExt, const QString& initialDir,
                   const QString& fileName, QString& result)
{
    result.clear();
    return platform::traced(QString(), [&] {
        const QString start = initialDir.isEmpty() ? fileName : QDir(initialDir).filePath(fileName);
        QString path;
        if (!DialogTestChooser(QStringLiteral("Salvar"), path))
            path = QFileDialog::getSaveFileName(nullptr, QStringLiteral("Salvar"), start, QtFilter(filter));
        result = WithExtension(path, defaultExt);
        return result;
    });
}

QString DialogOpen(const QString& filter, const QString& defaultExt, bool multiSelect, QString& result)
{
    result.clear();
    return platform::traced(QString(), [&] {
        Q_UNUSED(defaultExt);
        if (DialogTestChooser(QStringLiteral("Abrir"), result)) return result;
        if (multiSelect) {
            const QStringList paths =
                QFileDialog::getOpenFileNames(nullptr, QStringLiteral("Abrir"), QString(), QtFilter(filter));
            result = paths.join(CRLF);
        } else {
            result = QFileDialog::getOpenFileName(nullptr, QStringLiteral("Abrir"), QString(), QtFilter(filter));
        }
        return result;
    });
}

QString DialogSelectDir(const QString& initialDir, QString& result)
{
    result.clear();
    return platform::traced(QString(), [&] {
        QString dir;
        if (!DialogTestChooser(QStringLiteral("Selecionar Diretório"), dir))
            dir = QFileDialog::getExistingDirectory(nullptr, QStringLiteral("Selecionar Diretório"), initialDir);
        if (!dir.isEmpty() && !dir.endsWith(u'/')) dir += u'/';
        result = dir;
        return result;
    });
}

// ---------------------------------------------------------------------------------------------
// Error sink

void DialogInstallErrorSink()
{
    SetTraceErrorDialog([](const QString& message, const QString& details) {
        if (TraceSilent() || HasTraceMemo()) return;
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        if (!app) {
            std::fprintf(stderr, "%s\n%s\n", qPrintable(message), qPrintable(details));
            return;
        }
        if (QThread::currentThread() == app->thread()) {
            DialogErrorSub(message, details);
            return;
        }
        QMetaObject::invokeMethod(
            app,
            [message, details] {
                if (!TraceSilent() && !HasTraceMemo()) DialogErrorSub(message, details);
            },
            Qt::QueuedConnection);
    });
}

// ---------------------------------------------------------------------------------------------
// Input dialogs

TInputStringOptions DefaultInputStringDefs()
{
    return TInputStringOptions{};
}

void TPercerOrValueChange::Change(QWidget* sender)
{
    if (Busy) return;
    Busy = true;
    struct Reset {
        bool& b;
        ~Reset() { b = false; }
    } reset{Busy};
    auto* percent = qobject_cast<QDoubleSpinBox*>(PercentControl.data());
    auto* value = qobject_cast<QDoubleSpinBox*>(ValueControl.data());
    if (!percent || !value) return;
    if (sender == percent) value->setValue(percent->value() / 100.0 * Base);
    if (sender == value) percent->setValue(Base != 0 ? value->value() / Base * 100.0 : 0.0);
}

namespace {

void StartInput(TOvForm& f, const QString& caption, int width, int okKey, bool focusable = false)
{
    f.FormStart(caption, width, true, false, true);
    f.FormButtons({TOvFormButtonType::fbOk, TOvFormButtonType::fbCancel}, {okKey, vkEscape}, focusable);
}

QWidget* AddInput(TOvForm& f, const QString& prompt, const QString& className, const QString& flags,
                  const QString& name = QStringLiteral("ctinput"), int position = 0)
{
    QWidget* c = f.FormAddControl(name, prompt, className, flags, position);
    if (!c) throw platform::Exception(QStringLiteral("Controle de entrada não criado."));
    if (!f.FirstFocus) f.FirstFocus = c;
    if (DialogLargeInput) {
        SetTag(c, tagFont20);
        if (QWidget* row = c->parentWidget()) {
            QFont font = c->font();
            font.setPointSize(20);
            c->setFont(font);
            row->resize(row->width(), std::max(row->height(), row->layout()->sizeHint().height()));
        }
    }
    return c;
}

} // namespace

bool DialogInputFloat(const QString& caption, const QString& prompt, double& value, double defaultValue, int decimals)
{
    return platform::traced(false, [&] {
        value = defaultValue;
        TOvForm f;
        StartInput(f, caption, 500, vkReturn);
        auto* s = static_cast<QDoubleSpinBox*>(AddInput(f, prompt, QStringLiteral("TFloatSpinEdit"), QString()));
        s->setDecimals(decimals);
        s->setValue(defaultValue);
        f.ValidChars = QStringLiteral("0123456789,");
        if (!f.FormShowModal()) return false;
        value = s->value();
        return true;
    });
}

bool DialogInputPercentOrValue(const QString& caption, const QString& name, double& result, double base,
                               double initial, bool percent)
{
    return platform::traced(false, [&] {
        QString n = name;
        const qsizetype colon = n.indexOf(u':');
        if (colon >= 0) n.remove(colon, 1);
        n = n.trimmed();
        result = initial;
        TOvForm f;
        StartInput(f, caption, 500, vkF2);
        f.ValidChars = QStringLiteral("0123456789,");
        auto* p = static_cast<QDoubleSpinBox*>(
            AddInput(f, n + QStringLiteral(" percentual:"), QStringLiteral("TFloatSpinEdit"), QString(),
                     QStringLiteral("ctpercent")));
        auto* v = static_cast<QDoubleSpinBox*>(f.FormAddControl(QStringLiteral("ctvalue"), n + QStringLiteral(" em valor:"),
                                                                QStringLiteral("TFloatSpinEdit"), QString(), 0));
        TPercerOrValueChange change;
        change.Base = base;
        change.PercentControl = p;
        change.ValueControl = v;
        QObject::connect(p, &QDoubleSpinBox::valueChanged, p, [&change, p] { change.Change(p); });
        QObject::connect(v, &QDoubleSpinBox::valueChanged, v, [&change, v] { change.Change(v); });
        if (percent)
            p->setValue(initial);
        else
            v->setValue(initial);
        if (!f.FormShowModal()) return false;
        result = percent ? p->value() : v->value();
        return true;
    });
}

bool DialogInputInteger(const QString& caption, const QString& prompt, int defaultValue, int& result)
{
    return platform::traced(false, [&] {
        result = defaultValue;
        TOvForm f;
        StartInput(f, caption, 500, vkReturn);
        auto* e = static_cast<QLineEdit*>(AddInput(f, prompt, QStringLiteral("TEdit"), QStringLiteral("NUMBERS;")));
        if (defaultValue != 0) e->setText(QString::number(defaultValue));
        f.ValidChars = QStringLiteral("0123456789");
        if (!f.FormShowModal()) return false;
        const QString text = e->text();
        if (text.isEmpty()) return true;
        bool ok = false;
        const int n = text.toInt(&ok);
        if (!ok) throw platform::Exception(QStringLiteral("\"") + text + QStringLiteral("\" não é um número inteiro válido"));
        result = n;
        return true;
    });
}

bool DialogInputString(const QString& caption, const QString& prompt, const QString& defaultValue, QString& result)
{
    return platform::traced(false, [&] {
        result = defaultValue;
        TOvForm f;
        StartInput(f, caption, 500, vkReturn);
        auto* e = static_cast<QLineEdit*>(AddInput(f, prompt, QStringLiteral("TEdit"), QString()));
        e->setText(defaultValue);
        if (!f.FormShowModal()) return false;
        result = e->text();
        return true;
    });
}

bool DialogInputString(const QString& caption, const QString& prompt, const QString& defaultValue,
                       const TInputStringOptions& options, QString& result)
{
    return platform::traced(false, [&] {
        QString def = defaultValue;
        for (;;) {
            result = def;
            TOvForm f;
            StartInput(f, caption, 500, vkReturn);
            if (options.CharClass == 1)
                f.ValidChars = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
            else if (options.CharClass == 2 || options.CharClass == 3)
                f.ValidChars = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
            auto* e = static_cast<QLineEdit*>(AddInput(f, prompt, QStringLiteral("TEdit"),
                                                       options.Password ? QStringLiteral("PASSWORD;") : QString()));
            e->setText(def);
            e->setReadOnly(options.ReadOnly);
            if (options.MaxLength > 0) e->setMaxLength(options.MaxLength);
            f.SelectAllOnFocus = !options.KeepCaret;
            if (!f.FormShowModal()) return false;
            const QString text = e->text();
            if (TextLength(text) < options.MinLength) {
                DialogError(QStringLiteral("É necessário informar um valor com no mínimo ") +
                            QString::number(options.MinLength) + QStringLiteral(" caracteres!"));
                def = text;
                continue;
            }
            result = text;
            return true;
        }
    });
}

bool DialogInputMemo(const QString& caption, const QString& prompt, const QString& defaultValue, QString& result)
{
    return platform::traced(false, [&] {
        result = defaultValue;
        TOvForm f;
        StartInput(f, caption, 500, vkF2);
        auto* m = static_cast<QPlainTextEdit*>(AddInput(f, prompt, QStringLiteral("TMemo"), QString()));
        m->setPlainText(defaultValue);
        if (!f.FormShowModal()) return false;
        result = m->toPlainText();
        return true;
    });
}

bool DialogInputChecklist(const QString& caption, const QString& prompt, const QString& items, QStringList& result)
{
    result.clear();
    return platform::traced(false, [&] {
        TOvForm f;
        StartInput(f, caption, 500, vkF2);
        auto* l = static_cast<QListWidget*>(AddInput(f, prompt, QStringLiteral("TCheckListBox"), QString()));
        l->parentWidget()->resize(l->parentWidget()->width(), 200);
        l->setFlow(QListView::TopToBottom);
        l->setWrapping(true);
        l->setResizeMode(QListView::Adjust);
        l->setGridSize(QSize(l->parentWidget()->width() / 2 - 8, 24));
        for (const QString& item : items.split(u';', Qt::SkipEmptyParts)) {
            auto* it = new QListWidgetItem(item, l);
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(Qt::Unchecked);
        }
        if (l->count() > 0) l->setCurrentRow(0);
        if (!f.FormShowModal()) return false;
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->checkState() == Qt::Checked) result << l->item(i)->text();
        return true;
    });
}

bool DialogInputCombo(const QString& caption, const QString& prompt, const QString& defaultValue,
                      const QString& items, QString& result, bool editable)
{
    return platform::traced(false, [&] {
        result = defaultValue;
        TOvForm f;
        StartInput(f, caption, 700, vkReturn);
        auto* c = static_cast<QComboBox*>(
            AddInput(f, prompt, QStringLiteral("TComboBox"), editable ? QStringLiteral("EDITABLE;") : QString()));
        c->addItems(SplitLines(QString(items).replace(u';', QStringLiteral("\r\n"))));
        c->setCurrentIndex(c->findText(defaultValue));
        if (editable && c->completer()) c->completer()->setCompletionMode(QCompleter::InlineCompletion);
        if (!f.FormShowModal()) return false;
        result = c->currentText();
        return true;
    });
}

bool DialogInputComboLookup(const QString& caption, const QString& prompt, const QString& defaultValue,
                            const QString& items, const QString& keys, QString& result)
{
    return platform::traced(false, [&] {
        const QStringList texts = items.split(u';');
        const QStringList keyList = keys.split(u';');
        QString preselect;
        const QString def = defaultValue.trimmed();
        if (!def.isEmpty()) {
            if (texts.contains(defaultValue))
                preselect = defaultValue;
            else if (const qsizetype i = keyList.indexOf(defaultValue); i >= 0 && i < texts.size())
                preselect = texts[i];
        }
        QString answer;
        if (!DialogInputCombo(caption, prompt, preselect, items, answer, false)) return false;
        if (!answer.isEmpty()) {
            const qsizetype i = texts.indexOf(answer);
            if (i >= 0 && i < keyList.size()) result = keyList[i];
        }
        return true;
    });
}

bool DialogInputDBLookup(const QString& caption, const QString& prompt, const QString& sql, const QString& keyField,
                         const QString& displayField, TOvAbstractManager* manager, const QVariant& initialKey,
                         QVariant& result)
{
    return platform::traced(false, [&] {
        if (!manager) return false;
        std::unique_ptr<platform::data::TSQLQuery> query = manager->CreateQuery(sql, true, true);
        if (!query) return false;
        query->Open();
        TOvForm f;
        StartInput(f, caption, 500, vkReturn);
        auto* combo = static_cast<QComboBox*>(AddInput(f, prompt, QStringLiteral("TDBLookupComboBox"), QString()));
        for (query->First(); !query->Eof(); query->Next())
            combo->addItem(query->FieldByName(displayField).AsString(), query->FieldByName(keyField).AsVariant());
        query->Close();
        combo->setCurrentIndex(initialKey.isValid() && !initialKey.isNull() ? combo->findData(initialKey) : -1);
        if (!f.FormShowModal()) return false;
        result = combo->currentIndex() >= 0 ? combo->currentData() : QVariant();
        return true;
    });
}

namespace {

bool InputDateTime(const QString& caption, const QString& prompt, QDateTime& value, const QDateTime& defaultValue,
                   const QString& flags)
{
    value = defaultValue;
    TOvForm f;
    StartInput(f, caption, 500, vkReturn);
    auto* p = static_cast<TOvDateTimePicker*>(AddInput(f, prompt, QStringLiteral("TDateTimePicker"), flags));
    if (defaultValue.isValid()) p->SetValue(defaultValue);
    if (!f.FormShowModal()) return false;
    value = p->Value();
    return true;
}

} // namespace

bool DialogInputDate(const QString& caption, const QString& prompt, QDateTime& value, const QDateTime& defaultValue)
{
    return platform::traced(false,
                            [&] { return InputDateTime(caption, prompt, value, defaultValue, QStringLiteral("DATE;")); });
}

bool DialogInputTime(const QString& caption, const QString& prompt, QDateTime& value, const QDateTime& defaultValue)
{
    return platform::traced(false,
                            [&] { return InputDateTime(caption, prompt, value, defaultValue, QStringLiteral("TIME;")); });
}

bool DialogInputDateInterval(const QString& caption, QDateTime& start, QDateTime& end)
{
    return platform::traced(false, [&] {
        TOvForm f;
        StartInput(f, caption, 500, vkF2, true);
        auto* s = static_cast<TOvDateTimePicker*>(AddInput(f, QStringLiteral("Início:"), QStringLiteral("TDateTimePicker"),
                                                           QStringLiteral("DATE;"), QStringLiteral("ctinputstart"), 1));
        auto* e = static_cast<TOvDateTimePicker*>(AddInput(f, QStringLiteral("Final:"), QStringLiteral("TDateTimePicker"),
                                                           QStringLiteral("DATE;"), QStringLiteral("ctinputend"), 2));
        if (!f.FormShowModal()) return false;
        start = s->Value();
        end = e->Value();
        return true;
    });
}

bool DialogInputBool(const QString& caption, const QString& prompt, bool defaultValue, bool& result)
{
    return platform::traced(false, [&] {
        result = defaultValue;
        TOvForm f;
        StartInput(f, caption, 500, vkReturn);
        auto* c = static_cast<QCheckBox*>(AddInput(f, prompt, QStringLiteral("TCheckBox"), QString()));
        c->setChecked(defaultValue);
        if (!f.FormShowModal()) return false;
        result = c->isChecked();
        return true;
    });
}

} // namespace ordavo
