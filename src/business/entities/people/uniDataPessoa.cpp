#include "business/entities/people/uniDataPessoa.h"

#include "business/entities/people/uniDataFuncionario.h"
#include "business/entities/people/uniDataPessoaMensagem.h"
#include "business/entities/people/uniDataPessoaPonto.h"
#include "business/entities/uniDataEmpresa.h"
#include "business/reports/libReport.h"
#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "case/libCaseItems.h"
#include "case/libCaseManager.h"
#include "core/libAjustes.h"
#include "core/libDB.h"
#include "core/libDBQuery.h"
#include "core/libEnum.h"
#include "core/libfiles.h"
#include "core/libtext.h"
#include "core/uniSegmentos.h"
#include "doda/dfe/base/DODaIBGE.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "ui/libDialogs.h"

#include <QRegularExpression>

namespace ordavo {

using platform::traced;

namespace {

const QString kCRLF = QStringLiteral("\r\n");
const QString kConsumidor = QStringLiteral("IDDEFAULT");

TPessoaServices Defaults()
{
    TPessoaServices s;
    s.BlockedModule = [](const QString& key, bool offerLogin) {
        const auto& hook = AjusteServices().BlockedModule;
        return hook ? hook(key, offerLogin) : false;
    };
    s.LoggedEmployeeKey = [] { return QString(); };
    s.LoginDesenvolvedor = [] { return false; };
    s.CodigoMunicipio = [](const QString& cidade, const QString& uf) {
        if (cidade.trimmed().isEmpty() || uf.trimmed().isEmpty()) return 0; // a city needs its state
        try {
            return doda::BuscarCodigoMunicipio(cidade, uf, FileDirUpExe(0));
        } catch (...) {
            return 0; // a blank city or an unknown state has no code
        }
    };
    s.CodigoPais = [](const QString& pais) {
        return pais.trimmed().compare(QLatin1String("BRASIL"), Qt::CaseInsensitive) == 0 ? 1058 : 0;
    };
    s.PaisesNomes = [] { return QStringList{QStringLiteral("BRASIL")}; };
    s.ConsultarCep = [](TCaseForm& caso, const QStringList& c) {
        // street, complement, postal code, state, city, district
        ordavo::ConsultarCep(caso, c.value(0), c.value(1), c.value(5), c.value(4), c.value(3), c.value(2));
    };
    // the modules these reach are not in this version: the actions say so
    s.ModuleCase = [](const QString&) -> TCaseForm* { return nullptr; };
    s.TrocaPontos = [](const QString&, double) {
        DialogModuloIndisponivel();
        platform::Abort();
    };
    s.RecontaSaldo = [](const QString&) {
        DialogModuloIndisponivel();
        platform::Abort();
    };
    s.Etiquetas = [](TCaseForm&) { DialogModuloIndisponivel(); };
    s.Documento = [](TCaseForm&, const QString&, const QString&) { DialogModuloIndisponivel(); };
    s.Recibo = [](TCasePessoa&, const QString&) { DialogModuloIndisponivel(); };
    s.Preview = [](TOvReport& report, const QString& email, const QString& fones) {
        report.PreviewReport(email, fones);
    };
    return s;
}

TPessoaServices& Services()
{
    static TPessoaServices services = Defaults();
    return services;
}

const TOvEnumInfo& InfoIndIEDest()
{
    static const TOvEnumInfo info("DODaDFe.Conversao.TindIEDest", "inContribuinte, inIsento, inNaoContribuinte");
    return info;
}

QStringList Lines(const QString& text)
{
    QStringList list = text.split(QRegularExpression(QStringLiteral("\r?\n")));
    while (!list.isEmpty() && list.last().isEmpty()) list.removeLast();
    return list;
}

QString Quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The caption a combo shows for its stored value.
QString ShownValue(const TCaseField& field, const QString& stored)
{
    const qsizetype at = field.LISTVALUES.indexOf(stored);
    return at >= 0 && at < field.LISTITEMS.size() ? field.LISTITEMS.at(at) : stored;
}

// Permission tests fail closed: a hook that cannot answer counts as "blocked".
bool PessoaBlocked(const QString& key, bool offerLogin)
{
    try {
        return Services().BlockedModule(key, offerLogin);
    } catch (...) {
        return true;
    }
}

} // namespace

void SetPessoaServices(const TPessoaServices& services)
{
    TPessoaServices& s = Services();
    auto take = [](auto& target, const auto& source) {
        if (source) target = source;
    };
    take(s.BlockedModule, services.BlockedModule);
    take(s.LoggedEmployeeKey, services.LoggedEmployeeKey);
    take(s.LoginDesenvolvedor, services.LoginDesenvolvedor);
    take(s.CodigoMunicipio, services.CodigoMunicipio);
    take(s.CodigoPais, services.CodigoPais);
    take(s.PaisesNomes, services.PaisesNomes);
    take(s.ConsultarCep, services.ConsultarCep);
    take(s.ModuleCase, services.ModuleCase);
    take(s.TrocaPontos, services.TrocaPontos);
    take(s.RecontaSaldo, services.RecontaSaldo);
    take(s.Etiquetas, services.Etiquetas);
    take(s.Documento, services.Documento);
    take(s.Recibo, services.Recibo);
    take(s.Preview, services.Preview);
}

void ResetPessoaServices()
{
    Services() = Defaults();
}

const TPessoaServices& PessoaServices()
{
    return Services();
}

QStringList TConsulta::Valores() const
{
    return {RazaoSocial, Fantasia, Logradouro, Numero, Complemento, Bairro, Cidade, UF, CEP, Telefone, Documento, IE,
            Email};
}

bool TConsulta::Vazia() const
{
    for (const QString& v : Valores())
        if (!v.isEmpty()) return false;
    return true;
}

// ---------------------------------------------------------------------------------------------

TCasePessoa::TCasePessoa(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("pessoa.xml");
    CompanyCase = std::make_unique<TCaseEmpresa>(manager);
    EmployeeCase = std::make_unique<TCaseFuncionario>(manager);
}

TCasePessoa::~TCasePessoa()
{
    EmployeeCase.reset();
    CompanyCase.reset();
}

void TCasePessoa::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        OnCaseEvent(sender, name, code, phase, obj);
    };
    TCaseForm::Start();
    AjusteOficina();
    if (TCaseField* f = FieldByName(QStringLiteral("EMP_UUID"))) f->LookupCase = CompanyCase.get();
    if (TCaseField* f = FieldByName(QStringLiteral("FUN_UUID"))) f->LookupCase = EmployeeCase.get();
    if (TCaseField* f = FieldByName(QStringLiteral("PES_ENDPAIS"))) f->LISTITEMS = Services().PaisesNomes();
    if (TCaseField* f = FieldByName(QStringLiteral("PES_CONTRIBUINTE"))) {
        f->LISTITEMS = Lines(InfoIndIEDest().EnumToTranslatedList(QString()));
        f->LISTVALUES = Lines(InfoIndIEDest().EnumToStringList(QString()));
    }
}

