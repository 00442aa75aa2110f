// Purchases, purchase items and the delivery and history queries (see uniDataProdutoCompra.h).
#include "business/entities/products/uniDataProdutoCompra.h"

#include "business/entities/finance/uniDataFormaPaga.h"
#include "business/entities/people/uniDataFuncionario.h"
#include "business/entities/people/uniDataPessoa.h"
#include "business/entities/products/uniDataProduto.h"
#include "business/entities/uniDataEmpresa.h"
#include "business/screens/dialogs/uniForms.h"
#include "business/screens/purchases/formProdutoCompraImporta.h"
#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "case/libCaseManager.h"
#include "core/libAjustes.h"
#include "core/libDB.h"
#include "core/libDBQuery.h"
#include "core/libcalc.h"
#include "core/uniSegmentos.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "ui/libDialogs.h"

#include <cstdint>

namespace ordavo {

using platform::Currency;
using platform::traced;

namespace {

const QString kModuloIndisponivel = QStringLiteral("Este módulo ainda não está disponível nesta versão do sistema!");

TProdutoCompraServices CompraDefaults()
{
    TProdutoCompraServices s;
    s.VerCaixa = [](const QString&) { DialogInfo(kModuloIndisponivel); };
    s.Documento = [](TCaseForm&, const QString&, const QString&) { DialogInfo(kModuloIndisponivel); };
    return s;
}

TProdutoCompraServices& CompraServices()
{
    static TProdutoCompraServices s = CompraDefaults();
    return s;
}

bool CompraAtiva(TCaseForm& c)
{
    return c.DataObject() && c.DataObject()->Active();
}

} // namespace

void SetProdutoCompraServices(const TProdutoCompraServices& services)
{
    TProdutoCompraServices& s = CompraServices();
    if (services.VerCaixa) s.VerCaixa = services.VerCaixa;
    if (services.Documento) s.Documento = services.Documento;
    if (services.ImprimeDanfe) s.ImprimeDanfe = services.ImprimeDanfe;
}

void ResetProdutoCompraServices()
{
    CompraServices() = CompraDefaults();
}

const TProdutoCompraServices& ProdutoCompraServices()
{
    return CompraServices();
}

QString CompraSqlNumber(double value)
{
    return QString::number(value, 'g', 15);
}

namespace {

// n / d rounded to a whole number, halves to even.
std::int64_t DivideEven(__int128 n, __int128 d)
{
    if (d == 0) throw platform::Exception(QStringLiteral("Divisão por zero!"));
    if (d < 0) {
        n = -n;
        d = -d;
    }
    __int128 q = n / d;
    const __int128 r = n % d;
    const __int128 dobro = 2 * (r < 0 ? -r : r);
    if (dobro > d || (dobro == d && (q % 2) != 0)) q += n < 0 ? -1 : 1;
    if (q > INT64_MAX || q < INT64_MIN) throw platform::Exception(QStringLiteral("Valor fora do limite!"));
    return std::int64_t(q);
}

} // namespace

Currency CompraMulEven(Currency a, Currency b)
{
    return Currency::FromRaw(DivideEven(__int128(a.raw()) * b.raw(), Currency::Scale));
}

Currency CompraDivEven(Currency a, Currency b)
{
    return Currency::FromRaw(DivideEven(__int128(a.raw()) * Currency::Scale, b.raw()));
}

// ---------------------------------------------------------------------------------------------
// The purchase

TCaseProdutoCompra::TCaseProdutoCompra(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("produtocompra.xml");
    CaseEmpresaLookup = std::make_unique<TCaseEmpresa>(manager);
    CasePessoaLookup = std::make_unique<TCasePessoa>(manager);
    CaseFuncionarioLookup = std::make_unique<TCaseFuncionario>(manager);
    CaseFormaPagaLookup = std::make_unique<TCaseFormaPaga>(manager);
    CaseItens = std::make_unique<TCaseProdutoCompraItem>(manager);
}

TCaseProdutoCompra::~TCaseProdutoCompra() = default;

void TCaseProdutoCompra::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
        TrataEventoCompra(name, code, phase);
    };
    TCaseForm::Start();
    if (TCaseField* f = FieldByName(QStringLiteral("EMP_UUID"))) f->LookupCase = CaseEmpresaLookup.get();
    if (TCaseField* f = FieldByName(QStringLiteral("PES_UUID"))) f->LookupCase = CasePessoaLookup.get();
    if (TCaseField* f = FieldByName(QStringLiteral("FUN_UUID"))) f->LookupCase = CaseFuncionarioLookup.get();
    if (TCaseField* f = FieldByName(QStringLiteral("FOR_UUID"))) f->LookupCase = CaseFormaPagaLookup.get();
    if (FindSubModule(QStringLiteral("ITENS"))) DetailLink(QStringLiteral("ITENS"), *CaseItens);
}

