#include "ui/libControls.h"

#include "core/libdate.h"
#include "core/libinifile.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/traced.h"
#include "ui/libDialogs.h"
#include "ui/libForms.h"
#include "ui/libKeyboard.h"
#include "ui/libicons.h"
#include "ui/BCControls.h"
#include "core/libfiles.h"
#include "core/libhtml.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTextEdit>
#include <QWidget>
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMetaProperty>
#include <QPixmap>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

namespace ordavo {

namespace {

bool g_busy = false;

std::function<void(QWidget*)>& EditorHandler()
{
    static std::function<void(QWidget*)> handler;
    return handler;
}

QWidget* ActiveWindow()
{
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    return QApplication::activeWindow();
}

// The next smaller (down) or larger (up) preset size for a window of width w.
QSize NextPreset(int w, bool down)
{
    if (down) {
        if (w <= 854) return {800, 600};
        if (w <= 960) return {854, 480};
        if (w <= 1024) return {960, 640};
        if (w <= 1280) return {1024, 600};
        if (w <= 1366) return {1280, 720};
        if (w <= 1440) return {1366, 768};
        if (w <= 1600) return {1440, 900};
        if (w <= 1920) return {1600, 900};
        if (w <= 2160) return {1920, 1080};
        return {800, 600};
    }
    if (w < 800) return {2160, 1440};
    if (w <= 853) return {854, 480};
    if (w <= 959) return {960, 640};
    if (w <= 1023) return {1024, 600};
    if (w <= 1279) return {1280, 720};
    if (w <= 1365) return {1366, 768};
    if (w <= 1439) return {1440, 900};
    if (w <= 1599) return {1600, 900};
    if (w <= 1919) return {1920, 1080};
    return {2160, 1440};
}

void StepWindowSize(QWidget* window, bool down)
{
    if (!window) return;
    const QSize preset = NextPreset(window->width(), down);
    int taskBar = 0;
    if (const QScreen* s = window->screen()) taskBar = s->geometry().height() - s->availableGeometry().height();
    window->setWindowState(Qt::WindowNoState);
    window->move(0, 0);
    window->setMinimumSize(0, 0);
    window->resize(preset.width(), preset.height() - taskBar);
    DialogInfo(QString::number(window->width()) + QStringLiteral(" x ") + QString::number(window->height()));
}

} // namespace

bool ProcessKeyDownBusy()
{
    return g_busy;
}

void EnterAsTab(QChar& key)
{
    platform::traced([&] {
        if (key != QChar(13)) return;
        QWidget* focused = QApplication::focusWidget();
        if (qobject_cast<QPlainTextEdit*>(focused) || qobject_cast<QTextEdit*>(focused)) return;
        key = QChar(0);
        if (QWidget* window = ActiveWindow()) {
            QWidget* next = focused ? focused->nextInFocusChain() : nullptr;
            while (next && next != focused &&
                   (!(next->focusPolicy() & Qt::TabFocus) || !next->isEnabled() || !next->isVisible() ||
                    next->window() != window))
                next = next->nextInFocusChain();
            if (next && next != focused) next->setFocus(Qt::TabFocusReason);
        }
    });
}

QString ScreenEditCode(const QDate& date)
{
    // Eight digits from a digest of the day and the maintenance key (a setting): valid for that
    // day only.
    const QString key = IniLoadString(QStringLiteral("diversos.ini"), QStringLiteral("manutencao"),
                                      QStringLiteral("chave_edicao_tela"), QStringLiteral("ordavo-edicao-de-tela"));
    const QByteArray seed = key.toUtf8() + ':' + date.toString(QStringLiteral("yyyyMMdd")).toLatin1();
    const QByteArray digest = QCryptographicHash::hash(seed, QCryptographicHash::Sha256);
    quint64 n = 0;
    for (int i = 0; i < 8; ++i) n = (n << 8) | quint8(digest[i]);
    return QStringLiteral("%1").arg(n % 100000000ULL, 8, 10, QChar(u'0'));
}

void SetScreenEditorHandler(std::function<void(QWidget*)> handler)
{
    EditorHandler() = std::move(handler);
}

void ShowHolidays(int kind, const QDate& date)
{
    platform::traced([&] {
        if (!date.isValid()) return;
        QDate first, last;
        QString title;
        if (kind == 0) {
            first = QDate(date.year(), date.month(), 1);
            last = first.addMonths(1).addDays(-1);
            title = DateNomeMes(date.month()).toUpper();
        } else {
            first = QDate(date.year(), 1, 1);
            last = QDate(date.year(), 12, 31);
            title = QString::number(date.year());
        }
        QString lines;
        for (QDate d = first; d <= last; d = d.addDays(1)) {
            QString name;
            if (!DateFeriado(d, name)) continue;
            lines += DateNomeDia(d.dayOfWeek() % 7 + 1) + QStringLiteral(", ") + platform::DateToStr(d) +
                     QStringLiteral(": ") + name + QStringLiteral("\r\n");
        }
        if (lines.trimmed().isEmpty()) return;
        DialogInfo(QStringLiteral("FERIADOS DE ") + title + QStringLiteral("\r\n") + lines);
    });
}

void ProcessKeyDown(QWidget* control, int& key, Qt::KeyboardModifiers shift)
{
    platform::traced([&] {
        if (g_busy) return;
        const bool ctrl = shift.testFlag(Qt::ControlModifier);
        if (ctrl && key == 69) {
            TInputStringOptions options = DefaultInputStringDefs();
            options.Password = true;
            QString answer;
            QWidget* window = ActiveWindow();
            if (!DialogInputString(QStringLiteral("Edição de Tela"), QStringLiteral("Senha para Edição"), QString(),
                                   options, answer))
                return;
            if (answer != ScreenEditCode(QDate::currentDate())) return;
            if (EditorHandler()) EditorHandler()(window);
        }
        if (ctrl && shift.testFlag(Qt::ShiftModifier)) {
            g_busy = true;
            struct Reset {
                ~Reset() { g_busy = false; }
            } reset;
            if (key == vkDown) StepWindowSize(ActiveWindow(), true);
            else if (key == vkUp) StepWindowSize(ActiveWindow(), false);
        }
        if (!control) return;
        auto* picker = dynamic_cast<TOvDateTimePicker*>(control);
        // A focused editor inside a picker or a combo box stands for it.
        if (!picker && control->parentWidget()) picker = dynamic_cast<TOvDateTimePicker*>(control->parentWidget());
        auto* combo = qobject_cast<QComboBox*>(control);
        if (!combo && control->parentWidget()) combo = qobject_cast<QComboBox*>(control->parentWidget());
        switch (key) {
        case vkEnd:
        case vkHome:
            if (auto* view = qobject_cast<QAbstractItemView*>(control); view && view->model()) {
                // A list read as it is scrolled reads the rest first.
                for (int read = -1; key == vkEnd && view->model()->canFetchMore(QModelIndex()) &&
                                    read != view->model()->rowCount();) {
                    read = view->model()->rowCount();
                    view->model()->fetchMore(QModelIndex());
                }
                const int rows = view->model()->rowCount();
                if (rows > 0) {
                    const int col = view->currentIndex().isValid() ? view->currentIndex().column() : 0;
                    view->setCurrentIndex(view->model()->index(key == vkEnd ? rows - 1 : 0, col));
                }
            }
            break;
        case vkDelete:
            if (combo && !combo->isEditable()) {
                combo->setCurrentIndex(-1);
                key = 0;
            } else if (picker && !picker->isReadOnly()) {
                picker->SetEmpty();
                key = 0;
            }
            break;
        case 84: // T
            if (picker && !picker->isReadOnly()) {
                picker->SetValue(QDateTime::currentDateTime());
                key = 0;
            }
            break;
        case vkAdd:
        case vkSubtract:
            if (picker && !picker->isReadOnly()) {
                const int sign = key == vkAdd ? 1 : -1;
                QDateTime v = picker->IsEmpty() ? QDateTime::currentDateTime() : picker->dateTime();
                if (picker->IsEmpty() && picker->Kind() == TOvDateTimePicker::dtkTime)
                    v = QDateTime(QDate(2000, 1, 1), QTime::currentTime());
                if (picker->Kind() == TOvDateTimePicker::dtkTime)
                    v = v.addSecs(3600 * sign);
                else
                    v = v.addDays(sign);
                picker->SetValue(v);
                key = 0;
            }
            break;
        case 70: // F
        case 65: // A
            if (picker) {
                if (picker->Kind() == TOvDateTimePicker::dtkDate)
                    ShowHolidays(key == 70 ? 0 : 1, picker->IsEmpty() ? QDate::currentDate() : picker->date());
                key = 0;
            }
            break;
        default: break;
        }
    });
}


// ---------------------------------------------------------------------------------------------
// Screen editor

namespace {

std::function<bool()>& PermissionCheck()
{
    static std::function<bool()> check;
    return check;
}

// Qt's own inner widgets ("qt_..." names) are not controls of the screen.
bool ListedName(const QString& name)
{
    return !name.trimmed().isEmpty() && !name.startsWith(QStringLiteral("qt_"));
}

void ListControls(QWidget* container, QString& list)
{
    for (QObject* o : container->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w) continue;
        if (ListedName(w->objectName())) list += w->objectName() + QStringLiteral("\r\n");
        ListControls(w, list);
    }
}

QWidget* FindIn(QWidget* container, const QString& name)
{
    for (QObject* o : container->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w) continue;
        if (w->objectName() == name) return w;
        if (QWidget* found = FindIn(w, name)) return found;
    }
    return nullptr;
}

