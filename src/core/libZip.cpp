#include "core/libZip.h"

#include "core/liblog.h"
#include "core/libtracedsimple.h"
#include "platform/base/traced.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <cmath>
#include <filesystem>
#include <source_location>
#include <vector>
#include <zip.h>

namespace ordavo {

namespace {

TZipScreens& Screens()
{
    static TZipScreens s;
    return s;
}

template <class R, class F>
R Guarded(R fallback, F&& body, std::source_location loc = std::source_location::current())
{
    return TracedSimple(QStringLiteral("libzip"), std::move(fallback), std::forward<F>(body), loc);
}

// Unpacking leaves at least this much of the disk free.
constexpr zip_uint64_t ZipDiskReserve = 256ull * 1024 * 1024;

[[noreturn]] void Fail(const QString& message)
{
    throw platform::Exception(message);
}

QString ZipErrorText(int code)
{
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&e));
    zip_error_fini(&e);
    return text;
}

struct ArchiveCloser {
    void operator()(zip_t* z) const
    {
        if (z) zip_discard(z);
    }
};
using ArchivePtr = std::unique_ptr<zip_t, ArchiveCloser>;

ArchivePtr OpenArchive(const QString& path, int flags)
{
    if (path.trimmed().isEmpty()) Fail(QStringLiteral("Nome do arquivo compactado não informado"));
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), flags, &err);
    if (!z) Fail(QStringLiteral("Não foi possível abrir o arquivo compactado %1: %2").arg(path, ZipErrorText(err)));
    return ArchivePtr(z);
}

// The name as a relative path inside the output folder, or empty when it would leave it.
QString SafeRelativeName(const QString& entry)
{
    QString n = entry;
    n.replace(u'\\', u'/');
    if (n.isEmpty() || n.startsWith(u'/') || n.contains(QChar(0))) return QString();
    if (n.size() >= 2 && n[1] == u':') return QString();  // drive letter
    for (const QString& part : n.split(u'/'))
        if (part == QLatin1String("..")) return QString();
    return n;
}

} // namespace

void SetZipScreens(TZipScreens screens)
{
    Screens() = std::move(screens);
}

struct TZipManager::TEntry {
    QString path;
    QString name;
};

struct TZipManager::TState {
    QString writerFile;   // the zipper's archive
    QString readerFile;   // the unzipper's archive
    QString readerOutput; // the unzipper's output folder
    std::vector<TEntry> entries;
    bool progressOpen = false;
};

