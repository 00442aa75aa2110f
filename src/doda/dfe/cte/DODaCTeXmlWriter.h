#pragma once
// TCTeXmlWriter: turns one CT-e document model into the XML of the national layout, versions
// 2.00, 3.00 and 4.00, for the four kinds (CT-e, GTV-e, CT-e OS and the simplified CT-e), with the
// IBS/CBS groups of the base writer. The writer never raises for content: every problem of a
// field is one line of ListaDeAlertas and the document is written all the same. A build stores a
// few values back into the model: infCte.Id, ide.cCT and ide.cDV (from the key), the signature's
// URI when the signature is written, and 1058 for an address country of 0.
//
//   TCTeXmlWriter w(cte);
//   w.MontarDocumento();
//   QString xml = w.Documento().GetTextoXml();   // no declaration, not indented
//   if (!w.ListaDeAlertas.isEmpty()) ...
#include "doda/dfe/base/DODaDFeRTCXmlWriter.h"
#include "doda/dfe/cte/DODaCTe.h"

#include <QString>

#include <memory>
#include <vector>

namespace doda::cte {

class TCTeXmlWriterOptions : public TDODaXmlWriterOptions {
public:
    bool CompletarNumeroEndereco = false;
    bool NormatizarMunicipios = false;
    QString PathArquivoMunicipios;
    // When Signature is written: 0 always, 1 never, 2 only when signed, 3 only when not signed.
    int ModoTagAssinatura = 2;
    bool VerificarInscricoes = false;
};

class TCTeXmlWriter : public TDFeRTCXmlWriter {
public:
    using No = std::unique_ptr<TDODaXmlNode>;
    using Nos = std::vector<No>;

    explicit TCTeXmlWriter(TCTe& cte);

    TCTe& CTe;
    TVersaoCTe VersaoDF = TVersaoCTe::ve400;
    TModeloCTe ModeloDF = TModeloCTe::moCTe;
    int IdCSRT = 0;
    QString CSRT; // a setting of the installation, never written into the document
    QString ChaveCTe;

    TCTeXmlWriterOptions& OpcoesCTe() { return static_cast<TCTeXmlWriterOptions&>(Opcoes()); }

    std::unique_ptr<TDODaXmlWriterOptions> CriarOpcoes() override;
    bool MontarDocumento() override;
    // Text fields lose what an XML 1.0 document cannot hold and every "]]>" and "<![CDATA[",
    // with a "Conteúdo inválido" alert on the field.
    No EscreverCampo(TTipoCampoXml tipo, const QString& id, const QString& tag, qint16 minimo, qint16 maximo,
                     qint16 ocorrencia, const QVariant& valor, const QString& descricao = QString(),
                     bool normalizar = true, const QString& atributo = QString()) override;

    // Shared routines of the groups.
    No EscreverIE(const QString& ie, const QString& uf);
    No EscreverEndereco(const QString& nome, TEndereco& e);
    void AjustarMunicipio(int& cMun, QString& xMun, QString& uf, int cPais);
    TTipoCampoXml TipoCampoQtdRat() const { return VersaoDF == TVersaoCTe::ve400 ? tcxDecimal3 : tcxDecimal2; }
    Nos EscreverComp(const TCompCollection& comp);
    No EscreverProtCTe();

private:
    // Frame and common groups.
    No EscreverInfCte();
    No EscreverIde();
    No EscreverToma3();
    No EscreverToma4();
    No EscreverGCompraGov();
    No EscreverCompl();
    No EscreverFluxo();
    No EscreverEntrega();
    void EscreverObs(TDODaXmlNode& compl_, const TObsContCollection& lista, const char* tag, const char* descricao);
    No EscreverEmit();
    No EscreverEnderEmit(const char* nome, TEnderEmit& e, const char* idFone);
    // The address elements every address group shares, "xLgr" to "UF" ("CEP" before "UF"), with
    // the municipality adjusted for the country.
    void EscreverLogradouro(TDODaXmlNode& no, const QString& xLgr, const QString& nro, const QString& xCpl,
                            const QString& xBairro, int cMun, QString xMun, int CEP, QString uf, int cPais);
    No EscreverTomaOS();
    No EscreverParte(const char* nome, QString cnpjcpf, const QString& ie, const QString& xNome, const QString* xFant,
                     const QString& fone, const QString* isuf, const char* nomeEndereco, TEndereco& e,
                     const QString& email);
    No EscreverVPrest();
    No EscreverTotal();
    Nos EscreverAutXML();
    No EscreverInfRespTec();

