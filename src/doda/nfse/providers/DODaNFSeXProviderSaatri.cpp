// Saatri, layouts 2.01 and 2.03: the common "Request" elements under "nfse:", escaped, with the web
// service's namespace + "/Infse/" + operation as SOAP action and a WS-Security user name token
// (the issuer's user and password) in the SOAP header of every call; no client certificate. The
// RPS carries the Id "rps" + number, series and type, the declaration "Declaracao_" + the issuer's
// CNPJ; the ISS value and rate always written (2.03: description and municipality in their second
// places).
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

namespace {

class TNFSeW_Saatri201 : public TNFSeW_SoapPerfil {
public:
    using TNFSeW_SoapPerfil::TNFSeW_SoapPerfil;
    QString NomeClasse() const override { return QStringLiteral("TNFSeW_Saatri201"); }
    void GerarIdDeclaracao() override
    {
        FNFSe->InfID.ID = QStringLiteral("Declaracao_") + OnlyNumber(FNFSe->Prestador.Identificacao.CpfCnpj());
    }
};

} // namespace

const TSoapPerfil& PerfilSaatri201()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("Saatri");
        p.VersaoDados = QStringLiteral("2.01");
        p.VersaoAtrib = QStringLiteral("2.01");
        p.PrefixoOperacao = QStringLiteral("nfse");
        p.SemCertificadoHTTP = true;
        p.Requer = {&TDODaNFSeXAutenticacao::RequerLogin};
        p.Assinar = {&TConfigAssinar::Rps, &TConfigAssinar::LoteRps, &TConfigAssinar::CancelarNFSe,
                     &TConfigAssinar::RpsGerarNFSe, &TConfigAssinar::RpsSubstituirNFSe};
        p.Limpeza = {TLimpezaRetorno::lrNormalizar, TLimpezaRetorno::lrDecodificarEntidades};
        p.Operacoes = abrasf::Operacoes([](const abrasf::TServico& s) {
            TSoapOperacao op = abrasf::OperacaoRequest(s);
            op.Acao = QStringLiteral("Infse/") + s.Operacao;
            if (s.Metodo == TMetodo::tmRecepcionarSincrono)
                op.Resposta.back() = QStringLiteral("EnviarLoteRpsResposta");
            else
                op.Resposta.back() = abrasf::RespostaPorFaixa(s);
            return op;
        });
        p.CabecalhoSoap = [](const TDODaNFSeXWebserviceSoapPerfil& ws) -> QString {
            const auto x = &TDODaNFSeXWebserviceSoapPerfil::TextoXml;
            return QStringLiteral(
                       "<wsse:Security soapenv:mustUnderstand=\"1\" "
                       "xmlns:wsse=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd\" "
                       "xmlns:wsu=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd\">"
                       "<wsse:UsernameToken wsu:Id=\"UsernameToken-18\"><wsse:Username>") +
                   x(ws.Emitente().WSUser) +
                   QStringLiteral("</wsse:Username><wsse:Password Type=\"http://docs.oasis-open.org/wss/2004/01/"
                                  "oasis-200401-wss-username-token-profile-1.0#PasswordText\">") +
                   x(ws.Emitente().WSSenha) + QStringLiteral("</wsse:Password></wsse:UsernameToken></wsse:Security>");
        };
        p.PrefixoIdRps = QStringLiteral("rps");
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral&) {
            w.OcorrValorIss = w.OcorrAliquota = 1;
            w.GerarIDRps = true;
        };
        p.NovoEscritor = [](IDODaNFSeXProvider* provedor, const TSoapPerfil& perfil) -> std::unique_ptr<TNFSeW_SoapPerfil> {
            return std::make_unique<TNFSeW_Saatri201>(provedor, perfil);
        };
        return p;
    }();
    return perfil;
}

const TSoapPerfil& PerfilSaatri203()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p = PerfilSaatri201();
        p.VersaoDados = QStringLiteral("2.03");
        p.VersaoAtrib = QStringLiteral("2.03");
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral& g) {
            PerfilSaatri201().OpcoesEscritor(w, g);
            abrasf::DescricaoEMunicipioAoFim(w);
        };
        return p;
    }();
    return perfil;
}

} // namespace doda
