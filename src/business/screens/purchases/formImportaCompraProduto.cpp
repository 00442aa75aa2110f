// The purchase import item dialog (see formImportaCompraProduto.h).
#include "business/screens/purchases/formImportaCompraProduto.h"

#include "business/entities/products/uniDataProduto.h"
#include "business/screens/purchases/formProdutoCompraImporta.h"
#include "case/libCaseData.h"
#include "case/libCaseManager.h"
#include "core/libDB.h"
#include "core/libDBManager.h"
#include "core/uniSegmentos.h"
#include "platform/base/traced.h"
#include "platform/data/SQLQuery.h"
#include "ui/libDBControls.h"

#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QToolButton>

namespace ordavo {

using platform::traced;

TFormImportaCompraProduto::TFormImportaCompraProduto() = default;
TFormImportaCompraProduto::~TFormImportaCompraProduto() = default;

void TFormImportaCompraProduto::Execute(TOvMemoryDataset& lista)
{
    traced([&] {
        FLista = &lista;
        TCaseProduto& produto = CaseProduto();
        produto.Start();
        if (TOvAbstractManager* banco = produto.Manager ? produto.Manager->DBManager() : nullptr) {
            FProdutos = banco->CreateQuery(QStringLiteral("SELECT PRO_UUID, PRO_DESCRICAO FROM PRODUTO WHERE PRO_ATIVO = 1 "
                                                          "AND (PRO_TIPO = :MP OR PRO_TIPO = :RV) ORDER BY PRO_DESCRICAO"),
                                           true, true);
            FProdutos->ParamByName(QStringLiteral("MP")).SetAsString(QStringLiteral("itemMateriaPrima"));
            FProdutos->ParamByName(QStringLiteral("RV")).SetAsString(QStringLiteral("itemRevenda"));
            FProdutos->Open();
        }
        ExecuteForm(QStringLiteral("Alterar Produto"), 600, false, false);
        FProdutos.reset();
        FLista = nullptr;
    });
}

void TFormImportaCompraProduto::CreateControls()
{
    if (!FLista) return;
    platform::data::TDataSet* d = FLista->Dataset();
    const bool comercio = seg_comercio();
    auto campo = [&](const char* nome, const char* titulo, const char* classe, const char* coluna, int posicao) {
        const QString n = QString::fromLatin1(nome);
        QWidget* w = FormAddControl(n, QString::fromUtf8(titulo), QString::fromLatin1(classe), QString(), posicao);
        if (w) FormBindField(n, d, QString::fromLatin1(coluna));
        // what was typed reaches the row before the row's columns are recomputed on leaving
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            const QString c = QString::fromLatin1(coluna);
            QObject::connect(e, &QLineEdit::editingFinished, e, [d, e, c] {
                if (e->isReadOnly() || d->State() != platform::data::TDataSetState::dsEdit) return;
                platform::data::TField& f = d->FieldByName(c);
                if (f.Text() != e->text()) f.SetText(e->text());
            });
        }
        return w;
    };
    auto aoSair = [](QWidget* w, std::function<void()> f) {
        if (!w) return;
        QWidget* alvo = w;
        if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit()) alvo = c->lineEdit();
        if (auto* e = qobject_cast<QLineEdit*>(alvo))
            QObject::connect(e, &QLineEdit::editingFinished, e, [f] { f(); });
        else if (auto* c = qobject_cast<QComboBox*>(w))
            QObject::connect(c, QOverload<int>::of(&QComboBox::activated), c, [f](int) { f(); });
    };
    if (QWidget* w = FormAddControl(QStringLiteral("cbProduto"), QStringLiteral("Produto"), QStringLiteral("TDBLookupComboBox"),
                                    QString(), 1)) {
        if (FProdutos)
            FormBindLookup(QStringLiteral("cbProduto"), d, QStringLiteral("PRO_UUID"), FProdutos.get(),
                           QStringLiteral("PRO_UUID"), QStringLiteral("PRO_DESCRICAO"));
        aoSair(w, [this] { ProdutoSelecionado(); });
        if (QWidget* linha = w->parentWidget()) {
            auto* busca = new QToolButton(linha);
            busca->setObjectName(QStringLiteral("btBusca"));
            busca->setText(QStringLiteral("..."));
            busca->setFixedWidth(30);
            if (linha->layout()) linha->layout()->addWidget(busca);
            QObject::connect(busca, &QToolButton::clicked, busca, [this] { ProdutoClick(); });
        }
    }
    campo("edDescricao", "Descrição:", "TDBEdit", "PRO_DESCRICAO", 2);
    campo("cbUnidade", "Unidade:", "TDBEdit", "PRO_UNIDADE", 1);
    campo("edGTIN", "GTIN/EAN:", "TDBEdit", "PRO_GTIN", 2);
    if (comercio) {
        campo("edNCM", "NCM:", "TDBEdit", "PRO_NCM", 1);
        campo("edTIPO", "EX DA TIPI:", "TDBEdit", "PRO_EXTIPI", 2);
        campo("edCEST", "CEST:", "TDBEdit", "PRO_CEST", 1);
    }
    aoSair(campo("edLoteProduto", "Qtde. por Lote/Caixa:", "TDBEdit", "PRO_QTDELOTE", comercio ? 2 : 0),
           [this] { AtualizaValores(); });
    aoSair(campo("edQtde", "Unidades:", "TDBEdit", "IMP_QTDE_ORIGINAL", 1), [this] { AtualizaValores(); });
    aoSair(campo("edValor", "Custo Unitário:", "TDBEdit", "IMP_VALOR", 2), [this] { RecalculaTotal(); });
    aoSair(campo("edDesconto", "Desconto Unitário:", "TDBEdit", "IMP_DESCONTO", 1), [this] { RecalculaTotal(); });
    aoSair(campo("edAcrescimo", "Acréscimo Unitário:", "TDBEdit", "IMP_ACRESCIMO", 2), [this] { RecalculaTotal(); });
    if (auto* total = qobject_cast<QLineEdit*>(campo("edTotal", "Total:", "TDBEdit", "IMP_TOTAL", comercio ? 1 : 0)))
        total->setReadOnly(true);
    if (comercio) {
        campo("edSubstituto", "Valor ICMS Substituto:", "TDBEdit", "IMP_FIS_ICMSVICMSSUBSTITUTO", 2);
        campo("edBaseRetido", "Base ICMS Retido:", "TDBEdit", "IMP_FIS_ICMSVBCSTRET", 1);
        campo("edValorRetido", "Valor ICMS Retido:", "TDBEdit", "IMP_FIS_ICMSVICMSSTRET", 2);
    }
    if (seg_assistencia()) campo("meSerial", "Seriais:", "TDBMemo", "IMP_SERIAL", 0);
    if (d->State() != platform::data::TDataSetState::dsEdit) d->Edit();
}

