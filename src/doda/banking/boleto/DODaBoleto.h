#pragma once
// The bank-slip model: slips (TDODaTitulo), payee, payer and guarantor, the bank facade
// (TDODaBanco) that holds the selected bank layout, the web-service settings and the slip
// component (TDODaBoleto) that owns them all.
#include "DODaBoletoRetorno.h"
#include "DODaBoletoTipos.h"
#include "DODaBoletoUtil.h"
#include "DODaPIXQRCodeIntf.h"
#include "EDODaBoleto.h"

#include "platform/base/Currency.h"

#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace doda {

class TDODaBoleto;
class TDODaBoletoFCClass;
class TDODaBanco;
class TDODaBancoClass;
class TDODaTitulo;

class TDODaSacadoAvalista {
public:
    TDODaPessoa Pessoa = TDODaPessoa::pFisica;
    QString NomeAvalista, CNPJCPF, Logradouro, Numero, Complemento, Bairro, Cidade, UF, CEP;
    QString Email, Fone, InscricaoNr;
};

class TDODaSacado {
public:
    TDODaSacadoAvalista& SacadoAvalista() { return FSacadoAvalista; }
    const TDODaSacadoAvalista& SacadoAvalista() const { return FSacadoAvalista; }
    QString NomeSacadorAvalista() const { return FSacadoAvalista.NomeAvalista; }

    TDODaPessoa Pessoa = TDODaPessoa::pFisica;
    QString NomeSacado, CNPJCPF, Logradouro, Numero, Complemento, Bairro, Cidade, UF, CEP;
    QString Email;
    QString Fone;
    QString Mensagem;

private:
    TDODaSacadoAvalista FSacadoAvalista;
};

class TDODaDadosNFe {
public:
    QString NumNFe;
    QDate EmissaoNFe;
    QString ChaveNFe;
    platform::Currency ValorNFe;
};

class TDODaListadeNFes {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TDODaDadosNFe& operator[](int index) const { return *FItems.at(static_cast<std::size_t>(index)); }
    TDODaDadosNFe& New();
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TDODaDadosNFe>> FItems;
};

class TDODaBoletoPIXQRCode {
public:
    QString emv, url, txId;
    // Builds the dynamic Pix BR Code of the slip's payee and stores url, txId and the payload.
    void GerarQRCodeDinamico(const QString& AUrl, const QString& ATxId, const TDODaTitulo& ATitulo);
};

class TDODaOcorrencia {
public:
    explicit TDODaOcorrencia(TDODaTitulo* ATitulo) : FTitulo(ATitulo) {}
    TDODaTipoOcorrencia Tipo = TDODaTipoOcorrencia::toRemessaRegistrar;
    // Which datum a change of other data alters (0 to 6).
    int OutrosDados = 0;
    // The text the slip's bank gives for Tipo.
    QString Descricao() const;

private:
    TDODaTitulo* FTitulo;
};

class TDODaTituloLiquidacao {
public:
    int Banco = 0;
    QString Agencia, Origem, FormaPagto;
};

class TDODaTitulo {
public:
    explicit TDODaTitulo(TDODaBoleto* AOwner);
    ~TDODaTitulo();
    TDODaTitulo(const TDODaTitulo&) = delete;
    TDODaTitulo& operator=(const TDODaTitulo&) = delete;

    TDODaBoleto* DODaBoleto() const { return FDODaBoleto; }

