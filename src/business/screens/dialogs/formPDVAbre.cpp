#include "business/screens/dialogs/formPDVAbre.h"

#include "business/entities/finance/uniDataFormaPaga.h"
#include "business/entities/people/uniDataFuncionario.h"
#include "business/entities/people/uniDataUsuario.h"
#include "business/entities/sales/uniDataPDV.h"
#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "case/libCaseManager.h"
#include "core/libDB.h"
#include "core/libDBManager.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/data/MemDataset.h"
#include "platform/data/SQLQuery.h"
#include "ui/libDBControls.h"
#include "ui/libDialogs.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace ordavo {

bool TFormFocusWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && OnEnter) OnEnter(watched);
    else if (event->type() == QEvent::FocusOut && OnExit) OnExit(watched);
    else if (event->type() == QEvent::KeyPress && OnKey) {
        if (OnKey(watched, static_cast<QKeyEvent*>(event)->key())) return true;
    }
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Till opening

namespace {

bool PodeAlterar(TCasePDV& caso, const QString& campo)
{
    TCaseField* f = caso.FieldByName(campo);
    if (!f) return true;
    return !PDVServices().BlockedModule(TCaseUsuario::GetIDForCaseField(*f), false);
}

} // namespace

void TFormPDVAbre::CreateControls()
{
    if (!Caso) return;
    Caso->Start();
    FWatcher = std::make_unique<TFormFocusWatcher>();
    FLookup = CaseFuncionario().CreateMemoryLookup();
    QWidget* fun = FormAddControl(QStringLiteral("cbfun"), QStringLiteral("Funcionário:"),
                                  QStringLiteral("TDBLookupComboBox"), QStringLiteral("REQUIRED;"), 0);
    if (FLookup) {
        platform::data::TDataSet* memoria = FLookup->Memory()->Dataset();
        if (platform::data::TField* f = memoria->FindField(FLookup->KeyFieldName()))
            f->SetAsString(PDVServices().LoggedEmployeeKey());
        FormBindLookup(QStringLiteral("cbfun"), memoria, FLookup->KeyFieldName(), FLookup->Query(),
                       FLookup->KeyFieldName(), FLookup->ListFieldName());
    }
    auto* caixa = qobject_cast<QSpinBox*>(FormAddControl(QStringLiteral("ednumcaixa"), QStringLiteral("Número Caixa:"),
                                                         QStringLiteral("TSpinEdit"), QStringLiteral("REQUIRED;"), 0));
    if (caixa) caixa->setValue(1);
    auto* troco = qobject_cast<QDoubleSpinBox*>(FormAddControl(QStringLiteral("edtroco"), QStringLiteral("Troco Inicial:"),
                                                               QStringLiteral("TFloatSpinEdit"), QString(), 0));
    if (troco) {
        troco->setDecimals(2);
        troco->setValue(0);
    }
    if (auto* tabela = qobject_cast<QComboBox*>(FormAddControl(QStringLiteral("cbtabela"), QStringLiteral("Tabela Padrão:"),
                                                               QStringLiteral("TComboBox"), QStringLiteral("REQUIRED;"), 0))) {
        tabela->addItems({QStringLiteral("TABELA 1"), QStringLiteral("TABELA 2"), QStringLiteral("TABELA 3"),
                          QStringLiteral("TABELA 4"), QStringLiteral("TABELA 5")});
        tabela->setCurrentIndex(0);
    }
    if (auto* comanda = qobject_cast<QSpinBox*>(FormAddControl(QStringLiteral("edcomanda"), QStringLiteral("Comanda Padrão:"),
                                                               QStringLiteral("TSpinEdit"), QString(), 0)))
        comanda->setValue(0);
    const std::pair<const char*, const char*> permissoes[] = {{"cbfun", "FUN_UUID"},
                                                              {"ednumcaixa", "PDV_NUMEROCAIXA"},
                                                              {"edtroco", "PDV_TROCO"},
                                                              {"cbtabela", "PDV_TABELA"},
                                                              {"edcomanda", "PDV_COMANDA"}};
    for (const auto& [controle, campo] : permissoes)
        if (QWidget* w = GetControl(QString::fromLatin1(controle)))
            w->setEnabled(PodeAlterar(*Caso, QString::fromLatin1(campo)));
    FWatcher->OnExit = [this, fun, caixa](QObject* w) {
        if (w == fun) CapturaNumeroCaixa();
        else if (w == caixa) AtualizaTroco();
    };
    FWatcher->OnEnter = [this, troco](QObject* w) {
        if (w == troco) AtualizaTroco();
    };
    for (QWidget* w : std::initializer_list<QWidget*>{fun, caixa, troco})
        if (w) w->installEventFilter(FWatcher.get());
}

