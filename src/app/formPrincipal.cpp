#include "app/formPrincipal.h"

#include "business/entities/sales/uniDataPDV.h"

#include "app/datamodule.h"
#include "app/uniDataExecutaSql.h"
#include "business/entities/people/uniDataFuncionario.h"
#include "business/entities/people/uniDataPessoa.h"
#include "business/entities/people/uniDataUsuario.h"
#include "business/entities/fiscal/uniDataIbpt.h"
#include "business/entities/products/uniDataProduto.h"
#include "business/entities/products/uniDataProdutoLote.h"
#include "business/entities/products/uniDataProdutoCompra.h"
#include "business/entities/products/uniDataProdutoProducao.h"
#include "business/entities/sales/uniDataVenda.h"
#include "business/entities/uniDataAjuste.h"
#include "business/entities/uniDataEmpresa.h"
#include "business/entities/uniDataLogDB.h"
#include "business/entities/uniDataLogSIS.h"
#include "business/fiscal/files/formFiscal.h"
#include "business/fiscal/records/nfe/uniDataNfe.h"
#include "business/entities/uniDataLogSpeed.h"
#include "business/entities/uniSegmentosCase.h"
#include "business/screens/dialogs/formSobre.h"
#include "case/libCaseDashboard.h"
#include "case/libCaseData.h"
#include "case/libCaseForm.h"
#include "core/libAjustes.h"
#include "core/libDBManager.h"
#include "core/libDBQuery.h"
#include "core/libDBScript.h"
#include "core/libfiles.h"
#include "core/libfirebird.h"
#include "core/libinifile.h"
#include "core/liblog.h"
#include "core/libsofthouse.h"
#include "core/libsystem.h"
#include "core/uniDataSistema.h"
#include "core/uniSegmentos.h"
#include "platform/base/traced.h"
#include "ui/BCControls.h"
#include "ui/libControls.h"
#include "ui/libDialogs.h"
#include "ui/libInterface.h"
#include "ui/libKeyboard.h"
#include "ui/libicons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace ordavo {

namespace {

const QString kCodes = QStringLiteral("TWiZg[\\]j^Xk`abcdefUVY");

TAvisoSource CaseSource(const QString& name, TCaseForm& (*get)())
{
    TAvisoSource s;
    s.Name = name;
    s.Title = [get] { return get().FORMNAME; };
    s.Count = [get] {
        TCaseForm& c = get();
        c.Start();
        seg_applycase(c);
        if (!c.Enabled) return 0;
        CaseEmpresa().AdjustCompartilha(&c, TCaseEventCode::cevView, cepBefore, &c);
        return c.GetAlertCount();
    };
    s.Open = [get] { get().ExecuteView(); };
    return s;
}

std::vector<TAvisoSource> DefaultSources()
{
    // The notices in their order; the modules not in this version have no source yet.
    std::vector<TAvisoSource> list;
    list.push_back(CaseSource(QStringLiteral("IBPT"), [] () -> TCaseForm& { return CaseIbpt(); }));
    list.push_back(CaseSource(QStringLiteral("NFE"), [] () -> TCaseForm& { return CaseNfe(); }));
    list.push_back(CaseSource(QStringLiteral("PDV"), [] () -> TCaseForm& { return CasePDV(); }));
    list.push_back(CaseSource(QStringLiteral("VW_PRODUTO_COMPRAENTREGA"),
                              [] () -> TCaseForm& { return CaseConsultaProdutoCompraEntrega(); }));
    list.push_back(CaseSource(QStringLiteral("PRODUTOPRODUZIDO"), [] () -> TCaseForm& { return CaseProdutoProduzido(); }));
    list.push_back(CaseSource(QStringLiteral("PRODUTOLOTE"), [] () -> TCaseForm& { return CaseProdutoLote(); }));
    list.push_back(CaseSource(QStringLiteral("PRODUTO"), [] () -> TCaseForm& { return CaseProduto(); }));
    list.push_back(CaseSource(QStringLiteral("PRODUTOCOMPRA"), [] () -> TCaseForm& { return CaseProdutoCompra(); }));
    list.push_back(CaseSource(QStringLiteral("FUNCIONARIO"), [] () -> TCaseForm& { return CaseFuncionario(); }));
    list.push_back(CaseSource(QStringLiteral("PESSOA"), [] () -> TCaseForm& { return CasePessoa(); }));
    return list;
}

// Rounds to the nearest integer, halves to the even neighbour.
int RoundEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

QLabel* StatusLabel(QWidget* parent, QHBoxLayout* layout, const char* panel, const char* name)
{
    auto* box = new QWidget(parent);
    box->setObjectName(QString::fromLatin1(panel));
    auto* l = new QHBoxLayout(box);
    l->setContentsMargins(4, 2, 4, 2);
    auto* label = new QLabel(box);
    label->setObjectName(QString::fromLatin1(name));
    l->addWidget(label);
    layout->addWidget(box);
    return label;
}

// A framed area: outer panel, heading strip with its label, inner panel.
struct TFrame {
    QWidget* Outer;
    TBCPanel* Heading;
    QLabel* Label;
    QWidget* Inner;
};

TFrame MakeArea(QWidget* parent, const QString& prefix, const QString& heading, const QString& caption)
{
    TFrame f{};
    f.Outer = new QWidget(parent);
    f.Outer->setObjectName(QStringLiteral("pn") + prefix + QStringLiteral("Externo"));
    auto* v = new QVBoxLayout(f.Outer);
    v->setContentsMargins(5, 5, 5, 5);
    v->setSpacing(0);
    f.Heading = new TBCPanel(f.Outer);
    f.Heading->setObjectName(QStringLiteral("bc") + heading);
    f.Heading->setFixedHeight(30);
    auto* h = new QHBoxLayout(f.Heading);
    h->setContentsMargins(8, 0, 8, 0);
    f.Label = new QLabel(caption, f.Heading);
    f.Label->setObjectName(QStringLiteral("lb") + heading);
    h->addWidget(f.Label);
    h->addStretch(1);
    v->addWidget(f.Heading);
    f.Inner = new QWidget(f.Outer);
    f.Inner->setObjectName(QStringLiteral("pn") + prefix + QStringLiteral("Interno"));
    v->addWidget(f.Inner, 1);
    return f;
}

} // namespace

