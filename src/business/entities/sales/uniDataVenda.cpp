#include "business/entities/sales/uniDataVenda.h"

#include "business/entities/finance/uniDataFormaPaga.h"
#include "business/entities/people/uniDataFuncionario.h"
#include "business/entities/people/uniDataPessoa.h"
#include "business/entities/products/uniDataProduto.h"
#include "business/entities/sales/uniDataVendaCusto.h"
#include "business/entities/sales/uniDataVendaForma.h"
#include "business/entities/sales/uniDataVendaImagem.h"
#include "business/entities/sales/uniDataVendaItem.h"
#include "business/entities/sales/uniDataVendaPeso.h"
#include "business/entities/uniDataEmpresa.h"
#include "business/payments/libGaveta.h"
#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "case/libCaseItems.h"
#include "case/libCaseManager.h"
#include "core/libAjustes.h"
#include "core/libDB.h"
#include "core/libDBQuery.h"
#include "core/libcalc.h"
#include "core/libtext.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "ui/libDialogs.h"

#include <cmath>

namespace ordavo {

using platform::Currency;
using platform::traced;

const QString kVendaPagamentoDigitalIndisponivel =
    QStringLiteral("Esta forma de pagamento usa cartão (TEF) ou PIX, que ainda não estão disponíveis para pagamentos "
                   "de venda!\r\nEscolha outra forma de pagamento.");

namespace {

const QString kCRLF = QStringLiteral("\r\n");

TVendaServices Defaults()
{
    TVendaServices s;
    s.BlockedModule = [](const QString& key, bool offerLogin) {
        const auto& hook = AjusteServices().BlockedModule;
        return hook ? hook(key, offerLogin) : false;
    };
    s.LoggedEmployeeKey = [] {
        const auto& hook = PessoaServices().LoggedEmployeeKey;
        return hook ? hook() : QString();
    };
    s.ImprimeTudo = [](TCaseVenda& venda) { venda.ImprimeTudo(); };
    s.SelecionaForma = [] { return SelecionaFormaPagamento(false); };
    s.TecladoNumerico = [](const QString&, double, double&) {
        DialogError(QStringLiteral("O teclado numérico do autoatendimento ainda não está disponível!"));
        return false;
    };
    s.CalculaMoeda = [](double, double&) {
        DialogError(QStringLiteral("A conversão de moeda ainda não está disponível!"));
        return false;
    };
    s.AcionarGaveta = [](bool force) { ordavo::AcionarGaveta(force); };
    s.NFCeEmUso = [] { return false; };
    s.PedeTexto = [](const QString& caption, const QString& prompt, QString& value) {
        return DialogInputString(caption, prompt, QString(), value);
    };
    s.ClienteAbreComanda = [](TCaseVenda&) {};
    s.FuncionarioAbreComanda = [](TCaseVenda&) {};
    s.EsperaSemaforo = 15;
    return s;
}

TVendaServices& Services()
{
    static TVendaServices services = Defaults();
    return services;
}

} // namespace

void SetVendaServices(const TVendaServices& services)
{
    TVendaServices& s = Services();
    auto take = [](auto& target, const auto& source) {
        if (source) target = source;
    };
    take(s.BlockedModule, services.BlockedModule);
    take(s.LoggedEmployeeKey, services.LoggedEmployeeKey);
    take(s.ImprimeTudo, services.ImprimeTudo);
    take(s.SelecionaForma, services.SelecionaForma);
    take(s.TecladoNumerico, services.TecladoNumerico);
    take(s.CalculaMoeda, services.CalculaMoeda);
    take(s.AcionarGaveta, services.AcionarGaveta);
    take(s.NFCeEmUso, services.NFCeEmUso);
    take(s.PedeTexto, services.PedeTexto);
    take(s.ClienteAbreComanda, services.ClienteAbreComanda);
    take(s.FuncionarioAbreComanda, services.FuncionarioAbreComanda);
    if (services.EsperaSemaforo > 0) s.EsperaSemaforo = services.EsperaSemaforo;
}

void ResetVendaServices()
{
    Services() = Defaults();
}

const TVendaServices& VendaServices()
{
    return Services();
}

TCaseVenda::TCaseVenda(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("venda.xml");
    Empresa = std::make_unique<TCaseEmpresa>(manager);
    Pessoa = std::make_unique<TCasePessoa>(manager);
    Funcionario = std::make_unique<TCaseFuncionario>(manager);
    VendaItem = std::make_unique<TCaseVendaItem>(manager);
    VendaForma = std::make_unique<TCaseVendaForma>(manager);
    VendaCusto = std::make_unique<TCaseVendaCusto>(manager);
    VendaPeso = std::make_unique<TCaseVendaPeso>(manager);
    VendaImagem = std::make_unique<TCaseVendaImagem>(manager);
}

TCaseVenda::~TCaseVenda() = default;

void TCaseVenda::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
        TrataEvento(name, code, phase);
    };
    TCaseForm::Start();
    if (TCaseField* f = FieldByName(QStringLiteral("EMP_UUID"))) f->LookupCase = Empresa.get();
    if (TCaseField* f = FieldByName(QStringLiteral("PES_UUID"))) {
        f->LookupCase = Pessoa.get();
        f->DEFAULTVALUE = Pessoa->GetUUIDConsumidor();
    }
    if (TCaseField* f = FieldByName(QStringLiteral("FUN_UUID"))) f->LookupCase = Funcionario.get();
    if (TCaseField* f = FieldByName(QStringLiteral("VEN_ENTREGA_ENDPAIS")); f && PessoaServices().PaisesNomes) {
        f->LISTITEMS = PessoaServices().PaisesNomes();
        f->LISTVALUES = f->LISTITEMS;
    }
    DetailLink(QStringLiteral("ITEM"), *VendaItem);
    DetailLink(QStringLiteral("CUSTO"), *VendaCusto);
    DetailLink(QStringLiteral("FORMA"), *VendaForma);
    DetailLink(QStringLiteral("IMAGEM"), *VendaImagem);
    DetailLink(QStringLiteral("PESO"), *VendaPeso);
}

