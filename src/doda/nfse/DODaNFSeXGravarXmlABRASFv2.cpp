#include "doda/nfse/DODaNFSeXGravarXmlABRASFv2.h"

#include "doda/nfse/DODaNFSeXInterface.h"

namespace doda {

TNFSeW_ABRASFv2::TNFSeW_ABRASFv2(IDODaNFSeXProvider* provider) : TNFSeWClass(provider)
{
    TNFSeW_ABRASFv2::Configuracao();
}

void TNFSeW_ABRASFv2::Configuracao()
{
    TNFSeWClass::Configuracao();
    FormatoEmissao = TTipoCampoXml::tcxData;
    FormatoCompetencia = TTipoCampoXml::tcxData;
}

TNFSeW_ABRASFv2::TNo TNFSeW_ABRASFv2::F(TTipoCampoXml tipo, const char* tag, int min, int max, int ocorr,
                                        const QVariant& valor, const char* id, const char* descricao)
{
    return EscreverCampo(tipo, QString::fromUtf8(id), QString::fromUtf8(tag), static_cast<qint16>(min),
                         static_cast<qint16>(max), static_cast<qint16>(ocorr), valor, QString::fromUtf8(descricao));
}

QString TNFSeW_ABRASFv2::Quebras(const QString& texto) const
{
    const QString marca = const_cast<TNFSeW_ABRASFv2*>(this)->Opcoes().QuebraLinha;
    const QString quebra = FAOwner ? FAOwner->GetConfigGeral().QuebraLinha : QStringLiteral(";");
    if (marca.isEmpty() || marca == quebra)
        return texto;
    QString r = texto;
    return r.replace(marca, quebra);
}

QString TNFSeW_ABRASFv2::NumeroCurto(double valor)
{
    return QString::number(valor, 'g', 15);
}

bool TNFSeW_ABRASFv2::GerarXml()
{
    ListaDeAlertas.clear();
    switch (VersaoNFSe) {
    case TVersaoNFSe::ve203:
        GerarNifTomador = true;
        GerarEnderecoExterior_ = false;
        OcorrCodigoMunicipioIntermediario = 1;
        break;
    case TVersaoNFSe::ve204:
        GerarNifTomador = true;
        GerarEnderecoExterior_ = true;
        OcorrCodigoMunicipioIntermediario = 1;
        break;
    default:
        GerarNifTomador = false;
        GerarEnderecoExterior_ = false;
        OcorrCodigoMunicipioIntermediario = -1;
    }
    Documento().Limpar();
    auto rps = CriarElemento(QStringLiteral("Rps"));
    if (GerarNSRps && FAOwner) {
        const QString ns = FAOwner->GetConfigMsgDados().Rps.xmlns;
        if (!ns.isEmpty())
            rps->AdicionarNamespace(ns, Prefixo);
    }
    TDODaXmlNode* raiz = Documento().SetRaiz(std::move(rps));
    if (FormatoDiscriminacao != TFormatoDiscriminacao::fdNenhum)
        MontarDiscriminacao();
    Anexar(*raiz, GerarInfDeclaracaoPrestacaoServico());
    return true;
}

TNFSeW_ABRASFv2::TNo TNFSeW_ABRASFv2::GerarInfDeclaracaoPrestacaoServico()
{
    TNFSe& n = *FNFSe;
    auto no = CriarElemento(QStringLiteral("InfDeclaracaoPrestacaoServico"));
    const QString ns = NamespaceDeclaracao();
    if (!ns.isEmpty())
        no->AdicionarNamespace(ns, QString());
    GerarIdDeclaracao();
    const QString nomeId = FAOwner ? FAOwner->GetConfigGeral().NomeId : QString();
    if (!nomeId.isEmpty() && IdNaDeclaracao)
        no->DefinirAtributo(nomeId, n.InfID.ID);
    Anexar(*no, F(tcxTexto, "Id", 1, 15, OcorrIdDeclaracao, n.InfID.ID, "#4"));
    if (!n.IdentificacaoRps.Numero.isEmpty() && RpsNaDeclaracao)
        Anexar(*no, GerarRps());
    Anexar(*no, GerarListaServicos());
    Anexar(*no, F(FormatoCompetencia, "Competencia", 10, 10, OcorrCompetencia, n.Competencia, "#4",
                  "Competência"));
    Anexar(*no, GerarServico());
    for (TNo& e : GerarGruposServico())
        Anexar(*no, std::move(e));
    Anexar(*no, GerarPrestador());
    Anexar(*no, GerarTomador());
    Anexar(*no, GerarIntermediario());
    Anexar(*no, GerarConstrucaoCivil());
    if (EventoAntesRegime)
        Anexar(*no, GerarEvento());
    IDODaNFSeXProvider& p = *FAOwner;
    Anexar(*no, F(tcxTexto, "RegimeEspecialTributacao", 1, 2, OcorrRegimeEspecialTributacao,
                  p.RegimeEspecialTributacaoToStr(n.RegimeEspecialTributacao), "#6",
                  "Regime Especial de Tributação do ISSQN"));
    Anexar(*no, F(tcxTexto, "NaturezaOperacao", 1, 3, OcorrNaturezaOperacao, NaturezaOperacaoToStr(n.NaturezaOperacao),
                  "#7", "Indicador de Natureza de Operação"));
    Anexar(*no, F(tcxTexto, "OptanteSimplesNacional", 1, 1, OcorrOptanteSimplesNacional,
                  p.SimNaoToStr(n.OptanteSimplesNacional), "#7", "Indicador do Optante pelo Simples Nacional"));
    Anexar(*no, F(tcxTexto, "IncentivoFiscal", 1, 1, OcorrIncentivoFiscal, p.SimNaoToStr(n.IncentivadorCultural), "#8",
                  "Indicador de Incentivador Cultural"));
    if (EventoAposIncentivo)
        Anexar(*no, GerarEvento());
    Anexar(*no, F(tcxTexto, "PercentualCargaTributaria", 1, 5, OcorrPercentualCargaTributaria,
                  NumeroCurto(n.PercentualCargaTributaria), "#9"));
    Anexar(*no, F(tcxTexto, "ValorCargaTributaria", 1, 15, OcorrValorCargaTributaria,
                  NumeroCurto(n.ValorCargaTributaria), "#9"));
    Anexar(*no, F(tcxTexto, "PercentualCargaTributariaMunicipal", 1, 5, OcorrPercentualCargaTributariaMunicipal,
                  NumeroCurto(n.PercentualCargaTributariaMunicipal), "#9"));
    Anexar(*no, F(tcxTexto, "ValorCargaTributariaMunicipal", 1, 15, OcorrValorCargaTributariaMunicipal,
                  NumeroCurto(n.ValorCargaTributariaMunicipal), "#9"));
    Anexar(*no, F(tcxTexto, "PercentualCargaTributariaEstadual", 1, 5, OcorrPercentualCargaTributariaEstadual,
                  NumeroCurto(n.PercentualCargaTributariaEstadual), "#9"));
    Anexar(*no, F(tcxTexto, "ValorCargaTributariaEstadual", 1, 15, OcorrValorCargaTributariaEstadual,
                  NumeroCurto(n.ValorCargaTributariaEstadual), "#9"));
    Anexar(*no, F(tcxTexto, "OutrasInformacoes", 0, 255, OcorrOutrasInformacoes, Quebras(n.OutrasInformacoes), "#9",
                  "Outras Informações"));
    Anexar(*no, F(tcxTexto, "InformacoesComplementares", 0, 2000, OcorrInformacoesComplementares,
                  Quebras(n.InformacoesComplementares), "#9"));
    Anexar(*no, F(tcxInteiro, "TipoNota", 1, 3, OcorrTipoNota, n.TipoNota, "#9"));
    Anexar(*no, F(tcxTexto, "SiglaUF", 2, 2, OcorrSiglaUF, n.SiglaUF, "#9"));
    const QString idCidade =
        n.Prestador.Endereco.CodigoMunicipio.isEmpty() ? n.Servico.CodigoMunicipio : n.Prestador.Endereco.CodigoMunicipio;
    Anexar(*no, F(tcxTexto, "IdCidade", 7, 7, OcorrIdCidade, idCidade, "#9", "Código IBGE do município"));
    Anexar(*no, F(tcxInteiro, "EspecieDocumento", 1, 3, OcorrEspecieDocumento, n.EspecieDocumento, "#9"));
    Anexar(*no, F(tcxInteiro, "SerieTalonario", 1, 3, OcorrSerieTalonario, n.SerieTalonario, "#9"));
    Anexar(*no, F(tcxInteiro, "FormaPagamento", 1, 3, OcorrFormaPagamento, n.FormaPagamento, "#9"));
    Anexar(*no, F(tcxInteiro, "NumeroParcelas", 1, 3, OcorrNumeroParcelas, n.NumeroParcelas, "#9"));
    Anexar(*no, F(tcxTexto, "Producao", 1, 1, OcorrProducao, p.SimNaoToStr(n.Producao), "#9",
                  "Identificação do Ambiente"));
    Anexar(*no, F(tcxData, "DataPagamento", 10, 10, OcorrDataPagamento, n.DataPagamento, "#9"));
    Anexar(*no, GerarValoresServico());
    Anexar(*no, GerarQuartos());
    if (IBSCBSNaDeclaracao && TemIBSCBS())
        Anexar(*no, GerarXMLIBSCBS(n.IBSCBS));
    if (IBSCBSNfseNaDeclaracao)
        Anexar(*no, GerarIBSCBSNfse());
    return no;
}

TNFSeW_ABRASFv2::TNo TNFSeW_ABRASFv2::GerarRps()
{
    TNFSe& n = *FNFSe;
    auto no = CriarElemento(QStringLiteral("Rps"));
    GerarIdRps();
    const QString nomeId = FAOwner ? FAOwner->GetConfigGeral().NomeId : QString();
    if (!nomeId.isEmpty() && GerarIDRps)
        no->DefinirAtributo(nomeId, n.InfID.ID);
    Anexar(*no, GerarIdentificacaoRps());
    if (!n.DataEmissaoRps.isValid())
        n.DataEmissaoRps = n.DataEmissao;
    Anexar(*no, F(FormatoEmissao, "DataEmissao", 10, 10, 1, n.DataEmissaoRps, "#4", "Data e Hora de Emissão"));
    Anexar(*no, GerarStatus());
    Anexar(*no, GerarRpsSubstituido());
    return no;
}

TNFSeW_ABRASFv2::TNo TNFSeW_ABRASFv2::GerarIdentificacaoRps()
{
    auto no = CriarElemento(QStringLiteral("IdentificacaoRps"));
    Anexar(*no, F(tcxTexto, "Numero", 1, 15, 1, OnlyNumber(FNFSe->IdentificacaoRps.Numero), "#1", "Numero do RPS"));
    Anexar(*no, F(tcxTexto, "Serie", 1, 5, OcorrSerie, FNFSe->IdentificacaoRps.Serie, "#2", "Serie do RPS"));
    Anexar(*no, GerarTipoRps());
    return no;
}

TNFSeW_ABRASFv2::TNo TNFSeW_ABRASFv2::GerarTipoRps()
{
    return F(tcxTexto, "Tipo", 1, 1, OcorrTipoRps, FAOwner->TipoRPSToStr(FNFSe->IdentificacaoRps.Tipo), "#3",
             "Tipo do RPS");
}

TNFSeW_ABRASFv2::TNo TNFSeW_ABRASFv2::GerarStatus()
{
    return F(tcxTexto, "Status", 1, 1, 1, FAOwner->StatusRPSToStr(FNFSe->StatusRps), "#9", "Indicador de Status");
}

TNFSeW_ABRASFv2::TNo TNFSeW_ABRASFv2::GerarRpsSubstituido()
{
    const TIdentificacaoRps& s = FNFSe->RpsSubstituido;
    if (s.Numero.isEmpty())
        return nullptr;
    auto no = CriarElemento(QStringLiteral("RpsSubstituido"));
    Anexar(*no, F(tcxTexto, "Numero", 1, 15, 1, OnlyNumber(s.Numero), "#1", "Numero do RPS Substituido"));
    Anexar(*no, F(tcxTexto, "Serie", 1, 5, 1, s.Serie, "#2", "Serie do RPS Substituido"));
    Anexar(*no, F(tcxTexto, "Tipo", 1, 1, 1, FAOwner->TipoRPSToStr(s.Tipo), "#3", "Tipo do RPS Substituido"));
    return no;
}

TNFSeW_ABRASFv2::TNo TNFSeW_ABRASFv2::GerarServico()
{
    TNFSe& n = *FNFSe;
    TDadosServico& s = n.Servico;
    IDODaNFSeXProvider& p = *FAOwner;
    auto no = CriarElemento(QStringLiteral("Servico"));
    Anexar(*no, GerarValores());
    if (!DetalharServico)
        return no;
    const QString discriminacao = Quebras(s.Discriminacao);
    Anexar(*no, F(tcxTexto, "IssRetido", 1, 1, OcorrIssRetido, p.SituacaoTributariaToStr(s.Valores.IssRetido), "#20",
                  "Indicador de ISS Retido"));
    Anexar(*no, F(tcxTexto, "ResponsavelRetencao", 1, 1, OcorrResponsavelRetencao,
                  p.ResponsavelRetencaoToStr(s.ResponsavelRetencao), "#21", "Indicador de Responsável pela Retenção"));
    Anexar(*no, F(tcxTexto, "ItemListaServico", 1, 8, NrOcorrItemListaServico,
                  FormatarItemServico(s.ItemListaServico, FormatoItemListaServico), "#29",
                  "Código do Item da Lista Prestação de Serviços"));
    Anexar(*no, F(tcxTexto, "CodigoCnae", 1, 9, OcorrCodigoCnae, OnlyNumber(s.CodigoCnae), "#30",
                  "Classificação Nacional de Atividades Econômicas"));
    Anexar(*no, F(tcxTexto, "CodigoTributacaoMunicipio", 1, 20, OcorrCodigoTributacaoMunicipio,
                  s.CodigoTributacaoMunicipio, "#31", "Codigo de tributação pelo ISSQN do municipio"));
    Anexar(*no, F(tcxTexto, "CodigoNbs", 1, 9, OcorrCodigoNbs, s.CodigoNBS, "#32", "Código NBS"));
    Anexar(*no, F(tcxTexto, "Discriminacao", 1, 2000, OcorrDiscriminacao, discriminacao, "#32",
                  "Discriminação do Serviço"));
    Anexar(*no, F(tcxTexto, "CodigoMunicipio", 1, 7, OcorrCodigoMunicipio, OnlyNumber(s.CodigoMunicipio), "#33",
                  "Código IBGE do município"));
    Anexar(*no, F(tcxTexto, "CodigoTributacaoMunicipio", 1, 20, OcorrCodigoTributacaoMunicipio2,
                  s.CodigoTributacaoMunicipio, "#31", "Codigo de tributação pelo ISSQN do municipio"));
    Anexar(*no, F(tcxTexto, "CodigoServicoNacional", 1, 20, OcorrCodigoServicoNacional, s.CodigoServicoNacional, "#31"));
    Anexar(*no, F(tcxTexto, "Discriminacao", 1, 2000, OcorrDiscriminacao2, discriminacao, "#33",
                  "Discriminação do Serviço"));
    Anexar(*no, F(tcxTexto, "CodigoMunicipio", 1, 7, OcorrCodigoMunicipio2, OnlyNumber(s.CodigoMunicipio), "#34",
                  "Código IBGE do município"));
    Anexar(*no, GerarCodigoPaisServico());
    bool ok = false;
    const int exigibilidade = p.ExigibilidadeISSToStr(s.ExigibilidadeISS).toInt(&ok);
    Anexar(*no, F(tcxInteiro, "ExigibilidadeISS", NrMinExigISS, NrMaxExigISS, OcorrExigibilidadeISS,
                  ok ? exigibilidade : 0, "#36", "Indicador da Exigibilidade do ISS"));
    Anexar(*no, F(tcxTexto, "OutrasInformacoes", 0, 255, OcorrOutrasInformacoesServico, Quebras(n.OutrasInformacoes),
                  "#9", "Outras Informações"));
    Anexar(*no, F(tcxTexto, "TpImunidade", 1, 1, OcorrTpImunidade, tpImunidadeToStr(s.Valores.tribMun.tpImunidade),
                  "#40"));
    Anexar(*no, F(tcxInteiro, "MunicipioIncidencia", 7, 7, OcorrMunicipioIncidencia, s.MunicipioIncidencia, "#37",
                  "Municipio de Incidencia"));
    Anexar(*no, F(tcxTexto, "NumeroProcesso", 1, 30, OcorrNumeroProcesso, s.NumeroProcesso, "#38",
                  "Número do Processo"));
    Anexar(*no, F(tcxTexto, "InfAdicional", 1, 255, OcorrInfAdicional, s.InfAdicional, "#39", "Informação Adicional"));
    Anexar(*no, GerarListaItensServico());
    Anexar(*no, F(tcxTexto, "cTribNac", 6, 6, OcorrcTribNac, s.ItemListaServico, "#38"));
    Anexar(*no, F(tcxTexto, "cNBS", 1, 9, OcorrcNBS, s.CodigoNBS, "#32", "Código NBS"));
    if (IBSCBSNfseNoServico)
        Anexar(*no, GerarIBSCBSNfse());
    return no;
}

TNFSeW_ABRASFv2::TNo TNFSeW_ABRASFv2::GerarCodigoPaisServico()
{
    return F(tcxInteiro, "CodigoPais", 4, 4, OcorrCodigoPaisServico, FNFSe->Servico.CodigoPais, "#35",
             "Código do País");
}

TNFSeW_ABRASFv2::TNo TNFSeW_ABRASFv2::GerarValores()
{
    const TValores& v = FNFSe->Servico.Valores;
    IDODaNFSeXProvider& p = *FAOwner;
    const TTipoCampoXml taxa = FormatoAliq;
    auto no = CriarElemento(QStringLiteral("Valores"));
    Anexar(*no, F(tcxDecimal2, "BaseCalculoCRS", 1, 15, OcorrBaseCalculoCRS, v.BaseCalculo, "#13"));
    Anexar(*no, F(tcxDecimal2, "IrrfIndenizacao", 1, 15, OcorrIrrfIndenizacao, v.IrrfIndenizacao, "#13"));
    Anexar(*no, F(tcxDecimal2, "ValorServicos", 1, 15, 1, v.ValorServicos, "#13", "Valor do Serviço"));
    Anexar(*no, F(tcxDecimal2, "ValorDeducoes", 1, 15, OcorrValorDeducoes, v.ValorDeducoes, "#14",
                  "Valor das deduções para ISSQN"));
    struct TTributo {
        const char *Aliquota, *Retido, *Valor;
        int OcorrAliquota, OcorrRetido, OcorrValor;
        double ValorAliquota;
        TnfseSimNao ValorRetido;
        double ValorValor;
        const char *IdValor, *Descricao;
    };
    const TTributo tributos[] = {
        {"AliquotaPis", "RetidoPis", "ValorPis", OcorrAliquotaPis, OcorrRetidoPis, OcorrValorPis, v.AliquotaPis,
         v.RetidoPis, v.ValorPis, "#15", "Valor do PIS"},
        {"AliquotaCofins", "RetidoCofins", "ValorCofins", OcorrAliquotaCofins, OcorrRetidoCofins, OcorrValorCofins,
         v.AliquotaCofins, v.RetidoCofins, v.ValorCofins, "#16", "Valor do COFINS"},
        {"AliquotaInss", "RetidoInss", "ValorInss", OcorrAliquotaInss, OcorrRetidoInss, OcorrValorInss,
         v.AliquotaInss, v.RetidoInss, v.ValorInss, "#17", "Valor do INSS"},
        {"AliquotaIr", "RetidoIr", "ValorIr", OcorrAliquotaIr, OcorrRetidoIr, OcorrValorIr, v.AliquotaIr, v.RetidoIr,
         v.ValorIr, "#18", "Valor do IR"},
        {"AliquotaCsll", "RetidoCsll", "ValorCsll", OcorrAliquotaCsll, OcorrRetidoCsll, OcorrValorCsll,
         v.AliquotaCsll, v.RetidoCsll, v.ValorCsll, "#19", "Valor do CSLL"},
        {"AliquotaCpp", "RetidoCpp", "ValorCpp", OcorrAliquotaCpp, OcorrRetidoCpp, OcorrValorCpp, v.AliquotaCpp,
         v.RetidoCpp, v.ValorCpp, "#19", "Valor do CPP"},
    };
    for (const TTributo& t : tributos) {
        Anexar(*no, F(taxa, t.Aliquota, 1, 15, t.OcorrAliquota, t.ValorAliquota, "#15", "Alíquota"));
        Anexar(*no, F(tcxTexto, t.Retido, 1, 1, t.OcorrRetido, p.SimNaoToStr(t.ValorRetido), "#15", t.Descricao));
        Anexar(*no, F(tcxDecimal2, t.Valor, 1, 15, t.OcorrValor, t.ValorValor, t.IdValor, t.Descricao));
    }
    Anexar(*no, F(tcxDecimal2, "OutrasRetencoes", 1, 15, OcorrOutrasRetencoes, v.OutrasRetencoes, "#23",
                  "Valor de Outras Retenções"));
    Anexar(*no, F(tcxTexto, "RetidoOutrasRetencoes", 1, 1, OcorrRetidoOutrasRetencoes,
                  p.SimNaoToStr(v.OutrasRetencoes > 0 ? TnfseSimNao::snSim : TnfseSimNao::snNao), "#23"));
    Anexar(*no, F(tcxDecimal2, "ValTotTributos", 1, 15, OcorrValTotTributos, v.ValorTotalTributos, "#23"));
    Anexar(*no, F(tcxDecimal2, "ValorIss", 1, 15, OcorrValorIss, v.ValorIss, "#21", "Valor do Imposto sobre Serviço"));
    Anexar(*no, F(tcxDecimal2, "ValorTTS", 1, 15, OcorrValorTTS, v.ValorTaxaTurismo, "#21", "Valor Taxa Turismo"));
    Anexar(*no, F(tcxDecimal2, "QuantDiarias", 1, 15, OcorrQuantDiarias, v.QuantDiarias, "#21", "Quantidade Diaria"));
    Anexar(*no, F(taxa, "Aliquota", 1, 5, OcorrAliquota, NormatizarAliquota(v.Aliquota, DivAliq100), "#25",
                  "Alíquota"));
    Anexar(*no, F(tcxDecimal2, "DescontoIncondicionado", 1, 15, OcorrDescontoIncondicionado, v.DescontoIncondicionado,
                  "#27", "Valor Desconto Incondicionado"));
    Anexar(*no, F(tcxDecimal2, "DescontoCondicionado", 1, 15, OcorrDescontoCondicionado, v.DescontoCondicionado,
                  "#28", "Valor Desconto Condicionado"));
    Anexar(*no, F(tcxTexto, "CSTPisCofins", 2, 2, OcorrCSTPisCofins, CSTToStr(v.tribFed.CST), "#28"));
    return no;
}

TNFSeW_ABRASFv2::TNo TNFSeW_ABRASFv2::GerarPrestador()
{
    const TDadosPrestador& pr = FNFSe->Prestador;
    auto no = CriarElemento(QStringLiteral("Prestador"));
    Anexar(*no, GerarCpfCnpj(pr.Identificacao.CpfCnpj()));
    Anexar(*no, F(tcxTexto, "RazaoSocial", 1, 115, OcorrRazaoSocialPrestador, pr.RazaoSocial, "#48",
                  "Razão social ou Nome"));
    Anexar(*no, F(tcxTexto, "InscricaoMunicipal", 1, 15, 0, pr.Identificacao.InscricaoMunicipal, "#35",
                  "Inscrição Municipal"));
    Anexar(*no, F(tcxTexto, "Token", 1, 255, OcorrToken, ChaveAutoriz, "#35", "Chave de segurança"));
    Anexar(*no, F(tcxTexto, "Senha", 1, 255, OcorrSenha, Senha, "#36", "Senha"));
    Anexar(*no, F(tcxTexto, "FraseSecreta", 1, 255, OcorrFraseSecreta, FraseSecreta, "#37", "Frase Secreta"));
    return no;
}

TNFSeW_ABRASFv2::TNo TNFSeW_ABRASFv2::GerarTomador()
{
    const TDadosTomador& t = FNFSe->Tomador;
    if (t.Identificacao.CpfCnpj().isEmpty() && t.RazaoSocial.isEmpty() && t.Endereco.Logradouro.isEmpty() &&
        t.Contato.Telefone.isEmpty() && t.Contato.Email.isEmpty())
        return nullptr;
    auto no = CriarElemento(NomeGrupoTomador);
    if (!t.Identificacao.CpfCnpj().isEmpty() || !t.Identificacao.InscricaoMunicipal.isEmpty())
        Anexar(*no, GerarIdentificacaoTomador());
    if (GerarNifTomador && t.Endereco.UF == QLatin1String("EX") && !t.Identificacao.NIF.isEmpty())
        Anexar(*no, F(tcxTexto, "NifTomador", 1, 40, 1, t.Identificacao.NIF, "#38"));
    Anexar(*no, F(tcxTexto, "RazaoSocial", 1, 115, 0, t.RazaoSocial, "#38", "Razão social ou Nome"));
    if (GerarEnderecoExterior_ && t.Endereco.CodigoPais != 1058)
        Anexar(*no, GerarEnderecoExterior());
    else
        Anexar(*no, GerarEndereco());
    Anexar(*no, GerarContato());
    Anexar(*no, F(tcxTexto, "InscricaoEstadual", 1, 20, OcorrInscricaoEstadualTomador, t.Identificacao.InscricaoEstadual,
                  "#38", "Inscrição Estadual"));
    Anexar(*no, F(tcxTexto, "AtualizaTomador", 1, 1, OcorrAtualizaTomador, FAOwner->SimNaoToStr(t.AtualizaTomador), "#",
                  "****"));
    Anexar(*no, F(tcxTexto, "TomadorExterior", 1, 1, OcorrTomadorExterior, FAOwner->SimNaoToStr(t.TomadorExterior), "#",
                  "****"));
    return no;
}

TNFSeW_ABRASFv2::TNo TNFSeW_ABRASFv2::GerarIdentificacaoTomador()
{
    const TIdentificacao& i = FNFSe->Tomador.Identificacao;
    auto no = CriarElemento(QStringLiteral("IdentificacaoTomador"));
    if (!i.CpfCnpj().isEmpty())
        Anexar(*no, GerarCpfCnpj(i.CpfCnpj()));
    Anexar(*no, F(tcxTexto, "InscricaoMunicipal", 1, 15, OcorrInscricaoMunicipalTomador, i.InscricaoMunicipal, "#37",
                  "Inscrição Municipal"));
    Anexar(*no, F(tcxTexto, "InscricaoEstadual", 1, 20, OcorrInscricaoEstadualIdentificacao, i.InscricaoEstadual, "#38",
                  "Inscrição Estadual"));
    return no;
}

TNFSeW_ABRASFv2::TNo TNFSeW_ABRASFv2::GerarEndereco()
{
    const TEndereco& e = FNFSe->Tomador.Endereco;
    if (e.Logradouro.isEmpty() && e.Numero.isEmpty() && e.Bairro.isEmpty() && e.CodigoMunicipio.isEmpty() &&
        e.UF.isEmpty() && e.CEP.isEmpty())
        return nullptr;
    auto no = CriarElemento(QStringLiteral("Endereco"));
    Anexar(*no, F(tcxTexto, "Endereco", 1, 125, OcorrEndereco, e.Logradouro, "#39", "Logradouro"));
    Anexar(*no, F(tcxTexto, "TipoLogradouro", 1, 50, OcorrTipoLogradouro, e.TipoLogradouro, "#39", "Logradouro"));
    Anexar(*no, F(tcxTexto, "Logradouro", 1, 125, OcorrLogradouro, e.Logradouro, "#39", "Logradouro"));
    Anexar(*no, F(tcxTexto, "Numero", 1, 10, 0, e.Numero, "#40", "Número do Logradouro"));
    Anexar(*no, F(tcxTexto, "Complemento", 1, 60, OcorrComplementoTomador, e.Complemento, "#41", "Complemento"));
    Anexar(*no, F(tcxTexto, "Bairro", 1, 60, 0, e.Bairro, "#42", "Bairro"));
    Anexar(*no, F(tcxTexto, "Cep", 8, 8, OcorrCep2, OnlyNumber(e.CEP), "#45", "CEP"));
    const QString municipio = OnlyNumber(e.CodigoMunicipio);
    Anexar(*no, F(tcxTexto, "CodigoMunicipio", 7, 7, 0, municipio, "#43", "Código IBGE do município"));
    if (OcorrCidadeNome >= 0) {
        bool ok = false;
        const int codigo = e.CodigoMunicipio.toInt(&ok);
        QString uf, nome;
        ObterNomeMunicipioUF(ok ? codigo : 0, uf, nome);
        Anexar(*no, F(tcxTexto, "CidadeNome", 1, 50, OcorrCidadeNome, nome, "#46"));
    }
    Anexar(*no, F(tcxTexto, "Uf", 2, 2, OcorrUf, e.UF, "#44", "Sigla da UF"));
    if (municipio == QLatin1String("9999999") || OcorrCodigoPaisTomador == 1)
        Anexar(*no, GerarCodigoPaisTomador());
    Anexar(*no, F(tcxTexto, "Cep", 8, 8, OcorrCep, OnlyNumber(e.CEP), "#45", "CEP"));
    return no;
}

TNFSeW_ABRASFv2::TNo TNFSeW_ABRASFv2::GerarCodigoPaisTomador()
{
    return F(tcxInteiro, "CodigoPais", 4, 4, OcorrCodigoPaisTomador, FNFSe->Tomador.Endereco.CodigoPais, "#44", "Código do País");
}

TNFSeW_ABRASFv2::TNo TNFSeW_ABRASFv2::GerarEnderecoExterior()
{
    const TEndereco& e = FNFSe->Tomador.Endereco;
    if (e.Logradouro.isEmpty())
        return nullptr;
    auto no = CriarElemento(QStringLiteral("EnderecoExterior"));
    Anexar(*no, GerarCodigoPaisTomadorExterior());
    Anexar(*no, F(tcxTexto, "EnderecoCompletoExterior", 1, 255, 0, e.Logradouro, "#39", "Logradouro"));
    return no;
}

TNFSeW_ABRASFv2::TNo TNFSeW_ABRASFv2::GerarCodigoPaisTomadorExterior()
{
    return F(tcxInteiro, "CodigoPais", 4, 4, 0, FNFSe->Tomador.Endereco.CodigoPais, "#38", "Código do País");
}

TNFSeW_ABRASFv2::TNo TNFSeW_ABRASFv2::GerarContato()
{
    const TContato& c = FNFSe->Tomador.Contato;
    if (c.Telefone.isEmpty() && c.Email.isEmpty())
        return nullptr;
    auto no = CriarElemento(QStringLiteral("Contato"));
    Anexar(*no, F(tcxTexto, "Telefone", 1, 11, OcorrTelefoneTomador, OnlyNumber(c.Telefone), "#46", "Telefone"));
    Anexar(*no, F(tcxTexto, "Ddd", 1, 3, OcorrDdd, c.DDD, "#47", "DDD"));
    Anexar(*no, F(tcxTexto, "TipoTelefone", 1, 2, OcorrTipoTelefone, c.TipoTelefone, "#48", "Tipo Telefone"));
    Anexar(*no, F(tcxTexto, "Email", 1, 80, OcorrEmailTomador, c.Email, "#47", "Endereço de E-mail"));
    return no;
}

TNFSeW_ABRASFv2::TNo TNFSeW_ABRASFv2::GerarIntermediario()
{
    const TDadosIntermediario& i = FNFSe->Intermediario;
    if (i.RazaoSocial.isEmpty() && i.Identificacao.CpfCnpj().isEmpty())
        return nullptr;
    auto no = CriarElemento(NomeGrupoIntermediario);
    Anexar(*no, GerarIdentificacaoIntermediario());
    Anexar(*no, F(tcxTexto, "RazaoSocial", 1, 115, OcorrRazaoSocialIntermediario, i.RazaoSocial, "#48",
                  "Razão social ou Nome"));
    Anexar(*no, F(tcxTexto, "CodigoMunicipio", 7, 7, OcorrCodigoMunicipioIntermediario, i.CodigoMunicipio, "#49",
                  "Código IBGE do município"));
    return no;
}

TNFSeW_ABRASFv2::TNo TNFSeW_ABRASFv2::GerarIdentificacaoIntermediario()
{
    const TIdentificacao& i = FNFSe->Intermediario.Identificacao;
    if (i.CpfCnpj().isEmpty())
        return nullptr;
    auto no = CriarElemento(QStringLiteral("IdentificacaoIntermediario"));
    Anexar(*no, GerarCpfCnpj(i.CpfCnpj()));
    Anexar(*no, F(tcxTexto, "InscricaoMunicipal", 1, 15, OcorrInscricaoMunicipalIntermediario, i.InscricaoMunicipal,
                  "#50", "Inscrição Municipal"));
    return no;
}

TNFSeW_ABRASFv2::TNo TNFSeW_ABRASFv2::GerarConstrucaoCivil()
{
    const TDadosConstrucaoCivil& c = FNFSe->ConstrucaoCivil;
    if (c.CodigoObra.isEmpty() && c.Art.isEmpty())
        return nullptr;
    const bool obra = !c.CodigoObra.isEmpty();
    auto no = CriarElemento(QStringLiteral("ConstrucaoCivil"));
    Anexar(*no, F(tcxTexto, "CodigoObra", 1, 15, obra ? 1 : 0, c.CodigoObra, "#51", "Código da Obra"));
    Anexar(*no, F(tcxTexto, "Art", 1, 15, obra ? 0 : 1, c.Art, "#52", "Arte"));
    return no;
}

} // namespace doda
