#pragma once
// Base of every request sent to a tax authority's SOAP web service: one exchange is a fixed chain
// of virtual steps (prepare, build the message, wrap it in the SOAP 1.2 envelope, save the request,
// transmit, interpret the answer, save it, log). Derived services supply the address, namespace,
// action, message and answer handling.
#include "doda/dfe/base/DODaDFe.h"
#include "doda/dfe/base/DODaGerador.h"
#include "doda/dfe/base/DODaXmlWriter.h"

#include <QString>

#include <exception>
#include <functional>

namespace doda {

class TDFeWebService {
public:
    explicit TDFeWebService(TDODaDFe* owner);
    virtual ~TDFeWebService() = default;
    TDFeWebService(const TDFeWebService&) = delete;
    TDFeWebService& operator=(const TDFeWebService&) = delete;

    // Runs one complete exchange; true when TratarResposta answered true. An error that the log
    // handler marks as handled ends the call with false.
    virtual bool ExecutarChamada();
    virtual void Limpar();

    void AjustarOpcoesGerador(TGeradorOpcoes& opcoes) const;
    void AjustarOpcoesWriter(TDODaXmlWriterOptions& opcoes) const;

    // The class name used in messages ("TNFeStatusServico").
    virtual QString NomeClasse() const { return QStringLiteral("TDFeWebService"); }

    // Shows a log text to the user when the web-service setting Visualizar is on (set by the user
    // interface; nothing is shown when it is not set).
    static inline std::function<void(const QString&)> ExibirMensagem;

    QString VersaoSoap = QStringLiteral("soap12");
    QString AtributosEnvelope;
    QString ElementoCabecalho = QStringLiteral("nfeCabecMsg");
    QString ElementoCorpo = QStringLiteral("nfeDadosMsg");
    QString DadosMsg;
    QString EnvelopeSoap;
    QString RespostaBruta;
    QString ConteudoResposta;
    QString Mensagem;
    QString URL;
    QString VersaoDados;
    QString ArquivoEnvio;
    QString ArquivoResposta;
    QString NamespaceServico;
    QString SoapAction;
    QString TipoMime;
    QString Autorizacao;
    bool ExigirHttpOk = true;

    TDODaDFe* Owner() const { return FOwner; }
    TConfiguracoes* Configuracoes() const { return FConfiguracoes; }

protected:
    virtual void RegistrarLog(const QString& texto, bool exibir = false);
    virtual void LevantarErro(const QString& msg, const std::exception* e = nullptr);
    virtual void PrepararServico();
    virtual void DefinirServicoEAction();
    virtual void DefinirURL();
    virtual void DefinirDadosMsg();
    virtual void MontarEnvelope();
    virtual void GuardarRequisicao();
    virtual void Transmitir();
    virtual bool TratarResposta();
    virtual void GuardarResposta();
    virtual void Encerrar() {}
    virtual void ExigirResposta();
    virtual QString UrlBaseWsdl() const;
    virtual void AssinarDadosMsg(const QString& xml, const QString& docElement, const QString& infElement,
                                 const QString& prefixoErro = QString(), const QString& signatureNode = QString(),
                                 const QString& selectionNamespaces = QString(),
                                 const QString& idSignature = QString());
    virtual QString TextoLog() const { return {}; }
    virtual QString TextoErro(const std::exception&) const { return {}; }
    virtual QString MontarCabecalho();
    virtual QString GerarVersaoDadosSoap();
    virtual QString MontarUFCabecalho() const;
    virtual QString PrefixoArquivo() const;

    // Set when LevantarErro returned because the log handler marked the error handled: the step
    // that raised it failed and the exchange stops with false.
    bool FErroTratado = false;

private:
    void Salvar(const QString& nome, const QString& conteudo, bool conteudoEhUTF8);

    TDODaDFe* FOwner;
    TConfiguracoes* FConfiguracoes;
};

} // namespace doda