// Properties whose value can be typed as text.
bool TextEditable(const QMetaProperty& p)
{
    switch (p.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Double:
    case QMetaType::QString:
    case QMetaType::QColor: return p.isWritable();
    default: return false;
    }
}

} // namespace

void SetScreenEditorPermissionCheck(std::function<bool()> check)
{
    PermissionCheck() = std::move(check);
}

bool ScreenEditorAllowed()
{
    return platform::traced(false, [&] { return PermissionCheck() && PermissionCheck()(); });
}

void ScreenEditorInstall()
{
    SetScreenEditorHandler([](QWidget* window) {
        if (!ScreenEditorAllowed()) return;
        TOvControlEditor editor;
        editor.EditForm(window);
    });
}

void TOvControlEditor::EditForm(QWidget* window)
{
    platform::traced([&] {
        Form = window;
        CreateFormEditor();
    });
}

void TOvControlEditor::CreateFormEditor()
{
    platform::traced([&] {
        TOvForm f;
        f.FormStart(QStringLiteral("Editor de Propriedades"), 500, true, true, true);
        f.FormButtons({TOvFormButtonType::fbOk}, {vkEscape}, true);
        auto* combo = qobject_cast<QComboBox*>(
            f.FormAddControl(QStringLiteral("cbcontrol"), QStringLiteral("Controle"), QStringLiteral("TComboBox"),
                             QString(), 0));
        auto* tree = qobject_cast<QTreeWidget*>(f.FormAddControl(
            QStringLiteral("grcontrol"), QStringLiteral("Controle"), QStringLiteral("TTIPropertyGrid"), QString(), 0));
        if (combo && Form) {
            combo->addItems(GetControlList(Form).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts));
            combo->setCurrentIndex(-1);
            QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [this, combo] { ComboChange(combo); });
        }
        if (tree) {
            tree->parentWidget()->resize(tree->parentWidget()->width(), 400);
            tree->setHeaderLabels({QStringLiteral("Propriedade"), QStringLiteral("Valor")});
            PropertyGrid = tree;
            QObject::connect(tree, &QTreeWidget::itemChanged, tree, [this, tree](QTreeWidgetItem* item, int column) {
                if (column != 1 || tree->property("OvFilling").toBool() || !Form) return;
                platform::traced([&] {
                    QWidget* control = FindControl(Form, tree->property("OvControl").toString());
                    if (!control) return;
                    const QByteArray name = item->text(0).toLatin1();
                    const int i = control->metaObject()->indexOfProperty(name.constData());
                    if (i < 0) return;
                    QVariant value(item->text(1));
                    if (value.convert(control->metaObject()->property(i).metaType())) control->setProperty(name, value);
                });
            });
        }
        f.FormShowModal();
        f.FormFinish();
        PropertyGrid = nullptr;
    });
}