void TCaseProdutoCompra::TrataEventoCompra(const QString& name, TCaseEventCode code, int phase)
{
    using C = TCaseEventCode;
    if (phase == cepBefore) {
        switch (code) {
        case C::cevAction:
            if (name == QLatin1String("AENTREGA")) traced([] { CaseConsultaProdutoCompraEntrega().ExecuteView(); });
            else if (name == QLatin1String("ACAIXA")) VerCaixa();
            else if (name == QLatin1String("AIMPORTAXML")) traced([] { ImportarCompraXML(QString()); });
            break;
        case C::cevReport:
            if (name == QLatin1String("RELCOMPRA")) ImprimirCompra();
            else if (name == QLatin1String("RELDANFE")) ImprimirDanfe();
            else if (name == QLatin1String("RELQTIQUETA1")) ImprimirEtiquetasProduto();
            else if (name == QLatin1String("RELQTIQUETAM")) ImprimirEtiquetasUnidade();
            else if (name == QLatin1String("DOCUMENTO"))
                traced([&] {
                    CompraServices().Documento(*this, QStringLiteral("da compra ") + GetValueStr(QStringLiteral("PCO_NUMERO")),
                                               GetKeyValue());
                });
            break;
        case C::cevFieldButton:
            if (name == QLatin1String("PCO_DESCONTO") || name == QLatin1String("PCO_ACRESCIMO"))
                CalcDescAcre(*this, QStringLiteral("PCO_PRODUTOS"), name);
            break;
        default:
            break;
        }
        return;
    }
    switch (code) {
    case C::cevView:
        traced([&] {
            if (CaseProdutoFiltro && CompraAtiva(*this) && !GetKeyValue().isEmpty())
                CaseProdutoFiltro->OpenDataset(
                    QStringLiteral("WHERE PRO_UUID IN (SELECT PRO_UUID FROM PRODUTOCOMPRAITEM WHERE PCO_UUID = ") +
                    DBQuotedStr(GetKeyValue()) + QStringLiteral(")"));
        });
        break;
    case C::cevControlExit:
        if (name == QLatin1String("PCO_DESCONTO") || name == QLatin1String("PCO_ACRESCIMO")) AjustaValorItem();
        if (name == QLatin1String("PCO_DESCONTO") || name == QLatin1String("PCO_ACRESCIMO") ||
            name == QLatin1String("PCO_FRETE"))
            AjustaTotal();
        break;
    default:
        break;
    }
}

void TCaseProdutoCompra::VerCaixa()
{
    traced([&] {
        if (!CompraAtiva(*this) || GetKeyValue().isEmpty()) {
            DialogError(QStringLiteral("Nenhuma compra selecionada, selecione uma compra para visualizar seu financeiro!"));
            return;
        }
        CompraServices().VerCaixa(QStringLiteral("{PRODUTOCOMPRA}") + GetKeyValue());
    });
}

bool TCaseProdutoCompra::EspalhaValor(const QString& campoCompra, const QString& campoItem)
{
    const QString chave = DBQuotedStr(GetValueStr(QStringLiteral("PCO_UUID")));
    const double p = GetValueFloat(QStringLiteral("PCO_PRODUTOS"));
    const double valor = GetValueFloat(campoCompra);
    const double soma = Manager->GetValueNumber(QStringLiteral("SELECT SUM(PCI_QTDE * ") + campoItem +
                                                QStringLiteral(") FROM PRODUTOCOMPRAITEM WHERE PCO_UUID = ") + chave);
    if (IgualArredondado(6, soma, valor)) return false;
    const double fator = p == 0 ? 0 : Arredonda(6, valor / p);
    Manager->ExecuteSQL(QStringLiteral("UPDATE PRODUTOCOMPRAITEM SET ") + campoItem + QStringLiteral(" = PCI_VALOR * ") +
                        CompraSqlNumber(fator) + QStringLiteral(" WHERE PCO_UUID = ") + chave);
    return true;
}