void TCaseVenda::TrataEvento(const QString& name, TCaseEventCode code, int phase)
{
    using C = TCaseEventCode;
    if (phase == cepBefore) {
        switch (code) {
        case C::cevView:
        case C::cevInput: {
            if (Started)
                if (TCaseField* f = FieldByName(QStringLiteral("PES_UUID")); f && f->DEFAULTVALUE.isEmpty())
                    f->DEFAULTVALUE = Pessoa->GetUUIDConsumidor();
            AjustaFiltrosFuncionarios();
            if (TCaseField* f = FieldByName(QStringLiteral("VEN_CUSTO"))) {
                TCaseFieldOptions o = f->OPTIONS;
                if (Ajustes().GetConfigValueBool(QStringLiteral("cfgVendaMostraCusto"))) {
                    o.Include(TCaseFieldOption::cfoShowInGrid);
                    o.Include(TCaseFieldOption::cfoShowInInput);
                } else {
                    o.Exclude(TCaseFieldOption::cfoShowInGrid);
                    o.Exclude(TCaseFieldOption::cfoShowInInput);
                }
                f->SetOptions(o);
            }
            break;
        }
        case C::cevSave:
            SaveRules();
            break;
        case C::cevFieldButton:
            FieldButton(name);
            break;
        case C::cevDatasetPost:
            if (GetValueCurrency(QStringLiteral("VEN_GORJETA")) > Currency()) CaseProduto().CriaGorjeta();
            break;
        case C::cevAlertCount:
            AjustaFiltrosFuncionarios();
            break;
        case C::cevAction:
        case C::cevReport:
            AcaoVenda(name);
            break;
        default:
            break;
        }
        return;
    }
    switch (code) {
    case C::cevSave:
        if (!NaoImprimir) Services().ImprimeTudo(*this);
        break;
    case C::cevControlExit:
        ControlExit(name);
        break;
    case C::cevClone:
        AplicaTotal(true);
        break;
    default:
        break;
    }
}

