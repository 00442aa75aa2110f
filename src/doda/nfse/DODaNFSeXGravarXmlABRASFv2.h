#pragma once
// Writer of one RPS in the ABRASF 2.x layout: "Rps" holding "InfDeclaracaoPrestacaoServico". The
// family base of the provider writers of that layout, which change it only through the option
// fields below (set in their Configuracao after this one's) and by overriding the node builders.
// Like every writer it never stops on bad content: problems become alerts.
#include "doda/nfse/DODaNFSeXGravarXml.h"

#include <memory>
#include <vector>

namespace doda {

class TNFSeW_ABRASFv2 : public TNFSeWClass {
public:
    using TNo = std::unique_ptr<TDODaXmlNode>;

    explicit TNFSeW_ABRASFv2(IDODaNFSeXProvider* provider);
    QString NomeClasse() const override { return QStringLiteral("TNFSeW_ABRASFv2"); }

    bool GerarXml() override;
    void Configuracao() override;

    virtual QString NamespaceDeclaracao() { return {}; }
    virtual TNo GerarInfDeclaracaoPrestacaoServico();
    virtual TNo GerarRps();
    virtual TNo GerarIdentificacaoRps();
    virtual TNo GerarRpsSubstituido();
    virtual TNo GerarServico();
    virtual TNo GerarValores();
    virtual TNo GerarPrestador();
    virtual TNo GerarTomador();
    virtual TNo GerarIdentificacaoTomador();
    virtual TNo GerarEndereco();
    virtual TNo GerarContato();
    virtual TNo GerarIntermediario();
    virtual TNo GerarIdentificacaoIntermediario();
    virtual TNo GerarConstrucaoCivil();
    virtual TNo GerarEvento() { return nullptr; }
    virtual TNo GerarGrupoReservado1() { return nullptr; }
    virtual TNo GerarGrupoReservado2() { return nullptr; }
    virtual TNo GerarStatus();
    virtual TNo GerarTipoRps();
    virtual TNo GerarListaServicos() { return nullptr; }
    virtual std::vector<TNo> GerarGruposServico() { return {}; }
    virtual std::vector<TNo> GerarValoresItem(int) { return {}; }
    virtual TNo GerarValoresServico() { return nullptr; }
    virtual TNo GerarListaItensServico() { return nullptr; }
    virtual std::vector<TNo> GerarItensServico() { return {}; }
    virtual TNo GerarEnderecoExterior();
    virtual TNo GerarQuartos() { return nullptr; }
    virtual std::vector<TNo> GerarQuarto() { return {}; }
    virtual TNo GerarCodigoPaisServico();
    virtual TNo GerarCodigoPaisTomador();
    virtual TNo GerarCodigoPaisTomadorExterior();

