#include "core/liblog.h"
#include "support/db_fixture.h"
#include "core/libDBQuery.h"
#include "core/libfiles.h"
#include "platform/base/traced.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

using namespace ordavo;

namespace {

QString ReadAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

// A fresh installation folder per test: <tmp>/Bin is the program folder, logs go to <tmp>/Logs.
class TraceTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    QStringList shown;     // what the error dialog was asked to show
    QStringList memoLines; // what the log memo received

    void SetUp() override
    {
        QDir(root.path()).mkpath(QStringLiteral("Bin"));
        FileSetExeDir(root.path() + QStringLiteral("/Bin"));
        FileDirInit();
        TraceReset();
        SetTraceBlocked(true);
        SetTraceSilent(false);
        SetTraceRaise(false);
        SetTraceMemo(nullptr);
        SetTraceErrorDialog([this](const QString& m, const QString& d) { shown << m << d; });
    }
    void TearDown() override
    {
        SetTraceErrorDialog(nullptr);
        SetTraceMemo(nullptr);
        SetTraceBlocked(true);
        SetTraceSilent(false);
        SetTraceRaise(false);
        TraceReset();
    }
    QString logs() const { return root.path() + QStringLiteral("/Logs/"); }
};

// Routines shaped like the program's own, to exercise the whole road through the traced shape.
int Inner(bool fail)
{
    return platform::traced(0, [&] {
        if (fail) throw platform::Exception(QStringLiteral("falha interna"));
        return 1;
    });
}

QString Outer(bool fail, QString* stackSeen)
{
    return platform::traced(QString(), [&] {
        Inner(fail);
        *stackSeen = TraceCallStack();
        return QStringLiteral("ok");
    });
}

} // namespace

TEST_F(TraceTest, ErrorOfALibraryUnitGoesToItsLogFileAndDialog)
{
    TraceError(QStringLiteral("libDB.cpp"), QStringLiteral("2180"), QStringLiteral("ExecuteSQL"),
               QStringLiteral("conexão perdida"));

    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], QStringLiteral("MENSAGEM: \"conexão perdida\""));
    EXPECT_EQ(shown[1], QStringLiteral("UNIDADE: \"libDB\", LINHA: \"2180\", ROTINA: \"ExecuteSQL\""));

    const QString log = ReadAll(logs() + QStringLiteral("log_libDB.txt"));
    EXPECT_TRUE(log.startsWith(QStringLiteral("###### DESPEJO DE MEMÓRIA INICIADO EM "))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral(" - ERRO, UNIDADE: \"libDB\", LINHA: \"2180\", ROTINA: \"ExecuteSQL\", "
                                            "MENSAGEM: \"conexão perdida\"")));
    EXPECT_TRUE(log.trimmed().endsWith(QStringLiteral(" ######")));
    EXPECT_TRUE(log.contains(QStringLiteral("\r\n")));
    EXPECT_TRUE(TraceBuffer().isEmpty()); // emptied by the dump

    // an error without unit goes to the general log
    TraceErrorSimple(QString(), QString(), QString(), QStringLiteral("sem unidade"));
    EXPECT_TRUE(ReadAll(logs() + QStringLiteral("loggeral.txt")).contains(QStringLiteral("MENSAGEM: \"sem unidade\"")));
}

TEST_F(TraceTest, BlockedTraceRecordsOnlyErrors)
{
    QString stack;
    EXPECT_EQ(Outer(true, &stack), QStringLiteral("ok"));
    EXPECT_TRUE(stack.isEmpty());
    const QString log = ReadAll(logs() + QStringLiteral("log_liblog_test.txt"));
    EXPECT_FALSE(log.contains(QStringLiteral(" - INICIADO")));
    EXPECT_TRUE(log.contains(QStringLiteral(" - ERRO, UNIDADE: \"liblog_test\"")));
    EXPECT_TRUE(log.contains(QStringLiteral("ROTINA: \"Inner\", MENSAGEM: \"falha interna\"")));
}

