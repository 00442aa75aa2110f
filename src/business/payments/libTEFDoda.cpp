#include "business/payments/libTEFDoda.h"

#include "business/payments/formTefConfig.h"
#include "business/reports/libReport.h"
#include "business/reports/libReportCupom.h"
#include "core/libApplication.h"
#include "core/libfiles.h"
#include "core/liblog.h"
#include "core/libsofthouse.h"
#include "platform/base/IniFile.h"
#include "platform/base/traced.h"
#include "ui/libDialogs.h"
#include "ui/libForms.h"
#include "ui/libKeyboard.h"

#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include <cmath>

namespace ordavo {

using platform::traced;
using namespace platform;

namespace {

struct TefGlobais {
    QString Operador, Versao, CNPJ, RazaoSocial;
};

TefGlobais& TefGlobal()
{
    static TefGlobais g;
    return g;
}

bool TefImprimeCupomPadrao(const QString& texto)
{
    if (ReportDefaultPageType != TOvReportPageType::rptCupom) return false;
    TOvReportCupom cupom;
    cupom.LoadConfig();
    if (!cupom.Start()) return false;
    for (const QString& linha : texto.split(QLatin1Char('\n'))) {
        QString l = linha;
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
        cupom.Line(l, 0);
    }
    return cupom.Finish();
}

std::unique_ptr<TOvPanelStatus>& TefPainel()
{
    static std::unique_ptr<TOvPanelStatus> painel;
    return painel;
}

void TefStatusPadrao(const QString& texto)
{
    auto& painel = TefPainel();
    if (texto.isEmpty()) {
        if (painel) painel->Finish();
        painel.reset();
        return;
    }
    if (!painel) {
        painel = std::make_unique<TOvPanelStatus>();
        painel->Start();
    }
    painel->Status(texto);
}

bool TefCanceladoPadrao()
{
    auto& painel = TefPainel();
    if (!painel || !painel->Canceled) return false;
    painel->Canceled = false;
    return true;
}

void TefQRCodePadrao(const QString& texto)
{
    static std::unique_ptr<TOvPanelQRCode> painel;
    if (texto.isEmpty()) {
        if (painel) painel->Hide();
        painel.reset();
        return;
    }
    if (!painel) painel = std::make_unique<TOvPanelQRCode>();
    painel->Show(texto);
}

} // namespace

TTefServices& TefServices()
{
    static TTefServices s{TefStatusPadrao, TefCanceladoPadrao, TefImprimeCupomPadrao, TefQRCodePadrao,
                          [] { return QDateTime::currentDateTime(); }};
    return s;
}

QString TefArquivoConfig() { return QDir(FileDirConfigura()).filePath(QStringLiteral("tefconfig.ini")); }

bool TefIntegrado()
{
    return traced(false, [&] {
        TIniFile ini(TefArquivoConfig());
        return ini.ReadInteger(QStringLiteral("config"), QStringLiteral("modelo"), 0) > 0;
    });
}

void TefConfigurar(const QString& operador, const QString& versao, const QString& cnpj, const QString& razaoSocial)
{
    TefGlobal() = {operador, versao, cnpj, razaoSocial};
}

void TefTratarPendentes()
{
    traced([&] {
        if (!TefIntegrado()) return;
        TTefIntegra tef;
        TefServices().Status(QStringLiteral("Verificando transações pendentes no TEF"));
        tef.LoadConfig();
        // initialising with the pending policy of LoadConfig reverses what an earlier run left open
        tef.IniciarTEF();
        tef.FinalizarTEF();
        TefServices().Status(QString());
    });
}

TTefIntegra::TTefIntegra() : FApi(CreateTefApi())
{
    FApi->QuandoExibirMensagem = [this](const QString& m, TefTela t, int ms) { EventoMensagem(m, t, ms); };
    FApi->QuandoFinalizarOperacao = [this](const TefResposta& r) { EventoFinalizaOperacao(r); };
    FApi->QuandoFinalizarTransacao = [this](const TefResposta& r, TefStatus) { InterpretaRetorno(&r); };
    FApi->QuandoPerguntarMenu = [this](const QString& t, const QStringList& o, int i) { return EventoMenu(t, o, i); };
    FApi->QuandoPerguntarCampo = [this](const TefCampo& c, QString& r, bool& v, bool& x) { EventoCampo(c, r, v, x); };
    FApi->QuandoDetectarTransacaoPendente = [this](const TefResposta& r, const QString&) { return EventoTransacaoPendente(r); };
    FApi->QuandoEsperarOperacao = [this] { return EventoEsperar(); };
    FApi->QuandoExibirQRCode = [this](const QString& q) { EventoQRCode(q); };
}

TTefIntegra::~TTefIntegra() { MostraMensagem(QString()); }

std::uint8_t TTefIntegra::BandeiraDaRede(const QString& rede)
{
    const QString r = rede.toUpper();
    static const struct {
        const char* nome;
        std::uint8_t codigo;
    } kTefBandeiras[] = {{"VISA", 0},  {"MASTER", 1}, {"AMERICAN", 2}, {"AMEX", 2}, {"SOROCRED", 3},
                         {"DINERS", 4}, {"ELO", 5},   {"HIPER", 6},    {"AURA", 7}, {"CABAL", 8}};
    if (r.isEmpty()) return 27;
    for (const auto& b : kTefBandeiras)
        if (r.contains(QLatin1String(b.nome))) return b.codigo;
    return 27;
}

void TTefIntegra::LoadConfig()
{
    traced([&] {
        TIniFile ini(TefArquivoConfig());
        const QString s = QStringLiteral("config");
        Modelo = ini.ReadInteger(s, QStringLiteral("modelo"), 0);
        if (Modelo >= 0 && Modelo <= 2) FApi->Modelo = static_cast<TefModelo>(Modelo);
        TefDados& d = FApi->Dados;
        if (!TraceBlocked())
            d.ArqLog = QDir(FileDirTEF()).filePath(QStringLiteral("tef_") +
                                                   TefServices().Agora().toString(QStringLiteral("yyyy_MM_dd")) +
                                                   QStringLiteral(".log"));
        d.ProcessarPendentesAoIniciar = true;
        d.Pendente = TefPendente::Estornar;
        EnergiaHomologacao = FindParam(QStringLiteral("TEF_HOMOLOGA_ENERGIA"));
        d.ConfirmarAutomaticamente = !EnergiaHomologacao;
        d.NomeSoftwareHouse = soft_getempresa();
        d.CNPJSoftwareHouse = soft_getcnpj();
        d.NomeAplicacao = soft_getsoftware();
        d.VersaoAplicacao = TefGlobal().Versao;
        d.CodEmpresa = ini.ReadString(s, QStringLiteral("CodEmpresa"), QString());
        d.CodTerminal = ini.ReadString(s, QStringLiteral("CodTerminal"), QString());
        d.EnderecoServidor = ini.ReadString(s, QStringLiteral("EnderecoServidor"), QString());
        d.Operador = TefGlobal().Operador;
        d.PortaPinPad = ini.ReadString(s, QStringLiteral("PortaPinPad"), QStringLiteral("0"));
        d.RazaoSocial = TefGlobal().RazaoSocial;
        d.CNPJ = TefGlobal().CNPJ;
        QRCode = ini.ReadInteger(s, QStringLiteral("qrcode"), 1);
        switch (QRCode) {
        case 0: d.QRCode = TefQRCode::NaoSuportado; break;
        case 2: d.QRCode = TefQRCode::ExibirPinPad; break;
        case 3:
        case 4: d.QRCode = TefQRCode::ExibirAplicacao; break;
        default: d.QRCode = TefQRCode::Auto; break;
        }
        d.DiretorioTrabalho = FileDirTEF();
        PedeConfirmacao = ini.ReadBool(s, QStringLiteral("imprimepedeconfirma"), true);
        ImprimeViaCliente = ini.ReadBool(s, QStringLiteral("imprimeviacliente"), true);
    });
}

void TTefIntegra::SaveConfig()
{
    traced([&] {
        TIniFile ini(TefArquivoConfig());
        const QString s = QStringLiteral("config");
        const TefDados& d = FApi->Dados;
        ini.WriteInteger(s, QStringLiteral("modelo"), Modelo);
        ini.WriteString(s, QStringLiteral("CodEmpresa"), d.CodEmpresa);
        ini.WriteString(s, QStringLiteral("CodTerminal"), d.CodTerminal);
        ini.WriteString(s, QStringLiteral("EnderecoServidor"), d.EnderecoServidor);
        ini.WriteString(s, QStringLiteral("PortaPinPad"), d.PortaPinPad);
        ini.WriteInteger(s, QStringLiteral("qrcode"), QRCode);
        ini.WriteBool(s, QStringLiteral("imprimepedeconfirma"), PedeConfirmacao);
        ini.WriteBool(s, QStringLiteral("imprimeviacliente"), ImprimeViaCliente);
    });
}

void TTefIntegra::Configura()
{
    LoadConfig();
    TFormTefConfig::Execute(*this);
}

bool TTefIntegra::TemRequisitos()
{
    const TefDados& d = FApi->Dados;
    const bool sitef = FApi->Modelo == TefModelo::CliSiTef;
    const struct {
        const QString* valor;
        bool aplica;
        const char* mensagem;
    } checks[] = {
        {&d.NomeSoftwareHouse, true, "É necessário preencher o nome da softhouse para utilizar TEF!"},
        {&d.CNPJSoftwareHouse, true, "É necessário preencher o cnpj da softhouse para utilizar TEF!"},
        {&d.NomeAplicacao, true, "É necessário preencher o nome da aplicação/sistema para utilizar TEF!"},
        {&d.VersaoAplicacao, true, "É necessário preencher a versão da aplicação/sistema para utilizar TEF!"},
        {&d.CNPJ, true, "É necessário preencher o cnpj do estabelecimento para utilizar TEF!"},
        {&d.RazaoSocial, true, "É necessário preencher a razão social do estabelecimento para utilizar TEF!"},
        {&d.CodEmpresa, sitef, "É necessário preencher o código da empresa para utilizar TEF!"},
        {&d.CodTerminal, sitef, "É necessário preencher o código do terminal para utilizar TEF!"},
        {&d.EnderecoServidor, sitef, "É necessário preencher o endereço do servidor para utilizar TEF!"},
        {&d.PortaPinPad, sitef, "É necessário preencher a porta do pinpad para utilizar TEF!"},
        {&d.Operador, true, "É necessário preencher o operador do caixa para utilizar TEF!"},
    };
    for (const auto& c : checks) {
        if (c.aplica && c.valor->trimmed().isEmpty()) {
            DialogError(QString::fromUtf8(c.mensagem));
            return false;
        }
    }
    return true;
}

void TTefIntegra::IniciarTEF()
{
    if (TemRequisitos() && !FApi->Inicializado()) FApi->Inicializar();
}

void TTefIntegra::FinalizarTEF()
{
    if (!TemRequisitos()) return;
    if (FApi->Inicializado()) FApi->DesInicializar();
    MostraMensagem(QString());
}

QString TTefIntegra::GerarCupomFiscal() const
{
    return TefServices().Agora().toString(QStringLiteral("yyyyMMddHHmmss"));
}

bool TTefIntegra::Pagamento(TefModalidade modalidade, unsigned cartoes, std::int64_t valor, TefFinanciamento financiamento,
                            int parcelas)
{
    return traced(false, [&] {
        if (!TemRequisitos()) return false;
        IniciarTEF();
        const bool ok = FApi->EfetuarPagamento(GerarCupomFiscal(), Currency::FromRaw(valor), modalidade, cartoes,
                                               financiamento, parcelas);
        const TefResposta* r = FApi->UltimaResposta();
        const bool result = ok && r && r->Sucesso && r->Aprovada;
        InterpretaRetorno(r);
        FinalizarTEF();
        return result;
    });
}

bool TTefIntegra::PagamentoPIX(std::int64_t valor)
{
    return Pagamento(TefModalidade::CarteiraVirtual, 0, valor, TefFinanciamento::NaoDefinido, 0);
}

bool TTefIntegra::PagamentoDebito(std::int64_t valor)
{
    return Pagamento(TefModalidade::Cartao, teftcDebito, valor, TefFinanciamento::NaoDefinido, 0);
}

bool TTefIntegra::PagamentoCredito(TefFinanciamento financiamento, int parcelas, std::int64_t valor)
{
    if (parcelas == 0) return Pagamento(TefModalidade::Cartao, teftcCredito, valor, TefFinanciamento::AVista, 0);
    return Pagamento(TefModalidade::Cartao, teftcCredito, valor, financiamento, parcelas);
}

bool TTefIntegra::Cancelamento(const QString& nsu, const QString& codigoAutorizacao, const QDateTime& dataHora,
                               std::int64_t valor)
{
    return traced(false, [&] {
        if (!TemRequisitos()) return false;
        IniciarTEF();
        (void)GerarCupomFiscal();
        const bool ok = FApi->CancelarTransacao(nsu, codigoAutorizacao, dataHora, Currency::FromRaw(valor));
        FinalizarTEF();
        return ok;
    });
}

void TTefIntegra::Limpeza() { FApi->LimparRespostas(); }

bool TTefIntegra::Testar()
{
    return traced(false, [&] {
        if (!TemRequisitos()) return false;
        bool result = false;
        try {
            IniciarTEF();
            FApi->EfetuarAdministrativa(TefOperacaoAdm::TesteComunicacao, GerarCupomFiscal());
            const TefResposta* r = FApi->UltimaResposta();
            result = r && r->Sucesso;
            if (result)
                DialogInfo(QStringLiteral("Teste efetuado com sucesso, o TEF está ativo!"));
            else if (r && !r->TextoOperador.isEmpty())
                DialogError(r->TextoOperador);
        } catch (const std::exception& e) {
            DialogError(QStringLiteral("Falha ao ativar TEF!\r\n") + QString::fromUtf8(e.what()));
        }
        FinalizarTEF();
        return result;
    });
}

bool TTefIntegra::VerificarPinPad()
{
    return traced(false, [&] {
        if (!TemRequisitos()) return false;
        IniciarTEF();
        // no client here offers a pin-pad presence check of its own
        DialogError(QStringLiteral("Função não programada!"));
        FinalizarTEF();
        return false;
    });
}

void TTefIntegra::MenuAdministrativo()
{
    traced([&] {
        if (!TemRequisitos()) return;
        IniciarTEF();
        FApi->EfetuarAdministrativa(TefOperacaoAdm::Administrativo, GerarCupomFiscal());
        FinalizarTEF();
    });
}

void TTefIntegra::InterpretaRetorno(const TefResposta* resposta)
{
    Bandeira = 27;
    CodigoAutorizacao.clear();
    NumeroControle.clear();
    NSU.clear();
    const TefResposta* r = resposta ? resposta : FApi->UltimaResposta();
    if (!r) return;
    Bandeira = BandeiraDaRede(r->Rede);
    CodigoAutorizacao = r->CodigoAutorizacao;
    Identificador = r->Identificador;
    NumeroControle = FApi->Modelo == TefModelo::PayGoWeb ? r->NumeroControle : QString();
    DataHora = r->DataHora;
    NSU = r->NSU;
    Aprovada = r->Sucesso && r->Aprovada;
    if (r->Vias.size() > 0) ViaCliente = r->Vias.at(0);
    if (r->Vias.size() > 1) ViaLoja = r->Vias.at(1);
}

void TTefIntegra::ImprimeComprovantes(const TefResposta* resposta)
{
    InterpretaRetorno(resposta);
    if (ViaLoja.isEmpty() && ViaCliente.isEmpty()) return;
    ImprimeComprovante(ViaLoja, false);
    if (ImprimeViaCliente) ImprimeComprovante(ViaCliente, true);
}

void TTefIntegra::ImprimeComprovante(const QString& texto, bool viaCliente)
{
    traced([&] {
        if (texto.isEmpty()) return;
        if (PedeConfirmacao &&
            !DialogQuestion(viaCliente ? QStringLiteral("Deseja imprimir o cupom com o comprovante do cliente?")
                                       : QStringLiteral("Deseja imprimir o cupom com o comprovante da loja?")))
            return;
        TefServices().ImprimeCupom(texto);
    });
}

QString TTefIntegra::GetMensagem() const
{
    QString texto;
    if (!MensagemTodas.isEmpty()) {
        texto = QStringLiteral("MENSAGEM: \r\n") + MensagemTodas;
    } else {
        if (!MensagemOperador.isEmpty()) texto = QStringLiteral("MENSAGEM AO OPERADOR: \r\n") + MensagemOperador;
        if (!MensagemCliente.isEmpty())
            texto += QStringLiteral("\r\nMENSAGEM AO CLIENTE: \r\n") + MensagemCliente;
    }
    return texto.trimmed();
}

void TTefIntegra::MostraMensagem(const QString& texto)
{
    if (texto == FStatus) return;
    FStatus = texto;
    TefServices().Status(texto);
}

void TTefIntegra::EventoMensagem(const QString& mensagem, TefTela tela, int milissegundos)
{
    if (milissegundos >= 0) {
        MensagemCliente.clear();
        MensagemOperador.clear();
        MensagemTodas.clear();
    }
    switch (tela) {
    case TefTela::Todas: MensagemTodas = mensagem; break;
    case TefTela::Operador: MensagemOperador = mensagem; break;
    case TefTela::Cliente: MensagemCliente = mensagem; break;
    }
    if (milissegundos < 0)
        MostraMensagem(GetMensagem());
    else
        DialogInfo(GetMensagem());
}

void TTefIntegra::EventoFinalizaOperacao(const TefResposta& resposta)
{
    InterpretaRetorno(&resposta);
    if (resposta.Sucesso) {
        if (!FApi->Dados.ConfirmarAutomaticamente && resposta.PrecisaConfirmar) {
            if (!EnergiaHomologacao)
                FApi->FinalizarTransacao(resposta, TefStatus::SucessoAutomatico);
            else
                FApi->FinalizarTransacao(resposta, DialogQuestion(QStringLiteral(
                                                       "For encontrada uma transação TEF pendente, deseja confirmar a "
                                                       "transação?"))
                                                       ? TefStatus::SucessoManual
                                                       : TefStatus::ErroDiverso);
        }
    } else {
        QString texto = resposta.TextoOperador;
        if (texto.toUpper().contains(QLatin1String("PENDENTE"))) {
            if (FApi->Dados.Pendente == TefPendente::Confirmar)
                texto += QStringLiteral("\r\nTransação será CONFIRMADA!");
            else if (FApi->Dados.Pendente == TefPendente::Estornar)
                texto += QStringLiteral("\r\nTransação será ESTORNADA!");
            else
                texto.clear();
        }
        if (!texto.isEmpty()) DialogError(texto);
    }
    if (ImprimeFinalOperacao) ImprimeComprovantes(&resposta);
}

namespace {

// Digit keys pick the option of that number ("1 - ...") in a list.
class TefDigitosLista : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        auto* lista = qobject_cast<QListWidget*>(watched);
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if (!lista || tecla < Qt::Key_1 || tecla > Qt::Key_9) return false;
        const int n = tecla - Qt::Key_0;
        if (n <= lista->count()) lista->setCurrentRow(n - 1);
        return true;
    }
};

