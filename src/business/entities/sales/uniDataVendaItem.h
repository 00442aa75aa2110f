#pragma once
// The sale items: the case of table VENDAITEM (screen definition "vendaitem.xml"), one product line
// of a sale, quote or comanda. As the sub-case "ITEM" of a sale case it reads the sale's columns
// from its master; the global instance reads them from CaseVenda(). Its rules price, measure and
// check an item, add one from the counter screens in one statement (AdicionaProduto), step its
// quantity (SomaQtdeProduto), and hand every change to the sale's totals. User-interface thread only.
#include "case/libCaseForm.h"
#include "platform/base/Currency.h"

#include <QString>
#include <cstdint>
#include <memory>

class QMenu;

namespace ordavo {

class TCaseFuncionario;
class TCaseProduto;
class TCaseProdutoGTIN;
class TCaseVenda;
class TCaseVendaItemSub;

class TCaseVendaItem : public TCaseForm {
public:
    explicit TCaseVendaItem(TCaseManager* manager = nullptr);
    ~TCaseVendaItem() override;
    void Start() override;

    std::unique_ptr<TCaseProdutoGTIN> CaseGTIN;
    std::unique_ptr<TCaseProduto> CaseProdutoLookup;
    std::unique_ptr<TCaseFuncionario> CaseFuncionarioLookup;
    std::unique_ptr<TCaseVendaItemSub> VendaItemSub;

    // One row for the master sale, written directly; then the sale's
    // promotions and totals. False when the product rule refused it or the row was not written.
    bool AdicionaProduto(const QString& produto, const QString& gtin, const QString& agrupa, const QString& obs,
                         double qtde, platform::Currency valor, platform::Currency desconto,
                         platform::Currency acrescimo,
                         const QString& chave = QString());
    // The current item's quantity changed by `passo`, rounded up to the product's package; a result
    // below 0.001 changes nothing.
    void SomaQtdeProduto(double passo);
    QString GetDescricaoProduto();
    // The fraction menu's entries: 1 "1/2 PIZZA" ... 7 "5/6 PIZZA", 8 "LER PESO".
    void QtdeClick(int tag);
    QMenu* MenuFracoes();

private:
    TCaseVenda& Venda();
    void TrataEvento(const QString& name, TCaseEventCode code, int phase);
    void SaveChecks();
    void Calculos();
    double GetTotalItemOld();
    void CapturaPrecoProduto();
    void CapturaGTINProduto();
    void CalculaMedidaProduto();
    void CalcFields();
    void MostraColunas();
    TCaseManager* FManager;
    std::unique_ptr<QMenu> FMenu;
};

TCaseVendaItem& CaseVendaItem();

} // namespace ordavo
