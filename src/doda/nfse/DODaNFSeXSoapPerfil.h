#pragma once
// A thin ABRASF provider as data. A profile record says everything one municipal system does
// differently from the ABRASF 2.x family (versions, namespaces, signing switches, schema, send mode,
// Id name, services offered, required credentials, code tables, writer options) and, per service,
// how its SOAP request is wrapped (operation element, wrapper, header and data children, escaping,
// action, answer path) and how its answer is cleaned. What a few systems do that no row can say
// (credentials written into a message, a message rewritten before it goes, an answer read in a
// system's own way) is a small hook of the profile. One table-driven client and one provider class
// serve every profile; the factory's class names are registrations of profiles.
#include "doda/dfe/base/DODaXmlBase.h"
#include "doda/nfse/DODaNFSeXConfiguracoes.h"
#include "doda/nfse/DODaNFSeXGravarXmlABRASFv2.h"
#include "doda/nfse/DODaNFSeXLerXmlABRASFv2.h"
#include "doda/nfse/DODaNFSeXProviderABRASFv2.h"
#include "doda/nfse/DODaNFSeXWebserviceBase.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace doda {

struct TSoapPerfil;
class TDODaNFSeProviderABRASFv2Perfil;
class TDODaNFSeXWebserviceSoapPerfil;

// One service of the web service.
struct TSoapOperacao {
    TMetodo Metodo = TMetodo::tmTodos;
    QString Elemento;        // operation element, written with the profile's prefix
    QString Cabecalho;       // child holding the header (a prefix may be part of the name); empty: not sent
    QString Dados;           // child holding the data; empty: the data sits in the operation element
    bool Escapar = true;     // header and data travel as escaped text (else as they are)
    QString Acao;            // the action after its base (see TFormaAcao); empty: no action
    QStringList Resposta;    // answer elements to descend through
    QString Envoltorio = {}; // element between the operation element and its children; empty: none
    bool CDATA = false;      // header and data of this service travel as CDATA sections
};

// Clean-up steps of a returned text, after the SOAP body is taken out.
enum class TLimpezaRetorno : std::uint8_t {
    lrDecodificarEntidades,  // character references back to their characters
    lrRemoverDeclaracao,     // every XML declaration removed
    lrInserirDeclaracao,     // a UTF-8 declaration put in front when missing
    lrRetirarEspacos,        // blanks between tags removed
    lrNormalizar,            // line feeds, carriage returns and tabs dropped, "<br>" as ";"
    lrRemoverCDATA,          // CDATA markers removed (the content stays)
    lrRemoverNil,            // every ' xsi:nil="true"' removed
    lrRemoverPrefixos,       // namespace prefixes of the elements removed
    lrRemoverPrimeiraDeclaracao, // only the first XML declaration removed
    lrMarcarQuebras,         // line breaks as the provider's line-break marker
    lrEscaparEComercial,     // a "&" left bare by the decoding escaped again
};

// How the SOAP action is formed from the operation's action text.
enum class TFormaAcao : std::uint8_t {
    faNameSpaceBarra, // web-service namespace + "/" + action
    faNameSpace,      // web-service namespace + action, nothing between
    faTabela,         // the environment's "ProSoapAction"/"HomSoapAction" + action
    faTexto,          // the action text alone
};

// Where the web-service namespace is declared.
enum class TDeclaracaoNameSpace : std::uint8_t {
    dnEnvelope, // "xmlns:<prefix>" on the envelope
    dnOperacao, // "xmlns:<prefix>" on the operation element ("xmlns" without a prefix)
    dnPadrao,   // "xmlns" (default namespace) on the envelope
    dnNenhuma,  // not declared
};

// Where the message namespace comes from.
enum class TOrigemXmlNameSpace : std::uint8_t {
    xnFamilia,        // the ABRASF 2.x namespace (or the profile's XmlNameSpace)
    xnTabelaAmbiente, // "ProXMLNameSpace"/"HomXMLNameSpace" of the configured environment
    xnTabelaProducao, // "ProXMLNameSpace" whatever the environment
};

