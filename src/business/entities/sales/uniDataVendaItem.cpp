#include "business/entities/sales/uniDataVendaItem.h"

#include "business/entities/people/uniDataFuncionario.h"
#include "business/entities/people/uniDataPessoa.h"
#include "business/entities/products/uniDataProduto.h"
#include "business/entities/products/uniDataProdutoGTIN.h"
#include "business/entities/sales/uniDataVenda.h"
#include "business/entities/sales/uniDataVendaItemSub.h"
#include "business/payments/libBalanca.h"
#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "case/libCaseManager.h"
#include "core/libAjustes.h"
#include "core/libDB.h"
#include "core/libcalc.h"
#include "core/uniSegmentos.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "ui/libDialogs.h"

#include <QAction>
#include <QMenu>
#include <cmath>

namespace ordavo {

using platform::Currency;
using platform::traced;

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// "0.000000" with "." whatever the format settings.
QString Numero6(double valor)
{
    return QString::number(valor, 'f', 6);
}

// A field's text as it showed when editing started, as a number; 0 when it is not one.
double TextoNumero(const QString& texto)
{
    QString t = texto.trimmed();
    t.remove(platform::DefaultFormatSettings().ThousandSeparator);
    double v = 0;
    return platform::TryStrToFloat(t, v) ? v : 0.0;
}

QString TextoOuNull(const QString& texto)
{
    return texto.isEmpty() ? QStringLiteral("NULL") : DBQuotedStr(texto);
}

void MostraOpcao(TCaseField* f, bool mostra)
{
    if (!f) return;
    TCaseFieldOptions o = f->OPTIONS;
    if (mostra) {
        o.Include(TCaseFieldOption::cfoShowInGrid);
        o.Include(TCaseFieldOption::cfoShowInInput);
    } else {
        o.Exclude(TCaseFieldOption::cfoShowInGrid);
        o.Exclude(TCaseFieldOption::cfoShowInInput);
    }
    f->SetOptions(o);
}

struct TColunaPdv {
    const char* Campo;
    const char* Titulo;
    const char* Dica;
};
const TColunaPdv kColunasPdv[] = {
    {"PDVCOL1", "Produto", "Produto vendido, para exibição no PDV"},
    {"PDVCOL2", "Quantidade", "Quantidade vendida, para exibição no PDV"},
    {"PDVCOL3", "Valor", "Valor vendido, para exibição no PDV"},
};

} // namespace

TCaseVendaItem::TCaseVendaItem(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("vendaitem.xml");
    CaseGTIN = std::make_unique<TCaseProdutoGTIN>(manager);
    CaseProdutoLookup = std::make_unique<TCaseProduto>(manager);
    CaseFuncionarioLookup = std::make_unique<TCaseFuncionario>(manager);
    VendaItemSub = std::make_unique<TCaseVendaItemSub>(manager);
}

TCaseVendaItem::~TCaseVendaItem() = default;

TCaseVenda& TCaseVendaItem::Venda()
{
    if (auto* venda = dynamic_cast<TCaseVenda*>(Master)) return *venda;
    return CaseVenda();
}

