#include "business/entities/products/uniDataProduto.h"

#include "business/entities/fiscal/uniDataIbpt.h"
#include "business/entities/products/uniDataProdutoEmpresa.h"
#include "business/entities/products/uniDataProdutoGTIN.h"
#include "business/entities/products/uniDataProdutoCompra.h"
#include "business/entities/products/uniDataProdutoProducao.h"
#include "business/entities/products/uniDataProdutoToqueCateg.h"
#include "business/entities/uniDataEmpresa.h"
#include "business/payments/libBalanca.h"
#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "case/libCaseItems.h"
#include "case/libCaseManager.h"
#include "core/libAjustes.h"
#include "core/libDB.h"
#include "core/libEnum.h"
#include "core/libfiles.h"
#include "core/libinifile.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "ui/libDialogs.h"

#include <QRegularExpression>

#include <cmath>

namespace ordavo {

using platform::Currency;
using platform::traced;

namespace {

const QString kCRLF = QStringLiteral("\r\n");

TProdutoServices Defaults();

TProdutoServices& Services()
{
    static TProdutoServices services = Defaults();
    return services;
}

// The fiscal enumerations of the combo fields, by their type names in the caption tables.
struct TEnumCombo {
    const char* Campo;
    const TOvEnumInfo& (*Info)();
};

#define ORDAVO_ENUM(fn, type, ids)                                                                                      \
    const TOvEnumInfo& fn()                                                                                            \
    {                                                                                                                  \
        static const TOvEnumInfo info(type, ids);                                                                      \
        return info;                                                                                                   \
    }
ORDAVO_ENUM(InfoCSTIcms, "DODaDFe.Conversao.TCSTIcms",
            "cstVazio, cst00, cst10, cst20, cst30, cst40, cst41, cst45, cst50, cst51, cst60, cst70, cst80, cst81, "
            "cst90, cstICMSOutraUF, cstICMSSN, cstPart10, cstPart90, cstRep41, cstRep60, cst02, cst15, cst53, cst61, "
            "cst01, cst12, cst13, cst14, cst21, cst72, cst73, cst74, cstPart20")
ORDAVO_ENUM(InfoIndEscala, "dfeConversaoNFe.TdfeIndEscala", "ieRelevante, ieNaoRelevante, ieNenhum")
ORDAVO_ENUM(InfoCSOSN, "DODaDFe.Conversao.TCSOSNIcms",
            "csosnVazio, csosn101, csosn102, csosn103, csosn201, csosn202, csosn203, csosn300, csosn400, csosn500, "
            "csosn900")
ORDAVO_ENUM(InfoOrigem, "DODaDFe.Conversao.TOrigemMercadoria",
            "oeNacional, oeEstrangeiraImportacaoDireta, oeEstrangeiraAdquiridaBrasil, "
            "oeNacionalConteudoImportacaoSuperior40, oeNacionalProcessosBasicos, "
            "oeNacionalConteudoImportacaoInferiorIgual40, oeEstrangeiraImportacaoDiretaSemSimilar, "
            "oeEstrangeiraAdquiridaBrasilSemSimilar, oeNacionalConteudoImportacaoSuperior70, "
            "oeReservadoParaUsoFuturo, oeVazio")
ORDAVO_ENUM(InfoModBC, "dfeConversaoNFe.TdfeDeterminacaoBaseIcms",
            "dbiMargemValorAgregado, dbiPauta, dbiPrecoTabelado, dbiValorOperacao, dbiNenhum")
ORDAVO_ENUM(InfoModBCST, "dfeConversaoNFe.TdfeDeterminacaoBaseIcmsST",
            "dbisPrecoTabelado, dbisListaNegativa, dbisListaPositiva, dbisListaNeutra, dbisMargemValorAgregado, "
            "dbisPauta, dbisValordaOperacao")
ORDAVO_ENUM(InfoIpi, "dfeConversaoNFe.TdfeCstIpi",
            "ipi00, ipi49, ipi50, ipi99, ipi01, ipi02, ipi03, ipi04, ipi05, ipi51, ipi52, ipi53, ipi54, ipi55")
ORDAVO_ENUM(InfoPis, "DODaDFe.Conversao.TCSTPis",
            "pis01, pis02, pis03, pis04, pis05, pis06, pis07, pis08, pis09, pis49, pis50, pis51, pis52, pis53, "
            "pis54, pis55, pis56, pis60, pis61, pis62, pis63, pis64, pis65, pis66, pis67, pis70, pis71, pis72, "
            "pis73, pis74, pis75, pis98, pis99")
ORDAVO_ENUM(InfoCofins, "DODaDFe.Conversao.TCSTCofins",
            "cof01, cof02, cof03, cof04, cof05, cof06, cof07, cof08, cof09, cof49, cof50, cof51, cof52, cof53, "
            "cof54, cof55, cof56, cof60, cof61, cof62, cof63, cof64, cof65, cof66, cof67, cof70, cof71, cof72, "
            "cof73, cof74, cof75, cof98, cof99")
ORDAVO_ENUM(InfoIss, "dfeConversaoNFe.TdfeindISS",
            "iiExigivel, iiNaoIncidencia, iiIsencao, iiExportacao, iiImunidade, iiExigSuspDecisaoJudicial, "
            "iiExigSuspProcessoAdm")
ORDAVO_ENUM(InfoMotRed, "dfeConversaoNFe.TmotRedAdRem", "motTranspColetivo, motOutros")
ORDAVO_ENUM(InfoZFM, "DODaDFe.Conversao.TTpCredPresIBSZFM",
            "tcpNenhum, tcpSemCredito, tcpBensConsumoFinal, tcpBensCapital, tcpBensIntermediarios, "
            "tcpBensInformaticaOutros")
ORDAVO_ENUM(InfoCSTIS, "dfeConversaoNFe.TCSTIS",
            "cstisNenhum, cstis000, cstis100, cstis200, cstis300, cstis400, cstis500, cstis600")
ORDAVO_ENUM(InfoIBSCBS, "DODaDFe.Conversao.TCSTIBSCBS",
            "cstNenhum, cst000, cst010, cst011, cst200, cst220, cst221, cst222, cst400, cst410, cst510, cst515, "
            "cst550, cst620, cst800, cst810, cst811, cst820, cst830")
ORDAVO_ENUM(InfoCredPres, "DODaDFe.Conversao.TcCredPres",
            "cpNenhum, cp01, cp02, cp03, cp04, cp05, cp06, cp07, cp08, cp09, cp10, cp11, cp12, cp13")
#undef ORDAVO_ENUM

// Column names of the tax-reform group (the table's columns fit the database's 31-character names).
const QString kIsAliquota = QStringLiteral("PRO_FIS_IS_PIS");
const QString kIsCst = QStringLiteral("PRO_FIS_IS_CSTIS");
const QString kIsClass = QStringLiteral("PRO_FIS_IS_CCLASSTRIBIS");
const QString kIbsCst = QStringLiteral("PRO_FIS_IBSCBS_CST");
const QString kIbsClass = QStringLiteral("PRO_FIS_IBSCBS_CCLASSTRIB");
const QStringList kIbsAliquotas{QStringLiteral("PRO_FIS_IBS_PIBSUF"), QStringLiteral("PRO_FIS_IBS_PIBSMUN"),
                                QStringLiteral("PRO_FIS_CBS_PCBS")};
const QString kRegCst = QStringLiteral("PRO_FIS_REG_CSTREG");
const QString kRegClass = QStringLiteral("PRO_FIS_REG_CCLASSTRIBREG");
const QStringList kRegAliquotas{QStringLiteral("PRO_FIS_REG_PALIQIBSUF"), QStringLiteral("PRO_FIS_REG_PALIQIBSMUN"),
                                QStringLiteral("PRO_FIS_REG_PALIQCBS")};

const TEnumCombo kCombos[] = {
    {"PRO_FIS_INDESCALA", InfoIndEscala},
    {"PRO_FIS_ICMSCSOSN", InfoCSOSN},
    {"PRO_FIS_ICMSORIG", InfoOrigem},
    {"PRO_FIS_ICMSMODBC", InfoModBC},
    {"PRO_FIS_ICMSMODBCST", InfoModBCST},
    {"PRO_FIS_IPISITUACAO", InfoIpi},
    {"PRO_FIS_PISSITUACAO", InfoPis},
    {"PRO_FIS_COFINSSITUACAO", InfoCofins},
    {"PRO_FIS_ISSINDISS", InfoIss},
    {"PRO_FIS_MOTREDADREM", InfoMotRed},
    {"PRO_FIS_TPCREDPRESIBSZFM", InfoZFM},
    {"PRO_FIS_ZFM_TPCREDPRESIBSZFM", InfoZFM},
    {"PRO_FIS_IS_CSTIS", InfoCSTIS},
    {"PRO_FIS_IBSCBS_CST", InfoIBSCBS},
    {"PRO_FIS_REG_CSTREG", InfoIBSCBS},
    {"PRO_FIS_CREDPRES_CCREDPRES", InfoCredPres},
};

// The ICMS rate fields and the situations that enable them; `cst` marks the fields driven by
// PRO_FIS_ICMSCST whatever the regime.
struct TAtivacao {
    const char* Campo;
    const char* Situacao; // "s" (CST or CSOSN by regime), or the situation field
    const char* Lista;
};
const TAtivacao kAtivacoes[] = {
    {"PRO_FIS_ICMSMODBC", "s", "cst00;cst10;cst20;cst51;cst70;cst90;csosn201;csosn900;"},
    {"PRO_FIS_ICMSMODBCST", "s", "cst10;cst70;cst90;csosn201;csosn202;csosn203;csosn900;"},
    {"PRO_FIS_ICMSPICMS", "s", "cst00;cst10;cst20;cst51;cst70;cst90;csosn201;csosn202;csosn203;csosn900;"},
    {"PRO_FIS_ICMSREDBC", "s", "cst20;cst51;cst70;cst90;csosn201;csosn202;csosn203;csosn900;"},
    {"PRO_FIS_ICMSPMVAST", "s", "cst10;cst70;cst90;csosn201;csosn202;csosn203;csosn900;"},
    {"PRO_FIS_ICMSPREDBCST", "s", "cst10;cst70;cst90;csosn201;csosn202;csosn203;csosn900;"},
    {"PRO_FIS_ICMSPICMSST", "s", "cst10;cst41;cst70;cst90;csosn201;csosn202;csosn203;csosn900;"},
    {"PRO_FIS_ICMSPCREDSN", "s", "csosn101;csosn201;csosn900;"},
    {"PRO_FIS_ICMSPFCP", "s", "cst00;cst10;cst20;cst51;cst70;cst90;"},
    {"PRO_FIS_ICMSPFCPST", "s", "cst10;cst30;cst70;cst90;csosn201;csosn202;csosn203;csosn900;"},
    {"PRO_FIS_ICMSPFCPSTRET", "s", "cst41;cst60;csosn500;"},
    {"PRO_FIS_ICMSPREDBCEFET", "s", "cst60;csosn500;"},
    {"PRO_FIS_ICMSPICMSEFET", "s", "cst60;csosn500;"},
    {"PRO_FIS_ICMSPDIF", "s", "cst51;cst53;"},
    {"PRO_FIS_ICMSVICMSDESON", "s", "cst20;cst30;cst40;cst41;cst50;cst70;cst90;"},
    {"PRO_FIS_ADREMICMS", "PRO_FIS_ICMSCST", "cst02;cst15;cst53;"},
    {"PRO_FIS_ADREMICMSRET", "PRO_FIS_ICMSCST", "cst61;"},
    {"PRO_FIS_ADREMICMSRETEN", "PRO_FIS_ICMSCST", "cst15;"},
    {"PRO_FIS_PREDADREM", "PRO_FIS_ICMSCST", "cst15;"},
    {"PRO_FIS_MOTREDADREM", "PRO_FIS_ICMSCST", "cst15;"},
    {"PRO_FIS_IPIPIPI", "PRO_FIS_IPISITUACAO", "ipi00;ipi49;ipi50;ipi99;"},
    {"PRO_FIS_PISPPIS", "PRO_FIS_PISSITUACAO", "pis01;pis02;"},
    {"PRO_FIS_COFINSPCOFINS", "PRO_FIS_COFINSSITUACAO", "cof01;cof02;"},
};

QStringList Lines(const QString& text)
{
    QStringList list = text.split(QRegularExpression(QStringLiteral("\r?\n")));
    while (!list.isEmpty() && list.last().isEmpty()) list.removeLast();
    return list;
}

bool IsPriceField(const QString& name)
{
    return name.left(13) == QLatin1String("PRO_VAL_VENDA") || name == QLatin1String("PRO_VAL_MARKUPVALOR");
}

bool IsProfitField(const QString& name)
{
    return name.startsWith(QLatin1String("PRO_VAL_LUCRO")) || name == QLatin1String("PRO_VAL_MARKUPPERCENTUAL");
}

TProdutoServices Defaults()
{
    TProdutoServices s;
    s.ModuleCase = [](const QString& modulo) -> TCaseForm* {
        if (modulo == QLatin1String("COMPRAHISTORICO")) return &CaseConsultaProdutoCompraHistorico();
        return nullptr;
    };
    s.BlockedModule = [](const QString& key, bool offerLogin) {
        const auto& hook = AjusteServices().BlockedModule;
        return hook ? hook(key, offerLogin) : false;
    };
    s.ConsultaGTIN = [](const QString& gtin) { return ConsultaGTINRegistro(gtin); };
    return s;
}

} // namespace

void SetProdutoServices(const TProdutoServices& services)
{
    TProdutoServices& s = Services();
    if (services.ModuleCase) s.ModuleCase = services.ModuleCase;
    if (services.BlockedModule) s.BlockedModule = services.BlockedModule;
    if (services.ConsultaGTIN) s.ConsultaGTIN = services.ConsultaGTIN;
}

void ResetProdutoServices()
{
    Services() = Defaults();
}

const TProdutoServices& ProdutoServices()
{
    return Services();
}

// ---------------------------------------------------------------------------------------------

TCaseProduto::TCaseProduto(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("produto.xml");
    CaseEmpresaLookup = std::make_unique<TCaseEmpresa>(manager);
    CaseGTIN = std::make_unique<TCaseProdutoGTIN>(manager);
    CaseEmpresaDados = std::make_unique<TCaseProdutoEmpresa>(manager);
}

TCaseProduto::~TCaseProduto()
{
    CaseEmpresaDados.reset();
    CaseGTIN.reset();
    CaseEmpresaLookup.reset();
}

void TCaseProduto::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        TrataEventoProduto(sender, name, code, phase, obj);
    };
    TCaseForm::Start();
    if (TCaseField* f = FieldByName(QStringLiteral("EMP_UUID"))) f->LookupCase = CaseEmpresaLookup.get();
    if (FindSubModule(QStringLiteral("GTIN"))) DetailLink(QStringLiteral("GTIN"), *CaseGTIN);
    if (FindSubModule(QStringLiteral("EMPRESA"))) DetailLink(QStringLiteral("EMPRESA"), *CaseEmpresaDados);
    FillComboLists();
}

