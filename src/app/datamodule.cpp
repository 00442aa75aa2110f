#include "app/datamodule.h"

#include "business/fiscal/integration/libdoda.h"
#include "business/screens/dialogs/formImpressaoPadrao.h"
#include "case/libCaseForm.h"
#include "core/libApplication.h"
#include "core/libDBPump.h"
#include "core/libfiles.h"
#include "core/libfirebird.h"
#include "core/libsystem.h"
#include "core/uniDataSistema.h"
#include "core/uniSegmentos.h"
#include "platform/base/FormatSettings.h"
#include "platform/data/DataSet.h"
#include "platform/data/FbSQLConnection.h"

#include "business/entities/finance/uniDataFormaPaga.h"
#include "business/entities/people/uniDataUsuario.h"
#include "business/entities/sales/uniDataPDV.h"
#include "business/entities/uniDataEmpresa.h"
#include "business/entities/uniDataLogSIS.h"
#include "business/entities/uniDataLogSpeed.h"
#include "business/entities/uniSegmentosCase.h"
#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "case/libCaseItems.h"
#include "case/libCaseManager.h"
#include "core/libAjustes.h"
#include "core/libDB.h"
#include "core/libDBManager.h"
#include "core/libDBQuery.h"
#include "core/libDBScript.h"
#include "core/libinifile.h"
#include "core/liblog.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "platform/data/Field.h"
#include "platform/os/CrashSignals.h"
#include "ui/libDialogs.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QThread>
#include <cstdio>

