// Recipes, kits, production entries and the production queries (see uniDataProdutoProducao.h).
#include "business/entities/products/uniDataProdutoProducao.h"

#include "business/entities/people/uniDataPessoa.h"
#include "business/entities/products/uniDataProduto.h"
#include "business/entities/uniDataEmpresa.h"
#include "business/reports/libReport.h"
#include "business/reports/libReportCupom.h"
#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "case/libCaseItems.h"
#include "case/libCaseManager.h"
#include "core/libAjustes.h"
#include "core/libDB.h"
#include "core/libDBQuery.h"
#include "core/libcalc.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "ui/libDialogs.h"

namespace ordavo {

using platform::traced;

namespace {

void SetLookup(TCaseForm& c, const char* campo, TCaseForm* lookup)
{
    if (TCaseField* f = c.FieldByName(QString::fromLatin1(campo))) f->LookupCase = lookup;
}

TOvDataObject* Objeto(TCaseForm& c)
{
    auto* o = dynamic_cast<TCaseOvDataObject*>(c.DataObject());
    return o ? &o->Object : nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Recipe lines

TCaseProdutoMateriaPrima::TCaseProdutoMateriaPrima(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("produtomateriaprima.xml");
    CaseProdutoLookup = std::make_unique<TCaseProduto>(manager);
}

TCaseProdutoMateriaPrima::~TCaseProdutoMateriaPrima() = default;

void TCaseProdutoMateriaPrima::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
        TrataEventoReceita(code, phase);
    };
    TCaseForm::Start();
    SetLookup(*this, "PRO_UUID_MATERIAL", CaseProdutoLookup.get());
}

bool TCaseProdutoMateriaPrima::ProdutoEstaNaReceita(const QString& fabricado, const QString& material)
{
    return traced(false, [&] {
        auto q = Manager->OpenQuery(QStringLiteral("SELECT PRO_UUID_FABRICADO, PRO_UUID_MATERIAL") +
                                    QStringLiteral(" FROM PRODUTOMATERIAPRIMA") +
                                    QStringLiteral(" WHERE PRO_UUID_FABRICADO = ") + DBQuotedStr(fabricado) +
                                    QStringLiteral(" AND PRO_UUID_MATERIAL = ") + DBQuotedStr(material));
        return q && !q->IsEmpty() && q->Fields()[0].AsString() == fabricado && q->Fields()[1].AsString() == material;
    });
}

void TCaseProdutoMateriaPrima::RecusaMesmoProduto()
{
    if (GetValueStr(QStringLiteral("PRO_UUID_FABRICADO")) != GetValueStr(QStringLiteral("PRO_UUID_MATERIAL"))) return;
    DialogError(QStringLiteral("O produto selecionado é o mesmo que está sendo fabricado, selecione outro produto!"));
    platform::Abort();
}

void TCaseProdutoMateriaPrima::TrataEventoReceita(TCaseEventCode code, int phase)
{
    using C = TCaseEventCode;
    if (code == C::cevSave && phase == cepBefore) {
        RecusaMesmoProduto();
        TCaseField* material = FieldByName(QStringLiteral("PRO_UUID_MATERIAL"));
        if (material && material->GetValueEdited() &&
            ProdutoEstaNaReceita(GetValueStr(QStringLiteral("PRO_UUID_FABRICADO")),
                                 GetValueStr(QStringLiteral("PRO_UUID_MATERIAL")))) {
            DialogError(QStringLiteral("O produto selecionado já estava na receita, não é possível adicionar duas vezes "
                                       "o mesmo item na receita!"));
            platform::Abort();
        }
    } else if (code == C::cevDatasetEdit && phase == cepAfter) {
        // the material is part of the line's key: a line whose material changes must still save
        if (TOvDataObject* o = Objeto(*this)) o->ProtectKey = false;
    } else if (code == C::cevDatasetPost && phase == cepAfter) {
        if (TOvDataObject* o = Objeto(*this)) o->ProtectKey = true;
    } else if (code == C::cevDatasetPost && phase == cepBefore) {
        RecusaMesmoProduto();
        QString unidade = GetValueStr(QStringLiteral("PRO_UNIDADE")).trimmed();
        if (unidade.isEmpty())
            unidade = DBGetValueString(Manager->DBManager(),
                                       QStringLiteral("SELECT PRO_UNIDADE FROM PRODUTO WHERE PRO_UUID = ") +
                                           DBQuotedStr(GetValueStr(QStringLiteral("PRO_UUID_MATERIAL"))));
        SetValueStr(QStringLiteral("PRM_QTDETXT"),
                    MedidaMultiplica(GetValueStr(QStringLiteral("PRM_QTDE")) + u' ' + unidade, false, 1));
    }
}

// ---------------------------------------------------------------------------------------------
// Kits and production entries

TCaseProdutoKit::TCaseProdutoKit(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("produtokit.xml");
    CaseEmpresaLookup = std::make_unique<TCaseEmpresa>(manager);
    CaseProdutoLookup = std::make_unique<TCaseProduto>(manager);
}

TCaseProdutoKit::~TCaseProdutoKit() = default;

void TCaseProdutoKit::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
    };
    TCaseForm::Start();
    SetLookup(*this, "EMP_UUID", CaseEmpresaLookup.get());
    SetLookup(*this, "PRO_UUID", CaseProdutoLookup.get());
}

