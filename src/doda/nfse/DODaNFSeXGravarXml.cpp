#include "doda/nfse/DODaNFSeXGravarXml.h"

#include "doda/common/DODaUtil.h"
#include "doda/nfse/DODaNFSeXInterface.h"

#include <QFileInfo>
#include <QHash>

#include <mutex>

namespace doda {

namespace {

const QString kMaiorMaximo = QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ");

QString NumeroGeral(double v, QChar separador)
{
    QString r = QString::number(v, 'g', 15);
    if (separador != u'.')
        r.replace(u'.', separador);
    return r;
}

} // namespace

std::shared_ptr<const TNFSeTabServicos> TabServicosCompartilhada(const QString& iniTabServicos)
{
    struct TEntrada {
        QDateTime Alterado;
        qint64 Tamanho = -1;
        std::shared_ptr<const TNFSeTabServicos> Tabela;
    };
    static std::mutex trava;
    static QHash<QString, TEntrada> cache;
    const QFileInfo info(iniTabServicos.trimmed());
    const QDateTime alterado = info.exists() ? info.lastModified() : QDateTime();
    const qint64 tamanho = info.exists() ? info.size() : -1;
    std::lock_guard<std::mutex> guarda(trava);
    TEntrada& e = cache[iniTabServicos];
    if (!e.Tabela || e.Alterado != alterado || e.Tamanho != tamanho) {
        e.Tabela = std::make_shared<const TNFSeTabServicos>(iniTabServicos);
        e.Alterado = alterado;
        e.Tamanho = tamanho;
    }
    return e.Tabela;
}

TNFSeWClass::TNFSeWClass(IDODaNFSeXProvider* provider) : FAOwner(provider)
{
    TNFSeWClass::Configuracao();
}

TNFSeWClass::~TNFSeWClass() = default;

QString TNFSeWClass::DataHoraFuso(const QDateTime& dataHora, const QString& uf) const
{
    return dataHora.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + GetUTC(uf, dataHora, &TimeZoneConf);
}

std::unique_ptr<TDODaXmlWriterOptions> TNFSeWClass::CriarOpcoes()
{
    return std::make_unique<TXmlWriterOptions>();
}

bool TNFSeWClass::GerarXml()
{
    throw EDODaNFSeException(NomeClasse() + QStringLiteral(".GerarXml, não implementado"));
}

void TNFSeWClass::Configuracao()
{
    FormatoEmissao = TTipoCampoXml::tcxDataHora;
    FormatoCompetencia = TTipoCampoXml::tcxDataHora;
    FormatoItemListaServico = 0;
    FormatoAliq = TTipoCampoXml::tcxDecimal4;
    DivAliq100 = false;
    if (FAOwner) {
        const TDODaNFSeXConfigParams& p = FAOwner->GetConfigGeral().Params;
        if (p.TemParametro(QStringLiteral("NaoFormatarItemServico"))) FormatoItemListaServico = 1;
        if (p.TemParametro(QStringLiteral("NaoFormatarItemServicoSemZeroEsquerda"))) FormatoItemListaServico = 3;
        if (p.TemParametro(QStringLiteral("FormatarItemServicoSemZeroEsquerda"))) FormatoItemListaServico = 2;
        if (p.TemParametro(QStringLiteral("FormatarItemServicoNaoSeAplica"))) FormatoItemListaServico = 4;
        if (p.TemParametro(QStringLiteral("Aliquota2Casas"))) FormatoAliq = TTipoCampoXml::tcxDecimal2;
        DivAliq100 = p.TemParametro(QStringLiteral("Dividir100"));
    }
    NrMinExigISS = 1;
    NrMaxExigISS = 1;
    NrOcorrItemListaServico = 1;
    GerarIDRps = false;
    GerarNSRps = true;
    NrOcorrtpOper = 0;
    NrOcorrindDest = 1;
    NrOcorrCST = 1;
    NrOcorrcCredPres = 0;
    NrOcorrCSTReg = 1;
    GerarDest = GerarImovel = GerarGrupoReeRepRes = GerargTribRegular = GerargDif = true;
    NrOcorrindFinal = 0;
    NrOcorrcIndOp = 1;
    NrOcorrfinNFSe = 1;
    TagIBSCBS = QStringLiteral("IBSCBS");
    TagCST = QStringLiteral("CST");
    TagCSTReg = QStringLiteral("CSTReg");
    SemIdInfNFSe = false;
    SemIdDPS = false;
    NrMinSerieDPS = 1;
    ModonNFSe = 1;
}

void TNFSeWClass::GerarIdRps()
{
    FNFSe->InfID.ID = QStringLiteral("Rps_") + OnlyNumber(FNFSe->IdentificacaoRps.Numero) + FNFSe->IdentificacaoRps.Serie;
}

void TNFSeWClass::GerarIdDeclaracao()
{
    FNFSe->InfID.ID = QStringLiteral("Dec_") + OnlyNumber(FNFSe->IdentificacaoRps.Numero) + FNFSe->IdentificacaoRps.Serie;
}

std::unique_ptr<TDODaXmlNode> TNFSeWClass::GerarCNPJ(const QString& cnpj)
{
    return EscreverCampo(TTipoCampoXml::tcxTexto, QStringLiteral("#34"), QStringLiteral("Cnpj"), 14, 14, 1,
                         OnlyAlphaNum(cnpj), QStringLiteral("CNPJ(MF)"));
}

std::unique_ptr<TDODaXmlNode> TNFSeWClass::GerarCpfCnpj(const QString& cpfCnpj)
{
    auto no = CriarElemento(QStringLiteral("CpfCnpj"));
    const QString valor = OnlyAlphaNum(cpfCnpj);
    if (valor.size() > 11)
        Anexar(*no, EscreverCampo(TTipoCampoXml::tcxTexto, QStringLiteral("#34"), QStringLiteral("Cnpj"), 14, 14, 1,
                                  valor, QStringLiteral("CNPJ(MF)")));
    else
        Anexar(*no, EscreverCampo(TTipoCampoXml::tcxTexto, QStringLiteral("#34"), QStringLiteral("Cpf"), 11, 11, 1,
                                  valor, QStringLiteral("CPF")));
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeWClass::Campo(TTipoCampoXml tipo, const QString& tag, int min, int max,
                                                 int ocorrencia, const QVariant& valor, const QString& id,
                                                 const QString& descricao)
{
    return EscreverCampo(tipo, id, tag, static_cast<qint16>(min), static_cast<qint16>(max),
                         static_cast<qint16>(ocorrencia), valor, descricao);
}

void TNFSeWClass::Anexar(TDODaXmlNode& pai, std::unique_ptr<TDODaXmlNode> filho)
{
    if (filho)
        pai.AnexarFilho(std::move(filho));
}

// Description built from the items ----------------------------------------------------------------

void TNFSeWClass::MontarDiscriminacao()
{
    TDadosServico& s = FNFSe->Servico;
    if (s.ItemServico.Count() == 0)
        return;
    const QChar sep = Opcoes().DecimalChar;
    const QString quebra = FAOwner ? FAOwner->GetConfigGeral().QuebraLinha : QStringLiteral(";");
    QString acc;
    bool primeiro = true;
    for (TItemServicoCollectionItem* i : s.ItemServico) {
        switch (FormatoDiscriminacao) {
        case TFormatoDiscriminacao::fdTabulado:
            acc += QStringLiteral("[[Descricao=") + i->Descricao + QStringLiteral("][ItemServico=") +
                   i->ItemListaServico + QStringLiteral("][Quantidade=") + NumeroGeral(i->Quantidade, sep) +
                   QStringLiteral("][ValorUnitario=") + NumeroGeral(i->ValorUnitario, sep) +
                   QStringLiteral("][ValorServico=") + NumeroGeral(i->ValorTotal, sep) +
                   QStringLiteral("][ValorBaseCalculo=") + NumeroGeral(i->BaseCalculo, sep) +
                   QStringLiteral("][Aliquota=") + NumeroGeral(i->Aliquota, sep) +
                   QStringLiteral("][DescontoIncondicionado=") + NumeroGeral(i->DescontoIncondicionado, sep) +
                   QStringLiteral("]]");
            break;
        case TFormatoDiscriminacao::fdJson:
            // Strings escaped and numbers with a point, so the text is always valid JSON.
            if (!primeiro)
                acc += u',';
            acc += QStringLiteral("{\"Descricao\":\"") + EscaparTextoJson(i->Descricao) +
                   QStringLiteral("\",\"ItemServico\":\"") + EscaparTextoJson(i->ItemListaServico) +
                   QStringLiteral("\",\"Quantidade\":") + NumeroGeral(i->Quantidade, u'.') +
                   QStringLiteral(",\"ValorUnitario\":") + NumeroGeral(i->ValorUnitario, u'.') +
                   QStringLiteral(",\"ValorServico\":") + NumeroGeral(i->ValorTotal, u'.') +
                   QStringLiteral(",\"ValorBaseCalculo\":") + NumeroGeral(i->BaseCalculo, u'.') +
                   QStringLiteral(",\"Aliquota\":") + NumeroGeral(i->Aliquota, u'.') + u'}';
            break;
        case TFormatoDiscriminacao::fdConsolidado:
            acc += quebra + i->Descricao;
            break;
        case TFormatoDiscriminacao::fdNenhum:
            return;
        }
        primeiro = false;
    }
    if (FormatoDiscriminacao == TFormatoDiscriminacao::fdTabulado)
        s.Discriminacao = u'{' + acc + u'}';
    else if (FormatoDiscriminacao == TFormatoDiscriminacao::fdJson)
        s.Discriminacao = u'[' + acc + u']';
    else
        s.Discriminacao = acc;
}

QString TNFSeWClass::FormatarItemServico(const QString& codigo, int formato)
{
    if (formato == 4)
        return codigo;
    const QString digitos = OnlyNumber(codigo);
    QString d;
    if (digitos.size() > 4) {
        bool ok = false;
        const int n = digitos.toInt(&ok);
        const QString t = IntToStrZero(ok ? n : 0, 6).left(6);
        d = t.mid(0, 2) + u'.' + t.mid(2, 2) + u'.' + t.mid(4, 2);
    } else {
        bool ok = false;
        const int n = digitos.toInt(&ok);
        const QString t = IntToStrZero(ok ? n : 0, 4);
        d = t.mid(0, 2) + u'.' + t.mid(2, 2);
    }
    switch (formato) {
    case 1: return OnlyNumber(d);
    case 2: return d.startsWith(u'0') ? d.mid(1) : d;
    case 3: {
        const QString n = OnlyNumber(d);
        return n.startsWith(u'0') ? n.mid(1) : n;
    }
    default: return d;
    }
}

double TNFSeWClass::NormatizarAliquota(double aliquota, bool dividir100) const
{
    double r = aliquota < 1 ? aliquota * 100 : aliquota;
    if (dividir100)
        r /= 100;
    return r;
}

void TNFSeWClass::ObterNomeMunicipioUF(int codigo, QString& uf, QString& nome) const
{
    uf.clear();
    nome.clear();
    if (!IniParams)
        return;
    const QString secao = QString::number(codigo);
    uf = IniParams->ReadString(secao, QStringLiteral("UF"), QString());
    nome = IniParams->ReadString(secao, QStringLiteral("Nome"), QString());
}

void TNFSeWClass::CarregarTabServicos(bool somenteUmaVez)
{
    if (somenteUmaVez && TabServicosCarregada)
        return;
    FTabServicos = TabServicosCompartilhada(FAOwner ? FAOwner->GetConfigGeral().IniTabServicos : QString());
    TabServicosCarregada = true;
}

QString TNFSeWClass::ObterDescricaoServico(const QString& codigo)
{
    const bool ext = FAOwner && FAOwner->GetConfigGeral().TabServicosExt;
    if (ext)
        return doda::ObterDescricaoServico(OnlyNumber(codigo));
    return FTabServicos ? FTabServicos->Descricao(codigo) : QString();
}

QString TNFSeWClass::TextoGerado()
{
    if (!ConteudoTxt.isEmpty())
        return ConteudoTxt.join(u'\n');
    return Documento().GetTextoXml();
}

// IBS/CBS -----------------------------------------------------------------------------------------

void TNFSeWClass::GerarIdentificacao(TDODaXmlNode& pai, const QString& cnpjCpf, const QString& nif, TNaoNIF cNaoNIF)
{
    if (!cnpjCpf.isEmpty())
        Anexar(pai, EscreverCNPJCPF(QStringLiteral("#1"), QStringLiteral("#1"), cnpjCpf));
    else if (!nif.isEmpty())
        Anexar(pai, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("NIF"), 1, 40, 1, nif));
    else
        Anexar(pai, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("cNaoNIF"), 1, 1, 1, NaoNIFToStr(cNaoNIF)));
}

