#include "core/libfirebird.h"

#include "core/libDBManager.h"
#include "core/libcrypt.h"
#include "core/libinifile.h"
#include "core/libfiles.h"
#include "core/liblog.h"
#include "core/libprocess.h"
#include "core/libservices.h"
#include "core/libsystem.h"
#include "core/libtext.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"
#include "platform/data/firebird/FbRoot.h"
#include "platform/base/traced.h"
#include "platform/os/FirebirdTools.h"
#include "platform/os/Services.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <filesystem>
#include <system_error>

using platform::traced;

namespace ordavo {

const QString FirebirdGbakBackup =
    QStringLiteral("-b -v -y \"[LOGFILE]\" -user [USERNAME] -pas [PASSWORD] \"[DATABASE]\" \"[BACKUPNAME]\"");
const QString FirebirdGbakBackupNoGarbage =
    QStringLiteral("-b -g -v -y \"[LOGFILE]\" -user [USERNAME] -pas [PASSWORD] \"[DATABASE]\" \"[BACKUPNAME]\"");
const QString FirebirdGbakRestore =
    QStringLiteral("-rep -p 16384 -v -y \"[LOGFILE]\" -user [USERNAME] -pas [PASSWORD] \"[BACKUPNAME]\" \"[DATABASE]\"");
const QString FirebirdGbakRestoreCompact = QStringLiteral(
    "-rep -p 16384 -v -y \"[LOGFILE]\" -use_ -user [USERNAME] -pas [PASSWORD] \"[BACKUPNAME]\" \"[DATABASE]\"");
const QString FirebirdGbakRestoreCreate = QStringLiteral(
    "-c -p 16384 -v -y \"[LOGFILE]\" -use_ -user [USERNAME] -pas [PASSWORD] \"[BACKUPNAME]\" \"[DATABASE]\"");
const QString FirebirdGfixCommit = QStringLiteral("-commit all -user [USERNAME] -pas [PASSWORD] \"[DATABASE]\"");
const QString FirebirdGfixMend = QStringLiteral("-mend -ignore -full -user [USERNAME] -pas [PASSWORD] \"[DATABASE]\"");
const QString FirebirdGstatAnalise = QStringLiteral("-d \"[DATABASE]\" -user [USERNAME] -pas [PASSWORD]");

namespace {

struct TUnitValues {
    QString CandidateFolders;
    QString InstanceName = QStringLiteral("DefaultInstance");
    QString DatabasePath;
    TFirebirdScreens Screens;
};

TUnitValues& Unit()
{
    static TUnitValues values;
    return values;
}

const TFirebirdScreens& Screens() { return Unit().Screens; }

const QString& InUseText()
{
    static const QString text = QStringLiteral("O banco de dados está em uso, impossível executar restauração!");
    return text;
}

const QString& BackupFailedText()
{
    static const QString text = QStringLiteral("O backup falhou, interrompendo processo!");
    return text;
}

void Progress(const QString& text)
{
    if (Screens().Progress) Screens().Progress(text);
}

// The hourglass cursor for the lifetime of the object.
class TBusy {
public:
    TBusy()
    {
        if (Screens().Busy) Screens().Busy(true);
    }
    ~TBusy()
    {
        if (Screens().Busy) Screens().Busy(false);
    }
    TBusy(const TBusy&) = delete;
    TBusy& operator=(const TBusy&) = delete;
};

QString WithSeparator(const QString& folder)
{
    if (folder.endsWith(u'/') || folder.endsWith(u'\\')) return folder;
    return folder + u'/';
}

// The path with its last extension replaced ("/d/BASE.FDB" -> "/d/BASE.old").
QString ChangeExt(const QString& path, const QString& ext)
{
    const QFileInfo fi(path);
    return WithSeparator(fi.path()) + fi.completeBaseName() + ext;
}

std::filesystem::path FsPath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

// Moves `from` over `to` in one step (an existing target is replaced).
bool ReplaceFile(const QString& from, const QString& to)
{
    std::error_code ec;
    std::filesystem::rename(FsPath(from), FsPath(to), ec);
    return !ec;
}

// Holds the server program directly (not in "Bin").
QString ServerProgramIn(const QString& folder)
{
    for (const QString& name : platform::FirebirdServerPrograms())
        if (QFileInfo(WithSeparator(folder) + name).isFile()) return WithSeparator(folder) + name;
    return {};
}

// Log file in the Logs folder: prefix + "YYYY-DD-MM--HH-NN-SS" + ".log". gbak refuses an existing
// log file, so a second run within the same second gets "_1", "_2"...
QString NewLogFile(const QString& prefix)
{
    const QString base = FileDirLogs() + prefix +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-dd-MM--HH-mm-ss"));
    QString file = base + QStringLiteral(".log");
    for (int n = 1; QFileInfo::exists(file); ++n) file = base + u'_' + QString::number(n) + QStringLiteral(".log");
    return file;
}

QString LastLine(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    if (f.size() > 1024) f.seek(f.size() - 1024);
    const QStringList lines = QString::fromLocal8Bit(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last().trimmed();
}

struct TToolRun {
    bool Started = false;
    int ExitCode = -1;
    QString Output;
    bool Ok() const { return Started && ExitCode == 0; }
};

// Runs a tool with the administrator's credentials in its environment, processing window events
// while it works and passing the last line of its log file to the progress hook.
TToolRun RunTool(const QString& tool, const QStringList& arguments, const QString& logFile, bool withErrors)
{
    TToolRun run;
    const QString program = FirebirdToolPath(tool);
    if (program.isEmpty()) {
        ShowErrorDialog(QStringLiteral("O arquivo \"") + platform::FirebirdToolProgram(tool) +
                        QStringLiteral("\" não foi encontrado, interrompendo!"));
        return run;
    }
    TBusy busy;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ISC_USER"), FirebirdDefaults().User);
    env.insert(QStringLiteral("ISC_PASSWORD"), FirebirdDefaults().Password);
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(withErrors ? QProcess::MergedChannels : QProcess::SeparateChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(-1)) {
        ShowErrorDialog(QStringLiteral("Não foi possível executar ") + program + QStringLiteral(": ") +
                        process.errorString());
        return run;
    }
    run.Started = true;
    process.closeWriteChannel();
    QString shown;
    while (process.state() != QProcess::NotRunning) {
        process.waitForFinished(100);
        run.Output += QString::fromLocal8Bit(process.readAllStandardOutput());
        if (!withErrors) process.readAllStandardError();
        if (!logFile.isEmpty() && Screens().Progress) {
            const QString line = LastLine(logFile);
            if (!line.isEmpty() && line != shown) Progress(shown = line);
        }
        QCoreApplication::processEvents();
    }
    run.Output += QString::fromLocal8Bit(process.readAllStandardOutput());
    run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
}

TToolRun Gbak(const QString& argsTemplate, const QString& database, const QString& backupFile)
{
    const QString log = NewLogFile(QStringLiteral("gbak_"));
    return RunTool(QStringLiteral("gbak"), FirebirdTemplateArguments(argsTemplate, log, database, backupFile), log,
                   true);
}

TToolRun Gfix(const QString& argsTemplate, const QString& database)
{
    const QString log = NewLogFile(QStringLiteral("gfix_"));
    // gfix has no log switch: what it prints goes to the log file.
    TToolRun run =
        RunTool(QStringLiteral("gfix"), FirebirdTemplateArguments(argsTemplate, log, database, QString()), QString(), true);
    if (!run.Output.trimmed().isEmpty()) {
        QFile f(log);
        if (f.open(QIODevice::WriteOnly)) f.write(run.Output.toLocal8Bit());
    }
    return run;
}

// gbak's backup of `database` under a temporary name that replaces `backupFile` only when gbak
// succeeded; a previous backup file stays as it was otherwise.
bool SafeBackup(const QString& argsTemplate, const QString& database, const QString& backupFile)
{
    const QString temp = backupFile + QStringLiteral(".tmp");
    QFile::remove(temp);
    const TToolRun run = Gbak(argsTemplate, database, temp);
    if (!run.Ok() || QFileInfo(temp).size() <= 0 || !ReplaceFile(temp, backupFile)) {
        QFile::remove(temp);
        return false;
    }
    return true;
}

// gbak's restore of `backupFile` into `target` (made anew); no file is left when gbak failed.
bool SafeRestore(const QString& argsTemplate, const QString& backupFile, const QString& target)
{
    QFile::remove(target);
    const TToolRun run = Gbak(argsTemplate, target, backupFile);
    if (!run.Ok() || !QFileInfo(target).isFile()) {
        QFile::remove(target);
        return false;
    }
    return true;
}

// Repair and compaction: backup, restore into a temporary file, then the database becomes ".old"
// and the restored file takes its place.
bool Rebuild(bool repair, std::int32_t& sizeBefore, std::int32_t& sizeAfter)
{
    const QString db = FirebirdDatabasePath();
    if (FileInUse(db)) {
        ShowErrorDialog(InUseText());
        return false;
    }
    sizeBefore = FileSearchSize(db);
    sizeAfter = 0;
    const QString old = ChangeExt(db, QStringLiteral(".old"));
    const QString backup = ChangeExt(db, QStringLiteral(".fbk"));
    const QString restored = ChangeExt(db, QStringLiteral(".tmp"));

    if (repair) {
        Progress(QStringLiteral("Corrigindo o banco de dados..."));
        Gfix(FirebirdGfixCommit, db);
        Gfix(FirebirdGfixMend, db);
    }
    Progress(QStringLiteral("Gerando o backup do banco de dados..."));
    if (!SafeBackup(repair ? FirebirdGbakBackupNoGarbage : FirebirdGbakBackup, db, backup)) {
        ShowErrorDialog(BackupFailedText());
        return false;
    }
    Progress(QStringLiteral("Restaurando o banco de dados..."));
    if (!SafeRestore(repair ? FirebirdGbakRestoreCreate : FirebirdGbakRestoreCompact, backup, restored)) return false;

    if (QFileInfo::exists(old) && !QFile::remove(old)) {
        QFile::remove(restored);
        ShowErrorDialog(QStringLiteral("Falha apagando ") + old + QStringLiteral("!\nInterrompendo processo!"));
        return false;
    }
    if (!QFile::rename(db, old)) {
        QFile::remove(restored);
        ShowErrorDialog(QStringLiteral("Falha ao renomear ") + db + QStringLiteral(" para ") + old +
                        QStringLiteral("!\nInterrompendo processo!"));
        QFile::remove(backup);
        return false;
    }
    if (!QFile::rename(restored, db)) {
        QFile::rename(old, db);
        QFile::remove(restored);
        return false;
    }
    sizeAfter = FileSearchSize(db);
    return QFileInfo(db).isFile();
}

// Service control: systemd's unit of the instance's service here, "instsvc" of the server on Windows.
void ServiceControl(const QString& instsvcVerb, const QString& systemdVerb)
{
#ifdef Q_OS_WIN
    (void)systemdVerb;
    const QString tool = FirebirdDirectory() + QStringLiteral("instsvc.exe");
    if (!QFileInfo(tool).isFile()) {
        ShowErrorDialog(QStringLiteral("O arquivo \"") + tool + QStringLiteral("\" não foi encontrado, interrompendo!"));
        return;
    }
    ProcessExecuteAdmin(tool, instsvcVerb + QStringLiteral(" -n ") + FirebirdInstanceName(), true, 1);
#else
    (void)instsvcVerb;
    const QString unit = FirebirdServiceName();
    QString program;
    try {
        program = platform::ServiceProgram(unit);
    } catch (const platform::Exception& e) {
        ShowErrorDialog(e.message()); // no service manager: "... não disponível neste sistema"
        return;
    }
    if (program.isEmpty()) {
        ShowErrorDialog(QStringLiteral("O serviço \"") + unit + QStringLiteral("\" não foi encontrado, interrompendo!"));
        return;
    }
    QString systemctl = platform::SystemctlCommand();
    if (!systemctl.contains(u'/')) systemctl = QStandardPaths::findExecutable(systemctl);
    ProcessExecuteAdmin(systemctl, systemdVerb + u' ' + unit, true, 1);
#endif
}

QString Number(double value) { return platform::FloatToStr(value); }

double ReadNumber(const QString& text)
{
    double value = 0;
    return platform::TryStrToFloat(text.trimmed(), value) ? value : 0;
}

QString AfterFirst(const QString& text, const QString& marker)
{
    const qsizetype at = text.indexOf(marker);
    return at < 0 ? QString() : text.mid(at + marker.size());
}

QString BeforeFirst(const QString& text, QChar marker)
{
    const qsizetype at = text.indexOf(marker);
    return at < 0 ? text : text.left(at);
}

} // namespace

void SetFirebirdScreens(TFirebirdScreens screens) { Unit().Screens = std::move(screens); }

namespace {
const QString kSettingsFile = QStringLiteral("firebird.ini");
const QString kSettingsSection = QStringLiteral("firebird");
const QString kPasswordKey = QStringLiteral("senha");
} // namespace

void FirebirdLoadSettings()
{
    traced([&] {
        const QString password = IniLoadSecretText(kSettingsFile, kSettingsSection, kPasswordKey);
        if (password.isEmpty()) return;
        TFirebirdDefaults defaults = FirebirdDefaults();
        defaults.Password = password;
        SetFirebirdDefaults(defaults);
    });
}

void FirebirdSaveAdminPassword(const QString& password)
{
    traced([&] {
        IniSaveSecretText(kSettingsFile, kSettingsSection, kPasswordKey, password);
        TFirebirdDefaults defaults = FirebirdDefaults();
        defaults.Password = password;
        SetFirebirdDefaults(defaults);
    });
}

QString FirebirdRootFolder(const QString& installationRoot)
{
    const QString base = installationRoot.isEmpty() ? FileDirUpExe(1) : WithSeparator(installationRoot);
    return base + QStringLiteral("FirebirdRoot/");
}

QString FirebirdPrepareInstallationRoot(const QString& installationRoot)
{
    QString motivo;
    traced([&] {
        try {
            platform::data::FirebirdPrepareRoot(FirebirdRootFolder(installationRoot));
        } catch (const platform::data::EFirebirdRootEmUso&) {
            throw; // an error entry; the client keeps the root it runs with
        } catch (const std::exception& e) {
            motivo = QString::fromUtf8(e.what());
            throw;
        }
    });
    return motivo;
}

QString FirebirdCandidateFolders() { return Unit().CandidateFolders; }
void SetFirebirdCandidateFolders(const QString& folders) { Unit().CandidateFolders = folders; }
QString FirebirdInstanceName() { return Unit().InstanceName; }
void SetFirebirdInstanceName(const QString& name) { Unit().InstanceName = name; }
QString FirebirdServiceName() { return QStringLiteral("FirebirdServer") + Unit().InstanceName; }
QString FirebirdDatabasePath() { return Unit().DatabasePath; }
void SetFirebirdDatabasePath(const QString& path) { Unit().DatabasePath = path; }

QStringList FirebirdTemplateArguments(const QString& argsTemplate, const QString& logFile, const QString& database,
                                      const QString& backupName)
{
    static const QString user = QStringLiteral("[USERNAME]");
    static const QString password = QStringLiteral("[PASSWORD]");
    static const QRegularExpression placeholder(QStringLiteral("\\[(LOGFILE|DATABASE|BACKUPNAME|USERNAME)\\]"),
                                                QRegularExpression::CaseInsensitiveOption);
    const QStringList words = QProcess::splitCommand(argsTemplate);
    QStringList out;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        const bool credential = word.compare(user, Qt::CaseInsensitive) == 0 || word.compare(password, Qt::CaseInsensitive) == 0;
        if (credential && !out.isEmpty() && out.last().startsWith(u'-')) {
            out.removeLast(); // the switch and its value travel in the environment
            continue;
        }
        if (word.contains(password, Qt::CaseInsensitive))
            throw platform::Exception(QStringLiteral("A senha do administrador não pode ir na linha de comando."));
        // One pass, so that a value holding a placeholder's text is not replaced again.
        QString filled;
        qsizetype from = 0;
        for (auto it = placeholder.globalMatch(word); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            filled += word.mid(from, m.capturedStart() - from);
            const QString key = m.captured(1).toUpper();
            filled += key == QLatin1String("LOGFILE")    ? logFile
                      : key == QLatin1String("DATABASE") ? database
                      : key == QLatin1String("BACKUPNAME") ? backupName
                                                           : FirebirdDefaults().User;
            from = m.capturedEnd();
        }
        out << filled + word.mid(from);
    }
    return out;
}

QString FirebirdDirectory()
{
    return traced(QString(), [&] {
        const QString service = ServiceFileName(FirebirdServiceName());
        if (!service.trimmed().isEmpty()) {
            const qsizetype at = TextPos(QStringLiteral(".exe"), TextLower(service));
            const QString program = at > 0 ? service.left(at + 3) : service;
            const QFileInfo fi(program);
            if (fi.isFile()) return WithSeparator(fi.absolutePath());
        }
        QString found;
        for (const QString& entry : Unit().CandidateFolders.split(u';')) {
            if (entry.trimmed().isEmpty() || !QFileInfo(entry).isDir()) continue;
            if (!ServerProgramIn(entry).isEmpty() || !ServerProgramIn(WithSeparator(entry) + QStringLiteral("Bin")).isEmpty())
                found = entry;
        }
        return found;
    });
}

QString FirebirdExecutable()
{
    return traced(QString(), [&] {
        const QString folder = FirebirdDirectory();
        if (folder.isEmpty()) return folder;
        const QString program = ServerProgramIn(folder);
        return program.isEmpty() ? folder : program;
    });
}

bool FirebirdInstalled()
{
    return traced(false, [&] { return QFileInfo(FirebirdExecutable()).isFile(); });
}

bool FirebirdRunning()
{
    return traced(false, [&] { return ServiceRunning(FirebirdServiceName()); });
}

QString FirebirdVersion()
{
    return traced(QString(), [&] { return FirebirdInstalled() ? ProcessVersion(FirebirdExecutable()) : QString(); });
}

QString FirebirdToolPath(const QString& tool)
{
    return traced(QString(), [&] {
        const QString program = platform::FirebirdToolProgram(tool);
        const QString folder = FirebirdDirectory();
        if (!folder.isEmpty() && QFileInfo(WithSeparator(folder) + program).isFile()) return QString(WithSeparator(folder) + program);
        return QStandardPaths::findExecutable(program);
    });
}

void FirebirdInstallService()
{
    traced([&] { ServiceControl(QStringLiteral("install"), QStringLiteral("enable")); });
}

void FirebirdUninstallService()
{
    traced([&] { ServiceControl(QStringLiteral("remove"), QStringLiteral("disable")); });
}

void FirebirdStartService()
{
    traced([&] { ServiceControl(QStringLiteral("start"), QStringLiteral("start")); });
}

void FirebirdStopService()
{
    traced([&] { ServiceControl(QStringLiteral("stop"), QStringLiteral("stop")); });
}

void FirebirdFirewall()
{
    traced([&] {
        const QString netsh = sys_firewallexe();
        if (netsh.isEmpty() || !QFileInfo(netsh).isFile()) {
#ifdef Q_OS_WIN
            ShowErrorDialog(QStringLiteral("Impossível localizar \"") + netsh + QStringLiteral("\", interrompendo processo!"));
#else
            ShowErrorDialog(QStringLiteral("Configuração do firewall não disponível neste sistema, interrompendo processo!"));
#endif
            return;
        }
        const QString port = QString::number(FirebirdDefaults().Port);
        QString arguments;
        if (sys_osversion(true).startsWith(u'5'))
            arguments = QStringLiteral("firewall add allowedprogram \"") + FirebirdExecutable() +
                        QStringLiteral("\" \"Firebird Server\" ENABLE ALL");
        else
            arguments = QStringLiteral("advfirewall firewall add rule name=\"Firebird ") + port +
                        QStringLiteral("\" dir=in action=allow protocol=TCP localport=") + port;
        ProcessExecuteAdmin(netsh, arguments, true, 1);
    });
}

int FirebirdServiceListIndex(const QStringList& lines, int port)
{
    return traced(-1, [&] {
        const QString number = QString::number(port);
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].contains(QLatin1String("gds_db")) && lines[i].contains(number)) return int(i);
        return -1;
    });
}

