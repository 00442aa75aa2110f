#pragma once
// The MDF-e web services: service status, the synchronous authorisation of one manifest, the lot
// result and receipt queries, the situation query, the event send, the query of the issuer's
// manifests not yet closed, the DF-e distribution and a free send, all on the SOAP base; and
// TWebServices, which owns them and chains the send. The service classes share names with the
// NF-e services, so they live in doda::mdfe.
//
// Every answer is read by the bounded XML layer; file names taken from answers keep letters and
// digits only.
#include "doda/dfe/base/DODaDFeComumProc.h"
#include "doda/dfe/base/DODaDFeComumRetornos.h"
#include "doda/dfe/base/DODaDFeDistribuicao.h"
#include "doda/dfe/base/DODaDFeWebService.h"
#include "doda/dfe/mdfe/DODaMDFe.h"
#include "doda/dfe/mdfe/DODaMDFeRetornos.h"

#include <QStringList>

#include <memory>

namespace doda::mdfe {

class TMDFeWebService : public TDFeWebService {
public:
    explicit TMDFeWebService(TDODaMDFe* owner);
    void Limpar() override;
    QString NomeClasse() const override { return QStringLiteral("TMDFeWebService"); }
    TDODaMDFe* MDFe() const { return FMDFe; }
    TConfiguracoesMDFe& ConfiguracoesMDFe() const { return FMDFe->Configuracoes(); }

    int Status = 0;
    TLayOutMDFe Layout = TLayOutMDFe::LayMDFeStatusServico;

protected:
    void PrepararServico() override;
    void DefinirURL() override;
    void Encerrar() override;
    QString GerarVersaoDadosSoap() override;
    // Namespace = the WSDL base + service name; action = namespace + suffix.
    void ServicoEAction(const QString& servico, const QString& sufixoAcao);
    // The address and version of the table for the layout, the state letters and the environment.
    void BuscarServico(const QString& uf, TDODaTipoAmbiente ambiente, double versao);
    // The state and environment of the first manifest of the list (the configured ones without one;
    // a manifest of another environment than the configured one raises), then the address.
    void DefinirURLDaLista(TManifestos* manifestos, TVersaoMDFe versao, int& cUF, TDODaTipoAmbiente& tpAmb);

    TDODaMDFe* FMDFe;
};

class TMDFeStatusServico : public TMDFeWebService {
public:
    explicit TMDFeStatusServico(TDODaMDFe* owner) : TMDFeWebService(owner) { Limpar(); }
    QString NomeClasse() const override { return QStringLiteral("TMDFeStatusServico"); }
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
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString TextoLog() const override;
    QString TextoErro(const std::exception&) const override;
};

// The fields of a send's result that the lot-result service mirrors for the callers.
struct TMDFeResultadoEnvio {
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QString Msg;
    QString Recibo;
    QString Protocolo;
};

class TMDFeRecepcao : public TMDFeWebService {
public:
    // The longest body (compressed and in Base64) sent.
    static constexpr qsizetype TamanhoMaximoDados = 2097152;

    TMDFeRecepcao(TDODaMDFe* owner, TManifestos* manifestos);
    QString NomeClasse() const override { return QStringLiteral("TMDFeRecepcao"); }
    void Limpar() override;

    QString Lote;
    bool Sincrono = true;
    QString Recibo;
    QString Protocolo;
    QString versao;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QDateTime dhRecbto;
    QString DadosMsgOriginal;
    TVersaoMDFe VersaoDF = TVersaoMDFe::ve300;
    std::unique_ptr<TRetConsSitMDFe> RetornoSincrono;

    TMDFeResultadoEnvio Resultado() const;

protected:
    void PrepararServico() override;
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString TextoLog() const override;
    QString PrefixoArquivo() const override;

private:
    TManifestos* FManifestos;
};

class TMDFeRetRecepcao : public TMDFeWebService {
public:
    TMDFeRetRecepcao(TDODaMDFe* owner, TManifestos* manifestos);
    QString NomeClasse() const override { return QStringLiteral("TMDFeRetRecepcao"); }
    void Limpar() override;
    // Asks for the lot result, waiting and repeating as the settings say while the lot is still
    // being processed (cStat 105); true when a manifest of the list was confirmed.
    bool ExecutarChamada() override;
    void CopiarResultado(const TMDFeResultadoEnvio& r);

    QString Recibo;
    QString Protocolo;
    QString ChaveMDFe;
    QString versao;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    int cMsg = 0;
    QString xMsg;
    std::unique_ptr<TRetConsReciDFe> RetornoRecibo;
    // Waits between the repeated queries; the test harness replaces it.
    std::function<void(int milissegundos)> Aguardar;

protected:
    void PrepararServico() override;
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    void Encerrar() override {}
    QString TextoLog() const override;
    QString PrefixoArquivo() const override;

private:
    bool TratarRespostaFinal();
    TManifestos* FManifestos;
};

class TMDFeRecibo : public TMDFeWebService {
public:
    TMDFeRecibo(TDODaMDFe* owner, TManifestos* manifestos);
    QString NomeClasse() const override { return QStringLiteral("TMDFeRecibo"); }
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
    std::unique_ptr<TRetConsReciDFe> RetornoRecibo;

protected:
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString TextoLog() const override;

private:
    TManifestos* FManifestos;
};

class TMDFeConsulta : public TMDFeWebService {
public:
    TMDFeConsulta(TDODaMDFe* owner, TManifestos* manifestos);
    QString NomeClasse() const override { return QStringLiteral("TMDFeConsulta"); }
    void Limpar() override;