std::vector<TAvisoSource>& AvisoSources()
{
    static std::vector<TAvisoSource> sources = DefaultSources();
    return sources;
}

void ResetAvisoSources()
{
    AvisoSources() = DefaultSources();
}

const QString& ModuleCodes()
{
    return kCodes;
}

TModuleGrid ModuleGrid(int width, int count)
{
    TModuleGrid g;
    g.Columns = std::clamp(RoundEven(width / 260.0), 3, 4);
    g.Rows = count == 0 ? 0 : (count + g.Columns - 1) / g.Columns;
    return g;
}

bool MensagemDiaria(const QString& text, const QDate& today)
{
    const QString file = QStringLiteral("mensagemaviso.ini");
    const QString section = QStringLiteral("geral");
    const QString ultima = IniLoadString(file, section, QStringLiteral("ultima_msg"), QString());
    const QDate aviso = IniLoadDate(file, section, QStringLiteral("ultimo_aviso"), today.addDays(-1));
    const int contagem = IniLoadInteger(file, section, QStringLiteral("ultima_contagem"), 0);
    if (aviso == today) return false;
    // ten days per message; a changed message starts again, even after another one's ten days
    if (contagem >= 10 && ultima == text) return false;
    IniSaveString(file, section, QStringLiteral("ultima_msg"), text);
    IniSaveDate(file, section, QStringLiteral("ultimo_aviso"), today);
    IniSaveInteger(file, section, QStringLiteral("ultima_contagem"), text != ultima ? 1 : contagem + 1);
    return true;
}

