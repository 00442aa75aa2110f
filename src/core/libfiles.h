#pragma once
// Where the installation keeps its data, settings, logs and scripts, and the small file
// operations the rest of the program uses.
//
// The installation root is the parent of the program's folder; under it live "Imagens", "Temp",
// "Logs", "Configura", "Sons", "Dados", "SQL", "Update", "Estrutura", "Chromium" and "TEF". Every
// folder path ends with the path delimiter '/'. The folder table is filled once at start-up by
// FileDirInit; the getters create their folder on demand and may be called from any thread.
//
// Text files are written in UTF-8 with CR LF line ends and read as UTF-8 (or Windows-1252 for
// files written by older versions). A "line-list text" is a text whose every line, the last one
// included, ends with CR LF.
//
// Every routine reports its errors to the trace facility and then returns its default (empty
// text, 0, false, a null date-time).
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace ordavo {

// Folder table --------------------------------------------------------------------------------

// Sets the folder paths under the installation root (FileDirUpExe(1)). Creates nothing.
void FileDirInit();
// Empties the folder table again (the unit's unload step); the getters then answer the program's
// own folder.
void FileDirDone();

// The folders, each with a trailing '/'. Before FileDirInit each answers the program's own folder.
// The folder is created, with its missing parents, when it does not exist.
QString FileDirImagens();
QString FileDirTemp();
QString FileDirLogs();
QString FileDirConfigura();
QString FileDirSons();
QString FileDirDados();
QString FileDirSQL();
QString FileDirUpdate();
QString FileDirEstrutura();
QString FileDirTEF();

// The program's own folder is QCoreApplication::applicationDirPath() unless set here (start-up of
// a program installed elsewhere, tests). An empty path goes back to the application's folder.
void FileSetExeDir(const QString& dir);

// The path without its last `levels` folder names, with a trailing '/'. When the path has no more
// folder names than `levels`, the path itself with a trailing '/'. A drive ("C:") or network share
// ("//server/share") at the start is kept and not counted.
QString FileDirUp(const QString& path, int levels);
// FileDirUp of the program's own folder.
QString FileDirUpExe(int levels);
// The system's programs folder with a trailing delimiter: "/usr/bin/" here (on Windows the
// system folder).
QString FileSystemDir();

// Whole-file text ------------------------------------------------------------------------------

// The file's whole text as a line-list text; empty when the file does not exist.
QString FileRead(const QString& file);
// Writes the text as the file's whole content, each line ended by CR LF. A file that cannot be
// written is left as it was.
void FileWrite(const QString& file, const QString& text);
// Appends the text's lines to the file; when maxChars > 0, drops first lines while the whole text
// (with its line ends) is longer than maxChars characters.
void FileWriteAdd(const QString& file, const QString& text, int maxChars);
// Checks that the file can be opened as a text file; its content is not changed (files are UTF-8
// already). Reports an error when it cannot be opened.
void FileConvertToUTF8(const QString& file);

// Search and properties ------------------------------------------------------------------------

// Adds to `list` the full path of every file in the folder of `pathWithMasks` that matches one of
// its masks ("/x/*.jpg;*.png"; "?" and "*" wildcards, letters in any case, "*.*" is every name).
// With `recurse`, searches the sub-folders too (folder links are not followed). Folders are never
// added; the list is neither cleared nor sorted.
void FileSearch(const QString& pathWithMasks, bool recurse, QStringList& list);
// The size in bytes of the first file matching the name (wildcards allowed), 0 when none; sizes of
// 2 GiB and more are answered as 2147483647.
std::int32_t FileSearchSize(const QString& file);
// The local creation time of the first file matching the name (the time of its last status change
// where the file system keeps no creation time); a null date-time when none.
QDateTime FileCreationDate(const QString& file);
// True when the file exists and is held by another program (or cannot be opened for reading and
// writing); false when it does not exist or is free.
bool FileInUse(const QString& file);
// "500 bytes", "1,50KB", "1,00MB" ... up to "YB", with the regional decimal separator.
QString FileSizeText(double bytes);

// Changes --------------------------------------------------------------------------------------

// Deletes the folder with all its content (links inside are removed, not followed); true when the
// folder itself was removed, false when it did not exist or could not be removed.
bool FileDeleteDir(const QString& folder);
// Copies the file, replacing the target; on failure shows "Não foi possível copiar ..." in the
// error dialog and leaves the target as it was.
void FileCopy(const QString& source, const QString& target);
// Creates the launcher name + ".desktop" in the user's desktop folder (created when missing),
// starting the target with the parameters in the target's folder, with the icon file when given.
void FileCreateDesktopShortcut(const QString& target, const QString& parameters, const QString& name,
                               const QString& icon);

} // namespace ordavo
