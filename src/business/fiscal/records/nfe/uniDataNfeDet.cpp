#include "business/fiscal/records/nfe/uniDataNfeDet.h"

#include "business/entities/products/uniDataProduto.h"
#include "business/entities/products/uniDataProdutoGTIN.h"
#include "business/fiscal/integration/uniDodaEnums.h"
#include "business/fiscal/records/nfe/uniDataNfeMapa.h"
#include "case/libCase.h"
#include "core/libDB.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "platform/data/Field.h"
#include "ui/libDialogs.h"

#include <optional>

namespace ordavo {

using namespace doda;
using platform::traced;

namespace {

// The ICMS fields and the situation codes that enable each.
struct TDetHabilita {
    const char* Campos;
    const char* Codigos;
};

const TDetHabilita kDetIcms[] = {
    {"NDE_ICMS_MODBC", "cst00;cst10;cst20;cst51;cst70;cst90;csosn201;csosn900;"},
    {"NDE_ICMS_MODBCST", "cst10;cst70;cst90;csosn201;csosn202;csosn203;csosn900;"},
    {"NDE_ICMS_PICMS", "cst00;cst10;cst20;cst51;cst70;cst90;csosn201;csosn202;csosn203;csosn900;"},
    {"NDE_ICMS_PREDBC", "cst20;cst51;cst70;cst90;csosn201;csosn202;csosn203;csosn900;"},
    {"NDE_ICMS_PMVAST;NDE_ICMS_PREDBCST", "cst10;cst70;cst90;csosn201;csosn202;csosn203;csosn900;"},
    {"NDE_ICMS_PICMSST", "cst10;cst41;cst70;cst90;csosn201;csosn202;csosn203;csosn900;"},
    {"NDE_ICMS_PCREDSN", "csosn101;csosn201;csosn900;"},
    {"NDE_ICMS_PFCP", "cst00;cst10;cst20;cst51;cst70;cst90;"},
    {"NDE_ICMS_PFCPST", "cst10;cst30;cst70;cst90;csosn201;csosn202;csosn203;csosn900;"},
    {"NDE_ICMS_PFCPSTRET", "cst41;cst60;csosn500;"},
    {"NDE_ICMS_PREDBCEFET;NDE_ICMS_PICMSEFET", "cst60;csosn500;"},
    {"NDE_ICMS_PDIF", "cst51;cst53;"},
    {"NDE_ICMS_VICMSDESON;NDE_ICMS_MOTDESICMS;NDE_ICMS_INDDEDUZDESON", "cst20;cst30;cst40;cst41;cst50;cst70;cst90;"},
    {"NDE_ICMS_PBCOP;NDE_ICMS_UFST", "cst10;"},
    {"NDE_ICMS_VBCSTRET;NDE_ICMS_PST;NDE_ICMS_VICMSSUBSTITUTO;NDE_ICMS_VICMSSTRET", "cst60;csosn500;"},
    {"NDE_ICMS_ADREMICMS", "cst02;cst15;cst53;"},
    {"NDE_ICMS_ADREMICMSRET", "cst61;"},
    {"NDE_ICMS_ADREMICMSRETEN;NDE_ICMS_PREDADREM;NDE_ICMS_MOTREDADREM", "cst15;"},
};

const TDetHabilita kDetOutros[] = {
    {"NDE_IPI_PIPI", "ipi00;ipi49;ipi50;ipi99;"},
    {"NDE_PIS_PPIS", "pis01;pis02;"},
    {"NDE_PIS_QBCPROD;NDE_PIS_VALIQPROD", "pis03;"},
    {"NDE_PISST_PPIS;NDE_PISST_QBCPROD;NDE_PISST_VALIQPROD", "pis05;"},
    {"NDE_COFINS_PCOFINS", "cof01;cof02;"},
    {"NDE_COFINS_QBCPROD;NDE_COFINS_VALIQPROD", "cof03;"},
    {"NDE_COFINSST_PCOFINS;NDE_COFINSST_QBCPROD;NDE_COFINSST_VALIQPROD", "cof05;"},
};

const char* const kDetIssqn[] = {"NDE_ISSQN_VALIQ",      "NDE_ISSQN_CMUNCFG",  "NDE_ISSQN_CLISTSERV", "NDE_ISSQN_VDEDUCAO",
                                 "NDE_ISSQN_VOUTRO",     "NDE_ISSQN_VDESCINCOND", "NDE_ISSQN_VDESCCOND",
                                 "NDE_ISSQN_VISSRET",    "NDE_ISSQN_INDISS",   "NDE_ISSQN_CSERVICO", "NDE_ISSQN_CMUN",
                                 "NDE_ISSQN_CPAIS",      "NDE_ISSQN_NPROCESSO", "NDE_ISSQN_INDINCENTIVO"};

// Product column -> item column, copied as they stand.
const char* const kDetProdutoFiscal[][2] = {
    {"PRO_FIS_CEST", "NDE_DET_PROD_CEST"},         {"PRO_FIS_INDESCALA", "NDE_DET_PROD_INDESCALA"},
    {"PRO_FIS_CNPJFAB", "NDE_DET_PROD_CNPJFAB"},   {"PRO_FIS_CBENEF", "NDE_DET_PROD_CBENEF"},
    {"PRO_FIS_NVE", "NDE_DET_PROD_NVE"},           {"PRO_FIS_ICMSCST", "NDE_ICMS_CST"},
    {"PRO_FIS_ICMSCSOSN", "NDE_ICMS_CSOSN"},       {"PRO_FIS_ICMSORIG", "NDE_ICMS_ORIG"},
    {"PRO_FIS_ICMSMODBC", "NDE_ICMS_MODBC"},       {"PRO_FIS_ICMSMODBCST", "NDE_ICMS_MODBCST"},
    {"PRO_FIS_ICMSPICMS", "NDE_ICMS_PICMS"},       {"PRO_FIS_ICMSREDBC", "NDE_ICMS_PREDBC"},
    {"PRO_FIS_ICMSPMVAST", "NDE_ICMS_PMVAST"},     {"PRO_FIS_ICMSPREDBCST", "NDE_ICMS_PREDBCST"},
    {"PRO_FIS_ICMSPICMSST", "NDE_ICMS_PICMSST"},
};

const char* const kDetProdutoRetido[][2] = {
    {"PRO_FIS_ICMSVICMSSUBSTITUTO", "NDE_ICMS_VICMSSUBSTITUTO"},
    {"PRO_FIS_ICMSVBCSTRET", "NDE_ICMS_VBCSTRET"},
    {"PRO_FIS_ICMSPST", "NDE_ICMS_PST"},
    {"PRO_FIS_ICMSVICMSSTRET", "NDE_ICMS_VICMSSTRET"},
};

const char* const kDetProdutoAliquotas[][2] = {
    {"PRO_FIS_ICMSPCREDSN", "NDE_ICMS_PCREDSN"},
    {"PRO_FIS_ICMSPFCP", "NDE_ICMS_PFCP"},
    {"PRO_FIS_ICMSPFCPST", "NDE_ICMS_PFCPST"},
    {"PRO_FIS_ICMSPFCPSTRET", "NDE_ICMS_PFCPSTRET"},
    {"PRO_FIS_ICMSPREDBCEFET", "NDE_ICMS_PREDBCEFET"},
    {"PRO_FIS_ICMSPICMSEFET", "NDE_ICMS_PICMSEFET"},
    {"PRO_FIS_ICMSPDIF", "NDE_ICMS_PDIF"},
    {"PRO_FIS_ICMSVICMSDESON", "NDE_ICMS_VICMSDESON"},
    {"PRO_FIS_ICMSUFDESTPFCPUFDEST", "NDE_ICMSUFDEST_PFCPUFDEST"},
    {"PRO_FIS_ICMSUFDESTPICMSUFDEST", "NDE_ICMSUFDEST_PICMSUFDEST"},
    {"PRO_FIS_ICMSUFDESTPICMSINTER", "NDE_ICMSUFDEST_PICMSINTER"},
    {"PRO_FIS_ADREMICMS", "NDE_ICMS_ADREMICMS"},
    {"PRO_FIS_ADREMICMSRET", "NDE_ICMS_ADREMICMSRET"},
    {"PRO_FIS_ADREMICMSRETEN", "NDE_ICMS_ADREMICMSRETEN"},
    {"PRO_FIS_PREDADREM", "NDE_ICMS_PREDADREM"},
    {"PRO_FIS_MOTREDADREM", "NDE_ICMS_MOTREDADREM"},
    {"PRO_FIS_IPISITUACAO", "NDE_IPI_CST"},
    {"PRO_FIS_IPIPIPI", "NDE_IPI_PIPI"},
    {"PRO_FIS_PISSITUACAO", "NDE_PIS_CST"},
    {"PRO_FIS_PISPPIS", "NDE_PIS_PPIS"},
    {"PRO_FIS_COFINSSITUACAO", "NDE_COFINS_CST"},
    {"PRO_FIS_COFINSPCOFINS", "NDE_COFINS_PCOFINS"},
    {"PRO_FIS_ISSINDISS", "NDE_ISSQN_INDISS"},
    {"PRO_FIS_IS_PIS", "NDE_IS_PIS"},
    {"PRO_FIS_IS_CSTIS", "NDE_IS_CSTIS"},
    {"PRO_FIS_IS_CCLASSTRIBIS", "NDE_IS_CCLASSTRIBIS"},
    {"PRO_FIS_IBSCBS_CST", "NDE_IBSCBS_CST"},
    {"PRO_FIS_IBSCBS_CCLASSTRIB", "NDE_IBSCBS_CCLASSTRIB"},
    {"PRO_FIS_IBS_PIBSUF", "NDE_IBSCBS_GIBSCBS_GIBSUF_PIBSUF"},
    {"PRO_FIS_IBS_PIBSMUN", "NDE_IBSCBS_GIBSCBS_GIBSMUN_PIBSMUN"},
    {"PRO_FIS_CBS_PCBS", "NDE_IBSCBS_GIBSCBS_GCBS_PCBS"},
    {"PRO_FIS_REG_CSTREG", "NDE_IBSCBS_GIBSCBS_GTRIBREGULAR_CSTREG"},
    {"PRO_FIS_REG_CCLASSTRIBREG", "NDE_IBSCBS_GIBSCBS_GTRIBREGULAR_CCLASSTRIBREG"},
    {"PRO_FIS_REG_PALIQIBSUF", "NDE_IBSCBS_GIBSCBS_GTRIBREGULAR_PALIQEFETREGIBSUF"},
    {"PRO_FIS_REG_PALIQIBSMUN", "NDE_IBSCBS_GIBSCBS_GTRIBREGULAR_PALIQEFETREGIBSMUN"},
    {"PRO_FIS_REG_PALIQCBS", "NDE_IBSCBS_GIBSCBS_GTRIBREGULAR_PALIQEFETREGCBS"},
    {"PRO_FIS_TPCREDPRESIBSZFM", "NDE_DET_PROD_TPCREDPRESIBSZFM"},
    {"PRO_FIS_ZFM_TPCREDPRESIBSZFM", "NDE_IBSCBS_GCREDPRESIBSZFM_TPCREDPRESIBSZFM"},
    {"PRO_FIS_CREDPRES_CCREDPRES", "NDE_IBSCBS_GCREDPRESOPER_CCREDPRES"},
};

QStringList DetCampos(const char* lista)
{
    return QString::fromLatin1(lista).split(u';', Qt::SkipEmptyParts);
}

} // namespace

TCaseNfeDet::TCaseNfeDet(TCaseManager* manager)
    : CaseGTIN(std::make_unique<TCaseProdutoGTIN>(manager)),
      CaseProduto(std::make_unique<TCaseProduto>(manager)),
      CaseRastro(std::make_unique<TCaseNfeDetRastro>(manager)),
      CaseExport(std::make_unique<TCaseNfeDetExport>(manager)),
      CaseDi(std::make_unique<TCaseNfeDetDi>(manager)),
      CaseArma(std::make_unique<TCaseNfeDetArma>(manager)),
      CaseGCred(std::make_unique<TCaseNfeDetGCred>(manager)),
      CaseOrigComb(std::make_unique<TCaseNfeDetOrigComb>(manager)),
      FManager(manager)
{
    DefinitionFile = QStringLiteral("nfedet.xml");
}

TCaseNfeDet::~TCaseNfeDet() = default;

void TCaseNfeDet::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        OnCaseEvent(sender, name, code, phase, obj);
    };
    TCaseForm::Start();
    if (TCaseField* f = FieldByName(QStringLiteral("PRG_UUID"))) f->LookupCase = CaseGTIN.get();
    if (TCaseField* f = FieldByName(QStringLiteral("PRO_UUID"))) f->LookupCase = CaseProduto.get();
    DetailLink(QStringLiteral("RASTRO"), *CaseRastro);
    DetailLink(QStringLiteral("EXPORTA"), *CaseExport);
    DetailLink(QStringLiteral("IMPORTA"), *CaseDi);
    DetailLink(QStringLiteral("ARMA"), *CaseArma);
    DetailLink(QStringLiteral("GCRED"), *CaseGCred);
    DetailLink(QStringLiteral("ORIGCOMB"), *CaseOrigComb);
    CaseListaEnum<TdfeIndEscala>(*this, QStringLiteral("NDE_DET_PROD_INDESCALA"));
    CaseListaEnum<TdfeIndicadorTotal>(*this, QStringLiteral("NDE_DET_PROD_INDTOT"));
    CaseListaEnum<TdfeTipoOperacao>(*this, QStringLiteral("NDE_PROD_VEICPROD_TPOP"));
    CaseListaEnum<TdfeCondicaoVeiculo>(*this, QStringLiteral("NDE_PROD_VEICPROD_CONDVEIC"));
    CaseListaEnum<TOrigemMercadoria>(*this, QStringLiteral("NDE_ICMS_ORIG"));
    CaseListaEnum<TCSOSNIcms>(*this, QStringLiteral("NDE_ICMS_CSOSN"));
    CaseListaEnum<TdfeDeterminacaoBaseIcms>(*this, QStringLiteral("NDE_ICMS_MODBC"));
    CaseListaEnum<TdfeDeterminacaoBaseIcmsST>(*this, QStringLiteral("NDE_ICMS_MODBCST"));
    CaseListaEnum<TdfeMotivoDesoneracaoICMS>(*this, QStringLiteral("NDE_ICMS_MOTDESICMS"));
    CaseListaEnum<TIndicadorEx>(*this, QStringLiteral("NDE_ICMS_INDDEDUZDESON"));
    CaseListaEnum<TdfeCstIpi>(*this, QStringLiteral("NDE_IPI_CST"));
    CaseListaEnum<TCSTPis>(*this, QStringLiteral("NDE_PIS_CST"));
    CaseListaEnum<TCSTCofins>(*this, QStringLiteral("NDE_COFINS_CST"));
    CaseListaEnum<TdfeindISS>(*this, QStringLiteral("NDE_ISSQN_INDISS"));
    CaseListaEnum<TmotRedAdRem>(*this, QStringLiteral("NDE_ICMS_MOTREDADREM"));
    CaseListaEnum<TIndicadorEx>(*this, QStringLiteral("NDE_DET_PROD_INDBEMMOVELUSADO"));
    CaseListaEnum<TIndicadorEx>(*this, QStringLiteral("NDE_IBSCBS_INDDOACAO"));
    CaseListaEnum<TTpCredPresIBSZFM>(*this, QStringLiteral("NDE_IBSCBS_GCREDPRESIBSZFM_TPCREDPRESIBSZFM"));
    CaseListaEnum<TTpCredPresIBSZFM>(*this, QStringLiteral("NDE_DET_PROD_TPCREDPRESIBSZFM"));
    CaseListaEnum<TCSTIS>(*this, QStringLiteral("NDE_IS_CSTIS"));
    CaseListaEnum<TCSTIBSCBS>(*this, QStringLiteral("NDE_IBSCBS_CST"));
    CaseListaEnum<TCSTIBSCBS>(*this, QStringLiteral("NDE_IBSCBS_GIBSCBS_GTRIBREGULAR_CSTREG"));
    CaseListaEnum<TcCredPres>(*this, QStringLiteral("NDE_IBSCBS_GCREDPRESOPER_CCREDPRES"));
    CaseListaEnum<TtpALCZFMCBS>(*this, QStringLiteral("NDE_IBSCBS_GIBSCBS_GCBS_GALCZFMCBS_TPALCZFMCBS"));
    CaseListaEnum<TCSTIcms>(*this, QStringLiteral("NDE_ICMS_CST"),
                            {QStringLiteral("cstVazio"), QStringLiteral("cst00"), QStringLiteral("cst02"),
                             QStringLiteral("cst10"), QStringLiteral("cst15"), QStringLiteral("cst20"),
                             QStringLiteral("cst30"), QStringLiteral("cst40"), QStringLiteral("cst41"),
                             QStringLiteral("cstRep41"), QStringLiteral("cst51"), QStringLiteral("cst53"),
                             QStringLiteral("cst60"), QStringLiteral("cstRep60"), QStringLiteral("cst61"),
                             QStringLiteral("cst70"), QStringLiteral("cst90"), QStringLiteral("cstPart10"),
                             QStringLiteral("cstPart90")});
    if (TCaseField* f = FieldByName(QStringLiteral("NDE_PROD_VEICPROD_TPREST"))) {
        f->LISTVALUES = QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                    QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("9")};
        f->LISTITEMS = QStringList{QStringLiteral("0 = NÃO HÁ"),
                                   QStringLiteral("1 = ALIENAÇÃO FIDUCIÁRIA"),
                                   QStringLiteral("2 = ARRENDAMENTO MERCANTIL"),
                                   QStringLiteral("3 = RESERVA DE DOMÍNIO"),
                                   QStringLiteral("4 = PENHOR DE VEÍCULOS"),
                                   QStringLiteral("9 = OUTRAS")};
    }
}