// The name each module's tile shows under its picture, as its hint and to assistive technology.
static QString NomeModulo(QChar codigo)
{
    static const std::pair<char16_t, const char*> nomes[] = {
        {u'T', "PESSOAS"},         {u'W', "PRODUTOS"},          {u'i', "ESTOQUE"},
        {u'Z', "FUNCIONÁRIOS"},    {u'g', "FROTA"},             {u'[', "FERIADOS"},
        {u'\\', "PONTOS"},         {u']', "BANCO DE HORAS"},    {u'j', "REGISTRAR PONTO"},
        {u'^', "IMÓVEIS"},         {u'X', "VENDAS"},            {u'k', "FESTAS E EVENTOS"},
        {u'`', "ORDENS DE SERVIÇO"}, {u'a', "CONTRATOS"},       {u'b', "MENSALIDADES"},
        {u'c', "VISITAS"},         {u'd', "FRETAMENTOS"},       {u'e', "LINHAS"},
        {u'f', "LOCAÇÕES"},        {u'U', "FINANCEIRO"},        {u'V', "FISCAL"},
        {u'Y', "ESTATÍSTICAS"}};
    for (const auto& [c, nome] : nomes)
        if (codigo == QChar(c)) return QString::fromUtf8(nome);
    return QString();
}

void ModuloIndisponivel()
{
    DialogModuloIndisponivel();
}

TfrPrincipal::TfrPrincipal(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TfrPrincipal"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    platform::traced([&] {
        FDashBoard = CreateDashBoard();
        const QString definition = FileDirEstrutura() + QStringLiteral("dashboard.xml");
        if (QFileInfo::exists(definition)) FDashBoard->LoadFromXML(definition);
        BuildLayout();
        BuildMenu();
        sys_limittomaximize(this);
        ApplyTheme().TitleBarCreate(this, QString(), true);
        if (auto* plus = qobject_cast<QPushButton*>(ApplyTheme().TitleBarFindButton(this))) plus->setMenu(PopMais);
        pnTitle->Caption = soft_gettitulo();
        SetControlTag(pnTitle, sys_maketag({tagFont20, tagBold}));
        for (QWidget* b : {btEmpresa, btAjustesGlobais, btUsuarios, btTema}) SetControlTag(b, tagFont12);
        for (QWidget* l : {lbUsuario, lbCidade, lbIP, lbTextoPromo}) SetControlTag(l, tagFont9);
        setWindowTitle(soft_getsoftware());
        resize(1200, 800);
    });
}

TfrPrincipal::~TfrPrincipal() = default;

