#pragma once
// The parameter objects every provider owns and fills in its configuration step: general flags,
// the municipality's parameter list, the service addresses of both environments, the message
// element names, the signing switches and the schema file names; and the loaders that read them
// from the municipality table (INI: one section per IBGE code and one per provider name).
#include "doda/nfse/DODaNFSeXEnumeracoes.h"
#include "platform/base/IniFile.h"

#include <QString>
#include <QStringList>

namespace doda {

enum class TFormatoArquivo : std::uint8_t { faXml, faJson, faTxt };
// ".xml", ".json", ".txt" (any other value ".xml").
QString ExtensaoFormato(TFormatoArquivo formato);

// The parsed "Params" text: "key:value1,value2|switch:|..." as an ordered list of key=value lines.
class TDODaNFSeXConfigParams {
public:
    // A text different from the last one is trimmed, its ":" become "=" and its "|"-separated
    // pieces are appended (the list is never cleared: later texts add to earlier ones).
    void SetAsString(const QString& texto);
    QString AsString() const { return FAsString; }
    // The value of the first line whose key matches, ignoring letter case; empty when absent.
    QString ValorParametro(const QString& chave) const;
    // True when a line with the (trimmed) key exists, also with an empty value.
    bool TemParametro(const QString& chave) const;
    // True when the lower-cased value of the key contains the lower-cased text.
    bool ParametroContem(const QString& chave, const QString& texto) const;
    const QStringList& Linhas() const { return FLinhas; }

private:
    QString FAsString;
    QStringList FLinhas;
};

struct TDODaNFSeXAutenticacao {
    bool RequerCertificado = true;
    bool RequerLogin = false;
    bool RequerChaveAcesso = false;
    bool RequerChaveAutorizacao = false;
    bool RequerFraseSecreta = false;
};

struct TDODaNFSeXServicosDispobilizados {
    bool EnviarLoteAssincrono = false, EnviarLoteSincrono = false, GerarNFSe = false, ConsultarSituacao = false,
         ConsultarLote = false, ConsultarNFSeRps = false, ConsultarNFSe = false, ConsultarNFSePorFaixa = false,
         ConsultarNFSeServicoPrestado = false, ConsultarNFSeServicoTomado = false, CancelarNFSe = false,
         SubstituirNFSe = false, GerarToken = false, EnviarEvento = false, ConsultarEvento = false,
         ConsultarDFe = false, ConsultarParam = false, ConsultarSeqRps = false, ConsultarLinkNFSe = false,
         ConsultarNFSePorChave = false, TesteEnvio = false, ObterDANFSE = false;
};

struct TDODaNFSeXParticularidades {
    bool Particularidade1 = false, Particularidade2 = false, Particularidade3 = false;
};

class TConfigGeral {
public:
    QString NomeId = QStringLiteral("Id");
    QString QuebraLinha = QStringLiteral(";");
    bool UsarCertificadoCliente = true;
    bool UsarCabecalhoAutorizacao = false;
    int MaxRpsUnitario = 1;
    int MaxRpsLote = 50;
    int MinRpsLote = 1;
    bool TabServicosExt = false;
    TmodoEnvio ModoEnvio = TmodoEnvio::meAutomatico;
    bool ConsultaSituacaoAposEnvio = false;
    bool PermiteConsultaLote = true;
    bool CancelamentoExigeMotivo = false;
    bool CancelamentoExigeSerie = false;
    bool CancelamentoExigeCodVerificacao = false;
    bool FaixaComNumeroFinal = false;
    TDODaNFSeXConfigParams Params;
    TnfseProvedor Provedor = TnfseProvedor::proNenhum;
    TVersaoNFSe Versao = TVersaoNFSe::ve100;
    QString xMunicipio;
    int Ambiente = 1; // 0 production, 1 homologation
    QString CodIBGE;
    bool ItensDetalhados = false;
    TLayout Layout = TLayout::loABRASF;
    QString IniTabServicos;
    TFormatoArquivo FormatoDadosEnvio = TFormatoArquivo::faXml;
    TFormatoArquivo FormatoDadosRetorno = TFormatoArquivo::faXml;
    TFormatoArquivo FormatoEnvelopeEnvio = TFormatoArquivo::faXml;
    TFormatoArquivo FormatoEnvelopeRetorno = TFormatoArquivo::faXml;
    TFormatoArquivo FormatoArquivoRps = TFormatoArquivo::faXml;
    TFormatoArquivo FormatoArquivoNFSe = TFormatoArquivo::faXml;
    TFormatoArquivo FormatoArquivoEvento = TFormatoArquivo::faXml;
    bool ExibirMunicipioPrestacao = false;
    TDODaNFSeXAutenticacao Autenticacao;
    TDODaNFSeXServicosDispobilizados ServicosDisponibilizados;
    TDODaNFSeXParticularidades Particularidades;
    bool ExibirOpcaoSN = true;

    // Appends key "Params" of the section to Params.
    void CarregarParams(const platform::TCustomIniFile& ini, const QString& secao);
};

// The addresses and names of one environment.
struct TWebserviceInfo {
    QString LinkURL, NameSpace, XMLNameSpace, Recepcionar, ConsultarLote, ConsultarNFSeRps, ConsultarSituacao,
        ConsultarNFSe, ConsultarNFSePorChave, ConsultarNFSePorFaixa, ConsultarNFSeServicoPrestado,
        ConsultarNFSeServicoTomado, ConsultarLinkNFSe, CancelarNFSe, GerarNFSe, RecepcionarSincrono,
        SubstituirNFSe, AbrirSessao, FecharSessao, TesteEnvio, SoapAction, GerarToken, EnviarEvento,
        ConsultarEvento, ConsultarDFe, ConsultarParam, ConsultarSeqRps, ObterDANFSE;

