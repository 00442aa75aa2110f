#include "business/entities/sales/uniDataVendaForma.h"

#include "business/entities/finance/uniDataFormaPaga.h"
#include "business/entities/finance/uniDataPagamentoDigital.h"
#include "business/entities/sales/uniDataPDV.h"
#include "business/entities/sales/uniDataVenda.h"
#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "case/libCaseManager.h"
#include "core/libDB.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "ui/libDialogs.h"
#include "ui/libForms.h"
#include "ui/libKeyboard.h"
#include "platform/base/FormatCurr.h"

#include <QListWidget>

#include <cmath>

namespace ordavo {

using platform::traced;

TCaseVendaForma::TCaseVendaForma(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("vendaforma.xml");
    CaseFormaPagaLookup = std::make_unique<TCaseFormaPaga>(manager);
}

TCaseVendaForma::~TCaseVendaForma() = default;

TCaseVenda& TCaseVendaForma::Venda()
{
    if (auto* venda = dynamic_cast<TCaseVenda*>(Master)) return *venda;
    return CaseVenda();
}

void TCaseVendaForma::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
        TrataEvento(name, code, phase);
    };
    TCaseForm::Start();
    if (TCaseField* f = FieldByName(QStringLiteral("FOR_UUID"))) f->LookupCase = CaseFormaPagaLookup.get();
}

bool TCaseVendaForma::FormaPrecisaTransacao(TCaseManager& manager, const QString& forma)
{
    auto q = manager.OpenQuery(QStringLiteral("SELECT FOR_TEF_TIPOPAGAMENTO, FOR_PIX_PSP FROM FORMAPAGA WHERE FOR_UUID = ") +
                               DBQuotedStr(forma));
    if (q->IsEmpty()) return false;
    const QString tef = q->Fields()[0].AsString();
    const QString pix = q->Fields()[1].AsString();
    return (!tef.isEmpty() && tef != QLatin1String("itemSemTef")) || (!pix.isEmpty() && pix != QLatin1String("ppSemPix"));
}

void TCaseVendaForma::TrataEvento(const QString& name, TCaseEventCode code, int phase)
{
    Q_UNUSED(name);
    using C = TCaseEventCode;
    if (phase == cepBefore) {
        switch (code) {
        case C::cevInput:
            if (GetValueCurrency(QStringLiteral("VEF_VALOR")) == platform::Currency())
                SetValueCurrency(QStringLiteral("VEF_VALOR"), Venda().FaltaPagar());
            break;
        case C::cevDelete:
            if (!GetValueStr(QStringLiteral("PAD_UUID")).isEmpty() &&
                !CasePagamentoDigital().CancelamentoBeforeDelete(*this, QStringLiteral("FOR_UUID"), QStringLiteral("PAD_UUID")) &&
                !DialogQuestionWarn(kPagamentoDigitalExcluirMesmoAssim))
                platform::Abort();
            break;
        case C::cevSave:
            // card and Pix transactions are not run yet: such a row would be recorded as paid
            if (GetValueStr(QStringLiteral("PAD_UUID")).isEmpty() &&
                FormaPrecisaTransacao(*Manager, GetValueStr(QStringLiteral("FOR_UUID")))) {
                DialogError(kVendaPagamentoDigitalIndisponivel);
                platform::Abort();
            }
            if (Venda().PagamentoBloqueado(false)) platform::Abort();
            break;
        default:
            break;
        }
        return;
    }
    switch (code) {
    case C::cevDelete:
    case C::cevSave:
        if (Venda().DataObject() && Venda().DataObject()->Editing()) {
            AjustaTrocoTotal();
        } else if (Venda().DataObject() && Venda().DataObject()->Active() && !Venda().GetKeyValue().isEmpty()) {
            Venda().DataObject()->Edit();
            AjustaTrocoTotal();
            Venda().DataObject()->Post();
        }
        break;
    case C::cevUpdateControlInput: {
        const bool livre = GetValueStr(QStringLiteral("PAD_UUID")).isEmpty();
        for (const char* c : {"FOR_UUID", "VEF_VALOR", "VEF_TROCO"}) SetFieldEnabled(QString::fromLatin1(c), livre);
        break;
    }
    default:
        break;
    }
}

