#include "business/screens/pos/formPDVFechaVenda.h"

#include "business/entities/finance/uniDataFormaPaga.h"
#include "business/entities/finance/uniDataPagamentoDigital.h"
#include "business/entities/sales/uniDataPDV.h"
#include "business/entities/sales/uniDataVenda.h"
#include "business/entities/sales/uniDataVendaForma.h"
#include "business/entities/sales/uniDataVendaItem.h"
#include "business/screens/pos/formPDV.h"
#include "business/screens/pos/uniFormsVenda.h"
#include "case/libCaseData.h"
#include "case/libCaseManager.h"
#include "core/libAjustes.h"
#include "core/libinifile.h"
#include "core/libsystem.h"
#include "platform/base/FormatCurr.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "ui/libControls.h"
#include "ui/libDBControls.h"
#include "ui/libDialogs.h"
#include "ui/libInterface.h"
#include "ui/libicons.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace ordavo {

using platform::Currency;
using platform::traced;

namespace {

const QString kFechaIni = QStringLiteral("pdv.ini");
const QString kFechaSecao = QStringLiteral("FECHAMENTO");
const QString kFechaPedeMoeda = QStringLiteral("PEDEMOEDA");

// The colours of a summary line by its caption (text, background); none for the others.
bool FechaCorDaLinha(const QString& texto, QColor& fonte, QColor& fundo)
{
    if (texto == QLatin1String("FALTA")) {
        fonte = QColor(0x99, 0x0A, 0x02);
        fundo = QColor(0xFE, 0xBB, 0xB8);
    } else if (texto == QLatin1String("TROCO")) {
        fonte = QColor(0x41, 0x70, 0x01);
        fundo = QColor(0xD7, 0xFE, 0xA0);
    } else if (texto == QLatin1String("TOTAL DA VENDA") || texto == QLatin1String("TOTAL PAGO")) {
        fonte = QColor(0x00, 0x44, 0x88);
        fundo = QColor(0xAA, 0xD5, 0xFF);
    } else {
        return false;
    }
    return true;
}

// Paints the summary lines in the colours of their captions, and the current line as selected
// only while the window shows its selection.
class TFechaDelegate : public QStyledItemDelegate {
public:
    TFechaDelegate(TfrPDVFechaVenda* tela) : QStyledItemDelegate(tela), FTela(tela) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const bool selecionada = option->state.testFlag(QStyle::State_Selected) && FTela->MostraSelecao();
        if (selecionada) return;
        option->state.setFlag(QStyle::State_Selected, false);
        QColor fonte, fundo;
        if (!FechaCorDaLinha(index.siblingAtColumn(0).data().toString(), fonte, fundo)) return;
        option->backgroundBrush = fundo;
        option->palette.setColor(QPalette::Text, fonte);
    }

private:
    TfrPDVFechaVenda* FTela;
};

QPushButton* FechaBotao(QWidget* parent, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, parent);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    b->setMinimumHeight(50);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The stored decimal of a column in ten-thousandths (0 when empty).
Currency FechaValor(platform::data::TDataSet& ds, const QString& coluna)
{
    platform::data::TField* f = ds.FindField(coluna);
    return !f || f->IsNull() ? Currency() : f->AsCurrency();
}

} // namespace

