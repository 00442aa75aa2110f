#include "launcher/Arvelo.h"

#include "platform/os/Elevation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace ordavo {

namespace {

const QString ConfigName = QStringLiteral("lancador.txt");

// The lines of a text file: breaks CR LF, LF or CR, nothing trimmed, a UTF-8 byte-order mark dropped.
QStringList TextLines(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines << line;
            line.clear();
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

// "lancador.txt" holds two lines; anything this large is not one.
constexpr qint64 MaxConfigSize = 64 * 1024;

// Why a file ("arquivo", "programa") or a folder is refused, as one message part.
QString Untrusted(const QString& what, const QString& path, platform::PathTrust trust)
{
    const bool folder = what == QStringLiteral("pasta");
    QString why;
    switch (trust) {
    case platform::PathTrust::ForeignOwner: why = QStringLiteral("pertence a outro usuário"); break;
    case platform::PathTrust::WritableByOthers:
        why = folder ? QStringLiteral("pode ser alterada por outros usuários")
                     : QStringLiteral("pode ser alterado por outros usuários");
        break;
    case platform::PathTrust::Link: why = QStringLiteral("é um link simbólico"); break;
    default: why = folder ? QStringLiteral("não pôde ser examinada") : QStringLiteral("não pôde ser examinado"); break;
    }
    return QStringLiteral("%1 \"%2\" %3; nada foi iniciado").arg(what, path, why);
}

// Line breaks in a message would split the one line the launcher writes.
QString OneLine(QString text)
{
    for (QChar& c : text)
        if (c == u'\r' || c == u'\n') c = u' ';
    return text;
}

} // namespace

QStringList SplitParameters(const QString& text)
{
    QStringList args;
    QString current;
    bool inArg = false;
    QChar quote;
    for (const QChar c : text) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            else current += c;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
            inArg = true;
        } else if (c == u' ' || c == u'\t') {
            if (inArg) args << current;
            current.clear();
            inArg = false;
        } else {
            current += c;
            inArg = true;
        }
    }
    if (inArg) args << current;
    return args;
}

TArvelo::TArvelo(const QString& launcherDir)
    : FDir(QDir(launcherDir).absolutePath()), FConfigPath(QDir(FDir).filePath(ConfigName)),
      FElevation(platform::ElevationCommand())
{
}

TArveloExit TArvelo::Fail(TArveloExit code, const QString& message)
{
    FError = OneLine(QStringLiteral("Arvelo: ") + message);
    return code;
}

TArveloExit TArvelo::Prepare(const QStringList& arguments)
{
    FError.clear();
    FProgram.clear();
    FParameters.clear();
    FCommand.clear();

    const platform::PathTrust configTrust = platform::PathTrustOf(FConfigPath, false);
    if (configTrust == platform::PathTrust::Missing)
        return Fail(TArveloExit::NoConfiguration, QStringLiteral("arquivo \"%1\" não encontrado").arg(FConfigPath));
    if (configTrust == platform::PathTrust::Link)
        return Fail(TArveloExit::Unsafe,
                    QStringLiteral("arquivo \"%1\" é um link simbólico; nada foi iniciado").arg(FConfigPath));
    if (!QFileInfo(FConfigPath).isFile())
        return Fail(TArveloExit::NoConfiguration, QStringLiteral("\"%1\" não é um arquivo").arg(FConfigPath));
    if (configTrust != platform::PathTrust::Trusted)
        return Fail(TArveloExit::Unsafe, Untrusted(QStringLiteral("arquivo"), FConfigPath, configTrust));
    const platform::PathTrust dirTrust = platform::PathTrustOf(FDir, true);
    if (dirTrust != platform::PathTrust::Trusted)
        return Fail(TArveloExit::Unsafe, Untrusted(QStringLiteral("pasta"), FDir, dirTrust));

    QFile file(FConfigPath);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(TArveloExit::NoConfiguration,
                    QStringLiteral("arquivo \"%1\" não pôde ser lido: %2").arg(FConfigPath, file.errorString()));
    const QStringList lines = TextLines(file.read(MaxConfigSize + 1));
    if (file.size() > MaxConfigSize)
        return Fail(TArveloExit::NoConfiguration, QStringLiteral("arquivo \"%1\" grande demais").arg(FConfigPath));
    const QString programText = lines.value(0);
    FParameters = SplitParameters(lines.value(1));
    FParameters += arguments;

    if (programText.isEmpty())
        return Fail(TArveloExit::NoProgram, QStringLiteral("nenhum programa indicado em \"%1\"").arg(FConfigPath));
    if (programText.split(u'/').contains(QStringLiteral("..")))
        return Fail(TArveloExit::Unsafe,
                    QStringLiteral("programa \"%1\" sai da pasta indicada (\"..\"); nada foi iniciado").arg(programText));
    // A relative name is taken from the launcher's folder only, never from the current folder or PATH.
    FProgram = QDir::cleanPath(QDir(FDir).filePath(programText));
    const QFileInfo program(FProgram);
    if (!program.exists())
        return Fail(TArveloExit::NoProgram, QStringLiteral("programa \"%1\" não encontrado").arg(FProgram));
    if (!program.isFile())
        return Fail(TArveloExit::NoProgram, QStringLiteral("\"%1\" não é um programa").arg(FProgram));

    // The file that will run and the folders that hold its name and the file itself.
    const QString target = program.canonicalFilePath();
    QStringList guarded{target, QFileInfo(target).absolutePath(), program.absolutePath()};
    guarded.removeDuplicates();
    for (const QString& path : guarded) {
        const platform::PathTrust trust = platform::PathTrustOf(path, true);
        if (trust != platform::PathTrust::Trusted)
            return Fail(TArveloExit::Unsafe,
                        Untrusted(path == target ? QStringLiteral("programa") : QStringLiteral("pasta"), path, trust));
    }
    if (!platform::IsExecutableFile(target))
        return Fail(TArveloExit::NoProgram, QStringLiteral("programa \"%1\" não é executável").arg(FProgram));

    FCommand = FElevation + QStringList{target} + FParameters;
    return TArveloExit::Started;
}

TArveloExit TArvelo::Run(const QStringList& arguments)
{
    const TArveloExit checked = Prepare(arguments);
    if (checked != TArveloExit::Started) return checked;
    QString why;
    platform::ExecReplace(FCommand, &why);
    const QStringList command = FCommand;
    FCommand.clear();
    return Fail(TArveloExit::StartFailed, QStringLiteral("não foi possível iniciar \"%1\": %2").arg(command.first(), why));
}

int ArveloMain(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TArvelo launcher(QCoreApplication::applicationDirPath());
    const TArveloExit code = launcher.Run(QCoreApplication::arguments().mid(1));
    if (code != TArveloExit::Started) std::fprintf(stderr, "%s\n", launcher.ErrorMessage().toUtf8().constData());
    return int(code);
}

} // namespace ordavo