QString TCasePessoa::GetUUIDConsumidor() const
{
    return kConsumidor;
}

QString TCasePessoa::GetEnderecoCompleto()
{
    return traced(QString(), [&]() -> QString {
        if (!DataObject() || !DataObject()->ReadDataset() || !DataObject()->ReadDataset()->Active()) return QString();
        return TextEndereco(GetValueStr(QStringLiteral("PES_ENDLOG")), GetValueStr(QStringLiteral("PES_ENDNUM")),
                            GetValueStr(QStringLiteral("PES_ENDCOM")), GetValueStr(QStringLiteral("PES_ENDBAI")),
                            GetValueStr(QStringLiteral("PES_ENDMUN")), GetValueStr(QStringLiteral("PES_ENDUF")),
                            GetValueStr(QStringLiteral("PES_ENDCEP")));
    });
}

QString TCasePessoa::GetFoneList()
{
    return traced(QString(), [&]() -> QString {
        const QString gap(10, QLatin1Char(' '));
        QString text = GetValueStr(QStringLiteral("PES_ENDFONE1")) + gap + GetValueStr(QStringLiteral("PES_ENDFONE2")) +
                       gap + GetValueStr(QStringLiteral("PES_ENDFONE3"));
        text = text.trimmed();
        text.replace(gap, QStringLiteral(";"));
        return TextKeepChars(text, QStringLiteral("0123456789;"));
    });
}

