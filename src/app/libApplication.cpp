#include "app/libApplication.h"

#include "app/datamodule.h"
#include "app/formPrincipal.h"
#include "app/formStartPlaceholder.h"
#include "business/screens/pos/formPDV.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "business/entities/people/uniDataUsuario.h"
#include "business/entities/uniDataAjuste.h"
#include "case/libCaseForm.h"
#include "core/libApplication.h"
#include "core/libcrypt.h"
#include "core/libfiles.h"
#include "core/libfirebird.h"
#include "core/libformat.h"
#include "core/libinifile.h"
#include "core/liblog.h"
#include "doda/dfe/base/DODaDFeConfiguracoes.h"
#include "platform/os/TerminationSignal.h"
#include "ui/formConexao.h"
#include "ui/libControls.h"
#include "ui/libDialogs.h"
#include "ui/libEncerra.h"
#include "ui/libForms.h"
#include "ui/libInterface.h"
#include "ui/libsplash.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QThread>
#include <QTranslator>
#include <cstdio>

namespace ordavo {

const QList<TStartModeInfo>& StartModes()
{
    static const QList<TStartModeInfo> modes{
        {TStartMode::Ponto, "PONTO", "TfrPonto", false},
        {TStartMode::PDV, "PDV", "TfrPDV", false},
        {TStartMode::Checkout, "CHECKOUT", "TfrCheckout", false},
        {TStartMode::Andamento, "ANDAMENTO", "TfrVendaAcompanha", false},
        {TStartMode::Tools, "TOOLS", "TfrTools", true},
        {TStartMode::CloudUpdate, "CLOUDUPDATE", "TfrCloudUpdate", false},
        {TStartMode::CloudSincro, "CLOUDSINCRO", "TfrCloudSincro", true},
        {TStartMode::Principal, "", "TfrPrincipal", false},
    };
    return modes;
}

const TStartModeInfo& StartModeInfo(TStartMode mode)
{
    for (const TStartModeInfo& info : StartModes())
        if (info.mode == mode) return info;
    return StartModes().last();
}

TStartMode StartModeFromParams()
{
    for (const TStartModeInfo& info : StartModes())
        if (*info.word && FindParam(QString::fromLatin1(info.word))) return info.mode;
    return TStartMode::Principal;
}

int StartDelayFromParams(const QStringList& params)
{
    int delay = 0;
    for (const QString& p : params) {
        if (p.left(6).toUpper() != QStringLiteral("DELAY=")) continue;
        bool ok = false;
        const int value = p.mid(6).trimmed().toInt(&ok);
        delay = ok ? value : 0;
    }
    return delay;
}

namespace {

// Every installation folder exists from the start; the getters would create them on first use.
void CreateInstallationFolders()
{
    using Getter = QString (*)();
    for (Getter getter : {FileDirImagens, FileDirTemp, FileDirLogs, FileDirConfigura, FileDirSons, FileDirDados,
                          FileDirSQL, FileDirUpdate, FileDirEstrutura, FileDirTEF})
        getter();
    QDir().mkpath(FileDirUpExe(1) + QStringLiteral("Chromium"));
}

std::unique_ptr<TdmDados>& DataModule()
{
    static std::unique_ptr<TdmDados> dm;
    return dm;
}

// Errors that reach the message loop go to the data module's handler instead of ending the program.
class TOrdavoApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const platform::EAbort&) {
            return false;
        } catch (...) {
            apErrorsException(platform::CurrentExceptionMessage());
            return false;
        }
    }
};

// Ends a local event loop when the watched window hides (closed).
class TFimJanela : public QObject {
public:
    explicit TFimJanela(QEventLoop& loop) : FLoop(loop) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // a minimised window hides spontaneously and stays open
        if (event->type() == QEvent::Hide && !event->spontaneous()) FLoop.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& FLoop;
};

// The counter's back office: the main window, modal, until it is closed.
void RetaguardaModal()
{
    TfrPrincipal janela;
    janela.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    TFimJanela fim(loop);
    janela.installEventFilter(&fim);
    janela.show();
    loop.exec();
}

std::unique_ptr<QWidget> CreateStartForm(TStartMode mode)
{
    const TStartModeInfo& info = StartModeInfo(mode);
    const QString form = QString::fromLatin1(info.form);
    StartupLog(QStringLiteral("criando ") + form, 1);
    if (mode == TStartMode::Principal) return std::make_unique<TfrPrincipal>();
    if (mode == TStartMode::PDV) {
        TPDVTelaServices pdv;
        pdv.Retaguarda = RetaguardaModal;
        SetPDVTelaServices(pdv);
        return std::make_unique<TfrPDV>();
    }
    const QString title = *info.word ? QString::fromLatin1(info.word) : QStringLiteral("PRINCIPAL");
    auto window = std::make_unique<TfrStartPlaceholder>(form, title, info.unattended);
    if (info.unattended) {
        QPointer<QPlainTextEdit> memo = window->meLog;
        SetTraceMemo([memo](const QString& text) {
            // error entries may come from server threads: the memo is touched on its own thread
            if (!memo) return;
            QMetaObject::invokeMethod(memo, [memo, text] {
                if (memo) memo->appendPlainText(text);
            });
        });
        SetTraceSilent(true);
    }
    return window;
}

// With a display, the reason a start failed is also shown on screen.
void MostraFalhaInicio(const QString& motivo)
{
    if (!motivo.isEmpty() &&
        (DialogTestActive() ||
         !QStringList{QStringLiteral("offscreen"), QStringLiteral("minimal")}.contains(QGuiApplication::platformName())))
        DialogError(motivo);
}

} // namespace