void TCaseProduto::FillComboLists()
{
    for (const TEnumCombo& c : kCombos) {
        TCaseField* f = FieldByName(QString::fromLatin1(c.Campo));
        if (!f) continue;
        f->LISTITEMS = Lines(c.Info().EnumToTranslatedList(QString()));
        f->LISTVALUES = Lines(c.Info().EnumToStringList(QString()));
    }
    if (TCaseField* f = FieldByName(QStringLiteral("PRO_FIS_ICMSCST"))) {
        // the situations a product may carry, in this order
        const QStringList ids{QStringLiteral("cstVazio"), QStringLiteral("cst00"),     QStringLiteral("cst02"),
                              QStringLiteral("cst10"),    QStringLiteral("cst15"),     QStringLiteral("cst20"),
                              QStringLiteral("cst30"),    QStringLiteral("cst40"),     QStringLiteral("cst41"),
                              QStringLiteral("cst51"),    QStringLiteral("cst53"),     QStringLiteral("cst60"),
                              QStringLiteral("cst61"),    QStringLiteral("cst70"),     QStringLiteral("cst90"),
                              QStringLiteral("cstPart10"), QStringLiteral("cstPart90")};
        f->LISTVALUES = ids;
        f->LISTITEMS.clear();
        for (const QString& id : ids) f->LISTITEMS << InfoCSTIcms().StringToTranslated(id);
    }
}

