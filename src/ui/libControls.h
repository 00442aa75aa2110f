#pragma once
// The keyboard behaviour that every screen shares: Enter as Tab, and the shared key handler
// `ProcessKeyDown` (clear, today, plus and minus, holiday lists on date pickers and combo boxes,
// first and last record on grids, window-size steps for testing layouts, the protected screen
// editor). Also the holiday list box. User-interface thread only.
#include <QChar>
#include <QDate>
#include <QString>
#include <Qt>
#include <functional>

class QWidget;

namespace ordavo {

// True while a window-size step (with its information box) is in progress.
bool ProcessKeyDownBusy();

// Enter (13) when the focused control is not a memo: the key is cleared and the focus moves to
// the next control of the active window.
void EnterAsTab(QChar& key);

// Shared key handler; key is a virtual-key code, set to 0 when consumed.
void ProcessKeyDown(QWidget* control, int& key, Qt::KeyboardModifiers shift);

// The eight-digit maintenance code that opens the screen editor on a day.
QString ScreenEditCode(const QDate& date);
// Opens the screen editor on a window (installed by the unit that provides the editor, which also
// checks the user's administrator permission). Without one the correct code does nothing.
void SetScreenEditorHandler(std::function<void(QWidget* window)> handler);

// The national holidays of the date's month (kind 0) or year (kind 1) in an information box;
// nothing when there are none.
void ShowHolidays(int kind, const QDate& date);

} // namespace ordavo