QString TFormPDVAbre::Funcionario() const
{
    if (auto* cb = qobject_cast<QComboBox*>(GetControl(QStringLiteral("cbfun"))))
        if (cb->currentIndex() >= 0 && !cb->currentData().toString().isEmpty()) return cb->currentData().toString();
    return FLookup ? FLookup->GetLookupValue() : QString();
}

void TFormPDVAbre::CapturaNumeroCaixa()
{
    platform::traced([&] {
        if (!Caso) return;
        if (auto* caixa = qobject_cast<QSpinBox*>(GetControl(QStringLiteral("ednumcaixa"))))
            caixa->setValue(Caso->CapturaCaixa(Funcionario()));
        AtualizaTroco();
    });
}

void TFormPDVAbre::AtualizaTroco()
{
    platform::traced([&] {
        if (!Caso) return;
        if (auto* troco = qobject_cast<QDoubleSpinBox*>(GetControl(QStringLiteral("edtroco"))))
            troco->setValue(double(Caso->CapturaTroco(GetValueInteger(QStringLiteral("ednumcaixa")))) / 10000.0);
    });
}

bool TFormPDVAbre::ValidForm()
{
    return platform::traced(false, [&] {
        if (!Caso) return false;
        if (Caso->OpenAtual(Funcionario())) {
            SetFocus(QStringLiteral("cbfun"));
            DialogError(kPDVJaAberto);
            return false;
        }
        if (GetValueFloat(QStringLiteral("edtroco")) < 0) {
            SetFocus(QStringLiteral("edtroco"));
            DialogError(QStringLiteral("O troco inicial não pode ser negativo!"));
            return false;
        }
        if (GetValueInteger(QStringLiteral("edcomanda")) < 0) {
            SetFocus(QStringLiteral("edcomanda"));
            DialogError(QStringLiteral("A comanda padrão não pode ser negativa!"));
            return false;
        }
        if (GetValueInteger(QStringLiteral("ednumcaixa")) < 1) {
            SetFocus(QStringLiteral("ednumcaixa"));
            DialogError(QStringLiteral("O número do caixa não pode ser inferior a 1!"));
            return false;
        }
        return true;
    });
}

void TFormPDVAbre::Confirmed()
{
    if (!Caso) return;
    const QString funcionario = Funcionario();
    const double troco = GetValueFloat(QStringLiteral("edtroco"));
    int tabela = 1;
    if (auto* cb = qobject_cast<QComboBox*>(GetControl(QStringLiteral("cbtabela")))) tabela = cb->currentIndex() + 1;
    const int comanda = GetValueInteger(QStringLiteral("edcomanda"));
    const int caixa = GetValueInteger(QStringLiteral("ednumcaixa"));
    Caso->OpenDataset(QStringLiteral("WHERE PDV_DATAABRE = CURRENT_DATE"));
    if (!Caso->DataObject()->Append()) return;
    try {
        Caso->SetDefaultValues();
        Caso->SetValueStr(QStringLiteral("FUN_UUID"), funcionario);
        Caso->SetValueStr(QStringLiteral("EMP_UUID"), PDVServices().LoggedCompanyKey());
        Caso->SetValueFloat(QStringLiteral("PDV_TROCO"), troco);
        Caso->SetValueInteger(QStringLiteral("PDV_TABELA"), tabela);
        Caso->SetValueInteger(QStringLiteral("PDV_COMANDA"), comanda);
        Caso->SetValueInteger(QStringLiteral("PDV_NUMEROCAIXA"), caixa);
        Caso->SetDefaultValues();
        Caso->DataObject()->Post();
    } catch (...) {
        Caso->DataObject()->Cancel();
        // Another station opened a shift for this employee meanwhile: the database keeps one.
        TCasePDV outro(Caso->Manager);
        if (outro.OpenAtual(funcionario)) {
            DialogError(kPDVJaAberto);
            return;
        }
        throw;
    }
}

void TFormPDVAbre::Execute(TCasePDV& caso)
{
    platform::traced([&] {
        TFormPDVAbre form;
        form.Caso = &caso;
        form.ExecuteForm(QStringLiteral("Abertura de PDV"), 600, false, false);
        CaseFuncionario().DestroyMemoryLookup();
        form.FLookup = nullptr;
    });
}

// ---------------------------------------------------------------------------------------------
// Payment-form choice

