#pragma once
// TNFeXmlWriter: turns one NF-e (model 55) or NFC-e (model 65) document model into the XML tree
// of the national layout (2.00, 3.10 and 4.00, with the tax-reform groups of the base writer). The
// writer never raises for content: every problem of a field is one line of ListaDeAlertas, and
// the document is written all the same. A build stores a few values back into the model: the
// access key (infNFe.Id, ide.cDV and a drawn ide.cNF), Signature.URI, "SEM GTIN" for blank
// barcodes, "999" for an empty IPI cEnq and the homologation texts.
//
//   TNFeXmlWriter w(nfe);
//   w.ModeloDF = TdfeModeloDF::moNFCe;
//   w.MontarDocumento();
//   QString xml = w.Documento().GetTextoXml();   // no declaration, not indented
//   if (!w.ListaDeAlertas.isEmpty()) ...
#include "doda/dfe/base/DODaDFeRTCXmlWriter.h"
#include "doda/dfe/nfe/DODaNFeClasses.h"

#include <QString>

#include <memory>
#include <vector>

namespace doda {

// Removes from the text what no XML 1.0 text may hold (control characters, lone surrogates,
// U+FFFE/U+FFFF) and the character-data markers "]]>" and "<![CDATA["; true when something went.
bool LimparTextoXml(QString& texto);

// When MontarDocumento appends the Signature element of the model's signature values.
enum class TGerarAssinatura : std::uint8_t { gaSempre, gaNunca, gaSomenteAssinada, gaSomenteNaoAssinada };

class TNFeXmlWriterOptions : public TDODaXmlWriterOptions {
public:
    // The NF-e schema allows Latin-1 only: typographic quotes, dashes and the like are turned
    // into characters it accepts.
    TNFeXmlWriterOptions() { SomenteLatin1 = true; }
    bool CompletarNumeroEndereco = false;
    bool GerarIPINaoTributado = true;
    bool NormatizarMunicipios = false;
    TGerarAssinatura GerarAssinatura = TGerarAssinatura::gaSomenteAssinada;
    QString PathArquivoMunicipios;
    bool ConferirInscricoes = false;
    bool ConferirListaServicos = false;
    bool CamposFatObrigatorios = true;
    TForcarGeracaoTag ForcarGerarTagRejeicao938 = TForcarGeracaoTag::fgtNunca;
    TForcarGeracaoTag ForcarGerarTagRejeicao906 = TForcarGeracaoTag::fgtNunca;
};

class TNFeXmlWriter : public TDFeRTCXmlWriter {
public:
    using No = std::unique_ptr<TDODaXmlNode>;
    using Nos = std::vector<No>;

    explicit TNFeXmlWriter(TNFe& nfe);

    TNFe& NFe;
    QString ChaveDocumento;
    TdfeModeloDF ModeloDF = TdfeModeloDF::moNFe;
    int IdCSRT = 0;
    QString CSRT; // a setting of the installation, never a constant of the program

    TNFeXmlWriterOptions& OpcoesNFe() { return static_cast<TNFeXmlWriterOptions&>(Opcoes()); }

    std::unique_ptr<TDODaXmlWriterOptions> CriarOpcoes() override;
    bool MontarDocumento() override;
    // Text fields lose what an XML 1.0 document cannot hold (control characters, lone surrogates,
    // U+FFFE/U+FFFF) and every "]]>" and "<![CDATA[", with a "Conteúdo inválido" alert on the field.
    No EscreverCampo(TTipoCampoXml tipo, const QString& id, const QString& tag, qint16 minimo, qint16 maximo,
                     qint16 ocorrencia, const QVariant& valor, const QString& descricao = QString(),
                     bool normalizar = true, const QString& atributo = QString()) override;

    No GerarInfNFe();
    No GerarProtNFe();

    // Identification and referenced documents.
    No GerarIde();
    Nos GerarNFref();
    No GerarRefNFe(int i);
    No GerarRefNF(int i);
    No GerarRefNFP(int i);
    No GerarRefCTe(int i);
    No GerarRefECF(int i);

