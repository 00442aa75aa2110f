// The counter window itself: its components, the gate every change passes, the switch between
// comandas, the refresh of the panels, the look, the keyboard, the title-bar menu and the closing.
// The actions are in formPDVAcoes.cpp, the code box, item adding and touch panel in
// formPDVCodigo.cpp.
#include "business/screens/pos/formPDV.h"

#include "business/entities/people/uniDataUsuario.h"
#include "business/entities/products/uniDataProduto.h"
#include "business/entities/sales/uniDataPDV.h"
#include "business/entities/sales/uniDataPDVLog.h"
#include "business/entities/sales/uniDataVenda.h"
#include "business/entities/sales/uniDataVendaItem.h"
#include "business/screens/dialogs/formSobre.h"
#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "core/libAjustes.h"
#include "core/libDB.h"
#include "core/libDBScript.h"
#include "core/libInternet.h"
#include "core/libinifile.h"
#include "core/libsofthouse.h"
#include "core/libsystem.h"
#include "core/uniDataSistema.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "ui/libControls.h"
#include "ui/libDBControls.h"
#include "ui/libDialogs.h"
#include "ui/libForms.h"
#include "ui/libInterface.h"
#include "ui/libKeyMap.h"
#include "ui/libKeyboard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <cmath>

namespace ordavo {

using platform::traced;

const QString kPDVIni = QStringLiteral("pdv.ini");

int TfrPDV::AlturaBotao = 70;
int TfrPDV::LarguraBotao = 120;
int TfrPDV::FonteBotao = 3;

namespace {

TfrPDV* g_frPDV = nullptr;

TPDVTelaServices Defaults()
{
    TPDVTelaServices s;
    s.NFeEmUso = [] { return false; };
    s.NFCeEmUso = [] {
        const auto& hook = VendaServices().NFCeEmUso;
        return hook ? hook() : false;
    };
    s.InternetProbe = [](const QString& host) { return InternetPing(host, 2000) >= 0; };
    s.Indisponivel = [](const QString& funcao) { DialogError(PDVTextoIndisponivel(funcao)); };
    s.Retaguarda = [] { PDVTelaServices().Indisponivel(QStringLiteral("A retaguarda")); };
    return s;
}

TPDVTelaServices& Services()
{
    static TPDVTelaServices s = Defaults();
    return s;
}

// The display text of a column of the current record: a field of the case, or a column its SQL
// joins in (the customer's and the employee's names).
QString Exibe(TCaseForm& caso, const QString& campo)
{
    if (!TfrPDV::TemLinha(caso)) return QString();
    if (caso.FieldByName(campo)) return caso.GetValueDisplay(campo);
    platform::data::TField* f = caso.DataObject()->ReadDataset()->FindField(campo);
    return f ? f->DisplayText() : QString();
}

QFrame* Painel(QWidget* parent, const char* nome)
{
    auto* p = new QFrame(parent);
    p->setObjectName(QString::fromLatin1(nome));
    return p;
}

} // namespace

// The footer's internet answer: a worker asks, the window reads the last answer.
struct TPDVInternet {
    std::atomic<bool> Conectada{true};
    std::atomic<bool> Perguntando{false};
    qint64 Ultima = 0;
};

void SetPDVTelaServices(const TPDVTelaServices& services)
{
    TPDVTelaServices& s = Services();
    const TPDVTelaServices d = Defaults();
    s.NFeEmUso = services.NFeEmUso ? services.NFeEmUso : d.NFeEmUso;
    s.NFCeEmUso = services.NFCeEmUso ? services.NFCeEmUso : d.NFCeEmUso;
    s.InternetProbe = services.InternetProbe ? services.InternetProbe : d.InternetProbe;
    s.Retaguarda = services.Retaguarda ? services.Retaguarda : d.Retaguarda;
    s.Indisponivel = services.Indisponivel ? services.Indisponivel : d.Indisponivel;
}

void ResetPDVTelaServices()
{
    Services() = Defaults();
}

const TPDVTelaServices& PDVTelaServices()
{
    return Services();
}

QString PDVTextoIndisponivel(const QString& funcao)
{
    return funcao + QStringLiteral(" ainda não está disponível nesta versão do sistema!");
}

TfrPDV* frPDV()
{
    return g_frPDV;
}

bool TfrPDV::TemLinha(TCaseForm& caso)
{
    TCaseDataObject* d = caso.DataObject();
    return d && d->Active() && !d->ReadDataset()->IsEmpty();
}

// ---------------------------------------------------------------------------------------------
// Creation

TfrPDV::TfrPDV(QWidget* parent) : QWidget(parent), FInternet(std::make_shared<TPDVInternet>())
{
    traced([&] {
        g_frPDV = this;
        setObjectName(QStringLiteral("frPDV"));
        setWindowTitle(QStringLiteral("frPDV"));
        // A window with its buttons: maximised over the screen's free area, or a smaller window
        // in the middle when the station asks for one.
        setWindowFlags(Qt::Window);
        if (GetConfigValueBool(QStringLiteral("cfgPdvJanela"))) {
            const QRect tela = QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry()
                                                            : QRect(0, 0, 1024, 768);
            const int w = int(std::lround(tela.width() / 1.3));
            const int h = int(std::lround(tela.height() / 1.3));
            setGeometry(tela.x() + (tela.width() - w) / 2, tela.y() + (tela.height() - h) / 2, w, h);
        } else {
            setWindowState(windowState() | Qt::WindowMaximized);
        }
        Botoes.resize(MaxBotoes);
        CriaComponentes();
        CriaMenu();
        AlturaBotao = IniLoadInteger(kPDVIni, QStringLiteral("interface"), QStringLiteral("altura_botao"), 70);
        LarguraBotao = IniLoadInteger(kPDVIni, QStringLiteral("interface"), QStringLiteral("largura_botao"), 120);
        FonteBotao = IniLoadInteger(kPDVIni, QStringLiteral("interface"), QStringLiteral("fonte_botao"), 3);
        AcaoInicia();
        AtalhoInicia();
        // A new comanda asks for its customer and employee through the counter's actions.
        TVendaServices v = VendaServices();
        v.ClienteAbreComanda = [this](TCaseVenda&) { AcaoCliente(); };
        v.FuncionarioAbreComanda = [this](TCaseVenda&) { AcaoFuncionario(); };
        SetVendaServices(v);
    });
}

TfrPDV::~TfrPDV()
{
    traced([&] {
        if (g_frPDV == this) g_frPDV = nullptr;
        TVendaServices v = VendaServices();
        v.ClienteAbreComanda = nullptr;
        v.FuncionarioAbreComanda = nullptr;
        SetVendaServices(v);
        FPopGrid.reset();
        AtalhoFinaliza();
        AcaoFinaliza();
    });
}

void TfrPDV::CriaComponentes()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    // the program's own title bar sits above the layout (it reserves its height in the margins)
    pnTitle = ApplyTheme().TitleBarCreate(this, QString(), true);