// The schema folder of the provider.
enum class TPastaSchema : std::uint8_t {
    psBase,               // <schemas>/<provider>/<version>/
    psMunicipio,          // ... + <IBGE code>/
    psMunicipioAmbiente,  // ... + <IBGE code>/ + "Producao/" or "Homologacao/"
};

// A namespace declared on the envelope besides the web service's.
struct TNameSpaceExtra {
    QString Prefixo;
    QString Producao;
    QString Homologacao = {}; // empty: the production value
};

// The family writer with a profile's options set after its own configuration; a layout with
// builders of its own derives from it.
class TNFSeW_SoapPerfil : public TNFSeW_ABRASFv2 {
public:
    TNFSeW_SoapPerfil(IDODaNFSeXProvider* provedor, const TSoapPerfil& perfil);
    void Configuracao() override;
    bool GerarXml() override;
    void GerarIdRps() override;
    void GerarIdDeclaracao() override;

private:
    void OpcoesDoPerfil();
    QString IdComTipo(const QString& prefixo) const;

    const TSoapPerfil& FPerfilEscritor;
};

// The family reader, with the profile's answer date kind (when it has one) for the NFS-e's and the
// cancellation's dates (the RPS keeps the layout's form: it is written here); a layout with
// readers of its own derives from it.
class TNFSeR_SoapPerfil : public TNFSeR_ABRASFv2 {
public:
    TNFSeR_SoapPerfil(IDODaNFSeXProvider* provedor, std::optional<TTipoCampoXml> tipo)
        : TNFSeR_ABRASFv2(provedor), FTipoLeitor(tipo)
    {
    }
    QDateTime LerDataHoraCancelamento(TNo no) override;
    QDateTime LerDataHora(TNo no) override;
    QDateTime LerDataEmissao(TNo no) override;

private:
    std::optional<TTipoCampoXml> FTipoLeitor;
};

using TPerfilAjuste = std::function<void(TDODaNFSeProviderABRASFv2Perfil&, TNFSeWebserviceResponse&, TMetodo)>;
using TPerfilLeitura = std::function<bool(TDODaNFSeProviderABRASFv2Perfil&, TNFSeWebserviceResponse&, TMetodo)>;
using TPerfilMensagens = std::function<void(TDODaNFSeProviderABRASFv2Perfil&, const TDODaXmlNode*, TNFSeWebserviceResponse&)>;
using TPerfilRequisicao = std::function<QString(const TDODaNFSeXWebserviceSoapPerfil&, const TSoapOperacao&,
                                                const QString& cabecalho, const QString& dados)>;

struct TSoapPerfil {
    QString Nome; // for messages
    QString VersaoDados, VersaoAtrib;
    // The web service's namespace when the municipality table gives none (and in homologation,
    // NameSpaceHomologacao when it is set).
    QString NameSpacePadrao;
    QString NameSpaceHomologacao = {};
    bool NameSpaceDaAcao = false; // the web service's namespace is the environment's SOAP action base of the table
    QString PrefixoOperacao; // prefix of the operation elements ("nfse" -> "<nfse:...>")
    std::optional<QString> NomeId;
    std::optional<QString> Schema;
    std::optional<TmodoEnvio> ModoEnvio;
    bool CabecalhoAutorizacao = false; // HTTP "Authorization" with the issuer's authorisation key
    bool ExigeChaveAutoriz = false;    // "X125" before anything is built when that key is empty
    std::vector<bool TConfigAssinar::*> Assinar;
    std::vector<bool TDODaNFSeXServicosDispobilizados::*> ServicosRecusados;
    std::vector<TLimpezaRetorno> Limpeza;
    std::vector<TSoapOperacao> Operacoes;

    // Transport.
    bool Soap12 = false;           // SOAP 1.2 ("application/soap+xml"), else SOAP 1.1
    bool SemCertificadoHTTP = false; // no client certificate on the connection (messages still signed)
    bool CDATA = false;            // header and data travel as CDATA sections
    TFormaAcao FormaAcao = TFormaAcao::faNameSpaceBarra;
    TDeclaracaoNameSpace DeclaracaoNameSpace = TDeclaracaoNameSpace::dnEnvelope;
    std::vector<TNameSpaceExtra> NameSpacesExtras = {};
    // A text the answer goes through after the clean-up steps.
    std::function<QString(const QString&)> AjustarRetorno = {};