int TefFormLista(const QString& titulo, const QString& rotulo, int largura, const QStringList& opcoes, int indice,
                 bool voltar, int& escolhido)
{
    TOvForm f;
    f.FormStart(titulo, largura, true, false, true);
    if (voltar)
        f.FormButtons({TOvFormButtonType::fbOk, TOvFormButtonType::fbBack, TOvFormButtonType::fbCancel},
                      {vkReturn, vkF1 + 2, vkEscape}, false);
    else
        f.FormButtons({TOvFormButtonType::fbOk, TOvFormButtonType::fbCancel}, {vkReturn, vkEscape}, false);
    auto* lista = qobject_cast<QListWidget*>(f.FormAddControl(QStringLiteral("ctinput"), rotulo,
                                                              QStringLiteral("TListBox"), QString(), 0));
    TefDigitosLista digitos;
    if (lista) {
        lista->addItems(opcoes);
        lista->setCurrentRow(indice >= 0 && indice < opcoes.size() ? indice : 0);
        if (!opcoes.isEmpty() && opcoes.first().startsWith(QLatin1String("1 - "))) lista->installEventFilter(&digitos);
        if (lista->parentWidget()) lista->parentWidget()->resize(lista->parentWidget()->width(), 300);
        f.FirstFocus = lista;
    }
    f.FormShowModal();
    escolhido = lista ? lista->currentRow() : -1;
    return f.ModalResult();
}

} // namespace

