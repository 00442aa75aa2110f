#pragma once
// Card payment at the counter through the station's TEF client (platform::TefApi): one operation a
// TTefIntegra object. The caller creates it, calls LoadConfig and one operation, and frees it.
// Settings live in "tefconfig.ini" (Configura folder), section "config"; four process-wide texts
// (operator, version, establishment CNPJ and legal name) are set by TefConfigurar beforehand.
#include "platform/base/Currency.h"
#include "platform/os/TefApi.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace ordavo {

class TTefIntegra {
public:
    TTefIntegra();
    ~TTefIntegra();
    TTefIntegra(const TTefIntegra&) = delete;
    TTefIntegra& operator=(const TTefIntegra&) = delete;

    platform::TefApi& Api() { return *FApi; }

    bool EnergiaHomologacao = false;
    bool PedeConfirmacao = true;
    bool ImprimeViaCliente = true;
    bool ImprimeFinalOperacao = true;
    QString MensagemCliente, MensagemOperador, MensagemTodas;
    int Modelo = 0;
    int QRCode = 1;
    // result of the last response
    std::uint8_t Bandeira = 27;
    QString CodigoAutorizacao;
    QString NumeroControle;
    QDateTime DataHora;
    QString NSU;
    bool Aprovada = false;
    QString Identificador;
    QString ViaCliente;
    QString ViaLoja;

    void LoadConfig();
    void SaveConfig();
    void Configura();
    bool Pagamento(platform::TefModalidade modalidade, unsigned cartoes, std::int64_t valor,
                   platform::TefFinanciamento financiamento, int parcelas);
    bool PagamentoPIX(std::int64_t valor);
    bool PagamentoDebito(std::int64_t valor);
    bool PagamentoCredito(platform::TefFinanciamento financiamento, int parcelas, std::int64_t valor);
    bool Cancelamento(const QString& nsu, const QString& codigoAutorizacao, const QDateTime& dataHora,
                      std::int64_t valor);
    void Limpeza();
    bool Testar();
    bool VerificarPinPad();
    void MenuAdministrativo();
    void ImprimeComprovante(const QString& texto, bool viaCliente);
    void InterpretaRetorno(const platform::TefResposta* resposta);
    // Starts the client when the identification data are complete and it is not running yet.
    void IniciarTEF();
    // Ends the operation: de-initialises the client and hides the status message.
    void FinalizarTEF();

    // The card-brand code of the NF-e from a network name ("MASTER" -> 1; none -> 27).
    static std::uint8_t BandeiraDaRede(const QString& rede);
    // The typed answer without the mask's fixed characters ("@" marks a typed position).
    static QString SemMascara(const QString& resposta, const QString& mascara);

private:
    bool TemRequisitos();
    QString GerarCupomFiscal() const;
    QString GetMensagem() const;
    void MostraMensagem(const QString& texto);
    void EventoMensagem(const QString& mensagem, platform::TefTela tela, int milissegundos);
    void EventoFinalizaOperacao(const platform::TefResposta& resposta);
    int EventoMenu(const QString& titulo, const QStringList& opcoes, int indice);
    void EventoCampo(const platform::TefCampo& campo, QString& resposta, bool& validado, bool& cancelado);
    platform::TefStatus EventoTransacaoPendente(const platform::TefResposta& resposta);
    bool EventoEsperar();
    void EventoQRCode(const QString& qrcode);
    int InputString(const QString& titulo, QString& resposta, int minimo, int maximo, const QString& permitidos,
                    bool somenteLeitura, bool oculto);
    int InputFloat(const QString& titulo, int decimais, double& valor);
    void ImprimeComprovantes(const platform::TefResposta* resposta);

    std::unique_ptr<platform::TefApi> FApi;
    QString FStatus;
};

// How the integration reaches the operator and the clock; tests replace them.
struct TTefServices {
    // Shows (non-empty) or hides (empty) the floating status message.
    std::function<void(const QString&)> Status;
    // Whether the operator asked to cancel the running operation (the status message's button);
    // reading it clears the request.
    std::function<bool()> Cancelado;
    // Prints one receipt text on the receipt printer; false when nothing was printed.
    std::function<bool(const QString&)> ImprimeCupom;
    // Shows (non-empty) or removes (empty) the on-screen QR panel.
    std::function<void(const QString&)> QRCode;
    std::function<QDateTime()> Agora;
};
TTefServices& TefServices();

// True when "tefconfig.ini" selects a client model (above 0).
bool TefIntegrado();
void TefConfigurar(const QString& operador, const QString& versao, const QString& cnpj, const QString& razaoSocial);
// At the counter's start: lets the client process (reverse) what an earlier run left pending.
void TefTratarPendentes();
// The settings file's full path.
QString TefArquivoConfig();

} // namespace ordavo