TCaseProdutoProduzido::TCaseProdutoProduzido(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("produtoproduzido.xml");
    CaseEmpresaLookup = std::make_unique<TCaseEmpresa>(manager);
    CaseProdutoLookup = std::make_unique<TCaseProduto>(manager);
}

TCaseProdutoProduzido::~TCaseProdutoProduzido() = default;

void TCaseProdutoProduzido::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
        // every new entry starts with the configured cascade choice
        if (code == TCaseEventCode::cevInsert && phase == cepBefore)
            if (TCaseField* f = FieldByName(QStringLiteral("PRP_BAIXACASCATA")))
                f->DEFAULTVALUE = Ajustes().GetConfigValue(QStringLiteral("cfgProdutoBaixaCascata"));
    };
    TCaseForm::Start();
    SetLookup(*this, "EMP_UUID", CaseEmpresaLookup.get());
    SetLookup(*this, "PRO_UUID", CaseProdutoLookup.get());
}

// ---------------------------------------------------------------------------------------------
// Production per day

namespace {

struct TColunaCalc {
    const char* Nome;
    const char* Titulo;
    const char* Dica;
    bool Grade;
};
const TColunaCalc kColunasProduzDia[] = {
    {"UNIDADES", "Unidades", "Quantidade e peso unitário do produto", true},
    {"PROD_ENTREGA", "Produção/Entrega", "Produção e entrega do produto", false},
    {"COD_PRODUTO", "Código/Produto", "Código e descrição do produto", false},
};

} // namespace

TCaseConsultaProdutoProduzDia::TCaseConsultaProdutoProduzDia(TCaseManager* manager, bool porCliente)
    : FManager(manager), FPorCliente(porCliente)
{
    DefinitionFile = porCliente ? QStringLiteral("consultaprodutoproduzdiapessoa.xml")
                                : QStringLiteral("consultaprodutoproduzdia.xml");
}

