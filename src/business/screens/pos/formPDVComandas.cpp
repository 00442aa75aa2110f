#include "business/screens/pos/formPDVComandas.h"

#include "business/entities/sales/uniDataComandaBloqueio.h"
#include "business/entities/sales/uniDataPDVLog.h"
#include "business/entities/sales/uniDataVenda.h"
#include "business/screens/pos/formPDV.h"
#include "case/libCaseData.h"
#include "case/libCaseManager.h"
#include "core/libDB.h"
#include "core/libsystem.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "ui/libControls.h"
#include "ui/libDialogs.h"
#include "ui/libInterface.h"
#include "ui/libKeyboard.h"
#include "ui/libPanelGrid.h"
#include "ui/libicons.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdlib>

namespace ordavo {

using platform::traced;

namespace {

const TPDVComandaCor kComandaCores[] = {
    {0, 50, "#D9ECFF", "#9DCEFF", "#0080FF"}, {1, 51, "#E7FFC1", "#CCFF77", "#538400"},
    {2, 52, "#FFFFCC", "#FFFF88", "#515100"}, {3, 53, "#FFEBD7", "#FFCD9B", "#E14900"},
    {4, 54, "#FFD7D7", "#FFAAAA", "#FF1A1A"}, {5, 55, "#FFDDFF", "#FFA8FF", "#A800A8"}};

QPushButton* ComandasBotao(QWidget* parent, const char* nome, const QString& texto, int icone)
{
    auto* b = new QPushButton(texto, parent);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumHeight(40);
    SetIcon(b, icone, 0);
    SetControlTag(b, sys_maketag({tagFont12, tagBold}));
    return b;
}

QString ComandasTexto(platform::data::TDataSet& ds, const char* coluna)
{
    platform::data::TField* f = ds.FindField(QString::fromLatin1(coluna));
    return f ? f->DisplayText() : QString();
}

} // namespace

TPDVComandaCor PDVComandaCor(qint64 segundosAberta)
{
    const qint64 minutos = std::llabs(segundosAberta) / 60;
    const int faixa = minutos <= 10 ? 0 : minutos <= 20 ? 1 : minutos <= 30 ? 2 : minutos <= 60 ? 3 : minutos <= 120 ? 4 : 5;
    return kComandaCores[faixa];
}

TfrPDVComandas::TfrPDVComandas(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frPDVComandas"));
    setWindowTitle(QStringLiteral("Comandas Abertas"));
    setModal(true);
    resize(1000, 700);
    Agora = [] { return QDateTime::currentDateTime(); };

    auto* raiz = new QVBoxLayout(this);
    pnTitle = new QLabel(QStringLiteral("Gerenciar Comandas Abertas"), this);
    pnTitle->setObjectName(QStringLiteral("pnTitle"));
    pnTitle->setAlignment(Qt::AlignCenter);
    pnTitle->setMinimumHeight(40);
    raiz->addWidget(pnTitle);

    auto* panel1 = new QHBoxLayout;
    btKeyboard = ComandasBotao(this, "btKeyboard", QString(), 37);
    lbBusca = new QLabel(QStringLiteral("Localizar comanda (ENTER):"), this);
    lbBusca->setObjectName(QStringLiteral("lbBusca"));
    edBusca = new QLineEdit(this);
    edBusca->setObjectName(QStringLiteral("edBusca"));
    panel1->addWidget(btKeyboard);
    panel1->addWidget(lbBusca);
    panel1->addWidget(edBusca, 1);
    raiz->addLayout(panel1);

    grComandas = new TOvPanelGrid(this);
    grComandas->setObjectName(QStringLiteral("grComandas"));
    QFont fonte = grComandas->font();
    fonte.setPointSize(10);
    grComandas->setFont(fonte);
    raiz->addWidget(grComandas, 1);

    auto* panel3 = new QHBoxLayout;
    btTroca = ComandasBotao(this, "btTroca", QStringLiteral("TROCA Nº F3"), 39);
    btSeleciona = ComandasBotao(this, "btSeleciona", QStringLiteral("SELECIONA F2"), 27);
    btBloqueio = ComandasBotao(this, "btBloqueio", QStringLiteral("BLOQUEIO F4"), 38);
    btImprime = ComandasBotao(this, "btImprime", QStringLiteral("IMPRIMIR F5"), 22);
    btFecha = ComandasBotao(this, "btFecha", QStringLiteral("FECHAR ESC"), 31);
    for (QPushButton* b : {btTroca, btSeleciona, btBloqueio, btImprime, btFecha}) panel3->addWidget(b);
    raiz->addLayout(panel3);

    poImprime = new QMenu(this);
    itComandasTodas = poImprime->addAction(QStringLiteral("Imprimir todas as comandas"));
    itComandasAbertas = poImprime->addAction(QStringLiteral("Imprimir relação de comandas abertas"));
    itComandasFun = poImprime->addAction(QStringLiteral("Imprimir relação de comandas abertas por funcionário / pdv"));
    connect(itComandasTodas, &QAction::triggered, this, [this] { ImprimeTodas(); });
    connect(itComandasAbertas, &QAction::triggered, this, [this] { ImprimeAbertas(false); });
    connect(itComandasFun, &QAction::triggered, this, [this] { ImprimeAbertas(true); });

    connect(btSeleciona, &QPushButton::clicked, this, [this] { btSelecionaClick(); });
    connect(btTroca, &QPushButton::clicked, this, [this] { btTrocaClick(); });
    connect(btBloqueio, &QPushButton::clicked, this, [this] { btBloqueioClick(); });
    connect(btImprime, &QPushButton::clicked, this,
            [this] { poImprime->popup(btImprime->mapToGlobal(QPoint(0, btImprime->height()))); });
    connect(btFecha, &QPushButton::clicked, this, [this] { reject(); });
    connect(btKeyboard, &QPushButton::clicked, this, [this] {
        if (FTeclado && FTeclado->Shown) {
            FTeclado->Finish();
            return;
        }
        FTeclado = std::make_unique<TOvKeyboard>();
        FTeclado->Form = this;
        FTeclado->Execute();
    });
    connect(grComandas, &TOvPanelGrid::DblClick, this, [this] { btSelecionaClick(); });

    // the card: title, icon, detail and totals over a rounded background
    TOvPanel* cartao = grComandas->Panel();
    FForma = CreatePanelShape(grComandas);
    auto* lay = new QVBoxLayout(cartao);
    lay->setContentsMargins(8, 6, 8, 6);
    FTitulo = new QLabel(cartao);
    FTitulo->setObjectName(QStringLiteral("lbTitulo"));
    QFont negrito = FTitulo->font();
    negrito.setBold(true);
    FTitulo->setFont(negrito);
    FIcone = new QLabel(cartao);
    FIcone->setFixedHeight(40);
    FDetalhe = new QLabel(cartao);
    FDetalhe->setObjectName(QStringLiteral("lbDetalhe"));
    FDetalhe->setWordWrap(true);
    FTotais = new QLabel(cartao);
    FTotais->setObjectName(QStringLiteral("lbTotais"));
    lay->addWidget(FTitulo);
    lay->addWidget(FIcone);
    lay->addWidget(FDetalhe, 1);
    lay->addWidget(FTotais);
    grComandas->OnBeforeDrawPanel = [this](TOvPanelGrid& grade, int, int, const QRect&, TGridDrawState estado) {
        PreparePanel(&grade, FForma, estado);
        platform::data::TDataSet* ds = grade.DataSet();
        if (!ds || !ds->Active() || ds->IsEmpty()) return;
        const QStringList textos = TextosCartao();
        FTitulo->setText(textos.value(0));
        FDetalhe->setText(textos.value(1));
        FTotais->setText(textos.value(2));
        const QDateTime aberta(ds->FieldByName(QStringLiteral("VEN_DATA")).AsDateTime().date(),
                               ds->FieldByName(QStringLiteral("VEN_HORA")).AsDateTime().time());
        const TPDVComandaCor cor = PDVComandaCor(aberta.secsTo(Agora()));
        FForma->Brush = QBrush(QColor(QString::fromLatin1(estado.testFlag(gdSelected) ? cor.FundoSelecionado : cor.Fundo)));
        SetIcon(FIcone, cor.Icone, 0);
        for (QLabel* l : {FTitulo, FDetalhe, FTotais})
            l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(QString::fromLatin1(cor.Fonte)));
    };

