#pragma once
// The NF-e web services: one object per service of the state authorities and of the national
// environment (status, batch submission and its result, receipt and protocol queries, number
// voiding, taxpayer register, events, NFC-e CSC administration, DF-e distribution and a free send),
// all on the SOAP base, and TWebServices, which owns them and chains the compound operations.
//
// Every answer is read by the bounded XML layer; file names taken from answers keep letters and
// digits only.
#include "doda/dfe/base/DODaDFeComumProc.h"
#include "doda/dfe/base/DODaDFeComumRetornos.h"
#include "doda/dfe/base/DODaDFeDistribuicao.h"
#include "doda/dfe/base/DODaDFeWebService.h"
#include "doda/dfe/nfe/DODaNFe.h"
#include "doda/dfe/nfe/DODaNFeConsultas.h"
#include "doda/dfe/nfe/DODaNFeRetEnvEvento.h"

#include <QStringList>

#include <memory>

namespace doda {

class NotaFiscal;
class TNotasFiscais;

// The protocol fields written into a document.
struct TProtocoloNFe {
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taProducao;
    QString verAplic, chNFe;
    QDateTime dhRecbto;
    QString nProt, digVal;
    int cStat = 0;
    QString xMotivo;
    int cMsg = 0;
    QString xMsg;
    QString XmlProt;
};

class TNFeWebService : public TDFeWebService {
public:
    explicit TNFeWebService(TDODaNFe* owner);

    void Limpar() override;
    QString NomeClasse() const override { return QStringLiteral("TNFeWebService"); }
    TDODaNFe* NFe() const { return FNFe; }
    TConfiguracoesNFe* ConfiguracoesNFe() const { return FNFe ? &FNFe->Configuracoes() : nullptr; }
    // The model of the key's digits 21-22; the configured model when empty or neither 55 nor 65.
    TdfeModeloDF ModeloPelaChave(const QString& chave) const;

    int Status = 0;
    TLayOut Layout = TLayOut::LayNfeStatusServico;

protected:
    void PrepararServico() override;
    void DefinirURL() override;
    void Encerrar() override;
    QString GerarVersaoDadosSoap() override;
    // URL, namespace and action of the table for the model, UF, environment and layout.
    void Buscar(const QString& modelo, const QString& uf, TDODaTipoAmbiente ambiente, double versao);
    // The namespace and action of a 4.00 service: the table's values win, the built ones fill gaps.
    void ServicoEAction4(const QString& servico, const QString& acao);
    void ServicoEActionAntigo(const QString& servico, const QString& sufixoAcao = QString());
    QString UFParaBusca(const QString& ufPadrao) const;
    TdfeVersaoDF VersaoConfigurada() const;

    TDODaNFe* FNFe;
    platform::TSSLType FTipoSSLAnterior{};
    QString FHeaderElementAnterior;
    bool FPreparado = false;
};

class TNFeStatusServico : public TNFeWebService {
public:
    using TNFeWebService::TNFeWebService;
    QString NomeClasse() const override { return QStringLiteral("TNFeStatusServico"); }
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
    // Host of the shared virtual authority of the southern states whose answer time is corrected
    // by one hour when it lies more than 50 minutes from the local clock (empty: no correction).
    QString HostAutorizadorSul;

protected:
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString TextoLog() const override;
    QString TextoErro(const std::exception&) const override;
};

class TNFeRecepcao : public TNFeWebService {
public:
    TNFeRecepcao(TDODaNFe* owner, TNotasFiscais* notas);
    QString NomeClasse() const override { return QStringLiteral("TNFeRecepcao"); }
    void Limpar() override;

    QString Lote;
    TNotasFiscais* NotasFiscais;
    bool Sincrono = false;
    bool Compactado = false;
    TdfeVersaoDF VersaoDF = TdfeVersaoDF::ve400;
    QString Recibo;
    QString versao, verAplic, xMotivo;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taHomologacao;
    int cStat = 0;
    int cUF = 0;
    QDateTime dhRecbto;
    int tMed = 0;
    QString Protocolo;
    std::unique_ptr<TretEnvDFe> RetornoLote;
    std::unique_ptr<TRetConsSitNFe> RetornoSincrono;

protected:
    void PrepararServico() override;
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString TextoLog() const override;
    QString PrefixoArquivo() const override;

private:
    TdfeModeloDF FModelo = TdfeModeloDF::moNFe;
    bool FSincronoLido = false;
};

class TNFeRetRecepcao : public TNFeWebService {
public:
    TNFeRetRecepcao(TDODaNFe* owner, TNotasFiscais* notas);
    QString NomeClasse() const override { return QStringLiteral("TNFeRetRecepcao"); }
    void Limpar() override;
    // Asks while the batch is in processing (at most Tentativas + 1 times); true when at least one
    // document ended confirmed.
    bool ExecutarChamada() override;