TEST_F(TraceTest, OpenTraceRecordsEntriesExitsAndTheCallChain)
{
    SetTraceBlocked(false);
    QString stack;
    EXPECT_EQ(Outer(true, &stack), QStringLiteral("ok"));
    // the failing routine's entry is gone when its caller goes on; the caller's is present
    EXPECT_EQ(stack, QStringLiteral("liblog_test.cpp.Outer"));
    EXPECT_TRUE(TraceCallStack().isEmpty());

    const QString log = ReadAll(logs() + QStringLiteral("log_liblog_test.txt"));
    const qsizetype enterOuter = log.indexOf(QStringLiteral(" - INICIADO, UNIDADE: \"liblog_test\""));
    const qsizetype chain = log.indexOf(QStringLiteral("liblog_test.cpp.Outer -> liblog_test.cpp.Inner"));
    const qsizetype error = log.indexOf(QStringLiteral(" - ERRO"));
    EXPECT_GE(enterOuter, 0);
    EXPECT_GT(chain, enterOuter);
    EXPECT_GT(error, chain);
    // after the dump, the rest of the run goes on into the buffer
    EXPECT_TRUE(TraceBuffer().contains(QStringLiteral(" - FINALIZA, UNIDADE: \"liblog_test\"")));

    TraceMessage(QStringLiteral("libDialogs.cpp"), QStringLiteral("10"), QStringLiteral("DialogMessage"),
                 QStringLiteral("texto"));
    EXPECT_TRUE(TraceBuffer().contains(QStringLiteral(" - MENSAGEM, UNIDADE: \"libDialogs\", LINHA: \"10\", "
                                                      "ROTINA: \"DialogMessage\", MENSAGEM: \"texto\"")));
}

TEST_F(TraceTest, LongMessagesAreCut)
{
    QStringList lines;
    for (int i = 1; i <= 20; ++i) lines << QStringLiteral("linha %1").arg(i);
    TraceError(QStringLiteral("x.cpp"), QString(), QString(), lines.join(QStringLiteral("\r\n")));
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown[0], QStringLiteral("MENSAGEM: \"linha 1\r\nlinha 2\r\nlinha 3\r\nlinha 4\r\nlinha 5\r\nlinha 6\r\n ...\""));

    shown.clear();
    TraceError(QStringLiteral("x.cpp"), QString(), QString(), QString(1500, u'á'));
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown[0], QStringLiteral("MENSAGEM: \"") + QString(1000, u'á') + QStringLiteral(" ...\""));
}

TEST_F(TraceTest, IgnoreListAndSilentAbort)
{
    struct Case {
        const char* message;
        bool reported;
    };
    // fragments "a", "" and "b": messages holding a or b are ignored, the rest are reported
    const QString ignore = QStringLiteral("a;;b");
    for (const Case& c : {Case{"tem A aqui", false}, Case{"xyz", true}, Case{"B!", false}, Case{"", true}}) {
        shown.clear();
        TraceError(QStringLiteral("x.cpp"), QString(), QString(), QString::fromUtf8(c.message), ignore);
        EXPECT_EQ(!shown.isEmpty(), c.reported) << c.message;
    }

    shown.clear();
    platform::traced([] { platform::Abort(); });
    TraceError(QStringLiteral("y.cpp"), QString(), QString(), QStringLiteral("... operation aborted ..."));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(QFile::exists(logs() + QStringLiteral("log_y.txt")));
    EXPECT_FALSE(QFile::exists(logs() + QStringLiteral("log_liblog_test.txt")));
}

TEST_F(TraceTest, UnattendedModeSendsErrorsToTheMemoOnly)
{
    SetTraceSilent(true);
    SetTraceMemo([this](const QString& t) { memoLines << t; });
    TraceError(QStringLiteral("uniToolsServico.cpp"), QStringLiteral("42"), QStringLiteral("Iniciar"),
               QStringLiteral("porta ocupada"));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(QFile::exists(logs() + QStringLiteral("log_uniToolsServico.txt")));
    ASSERT_EQ(memoLines.size(), 1);
    EXPECT_EQ(memoLines[0], QStringLiteral("Detalhes do Erro: MENSAGEM: \"porta ocupada\"\r\n"
                                           "UNIDADE: \"uniToolsServico\", LINHA: \"42\", ROTINA: \"Iniciar\""));
}

TEST_F(TraceTest, RaiseModeThrowsTheErrorTexts)
{
    SetTraceSilent(true);
    SetTraceRaise(true);
    try {
        TraceError(QStringLiteral("libDB.cpp"), QStringLiteral("1"), QStringLiteral("Pump"), QStringLiteral("falhou"));
        FAIL() << "no exception";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Detalhes do Erro: \r\nMENSAGEM: \"falhou\"\r\n"
                                              "UNIDADE: \"libDB\", LINHA: \"1\", ROTINA: \"Pump\""));
    }
}