void TCaseVenda::SaveRules()
{
    if (!Ajustes().DescontoPermitido(GetValueCurrency(QStringLiteral("VEN_SUBTOTAL")),
                                     GetValueCurrency(QStringLiteral("VEN_DESCONTOMINIMO")),
                                     GetValueCurrency(QStringLiteral("VEN_DESCONTO"))))
        platform::Abort();
    if (GetValueStr(QStringLiteral("VEN_STATUS")) == QLatin1String("itemVenda")) {
        const Currency pago = ValorPago();
        const Currency total = GetValueCurrency(QStringLiteral("VEN_TOTAL"));
        if (total < Currency(0)) {
            if (pago > Currency(0)) {
                DialogError(QStringLiteral("Esta venda está com valor negativo, indicando devolução, mas foi preenchida "
                                           "forma de pagamento para ela!") +
                            kCRLF + QStringLiteral("Remova as formas de pagamento preenchidas para salvá-la!"));
                platform::Abort();
            }
        } else if (pago.Round(2) != total.Round(2)) {
            DialogError(QStringLiteral("Para o status \"VENDA\" é necessário que o total das formas de pagamento seja o "
                                       "mesmo da venda!") +
                        kCRLF +
                        QStringLiteral("Acesse a aba \"PAGAMENTO\" e confira as formas de pagamento, o valor total delas "
                                       "deve ser o mesmo da venda!"));
            platform::Abort();
        }
        if (PagamentoBloqueado(true)) platform::Abort();
    }
    const QString mun = GetValueStr(QStringLiteral("VEN_ENTREGA_ENDMUN")).trimmed();
    const QString uf = GetValueStr(QStringLiteral("VEN_ENTREGA_ENDUF")).trimmed();
    if ((!mun.isEmpty() || !uf.isEmpty()) && !UpdateCodigoCidade()) {
        if (TCaseField* f = FieldByName(QStringLiteral("VEN_ENTREGA_ENDMUN"))) f->SetControlInputFocus();
        DialogError(QStringLiteral("A cidade e/ou uf informada é inválida, corrija o cadastro para salvar!"));
        platform::Abort();
    }
    if (!GetValueStr(QStringLiteral("VEN_ENTREGA_ENDPAIS")).trimmed().isEmpty()) {
        if (TCaseField* f = FieldByName(QStringLiteral("VEN_ENTREGA_ENDPAIS"))) f->SetControlInputFocus();
        if (!UpdateCodigoPais()) {
            DialogError(QStringLiteral("O país informado é inválido, corrija o cadastro para salvar!"));
            platform::Abort();
        }
    }
}

void TCaseVenda::FieldButton(const QString& name)
{
    if (name == QLatin1String("VEN_NUMERO")) {
        // the sequence has a permission of its own, and never goes below a number already used:
        // the next sales would repeat numbers
        if (Services().BlockedModule(QStringLiteral("{VEN-SEQUENCIANUMERO}"), true)) return;
        const int atual = int(Manager->GetValueNumber(QStringLiteral("SELECT GEN_ID(GEN_VENDA_NUMERO, 0) FROM RDB$DATABASE")));
        int n = 0;
        if (!DialogInputInteger(QStringLiteral("Alterar Sequência do Número"),
                                QStringLiteral("Informe o número da última venda:"), atual, n))
            return;
        const qint64 maior = qint64(Manager->GetValueNumber(QStringLiteral("SELECT MAX(VEN_NUMERO) FROM VENDA")));
        if (n < maior) {
            DialogError(QStringLiteral("O número da última venda não pode ser menor que o maior número já usado (") +
                        QString::number(maior) + QStringLiteral(")!"));
            return;
        }
        Manager->ExecuteSQL(QStringLiteral("SET GENERATOR GEN_VENDA_NUMERO TO ") + QString::number(n));
        DialogInfo(QStringLiteral("O número da última venda foi alterado para ") + QString::number(n) +
                   QStringLiteral(", a próxima venda será a ") + QString::number(qint64(n) + 1) + QStringLiteral("!"));
    } else if (name == QLatin1String("VEN_ENTREGA_ENDLOG")) {
        ConsultarCep(*this, QStringLiteral("VEN_ENTREGA_ENDLOG"), QStringLiteral("VEN_ENTREGA_ENDCOM"),
                     QStringLiteral("VEN_ENTREGA_ENDBAI"), QStringLiteral("VEN_ENTREGA_ENDMUN"),
                     QStringLiteral("VEN_ENTREGA_ENDUF"), QStringLiteral("VEN_ENTREGA_ENDCEP"));
    } else if (name == QLatin1String("VEN_DESCONTO") || name == QLatin1String("VEN_ACRESCIMO")) {
        CalcDescAcre(*this, QStringLiteral("VEN_SUBTOTAL"), name);
        AjustaValorItem();
        AjustaTotal(true);
    }
}