void TCaseProduto::SetTabelaPadrao(int n)
{
    TabelaPadrao = n >= 1 && n <= 5 ? n : 1;
}

Currency TCaseProduto::GetPrecoTabela(int n)
{
    return traced(Currency(), [&] {
        const QString column = n >= 1 && n <= 5 ? QStringLiteral("PRO_VAL_VENDA%1").arg(n)
                                                : QStringLiteral("PRO_VAL_VENDA1");
        return Currency(GetValueFloat(column));
    });
}

Currency TCaseProduto::GetPrecoTabela(const QString& produto, int n)
{
    return traced(Currency(), [&] {
        Start();
        const QString column = n >= 1 && n <= 5 ? QStringLiteral("PRO_VAL_VENDA%1").arg(n)
                                                : QStringLiteral("PRO_VAL_VENDA1");
        auto query = Manager->OpenQuery(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM PRODUTO ") +
                                        QStringLiteral(" WHERE PRO_UUID = ") + DBQuotedStr(produto));
        if (!query || query->IsEmpty() || query->Fields()[0].IsNull()) return Currency();
        return query->Fields()[0].AsCurrency();
    });
}

void TCaseProduto::SetPrecos()
{
    const Currency custo(GetValueFloat(QStringLiteral("PRO_VAL_CUSTO")));
    if (custo == Currency()) return;
    const double markup = GetValueFloat(QStringLiteral("PRO_VAL_MARKUPPERCENTUAL"));
    if (markup != 0)
        SetValueCurrency(QStringLiteral("PRO_VAL_MARKUPVALOR"), Ajustes().GetPreco(custo, markup));
    for (int n = 1; n <= 5; ++n) {
        const double lucro = GetValueFloat(QStringLiteral("PRO_VAL_LUCRO%1").arg(n));
        if (lucro != 0)
            SetValueFloat(QStringLiteral("PRO_VAL_VENDA%1").arg(n), Ajustes().GetPreco(custo, lucro).toDouble());
    }
}

