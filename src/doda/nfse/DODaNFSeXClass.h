#pragma once
// The in-memory form of one RPS, DPS or NFS-e: a tree of plain objects rooted in TNFSe that every
// writer, reader, print form and the document list work on. The tree is the union of what the
// municipal layouts and the national standard carry, so most fields are optional.
//
// Conventions: texts are QString, dates QDateTime (an invalid value is "not informed"), money,
// rates and quantities double, codes stored as numbers int. Owned groups are plain members (never
// absent while their owner lives); lists own their items (Items by index, New appends).
#include "doda/dfe/base/DODaDFeConversao.h"
#include "doda/dfe/base/DODaObjectList.h"
#include "doda/nfse/DODaNFSeXEnumeracoes.h"

#include <QDateTime>
#include <QString>

namespace doda {

using DODaNFSeXConversao::TOperacao;

// Enumerations coded only by the provider's conversions; their meaning is the ordinal.
enum class TTipoRPS : std::uint8_t { trRPS, trNFConjugada, trCupom, trNenhum };
enum class TnfseSituacaoTributaria : std::uint8_t { stRetencao, stNormal, stSubstituicao, stNenhum };
enum class TnfseResponsavelRetencao : std::uint8_t { rtTomador, rtPrestador, rtIntermediario, rtNenhum };
enum class TTipoPessoa : std::uint8_t { tpPFNaoIdentificada, tpPF, tpPJdoMunicipio, tpPJforaMunicipio, tpPJforaPais };
enum class TTributacao : std::uint8_t { ttIsentaISS, ttNaoIncidencianoMunic, ttImune, ttExigibilidadeSusp,
                                        ttNaoTributavel, ttTributavel, ttTributavelFixo, ttTributavelSN,
                                        ttMEI };
enum class TnfseCondicaoPagamento : std::uint8_t { cpAVista, cpNaApresentacao, cpAPrazo, cpCartaoDebito,
                                                   cpCartaoCredito };
enum class TnfseSimNaoOpc : std::uint8_t { snoSim, snoNao, snoNenhum };
enum class TTipoDeducao : std::uint8_t { tdNenhum, tdMateriais, tdSubEmpreitada, tdPercentual, tdValor,
                                         tdPercMateriais, tdVeiculacao, tdIntermediacao };
enum class TDeducaoPor : std::uint8_t { dpNenhum, dpPercentual, dpValor };

// An owning list with the typed getter of the model's collections.
template <class T>
class TNFSeColecao : public TDODaObjectList<T> {
public:
    T* Items(int indice) const { return this->GetItem(indice); }
};

// Identification ----------------------------------------------------------------------------------

struct TInfID {
    QString ID;
};

struct TIdentificacaoRps {
    QString Numero;
    QString Serie;
    TTipoRPS Tipo{};
};

struct TIdentificacaoNfse {
    QString NumeroNFSe;
    QString CNPJ;
    QString InscricaoMunicipal;
    QString CodigoMunicipio;
};

struct TIdentificacaoOrgaoGerador {
    QString CodigoMunicipio;
    QString UF;
};

struct TSubstituicao {
    QString chSubstda;
    TcMotivo cMotivo{};
    QString xMotivo;
};

struct TPedidoCancelamento {
    TInfID InfID;
    TIdentificacaoNfse IdentificacaoNfse;
    QString CodCancel;
};

struct TConfirmacaoCancelamento {
    TInfID InfID;
    TPedidoCancelamento Pedido;
    bool Sucesso = false;
    QDateTime DataHora;
};

// Parties -----------------------------------------------------------------------------------------

class TIdentificacao {
public:
    QString CpfCnpj() const { return FCpfCnpj; }
    void SetCpfCnpj(const QString& valor) { FCpfCnpj = valor; }
    QString InscricaoMunicipal;
    QString InscricaoEstadual;
    QString DocEstrangeiro;
    TTipoPessoa TipoPessoa{};
    QString NIF;
    QString CAEPF;
    TNaoNIF cNaoNIF{};

private:
    QString FCpfCnpj;
};

struct TEndereco {
    TnfseSimNaoOpc EnderecoInformado{};
    QString TipoLogradouro;
    QString Logradouro;
    QString Numero;
    QString Complemento;
    QString TipoBairro;
    QString Bairro;
    QString CodigoMunicipio;
    QString UF;
    QString CEP;
    QString xMunicipio;
    int CodigoPais = 0;
    QString xPais;
    QString PontoReferencia;
};

struct TContato {
    QString Telefone;
    QString Email;
    QString DDD;
    QString TipoTelefone;
    QString xSite;
};

struct TDadosPrestador {
    TIdentificacao Identificacao;
    QString RazaoSocial;
    QString NomeFantasia;
    TEndereco Endereco;
    TContato Contato;
    int cUF = 0;
    QString crc;
    QString crc_estado;
    double ValorReceitaBruta = 0;
    QString Anexo;
    QDateTime DataInicioAtividade;
};

struct TDadosTomador {
    TIdentificacao Identificacao;
    QString RazaoSocial;
    QString NomeFantasia;
    TEndereco Endereco;
    TContato Contato;
    TnfseSimNao AtualizaTomador{};
    TnfseSimNao TomadorExterior = TnfseSimNao::snNao;
    TnfseSimNao TomadorSubstitutoTributario{};
};

struct TDadosIntermediario {
    TIdentificacao Identificacao;
    QString RazaoSocial;
    TnfseSituacaoTributaria IssRetido{};
    TEndereco Endereco;
    TContato Contato;
    QString CodigoMunicipio;
};

struct TDadosPessoa {
    TIdentificacao Identificacao;
    QString RazaoSocial;
    QString NomeFantasia;
    TEndereco Endereco;
    TContato Contato;
};

struct TInfoPessoa {
    TIdentificacao Identificacao;
    QString RazaoSocial;
    TEndereco Endereco;
    TContato Contato;
};

struct TDadosTransportadora {
    QString xNomeTrans;
    QString xCpfCnpjTrans;
    QString xInscEstTrans;
    QString xPlacaTrans;
    QString xEndTrans;
    int cMunTrans = 0;
    QString xMunTrans;
    QString xUFTrans;
    int cPaisTrans = 0;
    QString xPaisTrans;
    TnfseFrete vTipoFreteTrans{};
};

// Values, taxes and deductions --------------------------------------------------------------------

struct TNFSeMun {
    QString cMunNFSeMun;
    QString nNFSeMun;
    QString cVerifNFSeMun;
};

struct TNFNFS {
    QString nNFS;
    QString modNFS;
    QString serieNFS;
};

struct TDocDeducaoCollectionItem {
    QString chNFSe;
    QString chNFe;
    TNFSeMun NFSeMun;
    TNFNFS NFNFS;
    QString nDocFisc;
    QString nDoc;
    TtpDedRed tpDedRed{};
    QString xDescOutDed;
    QDateTime dtEmiDoc;
    double vDedutivelRedutivel = 0;
    double vDeducaoReducao = 0;
    TInfoPessoa fornec;
};
using TDocDeducaoCollection = TNFSeColecao<TDocDeducaoCollectionItem>;

struct TtribMun {
    TtribISSQN tribISSQN{};
    int cPaisResult = 0;
    TtpBM tpBM = TtpBM::tbNenhum;
    QString nBM;
    double vRedBCBM = 0;
    double pRedBCBM = 0;
    TtpSusp tpSusp = TtpSusp::tsNenhum;
    QString nProcesso;
    TtpImunidade tpImunidade = TtpImunidade::timNenhum;
    double pAliq = 0;
    TtpRetISSQN tpRetISSQN{};
};

struct TtribFed {
    TCST CST{};
    double vBCPisCofins = 0, pAliqPis = 0, pAliqCofins = 0, vPis = 0, vCofins = 0;
    TtpRetPisCofins tpRetPisCofins{};
    double vRetCP = 0, vRetIRRF = 0, vRetCSLL = 0, vBCPCP = 0, vBCCSLL = 0, vBCPIRRF = 0;
};

struct TtotTrib {
    double vTotTribFed = 0, vTotTribEst = 0, vTotTribMun = 0;
    double pTotTribFed = 0, pTotTribEst = 0, pTotTribMun = 0;
    TindTotTrib indTotTrib = TindTotTrib::indSim;
    double pTotTribSN = 0;
};

struct TValores {
    double ValorServicos = 0, ValorDeducoes = 0, ValorPis = 0, ValorCofins = 0, ValorInss = 0, ValorIr = 0,
           ValorCsll = 0, ValorCpp = 0;
    TnfseSituacaoTributaria IssRetido = TnfseSituacaoTributaria::stNormal;
    double ValorIss = 0, OutrasRetencoes = 0, BaseCalculo = 0, Aliquota = 0, AliquotaSN = 0, AliquotaPis = 0,
           AliquotaCofins = 0, AliquotaInss = 0, AliquotaIr = 0, AliquotaCsll = 0, AliquotaCpp = 0,
           OutrosDescontos = 0, ValorLiquidoNfse = 0, ValorIssRetido = 0, DescontoCondicionado = 0,
           DescontoIncondicionado = 0;
    QString JustificativaDeducao;
    QString dsImpostos;
    double valorOutrasRetencoes = 0;
    QString DescricaoOutrasRetencoes;
    double ValorRepasse = 0, ValorDespesas = 0, ValorTotalRecebido = 0, ValorTotalTributos = 0,
           IrrfIndenizacao = 0;
    TnfseSimNao RetidoPis{}, RetidoCofins{}, RetidoInss{}, RetidoIr{}, RetidoCsll{}, RetidoCpp{};
    double QuantDiarias = 0, ValorTaxaTurismo = 0, ValorRecebido = 0, AliquotaDeducoes = 0;
    TDocDeducaoCollection DocDeducao;
    TtribMun tribMun;
    TtribFed tribFed;
    TtotTrib totTrib;
    TTipoDeducao TipoDeducao{};
    double RetencoesFederais = 0, ValorTotalNotaFiscal = 0, totalAproxTrib = 0, ValorIPI = 0,
           ValorFinalCobrado = 0, ValorInicialCobrado = 0;
    DODaNFSeXConversao::TCSTPis CSTPis = DODaNFSeXConversao::TCSTPis::cstPisVazio;
    TtpRetPisCofins tpRetPisCofins = TtpRetPisCofins::trpcNaoRetido;
    double BaseCalculoPISCOFINS = 0;
};

struct TValoresNfse {
    double BaseCalculo = 0, Aliquota = 0, ValorIss = 0, ValorLiquidoNfse = 0, vCalcDR = 0;
    QString tpBM;
    double vCalcBM = 0, vTotalRet = 0;
};

// Tax reform (IBS/CBS) ----------------------------------------------------------------------------

struct TendNac {
    int CodigoMunicipio = 0;
    QString CEP;
    QString UF;
};

struct TendExt {
    int CodigoPais = 0;
    QString cEndPost;
    QString xCidade;
    QString xEstProvReg;
};

struct Tender {
    TendNac endNac;
    TendExt endExt;
    QString Logradouro, Numero, Complemento, Bairro, UF, xMunicipio;
};

struct TDadosdaPessoa {
    QString CNPJCPF;
    QString NIF;
    TNaoNIF cNaoNIF{};
    QString RazaoSocial;
    Tender Endereco;
    QString Telefone, Email, InscricaoEstadual, InscricaoMunicipal, xPais, TipoServico;
};

struct TenderImovel {
    QString CEP;
    TendExt endExt;
    QString Logradouro, Numero, Complemento, Bairro;
    int CodigoMunicipio = 0;
};

struct TDadosimovel {
    QString inscImobFisc;
    QString cCIB;
    TenderImovel Endereco;
};

struct TdFeNacional {
    TtipoChaveDFe tipoChaveDFe{};
    QString xTipoChaveDFe;
    QString chaveDFe;
};

struct TdocFiscalOutro {
    int cMunDocFiscal = 0;
    QString nDocFiscal;
    QString xDocFiscal;
};

struct TdocOutro {
    QString nDoc;
    QString xDoc;
};

struct Tfornec {
    QString CNPJCPF;
    QString NIF;
    TNaoNIF cNaoNIF{};
    QString xNome;
};

struct TdocumentosCollectionItem {
    TdFeNacional dFeNacional;
    TdocFiscalOutro docFiscalOutro;
    TdocOutro docOutro;
    Tfornec fornec;
    QDateTime dtEmiDoc;
    QDateTime dtCompDoc;
    TtpReeRepRes tpReeRepRes{};
    QString xTpReeRepRes;
    double vlrReeRepRes = 0;
};
using TdocumentosCollection = TNFSeColecao<TdocumentosCollectionItem>;

struct TgReeRepRes {
    TdocumentosCollection documentos;
};

struct TgTribRegular {
    TCSTIBSCBS CSTReg{};
    QString cClassTribReg;
};

struct TgDif {
    double pDifUF = 0, pDifMun = 0, pDifCBS = 0;
};

struct TgIBSCBS {
    TCSTIBSCBS CST{};
    QString cClassTrib;
    TcCredPres cCredPres{};
    TgTribRegular gTribRegular;
    TgDif gDif;
};

struct Ttrib {
    TgIBSCBS gIBSCBS;
};

struct Tvalorestrib {
    TgReeRepRes gReeRepRes;
    Ttrib trib;
    double vIBSMun = 0, pCBS = 0, pIBSUF = 0, vCBS = 0, vIBSUF = 0, pIBSMun = 0;
};

struct TgRefNFSeCollectionItem {
    QString refNFSe;
};
using TgRefNFSeCollection = TNFSeColecao<TgRefNFSeCollectionItem>;

struct TIBSCBSDPS {
    TfinNFSe finNFSe{};
    TindFinal indFinal{};
    QString cIndOp;
    TtpOperGovNFSe tpOper{};
    TgRefNFSeCollection gRefNFSe;
    TtpEnteGov tpEnteGov{};
    TindDest indDest{};
    TDadosdaPessoa dest;
    TDadosimovel imovel;
    Tvalorestrib valores;
    TIndicador OperExterior{};
    QString OperUF;
    QString OperxCidade;
    TIndicador ConsumoPessoal{};
    TIndicador IndOpeOne{};
    TIdLocalIncidencia IdLocalIncidencia{};
};

struct TvaloresIBSCBS {
    double vBC = 0, vCalcReeRepRes = 0;
    struct { double pIBSUF = 0, pRedAliqUF = 0, pAliqEfetUF = 0; } uf;
    struct { double pIBSMun = 0, pRedAliqMun = 0, pAliqEfetMun = 0; } mun;
    struct { double pCBS = 0, pRedAliqCBS = 0, pAliqEfetCBS = 0; } fed;
};

struct TgTribRegularNFSe {
    double pAliqEfeRegIBSUF = 0, vTribRegIBSUF = 0, pAliqEfeRegIBSMun = 0, vTribRegIBSMun = 0,
           pAliqEfeRegCBS = 0, vTribRegCBS = 0;
};

struct TgTribCompraGov {
    double pIBSUF = 0, vIBSUF = 0, pIBSMun = 0, vIBSMun = 0, pCBS = 0, vCBS = 0;
};

struct TgIBS {
    double vIBSTot = 0;
    struct { double pCredPresIBS = 0, vCredPresIBS = 0; } gIBSCredPres;
    struct { double vDifUF = 0, vIBSUF = 0; } gIBSUFTot;
    struct { double vDifMun = 0, vIBSMun = 0; } gIBSMunTot;
};

struct TgCBS {
    struct { double pCredPresCBS = 0, vCredPresCBS = 0; } gCBSCredPres;
    double vDifCBS = 0, vCBS = 0;
};

struct TtotCIBS {
    double vTotNF = 0;
    TgTribRegularNFSe gTribRegularNFSe;
    TgTribCompraGov gTribCompraGov;
    TgIBS gIBS;
    TgCBS gCBS;
};

struct TIBSCBSNfse {
    int cLocalidadeIncid = 0;
    QString xLocalidadeIncid;
    double pRedutor = 0;
    TvaloresIBSCBS valores;
    TtotCIBS totCIBS;
    QString UFLocalidadeIncid;
};

// Service and items -------------------------------------------------------------------------------

struct TDadosDeducao {
    TTipoDeducao TipoDeducao{};
    QString CpfCnpj;
    QString NumeroNotaFiscalReferencia;
    double ValorTotalNotaFiscal = 0, PercentualADeduzir = 0, ValorADeduzir = 0;
};

struct TDadosProfissionalParceiro {
    TIdentificacao Identificacao;
    QString RazaoSocial;
};

struct TItemServicoCollectionItem {
    QString CodServico, codLCServico, ItemListaServico, xItemListaServico, Descricao, Unidade;
    TUnidade TipoUnidade{};
    double Quantidade = 0, ValorUnitario = 0, ValorTotal = 0, BaseCalculo = 0, ValorDeducoes = 0;
    QString xJustDeducao;
    double DescontoCondicionado = 0, DescontoIncondicionado = 0, QtdeDiaria = 0, ValorTaxaTurismo = 0,
           AliqReducao = 0, ValorReducao = 0, Aliquota = 0, ValorIss = 0, ValorISSRetido = 0, AliqISSST = 0,
           ValorISSST = 0, ValorBCCSLL = 0, AliqRetCSLL = 0, ValorCSLL = 0, ValorBCPIS = 0, AliqRetPIS = 0,
           ValorPIS = 0, ValorBCCOFINS = 0, AliqRetCOFINS = 0, ValorCOFINS = 0, ValorBCINSS = 0,
           AliqRetINSS = 0, ValorINSS = 0, ValorBCRetIRRF = 0, AliqRetIRRF = 0, ValorIRRF = 0;
    TnfseSimNao Tributavel{};
    QString CodigoCnae;
    TDadosDeducao DadosDeducao;
    TnfseSimNao TribMunPrestador{};
    QString CodMunPrestacao;
    int SituacaoTributaria = 0;
    QString CodCNO;
    double ValorTributavel = 0;
    TDadosProfissionalParceiro DadosProfissionalParceiro;
    QString idCnae;
    double TotalAproxTribServ = 0;
    int CodigoMunicipio = 0;
    int CodigoPais = 0;
    QString CodigoTributacaoMunicipio, CodigoNBS, CodigoInterContr, xNBS;
    TnfseSimNao RetidoCSLL{}, RetidoPIS{}, RetidoCOFINS{}, RetidoINSS{}, RetidoIRRF{};
    double AliqRetCPP = 0, ValorBCCPP = 0;
    TnfseSimNao RetidoCPP{};
    double ValorCPP = 0;
    TnfseExigibilidadeISS ExigibilidadeISS{};
    QString xMunicipioIncidencia, InfAdicional, NumeroProcesso;
    int MunicipioIncidencia = 0;
    TnfseResponsavelRetencao ResponsavelRetencao{};
    QString CodigoServicoNacional;
    TEndereco Endereco;
    QString CodigoTributacaoNacional;
    double ValorRecebido = 0, AliquotaDeducoes = 0;
    QString xCodigoTributacaoMunicipio, IdentifNaoExigibilidade;
    TTipoLancamento TipoLancamento{};
    TOperacao Operacao{};
    TTributacao Tributacao{};
    QString CFPS, FonteCargaTributaria;
    double PercentualCargaTributaria = 0, ValorCargaTributaria = 0;
    bool PrestadoEmViasPublicas = false;
    TLocalPrestacao LocalPrestacao{};
    QString xFormaPagamento, cClassTrib, INDOP;
    TnfseSituacaoTributaria ISSRetido{};
    double OutrasRetencoes = 0;
    QString DescricaoOutrasRetencoes;
    double OutrosDescontos = 0, ValorRepasse = 0, AliquotaSN = 0, ValorLiquidoNfse = 0, IrrfIndenizacao = 0,
           RetencoesFederais = 0, ValorIPI = 0, ValorFinalCobrado = 0, ValorInicialCobrado = 0, AliqIBS = 0,
           AliqCBS = 0;
};
using TItemServicoCollection = TNFSeColecao<TItemServicoCollectionItem>;

struct TDeducaoCollectionItem {
    TDeducaoPor DeducaoPor{};
    TTipoDeducao TipoDeducao{};
    QString CpfCnpjReferencia;
    QString NumeroNFReferencia;
    double ValorTotalReferencia = 0, PercentualDeduzir = 0, ValorDeduzir = 0;
};
using TDeducaoCollection = TNFSeColecao<TDeducaoCollectionItem>;

struct TImpostoCollectionItem {
    int Codigo = 0;
    QString Descricao;
    double Aliquota = 0, Valor = 0;
};
using TImpostoCollection = TNFSeColecao<TImpostoCollectionItem>;

struct TComExterior {
    TmdPrestacao mdPrestacao{};
    TvincPrest vincPrest{};
    int tpMoeda = 0;
    double vServMoeda = 0;
    TmecAFComexP mecAFComexP{};
    TmecAFComexT mecAFComexT{};
    TMovTempBens movTempBens{};
    QString nDI, nRE;
    int mdic = 0;
};

struct TLocacao {
    Tcateg categ{};
    Tobjeto objeto{};
    QString extensao;
    int nPostes = 0;
};

struct TEvento {
    QString xNome;
    QDateTime dtIni, dtFim;
    QString idAtvEvt;
    TEndereco Endereco;
    int AtividadeEventoOpcao = 0;
};

struct TExplRod {
    TcategVeic categVeic{};
    int nEixos = 0;
    Trodagem rodagem{};
    QString sentido, placa, codAcessoPed, codContrato;
};

struct TgItemPedCollectionItem {
    QString xItemPed;
};
using TgItemPedCollection = TNFSeColecao<TgItemPedCollectionItem>;

struct TinfoCompl {
    QString idDocTec, docRef, xInfComp, xPed;
    TgItemPedCollection gItemPed;
};

struct TDadosServico {
    TValores Valores;
    QString ItemListaServico, CodigoCnae, CodigoTributacaoMunicipio, xCodigoTributacaoMunicipio, Discriminacao,
        CodigoMunicipio, MunicipioPrestacaoServico;
    int CodigoPais = 0;
    QString xPais;
    TnfseExigibilidadeISS ExigibilidadeISS{};
    int MunicipioIncidencia = 0;
    QString NumeroProcesso, xItemListaServico;
    TItemServicoCollection ItemServico;
    TnfseResponsavelRetencao ResponsavelRetencao{};
    QString Descricao;
    TDeducaoCollection Deducao;
    TOperacao Operacao{};
    TTributacao Tributacao{};
    QString UFPrestacao;
    double ValorCargaTributaria = 0, PercentualCargaTributaria = 0;
    QString FonteCargaTributaria;
    double ValorTotalRecebido = 0;
    bool PrestadoEmViasPublicas = false;
    TLocalPrestacao LocalPrestacao = TLocalPrestacao::lpMunicipio;
    TTipoLancamento TipoLancamento{};
    QString CodigoNBS, CodigoInterContr;
    TComExterior ComercioExterior;
    TLocacao Locacao;
    TEvento Evento;
    TExplRod ExplRod;
    TinfoCompl InformacoesComplementares;
    TImpostoCollection Imposto;
    QString IdentifNaoExigibilidade, xMunicipioIncidencia, CFPS;
    TEndereco Endereco;
    QString InfAdicional, xFormaPagamento, CodigoNCM, cClassTrib, INDOP, CodigoServicoNacional;
    int CodigoMunicipioLocalPrestacao = 0;
    QString xPed, nItemPed, CodigoAnexoSN, CodigoTributacaoNacional;
};

struct TDadosConstrucaoCivil {
    QString CodigoObra, Art;
    TEndereco Endereco;
    QString nCei, nProj, nMatri, nNumeroEncapsulamento, inscImobFisc;
    TnfseSimNao ReformaCivil{};
    QString LocalConstrucao;
    int Cib = 0;
    int ObrasOpcao = 0;
};

struct TParcelasCollectionItem {
    TnfseCondicaoPagamento Condicao{};
    QString Parcela;
    QDateTime DataVencimento;
    double Valor = 0;
};
using TParcelasCollection = TNFSeColecao<TParcelasCollectionItem>;

struct TCondicaoPagamento {
    TnfseCondicaoPagamento Condicao{};
    int QtdParcela = 0;
    TParcelasCollection Parcelas;
    QDateTime DataCriacao, DataVencimento;
    QString InstrucaoPagamento;
    int CodigoVencimento = 0;
};

struct TQuartoCollectionItem {
    int CodigoInternoQuarto = 0, QtdHospedes = 0;
    QDateTime CheckIn;
    int QtdDiarias = 0;
    double ValorDiaria = 0;
};
using TQuartoCollection = TNFSeColecao<TQuartoCollectionItem>;

struct TDespesaCollectionItem {
    QString nItemDesp, xDesp;
    QDateTime dDesp;
    double vDesp = 0;
};
using TDespesaCollection = TNFSeColecao<TDespesaCollectionItem>;

struct TemailCollectionItem {
    QString emailCC;
};
using TemailCollection = TNFSeColecao<TemailCollectionItem>;

struct TGenericosCollectionItem {
    QString Titulo, Descricao;
};
using TGenericosCollection = TNFSeColecao<TGenericosCollectionItem>;

struct TinfNFSe {
    QString ID, xLocEmi, xLocPrestacao, nNFSe;
    int cLocIncid = 0;
    QString xLocIncid, xTribNac, xTribMun, xNBS, verAplic;
    TambGer ambGer{};
    TtpEmis tpEmis{};
    TprocEmi procEmi{};
    int cStat = 0;
    QDateTime dhProc;
    QString nDFSe;
    TDadosPessoa emit;
    TValoresNfse valores;
    TIBSCBSNfse IBSCBS;
    QString UFLocEmi;
};

// Parameters of a document link, made and freed by the caller.
struct TLinkNFSeParam {
    int Ambiente = 0; // 0 production, otherwise homologation
    QString ProLinkURL, HomLinkURL, NumNFSe, CodVerif, ChaveAcesso, ValorServico, Cnpj, InscMun, xMunicipio, ID;
};

// The document ------------------------------------------------------------------------------------

class TNFSe {
public:
    TNFSe() { Clear(); }
    TNFSe(const TNFSe&) = delete;
    TNFSe& operator=(const TNFSe&) = delete;

