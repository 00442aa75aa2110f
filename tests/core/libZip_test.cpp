#include "core/libZip.h"

#include "support/temp_install.h"

#include <QDirIterator>
#include <QStorageInfo>
#include <functional>
#include <zip.h>

using namespace ordavo;

namespace {

class LibZip : public testsupport::TempInstall {
protected:
    void SetUp() override
    {
        testsupport::TempInstall::SetUp();
        TZipScreens screens;
        screens.ProgressStart = [this](const QString& m, bool bar, int max) {
            shown << QStringLiteral("start:%1:%2:%3").arg(m).arg(bar).arg(max);
        };
        screens.ProgressStatus = [this](const QString& m, int p) { statuses << QStringLiteral("%1 %2").arg(m).arg(p); };
        screens.ProgressFinish = [this] { shown << QStringLiteral("finish"); };
        SetZipScreens(screens);
    }
    void TearDown() override
    {
        SetZipScreens({});
        testsupport::TempInstall::TearDown();
    }

    // Relative path -> content of every file under the folder.
    static QMap<QString, QByteArray> Tree(const QString& folder)
    {
        QMap<QString, QByteArray> tree;
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            tree[QDir(folder).relativeFilePath(f)] = Bytes(f);
        }
        return tree;
    }

    // An archive written directly, with entries named as given.
    static void RawZip(const QString& path, const QList<QPair<QByteArray, QByteArray>>& entries)
    {
        int err = 0;
        zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        ASSERT_NE(z, nullptr);
        for (const auto& e : entries) {
            zip_source_t* s = zip_source_buffer(z, strdup(e.second.constData()), zip_uint64_t(e.second.size()), 1);
            ASSERT_GE(zip_file_add(z, e.first.constData(), s, ZIP_FL_ENC_UTF_8), 0) << e.first.constData();
        }
        ASSERT_EQ(zip_close(z), 0);
    }

    // Rewrites the uncompressed size that the archive declares for the named entry (in its central
    // directory and in its local header), leaving the content as it is.
    static void DeclareSize(const QString& path, const QByteArray& name, quint32 size)
    {
        QByteArray bytes = Bytes(path);
        auto u16 = [&](qsizetype at) { return qsizetype(quint8(bytes[at])) | qsizetype(quint8(bytes[at + 1])) << 8; };
        auto u32 = [&](qsizetype at) { return qsizetype(u16(at)) | qsizetype(u16(at + 2)) << 16; };
        auto put32 = [&](qsizetype at, quint32 v) {
            for (int b = 0; b < 4; ++b) bytes[at + b] = char((v >> (8 * b)) & 0xff);
        };
        int patched = 0;
        for (qsizetype at = bytes.indexOf("PK\x01\x02"); at >= 0; at = bytes.indexOf("PK\x01\x02", at + 4)) {
            if (bytes.mid(at + 46, u16(at + 28)) != name) continue;
            put32(at + 24, size);
            put32(u32(at + 42) + 22, size);
            ++patched;
        }
        ASSERT_EQ(patched, 1) << name.constData();
        Put(path, bytes);
    }

    QStringList shown, statuses;
};

