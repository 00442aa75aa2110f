#include "core/libfiles.h"

#include "support/temp_install.h"
#include "support/scoped_state.h"
#include "platform/base/FormatSettings.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <functional>

using namespace ordavo;

namespace {

using LibFiles = testsupport::TempInstall;

// Folder table ---------------------------------------------------------------------------------

TEST_F(LibFiles, FoldersLieUnderTheParentOfTheProgramFolderAndAreCreatedOnDemand)
{
    // FileDirInit itself creates nothing.
    EXPECT_FALSE(QFileInfo::exists(root + "Logs"));

    const std::vector<std::pair<std::function<QString()>, QString>> table = {
        {FileDirImagens, "Imagens/"}, {FileDirTemp, "Temp/"},   {FileDirLogs, "Logs/"},
        {FileDirConfigura, "Configura/"}, {FileDirSons, "Sons/"}, {FileDirDados, "Dados/"},
        {FileDirSQL, "SQL/"},         {FileDirUpdate, "Update/"}, {FileDirEstrutura, "Estrutura/"},
        {FileDirTEF, "TEF/"},
    };
    for (const auto& [getter, name] : table) {
        EXPECT_EQ(getter(), root + name);
        EXPECT_TRUE(QFileInfo(root + name).isDir()) << name.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(root + "Chromium")); // no getter asks for it
    // the database, the settings, the logs and the temporary files are made for their owner only
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    for (const char* name : {"Dados", "Configura", "Logs", "Temp"})
        EXPECT_EQ(QFileInfo(root + name).permissions() & others, QFileDevice::Permissions()) << name;
    EXPECT_EQ(FileDirUpExe(0), root + "Bin/");
    EXPECT_EQ(FileDirUpExe(1), root);
}

TEST_F(LibFiles, GetterBeforeInitAnswersTheProgramFolderAndCreatesNothingElse)
{
    FileDirDone();
    const QString exe = tmp.path() + "/Outro/Bin";
    FileSetExeDir(exe);
    EXPECT_EQ(FileDirLogs(), exe + "/");
    EXPECT_EQ(FileDirConfigura(), exe + "/");
    EXPECT_TRUE(QFileInfo(exe).isDir()); // the program folder itself was created
    EXPECT_EQ(QDir(exe).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    EXPECT_FALSE(QFileInfo::exists(tmp.path() + "/Outro/Logs"));
}

TEST(LibFilesDirUp, DropsTrailingFolderNames)
{
    struct Case {
        const char* path;
        int levels;
        const char* expected;
    };
    const Case cases[] = {
        {"/Sistema/Bin", 1, "/Sistema/"},
        {"/Sistema/Bin/", 1, "/Sistema/"},
        {"/a/b/c/", 2, "/a/"},
        {"/a/b", 0, "/a/b/"},
        {"/A/", 3, "/A/"},           // no more names than levels: the path itself
        {"/A/B", 2, "/A/B/"},
        {"/a//b/", 1, "/a/"},
        {"C:/Sistema/Bin", 1, "C:/Sistema/"},
        {"C:/A/", 1, "C:/A/"},
        {"//srv/share/x/y", 1, "//srv/share/x/"}, // a share counts as the drive part
        {"//srv/share/x", 1, "//srv/share/x/"},
        {"a/b/c", 1, "a/b/"},        // a relative path stays relative
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileDirUp(c.path, c.levels), QString(c.expected)) << c.path << " " << c.levels;
}

TEST(LibFilesSystemDir, EndsWithDelimiter)
{
    const QString dir = FileSystemDir();
    EXPECT_TRUE(dir.endsWith('/'));
    EXPECT_TRUE(QFileInfo(dir).isDir());
}

// Whole-file text ------------------------------------------------------------------------------

TEST_F(LibFiles, WriteStoresUtf8WithCrLfAndReadGivesLineListText)
{
    const QString file = root + "t.txt";
    FileWrite(file, QStringLiteral("ação\nsegunda\r\nterceira"));
    EXPECT_EQ(Bytes(file), QByteArray("a\xc3\xa7\xc3\xa3o\r\nsegunda\r\nterceira\r\n"));
    EXPECT_EQ(FileRead(file), QStringLiteral("ação\r\nsegunda\r\nterceira\r\n"));

    // A file of an older installation in Windows-1252, with bare LF and lone CR line ends.
    Put(root + "old.txt", QByteArray("a\xe7\xe3o\nx\ry"));
    EXPECT_EQ(FileRead(root + "old.txt"), QStringLiteral("ação\r\nx\r\ny\r\n"));

    EXPECT_EQ(FileRead(root + "missing.txt"), QString());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('|').toStdString();
}

TEST_F(LibFiles, WriteThatFailsIsReportedAndLeavesNothingBehind)
{
    FileWrite(root + "no/such/folder/t.txt", "x");
    EXPECT_EQ(errors.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(root + "no"));
}

TEST_F(LibFiles, WriteAddAppendsAndCapsInCharacters)
{
    QByteArray twenty;
    for (int i = 0; i < 20; ++i) twenty += "abcde\r\n";

    const QString uncapped = root + "u.txt";
    Put(uncapped, twenty);
    FileWriteAdd(uncapped, "fghij", 0);
    EXPECT_EQ(Bytes(uncapped), twenty + "fghij\r\n");

    // Each line with its line end is 7 characters: only the last one fits in 10.
    const QString capped = root + "c.txt";
    Put(capped, twenty);
    FileWriteAdd(capped, "fghij", 10);
    EXPECT_EQ(Bytes(capped), QByteArray("fghij\r\n"));

    // Characters, not bytes: two lines of five accented letters (10 bytes each) fit in 14.
    const QString accented = root + "a.txt";
    FileWriteAdd(accented, QStringLiteral("ççççç\nããããã"), 0);
    FileWriteAdd(accented, QStringLiteral("ééééé"), 14);
    EXPECT_EQ(FileRead(accented), QStringLiteral("ããããã\r\nééééé\r\n"));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(LibFiles, ConvertToUtf8LeavesTheFileAndReportsAMissingOne)
{
    Put(root + "k.txt", "a\xe7\n");
    FileConvertToUTF8(root + "k.txt");
    EXPECT_EQ(Bytes(root + "k.txt"), QByteArray("a\xe7\n"));
    EXPECT_TRUE(errors.isEmpty());
    FileConvertToUTF8(root + "missing.txt");
    EXPECT_EQ(errors.size(), 1);
}

// Search and properties ------------------------------------------------------------------------

TEST_F(LibFiles, SearchMatchesMasksRecursesAndNeverListsFolders)
{
    const QString top = root + "X/";
    for (const char* f : {"a.jpg", "b.PNG", "c.txt", "semponto", "sub/d.jpg", "sub/deep/e.png", "sub/f.txt"})
        Put(top + f, "1");
    QDir().mkpath(top + "pasta.txt");                                  // a folder named like a file
    QFile::link(top, top + "sub/volta");                               // a link back up the tree

    QStringList list{"antes"};
    FileSearch(top + "*.jpg;*.png", true, list);
    EXPECT_EQ(list.first(), QString("antes")); // not cleared
    EXPECT_EQ(QSet<QString>(list.begin() + 1, list.end()),
              QSet<QString>({top + "a.jpg", top + "b.PNG", top + "sub/d.jpg", top + "sub/deep/e.png"}));

    list.clear();
    FileSearch(top + "*.txt", false, list);
    EXPECT_EQ(list, QStringList{top + "c.txt"});

    list.clear();
    FileSearch(top + "*.*", false, list); // every file, also one without an extension
    EXPECT_EQ(QSet<QString>(list.begin(), list.end()),
              QSet<QString>({top + "a.jpg", top + "b.PNG", top + "c.txt", top + "semponto"}));

    list.clear();
    FileSearch(top + "?.txt", true, list);
    EXPECT_EQ(QSet<QString>(list.begin(), list.end()), QSet<QString>({top + "c.txt", top + "sub/f.txt"}));
}

TEST_F(LibFiles, SizeAndCreationDateOfTheFirstMatch)
{
    Put(root + "D/banco.fdb", QByteArray(1234, 'x'));
    EXPECT_EQ(FileSearchSize(root + "D/banco.fdb"), 1234);
    EXPECT_EQ(FileSearchSize(root + "D/*.fdb"), 1234);
    EXPECT_EQ(FileSearchSize(root + "D/nada.fdb"), 0);
    EXPECT_EQ(FileSearchSize(root + "D"), 0); // a folder has no size

    const QDateTime created = FileCreationDate(root + "D/b*.fdb");
    ASSERT_TRUE(created.isValid());
    // the file system's own time, whatever the process's clock says
    EXPECT_LE(qAbs(created.secsTo(QFileInfo(root + "D/banco.fdb").lastModified())), 120);
    EXPECT_FALSE(FileCreationDate(root + "D/nada.fdb").isValid());
}

TEST_F(LibFiles, InUseWhileAnotherProgramHoldsTheFile)
{
    const QString file = root + "banco.fdb";
    EXPECT_FALSE(FileInUse(file)); // missing
    Put(file, "dados");
    EXPECT_FALSE(FileInUse(file)); // free
    EXPECT_FALSE(FileInUse(root)); // a folder is not a file

    // Other programs holding the file: a whole-file lock (flock, not forking, so that killing it
    // frees the lock) and a record lock over the whole file (fcntl, from perl).
    const struct {
        const char* program;
        QStringList args;
    } holders[] = {
        {"flock", {"-x", "-F", file, "sh", "-c", "echo pronto; exec sleep 20"}},
        {"perl",
         {"-MFcntl", "-e",
          "$|=1; open(F, '+<', $ARGV[0]) or die; "
          "fcntl(F, F_SETLK, pack('s s x4 q q i x4', F_WRLCK, SEEK_SET, 0, 0, 0)) or die; "
          "print qq(pronto\\n); sleep 20",
          file}},
    };
    for (const auto& h : holders) {
        const QString program = QStandardPaths::findExecutable(h.program);
        if (program.isEmpty()) continue;
        QProcess holder;
        holder.start(program, h.args);
        ASSERT_TRUE(holder.waitForReadyRead(5000)) << h.program;
        EXPECT_TRUE(FileInUse(file)) << h.program;
        holder.kill();
        holder.waitForFinished(5000);
        EXPECT_FALSE(FileInUse(file)) << h.program;
    }
}

TEST(LibFilesSizeText, UnitsAndDecimals)
{
    const struct {
        double bytes;
        const char* text;
    } cases[] = {
        {0, "0 bytes"},           {500, "500 bytes"},      {1023, "1023 bytes"},
        {1024, "1,00KB"},         {1536, "1,50KB"},        {1048575, "1024,00KB"},
        {1048576, "1,00MB"},      {1.5 * 1073741824.0, "1,50GB"},
        {1099511627776.0, "1,00TB"},
    };
    for (const auto& c : cases) EXPECT_EQ(FileSizeText(c.bytes), QString(c.text)) << c.bytes;
}

// Changes --------------------------------------------------------------------------------------

TEST_F(LibFiles, DeleteDirRemovesTheTreeButNotWhatLinksPointAt)
{
    const QString outside = root + "fora/guardar.txt";
    Put(outside, "fica");
    const QString tree = root + "apagar/";
    Put(tree + "a.txt", "1");
    Put(tree + "sub/b.txt", "2");
    Put(tree + "trancada/c.txt", "3");
    QFile::setPermissions(tree + "trancada/c.txt", QFileDevice::ReadOwner);
    QFile::setPermissions(tree + "trancada", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile::link(root + "fora", tree + "link");

    EXPECT_TRUE(FileDeleteDir(root + "apagar")); // without the trailing delimiter
    EXPECT_FALSE(QFileInfo::exists(tree));
    EXPECT_EQ(Bytes(outside), QByteArray("fica"));
    EXPECT_FALSE(FileDeleteDir(root + "apagar"));
}

TEST_F(LibFiles, CopyReplacesTheTargetAndShowsItsMessageOnFailure)
{
    Put(root + "a.ini", "novo");
    Put(root + "b.ini", "velho e mais longo");
    FileCopy(root + "a.ini", root + "b.ini");
    EXPECT_EQ(Bytes(root + "b.ini"), QByteArray("novo"));
    EXPECT_TRUE(errors.isEmpty());

    const QString missing = root + "nada.ini";
    FileCopy(missing, root + "b.ini");
    EXPECT_EQ(errors, QStringList{"Não foi possível copiar \"" + missing + "\" para \"" + root + "b.ini\"!"});
    EXPECT_EQ(Bytes(root + "b.ini"), QByteArray("novo"));
}

TEST_F(LibFiles, DesktopShortcutIsALauncherWithQuotedCommand)
{
    const QString home = tmp.path() + "/home";
    {
        const testsupport::EnvGuard homeGuard("HOME", home.toUtf8());
        const testsupport::EnvGuard configGuard("XDG_CONFIG_HOME", (home + "/.config").toUtf8());
        FileCreateDesktopShortcut("/opt/Meu Sistema/Bin/ordavo", "PDV \"a b\" 100%$x", "Ordavo PDV",
                                  "/opt/Meu Sistema/Imagens/pdv.png");
        FileCreateDesktopShortcut("/opt/s/ordavo", "", "Ordavo", "");
    }

    const QString file = home + "/Desktop/Ordavo PDV.desktop";
    const QString text = QString::fromUtf8(Bytes(file));
    const QStringList lines = text.split('\n');
    EXPECT_EQ(lines.first(), QString("[Desktop Entry]"));
    EXPECT_TRUE(lines.contains("Type=Application"));
    EXPECT_TRUE(lines.contains("Name=Ordavo PDV"));
    EXPECT_TRUE(lines.contains(R"(Exec="/opt/Meu Sistema/Bin/ordavo" PDV "a b" "100%%\\$x")")) << text.toStdString();
    EXPECT_TRUE(lines.contains("Path=/opt/Meu Sistema/Bin"));
    EXPECT_TRUE(lines.contains("Icon=/opt/Meu Sistema/Imagens/pdv.png"));
    EXPECT_TRUE(QFileInfo(file).permissions() & QFileDevice::ExeOwner);

    const QString plain = QString::fromUtf8(Bytes(home + "/Desktop/Ordavo.desktop"));
    EXPECT_TRUE(plain.contains("\nExec=/opt/s/ordavo\n")) << plain.toStdString();
    EXPECT_FALSE(plain.contains("Icon="));
    EXPECT_TRUE(errors.isEmpty());
}

} // namespace