TfrPDVFechaVenda::TfrPDVFechaVenda(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frPDVFechaVenda"));
    setWindowTitle(QStringLiteral("Fechamento da Venda"));
    setModal(true);
    resize(880, 680);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(8, 8, 8, 8);
    raiz->setSpacing(6);
    pnTitle = new QLabel(QStringLiteral("Fechamento da Venda"), this);
    pnTitle->setObjectName(QStringLiteral("pnTitle"));
    pnTitle->setAlignment(Qt::AlignCenter);
    pnTitle->setMinimumHeight(40);
    raiz->addWidget(pnTitle);

    pnObrigado = new QFrame(this);
    pnObrigado->setObjectName(QStringLiteral("pnObrigado"));
    auto* obrigado = new QVBoxLayout(pnObrigado);
    lbObrigado = new QLabel(QStringLiteral("OBRIGADO PELA PREFERÊNCIA\nVOLTE SEMPRE"), pnObrigado);
    lbObrigado->setObjectName(QStringLiteral("lbObrigado"));
    lbObrigado->setAlignment(Qt::AlignCenter);
    obrigado->addWidget(lbObrigado);
    raiz->addWidget(pnObrigado);

    auto* meio = new QHBoxLayout;
    grFormas = new TDBGrid(this);
    grFormas->setObjectName(QStringLiteral("grFormas"));
    meio->addWidget(grFormas, 1);
    pnFormas = new QFrame(this);
    pnFormas->setObjectName(QStringLiteral("pnFormas"));
    pnFormas->setFixedWidth(260);
    auto* formas = new QVBoxLayout(pnFormas);
    btForma1 = FechaBotao(pnFormas, "btForma1", QStringLiteral("DINHEIRO - D"));
    btForma2 = FechaBotao(pnFormas, "btForma2", QStringLiteral("CRÉDITO LOJA - C"));
    btForma3 = FechaBotao(pnFormas, "btForma3", QStringLiteral("VALE FUNCIONÁRIO - V"));
    btOutra = FechaBotao(pnFormas, "btOutra", QStringLiteral("MAIS FORMAS - F"));
    btRemover = FechaBotao(pnFormas, "btRemover", QStringLiteral("REMOVER - R"));
    for (QPushButton* b : {btForma1, btForma2, btForma3, btOutra, btRemover}) formas->addWidget(b);
    formas->addStretch();
    meio->addWidget(pnFormas);
    raiz->addLayout(meio, 1);

    ckOrcamento = new QCheckBox(QStringLiteral("ORÇAMENTO (F6)"), this);
    ckOrcamento->setObjectName(QStringLiteral("ckOrcamento"));
    ckMoeda = new QCheckBox(QStringLiteral("AO INFORMAR VALOR DO PAGAMENTO, EXIBIR CAMPO PARA CONVERSÃO DE MOEDA (F7)"), this);
    ckMoeda->setObjectName(QStringLiteral("ckMoeda"));
    for (QCheckBox* c : {ckOrcamento, ckMoeda}) {
        c->setFocusPolicy(Qt::NoFocus);
        raiz->addWidget(c);
    }
    auto* rodape = new QHBoxLayout;
    btCancela = FechaBotao(this, "btCancela", QStringLiteral("CANCELAR ESC"));
    btFinaliza = FechaBotao(this, "btFinaliza", QStringLiteral("FINALIZAR ENTER"));
    rodape->addStretch();
    rodape->addWidget(btCancela);
    rodape->addWidget(btFinaliza);
    raiz->addLayout(rodape);

    connect(btForma1, &QPushButton::clicked, this, [this] { AddPagamento(FormaBotao1); });
    connect(btForma2, &QPushButton::clicked, this, [this] { AddPagamento(FormaBotao2); });
    connect(btForma3, &QPushButton::clicked, this, [this] { AddPagamento(FormaBotao3); });
    connect(btOutra, &QPushButton::clicked, this, [this] { AddPagamento(QString()); });
    connect(btRemover, &QPushButton::clicked, this, [this] { btRemoverClick(); });
    connect(btFinaliza, &QPushButton::clicked, this, [this] { btFinalizaClick(); });
    connect(btCancela, &QPushButton::clicked, this, [this] { reject(); });

    traced([&] {
        SetIcon(btFinaliza, 27, 0);
        SetIcon(btCancela, 28, 0);
        SetControlTag(pnTitle, sys_maketag({tagFont16, tagBold}));
        for (QWidget* w : std::initializer_list<QWidget*>{btForma1, btForma2, btForma3, btOutra, btRemover, btCancela,
                                                          btFinaliza, grFormas})
            SetControlTag(w, sys_maketag({tagFont12, tagBold}));

        using platform::data::TFieldType;
        Resumo.Start();
        Resumo.AddField(QStringLiteral("TOT_TEXTO"), TFieldType::ftString, 200);
        Resumo.AddField(QStringLiteral("TOT_VALOR"), TFieldType::ftString, 100);
        Resumo.AddField(QStringLiteral("VEF_UUID"), TFieldType::ftString, 36);
        Resumo.AddField(QStringLiteral("TEFNUMERO"), TFieldType::ftString, 50);
        Resumo.AddField(QStringLiteral("PIXNUMERO"), TFieldType::ftString, 50);
        Resumo.Open();
        grFormas->SetDataSet(Resumo.Dataset());
        grFormas->SetColumns({{QStringLiteral("TOT_TEXTO"), QString(), Qt::AlignLeft | Qt::AlignVCenter},
                              {QStringLiteral("TOT_VALOR"), QString(), Qt::AlignRight | Qt::AlignVCenter}});
        grFormas->SetColumnWidth(0, 300);
        grFormas->SetColumnWidth(1, 100);
        grFormas->horizontalHeader()->setStretchLastSection(true);
        grFormas->horizontalHeader()->setVisible(false);
        grFormas->verticalHeader()->setVisible(false);
        grFormas->verticalHeader()->setDefaultSectionSize(32);
        grFormas->setSelectionBehavior(QAbstractItemView::SelectRows);
        grFormas->setSelectionMode(QAbstractItemView::SingleSelection);
        grFormas->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grFormas->setShowGrid(true);
        grFormas->setItemDelegate(new TFechaDelegate(this));
        FPopGrid = std::make_unique<TOvPopGrid>();
        FPopGrid->SetGrid(grFormas);

        // the quick buttons: the forms marked for them, else the built-in cash, credit and voucher
        TCaseFormaPaga& formas = CaseFormaPaga();
        formas.Start();
        TCaseManager& banco = *CaseVenda().Manager;
        const std::tuple<QPushButton*, QString*, QString, const char*> botoes[] = {
            {btForma1, &FormaBotao1, formas.GetUUIDDinheiro(), " - D"},
            {btForma2, &FormaBotao2, formas.GetUUIDCredito(), " - C"},
            {btForma3, &FormaBotao3, formas.GetUUIDVale(), " - V"}};
        int numero = 1;
        for (const auto& [botao, chave, padrao, letra] : botoes) {
            auto q = banco.OpenQuery(QStringLiteral("SELECT FIRST 1 FOR_UUID FROM FORMAPAGA WHERE FOR_BOTAO = ") +
                                     QString::number(numero++));
            *chave = q->IsEmpty() ? padrao : q->Fields()[0].AsString();
            auto nome = banco.OpenQuery(QStringLiteral("SELECT FOR_NOME FROM FORMAPAGA WHERE FOR_UUID = ") +
                                        DBQuotedStr(*chave));
            if (!nome->IsEmpty()) botao->setText(nome->Fields()[0].AsString() + QString::fromLatin1(letra));
        }
    });

    // keys reach the window before the focused control
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

TfrPDVFechaVenda::~TfrPDVFechaVenda()
{
    grFormas->SetDataSet(nullptr);
    FPopGrid.reset();
    Resumo.Finish();
}

QString TfrPDVFechaVenda::FormataValor(Currency valor)
{
    const platform::TFormatSettings& fs = platform::DefaultFormatSettings();
    const QString numero = platform::FormatCurr(QStringLiteral(",0.00"), valor < Currency() ? Currency() - valor : valor);
    return (valor < Currency() ? QStringLiteral("-") : QString()) + fs.CurrencyString + u' ' + numero;
}

void TfrPDVFechaVenda::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (FShown) return;
    FShown = true;
    traced([&] {
        ckOrcamento->setEnabled(!PDVServices().BlockedModule(QStringLiteral("{PDV-ADICIONAL-ORCAMENTO}"), false));
        ckMoeda->setChecked(IniLoadBool(kFechaIni, kFechaSecao, kFechaPedeMoeda, false));
        TCaseVenda& venda = CaseVenda();
        if (GetConfigValueBool(QStringLiteral("cfgPDVAutoFechaFrete")) && !venda.VendaParaConsumidor()) Frete();
        AjustaInterface();
        UpdateValues();
        if (GetConfigValueBool(QStringLiteral("cfgPDVAutoFechaDinheiro")) && venda.ValorPago() == Currency(0)) {
            CaseFormaPaga().Start();
            AddPagamento(CaseFormaPaga().GetUUIDDinheiro());
        }
    });
}