void TOvControlEditor::ComboChange(QComboBox* sender)
{
    platform::traced([&] {
        if (!sender || sender->currentIndex() < 0 || !Form) return;
        ShowControl(FindControl(Form, sender->currentText()));
    });
}

void TOvControlEditor::ShowControl(QWidget* control)
{
    platform::traced([&] {
        QTreeWidget* tree = PropertyGrid;
        if (!tree) return;
        tree->setProperty("OvFilling", true);
        tree->clear();
        tree->setProperty("OvControl", control ? control->objectName() : QString());
        if (control) {
            const QMetaObject* meta = control->metaObject();
            for (int i = 0; i < meta->propertyCount(); ++i) {
                const QMetaProperty p = meta->property(i);
                auto* item = new QTreeWidgetItem(tree);
                item->setText(0, QString::fromLatin1(p.name()));
                item->setText(1, p.read(control).toString());
                if (TextEditable(p)) item->setFlags(item->flags() | Qt::ItemIsEditable);
            }
        }
        tree->setProperty("OvFilling", false);
    });
}

QString GetControlList(QWidget* container)
{
    return platform::traced(QString(), [&] {
        QString list;
        if (container) ListControls(container, list);
        return list;
    });
}

QWidget* FindControl(QWidget* container, const QString& name)
{
    return platform::traced(static_cast<QWidget*>(nullptr), [&] {
        return container ? FindIn(container, name) : static_cast<QWidget*>(nullptr);
    });
}