    // The address of the method; empty for tmGerarLote and tmTodos.
    QString Endereco(TMetodo metodo) const;
    // Reads "<prefix>Recepcionar", then every other service address defaulting to it.
    void CarregarUrls(const platform::TCustomIniFile& ini, const QString& secao, const QString& prefixo);
    // Reads the address of one service of the national API ("ConsultarNFSeRPS" ...) from the
    // national section.
    void CarregarUrlPadraoNacional(const platform::TCustomIniFile& ini, const QString& servico,
                                   const QString& prefixo);
};

class TConfigWebServices {
public:
    QString VersaoMensagem;
    QString VersaoAtributo;
    QString NomeAtributoVersao;
    TWebserviceInfo Producao;
    TWebserviceInfo Homologacao;

    void CarregarUrlProducao(const platform::TCustomIniFile& ini, const QString& secao)
    {
        Producao.CarregarUrls(ini, secao, QStringLiteral("Pro"));
    }
    void CarregarUrlHomologacao(const platform::TCustomIniFile& ini, const QString& secao)
    {
        Homologacao.CarregarUrls(ini, secao, QStringLiteral("Hom"));
    }
    void CarregarLinkUrlProducao(const platform::TCustomIniFile& ini, const QString& secao);
    void CarregarLinkUrlHomologacao(const platform::TCustomIniFile& ini, const QString& secao);
    void CarregarNameSpaceProducao(const platform::TCustomIniFile& ini, const QString& secao);
    void CarregarNameSpaceHomologacao(const platform::TCustomIniFile& ini, const QString& secao);
    void CarregarXMLNameSpaceProducao(const platform::TCustomIniFile& ini, const QString& secao);
    void CarregarXMLNameSpaceHomologacao(const platform::TCustomIniFile& ini, const QString& secao);
    void CarregarSoapActionProducao(const platform::TCustomIniFile& ini, const QString& secao);
    void CarregarSoapActionHomologacao(const platform::TCustomIniFile& ini, const QString& secao);
    void CarregarUrlPadraoNacionalProducao(const platform::TCustomIniFile& ini, const QString& servico)
    {
        Producao.CarregarUrlPadraoNacional(ini, servico, QStringLiteral("Pro"));
    }
    void CarregarUrlPadraoNacionalHomologacao(const platform::TCustomIniFile& ini, const QString& servico)
    {
        Homologacao.CarregarUrlPadraoNacional(ini, servico, QStringLiteral("Hom"));
    }
};

struct TDocElement {
    QString xmlns;
    QString InfElemento;
    QString DocElemento;
};

class TConfigMsgDados {
public:
    QString Prefixo;
    QString PrefixoTS;
    QString DadosCabecalho;
    TDocElement Rps, LoteRps, LoteRpsSincrono, ConsultarSituacao, ConsultarLote, ConsultarNFSeRps, ConsultarNFSe,
        ConsultarNFSePorChave, ConsultarNFSePorFaixa, ConsultarNFSeServicoPrestado, ConsultarNFSeServicoTomado,
        ConsultarLinkNFSe, CancelarNFSe, GerarNFSe, SubstituirNFSe, AbrirSessao, FecharSessao, GerarToken,
        EnviarEvento, ConsultarEvento, ConsultarDFe, ConsultarParam, ConsultarSeqRps, ObterDANFSE;
    bool NameSpaceNoLote = false;
    bool ConsultaComPrestador = false;
    bool ConsultaLoteComNumero = false;

    // The message element of the method; null for tmGerarLote, tmTeste and tmTodos.
    TDocElement* Elemento(TMetodo metodo);
    // Every message element, in declared order.
    QList<TDocElement*> Elementos();
};

class TConfigAssinar {
public:
    bool Rps = false, LoteRps = false, ConsultarSituacao = false, ConsultarLote = false, ConsultarNFSeRps = false,
         ConsultarNFSe = false, ConsultarNFSePorChave = false, ConsultarNFSePorFaixa = false,
         ConsultarNFSeServicoPrestado = false, ConsultarNFSeServicoTomado = false, ConsultarLinkNFSe = false,
         CancelarNFSe = false, RpsGerarNFSe = false, LoteGerarNFSe = false, RpsSubstituirNFSe = false,
         SubstituirNFSe = false, AbrirSessao = false, FecharSessao = false, GerarToken = false,
         EnviarEvento = false, ConsultarEvento = false, ConsultarDFe = false, ConsultarParam = false,
         ConsultarSeqRps = false;
    bool UsarNomeId = true;
    TAssinaturas Assinaturas = TAssinaturas::taConfigProvedor;
    QString PrefixoId;
    bool ObterDANFSE = false;
};

class TConfigSchemas {
public:
    QString Recepcionar, ConsultarSituacao, ConsultarLote, ConsultarNFSeRps, ConsultarNFSe, ConsultarNFSePorChave,
        ConsultarNFSePorFaixa, ConsultarNFSeServicoPrestado, ConsultarNFSeServicoTomado, CancelarNFSe, GerarNFSe,
        RecepcionarSincrono, SubstituirNFSe, AbrirSessao, FecharSessao, Teste, GerarToken, EnviarEvento,
        ConsultarEvento, ConsultarDFe, ConsultarParam, ConsultarSeqRps, ConsultarLinkNFSe, ObterDANFSE;
    bool Validar = false;

    // The schema file of the method.
    QString Schema(TMetodo metodo) const;
    // One name for every service; validation on.
    void SetTodos(const QString& nome);
};

} // namespace doda

namespace doda {
// The text as the inside of a JSON string: quotation mark, backslash and control characters
// escaped.
QString EscaparTextoJson(const QString& texto);
} // namespace doda
