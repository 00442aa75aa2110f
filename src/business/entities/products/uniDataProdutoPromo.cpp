#include "business/entities/products/uniDataProdutoPromo.h"

#include "business/entities/products/uniDataProduto.h"
#include "business/entities/uniDataEmpresa.h"
#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "case/libCaseItems.h"
#include "case/libCaseManager.h"
#include "core/libDB.h"
#include "ui/libDialogs.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"

namespace ordavo {

namespace {

struct TColuna {
    const char* Nome;
    const char* Titulo;
    const char* Dica;
};
const TColuna kColunas[] = {
    {"TOTAL_VENDIDO", "Valor Total Vendido",
     "É o valor na tabela 1 do produto vendido multiplicado pela quantidade vendida"},
    {"TOTAL_DESCONTADO", "Valor Total Descontado",
     "É o valor na tabela 1 do produto descontado multiplicado pela quantidade descontada"},
    {"UNITARIO_CALCULADO", "Valor Unitário Calculado",
     "É o valor unitário com desconto calculado, do produto descontado, baseado no valor da tabela 1 (caso seja "
     "desconto em percentual)"},
    {"TOTAL_CALCULADO", "Valor Total Calculado",
     "É o valor total com desconto calculado, do produto descontado, baseado no valor da tabela 1 (caso seja desconto "
     "em percentual) multiplicado pela quantidade descontada"},
};

} // namespace

std::function<void(TCaseForm& caso)> TCaseProdutoPromo::Etiquetas = [](TCaseForm&) { DialogModuloIndisponivel(); };

TCaseProdutoPromo::TCaseProdutoPromo(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("produtopromo.xml");
    CaseEmpresaLookup = std::make_unique<TCaseEmpresa>(manager);
    CaseProdutoVenda = std::make_unique<TCaseProduto>(manager);
    CaseProdutoDesco = std::make_unique<TCaseProduto>(manager);
}

TCaseProdutoPromo::~TCaseProdutoPromo() = default;

void TCaseProdutoPromo::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
        if (phase != cepBefore) {
            if (code == TCaseEventCode::cevDatasetCalcFields) CalcFields();
            return;
        }
        if (code == TCaseEventCode::cevReport && name == QLatin1String("RELETIQ")) Etiquetas(*this);
        if (code == TCaseEventCode::cevDatasetCalcFields) CalcFields();
    };
    TCaseForm::Start();
    if (TCaseField* f = FieldByName(QStringLiteral("EMP_UUID"))) f->LookupCase = CaseEmpresaLookup.get();
    if (TCaseField* f = FieldByName(QStringLiteral("PRO_UUID_VENDA"))) f->LookupCase = CaseProdutoVenda.get();
    if (TCaseField* f = FieldByName(QStringLiteral("PRO_UUID_DESCO"))) f->LookupCase = CaseProdutoDesco.get();
    platform::data::TDataSet* rows = DataObject() ? DataObject()->ReadDataset() : nullptr;
    for (const TColuna& c : kColunas) {
        const QString nome = QString::fromLatin1(c.Nome);
        if (rows && !rows->Active() && !rows->FindField(nome)) {
            DBAddCalcFieldFloat(rows, nome);
            DBSetFieldCurrency(rows->FindField(nome), true);
        }
        if (FieldByName(nome)) continue;
        TCaseField* f = AddField();
        f->FIELDNAME = nome;
        f->SetID(nome);
        f->DISPLAYNAME = QString::fromUtf8(c.Titulo);
        f->HINT = QString::fromUtf8(c.Dica);
        f->FIELDTYPE = TCaseFieldType::cftNumeric;
        f->GROUP = QStringLiteral("Geral");
        f->TABLENAME.clear();
        TCaseFieldOptions options;
        options.Include(TCaseFieldOption::cfoCurrency);
        options.Include(TCaseFieldOption::cfoRuntimeCalc);
        options.Include(TCaseFieldOption::cfoShowInGrid);
        f->SetOptions(options);
    }
}

void TCaseProdutoPromo::CalcFields()
{
    platform::data::TDataSet* rows = DataObject() ? DataObject()->ReadDataset() : nullptr;
    if (!rows) return;
    using platform::Currency;
    auto value = [rows](const char* name) {
        platform::data::TField* f = rows->FindField(QString::fromLatin1(name));
        return f && !f->IsNull() ? f->AsCurrency() : Currency();
    };
    auto set = [rows](const char* name, Currency v) {
        if (platform::data::TField* f = rows->FindField(QString::fromLatin1(name))) f->SetAsCurrency(v);
    };
    set("TOTAL_VENDIDO", value("PRM_QTDE_VENDA") * value("UNITARIO_VENDIDO"));
    set("TOTAL_DESCONTADO", value("PRM_QTDE_DESCO") * value("UNITARIO_DESCONTADO"));
    platform::data::TField* tipoField = rows->FindField(QStringLiteral("PRM_TIPO"));
    const QString tipo = tipoField ? tipoField->AsString() : QString();
    Currency unitario;
    if (tipo == QLatin1String("itemPercentual")) {
        const Currency preco = value("UNITARIO_DESCONTADO");
        unitario = preco - preco * value("PRM_DESCONTO") / 100;
        set("UNITARIO_CALCULADO", unitario);
    } else if (tipo == QLatin1String("itemValor")) {
        unitario = value("UNITARIO_DESCONTADO") - value("PRM_DESCONTO");
        set("UNITARIO_CALCULADO", unitario);
    }
    set("TOTAL_CALCULADO", value("PRM_QTDE_DESCO") * unitario);
}

platform::Currency TCaseProdutoPromo::GetPrecoPromo(const QString& produto, platform::Currency preco)
{
    platform::Currency result = preco;
    platform::traced([&] {
        Start();
        const QString chave = DBQuotedStr(produto);
        auto query = Manager->OpenQuery(QStringLiteral("SELECT FIRST 1 PRM_TIPO, PRM_DESCONTO") +
                                        QStringLiteral(" FROM PRODUTOPROMO") + QStringLiteral(" WHERE PRO_UUID_VENDA = ") +
                                        chave + QStringLiteral(" AND PRO_UUID_DESCO = ") + chave +
                                        QStringLiteral(" AND PRM_VALIDADE >= CURRENT_DATE") +
                                        QStringLiteral(" ORDER BY PRM_VALIDADE, PRM_UUID"));
        if (!query || query->IsEmpty()) return;
        const QString tipo = query->FieldByName(QStringLiteral("PRM_TIPO")).AsString();
        const platform::Currency d = query->FieldByName(QStringLiteral("PRM_DESCONTO")).AsCurrency();
        if (tipo == QLatin1String("itemPercentual")) result = preco - preco * d / 100;
        else if (tipo == QLatin1String("itemValor")) result = preco - d;
        else if (tipo == QLatin1String("itemValorVenda")) result = d;
    });
    return result;
}

TCaseProdutoPromo& CaseProdutoPromo()
{
    static TCaseProdutoPromo instance;
    return instance;
}

} // namespace ordavo
