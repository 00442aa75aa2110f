#include "app/formStartPlaceholder.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace ordavo {

TfrStartPlaceholder::TfrStartPlaceholder(const QString& formName, const QString& modeWord, bool withLog,
                                         QWidget* parent)
    : QMainWindow(parent), formName_(formName)
{
    setObjectName(formName);
    setWindowTitle(QStringLiteral("Ordavo - ") + modeWord);
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* label = new QLabel(QStringLiteral("Modo %1 (%2)").arg(modeWord, formName), central);
    label->setObjectName(QStringLiteral("lbModo"));
    layout->addWidget(label);
    if (withLog) {
        meLog = new QPlainTextEdit(central);
        meLog->setObjectName(QStringLiteral("meLog"));
        meLog->setReadOnly(true);
        layout->addWidget(meLog);
    }
    setCentralWidget(central);
    resize(800, 600);
}

} // namespace ordavo
