#pragma once
// "Comandas Abertas": every open comanda of the business as a card, coloured by how long it has
// been open. The operator picks the comanda to work on (F2), renumbers one (F3; into an open
// comanda with that number: the items of both are merged into it), opens the blocked comanda
// numbers (F4) and prints comanda lists (F5). While the window is open the global sale case holds
// the list; when it closes the counter reopens ComandaEscolhida through its checks (Esc: the
// comanda that was on screen).
//
// User-interface thread only.
#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace ordavo {

class TOvKeyboard;
class TOvPanelGrid;
class TPanelGridShape;

// The look of a comanda of that age: the band (0 blue up to 10 whole minutes, 1 green up to 20,
// 2 yellow up to 30, 3 orange up to 60, 4 red up to 120, 5 purple above), its icon and colours.
struct TPDVComandaCor {
    int Faixa = 0;
    int Icone = 50;
    const char* Fundo = "";
    const char* FundoSelecionado = "";
    const char* Fonte = "";
};
TPDVComandaCor PDVComandaCor(qint64 segundosAberta);

class TfrPDVComandas : public QDialog {
    Q_OBJECT
public:
    explicit TfrPDVComandas(QWidget* parent = nullptr);
    ~TfrPDVComandas() override;

    QLabel* pnTitle = nullptr;
    QPushButton* btKeyboard = nullptr;
    QLabel* lbBusca = nullptr;
    QLineEdit* edBusca = nullptr;
    TOvPanelGrid* grComandas = nullptr;
    QPushButton* btTroca = nullptr;
    QPushButton* btSeleciona = nullptr;
    QPushButton* btBloqueio = nullptr;
    QPushButton* btImprime = nullptr;
    QPushButton* btFecha = nullptr;
    QMenu* poImprime = nullptr;
    QAction* itComandasTodas = nullptr;
    QAction* itComandasAbertas = nullptr;
    QAction* itComandasFun = nullptr;

    int ComandaEscolhida = 0;
    // The clock the cards' ages are measured with (default: now).
    std::function<QDateTime()> Agora;

    // The texts of the current row's card: title, detail, totals.
    QStringList TextosCartao();
    void Busca();
    void btSelecionaClick();
    void btTrocaClick();
    void btBloqueioClick();
    void ImprimeTodas();
    void ImprimeAbertas(bool porFuncionario);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool Tecla(QKeyEvent* event, bool solta);
    QLabel* FTitulo = nullptr;
    QLabel* FIcone = nullptr;
    QLabel* FDetalhe = nullptr;
    QLabel* FTotais = nullptr;
    TPanelGridShape* FForma = nullptr;
    QList<int> FPressed;
    bool FShown = false;
    std::unique_ptr<TOvKeyboard> FTeclado;
};

} // namespace ordavo