QString TCaseNfeDet::ValorNota(const QString& coluna)
{
    if (!Master) return QString();
    TCaseField* f = Master->FieldByName(coluna);
    if (!f || !f->GetField()) return QString();
    return Master->GetValueStr(coluna);
}

bool TCaseNfeDet::IsRegimeSimples()
{
    return ValorNota(QStringLiteral("NFE_EMIT_CRT")) != QLatin1String("crtRegimeNormal");
}

void TCaseNfeDet::AjustaControleImposto(const QString& campo, bool habilitado)
{
    TCaseField* f = FieldByName(campo);
    if (!f) return;
    SetFieldEnabled(campo, habilitado);
    if (!habilitado && DataObject() && DataObject()->Editing()) {
        if (f->DEFAULTVALUE.isEmpty()) SetValueNull(campo);
        else SetValueStr(campo, f->DEFAULTVALUE);
    }
}

void TCaseNfeDet::SetActiveFieldsImposto()
{
    traced([&] {
        const bool simples = IsRegimeSimples();
        AjustaControleImposto(QStringLiteral("NDE_ICMS_CSOSN"), simples);
        if (!simples && DataObject() && DataObject()->Editing())
            SetValueStr(QStringLiteral("NDE_ICMS_CSOSN"), QStringLiteral("csosn400"));
        const QString cst = GetValueStr(QStringLiteral("NDE_ICMS_CST"));
        QString codigo;
        if (cst == QLatin1String("cst02") || cst == QLatin1String("cst15") || cst == QLatin1String("cst53") ||
            cst == QLatin1String("cst61"))
            codigo = cst;
        else
            codigo = simples ? GetValueStr(QStringLiteral("NDE_ICMS_CSOSN")) : cst;
        auto listado = [](const QString& codigos, const QString& c) { return !c.isEmpty() && codigos.contains(c + u';'); };
        for (const TDetHabilita& h : kDetIcms)
            for (const QString& campo : DetCampos(h.Campos))
                AjustaControleImposto(campo, listado(QString::fromLatin1(h.Codigos), codigo));
        const QString ipi = GetValueStr(QStringLiteral("NDE_IPI_CST"));
        const QString pis = GetValueStr(QStringLiteral("NDE_PIS_CST"));
        const QString cofins = GetValueStr(QStringLiteral("NDE_COFINS_CST"));
        for (const TDetHabilita& h : kDetOutros) {
            const QString codigos = QString::fromLatin1(h.Codigos);
            const QString c = codigos.startsWith(QLatin1String("ipi")) ? ipi : codigos.startsWith(QLatin1String("pis")) ? pis : cofins;
            for (const QString& campo : DetCampos(h.Campos)) AjustaControleImposto(campo, listado(codigos, c));
        }
        const bool servico = GetValueInteger(QStringLiteral("NDE_SERVICO")) == 1 ||
                             GetValueStr(QStringLiteral("NDE_NCMIMPOSTONOTA")).size() != 8;
        for (const char* campo : kDetIssqn) AjustaControleImposto(QString::fromLatin1(campo), servico);
    });
}