void TCaseConsultaProdutoProduzDia::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
        if (code == TCaseEventCode::cevDatasetCalcFields) CalcFields();
        if (code == TCaseEventCode::cevReport && phase == cepBefore && name == QLatin1String("RELSETOR"))
            RelatorioProduzSetor();
    };
    TCaseForm::Start();
    platform::data::TDataSet* rows = DataObject() ? DataObject()->ReadDataset() : nullptr;
    for (const TColunaCalc& c : kColunasProduzDia) {
        const QString nome = QString::fromLatin1(c.Nome);
        if (!FPorCliente && nome != QLatin1String("UNIDADES")) continue;
        if (rows && !rows->Active() && !rows->FindField(nome)) DBAddCalcFieldStr(rows, nome, 500);
        if (FieldByName(nome)) continue;
        TCaseField* f = AddField();
        f->FIELDNAME = nome;
        f->SetID(nome);
        f->DISPLAYNAME = QString::fromUtf8(c.Titulo);
        f->HINT = QString::fromUtf8(c.Dica);
        f->FIELDTYPE = FPorCliente ? TCaseFieldType::cftText : TCaseFieldType::cftNumeric;
        f->GROUP = QStringLiteral("Geral");
        f->TABLENAME.clear();
        TCaseFieldOptions options;
        options.Include(TCaseFieldOption::cfoRuntimeCalc);
        if (c.Grade) options.Include(TCaseFieldOption::cfoShowInGridDefault);
        f->SetOptions(options);
    }
}

QString TCaseConsultaProdutoProduzDia::Unidades(double quantidade, const QString& unidade, double qtdeEtiqueta,
                                               const QString& unidadeEtiqueta)
{
    const QString u = unidade.isEmpty() ? QStringLiteral("UN") : unidade;
    const QString ue = unidadeEtiqueta.isEmpty() ? QStringLiteral("UN") : unidadeEtiqueta;
    const double e = qtdeEtiqueta == 0 ? 1 : qtdeEtiqueta;
    const double r = quantidade / e;
    QString texto = platform::FloatToStr(quantidade) + u' ' + u;
    if (r != quantidade)
        texto += QStringLiteral(" (") + platform::FloatToStr(Arredonda(1, r)) + u' ' + ue + u')';
    return texto;
}

void TCaseConsultaProdutoProduzDia::CalcFields()
{
    platform::data::TDataSet* rows = DataObject() ? DataObject()->ReadDataset() : nullptr;
    if (!rows) return;
    auto texto = [rows](const char* nome, bool display = false) {
        platform::data::TField* f = rows->FindField(QString::fromLatin1(nome));
        return f ? (display ? f->DisplayText() : f->AsString()) : QString();
    };
    auto numero = [rows](const char* nome) {
        platform::data::TField* f = rows->FindField(QString::fromLatin1(nome));
        return f && !f->IsNull() ? f->AsFloat() : 0.0;
    };
    auto grava = [rows](const char* nome, const QString& valor) {
        if (platform::data::TField* f = rows->FindField(QString::fromLatin1(nome))) f->SetAsString(valor);
    };
    grava("UNIDADES", Unidades(numero("QUANTIDADE"), texto("UNIDADE"), numero("QTDEETIQ"), texto("UNIDADEETIQ")));
    if (!FPorCliente) return;
    grava("PROD_ENTREGA", QStringLiteral("FAB.: ") + texto("DATA_FABRICA", true) + QStringLiteral("\r\n") +
                              QStringLiteral("ENT.: ") + texto("DATA_ENTREGA", true) + QStringLiteral(" - ") +
                              texto("HORA_ENTREGA", true));
    grava("COD_PRODUTO", QStringLiteral("CÓD.: ") + texto("CODIGO") + QStringLiteral("\r\n") + QStringLiteral("DES.: ") +
                             texto("PRODUTO"));
}