void TfrPDVFechaVenda::done(int result)
{
    traced([&] { IniSaveBool(kFechaIni, kFechaSecao, kFechaPedeMoeda, ckMoeda->isChecked()); });
    QDialog::done(result);
}

void TfrPDVFechaVenda::AjustaInterface()
{
    traced([&] {
        TfrPDV::SetControlColor(pnObrigado, 1, true, 18);
        TfrPDV::SetControlColor(lbObrigado, 1, true, 18);
        TfrPDV::SetControlColor(pnFormas, 0, true, 12);
        TfrPDV::SetControlColor(ckOrcamento, 2, true, 12);
        TfrPDV::SetControlColor(ckMoeda, 2, true, 12);
        btForma1->setEnabled(!FormaBotao1.isEmpty());
        btForma2->setEnabled(!FormaBotao2.isEmpty());
        btForma3->setEnabled(!FormaBotao3.isEmpty());
    });
}

void TfrPDVFechaVenda::AdicionaLinha(const QString& texto, Currency valor, const QString& pagamento, const QString& tef,
                                     const QString& pix)
{
    platform::data::TDataSet* ds = Resumo.Dataset();
    ds->Append();
    ds->FieldByName(QStringLiteral("TOT_TEXTO")).SetAsString(texto);
    ds->FieldByName(QStringLiteral("TOT_VALOR")).SetAsString(FormataValor(valor));
    ds->FieldByName(QStringLiteral("VEF_UUID")).SetAsString(pagamento);
    ds->FieldByName(QStringLiteral("TEFNUMERO")).SetAsString(tef);
    ds->FieldByName(QStringLiteral("PIXNUMERO")).SetAsString(pix);
    ds->Post();
}

