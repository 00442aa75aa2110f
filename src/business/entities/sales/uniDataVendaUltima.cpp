// The last finished sale of the till shift (or of the whole store without one): cancelled with
// everything that belongs to it, or printed again.
#include "business/entities/sales/uniDataPDV.h"
#include "business/entities/sales/uniDataVenda.h"
#include "case/libCaseData.h"
#include "case/libCaseManager.h"
#include "core/libDB.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "ui/libDialogs.h"

namespace ordavo {

using platform::traced;

namespace {

// The sale case on the last finished sale; false when there is none.
bool UltimaVendaAbre(TCaseVenda& venda)
{
    venda.Start();
    QString onde = QStringLiteral("WHERE VEN_STATUS = ") + DBQuotedStr(QStringLiteral("itemVenda"));
    TCasePDV& pdv = CasePDV();
    if (pdv.OpenLogado()) onde += QStringLiteral(" AND PDV_UUID = ") + DBQuotedStr(pdv.GetKeyValue());
    venda.OpenDataset(onde, QStringLiteral("ORDER BY VEN_NUMERO DESC"));
    TCaseDataObject* d = venda.DataObject();
    if (!d || !d->Active() || d->ReadDataset()->IsEmpty()) return false;
    d->ReadDataset()->First();
    return true;
}

} // namespace

void TCaseVenda::AcaoCancelarUltimaVenda()
{
    traced([&] {
        if (!UltimaVendaAbre(*this)) {
            DialogError(QStringLiteral("Nenhuma venda encontrada para cancelar!"));
            return;
        }
        if (VendaServices().BlockedModule(QStringLiteral("{VENDA-DEL}"), true)) return;
        const QString chave = DBQuotedStr(GetKeyValue());
        // a sale whose note was authorised, or that a card or Pix payment paid, is cancelled there first
        const double autorizadas = Manager->GetValueNumber(
            QStringLiteral("SELECT COUNT(*) FROM NFE WHERE COALESCE(NFE_ENVIOPROTOCOLO, '') <> '' AND "
                           "COALESCE(NFE_CANCELAPROTOCOLO, '') = '' AND (NFE_UUID IN (SELECT NFE_UUID FROM VENDA WHERE "
                           "VEN_UUID = ") +
            chave + QStringLiteral(") OR NFE_UUID IN (SELECT NFE_UUID FROM VENDAITEM WHERE VEN_UUID = ") + chave +
            QStringLiteral("))"));
        if (autorizadas > 0) {
            DialogError(QStringLiteral("A venda possui nota fiscal autorizada, cancele a nota antes de cancelar a venda!"));
            return;
        }
        if (TemPagamentoDigital()) {
            DialogError(QStringLiteral("Foram feitos pagamentos em TEF ou PIX para esta venda, cancele os pagamentos antes de "
                                       "cancelar a venda!"));
            return;
        }
        if (!DialogQuestionWarn(QStringLiteral("Deseja cancelar/excluir a venda ") +
                                GetValueDisplay(QStringLiteral("VEN_NUMERO")) + u'?'))
            return;
        Acao([&] {
            for (const char* tabela : {"VENDAITEMSUB", "VENDAITEM", "VENDAFORMA", "VENDACUSTO", "VENDAPESO", "VENDAIMAGEM"})
                Manager->ExecuteSQL(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabela) +
                                    QStringLiteral(" WHERE VEN_UUID = ") + chave);
            DataObject()->Delete();
        });
        DialogInfo(QStringLiteral("Venda cancelada!"));
    });
}

void TCaseVenda::AcaoImprimirUltimaVenda()
{
    traced([&] {
        if (!UltimaVendaAbre(*this)) {
            DialogError(QStringLiteral("Nenhuma venda encontrada para imprimir!"));
            return;
        }
        ImprimirVenda(false, false, false, QString());
    });
}

void TCaseVenda::ImprimeComandasAbertas(bool porFuncionario)
{
    traced([&] {
        static_cast<void>(porFuncionario);
        DialogModuloIndisponivel();
    });
}

} // namespace ordavo