void FirebirdAddWindowsServiceList()
{
    traced([&] {
        const QString file = platform::ServicesListFile();
        if (!QFileInfo(file).isFile()) {
            ShowErrorDialog(QStringLiteral("Arquivo \"") + file + QStringLiteral("\" não encontrado!"));
            return;
        }
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly)) throw platform::Exception(QStringLiteral("Não foi possível ler ") + file);
        const QString text = QString::fromUtf8(in.readAll());
        in.close();
        // Written back with the file's own line ends (the system's readers expect them).
        const QString lineEnd = text.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
        QStringList lines = text.split(QRegularExpression(QStringLiteral("\r?\n")));
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();

        const int port = FirebirdDefaults().Port;
        const int index = FirebirdServiceListIndex(lines, port);
        if (index < 0) {
            if (!Screens().Question ||
                !Screens().Question(QStringLiteral("Deseja adicionar o serviço do Firebird e sua porta na lista de serviços do Windows?")))
                return;
            lines << QStringLiteral("gds_db           ") + QString::number(port) +
                         QStringLiteral("/tcp                       # Serviço Firebird");
        } else {
            if (!Screens().QuestionWarn ||
                !Screens().QuestionWarn(QStringLiteral("O serviço do Firebird já foi configurado anteriormente, deseja remover ele da lista?")))
                return;
            lines.removeAt(index);
        }
        QSaveFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write((lines.join(lineEnd) + lineEnd).toUtf8()) < 0 || !out.commit())
            throw platform::Exception(QStringLiteral("Não foi possível gravar ") + file);
        if (Screens().Information) Screens().Information(QStringLiteral("Concluído com sucesso!"));
    });
}