void TfrPDVFechaVenda::UpdateValues()
{
    traced([&] {
        platform::data::TDataSet* ds = Resumo.Dataset();
        ds->DisableControls();
        struct Retoma {
            platform::data::TDataSet* ds;
            ~Retoma() { ds->EnableControls(); }
        } retoma{ds};
        Resumo.Empty();
        TCaseVenda& venda = CaseVenda();
        TCaseManager& banco = *venda.Manager;
        const QString chave = venda.GetValueStr(QStringLiteral("VEN_UUID"));
        // the sale as stored (the window's own changes were posted)
        auto linha = banco.OpenQuery(
            QStringLiteral("SELECT VEN_SUBTOTAL, VEN_ABATIMENTO, VEN_DESCONTO, VEN_ACRESCIMO, VEN_FRETE, VEN_TOTAL FROM "
                           "VENDA WHERE VEN_UUID = ") +
            DBQuotedStr(chave));
        auto coluna = [&](const char* nome) { return linha->IsEmpty() ? Currency() : FechaValor(*linha, QString::fromLatin1(nome)); };
        AdicionaLinha(QStringLiteral("VALOR DOS PRODUTOS"), coluna("VEN_SUBTOTAL"));
        if (coluna("VEN_ABATIMENTO") != Currency(0)) AdicionaLinha(QStringLiteral("ABATIMENTOS"), coluna("VEN_ABATIMENTO"));
        AdicionaLinha(QStringLiteral("DESCONTO (F3)"), coluna("VEN_DESCONTO"));
        AdicionaLinha(QStringLiteral("ACRÉSCIMO (F4)"), coluna("VEN_ACRESCIMO"));
        AdicionaLinha(QStringLiteral("FRETE (F5)"), coluna("VEN_FRETE"));
        AdicionaLinha(QStringLiteral("TOTAL DA VENDA"), coluna("VEN_TOTAL"));

        Currency pago, troco;
        auto pagamentos = banco.OpenQuery(
            QStringLiteral("SELECT VEF_UUID, VEF_VALOR, VEF_TROCO, VENDAFORMA.PAD_UUID, FOR_NOME FROM VENDAFORMA LEFT "
                           "JOIN FORMAPAGA ON FORMAPAGA.FOR_UUID = VENDAFORMA.FOR_UUID WHERE VEN_UUID = ") +
            DBQuotedStr(chave) + QStringLiteral(" ORDER BY VEF_UUID"));
        for (pagamentos->First(); !pagamentos->Eof(); pagamentos->Next()) {
            const Currency valor = FechaValor(*pagamentos, QStringLiteral("VEF_VALOR"));
            pago = pago + valor;
            troco = troco + FechaValor(*pagamentos, QStringLiteral("VEF_TROCO"));
            QString nsu, e2e;
            const QString digital = pagamentos->FieldByName(QStringLiteral("PAD_UUID")).AsString().trimmed();
            if (!digital.isEmpty()) {
                auto pad = banco.OpenQuery(QStringLiteral("SELECT PAD_TEF_NSU, PAD_PIX_E2E FROM PAGAMENTODIGITAL WHERE "
                                                          "PAD_UUID = ") +
                                           DBQuotedStr(digital));
                if (!pad->IsEmpty()) {
                    nsu = pad->Fields()[0].AsString().trimmed();
                    e2e = pad->Fields()[1].AsString().trimmed();
                }
            }
            QString texto = QStringLiteral("PAGAMENTO EM ") + pagamentos->FieldByName(QStringLiteral("FOR_NOME")).AsString();
            if (!nsu.isEmpty()) texto += QStringLiteral(" (NSU ") + nsu + u')';
            if (!e2e.isEmpty()) texto += QStringLiteral(" (E2E ") + e2e + u')';
            AdicionaLinha(texto, valor, pagamentos->FieldByName(QStringLiteral("VEF_UUID")).AsString(), nsu, e2e);
        }
        FMostraSelecao = pago > Currency(0);
        if (FMostraSelecao) AdicionaLinha(QStringLiteral("TOTAL PAGO"), pago);
        Troco = troco;
        if (troco > Currency(0)) AdicionaLinha(QStringLiteral("TROCO"), troco);
        // gross: what was handed over, change included
        const Currency falta = coluna("VEN_TOTAL") - pago;
        if (falta > Currency(0)) AdicionaLinha(QStringLiteral("FALTA"), falta);
        ds->First();
    });
    grFormas->viewport()->update();
}