bool TNFSeWClass::TemIBSCBS() const
{
    const TIBSCBSDPS& g = FNFSe->IBSCBS;
    return !g.dest.RazaoSocial.isEmpty() || !g.imovel.cCIB.isEmpty() || !g.imovel.Endereco.CEP.isEmpty() ||
           !g.imovel.Endereco.endExt.cEndPost.isEmpty() || g.valores.trib.gIBSCBS.CST != TCSTIBSCBS{};
}

std::unique_ptr<TDODaXmlNode> TNFSeWClass::GerarXMLIBSCBS(TIBSCBSDPS& g)
{
    auto no = CriarElemento(TagIBSCBS);
    Anexar(*no, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("finNFSe"), 1, 1, NrOcorrfinNFSe, finNFSeToStr(g.finNFSe)));
    Anexar(*no, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("indFinal"), 1, 1, NrOcorrindFinal, indFinalToStr(g.indFinal)));
    Anexar(*no, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("cIndOp"), 6, 6, NrOcorrcIndOp, g.cIndOp));
    Anexar(*no, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("tpOper"), 1, 1, NrOcorrtpOper, tpOperGovNFSeToStr(g.tpOper)));
    if (g.gRefNFSe.Count() > 0)
        Anexar(*no, GerarXMLgRefNFSe(g.gRefNFSe));
    Anexar(*no, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("tpEnteGov"), 1, 1, 0, TpEnteGovToStr(g.tpEnteGov)));
    Anexar(*no, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("indDest"), 1, 1, NrOcorrindDest, indDestToStr(g.indDest)));
    if (!g.dest.RazaoSocial.isEmpty() && GerarDest)
        Anexar(*no, GerarXMLDestinatario(g.dest));
    if ((!g.imovel.cCIB.isEmpty() || !g.imovel.Endereco.Logradouro.isEmpty()) && GerarImovel)
        Anexar(*no, GerarXMLImovel(g.imovel));
    Anexar(*no, GerarXMLValores(g.valores));
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeWClass::GerarXMLgRefNFSe(TgRefNFSeCollection& lista)
{
    auto no = CriarElemento(QStringLiteral("gRefNFSe"));
    const QString descricao = QStringLiteral("Chave da NFS-e referenciada");
    if (lista.Count() > 99)
        RegistrarAlerta(QStringLiteral("BB02"), QStringLiteral("gRefNFSe"), descricao, kMaiorMaximo + QStringLiteral("99"));
    for (TgRefNFSeCollectionItem* i : lista)
        Anexar(*no, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("refNFSe"), 50, 50, 1, i->refNFSe, QStringLiteral("#1"),
                          descricao));
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeWClass::GerarXMLDestinatario(TDadosdaPessoa& d)
{
    auto no = CriarElemento(QStringLiteral("dest"));
    GerarIdentificacao(*no, d.CNPJCPF, d.NIF, d.cNaoNIF);
    Anexar(*no, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("xNome"), 1, 300, 1, d.RazaoSocial));
    Anexar(*no, GerarXMLEnderecoDest(d.Endereco));
    Anexar(*no, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("fone"), 6, 20, 0, d.Telefone));
    Anexar(*no, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("email"), 1, 80, 0, d.Email));
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeWClass::GerarXMLEnderecoDest(Tender& e)
{
    if (e.endNac.CodigoMunicipio == 0 && e.endExt.CodigoPais == 0)
        return nullptr;
    auto no = CriarElemento(QStringLiteral("end"));
    if (e.endNac.CodigoMunicipio != 0) {
        if (!e.endNac.CEP.isEmpty()) {
            auto nac = CriarElemento(QStringLiteral("endNac"));
            Anexar(*nac, Campo(TTipoCampoXml::tcxInteiro, QStringLiteral("cMun"), 7, 7, 1, e.endNac.CodigoMunicipio));
            Anexar(*nac, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("CEP"), 8, 8, 1, e.endNac.CEP));
            Anexar(*no, std::move(nac));
        }
    } else {
        auto ext = CriarElemento(QStringLiteral("endExt"));
        Anexar(*ext, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("cPais"), 2, 2, 1, CodigoPaisToSiglaISO2(e.endExt.CodigoPais)));
        Anexar(*ext, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("cEndPost"), 1, 11, 1, e.endExt.cEndPost));
        Anexar(*ext, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("xCidade"), 1, 60, 1, e.endExt.xCidade));
        Anexar(*ext, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("xEstProvReg"), 1, 60, 1, e.endExt.xEstProvReg));
        Anexar(*no, std::move(ext));
    }
    Anexar(*no, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("xLgr"), 1, 255, 1, e.Logradouro));
    Anexar(*no, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("nro"), 1, 60, 1, e.Numero));
    Anexar(*no, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("xCpl"), 1, 156, 0, e.Complemento));
    Anexar(*no, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("xBairro"), 1, 60, 1, e.Bairro));
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeWClass::GerarXMLImovel(TDadosimovel& imovel)
{
    if (imovel.cCIB.isEmpty() && imovel.Endereco.CEP.isEmpty() && imovel.Endereco.endExt.cEndPost.isEmpty())
        return nullptr;
    auto no = CriarElemento(QStringLiteral("imovel"));
    Anexar(*no, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("inscImobFisc"), 1, 30, 0, imovel.inscImobFisc));
    if (!imovel.cCIB.isEmpty())
        Anexar(*no, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("cCIB"), 1, 8, 1, imovel.cCIB));
    else
        Anexar(*no, GerarXMLEnderecoNacional(imovel.Endereco));
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeWClass::GerarXMLEnderecoNacional(TenderImovel& e)
{
    if (e.CEP.isEmpty() && e.endExt.cEndPost.isEmpty())
        return nullptr;
    auto no = CriarElemento(QStringLiteral("end"));
    if (!e.CEP.isEmpty())
        Anexar(*no, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("CEP"), 8, 8, 1, e.CEP));
    else
        Anexar(*no, GerarXMLEnderecoExterior(e.endExt));
    Anexar(*no, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("xLgr"), 1, 255, 1, e.Logradouro));
    Anexar(*no, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("nro"), 1, 60, 1, e.Numero));
    Anexar(*no, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("xCpl"), 1, 156, 0, e.Complemento));
    Anexar(*no, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("xBairro"), 1, 60, 1, e.Bairro));
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeWClass::GerarXMLEnderecoExterior(TendExt& e)
{
    auto no = CriarElemento(QStringLiteral("endExt"));
    Anexar(*no, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("cEndPost"), 1, 11, 1, e.cEndPost));
    Anexar(*no, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("xCidade"), 1, 60, 1, e.xCidade));
    Anexar(*no, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("xEstProvReg"), 1, 60, 1, e.xEstProvReg));
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeWClass::GerarXMLValores(Tvalorestrib& valores)
{
    auto no = CriarElemento(QStringLiteral("valores"));
    if (FNFSe && FNFSe->IBSCBS.valores.gReeRepRes.documentos.Count() > 0 && GerarGrupoReeRepRes)
        Anexar(*no, GerarXMLgReeRepRes());
    Anexar(*no, GerarXMLTrib(valores.trib));
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeWClass::GerarXMLgReeRepRes()
{
    auto no = CriarElemento(QStringLiteral("gReeRepRes"));
    for (auto& d : GerarXMLDocumentos())
        Anexar(*no, std::move(d));
    return no;
}

std::vector<std::unique_ptr<TDODaXmlNode>> TNFSeWClass::GerarXMLDocumentos()
{
    std::vector<std::unique_ptr<TDODaXmlNode>> r;
    if (!FNFSe)
        return r;
    TdocumentosCollection& lista = FNFSe->IBSCBS.valores.gReeRepRes.documentos;
    for (TdocumentosCollectionItem* d : lista) {
        auto no = CriarElemento(QStringLiteral("documentos"));
        if (!d->dFeNacional.chaveDFe.isEmpty()) {
            auto g = CriarElemento(QStringLiteral("dFeNacional"));
            Anexar(*g, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("tipoChaveDFe"), 1, 1, 1,
                             tipoChaveDFeToStr(d->dFeNacional.tipoChaveDFe)));
            Anexar(*g, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("xTipoChaveDFe"), 1, 255, 0, d->dFeNacional.xTipoChaveDFe));
            Anexar(*g, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("chaveDFe"), 1, 50, 1, d->dFeNacional.chaveDFe));
            Anexar(*no, std::move(g));
        } else if (d->docFiscalOutro.cMunDocFiscal > 0) {
            auto g = CriarElemento(QStringLiteral("docFiscalOutro"));
            Anexar(*g, Campo(TTipoCampoXml::tcxInteiro, QStringLiteral("cMunDocFiscal"), 7, 7, 1, d->docFiscalOutro.cMunDocFiscal));
            Anexar(*g, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("nDocFiscal"), 1, 255, 1, d->docFiscalOutro.nDocFiscal));
            Anexar(*g, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("xDocFiscal"), 1, 255, 1, d->docFiscalOutro.xDocFiscal));
            Anexar(*no, std::move(g));
        } else if (!d->docOutro.nDoc.isEmpty()) {
            auto g = CriarElemento(QStringLiteral("docOutro"));
            Anexar(*g, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("nDoc"), 1, 255, 1, d->docOutro.nDoc));
            Anexar(*g, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("xDoc"), 1, 255, 1, d->docOutro.xDoc));
            Anexar(*no, std::move(g));
        }
        if (!d->fornec.xNome.isEmpty()) {
            auto g = CriarElemento(QStringLiteral("fornec"));
            GerarIdentificacao(*g, d->fornec.CNPJCPF, d->fornec.NIF, d->fornec.cNaoNIF);
            Anexar(*g, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("xNome"), 1, 150, 1, d->fornec.xNome));
            Anexar(*no, std::move(g));
        }
        Anexar(*no, Campo(TTipoCampoXml::tcxData, QStringLiteral("dtEmiDoc"), 10, 10, 1, d->dtEmiDoc));
        Anexar(*no, Campo(TTipoCampoXml::tcxData, QStringLiteral("dtCompDoc"), 10, 10, 1, d->dtCompDoc));
        Anexar(*no, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("tpReeRepRes"), 2, 2, 1, tpReeRepResToStr(d->tpReeRepRes)));
        Anexar(*no, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("xTpReeRepRes"), 0, 150, 0, d->xTpReeRepRes));
        Anexar(*no, Campo(TTipoCampoXml::tcxDecimal2, QStringLiteral("vlrReeRepRes"), 1, 15, 1, d->vlrReeRepRes));
        r.push_back(std::move(no));
    }
    if (lista.Count() > 1000)
        RegistrarAlerta(QStringLiteral("#1"), QStringLiteral("documentos"), QString(), kMaiorMaximo + QStringLiteral("1000"));
    return r;
}