bool TTefIntegra::EventoEsperar()
{
    QCoreApplication::processEvents();
    return TefServices().Cancelado();
}

void TTefIntegra::EventoQRCode(const QString& qrcode)
{
    traced([&] {
        if (QRCode != 4) {
            TefServices().QRCode(qrcode);
        } else if (!qrcode.isEmpty() && DialogQuestion(QStringLiteral("Deseja imprimir o cupom com o QRCODE?"))) {
            // the QR receipt needs an image band on the receipt printer, which the receipt kit lacks
            DialogError(QStringLiteral("Este módulo ainda não está disponível nesta versão do sistema!"));
        }
    });
}

int TTefIntegra::EventoMenu(const QString& titulo, const QStringList& opcoes, int indice)
{
    return traced(-1, [&] {
        if (opcoes.isEmpty()) return -1;
        int escolhido = -1;
        const int r = TefFormLista(titulo, titulo, 650, opcoes, indice, true, escolhido);
        if (r == mrOk) return escolhido;
        if (r == mrRetry) return -2;
        return -1;
    });
}

TefStatus TTefIntegra::EventoTransacaoPendente(const TefResposta& resposta)
{
    return traced(TefStatus::SucessoManual, [&] {
        const QStringList opcoes = {QStringLiteral("1 - CONFIRMAÇÃO MANUAL"), QStringLiteral("2 - ESTORNO MANUAL"),
                                    QStringLiteral("3 - ESTORNO, FALTA DE ENERGIA"),
                                    QStringLiteral("4 - ESTORNO, ERRO NA IMPRESSÃO"),
                                    QStringLiteral("5 - ESTORNO, ERRO NO DISPENSADOR")};
        const TefStatus status[] = {TefStatus::SucessoManual, TefStatus::ErroDiverso, TefStatus::ErroEnergia,
                                    TefStatus::ErroImpressao, TefStatus::ErroDispensador};
        int escolhido = 0;
        TefStatus s = TefStatus::SucessoManual;
        if (TefFormLista(QStringLiteral("TEF - Transação Pendente"), QStringLiteral("Selecione a opção:"), 450, opcoes, 0,
                         false, escolhido) == mrOk &&
            escolhido >= 0 && escolhido < 5)
            s = status[escolhido];
        if (s == TefStatus::SucessoManual) ImprimeComprovantes(&resposta);
        return s;
    });
}

