#pragma once
// What a user types into a search box, turned into an SQL condition on one column.
#include <QString>

namespace ordavo {

// The condition of a search text on a column. Terms separated by ";" are alternatives joined by
// OR; a term written with a leading "--" excludes its matches and is joined by AND. Each term
// matches anywhere in the column: (COLUMN LIKE '%term%') or (COLUMN NOT LIKE '%term%'); "%" and
// "_" in a term keep their LIKE meaning. The whole is enclosed in parentheses and SQL's
// precedence of AND over OR applies to it. No term at all gives COLUMN LIKE '%%'.
//
// The column is the caller's own text; each term reaches SQL only as a quoted literal
// (DBQuotedStr), so a "'" in it cannot end the literal. With ignoreCase the column becomes
// UPPER(COLUMN) and the text is upper-cased. Empty terms (";;", a leading or trailing ";") are
// left out.
QString sql_desmebra(const QString& column, const QString& text, bool ignoreCase = false);

} // namespace ordavo
