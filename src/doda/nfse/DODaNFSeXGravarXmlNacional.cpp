#include "doda/nfse/DODaNFSeXGravarXmlNacional.h"

#include "doda/common/DODaUtil.h"
#include "doda/dfe/base/DODaUtil.h"
#include "doda/nfse/DODaNFSeXInterface.h"

namespace doda {

namespace {

using T = TTipoCampoXml;
const QString kId = QStringLiteral("#1");

int ParaInteiro(const QString& s)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// The trimmed text left-padded with zeros; false when it is longer than the width.
bool Encaixar(const QString& valor, int largura, QString& saida)
{
    const QString t = valor.trimmed();
    if (t.size() > largura)
        return false;
    saida = Poem_Zeros(t, largura);
    return true;
}

} // namespace

QString TNFSeW_PadraoNacional::DataHoraUF(const QDateTime& d, const QString& uf) const
{
    // The offset of the provider's state; a fixed offset set by hand still rules.
    const TTimeZoneConf* manual = TimeZoneConf.ModoDeteccao == TTimeZoneModoDeteccao::tzManual ? &TimeZoneConf : nullptr;
    return d.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + GetUTC(uf, d, manual);
}

TNFSeW_PadraoNacional::TNFSeW_PadraoNacional(IDODaNFSeXProvider* provider) : TNFSeWClass(provider) {}

// Identifiers -------------------------------------------------------------------------------------

QString TNFSeW_PadraoNacional::GerarIdDPS(const QString& cMun, const QString& cpfCnpj, const QString& serie,
                                          const QString& numero, QString* erro) const
{
    const QString doc = OnlyNumber(cpfCnpj);
    QString mun, d, s, n;
    QString falha;
    if (!Encaixar(cMun, 7, mun))
        falha = QStringLiteral("cMun (%1) maior que 7 dígitos").arg(cMun.trimmed());
    else if (!Encaixar(doc, 14, d))
        falha = QStringLiteral("CpfCnpj (%1) maior que 14 dígitos").arg(doc);
    else if (!Encaixar(serie, 5, s))
        falha = QStringLiteral("Serie (%1) maior que 5 caracteres").arg(serie.trimmed());
    else if (!Encaixar(numero, 15, n))
        falha = QStringLiteral("Numero (%1) maior que 15 caracteres").arg(numero.trimmed());
    if (erro)
        *erro = falha;
    if (!falha.isEmpty())
        return {};
    return mun + (doc.size() == 11 ? u'1' : u'2') + d + s + n;
}

QString TNFSeW_PadraoNacional::GerarChaveNFSe(const QString& cMun, const QString& ambGer, const QString& cpfCnpj,
                                              const QString& numero, const QString&, const QDateTime& data,
                                              qint64 cNum, QString* erro) const
{
    const QString doc = OnlyNumber(cpfCnpj);
    QString mun, d, n, c;
    QString falha;
    if (!Encaixar(cMun, 7, mun))
        falha = QStringLiteral("cMun (%1) maior que 7 dígitos").arg(cMun.trimmed());
    else if (!Encaixar(doc, 14, d))
        falha = QStringLiteral("CpfCnpj (%1) maior que 14 dígitos").arg(doc);
    else if (!Encaixar(numero, 13, n))
        falha = QStringLiteral("Numero (%1) maior que 13 caracteres").arg(numero.trimmed());
    else if (!Encaixar(QString::number(cNum), 9, c))
        falha = QStringLiteral("nDFSe (%1) maior que 9 dígitos").arg(cNum);
    if (erro)
        *erro = falha;
    if (!falha.isEmpty())
        return {};
    const QString base = mun + ambGer.left(1) + (doc.size() == 11 ? u'1' : u'2') + d + n +
                         data.toString(QStringLiteral("yyMM")) + c;
    return base + QString::number(Modulo11(base));
}

int TNFSeW_PadraoNacional::ObterCodigoMunicipioEmissao() const
{
    int c = ParaInteiro(FNFSe->cLocEmi);
    if (c != 0)
        return c;
    switch (FNFSe->tpEmit) {
    case TtpEmit::teTomador: return ParaInteiro(FNFSe->Tomador.Endereco.CodigoMunicipio);
    case TtpEmit::teIntermediario: return ParaInteiro(FNFSe->Intermediario.Endereco.CodigoMunicipio);
    default: return ParaInteiro(FNFSe->Prestador.Endereco.CodigoMunicipio);
    }
}

bool TNFSeW_PadraoNacional::TemConstrucaoCivil() const
{
    const TDadosConstrucaoCivil& c = FNFSe->ConstrucaoCivil;
    return !c.CodigoObra.isEmpty() || c.Cib > 0 || !c.Endereco.CEP.isEmpty();
}

void TNFSeW_PadraoNacional::DefinirIdDPS(const QString& cMun, const QString& cpfCnpj)
{
    QString erro;
    const QString id = GerarIdDPS(cMun, cpfCnpj, FNFSe->IdentificacaoRps.Serie, FNFSe->IdentificacaoRps.Numero, &erro);
    ErroId = erro;
    if (!erro.isEmpty()) {
        // A part that does not fit would make an Id of another document: none is written.
        RegistrarAlerta(kId, QStringLiteral("infDPS"), QStringLiteral("Id do DPS"), PrefixoErroId() + erro);
        FNFSe->InfID.ID.clear();
        return;
    }
    FNFSe->InfID.ID = QStringLiteral("DPS") + id;
}

// DPS ---------------------------------------------------------------------------------------------

bool TNFSeW_PadraoNacional::GerarXml()
{
    Configuracao();
    CarregarTabServicos();
    ListaDeAlertas.clear();
    Documento().Limpar();
    VersaoDPS = VersaoNFSeToStr(VersaoNFSe);
    QString cpfCnpj = CNPJEmitente;
    if (cpfCnpj.isEmpty())
        cpfCnpj = FNFSe->Prestador.Identificacao.CpfCnpj();
    // With no municipality configured the Id takes the emission municipality, as the DPS itself
    // does (a string of zeros names no municipality).
    const int mun = CodMunEmit != 0 ? CodMunEmit : ObterCodigoMunicipioEmissao();
    DefinirIdDPS(QString::number(mun), cpfCnpj);

    auto dps = CriarElemento(QStringLiteral("DPS"));
    dps->DefinirAtributo(QStringLiteral("versao"), VersaoDPS);
    const QString ns = FAOwner ? FAOwner->GetConfigMsgDados().LoteRps.xmlns : QString();
    if (!ns.isEmpty())
        dps->AdicionarNamespace(ns, Prefixo);
    if (FormatoDiscriminacao != TFormatoDiscriminacao::fdNenhum)
        MontarDiscriminacao();
    Anexar(*dps, GerarXMLInfDps());
    Documento().SetRaiz(std::move(dps));
    return ErroId.isEmpty();
}

std::unique_ptr<TDODaXmlNode> TNFSeW_PadraoNacional::GerarXMLDPS()
{
    QString cpfCnpj = CNPJEmitente.trimmed();
    if (cpfCnpj.isEmpty())
        cpfCnpj = FNFSe->Prestador.Identificacao.CpfCnpj().trimmed();
    const int mun = CodMunEmit != 0 ? CodMunEmit : ObterCodigoMunicipioEmissao();
    DefinirIdDPS(QString::number(mun), cpfCnpj);
    if (SemIdDPS)
        FNFSe->InfID.ID.clear();
    auto dps = CriarElemento(QStringLiteral("DPS"));
    dps->DefinirAtributo(QStringLiteral("versao"), VersaoDPS);
    const QString ns = FAOwner ? FAOwner->GetConfigMsgDados().LoteRps.xmlns : QString();
    if (!ns.isEmpty())
        dps->AdicionarNamespace(ns, Prefixo);
    Anexar(*dps, GerarXMLInfDps());
    return dps;
}

std::unique_ptr<TDODaXmlNode> TNFSeW_PadraoNacional::GerarXMLInfDps()
{
    TNFSe& n = *FNFSe;
    auto no = Grupo(QStringLiteral("infDPS"));
    const QString nomeId = FAOwner ? FAOwner->GetConfigGeral().NomeId : QStringLiteral("Id");
    if (!nomeId.isEmpty())
        no->DefinirAtributo(nomeId, n.InfID.ID);
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("tpAmb"), 1, 1, 1,
                      Ambiente == TDODaTipoAmbiente::taProducao ? QStringLiteral("1") : QStringLiteral("2")));
    const QDateTime d = n.DataEmissaoRps.isValid() ? n.DataEmissaoRps : n.DataEmissao;
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("dhEmi"), 25, 25, 1,
                      d.isValid() ? DataHoraUF(d, n.Prestador.Endereco.UF) : QString(), kId,
                      QStringLiteral("Data de emissão")));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("verAplic"), 1, 20, 1, n.verAplic));
    Anexar(*no, Campo(T::tcxInteiro, QStringLiteral("serie"), NrMinSerieDPS, 5, 1, ParaInteiro(n.IdentificacaoRps.Serie)));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("nDPS"), 1, 15, 1, n.IdentificacaoRps.Numero));
    Anexar(*no, Campo(T::tcxData, QStringLiteral("dCompet"), 10, 10, 1, n.Competencia.date()));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("tpEmit"), 1, 1, 1, tpEmitToStr(n.tpEmit)));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("cMotivoEmisTI"), 1, 1, 0, cMotivoEmisTIToStr(n.cMotivoEmisTI)));
    Anexar(*no, Campo(T::tcxInteiro, QStringLiteral("cLocEmi"), 7, 7, 1, ObterCodigoMunicipioEmissao()));
    Anexar(*no, GerarXMLSubstituicao());
    Anexar(*no, GerarXMLPrestador());
    Anexar(*no, GerarXMLTomador());
    Anexar(*no, GerarXMLIntermediario());
    Anexar(*no, GerarXMLServico());
    Anexar(*no, GerarXMLValoresDPS());
    if (TemIBSCBS())
        Anexar(*no, GerarXMLIBSCBS(n.IBSCBS));
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeW_PadraoNacional::GerarXMLSubstituicao()
{
    const TSubstituicao& s = FNFSe->subst;
    if (s.chSubstda.isEmpty())
        return nullptr;
    auto no = Grupo(QStringLiteral("subst"));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("chSubstda"), 1, 50, 1, s.chSubstda));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("cMotivo"), 2, 2, 1, cMotivoToStr(s.cMotivo)));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("xMotivo"), 15, 255, 0, s.xMotivo));
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeW_PadraoNacional::GerarXMLPrestador()
{
    TDadosPrestador& p = FNFSe->Prestador;
    auto no = Grupo(QStringLiteral("prest"));
    GerarIdentificacao(*no, p.Identificacao.CpfCnpj(), p.Identificacao.NIF, p.Identificacao.cNaoNIF);
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("CAEPF"), 1, 14, 0, p.Identificacao.CAEPF));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("IM"), 1, 15, 0, p.Identificacao.InscricaoMunicipal));
    if (FNFSe->tpEmit != TtpEmit::tePrestador) {
        Anexar(*no, Campo(T::tcxTexto, QStringLiteral("xNome"), 1, 300, 0, p.RazaoSocial));
        Anexar(*no, GerarXMLEnderecoPrestador());
    }
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("fone"), 6, 20, 0, p.Contato.Telefone));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("email"), 1, 80, 0, p.Contato.Email));
    Anexar(*no, GerarXMLRegimeTributacao());
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeW_PadraoNacional::GerarXMLRegimeTributacao()
{
    auto no = Grupo(QStringLiteral("regTrib"));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("opSimpNac"), 1, 1, 1, OptanteSNToStr(FNFSe->OptanteSN), kId,
                      QStringLiteral("Indicador do Optante pelo Simples Nacional")));
    if (FNFSe->OptanteSN == TOptanteSN::osnOptanteMEEPP)
        Anexar(*no, Campo(T::tcxTexto, QStringLiteral("regApTribSN"), 1, 1, 1, RegimeApuracaoSNToStr(FNFSe->RegimeApuracaoSN)));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("regEspTrib"), 1, 1, 1,
                      FAOwner ? FAOwner->RegimeEspecialTributacaoToStr(FNFSe->RegimeEspecialTributacao) : QString(), kId,
                      QStringLiteral("Regime Especial de Tributação do ISSQN")));
    return no;
}

