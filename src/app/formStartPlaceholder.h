#pragma once
// Stand-in start form of a start mode whose screen is not built yet: a plain window titled with
// its mode. The unattended modes carry the log memo `meLog` that receives the error entries.
#include <QMainWindow>

class QPlainTextEdit;

namespace ordavo {

class TfrStartPlaceholder : public QMainWindow {
    Q_OBJECT
public:
    TfrStartPlaceholder(const QString& formName, const QString& modeWord, bool withLog, QWidget* parent = nullptr);
    QPlainTextEdit* meLog = nullptr;
    QString formName() const { return formName_; }

private:
    QString formName_;
};

} // namespace ordavo
