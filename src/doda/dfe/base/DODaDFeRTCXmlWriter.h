#pragma once
// Writer of the tax-reform groups: the base of the NF-e writer, which calls these operations
// while it writes a document and appends each returned element where the layout puts it. Which
// groups exist depends on the document kind, the item's tax situation code, on whether values are
// positive, and on the government-purchase group of the header, so the calling order matters:
// GerarGCompraGov before the items (it starts the document's state), GerarIBSCBSTot after them.
// Content problems become alerts, as for every field of the base writer; nothing raises.
#include "doda/dfe/base/DODaDFeRTC.h"
#include "doda/dfe/base/DODaNFeConversao.h"
#include "doda/dfe/base/DODaXmlWriter.h"

namespace doda {

class TDFeRTCXmlWriter : public TDODaXmlWriter {
public:
    // Set when an item's IBS/CBS group is written; the totals group is written only then.
    bool GerouIBSCBS = false;
    // Copies of the header's government purchase, taken by GerarGCompraGov.
    double pRedutorCompraGov = 0;
    TtpEnteGov tpEnteGovCompraGov = TtpEnteGov::tcgNenhum;
    // Set by the document writer before each document.
    TdfeModeloDF ModeloRTC = TdfeModeloDF::moNFe;
    TtpNFDebito tpNFDebito = TtpNFDebito::tdNenhum;

    std::unique_ptr<TDODaXmlWriterOptions> CriarOpcoes() override;

    // Forgets what the previous document left: GerouIBSCBS and the government-purchase copies.
    // GerarGCompraGov does it first; a writer of a document without that group calls it itself.
    void IniciarDocumentoRTC();

    std::unique_ptr<TDODaXmlNode> GerarGCompraGov(const TgCompraGov& g);
    std::unique_ptr<TDODaXmlNode> GerarGPagAntecipado(const TgPagAntecipado& g);
    std::unique_ptr<TDODaXmlNode> GerarDFeReferenciado(const TDFeReferenciado& g);
    std::unique_ptr<TDODaXmlNode> GerarIS(const TgIS& g);
    std::unique_ptr<TDODaXmlNode> GerarIBSCBS(const TIBSCBS& g);
    std::unique_ptr<TDODaXmlNode> GerarISTot(const TISTot& g);
    std::unique_ptr<TDODaXmlNode> GerarIBSCBSTot(const TIBSCBSTot& g);

protected:
    // The value groups of an IBS/CBS group and the credit reversal, shared with writers of other
    // document kinds that carry their own IBS/CBS group.
    std::unique_ptr<TDODaXmlNode> GerarGIBSCBS(const TgIBSCBS& g);
    std::unique_ptr<TDODaXmlNode> GerarGEstornoCred(const TgEstornoCred& g);

private:
    std::unique_ptr<TDODaXmlNode> GerarGIBSUF(const TgIBSUFValores& g);
    std::unique_ptr<TDODaXmlNode> GerarGIBSMun(const TgIBSMunValores& g);
    std::unique_ptr<TDODaXmlNode> GerarGCBS(const TgCBSValores& g);
    void GerarGruposValores(TDODaXmlNode& no, const TgDif& dif, const TgDevTrib& devTrib, const TgRed& red);
    std::unique_ptr<TDODaXmlNode> GerarGTribRegular(const TgTribRegular& g);
    std::unique_ptr<TDODaXmlNode> GerarGTribCompraGov(const TgTribCompraGov& g);
    std::unique_ptr<TDODaXmlNode> GerarGIBSCBSMono(const TgIBSCBSMono& g);
    std::unique_ptr<TDODaXmlNode> GerarGIBSMonoAdRem(const TgIBSMonoAdRem& g);
    std::unique_ptr<TDODaXmlNode> GerarGIBSMonoAdValorem(const TgIBSMonoAdValorem& g);
    std::unique_ptr<TDODaXmlNode> GerarGCBSMonoAdRem(const TgCBSMonoAdRem& g);
    std::unique_ptr<TDODaXmlNode> GerarGCBSMonoAdValorem(const TgCBSMonoAdValorem& g);
    std::unique_ptr<TDODaXmlNode> GerarGMonoRetIBS(const TgMonoRetIBS& g);
    std::unique_ptr<TDODaXmlNode> GerarGpBioDiferencaIBS(const TgpBioDiferencaIBS& g);
    std::unique_ptr<TDODaXmlNode> GerarGMonoRetCBS(const TgMonoRetCBS& g);
    std::unique_ptr<TDODaXmlNode> GerarGpBioDiferencaCBS(const TgpBioDiferencaCBS& g);
    std::unique_ptr<TDODaXmlNode> GerarGTransfCred(const TgTransfCred& g);
    std::unique_ptr<TDODaXmlNode> GerarGAjusteCompet(const TgAjusteCompet& g);
    std::unique_ptr<TDODaXmlNode> GerarGCredPresOper(const TgCredPresOper& g);
    std::unique_ptr<TDODaXmlNode> GerarGCredPres(const QString& nome, const TgIBSCBSCredPres& g);
    std::unique_ptr<TDODaXmlNode> GerarGCredPresIBSZFM(const TCredPresIBSZFM& g);
};

} // namespace doda
