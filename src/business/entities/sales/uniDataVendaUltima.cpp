// The last finished sale of the till shift (or of the whole store without one): cancelled with
// everything that belongs to it, or printed again.
#include "business/entities/sales/uniDataPDV.h"
#include "business/entities/sales/uniDataVenda.h"
#include "case/libCaseData.h"
#include "case/libCaseManager.h"
#include "business/reports/libReport.h"
#include "business/reports/libReportCupom.h"
#include "core/libDB.h"
#include "platform/base/FormatCurr.h"
#include "platform/data/Field.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "ui/libDialogs.h"

namespace ordavo {

using platform::Currency;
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
        TOvReportDuo duo;
        duo.PageType = ReportDefaultPageType;
        duo.AskPageType = true;
        duo.Title = QStringLiteral("Comandas Abertas");
        // the rows first: label, subtotal and tip in ten-thousandths
        struct Linha {
            QString Rotulo;
            Currency Subtotal, Gorjeta;
        };
        QList<Linha> linhas;
        auto valor = [](platform::data::TDataSet& ds, const char* coluna) {
            platform::data::TField* f = ds.FindField(QString::fromLatin1(coluna));
            return !f || f->IsNull() ? Currency() : f->AsCurrency();
        };
        if (porFuncionario) {
            // per employee of the comanda's till shift; the tip of each comanda at four decimals
            auto q = Manager->OpenQuery(
                QStringLiteral("SELECT FUNCIONARIO.FUN_NOME, VENDA.VEN_TOTAL, VENDA.VEN_GORJETA FROM VENDA JOIN PDV ON "
                               "PDV.PDV_UUID = VENDA.PDV_UUID JOIN FUNCIONARIO ON FUNCIONARIO.FUN_UUID = PDV.FUN_UUID "
                               "WHERE VENDA.VEN_STATUS = ") +
                DBQuotedStr(QStringLiteral("itemComanda")) + QStringLiteral(" ORDER BY FUNCIONARIO.FUN_NOME"));
            for (q->First(); !q->Eof(); q->Next()) {
                const QString nome = q->Fields()[0].AsString();
                const Currency sub = valor(*q, "VEN_TOTAL");
                const Currency gorjeta = (sub * (valor(*q, "VEN_GORJETA") / Currency(100))).Round(4);
                if (linhas.isEmpty() || linhas.last().Rotulo != nome) linhas.append({nome, Currency(), Currency()});
                linhas.last().Subtotal = linhas.last().Subtotal + sub;
                linhas.last().Gorjeta = linhas.last().Gorjeta + gorjeta;
            }
        } else {
            TCaseDataObject* d = DataObject();
            platform::data::TDataSet* ds = d && d->Active() ? d->ReadDataset() : nullptr;
            if (ds) {
                const platform::data::TBookmark marca = ds->GetBookmark();
                for (ds->First(); !ds->Eof(); ds->Next()) {
                    const Currency sub = valor(*ds, "VEN_TOTAL");
                    const Currency percentual = (valor(*ds, "VEN_GORJETA") / Currency(100)).Round(4);
                    auto texto = [&](const char* coluna) {
                        platform::data::TField* f = ds->FindField(QString::fromLatin1(coluna));
                        return f ? f->DisplayText() : QString();
                    };
                    linhas.append({texto("VEN_NUMEROCOMANDA") + QStringLiteral(" - ") + texto("PES_NOME"), sub,
                                   (sub * percentual).Round(4)});
                }
                ds->GotoBookmark(marca);
            }
        }
        if (!duo.ReportStart(QString())) return;
        const QString cabeca = porFuncionario ? QStringLiteral("FUNCIONÁRIO") : QStringLiteral("NÚMERO - CLIENTE");
        auto moeda = [](Currency v) -> QString {
            return platform::DefaultFormatSettings().CurrencyString + u' ' + platform::FormatCurr(QStringLiteral(",0.00"), v);
        };
        const QStringList titulos{QStringLiteral("SUBTOTAL"), QStringLiteral("GORJETA"), QStringLiteral("TOTAL")};
        if (duo.Cupom_()) {
            duo.ReportBand(platform::report::TReportBandKind::btSummary, false);
            duo.ReportLine({cabeca}, {raLeft}, {100}, true);
            duo.ReportBand(platform::report::TReportBandKind::btSummary, false);
            duo.ReportLine(titulos, {raRight, raRight, raRight}, {33, 33, 34}, true);
            duo.ReportLineTrace();
            for (const Linha& l : linhas) {
                duo.ReportBand(platform::report::TReportBandKind::btSummary, false);
                duo.ReportLine({l.Rotulo}, {raLeft}, {100}, false);
                duo.ReportBand(platform::report::TReportBandKind::btSummary, false);
                duo.ReportLine({moeda(l.Subtotal), moeda(l.Gorjeta), moeda(l.Subtotal + l.Gorjeta)},
                               {raRight, raRight, raRight}, {33, 33, 34}, false);
            }
        } else {
            const QList<int> al{raLeft, raRight, raRight, raRight};
            const QList<double> lg{55, 15, 15, 15};
            duo.ReportBand(platform::report::TReportBandKind::btSummary, false);
            duo.ReportLine(QStringList{cabeca} + titulos, al, lg, true);
            for (const Linha& l : linhas) {
                duo.ReportBand(platform::report::TReportBandKind::btSummary, false);
                duo.ReportLine({l.Rotulo, moeda(l.Subtotal), moeda(l.Gorjeta), moeda(l.Subtotal + l.Gorjeta)}, al, lg, false);
            }
        }
        duo.ReportFinish();
    });
}

} // namespace ordavo