void TCaseVenda::ControlExit(const QString& name)
{
    if (name == QLatin1String("VEN_DESCONTO") || name == QLatin1String("VEN_ACRESCIMO")) AjustaValorItem();
    if (name == QLatin1String("VEN_DESCONTO") || name == QLatin1String("VEN_ACRESCIMO") || name == QLatin1String("VEN_FRETE"))
        AjustaTotal(true);
    if (name == QLatin1String("PES_UUID")) {
        const QString pessoa = GetValueStr(QStringLiteral("PES_UUID")).trimmed();
        // the customer held when editing started is the stored one (none for a new sale); the
        // field's shown text would be the customer's name
        auto antes = Manager->OpenQuery(QStringLiteral("SELECT PES_UUID FROM VENDA WHERE VEN_UUID = ") +
                                        DBQuotedStr(GetValueStr(QStringLiteral("VEN_UUID"))));
        const QString anterior = antes->IsEmpty() ? QString() : antes->Fields()[0].AsString();
        // the people's price table column comes with the price tables; without it nothing changes
        if (!pessoa.isEmpty() && pessoa != anterior && Manager->DBManager() &&
            DBFieldExists(Manager->DBManager(), QStringLiteral("PES_TABELA"), QStringLiteral("PESSOA"))) {
            auto q = Manager->OpenQuery(QStringLiteral("SELECT PES_TABELA FROM PESSOA WHERE PES_UUID = ") + DBQuotedStr(pessoa));
            if (!q->IsEmpty()) SetValueInteger(QStringLiteral("VEN_TABELA"), q->Fields()[0].AsInteger());
        }
    }
    if (name == QLatin1String("VEN_STATUS")) CheckStatus();
}

void TCaseVenda::CheckStatus()
{
    TCaseField* f = FieldByName(QStringLiteral("VEN_STATUS"));
    if (!f) return;
    // the text shown when editing started is the list's caption: back to the stored value
    QString anterior = f->OldValue;
    if (const qsizetype i = f->LISTITEMS.indexOf(anterior); i >= 0 && i < f->LISTVALUES.size()) anterior = f->LISTVALUES[i];
    const QString novo = GetValueStr(QStringLiteral("VEN_STATUS"));
    TCaseProduto& produto = CaseProduto();
    if (!produto.AplicarNegocioAutorizado(novo) || produto.AplicarNegocioAutorizado(anterior)) return;
    auto q = Manager->OpenQuery(QStringLiteral("SELECT PRO_UUID, VEI_QTDE FROM VENDAITEM WHERE VEN_UUID = ") +
                                DBQuotedStr(GetValueStr(QStringLiteral("VEN_UUID"))) + QStringLiteral(" ORDER BY VEI_SEQ"));
    const QString empresa = GetValueStr(QStringLiteral("EMP_UUID"));
    for (q->First(); !q->Eof(); q->Next()) {
        QString mensagem;
        if (produto.NegocioAutorizado(q->Fields()[0].AsString(), empresa, QStringLiteral("opVenda"),
                                      q->Fields()[1].AsFloat(), mensagem))
            continue;
        DialogError(QStringLiteral("Erro ao alterar status, o status voltará para o anterior!") + kCRLF + mensagem);
        SetValueStr(QStringLiteral("VEN_STATUS"), anterior);
    }
}

