// Production printing of a sale: the production order of the fabricated items by sector, and the
// production labels of the fabricated or measured items.
#include "business/entities/sales/uniDataVenda.h"
#include "business/entities/sales/uniDataVendaImprimeUtil.h"
#include "business/entities/sales/uniDataVendaItem.h"
#include "business/reports/libReport.h"
#include "business/reports/libReportCupom.h"
#include "business/screens/dialogs/formImpressaoPadrao.h"
#include "case/libCaseData.h"
#include "case/libCaseItems.h"
#include "case/libCaseManager.h"
#include "core/libDB.h"
#include "core/uniSegmentos.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "ui/libDialogs.h"

#include <vector>

namespace ordavo {

using platform::traced;
using platform::report::TReportBandKind;
using namespace venda_impressao;

namespace {

const QString kSemVenda = QStringLiteral("Nenhuma venda selecionada, faça uma pesquisa antes!");
const QString kTituloOrdem = QStringLiteral("Ordem de Produção");

struct TItemOrdem {
    QString Setor, Descricao, Qtde, Unidade, Obs;
};

// The fabricated items of the sale, sector by sector, the items without a sector last.
std::vector<TItemOrdem> ItensOrdem(TCaseVenda& venda)
{
    std::vector<TItemOrdem> itens;
    std::unique_ptr<platform::data::TDataSet> q = venda.Manager->OpenQuery(
        QStringLiteral("SELECT PRODUTO.PRO_SETOR, PRODUTO.PRO_DESCRICAO, PRODUTO.PRO_UNIDADE, VENDAITEM.VEI_QTDE, "
                       "VENDAITEM.VEI_OBS FROM VENDAITEM JOIN PRODUTO ON PRODUTO.PRO_UUID = VENDAITEM.PRO_UUID "
                       "WHERE PRODUTO.PRO_TIPO = ") +
        DBQuotedStr(QStringLiteral("itemFabricado")) + QStringLiteral(" AND VENDAITEM.VEN_UUID = ") +
        DBQuotedStr(venda.GetKeyValue()) + QStringLiteral(" ORDER BY PRODUTO.PRO_SETOR NULLS LAST, VENDAITEM.VEI_SEQ"));
    for (q->First(); !q->Eof(); q->Next()) {
        TItemOrdem i;
        i.Setor = q->FieldByName(QStringLiteral("PRO_SETOR")).AsString();
        i.Descricao = q->FieldByName(QStringLiteral("PRO_DESCRICAO")).AsString();
        i.Unidade = q->FieldByName(QStringLiteral("PRO_UNIDADE")).AsString();
        i.Qtde = platform::FormatFloat(QStringLiteral("0.###"), q->FieldByName(QStringLiteral("VEI_QTDE")).AsFloat());
        i.Obs = q->FieldByName(QStringLiteral("VEI_OBS")).AsString();
        itens.push_back(i);
    }
    return itens;
}

QString CaptionPesquisa(TCaseForm& caso)
{
    for (const auto& s : caso.Searches)
        if (s && s->ID == caso.ActiveSearch) return s->DISPLAYTEXT;
    return QString();
}

} // namespace

void TCaseVenda::ImprimeOrdemProd(bool automatico)
{
    traced([&] {
        Start();
        if (!TemVenda(*this)) {
            DialogError(kSemVenda);
            return;
        }
        if (!seg_alimentacao()) return;
        const std::vector<TItemOrdem> itens = ItensOrdem(*this);
        if (itens.empty()) return;
        TOvReportPageType formato = ReportDefaultPageType;
        const int decisao = PodeImprimir(QStringLiteral("imprime_ordemprod"), automatico);
        if (decisao == 2) return;
        if (decisao == 0 &&
            !DialogPrintReport(QStringLiteral("Deseja imprimir a ordem de produção da venda?"), formato))
            return;
        const QString prazo = GetValueDisplay(QStringLiteral("VEN_DATAPRODUZ")) + QStringLiteral(" / ") +
                              GetValueDisplay(QStringLiteral("VEN_DATAENTREGA")) + u' ' +
                              GetValueDisplay(QStringLiteral("VEN_HORAENTREGA"));

        if (formato == TOvReportPageType::rptCupom) {
            TOvReportCupom c;
            c.ConfigFile = QStringLiteral("cupom_padrao.ini");
            c.LoadConfig();
            c.Wrap = true;
            if (!c.Start()) return;
            c.Header(kTituloOrdem, QString());
            c.SetFont(kFontBold);
            c.Line(QStringLiteral("VENDA NR.: ") + GetValueDisplay(QStringLiteral("VEN_NUMERO")), raLeft);
            c.SetFont(0);
            c.Line(QStringLiteral("CLIENTE: ") + Coluna(*this, QStringLiteral("PES_NOME")), raLeft);
            c.LineTrace(false);
            c.SetFont(kFontBold);
            c.Line(QStringLiteral("PRODUTO"), raLeft);
            c.Line({QStringLiteral("QTDE"), QStringLiteral("FABRICAÇÃO / ENTREGA")}, {raRight, raRight}, {30, 70});
            c.SetFont(0);
            c.LineTrace(false);
            QString setor;
            for (const TItemOrdem& i : itens) {
                if (i.Setor != setor) {
                    c.SetFont(kFontBold);
                    c.Line(QStringLiteral("SETOR: ") + i.Setor, raLeft);
                    c.SetFont(0);
                    c.LineTrace(false);
                    setor = i.Setor;
                }
                c.Line(i.Descricao, raLeft);
                c.Line({i.Qtde + u' ' + i.Unidade, prazo}, {raRight, raRight}, {30, 70});
                if (!i.Obs.isEmpty()) c.Line(QStringLiteral("obs.: ") + i.Obs, raLeft);
            }
            c.Finish();
            return;
        }

        using K = TOvReportControlType;
        TOvReport r;
        r.PageType = formato;
        r.Title = kTituloOrdem;
        r.SubTitle = CaptionPesquisa(*this);
        if (!r.CreateReport()) return;
        r.CreateHeader();
        auto linha = [&](const QStringList& textos, const QList<int>& al, const QList<double>& lg,
                         const QList<K>& tipos, bool borda) {
            r.CreateBand(TReportBandKind::btSummary, borda, 0);
            r.CreateLineControls(textos, al, lg, 1, tipos);
        };
        r.SetFont(kFont10);
        linha({QStringLiteral("CLIENTE:"), Coluna(*this, QStringLiteral("PES_NOME")), QStringLiteral("VENDA NR.: "),
               GetValueDisplay(QStringLiteral("VEN_NUMERO"))},
              {raLeft, raLeft, raLeft, raLeft}, {10, 40, 12, 38}, {K::rctTextBold, K::rctText, K::rctTextBold, K::rctText},
              false);
        linha({QStringLiteral("PRODUTO"), QStringLiteral("QTDE     "), QStringLiteral("FABRICAÇÃO"), QStringLiteral("ENTREGA")},
              {raLeft, raRight, raLeft, raLeft}, {45, 20, 15, 20}, QList<K>(4, K::rctTextBold), true);
        bool primeiro = true;
        QString setor;
        for (const TItemOrdem& i : itens) {
            if (primeiro || i.Setor != setor) {
                linha({QStringLiteral("SETOR:"), i.Setor}, {raLeft, raLeft}, {10, 90}, {K::rctTextBold, K::rctTextBold},
                      false);
                setor = i.Setor;
                primeiro = false;
            }
            linha({i.Descricao, i.Qtde, i.Unidade, GetValueDisplay(QStringLiteral("VEN_DATAPRODUZ")),
                   GetValueDisplay(QStringLiteral("VEN_DATAENTREGA")), GetValueDisplay(QStringLiteral("VEN_HORAENTREGA"))},
                  {raLeft, raRight, raLeft, raLeft, raLeft, raLeft}, {45, 14, 6, 15, 10, 10}, QList<K>(6, K::rctText),
                  false);
        }
        r.PreviewReport(QString(), QString());
        r.FreeReport();
    });
}

void TCaseVenda::ImprimeEtiqueta(bool automatico)
{
    traced([&] {
        Start();
        if (!TemVenda(*this)) {
            DialogError(kSemVenda);
            return;
        }
        const bool vidracaria = seg_vidracaria();
        if (!seg_alimentacao() && !vidracaria) return;
        const int decisao = PodeImprimir(QStringLiteral("imprime_etiqueta"), automatico);
        if (decisao == 2) return;
        if (decisao == 0 && !DialogQuestion(QStringLiteral("Deseja imprimir etiquetas da venda?"))) return;
        const QString venda = DBQuotedStr(GetKeyValue());
        VendaItem->Start();
        const QString filtro =
            vidracaria ? QStringLiteral("WHERE VENDAITEM.VEI_ALTURA <> 0 AND VENDAITEM.VEI_LARGURA <> 0")
                       : QStringLiteral("WHERE PRODUTO.PRO_TIPO = ") + DBQuotedStr(QStringLiteral("itemFabricado"));
        VendaItem->OpenDataset(filtro + QStringLiteral(" AND VENDAITEM.VEN_UUID = ") + venda,
                               QStringLiteral("ORDER BY VEI_AGRUPA NULLS LAST, VEI_SEQ"));
        if (!TemLinha(*VendaItem)) {
            DialogInfo(QStringLiteral("Não há nenhum produto fabricado ou com medidas na venda para imprimir etiquetas de "
                                      "produção!"));
            return;
        }
        // the label printer's dialog belongs to the label module, which is not built yet
        DialogInfo(QStringLiteral("A impressão de etiquetas de produção ainda não está disponível!"));
    });
}

} // namespace ordavo