void TCaseProdutoCompra::AjustaValorItem()
{
    traced([&] {
        EspalhaValor(QStringLiteral("PCO_DESCONTO"), QStringLiteral("PCI_DESCONTO"));
        EspalhaValor(QStringLiteral("PCO_ACRESCIMO"), QStringLiteral("PCI_ACRESCIMO"));
    });
}

void TCaseProdutoCompra::AjustaTotal()
{
    traced([&] {
        const Currency total = Currency(GetValueFloat(QStringLiteral("PCO_PRODUTOS"))) -
                               Currency(GetValueFloat(QStringLiteral("PCO_DESCONTO"))) +
                               Currency(GetValueFloat(QStringLiteral("PCO_ACRESCIMO"))) +
                               Currency(GetValueFloat(QStringLiteral("PCO_FRETE")));
        SetValueFloat(QStringLiteral("PCO_TOTAL"), total.toDouble());
    });
}

QString TCaseProdutoCompra::CompraSelecionada()
{
    const QString chave = CompraAtiva(*this) ? GetKeyValue() : QString();
    if (chave.isEmpty()) DialogError(QStringLiteral("Nenhuma compra selecionada!"));
    return chave;
}

// ---------------------------------------------------------------------------------------------
// The purchase items

TCaseProdutoCompraItem::TCaseProdutoCompraItem(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("produtocompraitem.xml");
    CaseProdutoLookup = std::make_unique<TCaseProduto>(manager);
}

TCaseProdutoCompraItem::~TCaseProdutoCompraItem() = default;

void TCaseProdutoCompraItem::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
        TrataEventoItem(name, code, phase);
    };
    TCaseForm::Start();
    if (TCaseField* f = FieldByName(QStringLiteral("PRO_UUID"))) f->LookupCase = CaseProdutoLookup.get();
    // the measure calculator is a glass shop's tool
    if (!seg_vidracaria())
        if (TCaseField* f = FieldByName(QStringLiteral("PCI_QTDE"))) {
            TCaseFieldOptions o = f->OPTIONS;
            o.Exclude(TCaseFieldOption::cfoShowButton);
            f->SetOptions(o);
        }
}

void TCaseProdutoCompraItem::TrataEventoItem(const QString& name, TCaseEventCode code, int phase)
{
    using C = TCaseEventCode;
    if (phase == cepBefore) {
        switch (code) {
        case C::cevFieldButton:
            if (name == QLatin1String("PCI_QTDE")) CalcularMedida();
            else if (name == QLatin1String("PCI_VALORLOTE")) CalcularMoeda(true);
            else if (name == QLatin1String("PCI_VALOR")) CalcularMoeda(false);
            else if (name == QLatin1String("PCI_DESCONTO") || name == QLatin1String("PCI_ACRESCIMO"))
                CalcDescAcre(*this, QStringLiteral("PCI_VALOR"), name);
            break;
        case C::cevDatasetPost:
            Calculos();
            break;
        default:
            break;
        }
        return;
    }
    switch (code) {
    case C::cevDelete:
    case C::cevSave:
        AjustaValorTotal();
        break;
    case C::cevControlExit:
        if (name == QLatin1String("PCI_QTDE") || name == QLatin1String("PCI_VALOR") ||
            name == QLatin1String("PCI_DESCONTO") || name == QLatin1String("PCI_ACRESCIMO"))
            Calculos();
        if (name == QLatin1String("PCI_QTDELOTE") || name == QLatin1String("PCI_VALORLOTE")) LoteToUnidade();
        if (name == QLatin1String("PCI_QTDE") || name == QLatin1String("PCI_VALOR")) UnidadeToLote();
        break;
    default:
        break;
    }
}

