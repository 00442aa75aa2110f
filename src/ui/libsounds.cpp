#include "ui/libsounds.h"

#include "core/libfiles.h"
#include "core/liblog.h"
#include "platform/base/traced.h"
#include "platform/os/Sound.h"

#include <QFileInfo>

namespace ordavo {

void snd_play(const QString& fileName)
{
    platform::traced([&] {
        const QString path = FileDirSons() + fileName;
        if (!QFileInfo(path).isFile()) return;
        platform::PlaySoundAsync(path);
    });
}

} // namespace ordavo
