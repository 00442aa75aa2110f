#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

#include "doda/dfe/base/DODaXml.h"

namespace doda {

void RegistrarProvedoresABRASF()
{
    static const bool feito = [] {
        const std::pair<const char*, const TSoapPerfil& (*)()> perfis[] = {
            {"TDODaNFSeProviderADPM203", &PerfilADPM},
            {"TDODaNFSeProviderAgape200", &PerfilAgape},
            {"TDODaNFSeProviderAbaco204", &PerfilAbaco204},
            {"TDODaNFSeProviderABase201", &PerfilABase201},
            {"TDODaNFSeProviderActcon201", &PerfilActcon201},
            {"TDODaNFSeProviderActcon202", &PerfilActcon202},
            {"TDODaNFSeProviderAdm201", &PerfilAdm201},
            {"TDODaNFSeProviderAEG202", &PerfilAEG202},
            {"TDODaNFSeProviderAsten202", &PerfilAsten202},
            {"TDODaNFSeProviderBWSistemas200", &PerfilBWSistemas200},
            {"TDODaNFSeProviderCitta203", &PerfilCitta203},
            {"TDODaNFSeProviderCoplan201", &PerfilCoplan201},
            {"TDODaNFSeProviderDataSmart202", &PerfilDataSmart202},
            {"TDODaNFSeProviderDeISS203", &PerfilDeISS203},
            {"TDODaNFSeProviderDesenvolve203", &PerfilDesenvolve203},
            {"TDODaNFSeProviderEloTech203", &PerfilEloTech203},
            {"TDODaNFSeProvidereReceita202", &PerfileReceita202},
            {"TDODaNFSeProviderEtherium203", &PerfilEtherium203},
            {"TDODaNFSeProviderEtherium204", &PerfilEtherium204},
            {"TDODaNFSeProviderfintelISS200", &PerfilfintelISS200},
            {"TDODaNFSeProviderfintelISS202", &PerfilfintelISS202},
            {"TDODaNFSeProviderfintelISS204", &PerfilfintelISS204},
            {"TDODaNFSeProviderFiorilli200", &PerfilFiorilli200},
            {"TDODaNFSeProviderFisco203", &PerfilFisco203},
            {"TDODaNFSeProviderFuturize202", &PerfilFuturize202},
            {"TDODaNFSeProviderGestaoISS202", &PerfilGestaoISS202},
            {"TDODaNFSeProviderLink3200", &PerfilLink3200},
            {"TDODaNFSeProviderMitra200", &PerfilMitra200},
            {"TDODaNFSeProviderNEAInformatica200", &PerfilNEAInformatica200},
            {"TDODaNFSeProviderNotaInteligente200", &PerfilNotaInteligente200},
            {"TDODaNFSeProviderProdata201", &PerfilProdata201},
            {"TDODaNFSeProviderPRODAUB204", &PerfilPRODAUB204},
            {"TDODaNFSeProviderModernizacaoPublica202", &PerfilModernizacaoPublica202},
            {"TDODaNFSeProviderISSVitoria200", &PerfilISSVitoria200},
            {"TDODaNFSeProviderLibre204", &PerfilLibre204},
            {"TDODaNFSeProviderMegaSoft200", &PerfilMegaSoft200},
            {"TDODaNFSeProviderVirtual202", &PerfilVirtual202},
            {"TDODaNFSeProviderWebISS202", &PerfilWebISS202},
            {"TDODaNFSeProviderTiplan203", &PerfilTiplan203},
            {"TDODaNFSeProviderSiapNet200", &PerfilSiapNet200},
            {"TDODaNFSeProviderRLZ203", &PerfilRLZ203},
            {"TDODaNFSeProviderSiam200", &PerfilSiam200},
            {"TDODaNFSeProviderSH3200", &PerfilSH3200},
            {"TDODaNFSeProviderSudoeste202", &PerfilSudoeste202},
            {"TDODaNFSeProviderSudoeste302", &PerfilSudoeste302},
            {"TDODaNFSeProviderSysISS202", &PerfilSysISS202},
            {"TDODaNFSeProviderSystemPro201", &PerfilSystemPro201},
            {"TDODaNFSeProviderTcheInfo204", &PerfilTcheInfo204},
            {"TDODaNFSeProviderSaatri201", &PerfilSaatri201},
            {"TDODaNFSeProviderSaatri203", &PerfilSaatri203},
            {"TDODaNFSeProviderSafeWeb200", &PerfilSafeWeb200},
            {"TDODaNFSeProviderISSe201", &PerfilISSe201},
            {"TDODaNFSeProviderISSPortoVelho200", &PerfilISSPortoVelho200},
        };
        for (const auto& [nome, perfil] : perfis)
            RegistrarPerfil(QString::fromLatin1(nome), perfil());
        return true;
    }();
    (void)feito;
}

namespace abrasf {

const std::vector<TServico>& Servicos()
{
    static const std::vector<TServico> servicos = {
        {TMetodo::tmRecepcionar, QStringLiteral("RecepcionarLoteRps"), QStringLiteral("EnviarLoteRpsResposta")},
        {TMetodo::tmRecepcionarSincrono, QStringLiteral("RecepcionarLoteRpsSincrono"),
         QStringLiteral("EnviarLoteRpsSincronoResposta")},
        {TMetodo::tmGerar, QStringLiteral("GerarNfse"), QStringLiteral("GerarNfseResposta")},
        {TMetodo::tmConsultarLote, QStringLiteral("ConsultarLoteRps"), QStringLiteral("ConsultarLoteRpsResposta")},
        {TMetodo::tmConsultarNFSePorRps, QStringLiteral("ConsultarNfsePorRps"), QStringLiteral("ConsultarNfseRpsResposta")},
        {TMetodo::tmConsultarNFSePorFaixa, QStringLiteral("ConsultarNfsePorFaixa"),
         QStringLiteral("ConsultarNfseFaixaResposta")},
        {TMetodo::tmConsultarNFSeServicoPrestado, QStringLiteral("ConsultarNfseServicoPrestado"),
         QStringLiteral("ConsultarNfseServicoPrestadoResposta")},
        {TMetodo::tmConsultarNFSeServicoTomado, QStringLiteral("ConsultarNfseServicoTomado"),
         QStringLiteral("ConsultarNfseServicoTomadoResposta")},
        {TMetodo::tmCancelarNFSe, QStringLiteral("CancelarNfse"), QStringLiteral("CancelarNfseResposta")},
        {TMetodo::tmSubstituirNFSe, QStringLiteral("SubstituirNfse"), QStringLiteral("SubstituirNfseResposta")},
    };
    return servicos;
}

std::vector<TSoapOperacao> Operacoes(const std::function<TSoapOperacao(const TServico&)>& linha)
{
    std::vector<TSoapOperacao> r;
    for (const TServico& s : Servicos())
        r.push_back(linha(s));
    return r;
}

void Alterar(std::vector<TSoapOperacao>& ops, TMetodo metodo, const std::function<void(TSoapOperacao&)>& f)
{
    for (TSoapOperacao& op : ops)
        if (op.Metodo == metodo)
            f(op);
}

void Remover(std::vector<TSoapOperacao>& ops, std::initializer_list<TMetodo> metodos)
{
    std::erase_if(ops, [&](const TSoapOperacao& op) {
        return std::find(metodos.begin(), metodos.end(), op.Metodo) != metodos.end();
    });
}

TSoapOperacao OperacaoRequest(const TServico& s)
{
    return {s.Metodo,
            s.Operacao + QStringLiteral("Request"),
            QStringLiteral("nfseCabecMsg"),
            QStringLiteral("nfseDadosMsg"),
            true,
            s.Operacao,
            {QStringLiteral("outputXML"), s.Resposta}};
}

QString RespostaPorFaixa(const TServico& s)
{
    return s.Metodo == TMetodo::tmConsultarNFSePorFaixa ? QStringLiteral("ConsultarNfsePorFaixaResposta") : s.Resposta;
}

namespace {

// The "Erro" entries of an answer; with listaComoMensagem, a list without them is itself one
// message, and each message may be an ABRASF "MensagemRetorno" (its names first, the "Erro" names
// where they are empty); a message with nothing in it adds nothing.
void ProvedoresMensagensErro(const TDODaXmlNode* raiz, TNFSeWebserviceResponse& r, bool listaComoMensagem)
{
    if (!raiz)
        return;
    const TDODaXmlNode* lista = raiz->Filhos().BuscarNomeLocal(QStringLiteral("ListaMensagemRetorno"));
    if (!lista)
        lista = raiz;
    const auto texto = [](const TDODaXmlNode* no, const char* nome) {
        const TDODaXmlNode* f = no->Filhos().BuscarNomeLocal(QString::fromLatin1(nome));
        return f ? f->GetConteudo() : QString();
    };
    std::vector<const TDODaXmlNode*> erros;
    for (const TDODaXmlNode* e : lista->Filhos().BuscarTodosNomeLocal(QStringLiteral("Erro")))
        erros.push_back(e);
    if (!listaComoMensagem) {
        for (const TDODaXmlNode* e : erros)
            r.Erros.Adicionar(texto(e, "ErroID"), texto(e, "ErroMensagem"))->Correcao = texto(e, "ErroSolucao");
        return;
    }
    if (erros.empty())
        erros.push_back(lista);
    for (const TDODaXmlNode* e : erros) {
        const TDODaXmlNode* m = e->Filhos().BuscarNomeLocal(QStringLiteral("MensagemRetorno"));
        if (!m)
            m = e;
        const auto campo = [&](const char* abrasf, const char* erro) {
            const QString t = texto(m, abrasf);
            return t.isEmpty() ? texto(m, erro) : t;
        };
        const QString codigo = campo("Codigo", "ErroID");
        const QString mensagem = campo("Mensagem", "ErroMensagem");
        const QString correcao = campo("Correcao", "ErroSolucao");
        if (!codigo.isEmpty() || !mensagem.isEmpty() || !correcao.isEmpty())
            r.Erros.Adicionar(codigo, mensagem)->Correcao = correcao;
    }
}

} // namespace

void MensagensErroID(TDODaNFSeProviderABRASFv2Perfil&, const TDODaXmlNode* raiz, TNFSeWebserviceResponse& r)
{
    ProvedoresMensagensErro(raiz, r, false);
}

void MensagensErroOuRetorno(TDODaNFSeProviderABRASFv2Perfil&, const TDODaXmlNode* raiz, TNFSeWebserviceResponse& r)
{
    ProvedoresMensagensErro(raiz, r, true);
}

void ValoresFederaisExigidos(TNFSeW_ABRASFv2& w, const TConfigGeral&)
{
    w.OcorrValorPis = w.OcorrValorCofins = w.OcorrValorInss = w.OcorrValorIr = w.OcorrValorCsll = w.OcorrValorIss = 1;
}

void DescricaoEMunicipioAoFim(TNFSeW_ABRASFv2& w)
{
    w.OcorrDiscriminacao = w.OcorrCodigoMunicipio = -1;
    w.OcorrDiscriminacao2 = w.OcorrCodigoMunicipio2 = 1;
}

bool EhLote(TMetodo metodo)
{
    return metodo == TMetodo::tmRecepcionar || metodo == TMetodo::tmRecepcionarSincrono;
}

} // namespace abrasf

} // namespace doda