void TNFSeW_PadraoNacional::GerarXMLRua(TDODaXmlNode& pai, const TEndereco& e)
{
    Anexar(pai, Campo(T::tcxTexto, QStringLiteral("xLgr"), 1, 255, 1, e.Logradouro));
    Anexar(pai, Campo(T::tcxTexto, QStringLiteral("nro"), 1, 60, 1, e.Numero));
    Anexar(pai, Campo(T::tcxTexto, QStringLiteral("xCpl"), 1, 156, 0, e.Complemento));
    Anexar(pai, Campo(T::tcxTexto, QStringLiteral("xBairro"), 1, 60, 1, e.Bairro));
}

std::unique_ptr<TDODaXmlNode> TNFSeW_PadraoNacional::GerarXMLEnderecoExterior(const TEndereco& e)
{
    auto no = Grupo(QStringLiteral("endExt"));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("cPais"), 2, 2, 1, CodigoPaisToSiglaISO2(e.CodigoPais)));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("cEndPost"), 1, 11, 1, e.CEP));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("xCidade"), 1, 60, 1, e.xMunicipio));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("xEstProvReg"), 1, 60, 1, e.UF));
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeW_PadraoNacional::GerarXMLEnderecoPrestador()
{
    const TEndereco& e = FNFSe->Prestador.Endereco;
    if (e.Logradouro.isEmpty())
        return nullptr;
    auto no = Grupo(QStringLiteral("end"));
    if (!e.CodigoMunicipio.isEmpty()) {
        if (!e.CEP.isEmpty()) {
            auto nac = Grupo(QStringLiteral("endNac"));
            Anexar(*nac, Campo(T::tcxTexto, QStringLiteral("cMun"), 7, 7, 1, e.CodigoMunicipio));
            Anexar(*nac, Campo(T::tcxTexto, QStringLiteral("CEP"), 8, 8, 1, e.CEP));
            Anexar(*no, std::move(nac));
        }
    } else {
        Anexar(*no, GerarXMLEnderecoExterior(e));
    }
    GerarXMLRua(*no, e);
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeW_PadraoNacional::GerarXMLEnderecoNacionalTomador()
{
    const TEndereco& e = FNFSe->Tomador.Endereco;
    auto nac = Grupo(QStringLiteral("endNac"));
    Anexar(*nac, Campo(T::tcxTexto, QStringLiteral("cMun"), 7, 7, 1, e.CodigoMunicipio));
    Anexar(*nac, Campo(T::tcxTexto, QStringLiteral("CEP"), 8, 8, 1, e.CEP));
    return nac;
}

std::unique_ptr<TDODaXmlNode> TNFSeW_PadraoNacional::GerarXMLEnderecoParte(const TEndereco& e, bool tomador)
{
    if (e.CodigoMunicipio.isEmpty() && e.CodigoPais == 0)
        return nullptr;
    auto no = Grupo(QStringLiteral("end"));
    if (!e.CodigoMunicipio.isEmpty()) {
        if (tomador) {
            Anexar(*no, GerarXMLEnderecoNacionalTomador());
        } else {
            auto nac = Grupo(QStringLiteral("endNac"));
            Anexar(*nac, Campo(T::tcxTexto, QStringLiteral("cMun"), 7, 7, 1, e.CodigoMunicipio));
            Anexar(*nac, Campo(T::tcxTexto, QStringLiteral("CEP"), 8, 8, 1, e.CEP));
            Anexar(*no, std::move(nac));
        }
    } else {
        Anexar(*no, GerarXMLEnderecoExterior(e));
    }
    GerarXMLRua(*no, e);
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeW_PadraoNacional::GerarXMLTomador()
{
    TDadosTomador& t = FNFSe->Tomador;
    if (t.RazaoSocial.isEmpty())
        return nullptr;
    auto no = Grupo(QStringLiteral("toma"));
    GerarIdentificacao(*no, t.Identificacao.CpfCnpj(), t.Identificacao.NIF, t.Identificacao.cNaoNIF);
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("CAEPF"), 1, 14, 0, t.Identificacao.CAEPF));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("IM"), 1, 15, 0, t.Identificacao.InscricaoMunicipal));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("xNome"), 1, 300, 1, t.RazaoSocial));
    Anexar(*no, GerarXMLEnderecoParte(t.Endereco, true));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("fone"), 6, 20, 0, t.Contato.Telefone));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("email"), 1, 80, 0, t.Contato.Email));
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeW_PadraoNacional::GerarXMLIntermediario()
{
    TDadosIntermediario& t = FNFSe->Intermediario;
    if (t.RazaoSocial.isEmpty())
        return nullptr;
    auto no = Grupo(QStringLiteral("interm"));
    GerarIdentificacao(*no, t.Identificacao.CpfCnpj(), t.Identificacao.NIF, t.Identificacao.cNaoNIF);
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("CAEPF"), 1, 14, 0, t.Identificacao.CAEPF));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("IM"), 1, 15, 0, t.Identificacao.InscricaoMunicipal));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("xNome"), 1, 300, 1, t.RazaoSocial));
    Anexar(*no, GerarXMLEnderecoParte(t.Endereco, false));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("fone"), 6, 20, 0, t.Contato.Telefone));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("email"), 1, 80, 0, t.Contato.Email));
    return no;
}