    // Reset for reuse: the listed scalar fields to their defaults and the lists emptied; the
    // other fields of the groups keep their values.
    void Clear();
    // The link of this document from the template of the parameters (empty without parameters).
    QString LinkNFSe(const TLinkNFSeParam* param) const;

    int Situacao = 0;
    TStatusNFSe SituacaoNfse = TStatusNFSe::snNormal;
    QString NomeArq;
    TInfID InfID;
    TIdentificacaoRps IdentificacaoRps;
    QDateTime DataEmissao;
    TnfseNaturezaOperacao NaturezaOperacao = TnfseNaturezaOperacao::no1;
    TnfseRegimeEspecialTributacao RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retNenhum;
    TnfseSimNao OptanteSimplesNacional = TnfseSimNao::snNao;
    TnfseSimNao OptanteMEISimei = TnfseSimNao::snNao;
    QDateTime DataOptanteSimplesNacional;
    TLogradouroLocalPrestacaoServico LogradouLocalPrestacaoServico =
        TLogradouroLocalPrestacaoServico::llpTomador;
    TnfseSimNao IncentivadorCultural = TnfseSimNao::snNao;
    TnfseSimNao Producao{};
    TStatusRPS StatusRps = TStatusRPS::srNormal;
    TIdentificacaoRps RpsSubstituido;
    QDateTime DataEmissaoRps;
    QString SeriePrestacao;
    TDadosServico Servico;
    TQuartoCollection Quartos;
    TDadosPrestador Prestador;
    TDadosTomador Tomador;
    TDadosIntermediario Intermediario;
    TDadosConstrucaoCivil ConstrucaoCivil;
    TnfseSimNao DeducaoMateriais{};
    TCondicaoPagamento CondicaoPagamento;
    QDateTime DataPagamento;
    QString Numero;
    QString CodigoVerificacao;
    QDateTime Competencia;
    QString NfseSubstituida;
    QString OutrasInformacoes;
    QString InformacoesComplementares;
    double ValorCredito = 0;
    TIdentificacaoOrgaoGerador OrgaoGerador;
    TValoresNfse ValoresNfse;
    QString ChaveAcesso;
    QString Link;
    QString NumeroLote;
    QString DescricaoCodigoTributacaoMunicipio;
    QDateTime dhRecebimento;
    TConfirmacaoCancelamento NfseCancelamento;
    QString NfseSubstituidora;
    QString MotivoCancelamento;
    QString JustificativaCancelamento;
    QString CodigoCancelamento;
    QString IdentificacaoRemessa;
    int cNFSe = 0;
    QString refNF;
    TTipoEmissao TipoEmissao = TTipoEmissao::teNormalNFSe;
    TEmpreitadaGlobal EmpreitadaGlobal = TEmpreitadaGlobal::EgOutros;
    QString ModeloNFSe;
    TnfseCanhoto Canhoto = TnfseCanhoto::tcNenhum;
    TDadosTransportadora Transportadora;
    TDespesaCollection Despesa;
    TnfseSimNao infAdicAT{};
    QString TipoRecolhimento;
    TemailCollection email;
    TTipoTributacaoRPS TipoTributacaoRPS{};
    QString Assinatura;
    TnfseSimNao Transacao{};
    TRegRec RegRec{};
    TFrmRec FrmRec{};
    QDateTime DataFatoGerador;
    double PercentualCargaTributaria = 0, ValorCargaTributaria = 0, PercentualCargaTributariaMunicipal = 0,
           ValorCargaTributariaMunicipal = 0, PercentualCargaTributariaEstadual = 0,
           ValorCargaTributariaEstadual = 0;
    int TipoNota = 0;
    QString SiglaUF;
    int EspecieDocumento = 0, SerieTalonario = 0, FormaPagamento = 0, NumeroParcelas = 0, id_sis_legado = 0;
    TSituacaoTrib SituacaoTrib{};
    TGenericosCollection Genericos;
    QString verAplic;
    TtpEmit tpEmit{};
    TOptanteSN OptanteSN = TOptanteSN::osnNaoOptante;
    TRegimeApuracaoSN RegimeApuracaoSN = TRegimeApuracaoSN::raFederaisMunicipalpeloSN;
    TSubstituicao subst;
    TcMotivoEmisTI cMotivoEmisTI{};
    QString cLocEmi;
    TIBSCBSDPS IBSCBS;
    TinfNFSe infNFSe;
    QString EqptoRecibo;
    QDateTime Vencimento;
    TtpXML tpXML{};
    TDadosPrestador Emitente;
    int QtdReg30 = 0;
    double ValReg30 = 0;
    int QtdReg40 = 0, QtdReg50 = 0;
};

} // namespace doda