    QString Instrucao1, Instrucao2, Instrucao3, Instrucao4, Instrucao5;
    QString LocalPagamento;
    TDODaOcorrencia& OcorrenciaOriginal() { return FOcorrenciaOriginal; }
    const TDODaOcorrencia& OcorrenciaOriginal() const { return FOcorrenciaOriginal; }
    TDODaTipoDesconto TipoDesconto = TDODaTipoDesconto::tdNaoInformado;
    TDODaTipoDesconto TipoDesconto2 = TDODaTipoDesconto::tdNaoInformado;
    TDODaTipoDesconto TipoDesconto3 = TDODaTipoDesconto::tdNaoInformado;
    int Parcela = 1;
    double PercentualMulta = 0;
    bool MultaValorFixo = false;
    QString SeuNumero;
    int TotalParcelas = 1;
    QDate DataDocumento;
    QString NumeroDocumento;
    QString EspecieDoc = QStringLiteral("DM");
    TDODaAceiteTitulo Aceite = TDODaAceiteTitulo::atNao;
    QDateTime DataProcessamento;
    QString UsoBanco;
    QString EspecieMod;
    QStringList Mensagem, Informativo, Instrucoes;
    TDODaSacado& Sacado() { return FSacado; }
    const TDODaSacado& Sacado() const { return FSacado; }
    TDODaTituloLiquidacao& Liquidacao() { return FLiquidacao; }
    QStringList Detalhamento;
    bool ImprimirVerso = false;
    QString ArquivoLogoEmp;
    QString Competencia;
    QStringList MotivoRejeicaoComando, DescricaoMotivoRejeicaoComando;
    // Dates of the slip; a null date is not set.
    QDate DataOcorrencia, DataCredito, DataAbatimento;
    QDate DataDesconto, DataDesconto2, DataDesconto3;
    QDate DataMoraJuros, DataMulta;
    QDate DataBaixa, DataLimitePagto;
    platform::Currency ValorDespesaCobranca, ValorAbatimento;
    platform::Currency ValorDesconto, ValorDesconto2, ValorDesconto3;
    double ValorMoraJuros = 0;
    platform::Currency ValorIOF, ValorOutrasDespesas, ValorOutrosCreditos, ValorRecebido;
    QString Referencia, Versao;
    bool EmissaoBanco = false;
    TDODaCodigoNegativacao CodigoNegativacao = TDODaCodigoNegativacao::cnNaoProtestar;
    TDODaCodigoJuros CodigoMoraJuros = TDODaCodigoJuros::cjIsento;
    TDODaCodigoMulta CodigoMulta = TDODaCodigoMulta::cmPercentual;
    platform::Currency ValorPago;
    TDODaCaracTitulo CaracTitulo = TDODaCaracTitulo::tcSimples;
    TDODaListadeNFes& ListaDadosNFe() { return FListaDadosNFe; }
    TDODaBoletoRetornoWS& RetornoWeb() { return FRetornoWeb; }
    const TDODaBoletoRetornoWS& RetornoWeb() const { return FRetornoWeb; }
    // Flags and amounts read only by particular bank layouts.
    bool CarteiraEnvio = false;
    int QtdePagamentoParcial = 0;
    int TipoPagamento = 0;
    // The fine's kind as a bank layout checks it (0 none, 1 percentage, 2 value); a new slip has 0.
    int TipoMulta = 0;
    // 2: the bank sends the slip to the payer by e-mail (a CNAB 240 segment S).
    int TipoEmissao = 0;
    platform::Currency ValorMinPagamento, ValorMaxPagamento;
    double PercentualMinPagamento = 0, PercentualMaxPagamento = 0;
    // The payment channel a return file gives for the slip, and its text.
    QString CodigoPagamentoRetorno, DescricaoPagamentoRetorno;
    // The nosso número the correspondent bank gives the slip (read from some return files).
    QString NossoNumeroCorrespondente;
    // Settlement channel of a return and its name.
    QString CodigoLiquidacao, CodigoLiquidacaoDescricao;
    // The generation byte of a nosso número built by the payee ("2"; the bank may give year and byte).
    QString ByteGeracao = QStringLiteral("2");
    // 1 for a single slip, 0 for an installment of a booklet.
    int TipoImpressao = 1;
    platform::Currency ValorDescontoAntDia;

    // Digits only, checked against and left-padded to the bank's maximum length.
    QString NossoNumero() const;
    void SetNossoNumero(const QString& value);
    const QString& Carteira() const { return FCarteira; }
    void SetCarteira(const QString& value);
    const QString& CodigoMora() const { return FCodigoMora; }
    void SetCodigoMora(const QString& value);
    platform::Currency ValorDocumento() const { return FValorDocumento; }
    // Rounded to cents by the ABNT NBR 5891 rule.
    void SetValorDocumento(platform::Currency value);

    QDate Vencimento() const { return FVencimento; }
    void SetVencimento(const QDate& value);
    QDate DataProtesto() const { return FDataProtesto; }
    void SetDataProtesto(const QDate& value) { FDataProtesto = value; }
    int DiasDeProtesto() const { return FDiasDeProtesto; }
    void SetDiasDeProtesto(int value);
    TDODaTipoDias TipoDiasProtesto() const { return FTipoDiasProtesto; }
    void SetTipoDiasProtesto(TDODaTipoDias value);
    QDate DataNegativacao;
    int DiasDeNegativacao = 0;
    TDODaTipoDias TipoDiasNegativacao = TDODaTipoDias::diCorridos;

    // The Pix data; filled from the web-service result when still empty.
    TDODaBoletoPIXQRCode& QrCode();
    // True when the logo file exists; its path is given back for the print layouts.
    bool CarregaLogoEmp(QString& path) const;

private:
    void RecalcularProtesto();
    void RecalcularNegativacao();
    int TamanhoNossoNumero(const QString& nossoNumero) const;

