#include "platform/os/Sound.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace platform {

bool PlaySoundAsync(const QString& path)
{
    struct Player {
        const char* program;
        QStringList arguments;
    };
    const Player players[] = {{"paplay", {}}, {"aplay", {QStringLiteral("-q")}}};
    for (const Player& player : players) {
        const QString exe = QStandardPaths::findExecutable(QString::fromLatin1(player.program));
        if (exe.isEmpty()) continue;
        QProcess process;
        process.setProgram(exe);
        process.setArguments(player.arguments + QStringList{path});
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        return process.startDetached();
    }
    return false;
}

} // namespace platform
