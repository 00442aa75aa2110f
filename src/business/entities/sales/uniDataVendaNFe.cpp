// The fiscal note of a sale: the checks before a note is made, the notes a sale already has, and
// one NF-e for several sales of one customer. The note record is made by the database from the sale.
#include "business/entities/sales/uniDataVenda.h"
#include "business/fiscal/records/nfe/uniDataNfe.h"
#include "case/libCaseData.h"
#include "case/libCaseManager.h"
#include "core/libDB.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "ui/libDialogs.h"

namespace ordavo {

using platform::Currency;
using platform::traced;

bool TCaseVenda::AbreNFeVinculadas()
{
    return traced(false, [&] {
        const QString venda = GetValueStr(QStringLiteral("VEN_UUID"));
        QStringList notas;
        auto q = Manager->OpenQuery(QStringLiteral("SELECT NFE_UUID FROM VENDAITEM WHERE VEN_UUID = ") + DBQuotedStr(venda));
        for (q->First(); !q->Eof(); q->Next())
            if (!q->Fields()[0].IsNull()) notas << q->Fields()[0].AsString();
        const QString propria = GetValueStr(QStringLiteral("NFE_UUID"));
        if (!propria.isEmpty()) notas << propria;
        if (notas.isEmpty()) return false;
        QString onde = QStringLiteral("WHERE NFE_UUID = ") + DBQuotedStr(notas.first());
        for (qsizetype i = 1; i < notas.size(); ++i) onde += QStringLiteral(" OR NFE_UUID = ") + DBQuotedStr(notas.at(i));
        TCaseNfe& nfe = CaseNfe();
        nfe.Start();
        nfe.OpenDataset(onde, QStringLiteral("ORDER BY NFE_IDE_NNF"));
        return true;
    });
}

bool TCaseVenda::GeraNFe(int modelo, bool pergunta, bool offline)
{
    return traced(false, [&] {
        if (!DataObject() || !DataObject()->Active() || GetValueStr(QStringLiteral("VEN_UUID")).isEmpty()) {
            DialogError(QStringLiteral("Nenhuma venda selecionada para emitir nota!"));
            return false;
        }
        if (GetValueStr(QStringLiteral("VEN_STATUS")) != QLatin1String("itemVenda")) {
            DialogError(QStringLiteral("Somente vendas (com status \"VENDA\") podem ter nota fiscal!"));
            return false;
        }
        if (GetValueCurrency(QStringLiteral("VEN_TOTAL")) <= Currency(0)) {
            DialogError(QStringLiteral("O total da venda não pode ser zero!"));
            return false;
        }
        if (offline && modelo == 55) {
            DialogError(QStringLiteral("Somente NFC-e pode ser gerada em contingência off-line!"));
            return false;
        }
        if (AbreNFeVinculadas()) {
            DialogInfo(QStringLiteral("O sistema identificou que já foi emitida ao menos uma nota desta venda, ela será aberta "
                                      "na tela."));
            CaseNfe().ExecuteView();
            return false;
        }
        if (pergunta && !DialogQuestion(QStringLiteral("Deseja emitir a nota fiscal eletrônica da venda ") +
                                        GetValueDisplay(QStringLiteral("VEN_NUMERO")) + u'?'))
            return false;
        // the note record is not made from a sale in this version
        DialogModuloIndisponivel();
        return false;
    });
}

void TCaseVenda::GeraNFeVendas()
{
    traced([&] {
        TCaseDataObject* d = DataObject();
        if (!d || !d->Active() || d->ReadDataset()->IsEmpty()) {
            DialogError(QStringLiteral("Nenhuma venda selecionada!"));
            return;
        }
        platform::data::TDataSet* ds = d->ReadDataset();
        QString cliente;
        bool primeiro = true;
        for (ds->First(); !ds->Eof(); ds->Next()) {
            const QString pessoa = ds->FieldByName(QStringLiteral("PES_UUID")).AsString();
            if (primeiro) cliente = pessoa;
            primeiro = false;
            if (pessoa != cliente) {
                DialogError(QStringLiteral("Todas as vendas na tela precisam ser do mesmo cliente para usar esta função!"));
                return;
            }
            if (!ds->FieldByName(QStringLiteral("NFE_UUID")).AsString().isEmpty()) {
                DialogError(QStringLiteral("Já existe nota emitida para uma ou mais vendas da lista, faça uma pesquisa que "
                                           "traga apenas as vendas sem nota emitida!"));
                return;
            }
            if (ds->FieldByName(QStringLiteral("VEN_STATUS")).AsString() != QLatin1String("itemVenda")) {
                DialogError(QStringLiteral("Uma das vendas encontra-se com status diferente de \"VENDA\", não é possível "
                                           "emitir a nota fiscal!"));
                return;
            }
        }
        ds->First();
        if (!DialogQuestion(QStringLiteral(
                "Deseja gerar uma NF-e para todas as vendas na tela?\r\nAVISO! o sistema não vai combinar produtos e formas "
                "de pagamento iguais, para que ele possa aplicar todas as regras de negócio de forma adequada. Desta forma, "
                "o procedimento pode gerar um nota relativamente grande caso tenham muitas vendas!")))
            return;
        // the note record is not made from sales in this version
        DialogModuloIndisponivel();
    });
}

} // namespace ordavo