    auto* panel1 = Painel(this, "Panel1");
    raiz->addWidget(panel1, 1);
    auto* corpo = new QVBoxLayout(panel1);
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->setSpacing(0);

    // top bar
    pnTopoExterno = Painel(panel1, "pnTopoExterno");
    pnTopoExterno->setFixedHeight(60);
    auto* topo = new QHBoxLayout(pnTopoExterno);
    topo->setContentsMargins(6, 6, 6, 6);
    shForma1 = Painel(pnTopoExterno, "shForma1");
    shForma1->setFixedWidth(12);
    pnTopoInterno = new QLabel(QStringLiteral("CAIXA LIVRE"), pnTopoExterno);
    pnTopoInterno->setObjectName(QStringLiteral("pnTopoInterno"));
    pnTopoInterno->setAlignment(Qt::AlignCenter);
    shForma2 = Painel(pnTopoExterno, "shForma2");
    shForma2->setFixedWidth(12);
    topo->addWidget(shForma1);
    topo->addWidget(pnTopoInterno, 1);
    topo->addWidget(shForma2);
    corpo->addWidget(pnTopoExterno);

    // body: grid and product on the left, touch panel on the right
    auto* pnFundo = Painel(panel1, "pnFundo");
    corpo->addWidget(pnFundo, 1);
    auto* fundo = new QHBoxLayout(pnFundo);
    fundo->setContentsMargins(4, 4, 4, 4);
    pnDados = Painel(pnFundo, "pnDados");
    auto* dados = new QVBoxLayout(pnDados);
    dados->setContentsMargins(0, 0, 0, 0);
    grLista = new TDBGrid(pnDados);
    grLista->setObjectName(QStringLiteral("grLista"));
    dados->addWidget(grLista, 1);
    pnProduto = Painel(pnDados, "pnProduto");
    auto* produto = new QHBoxLayout(pnProduto);
    imFotoProduto = new QLabel(pnProduto);
    imFotoProduto->setObjectName(QStringLiteral("imFotoProduto"));
    imFotoProduto->setFixedSize(200, 150);
    imFotoProduto->setAlignment(Qt::AlignCenter);
    imFotoProduto->setVisible(false);
    auto* panel4 = Painel(pnProduto, "Panel4");
    auto* codigo = new QHBoxLayout(panel4);
    lbCodigo = new QLabel(QStringLiteral("CÓDIGO: "), panel4);
    lbCodigo->setObjectName(QStringLiteral("lbCodigo"));
    edCodigo = new QLineEdit(panel4);
    edCodigo->setObjectName(QStringLiteral("edCodigo"));
    edCodigo->installEventFilter(this);
    codigo->addWidget(lbCodigo);
    codigo->addWidget(edCodigo, 1);
    produto->addWidget(imFotoProduto);
    produto->addWidget(panel4, 1);
    dados->addWidget(pnProduto);
    fundo->addWidget(pnDados, 1);