std::unique_ptr<TDODaXmlNode> TNFSeWClass::GerarXMLTrib(Ttrib& trib)
{
    auto no = CriarElemento(QStringLiteral("trib"));
    Anexar(*no, GerarXMLgIBSCBS(trib.gIBSCBS));
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeWClass::GerarXMLgIBSCBS(TgIBSCBS& g)
{
    auto no = CriarElemento(QStringLiteral("gIBSCBS"));
    Anexar(*no, Campo(TTipoCampoXml::tcxTexto, TagCST, 3, 3, NrOcorrCST, CSTIBSCBSToStr(g.CST)));
    Anexar(*no, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("cClassTrib"), 6, 6, 1, g.cClassTrib));
    Anexar(*no, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("cCredPres"), 2, 2, NrOcorrcCredPres, CCredPresToStr(g.cCredPres)));
    if (g.gTribRegular.CSTReg != TCSTIBSCBS{} && !g.gTribRegular.cClassTribReg.isEmpty() && GerargTribRegular)
        Anexar(*no, GerarXMLgTribRegular(g.gTribRegular));
    if ((g.gDif.pDifUF > 0 || g.gDif.pDifMun > 0 || g.gDif.pDifCBS > 0) && GerargDif)
        Anexar(*no, GerarXMLgDif(g.gDif));
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeWClass::GerarXMLgTribRegular(TgTribRegular& g)
{
    auto no = CriarElemento(QStringLiteral("gTribRegular"));
    Anexar(*no, Campo(TTipoCampoXml::tcxTexto, TagCSTReg, 3, 3, NrOcorrCSTReg, CSTIBSCBSToStr(g.CSTReg)));
    Anexar(*no, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("cClassTribReg"), 6, 6, 1, g.cClassTribReg));
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeWClass::GerarXMLgDif(TgDif& g)
{
    auto no = CriarElemento(QStringLiteral("gDif"));
    Anexar(*no, Campo(TTipoCampoXml::tcxDecimal2, QStringLiteral("pDifUF"), 1, 15, 1, g.pDifUF));
    Anexar(*no, Campo(TTipoCampoXml::tcxDecimal2, QStringLiteral("pDifMun"), 1, 15, 1, g.pDifMun));
    Anexar(*no, Campo(TTipoCampoXml::tcxDecimal2, QStringLiteral("pDifCBS"), 1, 15, 1, g.pDifCBS));
    return no;
}