bool TCasePessoa::TemCredito(const QString& chave, platform::Currency valor)
{
    return traced(false, [&] {
        Start();
        auto query = Manager->OpenQuery(QStringLiteral("SELECT PES_COMPRAS, PES_SALDO, PES_LIMITE FROM PESSOA WHERE "
                                                       "PES_UUID = ") +
                                        DBQuotedStr(chave));
        if (!query || query->IsEmpty()) return true; // no such person: nothing bought on credit
        if (query->FieldByName(QStringLiteral("PES_COMPRAS")).AsString() != QLatin1String("itemCredito")) return true;
        const platform::Currency disponivel = query->FieldByName(QStringLiteral("PES_SALDO")).AsCurrency() +
                                              query->FieldByName(QStringLiteral("PES_LIMITE")).AsCurrency();
        if (valor < disponivel) return true;
        DialogError(QStringLiteral("O cliente não possui saldo ou limite de crédito para a operação!") + kCRLF +
                    QStringLiteral("Disponível: ") + ReportCurrencyText(disponivel.toDouble()) + kCRLF +
                    QStringLiteral("Necessário: ") + ReportCurrencyText(valor.toDouble()));
        return false;
    });
}

bool TCasePessoa::UpdateCodigoCidade()
{
    return traced(false, [&] {
        const int code = Services().CodigoMunicipio(GetValueStr(QStringLiteral("PES_ENDMUN")),
                                                    GetValueStr(QStringLiteral("PES_ENDUF")));
        if (code != 0) SetValueStr(QStringLiteral("PES_ENDMUNCOD"), QString::number(code));
        return code != 0;
    });
}

bool TCasePessoa::UpdateCodigoPais()
{
    return traced(false, [&] {
        const int code = Services().CodigoPais(GetValueStr(QStringLiteral("PES_ENDPAIS")));
        if (code != 0) SetValueStr(QStringLiteral("PES_ENDPAISCOD"), QString::number(code));
        return code != 0;
    });
}

void TCasePessoa::AjustaFiltrosInativosVinculados()
{
    QString restricao;
    if (PessoaBlocked(QStringLiteral("{PES-INATIVOS}"), false)) restricao = QStringLiteral("PES_ATIVO=1");
    if (PessoaBlocked(QStringLiteral("{PES-VINCULADOS}"), false)) {
        if (!restricao.isEmpty()) restricao += QStringLiteral(" AND ");
        restricao += QStringLiteral("(PESSOA.FUN_UUID IS NULL OR PESSOA.FUN_UUID=") +
                     DBQuotedStr(Services().LoggedEmployeeKey()) + QLatin1Char(')');
    }
    if (restricao.trimmed().isEmpty()) return;
    const QString condicao = QLatin1Char('(') + restricao + QLatin1Char(')');
    auto add = [&condicao](const QString& sql) -> QString {
        if (sql.trimmed().isEmpty()) return QStringLiteral("WHERE ") + condicao;
        return DBAddConditionToSQL(sql, condicao);
    };
    SQL = add(SQL);
    for (auto& s : Searches) {
        if (!s->SQLCOUNT.trimmed().isEmpty()) s->SQLCOUNT = DBAddConditionToSQL(s->SQLCOUNT, condicao);
        s->SQLFILTER = add(s->SQLFILTER);
    }
}