const QStringList& TCaseNfeDet::ColunasCalculadas()
{
    static const QStringList colunas = [] {
        QStringList c = DetCampos(
            "NDE_DET_PROD_NCM;NDE_DET_PROD_EXTIPI;NDE_SERVICO;NDE_DET_PROD_QTRIB;NDE_DET_PROD_VUNTRIB;NDE_DET_PROD_VPROD;"
            "NDE_DET_PROD_INDTOT;NDE_IPI_VBC;NDE_IPI_VIPI;NDE_ICMS_VBC;NDE_ICMS_VICMS;NDE_ICMS_VBCST;NDE_ICMS_VICMSST;"
            "NDE_ICMS_VICMSOP;NDE_ICMS_VICMSDIF;NDE_ICMS_VBCEFET;NDE_ICMS_VICMSEFET;NDE_ICMSUFDEST_VBCUFDEST;"
            "NDE_ICMSUFDEST_VBCFCPUFDEST;NDE_ICMSUFDEST_VFCPUFDEST;NDE_ICMSUFDEST_PICMSINTERPART;"
            "NDE_ICMSUFDEST_VICMSUFDEST;NDE_ICMSUFDEST_VICMSUFREMET;NDE_ICMS_VCREDICMSSN;NDE_ICMS_VBCFCP;NDE_ICMS_VFCP;"
            "NDE_ICMS_VBCFCPST;NDE_ICMS_VFCPST;NDE_ICMS_VBCFCPSTRET;NDE_ICMS_VFCPSTRET;NDE_ICMS_QBCMONO;"
            "NDE_ICMS_VICMSMONO;NDE_ICMS_VICMSMONOOP;NDE_ICMS_VICMSMONODIF;NDE_ICMS_QBCMONORET;NDE_ICMS_VICMSMONORET;"
            "NDE_ICMS_QBCMONORETEN;NDE_ICMS_VICMSMONORETEN;NDE_PIS_VBC;NDE_PIS_VPIS;NDE_PISST_VBC;NDE_PISST_VPIS;"
            "NDE_COFINS_VBC;NDE_COFINS_VCOFINS;NDE_COFINSST_VBC;NDE_COFINSST_VCOFINS;NDE_ISSQN_VBC;NDE_ISSQN_VISSQN;"
            "NDE_PROD_COMB_CIDE_VCIDE;NDE_IS_VBCIS;NDE_IS_VIS;NDE_IBSCBS_GIBSCBS_VBC;NDE_IBSCBS_GIBSCBS_VIBS;"
            "NDE_IBSCBS_GIBSCBS_GCBS_GALCZFMCBS_VTRIBREGCBS;NDE_IBSCBS_GIBSCBS_GTRIBREGULAR_VTRIBREGIBSUF;"
            "NDE_IBSCBS_GIBSCBS_GTRIBREGULAR_VTRIBREGIBSMUN;NDE_IBSCBS_GIBSCBS_GTRIBREGULAR_VTRIBREGCBS;"
            "NDE_IBSCBS_GIBSCBS_GTRIBCOMPRAGOV_VTRIBIBSUF;NDE_IBSCBS_GIBSCBS_GTRIBCOMPRAGOV_VTRIBIBSMUN;"
            "NDE_IBSCBS_GIBSCBS_GTRIBCOMPRAGOV_VTRIBCBS;NDE_IBSCBS_GIBSCBSMONO_VTOTIBSMONOITEM;"
            "NDE_IBSCBS_GIBSCBSMONO_VTOTCBSMONOITEM;NDE_IBSCBS_GCREDPRESOPER_VBCCREDPRES;"
            "NDE_IBSCBS_GCREDPRESOPER_GIBSCREDPRES_VCREDPRES;NDE_IBSCBS_GCREDPRESOPER_GIBSCREDPRES_VCREDPRESCONDSUS;"
            "NDE_IBSCBS_GCREDPRESOPER_GCBSCREDPRES_VCREDPRES;NDE_IBSCBS_GCREDPRESOPER_GCBSCREDPRES_VCREDPRESCONDSUS;"
            "NDE_DET_VITEM;");
        for (const char* g : {"GIBSUF_", "GIBSMUN_", "GCBS_"}) {
            const QString p = QStringLiteral("NDE_IBSCBS_GIBSCBS_") + QString::fromLatin1(g);
            c << p + QStringLiteral("GDEVTRIB_VDEVTRIB") << p + QStringLiteral("GRED_PALIQEFET") << p + QStringLiteral("VDIF");
        }
        c << QStringLiteral("NDE_IBSCBS_GIBSCBS_GIBSUF_VIBSUF") << QStringLiteral("NDE_IBSCBS_GIBSCBS_GIBSMUN_VIBSMUN")
          << QStringLiteral("NDE_IBSCBS_GIBSCBS_GCBS_VCBS");
        // the quantities and values of the single-phase groups, not their rates
        for (const char* m : {"GIBSMONOADREM_GMONOPADRAO_QBCMONO", "GIBSMONOADREM_GMONOPADRAO_VIBSMONO",
                              "GIBSMONOADREM_GMONORETEN_QBCMONORETEN", "GIBSMONOADREM_GMONORETEN_VIBSMONORETEN",
                              "GIBSMONOADREM_GMONORET_VIBSMONORET", "GIBSMONOADREM_GPBIODIFERENCA_QBCBIOCOMB",
                              "GIBSMONOADREM_GPBIODIFERENCA_VIBSDIFERENCA", "GIBSMONOADVALOREM_GMONOPADRAO_VBCMONO",
                              "GIBSMONOADVALOREM_GMONOPADRAO_VIBSMONOUF", "GIBSMONOADVALOREM_GMONOPADRAO_VIBSMONOMUN",
                              "GIBSMONOADVALOREM_GMONOPADRAO_VIBSMONO", "GIBSMONOADVALOREM_GMONORETEN_VBCMONORETEN",
                              "GIBSMONOADVALOREM_GMONORETEN_VIBSMONORETEN", "GIBSMONOADVALOREM_GMONORET_VIBSMONORET",
                              "GIBSMONOADVALOREM_GPBIODIFERENCA_QBCBIOCOMB", "GIBSMONOADVALOREM_GPBIODIFERENCA_VIBSDIFERENCA",
                              "GCBSMONOADREM_GMONOPADRAO_QBCMONO", "GCBSMONOADREM_GMONOPADRAO_VCBSMONO",
                              "GCBSMONOADREM_GMONORETEN_QBCMONORETEN", "GCBSMONOADREM_GMONORETEN_VCBSMONORETEN",
                              "GCBSMONOADREM_GMONORET_VCBSMONORET", "GCBSMONOADREM_GPBIODIFERENCA_QBCBIOCOMB",
                              "GCBSMONOADREM_GPBIODIFERENCA_VCBSDIFERENCA", "GCBSMONOADVALOREM_GMONOPADRAO_VBCMONO",
                              "GCBSMONOADVALOREM_GMONOPADRAO_VCBSMONO", "GCBSMONOADVALOREM_GMONORETEN_VBCMONORETEN",
                              "GCBSMONOADVALOREM_GMONORETEN_VCBSMONORETEN", "GCBSMONOADVALOREM_GMONORET_VCBSMONORET",
                              "GCBSMONOADVALOREM_GPBIODIFERENCA_QBCBIOCOMB", "GCBSMONOADVALOREM_GPBIODIFERENCA_VCBSDIFERENCA"})
            c << QStringLiteral("NDE_IBSCBS_") + QString::fromLatin1(m);
        for (QString& nome : c) nome = nfemapa::NfeColunaFisica(nome);
        return c;
    }();
    return colunas;
}