    // Messages.
    QString XmlNameSpace = {}; // the message namespace when it is not the family's
    TOrigemXmlNameSpace OrigemXmlNameSpace = TOrigemXmlNameSpace::xnFamilia;
    bool CabecalhoComNameSpaceWebService = false; // the header carries the web service's namespace
    std::optional<QString> NomeAtributoVersao = {}; // attribute of the lot's version ("" none)
    std::optional<QString> ElementoLoteSincrono = {};
    bool FaixaComNumeroFinal = false;     // the range query writes the final number also when equal
    bool LoteComPrestador = false;        // the lot's issuer inside "Prestador"
    bool ConsultaLoteComNumero = false;   // the lot query carries the lot number
    bool CancelamentoExigeMotivo = false;
    bool CancelamentoExigeCodVerificacao = false;
    bool LoteNumerico = false;            // the lot number sent as the number it is; else refused
    bool NameSpaceNoLote = false;         // the lot element declares the message namespace too
    // The signing switches only when the signing setting leaves it to the provider and the
    // municipality's "Assinar" parameter does not say "NaoAssinar".
    bool AssinarConformeParametro = false;
    std::optional<QString> QuebraLinha = {};
    // The versions the header carries when they are not the message's.
    std::optional<QString> VersaoCabecalho = {};
    std::optional<int> MaxRpsUnitario = {}; // RPS a single generation may carry
    // The municipality parameter whose value is the first answer element of every service (a
    // missing or empty value drops that element: the answer is looked for one level up).
    QString RespostaDoParametro = {};
    std::optional<bool> ValidarSchema = {};
    TPastaSchema PastaSchema = TPastaSchema::psBase;
    std::vector<bool TDODaNFSeXAutenticacao::*> Requer = {};
    // The three answer date kinds (lot receipt, NFS-e emission, cancellation date-time).
    std::optional<TTipoCampoXml> FormatoData = {};
    // Answer codes that are only alerts (the answer does not fail for them).
    QStringList CodigosAlerta = {};
    // Ids of their own on the RPS and on the declaration: the prefix, then the RPS's number (its
    // digits), series and type code (else the family's Ids).
    std::optional<QString> PrefixoIdRps = {};
    std::optional<QString> PrefixoIdDeclaracao = {};
    // The cancellation request's Id before its number ("Canc_" by default).
    std::optional<QString> PrefixoIdCancelamento = {};

    // Code tables of its own.
    std::vector<std::pair<TnfseRegimeEspecialTributacao, QString>> Regimes = {};
    std::vector<std::pair<TnfseRegimeEspecialTributacao, QString>> DescricoesRegime = {};
    std::vector<std::pair<TnfseSituacaoTributaria, QString>> SituacoesTributariasLidas = {};

    // Writer options, set after the family writer's configuration (with the provider's settings),
    // and those that depend on the document, set before it is written.
    std::function<void(TNFSeW_ABRASFv2&, const TConfigGeral&)> OpcoesEscritor = {};
    std::function<void(TNFSeW_ABRASFv2&, const TNFSe&)> AntesDeEscrever = {};
    // A layout with builders or readers of its own (else the family's with the options above).
    std::function<std::unique_ptr<TNFSeW_SoapPerfil>(IDODaNFSeXProvider*, const TSoapPerfil&)> NovoEscritor = {};
    std::function<std::unique_ptr<TNFSeR_SoapPerfil>(IDODaNFSeXProvider*, const TSoapPerfil&)> NovoLeitor = {};

    // Hooks.
    TPerfilAjuste AjustarMensagem = {};     // on the built message, before it is signed
    TPerfilAjuste AjustarEnvio = {};        // on the signed and validated message, before it is sent
    TPerfilLeitura LerRetorno = {};         // reads an answer in its own way; false: the family's reading
    TPerfilMensagens LerMensagens = {};     // the answer's messages in its own way
    TPerfilRequisicao Requisicao = {};      // the SOAP body in its own way
    // Credentials written at the end of the operation element, after the data.
    std::function<QString(const TDODaNFSeXWebserviceSoapPerfil&)> CredenciaisNaOperacao = {};
    // A header of its own, built at every call with the settings of that moment (else the family's).
    std::function<QString(const TDODaNFSeXWebserviceSoapPerfil&)> CabecalhoProprio = {};
    // The SOAP header's content, built at every call (else an empty header).
    std::function<QString(const TDODaNFSeXWebserviceSoapPerfil&)> CabecalhoSoap = {};