void TfrPrincipal::BuildLayout()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    pnTitle = new TBCPanel(this);
    pnTitle->setObjectName(QStringLiteral("pnTitle"));
    pnTitle->setFixedHeight(50);
    root->addWidget(pnTitle);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("pnCentral"));
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    root->addWidget(central, 1);

    const TFrame menu = MakeArea(central, QStringLiteral("Menu"), QStringLiteral("Menu"), QStringLiteral("MENU"));
    pnMenuExterno = menu.Outer;
    pnMenuInterno = menu.Inner;
    pnMenuExterno->setFixedWidth(220);
    auto* menuLayout = new QVBoxLayout(pnMenuInterno);
    auto side = [&](const char* name, const QString& caption, void (TfrPrincipal::*handler)()) {
        auto* b = new TBCButton(pnMenuInterno);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(caption);
        b->setMinimumHeight(40);
        connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        menuLayout->addWidget(b);
        return b;
    };
    btEmpresa = side("btEmpresa", QStringLiteral("EMPRESAS"), &TfrPrincipal::btEmpresaClick);
    btAjustesGlobais = side("btAjustesGlobais", QStringLiteral("AJUSTES GLOBAIS"), &TfrPrincipal::btAjustesGlobaisClick);
    btUsuarios = side("btUsuarios", QStringLiteral("USUÁRIOS"), &TfrPrincipal::btUsuariosClick);
    btTema = side("btTema", QStringLiteral("TEMA"), &TfrPrincipal::btTemaClick);
    btAjustesLocais = side("btAjustesLocais", QStringLiteral("AJUSTES LOCAIS"), &TfrPrincipal::btAjustesLocaisClick);
    btLembrete = side("btLembrete", QStringLiteral("LEMBRETES"), &TfrPrincipal::btLembreteClick);
    menuLayout->addStretch(1);
    row->addWidget(pnMenuExterno);

    auto* alinha = new QWidget(central);
    alinha->setObjectName(QStringLiteral("pnAlinhaCentral"));
    auto* col = new QVBoxLayout(alinha);
    col->setContentsMargins(0, 0, 0, 0);
    row->addWidget(alinha, 1);

    const TFrame aviso = MakeArea(alinha, QStringLiteral("Aviso"), QStringLiteral("Aviso"), QStringLiteral("AVISOS"));
    pnAvisoExterno = aviso.Outer;
    pnAvisoInterno = aviso.Inner;
    FAvisoLayout = new QHBoxLayout(pnAvisoInterno);
    FAvisoLayout->setContentsMargins(0, 0, 0, 0);
    FAvisoLayout->setSpacing(0);
    FAvisoLayout->addStretch(1);
    col->addWidget(pnAvisoExterno);

    const TFrame modulo = MakeArea(alinha, QStringLiteral("Modulo"), QStringLiteral("Modulo"), QStringLiteral("FUNÇÕES"));
    pnModuloExterno = modulo.Outer;
    pnModuloInterno = modulo.Inner;
    FModuleLayout = new QGridLayout(pnModuloInterno);
    FModuleLayout->setContentsMargins(0, 0, 0, 0);
    col->addWidget(pnModuloExterno, 1);

    const TFrame dash =
        MakeArea(alinha, QStringLiteral("Dash"), QStringLiteral("Dash"), QStringLiteral("PAINEL DE ESTATÍSTICAS"));
    pnDashExterno = dash.Outer;
    pnDashInterno = dash.Inner;
    new QHBoxLayout(pnDashInterno);
    btMaisShowDashboard = new QPushButton(QStringLiteral("MAIS"), dash.Heading);
    btMaisShowDashboard->setObjectName(QStringLiteral("btMaisShowDashboard"));
    dash.Heading->layout()->addWidget(btMaisShowDashboard);
    connect(btMaisShowDashboard, &QPushButton::clicked, this, [this] { btMaisShowDashboardClick(); });
    pnDashExterno->setFixedHeight(160);
    col->addWidget(pnDashExterno);

    auto* status = new QWidget(this);
    status->setObjectName(QStringLiteral("Panel3"));
    auto* sl = new QHBoxLayout(status);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->setSpacing(0);
    lbUsuario = StatusLabel(status, sl, "pnUsuario", "lbUsuario");
    lbCidade = StatusLabel(status, sl, "pnCidade", "lbCidade");
    lbIP = StatusLabel(status, sl, "pnIP", "lbIP");
    lbTextoPromo = StatusLabel(status, sl, "pnTextoPromo", "lbTextoPromo");
    sl->addStretch(1);
    root->addWidget(status);
}

void TfrPrincipal::BuildMenu()
{
    PopMais = new QMenu(this);
    PopMais->setObjectName(QStringLiteral("PopMais"));
    auto item = [&](QMenu* menu, const char* name, const QString& caption, void (TfrPrincipal::*handler)()) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    itSobre = item(PopMais, "itSobre", QStringLiteral("Sobre o Software..."), &TfrPrincipal::itSobreClick);
    PopMais->addSeparator();
    itemLogDB = item(PopMais, "itemLogDB", QStringLiteral("Log do Banco de Dados"), &TfrPrincipal::itemLogDBClick);
    itLogSis = item(PopMais, "itLogSis", QStringLiteral("Log do Sistema"), &TfrPrincipal::itLogSisClick);
    itLogSpeed = item(PopMais, "itLogSpeed", QStringLiteral("Log de Desempenho das Consultas"), &TfrPrincipal::itLogSpeedClick);
    PopMais->addSeparator();
    itRelogin = item(PopMais, "itRelogin", QStringLiteral("Entrar com outro usuário..."), &TfrPrincipal::itReloginClick);
    itSQL = item(PopMais, "itSQL", QStringLiteral("Executar SQL"), &TfrPrincipal::itSQLClick);
    QMenu* banco = PopMais->addMenu(QStringLiteral("Banco de Dados"));
    banco->setObjectName(QStringLiteral("MenuItem1"));
    itSize = item(banco, "itSize", QStringLiteral("Ver consumo de espaço em disco"), &TfrPrincipal::itSizeClick);
    itConfigFirebird = item(banco, "itConfigFirebird", QStringLiteral("Visualizar configurações do Firebird..."),
                            &TfrPrincipal::itConfigFirebirdClick);
    itUsuariosConectados = item(banco, "itUsuariosConectados", QStringLiteral("Visualizar usuários conectados"),
                                &TfrPrincipal::itUsuariosConectadosClick);
    itMemoriaUsada = item(banco, "itMemoriaUsada", QStringLiteral("Visualizar memória usada pelo Firebird"),
                          &TfrPrincipal::itMemoriaUsadaClick);
    itMemoriaUsadaSQL = item(banco, "itMemoriaUsadaSQL", QStringLiteral("Visualizar memória usada pelos comandos sql"),
                             &TfrPrincipal::itMemoriaUsadaSQLClick);
}

