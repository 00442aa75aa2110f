#pragma once
// The counter window ("PDV"): one comanda at a time (an open sale of status itemComanda held in
// the global sale case), the item grid, the photo of the current item with the code box, the
// footer with the comanda summary and the total, and a touch panel of action, category and
// product buttons. Every change passes the gate (AcaoAutorizada: the till shift of the logged
// employee, its block, and the comanda's own checks) and is written to the till log.
//
// The actions form one table (TPDVAcao): name, caption, default shortcut, colour, icon, panel
// group and gate level; the same name serves the touch button, the keyboard shortcut
// ("atalhospdv.ini") and the dispatcher AcaoExecuta. Station settings live in "pdv.ini".
//
// One instance lives from the start of the program to its end (frPDV()). User-interface thread
// only; the internet line of the footer is refreshed in the background and read from a cache.
#include "platform/base/Currency.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QScrollArea;
class QTimer;

namespace ordavo {

class TCaseForm;
class TDBGrid;
class TOvPopGrid;
struct TPDVInternet;

// One function of the counter window.
struct TPDVAcao {
    int Autorizacao = 0; // 0: shift and comanda; 1: shift only; 2: no gate
    QString Titulo;      // "\r\n" breaks the caption
    int Cor = 0;         // TOvThemeColor
    QString Atalho;      // default shortcut
    QString Nome;
    int Grupo = 0;       // 0 shared cell; 1 main and functions; 2 functions; 3 main; 4 functions only
    int Icone = 0;
    QString Permissao;   // empty: none
};

// A product's option line "name|price|code|quantity" as offered at the counter.
struct TPDVOpcao {
    QString Exibicao;
    QString Nome;
    platform::Currency Preco;
    QString Codigo;
    double Qtde = 1;
    bool Escolhida = false;
};
// The options of a PRO_REG_OPCAO text (at most 200; blank text: none).
std::vector<TPDVOpcao> PDVOpcoes(const QString& texto);
// The chosen options' note ("A, B") and extra amount.
void PDVOpcoesEscolhidas(std::vector<TPDVOpcao>& opcoes, const QStringList& marcadas, QString& obs,
                         platform::Currency& extra);

// Icon size of a touch button of that height.
int PDVTamanhoIcone(int altura);
// A category or product caption wrapped for a button with a picture.
QString PDVQuebraTexto(const QString& texto);

// What the counter window asks of modules that are not part of it. Every hook has a default;
// the defaults of functions that are not available yet say so.
struct TPDVTelaServices {
    // Whether the station issues NF-e or NFC-e at the point of sale. Defaults: no.
    std::function<bool()> NFeEmUso;
    std::function<bool()> NFCeEmUso;
    // Whether the machine reaches the host; runs on a worker thread, so it touches no program
    // object. Default: one probe of the host with a 2-second time-out.
    std::function<bool(const QString& host)> InternetProbe;
    // The back-office main window, modal. Default: not available.
    std::function<void()> Retaguarda;
    // The seam of every function not available yet (its name). Default: an error dialog saying so.
    std::function<void(const QString& funcao)> Indisponivel;
};
void SetPDVTelaServices(const TPDVTelaServices& services);
void ResetPDVTelaServices();
const TPDVTelaServices& PDVTelaServices();

// The message of a counter function that is not available yet.
QString PDVTextoIndisponivel(const QString& funcao);

class TfrPDV : public QWidget {
    Q_OBJECT
public:
    explicit TfrPDV(QWidget* parent = nullptr);
    ~TfrPDV() override;

    // ---- components
    QWidget* pnTitle = nullptr;
    QFrame* pnTopoExterno = nullptr;
    QFrame* shForma1 = nullptr;
    QFrame* shForma2 = nullptr;
    QLabel* pnTopoInterno = nullptr;
    QFrame* pnRodapeExterno = nullptr;
    QFrame* pnTotal = nullptr;
    QLabel* lbTotalTitle = nullptr;
    QLabel* lbTotalValue = nullptr;
    QFrame* pnStatus = nullptr;
    QLabel* lbDetalhesComanda = nullptr;
    QFrame* shForma3 = nullptr;
    QFrame* shForma4 = nullptr;
    QFrame* shForma5 = nullptr;
    QFrame* pnRodapeEsq3 = nullptr;
    QFrame* pnDados = nullptr;
    TDBGrid* grLista = nullptr;
    QFrame* pnProduto = nullptr;
    QLabel* imFotoProduto = nullptr;
    QLabel* lbCodigo = nullptr;
    QLineEdit* edCodigo = nullptr;
    QFrame* pnAcao = nullptr;
    QScrollArea* sbBotoes = nullptr;
    QWidget* sbBotoesArea = nullptr;
    QLabel* imLogo = nullptr;
    QMenu* PopMais = nullptr;
    QTimer* tmBotao = nullptr;