    pnAcao = Painel(pnFundo, "pnAcao");
    auto* acao = new QVBoxLayout(pnAcao);
    acao->setContentsMargins(0, 0, 0, 0);
    auto* pnBotoes = Painel(pnAcao, "pnBotoes");
    auto* botoes = new QVBoxLayout(pnBotoes);
    botoes->setContentsMargins(0, 0, 0, 0);
    sbBotoes = new QScrollArea(pnBotoes);
    sbBotoes->setObjectName(QStringLiteral("sbBotoes"));
    sbBotoes->setWidgetResizable(true);
    sbBotoes->setFrameShape(QFrame::NoFrame);
    sbBotoes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sbBotoesArea = new QWidget;
    sbBotoesArea->setObjectName(QStringLiteral("sbBotoesArea"));
    auto* grade = new QGridLayout(sbBotoesArea);
    grade->setContentsMargins(4, 4, 4, 4);
    grade->setSpacing(4);
    grade->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    sbBotoes->setWidget(sbBotoesArea);
    botoes->addWidget(sbBotoes, 1);
    imLogo = new QLabel(pnBotoes);
    imLogo->setObjectName(QStringLiteral("imLogo"));
    imLogo->setAlignment(Qt::AlignCenter);
    botoes->addWidget(imLogo);
    acao->addWidget(pnBotoes, 1);
    fundo->addWidget(pnAcao);

    // footer
    pnRodapeExterno = Painel(panel1, "pnRodapeExterno");
    auto* rodape = new QHBoxLayout(pnRodapeExterno);
    rodape->setContentsMargins(4, 4, 4, 4);
    auto* pnRodapeEsq = Painel(pnRodapeExterno, "pnRodapeEsq");
    auto* esq = new QVBoxLayout(pnRodapeEsq);
    esq->setContentsMargins(0, 0, 0, 0);
    esq->setSpacing(0);
    pnStatus = Painel(pnRodapeEsq, "pnStatus");
    auto* status = new QHBoxLayout(pnStatus);
    status->setContentsMargins(0, 0, 0, 0);
    shForma4 = Painel(pnStatus, "shForma4");
    shForma4->setFixedWidth(12);
    lbDetalhesComanda = new QLabel(
        QStringLiteral("COMANDA 0 | CLIENTE NÃO DEFINIDO | FUNCIONÁRIO NÃO DEFINIDO | QTDE: 0 | TABELA: 0"), pnStatus);
    lbDetalhesComanda->setObjectName(QStringLiteral("lbDetalhesComanda"));
    lbDetalhesComanda->setWordWrap(true);
    status->addWidget(shForma4);
    status->addWidget(lbDetalhesComanda, 1);
    auto* panel2 = Painel(pnRodapeEsq, "Panel2");
    auto* p2 = new QHBoxLayout(panel2);
    p2->setContentsMargins(0, 0, 0, 0);
    shForma3 = Painel(panel2, "shForma3");
    shForma3->setFixedWidth(12);
    pnRodapeEsq3 = Painel(panel2, "pnRodapeEsq3");
    p2->addWidget(shForma3);
    p2->addWidget(pnRodapeEsq3, 1);
    esq->addWidget(pnStatus, 1);
    esq->addWidget(panel2);
    rodape->addWidget(pnRodapeEsq, 1);
    auto* panel3 = Painel(pnRodapeExterno, "Panel3");
    auto* p3 = new QHBoxLayout(panel3);
    p3->setContentsMargins(0, 0, 0, 0);
    shForma5 = Painel(panel3, "shForma5");
    shForma5->setFixedWidth(12);
    pnTotal = Painel(panel3, "pnTotal");
    auto* total = new QVBoxLayout(pnTotal);
    lbTotalTitle = new QLabel(QStringLiteral("TOTAL"), pnTotal);
    lbTotalTitle->setObjectName(QStringLiteral("lbTotalTitle"));
    lbTotalValue = new QLabel(QStringLiteral("R$ 0,00"), pnTotal);
    lbTotalValue->setObjectName(QStringLiteral("lbTotalValue"));
    lbTotalValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total->addWidget(lbTotalTitle);
    total->addWidget(lbTotalValue);
    p3->addWidget(shForma5);
    p3->addWidget(pnTotal, 1);
    panel3->setMinimumWidth(360);
    rodape->addWidget(panel3);
    corpo->addWidget(pnRodapeExterno);