    const TSoapOperacao* Operacao(TMetodo metodo) const;
};

// The SOAP client of a profile.
class TDODaNFSeXWebserviceSoapPerfil : public TDODaNFSeXWebservice {
public:
    TDODaNFSeXWebserviceSoapPerfil(TDODaNFSeX* owner, TMetodo metodo, const QString& url, const TSoapPerfil& perfil,
                                   const QString& nameSpace);

    QString MontarEnvelope(const QString& msg, const QString& soapAction, const QString& cabecalho,
                           const QStringList& nameSpaces) override;
    QString TratarXmlRetornado(const QString& xml) override;
    QString Recepcionar(const QString& c, const QString& m) override;
    QString ConsultarLote(const QString& c, const QString& m) override;
    QString ConsultarNFSePorRps(const QString& c, const QString& m) override;
    QString ConsultarNFSePorFaixa(const QString& c, const QString& m) override;
    QString ConsultarNFSeServicoPrestado(const QString& c, const QString& m) override;
    QString ConsultarNFSeServicoTomado(const QString& c, const QString& m) override;
    QString Cancelar(const QString& c, const QString& m) override;
    QString GerarNFSe(const QString& c, const QString& m) override;
    QString RecepcionarSincrono(const QString& c, const QString& m) override;
    QString SubstituirNFSe(const QString& c, const QString& m) override;

    // The request of an operation: the operation element with its header and data.
    QString MontarRequisicao(const TSoapOperacao& op, const QString& cabecalho, const QString& dados) const;
    // The SOAP action of an operation in the configured environment.
    QString AcaoSoap(const TSoapOperacao& op) const;
    // Escaping of a text that travels inside an element: "&" first, then "<" and ">".
    static QString Escapar(const QString& texto);
    // A text as one or more CDATA sections ("]]>" inside is split, so it cannot end the section).
    static QString ComoCDATA(const QString& texto);
    // Escaping of a value written into a message ("&", "<", ">", quotes).
    static QString TextoXml(const QString& valor);

    const TSoapPerfil& Perfil() const { return FPerfil; }
    const QString& NameSpace() const { return FNameSpace; }
    bool Homologacao() const;
    // The issuer's settings of the component.
    const TEmitenteConfNFSe& Emitente() const;
    // A value of the municipality's parameter list.
    QString Parametro(const QString& chave) const;
    // The municipality configured in the component.
    int CodigoMunicipio() const;

private:
    // Sends through the profile's row of the service; a service without a row is not offered.
    QString Operar(TMetodo metodo, const QString& cabecalho, const QString& dados, const char* servico);

    const TSoapPerfil& FPerfil;
    QString FNameSpace;
};

// The ABRASF 2.x provider that a profile configures.
class TDODaNFSeProviderABRASFv2Perfil : public TDODaNFSeProviderABRASFv2 {
public:
    TDODaNFSeProviderABRASFv2Perfil(TDODaNFSeX* owner, const TSoapPerfil& perfil);
    void Configuracao() override;
    std::unique_ptr<TNFSeWClass> NovoGeradorXml(TNFSe& nfse) override;
    std::unique_ptr<TNFSeRClass> NovoLeitorXml(TNFSe& nfse) override;
    std::unique_ptr<TDODaNFSeXWebservice> NovoClienteWebService(TMetodo metodo) override;
    QString GetSchemaPath() override;
    void ValidarSchema(TNFSeWebserviceResponse& r, TMetodo metodo) override;
    void ProcessarMensagemErros(TNo raiz, TNFSeWebserviceResponse& r,
                                const QString& lista = QStringLiteral("ListaMensagemRetorno"),
                                const QString& mensagem = QStringLiteral("MensagemRetorno")) override;