void DestroyChildControls(QWidget* container)
{
    platform::traced([&] {
        if (!container) return;
        const QList<QWidget*> children = container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (qsizetype i = children.size() - 1; i >= 0; --i) delete children[i];
    });
}

void SetFocusFirstControl(QWidget* container)
{
    platform::traced([&] {
        if (!container) return;
        for (QWidget* w : container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (qobject_cast<QLabel*>(w)) continue;
            if (!w->isEnabled() || w->isHidden() || !(w->focusPolicy() & Qt::TabFocus)) continue;
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    });
}

namespace {

int ControlPos(QWidget* control, bool includeForm, bool left)
{
    if (!control) return 0;
    int pos = left ? control->x() : control->y();
    if (control->isWindow()) return includeForm ? pos : 0;
    for (QWidget* p = control->parentWidget(); p; p = p->parentWidget()) {
        if (p->isWindow()) {
            if (includeForm) pos += left ? p->x() : p->y();
            break;
        }
        pos += left ? p->x() : p->y();
    }
    return pos;
}

} // namespace

int GetControlLeftPos(QWidget* control, bool includeForm)
{
    return platform::traced(0, [&] { return ControlPos(control, includeForm, true); });
}

int GetControlTopPos(QWidget* control, bool includeForm)
{
    return platform::traced(0, [&] { return ControlPos(control, includeForm, false); });
}

void LoadImageFromField(QLabel* picture, const platform::data::TField& field, const QString& fileName)
{
    try {
        if (!picture) return;
        if (field.IsNull()) {
            SetIcon(picture, 109, 0);
        } else if (!fileName.isEmpty() && QFileInfo::exists(fileName)) {
            picture->setPixmap(QPixmap(fileName));
        } else {
            QPixmap pixmap;
            pixmap.loadFromData(field.AsBytes());
            picture->setPixmap(pixmap);
        }
    } catch (...) {
        // A picture that cannot be shown leaves the control as it was.
    }
}

void MakeFrame(bool keepColor, QWidget* frame, QWidget* body, QWidget* title, QLabel* titleLabel,
               TOvThemeColor colour, bool themeButtons)
{
    platform::traced([&] {
        TOvApplyThemeObject theme;
        theme.LoadThemeFromFile();
        theme.ForceTheme = true;
        theme.ThemeBackgroundPanel = TOvThemeBackground::tbLinear2;
        if (!keepColor) {
            theme.ThemeColor = colour;
            theme.SetThemeColor(colour, theme.ColorStyle);
        }
        auto fill = [](QWidget* w, const QColor& c) {
            QPalette p = w->palette();
            p.setColor(QPalette::Window, c);
            w->setPalette(p);
            w->setAutoFillBackground(true);
        };
        if (title) {
            SetControlTag(title, tagNoTheme);
            title->setFixedHeight(30);
            theme.SetThemeToControl(title, false);
        }
        if (titleLabel) {
            SetControlTag(titleLabel, tagFont9);
            theme.SetThemeToControl(titleLabel, false);
            QFont font = titleLabel->font();
            font.setBold(true);
            titleLabel->setFont(font);
            titleLabel->setContentsMargins(4, 4, 4, 4);
        }
        if (frame) {
            SetControlTag(frame, tagNoTheme);
            fill(frame, theme.DownStartColor);
            if (auto* f = qobject_cast<QFrame*>(frame)) f->setFrameShape(QFrame::NoFrame);
        }
        if (body) {
            SetControlTag(body, tagNoTheme);
            fill(body, theme.GradientEndColor);
            if (auto* f = qobject_cast<QFrame*>(body)) f->setFrameShape(QFrame::NoFrame);
            if (themeButtons)
                for (TBCButton* b : body->findChildren<TBCButton*>()) {
                    SetControlTag(b, tagOwnTheme);
                    theme.SetThemeToControl(b, false);
                }
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Popup grid

bool GridColumnsBlocked = false;
bool GridExportBlocked = false;

namespace {

int RoundHalfEven(double value)
{
    return int(std::nearbyint(value));
}

// A plain number with an optional sign ("-1.234,50"): a spreadsheet reads it as a number, never as a formula.
bool PlainNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9][0-9.,]*$"));
    return number.match(text).hasMatch();
}

// A CSV value. A value a spreadsheet would take for a formula (starting with = + - @, a tab or a
// carriage return) gets a leading apostrophe so that it is shown as text and never run; plain
// numbers stay numbers. Quoted (inner quotes doubled) when it holds the separator, a quote or a
// line break.
QString CsvValue(const QString& value)
{
    QString text = value;
    if (!text.isEmpty() && QStringView(u"=+-@\t\r").contains(text.front()) && !PlainNumber(text))
        text.prepend(u'\'');
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r')) return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QStringLiteral("\"") + quoted + QStringLiteral("\"");
}

// Text content of an XML element: markup characters escaped, characters XML cannot hold dropped.
QString XmlText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += QStringLiteral("&amp;"); break;
        case u'<': out += QStringLiteral("&lt;"); break;
        case u'>': out += QStringLiteral("&gt;"); break;
        case u'"': out += QStringLiteral("&quot;"); break;
        case u'\'': out += QStringLiteral("&apos;"); break;
        default:
            if (c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') break;
            out += c;
        }
    }
    return out;
}

// An element name from a field name: characters a name cannot hold become "_".
QString XmlName(const QString& name)
{
    QString out;
    for (const QChar c : name)
        out += (c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.') ? c : QChar(u'_');
    if (out.isEmpty() || out[0].isDigit() || out[0] == u'-' || out[0] == u'.') out.prepend(u'_');
    return out;
}

QString HtmlAlign(Qt::Alignment a)
{
    if (a & Qt::AlignRight) return QStringLiteral("RIGHT");
    if (a & Qt::AlignHCenter) return QStringLiteral("CENTER");
    return QStringLiteral("LEFT");
}

} // namespace

TOvPopGrid::TOvPopGrid() = default;

TOvPopGrid::~TOvPopGrid()
{
    if (Grid) Grid->removeEventFilter(this);
    delete FMenu.data();
}

QString TOvPopGrid::LayoutFile() const
{
    return FileDirConfigura() + LayoutName;
}

void TOvPopGrid::SetGrid(TDBGrid* grid)
{
    platform::traced([&] {
        if (Grid) Grid->removeEventFilter(this);
        Grid = grid;
        if (Grid) Grid->installEventFilter(this);
    });
}

bool TOvPopGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Grid && event->type() == QEvent::Resize) FitColumns(false);
    return QObject::eventFilter(watched, event);
}