    TDODaBoleto* FDODaBoleto;
    TDODaOcorrencia FOcorrenciaOriginal;
    TDODaSacado FSacado;
    TDODaTituloLiquidacao FLiquidacao;
    TDODaListadeNFes FListaDadosNFe;
    TDODaBoletoPIXQRCode FQrCode;
    TDODaBoletoRetornoWS FRetornoWeb;
    mutable QString FNossoNumero;
    QString FCarteira;
    QString FCodigoMora;
    platform::Currency FValorDocumento;
    QDate FVencimento;
    QDate FDataProtesto;
    int FDiasDeProtesto = 0;
    TDODaTipoDias FTipoDiasProtesto = TDODaTipoDias::diCorridos;
};

class TDODaCedenteWS {
public:
    const QString& ClientID() const { return FClientID; }
    void SetClientID(const QString& value);
    const QString& ClientSecret() const { return FClientSecret; }
    void SetClientSecret(const QString& value);
    const QString& KeyUser() const { return FKeyUser; }
    void SetKeyUser(const QString& value);
    const QString& Scope() const { return FScope; }
    void SetScope(const QString& value);
    bool IndicadorPix = false;
    bool IndicadorEmail = false;
    bool IndicadorSMS = false;

private:
    QString FClientID, FClientSecret, FKeyUser, FScope;
};

class TDODaBoletoChavePIX {
public:
    TDODaPIXTipoChave TipoChavePIX = TDODaPIXTipoChave::tchNenhuma;
    QString Chave;
};

class TDODaCedente {
public:
    explicit TDODaCedente(TDODaBoleto* AOwner) : FDODaBoleto(AOwner) {}
    TDODaBoleto* DODaBoleto() const { return FDODaBoleto; }

    QString Nome, FantasiaCedente, CodigoCedente, CodigoTransmissao;
    const QString& Agencia() const { return FAgencia; }
    // A whole number is zero-padded to the bank's agency width.
    void SetAgencia(const QString& value);
    QString AgenciaDigito;
    const QString& Conta() const { return FConta; }
    // A whole number is zero-padded to the bank's account width.
    void SetConta(const QString& value);
    QString ContaDigito, Modalidade, Convenio;
    TDODaTipoDocumento TipoDocumento = TDODaTipoDocumento::Tradicional;
    TDODaTipoCarteira TipoCarteira = TDODaTipoCarteira::tctSimples;
    TDODaResponEmissao ResponEmissao = TDODaResponEmissao::tbCliEmite;
    TDODaCaracTitulo CaracTitulo = TDODaCaracTitulo::tcSimples;
    const QString& CNPJCPF() const { return FCNPJCPF; }
    // Checked by the CPF or CNPJ rules and stored formatted; an invalid document is refused.
    void SetCNPJCPF(const QString& value);
    TDODaPessoaCedente TipoInscricao = TDODaPessoaCedente::pJuridica;
    QString Logradouro, NumeroRes, Complemento, Bairro, Cidade, UF, CEP, Telefone, CodigoFlash;
    QString DigitoVerificadorAgenciaConta;
    TDODaCedenteWS& CedenteWS() { return FCedenteWS; }
    TDODaIdentDistribuicao IdentDistribuicao = TDODaIdentDistribuicao::tbClienteDistribui;
    QString Operacao;
    TDODaBoletoChavePIX& PIX() { return FPIX; }
    TDODaIntegradoraBoleto IntegradoraBoleto = TDODaIntegradoraBoleto::tibNenhum;

private:
    TDODaBoleto* FDODaBoleto;
    QString FAgencia, FConta, FCNPJCPF;
    TDODaCedenteWS FCedenteWS;
    TDODaBoletoChavePIX FPIX;
};

class TDODaDataPeriodo {
public:
    QDate DataInicio;
    QDate DataFinal;
};

class TDODaBoletoWSFiltroConsulta {
public:
    TDODaTitulo* Titulo = nullptr;
    QString ContaCaucao;
    TDODaDataPeriodo DataVencimento, DataRegistro, DataMovimento;
    std::uint8_t CodigoEstadoTituloCobranca = 0;
    std::int32_t IndiceContinuidade = 0;
    std::uint8_t IndicadorSituacao = 0;
    platform::Currency ValorTitulo;
    std::int32_t Carteira = 0, CarteiraVariacao = 0;
    std::int32_t Pagina = 0;
    QString Identificador;
};

enum class TTipoAmbienteWS { tawsProducao, tawsHomologacao, tawsSandBox };
enum class TOperacao {
    tpInclui, tpAltera, tpBaixa, tpConsulta, tpConsultaDetalhe, tpPIXCriar, tpPIXCancelar,
    tpPIXConsultar, tpCancelar, tpTicket
};