    traced([&] {
        SetControlTag(pnTitle, sys_maketag({tagFont16, tagBold}));
        SetControlTag(lbBusca, sys_maketag({tagFont12, tagBold}));
    });
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

TfrPDVComandas::~TfrPDVComandas()
{
    grComandas->SetDataSet(nullptr);
    FTeclado.reset();
}

QStringList TfrPDVComandas::TextosCartao()
{
    return traced(QStringList(), [&] {
        platform::data::TDataSet* ds = grComandas->DataSet();
        if (!ds || ds->IsEmpty()) return QStringList();
        const QDateTime aberta(ds->FieldByName(QStringLiteral("VEN_DATA")).AsDateTime().date(),
                               ds->FieldByName(QStringLiteral("VEN_HORA")).AsDateTime().time());
        const qint64 minutos = std::llabs(aberta.secsTo(Agora())) / 60;
        QString detalhe = aberta.toString(QStringLiteral("dd/MM/yyyy HH:mm")) + QStringLiteral(" (") + QString::number(minutos) +
                          QStringLiteral(" mins.)\nCLIENTE: ") + ComandasTexto(*ds, "PES_NOME") +
                          QStringLiteral("\nFUNCIONÁRIO: ") + ComandasTexto(*ds, "FUN_NOME");
        const QString obs = ComandasTexto(*ds, "VEN_OBS");
        if (!obs.trimmed().isEmpty()) detalhe += QStringLiteral("\nOBS: ") + obs;
        return QStringList{QStringLiteral("COMANDA ") + ComandasTexto(*ds, "VEN_NUMEROCOMANDA"), detalhe,
                           QStringLiteral("QTDE: ") + ComandasTexto(*ds, "VEN_QTDE") + QStringLiteral("\nTOTAL: ") +
                               ComandasTexto(*ds, "VEN_TOTAL")};
    });
}

void TfrPDVComandas::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    SetCellLayout(grComandas, 200, 180);
    if (FShown) return;
    FShown = true;
    traced([&] {
        TCaseVenda& venda = CaseVenda();
        ComandaEscolhida = TfrPDV::TemLinha(venda) ? venda.GetValueInteger(QStringLiteral("VEN_NUMEROCOMANDA")) : 0;
        venda.OpenComandasAbertas(QString());
        grComandas->SetDataSet(venda.DataObject()->ReadDataset());
        venda.DataObject()->ReadDataset()->Locate(QStringLiteral("VEN_NUMEROCOMANDA"), ComandaEscolhida);
    });
}