namespace {

// A file on disk as a libzip source, read when the archive is written; opening it announces the
// file to the manager.
struct FileSource {
    QFile file;
    QString name;
    std::function<void(const QString&)> started;
    zip_error_t error;
};

zip_int64_t FileSourceCallback(void* userdata, void* data, zip_uint64_t len, zip_source_cmd_t cmd)
{
    auto* s = static_cast<FileSource*>(userdata);
    switch (cmd) {
    case ZIP_SOURCE_OPEN:
        if (s->started) s->started(s->name);
        if (!s->file.open(QIODevice::ReadOnly)) {
            zip_error_set(&s->error, ZIP_ER_OPEN, 0);
            return -1;
        }
        return 0;
    case ZIP_SOURCE_READ: {
        const qint64 n = s->file.read(static_cast<char*>(data), qint64(len));
        if (n < 0) {
            zip_error_set(&s->error, ZIP_ER_READ, 0);
            return -1;
        }
        return n;
    }
    case ZIP_SOURCE_CLOSE:
        s->file.close();
        return 0;
    case ZIP_SOURCE_STAT: {
        auto* st = static_cast<zip_stat_t*>(data);
        zip_stat_init(st);
        const QFileInfo info(s->file.fileName());
        if (!info.isFile()) {
            zip_error_set(&s->error, ZIP_ER_NOENT, 0);
            return -1;
        }
        st->size = zip_uint64_t(info.size());
        st->mtime = time_t(info.lastModified().toSecsSinceEpoch());
        st->valid = ZIP_STAT_SIZE | ZIP_STAT_MTIME;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&s->error, data, len);
    case ZIP_SOURCE_FREE:
        zip_error_fini(&s->error);
        delete s;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        zip_error_set(&s->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

void ProgressCallback(zip_t*, double progress, void* userdata)
{
    (*static_cast<std::function<void(double)>*>(userdata))(progress * 100.0);
}

} // namespace

TZipManager::TZipManager() : FState(std::make_unique<TState>()) {}

TZipManager::~TZipManager()
{
    if (FState->progressOpen && Screens().ProgressFinish) Screens().ProgressFinish();
}

void TZipManager::DoStartFile(const QString& name)
{
    FProgressCaption = QStringLiteral("arquivo ") + name;
}

void TZipManager::DoProgress(double percent)
{
    if (FState->progressOpen && Screens().ProgressStatus)
        Screens().ProgressStatus(FProgressCaption, int(std::lround(percent)));
}

void TZipManager::zip_start()
{
    platform::traced([&] {
        FState->writerFile = FZipFileName;
        FState->readerFile = FZipFileName;
        FState->readerOutput = FOutputDir;
    });
}

void TZipManager::zip_addfile(const QString& path)
{
    Guarded(false, [&] {
        if (FAddedNames.contains(path)) return true;
        QString name;
        if (FNamesOnly) {
            name = QFileInfo(path).fileName();
        } else {
            name = path;
            const qsizetype at = FBaseDir.isEmpty() ? -1 : name.indexOf(FBaseDir);
            if (at >= 0) name.remove(at, FBaseDir.size());
        }
        name.replace(u'\\', u'/');
        while (name.startsWith(u'/')) name.remove(0, 1);  // names inside an archive are relative
        if (name.isEmpty()) Fail(QStringLiteral("Nome inválido para o arquivo %1").arg(path));
        FState->entries.push_back({path, name});
        FAddedNames.append(path);
        return true;
    });
}

void TZipManager::zip_adddirectory(const QString& folder)
{
    Guarded(false, [&] {
        QStringList files;
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) files << it.next();
        files.sort();
        FBaseDir = folder;
        if (!FBaseDir.endsWith(u'/') && !FBaseDir.endsWith(u'\\')) FBaseDir += u'/';
        for (const QString& f : files) zip_addfile(f);
        return true;
    });
}

bool TZipManager::zip_compact()
{
    return Guarded(false, [&] {
        struct Window {
            TState& s;
            explicit Window(TState& st) : s(st)
            {
                if (Screens().ProgressStart) {
                    Screens().ProgressStart(QStringLiteral("Compactando arquivos"), true, 100);
                    s.progressOpen = true;
                }
            }
            ~Window()
            {
                if (s.progressOpen && Screens().ProgressFinish) Screens().ProgressFinish();
                s.progressOpen = false;
            }
        } window(*FState);

        const QString target = FState->writerFile;
        if (target.trimmed().isEmpty()) Fail(QStringLiteral("Nome do arquivo compactado não informado"));
        ArchivePtr z = OpenArchive(target, ZIP_CREATE | ZIP_TRUNCATE);
        for (const TEntry& e : FState->entries) {
            auto* source = new FileSource;
            source->file.setFileName(e.path);
            source->name = e.name;
            source->started = [this](const QString& name) { DoStartFile(name); };
            zip_error_init(&source->error);
            zip_error_t err;
            zip_error_init(&err);
            zip_source_t* src = zip_source_function_create(FileSourceCallback, source, &err);
            if (!src) {
                zip_error_fini(&source->error);
                delete source;
                const QString why = QString::fromUtf8(zip_error_strerror(&err));
                zip_error_fini(&err);
                Fail(why);
            }
            zip_error_fini(&err);
            const QByteArray name = e.name.toUtf8();
            const zip_int64_t index = zip_file_add(z.get(), name.constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
            if (index < 0) {
                zip_source_free(src);
                Fail(QStringLiteral("Não foi possível incluir %1: %2").arg(e.path, QString::fromUtf8(zip_strerror(z.get()))));
            }
            if (zip_set_file_compression(z.get(), zip_uint64_t(index), ZIP_CM_DEFLATE, 9) != 0)
                Fail(QString::fromUtf8(zip_strerror(z.get())));
        }
        std::function<void(double)> progress = [this](double percent) { DoProgress(percent); };
        zip_register_progress_callback_with_state(z.get(), 0.01, ProgressCallback, nullptr, &progress);
        if (zip_close(z.get()) != 0)
            Fail(QStringLiteral("Não foi possível gravar o arquivo compactado %1: %2").arg(target, QString::fromUtf8(zip_strerror(z.get()))));
        z.release();  // closed
        if (FState->entries.empty() && !QFileInfo::exists(target))
            Fail(QStringLiteral("Nenhum arquivo para compactar em %1").arg(target));
        return true;
    });
}

bool TZipManager::zip_extract()
{
    return Guarded(false, [&] {
        struct Window {
            TState& s;
            explicit Window(TState& st) : s(st)
            {
                if (Screens().ProgressStart) {
                    Screens().ProgressStart(QStringLiteral("Extraindo arquivos"), true, 100);
                    s.progressOpen = true;
                }
            }
            ~Window()
            {
                if (s.progressOpen && Screens().ProgressFinish) Screens().ProgressFinish();
                s.progressOpen = false;
            }
        } window(*FState);

        const QString output = FState->readerOutput;
        if (output.trimmed().isEmpty()) Fail(QStringLiteral("Pasta de destino não informada"));
        ArchivePtr z = OpenArchive(FState->readerFile, ZIP_RDONLY);
        const zip_int64_t count = zip_get_num_entries(z.get(), 0);

        // Every name and size is checked before anything is written.
        const QString root = QDir::cleanPath(QDir(output).absolutePath());
        std::vector<QString> names;
        std::vector<zip_uint64_t> sizes;
        zip_uint64_t total = 0;
        for (zip_int64_t i = 0; i < count; ++i) {
            const char* raw = zip_get_name(z.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS);
            const QString entry = raw ? QString::fromUtf8(raw) : QString();
            const QString rel = SafeRelativeName(entry);
            const QString full = QDir::cleanPath(root + u'/' + rel);
            if (rel.isEmpty() || !QString(full + u'/').startsWith(QString(root + u'/')))
                Fail(QStringLiteral("Entrada inválida no arquivo compactado (fora da pasta de destino): %1").arg(entry));
            zip_stat_t st;
            zip_stat_init(&st);
            if (zip_stat_index(z.get(), zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
                Fail(QStringLiteral("Não foi possível ler %1: %2").arg(rel, QString::fromUtf8(zip_strerror(z.get()))));
            names.push_back(rel);
            sizes.push_back(st.size);
            total = st.size > ~zip_uint64_t(0) - total ? ~zip_uint64_t(0) : total + st.size;
        }
        const bool rootExisted = QFileInfo(root).isDir();
        if (!QDir().mkpath(root)) Fail(QStringLiteral("Não foi possível criar a pasta %1").arg(output));

        // Nothing reaches the output folder until every entry is unpacked: the files are written to
        // a work folder inside it and moved into place at the end. A failure removes the work folder
        // (and the output folder when this extraction made it).
        struct Work {
            QTemporaryDir dir;
            QString root;
            bool rootExisted;
            bool done = false;
            Work(const QString& r, bool existed)
                : dir(r + QStringLiteral("/.extraindo-XXXXXX")), root(r), rootExisted(existed) {}
            ~Work()
            {
                dir.remove();
                if (!done && !rootExisted) QDir().rmdir(root);
            }
        } work(root, rootExisted);
        if (!work.dir.isValid())
            Fail(QStringLiteral("Não foi possível gravar na pasta %1: %2").arg(output, work.dir.errorString()));

        const QStorageInfo disk(root);
        const qint64 available = disk.bytesAvailable();
        if (available >= 0 && (total > zip_uint64_t(available) || zip_uint64_t(available) - total < ZipDiskReserve))
            Fail(QStringLiteral("Espaço insuficiente em disco para extrair o arquivo compactado %1 (%2 bytes)")
                     .arg(FState->readerFile)
                     .arg(total));

        const QString staged = work.dir.path();
        for (zip_int64_t i = 0; i < count; ++i) {
            const QString& rel = names[size_t(i)];
            DoStartFile(rel);
            const QString part = QDir::cleanPath(staged + u'/' + rel);
            if (rel.endsWith(u'/')) {
                if (!QDir().mkpath(part)) Fail(QStringLiteral("Não foi possível criar a pasta %1").arg(part));
            } else {
                if (!QDir().mkpath(QFileInfo(part).absolutePath()))
                    Fail(QStringLiteral("Não foi possível criar a pasta de %1").arg(part));
                zip_file_t* in = zip_fopen_index(z.get(), zip_uint64_t(i), 0);
                if (!in) Fail(QStringLiteral("Não foi possível ler %1: %2").arg(rel, QString::fromUtf8(zip_strerror(z.get()))));
                std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> closer(in, zip_fclose);
                QFile out(part);
                if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                    Fail(QStringLiteral("Não foi possível criar %1: %2").arg(part, out.errorString()));
                char buffer[65536];
                zip_uint64_t written = 0;
                for (;;) {
                    const zip_int64_t n = zip_fread(in, buffer, sizeof buffer);
                    if (n < 0) Fail(QStringLiteral("Não foi possível ler %1: %2").arg(rel, QString::fromUtf8(zip_file_strerror(in))));
                    if (n == 0) break;
                    written += zip_uint64_t(n);
                    if (written > sizes[size_t(i)])
                        Fail(QStringLiteral("Entrada inválida no arquivo compactado (maior que o tamanho declarado): %1").arg(rel));
                    if (out.write(buffer, n) != n) Fail(QStringLiteral("Não foi possível gravar %1: %2").arg(part, out.errorString()));
                }
                if (!out.flush()) Fail(QStringLiteral("Não foi possível gravar %1: %2").arg(part, out.errorString()));
            }
            DoProgress(double(i + 1) * 100.0 / double(count));
        }

        // Into place, each file replacing one of the same name.
        for (const QString& rel : names) {
            const QString full = QDir::cleanPath(root + u'/' + rel);
            if (rel.endsWith(u'/')) {
                if (!QDir().mkpath(full)) Fail(QStringLiteral("Não foi possível criar a pasta %1").arg(full));
                continue;
            }
            if (!QDir().mkpath(QFileInfo(full).absolutePath()))
                Fail(QStringLiteral("Não foi possível criar a pasta de %1").arg(full));
            std::error_code ec;
            std::filesystem::rename(QFile::encodeName(QDir::cleanPath(staged + u'/' + rel)).toStdString(),
                                    QFile::encodeName(full).toStdString(), ec);
            if (ec) Fail(QStringLiteral("Não foi possível gravar %1: %2").arg(full, QString::fromStdString(ec.message())));
        }
        work.done = true;
        return true;
    });
}

QStringList TZipManager::zip_list()
{
    return Guarded(QStringList(), [&] {
        ArchivePtr z = OpenArchive(FState->readerFile.isEmpty() ? FZipFileName : FState->readerFile, ZIP_RDONLY);
        QStringList names;
        const zip_int64_t count = zip_get_num_entries(z.get(), 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            const char* raw = zip_get_name(z.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS);
            names << (raw ? QString::fromUtf8(raw) : QString());
        }
        return names;
    });
}

} // namespace ordavo
