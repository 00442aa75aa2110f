#pragma once
// The card-payment client (TEF): the terminal software of an acquirer network with its pin pad.
// The program speaks to it only through this interface; the client in use is made by the factory,
// which a station (or a test) replaces. Without a client installed on the station, the default
// factory gives one that refuses every operation with a clear message.
//
// While an operation runs the client asks the operator through the events below, on the calling
// thread; each event may be left empty.
#include "platform/base/Currency.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace platform {

enum class TefModelo { Nenhum = 0, PayGoWeb = 1, CliSiTef = 2 };
enum class TefModalidade { Cartao, CarteiraVirtual };
enum TefTipoCartao : unsigned { teftcCredito = 1, teftcDebito = 2 };
enum class TefFinanciamento { NaoDefinido = 0, AVista = 1, ParceladoEmissor = 2, ParceladoEstabelecimento = 3 };
enum class TefQRCode { NaoSuportado, Auto, ExibirPinPad, ExibirAplicacao };
enum class TefTela { Todas, Operador, Cliente };
enum class TefOperacaoAdm { TesteComunicacao, Administrativo };
// What the client does with transactions an earlier run left unconfirmed.
enum class TefPendente { Estornar, Confirmar, Perguntar };
enum class TefStatus { SucessoAutomatico, SucessoManual, ErroDiverso, ErroEnergia, ErroImpressao, ErroDispensador };

struct TefResposta {
    bool Sucesso = false;
    bool Aprovada = false;
    bool PrecisaConfirmar = false;
    QString Rede;
    QString NSU;
    QString CodigoAutorizacao;
    QString NumeroControle;
    QString FinalizacaoCodigo;
    QString Identificador;
    QString TextoOperador;
    QDateTime DataHora;
    QStringList Vias; // receipt copies: customer's first, store's second
};

// A value the client asks the operator to type.
enum class TefEntrada { Todos, ApenasLeitura, Numerico, Alfabetico, AlfaNum };
struct TefCampo {
    int Identificador = 0;
    QString Titulo;
    QString Mascara;
    TefEntrada Entrada = TefEntrada::Todos;
    bool Oculto = false;       // typed data hidden
    bool SenhaGerente = false; // validation kind: the manager's password
    int TamanhoMinimo = 0;
    int TamanhoMaximo = 0;     // 0: no limit
};

struct TefDados {
    // the automation (software house and application)
    QString NomeSoftwareHouse, CNPJSoftwareHouse, NomeAplicacao, VersaoAplicacao;
    // the terminal
    QString CodEmpresa, CodTerminal, EnderecoServidor, Operador, PortaPinPad;
    // the establishment
    QString RazaoSocial, CNPJ;
    QString DiretorioTrabalho;
    QString ArqLog;
    TefQRCode QRCode = TefQRCode::Auto;
    TefPendente Pendente = TefPendente::Estornar;
    bool ProcessarPendentesAoIniciar = true;
    bool ConfirmarAutomaticamente = true;
};

class TefApi {
public:
    virtual ~TefApi();

    TefModelo Modelo = TefModelo::Nenhum;
    TefDados Dados;

    virtual bool Inicializar() = 0;
    virtual void DesInicializar() = 0;
    virtual bool Inicializado() const = 0;
    virtual bool EfetuarPagamento(const QString& identificador, Currency valor, TefModalidade modalidade,
                                  unsigned cartoes, TefFinanciamento financiamento, int parcelas) = 0;
    virtual bool CancelarTransacao(const QString& nsu, const QString& codigoAutorizacao, const QDateTime& dataHora,
                                   Currency valor) = 0;
    virtual bool EfetuarAdministrativa(TefOperacaoAdm operacao, const QString& identificador) = 0;
    virtual void FinalizarTransacao(const TefResposta& resposta, TefStatus status) = 0;
    // The answer of the last operation, or none.
    virtual const TefResposta* UltimaResposta() const = 0;
    virtual void LimparRespostas() = 0;

    std::function<void(const QString& mensagem, TefTela tela, int milissegundos)> QuandoExibirMensagem;
    // Returns true when the operator asked to cancel the running operation.
    std::function<bool()> QuandoEsperarOperacao;
    // Chosen index; -1 cancels, -2 goes back.
    std::function<int(const QString& titulo, const QStringList& opcoes, int indice)> QuandoPerguntarMenu;
    std::function<void(const QString& qrcode)> QuandoExibirQRCode;
    // Fills the answer; validado and cancelado as the operator left them.
    std::function<void(const TefCampo& campo, QString& resposta, bool& validado, bool& cancelado)> QuandoPerguntarCampo;
    // A transaction left pending (under the asking policy): how to resolve it.
    std::function<TefStatus(const TefResposta& resposta, const QString& erro)> QuandoDetectarTransacaoPendente;
    std::function<void(const TefResposta& resposta)> QuandoFinalizarOperacao;
    std::function<void(const TefResposta& resposta, TefStatus status)> QuandoFinalizarTransacao;
};

using TefApiFactory = std::function<std::unique_ptr<TefApi>()>;

// The client of this station; the default refuses (see above).
std::unique_ptr<TefApi> CreateTefApi();
// Replaces the factory; an empty one restores the default.
void SetTefApiFactory(TefApiFactory factory);

} // namespace platform