void TCaseProduto::SetLucros(bool keepMarkup)
{
    const Currency custo(GetValueFloat(QStringLiteral("PRO_VAL_CUSTO")));
    if (custo == Currency()) return;
    auto lucro = [&](const QString& precoField) {
        const Currency preco(GetValueFloat(precoField));
        if (preco == Currency() || preco < Currency() || custo < Currency()) return 0.0;
        return Ajustes().GetLucro(custo, preco);
    };
    if (!keepMarkup) SetValueFloat(QStringLiteral("PRO_VAL_MARKUPPERCENTUAL"), lucro(QStringLiteral("PRO_VAL_MARKUPVALOR")));
    for (int n = 1; n <= 5; ++n)
        SetValueFloat(QStringLiteral("PRO_VAL_LUCRO%1").arg(n), lucro(QStringLiteral("PRO_VAL_VENDA%1").arg(n)));
}

bool TCaseProduto::IsRegimeSimples()
{
    return traced(false, [&] {
        TCaseEmpresa& empresa = CaseEmpresa();
        empresa.Start();
        empresa.OpenDataset(QStringLiteral("WHERE EMP_UUID = ") + DBQuotedStr(GetValueStr(QStringLiteral("EMP_UUID"))));
        return empresa.GetValueStr(QStringLiteral("EMP_REGIME")) != QLatin1String("crtRegimeNormal");
    });
}

