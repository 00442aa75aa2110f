#pragma once
// The product dialogs of the product case: the choice among the products a search listed
// ("Selecione o Produto"), the stock reckoning of one product for a period ("Apuração de
// Estoque"), its outgoing movements by category ("Estoque por Categoria") and the price
// readjustment of the listed products ("Reajuste de Preços").
#include "ui/libForms.h"

#include <memory>

namespace platform::data {
class TDataSet;
}

namespace ordavo {

class TCaseForm;

class TFormSelecionaProduto : public TFormPadrao {
public:
    TCaseForm* Caso = nullptr;
    void CreateControls() override;
    // True when confirmed; the case is then on the chosen row.
    static bool Execute(TCaseForm& caso);
};

// The two reckonings: a period is asked, the procedure of the product's figures is run and shown.
class TFormApuraEstoque : public TFormPadrao {
public:
    TCaseForm* Caso = nullptr;
    void CreateControls() override;
    static void Execute(TCaseForm& caso);
    // The statement for the product, the company ("null" or quoted) and the period (invalid: none);
    // `periodo` gets the period text.
    static QString Sql(const QString& procedure, const QString& produto, const QString& empresa, const QDate& inicio,
                       const QDate& fim, QString& periodo);

protected:
    virtual QString Procedure() const { return QStringLiteral("SP_PRODUTOAPURAPERIODO"); }
    virtual QString Caption() const { return QStringLiteral("Apuração de Estoque"); }
    virtual QString Title() const;
    virtual void Columns();
    void Run(TCaseForm& caso, int width);
    std::unique_ptr<platform::data::TDataSet> FResult;
    QString FPeriodo = QStringLiteral(" ");
};

class TFormConsultaEstoqueCategoria : public TFormApuraEstoque {
public:
    static void Execute(TCaseForm& caso);

protected:
    QString Procedure() const override { return QStringLiteral("SP_PRODUTOESTOQUECATEGORIA"); }
    QString Caption() const override { return QStringLiteral("Estoque por Categoria"); }
    QString Title() const override;
    void Columns() override;
};

class TFormReajusteProduto : public TFormPadrao {
public:
    // What the last confirmed window gave: the price table (0 all, 1..5), "itemPercentual" or
    // "itemLucro", and the percentage.
    static double Percentual;
    static int Tabela;
    static QString Tipo;
    void CreateControls() override;
    void Confirmed() override;
    // True when confirmed.
    static bool Execute();
};

} // namespace ordavo
