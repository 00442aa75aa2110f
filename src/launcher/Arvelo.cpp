#include "launcher/Arvelo.h"

#include "platform/win/Elevation.h"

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

TArveloExit TArvelo::Run(const QStringList& arguments)
{
    FError.clear();
    FProgram.clear();
    FParameters.clear();

    if (!QFileInfo(FConfigPath).isFile())
        return Fail(TArveloExit::NoConfiguration, QStringLiteral("arquivo \"%1\" não encontrado").arg(FConfigPath));
    if (!platform::OnlyOwnerMayWrite(FConfigPath))
        return Fail(TArveloExit::Unsafe,
                    QStringLiteral("arquivo \"%1\" pode ser alterado por outros usuários; nada foi iniciado")
                        .arg(FConfigPath));
    QFile file(FConfigPath);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(TArveloExit::NoConfiguration,
                    QStringLiteral("arquivo \"%1\" não pôde ser lido: %2").arg(FConfigPath, file.errorString()));
    const QStringList lines = TextLines(file.readAll());
    const QString programText = lines.value(0);
    FParameters = SplitParameters(lines.value(1));
    FParameters += arguments;

    if (programText.isEmpty())
        return Fail(TArveloExit::NoProgram, QStringLiteral("nenhum programa indicado em \"%1\"").arg(FConfigPath));
    // A relative name is taken from the launcher's folder only, never from the current folder or PATH.
    FProgram = QDir::cleanPath(QDir(FDir).filePath(programText));
    const QFileInfo program(FProgram);
    if (!program.exists())
        return Fail(TArveloExit::NoProgram, QStringLiteral("programa \"%1\" não encontrado").arg(FProgram));
    if (!program.isFile())
        return Fail(TArveloExit::NoProgram, QStringLiteral("\"%1\" não é um programa").arg(FProgram));
    if (!platform::OnlyOwnerMayWrite(FProgram))
        return Fail(TArveloExit::Unsafe,
                    QStringLiteral("programa \"%1\" pode ser alterado por outros usuários; nada foi iniciado")
                        .arg(FProgram));
    if (!platform::IsExecutableFile(FProgram))
        return Fail(TArveloExit::NoProgram, QStringLiteral("programa \"%1\" não é executável").arg(FProgram));

    const QStringList argv = FElevation + QStringList{FProgram} + FParameters;
    QString why;
    if (!platform::StartDetached(argv, &why))
        return Fail(TArveloExit::StartFailed,
                    QStringLiteral("não foi possível iniciar \"%1\": %2").arg(argv.first(), why));
    return TArveloExit::Started;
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
