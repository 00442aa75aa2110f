#pragma once
// The CT-e web services on the SOAP base: service status, authorisation (batch, synchronous and
// the four document kinds), the receipt polling and query, the situation query, the voiding of a
// number range, the taxpayer register, the event send, the DF-e distribution and a free send; and
// TWebServices, which owns one of each and chains the send.
//
// Every answer is read by the bounded XML layer; file names taken from answers keep letters and
// digits only.
#include "doda/dfe/base/DODaDFeComumProc.h"
#include "doda/dfe/base/DODaDFeComumRetornos.h"
#include "doda/dfe/base/DODaDFeDistribuicao.h"
#include "doda/dfe/base/DODaDFeWebService.h"
#include "doda/dfe/cte/DODaCTeComponente.h"
#include "doda/dfe/cte/DODaCTeConhecimentos.h"
#include "doda/dfe/cte/DODaCTeEnvEvento.h"
#include "doda/dfe/cte/DODaCTeProc.h"
#include "doda/dfe/cte/DODaCTeRetornos.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace doda::cte {

class TCTeWebService : public TDFeWebService {
public:
    explicit TCTeWebService(TDODaCTe* owner);
    void Limpar() override;
    QString NomeClasse() const override { return QStringLiteral("TCTeWebService"); }
    TDODaCTe* Dono() const { return FCTe; }
    TConfiguracoesCTe& ConfiguracoesCTe() const { return FCTe->Configuracoes(); }

    TStatusCTe Status = TStatusCTe::stCTeIdle;
    TLayOutCTe Layout = TLayOutCTe::LayCTeStatusServico;

protected:
    void PrepararServico() override;
    void DefinirURL() override;
    void Encerrar() override;
    QString GerarVersaoDadosSoap() override;
    QString MontarCabecalho() override;
    bool Versao400() const { return ConfiguracoesCTe().Geral().VersaoDF == TVersaoCTe::ve400; }
    // No SOAP header for layout 4.00; "cteCabecMsg" below.
    void AjustarCabecalho();
    // Namespace = the WSDL base + name; action = namespace + "/" + operation.
    void ServicoEAction(const QString& nome, const QString& operacao);
    // The address and version of the layout in the section prefix_place_environment.
    void BuscarServico(TModeloCTe modelo, const QString& lugar, TDODaTipoAmbiente ambiente, double versao);
    // "SVC-RS" / "SVC-SP" by the emission form, else the state letters of the code.
    QString LugarDoEstado(int cUF) const;

    TDODaCTe* FCTe;
};

class TCTeStatusServico : public TCTeWebService {
public:
    explicit TCTeStatusServico(TDODaCTe* owner) : TCTeWebService(owner) { Limpar(); }
    QString NomeClasse() const override { return QStringLiteral("TCTeStatusServico"); }
    void Limpar() override;

    QString versao;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QDateTime dhRecbto;
    int tMed = 0;
    QDateTime dhRetorno;
    QString xObs;

protected:
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString TextoLog() const override;
    QString TextoErro(const std::exception&) const override;
};

class TCTeRecepcao : public TCTeWebService {
public:
    // The longest body (after compression and Base64) sent, in characters.
    static constexpr qsizetype TamanhoMaximoDados = 500 * 1024;

    TCTeRecepcao(TDODaCTe* owner, TConhecimentos* conhecimentos);
    QString NomeClasse() const override { return QStringLiteral("TCTeRecepcao"); }
    void Limpar() override;

    QString Lote;
    bool Sincrono = false;
    QString Recibo;
    QString Protocolo;
    QString versao;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QDateTime dhRecbto;
    int tMed = 0;
    QString MsgUnZip;
    TVersaoCTe VersaoDF = TVersaoCTe::ve400;
    std::unique_ptr<TretEnvDFe> CTeRetorno;
    std::unique_ptr<TRetConsSitCTe> CTeRetornoSincrono;

protected:
    void PrepararServico() override;
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString TextoLog() const override;
    QString PrefixoArquivo() const override;

private:
    bool EnvioSincrono() const;
    TConhecimentos* FConhecimentos;
};