void TCaseProduto::AjustaControleImposto(const QString& field, bool enabled)
{
    TCaseField* f = FieldByName(field);
    if (!f) return;
    SetFieldEnabled(field, enabled);
    if (!enabled) SetValueStr(field, f->DEFAULTVALUE);
}

void TCaseProduto::SetActiveFieldsImposto()
{
    traced([&] {
        const bool simples = IsRegimeSimples();
        if (FieldByName(QStringLiteral("PRO_FIS_ICMSCSOSN"))) {
            SetFieldEnabled(QStringLiteral("PRO_FIS_ICMSCSOSN"), simples);
            if (!simples) SetValueStr(QStringLiteral("PRO_FIS_ICMSCSOSN"), QStringLiteral("csosn400"));
        }
        const QString s = simples ? GetValueStr(QStringLiteral("PRO_FIS_ICMSCSOSN"))
                                  : GetValueStr(QStringLiteral("PRO_FIS_ICMSCST"));
        for (const TAtivacao& a : kAtivacoes) {
            const QString campo = QString::fromLatin1(a.Campo);
            if (!FieldByName(campo)) continue;
            const QString origem = QString::fromLatin1(a.Situacao);
            const QString situacao = origem == QLatin1String("s") ? s : GetValueStr(origem);
            AjustaControleImposto(campo, !situacao.isEmpty() && QString::fromLatin1(a.Lista).contains(situacao));
        }
    });
}

void TCaseProduto::ValidarNCM(bool batch)
{
    if (Importing) return;
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{ValidandoNCM};
    ValidandoNCM = true;
    traced([&] {
        if (batch && DataObject() && !DataObject()->Edit()) return;
        const QString ncm = GetValueStr(QStringLiteral("PRO_FIS_NCM")).trimmed();
        int flag = 0;
        if (ncm.isEmpty()) flag = -1;
        else if (ncm == QLatin1String("00000000") || ncm == QLatin1String("00")) flag = 1;
        else if (Ajustes().GetConfigValueBool(QStringLiteral("cfgNFECalculaTribAprox"))) {
            QString uf;
            TCaseEmpresa& empresa = CaseEmpresa();
            empresa.Start();
            empresa.OpenDataset(QStringLiteral("WHERE EMP_UUID = ") +
                                DBQuotedStr(GetValueStr(QStringLiteral("EMP_UUID"))));
            if (empresa.DataObject() && !empresa.GetKeyValue().isEmpty())
                uf = empresa.GetValueStr(QStringLiteral("EMP_ENDUF"));
            flag = CaseIbpt().FindOrCreateTabela(GetValueStr(QStringLiteral("PRO_FIS_NCM")),
                                                 GetValueStr(QStringLiteral("PRO_FIS_EXTIPI")), uf, batch)
                       ? 1
                       : 0;
        }
        SetValueInteger(QStringLiteral("PRO_FLAG_NCM"), flag);
        if (batch) DataObject()->Post();
    });
}

