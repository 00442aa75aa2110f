// Libre, layout 2.04: the escaped message in "xml" of the "nfse:" operation (no header, an empty
// SOAP action), the message namespace of the ABRASF 1 publication, the lot's issuer in "Prestador"
// and no version attribute on it; only asynchronous lots. An answer "ErroWebServiceResposta" is read
// as the lot's answer, and a lot answer that carries its error as "CodigoErro"/"MensagemErro" beside
// an empty message list becomes an ordinary message entry. Its NFS-e names the provider's CNPJ and
// registration in a "Prestador" group beside "PrestadorServico".
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

#include <QRegularExpression>

namespace doda {

class TNFSeR_Libre204 : public TNFSeR_SoapPerfil {
public:
    explicit TNFSeR_Libre204(IDODaNFSeXProvider* provedor) : TNFSeR_SoapPerfil(provedor, std::nullopt) {}
    QString NomeClasse() const override { return QStringLiteral("TNFSeR_Libre204"); }

    void LerPrestadorServico(TNo no) override
    {
        TNFSeR_SoapPerfil::LerPrestadorServico(no);
        const TDODaXmlNode* p = Filho(no, QStringLiteral("Prestador"));
        if (!p || !Filho(no, QStringLiteral("PrestadorServico")))
            return;
        TIdentificacao& id = FNFSe->Prestador.Identificacao;
        const TDODaXmlNode* doc = Filho(p, QStringLiteral("CpfCnpj"));
        const QString cnpj = Texto(doc, QStringLiteral("Cnpj"));
        id.SetCpfCnpj(cnpj.isEmpty() ? Texto(doc, QStringLiteral("Cpf")) : cnpj);
        id.InscricaoMunicipal = Texto(p, QStringLiteral("InscricaoMunicipal"));
    }
};

namespace {

// The content of the first element of that name (any prefix); empty when there is none.
QString LibreConteudo(const QString& xml, const QString& nome)
{
    const QRegularExpression re(QStringLiteral("<(?:[\\w.-]+:)?%1(?:\\s[^>]*)?>(.*?)</(?:[\\w.-]+:)?%1>").arg(nome),
                                QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = re.match(xml);
    return m.hasMatch() ? m.captured(1) : QString();
}

bool LibreRetornoLote(TDODaNFSeProviderABRASFv2Perfil&, TNFSeWebserviceResponse& r, TMetodo metodo)
{
    QString& x = r.ArquivoRetorno;
    const bool emissao =
        metodo == TMetodo::tmRecepcionar || metodo == TMetodo::tmRecepcionarSincrono || metodo == TMetodo::tmGerar;
    // The empty list as the system writes it, or as the answer's parse writes it back.
    const bool listaVazia = x.contains(QLatin1String("<ListaMensagemRetorno></ListaMensagemRetorno>")) ||
                            x.contains(QLatin1String("<ListaMensagemRetorno/>"));
    if (emissao && listaVazia && x.contains(QLatin1String("CodigoErro"))) {
        const QString lote = LibreConteudo(x, QStringLiteral("EnviarLoteRpsResposta"));
        x = QStringLiteral("<EnviarLoteRpsResposta><ListaMensagemRetorno><MensagemRetorno><Codigo>") +
            LibreConteudo(lote, QStringLiteral("CodigoErro")) + QStringLiteral("</Codigo><Mensagem>") +
            LibreConteudo(lote, QStringLiteral("MensagemErro")) +
            QStringLiteral("</Mensagem><Correcao></Correcao></MensagemRetorno></ListaMensagemRetorno>"
                           "</EnviarLoteRpsResposta>");
    }
    return false; // the family reads it
}

} // namespace

const TSoapPerfil& PerfilLibre204()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("Libre");
        p.VersaoDados = QStringLiteral("2.04");
        p.VersaoAtrib = QStringLiteral("2.04");
        p.NomeAtributoVersao = QString();
        p.NomeId = QString();
        p.XmlNameSpace = QStringLiteral("http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd");
        p.PrefixoOperacao = QStringLiteral("nfse");
        p.ModoEnvio = TmodoEnvio::meLoteAssincrono;
        p.FaixaComNumeroFinal = true;
        p.LoteComPrestador = true;
        p.ServicosRecusados = {&TDODaNFSeXServicosDispobilizados::EnviarLoteSincrono,
                               &TDODaNFSeXServicosDispobilizados::GerarNFSe};
        p.Limpeza = {TLimpezaRetorno::lrDecodificarEntidades, TLimpezaRetorno::lrRemoverDeclaracao};
        p.AjustarRetorno = [](const QString& texto) {
            QString r = texto;
            return r.replace(QLatin1String("ErroWebServiceResposta"), QLatin1String("EnviarLoteRpsResposta"));
        };
        p.Operacoes = abrasf::Operacoes([](const abrasf::TServico& s) {
            return TSoapOperacao{s.Metodo, s.Operacao, QString(), QStringLiteral("xml"), true, QString(),
                                 {QStringLiteral("return"), s.Resposta}};
        });
        abrasf::Remover(p.Operacoes, {TMetodo::tmRecepcionarSincrono, TMetodo::tmGerar});
        p.LerRetorno = LibreRetornoLote;
        p.NovoLeitor = [](IDODaNFSeXProvider* provedor, const TSoapPerfil&) {
            return std::make_unique<TNFSeR_Libre204>(provedor);
        };
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral&) {
            w.FormatoAliq = TTipoCampoXml::tcxDecimal2;
            w.OcorrCodigoPaisTomador = -1;
            w.NomeGrupoTomador = QStringLiteral("TomadorServico");
        };
        return p;
    }();
    return perfil;
}

} // namespace doda