// The receipt query of a batch: asks once and keeps the answer (true when processed, 104).
class TCTeRecibo : public TCTeWebService {
public:
    TCTeRecibo(TDODaCTe* owner, TConhecimentos* conhecimentos);
    QString NomeClasse() const override { return QStringLiteral("TCTeRecibo"); }
    void Limpar() override;

    QString Recibo;
    QString versao;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    int cMsg = 0;
    QString xMsg;
    TVersaoCTe VersaoDF = TVersaoCTe::ve400;
    std::unique_ptr<TRetConsReciDFe> CTeRetorno;

protected:
    void PrepararServico() override;
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString TextoLog() const override;
    // Reads the receipt answer into the fields above.
    void LerResposta();

    TConhecimentos* FConhecimentos;
};

// The receipt polling of a batch, which applies each protocol to the loaded document of its key.
class TCTeRetRecepcao : public TCTeRecibo {
public:
    TCTeRetRecepcao(TDODaCTe* owner, TConhecimentos* conhecimentos);
    QString NomeClasse() const override { return QStringLiteral("TCTeRetRecepcao"); }
    void Limpar() override;
    // Polls the receipt: waits AguardarConsultaRet, then asks again every IntervaloTentativas
    // (at least 1 s) while the batch is being processed, at most Tentativas + 1 times; true when a
    // document of the list was authorised.
    bool ExecutarChamada() override;

    QString Protocolo;
    QString ChaveCTe;
    // Waits between the queries; a test replaces it.
    std::function<void(int milissegundos)> Aguardar;

protected:
    bool TratarResposta() override;
    void Encerrar() override {}
    QString TextoLog() const override;
    QString PrefixoArquivo() const override;

private:
    void LimparCampos();
    bool AplicarProtocolos();
};

class TCTeConsulta : public TCTeWebService {
public:
    TCTeConsulta(TDODaCTe* owner, TConhecimentos* conhecimentos);
    QString NomeClasse() const override { return QStringLiteral("TCTeConsulta"); }
    void Limpar() override;

    QString CTeChave() const { return FCTeChave; }
    // Raises EDODaCTeException Chave "<value>" inválida. for a key that fails the check.
    void SetCTeChave(const QString& valor);
    bool ExtrairEventos = false;

    QString Protocolo;
    QDateTime dhRecbto;
    QString versao;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QString XMLCTeDFe;
    std::unique_ptr<TProcCTe> protCTe;
    std::unique_ptr<TRetCancCTe> retCancCTe;
    std::unique_ptr<TRetEventoCTeCollection> procEventoCTe;

protected:
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString TextoLog() const override;
    QString MontarUFCabecalho() const override;
    QString PrefixoArquivo() const override;

private:
    void SalvarEventos();
    TConhecimentos* FConhecimentos;
    QString FCTeChave;
};

class TCTeInutilizacao : public TCTeWebService {
public:
    explicit TCTeInutilizacao(TDODaCTe* owner) : TCTeWebService(owner) { Limpar(); }
    QString NomeClasse() const override { return QStringLiteral("TCTeInutilizacao"); }
    void Limpar() override;

    int Modelo = 57;
    int Serie = 0;
    int Ano = 0;
    QString CNPJ;
    int NumeroInicial = 0;
    int NumeroFinal = 0;
    QString Justificativa;
    QString ID;
    QString Protocolo;
    QString versao;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QDateTime dhRecbto;
    QString NomeArquivo;
    QString XML_ProcInutCTe;

protected:
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString TextoLog() const override;
    QString PrefixoArquivo() const override;
};

class TCTeConsultaCadastro : public TCTeWebService {
public:
    explicit TCTeConsultaCadastro(TDODaCTe* owner) : TCTeWebService(owner) { Limpar(); }
    QString NomeClasse() const override { return QStringLiteral("TCTeConsultaCadastro"); }
    void Limpar() override;

