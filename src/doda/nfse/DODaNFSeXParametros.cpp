#include "doda/nfse/DODaNFSeXParametros.h"

#include "doda/common/DODaUtil.h"

namespace doda {

QString ExtensaoFormato(TFormatoArquivo formato)
{
    switch (formato) {
    case TFormatoArquivo::faJson: return QStringLiteral(".json");
    case TFormatoArquivo::faTxt: return QStringLiteral(".txt");
    default: return QStringLiteral(".xml");
    }
}

// TDODaNFSeXConfigParams --------------------------------------------------------------------------

void TDODaNFSeXConfigParams::SetAsString(const QString& texto)
{
    if (texto == FAsString)
        return;
    FAsString = TrimCtrl(texto);
    if (FAsString.isEmpty())
        return;
    QString linhas = FAsString;
    linhas.replace(u':', u'=');
    FLinhas += linhas.split(u'|');
}

namespace {

QString NomeDaLinha(const QString& linha)
{
    const qsizetype i = linha.indexOf(u'=');
    return i < 0 ? linha : linha.left(i);
}

int IndiceDoNome(const QStringList& linhas, const QString& chave)
{
    for (int i = 0; i < linhas.size(); ++i)
        if (NomeDaLinha(linhas[i]).compare(chave, Qt::CaseInsensitive) == 0 && linhas[i].contains(u'='))
            return i;
    return -1;
}

} // namespace

QString TDODaNFSeXConfigParams::ValorParametro(const QString& chave) const
{
    const int i = IndiceDoNome(FLinhas, chave);
    return i < 0 ? QString() : FLinhas[i].mid(FLinhas[i].indexOf(u'=') + 1);
}

bool TDODaNFSeXConfigParams::TemParametro(const QString& chave) const
{
    return IndiceDoNome(FLinhas, chave.trimmed()) >= 0;
}

bool TDODaNFSeXConfigParams::ParametroContem(const QString& chave, const QString& texto) const
{
    return ValorParametro(chave).toLower().contains(texto.toLower());
}

void TConfigGeral::CarregarParams(const platform::TCustomIniFile& ini, const QString& secao)
{
    Params.SetAsString(ini.ReadString(secao, QStringLiteral("Params"), QString()));
}

// TWebserviceInfo ---------------------------------------------------------------------------------

QString TWebserviceInfo::Endereco(TMetodo metodo) const
{
    switch (metodo) {
    case TMetodo::tmRecepcionar: return Recepcionar;
    case TMetodo::tmConsultarSituacao: return ConsultarSituacao;
    case TMetodo::tmConsultarLote: return ConsultarLote;
    case TMetodo::tmConsultarNFSePorRps: return ConsultarNFSeRps;
    case TMetodo::tmConsultarNFSe: return ConsultarNFSe;
    case TMetodo::tmConsultarNFSePorFaixa: return ConsultarNFSePorFaixa;
    case TMetodo::tmConsultarNFSeServicoPrestado: return ConsultarNFSeServicoPrestado;
    case TMetodo::tmConsultarNFSeServicoTomado: return ConsultarNFSeServicoTomado;
    case TMetodo::tmConsultarNFSePorChave: return ConsultarNFSePorChave;
    case TMetodo::tmConsultarLinkNFSe: return ConsultarLinkNFSe;
    case TMetodo::tmCancelarNFSe: return CancelarNFSe;
    case TMetodo::tmGerar: return GerarNFSe;
    case TMetodo::tmRecepcionarSincrono: return RecepcionarSincrono;
    case TMetodo::tmSubstituirNFSe: return SubstituirNFSe;
    case TMetodo::tmAbrirSessao: return AbrirSessao;
    case TMetodo::tmFecharSessao: return FecharSessao;
    case TMetodo::tmTeste: return TesteEnvio;
    case TMetodo::tmGerarToken: return GerarToken;
    case TMetodo::tmEnviarEvento: return EnviarEvento;
    case TMetodo::tmConsultarEvento: return ConsultarEvento;
    case TMetodo::tmConsultarDFe: return ConsultarDFe;
    case TMetodo::tmConsultarParam: return ConsultarParam;
    case TMetodo::tmConsultarSeqRps: return ConsultarSeqRps;
    case TMetodo::tmObterDANFSE: return ObterDANFSE;
    case TMetodo::tmGerarLote:
    case TMetodo::tmTodos: return {};
    }
    return {};
}

void TWebserviceInfo::CarregarUrls(const platform::TCustomIniFile& ini, const QString& secao, const QString& prefixo)
{
    Recepcionar = ini.ReadString(secao, prefixo + QStringLiteral("Recepcionar"), QString());
    const auto ler = [&](QString& campo, const char* nome) {
        campo = ini.ReadString(secao, prefixo + QLatin1String(nome), Recepcionar);
    };
    ler(ConsultarLote, "ConsultarLote");
    ler(ConsultarNFSeRps, "ConsultarNFSeRps");
    ler(ConsultarSituacao, "ConsultarSituacao");
    ler(ConsultarNFSe, "ConsultarNFSe");
    ler(ConsultarNFSePorChave, "ConsultarNFSePorChave");
    ler(ConsultarNFSePorFaixa, "ConsultarNFSePorFaixa");
    ler(ConsultarNFSeServicoPrestado, "ConsultarNFSeServicoPrestado");
    ler(ConsultarNFSeServicoTomado, "ConsultarNFSeServicoTomado");
    ler(ConsultarLinkNFSe, "ConsultarLinkNFSe");
    ler(CancelarNFSe, "CancelarNFSe");
    ler(GerarNFSe, "GerarNFSe");
    ler(RecepcionarSincrono, "RecepcionarSincrono");
    ler(SubstituirNFSe, "SubstituirNFSe");
    ler(AbrirSessao, "AbrirSessao");
    ler(FecharSessao, "FecharSessao");
    ler(TesteEnvio, "TesteEnvio");
    ler(GerarToken, "GerarToken");
    ler(EnviarEvento, "EnviarEvento");
    ler(ConsultarEvento, "ConsultarEvento");
    ler(ConsultarDFe, "ConsultarDFe");
    ler(ConsultarParam, "ConsultarParam");
    ler(ConsultarSeqRps, "ConsultarSeqRps");
    ler(ObterDANFSE, "ObterDANFSE");
}

void TWebserviceInfo::CarregarUrlPadraoNacional(const platform::TCustomIniFile& ini, const QString& servico,
                                                const QString& prefixo)
{
    const QString secao = QStringLiteral("PadraoNacional");
    const auto ler = [&](QString& campo, const char* chave) {
        campo = ini.ReadString(secao, prefixo + QLatin1String(chave), QString());
    };
    switch (StrToServicoAPIPadraoNacional(servico)) {
    case TServicoAPIPadraoNacional::sConsultarNFSeRPS: ler(ConsultarNFSeRps, "ConsultarNFSeRps"); break;
    case TServicoAPIPadraoNacional::sConsultarNFSePorChave: ler(ConsultarNFSePorChave, "ConsultarNFSePorChave"); break;
    case TServicoAPIPadraoNacional::sEnviarEvento: ler(EnviarEvento, "EnviarEvento"); break;
    case TServicoAPIPadraoNacional::sConsultarEvento: ler(ConsultarEvento, "ConsultarEvento"); break;
    case TServicoAPIPadraoNacional::sConsultarDFe: ler(ConsultarDFe, "ConsultarDFe"); break;
    case TServicoAPIPadraoNacional::sConsultarParam: ler(ConsultarParam, "ConsultarParam"); break;
    case TServicoAPIPadraoNacional::sObterDANFSE: ler(ObterDANFSE, "ObterDANFSE"); break;
    }
}

// TConfigWebServices ------------------------------------------------------------------------------

#define DODA_NFSE_LER_CHAVE(Nome, Campo, Chave)                                                      \
    void TConfigWebServices::Nome(const platform::TCustomIniFile& ini, const QString& secao)          \
    {                                                                                                \
        Campo = ini.ReadString(secao, QStringLiteral(Chave), QString());                             \
    }
DODA_NFSE_LER_CHAVE(CarregarLinkUrlProducao, Producao.LinkURL, "ProLinkURL")
DODA_NFSE_LER_CHAVE(CarregarLinkUrlHomologacao, Homologacao.LinkURL, "HomLinkURL")
DODA_NFSE_LER_CHAVE(CarregarNameSpaceProducao, Producao.NameSpace, "ProNameSpace")
DODA_NFSE_LER_CHAVE(CarregarNameSpaceHomologacao, Homologacao.NameSpace, "HomNameSpace")
DODA_NFSE_LER_CHAVE(CarregarXMLNameSpaceProducao, Producao.XMLNameSpace, "ProXMLNameSpace")
DODA_NFSE_LER_CHAVE(CarregarXMLNameSpaceHomologacao, Homologacao.XMLNameSpace, "HomXMLNameSpace")
DODA_NFSE_LER_CHAVE(CarregarSoapActionProducao, Producao.SoapAction, "ProSoapAction")
DODA_NFSE_LER_CHAVE(CarregarSoapActionHomologacao, Homologacao.SoapAction, "HomSoapAction")
#undef DODA_NFSE_LER_CHAVE

// TConfigMsgDados ---------------------------------------------------------------------------------

TDocElement* TConfigMsgDados::Elemento(TMetodo metodo)
{
    switch (metodo) {
    case TMetodo::tmRecepcionar: return &LoteRps;
    case TMetodo::tmConsultarSituacao: return &ConsultarSituacao;
    case TMetodo::tmConsultarLote: return &ConsultarLote;
    case TMetodo::tmConsultarNFSePorRps: return &ConsultarNFSeRps;
    case TMetodo::tmConsultarNFSe: return &ConsultarNFSe;
    case TMetodo::tmConsultarNFSePorFaixa: return &ConsultarNFSePorFaixa;
    case TMetodo::tmConsultarNFSeServicoPrestado: return &ConsultarNFSeServicoPrestado;
    case TMetodo::tmConsultarNFSeServicoTomado: return &ConsultarNFSeServicoTomado;
    case TMetodo::tmCancelarNFSe: return &CancelarNFSe;
    case TMetodo::tmGerar: return &GerarNFSe;
    case TMetodo::tmRecepcionarSincrono: return &LoteRpsSincrono;
    case TMetodo::tmSubstituirNFSe: return &SubstituirNFSe;
    case TMetodo::tmAbrirSessao: return &AbrirSessao;
    case TMetodo::tmFecharSessao: return &FecharSessao;
    case TMetodo::tmGerarToken: return &GerarToken;
    case TMetodo::tmEnviarEvento: return &EnviarEvento;
    case TMetodo::tmConsultarEvento: return &ConsultarEvento;
    case TMetodo::tmConsultarDFe: return &ConsultarDFe;
    case TMetodo::tmConsultarParam: return &ConsultarParam;
    case TMetodo::tmConsultarSeqRps: return &ConsultarSeqRps;
    case TMetodo::tmConsultarLinkNFSe: return &ConsultarLinkNFSe;
    case TMetodo::tmConsultarNFSePorChave: return &ConsultarNFSePorChave;
    case TMetodo::tmObterDANFSE: return &ObterDANFSE;
    case TMetodo::tmGerarLote:
    case TMetodo::tmTeste:
    case TMetodo::tmTodos: return nullptr;
    }
    return nullptr;
}

QList<TDocElement*> TConfigMsgDados::Elementos()
{
    return {&Rps, &LoteRps, &LoteRpsSincrono, &ConsultarSituacao, &ConsultarLote, &ConsultarNFSeRps,
            &ConsultarNFSe, &ConsultarNFSePorChave, &ConsultarNFSePorFaixa, &ConsultarNFSeServicoPrestado,
            &ConsultarNFSeServicoTomado, &ConsultarLinkNFSe, &CancelarNFSe, &GerarNFSe, &SubstituirNFSe,
            &AbrirSessao, &FecharSessao, &GerarToken, &EnviarEvento, &ConsultarEvento, &ConsultarDFe,
            &ConsultarParam, &ConsultarSeqRps, &ObterDANFSE};
}

// TConfigSchemas ----------------------------------------------------------------------------------

QString TConfigSchemas::Schema(TMetodo metodo) const
{
    switch (metodo) {
    case TMetodo::tmRecepcionar: return Recepcionar;
    case TMetodo::tmConsultarSituacao: return ConsultarSituacao;
    case TMetodo::tmConsultarLote: return ConsultarLote;
    case TMetodo::tmConsultarNFSePorRps: return ConsultarNFSeRps;
    case TMetodo::tmConsultarNFSe: return ConsultarNFSe;
    case TMetodo::tmConsultarNFSePorChave: return ConsultarNFSePorChave;
    case TMetodo::tmConsultarNFSePorFaixa: return ConsultarNFSePorFaixa;
    case TMetodo::tmConsultarNFSeServicoPrestado: return ConsultarNFSeServicoPrestado;
    case TMetodo::tmConsultarNFSeServicoTomado: return ConsultarNFSeServicoTomado;
    case TMetodo::tmCancelarNFSe: return CancelarNFSe;
    case TMetodo::tmGerar: return GerarNFSe;
    case TMetodo::tmRecepcionarSincrono: return RecepcionarSincrono;
    case TMetodo::tmSubstituirNFSe: return SubstituirNFSe;
    case TMetodo::tmAbrirSessao: return AbrirSessao;
    case TMetodo::tmFecharSessao: return FecharSessao;
    case TMetodo::tmGerarToken: return GerarToken;
    case TMetodo::tmEnviarEvento: return EnviarEvento;
    case TMetodo::tmConsultarEvento: return ConsultarEvento;
    case TMetodo::tmConsultarDFe: return ConsultarDFe;
    case TMetodo::tmConsultarParam: return ConsultarParam;
    case TMetodo::tmConsultarSeqRps: return ConsultarSeqRps;
    case TMetodo::tmConsultarLinkNFSe: return ConsultarLinkNFSe;
    case TMetodo::tmObterDANFSE: return ObterDANFSE;
    case TMetodo::tmGerarLote:
    case TMetodo::tmTeste:
    case TMetodo::tmTodos: return Teste;
    }
    return Teste;
}

void TConfigSchemas::SetTodos(const QString& nome)
{
    for (QString* s : {&Recepcionar, &ConsultarSituacao, &ConsultarLote, &ConsultarNFSeRps, &ConsultarNFSe,
                       &ConsultarNFSePorChave, &ConsultarNFSePorFaixa, &ConsultarNFSeServicoPrestado,
                       &ConsultarNFSeServicoTomado, &CancelarNFSe, &GerarNFSe, &RecepcionarSincrono,
                       &SubstituirNFSe, &AbrirSessao, &FecharSessao, &Teste, &GerarToken, &EnviarEvento,
                       &ConsultarEvento, &ConsultarDFe, &ConsultarParam, &ConsultarSeqRps, &ConsultarLinkNFSe,
                       &ObterDANFSE})
        *s = nome;
    Validar = true;
}

} // namespace doda

namespace doda {

QString EscaparTextoJson(const QString& texto)
{
    QString r;
    r.reserve(texto.size() + 8);
    for (const QChar c : texto) {
        switch (c.unicode()) {
        case u'"': r += QLatin1String("\\\""); break;
        case u'\\': r += QLatin1String("\\\\"); break;
        case u'\n': r += QLatin1String("\\n"); break;
        case u'\r': r += QLatin1String("\\r"); break;
        case u'\t': r += QLatin1String("\\t"); break;
        case u'\b': r += QLatin1String("\\b"); break;
        case u'\f': r += QLatin1String("\\f"); break;
        default:
            if (c.unicode() < 0x20)
                r += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                r += c;
        }
    }
    return r;
}

} // namespace doda
