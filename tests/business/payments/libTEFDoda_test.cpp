// Card payment through the station's TEF client, against a fake terminal: the identification data
// checked before the client is touched, the operation and instalments that reach the terminal, the
// result read back (brand, receipts), the settings file and the pending transactions at start.
#include "business/payments/libTEFDoda.h"
#include "business/payments/fake_tef.h"
#include "business/payments/formTefConfig.h"
#include "core/libinifile.h"
#include "support/temp_install.h"
#include "ui/libForms.h"

#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace ordavo;
using platform::TefFinanciamento;
using platform::TefModalidade;

namespace {

class TefTest : public testsupport::TempInstall {
protected:
    void SetUp() override
    {
        TempInstall::SetUp();
        Put(root + QStringLiteral("Configura/softhouse.ini"),
            "[softhouse]\r\nempresa=Tecnologia Exemplo Ltda\r\ncnpj=12345678000199\r\nsoftware=Ordavo\r\n");
        Config(QStringLiteral("modelo"), QStringLiteral("2"));
        for (const char* k : {"CodEmpresa", "CodTerminal", "EnderecoServidor"})
            Config(QString::fromLatin1(k), QStringLiteral("X1"));
        Config(QStringLiteral("PortaPinPad"), QStringLiteral("COM1"));
        Config(QStringLiteral("imprimepedeconfirma"), QStringLiteral("0"));
        TefConfigurar(QStringLiteral("CAIXA 1"), QStringLiteral("1.0.1380"), QStringLiteral("11222333000181"),
                      QStringLiteral("MERCADO EXEMPLO LTDA"));
        servicos = TefServices();
        TefServices().ImprimeCupom = [this](const QString& t) {
            impressos << t;
            return true;
        };
        TefServices().Agora = [] { return QDateTime(QDate(2026, 3, 10), QTime(14, 30)); };
        TefServices().QRCode = [this](const QString& q) { qrcodes << q; };
        TefServices().Status = [this](const QString& t) { status << t; };
        DialogTestBegin();
        fake.Estado->Resposta = teftest::RespostaAprovada();
    }
    void TearDown() override
    {
        DialogTestEnd();
        TefServices() = servicos;
        TefConfigurar({}, {}, {}, {});
        TempInstall::TearDown();
    }
    void Config(const QString& key, const QString& value)
    {
        IniSaveString(QStringLiteral("tefconfig.ini"), QStringLiteral("config"), key, value);
    }
    QStringList Erros()
    {
        QStringList r;
        for (const auto& d : DialogTestShown())
            if (d.Kind == 2) r << d.Message;
        return r;
    }
    teftest::FakeTefInstalado fake;
    TTefServices servicos;
    QStringList impressos;
    QStringList qrcodes;
    QStringList status;
};

TEST_F(TefTest, MissingIdentificationStopsBeforeTheTerminal)
{
    struct Case {
        const char* arquivo; // softhouse.ini content
        QString operador;
        const char* chave;   // tefconfig key emptied
        QString mensagem;
    };
    const QByteArray completo = "[softhouse]\r\nempresa=Tecnologia Exemplo Ltda\r\ncnpj=12345678000199\r\nsoftware=Ordavo\r\n";
    const Case cases[] = {
        {"[softhouse]\r\nempresa=Tecnologia Exemplo Ltda\r\ncnpj=   \r\nsoftware=Ordavo\r\n", QStringLiteral("CAIXA 1"), nullptr,
         QStringLiteral("É necessário preencher o cnpj da softhouse para utilizar TEF!")},
        {completo.constData(), QStringLiteral(" "), nullptr,
         QStringLiteral("É necessário preencher o operador do caixa para utilizar TEF!")},
        {completo.constData(), QStringLiteral("CAIXA 1"), "CodTerminal",
         QStringLiteral("É necessário preencher o código do terminal para utilizar TEF!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mensagem.toStdString());
        DialogTestEnd();
        DialogTestBegin();
        Put(root + QStringLiteral("Configura/softhouse.ini"), c.arquivo);
        TefConfigurar(c.operador, QStringLiteral("1.0"), QStringLiteral("11222333000181"), QStringLiteral("MERCADO"));
        if (c.chave) Config(QString::fromLatin1(c.chave), QString());
        TTefIntegra tef;
        tef.LoadConfig();
        EXPECT_FALSE(tef.PagamentoDebito(300000));
        EXPECT_EQ(Erros(), QStringList{c.mensagem});
        if (c.chave) Config(QString::fromLatin1(c.chave), QStringLiteral("X1"));
    }
    EXPECT_EQ(fake.Estado->Pagamentos, 0);
    EXPECT_EQ(fake.Estado->Inicializacoes, 0);
    // the terminal codes are a CliSiTef matter only
    Config(QStringLiteral("modelo"), QStringLiteral("1"));
    Config(QStringLiteral("CodTerminal"), QString());
    TTefIntegra tef;
    tef.LoadConfig();
    EXPECT_TRUE(tef.PagamentoDebito(300000));
}

TEST_F(TefTest, OperationsReachTheTerminalAsAsked)
{
    struct Case {
        const char* nome;
        std::function<bool(TTefIntegra&)> chamada;
        TefModalidade modalidade;
        unsigned cartoes;
        TefFinanciamento financiamento;
        int parcelas;
    };
    const Case cases[] = {
        {"credito lojista 3x", [](TTefIntegra& t) { return t.PagamentoCredito(TefFinanciamento::ParceladoEstabelecimento, 3, 300000); },
         TefModalidade::Cartao, platform::teftcCredito, TefFinanciamento::ParceladoEstabelecimento, 3},
        {"credito a vista", [](TTefIntegra& t) { return t.PagamentoCredito(TefFinanciamento::ParceladoEmissor, 0, 300000); },
         TefModalidade::Cartao, platform::teftcCredito, TefFinanciamento::AVista, 0},
        {"debito", [](TTefIntegra& t) { return t.PagamentoDebito(300000); }, TefModalidade::Cartao, platform::teftcDebito,
         TefFinanciamento::NaoDefinido, 0},
        {"pix", [](TTefIntegra& t) { return t.PagamentoPIX(300000); }, TefModalidade::CarteiraVirtual, 0u,
         TefFinanciamento::NaoDefinido, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        TTefIntegra tef;
        tef.LoadConfig();
        EXPECT_TRUE(c.chamada(tef));
        EXPECT_EQ(fake.Estado->Valor, platform::Currency(30));
        EXPECT_EQ(fake.Estado->Modalidade, c.modalidade);
        EXPECT_EQ(fake.Estado->Cartoes, c.cartoes);
        EXPECT_EQ(fake.Estado->Financiamento, c.financiamento);
        EXPECT_EQ(fake.Estado->Parcelas, c.parcelas);
        // started for the operation and never left running
        EXPECT_FALSE(tef.Api().Inicializado());
        EXPECT_EQ(fake.Estado->DadosInicio.Operador, QStringLiteral("CAIXA 1"));
        EXPECT_EQ(fake.Estado->DadosInicio.CNPJSoftwareHouse, QStringLiteral("12345678000199"));
        EXPECT_EQ(fake.Estado->DadosInicio.Pendente, platform::TefPendente::Estornar);
    }
}

TEST_F(TefTest, ApprovalIsReadBackAndDenialOrSilenceFails)
{
    {
        TTefIntegra tef;
        tef.LoadConfig();
        ASSERT_TRUE(tef.PagamentoDebito(300000));
        EXPECT_EQ(tef.NSU, QStringLiteral("000123"));
        EXPECT_EQ(tef.CodigoAutorizacao, QStringLiteral("AUT987"));
        EXPECT_EQ(tef.Bandeira, 1);
        EXPECT_TRUE(tef.NumeroControle.isEmpty()); // CliSiTef has none
        EXPECT_EQ(tef.ViaCliente, QStringLiteral("VIA CLIENTE\r\nVALOR 30,00"));
        EXPECT_EQ(tef.ViaLoja, QStringLiteral("VIA LOJA\r\nVALOR 30,00"));
        // printed at the end of the operation: store's copy, then the customer's
        EXPECT_EQ(impressos, (QStringList{tef.ViaLoja, tef.ViaCliente}));
    }
    impressos.clear();
    fake.Estado->Aprova = false;
    fake.Estado->Resposta = platform::TefResposta();
    fake.Estado->Resposta.TextoOperador = QStringLiteral("TRANSACAO NEGADA");
    {
        TTefIntegra tef;
        tef.LoadConfig();
        EXPECT_FALSE(tef.PagamentoDebito(300000));
        EXPECT_TRUE(tef.NSU.isEmpty());
        EXPECT_EQ(Erros(), QStringList{QStringLiteral("TRANSACAO NEGADA")});
    }
    fake.Estado->Responde = false;
    TTefIntegra tef;
    tef.LoadConfig();
    EXPECT_FALSE(tef.PagamentoDebito(300000));
    EXPECT_TRUE(impressos.isEmpty());
}

TEST_F(TefTest, BrandFromTheNetworkName)
{
    const std::pair<const char*, int> cases[] = {{"MASTERCARD", 1}, {"visa electron", 0}, {"AMEX", 2},
                                                 {"AMERICAN EXPRESS", 2}, {"ELO", 5}, {"HIPERCARD", 6},
                                                 {"CABAL", 8}, {"", 27}, {"BANRICOMPRAS", 27}};
    for (const auto& [rede, codigo] : cases)
        EXPECT_EQ(TTefIntegra::BandeiraDaRede(QString::fromLatin1(rede)), codigo) << rede;
}

TEST_F(TefTest, SettingsFileModelsAndPendingAtStart)
{
    Config(QStringLiteral("modelo"), QStringLiteral("3"));
    EXPECT_TRUE(TefIntegrado());
    {
        TTefIntegra tef;
        tef.LoadConfig();
        EXPECT_EQ(tef.Api().Modelo, platform::TefModelo::Nenhum); // unknown model: left as it was
    }
    Config(QStringLiteral("modelo"), QStringLiteral("0"));
    EXPECT_FALSE(TefIntegrado());
    TefTratarPendentes();
    EXPECT_EQ(fake.Estado->Inicializacoes, 0);

    // a run killed in the middle of a payment: the next start has the client reverse it
    Config(QStringLiteral("modelo"), QStringLiteral("2"));
    TefTratarPendentes();
    EXPECT_EQ(fake.Estado->Inicializacoes, 1);
    EXPECT_EQ(fake.Estado->Finalizacoes, 1);
    EXPECT_TRUE(fake.Estado->DadosInicio.ProcessarPendentesAoIniciar);
    EXPECT_EQ(fake.Estado->DadosInicio.Pendente, platform::TefPendente::Estornar);
    EXPECT_EQ(fake.Estado->ModeloInicio, platform::TefModelo::CliSiTef);

    // what the object holds is written back, and read again
    TTefIntegra tef;
    tef.LoadConfig();
    tef.QRCode = 4;
    tef.ImprimeViaCliente = false;
    tef.Api().Dados.PortaPinPad = QStringLiteral("/dev/ttyUSB0");
    tef.SaveConfig();
    TTefIntegra outro;
    outro.LoadConfig();
    EXPECT_EQ(outro.QRCode, 4);
    EXPECT_EQ(outro.Api().Dados.QRCode, platform::TefQRCode::ExibirAplicacao);
    EXPECT_FALSE(outro.ImprimeViaCliente);
    EXPECT_EQ(outro.Api().Dados.PortaPinPad, QStringLiteral("/dev/ttyUSB0"));
}

// What the client asks the operator: typed fields by mask and entry kind, menus and the
// pending-transaction choice, answered through the program's own windows.
TEST_F(TefTest, FieldsAreAskedByKindAndMask)
{
    TTefIntegra tef;
    tef.LoadConfig();
    using platform::TefCampo;
    using platform::TefEntrada;
    struct Case {
        const char* nome;
        TefCampo campo;
        QString inicial;
        int botao;
        QString digitado;
        QString resposta;
        bool cancelado;
    };
    auto campo = [](const char* mascara, TefEntrada e) {
        TefCampo c;
        c.Titulo = QStringLiteral("DADO");
        c.Mascara = QString::fromLatin1(mascara);
        c.Entrada = e;
        return c;
    };
    const Case cases[] = {
        {"mascara de data", campo("@@/@@", TefEntrada::Todos), QString(), mrOk, QStringLiteral("12/34"), QStringLiteral("1234"), false},
        {"dinheiro R$: 2 casas", campo("R$", TefEntrada::Todos), QString(), mrOk, QStringLiteral("12,5"), QStringLiteral("12,50"), false},
        {"3 casas", campo("@@@,@@@", TefEntrada::Numerico), QString(), mrOk, QStringLiteral("1,5"), QStringLiteral("1,500"), false},
        {"inteiro", campo("", TefEntrada::Numerico), QStringLiteral("x"), mrOk, QStringLiteral("42"), QStringLiteral("42"), false},
        {"voltar", campo("", TefEntrada::AlfaNum), QStringLiteral("ab"), mrRetry, QString(), QStringLiteral("-2"), false},
        {"cancelar", campo("", TefEntrada::AlfaNum), QStringLiteral("ab"), mrCancel, QString(), QStringLiteral("ab"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        if (c.digitado.isEmpty())
            DialogTestAnswer(c.botao);
        else
            DialogTestAnswer(c.botao, c.digitado);
        QString resposta = c.inicial;
        bool validado = true, cancelado = !c.cancelado;
        tef.Api().QuandoPerguntarCampo(c.campo, resposta, validado, cancelado);
        EXPECT_EQ(resposta, c.resposta);
        EXPECT_EQ(cancelado, c.cancelado);
        EXPECT_FALSE(validado);
    }

    // a text of at least 4 answered with 3: the message, then the window again with the 3 typed
    TefCampo senha = campo("", TefEntrada::Todos);
    senha.TamanhoMinimo = 4;
    QString segunda;
    DialogTestAnswer(mrOk, QStringLiteral("abc"));
    DialogTestAnswer([&](TOvForm& f) {
        segunda = f.GetValueStr(QStringLiteral("ctinput"));
        DialogTestSetValue(f, QStringLiteral("ctinput"), QStringLiteral("abcd"));
        return int(mrOk);
    });
    QString resposta;
    bool validado = false, cancelado = true;
    tef.Api().QuandoPerguntarCampo(senha, resposta, validado, cancelado);
    EXPECT_EQ(segunda, QStringLiteral("abc"));
    EXPECT_EQ(resposta, QStringLiteral("abcd"));
    EXPECT_TRUE(Erros().contains(QStringLiteral("É necessário informar um valor com no mínimo 4 caracteres!")));

    // the CliSiTef operator field is answered without asking
    TefCampo operador;
    operador.Identificador = 500;
    const auto antes = DialogTestShown().size();
    tef.Api().QuandoPerguntarCampo(operador, resposta, validado, cancelado);
    EXPECT_EQ(resposta, QStringLiteral("CAIXA 1"));
    EXPECT_TRUE(validado);
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(DialogTestShown().size(), antes);
}

TEST_F(TefTest, MenusAndThePendingChoice)
{
    TTefIntegra tef;
    tef.LoadConfig();
    auto tecla = [](Qt::Key k) {
        return [k](TOvForm& f) {
            auto* lista = qobject_cast<QListWidget*>(f.GetControl(QStringLiteral("ctinput")));
            if (lista) QTest::keyClick(lista, k);
            return int(mrOk);
        };
    };
    const QStringList numeradas = {QStringLiteral("1 - DEBITO"), QStringLiteral("2 - CREDITO"), QStringLiteral("3 - VOUCHER")};
    const QStringList simples = {QStringLiteral("DEBITO"), QStringLiteral("CREDITO"), QStringLiteral("VOUCHER")};
    DialogTestAnswer(tecla(Qt::Key_3));
    EXPECT_EQ(tef.Api().QuandoPerguntarMenu(QStringLiteral("CARTAO"), numeradas, 0), 2);
    DialogTestAnswer(tecla(Qt::Key_3));
    EXPECT_EQ(tef.Api().QuandoPerguntarMenu(QStringLiteral("CARTAO"), simples, 1), 1) << "no numbers: digits ignored";
    DialogTestAnswer(tecla(Qt::Key_9));
    EXPECT_EQ(tef.Api().QuandoPerguntarMenu(QStringLiteral("CARTAO"), numeradas, 0), 0);
    DialogTestAnswer(mrRetry);
    EXPECT_EQ(tef.Api().QuandoPerguntarMenu(QStringLiteral("CARTAO"), numeradas, 0), -2);
    DialogTestAnswer(mrCancel);
    EXPECT_EQ(tef.Api().QuandoPerguntarMenu(QStringLiteral("CARTAO"), numeradas, 0), -1);
    EXPECT_EQ(tef.Api().QuandoPerguntarMenu(QStringLiteral("CARTAO"), {}, 0), -1);

    // pending: the choice maps to a status; a confirmation prints the receipts
    const platform::TefResposta r = teftest::RespostaAprovada();
    DialogTestAnswer(tecla(Qt::Key_3));
    EXPECT_EQ(tef.Api().QuandoDetectarTransacaoPendente(r, QString()), platform::TefStatus::ErroEnergia);
    EXPECT_TRUE(impressos.isEmpty());
    DialogTestAnswer(mrCancel);
    EXPECT_EQ(tef.Api().QuandoDetectarTransacaoPendente(r, QString()), platform::TefStatus::SucessoManual);
    EXPECT_EQ(impressos.size(), 2);
}

TEST_F(TefTest, MessagesAndQrCodesReachTheOperator)
{
    TTefIntegra tef;
    tef.LoadConfig();
    // a message without a time goes to the status panel, both screens combined
    tef.Api().QuandoExibirMensagem(QStringLiteral("INSIRA O CARTAO"), platform::TefTela::Operador, 0);
    tef.Api().QuandoExibirMensagem(QStringLiteral("AGUARDE"), platform::TefTela::Cliente, -1);
    EXPECT_EQ(status.last(), QStringLiteral("MENSAGEM AO OPERADOR: \r\nINSIRA O CARTAO\r\nMENSAGEM AO CLIENTE: \r\nAGUARDE"));
    tef.Api().QuandoExibirMensagem(QStringLiteral("APROVADO"), platform::TefTela::Todas, -1);
    EXPECT_EQ(status.last(), QStringLiteral("MENSAGEM: \r\nAPROVADO"));
    tef.FinalizarTEF();
    EXPECT_EQ(status.last(), QString());

    tef.Api().QuandoExibirQRCode(QStringLiteral("00020101021226"));
    tef.Api().QuandoExibirQRCode(QString());
    EXPECT_EQ(qrcodes, (QStringList{QStringLiteral("00020101021226"), QString()}));
    // mode 4 asks to print instead of showing
    tef.QRCode = 4;
    DialogTestAnswer(mrNo);
    tef.Api().QuandoExibirQRCode(QStringLiteral("00020101021226"));
    EXPECT_EQ(qrcodes.size(), 2);
    EXPECT_EQ(DialogTestShown().last().Message, QStringLiteral("Deseja imprimir o cupom com o QRCODE?"));
}

TEST_F(TefTest, ConfigurationWindowShowsAndSavesTheSettings)
{
    struct Case {
        const char* modelo;  // stored before
        QString mostrado;    // what the window shows
        const char* escolha; // what the operator picks
        int salvo;           // stored after
    };
    const Case cases[] = {{"1", QStringLiteral("NENHUM"), "NENHUM", 0},
                          {"0", QStringLiteral("NENHUM"), "SKYTEF/SITEF", 2},
                          {"2", QStringLiteral("SKYTEF/SITEF"), "SKYTEF/SITEF", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modelo);
        Config(QStringLiteral("modelo"), QString::fromLatin1(c.modelo));
        QString mostrado;
        DialogTestAnswer([&](TOvForm& f) {
            mostrado = f.GetValueStr(QStringLiteral("cbmodelo"));
            DialogTestSetValue(f, QStringLiteral("cbmodelo"), QString::fromLatin1(c.escolha));
            DialogTestSetValue(f, QStringLiteral("edCodTerminal"), QStringLiteral("T0042"));
            DialogTestSetValue(f, QStringLiteral("cbqrcode"), QStringLiteral("EXIBIR NA TELA"));
            DialogTestSetValue(f, QStringLiteral("ckViaCliente"), QStringLiteral("0"));
            return int(mrOk);
        });
        TTefIntegra tef;
        tef.Configura();
        EXPECT_EQ(mostrado, c.mostrado);
        TTefIntegra lido;
        lido.LoadConfig();
        EXPECT_EQ(lido.Modelo, c.salvo);
        EXPECT_EQ(lido.Api().Dados.CodTerminal, QStringLiteral("T0042"));
        EXPECT_EQ(lido.Api().Dados.CodEmpresa, QStringLiteral("X1")); // untouched fields kept
        EXPECT_EQ(lido.QRCode, 3);
        EXPECT_FALSE(lido.ImprimeViaCliente);
    }
    // cancelled: nothing written
    Config(QStringLiteral("modelo"), QStringLiteral("1"));
    DialogTestAnswer(mrCancel);
    TTefIntegra tef;
    tef.Configura();
    EXPECT_EQ(IniLoadInteger(QStringLiteral("tefconfig.ini"), QStringLiteral("config"), QStringLiteral("modelo"), -1), 1);
}

} // namespace