void TCasePessoa::AjusteOficina()
{
    traced([&] {
        const int at = FindByID(QStringLiteral("AEQUIPAMENTO"), 0);
        if (at < 0) return;
        TCaseAction& action = *Actions.at(std::size_t(at));
        const QString nome = seg_nomeequipamento();
        action.DISPLAYTEXT = nome.toUpper();
        action.HINT = QStringLiteral("Registra os ") + nome +
                      QStringLiteral("s dos clientes, para facilitar o controle histórico e alertas de manutenções");
    });
}

void TCasePessoa::AcaoRecontaFiado()
{
    traced([&] {
        bool selecionado = true;
        if (!DialogInputBool(QStringLiteral("Recontar Pontos/Saldo"),
                             QStringLiteral("Só cliente selecionado (pode demorar caso desmarque)"), true, selecionado))
            return;
        const QString chave = selecionado ? GetKeyValue() : QString();
        if (selecionado && chave.isEmpty()) {
            DialogError(QStringLiteral("Para recontar apenas os pontos/saldo do cliente selecionado é preciso fazer "
                                       "uma pesquisa e selecionar o cliente antes!"));
            return;
        }
        Services().RecontaSaldo(chave);
        if (DataObject() && DataObject()->ReadDataset() && DataObject()->ReadDataset()->Active())
            DBReopenDataset(DataObject()->ReadDataset());
        DialogInfo(QStringLiteral("Recontagem concluída!"));
    });
}

// ---------------------------------------------------------------------------------------------
// Events

void TCasePessoa::OnCaseEvent(TCaseForm& sender, const QString& name, TCaseEventCode code, int phase,
                              TCaseObject* obj)
{
    CaseGlobalEvent(sender, name, code, phase, obj);
    if (phase == cepAfter) {
        if (code == TCaseEventCode::cevControlExit && name == QLatin1String("PES_CONTRIBUINTE"))
            SetValueStr(QStringLiteral("PES_CONSUMIDOR"),
                        GetValueStr(QStringLiteral("PES_CONTRIBUINTE")) == QLatin1String("inNaoContribuinte")
                            ? QStringLiteral("1")
                            : QStringLiteral("0"));
        return;
    }
    if (phase != cepBefore) return;
    if (code == TCaseEventCode::cevView || code == TCaseEventCode::cevInput || code == TCaseEventCode::cevSearch)
        AjusteOficina();
    auto refuse = [](const QString& message) {
        DialogError(message);
        platform::Abort();
    };
    switch (code) {
    case TCaseEventCode::cevView:
    case TCaseEventCode::cevAlertCount:
        AjustaFiltrosInativosVinculados();
        break;
    case TCaseEventCode::cevInsert:
    case TCaseEventCode::cevEdit:
        AccessRules(code);
        break;
    case TCaseEventCode::cevEditFieldAll:
        if (DataObject() && DataObject()->ReadDataset())
            DBReopenDataset(DataObject()->ReadDataset(),
                            QStringLiteral("AND (PES_UUID <> ") + DBQuotedStr(kConsumidor) + QLatin1Char(')'));
        break;
    case TCaseEventCode::cevDelete:
        if (!GetValueStr(QStringLiteral("PES_IDINTERNO")).isEmpty())
            refuse(QStringLiteral("Este cliente é utilizado como \"padrão\" pelo sistema e, por isso, não pode ser "
                                  "removido!"));
        break;
    case TCaseEventCode::cevClone:
        if (!GetValueStr(QStringLiteral("PES_IDINTERNO")).isEmpty())
            refuse(QStringLiteral("Este cliente é utilizado como \"padrão\" pelo sistema e, por isso, não pode ser "
                                  "clonado (para evitar erros)!"));
        break;
    case TCaseEventCode::cevSave:
        SaveRules();
        break;
    case TCaseEventCode::cevFieldButton:
        if (name == QLatin1String("PES_ENDLOG"))
            Services().ConsultarCep(*this, {QStringLiteral("PES_ENDLOG"), QStringLiteral("PES_ENDCOM"),
                                            QStringLiteral("PES_ENDCEP"), QStringLiteral("PES_ENDUF"),
                                            QStringLiteral("PES_ENDMUN"), QStringLiteral("PES_ENDBAI")});
        else if (name == QLatin1String("PES_ENDLOGCOB"))
            Services().ConsultarCep(*this, {QStringLiteral("PES_ENDLOGCOB"), QStringLiteral("PES_ENDCOMCOB"),
                                            QStringLiteral("PES_ENDCEPCOB"), QStringLiteral("PES_ENDUFCOB"),
                                            QStringLiteral("PES_ENDMUNCOB"), QStringLiteral("PES_ENDBAICOB")});
        else if (name == QLatin1String("PES_DOCCPF"))
            CapturaCNPJSefaz(GetValueStr(QStringLiteral("PES_DOCCPF")), GetValueStr(QStringLiteral("PES_ENDUF")));
        break;
    case TCaseEventCode::cevAction:
        Action(name);
        break;
    case TCaseEventCode::cevReport:
        Report(name);
        break;
    default:
        break;
    }
}