// Service -----------------------------------------------------------------------------------------

std::unique_ptr<TDODaXmlNode> TNFSeW_PadraoNacional::GerarXMLServico()
{
    auto no = Grupo(QStringLiteral("serv"));
    Anexar(*no, GerarXMLLocalPrestacao());
    Anexar(*no, GerarXMLCodigoServico());
    Anexar(*no, GerarXMLComercioExterior());
    Anexar(*no, GerarXMLLocacaoSublocacao());
    Anexar(*no, GerarXMLObra());
    Anexar(*no, GerarXMLAtividadeEvento());
    Anexar(*no, GerarXMLInformacoesComplementares());
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeW_PadraoNacional::GerarXMLLocalPrestacao()
{
    const TDadosServico& s = FNFSe->Servico;
    auto no = Grupo(QStringLiteral("locPrest"));
    if (!s.CodigoMunicipio.isEmpty())
        Anexar(*no, Campo(T::tcxTexto, QStringLiteral("cLocPrestacao"), 7, 7, 1, s.CodigoMunicipio));
    else
        Anexar(*no, Campo(T::tcxTexto, QStringLiteral("cPaisPrestacao"), 2, 2, 1, CodigoPaisToSiglaISO2(s.CodigoPais)));
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeW_PadraoNacional::GerarXMLCodigoServico()
{
    const TDadosServico& s = FNFSe->Servico;
    auto no = Grupo(QStringLiteral("cServ"));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("cTribNac"), 6, 6, 1, s.ItemListaServico));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("cTribMun"), 3, 3, 0, s.CodigoTributacaoMunicipio));
    QString descricao = s.Discriminacao;
    const QString marca = Opcoes().QuebraLinha;
    const QString quebra = FAOwner ? FAOwner->GetConfigGeral().QuebraLinha : QString();
    if (!marca.isEmpty())
        descricao.replace(marca, quebra, Qt::CaseSensitive);
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("xDescServ"), 1, 2000, 1, descricao));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("cNBS"), 9, 9, 0, s.CodigoNBS));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("cIntContrib"), 1, 20, 0, s.CodigoInterContr));
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeW_PadraoNacional::GerarXMLComercioExterior()
{
    const TComExterior& c = FNFSe->Servico.ComercioExterior;
    if (c.tpMoeda <= 0)
        return nullptr;
    auto no = Grupo(QStringLiteral("comExt"));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("mdPrestacao"), 1, 1, 1, mdPrestacaoToStr(c.mdPrestacao)));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("vincPrest"), 1, 1, 1, vincPrestToStr(c.vincPrest)));
    Anexar(*no, Campo(T::tcxInteiro, QStringLiteral("tpMoeda"), 3, 3, 1, c.tpMoeda));
    Anexar(*no, Campo(T::tcxDecimal2, QStringLiteral("vServMoeda"), 1, 15, 1, c.vServMoeda));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("mecAFComexP"), 2, 2, 1, mecAFComexPToStr(c.mecAFComexP)));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("mecAFComexT"), 2, 2, 1, mecAFComexTToStr(c.mecAFComexT)));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("movTempBens"), 1, 1, 1, MovTempBensToStr(c.movTempBens)));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("nDI"), 1, 12, 0, c.nDI));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("nRE"), 1, 12, 0, c.nRE));
    Anexar(*no, Campo(T::tcxInteiro, QStringLiteral("mdic"), 1, 1, 1, c.mdic));
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeW_PadraoNacional::GerarXMLLocacaoSublocacao()
{
    const TLocacao& l = FNFSe->Servico.Locacao;
    if (VersaoNFSe != TVersaoNFSe::ve100 || l.extensao.isEmpty())
        return nullptr;
    auto no = Grupo(QStringLiteral("lsadppu"));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("categ"), 1, 1, 1, categToStr(l.categ)));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("objeto"), 1, 1, 1, objetoToStr(l.objeto)));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("extensao"), 1, 5, 1, l.extensao));
    Anexar(*no, Campo(T::tcxInteiro, QStringLiteral("nPostes"), 1, 6, 1, l.nPostes));
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeW_PadraoNacional::GerarXMLObra()
{
    if (!TemConstrucaoCivil())
        return nullptr;
    const TDadosConstrucaoCivil& c = FNFSe->ConstrucaoCivil;
    auto no = Grupo(QStringLiteral("obra"));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("inscImobFisc"), 1, 30, 0, c.inscImobFisc));
    if (!c.CodigoObra.isEmpty()) {
        Anexar(*no, Campo(T::tcxTexto, QStringLiteral("cObra"), 1, 30, 1, c.CodigoObra));
    } else if (c.Cib > 0) {
        Anexar(*no, Campo(T::tcxTexto, QStringLiteral("cCIB"), 1, 8, 1, Poem_Zeros(qint64{c.Cib}, 8)));
    } else {
        auto end = Grupo(QStringLiteral("end"));
        if (c.Endereco.CodigoPais == 0 || c.Endereco.CodigoPais == 1058)
            Anexar(*end, Campo(T::tcxTexto, QStringLiteral("CEP"), 8, 8, 1, c.Endereco.CEP));
        else
            Anexar(*end, GerarXMLEnderecoExteriorObra());
        GerarXMLRua(*end, c.Endereco);
        Anexar(*no, std::move(end));
    }
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeW_PadraoNacional::GerarXMLEnderecoExteriorObra()
{
    const TEndereco& e = FNFSe->ConstrucaoCivil.Endereco;
    auto no = Grupo(QStringLiteral("endExt"));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("cEndPost"), 1, 11, 1, e.CEP));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("xCidade"), 1, 60, 1, e.xMunicipio));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("xEstProvReg"), 1, 60, 1, e.UF));
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeW_PadraoNacional::GerarXMLAtividadeEvento()
{
    const TEvento& ev = FNFSe->Servico.Evento;
    if (ev.xNome.isEmpty())
        return nullptr;
    auto no = Grupo(QStringLiteral("atvEvento"));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("xNome"), 1, 255, 1, ev.xNome));
    Anexar(*no, Campo(T::tcxData, QStringLiteral("dtIni"), 10, 10, 1, ev.dtIni.date()));
    Anexar(*no, Campo(T::tcxData, QStringLiteral("dtFim"), 10, 10, 1, ev.dtFim.date()));
    if (!ev.idAtvEvt.isEmpty())
        Anexar(*no, Campo(T::tcxTexto, QStringLiteral("idAtvEvt"), 1, 30, 1, ev.idAtvEvt));
    else
        Anexar(*no, GerarXMLEnderecoEvento());
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeW_PadraoNacional::GerarXMLEnderecoEvento()
{
    const TEndereco& e = FNFSe->Servico.Evento.Endereco;
    auto no = Grupo(QStringLiteral("end"));
    if (e.UF.isEmpty())
        Anexar(*no, Campo(T::tcxTexto, QStringLiteral("CEP"), 8, 8, 1, e.CEP));
    else
        Anexar(*no, GerarXMLEnderecoExteriorEvento());
    GerarXMLRua(*no, e);
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeW_PadraoNacional::GerarXMLEnderecoExteriorEvento()
{
    const TEndereco& e = FNFSe->Servico.Evento.Endereco;
    auto no = Grupo(QStringLiteral("endExt"));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("cEndPost"), 1, 11, 1, e.CEP));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("xCidade"), 1, 60, 1, e.xMunicipio));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("xEstProvReg"), 1, 60, 1, e.UF));
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeW_PadraoNacional::GerarXMLInformacoesComplementares()
{
    const TinfoCompl& i = FNFSe->Servico.InformacoesComplementares;
    if (i.idDocTec.isEmpty() && i.docRef.isEmpty() && i.xInfComp.isEmpty() && i.xPed.isEmpty() &&
        i.gItemPed.Count() == 0)
        return nullptr;
    auto no = Grupo(QStringLiteral("infoCompl"));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("idDocTec"), 1, 40, 0, i.idDocTec));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("docRef"), 1, 255, 0, i.docRef));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("xPed"), 1, 60, 0, i.xPed));
    if (i.gItemPed.Count() > 0) {
        auto g = Grupo(QStringLiteral("gItemPed"));
        for (TgItemPedCollectionItem* item : i.gItemPed)
            Anexar(*g, Campo(T::tcxTexto, QStringLiteral("xItemPed"), 1, 60, 1, item->xItemPed));
        if (i.gItemPed.Count() > 99)
            RegistrarAlerta(kId, QStringLiteral("xItemPed"), QString(),
                            QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo 99"));
        Anexar(*no, std::move(g));
    }
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("xInfComp"), 1, 2000, 0, i.xInfComp));
    return no;
}