void TCaseProduto::ValidaNCMTodos()
{
    traced([&] {
        platform::data::TDataSet* rows = DataObject() ? DataObject()->ReadDataset() : nullptr;
        if (!rows || !rows->Active()) return;
        rows->First();
        while (!rows->Eof()) {
            ValidarNCM(true);
            rows->Next();
        }
        DialogInfo(QStringLiteral("Processo concluído!"));
    });
}

bool TCaseProduto::CodigoEstaDuplicado(bool afterSave)
{
    return traced(false, [&] {
        if (Ajustes().GetConfigValueBool(QStringLiteral("cfgProdutoDuplicado")) || Importing || ValidandoNCM ||
            EditingFieldAll)
            return false;
        const int count = int(Manager->GetValueNumber(
            QStringLiteral("SELECT COUNT(PRO_UUID) FROM PRODUTO") + QStringLiteral(" WHERE PRO_CODBARRAS = ") +
            DBQuotedStr(GetValueStr(QStringLiteral("PRO_CODBARRAS"))) + QStringLiteral(" AND PRO_UUID <> ") +
            DBQuotedStr(GetValueStr(QStringLiteral("PRO_UUID")))));
        if (count <= 0) return false;
        const QString head = QStringLiteral("O sistema encontrou mais ") + QString::number(count) +
                             QStringLiteral(" produto(s) com o mesmo código de barras cadastrado(s)!") + kCRLF;
        if (afterSave)
            DialogInfo(head + QStringLiteral("Caso esteja trabalhando com grades pode ignorar este aviso, ") +
                       QStringLiteral("do contrário é recomendável usar um código diferente para o produto."));
        else
            DialogError(head + QStringLiteral("Por favor, defina outro código para o produto!"));
        return true;
    });
}

QString TCaseProduto::ProximoCodigo()
{
    return traced(QString(), [&] {
        Start();
        const double largest = Manager->GetValueNumber(
            DBAutoIncrementFieldSQL(QStringLiteral("PRO_CODBARRAS"), QStringLiteral("PRODUTO"), 6));
        return QString::number(qint64(std::llround(largest)) + 1);
    });
}

// ---------------------------------------------------------------------------------------------
// Events

void TCaseProduto::TrataEventoProduto(TCaseForm& sender, const QString& name, TCaseEventCode code, int phase,
                                      TCaseObject* obj)
{
    CaseGlobalEvent(sender, name, code, phase, obj);
    if (phase == cepBefore) {
        switch (code) {
        case TCaseEventCode::cevView:
        case TCaseEventCode::cevInput:
            if (Started) CfopDefaults();
            break;
        case TCaseEventCode::cevDelete:
            GuardaGorjeta();
            break;
        case TCaseEventCode::cevSave:
            SaveChecks();
            break;
        case TCaseEventCode::cevAction:
            Action(name);
            break;
        case TCaseEventCode::cevControlEnter:
            ControlEnter(name);
            break;
        case TCaseEventCode::cevDatasetPost:
            if (!ValidandoNCM) ValidarNCM(false);
            SetLucros(true);
            break;
        default:
            break;
        }
        return;
    }
    switch (code) {
    case TCaseEventCode::cevDefaultValues:
        SetActiveFieldsImposto();
        break;
    case TCaseEventCode::cevFieldButton:
        FieldButton(name);
        break;
    case TCaseEventCode::cevControlExit:
        ControlExit(name);
        break;
    case TCaseEventCode::cevDatasetPost:
        traced([&] {
            if (TCaseField* custo = FieldByName(QStringLiteral("PRO_VAL_CUSTO")); custo && custo->GetValueEdited())
                Manager->ExecuteSQL(QStringLiteral("EXECUTE PROCEDURE SP_PRODUTOCUSTOCASCADE (") +
                                    DBQuotedStr(GetValueStr(QStringLiteral("PRO_UUID"))) + QStringLiteral(", 1);"));
        });
        CodigoEstaDuplicado(true);
        break;
    case TCaseEventCode::cevInputPageChange:
        if (name == QLatin1String("FISCAL") || name == QLatin1String("ICMS") ||
            name == QLatin1String("IPI / PIS / COFINS"))
            SetActiveFieldsImposto();
        break;
    default:
        break;
    }
}

