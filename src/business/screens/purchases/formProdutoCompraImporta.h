#pragma once
// The purchase import screen ("Importar Compra"): a supplier's NF-e XML becomes a purchase. On
// showing it loads the note through the NF-e reader, says what the note is and whether its issuer
// is registered, and builds the import list: one row per distinct product of the note, matched
// against the product register (barcode tables, supplier code, description), with the supplier's
// packages turned into the buyer's units, the chosen taxes and expenses folded into a per-unit
// add-on, the per-unit ST values the products keep, and the rest of the note's total spread over
// the rows by their totals. The user corrects a row (TFormImportaCompraProduto) or drops it, then
// imports: supplier, products, barcode links, the purchase and its items are written in one
// transaction, so that a failure leaves nothing half-imported.
//
// Amounts are platform::Currency at four decimals; every quotient rounds halves to even. A note
// whose arithmetic would divide by zero (an item of quantity 0, a row without quantity, a list
// without total while a difference remains) is refused with a message.
//
// User-interface thread only.
#include "business/screens/dialogs/uniForms.h"
#include "core/libDB.h"
#include "platform/base/Currency.h"
#include "ui/libForms.h"

#include <QString>
#include <functional>
#include <memory>

namespace doda {
class TDODaNFe;
class TDetCollectionItem;
class TNFe;
} // namespace doda

namespace platform::data {
class TSQLQuery;
}

namespace ordavo {

class TCaseManager;
class TDBGrid;

class TfrProdutoCompraImporta : public TOvForm {
public:
    // Works through `manager` (none: the data module's).
    explicit TfrProdutoCompraImporta(TCaseManager* manager = nullptr);
    ~TfrProdutoCompraImporta() override;

    QString XMLFileName;
    TImportaCompraOpcoes Opcoes;
    bool FornecedorExiste = false;
    QString FormaPagaUUID;
    // "Importar apenas fornecedor e produtos" (the box's state while the screen is shown).
    bool ImportaSoCadastro = false;
    TOvMemoryDataset ListaImporta;
    // The note summary shown in lbDados.
    QString Dados;
    // Asks the payment form (filter: normal and courtesy forms); empty when none was chosen.
    // Default: the payment-form choice dialog.
    std::function<QString()> EscolheFormaPaga;

    // Loads XMLFileName and builds the list (steps of the showing); false with the message shown.
    bool Carregar();
    // Builds the window, loads and shows it modally; mrOk after an import, mrCancel otherwise
    // (also after importing only supplier and products).
    int Execute();

    // The package quantity of a commercial unit.
    double GetQtdeLote(const QString& unidade) const;
    // On the list's current row (in edit).
    void ListaLoteToUnidade();
    void ListaTotal();
    void ListaAtualizaICMS();

    // The buttons.
    void btAlteraClick();
    void btExcluiClick();
    void btImportarClick();

    bool ImportaVerificaSeExiste();
    bool SelecionaFormaPaga();
    // The chosen payment form is a courtesy form.
    bool FormaEhCortesia() const;
    // The note's instalments as payables (asked after the purchase is written).
    void ImportaPagamento();
    // Writes everything in one transaction; raises with the database's message (nothing written).
    void Importar();
    // The key of the purchase written by the last import.
    QString CompraUUID;

    doda::TDODaNFe& NFe() { return *FNFe; }

private:
    void CriaLista();
    const doda::TNFe& Nota() const;
    QString XMLGetCodigo(const doda::TDetCollectionItem& item) const;
    QString XMLGetNome(const doda::TDetCollectionItem& item) const;
    platform::Currency XMLGetAcrescimos(const doda::TDetCollectionItem& item) const;
    bool XMLFindProduto(const QString& codigo, const QString& nome);
    bool ListaDuplicado(const QString& codigo, const QString& nome);
    void ListaCapturaProduto(const doda::TDetCollectionItem& item, const QString& codigo, const QString& nome);
    void ListaAdiciona(const doda::TDetCollectionItem& item);
    void ListaDiferenca();
    QString NovaChave(const QString& tabela, const QString& campo);
    void ImportaFornecedor();
    void ImportaProdutos();
    void ImportaCompra();

    TCaseManager* FManager;
    std::unique_ptr<doda::TDODaNFe> FNFe;
    // The product found by the last XMLFindProduto: key, package, stock and the three ST values.
    struct TProdutoEncontrado {
        QString Chave;
        double Lote = 0, Estoque = 0;
        platform::Currency Substituto, BaseRetido, ValorRetido;
    } FProduto;
    std::unique_ptr<platform::data::TSQLQuery> FBuscaGTIN, FBuscaFornecedor, FBuscaDescricao;
    TDBGrid* FGrade = nullptr;
};

// The purchase list's "AIMPORTAXML": the XML dialog (file proposed: `arquivo`), then the import
// screen. True when a purchase was imported.
bool ImportarCompraXML(const QString& arquivo);

} // namespace ordavo