TOvPopGridColumn& TOvPopGrid::AddColumn()
{
    auto column = std::make_unique<TOvPopGridColumn>();
    column->LayoutName = LayoutName;
    column->Grid = Grid;
    Columns.push_back(std::move(column));
    return *Columns.back();
}

void TOvPopGrid::LoadGridcolumns()
{
    platform::traced([&] {
        Columns.clear();
        if (!Grid) return;
        for (int i = 0; i < Grid->ColumnCount(); ++i) {
            const int c = Grid->ColumnAt(i);
            TOvPopGridColumn& e = AddColumn();
            e.FieldName = Grid->ColumnFieldName(c);
            e.Index = i;
            e.Width = Grid->ColumnWidth(c);
            e.Visible = true;
            e.Column = c;
        }
        FitColumns(false);
    });
}

void TOvPopGrid::CreateMenu()
{
    platform::traced([&] {
        if (!Grid) return;
        delete FMenu.data();
        FMenu = new QMenu(Grid);
        FMenu->addAction(QStringLiteral("Cancelar"));
        FMenu->addSeparator();
        auto add = [this](const QString& caption, int number) {
            QAction* a = FMenu->addAction(caption);
            a->setData(number);
            QObject::connect(a, &QAction::triggered, FMenu, [this, number] { MenuClick(number); });
        };
        const bool layout = !LayoutName.isEmpty();
        if (layout && !GridColumnsBlocked) add(QStringLiteral("Ocultar/exibir colunas..."), 1);
        if (!GridExportBlocked) {
            add(QStringLiteral("Exportar para htm..."), 2);
            add(QStringLiteral("Exportar para xml..."), 3);
            add(QStringLiteral("Exportar para csv..."), 4);
        }
        if (layout) {
            add(QStringLiteral("Carregar colunas"), 5);
            add(QStringLiteral("Salvar colunas"), 6);
            add(QStringLiteral("Restaurar colunas"), 7);
        }
        Grid->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::disconnect(Grid, &QWidget::customContextMenuRequested, nullptr, nullptr);
        QPointer<TDBGrid> grid = Grid;
        QPointer<QMenu> menu = FMenu;
        QObject::connect(Grid, &QWidget::customContextMenuRequested, FMenu, [grid, menu](const QPoint& pos) {
            if (grid && menu) menu->popup(grid->viewport()->mapToGlobal(pos));
        });
    });
}