    // Option fields (occurrence: -1 never, 0 when not empty, 1 always).
    QString SecaoIni;
    int OcorrComplementoTomador = 0, OcorrTelefoneTomador = 0, OcorrEmailTomador = 0,
        OcorrRazaoSocialPrestador = -1, OcorrRazaoSocialIntermediario = 0, OcorrOutrasRetencoes = 0,
        OcorrAliquota = 0, OcorrDescontoIncondicionado = 0, OcorrDescontoCondicionado = 0, OcorrValorDeducoes = 0,
        OcorrInscricaoEstadualIdentificacao = -1, OcorrInscricaoEstadualTomador = -1, OcorrOutrasInformacoes = -1,
        OcorrOutrasInformacoesServico = -1, OcorrNaturezaOperacao = -1, OcorrIdCidade = -1,
        OcorrResponsavelRetencao = 0, OcorrPercentualCargaTributaria = -1, OcorrValorCargaTributaria = -1,
        OcorrPercentualCargaTributariaMunicipal = -1, OcorrValorCargaTributariaMunicipal = -1,
        OcorrValorCargaTributariaEstadual = -1, OcorrPercentualCargaTributariaEstadual = -1, OcorrTipoNota = -1,
        OcorrSiglaUF = -1, OcorrEspecieDocumento = -1, OcorrSerieTalonario = -1, OcorrFormaPagamento = -1,
        OcorrNumeroParcelas = -1, OcorrIrrfIndenizacao = -1, OcorrBaseCalculoCRS = -1,
        OcorrInformacoesComplementares = -1, OcorrRegimeEspecialTributacao = 0, OcorrMunicipioIncidencia = 0;
    bool DetalharServico = true;
    int OcorrValTotTributos = -1, OcorrCodigoTributacaoMunicipio = 0, OcorrCodigoTributacaoMunicipio2 = -1,
        OcorrValorIss = 0, OcorrIssRetido = 1, OcorrOptanteSimplesNacional = 1, OcorrIncentivoFiscal = 1;
    bool IdNaDeclaracao = true;
    int OcorrInscricaoMunicipalIntermediario = 0, OcorrCompetencia = 1, OcorrEndereco = 0, OcorrTipoLogradouro = -1,
        OcorrLogradouro = -1, OcorrSerie = 1, OcorrDdd = -1, OcorrTipoTelefone = -1, OcorrTipoRps = 1, OcorrUf = 0,
        OcorrCep = 0, OcorrCep2 = -1, OcorrCodigoCnae = 0, OcorrDiscriminacao = 1, OcorrDiscriminacao2 = -1,
        OcorrExigibilidadeISS = 1, OcorrNumeroProcesso = 0, OcorrProducao = -1, OcorrAtualizaTomador = -1,
        OcorrTomadorExterior = -1, OcorrCodigoMunicipio = 1, OcorrCodigoMunicipio2 = -1,
        OcorrCodigoMunicipioIntermediario = -1;
    bool GerarNifTomador = false;
    bool GerarEnderecoExterior_ = false; // "GerarEnderecoExterior" (the builder has the same name)
    int OcorrIdDeclaracao = -1, OcorrToken = -1, OcorrValorCsll = 0, OcorrValorCpp = -1, OcorrValorPis = 0,
        OcorrValorCofins = 0, OcorrValorInss = 0, OcorrValorIr = 0, OcorrCodigoPaisServico = 0,
        OcorrCodigoPaisTomador = 0, OcorrInscricaoMunicipalTomador = 0, OcorrSenha = -1, OcorrFraseSecreta = -1;
    QString NomeGrupoTomador = QStringLiteral("Tomador");
    QString NomeGrupoIntermediario = QStringLiteral("Intermediario");
    int OcorrAliquotaPis = -1, OcorrRetidoPis = -1, OcorrAliquotaCofins = -1, OcorrRetidoCofins = -1,
        OcorrAliquotaInss = -1, OcorrRetidoInss = -1, OcorrAliquotaIr = -1, OcorrRetidoIr = -1,
        OcorrAliquotaCsll = -1, OcorrAliquotaCpp = -1, OcorrRetidoCsll = -1, OcorrRetidoCpp = -1,
        OcorrValorTTS = -1, OcorrQuantDiarias = -1, OcorrCodigoNbs = 0;
    bool RpsNaDeclaracao = true;
    int OcorrDataPagamento = -1, OcorrInfAdicional = -1, OcorrCidadeNome = -1;
    bool EventoAntesRegime = false, EventoAposIncentivo = false;
    int OcorrCodigoServicoNacional = 0, OcorrTpImunidade = -1;
    // Closing elements of "Servico": the national service code ("cTribNac", the item code as
    // stored) and "cNBS", then the NFS-e's IBS/CBS group.
    int OcorrcTribNac = -1, OcorrcNBS = -1;
    bool IBSCBSNfseNoServico = false;
    // Closing groups of the declaration: the DPS's IBS/CBS group (only when it has anything to
    // say) and the NFS-e's IBS/CBS group.
    bool IBSCBSNaDeclaracao = false, IBSCBSNfseNaDeclaracao = false;
    // "RetidoOutrasRetencoes" after "OutrasRetencoes" (yes when there are other withholdings) and
    // the PIS/COFINS situation "CSTPisCofins" closing "Valores".
    int OcorrRetidoOutrasRetencoes = -1, OcorrCSTPisCofins = -1;

protected:
    // One element: kind, name, bounds, occurrence, value, alert id and description.
    TNo F(TTipoCampoXml tipo, const char* tag, int min, int max, int ocorr, const QVariant& valor, const char* id,
          const char* descricao = "");
    // The writer's line-break marker replaced by the provider's.
    QString Quebras(const QString& texto) const;
    static QString NumeroCurto(double valor);
};

} // namespace doda
