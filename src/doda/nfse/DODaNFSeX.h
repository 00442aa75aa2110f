#pragma once
// The NFS-e component: the one entry point through which the program issues, queries, cancels and
// replaces municipal service invoices. It owns the settings, the document list, one response per
// service and the current provider (made by the factory whenever the settings bind a
// municipality). Every service runs on the caller's thread; failures of a service end in the
// response's Erros, exceptions only for programming and configuration faults.
#include "doda/dfe/base/DODaDFe.h"
#include "doda/nfse/DODaNFSeXConfiguracoes.h"
#include "doda/nfse/DODaNFSeXInterface.h"
#include "doda/nfse/DODaNFSeXNotasFiscais.h"
#include "doda/nfse/DODaNFSeXWebserviceResponse.h"

#include <functional>
#include <memory>

namespace doda {

// Blocks the caller for the given milliseconds (the waits between lot queries).
using TDODaNFSeXEspera = std::function<void(unsigned milissegundos)>;

class TDODaNFSeX : public TDODaDFe {
public:
    TDODaNFSeX();
    ~TDODaNFSeX() override;

    std::unique_ptr<TConfiguracoes> CriarConfiguracoes() override;
    QString NomeModeloDFe() const override { return QStringLiteral("NFSe"); }
    QString UriNamespace() const override { return {}; }

    TConfiguracoesNFSe& Configuracoes() { return static_cast<TConfiguracoesNFSe&>(TDODaDFe::Configuracoes()); }
    // The current provider, or null (no municipality bound, or no class for the settings).
    IDODaNFSeXProvider* Provider() const { return FProvider.get(); }
    TNotasFiscais& NotasFiscais() { return *FNotasFiscais; }
    DODaNFSeXWebserviceResponse::TWebServices& WebService() { return FWebService; }

    // 0 idle; the workflows set the others. A change fires OnStatusChange.
    int Status() const { return FStatus; }
    void SetStatus(int valor);

    // Services ----------------------------------------------------------------------------------
    void Emitir(const QString& lote, TmodoEnvio modoEnvio = TmodoEnvio::meAutomatico, bool imprimir = true);
    void GerarLote(const QString& lote, TmodoEnvio modoEnvio = TmodoEnvio::meAutomatico);
    void ConsultarSituacao(const QString& protocolo, const QString& numLote = QString());
    void ConsultarLoteRps(const QString& protocolo, const QString& numLote = QString());
    void ConsultarNFSeporRps(const QString& numero, const QString& serie, const QString& tipo);
    void ConsultarNFSe();
    void ConsultarNFSePorChave(const QString& chave);
    void ConsultarDPSPorChave(const QString& chave);
    void ConsultarLinkNFSe(const TInfConsultaLinkNFSe& inf);
    void CancelarNFSe(const TInfCancelamento& inf);
    void SubstituirNFSe(const TInfCancelamento& inf);
    void GerarToken();
    void EnviarEvento(const TInfEvento& infEvento);
    void ConsultarEvento(const QString& chave, TtpEvento tpEvento, int nSeqEvento);
    void ConsultarDFe(int NSU);
    void ConsultarParametros(TParamMunic tipo, const QString& codigoServico = QString(),
                             const QDateTime& competencia = QDateTime(), const QString& numeroBeneficio = QString(),
                             int codMunic = 0);
    void ConsultarSeqRps();
    void ObterDANFSE(const QString& chave);

    QString LinkNFSe(const QString& numNFSe, const QString& codVerificacao, const QString& chaveAcesso = QString(),
                     const QString& valorServico = QString(), const QString& ID = QString());
    // The file-name stem of an NFS-e.
    QString GerarNomeNFSe(const TNFSe* nfse);
    // SHA-512 (lower-case hexadecimal) of the characters 33 to 126 of the text followed by the
    // issuer's access key.
    QString GerarIntegridade(const QString& texto);
    // Recreates the provider for the current settings (called by the settings on every binding).
    void CriarProvedor();
    // The text with every web-service credential and token of this component masked, for saved
    // copies and logs.
    QString MascararSegredos(const QString& texto);

    // Waits between lot queries (tests put their own clock here).
    TDODaNFSeXEspera Esperar;

private:
    void ExigirProvedor() const;

    std::unique_ptr<IDODaNFSeXProvider> FProvider;
    std::unique_ptr<TNotasFiscais> FNotasFiscais;
    DODaNFSeXWebserviceResponse::TWebServices FWebService;
    int FStatus = 0;
};

} // namespace doda
