// The counter's operations that change what a comanda holds or end it: kits, grouping, moving an
// item to another comanda, a quote that becomes a comanda, the cancellations and the closing of
// the sale. Each writes its till-log line before the change, in the change's transaction.
#include "business/entities/products/uniDataProduto.h"
#include "business/entities/sales/uniDataPDV.h"
#include "business/entities/sales/uniDataPDVCancela.h"
#include "business/entities/sales/uniDataPDVLog.h"
#include "business/entities/sales/uniDataVenda.h"
#include "business/entities/sales/uniDataVendaItem.h"
#include "business/screens/dialogs/uniForms.h"
#include "business/screens/pos/formPDV.h"
#include "business/screens/pos/formPDVFechaVenda.h"
#include "business/screens/pos/uniFormsVenda.h"
#include "case/libCaseData.h"
#include "case/libCaseManager.h"
#include "core/libAjustes.h"
#include "core/libDB.h"
#include "core/libsystem.h"
#include "core/libtext.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "ui/libDBControls.h"
#include "ui/libDialogs.h"
#include "ui/libForms.h"

#include <QCheckBox>
#include <QLabel>
#include <cmath>

namespace ordavo {

using platform::Currency;
using platform::traced;

namespace {

const QString kOperComanda = QStringLiteral("itemComanda");

// A quantity or amount of the cancellation log as a numeric literal of the statement, at four
// decimals at most ("1.5", "1234.56"): from the exact value, never from a display text.
QString OperNumeroSql(Currency valor)
{
    QString t = valor.toString(u'.');
    if (t.contains(u'.')) {
        while (t.endsWith(u'0')) t.chop(1);
        if (t.endsWith(u'.')) t.chop(1);
    }
    return t;
}

// A column of the case's current row, also one its query joins in (the product's description,
// the customer's name).
QString OperColuna(TCaseForm& caso, const char* coluna)
{
    platform::data::TField* f = caso.DataObject()->ReadDataset()->FindField(QString::fromLatin1(coluna));
    return f ? f->AsString() : QString();
}

} // namespace

void TfrPDV::AcaoKit()
{
    if (!AcaoAutorizada(true)) return;
    const QString kit = TFormSelecionaProdutoKit::Execute();
    if (kit.trimmed().isEmpty()) return;
    TCaseVenda& venda = CaseVenda();
    TCaseVendaItem& itens = *venda.VendaItem;
    grLista->SetDataSet(nullptr);
    auto linhas = venda.Manager->OpenQuery(
        QStringLiteral("SELECT PRO_UUID, PRK_QTDE, PRK_TABELA, PRK_DESCONTOTIPO, PRK_ACRESCIMOTIPO, PRK_DESCONTO, "
                       "PRK_ACRESCIMO FROM PRODUTOKIT WHERE PRK_DESCRICAO = ") +
        DBQuotedStr(kit));
    try {
        // the kit's items and the sale's totals: one transaction
        venda.Acao([&] {
            CasePDVLog().LancaLogAtual(QStringLiteral("ADICIONA KIT ") + kit);
            for (linhas->First(); !linhas->Eof(); linhas->Next()) {
                auto campo = [&](const char* nome) -> platform::data::TField& {
                    return linhas->FieldByName(QString::fromLatin1(nome));
                };
                const QString produto = campo("PRO_UUID").AsString();
                const int tabela = std::clamp(campo("PRK_TABELA").AsInteger(), 1, 5);
                auto preco = venda.Manager->OpenQuery(QStringLiteral("SELECT PRO_VAL_VENDA") + QString::number(tabela) +
                                                      QStringLiteral(" FROM PRODUTO WHERE PRO_UUID = ") + DBQuotedStr(produto));
                const Currency unitario = preco->IsEmpty() || preco->Fields()[0].IsNull() ? Currency()
                                                                                          : preco->Fields()[0].AsCurrency();
                auto parte = [&](const char* tipo, const char* valor) {
                    const Currency v = campo(valor).IsNull() ? Currency() : campo(valor).AsCurrency();
                    if (campo(tipo).AsString() == QLatin1String("itemPercentual"))
                        return (unitario * v / Currency(100)).Round(4);
                    return v;
                };
                const Currency desconto = parte("PRK_DESCONTOTIPO", "PRK_DESCONTO");
                const Currency acrescimo = parte("PRK_ACRESCIMOTIPO", "PRK_ACRESCIMO");
                if (!itens.AdicionaProduto(produto, QString(), kit, QString(), campo("PRK_QTDE").AsFloat(), unitario, desconto,
                                           acrescimo, TextNewUUID(true)))
                    platform::Abort();
            }
        });
    } catch (...) {
        AbreComanda(venda.GetValueInteger(QStringLiteral("VEN_NUMEROCOMANDA")), false);
        throw;
    }
    venda.OpenComanda(venda.GetValueInteger(QStringLiteral("VEN_NUMEROCOMANDA")));
    if (TemLinha(*venda.VendaItem)) venda.VendaItem->DataObject()->ReadDataset()->Last();
    AtualizaPanels();
}

void TfrPDV::AcaoAgrupar()
{
    TCaseVenda& venda = CaseVenda();
    TCaseVendaItem& itens = *venda.VendaItem;
    if (!TemLinha(itens)) {
        DialogError(QStringLiteral("A comanda não está com nenhum produto lançado para agrupar!"));
        return;
    }
    if (!AcaoAutorizada(true)) return;
    TFormAgrupaProdutoVenda dialogo;
    if (!dialogo.Execute()) return;
    QString grupo;
    if (dialogo.Grupo.trimmed().isEmpty()) {
        if (!DialogQuestionWarn(QStringLiteral("Deseja realmente desagrupar os produtos?"))) return;
        grupo = QStringLiteral("NULL");
    } else {
        grupo = DBQuotedStr(dialogo.Grupo);
    }
    QString sql = QStringLiteral("UPDATE VENDAITEM SET VEI_AGRUPA = ") + grupo + QStringLiteral(" WHERE VEN_UUID = ") +
                  DBQuotedStr(venda.GetKeyValue());
    if (dialogo.TipoAgrupamento == 0)
        sql += QStringLiteral(" AND COALESCE(VEI_AGRUPA, '') = ''");
    else if (dialogo.TipoAgrupamento == 1)
        sql += QStringLiteral(" AND VEI_UUID = ") + DBQuotedStr(itens.GetKeyValue());
    venda.Acao([&] {
        CasePDVLog().LancaLogAtual(QStringLiteral("AGRUPAR PRODUTOS - GRUPO ") + grupo);
        venda.Manager->ExecuteSQL(sql);
    });
    // the change marked the sale as altered: the screen takes the new mark, it is its own change
    venda.DataObject()->RefreshRow();
    itens.OpenDataset(QStringLiteral("WHERE VENDAITEM.VEN_UUID = ") + DBQuotedStr(venda.GetKeyValue()));
    AtualizaPanels();
}

void TfrPDV::AcaoTransferir()
{
    if (!AcaoAutorizada(true)) return;
    TCaseVenda& venda = CaseVenda();
    TCaseVendaItem& itens = *venda.VendaItem;
    if (!TemLinha(itens)) {
        DialogError(QStringLiteral("Nenhum item a transferir!"));
        return;
    }
    int destino = 0;
    if (!DialogInputInteger(QStringLiteral("Transferir Produto"), QStringLiteral("Número da comanda de destino:"), 0, destino))
        return;
    const int origem = venda.GetValueInteger(QStringLiteral("VEN_NUMEROCOMANDA"));
    if (destino == origem) {
        DialogError(QStringLiteral("O número da comanda de destino informada é o mesmo da comanda atual!"));
        return;
    }
    if (destino <= 0) {
        DialogError(QStringLiteral("O número da comanda de destino deve ser superior a zero!"));
        return;
    }
    if (!DialogQuestion(QStringLiteral("Confirma a transferência do produto ") +
                        OperColuna(itens, "PRO_DESCRICAO") + QStringLiteral(" para a comanda ") +
                        QString::number(destino) + u'?'))
        return;
    const QString item = itens.GetKeyValue();
    grLista->SetDataSet(nullptr);
    // the log line, the move and both comandas' totals: one transaction, so that no item is ever
    // counted in neither or both
    try {
        venda.Acao([&] {
            CasePDVLog().LancaLogAtual(QStringLiteral("TRANSFERÊNCIA DE ITEM PARA A COMANDA ") + QString::number(destino) +
                                       QStringLiteral(", [PRODUTO]"));
            venda.OpenComanda(destino);
            if (!TemLinha(venda) || venda.GetValueInteger(QStringLiteral("VEN_NUMEROCOMANDA")) != destino)
                throw platform::Exception(QStringLiteral("Não foi possível abrir a comanda ") + QString::number(destino) + u'!');
            venda.Manager->ExecuteSQL(QStringLiteral("UPDATE VENDAITEM SET VEN_UUID = ") + DBQuotedStr(venda.GetKeyValue()) +
                                      QStringLiteral(" WHERE VEI_UUID = ") + DBQuotedStr(item));
            venda.GravaTotal(true);
            venda.OpenComanda(origem);
            venda.GravaTotal(true);
        });
    } catch (...) {
        AbreComanda(origem, false);
        throw;
    }
    venda.OpenComanda(origem);
    if (TemLinha(*venda.VendaItem)) venda.VendaItem->DataObject()->ReadDataset()->Last();
    AtualizaPanels();
    DialogInfo(QStringLiteral("Transferência de produto da comanda ") + QString::number(origem) +
               QStringLiteral(" para a comanda ") + QString::number(destino) + QStringLiteral(" efetuado com sucesso!"));
}

void TfrPDV::AcaoPuxaOrcamento()
{
    TCaseVenda& venda = CaseVenda();
    const int anterior = venda.GetValueInteger(QStringLiteral("VEN_NUMEROCOMANDA"));
    auto volta = [&] { AbreComanda(anterior, false); };
    venda.DataObject()->Close();
    if (!venda.ExecuteViewSearch(QStringLiteral("Selecione um orçamento"),
                                 QStringLiteral("VEN_NUMERO;VEN_DATA;VEN_HORA;PES_NOME;VEN_TOTAL"),
                                 QStringLiteral(" AND VEN_STATUS = ") + DBQuotedStr(QStringLiteral("itemOrcamento")))) {
        volta();
        return;
    }
    if (!TemLinha(venda) || venda.GetValueStr(QStringLiteral("VEN_STATUS")) != QLatin1String("itemOrcamento")) {
        volta();
        DialogError(QStringLiteral("O registro selecionado não é um orçamento!"));
        return;
    }
    const QString escolhido = venda.GetKeyValue();
    const QString numeroOrcamento = venda.GetValueDisplay(QStringLiteral("VEN_NUMERO"));
    TFormPedeNumero pede;
    if (!pede.Execute()) {
        DialogWarning(QStringLiteral("Operação cancelada!"));
        volta();
        return;
    }
    const int numero = pede.Numero;
    if (venda.Manager->GetValueNumber(QStringLiteral("SELECT COUNT(*) FROM VENDA WHERE VEN_NUMEROCOMANDA = ") +
                                      QString::number(numero) + QStringLiteral(" AND VEN_STATUS = ") + DBQuotedStr(kOperComanda)) > 0) {
        volta();
        DialogError(QStringLiteral("Já existe uma comanda aberta com esse número, processo interrompido!"));
        return;
    }
    venda.Acao([&] {
        CasePDVLog().LancaLogAtual(QStringLiteral("PUXAR ORÇAMENTO NÚMERO ") + numeroOrcamento +
                                   QStringLiteral(", VIROU COMANDA NÚMERO ") + QString::number(numero));
        venda.Manager->ExecuteSQL(QStringLiteral("UPDATE VENDA SET VEN_NUMEROCOMANDA = ") + QString::number(numero) +
                                  QStringLiteral(", VEN_STATUS = ") + DBQuotedStr(kOperComanda) +
                                  QStringLiteral(" WHERE VEN_UUID = ") + DBQuotedStr(escolhido));
    });
    CasePDVLog().LancaLogAtual(QStringLiteral("ABRIR COMANDA ") + QString::number(numero));
    AbreComanda(numero, true);
}

void TfrPDV::AcaoCancelar()
{
    if (!AcaoAutorizada(true)) return;
    TOvFormButtons botoes;
    botoes.Start(QStringLiteral("Cancelamento"), 300);
    botoes.AddButton(QStringLiteral("btCancelaComanda"), QStringLiteral("CANCELAR COMANDA"), 30);
    botoes.AddButton(QStringLiteral("btCancelaItem"), QStringLiteral("CANCELAR ITEM"), 31);
    botoes.AddButton(QStringLiteral("btCancelaItemCod"), QStringLiteral("CANCELAR ITEM POR CÓDIGO"), 32);
    botoes.AddButton(QStringLiteral("btCancelaNFCe"), QStringLiteral("CANCELAR ÚLTIMA NFC-e"), 33);
    botoes.AddButton(QStringLiteral("btCancelaUltVenda"), QStringLiteral("CANCELAR ÚLTIMA VENDA"), 35);
    QString escolha;
    botoes.Execute(escolha);
    botoes.Finish();
    if (escolha.isEmpty() || escolha == QLatin1String("btFechar")) return;
    TCaseVenda& venda = CaseVenda();
    TCaseVendaItem& itens = *venda.VendaItem;
    const int comanda = venda.GetValueInteger(QStringLiteral("VEN_NUMEROCOMANDA"));

    if (escolha == QLatin1String("btCancelaNFCe")) {
        PDVTelaServices().Indisponivel(QStringLiteral("O cancelamento da última NFC-e"));
        return;
    }
    if (escolha == QLatin1String("btCancelaUltVenda")) {
        venda.AcaoCancelarUltimaVenda();
        AbreComanda(ComandaPadrao, false);
        return;
    }

    // the cancellation record: written with the change it records
    QString tipo, detalhes;
    Currency qtde, total;
    std::function<void()> muda;
    if (escolha == QLatin1String("btCancelaComanda")) {
        if (venda.TemPagamentoDigital()) {
            DialogError(QStringLiteral("Foram feitos pagamentos em TEF ou PIX para esta venda, cancele os pagamentos antes de "
                                       "cancelar a venda!"));
            return;
        }
        if (!DialogQuestion(QStringLiteral("Deseja cancelar/excluir a comanda?"))) return;
        tipo = QStringLiteral("itemComanda");
        detalhes = QStringLiteral("CANCELAMENTO DA COMANDA, CLIENTE ") + OperColuna(venda, "PES_NOME");
        qtde = Currency(venda.GetValueFloat(QStringLiteral("VEN_QTDE")));
        total = venda.GetValueCurrency(QStringLiteral("VEN_TOTAL"));
        muda = [&] {
            CasePDVLog().LancaLogAtual(QStringLiteral("CANCELANDO/EXCLUINDO COMANDA"));
            venda.DataObject()->Delete();
        };
    } else {
        if (escolha == QLatin1String("btCancelaItem")) {
            if (!TemLinha(itens)) {
                DialogError(QStringLiteral("Nenhum produto para cancelar!"));
                return;
            }
            if (!DialogQuestion(QStringLiteral("Deseja cancelar/excluir o produto?"))) return;
        } else {
            QString codigo;
            if (!DialogInputString(QStringLiteral("Cancelar/excluir Produto"), QStringLiteral("Informe o código:"), QString(),
                                   codigo))
                return;
            if (codigo.trimmed().isEmpty()) {
                DialogError(QStringLiteral("Código não informado!"));
                return;
            }
            const QString c = DBQuotedStr(codigo);
            auto q = venda.Manager->OpenQuery(
                QStringLiteral("SELECT FIRST 1 VEI_UUID FROM VENDAITEM JOIN PRODUTO USING(PRO_UUID) LEFT JOIN PRODUTOGTIN "
                               "USING(PRG_UUID) WHERE VEN_UUID = ") +
                DBQuotedStr(venda.GetKeyValue()) + QStringLiteral(" AND ((PRO_CODBARRAS = ") + c +
                QStringLiteral(") OR (PRG_GTINCOM = ") + c + QStringLiteral(") OR (PRG_GTINTRIB = ") + c + QStringLiteral("))"));
            if (q->IsEmpty() || !TemLinha(itens) ||
                !itens.DataObject()->ReadDataset()->Locate(QStringLiteral("VEI_UUID"), q->Fields()[0].AsString())) {
                DialogError(QStringLiteral("Produto não encontrado!"));
                return;
            }
            if (!DialogQuestion(QStringLiteral("Deseja cancelar/excluir o produto ") +
                                OperColuna(itens, "PRO_DESCRICAO") + u'?'))
                return;
        }
        tipo = QStringLiteral("itemProduto");
        detalhes = QStringLiteral("CANCELAMENTO DO ITEM ") + OperColuna(itens, "PRO_DESCRICAO");
        qtde = Currency(itens.GetValueFloat(QStringLiteral("VEI_QTDE")));
        total = itens.GetValueCurrency(QStringLiteral("VEI_TOTAL"));
        muda = [&] {
            CasePDVLog().LancaLogAtual(QStringLiteral("CANCELANDO/EXCLUINDO ITEM DA COMANDA, [PRODUTO]"));
            itens.DataObject()->Delete();
            venda.GravaTotal(true);
        };
    }
    const QString chave = TextNewUUID(true);
    venda.Acao([&] {
        muda();
        venda.Manager->ExecuteSQL(
            QStringLiteral("INSERT INTO PDVCANCELA (PDC_UUID, PDC_TIPO, PDC_DETALHES, PDC_COMANDA, PDC_QTDE, PDC_TOTAL) VALUES (") +
            QStringList{DBQuotedStr(chave), DBQuotedStr(tipo), DBQuotedStr(detalhes), QString::number(comanda),
                        OperNumeroSql(qtde), OperNumeroSql(total)}
                .join(QStringLiteral(", ")) +
            u')');
    });
    TCasePDVCancela& cancela = CasePDVCancela();
    cancela.Start();
    cancela.OpenDataset(QStringLiteral("WHERE PDC_UUID = ") + DBQuotedStr(chave));
    cancela.ImprimeCancelamento(true);
    if (tipo == QLatin1String("itemComanda")) AbreComanda(ComandaPadrao, false);
    else AtualizaPanels();
}

void TfrPDV::AcaoFechaVenda()
{
    TCaseVenda& venda = CaseVenda();
    if (!TemLinha(*venda.VendaItem)) {
        DialogError(QStringLiteral("Não é possível fechar uma venda sem produtos!"));
        return;
    }
    if (!AcaoAutorizada(true)) return;
    const bool nfe = PDVTelaServices().NFeEmUso();
    if (nfe && venda.VendaParaConsumidor()) {
        DialogError(QStringLiteral("Não é possível finalizar uma venda para consumidor quando o sistema está configurado para "
                                   "emitir NF-e pelo PDV!"));
        return;
    }
    venda.AplicaGorjeta(true);
    bool confirmado = false, orcamento = false;
    Currency troco;
    {
        TfrPDVFechaVenda fecha(this);
        confirmado = fecha.exec() == QDialog::Accepted;
        orcamento = fecha.ckOrcamento->isChecked();
        troco = fecha.Troco;
    }
    if (!confirmado) {
        venda.AplicaGorjeta(false);
        return;
    }
    // the log line and the sale's new status are one transaction
    venda.FinishComanda(orcamento, [] { CasePDVLog().LancaLogAtual(QStringLiteral("FINALIZANDO A VENDA")); });
    if (!orcamento && (nfe || PDVTelaServices().NFCeEmUso())) {
        // the sale stays finished whatever happens to its note; the note is sent again later
        traced([&] { venda.GeraNFe(nfe ? 55 : 65, false, false); });
    }
    venda.DataObject()->Close();
    AbreComanda(ComandaPadrao, false);
    if (venda.GetValueCurrency(QStringLiteral("VEN_TOTAL")) == Currency(0) && troco != Currency(0)) {
        lbTotalTitle->setText(QStringLiteral("ÚLTIMO TROCO"));
        lbTotalValue->setText(TfrPDVFechaVenda::FormataValor(troco));
    }
}

} // namespace ordavo
