#pragma once
// Driving the list screen: ExecuteView runs it through the dialog test seam, and the script acts
// on the live screen (shown, so that key and mouse events reach it as they reach a person's).
#include "case/formCaseView.h"
#include "case/libCase.h"
#include "ui/BCControls.h"
#include "ui/libForms.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QWidget>
#include <functional>

namespace casetest {

// Runs the case's list screen with the script, then closes it with "FECHA ESC".
inline bool OnListScreen(ordavo::TCaseForm& aCase, const std::function<void(ordavo::TfrCaseView& view)>& script)
{
    bool ran = false;
    ordavo::DialogTestAnswer([&](ordavo::TOvForm& form) {
        auto* view = dynamic_cast<ordavo::TfrCaseView*>(&form);
        if (!view) return ordavo::mrCancel;
        ran = true;
        view->Form->resize(1100, 700);
        view->Form->show();
        QApplication::processEvents();
        script(*view);
        return ordavo::mrCancel;
    });
    aCase.ExecuteView();
    return ran;
}

// The captions of the buttons of a container that are not hidden, in layout order.
inline QStringList ShownButtons(QWidget* container)
{
    QStringList captions;
    for (auto* b : container->findChildren<ordavo::TBCButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (!b->isHidden()) captions << b->text();
    return captions;
}

inline QStringList MenuItems(QMenu* menu)
{
    QStringList items;
    for (QAction* a : menu->actions()) items << a->text();
    return items;
}

// With ORDAVO_SCREENSHOT naming a folder, the window as a picture there (for a person to look at).
inline void Snapshot(QWidget* window, const QString& name)
{
    const QString folder = qEnvironmentVariable("ORDAVO_SCREENSHOT");
    if (folder.isEmpty() || !window) return;
    QApplication::processEvents();
    QDir().mkpath(folder);
    window->grab().save(QDir(folder).filePath(name));
}

} // namespace casetest
