#pragma once
// TNFeXmlReader: fills one NF-e or NFC-e document model from its XML text: the bare document
// (root "NFe") or the processed one with the authority's protocol (root "nfeProc" or "procNFe"),
// layout 4.00 and the older layouts. Every element goes to the model field of its name; the
// reader never resets the model (absent groups leave their fields as they were, lists it appends
// to keep earlier entries), so a fresh model is the normal target.
//
// Every failure is an exception (EDODaException or the platform's): a malformed or hostile text
// (a DOCTYPE, entities, a nesting or size beyond the XML layer's limits, a text longer than
// TamanhoMaximo, more items than the layout allows), an entry rule broken, a strict code outside
// its table, a date that cannot be read. The model is then partly filled and must not be used as
// a document read.
//
//   TNFe nfe;
//   TNFeXmlReader r(&nfe);
//   r.Arquivo = xml;
//   r.LerXml();   // true, or throws
#include "doda/dfe/base/DODaDFeRTCXmlReader.h"
#include "doda/dfe/nfe/DODaNFeClasses.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <vector>

namespace doda {

class TNFeXmlReader : public TDFeRTCXmlReader {
public:
    // The longest text read, in characters: a full document of 990 items stays far below it.
    static constexpr qsizetype TamanhoMaximo = 10 * 1024 * 1024;
    // The layout's largest number of items ("nItem" 1 to 990).
    static constexpr int MaximoItens = 990;

    explicit TNFeXmlReader(TNFe* nfe);

    TNFe* NFe; // not owned

    bool LerXml() override;

protected:
    using No = const TDODaXmlNode*;

    // Entry, header and parties.
    void LerProtNFe(No protNFe);
    void LerInfNFe(No infNFe);
    void LerIde(No ide);
    void LerNFref(No ref);
    void LerEmit(No emit);
    void LerEndereco(No ender, TenderEmit& e);
    void LerAvulsa(No avulsa);
    void LerDest(No dest);
    void LerLocal(No local, TRetirada& r);
    void LerInfNFeSupl(No supl);
    void LerInfPAA(No paa);

    // Items.
    void LerDet(No det);
    void LerProd(No prod, TProd& p);
    void LerDI(No di, TDICollectionItem& d);
    void LerVeicProd(No veic, TveicProd& v);
    void LerComb(No comb, TComb& c);
    void LerImposto(No imposto, TImposto& i);
    void LerICMS(No grupo, TICMS& icms);
    void LerIPI(No ipi, TIPI& i);
    void LerPIS(No pis, TPIS& p);
    void LerCOFINS(No cofins, TCOFINS& c);
    void LerISSQN(No issqn, TISSQN& i);

    // Totals, transport, billing, payment and the closing groups.
    void LerTotal(No total);
    void LerTransp(No transp);
    void LerCobr(No infNFe);
    void LerPag(No infNFe);
    void LerInfIntermed(No no);
    void LerInfAdic(No no);
    void LerExporta(No no);
    void LerCompra(No no);
    void LerCana(No no);
    void LerInfRespTec(No no);
    void LerAgropecuario(No no);

    // Version gates on infNFe "versao".
    bool Versao(double minimo) const { return NFe->infNFe->versao >= minimo; }

    // Typed reads of the child `nome` of `pai` (an absent child reads as the empty text).
    static No Filho(No pai, const char* nome);
    static std::vector<TDODaXmlNode*> Filhos(No pai, const char* nome);
    static No FilhoLocal(No pai, const char* nome);
    static std::vector<TDODaXmlNode*> FilhosLocal(No pai, const char* nome);
    QString Texto(No pai, const char* nome);
    int Inteiro(No pai, const char* nome);
    double Real(No pai, const char* nome);
    // A decimal of the model's fixed-point type; one that does not fit raises naming the element.
    Currency Valor(No pai, const char* nome);
    QDate Data(No pai, const char* nome);
    QDateTime DataHora(No pai, const char* nome);
    QTime Hora(No pai, const char* nome);
};

} // namespace doda