int TTefIntegra::InputString(const QString& titulo, QString& resposta, int minimo, int maximo, const QString& permitidos,
                             bool somenteLeitura, bool oculto)
{
    for (;;) {
        TOvForm f;
        f.FormStart(QStringLiteral("TEF"), 550, true, false, true);
        f.FormButtons({TOvFormButtonType::fbOk, TOvFormButtonType::fbBack, TOvFormButtonType::fbCancel},
                      {vkReturn, vkF1 + 2, vkEscape}, false);
        auto* e = qobject_cast<QLineEdit*>(f.FormAddControl(QStringLiteral("ctinput"), titulo, QStringLiteral("TEdit"),
                                                            oculto ? QStringLiteral("PASSWORD;") : QString(), 0));
        if (!e) return mrCancel;
        f.ValidChars = permitidos;
        if (maximo > 0) e->setMaxLength(maximo);
        e->setReadOnly(somenteLeitura);
        e->setText(resposta);
        f.FirstFocus = e;
        f.FormShowModal();
        const int r = f.ModalResult();
        if (r != mrOk) return r;
        resposta = e->text();
        if (resposta.size() >= minimo) return r;
        DialogError(QStringLiteral("É necessário informar um valor com no mínimo ") + QString::number(minimo) +
                    QStringLiteral(" caracteres!"));
    }
}

