#include "business/entities/sales/uniDataPDV.h"

#include "business/entities/people/uniDataPessoa.h"
#include "business/entities/people/uniDataUsuario.h"
#include "business/entities/sales/uniDataPDVCancela.h"
#include "business/entities/sales/uniDataPDVGaveta.h"
#include "business/entities/sales/uniDataPDVLog.h"
#include "business/entities/sales/uniDataPDVTotal.h"
#include "business/entities/sales/uniDataVenda.h"
#include "business/entities/uniDataEmpresa.h"
#include "business/reports/libReportCupom.h"
#include "business/screens/dialogs/formPDVAbre.h"
#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "case/libCaseManager.h"
#include "core/libAjustes.h"
#include "core/libDB.h"
#include "core/libDBQuery.h"
#include "core/liblog.h"
#include "platform/base/FormatCurr.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "ui/libDialogs.h"
#include "ui/libEncerra.h"

#include <QCoreApplication>
#include <cmath>
#include <cstdlib>

namespace ordavo {

using platform::traced;

const QString kPDVJaAberto = QStringLiteral("O PDV do funcionário já está aberto!\r\nO sistema permite apenas um PDV do "
                                            "funcionário aberto por vez!");

namespace {

const QString kCRLF = QStringLiteral("\r\n");
const QString kAbrirAposAviso = QStringLiteral("A seguir você verá uma tela para que possa abrir o PDV.");

void NaoDisponivel(const QString& what)
{
    DialogInfo(what + QStringLiteral(" ainda não está disponível!"));
}

TPDVServices Defaults()
{
    TPDVServices s;
    s.BlockedModule = [](const QString& key, bool offerLogin) {
        const auto& hook = AjusteServices().BlockedModule;
        return hook ? hook(key, offerLogin) : false;
    };
    s.LoggedUserKey = [] { return CaseUsuario().LoggedUserKey; };
    s.LoggedEmployeeKey = [] {
        const auto& hook = PessoaServices().LoggedEmployeeKey;
        return hook ? hook() : CaseUsuario().LoggedEmployeeKey;
    };
    s.LoggedCompanyKey = [] { return EmpresaLogadaUUID(); };
    s.StartWord = [] {
        const QStringList args = QCoreApplication::arguments();
        return args.size() > 1 ? args.at(1) : QString();
    };
    s.AbreDialogo = [](TCasePDV& pdv) { TFormPDVAbre::Execute(pdv); };
    s.LoginDatabase = [] {};
    // the program ends through its own quit path; what called it goes no further
    s.Encerrar = [] {
        ApplicationRequestEnd(0);
        platform::Abort();
    };
    s.ShowCaixa = [](const QString&) { NaoDisponivel(QStringLiteral("O fluxo de caixa do PDV")); };
    s.ShowContrato = [](const QString&) { NaoDisponivel(QStringLiteral("A lista de parcelas de contrato do PDV")); };
    s.ShowFrota = [](const QString&, const QString&) { NaoDisponivel(QStringLiteral("A frota do PDV")); };
    return s;
}

TPDVServices& Services()
{
    static TPDVServices services = Defaults();
    return services;
}

QString Texto(TCaseForm& caso, const QString& coluna)
{
    platform::data::TField* f = caso.DataObject() ? caso.DataObject()->FieldByName(coluna) : nullptr;
    return f ? f->AsString() : QString();
}

bool Vazio(TCaseForm& caso)
{
    TCaseDataObject* d = caso.DataObject();
    return !d || !d->Active() || d->ReadDataset()->IsEmpty();
}

} // namespace

void SetPDVServices(const TPDVServices& services)
{
    TPDVServices& s = Services();
    auto take = [](auto& target, const auto& source) {
        if (source) target = source;
    };
    take(s.BlockedModule, services.BlockedModule);
    take(s.LoggedUserKey, services.LoggedUserKey);
    take(s.LoggedEmployeeKey, services.LoggedEmployeeKey);
    take(s.LoggedCompanyKey, services.LoggedCompanyKey);
    take(s.StartWord, services.StartWord);
    take(s.AbreDialogo, services.AbreDialogo);
    take(s.LoginDatabase, services.LoginDatabase);
    take(s.Encerrar, services.Encerrar);
    take(s.ShowCaixa, services.ShowCaixa);
    take(s.ShowContrato, services.ShowContrato);
    take(s.ShowFrota, services.ShowFrota);
}

void ResetPDVServices()
{
    Services() = Defaults();
}

const TPDVServices& PDVServices()
{
    return Services();
}

qint64 PDVDezMilesimos(double value)
{
    return qint64(std::nearbyint(value * 10000.0));
}

platform::Currency PDVValorExato(TCaseManager& manager, const QString& sql)
{
    std::unique_ptr<platform::data::TDataSet> q = manager.OpenQuery(sql);
    if (!q || q->IsEmpty() || q->Fields().Count() == 0 || q->Fields()[0].IsNull()) return {};
    return q->Fields()[0].AsCurrency();
}

TCasePDV::TCasePDV(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("pdv.xml");
}

void TCasePDV::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
        TrataEvento(name, code, phase);
    };
    TCaseForm::Start();
}