namespace ordavo {

namespace {

using Code = TCaseEventCode;

TTrataEventoServices Defaults()
{
    TTrataEventoServices s;
    s.EventBlocked = [](TCaseForm& sender, TCaseEventCode code, int phase, TCaseObject* obj) {
        return CaseUsuario().EventBlocked(sender, code, obj, phase);
    };
    s.PagamentoPodeAlterarExcluir = [](TCaseForm&) { return true; };
    s.TemPDV = [](TCaseForm& sender) { return TCasePDV::TemPDV(sender); };
    // Inside a record event a refusal only cancels that event (its messages were shown).
    s.TestaPDVAberto = [](TCaseForm&) {
        if (!CasePDV().UsuarioAutorizado(false)) platform::Abort();
    };
    s.AbrirPDV = [](const QString&) {};
    s.RemoveFormasEspeciais = [](const QString& sql) { return TCaseFormaPaga::RemoveFormasEspeciais(sql); };
    s.BloqFormasEspeciais = [] { return CaseFormaPaga().BloqFormasEspeciais(); };
    s.LoginDatabase = [] {};
    s.FuncionarioLogado = [] { return CaseUsuario().LoggedEmployeeKey; };
    return s;
}

TTrataEventoServices& Services()
{
    static TTrataEventoServices services = Defaults();
    return services;
}

// The name of the case whose dataset opening the speed log is timing (one for all cases).
QString& SpeedLogName()
{
    static QString name;
    return name;
}

const QString kCRLF = QStringLiteral("\r\n");

TOvAbstractManager* DatabaseOf(TCaseForm& sender)
{
    TOvAbstractManager* m = sender.Manager ? sender.Manager->DBManager() : nullptr;
    return m ? m : DBMainManager();
}

// Step 4: the synchronisation field on the screens of tables that have its column.
void AddSincroField(TCaseForm& sender)
{
    if (sender.TABLENAME.isEmpty() || TOvDBScript::IsSystemTable(sender.TABLENAME)) return;
    if (sender.FieldByName(QStringLiteral("SINCRO_DATAHORA"))) return;
    TOvAbstractManager* m = DatabaseOf(sender);
    if (!m || !DBFieldExists(m, QStringLiteral("SINCRO_DATAHORA"), sender.TABLENAME)) return;
    TCaseField* f = sender.AddField();
    f->DISPLAYNAME = QStringLiteral("Data/Hora Alteração");
    f->FIELDTYPE = TCaseFieldType::cftText;
    f->FIELDNAME = QStringLiteral("SINCRO_DATAHORA");
    f->SetID(QStringLiteral("SINCRO_DATAHORA"));
    f->GROUP = QStringLiteral("GERAL");
    f->HINT = QStringLiteral("Data e hora da última alteração, para sincronização de bases entre servidores "
                             "diferentes.");
    TCaseFieldOptions options;
    options.Include(TCaseFieldOption::cfoInternalCalc);
    f->SetOptions(options);
    f->TABLENAME = sender.TABLENAME;
}

// Step 2: the point-of-sale link of records that carry a session.
void LinkToPDV(TCaseForm& sender, const QString& name, TCaseEventCode code)
{
    const QString action = QStringLiteral("actLinkToPDV");
    if (code == Code::cevView) {
        if (sender.FindByID(action, 0) >= 0) return;
        TCaseAction* a = sender.AddAction();
        a->ID = action;
        a->DISPLAYTEXT = QStringLiteral("Visualizar fechamento de caixa/pdv vinculado...");
        a->ACTIONTYPE = TCaseActionType::catBottom;
        return;
    }
    if (code != Code::cevAction || name != action) return;
    const QString pdv = sender.GetValueStr(QStringLiteral("PDV_UUID"));
    if (!pdv.trimmed().isEmpty())
        Services().AbrirPDV(QStringLiteral("WHERE PDV_UUID = ") + DBQuotedStr(pdv));
    else
        DialogError(QStringLiteral("Esse movimento não está vinculado a nenhum caixa!"));
}

// Step 10: the operation log.
void Audit(TCaseForm& sender, TCaseEventCode code, int phase, TCaseObject* obj)
{
    QString operacao, texto;
    const bool before = phase == cepBefore;
    auto details = [&sender] { return sender.GetRecordDetails(); };
    switch (code) {
    case Code::cevView:
        if (before) operacao = QStringLiteral("ACESSAR"), texto = QStringLiteral("REALIZOU ACESSO AO MÓDULO");
        break;
    case Code::cevSearch:
        if (!before)
            operacao = QStringLiteral("PESQUISAR"), texto = QStringLiteral("FEZ UMA PESQUISA NO MÓDULO NO MÓDULO");
        break;
    case Code::cevExport:
        if (!before)
            operacao = QStringLiteral("EXPORTAR"),
            texto = QStringLiteral("USOU A FUNÇÃO DE EXPORTAR DADOS DO MÓDULO");
        break;
    case Code::cevImport:
    case Code::cevImportModule:
        if (!before)
            operacao = QStringLiteral("IMPORTAR"), texto = QStringLiteral("USOU A FUNÇÃO DE IMPORTAR DADOS MÓDULO: ");
        break;
    case Code::cevInsert:
        if (before)
            operacao = QStringLiteral("ADICIONAR"), texto = QStringLiteral("INICIOU A INSERÇÃO DE UM NOVO CADASTRO");
        break;
    case Code::cevEdit:
        if (before)
            operacao = QStringLiteral("ALTERAR"),
            texto = QStringLiteral("INICIOU A ALTERAÇÃO DE UM CADASTRO ") + kCRLF +
                    QStringLiteral("DETALHES DO CADASTRO:") + kCRLF + details();
        break;
    case Code::cevDelete:
        if (before)
            operacao = QStringLiteral("EXCLUIR"), texto = QStringLiteral("EXCLUIU UM CADASTRO ") + kCRLF +
                                                          QStringLiteral("DETALHES DO REGISTRO:") + kCRLF + details();
        break;
    case Code::cevSave:
        if (!before)
            operacao = QStringLiteral("SALVAR"), texto = QStringLiteral("SALVOU O CADASTRO ") + kCRLF +
                                                         QStringLiteral("DETALHES DO REGISTRO:") + kCRLF + details();
        break;
    case Code::cevCancel:
        if (before)
            operacao = QStringLiteral("CANCELAR"),
            texto = QStringLiteral("CANCELOU ALTERAÇÕES NO CADASTRO") + kCRLF + QStringLiteral("DETALHES DO REGISTRO:") +
                    kCRLF + details();
        break;
    case Code::cevEditFieldAll:
        if (!before) {
            auto* field = dynamic_cast<TCaseField*>(obj);
            operacao = QStringLiteral("ALTERAR CAMPOS DE VÁRIOS CADASTROS");
            texto = QStringLiteral("USOU A FUNÇÃO QUE ALTERA OS VALORES DE UM CAMPO EM VÁRIOS CADASTROS ") + kCRLF +
                    QStringLiteral("CAMPO ALTERADO:") + (field ? field->DISPLAYNAME : QString()) + kCRLF +
                    QStringLiteral("NOVO VALOR: ") + (field ? field->GetDisplayValue() : QString());
        }
        break;
    case Code::cevAction:
        if (before) {
            auto* action = dynamic_cast<TCaseAction*>(obj);
            operacao = QStringLiteral("AÇÃO");
            texto = QStringLiteral("EXECUTOU UMA AÇÃO / OPERAÇÃO DO MÓDULO") + kCRLF + QStringLiteral("AÇÃO: ") +
                    (action ? action->DISPLAYTEXT : QString()) + kCRLF + QStringLiteral("DESCRIÇÃO: ") +
                    (action ? action->HINT : QString());
        }
        break;
    case Code::cevReport:
        if (before) {
            auto* report = dynamic_cast<TCaseReport*>(obj);
            operacao = QStringLiteral("RELATÓRIO");
            texto = QStringLiteral("IMPRIMIU UM RELATÓRIO NO MÓDULO") + kCRLF + QStringLiteral("RELATÓRIO: ") +
                    (report ? report->REPORTNAME : QString());
        }
        break;
    default:
        break;
    }
    if (!operacao.isEmpty()) CaseLogSIS().AddLog(operacao, sender.FORMNAME, texto);
}

// Step 14: the default values of "cfgValorPadrao", lines of "name=value".
void ApplyValorPadrao(TCaseForm& sender)
{
    const QString setting = GetConfigValue(QStringLiteral("cfgValorPadrao")).trimmed();
    if (setting.isEmpty()) return;
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    for (const QString& line : setting.split(lineBreak)) {
        if (line.trimmed().isEmpty()) continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) continue;
        const QString key = line.left(eq).trimmed().toUpper();
        const QString value = line.mid(eq + 1);
        for (const auto& f : sender.Fields) {
            if (!f->Has(TCaseFieldOption::cfoShowInInput) || f->Has(TCaseFieldOption::cfoReadOnly)) continue;
            if (f->FIELDTYPE == TCaseFieldType::cftImage || f->FIELDTYPE == TCaseFieldType::cftFrame ||
                f->FIELDTYPE == TCaseFieldType::cftSearchOptions)
                continue;
            if (f->FIELDNAME.toUpper() != key && f->DISPLAYNAME.toUpper() != key) continue;
            f->DEFAULTVALUE = f->Has(TCaseFieldOption::cfoUpperCase) ? value.toUpper() : value;
        }
    }
}

// Step 15: a field of the current record that is empty gets the value.
void FillEmpty(TCaseForm& sender, const QString& fieldName, const QString& value)
{
    if (!sender.FieldByName(fieldName)) return;
    if (!sender.GetValueStr(fieldName).isEmpty()) return;
    sender.SetValueStr(fieldName, value);
}

bool Before(int phase)
{
    return phase == cepBefore;
}

bool TrataEventoBody(TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj,
                     bool& result)
{
    TTrataEventoServices& s = Services();
    // 1. module access: the export entries
    if (code == Code::cevView && Before(phase)) ExportBlocked = BloqueiaExportar();

    // 2. point-of-sale link
    if (Before(phase) && (code == Code::cevView || (code == Code::cevAction && name == QLatin1String("actLinkToPDV"))) &&
        sender.ID != QLatin1String("PDV") && sender.FieldByName(QStringLiteral("PDV_UUID")))
        LinkToPDV(sender, name, code);

    // 3. the session row before every post
    if (code == Code::cevDatasetPost && Before(phase)) {
        TOvAbstractManager* m = DatabaseOf(sender);
        if (m && DBGetValueString(m, QStringLiteral("SELECT FIRST 1 USU_UUID FROM USUARIOLOGADO")).isEmpty())
            s.LoginDatabase();
    }

    // 4. the synchronisation field
    if (code == Code::cevStart && !Before(phase)) AddSincroField(sender);

    // 5. the speed log of dataset openings
    if (code == Code::cevDatasetOpen) {
        TCaseLogSpeed& speed = CaseLogSpeed();
        if (Before(phase)) {
            speed.StartLogTime();
            SpeedLogName() = name;
        } else {
            const bool mine = SpeedLogName() == name;
            SpeedLogName().clear();
            if (mine) {
                auto* opened = dynamic_cast<TCaseForm*>(obj);
                speed.GeraLog(opened ? opened : &sender, speed.EndLogTime());
            }
        }
    }

    // 6. permission: an error here cancels the event (and is logged)
    try {
        result = s.EventBlocked(sender, code, phase, obj);
    } catch (const platform::EAbort&) {
        result = true;
    } catch (...) {
        TraceError(QStringLiteral("datamodule"), QString(), QStringLiteral("TrataEvento"),
                   platform::CurrentExceptionMessage());
        result = true;
    }
    if (result) return true;

    // 7. records with financial entries
    if ((code == Code::cevEdit || code == Code::cevDelete) && Before(phase) && !s.PagamentoPodeAlterarExcluir(sender)) {
        DialogError(QStringLiteral("O usuário não está autorizado para alterar ou excluir registros que possuem "
                                   "lançamentos financeiros vinculados!") +
                    kCRLF +
                    QStringLiteral("Estes lançamentos incluem o fluxo de caixa, caixa do funcionário, boleto e saldo "
                                   "devedor dos clientes."));
        result = true;
        return true;
    }

    // 8. sharing between companies (module access, control updates, look-ups that rebuild
    // their own SQL)
    if (Before(phase) && (code == Code::cevView || code == Code::cevUpdateControlInput ||
                          code == Code::cevRefreshLookupSql))
        CaseEmpresa().AdjustCompartilha(&sender, code, phase, obj);

    // 9. an open point-of-sale session: its refusal cancels the step
    if (Before(phase) && (code == Code::cevView || code == Code::cevInput || code == Code::cevInsert ||
                          code == Code::cevEdit || code == Code::cevDelete) &&
        s.TemPDV(sender)) {
        try {
            s.TestaPDVAberto(sender);
        } catch (const platform::EAbort&) {
            result = true;
            return true;
        }
    }

    // 10. the operation log
    Audit(sender, code, phase, obj);

    // 11. time masks and the payment forms' look-up
    if (code == Code::cevUpdateControlInput && Before(phase) && sender.ID != QLatin1String("AJUSTE")) {
        if (auto* field = dynamic_cast<TCaseField*>(obj)) {
            if (field->FIELDTYPE == TCaseFieldType::cftTime)
                field->EDITFORMAT = GetConfigValue(QStringLiteral("cfgMascaraHorarios")) == QLatin1String("mhHHNN")
                                        ? QStringLiteral("HH:NN")
                                        : QString();
            if (field->GetID() == QLatin1String("FOR_UUID") && field->FIELDTYPE == TCaseFieldType::cftLookup)
                field->LISTSQL = s.RemoveFormasEspeciais(field->LISTSQL) + s.BloqFormasEspeciais();
        }
    }

    // 12. time display formats
    if (code == Code::cevView && Before(phase) && sender.ID != QLatin1String("AJUSTE")) {
        const QString format = GetConfigValue(QStringLiteral("cfgFormatoHorarios")) == QLatin1String("mhHHNN")
                                   ? QStringLiteral("HH:NN")
                                   : QStringLiteral("HH:NN:SS");
        for (const auto& f : sender.Fields) {
            if (f->FIELDTYPE != TCaseFieldType::cftTime) continue;
            platform::data::TField* column = f->GetFieldR();
            if (!column) continue;
            const auto type = column->DataType();
            if (type == platform::data::TFieldType::ftDateTime || type == platform::data::TFieldType::ftTimeStamp ||
                type == platform::data::TFieldType::ftTime)
                column->DisplayFormat = format;
        }
    }

    // 13, 14. the segment and the default values
    if ((code == Code::cevView || code == Code::cevInput) && Before(phase)) {
        seg_applycase(sender);
        if (name != QLatin1String("AJUSTE")) ApplyValorPadrao(sender);
    }

    // 15. the company and employee of new records
    if ((code == Code::cevDefaultValues || code == Code::cevDatasetInsert) && !Before(phase)) {
        if (sender.ID != QLatin1String("EMPRESA")) FillEmpty(sender, QStringLiteral("EMP_UUID"), EmpresaLogadaUUID());
        static const QStringList semFuncionario{
            QStringLiteral("HORARIO"),          QStringLiteral("PESSOA"),   QStringLiteral("IMOVEL"),
            QStringLiteral("FUNCIONARIO"),      QStringLiteral("FUNCIONARIOCAIXA"), QStringLiteral("LEMBRETE"),
            QStringLiteral("VENDAITEM")};
        if (!semFuncionario.contains(sender.ID)) FillEmpty(sender, QStringLiteral("FUN_UUID"), s.FuncionarioLogado());
    }

    // 16, 17. imports: the companies stay untouched while one runs
    if (code == Code::cevImport || code == Code::cevImportModule) {
        const bool applies = sender.ImportFormat.toUpper() != QLatin1String("CSV") ||
                             GetConfigValueBool(QStringLiteral("cfgImportaEmpresa"));
        if (applies && code == Code::cevImport) CaseEmpresa().Enabled = !Before(phase);
        if (applies && code == Code::cevImportModule) {
            if (TCaseField* emp = sender.FieldByName(QStringLiteral("EMP_UUID"))) {
                TCaseFieldOptions options = emp->OPTIONS;
                if (Before(phase)) options.Include(TCaseFieldOption::cfoCalculated);
                else options.Exclude(TCaseFieldOption::cfoCalculated);
                emp->SetOptions(options);
            }
        }
    }
    return result;
}

} // namespace

