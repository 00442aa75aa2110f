#pragma once
// The products and services: the case of table PRODUTO (screen definition "produto.xml") with the
// price arithmetic (cost, five price tables with their profits and the markup pair), the tax
// fields enabled by the tax situation, the NCM check, the CEST picker, the CFOP defaults, the save
// checks of the tax-reform fields, the duplicate-code check, the cost cascade, the protection of
// the tip product and the field buttons of the edit screen (uniDataProduto.cpp); the sale check
// and the product finder that every selling screen uses (uniDataProdutoVenda.cpp); the list
// actions (uniDataProdutoAcoes.cpp); the queries window, the quick stock adjustment and the GTIN
// capture (uniDataProdutoConsultas.cpp).
//
// CaseProduto() is the global product case; other cases create their own TCaseProduto for their
// look-ups, and every rule holds for those objects too. User-interface thread only.
#include "case/libCaseForm.h"
#include "platform/base/Currency.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace ordavo {

class TCaseEmpresa;
class TCaseField;
class TCaseProdutoEmpresa;
class TCaseProdutoGTIN;

// The finder's answer (TCaseProduto::LocalizaProduto), cleared at the start of every search.
struct TLocalizaProduto {
    QString ProdutoUUID;   // product found; empty when none
    QString GTINUUID;      // barcode row used; empty when none
    QString Codigo;        // the code searched, or the product code read from a scale label
    double Quantidade = 0; // quantity to put on the document
    platform::Currency Valor; // unit price to use
    QString Mensagem;      // for the operator; "X" = the operator cancelled a choice
    QString TipoBalanca;   // PRO_REG_BALANCA of the product found
    bool NaoEncontrado = false;
};

// The registry's answer to a GTIN look-up.
struct TGTINConsulta {
    QString DataHora, Status, Motivo, TipoGTIN, Descricao, NCM, CEST;
};

// What the product case asks of modules outside it. Each hook has a working default.
struct TProdutoServices {
    // The case of another module that an action or a query opens by name ("HISTORICO", "SERIAL",
    // "COMPRAHISTORICO"); none while that module is not built (the action then says so).
    // Default: the purchase history for "COMPRAHISTORICO", none for the others.
    std::function<TCaseForm*(const QString& modulo)> ModuleCase;
    // Whether the logged user is blocked for a permission key, optionally asking for a code.
    // Default: the settings' hook.
    std::function<bool(const QString& key, bool offerLogin)> BlockedModule;
    // The GTIN registry look-up of a term for the logged company; raises with the failure text.
    // Default: the registry client over the company's certificate.
    std::function<TGTINConsulta(const QString& gtin)> ConsultaGTIN;
};
void SetProdutoServices(const TProdutoServices& services);
void ResetProdutoServices();
const TProdutoServices& ProdutoServices();

class TCaseProduto : public TCaseForm {
public:
    // The case over `manager`; none: the data module's database manager.
    explicit TCaseProduto(TCaseManager* manager = nullptr);
    ~TCaseProduto() override;

    void Start() override;

    int TabelaPadrao = 1;
    bool ValidandoNCM = false;
    std::unique_ptr<TCaseEmpresa> CaseEmpresaLookup;
    std::unique_ptr<TCaseProdutoGTIN> CaseGTIN;
    std::unique_ptr<TCaseProdutoEmpresa> CaseEmpresaDados;

    // ---- prices and taxes (uniDataProduto.cpp)
    void SetTabelaPadrao(int n);
    // The price of table n (1..5, else 1) of the current row / of a product read from the table.
    platform::Currency GetPrecoTabela(int n);
    platform::Currency GetPrecoTabela(const QString& produto, int n);
    void SetPrecos();
    void SetLucros(bool keepMarkup);
    bool IsRegimeSimples();
    void SetActiveFieldsImposto();
    void AjustaControleImposto(const QString& field, bool enabled);
    void ValidarNCM(bool batch);
    void ValidaNCMTodos();
    bool CodigoEstaDuplicado(bool afterSave);
    // The code button: the next free numeric code of up to 6 digits.
    QString ProximoCodigo();

    // ---- sale rules and finder (uniDataProdutoVenda.cpp)
    bool AplicarNegocioAutorizado(const QString& status);
    bool NegocioAutorizado(const QString& produto, const QString& empresa, const QString& operacao, double quantidade,
                           QString& mensagem);
    double AjustarEmbalagem(const QString& produto, double quantidade);
    void AjustarEmbalagem(const QString& produto, TCaseField* campo);
    void LocalizaProdutoCodigo(const QString& codigo);
    void LocalizaProduto(const QString& texto, int tabela, TLocalizaProduto& resultado);
    double GetPesoBalanca(bool force, const QString& produto);
    void CriaGorjeta();
    void CriaRecargaCelular();
    void GetUUIDGorjeta(QString& chave);

    // ---- list actions (uniDataProdutoAcoes.cpp)
    void AcaoDuplicado();
    void AcaoAcerto();
    void AcaoLote();
    void AcaoPromo();
    void Reajustar();
    void AcaoTerminalGertecTC();
    void AcaoImportaEstoque();
    void AcaoRecontaEstoque();
    // The purchase list as a picker: closing it on a purchase narrows this list to its products.
    void AcaoCompra();
    // The raw materials of a manufactured product, then its cost from them.
    void AcaoComposicao();
    // The production entries (of this product when it is manufactured).
    void AcaoProduzir();

    // ---- queries and edit-screen tools (uniDataProdutoConsultas.cpp)
    void AcaoConsultas();
    void ConsultaEstoqueCategoria();
    void ApuraPeriodo();
    void AcaoConsultaVendasMes();
    void AcaoProdutosSemVendas();
    void AcaoTotalEstoque();
    void AcertarEstoqueRapido();
    void CapturaGtinSefaz(const QString& codigo);

private:
    void TrataEventoProduto(TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj);
    void Action(const QString& name);
    void CfopDefaults();
    void SaveChecks();
    void GuardaGorjeta();
    void FieldButton(const QString& name);
    void ControlEnter(const QString& name);
    void ControlExit(const QString& name);
    void CestPicker();
    void FillComboLists();
    void CriaInterno(const QString& id, const QString& codigo, const QString& descricao, const QString& aviso);
    // Opens the list screen of another module's case, when that module is built.
    void OpenModule(const QString& modulo);

    TCaseManager* FManager;
};

// The GTIN registry client: one query of a GTIN for the logged company, with its certificate,
// over HTTPS with the server verified ("internet.ini": section "gtin", keys "url" and "cabundle";
// proxy and time-out as the other web services). Raises with the failure text.
TGTINConsulta ConsultaGTINRegistro(const QString& gtin);
// Reads the registry's answer (bounded in size, no document type declaration); raises when it is
// not an answer.
TGTINConsulta LerRespostaGTIN(const QByteArray& xml);

// The global product case (created on first use, lives for the whole run).
TCaseProduto& CaseProduto();

} // namespace ordavo