void TCasePDV::TrataEvento(const QString& name, TCaseEventCode code, int phase)
{
    using Code = TCaseEventCode;
    if (phase != cepBefore) return;
    if (code == Code::cevDelete) {
        AtualizaPDV();
        if (TemMovimento()) {
            DialogError(QStringLiteral("Não é possível excluir este lançamento porque já existem movimentos "
                                       "totalizados nele!"));
            platform::Abort();
        }
        return;
    }
    if (code == Code::cevAction) {
        if (name == QLatin1String("AABRE")) AbrePDV();
        else if (name == QLatin1String("AFECHA")) FechaPDV();
        else if (name == QLatin1String("AATUALIZA")) AtualizaPDV();
        else if (name == QLatin1String("AGAVETA")) Gaveta();
        else if (name == QLatin1String("ALOGOPER")) ShowLog();
        else if (name == QLatin1String("AVENDAS")) ShowVenda(QStringLiteral("itemVenda"));
        else if (name == QLatin1String("AORCAMENTOS")) ShowVenda(QStringLiteral("itemOrcamento"));
        else if (name == QLatin1String("ACOMANDAS")) ShowVenda(QStringLiteral("itemComanda"));
        else if (name == QLatin1String("ACOMANDASCAN")) ShowCancela();
        else if (name == QLatin1String("ACAIXA")) ShowCaixa();
        else if (name == QLatin1String("ACONTRATOS")) ShowContrato();
        else if (name == QLatin1String("AFROTADESPESA")) ShowFrotaDespesa();
        else if (name == QLatin1String("AFROTASAIDA")) ShowFrotaSaida();
        else if (name == QLatin1String("AFROTAPNEU")) ShowFrotaPneu();
        return;
    }
    if (code == Code::cevReport) {
        if (name == QLatin1String("RELEXTRATO")) RelatorioExtrato();
        else if (name == QLatin1String("RELVENDAS")) RelatorioVenda();
        else if (name == QLatin1String("RELFIADOS")) RelatorioFiado();
        else if (name == QLatin1String("RELCOMPROVA")) RelatorioFechamento();
        else if (name == QLatin1String("RELPRODUTOS")) RelatorioProdutos();
    }
}

// ---------------------------------------------------------------------------------------------
// The gate