void SetTrataEventoServices(const TTrataEventoServices& services)
{
    TTrataEventoServices& s = Services();
    if (services.EventBlocked) s.EventBlocked = services.EventBlocked;
    if (services.PagamentoPodeAlterarExcluir) s.PagamentoPodeAlterarExcluir = services.PagamentoPodeAlterarExcluir;
    if (services.TemPDV) s.TemPDV = services.TemPDV;
    if (services.TestaPDVAberto) s.TestaPDVAberto = services.TestaPDVAberto;
    if (services.AbrirPDV) s.AbrirPDV = services.AbrirPDV;
    if (services.RemoveFormasEspeciais) s.RemoveFormasEspeciais = services.RemoveFormasEspeciais;
    if (services.BloqFormasEspeciais) s.BloqFormasEspeciais = services.BloqFormasEspeciais;
    if (services.LoginDatabase) s.LoginDatabase = services.LoginDatabase;
    if (services.FuncionarioLogado) s.FuncionarioLogado = services.FuncionarioLogado;
}

void ResetTrataEventoServices()
{
    Services() = Defaults();
}

bool BloqueiaExportar()
{
    return IniFileExists(QStringLiteral("blexp.ini")) || IniFileExists(QStringLiteral("blexp.txt"));
}

namespace datamodule {

bool TrataEvento(TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj)
{
    bool result = false;
    try {
        return TrataEventoBody(sender, name, code, phase, obj, result);
    } catch (const platform::EAbort&) {
        return result; // a silent abort leaves no entry
    } catch (...) {
        TraceError(QStringLiteral("datamodule"), QString(), QStringLiteral("TrataEvento"),
                   platform::CurrentExceptionMessage());
        return result;
    }
}

} // namespace datamodule

