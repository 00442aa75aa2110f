#pragma once
// A thin ABRASF provider as data. A profile record says everything one municipal system does
// differently from the ABRASF 2.x family (versions, namespace, signing switches, schema, send mode,
// Id name, services offered, required credentials) and, per service, how its SOAP request is
// wrapped (operation element, header and data children, escaping, action, answer path, namespace
// declaration) and how its answer is cleaned. One table-driven client and one provider class serve
// every profile; the factory's class names are registrations of profiles.
#include "doda/nfse/DODaNFSeXProviderABRASFv2.h"
#include "doda/nfse/DODaNFSeXWebserviceBase.h"

#include <optional>
#include <vector>

namespace doda {

// One service of the web service.
struct TSoapOperacao {
    TMetodo Metodo = TMetodo::tmTodos;
    QString Elemento;        // operation element, written with the profile's prefix
    QString Cabecalho;       // child holding the header; empty: the header is not sent
    QString Dados;           // child holding the data; empty: the data sits in the operation element
    bool Escapar = true;     // header and data travel as escaped text
    QString Acao;            // appended to the namespace and "/" for the SOAP action; empty: no action
    QStringList Resposta;    // answer elements to descend through
};

// Clean-up steps of a returned text, after the SOAP body is taken out.
enum class TLimpezaRetorno : std::uint8_t {
    lrDecodificarEntidades, // character references back to their characters
    lrRemoverDeclaracao,    // the XML declaration removed
    lrInserirDeclaracao,    // a UTF-8 declaration put in front when missing
    lrRetirarEspacos,       // blanks between tags removed
};

struct TSoapPerfil {
    QString Nome; // for messages
    QString VersaoDados, VersaoAtrib;
    // The web service's namespace when the municipality table gives none.
    QString NameSpacePadrao;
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

    const TSoapOperacao* Operacao(TMetodo metodo) const;
};

// The SOAP 1.1 client of a profile.
class TDODaNFSeXWebserviceSoapPerfil : public TDODaNFSeXWebserviceSoap11 {
public:
    TDODaNFSeXWebserviceSoapPerfil(TDODaNFSeX* owner, TMetodo metodo, const QString& url, const TSoapPerfil& perfil,
                                   const QString& nameSpace);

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
    // Escaping of a text that travels inside an element: "&" first, then "<" and ">".
    static QString Escapar(const QString& texto);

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
    std::unique_ptr<TDODaNFSeXWebservice> NovoClienteWebService(TMetodo metodo) override;
    const TSoapPerfil& Perfil() const { return FPerfil; }
    // The web service's namespace of the configured environment (the table's, else the profile's).
    QString NameSpaceWebService();

private:
    const TSoapPerfil& FPerfil;
};

// Makes the profile available to the factory under the class name.
void RegistrarPerfil(const QString& nomeClasse, const TSoapPerfil& perfil);

} // namespace doda
