#pragma once
// The ABRASF 2.x providers that are profiles of the table-driven client: their registration with
// the provider factory (done once, on the factory's first use), and the pieces their profiles share.
#include "doda/nfse/DODaNFSeXSoapPerfil.h"

#include <functional>
#include <initializer_list>

namespace doda {

const TSoapPerfil& PerfilADPM();
const TSoapPerfil& PerfilAgape();
const TSoapPerfil& PerfilAbaco204();
const TSoapPerfil& PerfilABase201();
const TSoapPerfil& PerfilActcon201();
const TSoapPerfil& PerfilActcon202();
const TSoapPerfil& PerfilAdm201();
const TSoapPerfil& PerfilAEG202();
const TSoapPerfil& PerfilAsten202();
const TSoapPerfil& PerfilBWSistemas200();
const TSoapPerfil& PerfilCitta203();
const TSoapPerfil& PerfilCoplan201();
const TSoapPerfil& PerfilDataSmart202();
const TSoapPerfil& PerfilDeISS203();
const TSoapPerfil& PerfilDesenvolve203();
const TSoapPerfil& PerfilEloTech203();
const TSoapPerfil& PerfileReceita202();
const TSoapPerfil& PerfilEtherium203();
const TSoapPerfil& PerfilEtherium204();
const TSoapPerfil& PerfilfintelISS200();
const TSoapPerfil& PerfilfintelISS202();
const TSoapPerfil& PerfilfintelISS204();
const TSoapPerfil& PerfilFiorilli200();
const TSoapPerfil& PerfilFisco203();
const TSoapPerfil& PerfilFuturize202();
const TSoapPerfil& PerfilGestaoISS202();
const TSoapPerfil& PerfilLink3200();
const TSoapPerfil& PerfilMitra200();
const TSoapPerfil& PerfilNEAInformatica200();
const TSoapPerfil& PerfilNotaInteligente200();
const TSoapPerfil& PerfilProdata201();
const TSoapPerfil& PerfilPRODAUB204();
const TSoapPerfil& PerfilModernizacaoPublica202();
const TSoapPerfil& PerfilISSVitoria200();
const TSoapPerfil& PerfilLibre204();
const TSoapPerfil& PerfilMegaSoft200();
const TSoapPerfil& PerfilVirtual202();
const TSoapPerfil& PerfilWebISS202();
const TSoapPerfil& PerfilTiplan203();
const TSoapPerfil& PerfilSiapNet200();
const TSoapPerfil& PerfilRLZ203();
const TSoapPerfil& PerfilSiam200();
const TSoapPerfil& PerfilSH3200();
const TSoapPerfil& PerfilSudoeste202();
const TSoapPerfil& PerfilSudoeste302();
const TSoapPerfil& PerfilSysISS202();
const TSoapPerfil& PerfilSystemPro201();
const TSoapPerfil& PerfilTcheInfo204();
const TSoapPerfil& PerfilSaatri201();
const TSoapPerfil& PerfilSaatri203();
const TSoapPerfil& PerfilSafeWeb200();
const TSoapPerfil& PerfilISSe201();
const TSoapPerfil& PerfilISSPortoVelho200();

// Registers every profile under its factory class name (safe to call more than once).
void RegistrarProvedoresABRASF();

namespace abrasf {

// The ABRASF 2.x namespace of messages and of most web services.
inline const QString kNameSpaceABRASF = QStringLiteral("http://www.abrasf.org.br/nfse.xsd");

// One ABRASF 2.x service with the names most systems give its operation and its answer.
struct TServico {
    TMetodo Metodo;
    QString Operacao; // "RecepcionarLoteRps", "GerarNfse", ...
    QString Resposta; // "EnviarLoteRpsResposta", "GerarNfseResposta", ...
};

// The ten services of the family, in the order of the web-service tables.
const std::vector<TServico>& Servicos();
// One row per service, made by the function.
std::vector<TSoapOperacao> Operacoes(const std::function<TSoapOperacao(const TServico&)>& linha);
// Changes the row of a service.
void Alterar(std::vector<TSoapOperacao>& ops, TMetodo metodo, const std::function<void(TSoapOperacao&)>& f);
// Drops the rows of the services (they are then not offered).
void Remover(std::vector<TSoapOperacao>& ops, std::initializer_list<TMetodo> metodos);
// The row of the common ABRASF 2.x web service: "<op>Request" holding "nfseCabecMsg" and
// "nfseDadosMsg", both escaped, the answer under "outputXML".
TSoapOperacao OperacaoRequest(const TServico& s);

// The answer element of a service, with the range query's answer named "ConsultarNfsePorFaixaResposta"
// (the family's "ConsultarNfseFaixaResposta" otherwise).
QString RespostaPorFaixa(const TServico& s);

// Answer messages as "Erro" entries ("ErroID", "ErroMensagem", "ErroSolucao") in the answer's
// "ListaMensagemRetorno", or in its root when there is none: each one an error.
void MensagensErroID(TDODaNFSeProviderABRASFv2Perfil& p, const TDODaXmlNode* raiz, TNFSeWebserviceResponse& r);

// As MensagensErroID, and a list without "Erro" entries is itself one message; each message is
// read from its "MensagemRetorno" when it has one, by the ABRASF names ("Codigo", "Mensagem",
// "Correcao") or, where they are empty, the "Erro" names; empty messages are skipped.
void MensagensErroOuRetorno(TDODaNFSeProviderABRASFv2Perfil& p, const TDODaXmlNode* raiz, TNFSeWebserviceResponse& r);

// Writer option: the federal tax values and the ISS value always written.
void ValoresFederaisExigidos(TNFSeW_ABRASFv2& w, const TConfigGeral&);

// Writer option: "Discriminacao" and "CodigoMunicipio" of "Servico" only in their second places
// (after "CodigoServicoNacional"), both required.
void DescricaoEMunicipioAoFim(TNFSeW_ABRASFv2& w);

// The service methods of a lot in one of its two modes.
bool EhLote(TMetodo metodo);

} // namespace abrasf

} // namespace doda