    QString IdCancelamento(const QString& a, const QString& b, const QString& c) override;
    QString RegimeEspecialTributacaoToStr(TnfseRegimeEspecialTributacao t) override;
    TnfseRegimeEspecialTributacao StrToRegimeEspecialTributacao(bool& ok, const QString& s) override;
    QString RegimeEspecialTributacaoDescricao(TnfseRegimeEspecialTributacao t) override;
    TnfseSituacaoTributaria StrToSituacaoTributaria(bool& ok, const QString& s) override;

    const TSoapPerfil& Perfil() const { return FPerfil; }
    TDODaNFSeX& Componente() const { return *AOwner; }
    // The web service's namespace of the configured environment (the table's, else the profile's).
    QString NameSpaceWebService();
    bool Homologacao() const;
    // The family's message list reader (the hooks that read answers build on it).
    void ProcessarMensagensFamilia(TNo raiz, TNFSeWebserviceResponse& r);

protected:
    bool VerificarAlerta(const QString& codigo, const QString& mensagem, const QString& correcao) override;
    bool VerificarErro(const QString& codigo, const QString& mensagem, const QString& correcao) override;
    bool ValidarCredenciais(TNFSeWebserviceResponse& r) override;
    void PrepararEmitir(TNFSeEmiteResponse& r) override;
    void GerarMsgDadosEmitir(TNFSeEmiteResponse& r, const TNFSeParamsResponse& p) override;
    void TratarRetornoEmitir(TNFSeEmiteResponse& r) override;
    void GerarMsgDadosConsultaLoteRps(TNFSeConsultaLoteRpsResponse& r, const TNFSeParamsResponse& p) override;
    void TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& r) override;
    void GerarMsgDadosConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& r, const TNFSeParamsResponse& p) override;
    void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& r) override;
    void TratarRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& r) override;
    void GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& r, const TNFSeParamsResponse& p) override;
    void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& r) override;
    void GerarMsgDadosSubstituiNFSe(TNFSeSubstituiNFSeResponse& r, const TNFSeParamsResponse& p) override;
    void TratarRetornoSubstituiNFSe(TNFSeSubstituiNFSeResponse& r) override;
    void GerarMsgDadosConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& r, const TNFSeParamsResponse& p) override;
    void GerarMsgDadosConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& r, const TNFSeParamsResponse& p) override;
    void GerarMsgDadosConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& r, const TNFSeParamsResponse& p) override;

private:
    void Ajustar(TNFSeWebserviceResponse& r, TMetodo metodo);
    bool LerProprio(TNFSeWebserviceResponse& r, TMetodo metodo);

    const TSoapPerfil& FPerfil;
};

// Makes the profile available to the factory under the class name.
void RegistrarPerfil(const QString& nomeClasse, const TSoapPerfil& perfil);

// Small pieces the profiles' hooks share.
namespace perfil {
// The text with `inserir` put in front of the first `marca` (unchanged when there is none).
QString InserirAntes(const QString& texto, const QString& marca, const QString& inserir);
// The component's issuer settings.
const TEmitenteConfNFSe& Emitente(const TDODaNFSeProviderABRASFv2Perfil& p);
// One element holding an escaped value.
QString Elemento(const QString& nome, const QString& valor);
// A direct child by local name along the path (null when a step is missing).
const TDODaXmlNode* Filho(const TDODaXmlNode* no, std::initializer_list<const char*> caminho);
// The trimmed text of a direct child; empty when it is missing.
QString Texto(const TDODaXmlNode* no, const char* nome);
// A direct child read as a date-time of the kind; invalid when missing or empty.
QDateTime DataHora(const TDODaXmlNode* no, const char* nome, TTipoCampoXml tipo);
// A cancellation confirmation: its date-time, code and NFS-e identification (the CPF in the CNPJ
// field when there is no CNPJ).
void LerPedidoCancelamento(const TDODaXmlNode* confirmacao, TRetCancelamento& rc, TTipoCampoXml tipo);
// The returned NFS-e (a "CompNfse") put into the document of its RPS number, or a new one, and saved.
void GuardarNFSe(TDODaNFSeProviderABRASFv2Perfil& p, const TDODaXmlNode* composto, const QString& numeroRps);
} // namespace perfil

} // namespace doda