bool TCaseVenda::UpdateCodigoCidade()
{
    return traced(false, [&] {
        const auto& hook = PessoaServices().CodigoMunicipio;
        const int code = hook ? hook(GetValueStr(QStringLiteral("VEN_ENTREGA_ENDMUN")),
                                     GetValueStr(QStringLiteral("VEN_ENTREGA_ENDUF")))
                              : 0;
        if (code != 0) SetValueInteger(QStringLiteral("VEN_ENTREGA_ENDMUNCOD"), code);
        return code != 0;
    });
}

bool TCaseVenda::UpdateCodigoPais()
{
    return traced(false, [&] {
        const auto& hook = PessoaServices().CodigoPais;
        const int code = hook ? hook(GetValueStr(QStringLiteral("VEN_ENTREGA_ENDPAIS"))) : 0;
        if (code != 0) SetValueInteger(QStringLiteral("VEN_ENTREGA_ENDPAISCOD"), code);
        return code != 0;
    });
}

void TCaseVenda::AjustaFiltrosFuncionarios()
{
    traced([&] {
        if (!Services().BlockedModule(QStringLiteral("{VEN-OUTROSFUNCIONARIOS}"), false)) return;
        const QString condicao =
            QStringLiteral("(VENDA.FUN_UUID=") + DBQuotedStr(Services().LoggedEmployeeKey()) + QLatin1Char(')');
        // added once: the lists keep one copy however often the screens open
        auto add = [&condicao](const QString& sql) -> QString {
            if (sql.contains(condicao)) return sql;
            if (sql.trimmed().isEmpty()) return QStringLiteral("WHERE ") + condicao;
            return DBAddConditionToSQL(sql, condicao);
        };
        SQL = add(SQL);
        for (auto& s : Searches) {
            if (!s->SQLCOUNT.trimmed().isEmpty()) s->SQLCOUNT = add(s->SQLCOUNT);
            s->SQLFILTER = add(s->SQLFILTER);
        }
    });
}

QString TCaseVenda::GetEnderecoCompleto()
{
    return traced(QString(), [&]() -> QString {
        if (!DataObject() || !DataObject()->Active()) return QString();
        return TextEndereco(GetValueStr(QStringLiteral("VEN_ENTREGA_ENDLOG")), GetValueStr(QStringLiteral("VEN_ENTREGA_ENDNUM")),
                            GetValueStr(QStringLiteral("VEN_ENTREGA_ENDCOM")), GetValueStr(QStringLiteral("VEN_ENTREGA_ENDBAI")),
                            GetValueStr(QStringLiteral("VEN_ENTREGA_ENDMUN")), GetValueStr(QStringLiteral("VEN_ENTREGA_ENDUF")),
                            GetValueStr(QStringLiteral("VEN_ENTREGA_ENDCEP")));
    });
}

bool TCaseVenda::VendaAlterada()
{
    return traced(false, [&] {
        const QString chave = GetKeyValue();
        if (chave.isEmpty()) return false;
        auto q = Manager->OpenQuery(QStringLiteral("SELECT VEN_ALTERADA FROM VENDA WHERE VEN_UUID = ") + DBQuotedStr(chave));
        const QDateTime banco = q->IsEmpty() ? QDateTime() : q->Fields()[0].AsDateTime();
        return banco != GetValueDT(QStringLiteral("VEN_ALTERADA"));
    });
}

bool TCaseVenda::VendaParaConsumidor()
{
    return traced(false, [&] { return GetValueStr(QStringLiteral("PES_UUID")) == Pessoa->GetUUIDConsumidor(); });
}

bool TCaseVenda::TemPagamentoDigital()
{
    return traced(false, [&] {
        auto q = Manager->OpenQuery(QStringLiteral("SELECT COUNT(*) FROM VENDAFORMA WHERE VEN_UUID = ") +
                                    DBQuotedStr(GetValueStr(QStringLiteral("VEN_UUID"))) +
                                    QStringLiteral(" AND COALESCE(PAD_UUID, '') <> ''"));
        return !q->IsEmpty() && q->Fields()[0].AsInteger() > 0;
    });
}

TCaseVenda& CaseVenda()
{
    static TCaseVenda instance;
    return instance;
}

} // namespace ordavo
