#include "doda/nfse/DODaNFSeXLerXmlNacional.h"

#include "doda/common/DODaUtil.h"
#include "doda/dfe/base/DODaXmlBase.h"
#include "doda/nfse/DODaNFSeXInterface.h"

#include <QRegularExpression>

namespace doda {

namespace {

const QString kNFSeXLerXmlNacionalCRLF = QStringLiteral("\r\n");

template <class E, class F>
E Codigo(F conversao, const QString& s)
{
    bool ok = false;
    return conversao(ok, s);
}

} // namespace

TNFSeR_PadraoNacional::TNFSeR_PadraoNacional(IDODaNFSeXProvider* provider) : TNFSeRClass(provider) {}

QDateTime TNFSeR_PadraoNacional::DataHoraComoEscrita(const QString& texto)
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*(\\d{4})[-/](\\d{1,2})[-/](\\d{1,2})(?:[T ](\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?"));
    const QRegularExpressionMatch m = re.match(texto);
    if (!m.hasMatch())
        return {};
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime t(m.captured(4).isEmpty() ? 0 : m.captured(4).toInt(), m.captured(5).isEmpty() ? 0 : m.captured(5).toInt(),
                  m.captured(6).isEmpty() ? 0 : m.captured(6).toInt());
    if (!d.isValid() || !t.isValid())
        return {};
    return QDateTime(d, t);
}

QDateTime TNFSeR_PadraoNacional::DataHora(const TDODaXmlNode* no, const QString& nome) const
{
    return DataHoraComoEscrita(Texto(no, nome));
}

QString TNFSeR_PadraoNacional::ComQuebras(const QString& texto) const
{
    if (QuebraLinha.isEmpty())
        return texto;
    QString r = texto;
    return r.replace(QuebraLinha, kNFSeXLerXmlNacionalCRLF);
}

bool TNFSeR_PadraoNacional::LerXml()
{
    QuebraLinha = FAOwner ? FAOwner->GetConfigGeral().QuebraLinha : QString();
    if (Arquivo.isEmpty())
        throw EDODaNFSeException(QStringLiteral("Arquivo xml não carregado."));
    CarregarTabServicos();
    Arquivo = RemoverPrefixosNamespace(NormalizarTextoRetorno(NormatizarXml(Arquivo)));
    Documento().CarregarTexto(Arquivo);
    const bool nfse = Arquivo.contains(QLatin1String("NFSe "));
    tpXML = nfse ? TtpXML::txmlNFSe : TtpXML::txmlRPS;
    FNFSe->tpXML = tpXML;
    const TDODaXmlNode* raiz = Documento().Raiz();
    if (!raiz)
        throw EDODaNFSeException(QStringLiteral("Arquivo xml vazio."));
    if (nfse) {
        LerXMLinfNFSe(raiz);
        LerLinkNFSe();
    } else {
        LerXMLinfDPS(raiz);
    }
    LerDiscriminacao(FNFSe->Servico.Discriminacao);
    return true;
}

void TNFSeR_PadraoNacional::LerXMLinfNFSe(const TDODaXmlNode* raiz)
{
    const TDODaXmlNode* pai = Filho(raiz, QStringLiteral("Nfse"));
    if (!pai)
        pai = Filho(raiz, QStringLiteral("NFSe"));
    const TDODaXmlNode* no = Filho(pai ? pai : raiz, QStringLiteral("infNFSe"));
    if (!no)
        return;
    TNFSe& n = *FNFSe;
    TinfNFSe& i = n.infNFSe;
    const TDODaXmlAttribute* id = no->Atributos().Buscar(QStringLiteral("Id"));
    i.ID = id ? OnlyNumber(id->GetConteudo()) : QString();
    i.xLocEmi = Texto(no, QStringLiteral("xLocEmi"));
    i.xLocPrestacao = Texto(no, QStringLiteral("xLocPrestacao"));
    i.nNFSe = Texto(no, QStringLiteral("nNFSe"));
    i.cLocIncid = Inteiro(no, QStringLiteral("cLocIncid"));
    i.xLocIncid = Texto(no, QStringLiteral("xLocIncid"));
    i.xTribNac = Texto(no, QStringLiteral("xTribNac"));
    i.xTribMun = Texto(no, QStringLiteral("xTribMun"));
    i.xNBS = Texto(no, QStringLiteral("xNBS"));
    i.verAplic = Texto(no, QStringLiteral("verAplic"));
    i.ambGer = Codigo<TambGer>(StrToambGer, Texto(no, QStringLiteral("ambGer")));
    i.tpEmis = Codigo<TtpEmis>(StrTotpEmis, Texto(no, QStringLiteral("tpEmis")));
    i.procEmi = Codigo<TprocEmi>(StrToprocEmi, Texto(no, QStringLiteral("procEmi")));
    i.cStat = Inteiro(no, QStringLiteral("cStat"));
    i.dhProc = DataHora(no, QStringLiteral("dhProc"));
    i.nDFSe = Texto(no, QStringLiteral("nDFSe"));

    n.Servico.MunicipioIncidencia = i.cLocIncid;
    n.Servico.xMunicipioIncidencia = i.xLocIncid;
    n.DataEmissao = i.dhProc;
    LerXMLemit(Filho(no, QStringLiteral("emit")));
    LerXMLValoresNFSe(no);
    const TDODaXmlNode* dps = Filho(no, QStringLiteral("DPS"));
    if (dps)
        LerXMLinfDPS(dps);
    n.Numero = i.nNFSe;
    n.CodigoVerificacao = i.ID;
    ValoresDerivados();
    LerValoresIBSCBS(Filho(no, QStringLiteral("IBSCBS")), i.IBSCBS);
    if (i.IBSCBS.cLocalidadeIncid == 0) {
        i.IBSCBS.cLocalidadeIncid = i.cLocIncid;
        i.IBSCBS.xLocalidadeIncid = i.xLocIncid;
    }
    for (const TEndereco* e : {&n.Emitente.Endereco, &n.Prestador.Endereco, &n.Tomador.Endereco, &n.Intermediario.Endereco})
        if (e->xMunicipio == i.xLocEmi)
            i.UFLocEmi = e->UF;
}

void TNFSeR_PadraoNacional::LerXMLemit(const TDODaXmlNode* no)
{
    if (!no)
        return;
    TDadosPessoa& e = FNFSe->infNFSe.emit;
    e.Identificacao.SetCpfCnpj(LerCNPJouCPF(no));
    e.Identificacao.InscricaoMunicipal = Texto(no, QStringLiteral("IM"));
    e.RazaoSocial = Texto(no, QStringLiteral("xNome"));
    e.NomeFantasia = Texto(no, QStringLiteral("xFant"));
    if (const TDODaXmlNode* end = Filho(no, QStringLiteral("enderNac"))) {
        TEndereco& a = e.Endereco;
        a.Logradouro = Texto(end, QStringLiteral("xLgr"));
        a.Numero = Texto(end, QStringLiteral("nro"));
        a.Complemento = Texto(end, QStringLiteral("xCpl"));
        a.Bairro = Texto(end, QStringLiteral("xBairro"));
        a.CodigoMunicipio = Texto(end, QStringLiteral("cMun"));
        a.UF = Texto(end, QStringLiteral("UF"));
        a.CEP = Texto(end, QStringLiteral("CEP"));
        QString uf;
        ObterNomeMunicipioUF(a.CodigoMunicipio.toInt(), uf, a.xMunicipio);
        if (a.UF.isEmpty())
            a.UF = uf;
    }
    e.Contato.Telefone = Texto(no, QStringLiteral("fone"));
    e.Contato.Email = Texto(no, QStringLiteral("email"));

    TDadosPrestador& p = FNFSe->Prestador;
    p.Identificacao.SetCpfCnpj(e.Identificacao.CpfCnpj());
    p.Identificacao.InscricaoMunicipal = e.Identificacao.InscricaoMunicipal;
    p.RazaoSocial = e.RazaoSocial;
    p.NomeFantasia = e.NomeFantasia;
    p.Endereco.Logradouro = e.Endereco.Logradouro;
    p.Endereco.Numero = e.Endereco.Numero;
    p.Endereco.Complemento = e.Endereco.Complemento;
    p.Endereco.Bairro = e.Endereco.Bairro;
    p.Endereco.CodigoMunicipio = e.Endereco.CodigoMunicipio;
    p.Endereco.UF = e.Endereco.UF;
    p.Endereco.CEP = e.Endereco.CEP;
    p.Endereco.xMunicipio = e.Endereco.xMunicipio;
    p.Contato.Telefone = e.Contato.Telefone;
    p.Contato.Email = e.Contato.Email;
}

void TNFSeR_PadraoNacional::LerXMLValoresNFSe(const TDODaXmlNode* inf)
{
    TNFSe& n = *FNFSe;
    if (const TDODaXmlNode* no = Filho(inf, QStringLiteral("valores"))) {
        TValoresNfse& v = n.infNFSe.valores;
        v.vCalcDR = Decimal(no, QStringLiteral("vCalcDR"));
        v.tpBM = Texto(no, QStringLiteral("tpBM"));
        v.vCalcBM = Decimal(no, QStringLiteral("vCalcBM"));
        v.BaseCalculo = Decimal(no, QStringLiteral("vBC"));
        v.Aliquota = Decimal(no, QStringLiteral("pAliqAplic"));
        v.ValorIss = Decimal(no, QStringLiteral("vISSQN"));
        v.vTotalRet = Decimal(no, QStringLiteral("vTotalRet"));
        v.ValorLiquidoNfse = Decimal(no, QStringLiteral("vLiq"));
        n.OutrasInformacoes = ComQuebras(Texto(no, QStringLiteral("xOutInf")));
        TValores& s = n.Servico.Valores;
        s.BaseCalculo = v.BaseCalculo;
        s.Aliquota = v.Aliquota;
        s.ValorIss = v.ValorIss;
        s.ValorIssRetido = v.ValorIss;
        s.RetencoesFederais = v.vTotalRet;
        s.ValorLiquidoNfse = v.ValorLiquidoNfse;
    }
    if (n.OutrasInformacoes.isEmpty())
        n.OutrasInformacoes = Texto(inf, QStringLiteral("xOutInf"));
}

void TNFSeR_PadraoNacional::LerXMLinfDPS(const TDODaXmlNode* pai)
{
    const TDODaXmlNode* no = Filho(pai, QStringLiteral("infDPS"));
    if (!no)
        return;
    TNFSe& n = *FNFSe;
    const TDODaXmlAttribute* id = no->Atributos().Buscar(QStringLiteral("Id"));
    n.InfID.ID = id ? OnlyNumber(id->GetConteudo()) : QString();
    n.DataEmissaoRps = DataHora(no, QStringLiteral("dhEmi"));
    n.verAplic = Texto(no, QStringLiteral("verAplic"));
    n.IdentificacaoRps.Serie = Texto(no, QStringLiteral("serie"));
    n.IdentificacaoRps.Numero = Texto(no, QStringLiteral("nDPS"));
    n.Competencia = DataHora(no, QStringLiteral("dCompet"));
    n.tpEmit = Codigo<TtpEmit>(StrTotpEmit, Texto(no, QStringLiteral("tpEmit")));
    n.cMotivoEmisTI = StrTocMotivoEmisTI(Texto(no, QStringLiteral("cMotivoEmisTI")));
    n.cLocEmi = Texto(no, QStringLiteral("cLocEmi"));
    bool ok = false;
    n.Producao = FAOwner ? FAOwner->StrToSimNao(ok, Texto(no, QStringLiteral("tpAmb"))) : TnfseSimNao::snSim;
    LerXMLSubstituicao(Filho(no, QStringLiteral("subst")));
    LerXMLPrestador(Filho(no, QStringLiteral("prest")));
    LerXMLTomador(Filho(no, QStringLiteral("toma")));
    LerXMLIntermediario(Filho(no, QStringLiteral("interm")));
    LerXMLServico(Filho(no, QStringLiteral("serv")));
    LerXMLValores(Filho(no, QStringLiteral("valores")));
    LerXMLIBSCBS(Filho(no, QStringLiteral("IBSCBS")), n.IBSCBS);
}

void TNFSeR_PadraoNacional::LerXMLSubstituicao(const TDODaXmlNode* no)
{
    if (!no)
        return;
    TNFSe& n = *FNFSe;
    n.subst.chSubstda = Texto(no, QStringLiteral("chSubstda"));
    n.subst.cMotivo = Codigo<TcMotivo>(StrTocMotivo, Texto(no, QStringLiteral("cMotivo")));
    n.subst.xMotivo = Texto(no, QStringLiteral("xMotivo"));
    n.NfseSubstituida = n.subst.chSubstda.mid(23, 13);
    n.OutrasInformacoes += kNFSeXLerXmlNacionalCRLF + QStringLiteral("Chave da NFSe Substituida: ") + n.subst.chSubstda;
}

void TNFSeR_PadraoNacional::LerEnderecoParte(const TDODaXmlNode* end, TEndereco& e, bool soVazios, bool consultar)
{
    if (!end)
        return;
    const auto definir = [&](QString& campo, const QString& valor) {
        if (!soVazios || campo.isEmpty())
            campo = valor;
    };
    if (const TDODaXmlNode* nac = Filho(end, QStringLiteral("endNac"))) {
        definir(e.CodigoMunicipio, Texto(nac, QStringLiteral("cMun")));
        definir(e.CEP, Texto(nac, QStringLiteral("CEP")));
        if (consultar) {
            QString uf;
            ObterNomeMunicipioUF(e.CodigoMunicipio.toInt(), uf, e.xMunicipio);
            if (e.UF.isEmpty())
                e.UF = uf;
        }
    }
    if (const TDODaXmlNode* ext = Filho(end, QStringLiteral("endExt"))) {
        if (!soVazios || e.CodigoPais == 0)
            e.CodigoPais = SiglaISO2ToCodigoPais(Texto(ext, QStringLiteral("cPais")));
        definir(e.CEP, Texto(ext, QStringLiteral("cEndPost")));
        definir(e.xMunicipio, Texto(ext, QStringLiteral("xCidade")));
        definir(e.UF, Texto(ext, QStringLiteral("xEstProvReg")));
    }
    definir(e.Logradouro, Texto(end, QStringLiteral("xLgr")));
    definir(e.Numero, Texto(end, QStringLiteral("nro")));
    definir(e.Complemento, Texto(end, QStringLiteral("xCpl")));
    definir(e.Bairro, Texto(end, QStringLiteral("xBairro")));
}

void TNFSeR_PadraoNacional::LerEnderecoSimples(const TDODaXmlNode* end, TEndereco& e)
{
    if (!end)
        return;
    e.CEP = Texto(end, QStringLiteral("CEP"));
    if (const TDODaXmlNode* ext = Filho(end, QStringLiteral("endExt"))) {
        e.CEP = Texto(ext, QStringLiteral("cEndPost"));
        e.xMunicipio = Texto(ext, QStringLiteral("xCidade"));
        e.UF = Texto(ext, QStringLiteral("xEstProvReg"));
    }
    e.Logradouro = Texto(end, QStringLiteral("xLgr"));
    e.Numero = Texto(end, QStringLiteral("nro"));
    e.Complemento = Texto(end, QStringLiteral("xCpl"));
    e.Bairro = Texto(end, QStringLiteral("xBairro"));
}

void TNFSeR_PadraoNacional::LerXMLPrestador(const TDODaXmlNode* no)
{
    if (!no)
        return;
    TDadosPrestador& p = FNFSe->Prestador;
    TIdentificacao& id = p.Identificacao;
    if (id.CpfCnpj().isEmpty())
        id.SetCpfCnpj(LerCNPJouCPF(no));
    if (id.CpfCnpj().isEmpty())
        id.NIF = Texto(no, QStringLiteral("NIF"));
    if (id.NIF.isEmpty() && id.CpfCnpj().isEmpty())
        id.cNaoNIF = Codigo<TNaoNIF>(StrToNaoNIF, Texto(no, QStringLiteral("cNaoNIF")));
    id.CAEPF = Texto(no, QStringLiteral("CAEPF"));
    if (id.InscricaoMunicipal.isEmpty())
        id.InscricaoMunicipal = Texto(no, QStringLiteral("IM"));
    if (p.RazaoSocial.isEmpty())
        p.RazaoSocial = Texto(no, QStringLiteral("xNome"));
    LerEnderecoParte(Filho(no, QStringLiteral("end")), p.Endereco, true, true);
    if (p.Contato.Telefone.isEmpty())
        p.Contato.Telefone = Texto(no, QStringLiteral("fone"));
    if (p.Contato.Email.isEmpty())
        p.Contato.Email = Texto(no, QStringLiteral("email"));
    if (const TDODaXmlNode* r = Filho(no, QStringLiteral("regTrib"))) {
        TNFSe& n = *FNFSe;
        n.OptanteSN = Codigo<TOptanteSN>(StrToOptanteSN, Texto(r, QStringLiteral("opSimpNac")));
        n.RegimeApuracaoSN = Codigo<TRegimeApuracaoSN>(StrToRegimeApuracaoSN, Texto(r, QStringLiteral("regApTribSN")));
        bool ok = false;
        if (FAOwner)
            n.RegimeEspecialTributacao = FAOwner->StrToRegimeEspecialTributacao(ok, Texto(r, QStringLiteral("regEspTrib")));
    }
}

void TNFSeR_PadraoNacional::LerXMLTomador(const TDODaXmlNode* no)
{
    if (!no)
        return;
    TDadosTomador& t = FNFSe->Tomador;
    TIdentificacao& id = t.Identificacao;
    id.SetCpfCnpj(LerCNPJouCPF(no));
    if (id.CpfCnpj().isEmpty())
        id.NIF = Texto(no, QStringLiteral("NIF"));
    if (id.NIF.isEmpty() && id.CpfCnpj().isEmpty())
        id.cNaoNIF = Codigo<TNaoNIF>(StrToNaoNIF, Texto(no, QStringLiteral("cNaoNIF")));
    id.CAEPF = Texto(no, QStringLiteral("CAEPF"));
    id.InscricaoMunicipal = Texto(no, QStringLiteral("IM"));
    t.RazaoSocial = Texto(no, QStringLiteral("xNome"));
    LerEnderecoParte(Filho(no, QStringLiteral("end")), t.Endereco, false, true);
    t.Contato.Telefone = Texto(no, QStringLiteral("fone"));
    t.Contato.Email = Texto(no, QStringLiteral("email"));
}

void TNFSeR_PadraoNacional::LerXMLIntermediario(const TDODaXmlNode* no)
{
    if (!no)
        return;
    TDadosIntermediario& t = FNFSe->Intermediario;
    TIdentificacao& id = t.Identificacao;
    id.SetCpfCnpj(LerCNPJouCPF(no));
    if (id.CpfCnpj().isEmpty())
        id.NIF = Texto(no, QStringLiteral("NIF"));
    if (id.NIF.isEmpty() && id.CpfCnpj().isEmpty())
        id.cNaoNIF = Codigo<TNaoNIF>(StrToNaoNIF, Texto(no, QStringLiteral("cNaoNIF")));
    id.CAEPF = Texto(no, QStringLiteral("CAEPF"));
    id.InscricaoMunicipal = Texto(no, QStringLiteral("IM"));
    t.RazaoSocial = Texto(no, QStringLiteral("xNome"));
    LerEnderecoParte(Filho(no, QStringLiteral("end")), t.Endereco, false, true);
    t.Contato.Telefone = Texto(no, QStringLiteral("fone"));
    t.Contato.Email = Texto(no, QStringLiteral("email"));
}

void TNFSeR_PadraoNacional::LerXMLServico(const TDODaXmlNode* no)
{
    if (!no)
        return;
    TNFSe& n = *FNFSe;
    TDadosServico& s = n.Servico;
    if (const TDODaXmlNode* l = Filho(no, QStringLiteral("locPrest"))) {
        s.CodigoMunicipio = Texto(l, QStringLiteral("cLocPrestacao"));
        s.CodigoPais = SiglaISO2ToCodigoPais(Texto(l, QStringLiteral("cPaisPrestacao")));
        QString uf, nome;
        ObterNomeMunicipioUF(s.CodigoMunicipio.toInt(), uf, nome);
        s.MunicipioPrestacaoServico = nome + u'/' + uf;
    }
    if (const TDODaXmlNode* c = Filho(no, QStringLiteral("cServ"))) {
        s.ItemListaServico = Texto(c, QStringLiteral("cTribNac"));
        s.xItemListaServico = n.infNFSe.xTribNac.isEmpty() ? ObterDescricaoServico(s.ItemListaServico) : n.infNFSe.xTribNac;
        s.CodigoTributacaoMunicipio = Texto(c, QStringLiteral("cTribMun"));
        s.Discriminacao = ComQuebras(Texto(c, QStringLiteral("xDescServ")));
        s.CodigoNBS = Texto(c, QStringLiteral("cNBS"));
        s.CodigoInterContr = Texto(c, QStringLiteral("cIntContrib"));
    }
    if (const TDODaXmlNode* c = Filho(no, QStringLiteral("comExt"))) {
        TComExterior& e = s.ComercioExterior;
        e.mdPrestacao = Codigo<TmdPrestacao>(StrTomdPrestacao, Texto(c, QStringLiteral("mdPrestacao")));
        e.vincPrest = Codigo<TvincPrest>(StrTovincPrest, Texto(c, QStringLiteral("vincPrest")));
        e.tpMoeda = Inteiro(c, QStringLiteral("tpMoeda"));
        e.vServMoeda = Decimal(c, QStringLiteral("vServMoeda"));
        e.mecAFComexP = Codigo<TmecAFComexP>(StrTomecAFComexP, Texto(c, QStringLiteral("mecAFComexP")));
        e.mecAFComexT = Codigo<TmecAFComexT>(StrTomecAFComexT, Texto(c, QStringLiteral("mecAFComexT")));
        e.movTempBens = Codigo<TMovTempBens>(StrToMovTempBens, Texto(c, QStringLiteral("movTempBens")));
        e.nDI = Texto(c, QStringLiteral("nDI"));
        e.nRE = Texto(c, QStringLiteral("nRE"));
        e.mdic = Inteiro(c, QStringLiteral("mdic"));
    }
    if (const TDODaXmlNode* c = Filho(no, QStringLiteral("lsadppu"))) {
        s.Locacao.categ = Codigo<Tcateg>(StrTocateg, Texto(c, QStringLiteral("categ")));
        s.Locacao.objeto = Codigo<Tobjeto>(StrToobjeto, Texto(c, QStringLiteral("objeto")));
        s.Locacao.extensao = Texto(c, QStringLiteral("extensao"));
        s.Locacao.nPostes = Inteiro(c, QStringLiteral("nPostes"));
    }
    if (const TDODaXmlNode* c = Filho(no, QStringLiteral("obra"))) {
        n.ConstrucaoCivil.CodigoObra = Texto(c, QStringLiteral("cObra"));
        n.ConstrucaoCivil.inscImobFisc = Texto(c, QStringLiteral("inscImobFisc"));
        LerEnderecoSimples(Filho(c, QStringLiteral("end")), n.ConstrucaoCivil.Endereco);
    }
    if (const TDODaXmlNode* c = Filho(no, QStringLiteral("atvEvento"))) {
        s.Evento.xNome = Texto(c, QStringLiteral("xNome"));
        s.Evento.dtIni = DataHora(c, QStringLiteral("dtIni"));
        s.Evento.dtFim = DataHora(c, QStringLiteral("dtFim"));
        s.Evento.idAtvEvt = Texto(c, QStringLiteral("idAtvEvt"));
        LerEnderecoSimples(Filho(c, QStringLiteral("end")), s.Evento.Endereco);
    }
    if (const TDODaXmlNode* c = Filho(no, QStringLiteral("explRod"))) {
        TExplRod& e = s.ExplRod;
        e.categVeic = Codigo<TcategVeic>(StrTocategVeic, Texto(c, QStringLiteral("categVeic")));
        e.nEixos = Inteiro(c, QStringLiteral("nEixos"));
        e.rodagem = Codigo<Trodagem>(StrTorodagem, Texto(c, QStringLiteral("rodagem")));
        e.sentido = Texto(c, QStringLiteral("sentido"));
        e.placa = Texto(c, QStringLiteral("placa"));
        e.codAcessoPed = Texto(c, QStringLiteral("codAcessoPed"));
        e.codContrato = Texto(c, QStringLiteral("codContrato"));
    }
    if (const TDODaXmlNode* c = Filho(no, QStringLiteral("infoCompl"))) {
        TinfoCompl& i = s.InformacoesComplementares;
        i.idDocTec = Texto(c, QStringLiteral("idDocTec"));
        i.docRef = Texto(c, QStringLiteral("docRef"));
        i.xPed = Texto(c, QStringLiteral("xPed"));
        if (const TDODaXmlNode* g = Filho(c, QStringLiteral("gItemPed")))
            for (const TDODaXmlNode* item : g->Filhos().BuscarTodosNomeLocal(QStringLiteral("xItemPed")))
                i.gItemPed.New()->xItemPed = item->GetConteudo().trimmed();
        i.xInfComp = ComQuebras(Texto(c, QStringLiteral("xInfComp")));
        n.OutrasInformacoes += kNFSeXLerXmlNacionalCRLF + i.xInfComp;
    }
}

void TNFSeR_PadraoNacional::LerXMLValores(const TDODaXmlNode* no)
{
    if (!no)
        return;
    TNFSe& n = *FNFSe;
    TValores& v = n.Servico.Valores;
    if (const TDODaXmlNode* g = Filho(no, QStringLiteral("vServPrest"))) {
        v.ValorRecebido = Decimal(g, QStringLiteral("vReceb"));
        v.ValorServicos = Decimal(g, QStringLiteral("vServ"));
    }
    if (const TDODaXmlNode* g = Filho(no, QStringLiteral("vDescCondIncond"))) {
        v.DescontoIncondicionado = Decimal(g, QStringLiteral("vDescIncond"));
        v.DescontoCondicionado = Decimal(g, QStringLiteral("vDescCond"));
    }
    if (const TDODaXmlNode* g = Filho(no, QStringLiteral("vDedRed"))) {
        v.AliquotaDeducoes = Decimal(g, QStringLiteral("pDR"));
        v.ValorDeducoes = Decimal(g, QStringLiteral("vDR"));
        if (v.ValorDeducoes == 0 && n.infNFSe.valores.vCalcDR > 0)
            v.ValorDeducoes = n.infNFSe.valores.vCalcDR;
        if (const TDODaXmlNode* docs = Filho(g, QStringLiteral("documentos"))) {
            for (const TDODaXmlNode* d : docs->Filhos().BuscarTodosNomeLocal(QStringLiteral("docDedRed"))) {
                TDocDeducaoCollectionItem* item = v.DocDeducao.New();
                item->chNFSe = Texto(d, QStringLiteral("chNFSe"));
                item->chNFe = Texto(d, QStringLiteral("chNFe"));
                if (const TDODaXmlNode* m = Filho(d, QStringLiteral("NFSeMun"))) {
                    item->NFSeMun.cMunNFSeMun = Texto(m, QStringLiteral("cMunNFSeMun"));
                    item->NFSeMun.nNFSeMun = Texto(m, QStringLiteral("nNFSeMun"));
                    item->NFSeMun.cVerifNFSeMun = Texto(m, QStringLiteral("cVerifNFSeMun"));
                }
                if (const TDODaXmlNode* m = Filho(d, QStringLiteral("NFNFS"))) {
                    item->NFNFS.nNFS = Texto(m, QStringLiteral("nNFS"));
                    item->NFNFS.modNFS = Texto(m, QStringLiteral("modNFS"));
                    item->NFNFS.serieNFS = Texto(m, QStringLiteral("serieNFS"));
                }
                item->nDocFisc = Texto(d, QStringLiteral("nDocFisc"));
                item->nDoc = Texto(d, QStringLiteral("nDoc"));
                bool ok = false;
                if (FAOwner)
                    item->tpDedRed = FAOwner->StrTotpDedRed(ok, Texto(d, QStringLiteral("tpDedRed")));
                item->xDescOutDed = Texto(d, QStringLiteral("xDescOutDed"));
                item->dtEmiDoc = DataHora(d, QStringLiteral("dtEmiDoc"));
                item->vDedutivelRedutivel = Decimal(d, QStringLiteral("vDedutivelRedutivel"));
                item->vDeducaoReducao = Decimal(d, QStringLiteral("vDeducaoReducao"));
                if (const TDODaXmlNode* f = Filho(d, QStringLiteral("fornec"))) {
                    TInfoPessoa& p = item->fornec;
                    p.Identificacao.SetCpfCnpj(LerCNPJouCPF(f));
                    if (p.Identificacao.CpfCnpj().isEmpty())
                        p.Identificacao.NIF = Texto(f, QStringLiteral("NIF"));
                    if (p.Identificacao.NIF.isEmpty() && p.Identificacao.CpfCnpj().isEmpty())
                        p.Identificacao.cNaoNIF = Codigo<TNaoNIF>(StrToNaoNIF, Texto(f, QStringLiteral("cNaoNIF")));
                    p.Identificacao.CAEPF = Texto(f, QStringLiteral("CAEPF"));
                    p.Identificacao.InscricaoMunicipal = Texto(f, QStringLiteral("IM"));
                    p.RazaoSocial = Texto(f, QStringLiteral("xNome"));
                    LerEnderecoParte(Filho(f, QStringLiteral("end")), p.Endereco, false, false);
                    p.Contato.Telefone = Texto(f, QStringLiteral("fone"));
                    p.Contato.Email = Texto(f, QStringLiteral("email"));
                }
            }
        }
    }
    LerXMLTributacao(Filho(no, QStringLiteral("trib")));
}

void TNFSeR_PadraoNacional::LerXMLTributacao(const TDODaXmlNode* no)
{
    if (!no)
        return;
    TNFSe& n = *FNFSe;
    TValores& v = n.Servico.Valores;
    if (const TDODaXmlNode* m = Filho(no, QStringLiteral("tribMun"))) {
        TtribMun& t = v.tribMun;
        t.tribISSQN = Codigo<TtribISSQN>(StrTotribISSQN, Texto(m, QStringLiteral("tribISSQN")));
        t.cPaisResult = SiglaISO2ToCodigoPais(Texto(m, QStringLiteral("cPaisResult")));
        if (const TDODaXmlNode* bm = Filho(m, QStringLiteral("BM"))) {
            t.nBM = Texto(bm, QStringLiteral("nBM"));
            t.vRedBCBM = Decimal(bm, QStringLiteral("vRedBCBM"));
            t.pRedBCBM = Decimal(bm, QStringLiteral("pRedBCBM"));
        }
        if (const TDODaXmlNode* e = Filho(m, QStringLiteral("exigSusp"))) {
            t.tpSusp = Codigo<TtpSusp>(StrTotpSusp, Texto(e, QStringLiteral("tpSusp")));
            t.nProcesso = Texto(e, QStringLiteral("nProcesso"));
        }
        t.tpImunidade = Codigo<TtpImunidade>(StrTotpImunidade, Texto(m, QStringLiteral("tpImunidade")));
        t.tpRetISSQN = Codigo<TtpRetISSQN>(StrTotpRetISSQN, Texto(m, QStringLiteral("tpRetISSQN")));
        t.pAliq = Decimal(m, QStringLiteral("pAliq"));
        if (t.tpRetISSQN != TtpRetISSQN::trNaoRetido) {
            v.IssRetido = TnfseSituacaoTributaria::stRetencao;
            v.ValorIssRetido = n.infNFSe.valores.ValorIss;
        } else {
            v.IssRetido = TnfseSituacaoTributaria::stNormal;
            v.ValorIssRetido = 0;
        }
    }
    if (const TDODaXmlNode* f = Filho(no, QStringLiteral("tribFed"))) {
        TtribFed& t = v.tribFed;
        if (const TDODaXmlNode* pc = Filho(f, QStringLiteral("piscofins"))) {
            t.CST = Codigo<TCST>(StrToCST, Texto(pc, QStringLiteral("CST")));
            t.vBCPisCofins = Decimal(pc, QStringLiteral("vBCPisCofins"));
            t.pAliqPis = Decimal(pc, QStringLiteral("pAliqPis"));
            t.pAliqCofins = Decimal(pc, QStringLiteral("pAliqCofins"));
            t.vPis = Decimal(pc, QStringLiteral("vPis"));
            t.vCofins = Decimal(pc, QStringLiteral("vCofins"));
            t.tpRetPisCofins = Codigo<TtpRetPisCofins>(StrTotpRetPisCofins, Texto(pc, QStringLiteral("tpRetPisCofins")));
            v.ValorPis = t.vPis;
            v.ValorCofins = t.vCofins;
        }
        t.vRetCP = Decimal(f, QStringLiteral("vRetCP"));
        t.vRetIRRF = Decimal(f, QStringLiteral("vRetIRRF"));
        t.vRetCSLL = Decimal(f, QStringLiteral("vRetCSLL"));
        v.ValorIr = t.vRetIRRF;
        v.ValorCsll = t.vRetCSLL;
        v.ValorInss = t.vRetCP;
    }
    if (const TDODaXmlNode* t = Filho(no, QStringLiteral("totTrib"))) {
        TtotTrib& tt = v.totTrib;
        if (const TDODaXmlNode* g = Filho(t, QStringLiteral("vTotTrib"))) {
            tt.vTotTribFed = Decimal(g, QStringLiteral("vTotTribFed"));
            tt.vTotTribEst = Decimal(g, QStringLiteral("vTotTribEst"));
            tt.vTotTribMun = Decimal(g, QStringLiteral("vTotTribMun"));
        }
        if (const TDODaXmlNode* g = Filho(t, QStringLiteral("pTotTrib"))) {
            tt.pTotTribFed = Decimal(g, QStringLiteral("pTotTribFed"));
            tt.pTotTribEst = Decimal(g, QStringLiteral("pTotTribEst"));
            tt.pTotTribMun = Decimal(g, QStringLiteral("pTotTribMun"));
        }
        QString ind = Texto(t, QStringLiteral("indTotTrib"));
        if (ind.isEmpty())
            ind = QStringLiteral("1");
        tt.indTotTrib = Codigo<TindTotTrib>(StrToindTotTrib, ind);
        tt.pTotTribSN = Decimal(t, QStringLiteral("pTotTribSN"));
    }
}

void TNFSeR_PadraoNacional::ValoresDerivados()
{
    TNFSe& n = *FNFSe;
    TValores& v = n.Servico.Valores;
    if (v.BaseCalculo == 0)
        v.BaseCalculo = n.infNFSe.valores.BaseCalculo;
    if (v.RetencoesFederais == 0) {
        double r = v.ValorIr + v.ValorInss;
        switch (v.tribFed.tpRetPisCofins) {
        case TtpRetPisCofins::trpiscofinscsllNaoRetido: break;
        case TtpRetPisCofins::trpiscofinsRetidocsllNaoRetido: r += v.ValorPis + v.ValorCofins; break;
        case TtpRetPisCofins::trPisRetidoCofinsCsllNaoRetido: r += v.ValorPis; break;
        case TtpRetPisCofins::trCofinsRetidoPisCsllNaoRetido: r += v.ValorCofins; break;
        case TtpRetPisCofins::trCofinsCsllRetidoPisNaoRetido: r += v.ValorCofins + v.ValorCsll; break;
        case TtpRetPisCofins::trCsllRetidoPisCofinsNaoRetido: r += v.ValorCsll; break;
        case TtpRetPisCofins::trPisCsllRetidoCofinsNaoRetido: r += v.ValorPis + v.ValorCsll; break;
        default: r += v.ValorPis + v.ValorCofins + v.ValorCsll; break;
        }
        v.RetencoesFederais = r;
    }
    if (v.ValorLiquidoNfse == 0)
        v.ValorLiquidoNfse = v.ValorServicos - v.RetencoesFederais - v.OutrasRetencoes - v.ValorIssRetido -
                             v.DescontoIncondicionado - v.DescontoCondicionado;
    if (v.ValorTotalNotaFiscal == 0)
        v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
    v.RetencoesFederais -= v.ValorIssRetido;
}

} // namespace doda