void TCaseConsultaProdutoProduzDia::RelatorioProduzSetor()
{
    traced([&] {
        TOvReportPageType formato = ReportDefaultPageType;
        if (!DialogPrintReport(QString(), {TOvReportPageType::rptInteira, TOvReportPageType::rptPaisagem}, formato, false))
            return;
        using K = TOvReportControlType;
        using platform::report::TReportBandKind;
        TOvReport r;
        r.PageType = formato;
        r.Title = FPorCliente ? QStringLiteral("Produção por Setor e Cliente") : QStringLiteral("Produção por Setor");
        r.SubTitle = ActiveSearch;
        r.DataSource = DataObject()->ReadSource();
        if (!r.CreateReport()) return;
        r.CreateHeader();
        const QStringList titulos = FPorCliente ? QStringList{QStringLiteral("FABRICAÇÃO / ENTREGA"), QStringLiteral("PRODUTO"),
                                                              QStringLiteral("CLIENTE"), QStringLiteral("QTDE.")}
                                                : QStringList{QStringLiteral("DATA"), QStringLiteral("PRODUTO"),
                                                              QStringLiteral("QTDE.")};
        const QStringList campos = FPorCliente ? QStringList{QStringLiteral("PROD_ENTREGA"), QStringLiteral("COD_PRODUTO"),
                                                             QStringLiteral("CLIENTE"), QStringLiteral("UNIDADES")}
                                               : QStringList{QStringLiteral("DATA_FABRICA"), QStringLiteral("PRODUTO"),
                                                             QStringLiteral("UNIDADES")};
        const QList<double> larguras = FPorCliente ? QList<double>{28, 27, 27, 18} : QList<double>{15, 55, 30};
        QList<int> alinhamentos(titulos.size(), raLeft);
        alinhamentos.last() = raRight;
        r.CreateBand(TReportBandKind::btColumnHeader, false, 0);
        r.SetFont(kFontBold);
        r.CreateLineControls(titulos, alinhamentos, larguras, 1, QList<K>(titulos.size(), K::rctTextBold));
        r.CreateControl(QString(), raLeft, 20, 0, 100, K::rctLine);
        r.SetFont(kFont11 | kFontBold);
        r.CreateControl(QStringLiteral("SETOR: "), raLeft, 40, 0, 10, K::rctTextBold);
        r.CreateControl(QStringLiteral("SETOR"), raLeft, 40, 11, 80, K::rctField);
        r.StartGroup(QStringLiteral("SETOR"), true);
        r.CreateBand(TReportBandKind::btDetail, false, 0);
        r.SetFont(0);
        r.CreateLineControls(campos, alinhamentos, larguras, 1, QList<K>(campos.size(), K::rctField));
        r.CreateBand(TReportBandKind::btSummary, false, 0);
        r.EndGroup();
        r.PreviewReport(QString(), QString());
        r.FreeReport();
    });
}

// ---------------------------------------------------------------------------------------------
// Scheduled production

TCaseConsultaProdutoProdProgramada::TCaseConsultaProdutoProdProgramada(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("consultaprodutoprodprogramada.xml");
    CaseEmpresaLookup = std::make_unique<TCaseEmpresa>(manager);
    CasePessoaLookup = std::make_unique<TCasePessoa>(manager);
    CaseProdutoLookup = std::make_unique<TCaseProduto>(manager);
}

TCaseConsultaProdutoProdProgramada::~TCaseConsultaProdutoProdProgramada() = default;

void TCaseConsultaProdutoProdProgramada::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
        if (code == TCaseEventCode::cevAction && phase == cepBefore && name == QLatin1String("AGERAR")) Gerar();
    };
    TCaseForm::Start();
    SetLookup(*this, "EMP_UUID", CaseEmpresaLookup.get());
    SetLookup(*this, "PES_UUID", CasePessoaLookup.get());
    SetLookup(*this, "PRO_UUID", CaseProdutoLookup.get());
}

