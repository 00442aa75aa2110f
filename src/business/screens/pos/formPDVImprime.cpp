// The printing of the counter window: the print menu and the kitchen order of each new item. The
// documents themselves are printed by the sale case.
#include "business/screens/pos/formPDV.h"

#include "business/entities/sales/uniDataVenda.h"
#include "business/entities/sales/uniDataVendaItem.h"
#include "case/libCaseData.h"
#include "case/libCaseManager.h"
#include "core/libDBQuery.h"
#include "core/libAjustes.h"
#include "core/libDB.h"
#include "core/uniSegmentos.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "ui/libDialogs.h"
#include "ui/libForms.h"

namespace ordavo {

namespace {

bool Fabricado(const QString& produto)
{
    return DBGetValueString(CaseVenda().Manager->DBManager(),
                            QStringLiteral("SELECT PRO_TIPO FROM PRODUTO WHERE PRO_UUID = ") + DBQuotedStr(produto)) ==
           QLatin1String("itemFabricado");
}

} // namespace

void TfrPDV::AcaoImprimir()
{
    TOvFormButtons botoes;
    botoes.Start(QStringLiteral("Impressão"), 300);
    botoes.AddButton(QStringLiteral("btImprimeComanda"), QStringLiteral("IMPRIMIR VENDA/COMANDA"), 30);
    if (seg_alimentacao()) {
        botoes.AddButton(QStringLiteral("btImprimeCozinhaItem"), QStringLiteral("IMPRIMIR PRODUTO/ITEM NA COZINHA"), 31);
        botoes.AddButton(QStringLiteral("btImprimeCozinhaTudo"), QStringLiteral("IMPRIMIR TUDO NA COZINHA"), 32);
        botoes.AddButton(QStringLiteral("btImprimeCozinhaTudo1"), QStringLiteral("IMPRIMIR TUDO NA COZINHA 1"), 33);
    }
    botoes.AddButton(QStringLiteral("btImprimeUltVenda"), QStringLiteral("IMPRIMIR ÚLTIMA VENDA"), 34);
    QString escolha;
    botoes.Execute(escolha);
    botoes.Finish();
    if (escolha.isEmpty() || escolha == QLatin1String("btFechar")) return;
    if (escolha == QLatin1String("btImprimeUltVenda")) {
        const int comanda = CaseVenda().GetValueInteger(QStringLiteral("VEN_NUMEROCOMANDA"));
        CaseVenda().AcaoImprimirUltimaVenda();
        AbreComanda(comanda, false);
        return;
    }
    TCaseVenda& venda = CaseVenda();
    TCaseVendaItem& itens = *venda.VendaItem;
    if (!TemLinha(itens)) {
        DialogError(QStringLiteral("Não há itens para imprimir!"));
        return;
    }
    const int comanda = venda.GetValueInteger(QStringLiteral("VEN_NUMEROCOMANDA"));
    if (escolha == QLatin1String("btImprimeComanda")) {
        venda.ImprimirVenda(false, false, false, QString());
        return;
    }
    if (escolha == QLatin1String("btImprimeCozinhaItem")) {
        if (!GetConfigValueBool(QStringLiteral("cfgImprimeTudoCozinha")) &&
            !Fabricado(itens.GetValueStr(QStringLiteral("PRO_UUID")))) {
            DialogError(QStringLiteral("O produto não é fabricando, impossível imprimir na cozinha!"));
            return;
        }
        venda.ImprimeCozinhaInterno(itens.GetKeyValue(), QString(), false, false);
    } else if (escolha == QLatin1String("btImprimeCozinhaTudo")) {
        venda.ImprimeCozinha();
    } else if (escolha == QLatin1String("btImprimeCozinhaTudo1")) {
        venda.ImprimeCozinhaInterno(QString(), QString(), true, false);
    }
    venda.OpenComanda(comanda);
    AtualizaPanels();
}

void TfrPDV::ImprimeCozinhaAuto(const QString& item, const QString& produto)
{
    if (!GetConfigValueBool(QStringLiteral("cfgImprimeCozinhaAuto"))) return;
    if (!GetConfigValueBool(QStringLiteral("cfgImprimeTudoCozinha")) && !Fabricado(produto)) return;
    CaseVenda().ImprimeCozinhaInterno(item, QString(), false, true);
}

} // namespace ordavo
