#pragma once
// The sales: the case of table VENDA (screen definition "venda.xml"), one row for a finished sale,
// a quote, an open comanda, a reservation, a consignment or a cancelled sale (VEN_STATUS), with its
// sub-records (items, payments, costs, weights, pictures), the saving rules of the edit screen, the
// field reactions, the employee restriction of the lists, and the money operations that keep the
// totals in step with the items and the payment rows.
//
// Money that is added up or compared is platform::Currency. CaseVenda() is the global instance; background services
// create their own. User-interface thread only.
#include "case/libCaseForm.h"
#include "platform/base/Currency.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

namespace ordavo {

class TCaseEmpresa;
class TCaseFuncionario;
class TCasePessoa;
class TCaseVenda;
class TCaseVendaCusto;
class TCaseVendaForma;
class TCaseVendaImagem;
class TCaseVendaItem;
class TCaseVendaPeso;
struct TLocalizaProduto;

// What the sale asks of modules built later. Each hook has a working default.
struct TVendaServices {
    // Whether the logged user is blocked for a permission key (optionally asking a code).
    // Default: the settings' hook.
    std::function<bool(const QString& key, bool offerLogin)> BlockedModule;
    // FUN_UUID of the logged user. Default: the people module's hook.
    std::function<QString()> LoggedEmployeeKey;
    // Prints everything of a sale after it was saved. Default: TCaseVenda::ImprimeTudo.
    std::function<void(TCaseVenda& venda)> ImprimeTudo;
    // The payment-form choice of the sale. Default: the payment-form picker.
    std::function<QString()> SelecionaForma;
    // The amount of a payment read from the self-checkout keypad (title, amount due) or from the
    // currency conversion dialog (amount due); false when cancelled. Defaults: not available
    // (false after saying so).
    std::function<bool(const QString& titulo, double devido, double& valor)> TecladoNumerico;
    std::function<bool(double devido, double& valor)> CalculaMoeda;
    // Opens the cash drawer (automatic opening unless `force`). Default: the drawer of "gaveta.ini".
    std::function<void(bool force)> AcionarGaveta;
    // Whether NFC-e is in use at the point of sale. Default: false (the fiscal module comes later).
    std::function<bool()> NFCeEmUso;
    // The text prompt of the customer's CPF or CNPJ (caption, prompt); false when cancelled.
    // Default: the dialog library's text prompt.
    std::function<bool(const QString& caption, const QString& prompt, QString& value)> PedeTexto;
    // The point of sale's customer and employee actions on a new comanda. Defaults: nothing
    // (the point-of-sale screen comes later).
    std::function<void(TCaseVenda& venda)> ClienteAbreComanda;
    std::function<void(TCaseVenda& venda)> FuncionarioAbreComanda;
    // Seconds a finish waits for another station's lock before taking it over. Default: 15.
    int EsperaSemaforo = 0;
};
void SetVendaServices(const TVendaServices& services);
void ResetVendaServices();
const TVendaServices& VendaServices();

// The refusal of a payment row whose form needs a card or Pix transaction.
extern const QString kVendaPagamentoDigitalIndisponivel;

class TCaseVenda : public TCaseForm {
public:
    explicit TCaseVenda(TCaseManager* manager = nullptr);
    ~TCaseVenda() override;
    void Start() override;

    bool NaoImprimir = false;
    std::unique_ptr<TCaseEmpresa> Empresa;
    std::unique_ptr<TCasePessoa> Pessoa;
    std::unique_ptr<TCaseFuncionario> Funcionario;
    std::unique_ptr<TCaseVendaItem> VendaItem;
    std::unique_ptr<TCaseVendaForma> VendaForma;
    std::unique_ptr<TCaseVendaCusto> VendaCusto;
    std::unique_ptr<TCaseVendaPeso> VendaPeso;
    std::unique_ptr<TCaseVendaImagem> VendaImagem;

    // ---- record (uniDataVenda.cpp)
    bool UpdateCodigoCidade();
    bool UpdateCodigoPais();
    void AjustaFiltrosFuncionarios();
    QString GetEnderecoCompleto();
    bool VendaAlterada();
    bool VendaParaConsumidor();
    bool TemPagamentoDigital();

    // ---- one user action, one transaction (uniDataVendaTotais.cpp)
    // Runs `acao` in one transaction of the sale's manager (or inside the one already running):
    // committed when it returns, undone when it raises. After an undo the sale's edit and its
    // items' edit are cancelled and the sale on screen is read again; the error goes on to the
    // caller. Dialogs belong before the action, never inside it.
    void Acao(const std::function<void()>& acao);

