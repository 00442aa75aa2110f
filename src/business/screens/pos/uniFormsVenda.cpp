#include "business/screens/pos/uniFormsVenda.h"

#include "business/entities/sales/uniDataVenda.h"
#include "case/libCaseField.h"
#include "case/libCaseManager.h"
#include "core/libAjustes.h"
#include "core/uniSegmentos.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "ui/libControls.h"
#include "ui/libDBControls.h"
#include "ui/libDialogs.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

namespace ordavo {

using platform::Currency;

// ---------------------------------------------------------------------------------------------
// Delivery and freight

bool TFormFreteVenda::Execute()
{
    return platform::traced(false, [&] {
        // the kinds as the sale's field lists them: identifiers and, in the same order, captions
        TCaseVenda& venda = CaseVenda();
        venda.Start();
        if (TCaseField* f = venda.FieldByName(QStringLiteral("VEN_ENTREGA"))) {
            FValores = f->LISTVALUES;
            FItens = f->LISTITEMS;
        }
        ExecuteForm(QStringLiteral("Entrega da Venda"), 450, false, false);
        FValores.clear();
        FItens.clear();
        return Accepted;
    });
}

bool TFormFreteVenda::MostraProducao() const
{
    return InformaProducao && seg_alimentacao();
}

void TFormFreteVenda::CreateControls()
{
    if (auto* cb = qobject_cast<QComboBox*>(FormAddControl(QStringLiteral("cbEntrega"), QStringLiteral("Forma de Entrega:"),
                                                           QStringLiteral("TComboBox"), QStringLiteral("REQUIRED;"), 0))) {
        cb->addItems(FItens.mid(0, FValores.size()));
        cb->setCurrentIndex(int(FValores.indexOf(Entrega)));
        QObject::connect(cb, &QComboBox::currentIndexChanged, cb, [this] { EntregaExit(); });
    }
    if (auto* f = qobject_cast<QDoubleSpinBox*>(
            FormAddControl(QStringLiteral("edFrete"), QStringLiteral("Frete:"), QStringLiteral("TFloatSpinEdit"), QString(), 0))) {
        f->setDecimals(2);
        f->setValue(Frete.toDouble());
    }
    const std::tuple<const char*, const char*, const char*, QDateTime*> datas[] = {
        {"edDataEntrega", "Data Entrega", "DATE;", &DataEntrega},
        {"edHoraEntrega", "Hora Entrega", "TIME;", &HoraEntrega},
        {"edDataProduz", "Data Produção", "DATE;", &DataProducao}};
    for (const auto& [nome, titulo, tipo, valor] : datas) {
        if (valor == &DataProducao && !MostraProducao()) continue;
        if (auto* d = dynamic_cast<TOvDateTimePicker*>(FormAddControl(QString::fromLatin1(nome), QString::fromUtf8(titulo),
                                                                      QStringLiteral("TDateTimePicker"),
                                                                      QString::fromLatin1(tipo), 0)))
            d->SetValue(*valor);
    }
}

QString TFormFreteVenda::EntregaEscolhida() const
{
    auto* cb = qobject_cast<QComboBox*>(GetControl(QStringLiteral("cbEntrega")));
    const int i = cb ? int(FItens.indexOf(cb->currentText())) : -1;
    return i >= 0 && i < FValores.size() ? FValores.at(i) : QString();
}

void TFormFreteVenda::EntregaExit()
{
    platform::traced([&] {
        auto* frete = qobject_cast<QDoubleSpinBox*>(GetControl(QStringLiteral("edFrete")));
        if (!frete) return;
        if (EntregaEscolhida() == QLatin1String("itemCaixa")) frete->setValue(0);
        else if (frete->value() == 0) frete->setValue(Ajustes().GetFrete(Bairro).toDouble());
    });
}

bool TFormFreteVenda::ValidForm()
{
    const double frete = GetValueFloat(QStringLiteral("edFrete"));
    if (EntregaEscolhida() == QLatin1String("itemCaixa") && frete != 0) {
        SetFocus(QStringLiteral("edFrete"));
        DialogError(QStringLiteral("Para retirada no caixa o valor do frete deve ser zero!"));
        return false;
    }
    if (frete < 0) {
        SetFocus(QStringLiteral("edFrete"));
        DialogError(QStringLiteral("O valor do frete não pode ser menor que zero!"));
        return false;
    }
    if (MostraProducao() && GetEmpty(QStringLiteral("edDataProduz"))) {
        SetFocus(QStringLiteral("edDataProduz"));
        DialogError(QStringLiteral("É necessário preencher a data de produção!"));
        return false;
    }
    return true;
}

void TFormFreteVenda::Confirmed()
{
    Entrega = EntregaEscolhida();
    Frete = Currency(GetValueFloat(QStringLiteral("edFrete"))).Round(2);
    auto data = [this](const char* nome) {
        auto* d = dynamic_cast<TOvDateTimePicker*>(GetControl(QString::fromLatin1(nome)));
        return d ? d->Value() : QDateTime();
    };
    DataEntrega = data("edDataEntrega");
    HoraEntrega = data("edHoraEntrega");
    DataProducao = seg_alimentacao() ? data("edDataProduz") : QDateTime();
}

// ---------------------------------------------------------------------------------------------
// Item grouping

bool TFormAgrupaProdutoVenda::Execute()
{
    Grupo.clear();
    TipoAgrupamento = 0;
    ExecuteForm(QStringLiteral("Agrupar Produtos"), 650, false, true);
    return Accepted;
}

void TFormAgrupaProdutoVenda::CreateControls()
{
    if (auto* e = qobject_cast<QLineEdit*>(FormAddControl(QStringLiteral("edKit"), QStringLiteral("Nome do kit, grupo ou projeto:"),
                                                          QStringLiteral("TEdit"), QString(), 0)))
        QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            const int pos = e->cursorPosition();
            e->setText(t.toUpper());
            e->setCursorPosition(pos);
        });
    if (auto* cb = qobject_cast<QComboBox*>(FormAddControl(QStringLiteral("cbTipo"), QStringLiteral("O que agrupar:"),
                                                           QStringLiteral("TComboBox"), QStringLiteral("REQUIRED;"), 0))) {
        cb->addItems({QStringLiteral("TODOS OS PRODUTOS NÃO AGRUPADOS"), QStringLiteral("SOMENTE PRODUTO SELECIONADO"),
                      QStringLiteral("TODOS OS PRODUTOS, INCLUINDO AGRUPADOS ANTERIORMENTE")});
        cb->setCurrentIndex(0);
    }
    if (auto* l = qobject_cast<QLabel*>(FormAddControl(QStringLiteral("lbDesc1"),
                                                       QStringLiteral("O que significa agrupar ou desagrupar produtos?"),
                                                       QStringLiteral("TLabel"), QString(), 0)))
        l->setMinimumHeight(20);
    if (auto* l = qobject_cast<QLabel*>(FormAddControl(
            QStringLiteral("lbDesc2"),
            QStringLiteral("O agrupamento de produtos faz com que vários produtos de uma mesma venda possam ser agrupados. O "
                           "agrupamento serve exclusivamente para a impressão da venda, sendo que produtos agrupados são "
                           "impressos com a descrição do grupo e um subtotal do grupo. Quando você adiciona um kit na venda a "
                           "descrição deste kit passa a representar automaticamente o nome do grupo dos produtos que foram "
                           "adicionados deste kit. Para desagrupar os produtos basta deixar o primeiro campo (nome do kit) em "
                           "branco."),
            QStringLiteral("TLabel"), QString(), 0))) {
        l->setWordWrap(true);
        l->setMinimumHeight(100);
        if (QWidget* linha = l->parentWidget()) linha->resize(linha->width(), 110);
    }
}