TEST_F(LibZip, FolderRoundTripWithSubfoldersAndUtf8Names)
{
    const QString source = tmp.path() + "/xml";
    Put(source + "/nota.xml", "<nfe>1</nfe>");
    Put(source + "/2026/março/ação çé.xml", QByteArray("<nfe>ação</nfe>").repeated(200));
    Put(source + "/2026/vazio.txt", "");

    TZipManager zip;
    zip.FZipFileName = tmp.path() + "/saída/xml.zip";
    QDir().mkpath(tmp.path() + "/saída");
    zip.FOutputDir = tmp.path() + "/extraido";
    zip.zip_start();
    zip.zip_adddirectory(source);
    zip.zip_addfile(source + "/nota.xml");  // already added: stored once
    ASSERT_TRUE(zip.zip_compact());
    EXPECT_EQ(zip.zip_list(), (QStringList{"2026/março/ação çé.xml", "2026/vazio.txt", "nota.xml"}));
    EXPECT_EQ(shown, (QStringList{"start:Compactando arquivos:1:100", "finish"}));
    ASSERT_FALSE(statuses.isEmpty());
    EXPECT_EQ(statuses.last(), "arquivo nota.xml 100");

    shown.clear();
    statuses.clear();
    ASSERT_TRUE(zip.zip_extract());
    EXPECT_EQ(Tree(zip.FOutputDir), Tree(source));
    EXPECT_EQ(shown, (QStringList{"start:Extraindo arquivos:1:100", "finish"}));
    EXPECT_EQ(statuses, (QStringList{"arquivo 2026/março/ação çé.xml 33", "arquivo 2026/vazio.txt 67", "arquivo nota.xml 100"}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(LibZip, ArchiveNames)
{
    Put(tmp.path() + "/a/doc.txt", "primeiro");
    Put(tmp.path() + "/b/doc.txt", "segundo");
    Put(tmp.path() + "/b/outro.txt", "outro");

    // Names only: both files go in under the same name; the archive holds the later one.
    TZipManager names;
    names.FZipFileName = tmp.path() + "/nomes.zip";
    names.FOutputDir = tmp.path() + "/nomes";
    names.FNamesOnly = true;
    names.zip_start();
    names.zip_addfile(tmp.path() + "/a/doc.txt");
    names.zip_addfile(tmp.path() + "/b/doc.txt");
    ASSERT_TRUE(names.zip_compact());
    EXPECT_EQ(names.zip_list(), QStringList{"doc.txt"});
    ASSERT_TRUE(names.zip_extract());
    EXPECT_EQ(Bytes(tmp.path() + "/nomes/doc.txt"), QByteArray("segundo"));

    // A path outside the base folder keeps its full text (as a relative name).
    TZipManager mixed;
    mixed.FZipFileName = tmp.path() + "/misto.zip";
    mixed.zip_start();
    mixed.zip_adddirectory(tmp.path() + "/b");
    mixed.zip_addfile(tmp.path() + "/a/doc.txt");
    ASSERT_TRUE(mixed.zip_compact());
    const QString outside = QString(tmp.path() + "/a/doc.txt").mid(1);
    EXPECT_EQ(mixed.zip_list(), (QStringList{"doc.txt", "outro.txt", outside}));
}

TEST_F(LibZip, EntriesLeavingTheOutputFolderAreRefused)
{
    const QString out = tmp.path() + "/destino";
    const QByteArray hostile[] = {"../x", "/x", "a/../../x", "..\\x", "C:/x", "pasta/../../../x"};
    for (const QByteArray& name : hostile) {
        const QString archive = tmp.path() + "/hostil.zip";
        RawZip(archive, {{"bom.txt", "ok"}, {name, "ruim"}});
        TZipManager zip;
        zip.FZipFileName = archive;
        zip.FOutputDir = out;
        zip.zip_start();
        errors.clear();
        EXPECT_FALSE(zip.zip_extract()) << name.constData();
        ASSERT_EQ(errors.size(), 1) << name.constData();
        EXPECT_TRUE(errors[0].contains(QString::fromUtf8(name))) << errors[0].toStdString();
        // Nothing at all was written, not even the harmless entry.
        EXPECT_FALSE(QFileInfo::exists(out + "/bom.txt"));
        EXPECT_FALSE(QFileInfo::exists(tmp.path() + "/x"));
        EXPECT_FALSE(QFileInfo::exists("/x"));
    }
    // A name that only looks like one stays inside.
    RawZip(tmp.path() + "/ok.zip", {{"a..b/c..txt", "ok"}});
    TZipManager zip;
    zip.FZipFileName = tmp.path() + "/ok.zip";
    zip.FOutputDir = out;
    zip.zip_start();
    ASSERT_TRUE(zip.zip_extract());
    EXPECT_EQ(Bytes(out + "/a..b/c..txt"), QByteArray("ok"));
}

TEST_F(LibZip, FailuresAreReported)
{
    Put(tmp.path() + "/a.txt", "a");
    const struct {
        const char* name;
        std::function<bool(TZipManager&)> run;
    } cases[] = {
        {"missing archive",
         [&](TZipManager& z) {
             z.FZipFileName = tmp.path() + "/nao-existe.zip";
             z.FOutputDir = tmp.path() + "/saida";
             z.zip_start();
             return z.zip_extract();
         }},
        {"not an archive",
         [&](TZipManager& z) {
             z.FZipFileName = tmp.path() + "/a.txt";
             z.FOutputDir = tmp.path() + "/saida";
             z.zip_start();
             return z.zip_extract();
         }},
        {"no archive name",
         [&](TZipManager& z) {
             z.zip_start();
             z.zip_addfile(tmp.path() + "/a.txt");
             return z.zip_compact();
         }},
        {"file gone before writing",
         [&](TZipManager& z) {
             z.FZipFileName = tmp.path() + "/b.zip";
             z.zip_start();
             z.zip_addfile(tmp.path() + "/sumiu.txt");
             return z.zip_compact();
         }},
        {"unwritable folder",
         [&](TZipManager& z) {
             z.FZipFileName = tmp.path() + "/sem/pasta/c.zip";
             z.zip_start();
             z.zip_addfile(tmp.path() + "/a.txt");
             return z.zip_compact();
         }},
    };
    for (const auto& c : cases) {
        errors.clear();
        shown.clear();
        TZipManager zip;
        EXPECT_FALSE(c.run(zip)) << c.name;
        EXPECT_EQ(errors.size(), 1) << c.name;
        EXPECT_EQ(shown.value(1), "finish") << c.name;  // the window is closed
    }
    EXPECT_FALSE(QFileInfo::exists(tmp.path() + "/saida"));
    TZipManager list;
    list.FZipFileName = tmp.path() + "/nao-existe.zip";
    EXPECT_TRUE(list.zip_list().isEmpty());
}

} // namespace

TEST_F(LibZip, HostileSizesStopTheExtractionAndLeaveNothing)
{
    const QString out = tmp.path() + "/destino";
    const QString archive = tmp.path() + "/hostil.zip";
    // Enough entries declaring 4 GiB each to pass what the disk has free.
    const qint64 available = QStorageInfo(tmp.path()).bytesAvailable();
    ASSERT_GT(available, 0);
    const int bigEntries = int(available / 0xFFFFFFF0LL) + 1;
    const struct {
        const char* name;
        std::function<void()> make;
        const char* error;
    } cases[] = {
        {"content past its declared size",
         [&] {
             RawZip(archive, {{"bom.txt", "ok"}, {"grande.txt", QByteArray(300000, 'A')}});
             DeclareSize(archive, "grande.txt", 1000);
         },
         "maior que o tamanho declarado): grande.txt"},
        {"declared sizes past the free disk",
         [&] {
             QList<QPair<QByteArray, QByteArray>> entries{{"bom.txt", "ok"}};
             for (int i = 0; i < bigEntries; ++i) entries.append({QByteArray("enorme") + QByteArray::number(i), "x"});
             RawZip(archive, entries);
             for (int i = 0; i < bigEntries; ++i) DeclareSize(archive, QByteArray("enorme") + QByteArray::number(i), 0xFFFFFFF0u);
         },
         "Espaço insuficiente em disco"},
    };
    for (const auto& c : cases) {
        c.make();
        for (const bool outputExists : {false, true}) {
            if (outputExists) Put(out + "/antigo.txt", "antes");
            TZipManager zip;
            zip.FZipFileName = archive;
            zip.FOutputDir = out;
            zip.zip_start();
            errors.clear();
            EXPECT_FALSE(zip.zip_extract()) << c.name;
            ASSERT_EQ(errors.size(), 1) << c.name;
            EXPECT_TRUE(errors[0].contains(QString::fromUtf8(c.error))) << errors[0].toStdString();
            // Nothing of the archive is left: the output folder is as it was.
            if (outputExists) {
                EXPECT_EQ(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                          QStringList{"antigo.txt"})
                    << c.name;
                ASSERT_TRUE(QDir(out).removeRecursively());
            } else {
                EXPECT_FALSE(QFileInfo::exists(out)) << c.name;
            }
        }
    }
}