void TCaseProdutoCompraItem::Calculos()
{
    const Currency unitario = Currency(GetValueFloat(QStringLiteral("PCI_ACRESCIMO"))) +
                              (Currency(GetValueFloat(QStringLiteral("PCI_VALOR"))) -
                               Currency(GetValueFloat(QStringLiteral("PCI_DESCONTO"))));
    SetValueFloat(QStringLiteral("PCI_UNITARIO"), unitario.toDouble());
    SetValueFloat(QStringLiteral("PCI_TOTAL"),
                  CompraMulEven(unitario, Currency(GetValueFloat(QStringLiteral("PCI_QTDE")))).toDouble());
}

double TCaseProdutoCompraItem::GetProdutoQtdeLote()
{
    return traced(0.0, [&] {
        const QString produto = GetValueStr(QStringLiteral("PRO_UUID"));
        if (produto.trimmed().isEmpty()) return 0.0;
        return Manager->GetValueNumber(QStringLiteral("SELECT PRO_EST_LOTE FROM PRODUTO WHERE PRO_UUID = ") +
                                       DBQuotedStr(produto));
    });
}

void TCaseProdutoCompraItem::LoteToUnidade()
{
    traced([&] {
        Currency lote(GetProdutoQtdeLote());
        if (lote == Currency()) lote = Currency(1);
        SetValueFloat(QStringLiteral("PCI_QTDE"),
                      CompraMulEven(lote, Currency(GetValueFloat(QStringLiteral("PCI_QTDELOTE")))).toDouble());
        SetValueFloat(QStringLiteral("PCI_VALOR"),
                      CompraDivEven(Currency(GetValueFloat(QStringLiteral("PCI_VALORLOTE"))), lote).toDouble());
    });
}

void TCaseProdutoCompraItem::UnidadeToLote()
{
    traced([&] {
        double lote = GetProdutoQtdeLote();
        if (lote == 0) lote = 1;
        SetValueFloat(QStringLiteral("PCI_QTDELOTE"), GetValueFloat(QStringLiteral("PCI_QTDE")) / lote);
        SetValueFloat(QStringLiteral("PCI_VALORLOTE"), lote * GetValueFloat(QStringLiteral("PCI_VALOR")));
    });
}

void TCaseProdutoCompraItem::CalcularMedida()
{
    traced([&] {
        const QString produto = GetValueStr(QStringLiteral("PRO_UUID"));
        if (produto.trimmed().isEmpty()) {
            DialogError(QStringLiteral("Selecione o produto primeiro!"));
            return;
        }
        const QString calculo = DBGetValueString(
            Manager->DBManager(), QStringLiteral("SELECT PRO_REG_CALCULO FROM PRODUTO WHERE PRO_UUID = ") + DBQuotedStr(produto));
        if (calculo == QLatin1String("itemNenhum")) {
            DialogError(QStringLiteral("Este produto não tem cálculo de área!"));
            return;
        }
        TFormCalculaMedida medida;
        if (!medida.Execute()) return;
        if (calculo == QLatin1String("itemArea")) SetValueFloat(QStringLiteral("PCI_QTDE"), medida.Area);
        else if (calculo == QLatin1String("itemLinear")) SetValueFloat(QStringLiteral("PCI_QTDE"), medida.Perimetro);
        UnidadeToLote();
    });
}

void TCaseProdutoCompraItem::CalcularMoeda(bool lote)
{
    traced([&] {
        TFormCalculaMoeda moeda;
        if (!moeda.Execute()) return;
        if (lote) {
            SetValueFloat(QStringLiteral("PCI_VALORLOTE"), moeda.Valor.toDouble());
            LoteToUnidade();
        } else {
            SetValueFloat(QStringLiteral("PCI_VALOR"), moeda.Valor.toDouble());
            UnidadeToLote();
        }
    });
}