int TTefIntegra::InputFloat(const QString& titulo, int decimais, double& valor)
{
    TOvForm f;
    f.FormStart(QStringLiteral("TEF"), 550, true, false, true);
    f.FormButtons({TOvFormButtonType::fbOk, TOvFormButtonType::fbBack, TOvFormButtonType::fbCancel},
                  {vkReturn, vkF1 + 2, vkEscape}, false);
    auto* s = qobject_cast<QDoubleSpinBox*>(f.FormAddControl(QStringLiteral("ctinput"), titulo,
                                                             QStringLiteral("TFloatSpinEdit"), QString(), 0));
    if (!s) return mrCancel;
    f.ValidChars = QStringLiteral("0123456789,");
    s->setDecimals(decimais);
    s->setValue(valor);
    f.FirstFocus = s;
    f.FormShowModal();
    if (f.ModalResult() == mrOk) valor = s->value();
    return f.ModalResult();
}

QString TTefIntegra::SemMascara(const QString& resposta, const QString& mascara)
{
    if (mascara.isEmpty()) return resposta;
    QString m = mascara;
    m.replace(QLatin1Char('@'), QLatin1Char('*'));
    QString r;
    const qsizetype n = std::min(m.size(), resposta.size());
    for (qsizetype i = 0; i < n; ++i)
        if (m.at(i) == QLatin1Char('*') || m.at(i) != resposta.at(i)) r += resposta.at(i);
    return r;
}

