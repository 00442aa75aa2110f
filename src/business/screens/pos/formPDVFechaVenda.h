#pragma once
// "Fechamento da Venda": the modal window in which the counter closes the sale on screen (the
// global sale case, positioned on the comanda). It lists the sale's totals and every payment row,
// adds payments by form (the three quick buttons, any form, or the form of a key), removes the
// payment of the current line (the last payment from a total line), changes the discount (F3),
// the increase (F4) and the freight and delivery (F5), and marks the sale as a quote (F6).
//
// Every change is written at once: a payment is posted when added, deleted when removed, and a
// discount, increase or freight is posted with the sale's totals; cancelling the window undoes
// none of it. "FINALIZAR" closes with Accepted only when what remains to be paid lies within half
// a cent either way, or when the sale is marked as a quote. The caller then reads Troco (the
// change, in ten-thousandths) and ckOrcamento.
//
// Sums and comparisons are made on ten-thousandths (platform::Currency). User-interface thread.
#include "core/libDB.h"
#include "platform/base/Currency.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace ordavo {

class TDBGrid;
class TOvPopGrid;

class TfrPDVFechaVenda : public QDialog {
    Q_OBJECT
public:
    explicit TfrPDVFechaVenda(QWidget* parent = nullptr);
    ~TfrPDVFechaVenda() override;

    QLabel* pnTitle = nullptr;
    QFrame* pnObrigado = nullptr;
    QLabel* lbObrigado = nullptr;
    TDBGrid* grFormas = nullptr;
    QFrame* pnFormas = nullptr;
    QPushButton* btForma1 = nullptr;
    QPushButton* btForma2 = nullptr;
    QPushButton* btForma3 = nullptr;
    QPushButton* btOutra = nullptr;
    QPushButton* btRemover = nullptr;
    QCheckBox* ckOrcamento = nullptr;
    QCheckBox* ckMoeda = nullptr;
    QPushButton* btCancela = nullptr;
    QPushButton* btFinaliza = nullptr;

    // FOR_UUID of the forms behind the quick buttons.
    QString FormaBotao1, FormaBotao2, FormaBotao3;
    // The summary lines: TOT_TEXTO, TOT_VALOR, VEF_UUID, TEFNUMERO, PIXNUMERO.
    TOvMemoryDataset Resumo;
    // The change of the sale's payment rows.
    platform::Currency Troco;
    // Whether the list shows its current line as selected (only once something was paid).
    bool MostraSelecao() const { return FMostraSelecao; }

    void AjustaInterface();
    void UpdateValues();
    // A payment with that form (empty: the form is chosen from the list).
    void AddPagamento(const QString& forma);
    // The sale's payment-row case on the row with that key; false when it has none.
    bool OpenPagamento(const QString& chave);
    void Desconto();
    void Acrescimo();
    void Frete();
    void btFinalizaClick();
    void btRemoverClick();

    // An amount as the summary shows it ("R$ 1.234,56").
    static QString FormataValor(platform::Currency valor);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void AdicionaLinha(const QString& texto, platform::Currency valor, const QString& pagamento = QString(),
                       const QString& tef = QString(), const QString& pix = QString());
    void DescontoAcrescimo(bool desconto);
    // True when the key was taken (press: characters and the keys acted on at release).
    bool TeclaPress(QKeyEvent* event);
    bool TeclaSolta(QKeyEvent* event);
    bool FMostraSelecao = false;
    bool FShown = false;
    QList<int> FPressed;
    std::unique_ptr<TOvPopGrid> FPopGrid;
};

} // namespace ordavo