void TCasePessoa::AccessRules(TCaseEventCode code)
{
    // The rules look at the row that is current when the event is raised; an empty list has none.
    platform::data::TDataSet* rows = DataObject() ? DataObject()->ReadDataset() : nullptr;
    if (!rows || !rows->Active() || rows->IsEmpty()) return;
    if (code == TCaseEventCode::cevEdit && !GetValueStr(QStringLiteral("PES_IDINTERNO")).isEmpty() && !Importing &&
        !Services().LoginDesenvolvedor()) {
        DialogError(QStringLiteral("Este cliente é utilizado como \"padrão\" pelo sistema e, por isso, não pode ser "
                                   "excluído ou alterado!") +
                    kCRLF + QStringLiteral("Somente o desenvolvedor pode manipular este cadastro!"));
        platform::Abort();
    }
    if (GetValueStr(QStringLiteral("PES_ATIVO")) == QLatin1String("0") &&
        PessoaBlocked(QStringLiteral("{PES-INATIVOS}"), true))
        platform::Abort();
    const QString funcionario = GetValueStr(QStringLiteral("FUN_UUID"));
    if (funcionario != Services().LoggedEmployeeKey() && !funcionario.trimmed().isEmpty() &&
        PessoaBlocked(QStringLiteral("{PES-VINCULADOS}"), true))
        platform::Abort();
}