void InstallTrataEvento()
{
    SetTrataEvento(&datamodule::TrataEvento);
}


// ---------------------------------------------------------------------------------------------
// The data module

namespace {

TdmDados*& CurrentDm()
{
    static TdmDados* dm = nullptr;
    return dm;
}

const QString kIDCHECKOUT = QStringLiteral("IDCHECKOUT");

} // namespace

TdmDados* dmDados()
{
    return CurrentDm();
}

void SetDmDados(TdmDados* dm)
{
    CurrentDm() = dm;
}

TAcessoInicial AcessoInicial()
{
    const QString file = QStringLiteral("acessoinicial.ini");
    const QString section = QStringLiteral("acesso");
    return {IniLoadString(file, section, QStringLiteral("administrador"), QString()).trimmed(),
            IniLoadString(file, section, QStringLiteral("usuario"), QString()).trimmed()};
}

int DiasRetencao(const QString& setting, int blank, int minimum)
{
    QString text = setting.trimmed();
    if (text.isEmpty()) return blank < 0 ? -1 : std::max(blank, minimum);
    text.remove(u'.');
    text.replace(u',', u'.');
    const qsizetype point = text.indexOf(u'.');
    if (point >= 0) text.truncate(point);
    bool ok = false;
    const int days = text.toInt(&ok);
    if (!ok || days < 0) return -1;
    return std::max(days, minimum);
}