void TFormImportaCompraProduto::ProdutoSelecionado()
{
    traced([&] {
        if (!FLista || !Owner) return;
        platform::data::TDataSet* d = FLista->Dataset();
        if (d->State() != platform::data::TDataSetState::dsEdit) d->Edit();
        const QString chave = d->FieldByName(QStringLiteral("PRO_UUID")).AsString();
        if (!chave.isEmpty()) {
            TCaseProduto& produto = CaseProduto();
            produto.Start();
            produto.OpenDataset(QStringLiteral("WHERE PRODUTO.PRO_UUID = ") + DBQuotedStr(chave));
            d->FieldByName(QStringLiteral("STATUS")).SetAsString(QStringLiteral("ENCONTRADO"));
            d->FieldByName(QStringLiteral("PRO_QTDELOTE")).SetAsFloat(produto.GetValueFloat(QStringLiteral("PRO_EST_LOTE")));
            d->FieldByName(QStringLiteral("PRO_ESTOQUE")).SetAsFloat(produto.GetValueFloat(QStringLiteral("PRO_EST_ATUAL")));
            for (const char* c : {"PRO_FIS_ICMSVICMSSUBSTITUTO", "PRO_FIS_ICMSVBCSTRET", "PRO_FIS_ICMSVICMSSTRET"})
                d->FieldByName(QString::fromLatin1(c))
                    .SetAsCurrency(platform::Currency(produto.GetValueFloat(QString::fromLatin1(c))));
        } else {
            d->FieldByName(QStringLiteral("STATUS")).SetAsString(QStringLiteral("SERÁ CADASTRADO"));
            d->FieldByName(QStringLiteral("PRO_QTDELOTE"))
                .SetAsFloat(Owner->GetQtdeLote(d->FieldByName(QStringLiteral("PRO_UNIDADE")).AsString()));
            d->FieldByName(QStringLiteral("PRO_ESTOQUE")).SetAsFloat(0);
            for (const char* c : {"PRO_FIS_ICMSVICMSSUBSTITUTO", "PRO_FIS_ICMSVBCSTRET", "PRO_FIS_ICMSVICMSSTRET"})
                d->FieldByName(QString::fromLatin1(c)).SetAsCurrency(platform::Currency());
        }
        Owner->ListaAtualizaICMS();
    });
}

void TFormImportaCompraProduto::ProdutoClick()
{
    traced([&] {
        if (!FLista) return;
        platform::data::TDataSet* d = FLista->Dataset();
        TCaseProduto busca;
        busca.Start();
        const QString chave = d->FieldByName(QStringLiteral("PRO_UUID")).AsString();
        if (!chave.isEmpty()) busca.OpenDataset(QStringLiteral("WHERE PRODUTO.PRO_UUID = ") + DBQuotedStr(chave));
        busca.ExecuteView();
        const QString escolhido = busca.DataObject() && busca.DataObject()->Active() ? busca.GetKeyValue() : QString();
        if (!escolhido.isEmpty()) {
            if (d->State() != platform::data::TDataSetState::dsEdit) d->Edit();
            d->FieldByName(QStringLiteral("PRO_UUID")).SetAsString(escolhido);
            ProdutoSelecionado();
        }
    });
}

void TFormImportaCompraProduto::AtualizaValores()
{
    traced([&] {
        if (!Owner) return;
        Owner->ListaLoteToUnidade();
        Owner->ListaTotal();
        Owner->ListaAtualizaICMS();
    });
}

void TFormImportaCompraProduto::RecalculaTotal()
{
    traced([&] {
        if (Owner) Owner->ListaTotal();
    });
}

void TFormImportaCompraProduto::Confirmed()
{
    if (FLista && FLista->Dataset()->State() == platform::data::TDataSetState::dsEdit) FLista->Dataset()->Post();
}

void TFormImportaCompraProduto::Canceled()
{
    if (FLista && FLista->Dataset()->State() == platform::data::TDataSetState::dsEdit) FLista->Dataset()->Cancel();
}

} // namespace ordavo