bool TCasePDV::UsuarioAutorizado(bool silent)
{
    // An error inside the gate is written to the trace log and passed on to the caller.
    auto gate = [&]() -> bool {
        Start();
        Mensagem.clear();
        TPDVServices& s = Services();
        const QString obrigatorio = GetConfigValue(QStringLiteral("cfgPDVObrigatorio"));
        const bool palavraPDV = s.StartWord().trimmed().toUpper() == QLatin1String("PDV");
        bool requer = true;
        if (obrigatorio == QLatin1String("itemNenhum")) requer = false;
        else if (obrigatorio == QLatin1String("itemPDV")) requer = palavraPDV;
        const QString usuario = s.LoggedUserKey();
        if (!usuario.isEmpty()) {
            const QString interno = DBGetValueString(
                Manager->DBManager(), QStringLiteral("SELECT USU_IDINTERNO FROM USUARIO WHERE USU_UUID = ") + DBQuotedStr(usuario));
            if (!interno.trimmed().isEmpty()) requer = palavraPDV;
        }
        if (!requer) return true;

        const QString funcionario = s.LoggedEmployeeKey();
        if (funcionario.trimmed().isEmpty()) {
            Mensagem = QStringLiteral("O usuário não tem um funcionário vinculado em seu cadastro!\r\nAltere o cadastro desse "
                                      "usuário e vincule a um funcionário, ou use outra senha!");
            if (!silent) DialogError(Mensagem);
            return false;
        }
        if (!OpenAtual(funcionario)) {
            Mensagem = QStringLiteral("O PDV do funcionário não está aberto!\r\nO sistema está configurado para permitir o "
                                      "acesso apenas quando o PDV está aberto. ") +
                       GetConfigIdent(QStringLiteral("cfgPDVObrigatorio"));
            if (!silent) DialogWarning(Mensagem + kCRLF + kAbrirAposAviso);
            const QString mensagem = Mensagem;
            if (TentaAbrir(silent)) return true;
            Mensagem = mensagem;
            if (!silent) DialogError(Mensagem);
            return false;
        }
        const QString periodo = GetConfigValue(QStringLiteral("cfgPDVPeríodo"));
        const QString aparado = periodo.trimmed();
        int dias = 0;
        if (!aparado.isEmpty()) {
            bool ok = false;
            dias = aparado.toInt(&ok);
            if (!ok || dias < 0) return true;
        }
        const QDate abertura = GetValueDT(QStringLiteral("PDV_DATAABRE")).date();
        const QDate hoje = DBCurrentDate(Manager->DBManager()).date();
        if (abertura.isValid() && abertura.addDays(dias) >= hoje) return true;
        Mensagem = QStringLiteral("O PDV foi aberto a mais de ") + periodo + QStringLiteral(" dias! ") +
                   QStringLiteral("É necessário fechar o caixa anterior e abrir o atual para prosseguir! ") + kCRLF +
                   GetConfigIdent(QStringLiteral("cfgPDVPeríodo"));
        if (!silent) DialogWarning(Mensagem + kCRLF + kAbrirAposAviso);
        const QString mensagem = Mensagem;
        if (TentaAbrir(silent)) return true;
        Mensagem = mensagem;
        if (!silent) DialogError(Mensagem);
        return false;
    };
    try {
        return gate();
    } catch (const platform::EAbort&) {
        throw;
    } catch (...) {
        TraceError(QStringLiteral("uniDataPDV"), QString(), QStringLiteral("UsuarioAutorizado"),
                   platform::CurrentExceptionMessage());
        throw;
    }
}

bool TCasePDV::TentaAbrir(bool silent)
{
    if (silent) return false;
    if (Services().BlockedModule(QStringLiteral("{PDV-ADICIONAL-ABRECAIXAINICIA}"), true)) return false;
    PDVSubstituido = false;
    if (!Vazio(*this) && GetValueStr(QStringLiteral("PDV_DATAFECHA")).isEmpty()) {
        PDVSubstituido = true;
        AtualizaPDV();
        if (DataObject()->Edit()) {
            TOvAbstractManager* m = Manager->DBManager();
            SetValueDT(QStringLiteral("PDV_DATAFECHA"), DBCurrentDate(m));
            SetValueDT(QStringLiteral("PDV_HORAFECHA"), DBCurrentTime(m));
            ExecuteSave();
        }
    }
    AbrePDV();
    return UsuarioAutorizado(true);
}

bool TCasePDV::UsuarioAutorizadoWebPDV(const QString& funcionario, QString& message)
{
    return traced(false, [&] {
        Start();
        message.clear();
        if (GetConfigValue(QStringLiteral("cfgPDVObrigatorio")) == QLatin1String("itemNenhum")) return true;
        if (funcionario.trimmed().isEmpty()) {
            message = QStringLiteral("Para acesso ao sistema é obrigatório estar com o PDV aberto, porém não foi possível "
                                     "verificar isso porque o usuário não possui vinculo com nenhum funcionário!\r\nÉ "
                                     "necessário acessar o sistema com um usuário que possui vínculo com funcionário em "
                                     "seu cadastro!");
            return false;
        }
        if (!OpenAtual(funcionario)) {
            message = QStringLiteral("O PDV do funcionário não está aberto!\r\nO sistema está configurado para permitir o "
                                     "acesso apenas quando o PDV está aberto. ") +
                      GetConfigIdent(QStringLiteral("cfgPDVObrigatorio"));
            return false;
        }
        const QString periodo = GetConfigValue(QStringLiteral("cfgPDVPeríodo"));
        int dias = 0;
        if (!periodo.trimmed().isEmpty()) {
            bool ok = false;
            dias = periodo.trimmed().toInt(&ok);
            if (!ok || dias < 0) return true;
        }
        const QDate abertura = GetValueDT(QStringLiteral("PDV_DATAABRE")).date();
        if (abertura.isValid() && abertura.addDays(dias) >= DBCurrentDate(Manager->DBManager()).date()) return true;
        message = QStringLiteral("O PDV foi aberto a mais de ") + periodo + QStringLiteral(" dias! ") +
                  QStringLiteral("É necessário fechar o caixa anterior e abrir o atual para prosseguir! ") + kCRLF +
                  GetConfigIdent(QStringLiteral("cfgPDVPeríodo"));
        return false;
    });
}