void TFormAgrupaProdutoVenda::Confirmed()
{
    Grupo = GetValueStr(QStringLiteral("edKit")).toUpper();
    auto* cb = qobject_cast<QComboBox*>(GetControl(QStringLiteral("cbTipo")));
    TipoAgrupamento = cb ? std::max(0, cb->currentIndex()) : 0;
}

// ---------------------------------------------------------------------------------------------
// Kit choice

QString TFormSelecionaProdutoKit::Execute()
{
    return platform::traced(QString(), [&] {
        TFormSelecionaProdutoKit form;
        form.FKits = CaseVenda().Manager->OpenQuery(QStringLiteral("SELECT DISTINCT PRK_DESCRICAO FROM PRODUTOKIT"));
        form.ExecuteForm(QStringLiteral("Selecione o Kit"), 650, false, true);
        return form.Accepted ? form.FEscolhido : QString();
    });
}

void TFormSelecionaProdutoKit::CreateControls()
{
    auto* grade = qobject_cast<TDBGrid*>(FormAddControl(QStringLiteral("grProdutos"), QString(), QStringLiteral("TDBGrid"), QString(), 0));
    if (!grade || !FKits) return;
    grade->SetDataSet(FKits.get());
    grade->SetColumns({{QStringLiteral("PRK_DESCRICAO"), QStringLiteral("Descrição do Kit"), Qt::AlignLeft | Qt::AlignVCenter}});
    grade->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grade->horizontalHeader()->setStretchLastSection(true);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (QWidget* linha = grade->parentWidget()) linha->resize(linha->width(), 350);
}

void TFormSelecionaProdutoKit::Confirmed()
{
    FEscolhido = FKits && !FKits->IsEmpty() ? FKits->FieldByName(QStringLiteral("PRK_DESCRICAO")).AsString() : QString();
}

} // namespace ordavo