QString TfrPrincipal::Caption() const
{
    // without a software name the title starts with the version (no leading " / ")
    QStringList parts{soft_getsoftware().trimmed(), QStringLiteral("versão ") + SisVersaoStr(),
                      data_servidor() ? QStringLiteral("SERVIDOR") : QStringLiteral("TERMINAL"), sys_osversion(false)};
    parts.removeAll(QString());
    return parts.join(QStringLiteral(" / "));
}

QList<QPushButton*> TfrPrincipal::ModuleButtons() const
{
    QList<QPushButton*> list;
    for (int i = 0; i < FModuleLayout->count(); ++i)
        if (auto* b = qobject_cast<QPushButton*>(FModuleLayout->itemAt(i)->widget())) list << b;
    return list;
}

QString TfrPrincipal::ModuleCodesShown() const
{
    QString codes;
    for (QPushButton* b : ModuleButtons()) codes += b->property("codigo").toString();
    return codes;
}

QList<QPushButton*> TfrPrincipal::AvisoButtons() const
{
    QList<QPushButton*> list;
    for (int i = 0; i < FAvisoLayout->count(); ++i)
        if (auto* b = qobject_cast<QPushButton*>(FAvisoLayout->itemAt(i)->widget())) list << b;
    return list;
}

void TfrPrincipal::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (FShown) return;
    FShown = true;
    platform::traced([&] {
        if (QLabel* title = ApplyTheme().TitleBarFind(this) ? ApplyTheme().TitleBarFind(this)->findChild<QLabel*>(
                                                                 QStringLiteral("lbTitleLabel"))
                                                           : nullptr)
            title->setText(Caption());
        setWindowTitle(Caption());
        InterfaceSetStatus();
        InterfaceCreateModules();
        InterfaceCreateAvisos();
        InterfaceDashboard();
        InterfaceAdjustPanels();
        setWindowState(windowState() | Qt::WindowMaximized);
        // The overdue clock-ins are asked by the time-clock module once it exists.
    });
}

void TfrPrincipal::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!FShown) return;
    InterfaceResizeModules();
    const bool dash = !DashBoardDisabled && height() > 670 && FDashBoard && FDashBoard->ActiveCount() > 0;
    if (pnDashExterno->isVisible() != dash && isVisible()) pnDashExterno->setVisible(dash);
}

void TfrPrincipal::InterfaceSetStatus(const QDate& today)
{
    platform::traced([&] {
        TCaseEmpresa& empresa = CaseEmpresa();
        empresa.OpenLogged();
        const bool aberta = empresa.DataObject() && empresa.DataObject()->Active();
        SetControlTag(lbUsuario, tagFont9);
        const QString usuario = CaseUsuario().LoggedUserName;
        lbUsuario->setText(usuario + QStringLiteral(" | "));
        lbUsuario->setToolTip(usuario);
        SetControlTag(lbCidade, tagFont9);
        const QString municipio = aberta ? empresa.GetValueStr(QStringLiteral("EMP_ENDMUN")) : QString();
        if (!municipio.trimmed().isEmpty()) {
            const QString cidade = municipio + u'/' + empresa.GetValueStr(QStringLiteral("EMP_ENDUF"));
            lbCidade->setText(cidade + QStringLiteral(" | "));
            lbCidade->setToolTip(cidade);
        } else {
            lbCidade->setText(QString());
        }
        SetControlTag(lbIP, tagFont9);
        lbIP->setText(QStringLiteral("REDE: ") + sys_netip());
        lbIP->setToolTip(lbIP->text());

        const QString mensagem =
            DBGetValueString(DBMainManager(), QStringLiteral("SELECT SIS_MENSAGEM FROM SISTEMA")).trimmed();
        if (!mensagem.isEmpty()) {
            SetControlTag(lbTextoPromo, sys_maketag({tagFont9, tagTextRed, tagBold}));
            QString texto = mensagem;
            texto.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
            texto.replace(QStringLiteral("  "), QStringLiteral(" "));
            lbTextoPromo->setText(texto);
            if (MensagemDiaria(texto, today)) DialogWarning(mensagem);
        } else {
            SetControlTag(lbTextoPromo, tagFont9);
            lbTextoPromo->setText(soft_gettextopromocional());
        }
        lbTextoPromo->setToolTip(lbTextoPromo->text());
    });
}