TdmDados::TdmDados(QObject* parent) : QObject(parent)
{
    zConnection = std::make_unique<platform::data::TFbSQLConnection>();
    Manager = std::make_unique<TOvZeosFirebirdManager>();
    Script = std::make_unique<TOvDBScript>(Manager.get());
    tmReconecta.setInterval(5000);
    QObject::connect(&tmReconecta, &QTimer::timeout, this, [this] { Reconecta(); });
    // Every connect and reconnect registers the session again; a lost connection is brought back
    // once the code that found it gone has finished.
    zConnection->AfterConnect = [this](platform::data::TSQLConnection&) { LoginDatabase(); };
    zConnection->AfterReconnect = [this](platform::data::TSQLConnection&) { LoginDatabase(); };
    QPointer<TdmDados> self(this);
    zConnection->OnLost = [self](platform::data::TSQLConnection&) {
        if (self) QTimer::singleShot(0, self, [self] { if (self) self->Reconecta(); });
    };
    SetDBMainManager(Manager.get());
    TTrataEventoServices services;
    services.LoginDatabase = [self] { if (self) self->LoginDatabase(); };
    SetTrataEventoServices(services);
    TPDVServices pdv;
    pdv.LoginDatabase = [self] { if (self) self->LoginDatabase(); };
    SetPDVServices(pdv);
    TAjusteServices ajustes;
    ajustes.StructureChanged = [self] { return self && self->Script->StructureChanged; };
    SetAjusteServices(ajustes);
}

TdmDados::~TdmDados()
{
    tmReconecta.stop();
    if (DBMainManager() == Manager.get()) SetDBMainManager(nullptr);
    if (dmDados() == this) SetDmDados(nullptr);
    zConnection->AfterConnect = nullptr;
    zConnection->AfterReconnect = nullptr;
    zConnection->OnLost = nullptr;
    ResetTrataEventoServices();
    // The cases' datasets live on this connection: they are made again on the next one.
    for (auto& item : CaseRegistry()) {
        if (!item->Case) continue;
        item->Case->SetDataObject(nullptr);
        item->Case->Started = false;
    }
    Script.reset();
    Manager.reset();
    zConnection.reset();
}

bool TdmDados::NewDatabase() const
{
    return Script->NewDatabase;
}

TStartFailure TdmDados::Fail(TStartFailure code, const QString& reason)
{
    FailureReason = reason;
    StartupLog(QStringLiteral("erro: ") + reason, 2);
    std::fprintf(stderr, "%s\n", qPrintable(reason));
    return code;
}

void TdmDados::CreateDatabase()
{
    Script->NewDatabase = false;
    if (!data_servidor() || QFileInfo::exists(FirebirdDatabasePath())) return;
    FirebirdCreateDatabase();
    Script->NewDatabase = QFileInfo::exists(FirebirdDatabasePath());
}

bool TdmDados::DatabaseIsEmpty()
{
    return DBGetValueInteger(Manager.get(), QStringLiteral("SELECT COUNT(EMP_UUID) FROM EMPRESA")) == 0;
}