void TfrPDVFechaVenda::AddPagamento(const QString& forma)
{
    traced([&] {
        CaseVenda().AdicionarPagamento(forma, ckMoeda->isChecked(), false);
        UpdateValues();
    });
}

bool TfrPDVFechaVenda::OpenPagamento(const QString& chave)
{
    return traced(false, [&] {
        TCaseVenda& venda = CaseVenda();
        TCaseVendaForma& pagamentos = *venda.VendaForma;
        pagamentos.Start();
        pagamentos.OpenDataset(QStringLiteral("WHERE VENDAFORMA.VEN_UUID = ") +
                               DBQuotedStr(venda.GetValueStr(QStringLiteral("VEN_UUID"))));
        platform::data::TDataSet* ds = pagamentos.DataObject()->ReadDataset();
        for (ds->First(); !ds->Eof(); ds->Next())
            if (ds->FieldByName(QStringLiteral("VEF_UUID")).AsString() == chave) return true;
        return false;
    });
}

void TfrPDVFechaVenda::btRemoverClick()
{
    traced([&] {
        platform::data::TDataSet* ds = Resumo.Dataset();
        auto chave = [ds] { return ds->IsEmpty() ? QString() : ds->FieldByName(QStringLiteral("VEF_UUID")).AsString(); };
        if (chave().isEmpty()) {
            // a total line: the last payment
            for (ds->Last(); !ds->Bof() && chave().isEmpty(); ds->Prior()) {
            }
        }
        const QString pagamento = chave();
        if (pagamento.isEmpty()) {
            DialogError(QStringLiteral("Nenhuma forma de pagamento para remover!"));
            return;
        }
        const bool digital = !ds->FieldByName(QStringLiteral("TEFNUMERO")).AsString().isEmpty() ||
                             !ds->FieldByName(QStringLiteral("PIXNUMERO")).AsString().isEmpty();
        if (digital) {
            // the card or Pix transaction is cancelled first
            TCaseVendaForma& forma = *CaseVenda().VendaForma;
            forma.Start();
            forma.OpenDataset(QStringLiteral("WHERE VENDAFORMA.VEF_UUID = ") + DBQuotedStr(pagamento));
            if (!CasePagamentoDigital().CancelamentoBeforeDelete(forma, QStringLiteral("FOR_UUID"), QStringLiteral("PAD_UUID")) &&
                !DialogQuestionWarn(kPagamentoDigitalExcluirMesmoAssim))
                return;
        }
        CaseVenda().Manager->ExecuteSQL(QStringLiteral("DELETE FROM VENDAFORMA WHERE VEF_UUID = ") + DBQuotedStr(pagamento));
        UpdateValues();
    });
}