void TCaseVendaItem::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
        TrataEvento(name, code, phase);
    };
    TCaseForm::Start();
    if (TCaseField* f = FieldByName(QStringLiteral("PRG_UUID"))) f->LookupCase = CaseGTIN.get();
    if (TCaseField* f = FieldByName(QStringLiteral("PRO_UUID"))) f->LookupCase = CaseProdutoLookup.get();
    if (TCaseField* f = FieldByName(QStringLiteral("FUN_UUID"))) f->LookupCase = CaseFuncionarioLookup.get();
    if (Ajustes().GetConfigValueBool(QStringLiteral("cfgVendaMedidas3Casas")))
        for (const char* c : {"VEI_ALTURA", "VEI_LARGURA"})
            if (TCaseField* f = FieldByName(QString::fromLatin1(c))) {
                f->DISPLAYFORMAT = QStringLiteral(",0.000");
                f->EDITFORMAT = QStringLiteral(",0.000");
            }
    platform::data::TDataSet* rows = DataObject() ? DataObject()->ReadDataset() : nullptr;
    for (const TColunaPdv& c : kColunasPdv) {
        const QString nome = QString::fromLatin1(c.Campo);
        if (rows && !rows->Active() && !rows->FindField(nome)) DBAddCalcFieldStr(rows, nome, 500);
        if (FieldByName(nome)) continue;
        TCaseField* f = AddField();
        f->FIELDNAME = nome;
        f->SetID(nome);
        f->DISPLAYNAME = QString::fromUtf8(c.Titulo);
        f->HINT = QString::fromUtf8(c.Dica);
        f->FIELDTYPE = TCaseFieldType::cftText;
        f->GROUP = QStringLiteral("Geral");
        f->TABLENAME.clear();
        TCaseFieldOptions options;
        options.Include(TCaseFieldOption::cfoRuntimeCalc);
        f->SetOptions(options);
    }
    DetailLink(QStringLiteral("ITEMSUB"), *VendaItemSub);
}

void TCaseVendaItem::TrataEvento(const QString& name, TCaseEventCode code, int phase)
{
    using C = TCaseEventCode;
    if (code == C::cevDatasetCalcFields) {
        CalcFields();
        return;
    }
    if (phase == cepBefore) {
        switch (code) {
        case C::cevView:
        case C::cevInput:
            MostraColunas();
            break;
        case C::cevDefaultValues:
            if (TCaseField* f = FieldByName(QStringLiteral("FUN_UUID")))
                f->DEFAULTVALUE = Venda().GetValueStr(QStringLiteral("FUN_UUID"));
            break;
        case C::cevSave:
            SaveChecks();
            break;
        case C::cevFieldButton:
            if (name == QLatin1String("VEI_QTDE")) {
                if (seg_atual() == TGestaoSegmento::gsPizzaria) {
                    if (QMenu* menu = MenuFracoes()) menu->popup(QCursor::pos());
                } else if (const double peso = LerPesoBalanca(true, true); peso > 0) {
                    SetValueFloat(QStringLiteral("VEI_QTDE"), peso);
                }
            } else if (name == QLatin1String("VEI_DESCONTO") || name == QLatin1String("VEI_ACRESCIMO")) {
                CalcDescAcre(*this, QStringLiteral("VEI_VALOR"), name);
            }
            break;
        case C::cevControlEnter:
            if (name == QLatin1String("VEI_VALOR")) CapturaPrecoProduto();
            if (name == QLatin1String("PRG_UUID"))
                if (TCaseField* f = FieldByName(QStringLiteral("PRG_UUID")))
                    f->LISTSQL = QStringLiteral("SELECT PRG_UUID, PRG_GTINCOM FROM PRODUTOGTIN WHERE PRO_UUID = ") +
                                 DBQuotedStr(GetValueStr(QStringLiteral("PRO_UUID")));
            break;
        case C::cevDatasetPost:
            Calculos();
            break;
        default:
            break;
        }
        return;
    }
    // These run inside the save's or the delete's transaction: a failure raises, so that the item
    // and the sale's totals are undone together.
    switch (code) {
    case C::cevDelete:
    case C::cevSave:
        if (Venda().DataObject() && Venda().DataObject()->Editing()) Venda().AjustaTotal(true);
        else Venda().GravaTotal(false);
        break;
    case C::cevControlExit:
        if (name == QLatin1String("VEI_QTDE") || name == QLatin1String("VEI_VALOR") ||
            name == QLatin1String("VEI_DESCONTO") || name == QLatin1String("VEI_ACRESCIMO"))
            Calculos();
        if (name == QLatin1String("PRO_UUID")) {
            CapturaPrecoProduto();
            CapturaGTINProduto();
        }
        if (name == QLatin1String("VEI_ALTURA") || name == QLatin1String("VEI_LARGURA") || name == QLatin1String("VEI_PECAS"))
            CalculaMedidaProduto();
        break;
    case C::cevDatasetDelete:
    case C::cevDatasetPost:
        Venda().GravaPromocao(false);
        break;
    default:
        break;
    }
}