void TOvPopGrid::MenuClick(int number)
{
    platform::traced([&] {
        switch (number) {
        case 1:
            if (GridColumnsBlocked) {
                DialogError(QStringLiteral("A edição de colunas está bloqueada!"));
            } else {
                TFormPopGrid editor;
                editor.PopGrid = this;
                editor.ExecuteForm(QStringLiteral("Editar Colunas"), 450, false, false);
            }
            break;
        case 2:
        case 3:
        case 4:
            if (GridExportBlocked)
                DialogError(QStringLiteral("A exportação está bloqueada!"));
            else
                GridExport(number == 2 ? QStringLiteral("HTM") : number == 3 ? QStringLiteral("XML") : QStringLiteral("CSV"));
            break;
        case 5: LoadGrid(); break;
        case 6: SaveGrid(); break;
        case 7: RestartGrid(); break;
        default: break;
        }
    });
}

void TOvPopGrid::FitColumns(bool resetWidths)
{
    platform::traced([&] {
        if (!Grid || Grid->ColumnCount() == 0) return;
        int available = Grid->width();
        if (Grid->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) available -= 22;
        if (resetWidths)
            for (const auto& e : Columns) Grid->SetColumnWidth(e->Column, e->Width);
        const int n = Grid->ColumnCount();
        int sum = 0;
        for (int c = 0; c < n; ++c)
            if (Grid->ColumnVisible(c)) sum += Grid->ColumnWidth(c);
        if (sum == available || sum == 0) return;
        for (int c = 0; c < n; ++c)
            Grid->SetColumnWidth(c, RoundHalfEven(double(Grid->ColumnWidth(c)) / sum * available));
        auto total = [&] {
            int t = 0;
            for (int c = 0; c < n; ++c) t += Grid->ColumnWidth(c);
            return t;
        };
        // The rounding rest, one pixel at a time over the visible columns in their order.
        int t = total();
        for (int guard = 0; t != available && guard < 100000;) {
            bool changed = false;
            for (int i = 0; i < n && t != available; ++i, ++guard) {
                const int c = Grid->ColumnAt(i);
                if (!Grid->ColumnVisible(c)) continue;
                const int step = t < available ? 1 : -1;
                if (Grid->ColumnWidth(c) + step < 0) continue;
                Grid->SetColumnWidth(c, Grid->ColumnWidth(c) + step);
                t += step;
                changed = true;
            }
            if (!changed) break;
        }
    });
}

void TOvPopGrid::LoadGrid()
{
    platform::traced([&] {
        if (LayoutName.isEmpty() || !Grid) return;
        const QString text = FileRead(LayoutFile());
        for (const auto& e : Columns) {
            Grid->SetColumnVisible(e->Column, IniMemoryLoad(text, e->FieldName, QStringLiteral("visible"), e->Visible).toBool());
            Grid->SetColumnWidth(e->Column, IniMemoryLoad(text, e->FieldName, QStringLiteral("width"), e->Width).toInt());
            const int index = IniMemoryLoad(text, e->FieldName, QStringLiteral("index"), e->Index).toInt();
            if (index < Grid->ColumnCount()) Grid->SetColumnIndex(e->Column, index);
        }
        FitColumns(false);
    });
}

