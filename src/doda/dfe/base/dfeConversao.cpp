#include "doda/dfe/base/dfeConversao.h"

namespace doda::dfeConversao {

namespace {

const char* const kTipoEmissaoTextos[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
const TDODaTipoEmissao kTipoEmissaoValores[] = {
    TDODaTipoEmissao::teNormal, TDODaTipoEmissao::teContingencia, TDODaTipoEmissao::teSCAN,
    TDODaTipoEmissao::teDPEC,   TDODaTipoEmissao::teFSDA,         TDODaTipoEmissao::teSVCAN,
    TDODaTipoEmissao::teSVCRS,  TDODaTipoEmissao::teSVCSP,        TDODaTipoEmissao::teOffLine};

const char* const kTipoAmbienteTextos[] = {"1", "2"};
const TDODaTipoAmbiente kTipoAmbienteValores[] = {TDODaTipoAmbiente::taProducao,
                                                  TDODaTipoAmbiente::taHomologacao};

const char* const kModalTextos[] = {"01", "02", "03", "04", "05", "06"};
const char* const kModalDescricoes[] = {"RODOVIÁRIO",  "AÉREO",      "AQUAVIÁRIO",
                                        "FERROVIÁRIO", "DUTOVIÁRIO", "MULTIMODAL"};
const TModal kModalValores[] = {TModal::mdRodoviario,  TModal::mdAereo,
                                TModal::mdAquaviario,  TModal::mdFerroviario,
                                TModal::mdDutoviario,  TModal::mdMultimodal};

} // namespace

QString TipoEmissaoToStr(TDODaTipoEmissao t)
{
    return BuscaTextoPorEnum(t, kTipoEmissaoTextos, kTipoEmissaoValores);
}

QString TipoAmbienteToStr(TDODaTipoAmbiente t)
{
    return BuscaTextoPorEnum(t, kTipoAmbienteTextos, kTipoAmbienteValores);
}

TDODaTipoAmbiente StrToTipoAmbiente(bool& ok, const QString& s)
{
    return dfeConversao::BuscaEnumPorTexto(ok, s, kTipoAmbienteTextos, kTipoAmbienteValores);
}

QString ModalToStr(TModal t) { return BuscaTextoPorEnum(t, kModalTextos, kModalValores); }

TModal StrToModal(bool& ok, const QString& s)
{
    return dfeConversao::BuscaEnumPorTexto(ok, s, kModalTextos, kModalValores);
}

QString ModalToDescricao(TModal t)
{
    return BuscaTextoPorEnum(t, kModalDescricoes, kModalValores);
}

QString UnidMedToDescricao(TUnidMed t)
{
    switch (t) {
    case TUnidMed::uM3: return QStringLiteral("M3");
    case TUnidMed::uKG: return QStringLiteral("KG");
    case TUnidMed::uTON: return QStringLiteral("TON");
    case TUnidMed::uUNIDADE: return QStringLiteral("UND");
    case TUnidMed::uLITROS: return QStringLiteral("LT");
    case TUnidMed::uMMBTU: return QStringLiteral("MMBTU");
    }
    return QStringLiteral("NÃO DEFINIDO");
}

QString CSTIcmsToDescricao(TCSTIcms t)
{
    if (t == TCSTIcms::cstPart20)
        return doda::CSTIcmsToDescricao(TCSTIcms::cst10);
    if (static_cast<int>(t) <= static_cast<int>(TCSTIcms::cst61))
        return doda::CSTIcmsToDescricao(t);
    return QString();
}

QString TipoEventoToStr(TDODaTipoEvento t) { return doda::TipoEventoToStr(t); }

QString TipoEventoToNome(TDODaTipoEvento t)
{
    switch (t) {
    case TDODaTipoEvento::teComprEntrega:
    case TDODaTipoEvento::teCancComprEntrega:
    case TDODaTipoEvento::teInclusaoDFe:
    case TDODaTipoEvento::teAutorizadoSubstituicao:
    case TDODaTipoEvento::teAutorizadoAjuste:
    case TDODaTipoEvento::teLiberacaoPrazoCancelado:
    case TDODaTipoEvento::tePagamentoOperacao:
    case TDODaTipoEvento::teConfirmaServMDFe:
    case TDODaTipoEvento::teAlteracaoPagtoServMDFe:
    case TDODaTipoEvento::teInsucessoEntregaNFe:
    case TDODaTipoEvento::teCancInsucessoEntregaNFe:
        return QString();
    default:
        return doda::TipoEventoToNome(t);
    }
}

} // namespace doda::dfeConversao
