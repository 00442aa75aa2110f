#include "doda/nfse/DODaNFSeXSoapPerfil.h"

#include "doda/dfe/base/DODaUtil.h"
#include "doda/dfe/base/DODaXmlBase.h"
#include "doda/nfse/DODaNFSeX.h"
#include "doda/nfse/DODaNFSeXProviderManager.h"

namespace doda {

const TSoapOperacao* TSoapPerfil::Operacao(TMetodo metodo) const
{
    for (const TSoapOperacao& op : Operacoes)
        if (op.Metodo == metodo)
            return &op;
    return nullptr;
}

// Client ------------------------------------------------------------------------------------------

TDODaNFSeXWebserviceSoapPerfil::TDODaNFSeXWebserviceSoapPerfil(TDODaNFSeX* owner, TMetodo metodo, const QString& url,
                                                               const TSoapPerfil& perfil, const QString& nameSpace)
    : TDODaNFSeXWebserviceSoap11(owner, metodo, url, QStringLiteral("POST"), QStringLiteral("text/xml")),
      FPerfil(perfil), FNameSpace(nameSpace)
{
}

QString TDODaNFSeXWebserviceSoapPerfil::Escapar(const QString& texto)
{
    QString r = texto;
    r.replace(u'&', QLatin1String("&amp;"));
    r.replace(u'<', QLatin1String("&lt;"));
    r.replace(u'>', QLatin1String("&gt;"));
    return r;
}

QString TDODaNFSeXWebserviceSoapPerfil::MontarRequisicao(const TSoapOperacao& op, const QString& cabecalho,
                                                          const QString& dados) const
{
    const QString p = FPerfil.PrefixoOperacao.isEmpty() ? QString() : FPerfil.PrefixoOperacao + u':';
    const auto texto = [&](const QString& t) { return op.Escapar ? Escapar(t) : t; };
    QString corpo;
    if (!op.Cabecalho.isEmpty())
        corpo += u'<' + op.Cabecalho + u'>' + texto(cabecalho) + QStringLiteral("</") + op.Cabecalho + u'>';
    if (op.Dados.isEmpty())
        corpo += texto(dados);
    else
        corpo += u'<' + op.Dados + u'>' + texto(dados) + QStringLiteral("</") + op.Dados + u'>';
    return u'<' + p + op.Elemento + u'>' + corpo + QStringLiteral("</") + p + op.Elemento + u'>';
}

QString TDODaNFSeXWebserviceSoapPerfil::Operar(TMetodo metodo, const QString& cabecalho, const QString& dados,
                                               const char* servico)
{
    const TSoapOperacao* op = FPerfil.Operacao(metodo);
    if (!op)
        NaoImplementado(QString::fromUtf8(servico));
    MsgDados = dados;
    const QString acao = op->Acao.isEmpty() ? QString() : FNameSpace + u'/' + op->Acao;
    QStringList nameSpaces;
    if (!FPerfil.PrefixoOperacao.isEmpty())
        nameSpaces << QStringLiteral("xmlns:") + FPerfil.PrefixoOperacao + QStringLiteral("=\"") + FNameSpace + u'"';
    return Executar(acao, MontarRequisicao(*op, cabecalho, dados), op->Resposta, nameSpaces);
}

QString TDODaNFSeXWebserviceSoapPerfil::TratarXmlRetornado(const QString& xml)
{
    QString r = TDODaNFSeXWebserviceSoap11::TratarXmlRetornado(xml);
    for (TLimpezaRetorno passo : FPerfil.Limpeza) {
        switch (passo) {
        case TLimpezaRetorno::lrDecodificarEntidades:
            r = DecodeHTMLEntities(r);
            break;
        case TLimpezaRetorno::lrRemoverDeclaracao: {
            // Also a declaration that the decoding brought up inside the body.
            qsizetype i = r.indexOf(QLatin1String("<?xml"));
            while (i >= 0) {
                const qsizetype f = r.indexOf(QLatin1String("?>"), i);
                if (f < 0)
                    break;
                r.remove(i, f + 2 - i);
                i = r.indexOf(QLatin1String("<?xml"), i);
            }
            break;
        }
        case TLimpezaRetorno::lrInserirDeclaracao:
            if (!r.trimmed().startsWith(QLatin1String("<?xml")))
                r.prepend(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
            break;
        case TLimpezaRetorno::lrRetirarEspacos:
            r = RetirarEspacosEntreTags(r);
            break;
        }
    }
    return r;
}

#define DODA_NFSE_OPERACAO(Nome, Metodo, Texto)                                                        \
    QString TDODaNFSeXWebserviceSoapPerfil::Nome(const QString& c, const QString& m)                  \
    {                                                                                                  \
        return Operar(TMetodo::Metodo, c, m, Texto);                                                   \
    }
DODA_NFSE_OPERACAO(Recepcionar, tmRecepcionar, "Recepcionar")
DODA_NFSE_OPERACAO(ConsultarLote, tmConsultarLote, "Consultar Lote")
DODA_NFSE_OPERACAO(ConsultarNFSePorRps, tmConsultarNFSePorRps, "Consultar NFSe Por RPS")
DODA_NFSE_OPERACAO(ConsultarNFSePorFaixa, tmConsultarNFSePorFaixa, "Consultar NFSe Por Faixa")
DODA_NFSE_OPERACAO(ConsultarNFSeServicoPrestado, tmConsultarNFSeServicoPrestado, "Consultar Serviço Prestado NFSe")
DODA_NFSE_OPERACAO(ConsultarNFSeServicoTomado, tmConsultarNFSeServicoTomado, "Consultar Serviço Tomado NFSe")
DODA_NFSE_OPERACAO(Cancelar, tmCancelarNFSe, "Cancelar")
DODA_NFSE_OPERACAO(GerarNFSe, tmGerar, "Gerar NFSe")
DODA_NFSE_OPERACAO(RecepcionarSincrono, tmRecepcionarSincrono, "Recepcionar Síncrono")
DODA_NFSE_OPERACAO(SubstituirNFSe, tmSubstituirNFSe, "Substituir NFSe")
#undef DODA_NFSE_OPERACAO

// Provider ----------------------------------------------------------------------------------------

TDODaNFSeProviderABRASFv2Perfil::TDODaNFSeProviderABRASFv2Perfil(TDODaNFSeX* owner, const TSoapPerfil& perfil)
    : TDODaNFSeProviderABRASFv2(owner), FPerfil(perfil)
{
}

void TDODaNFSeProviderABRASFv2Perfil::Configuracao()
{
    TDODaNFSeProviderABRASFv2::Configuracao();
    const TSoapPerfil& p = FPerfil;
    ConfigGeral.UsarCabecalhoAutorizacao = p.CabecalhoAutorizacao;
    ConfigGeral.Autenticacao.RequerChaveAutorizacao = p.ExigeChaveAutoriz;
    if (p.NomeId)
        ConfigGeral.NomeId = *p.NomeId;
    if (p.ModoEnvio)
        ConfigGeral.ModoEnvio = *p.ModoEnvio;
    for (bool TDODaNFSeXServicosDispobilizados::*s : p.ServicosRecusados)
        ConfigGeral.ServicosDisponibilizados.*s = false;
    for (bool TConfigAssinar::*a : p.Assinar)
        ConfigAssinar.*a = true;
    if (!p.VersaoDados.isEmpty())
        ConfigWebServices.VersaoMensagem = p.VersaoDados;
    if (!p.VersaoAtrib.isEmpty())
        ConfigWebServices.VersaoAtributo = p.VersaoAtrib;
    ConfigMsgDados.DadosCabecalho = GerarCabecalho(QString());
    if (p.Schema)
        SetSchema(*p.Schema);
}

QString TDODaNFSeProviderABRASFv2Perfil::NameSpaceWebService()
{
    const TWebserviceInfo& info = AOwner->Configuracoes().WebServices().AmbienteCodigo() == 2
                                      ? ConfigWebServices.Homologacao
                                      : ConfigWebServices.Producao;
    return info.NameSpace.isEmpty() ? FPerfil.NameSpacePadrao : info.NameSpace;
}

std::unique_ptr<TDODaNFSeXWebservice> TDODaNFSeProviderABRASFv2Perfil::NovoClienteWebService(TMetodo metodo)
{
    return std::make_unique<TDODaNFSeXWebserviceSoapPerfil>(AOwner, metodo, URLObrigatoria(metodo), FPerfil,
                                                            NameSpaceWebService());
}

void RegistrarPerfil(const QString& nomeClasse, const TSoapPerfil& perfil)
{
    const TSoapPerfil* p = &perfil;
    TDODaNFSeXProviderManager::Registrar(nomeClasse, [p](TDODaNFSeX* c) -> std::unique_ptr<IDODaNFSeXProvider> {
        auto provedor = std::make_unique<TDODaNFSeProviderABRASFv2Perfil>(c, *p);
        provedor->Configuracao();
        return provedor;
    });
}

} // namespace doda