void TCaseNfeDet::ControleCalculosAutomaticos()
{
    traced([&] {
        const bool livre = GetValueInteger(QStringLiteral("NDE_CALCULOAUTO")) == 0;
        for (const QString& c : ColunasCalculadas())
            if (FieldByName(c)) SetFieldEnabled(c, livre);
    });
}

void TCaseNfeDet::CapturaGTINProduto()
{
    traced([&] {
        const QString produto = GetValueStr(QStringLiteral("PRO_UUID"));
        if (produto.isEmpty()) return;
        CaseGTIN->Start();
        const QString gtin = CaseGTIN->GetGTINForVenda(produto);
        if (!gtin.isEmpty()) SetValueStr(QStringLiteral("PRG_UUID"), gtin);
    });
}

void TCaseNfeDet::CapturaDadosProduto(bool forcar)
{
    traced([&] {
        const QString produto = GetValueStr(QStringLiteral("PRO_UUID"));
        if (produto.isEmpty()) return;
        TCaseProduto& p = *CaseProduto;
        p.Start();
        p.OpenDataset(QStringLiteral("WHERE PRO_UUID = ") + DBQuotedStr(produto));
        if (p.GetKeyValue().isEmpty()) return;
        auto copia = [&](const char* de, const char* para) {
            const QString origem = QString::fromLatin1(de);
            const QString destino = nfemapa::NfeColunaFisica(QString::fromLatin1(para));
            if (!p.FieldByName(origem) || !FieldByName(destino)) return;
            SetValueVariant(destino, p.GetValueVariant(origem));
        };
        copia("PRO_CODBARRAS", "NDE_DET_PROD_CPROD");
        copia("PRO_DESCRICAO", "NDE_DET_PROD_XPROD");
        copia("PRO_FIS_NCM", "NDE_NCMIMPOSTONOTA");
        copia("PRO_FIS_EXTIPI", "NDE_NCMIMPOSTONOTATEXTIPI");
        if (FieldByName(QStringLiteral("NDE_DET_PROD_VUNCOM"))->IsEmpty())
            SetValueCurrency(QStringLiteral("NDE_DET_PROD_VUNCOM"), p.GetPrecoTabela(1));
        CaseGTIN->Start();
        const QString gtin = CaseGTIN->GetGTINForVenda(produto);
        if (!gtin.isEmpty()) SetValueStr(QStringLiteral("PRG_UUID"), gtin);
        TCaseField* campoProduto = FieldByName(QStringLiteral("PRO_UUID"));
        if (!forcar && !(campoProduto && campoProduto->GetValueEdited())) return;

        // GTIN and units
        if (GetValueStr(QStringLiteral("PRG_UUID")).isEmpty()) {
            const QString codigo = GetValueStr(QStringLiteral("NDE_DET_PROD_CPROD"));
            if (codigo.size() == 8 || codigo.size() == 12 || codigo.size() == 13 || codigo.size() == 14) {
                SetValueStr(QStringLiteral("NDE_DET_PROD_CEAN"), codigo);
                SetValueStr(QStringLiteral("NDE_DET_PROD_CEANTRIB"), codigo);
            }
        } else {
            CaseGTIN->OpenDataset(QStringLiteral("WHERE PRG_UUID = ") + DBQuotedStr(GetValueStr(QStringLiteral("PRG_UUID"))));
            if (!CaseGTIN->GetKeyValue().isEmpty()) {
                SetValueStr(QStringLiteral("NDE_DET_PROD_CEAN"), CaseGTIN->GetValueStr(QStringLiteral("PRG_GTINCOM")));
                SetValueStr(QStringLiteral("NDE_DET_PROD_CEANTRIB"), CaseGTIN->GetValueStr(QStringLiteral("PRG_GTINTRIB")));
                SetValueStr(QStringLiteral("NDE_DET_PROD_UCOM"), CaseGTIN->GetValueStr(QStringLiteral("PRG_UNIDADECOM")));
                SetValueStr(QStringLiteral("NDE_DET_PROD_UTRIB"), CaseGTIN->GetValueStr(QStringLiteral("PRG_UNIDADETRIB")));
            }
        }
        for (const char* c : {"NDE_DET_PROD_CEAN", "NDE_DET_PROD_CEANTRIB"})
            if (GetValueStr(QString::fromLatin1(c)).isEmpty()) SetValueStr(QString::fromLatin1(c), QStringLiteral("SEM GTIN"));
        QString unidade = p.GetValueStr(QStringLiteral("PRO_UNIDADE"));
        if (unidade.isEmpty()) unidade = QStringLiteral("UN");
        for (const char* c : {"NDE_DET_PROD_UCOM", "NDE_DET_PROD_UTRIB"})
            if (GetValueStr(QString::fromLatin1(c)).isEmpty()) SetValueStr(QString::fromLatin1(c), unidade);

        for (const auto& par : kDetProdutoFiscal) copia(par[0], par[1]);
        if (p.FieldByName(QStringLiteral("PRO_FIS_INFOADICIONAL")) &&
            GetValueStr(QStringLiteral("NDE_DET_PROD_INFADPROD")).isEmpty())
            copia("PRO_FIS_INFOADICIONAL", "NDE_DET_PROD_INFADPROD");

        // CFOP by model and destination
        const int modelo = ValorNota(QStringLiteral("NFE_IDE_MOD")).toInt();
        if (modelo == 65) copia("PRO_FIS_CFOPNFCE", "NDE_DET_PROD_CFOP");
        else if (modelo == 55)
            copia(ValorNota(QStringLiteral("NFE_DEST_ENDERDEST_UF")) == ValorNota(QStringLiteral("NFE_EMIT_ENDEREMIT_UF"))
                      ? "PRO_FIS_CFOPNFEINT"
                      : "PRO_FIS_CFOPNFEEST",
                  "NDE_DET_PROD_CFOP");

        // retained ST values only where the situation carries them
        const bool simples = IsRegimeSimples();
        if ((GetValueStr(QStringLiteral("NDE_ICMS_CSOSN")) == QLatin1String("csosn500") && simples) ||
            (GetValueStr(QStringLiteral("NDE_ICMS_CST")) == QLatin1String("cst60") && !simples &&
             ValorNota(QStringLiteral("NFE_IDE_INDFINAL")) == QLatin1String("cfNao")))
            for (const auto& par : kDetProdutoRetido) copia(par[0], par[1]);
        for (const auto& par : kDetProdutoAliquotas) copia(par[0], par[1]);
    });
}