    tmBotao = new QTimer(this);
    tmBotao->setObjectName(QStringLiteral("tmBotao"));
    tmBotao->setInterval(1);
    connect(tmBotao, &QTimer::timeout, this, [this] {
        tmBotao->stop();
        AjustaBotoes(BotaoPendente);
    });
    grLista->installEventFilter(this);
    connect(grLista, &QAbstractItemView::clicked, this, [this] { AtualizaPanels(); });
}

void TfrPDV::CriaMenu()
{
    PopMais = new QMenu(this);
    PopMais->setObjectName(QStringLiteral("PopMais"));
    auto item = [this](const char* nome, const QString& texto, auto acao) {
        QAction* a = PopMais->addAction(texto);
        a->setObjectName(QString::fromLatin1(nome));
        connect(a, &QAction::triggered, this, [this, acao] { traced([&] { acao(); }); });
        return a;
    };
    item("itSobre", QStringLiteral("Sobre o Software..."), [] {
        TFormSobre sobre;
        sobre.Execute();
    });
    PopMais->addSeparator();
    item("itRelogin", QStringLiteral("Entrar com outro usuário..."), [this] {
        if (CaseUsuario().Login()) AcaoAutorizada(false);
    });
    PopMais->addSeparator();
    item("itTema", QStringLiteral("Alterar tema"), [this] {
        ApplyTheme().Personalize();
        AjustaInterface();
    });
    item("itTelaInteira", QStringLiteral("Tela inteira"), [this] { TelaInteira(true); });
    item("itJanela", QStringLiteral("Janela"), [this] { TelaInteira(false); });
    PopMais->addSeparator();
    item("itAtalhos", QStringLiteral("Personalizar atalhos do PDV"), [this] { AtalhoPersonaliza(); });
    item("itAtalhosRestaura", QStringLiteral("Restaurar atalhos padrão"), [this] { AtalhoRestauraPadrao(); });
    if (auto* mais = qobject_cast<QPushButton*>(ApplyTheme().TitleBarFindButton(this))) mais->setMenu(PopMais);
}

void TfrPDV::TelaInteira(bool inteira)
{
    const QRect tela = (screen() ? screen() : QApplication::primaryScreen())->geometry();
    if (inteira) {
        setGeometry(0, 0, tela.width(), tela.height());
    } else {
        const int w = int(std::lround(tela.width() / 1.3));
        const int h = int(std::lround(tela.height() / 1.3));
        setGeometry(int(std::lround((tela.width() - w) / 2.0)), int(std::lround((tela.height() - h) / 2.0)), w, h);
    }
    AjustaInterface();
    if (layout()) layout()->activate();
}

// ---------------------------------------------------------------------------------------------
// Showing and the station's defaults

void TfrPDV::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (FShown) return;
    FShown = true;
    traced([&] {
        AjustaGrid();
        AjustaInterface();
        InicializaPDV(false);
        AbreComanda(ComandaPadrao, false);
        edCodigo->setFocus();
    });
}

void TfrPDV::InicializaPDV(bool force)
{
    traced([&] {
        if (Inicializado && !force) return;
        ComandaPadrao = 0;
        CaseProduto().Start();
        CaseProduto().SetTabelaPadrao(1);
        TCasePDV& pdv = CasePDV();
        if (pdv.OpenLogado()) {
            ComandaPadrao = pdv.GetValueInteger(QStringLiteral("PDV_COMANDA"));
            CaseProduto().SetTabelaPadrao(pdv.GetValueInteger(QStringLiteral("PDV_TABELA")));
        }
        if (ComandaPadrao == 0) {
            const int proposta = IniLoadInteger(kPDVIni, QStringLiteral("pdv"), QStringLiteral("ultimacomanda"), 1);
            ComandaPadrao = proposta;
            if (IniLoadBool(kPDVIni, QStringLiteral("pdv"), QStringLiteral("pedecomanda"), true) && !force) {
                int resposta = proposta;
                if (DialogInputInteger(QStringLiteral("Comanda Padrão"),
                                       QStringLiteral("Informe o número da comanda padrão neste pdv:"), proposta,
                                       resposta))
                    ComandaPadrao = resposta;
            }
        }
        IniSaveInteger(kPDVIni, QStringLiteral("pdv"), QStringLiteral("ultimacomanda"), ComandaPadrao);
        Inicializado = true;
    });
}

// ---------------------------------------------------------------------------------------------
// The gate and the comanda switch