void TCaseProduto::CfopDefaults()
{
    const std::pair<const char*, const char*> pares[] = {{"PRO_FIS_CFOPNFEINT", "cfgNFeCFOPInterno"},
                                                         {"PRO_FIS_CFOPNFEEST", "cfgNFeCFOPInterestadual"},
                                                         {"PRO_FIS_CFOPNFCE", "cfgNFCeCfeCFOP"}};
    for (const auto& [campo, ajuste] : pares)
        if (TCaseField* f = FieldByName(QString::fromLatin1(campo)); f && f->DEFAULTVALUE.isEmpty())
            f->DEFAULTVALUE = Ajustes().GetConfigValue(QString::fromLatin1(ajuste));
}

void TCaseProduto::SaveChecks()
{
    auto refuse = [this](const QString& field, const QString& message) {
        if (TCaseField* f = FieldByName(field)) f->SetControlInputFocus();
        DialogError(message);
        platform::Abort();
    };
    if (CodigoEstaDuplicado(false)) platform::Abort();
    auto caption = [this](const QString& field) -> QString {
        TCaseField* f = FieldByName(field);
        return QLatin1Char('"') + (f ? f->DISPLAYNAME : field) + QStringLiteral("\"!");
    };
    auto filled = [this](const QStringList& fields) {
        for (const QString& f : fields)
            if (FieldByName(f) && !FieldIsEmpty({f})) return true;
        return false;
    };
    const QString seletivo = QStringLiteral("Você preencheu a alíquota do imposto seletivo, preencha também o campo ");
    if (filled({kIsAliquota})) {
        if (GetValueStr(kIsCst) == QLatin1String("cstisNenhum")) refuse(kIsCst, seletivo + caption(kIsCst));
        if (FieldIsEmpty({kIsClass})) refuse(kIsClass, seletivo + caption(kIsClass));
    }
    const QString ibs = QStringLiteral("Você preencheu a alíquota do IBS e/ou da CBS, preencha também o campo ");
    if (filled(kIbsAliquotas)) {
        if (GetValueStr(kIbsCst) == QLatin1String("cstNenhum")) refuse(kIbsCst, ibs + caption(kIbsCst));
        if (FieldIsEmpty({kIbsClass})) refuse(kIbsClass, ibs + caption(kIbsClass));
    }
    if (filled(kRegAliquotas)) {
        if (GetValueStr(kRegCst) == QLatin1String("cstNenhum")) refuse(kRegCst, ibs + caption(kRegCst));
        if (FieldIsEmpty({kRegClass})) refuse(kRegClass, ibs + caption(kRegClass));
    }
}

void TCaseProduto::GuardaGorjeta()
{
    platform::data::TDataSet* rows = DataObject() ? DataObject()->ReadDataset() : nullptr;
    if (!rows || !rows->Active() || rows->IsEmpty()) return;
    if (GetValueStr(QStringLiteral("PRO_IDINTERNO")) != QLatin1String("IDGORJETA")) return;
    const QString percentual = Ajustes().GetConfigValue(QStringLiteral("cfgPDVGorjetaPercentual"));
    if (percentual == QLatin1String("0")) return;
    DialogError(QStringLiteral("O sistema está configurado para conceder gorjeta de ") + percentual +
                QStringLiteral("% automaticamente ao fechar vendas no PDV, por isso não pode ") +
                QStringLiteral("remover este produto, que é necessário para representar a gorjeta!") + kCRLF +
                Ajustes().GetConfigIdent(QStringLiteral("cfgPDVGorjetaPercentual")));
    platform::Abort();
}

void TCaseProduto::FieldButton(const QString& name)
{
    if (name == QLatin1String("PRO_CODBARRAS")) {
        const QString codigo = ProximoCodigo();
        if (!codigo.isEmpty()) SetValueStr(QStringLiteral("PRO_CODBARRAS"), codigo);
    } else if (name == QLatin1String("PRO_DESCRICAO")) {
        CapturaGtinSefaz(GetValueStr(QStringLiteral("PRO_CODBARRAS")));
    } else if (name == QLatin1String("PRO_EST_ATUAL")) {
        AcertarEstoqueRapido();
    } else if (name == QLatin1String("PRO_REG_PESO")) {
        const double peso = LerPesoBalanca(true, true);
        if (peso > 0) SetValueFloat(QStringLiteral("PRO_REG_PESO"), peso);
    }
}

void TCaseProduto::ControlEnter(const QString& name)
{
    if (IsPriceField(name)) SetPrecos();
    else if (IsProfitField(name)) SetLucros(name == QLatin1String("PRO_VAL_MARKUPPERCENTUAL"));
    else if (name == QLatin1String("PRO_FIS_CEST")) CestPicker();
}

