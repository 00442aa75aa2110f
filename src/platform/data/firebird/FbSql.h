#pragma once
// SQL text helpers of the Firebird units: named parameters turned into positional markers, and a
// script cut into statements. Both read the text as Firebird does: nothing inside a string
// literal ('...', q'{...}'), a quoted name ("...") or a comment (-- ..., /* ... */) counts.
#include <QString>
#include <QStringList>

namespace platform::data {

struct TFbParsedSql {
    QString Sql;            // the text with every parameter written as "?"
    QStringList ParamNames; // one entry per "?", in order: the name without ":" (upper case), "" for a "?"
};

// ":NAME" markers (letters, digits, "_", "$") become "?"; "?" markers stay positional.
TFbParsedSql FbParseParams(const QString& sql);

// The statements of a script, cut at the terminator (";" unless given). An isql "SET TERM x"
// statement, itself ended by the terminator in force, changes it and is not returned; empty
// statements and statements made only of comments are dropped. Statements come trimmed, without
// their terminator.
QStringList FbSplitScript(const QString& script, const QString& terminator = QStringLiteral(";"));

} // namespace platform::data