void FirebirdCreateDatabase()
{
    traced([&] {
        const auto quoted = [](QString text) -> QString { return u'\'' + text.replace(u'\'', QStringLiteral("''")) + u'\''; };
        // The password is not written: isql takes it from ISC_PASSWORD of its environment.
        const QString script = QStringLiteral("SET SQL DIALECT 3;\n\nCREATE DATABASE ") + quoted(FirebirdDatabasePath()) +
                               QStringLiteral(" USER ") + quoted(FirebirdDefaults().User) +
                               QStringLiteral(" PAGE_SIZE 16384 DEFAULT CHARACTER SET UTF8 COLLATION UNICODE_CI_AI;\n\n");
        const QString file = FileDirTemp() + QStringLiteral("criabase.sql");
        FileWrite(file, script);
        FirebirdExecuteScript(file);
        QFile::remove(file);
        // The database file is the owner's only.
        if (QFileInfo::exists(FirebirdDatabasePath()))
            QFile::setPermissions(FirebirdDatabasePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    });
}

void FirebirdExecuteScript(const QString& scriptFile)
{
    traced([&] {
        const QString tool = FirebirdToolPath(QStringLiteral("isql"));
        if (tool.isEmpty()) {
            ShowErrorDialog(QStringLiteral("O arquivo ") + FirebirdDirectory() + platform::FirebirdToolProgram(QStringLiteral("isql")) +
                            QStringLiteral(" não foi encontrado, interrompendo processo!"));
            return;
        }
        RunTool(QStringLiteral("isql"), {QStringLiteral("-input"), scriptFile}, QString(), true);
    });
}

bool FirebirdBackup(const QString& backupFile)
{
    return traced(false, [&] {
        if (!SafeBackup(FirebirdGbakBackup, FirebirdDatabasePath(), backupFile)) {
            ShowErrorDialog(BackupFailedText());
            return false;
        }
        return true;
    });
}

bool FirebirdRestore(const QString& backupFile)
{
    return traced(false, [&] {
        const QString db = FirebirdDatabasePath();
        if (FileInUse(db)) {
            ShowErrorDialog(InUseText());
            return false;
        }
        const QString restored = ChangeExt(db, QStringLiteral(".tmp"));
        if (!SafeRestore(FirebirdGbakRestore, backupFile, restored)) return false;
        if (!ReplaceFile(restored, db)) {
            QFile::remove(restored);
            return false;
        }
        return true;
    });
}

bool FirebirdCorrect(std::int32_t& sizeBefore, std::int32_t& sizeAfter)
{
    return traced(false, [&] { return Rebuild(true, sizeBefore, sizeAfter); });
}

bool FirebirdCompact(std::int32_t& sizeBefore, std::int32_t& sizeAfter)
{
    return traced(false, [&] { return Rebuild(false, sizeBefore, sizeAfter); });
}

QString FirebirdAnaliseText(const QString& gstatOutput)
{
    QStringList result;
    QString previous;
    QString name, fill;
    double pages = 0, bytes = 0, primary = 0, secondary = 0;
    double totalPages = 0, totalBytes = 0, totalPrimary = 0, totalSecondary = 0;
    double pageSize = 0;
    bool started = false;
    const auto clear = [&] {
        name.clear();
        fill.clear();
        pages = bytes = primary = secondary = 0;
    };
    for (const QString& raw : gstatOutput.split(u'\n')) {
        const QString line = raw.trimmed().toUpper();
        if (line.contains(QLatin1String("PAGE SIZE"))) {
            QString digits;
            for (const QChar c : line)
                if (c.isDigit()) digits += c;
            pageSize = digits.toDouble();
            if (pageSize == 0)
                throw platform::Exception(QStringLiteral("Não foi possível ler o tamanho de página (page size)!"));
            result << QStringLiteral("TAMANHO DE PÁGINA DA BASE: ") + Number(pageSize);
            previous = line;
            continue;
        }
        if (line.contains(QLatin1String("ANALYZING DATABASE PAGES"))) started = true;
        else if (started) {
            if (line.isEmpty() && !name.isEmpty()) {
                totalPages += pages;
                totalBytes += bytes;
                totalPrimary += primary;
                totalSecondary += secondary;
                result << TextPad(QStringLiteral("TABELA: ") + name, 60, TextPadRight, QStringLiteral(" ")) +
                              TextPad(QStringLiteral("PÁGINAS: ") + Number(pages) + QStringLiteral(" (") +
                                          FileSizeText(bytes) + u')',
                                      30, TextPadRight, QStringLiteral(" ")) +
                              TextPad(QStringLiteral("PRIMÁRIAS: ") + Number(primary), 20, TextPadRight, QStringLiteral(" ")) +
                              TextPad(QStringLiteral("SECUNDÁRIAS: ") + Number(secondary), 20, TextPadRight, QStringLiteral(" ")) +
                              TextPad(QStringLiteral("PREEENCHIMENTO: ") + fill + u'%', 20, TextPadRight, QStringLiteral(" "));
                clear();
            } else if (line.contains(QLatin1String("PRIMARY POINTER PAGE:"))) {
                clear();
                name = previous.contains(u'(') ? BeforeFirst(previous, u'(').trimmed() : previous;
            } else {
                if (line.contains(QLatin1String("DATA PAGES:"))) {
                    QString rest = line;
                    rest.remove(QStringLiteral("DATA PAGES: "), Qt::CaseInsensitive);
                    pages = ReadNumber(BeforeFirst(rest, u','));
                    bytes = pageSize * pages;
                    fill = AfterFirst(rest, QStringLiteral(": ")).remove(u'%').trimmed();
                    double value = 0;
                    if (platform::TryStrToFloat(fill, value)) fill = Number(value);
                }
                if (line.contains(QLatin1String("PRIMARY PAGES:"))) {
                    QString rest = line;
                    rest.remove(QStringLiteral("PRIMARY PAGES: "), Qt::CaseInsensitive);
                    primary = ReadNumber(BeforeFirst(rest, u','));
                    secondary = ReadNumber(BeforeFirst(AfterFirst(rest, QStringLiteral(": ")), u','));
                }
            }
        }
        previous = line;
    }
    result << QString();
    result << TextPad(QStringLiteral("TOTAL"), 60, TextPadRight, QStringLiteral(" ")) +
                  TextPad(QStringLiteral("PÁGINAS: ") + Number(totalPages) + QStringLiteral(" (") + FileSizeText(totalBytes) + u')',
                          30, TextPadRight, QStringLiteral(" ")) +
                  TextPad(QStringLiteral("PRIMÁRIAS: ") + Number(totalPrimary), 20, TextPadRight, QStringLiteral(" ")) +
                  TextPad(QStringLiteral("SECUNDÁRIAS: ") + Number(totalSecondary), 20, TextPadRight, QStringLiteral(" "));
    return result.join(u'\n') + u'\n';
}

void FirebirdAnalise()
{
    traced([&] {
        const QString output = FirebirdGSTAT(FirebirdGstatAnalise);
        if (output.trimmed().isEmpty()) {
            ShowErrorDialog(QStringLiteral("Não foi possível extrair os dados usando gstat!"));
            return;
        }
        QString text;
        try {
            text = FirebirdAnaliseText(output);
        } catch (const platform::Exception& e) {
            ShowErrorDialog(e.message());
            return;
        }
        const QString file = FileDirTemp() + QStringLiteral("gstat_analise.txt");
        FileWrite(file, text);
        if (Screens().OpenFile) Screens().OpenFile(file);
        else QDesktopServices::openUrl(QUrl::fromLocalFile(file));
        if (Screens().Information)
            Screens().Information(
                QStringLiteral("Gerado com sucesso, o arquivo txt foi aberto em sua tela e depois excluído!"));
        QFile::remove(file);
    });
}

QString FirebirdGBAK(const QString& backupFile, const QString& argsTemplate)
{
    return traced(QString(), [&] { return Gbak(argsTemplate, FirebirdDatabasePath(), backupFile).Output; });
}

QString FirebirdGFIX(const QString& argsTemplate)
{
    return traced(QString(), [&] { return Gfix(argsTemplate, FirebirdDatabasePath()).Output; });
}

QString FirebirdGSTAT(const QString& argsTemplate)
{
    return traced(QString(), [&] {
        const QStringList arguments = FirebirdTemplateArguments(argsTemplate, QString(), FirebirdDatabasePath(), QString());
        return RunTool(QStringLiteral("gstat"), arguments, QString(), false).Output;
    });
}

} // namespace ordavo