void TfrPDVComandas::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    SetCellLayout(grComandas, 200, 180);
}

void TfrPDVComandas::done(int result)
{
    grComandas->SetDataSet(nullptr);
    QDialog::done(result);
    traced([&] {
        if (TfrPDV* pdv = frPDV()) pdv->AbreComanda(ComandaEscolhida, true);
    });
}

void TfrPDVComandas::Busca()
{
    traced([&] {
        TCaseVenda& venda = CaseVenda();
        grComandas->SetDataSet(nullptr);
        venda.OpenComandasAbertas(edBusca->text());
        grComandas->SetDataSet(venda.DataObject()->ReadDataset());
    });
}

void TfrPDVComandas::btSelecionaClick()
{
    traced([&] {
        TCaseVenda& venda = CaseVenda();
        if (!TfrPDV::TemLinha(venda)) {
            DialogError(QStringLiteral("Nenhuma comanda selecionada!"));
            return;
        }
        ComandaEscolhida = venda.GetValueInteger(QStringLiteral("VEN_NUMEROCOMANDA"));
        accept();
    });
}

void TfrPDVComandas::btTrocaClick()
{
    traced([&] {
        TCaseVenda& venda = CaseVenda();
        if (!TfrPDV::TemLinha(venda)) {
            DialogError(QStringLiteral("Nenhuma comanda selecionada!"));
            return;
        }
        const int atual = venda.GetValueInteger(QStringLiteral("VEN_NUMEROCOMANDA"));
        const QString chave = venda.GetKeyValue();
        if (TfrPDV* pdv = frPDV(); pdv && !pdv->AcaoAutorizada(true, atual)) return;
        int numero = 0;
        if (!DialogInputInteger(QStringLiteral("Trocar Número"), QStringLiteral("Informe o novo número:"), 0, numero)) return;
        auto q = venda.Manager->OpenQuery(QStringLiteral("SELECT VEN_UUID FROM VENDA WHERE VEN_STATUS = ") +
                                          DBQuotedStr(QStringLiteral("itemComanda")) +
                                          QStringLiteral(" AND VEN_NUMEROCOMANDA = ") + QString::number(numero));
        const QString destino = q->IsEmpty() ? QString() : q->Fields()[0].AsString();
        if (destino == chave) return;
        if (!destino.isEmpty() &&
            !DialogQuestionWarn(QStringLiteral("A comanda ") + QString::number(numero) +
                                QStringLiteral(" já existe, deseja prosseguir?\nCaso prossiga o sistema combinará os produtos de "
                                               "ambas as comandas, mantendo somente a ") +
                                QString::number(numero) + u'.'))
            return;
        grComandas->SetDataSet(nullptr);
        // the log line, the move, the delete and the new totals: one transaction
        venda.Acao([&] {
            // the list may have moved while the gate looked: the renumbered comanda is the one picked
            venda.DataObject()->ReadDataset()->Locate(QStringLiteral("VEN_UUID"), chave);
            CasePDVLog().LancaLogAtual(QStringLiteral("TROCANDO NÚMERO DA COMANDA PARA ") + QString::number(numero));
            if (destino.isEmpty()) {
                venda.DataObject()->Edit();
                venda.SetValueInteger(QStringLiteral("VEN_NUMEROCOMANDA"), numero);
                venda.DataObject()->Post();
                return;
            }
            venda.Manager->ExecuteSQL(QStringLiteral("UPDATE VENDAITEM SET VEN_UUID = ") + DBQuotedStr(destino) +
                                      QStringLiteral(" WHERE VEN_UUID = ") + DBQuotedStr(chave));
            venda.DataObject()->Delete();
            venda.OpenDataset(QStringLiteral("WHERE VENDA.VEN_UUID = ") + DBQuotedStr(destino));
            venda.GravaTotal(false);
        });
        Busca();
        venda.DataObject()->ReadDataset()->Locate(QStringLiteral("VEN_NUMEROCOMANDA"), numero);
    });
}