void TOvPopGrid::SaveGrid()
{
    platform::traced([&] {
        if (LayoutName.isEmpty() || !Grid) return;
        QStringList lines;
        for (const auto& e : Columns) {
            lines << QStringLiteral("[") + e->FieldName + QStringLiteral("]");
            lines << QStringLiteral("visible=") + (Grid->ColumnVisible(e->Column) ? QStringLiteral("1") : QStringLiteral("0"));
            lines << QStringLiteral("width=") + QString::number(Grid->ColumnWidth(e->Column));
            lines << QStringLiteral("index=") + QString::number(Grid->ColumnIndex(e->Column));
            lines << QString();
        }
        const QString file = LayoutFile();
        if (QFileInfo::exists(file)) QFile::remove(file);
        FileWrite(file, lines.join(QStringLiteral("\r\n")));
    });
}

void TOvPopGrid::RestartGrid()
{
    platform::traced([&] {
        if (Columns.empty() || !Grid) return;
        if (!LayoutName.isEmpty()) QFile::remove(LayoutFile());
        for (const auto& e : Columns) {
            Grid->SetColumnVisible(e->Column, e->Visible);
            Grid->SetColumnWidth(e->Column, e->Width);
            if (e->Index < Grid->ColumnCount()) Grid->SetColumnIndex(e->Column, e->Index);
        }
        FitColumns(false);
    });
}

bool TOvPopGrid::GridExport(const QString& format)
{
    return platform::traced(false, [&] {
        if (!Grid) return false;
        platform::data::TDataSet* ds = Grid->DataSet();
        if (!ds || !ds->Active()) return false;
        QList<int> visible;
        for (int i = 0; i < Grid->ColumnCount(); ++i)
            if (Grid->ColumnVisible(Grid->ColumnAt(i))) visible << Grid->ColumnAt(i);
        if (visible.isEmpty()) return false;
        const QString kind = format.toUpper();
        QString filter, ext;
        if (kind == u"HTM") {
            filter = QStringLiteral("Página HTM (*.htm)|*.htm");
            ext = QStringLiteral("*.htm");
        } else if (kind == u"XML") {
            filter = QStringLiteral("Arquivo XML (*.xml)|*.xml");
            ext = QStringLiteral("*.xml");
        } else if (kind == u"CSV") {
            filter = QStringLiteral("Arquivo CSV (*.csv)|*.csv");
            ext = QStringLiteral("*.csv");
        } else {
            return false;
        }
        QString file;
        DialogSave(filter, ext, QString(), QString(), file);
        if (file.isEmpty()) return false;

        QApplication::setOverrideCursor(Qt::WaitCursor);
        const platform::data::TBookmark mark = ds->GetBookmark();
        ds->DisableControls();
        struct Restore {
            platform::data::TDataSet* ds;
            platform::data::TBookmark mark;
            ~Restore()
            {
                QApplication::restoreOverrideCursor();
                try {
                    if (!mark.IsEmpty() && ds->BookmarkValid(mark)) ds->GotoBookmark(mark);
                } catch (...) {
                }
                ds->EnableControls();
            }
        } restore{ds, mark};

        std::vector<platform::data::TField*> fields;
        for (int c : visible) fields.push_back(ds->FindField(Grid->ColumnFieldName(c)));
        QStringList lines;
        QString rowTemplate;
        if (kind == u"HTM") {
            int sum = 0;
            for (int c : visible) sum += Grid->ColumnWidth(c);
            lines << QStringLiteral("<TABLE BGCOLOR=\"") + HtmColorToHtm(Grid->palette().color(QPalette::Base)) +
                         QStringLiteral("\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\" WIDTH=\"100%\">");
            QString header = QStringLiteral("<TR>\r\n");
            rowTemplate = QStringLiteral("<TR>\r\n");
            for (int b = 0; b < visible.size(); ++b) {
                const int c = visible[b];
                const QString percent =
                    QString::number(sum > 0 ? RoundHalfEven(double(Grid->ColumnWidth(c)) / sum * 100) : 0);
                const QString align = HtmlAlign(Grid->ColumnAlignment(c));
                rowTemplate += QStringLiteral("  <TD BGCOLOR=\"OvCOLOROv\" ALIGN=") + align + QStringLiteral(" WIDTH=\"") +
                               percent + QStringLiteral("%\">DisplayText") + QString::number(b) +
                               QStringLiteral("</TD>\r\n");
                header += QStringLiteral("  <TD BGCOLOR=\"") + HtmColorToHtm(QColor(0xE8, 0xE8, 0xE8)) +
                          QStringLiteral("\" ALIGN=") + align + QStringLiteral(" WIDTH=\"") + percent +
                          QStringLiteral("%\">") + HtmlFontText(Grid->ColumnTitle(c)) + QStringLiteral("</TD>\r\n");
            }
            header += QStringLiteral("</TR>");
            rowTemplate += QStringLiteral("</TR>");
            lines << header;
        } else if (kind == u"XML") {
            lines << QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>") << QStringLiteral("<dados>");
        } else {
            QString line;
            for (int c : visible) line += CsvValue(Grid->ColumnTitle(c)) + QStringLiteral(";");
            lines << line;
        }

        ds->Last();
        const int count = ds->RecordCount();
        TOvFormProgress progress;
        progress.StartProgress(QStringLiteral("Gerando documento"), true, count, true);
        progress.StatusProgress(QStringLiteral("Gerando..."), 0);
        ds->First();
        while (!ds->Eof()) {
            QCoreApplication::processEvents();
            progress.StatusProgress(QStringLiteral("Gerando registro ") + QString::number(ds->RecNo()), ds->RecNo());
            if (kind == u"HTM") {
                QString row = rowTemplate;
                row.replace(QStringLiteral("OvCOLOROv"), HtmColorToHtm(QColor(0xFF, 0xFF, 0xFF)));
                for (int b = 0; b < visible.size(); ++b) {
                    const QString text = fields[std::size_t(b)] ? fields[std::size_t(b)]->DisplayText() : QString();
                    row.replace(QStringLiteral(">DisplayText") + QString::number(b) + QStringLiteral("<"),
                                QStringLiteral(">") + HtmlFontText(text) + QStringLiteral("<"));
                }
                lines << row;
            } else if (kind == u"CSV") {
                QString line;
                for (auto* f : fields) line += CsvValue(f ? f->Text() : QString()) + QStringLiteral(";");
                lines << line;
            } else {
                lines << QStringLiteral("<registro>");
                for (auto* f : fields) {
                    if (!f) continue;
                    const QString name = XmlName(f->FieldName());
                    lines << QStringLiteral("<") + name + QStringLiteral(">") + XmlText(f->Text()) + QStringLiteral("</") +
                                 name + QStringLiteral(">");
                }
                lines << QStringLiteral("</registro>");
            }
            ds->Next();
        }
        if (kind == u"HTM") lines << QStringLiteral("</TABLE>");
        if (kind == u"XML") lines << QStringLiteral("</dados>");
        FileWrite(file, lines.join(QStringLiteral("\r\n")));
        progress.FinishProgress();
        return true;
    });
}