    // Taxes.
    No EscreverImp();
    No EscreverICMS();
    void EscreverDeson(TDODaXmlNode& no, const Currency& vICMSDeson, const QString& cBenef);
    No EscreverICMSUFFim();
    No EscreverInfTribFed();
    No EscreverIBSCBS();

    // Content.
    No EscreverInfCTeNorm();
    No EscreverInfServico();
    Nos EscreverInfDocRef();
    Nos EscreverSeg();
    No EscreverInfCarga(const TInfCarga& c);
    No EscreverInfDoc();
    Nos EscreverInfNF();
    Nos EscreverInfNFe(const TInfNFeCollection& lista);
    Nos EscreverInfOutros();
    Nos EscreverInfDCe();
    Nos EscreverInfUnidCarga(const TinfUnidCargaCollection& lista);
    Nos EscreverInfUnidTransp(const TinfUnidTranspCollection& lista);
    void EscreverUnidades(TDODaXmlNode& no, const TinfUnidTranspCollection& transp,
                          const TinfUnidCargaCollection& carga);
    No EscreverDocAnt();
    Nos EscreverPeri(const TPeriCollection& lista);
    Nos EscreverVeicNovos();
    No EscreverCobr(const TCobr& c);
    No EscreverInfCteSub(const TInfCteSub& s);
    No EscreverTomaICMS(const TTomaICMS& t);
    No EscreverInfGlobalizado();
    No EscreverInfServVinc();
    Nos EscreverInfGTVe();
    No EscreverInfCteComp();
    Nos EscreverInfCteCompLista();
    No EscreverInfCteAnu();
    No EscreverDetGTV();
    Nos EscreverDet();
    No EscreverPgtoVinc();

    // Modals.
    No EscreverInfModal(bool simplificado);
    No EscreverRodo(const TRodo& r);
    No EscreverRodoOS();
    No EscreverAereo(const TAereo& a);
    No EscreverAquav(const TAquav& a);
    No EscreverFerrov();
    Nos EscreverFerroEnv();
    No EscreverDuto();
    No EscreverMultimodal();

    // Field helpers: each passes the row of the layout table to EscreverCampo.
    No Campo(TTipoCampoXml tipo, const char* id, const char* tag, int min, int max, int oc, const QVariant& valor,
             const char* descricao = "");
    No Valor(TTipoCampoXml tipo, const char* id, const char* tag, int min, int max, int oc, const Currency& valor,
             const char* descricao = "");
    No Data(const char* id, const char* tag, int oc, const QDate& data, const char* descricao);
    // A zoned date-time (25 characters): the offset of the state of ide.cUF at that moment.
    No DataHoraFuso(const char* id, const char* tag, int oc, const QDateTime& dataHora, const char* descricao);
    // An access key without its prefix; when not empty and invalid, "Conteúdo inválido".
    No Chave(const char* id, const char* tag, int oc, const QString& chave, const char* descricao,
             const char* descricaoAlerta);
    No CNPJCPF(const char* idCNPJ, const char* idCPF, const QString& documento);
    No CNPJBrasil(const char* id, const QString& cnpj);
    // The ISENTO rule: "ISENTO" as held (size 6), anything else its digits (size 8).
    No RNTRC(const char* id, const QString& rntrc);
    void Alerta(const char* id, const char* tag, const char* descricao, const char* mensagem);
    void Limite(const char* id, const char* tag, const char* descricao, int quantidade, int maximo, const char* texto);
    void ConferirUF(const QString& uf, const char* id, const char* tag, const char* descricao);
    static void Anexar(TDODaXmlNode& pai, Nos nos);
    bool Versao300() const { return VersaoDF != TVersaoCTe::ve200; }
    QString TextoFuso(const QDateTime& dataHora) const;
};

} // namespace doda::cte