    QString UF;
    QString IE;
    QString CNPJ() const { return FCNPJ; }
    void SetCNPJ(const QString& valor);
    QString CPF() const { return FCPF; }
    void SetCPF(const QString& valor);
    QString versao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QDateTime dhCons;
    std::unique_ptr<TRetConsCad> RetConsCad;

protected:
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    void MontarEnvelope() override;
    bool TratarResposta() override;
    QString TextoLog() const override;
    QString MontarUFCabecalho() const override;

private:
    QString FCNPJ;
    QString FCPF;
};

class TCTeEnvEvento : public TCTeWebService {
public:
    TCTeEnvEvento(TDODaCTe* owner, TEventoCTe* evento);
    QString NomeClasse() const override { return QStringLiteral("TCTeEnvEvento"); }
    void Limpar() override;
    // Sends every event of the batch, one request each and in order; each event takes only its
    // own answer. True when every event was registered.
    bool ExecutarChamada() override;

    qint64 idLote = 0;
    int cStat = 0;
    QString xMotivo;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taHomologacao;
    QString CNPJ;
    QString IE;
    std::unique_ptr<TRetEventoCTe> EventoRetorno;

protected:
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    void MontarEnvelope() override;
    bool TratarResposta() override;
    QString TextoLog() const override;
    QString PrefixoArquivo() const override;

private:
    TInfEventoCollectionItem& EventoAtual() const;
    TEventoCTe* FEvento;
    int FIndice = 0;
};

class TDistribuicaoDFe : public TCTeWebService {
public:
    explicit TDistribuicaoDFe(TDODaCTe* owner) : TCTeWebService(owner) { Limpar(); }
    QString NomeClasse() const override { return QStringLiteral("TDistribuicaoDFe"); }
    void Limpar() override;

    int cUFAutor = 0;
    QString CNPJCPF;
    QString ultNSU;
    QString NSU;
    QString chCTe;
    QString NomeArq;
    QStringList ListaArqs;
    std::unique_ptr<TRetDistDFeInt> retDistDFeInt;

protected:
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString TextoLog() const override;
    QString TextoErro(const std::exception&) const override;

private:
    QString PastaDistribuicao(const TdocZipCollectionItem& item);
};

class TCTeEnvioWebService : public TCTeWebService {
public:
    explicit TCTeEnvioWebService(TDODaCTe* owner) : TCTeWebService(owner) { Limpar(); }
    QString NomeClasse() const override { return QStringLiteral("TCTeEnvioWebService"); }
    void Limpar() override;

    QString XMLEnvio;
    QString URLEnvio;
    QString Versao;

protected:
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString TextoErro(const std::exception&) const override;
    QString GerarVersaoDadosSoap() override;
};

class TWebServices {
public:
    explicit TWebServices(TDODaCTe* owner);

    // Sends the loaded documents; polls the receipt of a batch. Raises the answer's message when a
    // step fails.
    bool Envia(const QString& lote, bool sincrono);
    // One send without receipt polling (the CT-e OS).
    bool EnviaLote(const QString& lote);

    std::unique_ptr<TCTeStatusServico> StatusServico;
    std::unique_ptr<TCTeRecepcao> Enviar;
    std::unique_ptr<TCTeRetRecepcao> Retorno;
    std::unique_ptr<TCTeRecibo> Recibo;
    std::unique_ptr<TCTeConsulta> Consulta;
    std::unique_ptr<TCTeInutilizacao> Inutilizacao;
    std::unique_ptr<TCTeConsultaCadastro> ConsultaCadastro;
    std::unique_ptr<TCTeEnvEvento> EnvEvento;
    std::unique_ptr<TDistribuicaoDFe> DistribuicaoDFe;
    std::unique_ptr<TCTeEnvioWebService> EnvioWebService;

private:
    TDODaCTe* FOwner;
};

} // namespace doda::cte
