#include "ui/libControls.h"

#include "core/libdate.h"
#include "core/libinifile.h"
#include "platform/FormatSettings.h"
#include "platform/traced.h"
#include "ui/libDialogs.h"
#include "ui/libForms.h"
#include "ui/libKeyboard.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QWidget>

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

} // namespace ordavo
