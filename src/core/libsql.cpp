#include "core/libsql.h"

#include "core/libDB.h"
#include "core/libtext.h"
#include "platform/base/traced.h"

namespace ordavo {

QString sql_desmebra(const QString& column, const QString& text, bool ignoreCase)
{
    return platform::traced(QString(), [&] {
        const QString expression = ignoreCase ? QStringLiteral("UPPER(") + column + QLatin1Char(')') : column;
        QString rest = TextTrim(ignoreCase ? TextUpper(text) : text);
        QString condition = QStringLiteral("(");
        bool hasTerm = false;
        auto addTerm = [&](QString term) {
            if (term.isEmpty()) return;
            const bool exclude = term.startsWith(QLatin1String("--"));
            if (hasTerm) condition += exclude ? QStringLiteral(" AND ") : QStringLiteral(" OR ");
            if (exclude) term.remove(0, 2);
            condition += QLatin1Char('(') + expression + (exclude ? QStringLiteral(" NOT LIKE ") : QStringLiteral(" LIKE ")) +
                         DBQuotedStr(QLatin1Char('%') + term + QLatin1Char('%')) + QLatin1Char(')');
            hasTerm = true;
        };
        qsizetype sep;
        while ((sep = rest.indexOf(QLatin1Char(';'))) >= 0) {
            addTerm(rest.left(sep));
            rest.remove(0, sep + 1);
        }
        if (!TextTrim(rest).isEmpty()) addTerm(rest);
        condition += QLatin1Char(')');
        if (condition == QLatin1String("()"))
            condition = expression + QStringLiteral(" LIKE ") + DBQuotedStr(QStringLiteral("%%"));
        return condition;
    });
}

} // namespace ordavo
