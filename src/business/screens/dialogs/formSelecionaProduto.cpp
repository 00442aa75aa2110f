#include "business/screens/dialogs/formSelecionaProduto.h"

#include "business/entities/uniDataEmpresa.h"
#include "case/libCaseData.h"
#include "case/libCaseManager.h"
#include "core/libAjustes.h"
#include "core/libDB.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "ui/libDBControls.h"
#include "ui/libDialogs.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>

namespace ordavo {

namespace {

bool BloqueiaEstoque()
{
    try {
        const auto& hook = AjusteServices().BlockedModule;
        return hook ? hook(QStringLiteral("{PRO-VERESTOQUE}"), false) : false;
    } catch (...) {
        return true; // a permission that cannot be read hides the stock
    }
}

void Grid(TOvForm& form, const QString& name, platform::data::TDataSet* data, const QList<TOvGridColumnDef>& columns,
          const QList<int>& widths, int height)
{
    auto* grid = qobject_cast<TDBGrid*>(form.FormAddControl(name, QString(), QStringLiteral("TDBGrid"), QString(), 0));
    if (!grid) return;
    grid->SetDataSet(data);
    grid->SetColumns(columns);
    for (int i = 0; i < widths.size(); ++i) grid->SetColumnWidth(i, widths.at(i));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (QWidget* row = grid->parentWidget()) row->setMinimumHeight(height);
    grid->setMinimumHeight(height - 10);
}

} // namespace

void TFormSelecionaProduto::CreateControls()
{
    if (!Caso || !Caso->DataObject()) return;
    QList<TOvGridColumnDef> cols{{QStringLiteral("PRO_CODBARRAS"), QStringLiteral("Código"), Qt::AlignLeft},
                                {QStringLiteral("PRO_DESCRICAO"), QStringLiteral("Descrição"), Qt::AlignLeft}};
    QList<int> widths{150, 300};
    if (!BloqueiaEstoque()) {
        cols << TOvGridColumnDef{QStringLiteral("PRO_EST_ATUAL"), QStringLiteral("Estoque"), Qt::AlignRight};
        widths << 100;
    }
    for (int n = 1; n <= 3; ++n) {
        cols << TOvGridColumnDef{QStringLiteral("PRO_VAL_VENDA%1").arg(n), QStringLiteral("Preço %1").arg(n),
                                 Qt::AlignRight};
        widths << 100;
    }
    Grid(*this, QStringLiteral("grProdutos"), Caso->DataObject()->ReadDataset(), cols, widths, 350);
}

bool TFormSelecionaProduto::Execute(TCaseForm& caso)
{
    return platform::traced(false, [&] {
        TFormSelecionaProduto form;
        form.Caso = &caso;
        form.ExecuteForm(QStringLiteral("Selecione o Produto"), 950, false, true);
        return form.Accepted;
    });
}

// ---------------------------------------------------------------------------------------------

QString TFormApuraEstoque::Sql(const QString& procedure, const QString& produto, const QString& empresa,
                               const QDate& inicio, const QDate& fim, QString& periodo)
{
    periodo = QStringLiteral(" ");
    QString de = QStringLiteral("null"), ate = QStringLiteral("null");
    if (inicio.isValid()) {
        de = QLatin1Char('\'') + inicio.toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char('\'');
        periodo += QStringLiteral(", a partir de ") + inicio.toString(QStringLiteral("dd/MM/yyyy"));
    }
    if (fim.isValid()) {
        ate = QLatin1Char('\'') + fim.toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char('\'');
        periodo += QStringLiteral(", até ") + fim.toString(QStringLiteral("dd/MM/yyyy"));
    }
    return QStringLiteral("SELECT * FROM ") + procedure + QStringLiteral(" (") + DBQuotedStr(produto) +
           QStringLiteral(", ") + empresa + QStringLiteral(", ") + de + QStringLiteral(", ") + ate + QLatin1Char(')');
}

QString TFormApuraEstoque::Title() const
{
    return Caso->GetValueStr(QStringLiteral("PRO_DESCRICAO")) + FPeriodo;
}

QString TFormConsultaEstoqueCategoria::Title() const
{
    return QStringLiteral("Apuração de vendas e perdas do produto ") + Caso->GetValueStr(QStringLiteral("PRO_DESCRICAO")) +
           FPeriodo;
}

void TFormApuraEstoque::Columns()
{
    Grid(*this, QStringLiteral("grLista"), FResult.get(),
         {{QStringLiteral("VTOTALIZADOR"), QStringLiteral("Tipo de Movimento"), Qt::AlignLeft},
          {QStringLiteral("VGERAL"), QStringLiteral("Todos os Movimentos"), Qt::AlignRight},
          {QStringLiteral("VPERIODO"), QStringLiteral("No Período Selecionado"), Qt::AlignRight}},
         {400, 200, 200}, 405);
}

void TFormConsultaEstoqueCategoria::Columns()
{
    Grid(*this, QStringLiteral("grLista"), FResult.get(),
         {{QStringLiteral("VCATEGORIA"), QStringLiteral("Categoria"), Qt::AlignLeft},
          {QStringLiteral("VQTDETOTAL"), QStringLiteral("Quantidade"), Qt::AlignRight},
          {QStringLiteral("VPERCENTUAL"), QStringLiteral("Percentual"), Qt::AlignRight},
          {QStringLiteral("VCUSTOTOTAL"), QStringLiteral("Custo"), Qt::AlignRight},
          {QStringLiteral("VVENDATOTAL"), QStringLiteral("Venda"), Qt::AlignRight},
          {QStringLiteral("VLUCROTOTAL"), QStringLiteral("Lucro"), Qt::AlignRight}},
         {250, 120, 120, 140, 140, 140}, 405);
    if (auto* info = qobject_cast<QLabel*>(
            FormAddControl(QStringLiteral("lbInfo"), QString(), QStringLiteral("TLabel"), QString(), 0))) {
        info->setText(QStringLiteral("Esta consulta possui apenas vendas, ordens de serviço, e acertos relativos a "
                                     "saídas de produtos"));
        info->setAlignment(Qt::AlignCenter);
    }
}

void TFormApuraEstoque::CreateControls()
{
    if (!Caso) return;
    if (auto* det = qobject_cast<QLabel*>(
            FormAddControl(QStringLiteral("lbDet"), QString(), QStringLiteral("TLabel"), QString(), 0))) {
        det->setText(Title());
        det->setWordWrap(true);
        det->setMinimumHeight(65);
    }
    Columns();
}

void TFormApuraEstoque::Run(TCaseForm& caso, int width)
{
    QDateTime inicio, fim;
    if (!DialogInputDateInterval(QStringLiteral("Informe o Período"), inicio, fim)) return;
    TCaseEmpresa& empresa = CaseEmpresa();
    empresa.Start();
    const QString chaveEmpresa = empresa.PodeVerTudo(&caso) ? QStringLiteral("null") : DBQuotedStr(EmpresaLogadaUUID());
    const QString sql = Sql(Procedure(), caso.GetKeyValue(), chaveEmpresa, inicio.isValid() ? inicio.date() : QDate(),
                            fim.isValid() ? fim.date() : QDate(), FPeriodo);
    FResult = caso.Manager->OpenQuery(sql);
    Caso = &caso;
    ExecuteForm(Caption(), width, true, false);
    FResult.reset();
}

void TFormApuraEstoque::Execute(TCaseForm& caso)
{
    platform::traced([&] {
        TFormApuraEstoque form;
        form.Run(caso, 900);
    });
}

void TFormConsultaEstoqueCategoria::Execute(TCaseForm& caso)
{
    platform::traced([&] {
        TFormConsultaEstoqueCategoria form;
        form.Run(caso, 950);
    });
}

// ---------------------------------------------------------------------------------------------

double TFormReajusteProduto::Percentual = 0;
int TFormReajusteProduto::Tabela = 0;
QString TFormReajusteProduto::Tipo;

void TFormReajusteProduto::CreateControls()
{
    if (auto* c = qobject_cast<QComboBox*>(FormAddControl(QStringLiteral("cbTabela"), QStringLiteral("Tabela de Preço"),
                                                          QStringLiteral("TComboBox"), QStringLiteral("REQUIRED;"), 0))) {
        c->addItems({QStringLiteral("TODAS"), QStringLiteral("TABELA 1"), QStringLiteral("TABELA 2"),
                     QStringLiteral("TABELA 3"), QStringLiteral("TABELA 4"), QStringLiteral("TABELA 5")});
        c->setCurrentIndex(0);
    }
    if (auto* c = qobject_cast<QComboBox*>(FormAddControl(QStringLiteral("cbTipo"), QStringLiteral("Tipo de Reajuste"),
                                                          QStringLiteral("TComboBox"), QStringLiteral("REQUIRED;"), 0))) {
        c->addItems({QStringLiteral("REAJUSTAR PELO PERCENTUAL"), QStringLiteral("O LUCRO DEVE SER O PERCENTUAL")});
        c->setCurrentIndex(0);
    }
    FormAddControl(QStringLiteral("edPercent"), QStringLiteral("Percentual"), QStringLiteral("TFloatSpinEdit"),
                   QString(), 0);
}

void TFormReajusteProduto::Confirmed()
{
    const QString tabela = GetValueStr(QStringLiteral("cbTabela"));
    Tabela = tabela == QLatin1String("TODAS") ? 0 : tabela.mid(7, 1).toInt();
    Tipo = GetValueStr(QStringLiteral("cbTipo")) == QLatin1String("O LUCRO DEVE SER O PERCENTUAL")
               ? QStringLiteral("itemLucro")
               : QStringLiteral("itemPercentual");
    Percentual = GetValueFloat(QStringLiteral("edPercent"));
}

bool TFormReajusteProduto::Execute()
{
    Percentual = 0;
    Tabela = 0;
    Tipo.clear();
    return platform::traced(false, [&] {
        TFormReajusteProduto form;
        form.ExecuteForm(QStringLiteral("Reajuste de Preços"), 400, false, false);
        return form.Accepted;
    });
}

} // namespace ordavo
