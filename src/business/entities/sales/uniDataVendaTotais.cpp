// The money operations of the sale case: totals from the items, discount and increase spread over
// the items, the tip item, promotions, amounts paid and due, and adding a payment row.
#include "business/entities/finance/uniDataFormaPaga.h"
#include "business/entities/finance/uniDataPagamentoDigital.h"
#include "business/entities/products/uniDataProduto.h"
#include "business/entities/sales/uniDataPDV.h"
#include "business/entities/sales/uniDataVenda.h"
#include "business/entities/sales/uniDataVendaForma.h"
#include "business/entities/sales/uniDataVendaItem.h"
#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "case/libCaseManager.h"
#include "core/libAjustes.h"
#include "core/libDB.h"
#include "core/libcalc.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "ui/libDialogs.h"

#include <cmath>

namespace ordavo {

using platform::Currency;
using platform::traced;

namespace {

// The query of the item sums. Each product is rounded to 2 decimals before the sum when
// `arredonda`; NUMERIC(18,2) is the widest exact type of the database.
QString SqlSomas(bool arredonda, const QString& venda)
{
    auto soma = [arredonda](const QString& coluna, const QString& nome, bool corta) -> QString {
        const QString produto = QStringLiteral("VEI_QTDE * ") + coluna;
        const QString valor = arredonda && corta ? QStringLiteral("CAST(") + produto + QStringLiteral(" AS NUMERIC(18,2))")
                                                 : produto;
        return QStringLiteral(" SUM(IIF(VEI_QTDE > 0, ") + valor + QStringLiteral(", 0)) AS ") + nome;
    };
    // a returned item counts at its net unit price, as everywhere else
    const QString abatimento = QStringLiteral(
        " SUM(IIF(VEI_QTDE < 0, -VEI_QTDE * (VEI_VALOR - VEI_DESCONTO + VEI_ACRESCIMO), 0)) AS ABATIMENTO");
    return QStringLiteral("SELECT") + soma(QStringLiteral("VEI_VALOR"), QStringLiteral("SUBTOTAL"), true) + u',' +
           soma(QStringLiteral("VEI_DESCONTO"), QStringLiteral("DESCONTO"), true) + u',' +
           soma(QStringLiteral("VEI_DESCONTOMINIMO"), QStringLiteral("DESCONTOMINIMO"), true) + u',' +
           soma(QStringLiteral("VEI_ACRESCIMO"), QStringLiteral("ACRESCIMO"), true) + u',' +
           soma(QStringLiteral("VEI_CUSTO"), QStringLiteral("CUSTO"), false) + u',' +
           QStringLiteral(" SUM(IIF(VEI_QTDE > 0, VEI_QTDE, 0)) AS QTDE,") + abatimento + u',' +
           soma(QStringLiteral("VEI_ACRESCIMOFISCAL"), QStringLiteral("ACRESCIMOFISCAL"), true) + u',' +
           soma(QStringLiteral("VEI_REDUTORFINANCEIRO"), QStringLiteral("REDUTORFINANCEIRO"), true) +
           QStringLiteral(" FROM VENDAITEM WHERE VEN_UUID=") + DBQuotedStr(venda);
}

} // namespace

void TCaseVenda::AjustaTotal(bool recalcula)
{
    if (recalcula) {
        const bool arredonda = Ajustes().GetConfigValueBool(QStringLiteral("cfgArredondarDescontoAcrescimo"));
        auto q = Manager->OpenQuery(SqlSomas(arredonda, GetValueStr(QStringLiteral("VEN_UUID"))));
        auto valor = [&q](const char* nome) {
            platform::data::TField* f = q->FindField(QString::fromLatin1(nome));
            return !f || f->IsNull() ? Currency() : f->AsCurrency();
        };
        const std::pair<const char*, const char*> colunas[] = {
            {"VEN_SUBTOTAL", "SUBTOTAL"},   {"VEN_DESCONTO", "DESCONTO"},
            {"VEN_DESCONTOMINIMO", "DESCONTOMINIMO"}, {"VEN_ACRESCIMO", "ACRESCIMO"},
            {"VEN_CUSTO", "CUSTO"},         {"VEN_ABATIMENTO", "ABATIMENTO"},
            {"VEN_ACRESCIMOFISCAL", "ACRESCIMOFISCAL"}, {"VEN_REDUTORFINANCEIRO", "REDUTORFINANCEIRO"}};
        for (const auto& [coluna, nome] : colunas) SetValueCurrency(QString::fromLatin1(coluna), valor(nome));
        // the quantity is no money: it keeps its decimals
        platform::data::TField* qtde = q->FindField(QStringLiteral("QTDE"));
        SetValueFloat(QStringLiteral("VEN_QTDE"), !qtde || qtde->IsNull() ? 0.0 : qtde->AsFloat());
    }
    auto coluna = [this](const char* nome) { return GetValueCurrency(QString::fromLatin1(nome)); };
    const Currency total = coluna("VEN_SUBTOTAL") - coluna("VEN_ABATIMENTO") - coluna("VEN_DESCONTO") +
                           coluna("VEN_ACRESCIMO") + coluna("VEN_FRETE") + coluna("VEN_ACRESCIMOFISCAL");
    SetValueCurrency(QStringLiteral("VEN_TOTAL"), total.Round(2));
}

void TCaseVenda::Acao(const std::function<void()>& acao)
{
    TCaseTransaction transacao(Manager);
    try {
        acao();
        transacao.Commit();
    } catch (...) {
        transacao.Rollback();
        // what the screen holds may be what was undone: it is read again from the database
        for (TCaseForm* c : std::initializer_list<TCaseForm*>{VendaItem.get(), this}) {
            TCaseDataObject* d = c->DataObject();
            if (!d || !d->Active()) continue;
            try {
                if (d->Editing()) d->Cancel();
                if (c == this && !GetKeyValue().isEmpty()) d->RefreshRow();
            } catch (...) {
                // the first error is the one reported
            }
        }
        throw;
    }
}

void TCaseVenda::AplicaTotal(bool refresh)
{
    traced([&] { GravaTotal(refresh); });
}

void TCaseVenda::GravaTotal(bool refresh)
{
    if (!DataObject() || !DataObject()->Active() || GetKeyValue().isEmpty()) return;
    if (refresh) DataObject()->RefreshRow();
    DataObject()->Edit();
    AjustaTotal(true);
    DataObject()->Post();
}

void TCaseVenda::AjustaValorItem()
{
    const QString venda = DBQuotedStr(GetValueStr(QStringLiteral("VEN_UUID")));
    const double subtotal = GetValueFloat(QStringLiteral("VEN_SUBTOTAL"));
    const std::pair<const char*, const char*> pares[] = {{"VEN_DESCONTO", "VEI_DESCONTO"},
                                                         {"VEN_ACRESCIMO", "VEI_ACRESCIMO"}};
    for (const auto& [daVenda, doItem] : pares) {
        const QString coluna = QString::fromLatin1(doItem);
        const double alvo = GetValueFloat(QString::fromLatin1(daVenda));
        const Currency soma = Currency(Manager->GetValueNumber(QStringLiteral("SELECT SUM(VEI_QTDE * ") + coluna +
                                                                   QStringLiteral(") FROM VENDAITEM WHERE VEN_UUID = ") + venda));
        if (IgualArredondado(6, soma.toDouble(), alvo)) continue;
        const double razao = subtotal == 0 ? 0.0 : Arredonda(6, alvo / subtotal);
        Manager->ExecuteSQL(QStringLiteral("UPDATE VENDAITEM SET ") + coluna + QStringLiteral(" = VEI_VALOR * ") +
                            QString::number(razao, 'f', 6) + QStringLiteral(" WHERE VEN_UUID = ") + venda);
    }
}

void TCaseVenda::AplicaDescontoAcrescimo()
{
    traced([&] {
        if (!DataObject() || !DataObject()->Active() || GetKeyValue().isEmpty()) return;
        Acao([&] {
            AjustaValorItem();
            if (!DataObject()->Editing()) DataObject()->Edit();
            AjustaTotal(true);
            DataObject()->Post();
        });
    });
}

void TCaseVenda::AplicaGorjeta(bool adiciona)
{
    traced([&] {
        if (!DataObject() || !DataObject()->Active() || GetKeyValue().isEmpty()) return;
        if (GetValueCurrency(QStringLiteral("VEN_TOTAL")) < Currency()) return;
        const Currency g = GetValueCurrency(QStringLiteral("VEN_GORJETA"));
        if (g == Currency(0)) return;
        const QString venda = GetValueStr(QStringLiteral("VEN_UUID"));
        // the tip row and the sale's totals change together
        Acao([&] {
        if (adiciona) {
            QString gorjeta;
            CaseProduto().GetUUIDGorjeta(gorjeta);
            if (gorjeta.trimmed().isEmpty()) return;
            AplicaGorjeta(false);
            VendaItem->Start();
            VendaItem->OpenDataset(QStringLiteral("WHERE VENDAITEM.VEN_UUID = ") + DBQuotedStr(venda));
            VendaItem->DataObject()->Append();
            VendaItem->SetDefaultValues();
            VendaItem->SetValueStr(QStringLiteral("VEN_UUID"), venda);
            VendaItem->SetValueStr(QStringLiteral("PRO_UUID"), gorjeta);
            VendaItem->SetValueFloat(QStringLiteral("VEI_QTDE"), 1);
            const Currency total = GetValueCurrency(QStringLiteral("VEN_TOTAL"));
            VendaItem->SetValueCurrency(QStringLiteral("VEI_VALOR"), (total * g / Currency(100)));
            VendaItem->SetDefaultValues();
            VendaItem->DataObject()->Post();
        } else {
            // the tip row of this sale, whether or not the item list was opened on it
            VendaItem->Start();
            VendaItem->OpenDataset(QStringLiteral("WHERE VENDAITEM.VEN_UUID = ") + DBQuotedStr(venda));
            platform::data::TDataSet* itens = VendaItem->DataObject()->ReadDataset();
            bool achou = false;
            for (itens->First(); !itens->Eof(); itens->Next()) {
                platform::data::TField* f = itens->FindField(QStringLiteral("PRO_IDINTERNO"));
                if (f && f->AsString() == QLatin1String("IDGORJETA")) {
                    achou = true;
                    break;
                }
            }
            if (!achou) return;
            VendaItem->DataObject()->Delete();
        }
        DataObject()->Edit();
        AjustaTotal(true);
        DataObject()->Post();
        });
    });
}

void TCaseVenda::AplicaPromocao(bool refresh)
{
    traced([&] { GravaPromocao(refresh); });
}

void TCaseVenda::GravaPromocao(bool refresh)
{
    const QString chave = GetValueStr(QStringLiteral("VEN_UUID"));
    if (chave.isEmpty()) return;
    Manager->ExecuteSQL(QStringLiteral("EXECUTE PROCEDURE SP_VENDAPROMO (") + DBQuotedStr(chave) + u')');
    if (refresh && !DataObject()->Editing()) DataObject()->RefreshRow();
}

Currency TCaseVenda::ValorPago()
{
    return traced(Currency(0), [&]() -> Currency {
        if (!DataObject() || !DataObject()->Active()) return Currency(0);
        const QString chave = GetValueStr(QStringLiteral("VEN_UUID"));
        if (chave.isEmpty()) return Currency(0);
        return PDVValorExato(*Manager, QStringLiteral("SELECT SUM(VEF_VALOR - VEF_TROCO) FROM VENDAFORMA WHERE "
                                                      "VEN_UUID = ") +
                                           DBQuotedStr(chave));
    });
}

Currency TCaseVenda::FaltaPagar()
{
    return traced(Currency(0), [&]() -> Currency {
        if (!DataObject() || !DataObject()->Active() || GetValueStr(QStringLiteral("VEN_UUID")).isEmpty())
            return Currency(0);
        return GetValueCurrency(QStringLiteral("VEN_TOTAL")) - ValorPago();
    });
}

void TCaseVenda::AdicionarPagamento(const QString& forma, bool moeda, bool teclado)
{
    traced([&] {
        QString chave = forma.trimmed();
        if (chave.isEmpty()) chave = VendaServices().SelecionaForma();
        if (chave.isEmpty()) return;
        TCaseFormaPaga& formas = CaseFormaPaga();
        formas.Start();
        // card forms are charged at the terminal once the row is posted; Pix charges are not run yet
        const int digital = CasePagamentoDigital().GetTipoPagamento(chave);
        if (digital == 2) {
            DialogError(kVendaPagamentoDigitalIndisponivel);
            return;
        }
        if (formas.IsDinheiro(chave)) VendaServices().AcionarGaveta(false);
        const Currency devido = FaltaPagar();
        if (devido <= Currency(0)) {
            DialogError(QStringLiteral("O valor pago é igual ou superior ao da venda, não é preciso adicionar mais "
                                       "pagamentos!"));
            return;
        }
        auto nomes = Manager->OpenQuery(QStringLiteral("SELECT FOR_NOME FROM FORMAPAGA WHERE FOR_UUID = ") + DBQuotedStr(chave));
        const QString titulo =
            QStringLiteral("Pagamento em ") + (nomes->IsEmpty() ? QString() : nomes->Fields()[0].AsString());
        double digitado = 0;
        if (teclado) {
            if (!VendaServices().TecladoNumerico(titulo, devido.toDouble(), digitado)) return;
        } else if (moeda) {
            if (!VendaServices().CalculaMoeda(devido.toDouble(), digitado)) return;
        } else {
            DialogLargeInput = true;
            bool ok = false;
            try {
                ok = DialogInputFloat(titulo, QStringLiteral("Informe o valor pago:"), digitado, devido.toDouble(), 2);
            } catch (...) {
                DialogLargeInput = false;
                throw;
            }
            DialogLargeInput = false;
            if (!ok) return;
        }
        const Currency valor(digitado);
        if (valor <= Currency(0)) {
            DialogError(QStringLiteral("O valor pago não pode ser menor ou igual a zero!"));
            return;
        }
        if (chave != formas.GetUUIDDinheiro() && valor > devido + Currency::FromRaw(50)) {
            DialogError(QStringLiteral("O valor informado é superior ao que falta ser pago!\r\nO sistema só admite troco "
                                       "se a forma de pagamento usada for a forma dinheiro!"));
            return;
        }
        const Currency troco = valor > devido ? valor - devido : Currency(0);
        VendaForma->Start();
        VendaForma->OpenDataset(QStringLiteral("WHERE VENDAFORMA.VEN_UUID = ") +
                                DBQuotedStr(GetValueStr(QStringLiteral("VEN_UUID"))));
        VendaForma->DataObject()->Append();
        VendaForma->SetDefaultValues();
        VendaForma->SetValueStr(QStringLiteral("VEN_UUID"), GetValueStr(QStringLiteral("VEN_UUID")));
        VendaForma->SetValueStr(QStringLiteral("FOR_UUID"), chave);
        VendaForma->SetValueCurrency(QStringLiteral("VEF_VALOR"), valor);
        VendaForma->SetValueCurrency(QStringLiteral("VEF_TROCO"), troco);
        if (PagamentoBloqueado(false)) {
            VendaForma->DataObject()->Cancel();
            return;
        }
        VendaForma->SetDefaultValues();
        VendaForma->DataObject()->Post();
        if (digital == 1)
            CasePagamentoDigital().PagamentoAfterPost(*VendaForma, QStringLiteral("FOR_UUID"), QStringLiteral("PAD_UUID"),
                                                      QStringLiteral("VEF_VALOR"), GetValueStr(QStringLiteral("PES_UUID")),
                                                      QStringLiteral("PAGAMENTO DE VENDA"), 1);
    });
}

bool TCaseVenda::PagamentoBloqueado(bool vendaInteira)
{
    return traced(true, [&] {
        TCaseDataObject* pagamentos = VendaForma->DataObject();
        const bool linha = pagamentos && pagamentos->Active();
        auto coluna = [&](const QString& nome) -> platform::data::TField* {
            return linha ? pagamentos->FieldByName(nome) : nullptr;
        };
        auto texto = [&](const QString& nome) -> QString {
            platform::data::TField* f = coluna(nome);
            return DBQuotedStr(f ? f->AsString() : QString());
        };
        platform::data::TField* valor = coluna(QStringLiteral("VEF_VALOR"));
        const QString sql = QStringLiteral("SELECT VAUTORIZADO, VMENSAGEM FROM SP_VENDACHECAPAGAMENTO(") +
                            DBQuotedStr(GetValueStr(QStringLiteral("VEN_UUID"))) + QStringLiteral(", ") +
                            (vendaInteira ? QStringLiteral("''") : texto(QStringLiteral("VEF_UUID"))) +
                            QStringLiteral(", ") + DBQuotedStr(GetValueStr(QStringLiteral("PES_UUID"))) +
                            QStringLiteral(", ") + texto(QStringLiteral("FOR_UUID")) + QStringLiteral(", ") +
                            (valor ? DBFieldToSql(valor) : QStringLiteral("0")) + u')';
        auto q = Manager->OpenQuery(sql);
        if (q->IsEmpty() || q->Fields()[0].AsInteger() != 0) return false;
        DialogError(q->Fields()[1].AsString());
        return true;
    });
}

} // namespace ordavo