    QString MDFeChave() const { return FMDFeChave; }
    // Raises EDODaMDFeException Chave "<value>" inválida. for a key that fails the check.
    void SetMDFeChave(const QString& valor);
    bool ExtrairEventos = false;

    QString Protocolo;
    QDateTime dhRecbto;
    QString versao;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QString MDFeDFe;
    std::unique_ptr<TProcDFe> protMDFe;
    std::unique_ptr<TRetEventoMDFeCollection> procEventoMDFe;
    std::unique_ptr<TProcInfraSA> procInfraSA;

protected:
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString TextoLog() const override;
    QString MontarUFCabecalho() const override;
    QString PrefixoArquivo() const override;

private:
    void SalvarEventos(QString eventos);
    TManifestos* FManifestos;
    QString FMDFeChave;
};

class TMDFeEnvEvento : public TMDFeWebService {
public:
    TMDFeEnvEvento(TDODaMDFe* owner, TEventoMDFe* evento);
    QString NomeClasse() const override { return QStringLiteral("TMDFeEnvEvento"); }
    void Limpar() override;

    qint64 idLote = 0;
    int cStat = 0;
    QString xMotivo;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taHomologacao;
    QString CNPJ;
    std::unique_ptr<TRetEventoMDFe> EventoRetorno;

protected:
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString TextoLog() const override;
    QString PrefixoArquivo() const override;

private:
    TEventoMDFe* FEvento;
};

class TRetInfMDFeCollectionItem {
public:
    QString chMDFe;
    QString nProt;
};
using TRetInfMDFeCollection = TDODaObjectList<TRetInfMDFeCollectionItem>;

class TConsMDFeNaoEnc {
public:
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taHomologacao;
    QString CNPJCPF;
    QString Versao;
    QString GerarXML() const;
};

class TRetConsMDFeNaoEnc {
public:
    QString versao;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    std::unique_ptr<TRetInfMDFeCollection> infMDFe; // created by the first reading
    QString XmlRetorno;
    bool LerXml();
};

class TMDFeConsultaMDFeNaoEnc : public TMDFeWebService {
public:
    explicit TMDFeConsultaMDFeNaoEnc(TDODaMDFe* owner) : TMDFeWebService(owner) { Limpar(); }
    QString NomeClasse() const override { return QStringLiteral("TMDFeConsultaMDFeNaoEnc"); }
    void Limpar() override;

    QString CNPJCPF;
    QString versao;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    std::unique_ptr<TRetInfMDFeCollection> infMDFe = std::make_unique<TRetInfMDFeCollection>();
    std::unique_ptr<TRetConsMDFeNaoEnc> RetConsMDFeNaoEnc = std::make_unique<TRetConsMDFeNaoEnc>();

protected:
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString TextoLog() const override;
    QString TextoErro(const std::exception&) const override;
};

class TDistribuicaoDFe : public TMDFeWebService {
public:
    explicit TDistribuicaoDFe(TDODaMDFe* owner) : TMDFeWebService(owner) { Limpar(); }
    QString NomeClasse() const override { return QStringLiteral("TDistribuicaoDFe"); }
    void Limpar() override;

    QString CNPJCPF;
    QString ultNSU;
    QString NSU;
    QString chMDFe;
    QString NomeArq;
    QStringList ListaArqs;
    std::unique_ptr<TRetDistDFeInt> RetDistDFeInt;

protected:
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString TextoLog() const override;
    QString TextoErro(const std::exception&) const override;

private:
    QString GerarPathDistribuicao(const TdocZipCollectionItem& item);
};

class TMDFeEnvioWebService : public TMDFeWebService {
public:
    explicit TMDFeEnvioWebService(TDODaMDFe* owner) : TMDFeWebService(owner) { Limpar(); }
    QString NomeClasse() const override { return QStringLiteral("TMDFeEnvioWebService"); }

    QString XMLEnvio;
    QString URLEnvio;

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
    explicit TWebServices(TDODaMDFe* owner);

    // Sends the component's single manifest; raises with the answer's motive when it is not
    // authorised (the result stays readable in Retorno).
    bool Envia(const QString& lote, bool sincrono);
    bool ConsultaMDFeNaoEnc(const QString& CNPJCPF);

    std::unique_ptr<TMDFeStatusServico> StatusServico;
    std::unique_ptr<TMDFeRecepcao> Enviar;
    std::unique_ptr<TMDFeRetRecepcao> Retorno;
    std::unique_ptr<TMDFeRecibo> Recibo;
    std::unique_ptr<TMDFeConsulta> Consulta;
    std::unique_ptr<TMDFeEnvEvento> EnvEvento;
    std::unique_ptr<TMDFeConsultaMDFeNaoEnc> ConsMDFeNaoEnc;
    std::unique_ptr<TDistribuicaoDFe> DistribuicaoDFe;
    std::unique_ptr<TMDFeEnvioWebService> EnvioWebService;

private:
    TDODaMDFe* FOwner;
};

} // namespace doda::mdfe