bool TfrPDV::AcaoAutorizada(bool comanda, int numero)
{
    return traced(false, [&] {
        Estado = QStringLiteral("itemLivre");
        TCasePDV& pdv = CasePDV();
        pdv.PDVSubstituido = false;
        if (!pdv.UsuarioAutorizado(false)) {
            Estado = QStringLiteral("itemFechado");
            return false;
        }
        AtualizaPanels();
        if (pdv.PDVSubstituido) InicializaPDV(true);
        if (TemLinha(pdv) && pdv.FieldByName(QStringLiteral("PDV_BLOQUEADO")) &&
            pdv.GetValueInteger(QStringLiteral("PDV_BLOQUEADO")) == 1) {
            DialogError(QStringLiteral("O pdv está bloqueado!"));
            Estado = QStringLiteral("itemBloqueado");
            // the top bar names the block at once
            AtualizaPanels();
            return false;
        }
        if (!comanda) return true;
        QString mensagem, estado;
        CaseVenda().PodeAlterarComanda(numero, mensagem, estado);
        if (estado == QLatin1String("itemLiberada")) return true;
        DialogError(mensagem);
        if (estado == QLatin1String("itemNaoEncontrada")) {
            if (CaseVenda().DataObject()) CaseVenda().DataObject()->Close();
            CaseVenda().OpenComanda(ComandaPadrao);
            AtualizaPanels();
        }
        return false;
    });
}

void TfrPDV::AbreComanda(int numero, bool checa)
{
    traced([&] {
        if (checa && !AcaoAutorizada(true, numero)) {
            AbreComanda(ComandaPadrao, false);
            return;
        }
        if (numero != ComandaPadrao && PDVServices().BlockedModule(QStringLiteral("{PDV-ACAO-ABRECOMANDA}"), true)) {
            AbreComanda(ComandaPadrao, false);
            return;
        }
        // the log line reads the sale on screen now and is written with the opening
        CaseVenda().OpenComanda(numero, CasePDVLog().PreparaLogAtual(QStringLiteral("ABRINDO COMANDA ") +
                                                                     QString::number(numero)));
        AtualizaPanels();
    });
}

// ---------------------------------------------------------------------------------------------
// Refresh and look

bool TfrPDV::InternetConectada() const
{
    return FInternet->Conectada.load();
}

void TfrPDV::InternetAtualiza(bool force)
{
    const qint64 agora = QDateTime::currentMSecsSinceEpoch();
    if (!force && FInternet->Ultima != 0 && agora - FInternet->Ultima < 10000) return;
    if (FInternet->Perguntando.exchange(true)) return;
    FInternet->Ultima = agora;
    std::function<bool(const QString&)> probe = Services().InternetProbe;
    // the host of the station's internet settings, read here on the window's thread
    const QString host = IniLoadString(QStringLiteral("internet.ini"), QStringLiteral("internet"), QStringLiteral("ping"),
                                       QStringLiteral("8.8.8.8"))
                             .trimmed();
    std::shared_ptr<TPDVInternet> estado = FInternet;
    QThread* t = QThread::create([probe, estado, host] {
        bool ok = false;
        try {
            ok = probe(host.isEmpty() ? QStringLiteral("8.8.8.8") : host);
        } catch (...) {
            ok = false; // a probe that fails counts as no connection
        }
        estado->Conectada.store(ok);
        estado->Perguntando.store(false);
    });
    connect(t, &QThread::finished, t, &QObject::deleteLater);
    connect(t, &QThread::finished, this, [this] {
        if (MonitoraInternet != QLatin1String("intNao") && (FNFe || FNFCe)) AtualizaPanels();
    });
    t->start();
}