TdmDados* ApplicationDataModule()
{
    return DataModule().get();
}

void ApplicationEnd()
{
    // The cases live on after the application object: their screens go now, before the
    // database they show.
    CaseReleaseScreens();
    DataModule().reset();
}

std::unique_ptr<QWidget> ApplicationStart(int* failure)
{
    if (failure) *failure = 0;
    DataModule().reset();
    FileDirInit();
    CreateInstallationFolders();
    // A start that cannot keep its logs is stopped before anything else happens.
    if (const QString problem = TraceLogProblem(); !problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        if (failure) *failure = 1;
        return nullptr;
    }
    ApplyTheme().LoadThemeFromFile();
    ApplyTheme().StartTheme();
    // The local Firebird: where a server may be installed, its instance and the database file; and
    // the installation's own Firebird root, in place before anything loads the client library.
    SetFirebirdCandidateFolders(FileDirUpExe(1) + QStringLiteral("Firebird/;"));
    SetFirebirdInstanceName(QStringLiteral("KORVAN"));
    SetFirebirdDatabasePath(FileDirDados() + QStringLiteral("DBGESTAO.FDB"));
    // Without its own root the engine would run with the packaged settings, where the stations'
    // processes cannot share the database file: the start stops here.
    if (const QString motivo = FirebirdPrepareInstallationRoot(); !motivo.isEmpty()) {
        StartupLog(QStringLiteral("inicializando..."), 0);
        StartupLog(QStringLiteral("erro: ") + motivo, 2);
        std::fprintf(stderr, "%s\n", qPrintable(motivo));
        MostraFalhaInicio(motivo);
        if (failure) *failure = sfErro;
        return nullptr;
    }
    FormatCarregar();
    // sigaction does not fail for these signals; a path too long for the handler leaves the
    // default actions, which end the process all the same
    InstallCrashRecord();
    FirebirdLoadSettings();
    // The secrets of the fiscal-document settings are kept under this installation's own key.
    doda::SetChaveSegredosPadrao(InstallationKey(FileDirConfigura() + QStringLiteral("chave_segredos.key")));
    SetTraceBlocked(IniLoadBool(QStringLiteral("log.ini"), QStringLiteral("log"), QStringLiteral("gravar_log"),
                                TraceBlocked()));
    StartupLog(QStringLiteral("inicializando..."), 0);

    StartupLog(QStringLiteral("verificando se há delay..."), 1);
    const int delay = StartDelayFromParams(Params());
    if (delay > 0) {
        StartupLog(QStringLiteral("implantando delay de %1 segundos...").arg(delay), 1);
        QThread::msleep(static_cast<unsigned long>(delay) * 1000UL);
    }

    // Every case event passes the data module's hook from here on; the users module answers the
    // permission tests of the lower layers.
    InstallTrataEvento();
    InstallUsuarioServices();
    // the segment question of a new database and the settings' messages are on screen before the
    // database start-up needs them
    InstallAjusteDialogs();
    splash_start();
    if (!FindParam(QStringLiteral("SECURE"))) {
        StartupLog(QStringLiteral("criando TdmDados"), 1);
        DataModule() = std::make_unique<TdmDados>();
        SetDmDados(DataModule().get());
        const TStartFailure result = DataModule()->DataModuleCreate();
        if (result != sfNenhuma) {
            splash_finish();
            const QString motivo = DataModule()->FailureReason;
            DataModule().reset();
            // with a display the reason is also shown on screen (the ones shown already and the
            // user's own cancelled log-in excepted)
            if (result == sfConexao || result == sfBaseNaoIniciada || result == sfErro) MostraFalhaInicio(motivo);
            if (failure) *failure = result;
            return nullptr;
        }
    }
    StartupLog(QStringLiteral("criando forms"), 1);
    std::unique_ptr<QWidget> form = CreateStartForm(StartModeFromParams());
    ApplyTheme().MainForm = form.get();
    splash_finish();
    StartupLog(QStringLiteral("inicialização concluída"), 2);
    return form;
}

int ApplicationRun()
{
    DialogInstallErrorSink();
    ConnectionDialogInstall();
    ScreenEditorInstall();
    // A shutdown or `kill` ends the program the normal way wherever it is (the log-in included).
    platform::InstallTerminationRequest(qApp, [] { ApplicationRequestEnd(0); });
    int failure = 0;
    std::unique_ptr<QWidget> form = ApplicationStart(&failure);
    if (!form) {
        ApplicationEnd();
        ApplicationEndDone();
        return failure ? failure : 1;
    }
    form->show();
    const int rc = QApplication::exec();
    form.reset();
    ApplicationEnd();
    ApplicationEndDone();
    ApplyTheme().EndTheme();
    SetTraceMemo(nullptr);
    return rc;
}

void ApplicationLoadTranslations(QCoreApplication& app)
{
    // Qt's own dialogs and texts (file chooser, colours, printing, context menus) in the program's
    // language, from the system's Qt translations.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    auto* translator = new QTranslator(&app);
    if (translator->load(brasil, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) app.installTranslator(translator);
    else delete translator;
}

int ApplicationMain(int argc, char** argv)
{
    TOrdavoApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ordavo"));
    // A display that goes away ends the program at once, without a crash record.
    platform::InstallDisplayLossEnd(1);
    ApplicationLoadTranslations(app);
    return ApplicationRun();
}

} // namespace ordavo