bool TdmDados::StartDatabase()
{
    if (!DatabaseIsEmpty()) return true;
    const QString segmento = seg_novobanco().trimmed();
    if (segmento.isEmpty()) return false;
    const TAcessoInicial acesso = AcessoInicial();
    // A blank code leaves its user without one; the others are stored salted for this database.
    const QString admin = AccessCodeStoredForm(Manager.get(), acesso.Administrador);
    const QString usuario = AccessCodeStoredForm(Manager.get(), acesso.Usuario);
    if (!Manager->ExecuteSQL(QStringLiteral("EXECUTE PROCEDURE SP_STARTDATABASE(") + DBQuotedStr(segmento) +
                             QStringLiteral(", ") + DBQuotedStr(admin) + QStringLiteral(", ") + DBQuotedStr(usuario) +
                             u')'))
        return false;
    SisUpdateVersaoDB(0, 0, 0, Manager.get());
    return !DatabaseIsEmpty();
}

void TdmDados::LoginDatabase()
{
    TCaseUsuario& usuario = CaseUsuario();
    if (usuario.LoggedUserKey.trimmed().isEmpty()) return;
    if (!zConnection->Connected()) return;
    QString pdv = QStringLiteral("NULL");
    // The employee's open till shift names the session's records.
    if (FindParam(QStringLiteral("CHECKOUT"))) {
        pdv = DBQuotedStr(QStringLiteral("CHECKOUT"));
    } else if (!usuario.LoggedEmployeeKey.isEmpty() && DBTableExists(Manager.get(), QStringLiteral("PDV"))) {
        const QString aberto = DBGetValueString(Manager.get(),
                                                QStringLiteral("SELECT FIRST 1 PDV_UUID FROM PDV WHERE PDV_DATAFECHA IS NULL "
                                                               "AND FUN_UUID = ") +
                                                    DBQuotedStr(usuario.LoggedEmployeeKey));
        if (!aberto.isEmpty()) pdv = DBQuotedStr(aberto);
    }
    Manager->ExecuteSQL(QStringLiteral("DELETE FROM USUARIOLOGADO"));
    Manager->ExecuteSQL(QStringLiteral("INSERT INTO USUARIOLOGADO ") + QStringLiteral("(USU_UUID, EMP_UUID, FUN_UUID, PDV_UUID) ") +
                        QStringLiteral("VALUES ") + u'(' + DBQuotedStr(usuario.LoggedUserKey) + QStringLiteral(", ") +
                        DBQuotedStr(usuario.LoggedCompanyKey) + QStringLiteral(", ") +
                        DBQuotedStr(usuario.LoggedEmployeeKey) + QStringLiteral(", ") + pdv + u')');
}

void TdmDados::LimpaLogs()
{
    StartupLog(QStringLiteral("efetuando limpeza de logs"), 1);
    TOvAbstractManager* m = Manager.get();
    int dias = DiasRetencao(GetConfigValue(QStringLiteral("cfgLogApagarDias")), 15);
    if (dias < 0) {
        TraceErrorSimple(QStringLiteral("datamodule"), QString(), QStringLiteral("LimpaLogs"),
                         QStringLiteral("cfgLogApagarDias inválido, usando 15 dias"));
        dias = 15;
    }
    const QString n = QString::number(dias);
    // A table that this installation's structure does not have yet has nothing to clean.
    auto run = [m](const QString& table, const QString& sql) {
        if (DBTableExists(m, table)) m->ExecuteSQL(sql);
    };
    StartupLog(QStringLiteral("limpando xmls não transmitidos"), 1);
    StartupLog(QStringLiteral("efetuando limpeza de LOGDB"), 1);
    run(QStringLiteral("LOGDB"), QStringLiteral("DELETE FROM LOGDB WHERE LOD_DATA < CURRENT_DATE - ") + n);
    StartupLog(QStringLiteral("efetuando limpeza de LOGSIS"), 1);
    run(QStringLiteral("LOGSIS"), QStringLiteral("DELETE FROM LOGSIS WHERE LOS_DATA < CURRENT_DATE - ") + n);
    StartupLog(QStringLiteral("efetuando limpeza de LOGSPEED"), 1);
    run(QStringLiteral("LOGSPEED"), QStringLiteral("DELETE FROM LOGSPEED WHERE LOS_DATA < CURRENT_DATE - ") + n);
    StartupLog(QStringLiteral("efetuando limpeza de SISTEMADELETE"), 1);
    run(QStringLiteral("SISTEMADELETE"), QStringLiteral("DELETE FROM SISTEMADELETE WHERE SID_DATAHORA < CURRENT_TIMESTAMP - ") +
                                             QString::number(std::max(dias, 10)));
    StartupLog(QStringLiteral("efetuando limpeza de PDVLOG"), 1);
    const int comandas = DiasRetencao(GetConfigValue(QStringLiteral("cfgLogApagarDiasComandas")), -1);
    if (comandas >= 0)
        run(QStringLiteral("PDVLOG"), QStringLiteral("DELETE FROM PDVLOG WHERE PDL_DATA < CURRENT_DATE - ") +
                                          QString::number(comandas));
    run(QStringLiteral("LOGDFE"), QStringLiteral("DELETE FROM LOGDFE WHERE LOD_DATA < CURRENT_DATE - 60"));
}