TEST_F(TraceTest, MakersAddressIsScrubbed)
{
    const QString host = QStringLiteral(ORDAVO_MAKER_HOST);
    TraceError(QStringLiteral("x.cpp"), QString(), QString(),
               QStringLiteral("Access denied for \"https://www.") + host + QStringLiteral("\" see ") + host.toUpper());
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown[0], QStringLiteral("MENSAGEM: \"Access denied  see *******\""));
}

TEST_F(TraceTest, StartupLogFollowsEachStepWithBannerAndCap)
{
    const QString file = FileDirLogs() + QStringLiteral("inicializa.txt");
    // an old file near the cap: its oldest lines must go
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (int i = 0; i < 2000; ++i) f.write(QStringLiteral("linha antiga %1 %2\r\n").arg(i, 5, 10, QChar(u'0')).arg(QString(40, u'x')).toUtf8());
    }
    StartupLog(QStringLiteral("inicializando..."), 0);
    StartupLog(QStringLiteral("criando forms"), 1);
    // a start that stops here already shows how far it got
    EXPECT_TRUE(ReadAll(file).endsWith(QStringLiteral(" - criando forms\r\n")));
    EXPECT_TRUE(ReadAll(file).contains(QStringLiteral(" - inicializando...\r\n")));
    StartupLog(QStringLiteral("inicialização concluída"), 2);

    const QString text = ReadAll(file);
    EXPECT_LE(text.size(), TraceShortCap);
    EXPECT_FALSE(text.contains(QStringLiteral("linha antiga 00000")));
    EXPECT_TRUE(text.contains(QStringLiteral("linha antiga 01999")));
    const QString banner = QString(50, u'#');
    const qsizetype at = text.indexOf(QStringLiteral("\r\n\r\n\r\n") + banner + QStringLiteral("\r\nSISTEMA INICIADO EM "));
    EXPECT_GE(at, 0);
    EXPECT_TRUE(text.contains(QStringLiteral(" - inicializando...\r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral(" - inicialização concluída\r\n")));
    EXPECT_TRUE(StartupText().isEmpty());
}

TEST_F(TraceTest, WritersFromManyThreadsAreSerialised)
{
    SetTraceBlocked(false);
    std::mutex shownLock;
    SetTraceErrorDialog([&](const QString& m, const QString& d) {
        std::lock_guard<std::mutex> g(shownLock);
        shown << m << d;
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 150; ++i) {
                TraceEnter(QStringLiteral("srv.cpp"), QString::number(t), QStringLiteral("Handle"));
                TraceMessage(QStringLiteral("srv.cpp"), QString::number(t), QStringLiteral("Handle"),
                             QStringLiteral("pedido %1").arg(i));
                if (i % 25 == 0)
                    TraceError(QStringLiteral("srv.cpp"), QString::number(t), QStringLiteral("Handle"),
                               QStringLiteral("erro %1-%2").arg(t).arg(i));
                TraceLeave(QStringLiteral("srv.cpp"), QString::number(t), QStringLiteral("Handle"));
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_TRUE(TraceCallStack().isEmpty()); // every push matched by a pop
    const QString log = ReadAll(logs() + QStringLiteral("log_srv.txt"));
    const qsizetype started = log.count(QStringLiteral("###### DESPEJO DE MEMÓRIA INICIADO EM "));
    const qsizetype finished = log.count(QStringLiteral("###### DESPEJO DE MEMÓRIA FINALIZADO EM "));
    EXPECT_EQ(started, 6 * 6);
    EXPECT_EQ(started, finished);
    // dumps never interleave: every start marker is followed by its own end marker before the next
    qsizetype pos = 0;
    for (qsizetype i = 0; i < started; ++i) {
        const qsizetype s = log.indexOf(QStringLiteral("DESPEJO DE MEMÓRIA INICIADO"), pos);
        const qsizetype e = log.indexOf(QStringLiteral("DESPEJO DE MEMÓRIA FINALIZADO"), s);
        const qsizetype next = log.indexOf(QStringLiteral("DESPEJO DE MEMÓRIA INICIADO"), s + 1);
        ASSERT_GE(e, 0);
        if (next >= 0) {
            EXPECT_LT(e, next);
        }
        pos = e;
    }
    EXPECT_EQ(shown.size(), 6 * 6 * 2);
}

namespace {

// Runs the steps of several threads in one fixed interleaving: step i runs on thread owner[i].
class Interleaving {
public:
    void turn(int step, const std::function<void()>& body)
    {
        std::unique_lock<std::mutex> g(lock_);
        ready_.wait(g, [&] { return next_ == step; });
        body();
        ++next_;
        ready_.notify_all();
    }

private:
    std::mutex lock_;
    std::condition_variable ready_;
    int next_ = 0;
};

} // namespace

TEST_F(TraceTest, EachThreadDumpsItsOwnCallChain)
{
    SetTraceBlocked(false);
    std::mutex shownLock;
    SetTraceErrorDialog([&](const QString& m, const QString& d) {
        std::lock_guard<std::mutex> g(shownLock);
        shown << m << d;
    });
    Interleaving steps;
    // Two threads whose routines enter and leave interleaved, each failing in its inner routine.
    auto run = [&steps](const QString& unit, const QString& prefix, int first) {
        const QString outer = prefix + QStringLiteral("Externa"), inner = prefix + QStringLiteral("Interna");
        steps.turn(first, [&] { TraceEnter(unit, QStringLiteral("1"), outer); });
        steps.turn(first + 2, [&] { TraceEnter(unit, QStringLiteral("2"), inner); });
        steps.turn(first + 4, [&] {
            TraceLeave(unit, QStringLiteral("3"), inner);
            TraceError(unit, QStringLiteral("4"), inner, QStringLiteral("falhou"));
        });
        steps.turn(first + 6, [&] { TraceLeave(unit, QStringLiteral("5"), outer); });
    };
    std::thread a(run, QStringLiteral("ua.cpp"), QStringLiteral("A"), 0);
    std::thread b(run, QStringLiteral("ub.cpp"), QStringLiteral("B"), 1);
    a.join();
    b.join();

    const struct {
        const char* file;
        const char* own;
        const char* other;
    } dumps[] = {{"log_ua.txt", "ua.cpp.AExterna -> ua.cpp.AInterna", "ub.cpp"},
                 {"log_ub.txt", "ub.cpp.BExterna -> ub.cpp.BInterna", "ua.cpp"}};
    for (const auto& d : dumps) {
        const QString log = ReadAll(logs() + QString::fromUtf8(d.file));
        EXPECT_TRUE(log.contains(QString::fromUtf8(d.own))) << log.toStdString();
        EXPECT_FALSE(log.contains(QString::fromUtf8(d.other))) << log.toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral(" - ERRO, "))) << d.file;
    }
    EXPECT_EQ(shown.size(), 4);
    EXPECT_TRUE(TraceCallStack().isEmpty()); // this thread traced nothing
}

TEST_F(TraceTest, UnwritableLogsNeverStopTheReportingRoutine)
{
    // A file where the "Logs" folder should be.
    ASSERT_TRUE(QDir(logs()).removeRecursively());
    {
        QFile f(root.path() + QStringLiteral("/Logs"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(TraceLogProblem().startsWith(QStringLiteral("Não foi possível gravar o arquivo \"") + logs() +
                                             QStringLiteral("inicializa.txt\"")));

    // A traced routine whose error entry cannot be dumped still answers its default, and the error
    // is still shown.
    QString stack;
    EXPECT_EQ(Outer(true, &stack), QStringLiteral("ok"));
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], QStringLiteral("MENSAGEM: \"falha interna\""));
    EXPECT_TRUE(TraceBuffer().isEmpty()); // emptied after the failed dump too

    // The start-up log goes on to its last step.
    EXPECT_NO_THROW({
        StartupLog(QStringLiteral("inicializando..."), 0);
        StartupLog(QStringLiteral("criando forms"), 1);
        StartupLog(QStringLiteral("inicialização concluída"), 2);
    });
    EXPECT_TRUE(QFileInfo(root.path() + QStringLiteral("/Logs")).isFile());
}

namespace {
class TraceDbTest : public testsupport::DbTest {};
} // namespace

TEST_F(TraceDbTest, ABadQueryAnswersItsDefaultWhenTheLogCannotBeWritten)
{
    ASSERT_TRUE(QDir(root + QStringLiteral("Logs")).removeRecursively());
    Put(root + QStringLiteral("Logs"), "");
    EXPECT_EQ(DBGetValueInteger(&M(), QStringLiteral("SELECT NADA FROM TABELA_QUE_NAO_EXISTE")), 0);
    EXPECT_FALSE(errors.isEmpty()); // and the error was still shown
}