void TfrPrincipal::InterfaceFreeButtons()
{
    platform::traced([&] {
        while (QLayoutItem* item = FModuleLayout->takeAt(0)) {
            delete item->widget();
            delete item;
        }
    });
}

void TfrPrincipal::InterfaceCreateModules()
{
    platform::traced([&] {
        InterfaceFreeButtons();
        for (QChar code : kCodes) InterfaceCreateModule(code);
        InterfaceResizeModules();
    });
}

void TfrPrincipal::InterfaceCreateModule(QChar code)
{
    platform::traced([&] {
        if (!seg_modulo(code)) return;
        auto* b = new TBCButton(pnModuloInterno);
        b->setObjectName(QStringLiteral("btModulo") + QString::number(code.unicode()));
        SetControlTag(b, code.unicode());
        // the theme may change the Tag: the code is kept apart as well
        b->setProperty("codigo", QString(code));
        SetIcon(b, code.unicode(), 64);
        const QString nome = NomeModulo(code);
        b->CaptionBelow = true;
        b->setText(nome);
        b->setToolTip(nome);
        b->setAccessibleName(nome);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        connect(b, &QPushButton::clicked, this, [this, code] { ModuleClick(code); });
        const int n = FModuleLayout->count();
        FModuleLayout->addWidget(b, n / 4, n % 4);
    });
}

void TfrPrincipal::InterfaceResizeModules()
{
    platform::traced([&] {
        const QList<QPushButton*> buttons = ModuleButtons();
        FGrid = ModuleGrid(pnModuloInterno->width(), int(buttons.size()));
        for (QPushButton* b : buttons) FModuleLayout->removeWidget(b);
        for (int i = 0; i < buttons.size(); ++i) {
            FModuleLayout->addWidget(buttons[i], i / FGrid.Columns, i % FGrid.Columns);
            if (FGrid.Rows > 0)
                buttons[i]->setMinimumHeight(std::max(0, RoundEven(double(pnModuloInterno->height()) / FGrid.Rows) - 15));
        }
    });
}

void TfrPrincipal::InterfaceAdjustPanels()
{
    platform::traced([&] {
        auto frame = [](QWidget* outer, QWidget* inner, const char* heading, bool keep, TOvThemeColor colour, bool buttons) {
            auto* bc = outer->findChild<QWidget*>(QStringLiteral("bc") + QLatin1String(heading));
            auto* lb = outer->findChild<QLabel*>(QStringLiteral("lb") + QLatin1String(heading));
            MakeFrame(keep, outer, inner, bc, lb, colour, buttons);
        };
        const TOvThemeColor colour = ApplyTheme().ThemeColor;
        frame(pnMenuExterno, pnMenuInterno, "Menu", true, colour, true);
        frame(pnModuloExterno, pnModuloInterno, "Modulo", true, colour, true);
        frame(pnDashExterno, pnDashInterno, "Dash", true, colour, true);
        frame(pnAvisoExterno, pnAvisoInterno, "Aviso", false, TOvThemeColor::tcLaranja, false);
        pnAvisoInterno->setVisible(!AvisoButtons().isEmpty());
    });
}

void TfrPrincipal::InterfaceCreateAvisos()
{
    platform::traced([&] {
        ++FRefreshes;
        for (QPushButton* b : AvisoButtons()) {
            FAvisoLayout->removeWidget(b);
            delete b;
        }
        const bool desativa = IniLoadBool(QStringLiteral("diversos.ini"), QStringLiteral("avisos"),
                                          QStringLiteral("desativa_avisos"), false);
        if (!desativa) {
            for (const TAvisoSource& s : AvisoSources()) {
                // a source that fails simply shows no notice
                const int count = platform::traced(0, [&] { return s.Count ? s.Count() : 0; });
                if (count > 0) InterfaceCreateAviso(s.Title() + QStringLiteral(" (") + QString::number(count) + u')', s.Name);
            }
        }
        pnAvisoExterno->setVisible(!AvisoButtons().isEmpty());
    });
}