void TfrPDVFechaVenda::DescontoAcrescimo(bool desconto)
{
    traced([&] {
        const QString permissao =
            desconto ? QStringLiteral("{PDV-ADICIONAL-DESCONTOFECHA}") : QStringLiteral("{PDV-ADICIONAL-ACRESCIMOFECHA}");
        if (PDVServices().BlockedModule(permissao, true)) return;
        TCaseVenda& venda = CaseVenda();
        const QString coluna = desconto ? QStringLiteral("VEN_DESCONTO") : QStringLiteral("VEN_ACRESCIMO");
        const Currency subtotal = venda.GetValueCurrency(QStringLiteral("VEN_SUBTOTAL"));
        double valor = 0;
        if (!DialogInputPercentOrValue(desconto ? QStringLiteral("Desconto") : QStringLiteral("Acréscimo"),
                                       desconto ? QStringLiteral("Informe o desconto") : QStringLiteral("Informe o acréscimo"),
                                       valor, subtotal.toDouble(), venda.GetValueFloat(coluna), false))
            return;
        const Currency novo = Currency(valor).Round(2);
        if (desconto && !Ajustes().DescontoPermitido(subtotal, venda.GetValueCurrency(QStringLiteral("VEN_DESCONTOMINIMO")), novo))
            return;
        // the items' share and the sale's totals change together
        venda.Acao([&] {
            venda.DataObject()->Edit();
            venda.SetValueCurrency(coluna, novo);
            venda.DataObject()->Post();
            venda.AjustaValorItem();
            venda.DataObject()->Edit();
            venda.AjustaTotal(true);
            venda.DataObject()->Post();
        });
        UpdateValues();
        TCaseVendaItem& itens = *venda.VendaItem;
        itens.OpenDataset(QStringLiteral("WHERE VENDAITEM.VEN_UUID = ") + DBQuotedStr(venda.GetKeyValue()));
        if (TfrPDV::TemLinha(itens)) itens.DataObject()->ReadDataset()->Last();
    });
}

void TfrPDVFechaVenda::Desconto()
{
    DescontoAcrescimo(true);
}

void TfrPDVFechaVenda::Acrescimo()
{
    DescontoAcrescimo(false);
}

void TfrPDVFechaVenda::Frete()
{
    traced([&] {
        if (PDVServices().BlockedModule(QStringLiteral("{PDV-ADICIONAL-FRETEFECHA}"), true)) return;
        TCaseVenda& venda = CaseVenda();
        TFormFreteVenda dialogo;
        auto bairro = venda.Manager->OpenQuery(QStringLiteral("SELECT PES_ENDBAI FROM PESSOA WHERE PES_UUID = ") +
                                               DBQuotedStr(venda.GetValueStr(QStringLiteral("PES_UUID"))));
        dialogo.Bairro = bairro->IsEmpty() ? QString() : bairro->Fields()[0].AsString();
        dialogo.Entrega = venda.GetValueStr(QStringLiteral("VEN_ENTREGA"));
        dialogo.Frete = venda.GetValueCurrency(QStringLiteral("VEN_FRETE"));
        dialogo.DataEntrega = venda.GetValueDT(QStringLiteral("VEN_DATAENTREGA"));
        dialogo.HoraEntrega = venda.GetValueDT(QStringLiteral("VEN_HORAENTREGA"));
        dialogo.DataProducao = venda.GetValueDT(QStringLiteral("VEN_DATAPRODUZ"));
        if (!dialogo.Execute()) return;
        venda.Acao([&] {
            venda.DataObject()->Edit();
            venda.SetValueStr(QStringLiteral("VEN_ENTREGA"), dialogo.Entrega);
            venda.SetValueCurrency(QStringLiteral("VEN_FRETE"), dialogo.Frete);
            if (dialogo.DataEntrega.isValid()) venda.SetValueDT(QStringLiteral("VEN_DATAENTREGA"), dialogo.DataEntrega);
            if (dialogo.HoraEntrega.isValid()) venda.SetValueDT(QStringLiteral("VEN_HORAENTREGA"), dialogo.HoraEntrega);
            if (dialogo.DataProducao.isValid()) venda.SetValueDT(QStringLiteral("VEN_DATAPRODUZ"), dialogo.DataProducao);
            venda.AjustaTotal(false);
            venda.DataObject()->Post();
        });
        UpdateValues();
    });
}