void TfrPDVComandas::btBloqueioClick()
{
    traced([&] {
        TCaseComandaBloqueio& bloqueio = CaseComandaBloqueio();
        bloqueio.Start();
        bloqueio.ExecuteView();
    });
}

void TfrPDVComandas::ImprimeTodas()
{
    traced([&] {
        TCaseVenda& venda = CaseVenda();
        if (!TfrPDV::TemLinha(venda)) {
            DialogError(QStringLiteral("Nenhuma comanda selecionada!"));
            return;
        }
        if (!DialogQuestion(QStringLiteral("Deseja imprimir todas as comandas?"))) return;
        platform::data::TDataSet* ds = venda.DataObject()->ReadDataset();
        for (ds->First(); !ds->Eof(); ds->Next()) venda.ImprimirVenda(true, true, false, QString());
    });
}

void TfrPDVComandas::ImprimeAbertas(bool porFuncionario)
{
    traced([&] {
        if (!TfrPDV::TemLinha(CaseVenda())) {
            DialogError(QStringLiteral("Nenhuma comanda selecionada!"));
            return;
        }
        CaseVenda().ImprimeComandasAbertas(porFuncionario);
    });
}

bool TfrPDVComandas::Tecla(QKeyEvent* event, bool solta)
{
    const int key = event->key();
    if (!solta && (key == Qt::Key_Return || key == Qt::Key_Enter) && edBusca->hasFocus()) {
        Busca();
        return true;
    }
    static const int teclas[] = {Qt::Key_Escape, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5};
    if (std::find(std::begin(teclas), std::end(teclas), key) == std::end(teclas) || event->isAutoRepeat()) return false;
    if (!solta) {
        FPressed.append(key);
        return true;
    }
    if (!FPressed.removeOne(key)) return true;
    switch (key) {
    case Qt::Key_Escape: btFecha->click(); break;
    case Qt::Key_F2: btSeleciona->click(); break;
    case Qt::Key_F3: btTroca->click(); break;
    case Qt::Key_F4: btBloqueio->click(); break;
    case Qt::Key_F5: btImprime->click(); break;
    default: break;
    }
    return true;
}

bool TfrPDVComandas::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && Tecla(static_cast<QKeyEvent*>(event), false)) return true;
    if (event->type() == QEvent::KeyRelease && Tecla(static_cast<QKeyEvent*>(event), true)) return true;
    return QDialog::eventFilter(watched, event);
}

void TfrPDVComandas::keyPressEvent(QKeyEvent* event)
{
    if (!Tecla(event, false)) QDialog::keyPressEvent(event);
}

void TfrPDVComandas::keyReleaseEvent(QKeyEvent* event)
{
    if (!Tecla(event, true)) QDialog::keyReleaseEvent(event);
}

} // namespace ordavo