    // Parties.
    No GerarEmit();
    No GerarEnderEmit();
    No GerarAvulsa();
    No GerarDest();
    No GerarEnderDest(QString& ufNormalizada);
    No GerarRetirada();
    No GerarEntrega();
    Nos GerarAutXML();
    No GerarInfRespTec();
    void NormalizarEndereco(int& cMun, QString& xMun, QString& uf, int cPais);

    // Items.
    Nos GerarDet();
    No GerarProd(int i);
    No GerarImposto(int i);
    Nos GerarNVE(int i);
    Nos GerarDI(int i);
    Nos GerarDetExport(int i);
    Nos GerarRastro(int i);
    No GerarVeicProd(int i);
    Nos GerarMed(int i);
    Nos GerarArma(int i);
    No GerarComb(int i);
    No GerarICMS(int i);
    No GerarIPI(int i);
    No GerarII(int i);
    No GerarPIS(int i);
    No GerarPISST(int i);
    No GerarCOFINS(int i);
    No GerarCOFINSST(int i);
    No GerarISSQN(int i);
    No GerarICMSUFDest(int i);
    No GerarImpostoDevol(int i);
    No GerarObsItem(int i);
    Nos GerarCredPresumido(int i);

    // Totals, billing and payment.
    No GerarTotal();
    No GerarICMSTot();
    No GerarISSQNtot();
    No GerarRetTrib();
    No GerarCobr();
    No GerarFat();
    Nos GerarDup();
    Nos GerarPag();

    // Transport, additional information and the smaller groups.
    No GerarTransp();
    No GerarTransporta();
    No GerarRetTransp();
    No GerarVeicTransp();
    Nos GerarReboque();
    Nos GerarVol();
    No GerarInfAdic();
    No GerarInfIntermed();
    No GerarExporta();
    No GerarCompra();
    No GerarCana();
    No GerarAgropecuario();

private:
    bool Versao(double minimo) const;
    QString DataHoraFuso(const QDateTime& dataHora) const;
    No Campo(TTipoCampoXml tipo, const char* id, const char* tag, int min, int max, int oc, const QVariant& valor,
             const char* descricao = "");
    // Percentages: TipoPercentual with size 1-7 from layout 3.10, else 1-5.
    No Pct(const char* id, const char* tag, int oc, const Currency& valor, const char* descricao);
    void Alerta(const char* id, const char* tag, const char* descricao, const char* mensagem);
    void AlertaOcorrencias(const char* id, const char* tag, const char* descricao, int limite);
    No GerarEndereco(const char* nome, const char* letra, const TenderEmit& e, bool emitente,
                     QString* ufNormalizada = nullptr);
    No GerarLocal(const TRetirada& local, const char* nome, const char* letra);
    No GerarPISOuCOFINS(int i, bool pis);
    No GerarSTFederal(int i, bool pis);
    No GerarObs(const char* nome, const TobsItem& obs, const char* idCampo, const char* idTexto);

    // ICMS
    bool RegraRetencao();
    bool RegraEfetiva();
    void IcmsMonofasico(TDODaXmlNode& g, const TICMS& icms);
    void IcmsCST(TDODaXmlNode& g, const TICMS& icms);
    void IcmsCSOSN(TDODaXmlNode& g, const TICMS& icms);
    void BlocoFCP(TDODaXmlNode& g, const TICMS& icms, bool opcional, const char* idBC, const char* idP,
                  const char* idV);
    void BlocoFCPST(TDODaXmlNode& g, const TICMS& icms, bool opcional);
    void BlocoST(TDODaXmlNode& g, const TICMS& icms, bool pMVASTDec2);
    void BlocoDeson(TDODaXmlNode& g, const TICMS& icms, bool ids40);
    void BlocoSTDeson(TDODaXmlNode& g, const TICMS& icms);
    void BlocoPart(TDODaXmlNode& g, const TICMS& icms);
    void BlocoRet(TDODaXmlNode& g, const TICMS& icms);
    void BlocoFCPSTRet(TDODaXmlNode& g, const TICMS& icms, bool grupoST);
    void BlocoEfet(TDODaXmlNode& g, const TICMS& icms, bool forcar);
    void BlocoFCPDif(TDODaXmlNode& g, const TICMS& icms);

    bool Layout310 = false;
    TTipoCampoXml TipoPercentual = tcxDecimal2;
    TTipoCampoXml TipoValorUnitario = tcxDecimal4;
};

} // namespace doda
