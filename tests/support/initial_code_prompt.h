#pragma once
// The access-code answers of a start on a fresh installation: the default user's initial code
// "USUARIO123" and, when the program asks to replace it at that first log-in, the new code
// "USUARIO1234". A later log-in on the same database answers the new code (a refused code is
// followed by the other one), so that a test never loops on a code the database no longer holds.
#include <QString>

#include <functional>
#include <memory>

namespace testsupport {

inline const QString kInitialCode = QStringLiteral("USUARIO123");
inline const QString kChangedCode = QStringLiteral("USUARIO1234");

inline std::function<bool(const QString& title, QString& code)> InitialCodePrompt()
{
    auto changed = std::make_shared<bool>(false);
    return [changed](const QString& title, QString& code) {
        if (title == QLatin1String("Acesso ao Sistema")) {
            code = *changed ? kChangedCode : kInitialCode;
            *changed = !*changed; // the other one if this one is refused
        } else {
            code = kChangedCode;
            *changed = true;
        }
        return true;
    };
}

} // namespace testsupport
