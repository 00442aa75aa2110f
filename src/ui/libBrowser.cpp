// The default browser behind a replaceable opener.
#include "ui/libBrowser.h"

#include <QDesktopServices>

namespace ordavo {

namespace {
std::function<bool(const QUrl&)>& Opener()
{
    static std::function<bool(const QUrl&)> opener;
    return opener;
}
} // namespace

bool OpenURL(const QUrl& url)
{
    if (Opener()) return Opener()(url);
    return QDesktopServices::openUrl(url);
}

void SetURLOpener(std::function<bool(const QUrl& url)> opener)
{
    Opener() = std::move(opener);
}

} // namespace ordavo
