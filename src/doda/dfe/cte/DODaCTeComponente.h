#pragma once
// TDODaCTe: the component through which the program issues transport documents (CT-e 57, GTV-e 64,
// CT-e OS 67 and the simplified CT-e): the loaded documents, the event batch, the voiding request
// and the web services; sending, querying, sending events; and the answers the services, the
// document list and the prints ask for (addresses, schema files, QR-code text, contingency key).
//
//   TDODaCTe cte;
//   Conhecimento* c = cte.Conhecimentos->Add();   // fill c->CTe, or CarregarDeTexto(...)
//   cte.EnviarLote(1, false, true);
#include "doda/dfe/base/DODaDFe.h"
#include "doda/dfe/cte/DODaCTe.h"
#include "doda/dfe/cte/DODaCTeConfiguracoes.h"

#include <memory>

class QIODevice;

namespace doda {
class TDODaMail;
}

namespace doda::cte {

class TDODaCTeDACTEClass;
class TConhecimentos;
class TEventoCTe;
class TinutCTe;
class TWebServices;

class EDODaCTeException : public EDODaDFeException {
public:
    using EDODaDFeException::EDODaDFeException;
};

enum class TStatusCTe : std::uint8_t {
    stCTeIdle, stCTeStatusServico, stCTeRecepcao, stCTeRetRecepcao, stCTeConsulta, stCTeInutilizacao,
    stCTeRecibo, stCTeCadastro, stCTeEmail, stCTeEvento, stCTeDistDFeInt, stCTeEnvioWebService
};

class TDODaCTe : public TDODaDFe {
public:
    TDODaCTe();
    ~TDODaCTe() override;

    // ---- settings and the framework's questions -------------------------------------------------
    TConfiguracoesCTe& Configuracoes() { return static_cast<TConfiguracoesCTe&>(TDODaDFe::Configuracoes()); }
    std::unique_ptr<TConfiguracoes> CriarConfiguracoes() override;
    QString NomeSchemaDoServico(const QString& servico) const override;
    // "CTe", "GTVe", "CTeOS" or "CTeSimp", by the configured model.
    QString NomeModeloDFe() const override;
    QString UriNamespace() const override;
    QString PacoteSchemas() const override { return QStringLiteral("cte/PL_CTe_400"); }

    // ---- owned parts ----------------------------------------------------------------------------
    std::unique_ptr<TConhecimentos> Conhecimentos;
    std::unique_ptr<TEventoCTe> EventoCTe;
    std::unique_ptr<TinutCTe> InutCTe;
    std::unique_ptr<TWebServices> WebServices;

    // The linked print component (not owned). Linking one unlinks the former; nullptr unlinks.
    // Destroying either side clears the other's link.
    TDODaCTeDACTEClass* DACTE() const { return FDACTE; }
    void SetDACTE(TDODaCTeDACTEClass* valor);
    TStatusCTe Status() const { return FStatus; }
    // Fires OnStatusChange when the value changes.
    void SetStatus(TStatusCTe valor);

    // ---- operations -----------------------------------------------------------------------------
    bool EnviarLote(qint64 lote, bool imprimir = true, bool sincrono = false);
    bool Enviar(const QString& lote, bool imprimir = true, bool sincrono = false);
    // Queries the key (clearing the loaded documents first) or every loaded document; false when a
    // query failed (its answer stays in the query service).
    bool Consultar(const QString& chave = QString(), bool extrairEventos = false);
    bool EnviarEvento(qint64 idLote);
    // The linked mail component (not owned).
    TDODaMail* MAIL = nullptr;
    // Sends the message through MAIL with the status stCTeEmail, idle again afterwards (also on a
    // failure, which passes on).
    void EnviarEmail(const QString& para, const QString& assunto, const QStringList& mensagem,
                     const QStringList& copias = {}, const QStringList& anexos = {}, QIODevice* stream = nullptr,
                     const QString& nomeStream = QString(), const QStringList& responderPara = {},
                     const QStringList& copiasOcultas = {});

    // ---- service lookups, names and texts -------------------------------------------------------
    // The authoriser the addresses are looked up under: the contingency one by emission form.
    QString UFDeAutorizacao();
    void ObterServico(TLayOutCTe servico, double& versao, QString& url);
    QString ObterVersaoServico(TLayOutCTe servico);
    QString ArquivoSchemaDoServico(TLayOutCTe servico, double versao);
    static TSchemaCTe SchemaDoModal(const QString& xml);
    QString ArquivoSchemaDoModal(const QString& xml, double versao);
    QString ArquivoSchemaDoEvento(TSchemaCTe schema, double versao);
    // The table's "URL-QRCode" + "chCTe=<key>&tpAmb=<code>"; EPEC and FS-DA add "&sign=" and the
    // Base64 signature of the key with the certificate.
    QString TextoQRCode(const TCTe& cte);
    // The 36 digits printed on the DACTE of a document issued in contingency (without the check
    // digit when no taker party is chosen and the key is not whole).
    QString ChaveContingencia(const TCTe& cte) const;
    // The check digit of a 35-digit contingency key; false for any other length.
    static bool DigitoChaveContingencia(const QString& chave, int& digito);
    static bool StatusAutorizado(int cStat) { return cStat == 100 || cStat == 150; }
    static bool StatusProcessado(int cStat) { return cStat == 100 || cStat == 150; }
    static bool StatusCancelado(int cStat) { return cStat == 101 || cStat == 151 || cStat == 155; }

private:
    TStatusCTe FStatus = TStatusCTe::stCTeIdle;
    TDODaCTeDACTEClass* FDACTE = nullptr;
};

} // namespace doda::cte