void TdmDados::CopyOldDatabase(const QString& oldFile)
{
    std::unique_ptr<TOvAbstractManager> copia = DBCloneDatamanager(Manager.get());
    std::unique_ptr<platform::data::TSQLConnection> conexao = DBCloneConnection(zConnection.get());
    copia->SetConnection(conexao.get());
    copia->Database = oldFile;
    conexao->Settings.Database = oldFile;
    copia->ApplyConfig();
    copia->ConnectionOpen(false);
    DBDataPump(copia.get(), Manager.get());
    copia->ConnectionClose();
}

TStartFailure TdmDados::Sequence()
{
    StartupLog(QStringLiteral("cria base de dados - CreateDatabase"), 1);
    CreateDatabase();

    StartupLog(QStringLiteral("abrindo conexão com a base de dados"), 1);
    Manager->SetConnection(zConnection.get());
    Manager->Database = FirebirdDatabasePath();
    Manager->IsServer = data_servidor();
    const bool crypt = FindParam(QStringLiteral("cryptconn"));
    if (crypt) Manager->LoadConnectionEncripted(sys_pastefromclipboard());
    Manager->Connect(0, crypt);
    if (!zConnection->Connected())
        return Fail(sfConexao, QStringLiteral("Não foi possível abrir a base de dados ") + Manager->Database + u'.');

    StartupLog(QStringLiteral("cria estrutura da base de dados - CreateStructure"), 1);
    Script->CreateStructure();

    StartupLog(QStringLiteral("verifica se a base está vazia - DatabaseIsEmpty"), 1);
    if (DatabaseIsEmpty()) {
        StartupLog(QStringLiteral("verifica existência de base antiga"), 1);
        const QString oldFile = QFileInfo(FirebirdDatabasePath()).absolutePath() + QStringLiteral("/OLD.FDB");
        if (QFileInfo::exists(oldFile)) {
            StartupLog(QStringLiteral("base antiga existe, iniciando data pump"), 1);
            CopyOldDatabase(oldFile);
            SisUpdateVersaoDB(0, 0, 0, Manager.get());
        } else {
            StartupLog(QStringLiteral("base antiga não existe, inicializando nova base de dados - StartDatabase"), 1);
            if (!StartDatabase())
                return Fail(sfBaseNaoIniciada, QStringLiteral("A base de dados nova não foi inicializada."));
        }
    }

    StartupLog(QStringLiteral("corrigindo problemas de versão - SisCorrige"), 1);
    SisCorrige(Manager.get());
    if (FindParam(QStringLiteral("CLOUDUPDATE"))) return sfNenhuma;

    StartupLog(QStringLiteral("atualiza base de dados - UpdateDatabase"), 1);
    Script->UpdateDatabase();
    StartupLog(QStringLiteral("verificando se está atualizado - SisPodeExecutar"), 1);
    if (!SisPodeExecutar(Manager.get()))
        return Fail(sfVersaoRecusada, QStringLiteral("A versão do sistema não corresponde à da base de dados."));
    StartupLog(QStringLiteral("carrega configurações (ajustes.xml)"), 1);
    Ajustes().Start();
    StartupLog(QStringLiteral("aplica configurações"), 1);
    Ajustes().SetDefaultValues();
    StartupLog(QStringLiteral("aplica configurações locais"), 1);
    SetDefaultPageType();

    TCaseUsuario& usuario = CaseUsuario();
    if (FindParam(QStringLiteral("PONTO"))) {
        if (GetConfigValueBool(QStringLiteral("cfgPontoRapido"))) return sfNenhuma;
        DialogError(QStringLiteral("O sistema foi iniciado em modo \"Ponto Rápido\", porém não foi autorizado o uso "
                                   "deste modo nas configurações, por isso será interrompido!"));
        return Fail(sfPontoRecusado, QStringLiteral("ponto rápido não autorizado!"));
    }
    if (FindParam(QStringLiteral("TOOLS")) || FindParam(QStringLiteral("CLOUDSINCRO"))) {
        // The user named for the unattended modes, else a log-in (never a session without permissions).
        if (!usuario.LoginServico() && !usuario.Login()) return Fail(sfLogin, QStringLiteral("Nenhum usuário entrou no sistema."));
        StartupLog(QStringLiteral("aplicando login ao banco de dados"), 1);
        LoginDatabase();
        return sfNenhuma;
    }
    if (FindParam(QStringLiteral("CHECKOUT"))) {
        usuario.CreateCheckoutUser();
        usuario.LoggedUserKey = kIDCHECKOUT;
        usuario.LoggedCompanyKey = DBGetValueString(
            Manager.get(), QStringLiteral("SELECT EMP_UUID FROM USUARIO WHERE USU_UUID = ") + DBQuotedStr(kIDCHECKOUT));
        usuario.LoggedEmployeeKey = DBGetValueString(
            Manager.get(), QStringLiteral("SELECT FUN_UUID FROM USUARIO WHERE USU_UUID = ") + DBQuotedStr(kIDCHECKOUT));
        StartupLog(QStringLiteral("aplicando login ao banco de dados"), 1);
        LoginDatabase();
        return sfNenhuma;
    }

    StartupLog(QStringLiteral("login de usuário"), 1);
    if (!usuario.Login()) return Fail(sfLogin, QStringLiteral("Nenhum usuário entrou no sistema."));
    FLoggedIn = true;
    LimpaLogs();
    StartupLog(QStringLiteral("aplicando login ao banco de dados"), 1);
    LoginDatabase();
    StartupLog(QStringLiteral("ajustando relatórios"), 1);
    CaseEmpresa().AdjustReport();
    StartupLog(QStringLiteral("calculado faltas dos últimos 30 dias"), 1);
    Manager->ExecuteSQL(QStringLiteral("EXECUTE PROCEDURE SP_CHECKFALTADIA(CURRENT_DATE-30, CURRENT_DATE-1)"));
    StartupLog(QStringLiteral("recalculando juros dos contratos"), 1);
    Manager->ExecuteSQL(QStringLiteral("EXECUTE PROCEDURE SP_CONTRATOPARCELA_ATUALIZA"));
    StartupLog(QStringLiteral("verificando validade do certificado"), 1);
    DodaCertificadoValidade(CaseEmpresa().GetCertFileName());
    StartupLog(QStringLiteral("testando se o pdv está aberto"), 1);
    // A user who needs an open shift and opens none cannot keep the program running.
    CasePDV().TestaPDVAberto();
    tmReconecta.start();
    return sfNenhuma;
}

