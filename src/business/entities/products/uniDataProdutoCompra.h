#pragma once
// Purchases and quotations: the case of table PRODUTOCOMPRA ("produtocompra.xml") with its items
// (PRODUTOCOMPRAITEM, "produtocompraitem.xml", the sub-record "ITENS"), the delivery query
// ("consultaprodutocompraentrega.xml") and the purchase history query
// ("consultaprodutocomprahistorico.xml").
//
// The item arithmetic keeps PCI_UNITARIO = PCI_VALOR - PCI_DESCONTO + PCI_ACRESCIMO and
// PCI_TOTAL = PCI_UNITARIO x PCI_QTDE; packs and units are kept in step with the product's
// PRO_EST_LOTE (1 when 0); the purchase's totals are the sums of its saved items. The purchase's
// discount and surcharge are spread over its items as the same fraction of each unit value. The
// database turns what was delivered of a finished purchase into stock movements.
//
// The printouts (uniDataProdutoCompraImprime.cpp): the purchase or quotation on a page or on the
// receipt printer, and the supplier's DANFE of an imported purchase.
//
// Each class has one global instance; lookup and sub-record cases are owned by their entity.
// User-interface thread only.
#include "case/libCaseForm.h"
#include "platform/base/Currency.h"

#include <functional>

#include <memory>

namespace ordavo {

class TCaseEmpresa;
class TCaseFormaPaga;
class TCaseFuncionario;
class TCasePessoa;
class TCaseProduto;
class TCaseProdutoCompraItem;

// What the purchase module asks of modules outside it; each hook has a working default.
struct TProdutoCompraServices {
    // The cash-book entries of a link key ("{PRODUTOCOMPRA}" + key); default: the module message.
    std::function<void(const QString& idExterno)> VerCaixa;
    // The document of a template for the purchase (case, description, key); default: the module
    // message.
    std::function<void(TCaseForm& caso, const QString& descricao, const QString& chave)> Documento;
    // Prints an NF-e XML as its DANFE (xml, trade name on the header); default: the NF-e library's
    // DANFE in the report preview.
    std::function<void(const QString& xml, bool fantasia)> ImprimeDanfe;
};
void SetProdutoCompraServices(const TProdutoCompraServices& services);
void ResetProdutoCompraServices();
const TProdutoCompraServices& ProdutoCompraServices();

class TCaseProdutoCompra : public TCaseForm {
public:
    explicit TCaseProdutoCompra(TCaseManager* manager = nullptr);
    ~TCaseProdutoCompra() override;
    void Start() override;

    std::unique_ptr<TCaseEmpresa> CaseEmpresaLookup;
    std::unique_ptr<TCasePessoa> CasePessoaLookup;
    std::unique_ptr<TCaseFuncionario> CaseFuncionarioLookup;
    std::unique_ptr<TCaseFormaPaga> CaseFormaPagaLookup;
    std::unique_ptr<TCaseProdutoCompraItem> CaseItens;
    // A product case (not owned) narrowed to the products of the purchase left current when the
    // purchase list closes; set by the product list's purchase action.
    TCaseForm* CaseProdutoFiltro = nullptr;

    // The current purchase's cash-book entries.
    void VerCaixa();
    // Spreads the discount and the surcharge of the record being edited over its saved items.
    void AjustaValorItem();
    // PCO_TOTAL of the record being edited.
    void AjustaTotal();

    // ---- printouts (uniDataProdutoCompraImprime.cpp)
    // The title of a purchase of `status` (the configured title, else "COMPRA/COTAÇÃO").
    static QString TituloCompra(const QString& status);
    // "NÚMERO " + the number in seven digits; empty for no number.
    static QString LinhaNumero(const QString& numero);
    void ImprimirCompra();
    void ImprimirDanfe();
    void ImprimirEtiquetasProduto();
    void ImprimirEtiquetasUnidade();

private:
    void TrataEventoCompra(const QString& name, TCaseEventCode code, int phase);
    // Steps 2 to 4 of the spreading for one column; true when the items were rewritten.
    bool EspalhaValor(const QString& campoCompra, const QString& campoItem);
    // The current purchase's key; empty (with the message) when none is selected.
    QString CompraSelecionada();
    TCaseManager* FManager;
};

class TCaseProdutoCompraItem : public TCaseForm {
public:
    explicit TCaseProdutoCompraItem(TCaseManager* manager = nullptr);
    ~TCaseProdutoCompraItem() override;
    void Start() override;

    std::unique_ptr<TCaseProduto> CaseProdutoLookup;

    void Calculos();
    double GetProdutoQtdeLote();
    void LoteToUnidade();
    void UnidadeToLote();
    void CalcularMedida();
    void CalcularMoeda(bool lote);
    // The master purchase's totals from its saved items (the master is left in edit).
    void AjustaValorTotal();
    // The same on the purchase `compra` of `caso` (a purchase case in edit), for the screens that
    // add items without the sub-record.
    static void AjustaValorTotal(TCaseForm& caso, const QString& compra);

private:
    void TrataEventoItem(const QString& name, TCaseEventCode code, int phase);
    TCaseManager* FManager;
};

class TCaseConsultaProdutoCompraEntrega : public TCaseForm {
public:
    explicit TCaseConsultaProdutoCompraEntrega(TCaseManager* manager = nullptr);
    void Start() override;

    void EntregaItem();
    void EntregaTudo();
    void Estorna();

private:
    TCaseManager* FManager;
};

class TCaseConsultaProdutoCompraHistorico : public TCaseForm {
public:
    explicit TCaseConsultaProdutoCompraHistorico(TCaseManager* manager = nullptr);
    void Start() override;

private:
    TCaseManager* FManager;
};

TCaseProdutoCompra& CaseProdutoCompra();
TCaseProdutoCompraItem& CaseProdutoCompraItem();
TCaseConsultaProdutoCompraEntrega& CaseConsultaProdutoCompraEntrega();
TCaseConsultaProdutoCompraHistorico& CaseConsultaProdutoCompraHistorico();

// A number as SQL text: its shortest decimal form with "." as separator.
QString CompraSqlNumber(double value);
// Products and quotients of amounts at four decimals, rounded once to four decimals with halves
// to the even neighbour (the purchase arithmetic's rule). A zero divisor raises.
platform::Currency CompraMulEven(platform::Currency a, platform::Currency b);
platform::Currency CompraDivEven(platform::Currency a, platform::Currency b);

} // namespace ordavo