    // ---- totals and payments (uniDataVendaTotais.cpp)
    // Sets the totals columns of the sale in edit (from the item sums with `recalcula`); no post.
    void AjustaTotal(bool recalcula);
    // The sale in edit, AjustaTotal with the item sums, posted (re-read first with `refresh`).
    // A failure is reported and swallowed; GravaTotal raises it instead (for actions).
    void AplicaTotal(bool refresh);
    void GravaTotal(bool refresh);
    // The items' unit discount and increase follow VEN_DESCONTO and VEN_ACRESCIMO.
    void AjustaValorItem();
    // Spreads the current sale's discount and increase over its items and posts the new totals,
    // all in one transaction: a failure leaves items and sale as they were.
    void AplicaDescontoAcrescimo();
    void AplicaGorjeta(bool adiciona);
    // The sale's promotions in the database (re-read with `refresh`). A failure is reported and
    // swallowed; GravaPromocao raises it instead (for actions).
    void AplicaPromocao(bool refresh);
    void GravaPromocao(bool refresh);
    platform::Currency ValorPago();
    platform::Currency FaltaPagar();
    void AdicionarPagamento(const QString& forma, bool moeda, bool teclado);
    bool PagamentoBloqueado(bool vendaInteira);

    // ---- printing (uniDataVendaImprime.cpp, uniDataVendaProducao.cpp, uniDataVendaCorte.cpp)
    // The sale document of the current sale, on the receipt printer or as a page report. `automatico`:
    // the station's "imprime_venda" decision applies; `semPerguntar`: no question at all;
    // `segundaVia`: the receipt's second copy from the datasets of the first; `arquivo`: written to
    // that file instead of printed (receipt in the visual style, page report as PDF).
    void ImprimirVenda(bool automatico, bool semPerguntar, bool segundaVia, const QString& arquivo);
    // Everything due after a sale is finished: the document, payment documents, labels, production
    // order and kitchen order, each under its station decision.
    void ImprimeTudo();
    // The kitchen order of all fabricated items of the current sale (food service only).
    void ImprimeCozinha();
    // The kitchen order of one item (`item` = VEI_UUID), of one group (`grupo` = VEI_AGRUPA) or, both
    // empty, of all fabricated items, spread over the kitchen printers by sector or all on printer 1.
    // An item is marked VEI_IMPRESSOCOZINHA = 1 only after a printer took its job.
    void ImprimeCozinhaInterno(const QString& item, const QString& grupo, bool todosImpressora1, bool automatico);
    // The production order of the fabricated items by sector (food service only).
    void ImprimeOrdemProd(bool automatico);
    // The production labels of the fabricated or measured items (food service, glass shops).
    void ImprimeEtiqueta(bool automatico);
    // Writes the measured items of the current sale to a cutting-optimiser project file (".ASC")
    // that the user chooses.
    void OptyWay();

    // ---- fiscal note of a sale (uniDataVendaNFe.cpp)
    // The note of the current sale (model 55 or 65; `pergunta` asks first; `offline`: NFC-e in
    // offline contingency); true when a note was made. A sale that has notes shows them instead.
    bool GeraNFe(int modelo, bool pergunta, bool offline);
    // One NF-e for all sales of the current list (one customer, none with a note).
    void GeraNFeVendas();
    // The global NF-e case on the notes of the current sale; false when it has none.
    bool AbreNFeVinculadas();

    // ---- the last finished sale of the till shift (uniDataVendaUltima.cpp)
    // Deletes it with its items, payments and the rest, in one transaction, after a question;
    // refused for a sale with an authorised note or a card or Pix payment.
    void AcaoCancelarUltimaVenda();
    void AcaoImprimirUltimaVenda();
    // The report of the open comandas of the current list, per comanda or per employee.
    void ImprimeComandasAbertas(bool porFuncionario);

    // ---- comandas (uniDataVendaComanda.cpp)
    // Loads the open comanda with that number, or creates it under the stations' shared lock;
    // opens its items, payments, weights. `registro` (the till log line of the opening) is
    // written in the same transaction as the comanda.
    void OpenComanda(int numero, const std::function<void()>& registro = {});
    // The state ("itemLiberada", "itemOutroUsuario", "itemAlterada", "itemNaoEncontrada",
    // "itemBloqueada") and, unless free, the message for the user. 0: the comanda on screen.
    void PodeAlterarComanda(int numero, QString& mensagem, QString& estado);
    // The open comandas whose customer, employee or observation contains the text, or whose
    // number it is. The text reaches the database as a bound parameter.
    void OpenComandasAbertas(const QString& texto);
    // The comanda on screen becomes a sale or a quote under the stations' shared lock.
    // `registro` (the till log line of the closing) is written in the same transaction.
    void FinishComanda(bool orcamento, const std::function<void()>& registro = {});
    void AutoCloseComanda();
    void BuscaProdutoComanda(const QString& codigo, int numero, TLocalizaProduto& resultado);
    void PedeCpfCliente(bool abrindo);
    // The default tip of a new comanda with that number (cfgPDVGorjeta...).
    static platform::Currency GorjetaPadrao(int numero);

private:
    // The actions and reports of the sale screens (uniDataVendaAcoes.cpp).
    void AcaoVenda(const QString& nome);
    void TrataEvento(const QString& name, TCaseEventCode code, int phase);
    void SaveRules();
    void FieldButton(const QString& name);
    void ControlExit(const QString& name);
    void CheckStatus();
    TCaseManager* FManager;
};

TCaseVenda& CaseVenda();

} // namespace ordavo