void TCaseVendaItem::MostraColunas()
{
    MostraOpcao(FieldByName(QStringLiteral("VEI_CUSTO")), Ajustes().GetConfigValueBool(QStringLiteral("cfgVendaMostraCusto")));
    MostraOpcao(FieldByName(QStringLiteral("VEI_COMISSAO")),
                Ajustes().GetConfigValueBool(QStringLiteral("cfgVendaMostraComissao")));
}

void TCaseVendaItem::SaveChecks()
{
    TCaseVenda& venda = Venda();
    if (!Ajustes().DescontoPermitido(GetValueCurrency(QStringLiteral("VEI_VALOR")),
                                     GetValueCurrency(QStringLiteral("VEI_DESCONTOMINIMO")),
                                     GetValueCurrency(QStringLiteral("VEI_DESCONTO"))))
        platform::Abort();
    const QString produto = GetValueStr(QStringLiteral("PRO_UUID"));
    CaseProdutoLookup->AjustarEmbalagem(produto, FieldByName(QStringLiteral("VEI_QTDE")));
    const double qtde = GetValueFloat(QStringLiteral("VEI_QTDE"));
    if (qtde == 0) {
        DialogError(QStringLiteral("A quantidade não pode ser zero!"));
        platform::Abort();
    }
    Calculos();
    if (CompareValues({QStringLiteral("VEI_QTDE"), QStringLiteral("VEI_VALOR"), QStringLiteral("VEI_DESCONTO"),
                       QStringLiteral("VEI_ACRESCIMO")})) {
        const Currency total = venda.GetValueCurrency(QStringLiteral("VEN_TOTAL")) -
                               Currency(GetTotalItemOld()) + GetValueCurrency(QStringLiteral("VEI_TOTAL"));
        if (!venda.Pessoa->TemCredito(venda.GetValueStr(QStringLiteral("PES_UUID")), total))
            platform::Abort();
    }
    TCaseField* campo = FieldByName(QStringLiteral("VEI_QTDE"));
    double anterior = campo ? TextoNumero(campo->OldValue) : 0.0;
    if (!CaseProdutoLookup->AplicarNegocioAutorizado(venda.GetValueStr(QStringLiteral("VEN_STATUS")))) anterior = qtde;
    QString mensagem;
    if (!CaseProdutoLookup->NegocioAutorizado(produto, venda.GetValueStr(QStringLiteral("EMP_UUID")),
                                              QStringLiteral("opVenda"), qtde - anterior, mensagem)) {
        DialogError(QStringLiteral("Erro ao fechar venda!") + kCRLF + mensagem);
        platform::Abort();
    }
}

void TCaseVendaItem::Calculos()
{
    const platform::Currency unitario = GetValueCurrency(QStringLiteral("VEI_VALOR")) -
                                        GetValueCurrency(QStringLiteral("VEI_DESCONTO")) +
                                        GetValueCurrency(QStringLiteral("VEI_ACRESCIMO"));
    SetValueCurrency(QStringLiteral("VEI_UNITARIO"), unitario);
    // the quantity is a measure (weights of any precision): the product is taken to the column's
    // ten-thousandths from its shortest decimal text
    SetValueCurrency(QStringLiteral("VEI_TOTAL"),
                     platform::Currency(GetValueFloat(QStringLiteral("VEI_QTDE")) * unitario.toDouble()));
}

double TCaseVendaItem::GetTotalItemOld()
{
    TCaseField* f = FieldByName(QStringLiteral("VEI_TOTAL"));
    return f ? TextoNumero(f->OldValue) : 0.0;
}