void TCaseProdutoCompraItem::AjustaValorTotal(TCaseForm& caso, const QString& compra)
{
    const bool editando = caso.DataObject() && caso.DataObject()->Editing();
    if (!editando && !caso.DataObject()->Edit()) return;
    const QString chave = DBQuotedStr(compra);
    const std::pair<const char*, const char*> colunas[] = {
        {"PCI_VALOR", "PCO_PRODUTOS"}, {"PCI_DESCONTO", "PCO_DESCONTO"}, {"PCI_ACRESCIMO", "PCO_ACRESCIMO"}};
    for (const auto& [item, compraCampo] : colunas) {
        auto q = caso.Manager->OpenQuery(QStringLiteral("SELECT SUM(PCI_QTDE * ") + QString::fromLatin1(item) +
                                         QStringLiteral(") FROM PRODUTOCOMPRAITEM WHERE PCO_UUID = ") + chave);
        const Currency soma = q && !q->IsEmpty() && !q->Fields()[0].IsNull() ? q->Fields()[0].AsCurrency() : Currency();
        caso.SetValueFloat(QString::fromLatin1(compraCampo), soma.toDouble());
    }
    if (auto* c = dynamic_cast<TCaseProdutoCompra*>(&caso)) c->AjustaTotal();
    if (!editando) caso.DataObject()->Post();
}

void TCaseProdutoCompraItem::AjustaValorTotal()
{
    traced([&] {
        TCaseForm& compra = Master ? *Master : static_cast<TCaseForm&>(CaseProdutoCompra());
        if (!compra.DataObject() || !compra.DataObject()->Active()) return;
        AjustaValorTotal(compra, compra.GetValueStr(QStringLiteral("PCO_UUID")));
    });
}

// ---------------------------------------------------------------------------------------------
// Deliveries

TCaseConsultaProdutoCompraEntrega::TCaseConsultaProdutoCompraEntrega(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("consultaprodutocompraentrega.xml");
}

void TCaseConsultaProdutoCompraEntrega::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
        if (code != TCaseEventCode::cevAction || phase != cepBefore) return;
        if (name == QLatin1String("APRODUTO")) EntregaItem();
        else if (name == QLatin1String("ATUDO")) EntregaTudo();
        else if (name == QLatin1String("AESTORNA")) Estorna();
    };
    TCaseForm::Start();
}

void TCaseConsultaProdutoCompraEntrega::EntregaItem()
{
    traced([&] {
        const QString chave = CompraAtiva(*this) ? GetKeyValue() : QString();
        if (chave.isEmpty()) {
            DialogError(QStringLiteral("Nenhum item selecionado para entregar!"));
            return;
        }
        const double falta = GetValueFloat(QStringLiteral("FALTAENTREGAR"));
        if (falta == 0) {
            DialogError(QStringLiteral("Este item já foi entregue!"));
            return;
        }
        double qtde = falta;
        if (!DialogInputFloat(QStringLiteral("Registrar Entrega"), QStringLiteral("Quantidade"), qtde, falta, 2)) return;
        if (!(qtde > 0)) {
            DialogError(QStringLiteral("É necessário informar quantidade maior que zero!"));
            return;
        }
        if (qtde > falta) {
            DialogError(QStringLiteral("A quantidade não pode ser superior ao que falta ser entregue!"));
            return;
        }
        Manager->ExecuteSQL(QStringLiteral("UPDATE PRODUTOCOMPRAITEM SET PCI_QTDEENTREGUE = PCI_QTDEENTREGUE + ") +
                            CompraSqlNumber(qtde) + QStringLiteral(" WHERE PCI_UUID = ") + DBQuotedStr(chave));
        DataObject()->RefreshRow();
        DialogInfo(QStringLiteral("Entrega registrada com sucesso!"));
    });
}