void TTefIntegra::EventoCampo(const TefCampo& campo, QString& resposta, bool& validado, bool& cancelado)
{
    traced([&] {
        const bool paygo = FApi->Modelo == TefModelo::PayGoWeb;
        const bool sitef = FApi->Modelo == TefModelo::CliSiTef;
        if ((paygo && campo.SenhaGerente) || (sitef && campo.Identificador == 500)) {
            resposta = FApi->Dados.Operador.isEmpty() ? QStringLiteral("CAIXA") : FApi->Dados.Operador;
            validado = true;
            cancelado = false;
            return;
        }
        enum { Dinheiro, Decimal, Inteiro, Leitura, Letras, LetrasDigitos, Texto } tipo;
        const QString& m = campo.Mascara;
        if (m.contains(QLatin1String("R$")) || m.contains(QLatin1String("@.@@@,@@")) || m.contains(QLatin1String("@@@@@@,@@")))
            tipo = Dinheiro;
        else if (campo.Entrada == TefEntrada::ApenasLeitura)
            tipo = Leitura;
        else if (campo.Entrada == TefEntrada::Numerico)
            tipo = m.contains(QLatin1String("@,@@")) ? Decimal : Inteiro;
        else if (campo.Entrada == TefEntrada::Alfabetico)
            tipo = Letras;
        else if (campo.Entrada == TefEntrada::AlfaNum)
            tipo = LetrasDigitos;
        else
            tipo = Texto;
        const QString titulo = m.isEmpty() ? campo.Titulo : campo.Titulo + QStringLiteral(" (formato: ") + m + u')';
        int decimais = 2;
        if (!m.isEmpty() && m != QLatin1String("R$") && m.contains(u','))
            decimais = int(m.size() - m.lastIndexOf(u',') - 1);
        int r = mrCancel;
        if (tipo == Inteiro || tipo == Dinheiro || tipo == Decimal) {
            bool numero = false;
            double valor = resposta.toDouble(&numero);
            if (!numero) valor = 0;
            r = InputFloat(titulo, tipo == Inteiro ? 0 : decimais, valor);
            if (r == mrOk) {
                if (tipo == Inteiro || decimais == 0)
                    resposta = QString::number(std::llround(valor));
                else
                    resposta = QString::number(valor, 'f', decimais)
                                   .replace(QLatin1Char('.'), platform::DefaultFormatSettings().DecimalSeparator);
            }
        } else {
            static const QString kTefLetras = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
            const QString permitidos = tipo == Letras ? kTefLetras
                                       : tipo == LetrasDigitos ? kTefLetras + QStringLiteral("0123456789")
                                                               : QString();
            r = InputString(titulo, resposta, campo.TamanhoMinimo, campo.TamanhoMaximo, permitidos, tipo == Leitura,
                            campo.Oculto || campo.Identificador == 500);
        }
        if (r == mrRetry) {
            resposta = QStringLiteral("-2");
            validado = false;
            cancelado = false;
            return;
        }
        if (r == mrOk && tipo != Leitura && tipo != Dinheiro && tipo != Decimal) resposta = SemMascara(resposta, m);
        cancelado = r != mrOk;
        validado = false;
    });
}

} // namespace ordavo