std::unique_ptr<TDODaXmlNode> TNFSeWClass::GerarIBSCBSNfse()
{
    const TIBSCBSNfse& g = FNFSe->infNFSe.IBSCBS;
    auto no = CriarElemento(QStringLiteral("IBSCBS"));
    Anexar(*no, Campo(TTipoCampoXml::tcxInteiro, QStringLiteral("cLocalidadeIncid"), 7, 7, 1, g.cLocalidadeIncid));
    Anexar(*no, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("xLocalidadeIncid"), 1, 15, 1, g.xLocalidadeIncid));
    Anexar(*no, Campo(TTipoCampoXml::tcxDecimal2, QStringLiteral("pRedutor"), 1, 15, 0, g.pRedutor));
    const auto d2 = [&](TDODaXmlNode& pai, const char* tag, double v, int max = 15, int occ = 1) {
        Anexar(pai, Campo(TTipoCampoXml::tcxDecimal2, QLatin1String(tag), 1, max, occ, v));
    };
    auto valores = CriarElemento(QStringLiteral("valores"));
    d2(*valores, "vBC", g.valores.vBC);
    auto uf = CriarElemento(QStringLiteral("uf"));
    d2(*uf, "pIBSUF", g.valores.uf.pIBSUF, 7);
    d2(*uf, "pRedAliqUF", g.valores.uf.pRedAliqUF, 7, 0);
    d2(*uf, "pAliqEfetUF", g.valores.uf.pAliqEfetUF, 7);
    Anexar(*valores, std::move(uf));
    auto mun = CriarElemento(QStringLiteral("mun"));
    d2(*mun, "pIBSMun", g.valores.mun.pIBSMun, 7);
    d2(*mun, "pRedAliqMun", g.valores.mun.pRedAliqMun, 7, 0);
    d2(*mun, "pAliqEfetMun", g.valores.mun.pAliqEfetMun, 7);
    Anexar(*valores, std::move(mun));
    auto fed = CriarElemento(QStringLiteral("fed"));
    d2(*fed, "pCBS", g.valores.fed.pCBS, 7);
    d2(*fed, "pRedAliqCBS", g.valores.fed.pRedAliqCBS, 7, 0);
    d2(*fed, "pAliqEfetCBS", g.valores.fed.pAliqEfetCBS, 7);
    Anexar(*valores, std::move(fed));
    Anexar(*no, std::move(valores));
    auto tot = CriarElemento(QStringLiteral("totCIBS"));
    d2(*tot, "vTotNF", g.totCIBS.vTotNF);
    auto gibs = CriarElemento(QStringLiteral("gIBS"));
    d2(*gibs, "vIBSTot", g.totCIBS.gIBS.vIBSTot);
    auto ufTot = CriarElemento(QStringLiteral("gIBSUFTot"));
    d2(*ufTot, "vIBSUF", g.totCIBS.gIBS.gIBSUFTot.vIBSUF);
    Anexar(*gibs, std::move(ufTot));
    auto munTot = CriarElemento(QStringLiteral("gIBSMunTot"));
    d2(*munTot, "vIBSMun", g.totCIBS.gIBS.gIBSMunTot.vIBSMun);
    Anexar(*gibs, std::move(munTot));
    Anexar(*tot, std::move(gibs));
    auto gcbs = CriarElemento(QStringLiteral("gCBS"));
    d2(*gcbs, "vCBS", g.totCIBS.gCBS.vCBS);
    Anexar(*tot, std::move(gcbs));
    Anexar(*no, std::move(tot));
    return no;
}

} // namespace doda
