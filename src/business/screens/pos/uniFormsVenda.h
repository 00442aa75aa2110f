#pragma once
// The small dialogs of a sale at the counter: its delivery and freight ("Entrega da Venda"), the
// grouping of its items for the printout ("Agrupar Produtos") and the choice of a product kit
// ("Selecione o Kit"). Each is created, shown once and freed by its caller.
#include "platform/base/Currency.h"
#include "ui/libForms.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

namespace platform::data {
class TDataSet;
}

namespace ordavo {

class TFormFreteVenda : public TFormPadrao {
public:
    // Filled by the caller; read back after a confirmation.
    QString Bairro;  // the customer's district, for the automatic fee
    QString Entrega; // the stored identifier of the delivery kind ("itemCaixa": pick-up at the till)
    platform::Currency Frete;
    QDateTime DataEntrega, HoraEntrega, DataProducao; // invalid: none
    bool InformaProducao = false;

    // True when confirmed.
    bool Execute();
    void CreateControls() override;
    bool ValidForm() override;
    void Confirmed() override;
    // Leaving the delivery kind: pick-up has no freight; another kind without freight takes the
    // district's automatic fee.
    void EntregaExit();

private:
    // The identifier of the kind chosen (empty when none).
    QString EntregaEscolhida() const;
    bool MostraProducao() const;
    QStringList FValores, FItens;
};

class TFormAgrupaProdutoVenda : public TFormPadrao {
public:
    QString Grupo;        // empty: ungroup
    int TipoAgrupamento = 0; // 0 items not grouped, 1 the current item, 2 every item
    bool Execute();
    void CreateControls() override;
    void Confirmed() override;
};

class TFormSelecionaProdutoKit : public TFormPadrao {
public:
    // The description of the kit chosen; empty when cancelled.
    static QString Execute();
    void CreateControls() override;
    void Confirmed() override;

private:
    std::unique_ptr<platform::data::TDataSet> FKits;
    QString FEscolhido;
};

} // namespace ordavo