void TCasePDV::TestaPDVAberto()
{
    if (!UsuarioAutorizado(false)) Services().Encerrar();
}

bool TCasePDV::TemPDV(TCaseForm& caso)
{
    if (caso.TABLENAME.compare(QLatin1String("PDV"), Qt::CaseInsensitive) == 0) return false;
    for (const auto& f : caso.Fields)
        if (f->GetID().toUpper().contains(QLatin1String("PDV_UUID"))) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------
// Opening, closing, totals

void TCasePDV::AbrePDV()
{
    traced([&] {
        Start();
        Services().AbreDialogo(*this);
        Services().LoginDatabase();
    });
}

void TCasePDV::FechaPDV()
{
    Start();
    if (Vazio(*this)) {
        DialogError(QStringLiteral("É necessário pesquisar antes e selecionar um PDV aberto!"));
        return;
    }
    if (!GetValueStr(QStringLiteral("PDV_DATAFECHA")).isEmpty()) {
        DialogError(QStringLiteral("O PDV já está fechado!"));
        return;
    }
    const QString regra = GetConfigValue(QStringLiteral("cfgPDVFechaComandaAberta"));
    const int abertas = int(Manager->GetValueNumber(
        QStringLiteral("SELECT COUNT(VEN_UUID) FROM VENDA WHERE VEN_STATUS = ") + DBQuotedStr(QStringLiteral("itemComanda")) +
        QStringLiteral(" and EMP_UUID = ") + DBQuotedStr(GetValueStr(QStringLiteral("EMP_UUID")))));
    if (regra == QLatin1String("itemPermite")) {
        if (!DialogQuestion(QStringLiteral("Deseja fechar este PDV?"))) return;
    } else if (regra == QLatin1String("itemBloqueia")) {
        if (abertas >= 1) {
            DialogError(QStringLiteral("Não é possível fechar o PDV porque existem comandas abertas para esta empresa e o "
                                       "sistema está configurado para impedir o fechamento nestes casos!\r\n") +
                        GetConfigIdent(QStringLiteral("cfgPDVFechaComandaAberta")));
            return;
        }
    } else if (regra == QLatin1String("itemAvisa")) {
        const bool sim = abertas >= 1 ? DialogQuestionWarn(QStringLiteral("Existem comandas abertas no PDV desta empresa, tem "
                                                                          "certeza que deseja fechar o PDV mesmo assim?"))
                                      : DialogQuestion(QStringLiteral("Deseja fechar este PDV?"));
        if (!sim) return;
    }
    AtualizaPDV();
    if (!DataObject()->Edit()) return;
    TOvAbstractManager* m = Manager->DBManager();
    SetValueDT(QStringLiteral("PDV_DATAFECHA"), DBCurrentDate(m));
    SetValueDT(QStringLiteral("PDV_HORAFECHA"), DBCurrentTime(m));
    if (!ExecuteSave()) return;
    DialogInfo(QStringLiteral("Fechamento concluído!"));
}

void TCasePDV::AtualizaPDV()
{
    Start();
    if (Vazio(*this)) {
        DialogError(QStringLiteral("É necessário pesquisar antes e selecionar um PDV para atualizar os saldos!"));
        return;
    }
    Manager->ExecuteSQL(QStringLiteral("EXECUTE PROCEDURE SP_PDVATUALIZA(") + DBQuotedStr(GetKeyValue()) +
                        QStringLiteral(");"));
    DataObject()->RefreshRow();
}

bool TCasePDV::TemMovimento()
{
    Start();
    if (Vazio(*this)) return false;
    const platform::Currency soma = PDVValorExato(
        *Manager, QStringLiteral("SELECT SUM(PDT_TOTAL) FROM PDVTOTAL") + QStringLiteral(" WHERE PDV_UUID = ") +
                      DBQuotedStr(GetKeyValue()));
    return soma.raw() < -100 || soma.raw() > 100;
}

// ---------------------------------------------------------------------------------------------
// Finders and suggestions

bool TCasePDV::OpenAtual(const QString& funcionario)
{
    Start();
    OpenDataset(QStringLiteral("WHERE PDV_DATAFECHA IS NULL AND PDV.FUN_UUID = ") + DBQuotedStr(funcionario),
                QStringLiteral("ORDER BY PDV_DATAFECHA DESC, PDV_HORAFECHA DESC"));
    return !Vazio(*this);
}

bool TCasePDV::OpenLast(int numeroCaixa)
{
    Start();
    OpenDataset(QStringLiteral("WHERE PDV.PDV_NUMEROCAIXA = ") + QString::number(numeroCaixa),
                QStringLiteral("ORDER BY PDV_DATAABRE DESC, PDV_HORAABRE DESC"), 1);
    return !Vazio(*this);
}

bool TCasePDV::OpenLastFuncionario(const QString& funcionario)
{
    Start();
    OpenDataset(QStringLiteral("WHERE PDV.FUN_UUID = ") + DBQuotedStr(funcionario),
                QStringLiteral("ORDER BY PDV_DATAABRE DESC, PDV_HORAABRE DESC"), 1);
    return !Vazio(*this);
}

bool TCasePDV::OpenLogado()
{
    Start();
    const QString chave = DBGetValueString(Manager->DBManager(), QStringLiteral("SELECT PDV_UUID FROM USUARIOLOGADO")).trimmed();
    if (chave.isEmpty()) return false;
    OpenDataset(QStringLiteral("WHERE PDV.PDV_UUID = ") + DBQuotedStr(chave));
    return !Vazio(*this);
}

qint64 TCasePDV::CapturaTroco(int numeroCaixa)
{
    if (!GetConfigValueBool(QStringLiteral("cfgPDVCapturaTrocoAnterior"))) return 0;
    if (!OpenLast(numeroCaixa)) return 0;
    TCasePDVTotal total(FManager);
    total.Start();
    total.OpenDataset(QStringLiteral("WHERE PDVTOTAL.PDV_UUID = ") + DBQuotedStr(GetKeyValue()) +
                      QStringLiteral(" AND PDT_SOMA = ") + DBQuotedStr(QStringLiteral("itemTotalFechado")));
    if (Vazio(total)) return 0;
    return total.GetValueCurrency(QStringLiteral("PDT_TOTAL")).raw();
}

int TCasePDV::CapturaCaixa(const QString& funcionario)
{
    if (!OpenLastFuncionario(funcionario)) return 1;
    return GetValueInteger(QStringLiteral("PDV_NUMEROCAIXA"));
}

// ---------------------------------------------------------------------------------------------
// Shortcuts

bool TCasePDV::Selecionado()
{
    Start();
    if (!Vazio(*this)) return true;
    DialogError(QStringLiteral("É necessário pesquisar antes e selecionar um PDV para ver os lançamentos!"));
    return false;
}

void TCasePDV::Gaveta()
{
    if (!Selecionado()) return;
    TCasePDVGaveta& g = CasePDVGaveta();
    g.Start();
    g.OpenDataset(QStringLiteral("WHERE PDVGAVETA.PDV_UUID = ") + DBQuotedStr(GetKeyValue()));
    g.ExecuteView();
}

void TCasePDV::ShowLog()
{
    Start();
    TCasePDVLog& log = CasePDVLog();
    log.Start();
    if (Vazio(*this)) log.OpenDataset(QStringLiteral("WHERE PDL_DATA = CURRENT_DATE"));
    else log.OpenDataset(QStringLiteral("WHERE PDVLOG.PDV_UUID = ") + DBQuotedStr(GetKeyValue()));
    log.ExecuteView();
}

void TCasePDV::ShowVenda(const QString& status)
{
    if (!Selecionado()) return;
    TCaseVenda& v = CaseVenda();
    v.Start();
    v.OpenDataset(QStringLiteral("WHERE VENDA.PDV_UUID = ") + DBQuotedStr(GetKeyValue()) + QStringLiteral(" AND VEN_STATUS = ") +
                  DBQuotedStr(status));
    v.ExecuteView();
}

void TCasePDV::ShowCancela()
{
    Start();
    TCasePDVCancela& c = CasePDVCancela();
    c.Start();
    const QString chave = Vazio(*this) ? QStringLiteral("CHECKOUT") : GetKeyValue();
    c.OpenDataset(QStringLiteral("WHERE PDVCANCELA.PDV_UUID = ") + DBQuotedStr(chave));
    c.ExecuteView();
}

void TCasePDV::ShowCaixa()
{
    if (Selecionado()) Services().ShowCaixa(GetKeyValue());
}

void TCasePDV::ShowContrato()
{
    if (Selecionado()) Services().ShowContrato(GetKeyValue());
}

void TCasePDV::ShowFrotaDespesa()
{
    if (Selecionado()) Services().ShowFrota(GetKeyValue(), QStringLiteral("DESPESA"));
}

void TCasePDV::ShowFrotaSaida()
{
    if (Selecionado()) Services().ShowFrota(GetKeyValue(), QStringLiteral("SAIDA"));
}

void TCasePDV::ShowFrotaPneu()
{
    if (Selecionado()) Services().ShowFrota(GetKeyValue(), QStringLiteral("PNEU"));
}

// ---------------------------------------------------------------------------------------------
// Reports

QString TCasePDV::Cabecalho()
{
    QString texto = QStringLiteral("Funcionário: ") + Texto(*this, QStringLiteral("FUN_NOME")) + kCRLF +
                    QStringLiteral("Aberto em: ") + GetValueDisplay(QStringLiteral("PDV_DATAABRE")) + u' ' +
                    GetValueDisplay(QStringLiteral("PDV_HORAABRE"));
    if (!GetValueStr(QStringLiteral("PDV_DATAFECHA")).isEmpty())
        texto += kCRLF + QStringLiteral("Fechado em: ") + GetValueDisplay(QStringLiteral("PDV_DATAFECHA")) + u' ' +
                 GetValueDisplay(QStringLiteral("PDV_HORAFECHA"));
    return texto;
}

namespace {

void Linha(TOvReportDuo& duo, const QStringList& textos, const QList<int>& alinhamentos, const QList<double>& larguras,
           int fonte)
{
    duo.ReportFont(fonte);
    duo.ReportBand(platform::report::TReportBandKind::btSummary, false);
    duo.ReportLine(textos, alinhamentos, larguras, (fonte & kFontBold) != 0);
}

QString Moeda(platform::Currency valor)
{
    return platform::FormatCurr(QStringLiteral(",0.00"), valor);
}

} // namespace

void TCasePDV::RelatorioProcedure(const QString& titulo, const QString& procedure, bool extrato)
{
    Start();
    if (Vazio(*this)) {
        DialogError(extrato ? QStringLiteral("É necessário pesquisar antes e selecionar um PDV para ver o extrato!")
                            : QStringLiteral("É necessário pesquisar antes e selecionar um PDV para ver o relatório!"));
        return;
    }
    std::unique_ptr<platform::data::TDataSet> linhas = Manager->OpenQuery(
        QStringLiteral("SELECT * FROM ") + procedure + u'(' + DBQuotedStr(GetKeyValue()) + QStringLiteral(") ORDER BY VORDEM"));
    TOvReportDuo duo;
    duo.Title = titulo;
    duo.SubTitle = Cabecalho();
    if (!duo.ReportStart(QString())) return;
    const QList<int> alinhamentos = extrato ? QList<int>{raLeft, raRight, raRight} : QList<int>{raLeft, raRight};
    const QList<double> larguras = extrato ? QList<double>{60, 20, 20} : QList<double>{70, 30};
    Linha(duo, extrato ? QStringList{QStringLiteral("DETALHES"), QStringLiteral("CRÉDITO"), QStringLiteral("DÉBITO")}
                       : QStringList{QStringLiteral("DETALHES"), QStringLiteral("VALOR")},
          alinhamentos, larguras, kFont10 | kFontBold);
    auto numero = [&](const QString& coluna) {
        platform::data::TField* f = linhas->FindField(coluna);
        return f && !f->IsNull() ? Moeda(f->AsCurrency()) : QString();
    };
    for (linhas->First(); !linhas->Eof(); linhas->Next()) {
        const QString tipo = linhas->FieldByName(QStringLiteral("VTIPO")).AsString().trimmed();
        const QString detalhes = linhas->FieldByName(QStringLiteral("VDETALHES")).AsString();
        QStringList textos{detalhes};
        if (extrato) textos << numero(QStringLiteral("VCREDITO")) << numero(QStringLiteral("VDEBITO"));
        else textos << numero(QStringLiteral("VVALOR"));
        int fonte = -1;
        if (tipo == QLatin1String("itemGrupo")) {
            Linha(duo, {detalhes}, {raLeft}, {100}, kFont10 | kFontBold);
            continue;
        }
        if (tipo == QLatin1String("itemRegistro")) fonte = kFont8;
        else if (tipo == QLatin1String("itemSubtotal")) fonte = kFont9 | kFontBold;
        else if (tipo == QLatin1String("itemTotal")) fonte = kFont10 | kFontBold;
        else if (tipo == QLatin1String("itemBranco")) {
            Linha(duo, {QStringLiteral(" ")}, {raLeft}, {100}, kFont10);
            continue;
        }
        if (fonte < 0) continue;
        Linha(duo, textos, alinhamentos, larguras, fonte);
    }
    duo.ReportFinish();
}

void TCasePDV::RelatorioExtrato()
{
    RelatorioProcedure(QStringLiteral("EXTRATO DO PDV"), QStringLiteral("SP_PDVEXTRATO"), true);
}

void TCasePDV::RelatorioVenda()
{
    RelatorioProcedure(QStringLiteral("VENDAS DO PDV"), QStringLiteral("SP_PDVVENDAS"), false);
}

void TCasePDV::RelatorioFiado()
{
    RelatorioProcedure(QStringLiteral("PAGAMENTOS DE CRÉDITOS/FIADOS DO PDV"), QStringLiteral("SP_PDVPAGAMENTOFIADO"), false);
}

void TCasePDV::RelatorioFechamento()
{
    Start();
    if (Vazio(*this)) {
        DialogError(QStringLiteral("É necessário pesquisar antes e selecionar um PDV para ver o extrato!"));
        return;
    }
    TCasePDVTotal& total = CasePDVTotal();
    total.Start();
    total.OpenDataset(QStringLiteral("WHERE PDVTOTAL.PDV_UUID = ") + DBQuotedStr(GetKeyValue()), QStringLiteral("ORDER BY PDT_ORDEM"));
    TOvReportDuo duo;
    duo.Title = QStringLiteral("FECHAMENTO DO PDV");
    duo.SubTitle = Cabecalho();
    if (!duo.ReportStart(QString())) return;
    const QList<int> alinhamentos{raLeft, raRight};
    const QList<double> larguras{65, 35};
    Linha(duo, {QStringLiteral("DETALHES"), QStringLiteral("TOTAL")}, alinhamentos, larguras, kFont10 | kFontBold);
    platform::data::TDataSet* ds = total.DataObject()->ReadDataset();
    for (ds->First(); !ds->Eof(); ds->Next()) {
        const qint64 valor = total.GetValueCurrency(QStringLiteral("PDT_TOTAL")).raw();
        if (valor == 0) continue;
        const QString soma = total.GetValueStr(QStringLiteral("PDT_SOMA"));
        const QString formato = total.GetValueStr(QStringLiteral("PDT_FORMATO"));
        int fonte = kFont10;
        if (total.GetValueStr(QStringLiteral("PDT_TIPO")) == QLatin1String("itemFechamento")) fonte = kFont10 | kFontBold;
        if (soma == QLatin1String("itemTotalFechado")) fonte = kFont11 | kFontBold;
        const platform::Currency quantia = platform::Currency::FromRaw(soma == QLatin1String("itemDebito") ? -valor : valor);
        QString texto;
        if (formato == QLatin1String("itemMoeda")) texto = Moeda(quantia);
        else if (formato == QLatin1String("itemConta")) texto = platform::FormatCurr(QStringLiteral("0.##########"), quantia);
        else continue;
        Linha(duo, {total.GetValueStr(QStringLiteral("PDT_DESCRICAO")), texto}, alinhamentos, larguras, fonte);
        if (soma == QLatin1String("itemTotalFechado")) Linha(duo, {QStringLiteral(" ")}, {raLeft}, {100}, kFont10);
    }
    duo.ReportFinish();
}

void TCasePDV::RelatorioProdutos()
{
    Start();
    if (Vazio(*this)) {
        DialogError(QStringLiteral("É necessário pesquisar antes e selecionar um PDV para ver o extrato!"));
        return;
    }
    QStringList setores{QString()};
    if (DBTableExists(Manager->DBManager(), QStringLiteral("PRODUTOSETOR"))) {
        std::unique_ptr<platform::data::TDataSet> q = Manager->OpenQuery(QStringLiteral("SELECT * FROM PRODUTOSETOR"));
        for (q->First(); !q->Eof(); q->Next()) setores << q->Fields()[0].AsString();
    }
    QString setor;
    if (!DialogQuestionList(QStringLiteral("Relatório de Produtos Vendidos"),
                            QStringLiteral("Selecione o setor ou deixe em branco para ver todos:"), setores.join(kCRLF),
                            QString(), setor))
        return;
    setor = setor.trimmed();
    QString sql = QStringLiteral("SELECT PRO_CODBARRAS, PRO_DESCRICAO, SUM(VEI_QTDE) AS QTDE, SUM(VEI_QTDE * (VEI_VALOR - "
                                 "VEI_DESCONTO + VEI_ACRESCIMO)) AS TOTAL ") +
                  QStringLiteral("FROM VENDAITEM ") + QStringLiteral("JOIN VENDA USING(VEN_UUID) ") +
                  QStringLiteral("JOIN PRODUTO USING(PRO_UUID) ") + QStringLiteral("WHERE VEN_STATUS = ") +
                  DBQuotedStr(QStringLiteral("itemVenda")) + QStringLiteral(" AND PDV_UUID = ") + DBQuotedStr(GetKeyValue());
    if (!setor.isEmpty()) sql += QStringLiteral(" AND PRO_SETOR = ") + DBQuotedStr(setor);
    sql += QStringLiteral(" GROUP BY 1, 2") + QStringLiteral(" ORDER BY 2");
    std::unique_ptr<platform::data::TDataSet> q = Manager->OpenQuery(sql);
    TOvReportDuo duo;
    duo.Title = QStringLiteral("PRODUTOS VENDIDOS POR PDV");
    duo.SubTitle = setor.isEmpty() ? Cabecalho() : QStringLiteral("SETOR: ") + setor + QStringLiteral(", ") + Cabecalho();
    if (!duo.ReportStart(QString())) return;
    const QList<int> alinhamentos{raLeft, raRight, raRight};
    const QList<double> larguras{50, 25, 25};
    Linha(duo, {QStringLiteral("PRODUTO"), QStringLiteral("QTDE"), QStringLiteral("TOTAL")}, alinhamentos, larguras,
          kFont10 | kFontBold);
    double qtde = 0;
    platform::Currency soma;
    for (q->First(); !q->Eof(); q->Next()) {
        const platform::Currency t = q->FieldByName(QStringLiteral("TOTAL")).AsCurrency();
        qtde += q->FieldByName(QStringLiteral("QTDE")).AsFloat();
        soma += t;
        Linha(duo,
              {q->FieldByName(QStringLiteral("PRO_CODBARRAS")).AsString() + QStringLiteral(" - ") +
                   q->FieldByName(QStringLiteral("PRO_DESCRICAO")).AsString(),
               q->FieldByName(QStringLiteral("QTDE")).AsString(), Moeda(t)},
              alinhamentos, larguras, kFont9);
    }
    Linha(duo, {QStringLiteral(" ")}, {raLeft}, {100}, kFont10);
    Linha(duo, {QStringLiteral("TOTAL"), platform::FormatFloat(QStringLiteral("0.##########"), qtde), Moeda(soma)}, alinhamentos,
          larguras, kFont10 | kFontBold);
    duo.ReportFinish();
}

TCasePDV& CasePDV()
{
    static TCasePDV instance;
    return instance;
}

} // namespace ordavo