void TCaseConsultaProdutoCompraEntrega::EntregaTudo()
{
    traced([&] {
        if (!CompraAtiva(*this) || GetKeyValue().isEmpty()) {
            DialogError(QStringLiteral("Nenhum item selecionado para entregar!"));
            return;
        }
        if (!DialogQuestion(QStringLiteral("Deseje baixar a entrega de todos os itens na tela?"))) return;
        platform::data::TDataSet* rows = DataObject()->ReadDataset();
        int contados = 0;
        {
            // every item of the list or none
            TCaseTransaction transacao(Manager);
            rows->DisableControls();
            struct Enable {
                platform::data::TDataSet* r;
                ~Enable() { r->EnableControls(); }
            } enable{rows};
            const platform::data::TBookmark marca = rows->GetBookmark();
            rows->First();
            while (!rows->Eof()) {
                if (GetValueFloat(QStringLiteral("FALTAENTREGAR")) > 0) {
                    ++contados;
                    Manager->ExecuteSQL(QStringLiteral("UPDATE PRODUTOCOMPRAITEM SET PCI_QTDEENTREGUE = PCI_QTDE WHERE "
                                                       "PCI_UUID = ") +
                                        DBQuotedStr(GetKeyValue()));
                }
                rows->Next();
            }
            transacao.Commit();
            rows->GotoBookmark(marca);
        }
        DataObject()->RefreshRow();
        if (contados > 0)
            DialogInfo(QStringLiteral("Entrega registrada com sucesso, foram registradas as entregas de ") +
                       QString::number(contados) + QStringLiteral(" produto(s)!"));
        else
            DialogError(QStringLiteral("Não há nenhum item pendente de entrega!"));
    });
}

void TCaseConsultaProdutoCompraEntrega::Estorna()
{
    traced([&] {
        const QString chave = CompraAtiva(*this) ? GetKeyValue() : QString();
        if (chave.isEmpty()) {
            DialogError(QStringLiteral("Nenhum item selecionado para estornar!"));
            return;
        }
        if (Ajustes().GetConfigValueBool(QStringLiteral("cfgProdutoCompraEntregaAuto"))) {
            DialogError(QStringLiteral("O sistema está configurado para fazer a entrega automática das compras. Nesta "
                                       "situação ele não permite estornar entregas.") +
                        QStringLiteral("\r\n") + Ajustes().GetConfigIdent(QStringLiteral("cfgProdutoCompraEntregaAuto")));
            return;
        }
        if (GetValueFloat(QStringLiteral("FALTAENTREGAR")) == GetValueFloat(QStringLiteral("PCI_QTDE"))) {
            DialogError(QStringLiteral("Este item ainda não foi entregue, não é necessário estornar!"));
            return;
        }
        if (!DialogQuestion(QStringLiteral("Deseja cancelar a entrega do item selecionado?"))) return;
        Manager->ExecuteSQL(QStringLiteral("UPDATE PRODUTOCOMPRAITEM SET PCI_QTDEENTREGUE = 0 WHERE PCI_UUID = ") +
                            DBQuotedStr(chave));
        DataObject()->RefreshRow();
        DialogInfo(QStringLiteral("Estorno registrado com sucesso!"));
    });
}

// ---------------------------------------------------------------------------------------------
// Purchase history

TCaseConsultaProdutoCompraHistorico::TCaseConsultaProdutoCompraHistorico(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("consultaprodutocomprahistorico.xml");
}

void TCaseConsultaProdutoCompraHistorico::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
        if (code != TCaseEventCode::cevReport || phase != cepBefore || name != QLatin1String("RELDANFE")) return;
        traced([&] {
            TCaseProdutoCompra& compra = CaseProdutoCompra();
            compra.Start();
            compra.OpenDataset(QStringLiteral("WHERE PRODUTOCOMPRA.PCO_UUID = ") +
                               DBQuotedStr(CompraAtiva(*this) ? GetValueStr(QStringLiteral("PCO_UUID")) : QString()));
            compra.ImprimirDanfe();
        });
    };
    TCaseForm::Start();
}

// ---------------------------------------------------------------------------------------------

TCaseProdutoCompra& CaseProdutoCompra()
{
    static TCaseProdutoCompra instance;
    instance.ModuleInstance = 1;
    return instance;
}

TCaseProdutoCompraItem& CaseProdutoCompraItem()
{
    static TCaseProdutoCompraItem instance;
    instance.ModuleInstance = 1;
    return instance;
}

TCaseConsultaProdutoCompraEntrega& CaseConsultaProdutoCompraEntrega()
{
    static TCaseConsultaProdutoCompraEntrega instance;
    instance.ModuleInstance = 1;
    return instance;
}

TCaseConsultaProdutoCompraHistorico& CaseConsultaProdutoCompraHistorico()
{
    static TCaseConsultaProdutoCompraHistorico instance;
    instance.ModuleInstance = 1;
    return instance;
}

} // namespace ordavo
