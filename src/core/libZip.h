#pragma once
// Packing files into a zip archive and unpacking one (libzip), with a progress window that names
// the file being processed.
//
//     TZipManager zip;
//     zip.FZipFileName = ".../xml.zip";
//     zip.zip_start();
//     zip.zip_adddirectory(".../xml");
//     zip.zip_compact();
//
// Names inside the archive are UTF-8 with "/" between folders. Unpacking refuses the whole archive,
// before writing anything, when an entry's name would land outside the output folder (absolute
// names, drive letters, ".." parts) or when the entries' declared sizes would leave less than
// 256 MiB of the disk free. An entry whose content runs past its declared size stops the
// unpacking; a failed unpacking leaves the output folder as it was. Errors are reported to the
// trace facility (unit "libzip"); the routines then answer false.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace ordavo {

// The progress window, installed by the screen kit; without it nothing is shown.
struct TZipScreens {
    std::function<void(const QString& message, bool showBar, int maxPosition)> ProgressStart;
    std::function<void(const QString& message, int position)> ProgressStatus;
    std::function<void()> ProgressFinish;
};
void SetZipScreens(TZipScreens screens);

class TZipManager {
public:
    TZipManager();
    ~TZipManager();
    TZipManager(const TZipManager&) = delete;
    TZipManager& operator=(const TZipManager&) = delete;

    QString FBaseDir;            // removed from the front of added paths; set by zip_adddirectory
    bool FNamesOnly = false;     // store files by their file name alone
    QString FZipFileName;        // the archive to write or read
    QString FOutputDir;          // where an archive is unpacked
    QStringList FAddedNames;     // disk paths already added
    QString FProgressCaption = QStringLiteral("Processando...");

    // Hands the archive name and the output folder to the writer and the reader.
    void zip_start();
    // Adds one file (once per path).
    void zip_addfile(const QString& path);
    // Adds every file under the folder, recursively, named by its path relative to the folder.
    void zip_adddirectory(const QString& folder);
    // Writes the archive with the files added (replacing an older one); true on success.
    bool zip_compact();
    // Unpacks the archive into the output folder; true on success.
    bool zip_extract();
    // The names of the archive's entries in archive order; empty on error.
    QStringList zip_list();

private:
    struct TEntry;
    struct TState;
    std::unique_ptr<TState> FState;
    void DoStartFile(const QString& name);
    void DoProgress(double percent);
};

} // namespace ordavo