// Web-service settings of the slip component. No bank client exists yet: Enviar refuses.
class TDODaWebService {
public:
    TDODaWebService() = default;
    virtual ~TDODaWebService() = default;
    // Raises "Método Enviar não implementado no DODaBoleto!" in this base.
    virtual bool Enviar();

    TTipoAmbienteWS Ambiente = TTipoAmbienteWS::tawsHomologacao;
    TOperacao Operacao = TOperacao::tpInclui;
    QString VersaoDF = QStringLiteral("1.2");
    QString ArquivoCRT, ArquivoKEY;
    const QString& Certificado() const { return FCertificado; }
    // Stores the content and clears ArquivoCRT.
    void SetCertificado(const QString& value);
    const QString& ChavePrivada() const { return FChavePrivada; }
    // Stores the content and clears ArquivoKEY.
    void SetChavePrivada(const QString& value);
    // Settings of the secure connection kept from the fiscal-document framework.
    QString ArquivoPFX, Senha, NumeroSerie, ProxyHost, ProxyPort, ProxyUser, ProxyPass;
    int TimeOut = 5000;
    TDODaBoletoWSFiltroConsulta& Filtro() { return FFiltro; }

private:
    QString FCertificado, FChavePrivada;
    TDODaBoletoWSFiltroConsulta FFiltro;
};

// The slip component's settings (its own class: the fiscal documents' settings are another).
class TConfiguracoesBoleto {
public:
    TDODaWebService& WebService() { return FWebService; }

private:
    TDODaWebService FWebService;
};

// The slip component's one way to its bank: holds the layout of the selected collection kind.
class TDODaBanco {
public:
    explicit TDODaBanco(TDODaBoleto* AOwner);
    virtual ~TDODaBanco();
    TDODaBanco(const TDODaBanco&) = delete;
    TDODaBanco& operator=(const TDODaBanco&) = delete;

    TDODaBoleto* DODaBoleto() const { return FDODaBoleto; }
    TDODaBancoClass& BancoClass() const { return *FBancoClass; }
    // Installs a layout built elsewhere (a bank unit's own class, or a test layout) without
    // changing TipoCobranca; the facade owns it from now on.
    void SetBancoClass(std::unique_ptr<TDODaBancoClass> layout);

    int Numero() const;
    int Digito() const;
    QString Nome() const;
    int TamanhoMaximoNossoNum() const;
    void SetTamanhoMaximoNossoNum(int value);
    TDODaTipoCobranca TipoCobranca() const { return FTipoCobranca; }
    // Replaces the layout by the one of the kind and raises OnQuandoAlterarBanco.
    void SetTipoCobranca(TDODaTipoCobranca value);
    QStringList OrientacoesBanco() const;
    void SetOrientacoesBanco(const QStringList& value);
    QString LocalPagamento();
    void SetLocalPagamento(const QString& value);
    int NumeroCorrespondente() const;
    int LayoutVersaoArquivo() const;
    void SetLayoutVersaoArquivo(int value);
    int LayoutVersaoLote() const;
    void SetLayoutVersaoLote(int value);
    int CasasDecimaisMoraJuros() const;
    void SetCasasDecimaisMoraJuros(int value);
    QString DensidadeGravacao() const;
    void SetDensidadeGravacao(const QString& value);
    QString CIP;
    int TamanhoAgencia() const;
    int TamanhoConta() const;
    int TamanhoCarteira() const;
    QString CodigosMoraAceitos() const;

    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) const;
    QString DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo) const;
    virtual QString DescricaoTipoAlteracaoOutrosDados(int tipo) const;
    virtual QString CodigoTipoAlteracaoOutrosDados(int tipo) const;
    int AjustarNossoNumero(const QString& carteira, const QString& nossoNumero, const QString& convenio) const;
    QString CodigoBarras44(const TDODaTitulo& titulo) const;
    QString LinhaDigitavel(const QString& codigoBarras, const TDODaTitulo& titulo) const;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) const;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) const;
    QString CarteiraFormatada(const TDODaTitulo& titulo) const;
    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) const;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) const;
    void GerarTrailerRemessaCNAB400(QStringList& linhas) const;
    QString GerarHeaderRemessaCNAB240(int numeroRemessa) const;
    QString GerarDetalheRemessaCNAB240(TDODaTitulo& titulo) const;
    QString GerarTrailerRemessaCNAB240(QStringList& linhas) const;
    void LerArquivoRetornoCNAB400(const QStringList& linhas) const;
    void LerArquivoRetornoCNAB240(const QStringList& linhas) const;
    QString NomeArquivoRemessa() const;