void TCaseVendaItem::CapturaPrecoProduto()
{
    traced([&] {
        const QString produto = GetValueStr(QStringLiteral("PRO_UUID"));
        if (produto.isEmpty()) return;
        if (!FieldIsEmpty({QStringLiteral("VEI_VALOR")}) &&
            !Ajustes().GetConfigValueBool(QStringLiteral("cfgForcarCapturaValor")))
            return;
        SetValueInteger(QStringLiteral("VEI_TABELA"), Venda().GetValueInteger(QStringLiteral("VEN_TABELA")));
        CaseProdutoLookup->OpenDataset(QStringLiteral("WHERE PRO_UUID = ") + DBQuotedStr(produto));
        SetValueCurrency(QStringLiteral("VEI_VALOR"), CaseProdutoLookup->GetPrecoTabela(GetValueInteger(QStringLiteral("VEI_TABELA"))));
    });
}

void TCaseVendaItem::CapturaGTINProduto()
{
    traced([&] {
        const QString produto = GetValueStr(QStringLiteral("PRO_UUID"));
        if (produto.isEmpty()) return;
        const QString gtin = CaseGTIN->GetGTINForVenda(produto);
        if (!gtin.isEmpty()) SetValueStr(QStringLiteral("PRG_UUID"), gtin);
    });
}

void TCaseVendaItem::CalculaMedidaProduto()
{
    traced([&] {
        const QString produto = GetValueStr(QStringLiteral("PRO_UUID"));
        auto q = Manager->OpenQuery(QStringLiteral("SELECT PRO_REG_CALCULO FROM PRODUTO WHERE PRO_UUID = ") +
                                    DBQuotedStr(produto));
        const QString regra = q->IsEmpty() ? QString() : q->Fields()[0].AsString();
        if (regra == QLatin1String("itemNenhum")) return;
        double h = GetValueFloat(QStringLiteral("VEI_ALTURA"));
        double w = GetValueFloat(QStringLiteral("VEI_LARGURA"));
        const QString arredonda = Ajustes().GetConfigValue(QStringLiteral("cfgVendaArredondaMedida"));
        if (arredonda == QLatin1String("item005")) {
            h = ArredondaMedida5(h);
            w = ArredondaMedida5(w);
        } else if (arredonda == QLatin1String("item010")) {
            h = ArredondaMedida10(h);
            w = ArredondaMedida10(w);
        }
        const double pecas = GetValueFloat(QStringLiteral("VEI_PECAS"));
        if (regra == QLatin1String("itemArea")) SetValueFloat(QStringLiteral("VEI_QTDE"), pecas * w * h);
        else if (regra == QLatin1String("itemLinear")) SetValueFloat(QStringLiteral("VEI_QTDE"), pecas * (w + h) * 2);
    });
}

void TCaseVendaItem::CalcFields()
{
    platform::data::TDataSet* rows = DataObject() ? DataObject()->ReadDataset() : nullptr;
    if (!rows) return;
    auto texto = [rows](const char* nome) {
        platform::data::TField* f = rows->FindField(QString::fromLatin1(nome));
        return f ? f->AsString() : QString();
    };
    auto numero = [rows](const char* nome) {
        platform::data::TField* f = rows->FindField(QString::fromLatin1(nome));
        return f && !f->IsNull() ? f->AsFloat() : 0.0;
    };
    auto dinheiro = [](double v) { return platform::FormatFloat(QStringLiteral(",0.00"), v); };
    auto set = [rows](const char* nome, const QString& v) {
        if (platform::data::TField* f = rows->FindField(QString::fromLatin1(nome))) f->SetAsString(v);
    };
    QString col1 = texto("PRO_DESCRICAO") + QStringLiteral(" (") + texto("PRO_CODBARRAS") + u')';
    if (numero("VEI_IMPRESSOCOZINHA") == 1) col1 += QStringLiteral(" (IMPRESSO NA COZINHA)");
    QString col2 = platform::FloatToStr(numero("VEI_QTDE")) + u' ' + texto("PRO_UNIDADE") + QStringLiteral(" x ") +
                   dinheiro(numero("VEI_VALOR"));
    if (numero("VEI_DESCONTO") != 0) col2 += QStringLiteral(" (-") + dinheiro(numero("VEI_DESCONTO")) + u')';
    if (numero("VEI_ACRESCIMO") != 0) col2 += QStringLiteral(" (+") + dinheiro(numero("VEI_ACRESCIMO")) + u')';
    set("PDVCOL1", col1);
    set("PDVCOL2", col2);
    set("PDVCOL3", dinheiro(numero("VEI_TOTAL")));
}