void TCasePessoa::SaveRules()
{
    auto refuse = [this](const QString& field, const QString& message) {
        if (TCaseField* f = FieldByName(field)) f->SetControlInputFocus();
        DialogError(message);
        platform::Abort();
    };
    if (GetValueStr(QStringLiteral("PES_RAZAO")).trimmed().isEmpty())
        SetValueStr(QStringLiteral("PES_RAZAO"), GetValueStr(QStringLiteral("PES_NOME")));

    TCaseField* c = FieldByName(QStringLiteral("PES_CONTRIBUINTE"));
    TCaseField* k = FieldByName(QStringLiteral("PES_CONSUMIDOR"));
    TCaseField* i = FieldByName(QStringLiteral("PES_DOCIE"));
    if (c && k && i) {
        const QString cv = GetValueStr(c->FIELDNAME);
        const QString kv = GetValueStr(k->FIELDNAME);
        const QString iv = GetValueStr(i->FIELDNAME);
        const QString consumidor = QStringLiteral("Quando o campo ") + Quoted(c->DISPLAYNAME) +
                                   QStringLiteral(" na aba ") + Quoted(c->GROUP) +
                                   QStringLiteral(" estiver com a opção ") + Quoted(ShownValue(*c, cv)) +
                                   QStringLiteral(" selecionada, o campo ") + Quoted(k->DISPLAYNAME);
        const bool naoContribuinte = cv == QLatin1String("inNaoContribuinte");
        if (naoContribuinte && kv == QLatin1String("0"))
            refuse(c->FIELDNAME, consumidor + QStringLiteral(" deve estar marcado, corrija-o!"));
        if (!naoContribuinte && kv == QLatin1String("1"))
            refuse(c->FIELDNAME, consumidor + QStringLiteral(" deve estar desmarcado, corrija-o!"));
        const QString ie = QStringLiteral("O campo ") + Quoted(c->DISPLAYNAME) + QStringLiteral(" na aba ") +
                           Quoted(c->GROUP) + QStringLiteral(" só pode estar com a opção ") +
                           Quoted(ShownValue(*c, cv)) + QStringLiteral(" selecionada quando o campo ") +
                           Quoted(i->DISPLAYNAME);
        const bool contribuinte = cv == QLatin1String("inContribuinte");
        if (contribuinte && iv.isEmpty())
            refuse(c->FIELDNAME, ie + QStringLiteral(" não estiver em branco, corrija-o!"));
        if (!contribuinte && !iv.isEmpty())
            refuse(c->FIELDNAME, ie + QStringLiteral(" estiver em branco, corrija-o!"));
    }
    if ((!GetValueStr(QStringLiteral("PES_ENDMUN")).trimmed().isEmpty() ||
         !GetValueStr(QStringLiteral("PES_ENDUF")).trimmed().isEmpty()) &&
        !UpdateCodigoCidade())
        refuse(QStringLiteral("PES_ENDMUN"),
               QStringLiteral("A cidade e/ou uf informada é inválida, corrija o cadastro para salvar!"));
    if (!GetValueStr(QStringLiteral("PES_ENDPAIS")).trimmed().isEmpty()) {
        if (TCaseField* f = FieldByName(QStringLiteral("PES_ENDPAIS"))) f->SetControlInputFocus();
        if (!UpdateCodigoPais())
            refuse(QStringLiteral("PES_ENDPAIS"),
                   QStringLiteral("O país informado é inválido, corrija o cadastro para salvar!"));
    }
    const QString documento = GetValueStr(QStringLiteral("PES_DOCCPF"));
    if (GetValueStr(QStringLiteral("PES_DUPLICACPF")) == QLatin1String("0") && !documento.trimmed().isEmpty() &&
        !Importing && !EditingFieldAll) {
        const QString where = QStringLiteral(" FROM PESSOA WHERE PES_DOCCPF=") + DBQuotedStr(documento) +
                              QStringLiteral(" AND PES_UUID <> ") + DBQuotedStr(GetKeyValue());
        if (Manager->GetValueNumber(QStringLiteral("SELECT COUNT(PES_UUID)") + where) > 0) {
            auto query = Manager->OpenQuery(QStringLiteral("SELECT FIRST 1 PES_NOME") + where);
            const QString nome = query && !query->IsEmpty() ? query->Fields()[0].AsString() : QString();
            refuse(QStringLiteral("PES_DOCCPF"), QStringLiteral("Já existe um cliente/fornecedor com este cpf/cnpj!") +
                                                     kCRLF + QStringLiteral("Cliente/fornecedor encontrado: ") + nome);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Actions and reports

void TCasePessoa::OpenRelated(const QString& modulo, const QString& tabela)
{
    TCaseForm* other = Services().ModuleCase(modulo);
    if (!other) {
        DialogModuloIndisponivel();
        return;
    }
    other->OpenDataset(QStringLiteral("WHERE ") + tabela + QStringLiteral(".PES_UUID = ") + DBQuotedStr(GetKeyValue()));
    other->ExecuteView();
}

void TCasePessoa::Action(const QString& name)
{
    const QString chave = GetKeyValue();
    const QString nome = chave.isEmpty() ? QString() : GetValueStr(QStringLiteral("PES_NOME"));
    if (name == QLatin1String("ASALDO")) {
        if (chave.isEmpty()) {
            DialogError(QStringLiteral("Selecione um cliente para consultar o extrato!"));
            return;
        }
        if (TCaseForm* saldo = Services().ModuleCase(QStringLiteral("SALDO")))
            ExecuteViewLinked(*saldo, QStringLiteral("WHERE PSA_DATA >= CURRENT_DATE - 30"), nome,
                              QStringLiteral("PES_UUID"));
        else
            DialogModuloIndisponivel();
    } else if (name == QLatin1String("APONTOS")) {
        ExecuteViewLinked(CasePessoaPonto(), QStringLiteral("WHERE PPO_DATA >= CURRENT_DATE - 30"), nome,
                          QStringLiteral("PES_UUID"));
    } else if (name == QLatin1String("ALIGA")) {
        OpenRelated(QStringLiteral("LIGA"), QStringLiteral("LIGA"));
    } else if (name == QLatin1String("AVISITA")) {
        OpenRelated(QStringLiteral("VISITA"), QStringLiteral("VISITA"));
    } else if (name == QLatin1String("APREFERENCIA")) {
        OpenRelated(QStringLiteral("PREFERENCIA"), QStringLiteral("PESSOAPREFERENCIA"));
    } else if (name == QLatin1String("AEQUIPAMENTO")) {
        OpenRelated(QStringLiteral("EQUIPAMENTO"), QStringLiteral("PESSOAEQUIPAMENTO"));
    } else if (name == QLatin1String("AMENSAGEM")) {
        if (chave.isEmpty()) {
            DialogError(QStringLiteral("Selecione um cliente ou fornecedor antes!"));
            return;
        }
        ExecuteViewLinked(CasePessoaMensagem(), QStringLiteral("WHERE PPM_DATA >= CURRENT_DATE - 30"), nome,
                          QStringLiteral("PES_UUID"));
    } else if (name == QLatin1String("ATROCA")) {
        if (chave.isEmpty()) {
            DialogError(QStringLiteral("Nenhum cliente selecionado, localize o cliente primeiro!"));
            return;
        }
        const double pontos = GetValueFloat(QStringLiteral("PES_PONTOS"));
        if (!(pontos > 0)) {
            DialogError(QStringLiteral("O cliente não tem pontos para troca!"));
            return;
        }
        Services().TrocaPontos(chave, pontos);
        if (DataObject()) DataObject()->RefreshRow();
    } else if (name == QLatin1String("AVCARD")) {
        GeravCard();
    } else if (name == QLatin1String("ARECONTAFIADO")) {
        AcaoRecontaFiado();
    }
}

void TCasePessoa::Report(const QString& name)
{
    if (name == QLatin1String("RELETIQ")) Services().Etiquetas(*this);
    else if (name == QLatin1String("RELRENDIMENTO")) ExtratoRendimento(false);
    else if (name == QLatin1String("RELRENDIMENTODET")) ExtratoRendimento(true);
    else if (name == QLatin1String("RELEXTRATOCONTRATO")) ExtratoRecebeContrato(QStringLiteral("itemContrato"));
    else if (name == QLatin1String("RELEXTRATOCATEGORIA")) ExtratoRecebeContrato(QStringLiteral("itemCategoria"));
    else if (name == QLatin1String("RELRECIBOPESSOA")) ReciboPessoa();
    else if (name == QLatin1String("RELRECIBOEMPRESA")) ReciboEmpresa();
    else if (name == QLatin1String("DOCUMENTO")) {
        const QString chave = GetKeyValue();
        Services().Documento(*this,
                             QStringLiteral("do cliente/fornecedor ") +
                                 (chave.isEmpty() ? QString() : GetValueStr(QStringLiteral("PES_NOME"))),
                             chave);
    }
}

TCasePessoa& CasePessoa()
{
    static TCasePessoa instance;
    return instance;
}

} // namespace ordavo