private:
    TDODaBoleto* FDODaBoleto;
    TDODaTipoCobranca FTipoCobranca = TDODaTipoCobranca::cobNenhum;
    std::unique_ptr<TDODaBancoClass> FBancoClass;
    QString FLocalPagamento;
};

// The slip component: payee, bank facade, slips and web-service settings.
class TDODaBoleto {
public:
    TDODaBoleto();
    ~TDODaBoleto();
    TDODaBoleto(const TDODaBoleto&) = delete;
    TDODaBoleto& operator=(const TDODaBoleto&) = delete;

    TDODaBanco& Banco() { return *FBanco; }
    TDODaCedente& Cedente() { return *FCedente; }
    TConfiguracoesBoleto& Configuracoes() { return FConfiguracoes; }
    TDODaLayoutRemessa LayoutRemessa = TDODaLayoutRemessa::c400;
    // Called with the facade as sender after the bank layout was replaced.
    std::function<void(TDODaBanco*)> OnQuandoAlterarBanco;
    bool IsDesigning() const { return false; }

    // Files exchanged with the bank.
    QString PrefixArqRemessa;
    QString NomeArqRemessa;
    QString DirArqRemessa;
    QString NomeArqRetorno;
    QString DirArqRetorno;
    int NumeroArquivo = 0;
    QDate DataArquivo;
    QDate DataCreditoLanc;
    bool LeCedenteRetorno = false;
    bool RemoveAcentosArqRemessa = false;
    bool LerNossoNumeroCompleto = false;
    bool ImprimirMensagemPadrao = true;
    bool Homologacao = false;
    QString KeySoftwareHouse;
    // The clock of file dates, times and names; the current local time when not set.
    std::function<QDateTime()> Relogio;
    QDateTime Agora() const { return Relogio ? Relogio() : QDateTime::currentDateTime(); }

    // Asks the layout to check the payee's name, account, account digit, agency and agency digit.
    void ChecarDadosObrigatorios();
    // Writes the remittance file (atomically) and returns its full name.
    QString GerarRemessa(int NumeroRemessa);
    // Writes the remittance into the device (Windows-1252 bytes, CR LF after every line) and
    // returns the name the file would have. Every line must come out at the layout's width (240
    // for CNAB 240; 400 for CNAB 400, or 444 for a record carrying an NF-e key), else nothing is
    // written and the line is named in the error.
    QString GerarRemessaStream(int NumeroRemessa, QIODevice& Stream);
    // Reads a return file from the device, or from NomeArqRetorno (in DirArqRetorno) without one.
    // A file over TamanhoMaximoRetorno bytes is refused unread; every line must have the width
    // of the first.
    void LerRetorno(QIODevice* Stream = nullptr);
    static constexpr qint64 TamanhoMaximoRetorno = 64 * 1024 * 1024;

    // The print engine. Linking either side links both; an engine that goes away unlinks itself.
    TDODaBoletoFCClass* DODaBoletoFC() const { return FDODaBoletoFC; }
    void SetDODaBoletoFC(TDODaBoletoFCClass* value);
    // Prints the slips through the linked engine (which decides what an empty list prints).
    void Imprimir();

    // Creates a slip with its defaults, appends it to ListadeBoletos and returns it.
    TDODaTitulo& AdicionarTitulo();
    int ListadeBoletosCount() const { return static_cast<int>(FListadeBoletos.size()); }
    TDODaTitulo& ListadeBoletos(int index) const { return *FListadeBoletos.at(static_cast<std::size_t>(index)); }
    void LimparListadeBoletos() { FListadeBoletos.clear(); }
    TListaDODaBoletoRetornoWS& ListaRetornoWeb() { return FListaRetornoWeb; }

    // Collection kind of a bank number (and, for 637 and 643, of the carteira).
    static TDODaTipoCobranca GetTipoCobranca(int NumeroBanco, const QString& Carteira = QString());

private:
    // Refuses a return file whose closing record does not close what stands before it.
    void ConferirFechamentoRetorno(const QStringList& linhas, const QString& nome) const;

    friend class TDODaBoletoFCClass;
    TDODaBoletoFCClass* FDODaBoletoFC = nullptr;
    std::unique_ptr<TDODaCedente> FCedente;
    std::unique_ptr<TDODaBanco> FBanco;
    TConfiguracoesBoleto FConfiguracoes;
    std::vector<std::unique_ptr<TDODaTitulo>> FListadeBoletos;
    TListaDODaBoletoRetornoWS FListaRetornoWeb;
};

} // namespace doda