void TFormPopGrid::CreateControls()
{
    platform::traced([&] {
        auto* list = static_cast<QListWidget*>(FormAddControl(QStringLiteral("cklista"), QStringLiteral("Colunas:"),
                                                              QStringLiteral("TCheckListBox"), QString(), 0));
        if (!list || !PopGrid || !PopGrid->Grid) return;
        list->parentWidget()->resize(list->parentWidget()->width(), 400);
        TDBGrid* grid = PopGrid->Grid;
        for (int i = 0; i < grid->ColumnCount(); ++i) {
            const int c = grid->ColumnAt(i);
            auto* item = new QListWidgetItem(grid->ColumnTitle(c), list);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(grid->ColumnVisible(c) ? Qt::Checked : Qt::Unchecked);
            item->setData(Qt::UserRole, c);
        }
    });
}

void TFormPopGrid::Confirmed()
{
    platform::traced([&] {
        auto* list = qobject_cast<QListWidget*>(GetControl(QStringLiteral("cklista")));
        if (!list || !PopGrid || !PopGrid->Grid) return;
        TDBGrid* grid = PopGrid->Grid;
        bool any = false;
        for (int i = 0; i < list->count(); ++i) {
            const int c = list->item(i)->data(Qt::UserRole).toInt();
            const bool visible = list->item(i)->checkState() == Qt::Checked;
            any = any || visible;
            grid->SetColumnVisible(c, visible);
            if (visible && grid->ColumnWidth(c) < 1) {
                int width = 0;
                for (const auto& e : PopGrid->Columns)
                    if (e->Column == c) width = e->Width;
                grid->SetColumnWidth(c, std::clamp(width, 100, 250));
            }
        }
        if (!any && grid->ColumnCount() > 0) {
            const int first = grid->ColumnAt(0);
            grid->SetColumnVisible(first, true);
        }
        PopGrid->FitColumns(true);
        PopGrid->SaveGrid();
    });
}

} // namespace ordavo