void TCaseProduto::ControlExit(const QString& name)
{
    if (IsPriceField(name)) SetLucros(false);
    else if (IsProfitField(name)) SetPrecos();
    else if (name == QLatin1String("PRO_FIS_ICMSCST") || name == QLatin1String("PRO_FIS_ICMSCSOSN") ||
             name == QLatin1String("PRO_FIS_IPISITUACAO") || name == QLatin1String("PRO_FIS_PISSITUACAO") ||
             name == QLatin1String("PRO_FIS_COFINSSITUACAO"))
        SetActiveFieldsImposto();
}

void TCaseProduto::CestPicker()
{
    traced([&] {
        if (!GetValueStr(QStringLiteral("PRO_FIS_CEST")).isEmpty()) return;
        const QString ncm = GetValueStr(QStringLiteral("PRO_FIS_NCM"));
        if (ncm.isEmpty()) return;
        const QString file = QStringLiteral("cest.ini");
        const QString lista = IniValueList(file, ncm).trimmed();
        if (lista.isEmpty()) return;
        QStringList chaves;
        for (const QString& line : Lines(lista)) {
            const QString chave = line.section(QLatin1Char('='), 0, 0);
            if (!chave.isEmpty()) chaves << chave;
        }
        if (chaves.isEmpty()) return;
        if (chaves.size() == 1) {
            SetValueStr(QStringLiteral("PRO_FIS_CEST"), chaves.first());
            return;
        }
        // one entry per code; a ";" of a description would split its entry, so it becomes ","
        QStringList textos;
        for (const QString& c : chaves)
            textos << QString(c + QStringLiteral(" - ") + IniLoadString(file, ncm, c, QString()))
                          .replace(QLatin1Char(';'), QLatin1Char(','))
                          .trimmed();
        QString escolha;
        if (DialogInputComboLookup(QStringLiteral("Informar o CEST"), QStringLiteral("Selecione o CEST do produto:"),
                                   QString(), textos.join(QLatin1Char(';')), chaves.join(QLatin1Char(';')), escolha))
            SetValueStr(QStringLiteral("PRO_FIS_CEST"), escolha);
    });
}

void TCaseProduto::OpenModule(const QString& modulo)
{
    if (TCaseForm* other = Services().ModuleCase(modulo)) other->ExecuteView();
    else DialogModuloIndisponivel();
}

void TCaseProduto::Action(const QString& name)
{
    if (name == QLatin1String("ADUPLICADOS")) AcaoDuplicado();
    else if (name == QLatin1String("AACERTO")) AcaoAcerto();
    else if (name == QLatin1String("ALOTE")) AcaoLote();
    else if (name == QLatin1String("APROMO")) AcaoPromo();
    else if (name == QLatin1String("ACONSULTAS")) AcaoConsultas();
    else if (name == QLatin1String("AIBPT")) traced([] { CaseIbpt().ExecuteView(); });
    else if (name == QLatin1String("APRECOS")) Reajustar();
    else if (name == QLatin1String("AGERTECTC")) AcaoTerminalGertecTC();
    else if (name == QLatin1String("AVALIDANCM")) ValidaNCMTodos();
    else if (name == QLatin1String("AIMPORTAESTOQUE")) AcaoImportaEstoque();
    else if (name == QLatin1String("ARECONTAESTOQUE")) AcaoRecontaEstoque();
    else if (name == QLatin1String("ATOQUECATEG")) traced([] { CaseProdutoToqueCateg().ExecuteView(); });
    else if (name == QLatin1String("ACOMPRA")) AcaoCompra();
    else if (name == QLatin1String("ACOMPOSICAO")) AcaoComposicao();
    else if (name == QLatin1String("APRODUZIR")) AcaoProduzir();
    else if (name == QLatin1String("AKIT")) traced([] { CaseProdutoKit().ExecuteView(); });
    else if (name == QLatin1String("APRODUZPROG")) traced([] { CaseConsultaProdutoProdProgramada().ExecuteView(); });
    else if (name == QLatin1String("APRODUZDIA")) traced([] { CaseConsultaProdutoProduzDia().ExecuteView(); });
    else if (name == QLatin1String("APRODUZDIAPESSOA"))
        traced([] { CaseConsultaProdutoProduzDiaPessoa().ExecuteView(); });
}

TCaseProduto& CaseProduto()
{
    static TCaseProduto instance;
    instance.ModuleInstance = 1;
    return instance;
}

} // namespace ordavo