int TCaseNfeDet::GetOrigemMercadoriaInt()
{
    return traced(0, [&] {
        static const QStringList origens{
            QStringLiteral("oeNacional"),
            QStringLiteral("oeEstrangeiraImportacaoDireta"),
            QStringLiteral("oeEstrangeiraAdquiridaBrasil"),
            QStringLiteral("oeNacionalConteudoImportacaoSuperior40"),
            QStringLiteral("oeNacionalProcessosBasicos"),
            QStringLiteral("oeNacionalConteudoImportacaoInferiorIgual40"),
            QStringLiteral("oeEstrangeiraImportacaoDiretaSemSimilar"),
            QStringLiteral("oeEstrangeiraAdquiridaBrasilSemSimilar"),
            QStringLiteral("oeNacionalConteudoImportacaoSuperior70")};
        const qsizetype i = origens.indexOf(GetValueStr(QStringLiteral("NDE_ICMS_ORIG")));
        return i < 0 ? 0 : int(i);
    });
}

bool TCaseNfeDet::ValidaSalvar()
{
    auto recusa = [this](const QString& campo, const QString& texto) {
        TCaseField* f = FieldByName(nfemapa::NfeColunaFisica(campo));
        if (f) f->SetControlInputFocus();
        DialogError(texto + u'"' + (f ? f->DISPLAYNAME : campo) + QStringLiteral("\"!"));
        return false;
    };
    auto cheio = [this](const char* campo) {
        TCaseField* f = FieldByName(nfemapa::NfeColunaFisica(QString::fromLatin1(campo)));
        return f && !f->IsEmpty();
    };
    // the situation code (`nenhum` or empty: missing), then the classification
    auto falta = [&](const char* cst, const char* nenhum, const char* classe, const QString& texto) -> std::optional<bool> {
        const QString valor = GetValueStr(nfemapa::NfeColunaFisica(QString::fromLatin1(cst)));
        if (valor.isEmpty() || valor == QLatin1String(nenhum)) return recusa(QString::fromLatin1(cst), texto);
        if (!cheio(classe)) return recusa(QString::fromLatin1(classe), texto);
        return std::nullopt;
    };
    const QString textoIs = QStringLiteral("Você preencheu a alíquota do imposto seletivo, preencha também o campo ");
    const QString textoIbs = QStringLiteral("Você preencheu a alíquota do IBS e/ou da CBS, preencha também o campo ");
    if (cheio("NDE_IS_PIS"))
        if (auto r = falta("NDE_IS_CSTIS", "cstisNenhum", "NDE_IS_CCLASSTRIBIS", textoIs)) return *r;
    if (cheio("NDE_IBSCBS_GIBSCBS_GIBSUF_PIBSUF") || cheio("NDE_IBSCBS_GIBSCBS_GIBSMUN_PIBSMUN") ||
        cheio("NDE_IBSCBS_GIBSCBS_GCBS_PCBS"))
        if (auto r = falta("NDE_IBSCBS_CST", "cstNenhum", "NDE_IBSCBS_CCLASSTRIB", textoIbs)) return *r;
    if (cheio("NDE_IBSCBS_GIBSCBS_GTRIBREGULAR_PALIQEFETREGIBSUF") ||
        cheio("NDE_IBSCBS_GIBSCBS_GTRIBREGULAR_PALIQEFETREGIBSMUN") ||
        cheio("NDE_IBSCBS_GIBSCBS_GTRIBREGULAR_PALIQEFETREGCBS"))
        if (auto r = falta("NDE_IBSCBS_GIBSCBS_GTRIBREGULAR_CSTREG", "cstNenhum", "NDE_IBSCBS_GIBSCBS_GTRIBREGULAR_CCLASSTRIBREG",
                           textoIbs))
            return *r;
    return true;
}