QString TCaseVendaItem::GetDescricaoProduto()
{
    return traced(QString(), [&] {
        QString medida;
        if (GetValueFloat(QStringLiteral("VEI_ALTURA")) > 0 || GetValueFloat(QStringLiteral("VEI_LARGURA")) > 0)
            medida = GetValueDisplay(QStringLiteral("VEI_ALTURA")) + u'x' + GetValueDisplay(QStringLiteral("VEI_LARGURA"));
        if (GetValueFloat(QStringLiteral("VEI_PECAS")) > 1)
            medida = GetValueDisplay(QStringLiteral("VEI_PECAS")) + u'x' + medida;
        // the product's description is a column of the view, not a field of the case
        platform::data::TField* f = DataObject()->ReadDataset()->FindField(QStringLiteral("PRO_DESCRICAO"));
        QString descricao = f ? f->AsString() : QString();
        if (!medida.trimmed().isEmpty()) descricao += u' ' + medida;
        return descricao;
    });
}

QMenu* TCaseVendaItem::MenuFracoes()
{
    if (FMenu) return FMenu.get();
    FMenu = std::make_unique<QMenu>();
    const std::pair<const char*, const char*> entradas[] = {{"it1_2", "1/2 PIZZA"}, {"it1_3", "1/3 PIZZA"},
                                                            {"it1_4", "1/4 PIZZA"}, {"it1_6", "1/6 PIZZA"},
                                                            {"it2_3", "2/3 PIZZA"}, {"it3_4", "3/4 PIZZA"},
                                                            {"it5_6", "5/6 PIZZA"}, {"itpeso", "LER PESO"}};
    int tag = 0;
    for (const auto& [nome, texto] : entradas) {
        QAction* a = FMenu->addAction(QString::fromLatin1(texto));
        a->setObjectName(QString::fromLatin1(nome));
        const int t = ++tag;
        QObject::connect(a, &QAction::triggered, [this, t] { QtdeClick(t); });
    }
    return FMenu.get();
}

void TCaseVendaItem::QtdeClick(int tag)
{
    traced([&] {
        double qtde = 0;
        switch (tag) {
        case 1: qtde = 0.5; break;
        case 2: qtde = 1.0 / 3.0; break;
        case 3: qtde = 0.25; break;
        case 4: qtde = 1.0 / 6.0; break;
        case 5: qtde = 2.0 / 3.0; break;
        case 6: qtde = 0.75; break;
        case 7: qtde = 5.0 / 6.0; break;
        case 8: qtde = LerPesoBalanca(true, true); break;
        default: return;
        }
        if (qtde > 0) SetValueFloat(QStringLiteral("VEI_QTDE"), qtde);
    });
}

