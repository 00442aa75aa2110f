#include "core/libservices.h"

#include "core/liblog.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "platform/os/Services.h"

using platform::traced;

namespace ordavo {

bool ServiceRunning(const QString& serviceName)
{
    return traced(false, [&] {
        try {
            return platform::ServiceActive(serviceName.trimmed());
        } catch (const platform::Exception&) {
            return false; // unknown name or no service manager: not running
        }
    });
}

QString ServiceFileName(const QString& serviceName)
{
    return traced(QString(), [&] {
        QString path;
        try {
            path = platform::ServiceProgram(serviceName.trimmed());
        } catch (const platform::Exception&) {
            return QString();
        }
        // A quoted program path followed by arguments: keep what stands between the quotes.
        const qsizetype quote = path.indexOf(u'"');
        if (quote >= 0) {
            path = path.mid(quote + 1);
            const qsizetype closing = path.indexOf(u'"');
            if (closing >= 0) path.truncate(closing);
        }
        return path;
    });
}

} // namespace ordavo