// Values ------------------------------------------------------------------------------------------

std::unique_ptr<TDODaXmlNode> TNFSeW_PadraoNacional::GerarXMLValoresDPS()
{
    const TValores& v = FNFSe->Servico.Valores;
    auto no = Grupo(QStringLiteral("valores"));
    auto sp = Grupo(QStringLiteral("vServPrest"));
    Anexar(*sp, Campo(T::tcxDecimal2, QStringLiteral("vReceb"), 1, 15, 0, v.ValorRecebido));
    Anexar(*sp, Campo(T::tcxDecimal2, QStringLiteral("vServ"), 1, 15, 1, v.ValorServicos));
    Anexar(*no, std::move(sp));
    if (v.DescontoIncondicionado > 0 || v.DescontoCondicionado > 0) {
        auto d = Grupo(QStringLiteral("vDescCondIncond"));
        Anexar(*d, Campo(T::tcxDecimal2, QStringLiteral("vDescIncond"), 1, 15, 0, v.DescontoIncondicionado));
        Anexar(*d, Campo(T::tcxDecimal2, QStringLiteral("vDescCond"), 1, 15, 0, v.DescontoCondicionado));
        Anexar(*no, std::move(d));
    }
    Anexar(*no, GerarXMLDeducaoReducao());
    auto trib = Grupo(QStringLiteral("trib"));
    Anexar(*trib, GerarXMLTributacaoMunicipal());
    if (FNFSe->OptanteSN != TOptanteSN::osnOptanteMEI)
        Anexar(*trib, GerarXMLTributacaoFederal());
    Anexar(*trib, GerarXMLTotalTributos());
    Anexar(*no, std::move(trib));
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeW_PadraoNacional::GerarXMLDeducaoReducao()
{
    TValores& v = FNFSe->Servico.Valores;
    if (v.AliquotaDeducoes > 0) {
        auto no = Grupo(QStringLiteral("vDedRed"));
        Anexar(*no, Campo(T::tcxDecimal2, QStringLiteral("pDR"), 1, 5, 1, v.AliquotaDeducoes));
        return no;
    }
    if (v.ValorDeducoes > 0) {
        auto no = Grupo(QStringLiteral("vDedRed"));
        Anexar(*no, Campo(T::tcxDecimal2, QStringLiteral("vDR"), 1, 15, 1, v.ValorDeducoes));
        return no;
    }
    if (v.DocDeducao.Count() == 0)
        return nullptr;
    auto no = Grupo(QStringLiteral("vDedRed"));
    auto docs = Grupo(QStringLiteral("documentos"));
    for (int i = 0; i < v.DocDeducao.Count(); ++i)
        Anexar(*docs, GerarXMLDocDedRed(i));
    if (v.DocDeducao.Count() > 1000)
        RegistrarAlerta(kId, QStringLiteral("docDedRed"), QString(),
                        QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo 1000"));
    Anexar(*no, std::move(docs));
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeW_PadraoNacional::GerarXMLDocDedRed(int item)
{
    TDocDeducaoCollectionItem& d = *FNFSe->Servico.Valores.DocDeducao.Items(item);
    auto no = Grupo(QStringLiteral("docDedRed"));
    if (!d.chNFSe.isEmpty()) {
        Anexar(*no, Campo(T::tcxTexto, QStringLiteral("chNFSe"), 50, 50, 1, d.chNFSe));
    } else if (!d.chNFe.isEmpty()) {
        Anexar(*no, Campo(T::tcxTexto, QStringLiteral("chNFe"), 44, 44, 1, d.chNFe));
    } else if (!d.NFSeMun.cMunNFSeMun.isEmpty()) {
        auto g = Grupo(QStringLiteral("NFSeMun"));
        Anexar(*g, Campo(T::tcxTexto, QStringLiteral("cMunNFSeMun"), 7, 7, 1, d.NFSeMun.cMunNFSeMun));
        Anexar(*g, Campo(T::tcxTexto, QStringLiteral("nNFSeMun"), 15, 15, 1, d.NFSeMun.nNFSeMun));
        Anexar(*g, Campo(T::tcxTexto, QStringLiteral("cVerifNFSeMun"), 1, 9, 1, d.NFSeMun.cVerifNFSeMun));
        Anexar(*no, std::move(g));
    } else if (!d.NFNFS.nNFS.isEmpty()) {
        auto g = Grupo(QStringLiteral("NFNFS"));
        Anexar(*g, Campo(T::tcxTexto, QStringLiteral("nNFS"), 7, 7, 1, d.NFNFS.nNFS));
        Anexar(*g, Campo(T::tcxTexto, QStringLiteral("modNFS"), 15, 15, 1, d.NFNFS.modNFS));
        Anexar(*g, Campo(T::tcxTexto, QStringLiteral("serieNFS"), 1, 15, 1, d.NFNFS.serieNFS));
        Anexar(*no, std::move(g));
    } else if (!d.nDocFisc.isEmpty()) {
        Anexar(*no, Campo(T::tcxTexto, QStringLiteral("nDocFisc"), 1, 255, 1, d.nDocFisc));
    } else {
        Anexar(*no, Campo(T::tcxTexto, QStringLiteral("nDoc"), 1, 255, 0, d.nDoc));
    }
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("tpDedRed"), 1, 2, 1, FAOwner ? FAOwner->tpDedRedToStr(d.tpDedRed) : QString()));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("xDescOutDed"), 1, 150, 0, d.xDescOutDed));
    Anexar(*no, Campo(T::tcxData, QStringLiteral("dtEmiDoc"), 10, 10, 1, d.dtEmiDoc.date()));
    Anexar(*no, Campo(T::tcxDecimal2, QStringLiteral("vDedutivelRedutivel"), 1, 15, 1, d.vDedutivelRedutivel));
    Anexar(*no, Campo(T::tcxDecimal2, QStringLiteral("vDeducaoReducao"), 1, 15, 1, d.vDeducaoReducao));
    Anexar(*no, GerarXMLFornecedor(item));
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeW_PadraoNacional::GerarXMLFornecedor(int item)
{
    TInfoPessoa& f = FNFSe->Servico.Valores.DocDeducao.Items(item)->fornec;
    if (f.RazaoSocial.isEmpty())
        return nullptr;
    auto no = Grupo(QStringLiteral("fornec"));
    GerarIdentificacao(*no, f.Identificacao.CpfCnpj(), f.Identificacao.NIF, f.Identificacao.cNaoNIF);
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("CAEPF"), 1, 14, 0, f.Identificacao.CAEPF));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("IM"), 1, 15, 0, f.Identificacao.InscricaoMunicipal));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("xNome"), 1, 300, 1, f.RazaoSocial));
    Anexar(*no, GerarXMLEnderecoParte(f.Endereco, false));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("fone"), 6, 20, 0, f.Contato.Telefone));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("email"), 1, 80, 0, f.Contato.Email));
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeW_PadraoNacional::GerarXMLTributacaoMunicipal()
{
    const TtribMun& t = FNFSe->Servico.Valores.tribMun;
    auto no = Grupo(QStringLiteral("tribMun"));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("tribISSQN"), 1, 1, 1, tribISSQNToStr(t.tribISSQN)));
    if (t.cPaisResult > 0)
        Anexar(*no, Campo(T::tcxTexto, QStringLiteral("cPaisResult"), 2, 2, 0, CodigoPaisToSiglaISO2(t.cPaisResult)));
    if (t.tribISSQN == TtribISSQN::tiImunidade)
        Anexar(*no, Campo(T::tcxTexto, QStringLiteral("tpImunidade"), 1, 1, 0, tpImunidadeToStr(t.tpImunidade)));
    if (!t.nProcesso.isEmpty()) {
        auto g = Grupo(QStringLiteral("exigSusp"));
        Anexar(*g, Campo(T::tcxTexto, QStringLiteral("tpSusp"), 1, 1, 1, tpSuspToStr(t.tpSusp)));
        Anexar(*g, Campo(T::tcxTexto, QStringLiteral("nProcesso"), 30, 30, 1, t.nProcesso));
        Anexar(*no, std::move(g));
    }
    if (!t.nBM.isEmpty()) {
        auto g = Grupo(QStringLiteral("BM"));
        Anexar(*g, Campo(T::tcxTexto, QStringLiteral("nBM"), 14, 14, 1, t.nBM));
        if (t.vRedBCBM > 0)
            Anexar(*g, Campo(T::tcxDecimal2, QStringLiteral("vRedBCBM"), 1, 15, 1, t.vRedBCBM));
        else
            Anexar(*g, Campo(T::tcxDecimal2, QStringLiteral("pRedBCBM"), 1, 5, 0, t.pRedBCBM));
        Anexar(*no, std::move(g));
    }
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("tpRetISSQN"), 1, 1, 1, tpRetISSQNToStr(t.tpRetISSQN)));
    Anexar(*no, Campo(T::tcxDecimal2, QStringLiteral("pAliq"), 1, 3, 0, t.pAliq));
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeW_PadraoNacional::GerarXMLTributacaoFederal()
{
    const TtribFed& t = FNFSe->Servico.Valores.tribFed;
    if (!(t.vRetCP > 0 || t.vRetIRRF > 0 || t.vRetCSLL > 0 || t.CST != TCST::cstVazio))
        return nullptr;
    auto no = Grupo(QStringLiteral("tribFed"));
    if (t.CST != TCST::cstVazio) {
        auto pc = Grupo(QStringLiteral("piscofins"));
        Anexar(*pc, Campo(T::tcxTexto, QStringLiteral("CST"), 2, 2, 1, CSTToStr(t.CST)));
        if (t.CST != TCST::cst00 && t.CST != TCST::cst08 && t.CST != TCST::cst09) {
            Anexar(*pc, Campo(T::tcxDecimal2, QStringLiteral("vBCPisCofins"), 1, 15, 1, t.vBCPisCofins));
            Anexar(*pc, Campo(T::tcxDecimal2, QStringLiteral("pAliqPis"), 1, 5, 1, t.pAliqPis));
            Anexar(*pc, Campo(T::tcxDecimal2, QStringLiteral("pAliqCofins"), 1, 5, 1, t.pAliqCofins));
            Anexar(*pc, Campo(T::tcxDecimal2, QStringLiteral("vPis"), 1, 15, 1, t.vPis));
            Anexar(*pc, Campo(T::tcxDecimal2, QStringLiteral("vCofins"), 1, 15, 1, t.vCofins));
        }
        Anexar(*pc, Campo(T::tcxTexto, QStringLiteral("tpRetPisCofins"), 1, 1, 0, tpRetPisCofinsToStr(t.tpRetPisCofins)));
        Anexar(*no, std::move(pc));
    }
    Anexar(*no, Campo(T::tcxDecimal2, QStringLiteral("vRetCP"), 1, 15, 0, t.vRetCP));
    Anexar(*no, Campo(T::tcxDecimal2, QStringLiteral("vRetIRRF"), 1, 15, 0, t.vRetIRRF));
    if (t.vRetCSLL > 0)
        Anexar(*no, Campo(T::tcxDecimal2, QStringLiteral("vRetCSLL"), 1, 15, 0, t.vRetCSLL));
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeW_PadraoNacional::GerarXMLTotalTributos()
{
    const TtotTrib& t = FNFSe->Servico.Valores.totTrib;
    auto no = Grupo(QStringLiteral("totTrib"));
    const auto escolha = [&] {
        if (t.pTotTribFed > 0 || t.pTotTribEst > 0 || t.pTotTribMun > 0) {
            auto g = Grupo(QStringLiteral("pTotTrib"));
            Anexar(*g, Campo(T::tcxDecimal2, QStringLiteral("pTotTribFed"), 1, 5, 1, t.pTotTribFed));
            Anexar(*g, Campo(T::tcxDecimal2, QStringLiteral("pTotTribEst"), 1, 5, 1, t.pTotTribEst));
            Anexar(*g, Campo(T::tcxDecimal2, QStringLiteral("pTotTribMun"), 1, 5, 1, t.pTotTribMun));
            Anexar(*no, std::move(g));
        } else {
            auto g = Grupo(QStringLiteral("vTotTrib"));
            Anexar(*g, Campo(T::tcxDecimal2, QStringLiteral("vTotTribFed"), 1, 15, 1, t.vTotTribFed));
            Anexar(*g, Campo(T::tcxDecimal2, QStringLiteral("vTotTribEst"), 1, 15, 1, t.vTotTribEst));
            Anexar(*g, Campo(T::tcxDecimal2, QStringLiteral("vTotTribMun"), 1, 15, 1, t.vTotTribMun));
            Anexar(*no, std::move(g));
        }
    };
    switch (FNFSe->OptanteSN) {
    case TOptanteSN::osnOptanteMEI:
        if (t.indTotTrib == TindTotTrib::indNao)
            Anexar(*no, Campo(T::tcxTexto, QStringLiteral("indTotTrib"), 1, 1, 1, QStringLiteral("0")));
        else
            escolha();
        break;
    case TOptanteSN::osnOptanteMEEPP:
        if (t.pTotTribSN > 0)
            Anexar(*no, Campo(T::tcxDecimal2, QStringLiteral("pTotTribSN"), 1, 5, 1, t.pTotTribSN));
        else
            escolha();
        break;
    default:
        escolha();
    }
    return no;
}

// Issued note -------------------------------------------------------------------------------------

std::unique_ptr<TDODaXmlNode> TNFSeW_PadraoNacional::GerarXmlNfse()
{
    VersaoDPS = VersaoNFSeToStr(VersaoNFSe);
    auto no = CriarElemento(QStringLiteral("NFSe"));
    no->DefinirAtributo(QStringLiteral("versao"), VersaoDPS);
    const QString ns = FAOwner ? FAOwner->GetConfigMsgDados().LoteRps.xmlns : QString();
    if (!ns.isEmpty())
        no->AdicionarNamespace(ns, Prefixo);
    Anexar(*no, GerarXMLInfNFSe());
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeW_PadraoNacional::GerarXMLInfNFSe()
{
    TNFSe& n = *FNFSe;
    const int mun = CodMunEmit != 0 ? CodMunEmit : ObterCodigoMunicipioEmissao();
    QString cpfCnpj = CNPJEmitente.trimmed();
    if (cpfCnpj.isEmpty())
        cpfCnpj = n.Prestador.Identificacao.CpfCnpj().trimmed();
    const QString nDFSe = n.infNFSe.nDFSe.isEmpty() ? n.IdentificacaoRps.Numero : n.infNFSe.nDFSe;
    bool ok = false;
    qint64 cNum = nDFSe.trimmed().toLongLong(&ok);
    if (!ok)
        cNum = 1;
    QString erro;
    const QString chave = GerarChaveNFSe(QString::number(mun), QStringLiteral("1"), cpfCnpj, n.IdentificacaoRps.Numero,
                                         n.Prestador.Endereco.UF, n.DataEmissaoRps, cNum, &erro);
    if (!erro.isEmpty()) {
        ErroId = erro;
        RegistrarAlerta(kId, QStringLiteral("infNFSe"), QStringLiteral("Chave de acesso"),
                        QStringLiteral("Chave da NFS-e: ") + erro);
    }
    const QString id = SemIdInfNFSe || chave.isEmpty() ? QString() : QStringLiteral("NFS") + chave;
    auto no = Grupo(QStringLiteral("infNFSe"));
    no->DefinirAtributo(FAOwner ? FAOwner->GetConfigGeral().NomeId : QStringLiteral("Id"), id);

    int cInc = 0;
    QString xInc;
    if (n.infNFSe.cLocIncid > 0) {
        cInc = n.infNFSe.cLocIncid;
        xInc = n.infNFSe.xLocIncid;
    } else if (n.infNFSe.IBSCBS.cLocalidadeIncid > 0) {
        cInc = n.infNFSe.IBSCBS.cLocalidadeIncid;
        xInc = n.infNFSe.IBSCBS.xLocalidadeIncid;
    } else if (n.Servico.MunicipioIncidencia > 0) {
        cInc = n.Servico.MunicipioIncidencia;
    } else {
        cInc = ParaInteiro(n.Prestador.Endereco.CodigoMunicipio);
    }
    QString uf, nome;
    if (xInc.isEmpty() && cInc > 0) {
        ObterNomeMunicipioUF(cInc, uf, nome);
        xInc = nome;
    }
    QString xEmi, xPrest;
    ObterNomeMunicipioUF(ObterCodigoMunicipioEmissao(), uf, xEmi);
    ObterNomeMunicipioUF(ParaInteiro(n.Servico.CodigoMunicipio), uf, xPrest);

    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("xLocEmi"), 1, 150, 1, xEmi));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("xLocPrestacao"), 1, 150, 1, xPrest));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("nNFSe"), 1, 13, 1,
                      ModonNFSe == -1 ? QStringLiteral("0") : n.IdentificacaoRps.Numero));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("cLocIncid"), 7, 7, 0, cInc > 0 ? QString::number(cInc) : QString()));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("xLocIncid"), 1, 150, 0, xInc));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("xTribNac"), 1, 600, 1, ObterDescricaoServico(n.Servico.ItemListaServico)));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("xNBS"), 1, 600, 0, n.infNFSe.xNBS));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("verAplic"), 1, 20, 1, n.verAplic));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("ambGer"), 1, 1, 1, QStringLiteral("1")));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("tpEmis"), 1, 1, 1, QStringLiteral("2")));
    Anexar(*no, Campo(T::tcxInteiro, QStringLiteral("cStat"), 1, 3, 1, 100));
    const QDateTime proc = n.infNFSe.dhProc.isValid() ? n.infNFSe.dhProc : n.DataEmissaoRps;
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("dhProc"), 25, 25, 1,
                      proc.isValid() ? DataHoraUF(proc, n.Prestador.Endereco.UF) : QString()));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("nDFSe"), 1, 9, 1, nDFSe));
    Anexar(*no, GerarXMLEmitente());
    Anexar(*no, GerarXMLValoresNFSe());
    if (VersaoNFSe == TVersaoNFSe::ve101)
        Anexar(*no, Campo(T::tcxTexto, QStringLiteral("xOutInf"), 1, 2000, 0, n.OutrasInformacoes));
    if (TemIBSCBS()) {
        if (n.infNFSe.IBSCBS.cLocalidadeIncid == 0) {
            n.infNFSe.IBSCBS.cLocalidadeIncid = cInc;
            n.infNFSe.IBSCBS.xLocalidadeIncid = xInc;
        }
        Anexar(*no, GerarIBSCBSNfse());
    }
    Anexar(*no, GerarXMLDPS());
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeW_PadraoNacional::GerarXMLEmitente()
{
    TNFSe& n = *FNFSe;
    const TIdentificacao* id = &n.Prestador.Identificacao;
    QString nome = n.Prestador.RazaoSocial, fantasia = n.Prestador.NomeFantasia;
    const TEndereco* end = &n.Prestador.Endereco;
    const TContato* contato = &n.Prestador.Contato;
    if (n.tpEmit == TtpEmit::teTomador) {
        id = &n.Tomador.Identificacao;
        nome = n.Tomador.RazaoSocial;
        fantasia = n.Tomador.NomeFantasia;
        end = &n.Tomador.Endereco;
        contato = &n.Tomador.Contato;
    } else if (n.tpEmit == TtpEmit::teIntermediario) {
        id = &n.Intermediario.Identificacao;
        nome = n.Intermediario.RazaoSocial;
        fantasia.clear();
        end = &n.Intermediario.Endereco;
        contato = &n.Intermediario.Contato;
    }
    auto no = Grupo(QStringLiteral("emit"));
    GerarIdentificacao(*no, id->CpfCnpj(), id->NIF, id->cNaoNIF);
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("CAEPF"), 1, 14, 0, id->CAEPF));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("IM"), 1, 15, 0, id->InscricaoMunicipal));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("xNome"), 1, 300, 0, nome));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("xFant"), 1, 150, 0, fantasia));
    Anexar(*no, GerarXMLEnderecoEmitente(*end));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("fone"), 6, 20, 0, contato->Telefone));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("email"), 1, 80, 0, contato->Email));
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeW_PadraoNacional::GerarXMLEnderecoEmitente(const TEndereco& e)
{
    auto no = Grupo(QStringLiteral("enderNac"));
    GerarXMLRua(*no, e);
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("cMun"), 7, 7, 1, e.CodigoMunicipio));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("UF"), 2, 2, 1, e.UF));
    Anexar(*no, Campo(T::tcxTexto, QStringLiteral("CEP"), 8, 8, 1, e.CEP));
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeW_PadraoNacional::GerarXMLValoresNFSe()
{
    TNFSe& n = *FNFSe;
    const TValores& v = n.Servico.Valores;
    auto no = Grupo(QStringLiteral("valores"));
    Anexar(*no, Campo(T::tcxDecimal2, QStringLiteral("vCalcDR"), 1, 15, 0, v.ValorDeducoes));
    if (v.tribMun.tpBM != TtpBM::tbNenhum) {
        Anexar(*no, Campo(T::tcxTexto, QStringLiteral("tpBM"), 1, 1, 0, tpBMToStr(v.tribMun.tpBM)));
        double bm = 0;
        if (v.tribMun.tpBM == TtpBM::tbReducaoBCperc || v.tribMun.tpBM == TtpBM::tbAliquota)
            bm = v.tribMun.pRedBCBM;
        else if (v.tribMun.tpBM == TtpBM::tbReducaoBCvalor)
            bm = v.tribMun.vRedBCBM;
        Anexar(*no, Campo(T::tcxDecimal2, QStringLiteral("vCalcBM"), 1, 15, 0, bm));
    }
    Anexar(*no, Campo(T::tcxDecimal2, QStringLiteral("vBC"), 1, 15, 0, v.BaseCalculo));
    Anexar(*no, Campo(T::tcxDecimal2, QStringLiteral("pAliqAplic"), 1, 3, 0, v.Aliquota));
    Anexar(*no, Campo(T::tcxDecimal2, QStringLiteral("vISSQN"), 1, 15, 0, v.ValorIss));
    Anexar(*no, Campo(T::tcxDecimal2, QStringLiteral("vTotalRet"), 1, 15, 0,
                      n.infNFSe.valores.vTotalRet > 0 ? n.infNFSe.valores.vTotalRet : v.ValorIssRetido));
    Anexar(*no, Campo(T::tcxDecimal2, QStringLiteral("vLiq"), 1, 15, 1,
                      n.infNFSe.valores.ValorLiquidoNfse > 0 ? n.infNFSe.valores.ValorLiquidoNfse : v.ValorLiquidoNfse));
    if (VersaoNFSe == TVersaoNFSe::ve100)
        Anexar(*no, Campo(T::tcxTexto, QStringLiteral("xOutInf"), 1, 2000, 0, n.OutrasInformacoes));
    return no;
}

} // namespace doda