void TCaseVendaForma::AjustaTrocoTotal()
{
    traced([&] {
        TCaseVenda& venda = Venda();
        const platform::Currency troco =
            PDVValorExato(*Manager, QStringLiteral("SELECT SUM(VEF_TROCO) FROM VENDAFORMA WHERE VEN_UUID = ") +
                                        DBQuotedStr(venda.GetValueStr(QStringLiteral("VEN_UUID"))));
        venda.SetValueCurrency(QStringLiteral("VEN_TROCO"), troco);
    });
}

void TCaseVendaForma::OperacaoTEF(int operacao)
{
    traced([&] {
        Start();
        const QString sql = DataObject() && DataObject()->Active() ? DataObject()->GetSql() : QString();
        const QString titulo = operacao == 1 ? QStringLiteral("TEF - Imprimir Via do Cliente")
                                             : QStringLiteral("TEF - Imprimir Via da Loja");
        QStringList linhas, chaves;
        auto q = Manager->OpenQuery(
            QStringLiteral("SELECT VENDAFORMA.PAD_UUID, PAGAMENTODIGITAL.PAD_TEF_NSU, FORMAPAGA.FOR_NOME, VENDAFORMA.VEF_VALOR "
                           "FROM VENDAFORMA JOIN PAGAMENTODIGITAL ON PAGAMENTODIGITAL.PAD_UUID = VENDAFORMA.PAD_UUID "
                           "LEFT JOIN FORMAPAGA ON FORMAPAGA.FOR_UUID = VENDAFORMA.FOR_UUID WHERE VENDAFORMA.VEN_UUID = ") +
            DBQuotedStr(Venda().GetValueStr(QStringLiteral("VEN_UUID"))) + QStringLiteral(" ORDER BY VENDAFORMA.VEF_DATA"));
        for (q->First(); !q->Eof(); q->Next()) {
            chaves << q->Fields()[0].AsString();
            linhas << q->Fields()[1].AsString() + QStringLiteral(" | ") + q->Fields()[2].AsString() + QStringLiteral(" | ") +
                          platform::FormatCurr(QStringLiteral(",0.00"), q->Fields()[3].AsCurrency());
        }
        if (chaves.isEmpty()) {
            DialogError(QStringLiteral("Não foi realizado nenhum pagamento em TEF nessa venda para executar essa operação!"));
            return;
        }
        TOvForm f;
        f.FormStart(titulo, 500, true, false, true);
        f.FormButtons({TOvFormButtonType::fbOk, TOvFormButtonType::fbCancel}, {vkReturn, vkEscape}, false);
        auto* lista = qobject_cast<QListWidget*>(f.FormAddControl(QStringLiteral("ctinput"), QStringLiteral("Selecione a transação:"),
                                                                  QStringLiteral("TListBox"), QString(), 0));
        if (!lista) return;
        lista->addItems(linhas);
        lista->setCurrentRow(0);
        if (lista->parentWidget()) lista->parentWidget()->resize(lista->parentWidget()->width(), 150);
        f.FirstFocus = lista;
        if (f.FormShowModal() && lista->currentRow() >= 0) {
            const QString chave = chaves.at(lista->currentRow());
            if (operacao == 0)
                CasePagamentoDigital().Cancelamento(chave);
            else if (operacao == 1 || operacao == 2)
                CasePagamentoDigital().Reimpressao(chave, operacao == 1);
        }
        if (!sql.isEmpty()) {
            DataObject()->Close();
            DataObject()->SetSql(sql);
            DataObject()->Open();
        }
    });
}

TCaseVendaForma& CaseVendaForma()
{
    static TCaseVendaForma instance;
    return instance;
}

} // namespace ordavo
