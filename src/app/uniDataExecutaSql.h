#pragma once
// "Executar SQL": the console where a technical user types SQL, keeps a library of named commands
// (table EXECUTASQL, shared by every company and user), runs a command with values asked when it
// runs, looks at the rows of a query and prints them.
//
// A value is asked for each token ":[" + letter + "-" + label + "]" of the text (after the block
// comments were removed): D date, H time, I whole number, N number, S text. The values enter the
// SQL as literals (texts quoted with their quotes doubled). Cancelling a question runs nothing; an
// unknown letter is an error naming the token. User-interface thread only.
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class QWidget;

namespace ordavo {

class TOvReport;

// Asks one value: the token's letter (upper case), its label; false when cancelled. The value is a
// QDate (D), QTime (H), int (I), double (N) or QString (S).
using TExecSQLAsk = std::function<bool(QChar type, const QString& label, QVariant& value)>;

// The text as it runs: trimmed, block comments removed (an unclosed one to the end), every token
// replaced by its value in order. False when a question was cancelled or a token is unknown
// (`error` then names it); nothing is to run then.
bool ExecSQLPrepare(const QString& text, const TExecSQLAsk& ask, QString& sql, QString& error);
// The questions through the program's input dialogs (date, time, whole number, number with two
// decimals, one line of text), each with the label as caption and prompt.
TExecSQLAsk ExecSQLDialogs();
// A query gives rows: "SELECT" or "WITH" in front, in any case.
bool ExecSQLIsQuery(const QString& sql);

class TExecSQLWindow;


class TExecSQL {
public:
    TExecSQL();
    ~TExecSQL();
    // Shows the console modally (built on first use, kept for the run).
    void Executar();
    // The window while it exists.
    QWidget* Window() const;
    // The questions of the tokens (the input dialogs by default).
    TExecSQLAsk Ask;
    // The list report while it is being shown.
    TOvReport* Report = nullptr;

private:
    std::unique_ptr<TExecSQLWindow> FWindow;
};

// The program's one console.
TExecSQL& ExecSQL();

} // namespace ordavo