    // ---- state
    std::vector<std::unique_ptr<TPDVAcao>> Acoes;
    static constexpr int MaxBotoes = 1000;
    std::vector<QPointer<QWidget>> Botoes;
    QString BotaoPendente;
    int ComandaPadrao = 0;
    bool Inicializado = false;
    QString Estado = QStringLiteral("itemLivre");
    QString MonitoraInternet;
    int ColunasBotoes = 1;

    // Touch-button height, width and font size of the process.
    static int AlturaBotao;
    static int LarguraBotao;
    static int FonteBotao;

    // ---- the window
    bool AcaoAutorizada(bool comanda, int numero = 0);
    void AbreComanda(int numero, bool checa);
    void AtualizaPanels();
    void AjustaInterface();
    void InicializaPDV(bool force);
    static void SetControlColor(QWidget* control, int modo, bool negrito, int tamanho);
    void AjustaGrid();
    void CorrigeWidthZero();

    // ---- actions
    void AcaoInicia();
    void AcaoFinaliza();
    TPDVAcao* AcaoFind(const QString& nome) const;
    void AcaoExecuta(const QString& nome);
    void AcaoRetaguarda();
    void AcaoAjustar();
    void AcaoAlteraProduto();
    void AcaoAlteraComanda();
    void AcaoAbreComanda();
    void AcaoCliente();
    void AcaoFuncionario();
    void AcaoPreco();
    void AcaoFinanceiro();
    void AcaoGaveta();
    void AcaoGerenciaComandas();
    void AcaoNFe();
    void AcaoAbrePDV();
    void AcaoBloqueio();
    void AcaoEntregas();
    void AcaoTEF();
    void AcaoSair();
    void AcaoImprimir();
    // comandas and sales (formPDVOperacoes.cpp)
    void AcaoKit();
    void AcaoAgrupar();
    void AcaoTransferir();
    void AcaoPuxaOrcamento();
    void AcaoCancelar();
    void AcaoFechaVenda();

    // ---- code entry, item adding and touch panel
    void InterpretaCodigo(const QString& texto);
    void AdicionaProduto(const QString& produto, const QString& gtin, platform::Currency preco, double qtde);
    void AjustaBotoes(const QString& painel);
    void ButtonItemClick(QWidget* sender);
    void AtalhoInicia();
    void AtalhoPersonaliza();
    void AtalhoRestauraPadrao();
    void AtalhoFinaliza();

    // ---- keyboard (also called by the event filter of the code box)
    // A character typed while the code box has the focus: false swallows it.
    static bool CodigoAceita(const QString& texto);
    void TeclaSolta(int key, Qt::KeyboardModifiers shift);
    // Enter: the code box's text is interpreted (when the key came to it), else it takes the focus.
    void TeclaEnter(bool doCodigo);

    // Whether a case has an open list with a current record.
    static bool TemLinha(TCaseForm& caso);

    // The footer's last known internet answer.
    bool InternetConectada() const;
    // Asks again in the background (at most every 10 seconds unless forced).
    void InternetAtualiza(bool force);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CriaComponentes();
    void CriaMenu();
    QWidget* CriaBotao(const QString& caption, const QString& nome, QWidget* subPainel, const QString& hint);
    QWidget* CriaSubPainel();
    void RegistraBotao(QWidget* w);
    int LarguraDoBotao() const;
    void TelaInteira(bool inteira);
    // The kitchen order of the item just added, when the station prints them as they come.
    void ImprimeCozinhaAuto(const QString& item, const QString& produto);
    bool FNFe = false;
    bool FNFCe = false;
    bool FShown = false;
    QString FLogoCarregado;
    QString FLogo;
    std::unique_ptr<TOvPopGrid> FPopGrid;
    // shared with a probe that may still run when the window goes
    std::shared_ptr<TPDVInternet> FInternet;
};

// The counter window of the program (none before it is created or after it is destroyed).
TfrPDV* frPDV();

} // namespace ordavo