void TCaseNfeDet::OnCaseEvent(TCaseForm& sender, const QString& name, TCaseEventCode code, int phase,
                              TCaseObject* obj)
{
    CaseGlobalEvent(sender, name, code, phase, obj);
    using C = TCaseEventCode;
    switch (code) {
    case C::cevDefaultValues:
        if (phase == cepAfter) {
            SetActiveFieldsImposto();
            ControleCalculosAutomaticos();
        }
        break;
    case C::cevEdit:
        if (phase == cepBefore && name == QLatin1String("NDE_CALCULOAUTO")) ControleCalculosAutomaticos();
        break;
    case C::cevSave:
        if (phase == cepBefore && !ValidaSalvar()) platform::Abort();
        break;
    case C::cevControlEnter:
        if (phase == cepBefore && name == QLatin1String("PRG_UUID"))
            if (TCaseField* f = FieldByName(name))
                f->RefreshInputLookupSql(QStringLiteral("SELECT PRG_UUID, PRG_GTINCOM FROM PRODUTOGTIN WHERE PRO_UUID = ") +
                                         DBQuotedStr(GetValueStr(QStringLiteral("PRO_UUID"))));
        break;
    case C::cevControlExit:
        if (phase != cepAfter) break;
        if (name == QLatin1String("PRO_UUID")) {
            CapturaGTINProduto();
            CapturaDadosProduto(false);
        } else if (name == QLatin1String("NDE_CALCULOAUTO")) {
            ControleCalculosAutomaticos();
        } else if (name == QLatin1String("NDE_ICMS_CST") || name == QLatin1String("NDE_ICMS_CSOSN") ||
                   name == QLatin1String("NDE_IPI_CST") || name == QLatin1String("NDE_PIS_CST") ||
                   name == QLatin1String("NDE_COFINS_CST") || name == QLatin1String("NDE_SERVICO")) {
            SetActiveFieldsImposto();
        }
        break;
    case C::cevInputPageChange:
        if (phase == cepAfter &&
            (name == QLatin1String("ICMS") || name == QLatin1String("IPI") || name == QLatin1String("PIS") ||
             name == QLatin1String("COFINS")))
            SetActiveFieldsImposto();
        break;
    default:
        break;
    }
}

TCaseNfeDet& CaseNfeDet()
{
    static TCaseNfeDet instance;
    return instance;
}

} // namespace ordavo