void TfrPDV::AtualizaPanels()
{
    traced([&] {
        TCaseVenda& venda = CaseVenda();
        MonitoraInternet = GetConfigValue(QStringLiteral("cfgNFCeMonitoraInternet"));
        if (Estado == QLatin1String("itemLivre")) pnTopoInterno->setText(QStringLiteral("CAIXA LIVRE"));
        QString detalhes = QStringLiteral("COMANDA: ") + Exibe(venda, QStringLiteral("VEN_NUMEROCOMANDA")) +
                           QStringLiteral("  |  CLIENTE: ") + Exibe(venda, QStringLiteral("PES_NOME")) +
                           QStringLiteral("  |  FUNCIONÁRIO: ") + Exibe(venda, QStringLiteral("FUN_NOME")) +
                           QStringLiteral("  |  QTDE: ") + Exibe(venda, QStringLiteral("VEN_QTDE")) +
                           QStringLiteral("  |  TABELA: ") + Exibe(venda, QStringLiteral("VEN_TABELA"));
        FNFe = Services().NFeEmUso();
        FNFCe = !FNFe && Services().NFCeEmUso();
        auto linhaInternet = [&] {
            if (MonitoraInternet == QLatin1String("intNao")) return;
            InternetAtualiza(false);
            detalhes += QStringLiteral("\n") + (InternetConectada() ? QStringLiteral("CONECTADO A INTERNET")
                                                                     : QStringLiteral("SEM CONEXÃO COM A INTERNET"));
        };
        if (FNFe) {
            detalhes += QStringLiteral("\nEMITINDO NF-E");
            linhaInternet();
        } else if (FNFCe) {
            detalhes += GetConfigValue(QStringLiteral("cfgNfceTpEmis")) != QLatin1String("teNormal")
                            ? QStringLiteral("\nEMITINDO NFC-E EM CONTINGÊNCIA")
                            : QStringLiteral("\nEMITINDO NFC-E EM MODO NORMAL");
            linhaInternet();
        }
        lbDetalhesComanda->setText(detalhes);
        if (FNFe || FNFCe) AjustaInterface();
        lbTotalTitle->setText(QStringLiteral("TOTAL"));
        lbTotalValue->setText(Exibe(venda, QStringLiteral("VEN_TOTAL")));

        // the grid follows the item dataset the sale case has now
        TCaseVendaItem* itens = venda.VendaItem.get();
        platform::data::TDataSet* ds = itens && itens->DataObject() ? itens->DataObject()->ReadDataset() : nullptr;
        if (grLista->DataSet() != ds) {
            grLista->SetDataSet(ds);
            AjustaGrid();
        }
        CorrigeWidthZero();
        imFotoProduto->clear();
        const bool temItem = itens && TemLinha(*itens);
        imFotoProduto->setVisible(temItem);
        if (!temItem) return;
        TCaseProduto& produto = CaseProduto();
        const QString chave = itens->GetValueStr(QStringLiteral("PRO_UUID"));
        if (!TemLinha(produto) || produto.GetKeyValue() != chave)
            produto.OpenDataset(QStringLiteral("WHERE PRO_UUID = ") + DBQuotedStr(chave));
        if (TemLinha(produto) && produto.FieldByName(QStringLiteral("PRO_FOTO"))) {
            const QString mini = produto.MiniatureImageFile(200, QStringLiteral("mini"), QString(), 1.5);
            if (!mini.isEmpty()) imFotoProduto->setPixmap(QPixmap(mini));
        }
        pnTopoInterno->setText(Exibe(produto, QStringLiteral("PRO_DESCRICAO")) + QStringLiteral("    ") +
                               itens->GetValueDisplay(QStringLiteral("VEI_TOTAL")));
        if (Estado == QLatin1String("itemFechado")) pnTopoInterno->setText(QStringLiteral("CAIXA FECHADO"));
        else if (Estado == QLatin1String("itemBloqueado")) pnTopoInterno->setText(QStringLiteral("CAIXA BLOQUEADO"));
    });
}

void TfrPDV::AjustaInterface()
{
    traced([&] {
        ApplyTheme().TitleBarUpdate(this);
        const QString titulo = soft_getsoftware() + QStringLiteral(" / versão ") + SisVersaoStr() +
                               (data_servidor() ? QStringLiteral(" / SERVIDOR") : QStringLiteral(" / TERMINAL")) +
                               QStringLiteral(" / ") + sys_osversion(false);
        setWindowTitle(titulo);
        if (auto* barra = pnTitle ? pnTitle->findChild<QLabel*>(QStringLiteral("lbTitleLabel")) : nullptr) barra->setText(titulo);

        SetControlColor(pnTopoExterno, 0, false, 10);
        SetControlColor(pnTopoInterno, 1, true, 20);
        SetControlColor(shForma1, 1, false, 0);
        SetControlColor(shForma2, 1, false, 0);
        QFont titulos = grLista->horizontalHeader()->font();
        titulos.setPointSize(grLista->font().pointSize() + 2);
        titulos.setBold(true);
        grLista->horizontalHeader()->setFont(titulos);
        SetControlColor(lbCodigo, 2, true, 25);
        SetControlColor(edCodigo, 2, true, 30);
        SetControlColor(pnProduto, 0, true, 15);
        SetControlColor(pnRodapeExterno, 0, false, 10);

        int modo = 1;
        const bool semConexao = MonitoraInternet != QLatin1String("intNao") && !InternetConectada();
        if (!FNFe && !FNFCe) {
            pnRodapeExterno->setFixedHeight(100);
            shForma4->setFixedHeight(100);
            pnStatus->setFixedHeight(50);
            pnRodapeEsq3->setFixedHeight(50);
        } else {
            pnRodapeExterno->setFixedHeight(150);
            shForma4->setFixedHeight(150);
            pnStatus->setFixedHeight(100);
            pnRodapeEsq3->setFixedHeight(100);
            modo = 8;
            if ((FNFe && semConexao) ||
                (FNFCe && (GetConfigValue(QStringLiteral("cfgNfceTpEmis")) != QLatin1String("teNormal") || semConexao)))
                modo = 5;
        }
        SetControlColor(pnTotal, modo, true, 15);
        SetControlColor(pnStatus, modo, true, 15);
        SetControlColor(lbTotalTitle, modo, true, 15);
        SetControlColor(lbTotalValue, modo, true, 40);
        SetControlColor(lbDetalhesComanda, modo, true, 12);
        SetControlColor(shForma3, modo, false, 0);
        SetControlColor(shForma4, modo, false, 0);
        SetControlColor(shForma5, modo, false, 0);

        const int largura = int(std::lround(pnAcao->parentWidget()->width() / 2.0 - 10));
        pnAcao->setFixedWidth(std::max(largura, 0));
        ColunasBotoes = std::max(1, sbBotoes->width() / std::max(1, LarguraBotao));
        const int painel = IniLoadInteger(kPDVIni, QStringLiteral("pdv"), QStringLiteral("painelbotoes"), 0);
        pnAcao->setVisible(painel < 2);
        if (painel < 2) AjustaBotoes(QString());

        if (FLogo.isEmpty()) FLogo = IniLoadString(kPDVIni, QStringLiteral("pdv"), QStringLiteral("logotipo"), QString());
        if (!FLogo.isEmpty() && QFile::exists(FLogo) && FLogo != FLogoCarregado) {
            imLogo->setPixmap(QPixmap(FLogo).scaled(QSize(300, 120), Qt::KeepAspectRatio, Qt::SmoothTransformation));
            FLogoCarregado = FLogo;
        }
    });
}

