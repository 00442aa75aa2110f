#include "app/datamodule.h"

#include "business/entities/people/uniDataUsuario.h"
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
#include "ui/libDialogs.h"

#include <QRegularExpression>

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
    s.TemPDV = [](TCaseForm&) { return false; };
    s.TestaPDVAberto = [](TCaseForm&) {};
    s.AbrirPDV = [](const QString&) {};
    s.RemoveFormasEspeciais = [](const QString& sql) { return sql; };
    s.BloqFormasEspeciais = [] { return QString(); };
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

} // namespace ordavo
