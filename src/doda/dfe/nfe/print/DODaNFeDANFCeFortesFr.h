#pragma once
// TDODaNFeDANFCeFortesFr: the DANFCe form with its two reports, the sale receipt rlVenda and the
// cancellation receipt rlCancelamento. The component creates one form per print run, sets the
// summary mode and the output, runs one of the reports and frees the form; the band hooks read
// the component's current document and settings while the report is prepared.
#include "platform/report/Report.h"

#include <QString>

#include <memory>
#include <vector>

namespace doda {

class TDODaNFeDANFCeFortes;
class TNFe;

class TDODaNFeDANFCeFortesFr {
public:
    explicit TDODaNFeDANFCeFortesFr(TDODaNFeDANFCeFortes& componente);
    virtual ~TDODaNFeDANFCeFortesFr();
    TDODaNFeDANFCeFortesFr(const TDODaNFeDANFCeFortesFr&) = delete;
    TDODaNFeDANFCeFortesFr& operator=(const TDODaNFeDANFCeFortesFr&) = delete;

    std::unique_ptr<platform::report::TReport> rlVenda;
    std::unique_ptr<platform::report::TReport> rlCancelamento;

    // Items are not printed (the summary receipt, or ImprimeItens off).
    bool Resumido = false;
    // The report is being exported as PDF (not printed).
    bool SaidaPDF = false;

    // The issuer's address line: street, number, complement, district, city, state, CEP, phone, IE.
    QString CompoeEndereco() const;
    QString MontarLinhaItem(int item);
    QString MontarLinhaItemDuasLinhas(int item, QString& segundaLinha);
    QString MontarLinhaItemPadrao(int item, QString& segundaLinha);
    // The line with every "[DesProd]" replaced by the description padded until the line reaches
    // the width of the item memo less 40 pixels; a longer description is kept whole (the memo
    // then wraps it) rather than cut.
    QString AjustarDescricaoProduto(const QString& linha, int item);

protected:
    TDODaNFeDANFCeFortes& FComponente;

private:
    struct TVenda;
    struct TCancelamento;
    std::unique_ptr<TVenda> FVenda;
    std::unique_ptr<TCancelamento> FCanc;
    int FItem = 0;
    int FPagamento = 0;

    const TNFe& NFe() const;
    void MontarVenda();
    void MontarCancelamento();
    QString TextoQRCode() const;
    QString TextoURLConsulta() const;
    QString TextoCopia() const;
    QString NumeroDocumento() const;
    void PreencherChaveDeAcesso(int largura);
};

} // namespace doda