void TfrPDVFechaVenda::btFinalizaClick()
{
    traced([&] {
        const Currency falta = CaseVenda().FaltaPagar();
        if ((falta >= Currency::FromRaw(-50) && falta <= Currency::FromRaw(50)) || ckOrcamento->isChecked()) {
            accept();
            return;
        }
        DialogError(QStringLiteral("O total das formas de pagamento difere do valor da venda, revise as formas de "
                                   "pagamento antes de finalizar!"));
    });
}

// ---------------------------------------------------------------------------------------------
// Keys

bool TfrPDVFechaVenda::TeclaPress(QKeyEvent* event)
{
    // letters and digits are taken as characters: the five letters of the buttons (also while
    // their button is disabled), any other the form of that key
    const QString texto = event->text().toUpper();
    const QChar c = texto.size() == 1 ? texto[0] : QChar();
    if (((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        traced([&] {
            QPushButton* botao = c == u'D' ? btForma1 : c == u'C' ? btForma2 : c == u'V' ? btForma3
                               : c == u'F' ? btOutra : c == u'R' ? btRemover : nullptr;
            if (botao) {
                if (botao->isEnabled()) botao->click();
                return;
            }
            auto q = CaseVenda().Manager->OpenQuery(
                QStringLiteral("SELECT FIRST 1 FOR_UUID FROM FORMAPAGA WHERE UPPER(FOR_TECLA) = ") + DBQuotedStr(QString(c)));
            if (!q->IsEmpty()) AddPagamento(q->Fields()[0].AsString());
        });
        return true;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_F3:
    case Qt::Key_F4:
    case Qt::Key_F5:
    case Qt::Key_F6:
    case Qt::Key_F7:
        if (!event->isAutoRepeat()) FPressed.append(event->key());
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (grFormas->hasFocus()) return false;
        if (event->key() == Qt::Key_Up) Resumo.Dataset()->Prior();
        else Resumo.Dataset()->Next();
        return true;
    default:
        return false;
    }
}

bool TfrPDVFechaVenda::TeclaSolta(QKeyEvent* event)
{
    const int key = event->key();
    if (event->isAutoRepeat() || !FPressed.removeOne(key)) return false;
    traced([&] {
        switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: btFinaliza->click(); break;
        case Qt::Key_Escape: btCancela->click(); break;
        case Qt::Key_F3: Desconto(); break;
        case Qt::Key_F4: Acrescimo(); break;
        case Qt::Key_F5: Frete(); break;
        case Qt::Key_F6:
            if (ckOrcamento->isEnabled()) ckOrcamento->toggle();
            break;
        case Qt::Key_F7: ckMoeda->toggle(); break;
        default: break;
        }
    });
    return true;
}

bool TfrPDVFechaVenda::eventFilter(QObject* watched, QEvent* event)
{
    {
        if (event->type() == QEvent::KeyPress && TeclaPress(static_cast<QKeyEvent*>(event))) return true;
        if (event->type() == QEvent::KeyRelease && TeclaSolta(static_cast<QKeyEvent*>(event))) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrPDVFechaVenda::keyPressEvent(QKeyEvent* event)
{
    if (!TeclaPress(event)) QDialog::keyPressEvent(event);
}

void TfrPDVFechaVenda::keyReleaseEvent(QKeyEvent* event)
{
    if (!TeclaSolta(event)) QDialog::keyReleaseEvent(event);
}

} // namespace ordavo