TStartFailure TdmDados::DataModuleCreate()
{
    FLoggedIn = false;
    try {
        return Sequence();
    } catch (const platform::EAbort&) {
        // a silent abort after the login ends the sequence without a message
        if (FLoggedIn) return sfNenhuma;
        return Fail(sfErro, QStringLiteral("Inicialização interrompida."));
    } catch (...) {
        const QString message = platform::CurrentExceptionMessage();
        TraceError(QStringLiteral("datamodule"), QString(), QStringLiteral("DataModuleCreate"), message);
        if (FLoggedIn) return sfNenhuma;
        return Fail(sfErro, message);
    }
}

void TdmDados::Reconecta()
{
    try {
        if (zConnection->Connected() && !zConnection->ConnectionLost() && zConnection->Ping()) return;
        tmReconecta.stop();
        std::vector<std::unique_ptr<TCaseListItem>>& casos = CaseRegistry();
        // A failed attempt leaves the datasets closed: their positions saved then are kept for the
        // next attempt, so a list comes back on its record however many ticks the server was away.
        for (auto& item : casos) {
            platform::data::TDataSet* ds =
                item->Case && item->Case->DataObject() ? item->Case->DataObject()->ReadDataset() : nullptr;
            if (ds && ds->Active()) item->RecordPosition = ds->RecNo();
            else if (!FPositionsPending) item->RecordPosition = -1;
        }
        const bool silent = TraceSilent();
        SetTraceSilent(true);
        try {
            Manager->Reconnect();
            if (zConnection->Connected()) {
                for (auto& item : casos) {
                    if (item->RecordPosition < 0 || !item->Case || !item->Case->DataObject()) continue;
                    TCaseDataObject* data = item->Case->DataObject();
                    if (!data->Open()) continue;
                    platform::data::TDataSet* ds = data->ReadDataset();
                    ds->First();
                    ds->MoveBy(item->RecordPosition - 1);
                }
                FPositionsPending = false;
            } else {
                FPositionsPending = true;
            }
        } catch (...) {
        }
        SetTraceSilent(silent);
        tmReconecta.start();
    } catch (...) {
        // the next tick tries again
        tmReconecta.start();
    }
}

void apErrorsException(const QString& message)
{
    // Only the interface thread shows or writes: a message from another thread is handed to it.
    if (QCoreApplication::instance() && QThread::currentThread() != QCoreApplication::instance()->thread()) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [message] { apErrorsException(message); },
                                  Qt::QueuedConnection);
        return;
    }
    if (message.toUpper().contains(QStringLiteral("ACCESS VIOLATION"))) {
        const QString file = FileDirLogs() + QStringLiteral("accessviolation.txt");
        const int cap = 1024000;
        const platform::TFormatSettings& fs = platform::DefaultFormatSettings();
        FileWriteAdd(file, QStringLiteral("###### ERRO EM ") +
                               platform::FormatDateTime(fs.ShortDateFormat + u' ' + fs.LongTimeFormat,
                                                        QDateTime::currentDateTime()),
                     cap);
        FileWriteAdd(file, TraceBuffer(), cap);
        FileWriteAdd(file, QString(), cap);
        FileWriteAdd(file, QStringLiteral("ERRO: ") + message, cap);
        TraceClearBuffer();
        return;
    }
    if (message.contains(QStringLiteral("InvalidatePreferredSize"))) return;
    DialogError(message);
}

bool InstallCrashRecord()
{
    return platform::InstallCrashSignals(FileDirLogs() + QStringLiteral("accessviolation.txt"));
}

} // namespace ordavo