void TfrPrincipal::InterfaceCreateAviso(const QString& caption, const QString& name)
{
    auto* b = new TBCButton(pnAvisoInterno);
    b->setText(caption);
    b->setObjectName(QStringLiteral("btAviso") + name);
    b->setProperty("caseName", name);
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    FAvisoLayout->insertWidget(FAvisoLayout->count() - 1, b);
    FAvisoLayout->setContentsMargins(10, 10, 10, 10);
    FAvisoLayout->setSpacing(20);
    connect(b, &QPushButton::clicked, this, [this, name] { AvisoClick(name); });
}

void TfrPrincipal::AvisoClick(const QString& name)
{
    platform::traced([&] {
        for (const TAvisoSource& s : AvisoSources())
            if (s.Name == name && s.Open) s.Open();
        RefreshCycle();
    });
}

void TfrPrincipal::InterfaceDashboard(TDashBoard* dashboard)
{
    platform::traced([&] {
        TDashBoard* target = dashboard ? dashboard : FDashBoard.get();
        if (auto* cards = dynamic_cast<TDashBoardCards*>(target)) {
            const bool lucro = seg_comercio() || seg_assistencia() || seg_fretamento() || seg_contrato();
            const QList<QPair<QString, bool>> rules{
                {QStringLiteral("FINANCEIRO"), seg_caixa()},         {QStringLiteral("TOPDESPESAS"), seg_caixa()},
                {QStringLiteral("NOVOSCLIENTES"), seg_pessoa()},     {QStringLiteral("TOPCLIENTES"), seg_pessoa()},
                {QStringLiteral("COMPRAS"), seg_comerciofrota()},    {QStringLiteral("LUCRO"), lucro},
                {QStringLiteral("FATURAMENTO"), lucro},              {QStringLiteral("TOPPRODUTOS"), seg_comercio()},
                {QStringLiteral("TOPPRODUTOSCATEG"), seg_comercio()}, {QStringLiteral("DESPESASVEICULOS"), seg_transporte()},
                {QStringLiteral("TOPDESPESASFROTA"), seg_transporte()}};
            for (auto& item : cards->Items)
                for (const auto& rule : rules)
                    if (item->ID == rule.first) item->Visible = rule.second;
        }
        if (dashboard) return;
        DashBoardDisabled = !Ajustes().DashBoardLiberado();
        pnDashExterno->setVisible(!DashBoardDisabled && height() > 670 && FDashBoard && FDashBoard->ActiveCount() > 0);
        if (FDashBoard) {
            FDashBoard->DestroyControls(pnDashInterno);
            FDashBoard->CreateControls(pnDashInterno);
        }
        InterfaceResizeModules();
    });
}

void TfrPrincipal::RefreshCycle()
{
    InterfaceCreateAvisos();
    InterfaceDashboard();
    InterfaceAdjustPanels();
    ApplyTheme().SetThemeToControls(pnModuloInterno, false);
}

bool TfrPrincipal::Allowed(const QString& key)
{
    return key.isEmpty() || !CaseUsuario().BlockedModule(key, true);
}

void TfrPrincipal::ModuleClick(QChar code)
{
    platform::traced([&] {
        switch (code.unicode()) {
        case 'T':
            CasePessoa().ExecuteView();
            break;
        case 'W':
        case 'i':
            CaseProduto().ExecuteView();
            break;
        case 'Z':
            CaseFuncionario().ExecuteView();
            break;
        case 'X':
            CaseVenda().ExecuteView();
            break;
        case 'V': {
            TfrFiscal fiscal;
            fiscal.Execute();
            break;
        }
        case 'j':
            if (!Allowed(QStringLiteral("{PON-BATERPONTO}"))) return;
            ModuloIndisponivel();
            break;
        case 'Y':
            if (!Allowed(QStringLiteral("{EST-ACESSO}"))) return;
            ModuloIndisponivel();
            break;
        default:
            if (kCodes.contains(code)) ModuloIndisponivel();
            break;
        }
        RefreshCycle();
    });
}

