// The picture search companion: started by the edit screens with the search term as its one
// argument and the installation's Temp folder as its working folder. It opens the default browser
// on an image search for the term, lets the user choose the picture saved from it, and copies that
// picture into the working folder as "captured_image.<jpg|jpeg|png|gif>". Choosing nothing leaves
// nothing.
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2 || args[1].trimmed().isEmpty()) return 2;
    const QString target = QDir::currentPath();

    QUrl search(QStringLiteral("https://www.google.com/search"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("tbm"), QStringLiteral("isch"));
    query.addQueryItem(QStringLiteral("q"), args[1].trimmed());
    search.setQuery(query);
    QDesktopServices::openUrl(search);

    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const QString chosen = QFileDialog::getOpenFileName(nullptr, QStringLiteral("Escolha a imagem salva"), downloads,
                                                        QStringLiteral("Imagens (*.jpg *.jpeg *.png *.gif)"));
    if (chosen.isEmpty()) return 1;
    const QString ext = QFileInfo(chosen).suffix().toLower();
    if (ext != u"jpg" && ext != u"jpeg" && ext != u"png" && ext != u"gif") return 1;
    const QString result = QDir(target).filePath(QStringLiteral("captured_image.") + ext);
    QFile::remove(result);
    return QFile::copy(chosen, result) ? 0 : 1;
}