void TfrPDV::SetControlColor(QWidget* control, int modo, bool negrito, int tamanho)
{
    if (!control) return;
    TOvApplyThemeObject& tema = ApplyTheme();
    QColor fundo, fonte;
    switch (modo) {
    case 0: fundo = tema.PanelColor; fonte = tema.TextColor; break;
    case 1: fundo = tema.ButtonColor; fonte = tema.ButtonTextColor; break;
    case 2: fundo = tema.FieldColor; fonte = tema.TextColor; break;
    case 3: fundo = QColor(0xE9, 0xD2, 0xFF); fonte = QColor(0x70, 0x00, 0xDF); break;
    case 4: fundo = QColor(0xFE, 0xBB, 0xB8); fonte = QColor(0x99, 0x0A, 0x02); break;
    case 5: fundo = QColor(0xFF, 0xD7, 0xAE); fonte = QColor(0x75, 0x3A, 0x00); break;
    case 6: fundo = QColor(0xFF, 0xFF, 0xA6); fonte = QColor(0x6F, 0x6F, 0x00); break;
    case 7: fundo = QColor(0xD7, 0xFE, 0xA0); fonte = QColor(0x41, 0x70, 0x01); break;
    case 8: fundo = QColor(0xAA, 0xD5, 0xFF); fonte = QColor(0x00, 0x44, 0x88); break;
    default: return;
    }
    const QString nome = control->objectName();
    const bool forma = nome.startsWith(QLatin1String("shForma"));
    const bool rotulo = qobject_cast<QLabel*>(control) && !forma;
    SetControlTag(control, ControlTag(control) | tagOwnTheme);
    QPalette p = control->palette();
    if (forma) {
        control->setAutoFillBackground(true);
        p.setColor(QPalette::Window, fundo);
        control->setPalette(p);
        control->setStyleSheet(QStringLiteral("#%1 { background-color: %2; border: 1px solid %2; }")
                                   .arg(nome, fundo.name()));
        return;
    }
    if (auto* f = qobject_cast<QFrame*>(control)) f->setFrameShape(QFrame::NoFrame);
    QFont fnt = control->font();
    const QString familia = TOvApplyThemeObject::ThemeFontName(0);
    if (!familia.isEmpty()) fnt.setFamily(familia);
    if (tamanho > 0) fnt.setPointSize(tamanho);
    fnt.setBold(negrito);
    control->setFont(fnt);
    if (rotulo) {
        control->setAutoFillBackground(false);
        p.setColor(QPalette::WindowText, fonte);
        control->setPalette(p);
        control->setStyleSheet(QStringLiteral("#%1 { color: %2; background: transparent; }").arg(nome, fonte.name()));
        return;
    }
    control->setAutoFillBackground(true);
    p.setColor(QPalette::Window, fundo);
    p.setColor(QPalette::Base, fundo);
    p.setColor(QPalette::WindowText, fonte);
    p.setColor(QPalette::Text, fonte);
    control->setPalette(p);
    control->setStyleSheet(QStringLiteral("#%1 { background-color: %2; color: %3; }").arg(nome, fundo.name(), fonte.name()));
}