void TFormSelecionaForma::CreateControls()
{
    FWatcher = std::make_unique<TFormFocusWatcher>();
    if (auto* desc = qobject_cast<QLabel*>(FormAddControl(QStringLiteral("pDesc"), QStringLiteral("Selecione a forma de pagamento:"),
                                                          QStringLiteral("TLabel"), QString(), 0))) {
        desc->setText(QStringLiteral("Selecione a forma de pagamento:"));
        if (QWidget* row = desc->parentWidget()) row->setFixedHeight(26 + 10);
    }
    QWidget* busca = FormAddControl(QStringLiteral("edBusca"), QString(), QStringLiteral("TEdit"), QString(), 0);
    Grade = qobject_cast<TDBGrid*>(FormAddControl(QStringLiteral("grFormas"), QString(), QStringLiteral("TDBGrid"), QString(), 0));
    if (Grade) {
        Grade->SetDataSet(Query.get());
        Grade->SetColumns({{QStringLiteral("FOR_NOME"), QStringLiteral("Forma de Pagamento"), Qt::AlignLeft}});
        Grade->SetColumnWidth(0, 500);
        Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
        Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
        if (QWidget* row = Grade->parentWidget()) row->setMinimumHeight(250);
        Grade->setMinimumHeight(240);
        Grade->installEventFilter(FWatcher.get());
    }
    if (auto* obs = qobject_cast<QLabel*>(FormAddControl(QStringLiteral("lbObs"), QString(), QStringLiteral("TLabel"), QString(), 0))) {
        obs->setText(QStringLiteral("Obs. caso use uma forma do tipo \"cortesia\" o sistema lançará o pagamento no financeiro "
                                    "de acordo com o informado na nota fiscal."));
        obs->setWordWrap(true);
        if (QWidget* row = obs->parentWidget()) row->setMinimumHeight(50);
    }
    if (busca) busca->installEventFilter(FWatcher.get());
    FWatcher->OnKey = [this, busca](QObject* w, int key) {
        if (w == busca) return EditKeyDown(key);
        if (w == Grade) return GridKeyDown(key);
        return false;
    };
    FirstFocus = busca;
}

void TFormSelecionaForma::Busca(const QString& texto)
{
    Query->Close();
    if (texto.isEmpty()) {
        Query->SetSQL(BaseSql);
    } else {
        // The search text is a bound parameter.
        Query->SetSQL(BaseSql + QStringLiteral(" AND FOR_NOME LIKE :BUSCA"));
        Query->ParamByName(QStringLiteral("BUSCA")).SetAsString(QLatin1Char('%') + texto + QLatin1Char('%'));
    }
    Query->Open();
}

bool TFormSelecionaForma::EditKeyDown(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    const QString texto = GetValueStr(QStringLiteral("edBusca")).trimmed();
    if (texto.isEmpty()) return false;
    Busca(GetValueStr(QStringLiteral("edBusca")));
    if (Grade) Grade->setFocus();
    return true;
}

bool TFormSelecionaForma::GridKeyDown(int key)
{
    if (Query->IsEmpty()) {
        SetFocus(QStringLiteral("edBusca"));
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        DoValidate();
        if (Form) {
            for (const auto& b : Buttons)
                if (b->Control && b->Result == mrOk) {
                    b->Control->click();
                    return true;
                }
        }
        return true;
    }
    return false;
}

void TFormSelecionaForma::Confirmed()
{
    if (Query && Query->Active() && !Query->IsEmpty())
        if (platform::data::TField* f = Query->FindField(QStringLiteral("FOR_UUID"))) Chave = f->AsString();
}

bool TFormSelecionaForma::Execute(bool normalCortesia, QString& chave)
{
    chave.clear();
    return platform::traced(false, [&] {
        TOvAbstractManager* m = DBMainManager();
        if (!m) return false;
        TFormSelecionaForma form;
        form.BaseSql = QStringLiteral("SELECT FOR_UUID, FOR_NOME FROM FORMAPAGA WHERE FOR_ATIVO = 1") +
                       CaseFormaPaga().BloqFormasEspeciais();
        if (normalCortesia)
            form.BaseSql += QStringLiteral(" AND ((FOR_TIPO = ") + DBQuotedStr(QStringLiteral("itemNormal")) + u')' +
                            QStringLiteral(" OR (FOR_TIPO = ") + DBQuotedStr(QStringLiteral("itemCortesia")) +
                            QStringLiteral("))");
        form.Query = m->CreateQuery(form.BaseSql, true, true);
        form.Query->Open();
        form.ExecuteForm(QStringLiteral("Forma de Pagamento"), 600, false, false);
        if (form.Accepted) chave = form.Chave;
        form.Grade = nullptr;
        form.Query.reset();
        return form.Accepted;
    });
}

} // namespace ordavo