bool TCaseVendaItem::AdicionaProduto(const QString& produto, const QString& gtin, const QString& agrupa,
                                     const QString& obs, double qtde, Currency valor, Currency desconto,
                                     Currency acrescimo, const QString& chave)
{
    return traced(false, [&] {
        Start();
        TCaseVenda& venda = Venda();
        const double quantidade = CaseProduto().AjustarEmbalagem(produto, qtde);
        QString mensagem;
        if (!CaseProdutoLookup->NegocioAutorizado(produto, venda.GetValueStr(QStringLiteral("EMP_UUID")),
                                                  QStringLiteral("opVenda"), quantidade, mensagem)) {
            DialogError(QStringLiteral("Erro ao adicionar produto!") + kCRLF + mensagem);
            return false;
        }
        const Currency unitario = valor - desconto + acrescimo;
        const QString funcionario = Ajustes().GetConfigValue(QStringLiteral("cfgPDVComissao")) == QLatin1String("itemVenda")
                                        ? venda.GetValueStr(QStringLiteral("FUN_UUID"))
                                        : VendaServices().LoggedEmployeeKey();
        QStringList colunas{QStringLiteral("VEN_UUID"),  QStringLiteral("FUN_UUID"),     QStringLiteral("PRO_UUID"),
                            QStringLiteral("VEI_AGRUPA"), QStringLiteral("VEI_OBS"),     QStringLiteral("PRG_UUID"),
                            QStringLiteral("VEI_QTDE"),   QStringLiteral("VEI_VALOR"),   QStringLiteral("VEI_DESCONTO"),
                            QStringLiteral("VEI_ACRESCIMO"), QStringLiteral("VEI_TABELA"),
                            QStringLiteral("VEI_UNITARIO"), QStringLiteral("VEI_TOTAL")};
        QStringList valores{DBQuotedStr(venda.GetValueStr(QStringLiteral("VEN_UUID"))), DBQuotedStr(funcionario),
                            DBQuotedStr(produto), TextoOuNull(agrupa), TextoOuNull(obs), TextoOuNull(gtin),
                            Numero6(quantidade), Numero6(valor.toDouble()), Numero6(desconto.toDouble()),
                            Numero6(acrescimo.toDouble()), QString::number(CaseProduto().TabelaPadrao),
                            // the row carries its unit and total values as the edit screen computes them
                            Numero6(unitario.toDouble()), Numero6(quantidade * unitario.toDouble())};
        if (!chave.isEmpty()) {
            colunas.prepend(QStringLiteral("VEI_UUID"));
            valores.prepend(DBQuotedStr(chave));
        }
        // the row, the promotions and the sale's totals are kept together or not at all
        venda.Acao([&] {
            Manager->ExecuteSQL(QStringLiteral("INSERT INTO VENDAITEM (") + colunas.join(QStringLiteral(", ")) +
                                QStringLiteral(") VALUES (") + valores.join(QStringLiteral(", ")) + u')');
            venda.GravaPromocao(false);
            venda.GravaTotal(false);
        });
        return true;
    });
}

void TCaseVendaItem::SomaQtdeProduto(double passo)
{
    traced([&] {
        if (!DataObject() || !DataObject()->Active() || GetKeyValue().isEmpty()) return;
        TCaseVenda& venda = Venda();
        const QString produto = GetValueStr(QStringLiteral("PRO_UUID"));
        const double atual = GetValueFloat(QStringLiteral("VEI_QTDE"));
        const double q = CaseProduto().AjustarEmbalagem(produto, atual + passo);
        if (q < 0.001) return;
        // the rule sees what the package rounding really adds, not the step asked for
        QString mensagem;
        if (!CaseProdutoLookup->NegocioAutorizado(produto, venda.GetValueStr(QStringLiteral("EMP_UUID")),
                                                  QStringLiteral("opVenda"), q - atual, mensagem)) {
            DialogError(QStringLiteral("Erro ao alterar produto!") + kCRLF + mensagem);
            return;
        }
        DataObject()->Edit();
        const Currency total = venda.GetValueCurrency(QStringLiteral("VEN_TOTAL")) -
                               GetValueCurrency(QStringLiteral("VEI_TOTAL")) +
                               GetValueCurrency(QStringLiteral("VEI_UNITARIO")) * Currency(q);
        SetValueFloat(QStringLiteral("VEI_QTDE"), q);
        if (!venda.Pessoa->TemCredito(venda.GetValueStr(QStringLiteral("PES_UUID")), total)) {
            DataObject()->Cancel();
            return;
        }
        venda.Acao([&] {
            DataObject()->Post();
            venda.DataObject()->Edit();
            venda.AjustaTotal(true);
            venda.DataObject()->Post();
        });
    });
}

TCaseVendaItem& CaseVendaItem()
{
    static TCaseVendaItem instance;
    return instance;
}

} // namespace ordavo