void TfrPrincipal::btEmpresaClick()
{
    platform::traced([&] {
        CaseEmpresa().ExecuteView();
        RefreshCycle();
    });
}

void TfrPrincipal::btAjustesGlobaisClick()
{
    platform::traced([&] {
        if (!Allowed(QStringLiteral("{AJU-GLOBAL}"))) return;
        TCaseAjuste& ajuste = CaseAjuste();
        if (ajuste.DataObject()) ajuste.DataObject()->Close();
        ajuste.ExecuteView();
        InterfaceDashboard();
    });
}

void TfrPrincipal::btUsuariosClick()
{
    platform::traced([&] {
        if (!Allowed(QStringLiteral("{USUARIO}"))) return;
        CaseUsuario().ExecuteView();
    });
}

void TfrPrincipal::btTemaClick()
{
    platform::traced([&] { ApplyTheme().Personalize(); });
}

void TfrPrincipal::btAjustesLocaisClick()
{
    platform::traced([&] {
        if (!Allowed(QStringLiteral("{AJU-LOCAL}"))) return;
        ModuloIndisponivel();
        RefreshCycle();
    });
}

void TfrPrincipal::btLembreteClick()
{
    platform::traced([&] {
        ModuloIndisponivel();
        RefreshCycle();
    });
}

void TfrPrincipal::btMaisShowDashboardClick()
{
    platform::traced([&] { ModuloIndisponivel(); });
}

void TfrPrincipal::itSobreClick()
{
    platform::traced([&] {
        TFormSobre sobre;
        sobre.Execute();
    });
}

void TfrPrincipal::itemLogDBClick()
{
    platform::traced([&] { CaseLogDB().ExecuteView(); });
}

void TfrPrincipal::itLogSisClick()
{
    platform::traced([&] { CaseLogSIS().ExecuteView(); });
}

void TfrPrincipal::itLogSpeedClick()
{
    platform::traced([&] { CaseLogSpeed().ExecuteView(); });
}

void TfrPrincipal::itReloginClick()
{
    platform::traced([&] {
        if (!CaseUsuario().Login()) return;
        if (TdmDados* dm = dmDados()) dm->LoginDatabase();
        CasePDV().TestaPDVAberto();
        CaseEmpresa().AdjustReport();
        InterfaceSetStatus();
        InterfaceCreateModules();
        InterfaceCreateAvisos();
        InterfaceDashboard();
        InterfaceAdjustPanels();
        ApplyTheme().SetThemeToControls(pnModuloInterno, false);
    });
}

void TfrPrincipal::itSQLClick()
{
    platform::traced([&] {
        // Any SQL reaches the whole database: only users with the database key may run it.
        if (!Allowed(QStringLiteral("{MAI-BANCODADOS}"))) return;
        ExecSQL().Executar();
    });
}

void TfrPrincipal::itSizeClick()
{
    DatabaseReport(QStringLiteral("{MAI-BANCODADOS}"), [] {
        FirebirdAnalise();
        return QString();
    });
}

void TfrPrincipal::DatabaseReport(const QString& key, const std::function<QString()>& report)
{
    platform::traced([&] {
        if (!Allowed(key)) return;
        report();
    });
}

void TfrPrincipal::itConfigFirebirdClick()
{
    DatabaseReport(QStringLiteral("{MAI-BANCODADOS}"), [] { return DBExtractFirebirdConfigs(DBMainManager()); });
}

void TfrPrincipal::itUsuariosConectadosClick()
{
    DatabaseReport(QStringLiteral("{MAI-BANCODADOS}"), [] { return DBExtractFirebirdConnectedUsers(DBMainManager()); });
}

void TfrPrincipal::itMemoriaUsadaClick()
{
    DatabaseReport(QStringLiteral("{MAI-BANCODADOS}"), [] { return DBExtractFirebirdMemoryUsed(DBMainManager()); });
}

void TfrPrincipal::itMemoriaUsadaSQLClick()
{
    DatabaseReport(QStringLiteral("{MAI-BANCODADOS}"), [] { return DBExtractFirebirdMemoryUsedSql(DBMainManager()); });
}

} // namespace ordavo