    QString Recibo, Protocolo, ChaveNFe;
    TNotasFiscais* NotasFiscais;
    QString versao, verAplic, xMotivo, xMsg;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taHomologacao;
    int cStat = 0, cUF = 0, cMsg = 0;
    TdfeVersaoDF VersaoDF = TdfeVersaoDF::ve400;
    std::unique_ptr<TRetConsReciDFe> RetornoRecibo;
    // How many times the result was asked by the last call.
    int Pedidos = 0;

protected:
    void PrepararServico() override;
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString TextoLog() const override;
    QString PrefixoArquivo() const override { return Recibo; }

private:
    bool AplicarProtocolos();
};

class TNFeRecibo : public TNFeWebService {
public:
    TNFeRecibo(TDODaNFe* owner, TNotasFiscais* notas);
    QString NomeClasse() const override { return QStringLiteral("TNFeRecibo"); }
    void Limpar() override;

    TNotasFiscais* NotasFiscais;
    QString Recibo, versao, verAplic, xMotivo, xMsg;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taHomologacao;
    int cStat = 0, cUF = 0, cMsg = 0;
    TdfeVersaoDF VersaoDF = TdfeVersaoDF::ve400;
    std::unique_ptr<TRetConsReciDFe> RetornoRecibo;

protected:
    void PrepararServico() override;
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString TextoLog() const override;
};

class TNFeConsulta : public TNFeWebService {
public:
    TNFeConsulta(TDODaNFe* owner, TNotasFiscais* notas);
    QString NomeClasse() const override { return QStringLiteral("TNFeConsulta"); }
    void Limpar() override;

    QString NFeChave() const { return FNFeChave; }
    // Stored without prefix; an invalid key raises "Chave "<value>" inválida.".
    void SetNFeChave(const QString& valor);
    bool ExtrairEventos = false;
    TNotasFiscais* NotasFiscais;
    QString Protocolo;
    QDateTime DhRecbto;
    QString xMotivo, versao, verAplic;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taHomologacao;
    int cStat = 0, cUF = 0;
    QString RetNFeDFe;
    std::unique_ptr<TProcDFe> protNFe;
    std::unique_ptr<TRetCancNFe> retCancNFe;
    std::unique_ptr<TRetConsSitNFe> Retorno;

protected:
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString TextoLog() const override;
    QString MontarUFCabecalho() const override;
    QString PrefixoArquivo() const override { return FNFeChave.trimmed(); }

private:
    void SalvarEventos(const QString& secao, const QString& versaoEventos);
    QString FNFeChave;
};

class TNFeInutilizacao : public TNFeWebService {
public:
    using TNFeWebService::TNFeWebService;
    QString NomeClasse() const override { return QStringLiteral("TNFeInutilizacao"); }
    void Limpar() override;

    QString CNPJ;
    int Modelo = 55, Serie = 0, Ano = 0, NumeroInicial = 0, NumeroFinal = 0;
    QString Justificativa() const { return FJustificativa; }
    void SetJustificativa(const QString& valor);
    QString ID, Protocolo, versao, verAplic, xMotivo;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taHomologacao;
    int cStat = 0, cUF = 0;
    QDateTime dhRecbto;
    QString NomeArquivo;
    QString XML_ProcInutNFe;

protected:
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString TextoLog() const override;
    QString PrefixoArquivo() const override;

private:
    QString FJustificativa;
};

class TNFeConsultaCadastro : public TNFeWebService {
public:
    using TNFeWebService::TNFeWebService;
    QString NomeClasse() const override { return QStringLiteral("TNFeConsultaCadastro"); }
    void Limpar() override;

