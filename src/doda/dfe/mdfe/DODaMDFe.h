#pragma once
// TDODaMDFe: the component through which the program issues cargo manifests (MDF-e, model 58):
// the loaded manifests, the event request, the web services; sending a manifest, querying its
// situation and the issuer's manifests not yet closed, sending events, and the QR-code text.
//
//   TDODaMDFe mdfe;
//   TManifesto* m = mdfe.Manifestos->Add();   // fill m->MDFe, or CarregarDeTexto(...)
//   mdfe.Enviar(QStringLiteral("1"), false, true);
#include "doda/dfe/base/DODaDFe.h"
#include "doda/dfe/mdfe/DODaMDFeClasses.h"
#include "doda/dfe/mdfe/DODaMDFeConfiguracoes.h"
#include "doda/dfe/mdfe/DODaMDFeEnvEvento.h"
#include "doda/dfe/mdfe/DODaMDFeManifestos.h"

#include <memory>

class QIODevice;

namespace doda {
class TDODaMail;
}

namespace doda::mdfe {

class TDODaMDFeDAMDFeClass;
class TWebServices;

class EDODaMDFeException : public EDODaDFeException {
public:
    using EDODaDFeException::EDODaDFeException;
};

class TDODaMDFe : public TDODaDFe {
public:
    TDODaMDFe();
    ~TDODaMDFe() override;

    // ---- settings and the framework's questions -------------------------------------------------
    TConfiguracoesMDFe& Configuracoes() { return static_cast<TConfiguracoesMDFe&>(TDODaDFe::Configuracoes()); }
    std::unique_ptr<TConfiguracoes> CriarConfiguracoes() override;
    QString NomeSchemaDoServico(const QString& servico) const override;
    QString NomeModeloDFe() const override;
    QString UriNamespace() const override;

    // ---- owned parts ----------------------------------------------------------------------------
    std::unique_ptr<TManifestos> Manifestos;
    std::unique_ptr<TEventoMDFe> EventoMDFe;
    std::unique_ptr<TWebServices> WebServices;

    // The linked print component (not owned). Linking one unlinks the former; nullptr unlinks.
    // Destroying either side clears the other's link.
    TDODaMDFeDAMDFeClass* DAMDFE() const { return FDAMDFE; }
    void SetDAMDFE(TDODaMDFeDAMDFeClass* valor);
    int Status() const { return FStatus; }
    void SetStatus(int valor);

    // ---- operations -----------------------------------------------------------------------------
    bool Enviar(const QString& lote, bool imprimir = true, bool sincrono = true);
    bool Enviar(qint64 lote, bool imprimir = true, bool sincrono = true);
    // Queries by key (clearing the loaded manifests first) or every loaded manifest; true.
    bool Consultar(const QString& chave = QString(), bool extrairEventos = false);
    bool ConsultarMDFeNaoEnc(const QString& CNPJCPF);
    bool EnviarEvento(qint64 idLote);
    // The linked mail component (not owned).
    TDODaMail* MAIL = nullptr;
    // Sends the message through MAIL with the e-mail status (6), idle again afterwards (also on a
    // failure, which passes on).
    void EnviarEmail(const QString& para, const QString& assunto, const QStringList& mensagem,
                     const QStringList& copias = {}, const QStringList& anexos = {}, QIODevice* stream = nullptr,
                     const QString& nomeStream = QString(), const QStringList& responderPara = {},
                     const QStringList& copiasOcultas = {});

    // ---- service lookups and names --------------------------------------------------------------
    QString LerVersaoDeParams(TLayOutMDFe layout);
    void LerServicoDeParams(TLayOutMDFe layout, double& versao, QString& url);
    QString GerarNomeArqSchema(TLayOutMDFe layout, double versao);
    QString GerarNomeArqSchemaModal(const QString& xml, double versao);
    QString GerarNomeArqSchemaEvento(TSchemaMDFe schema, double versao);
    static TSchemaMDFe IdentificaSchemaModal(const QString& xml);
    static bool CstatConfirmada(int cStat) { return cStat == 100 || cStat == 150; }
    static bool CstatProcessado(int cStat)
    {
        return cStat == 100 || cStat == 110 || cStat == 150 || cStat == 301 || cStat == 302;
    }
    static bool CstatCancelada(int cStat) { return cStat == 101 || cStat == 151 || cStat == 155; }
    // The QR-code text: the table's "URL-QRCode" + "chMDFe=<key>&tpAmb=<code>", and in contingency
    // "&sign=" + the Base64 signature of the key with the certificate.
    QString GetURLQRCode(const mdfe::TMDFe& mdfe);

private:
    int FStatus = 0;
    TDODaMDFeDAMDFeClass* FDAMDFE = nullptr;
};

} // namespace doda::mdfe

namespace doda {
using mdfe::EDODaMDFeException;
using mdfe::TDODaMDFe;
} // namespace doda
