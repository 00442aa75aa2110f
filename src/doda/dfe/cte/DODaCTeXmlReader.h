#pragma once
// TCTeXmlReader: fills one CT-e document model from its XML text, bare ("CTe", "CTeOS", "GTVe",
// "CTeSimp") or inside its processed envelope ("cteProc", "cteOSProc", "GTVeProc", "cteSimpProc",
// whose protocol goes to procCTe). The kind is taken from ide (tpCTe and mod), not from the root.
// Every list the reader fills is emptied first, so reading a document twice gives its own counts.
//
// Every failure is an exception: an empty or malformed text, a hostile one (a DOCTYPE, entities, a
// nesting beyond the XML layer's limits, a text longer than TamanhoMaximo, more repeated items than
// the layout allows: these are refused before the model is touched), an envelope without its
// document, an attribute missing, a strict code outside its table.
//
//   TCTe cte;
//   TCTeXmlReader r(&cte);
//   r.Arquivo = xml;
//   r.LerXml();   // true, or throws
#include "doda/dfe/base/DODaDFeRTCXmlReader.h"
#include "doda/dfe/cte/DODaCTe.h"

#include <QString>

#include <vector>

namespace doda::cte {

class TCTeXmlReader : public TDFeRTCXmlReader {
public:
    // The longest text read, in characters.
    static constexpr qsizetype TamanhoMaximo = 10 * 1024 * 1024;
    // The most occurrences of one repeated element under one parent (the layout's largest list).
    static constexpr int MaximoOcorrencias = 999;

    explicit TCTeXmlReader(TCTe* cte);

    TCTe* CTe; // not owned

    bool LerXml() override;

private:
    using No = const TDODaXmlNode*;
    using Nos = std::vector<TDODaXmlNode*>;

    void LerProtCTe(No prot);
    void LerIde(No ide);
    void LerCompl(No compl_);
    void LerEmit(No emit);
    No LerParte(No infCte, const char* tag, const char* ender, QString& cnpjcpf, QString& ie, QString& xNome,
                QString& fone, QString& email, TEndereco& e);
    void LerRemDest(No infCte, bool expedidorRecebedor);
    void LerEndereco(No no, TEndereco& e);
    void LerEnderEmit(No no, TEnderEmit& e);
    void LerToma(No toma);
    void LerVPrest(No vPrest);
    void LerImp(No imp);
    void LerPgtoVinc(No pgtoVinc);
    void LerTotal(No total);
    void LerAutXML(No infCte);
    void LerInfRespTec(No resp);
    void LerInfCTeSupl(No supl);

    void LerInfCTeNorm(No norm);
    void LerInfCarga(No no, TInfCarga& c);
    void LerInfDoc(No no);
    void LerInfNFe(No pai, TInfNFeCollection& lista);
    void LerUnidades(No pai, TinfUnidTranspCollection& transp, TinfUnidCargaCollection& carga);
    void LerUnidCarga(No pai, TinfUnidCargaCollection& carga);
    void LerDocAnt(No no);
    void LerCobr(No no, TCobr& c);
    void LerInfCteSub(No no, TInfCteSub& s);
    void LerInfCteComp(No infCte);
    void LerInfModal(No no, TRodo& rodo, TAereo& aereo, TAquav& aquav, bool outros);
    void LerRodo(No no, TRodo& r);
    void LerRodoOS(No no);
    void LerAereo(No no, TAereo& a);
    void LerAquav(No no, TAquav& a);
    void LerFerrov(No no);
    void LerDuto(No no);
    void LerMultimodal(No no);
    void LerDet(No infCte);
    void LerDetGTV(No no);

    // Typed reads of the child `nome` of `pai` (an absent child reads as the empty value).
    static No Filho(No pai, const char* nome);
    static Nos Filhos(No pai, const char* nome);
    static No FilhoExato(No pai, const char* nome);
    static Nos FilhosExatos(No pai, const char* nome);
    static QString Texto(No pai, const char* nome);
    static int Inteiro(No pai, const char* nome);
    static double Real(No pai, const char* nome);
    static Currency Valor(No pai, const char* nome);
    static QDate Data(No pai, const char* nome);
    static QDateTime DataHora(No pai, const char* nome);
    static QTime Hora(No pai, const char* nome);
    static int InteiroEstrito(const QString& texto);
    double Versao() const { return CTe->infCte->versao; }
};

} // namespace doda::cte