void TfrPDV::AjustaGrid()
{
    traced([&] {
        TCaseVendaItem& itens = *CaseVenda().VendaItem;
        CaseVenda().Start();
        itens.Start();
        grLista->setSelectionBehavior(QAbstractItemView::SelectRows);
        grLista->setSelectionMode(QAbstractItemView::SingleSelection);
        grLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grLista->verticalHeader()->setVisible(false);
        if (itens.DataObject() && grLista->DataSet() != itens.DataObject()->ReadDataset())
            grLista->SetDataSet(itens.DataObject()->ReadDataset());
        grLista->SetColumns({{QStringLiteral("PDVCOL1"), QStringLiteral("PRODUTO"), Qt::AlignLeft | Qt::AlignVCenter},
                             {QStringLiteral("PDVCOL2"), QStringLiteral("QTDE X UNITÁRIO"), Qt::AlignRight | Qt::AlignVCenter},
                             {QStringLiteral("PDVCOL3"), QStringLiteral("TOTAL"), Qt::AlignRight | Qt::AlignVCenter}});
        grLista->SetColumnWidth(0, 500);
        grLista->SetColumnWidth(1, 200);
        grLista->SetColumnWidth(2, 150);
        if (!FPopGrid) {
            FPopGrid = std::make_unique<TOvPopGrid>();
            FPopGrid->LayoutName = QStringLiteral("pdv_grlista.ini");
            FPopGrid->SetGrid(grLista);
            FPopGrid->LoadGridcolumns();
        }
    });
}

void TfrPDV::CorrigeWidthZero()
{
    traced([&] {
        if (FPopGrid && grLista->Model() && grLista->Model()->rowCount() > 0) FPopGrid->FitColumns(false);
    });
}

void TfrPDV::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!FShown) return;
    AjustaInterface();
    CorrigeWidthZero();
}

void TfrPDV::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) CorrigeWidthZero();
}

// ---------------------------------------------------------------------------------------------
// Keyboard

bool TfrPDV::CodigoAceita(const QString& texto)
{
    if (texto.size() != 1) return false;
    const QChar c = texto.at(0);
    if (c == u'\b' || c.isDigit()) return c.unicode() < 128;
    return QStringLiteral(",.*/\\CcXx").contains(c);
}

void TfrPDV::TeclaEnter(bool doCodigo)
{
    traced([&] {
        if (doCodigo || edCodigo->hasFocus()) {
            const QString texto = edCodigo->text();
            edCodigo->clear();
            InterpretaCodigo(texto);
        } else {
            edCodigo->setFocus();
        }
    });
}

void TfrPDV::TeclaSolta(int key, Qt::KeyboardModifiers shift)
{
    traced([&] {
        ProcessKeyDown(this, key, shift);
        if (key == 0 || grLista->hasFocus()) return;
        platform::data::TDataSet* ds = grLista->DataSet();
        if (key == vkUp || key == vkDown) {
            if (ds && ds->Active()) {
                if (key == vkUp) ds->Prior();
                else ds->Next();
            }
            AtualizaPanels();
            return;
        }
        const QString tecla = KeyListToString(key, shift);
        if (tecla.isEmpty()) return;
        if (TOvKeyMap* m = KeyListFindTeclaAtual(tecla)) AcaoExecuta(m->NomeFuncao);
    });
}

namespace {

// The key of a release for the counter's shortcuts: "+" and "-" are the same keys wherever the
// keyboard has them (the numeric pad, or a shifted key of the main block).
std::pair<int, Qt::KeyboardModifiers> TeclaDoEvento(const QKeyEvent* event)
{
    // the release's text may be empty: its key says it too
    const QString texto = event->text();
    const bool mais = texto == u"+" || event->key() == Qt::Key_Plus;
    const bool menos = texto == u"-" || event->key() == Qt::Key_Minus;
    Qt::KeyboardModifiers shift = event->modifiers();
    if (!(shift & (Qt::ControlModifier | Qt::AltModifier)) && (mais || menos))
        return {mais ? vkAdd : vkSubtract, shift & ~(Qt::ShiftModifier | Qt::KeypadModifier)};
    return {KeyVirtualCode(event), shift};
}

} // namespace

void TfrPDV::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        TeclaEnter(false);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TfrPDV::keyReleaseEvent(QKeyEvent* event)
{
    if (!event->isAutoRepeat()) {
        const auto [tecla, shift] = TeclaDoEvento(event);
        TeclaSolta(tecla, shift);
    }
    event->accept();
}

bool TfrPDV::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edCodigo && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            TeclaEnter(true); // the key reached the code box: it is the one with the focus
            return true;
        }
        if (k->key() == Qt::Key_Backspace) return false;
        // editing keys pass; a character passes only when the code box takes it
        if (k->text().isEmpty() || k->text().at(0).unicode() < 32) return false;
        return !CodigoAceita(k->text());
    }
    if ((watched == edCodigo || watched == grLista) && event->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (!k->isAutoRepeat()) {
            const auto [tecla, shift] = TeclaDoEvento(k);
            TeclaSolta(tecla, shift);
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Closing

void TfrPDV::closeEvent(QCloseEvent* event)
{
    const bool sair = traced(false, [&] {
        if (!DialogQuestionWarn(QStringLiteral("Deseja sair do PDV?"))) return false;
        CaseVenda().AutoCloseComanda();
        return true;
    });
    if (sair) event->accept();
    else event->ignore();
}

} // namespace ordavo