void TCaseConsultaProdutoProdProgramada::Gerar()
{
    traced([&] {
        const QString titulo = QStringLiteral("Gerar Vendas e Produção");
        QString dia;
        if (!DialogInputComboLookup(titulo, QStringLiteral("Selecione o dia de entrega:"), QStringLiteral("1"),
                                    QStringLiteral("DOMINGO;SEGUNDA;TERÇA;QUARTA;QUINTA;SEXTA;SÁBADO"),
                                    QStringLiteral("1;2;3;4;5;6;7"), dia) ||
            dia.isEmpty()) {
            DialogInfo(QStringLiteral("Operação cancelada!"));
            return;
        }
        bool ok = false;
        const int semana = dia.toInt(&ok);
        if (!ok || semana < 1 || semana > 7) return;
        QDateTime data;
        if (!DialogInputDate(titulo, QStringLiteral("Data de entrega:"), data, QDateTime()) || !data.isValid()) {
            DialogInfo(QStringLiteral("Operação cancelada!"));
            return;
        }
        QString texto = QStringLiteral("Deseja gerar as vendas e a produção?\r\n"
                                       "Antes de prosseguir fique atento a estas informações:\r\n"
                                       "1. As vendas serão geradas com forma de entrega DELIVERY e "
                                       "pagamento no CRÉDITO DA LOJA;\r\n"
                                       "2. Os clientes envolvidos precisam ter limite de crédito "
                                       "para a operação, uma vez que a forma usada é o crédito da loja (fiado);\r\n"
                                       "3. Será gerada uma venda para cada combinação de cliente x hora de entrega x dia "
                                       "de produção.");
        // Qt counts Monday as 1; the weekdays here start on Sunday
        const int semanaData = data.date().dayOfWeek() % 7 + 1;
        bool sim;
        if (semanaData != semana) {
            texto += QStringLiteral("\r\nAVISO! A data de entrega selecionada (") + platform::DateToStr(data.date()) +
                     QStringLiteral(") não corresponde ao dia da semana selecionado.");
            sim = DialogQuestionWarn(texto);
        } else {
            sim = DialogQuestion(texto);
        }
        if (!sim) return;
        auto q = Manager->OpenQuery(QStringLiteral("SELECT * FROM SP_PRODUTOPRODPROGRAMADA_GERA(") + QString::number(semana) +
                                    QStringLiteral(", ") + DBQuotedStr(data.date().toString(QStringLiteral("MM/dd/yyyy"))) +
                                    QStringLiteral(")"));
        if (!q || q->IsEmpty()) return;
        const QString resultado = q->FieldByName(QStringLiteral("VRESULTADO")).AsString();
        if (q->FieldByName(QStringLiteral("VSUCESSO")).AsInteger() == 1) DialogInfo(resultado);
        else DialogError(resultado);
    });
}

// ---------------------------------------------------------------------------------------------

TCaseConsultaProdutoSimples::TCaseConsultaProdutoSimples(const QString& definicao, TCaseManager* manager)
    : FManager(manager)
{
    DefinitionFile = definicao;
}

void TCaseConsultaProdutoSimples::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
    };
    TCaseForm::Start();
}

#define ORDAVO_CASO_GLOBAL(Tipo, Nome, ...)          \
    Tipo& Nome()                                     \
    {                                                \
        static Tipo instance{__VA_ARGS__};           \
        instance.ModuleInstance = 1;                 \
        return instance;                             \
    }

ORDAVO_CASO_GLOBAL(TCaseProdutoMateriaPrima, CaseProdutoMateriaPrima)
ORDAVO_CASO_GLOBAL(TCaseProdutoKit, CaseProdutoKit)
ORDAVO_CASO_GLOBAL(TCaseProdutoProduzido, CaseProdutoProduzido)
ORDAVO_CASO_GLOBAL(TCaseConsultaProdutoProduzDia, CaseConsultaProdutoProduzDia)
ORDAVO_CASO_GLOBAL(TCaseConsultaProdutoProduzDiaPessoa, CaseConsultaProdutoProduzDiaPessoa)
ORDAVO_CASO_GLOBAL(TCaseConsultaProdutoProdProgramada, CaseConsultaProdutoProdProgramada)
ORDAVO_CASO_GLOBAL(TCaseConsultaProdutoSimples, CaseConsultaProdutoProduzido, QStringLiteral("consultaprodutoproduzido.xml"),
                   nullptr)
ORDAVO_CASO_GLOBAL(TCaseConsultaProdutoSimples, CaseConsultaProdutoConsumo, QStringLiteral("consultaprodutoconsumo.xml"),
                   nullptr)

#undef ORDAVO_CASO_GLOBAL

} // namespace ordavo