    QString UF, IE;
    QString CNPJ() const { return FCNPJ; }
    void SetCNPJ(const QString& valor);
    QString CPF() const { return FCPF; }
    void SetCPF(const QString& valor);
    QString versao, verAplic, xMotivo;
    int cStat = 0, cUF = 0;
    QDateTime dhCons;
    std::unique_ptr<TRetConsCad> RetConsCad = std::make_unique<TRetConsCad>();

protected:
    void PrepararServico() override;
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    void Encerrar() override;
    QString TextoLog() const override;
    QString MontarUFCabecalho() const override;

private:
    QString FCNPJ, FCPF, FBodyAnterior;
};

class TNFeEnvEvento : public TNFeWebService {
public:
    TNFeEnvEvento(TDODaNFe* owner, TEventoNFe* eventos);
    QString NomeClasse() const override { return QStringLiteral("TNFeEnvEvento"); }
    void Limpar() override;

    qint64 idLote = 0;
    TEventoNFe* EventoNFe;
    int cStat = 0;
    QString xMotivo;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taHomologacao;
    QString CNPJ, IE;
    std::unique_ptr<TRetEventoNFe> EventoRetorno;

protected:
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString TextoLog() const override;
    QString PrefixoArquivo() const override { return QString::number(idLote); }
};

class TAdministrarCSCNFCe : public TNFeWebService {
public:
    using TNFeWebService::TNFeWebService;
    QString NomeClasse() const override { return QStringLiteral("TAdministrarCSCNFCe"); }
    void Limpar() override;

    QString RaizCNPJ;
    TdfeIndOperacao IndOperacao = TdfeIndOperacao::ioConsultaCSC;
    int IdCSC = 0;
    QString CodigoCSC;
    std::unique_ptr<TRetAdmCSCNFCe> RetAdmCSCNFCe = std::make_unique<TRetAdmCSCNFCe>();

protected:
    void PrepararServico() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString TextoLog() const override;
    QString TextoErro(const std::exception&) const override;
};

class TDistribuicaoDFe : public TNFeWebService {
public:
    explicit TDistribuicaoDFe(TDODaNFe* owner);
    QString NomeClasse() const override { return QStringLiteral("TDistribuicaoDFe"); }
    void Limpar() override;

    int cUFAutor = 0;
    QString CNPJCPF, ultNSU, NSU, chNFe;
    QString NomeArqAtual;
    QStringList ListaArqs;
    std::unique_ptr<TRetDistDFeInt> RetDistDFeInt;

protected:
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString TextoLog() const override;
    QString TextoErro(const std::exception&) const override;
};

class TNFeEnvioWebService : public TNFeWebService {
public:
    explicit TNFeEnvioWebService(TDODaNFe* owner);
    QString NomeClasse() const override { return QStringLiteral("TNFeEnvioWebService"); }
    void Limpar() override;

    QString XMLEnvio, URLEnvio, VersaoEnvio;

protected:
    void PrepararServico() override;
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarVersaoDadosSoap() override;
    QString TextoErro(const std::exception&) const override;
};

class TWebServices {
public:
    explicit TWebServices(TDODaNFe* owner);
    ~TWebServices();

    // Sends the batch and, for an asynchronous answer, polls its result; raises the service's
    // message when a step fails.
    bool Envia(const QString& lote, bool sincrono = false, bool zipado = false);
    bool Inutiliza(const QString& CNPJ, const QString& justificativa, int ano, int modelo, int serie, int numeroInicial,
                   int numeroFinal);

    TDODaNFe* Proprietario;
    std::unique_ptr<TNFeStatusServico> StatusServico;
    std::unique_ptr<TNFeRecepcao> Recepcao;
    std::unique_ptr<TNFeRetRecepcao> RetRecepcao;
    std::unique_ptr<TNFeRecibo> ConsultaRecibo;
    std::unique_ptr<TNFeConsulta> Consulta;
    std::unique_ptr<TNFeInutilizacao> Inutilizacao;
    std::unique_ptr<TNFeConsultaCadastro> ConsultaCadastro;
    std::unique_ptr<TNFeEnvEvento> EnvEvento;
    std::unique_ptr<TAdministrarCSCNFCe> AdministrarCSCNFCe;
    std::unique_ptr<TDistribuicaoDFe> DistribuicaoDFe;
    std::unique_ptr<TNFeEnvioWebService> EnvioWebService;
};

// Writes a protocol into the document: its procNFe fields and, for an authorising protocol, the
// processed document, saved as the settings say. Raises on a digest that does not match.
void AplicarProtocolo(TDODaNFe& nfe, NotaFiscal& nota, const TProtocoloNFe& prot, const QString& versaoDados,
                      bool montarProc);

} // namespace doda
