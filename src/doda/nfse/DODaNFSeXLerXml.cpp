#include "doda/nfse/DODaNFSeXLerXml.h"

#include "doda/common/DODaUtil.h"
#include "doda/dfe/base/DODaXmlBase.h"
#include "doda/nfse/DODaNFSeXInterface.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>

namespace doda {

TNFSeRClass::TNFSeRClass(IDODaNFSeXProvider* provider) : FAOwner(provider)
{
    TNFSeRClass::Configuracao();
}

TNFSeRClass::~TNFSeRClass() = default;

bool TNFSeRClass::LerXml()
{
    throw EDODaDFeException(NomeClasse() + QStringLiteral(".LerXml, não implementado"));
}

void TNFSeRClass::Configuracao()
{
    if (!FAOwner)
        return;
    TConfigGeral& cg = FAOwner->GetConfigGeral();
    QuebraLinha = cg.QuebraLinha;
    cg.ExibirMunicipioPrestacao = !cg.Params.TemParametro(QStringLiteral("NaoImprimirLocalPrestServ"));
}

TtpXML TNFSeRClass::DefinirTipoXml(const QString& xml)
{
    const QString t = RemoverPrefixosNamespace(xml).toLower();
    if (t.contains(QLatin1String("/infnfse>")) || t.contains(QLatin1String("/identificacaonfse>")))
        return TtpXML::txmlNFSe;
    return TtpXML::txmlRPS;
}

namespace {

// The first block opened by "[" or "{" and closed by its matching closer; the whole text when
// there is no opener or it is never closed.
QString PrimeiroBloco(const QString& t)
{
    qsizetype inicio = -1;
    for (qsizetype i = 0; i < t.size(); ++i)
        if (t[i] == u'[' || t[i] == u'{') {
            inicio = i;
            break;
        }
    if (inicio < 0)
        return t;
    const QChar abre = t[inicio];
    const QChar fecha = abre == u'[' ? u']' : u'}';
    int nivel = 1;
    for (qsizetype i = inicio + 1; i < t.size(); ++i) {
        if (t[i] == abre)
            ++nivel;
        else if (t[i] == fecha && --nivel == 0)
            return t.mid(inicio, i - inicio + 1);
    }
    return t;
}

double NumeroTabulado(QString s)
{
    s.replace(u'.', u',');
    s.replace(u',', u'.');
    bool ok = false;
    const double v = s.toDouble(&ok);
    return ok ? v : 0;
}

double QuatroCasas(double v)
{
    return std::round(v * 10000.0) / 10000.0;
}

} // namespace

void TNFSeRClass::LerDiscriminacao(const QString& discriminacao)
{
    if (FAOwner)
        FAOwner->GetConfigGeral().ItensDetalhados = false;
    QString bloco = PrimeiroBloco(discriminacao);
    if (!(bloco.contains(u'[') && bloco.contains(u']') && bloco.contains(u'{') && bloco.contains(u'}')))
        return;
    if (FAOwner)
        FAOwner->GetConfigGeral().ItensDetalhados = true;
    TDadosServico& s = FNFSe->Servico;
    CarregarTabServicos(true);

    if (bloco.contains(u'"') && bloco.contains(u':')) {
        QJsonParseError erro;
        const QJsonDocument doc =
            QJsonDocument::fromJson((QStringLiteral("{\"a\": ") + bloco + u'}').toUtf8(), &erro);
        if (erro.error != QJsonParseError::NoError || !doc.object().value(QStringLiteral("a")).isArray())
            throw EDODaDFeException(QStringLiteral("Discriminação em JSON inválida: ") + erro.errorString());
        for (const QJsonValue v : doc.object().value(QStringLiteral("a")).toArray()) {
            if (!v.isObject())
                throw EDODaDFeException(QStringLiteral("Discriminação em JSON inválida: item não é objeto"));
            const QJsonObject o = v.toObject();
            const auto num = [&](const char* nome) { return QuatroCasas(o.value(QLatin1String(nome)).toDouble()); };
            TItemServicoCollectionItem* i = s.ItemServico.New();
            QString codigo = o.value(QStringLiteral("ItemServico")).toString();
            if (codigo.isEmpty())
                codigo = s.ItemListaServico;
            i->ItemListaServico = NormatizarItemListaServico(codigo);
            i->xItemListaServico = ObterDescricaoServico(i->ItemListaServico);
            i->Descricao = o.value(QStringLiteral("Descricao")).toString();
            i->Quantidade = num("Quantidade");
            i->ValorUnitario = num("ValorUnitario");
            i->ValorTotal = num("ValorServico");
            i->BaseCalculo = num("ValorBaseCalculo");
            i->Aliquota = num("Aliquota");
            i->ValorIss = num("ValorISS");
            if (i->ValorTotal == 0)
                i->ValorTotal = i->Quantidade * i->ValorUnitario;
            if (i->BaseCalculo == 0)
                i->BaseCalculo = i->ValorTotal;
            i->ValorBCINSS = i->BaseCalculo;
            if (i->ValorIss == 0)
                i->ValorIss = i->Aliquota * i->BaseCalculo / 100;
        }
        return;
    }

    const QString dobrado = QStringLiteral("{[[Descricao={[[Descricao=");
    if (bloco.contains(dobrado))
        bloco.replace(dobrado, QStringLiteral("{[[Descricao="));
    if (bloco.contains(QLatin1String("]]}][")))
        bloco = bloco.left(bloco.indexOf(QLatin1String("]]}")) + 3);
    qsizetype pos = 0;
    const auto valor = [&](const QString& chave) -> QString {
        const qsizetype i = bloco.indexOf(chave, pos);
        if (i < 0)
            return {};
        const qsizetype inicio = i + chave.size() + 1;
        qsizetype fim = bloco.indexOf(u']', inicio);
        if (fim < 0)
            fim = bloco.size();
        pos = fim;
        return bloco.mid(inicio, fim - inicio);
    };
    for (;;) {
        const QString descricao = valor(QStringLiteral("Descricao"));
        if (descricao.isEmpty())
            break;
        QString codigo = valor(QStringLiteral("ItemServico"));
        if (codigo.isEmpty())
            codigo = s.ItemListaServico;
        const double quantidade = NumeroTabulado(valor(QStringLiteral("Quantidade")));
        const double unitario = NumeroTabulado(valor(QStringLiteral("ValorUnitario")));
        const double total = NumeroTabulado(valor(QStringLiteral("ValorServico")));
        const double base = NumeroTabulado(valor(QStringLiteral("ValorBaseCalculo")));
        const double aliquota = NumeroTabulado(valor(QStringLiteral("Aliquota")));
        const double iss = NumeroTabulado(valor(QStringLiteral("ValorISS")));
        TItemServicoCollectionItem* i = s.ItemServico.New();
        i->Descricao = descricao;
        i->ItemListaServico = NormatizarItemListaServico(codigo);
        i->xItemListaServico = ObterDescricaoServico(i->ItemListaServico);
        i->Quantidade = quantidade;
        i->ValorUnitario = unitario;
        i->ValorTotal = total == 0 ? quantidade * unitario : total;
        i->Aliquota = aliquota;
        i->ValorIss = iss;
        const double b = base == 0 ? i->ValorTotal : base;
        i->ValorBCINSS = b;
        i->BaseCalculo = b;
        if (i->ValorIss == 0)
            i->ValorIss = b * aliquota / 100;
    }
}

void TNFSeRClass::LerLinkNFSe()
{
    if (!FNFSe->Link.isEmpty())
        return;
    const QString outras = FNFSe->OutrasInformacoes;
    qsizetype i = outras.toLower().indexOf(QLatin1String("http://"));
    if (i < 0)
        i = outras.toLower().indexOf(QLatin1String("https://"));
    QString link;
    if (i >= 0) {
        const qsizetype fim = outras.indexOf(u' ', i);
        link = fim < 0 ? outras.mid(i) : outras.mid(i, fim - i);
    } else if (FAOwner) {
        TLinkNFSeParam p;
        p.Ambiente = FAOwner->GetConfigGeral().Ambiente;
        p.xMunicipio = FAOwner->GetConfigGeral().xMunicipio;
        p.ProLinkURL = FAOwner->GetConfigWebServices().Producao.LinkURL;
        p.HomLinkURL = FAOwner->GetConfigWebServices().Homologacao.LinkURL;
        link = FNFSe->LinkNFSe(&p);
    }
    FNFSe->Link = link.trimmed();
}

QString TNFSeRClass::NormatizarItemListaServico(const QString& codigo)
{
    if (codigo.size() > 5)
        return codigo;
    bool ok = false;
    int n = OnlyNumber(codigo).toInt(&ok);
    if (!ok)
        n = 0;
    if (n < 100)
        n = n * 100 + 1;
    const QString quatro = IntToStrZero(n, 4);
    const QString curta = quatro.left(2) + u'.' + quatro.mid(2, 2);
    const QString seis = IntToStrZero(n, 6);
    const QString longa = seis.left(2) + u'.' + seis.mid(2, 2) + u'.' + seis.mid(4, 2);
    return ObterDescricaoServico(longa).isEmpty() ? curta : longa;
}

QString TNFSeRClass::NormatizarCodigoServico(const QString& codigo)
{
    if (codigo.size() > 6)
        return codigo;
    bool ok = false;
    const int n = codigo.mid(2, 5).toInt(&ok);
    return codigo.left(2) + IntToStrZero(ok ? n : 0, 5);
}

void TNFSeRClass::ObterNomeMunicipioUF(int codigo, QString& uf, QString& nome) const
{
    uf.clear();
    nome.clear();
    if (!IniParams)
        return;
    const QString secao = QString::number(codigo);
    uf = IniParams->ReadString(secao, QStringLiteral("UF"), QString());
    nome = IniParams->ReadString(secao, QStringLiteral("Nome"), QString());
}

void TNFSeRClass::CarregarTabServicos(bool somenteUmaVez)
{
    if (somenteUmaVez && TabServicosCarregada)
        return;
    FTabServicos = TabServicosCompartilhada(FAOwner ? FAOwner->GetConfigGeral().IniTabServicos : QString());
    TabServicosCarregada = true;
}

QString TNFSeRClass::ObterDescricaoServico(const QString& codigo)
{
    if (FAOwner && FAOwner->GetConfigGeral().TabServicosExt)
        return doda::ObterDescricaoServico(OnlyNumber(codigo));
    return FTabServicos ? FTabServicos->Descricao(codigo) : QString();
}

// IBS/CBS -----------------------------------------------------------------------------------------

const TDODaXmlNode* TNFSeRClass::Filho(const TDODaXmlNode* no, const QString& nome)
{
    return no ? no->Filhos().BuscarNomeLocal(nome) : nullptr;
}

QString TNFSeRClass::Texto(const TDODaXmlNode* no, const QString& nome)
{
    const TDODaXmlNode* f = Filho(no, nome);
    return f ? f->GetConteudo().trimmed() : QString();
}

// Numbers go through the framework's conversion: "." or "," as the decimal mark, thousands marks
// dropped, 0 for an empty text or one that is not a number; integers keep only their digits.
double TNFSeRClass::Decimal(const TDODaXmlNode* no, const QString& nome)
{
    return ConteudoDoNo(Filho(no, nome), TTipoCampoXml::tcxDecimal2).toDouble();
}

int TNFSeRClass::Inteiro(const TDODaXmlNode* no, const QString& nome)
{
    return ConteudoDoNo(Filho(no, nome), TTipoCampoXml::tcxInteiro).toInt();
}

void TNFSeRClass::LerXMLIBSCBS(const TDODaXmlNode* no, TIBSCBSDPS& g)
{
    if (!no)
        return;
    if (Filho(no, QStringLiteral("finNFSe")))
        g.finNFSe = StrTofinNFSe(Texto(no, QStringLiteral("finNFSe")));
    if (Filho(no, QStringLiteral("indDest")))
        g.indDest = StrToindDest(Texto(no, QStringLiteral("indDest")));
    g.indFinal = StrToindFinal(Texto(no, QStringLiteral("indFinal")));
    g.tpOper = StrTotpOperGovNFSe(Texto(no, QStringLiteral("tpOper")));
    g.tpEnteGov = StrToTpEnteGov(Texto(no, QStringLiteral("tpEnteGov")));
    g.cIndOp = Texto(no, QStringLiteral("cIndOp"));
    // The referenced keys are found by their exact names.
    if (const TDODaXmlNode* ref = no->Filhos().Buscar(QStringLiteral("gRefNFSe")))
        LerXMLgRefNFSe(ref);
    LerXMLDestinatario(Filho(no, QStringLiteral("dest")), g.dest);
    LerXMLImovel(Filho(no, QStringLiteral("imovel")), g.imovel);
    LerXMLTributos(Filho(no, QStringLiteral("valores")), g.valores);
}

void TNFSeRClass::LerXMLgRefNFSe(const TDODaXmlNode* no)
{
    if (!no || !FNFSe)
        return;
    for (const TDODaXmlNode* r : no->Filhos().BuscarTodos(QStringLiteral("refNFSe")))
        FNFSe->IBSCBS.gRefNFSe.New()->refNFSe = r->GetConteudo().trimmed();
}

void TNFSeRClass::LerXMLDestinatario(const TDODaXmlNode* no, TDadosdaPessoa& d)
{
    if (!no)
        return;
    d.CNPJCPF = Texto(no, QStringLiteral("CNPJ"));
    if (d.CNPJCPF.isEmpty())
        d.CNPJCPF = Texto(no, QStringLiteral("CPF"));
    d.NIF = Texto(no, QStringLiteral("NIF"));
    bool ok = false;
    d.cNaoNIF = StrToNaoNIF(ok, Texto(no, QStringLiteral("cNaoNIF")));
    d.RazaoSocial = Texto(no, QStringLiteral("xNome"));
    LerXMLEndereco(Filho(no, QStringLiteral("end")), d.Endereco);
    d.Telefone = Texto(no, QStringLiteral("fone"));
    d.Email = Texto(no, QStringLiteral("email"));
}

void TNFSeRClass::LerXMLEndereco(const TDODaXmlNode* no, Tender& e)
{
    if (!no)
        return;
    if (const TDODaXmlNode* nac = Filho(no, QStringLiteral("endNac"))) {
        e.endNac.CodigoMunicipio = Inteiro(nac, QStringLiteral("cMun"));
        e.endNac.CEP = Texto(nac, QStringLiteral("CEP"));
    }
    if (const TDODaXmlNode* ext = Filho(no, QStringLiteral("endExt"))) {
        e.endExt.CodigoPais = SiglaISO2ToCodigoPais(Texto(ext, QStringLiteral("cPais")));
        e.endExt.cEndPost = Texto(ext, QStringLiteral("cEndPost"));
        e.endExt.xCidade = Texto(ext, QStringLiteral("xCidade"));
        e.endExt.xEstProvReg = Texto(ext, QStringLiteral("xEstProvReg"));
    }
    e.Logradouro = Texto(no, QStringLiteral("xLgr"));
    e.Numero = Texto(no, QStringLiteral("nro"));
    e.Complemento = Texto(no, QStringLiteral("xCpl"));
    e.Bairro = Texto(no, QStringLiteral("xBairro"));
    QString uf, nome;
    ObterNomeMunicipioUF(e.endNac.CodigoMunicipio, uf, nome);
    e.xMunicipio = nome;
    if (e.UF.isEmpty()) {
        e.UF = uf;
        e.endNac.UF = uf;
    }
}

void TNFSeRClass::LerXMLImovel(const TDODaXmlNode* no, TDadosimovel& imovel)
{
    if (!no)
        return;
    imovel.inscImobFisc = Texto(no, QStringLiteral("inscImobFisc"));
    imovel.cCIB = Texto(no, QStringLiteral("cCIB"));
    LerXMLEnderecoExterior(Filho(no, QStringLiteral("end")), imovel.Endereco);
}

void TNFSeRClass::LerXMLEnderecoExterior(const TDODaXmlNode* no, TenderImovel& e)
{
    if (!no)
        return;
    e.CEP = Texto(no, QStringLiteral("CEP"));
    if (const TDODaXmlNode* ext = Filho(no, QStringLiteral("endExt"))) {
        e.endExt.cEndPost = Texto(ext, QStringLiteral("cEndPost"));
        e.endExt.xCidade = Texto(ext, QStringLiteral("xCidade"));
        e.endExt.xEstProvReg = Texto(ext, QStringLiteral("xEstProvReg"));
    }
    e.Logradouro = Texto(no, QStringLiteral("xLgr"));
    e.Numero = Texto(no, QStringLiteral("nro"));
    e.Complemento = Texto(no, QStringLiteral("xCpl"));
    e.Bairro = Texto(no, QStringLiteral("xBairro"));
}

void TNFSeRClass::LerXMLTributos(const TDODaXmlNode* no, Tvalorestrib& v)
{
    if (!no)
        return;
    LerXMLDocumentos(Filho(no, QStringLiteral("gReeRepRes")), v.gReeRepRes);
    if (const TDODaXmlNode* trib = Filho(no, QStringLiteral("trib")))
        LerXMLgIBSCBS(Filho(trib, QStringLiteral("gIBSCBS")), v.trib.gIBSCBS);
}

void TNFSeRClass::LerXMLDocumentos(const TDODaXmlNode* no, TgReeRepRes& g)
{
    if (!no)
        return;
    for (const TDODaXmlNode* d : no->Filhos().BuscarTodosNomeLocal(QStringLiteral("documentos"))) {
        TdocumentosCollectionItem* i = g.documentos.New();
        if (const TDODaXmlNode* n = Filho(d, QStringLiteral("dFeNacional"))) {
            i->dFeNacional.tipoChaveDFe = StrTotipoChaveDFe(Texto(n, QStringLiteral("tipoChaveDFe")));
            i->dFeNacional.xTipoChaveDFe = Texto(n, QStringLiteral("xTipoChaveDFe"));
            i->dFeNacional.chaveDFe = Texto(n, QStringLiteral("chaveDFe"));
        }
        if (const TDODaXmlNode* n = Filho(d, QStringLiteral("docFiscalOutro"))) {
            i->docFiscalOutro.cMunDocFiscal = Inteiro(n, QStringLiteral("cMunDocFiscal"));
            i->docFiscalOutro.nDocFiscal = Texto(n, QStringLiteral("nDocFiscal"));
            i->docFiscalOutro.xDocFiscal = Texto(n, QStringLiteral("xDocFiscal"));
        }
        if (const TDODaXmlNode* n = Filho(d, QStringLiteral("docOutro"))) {
            i->docOutro.nDoc = Texto(n, QStringLiteral("nDoc"));
            i->docOutro.xDoc = Texto(n, QStringLiteral("xDoc"));
        }
        if (const TDODaXmlNode* n = Filho(d, QStringLiteral("fornec"))) {
            i->fornec.CNPJCPF = Texto(n, QStringLiteral("CNPJ"));
            if (i->fornec.CNPJCPF.isEmpty())
                i->fornec.CNPJCPF = Texto(n, QStringLiteral("CPF"));
            i->fornec.NIF = Texto(n, QStringLiteral("NIF"));
            bool ok = false;
            i->fornec.cNaoNIF = StrToNaoNIF(ok, Texto(n, QStringLiteral("cNaoNIF")));
            i->fornec.xNome = Texto(n, QStringLiteral("xNome"));
        }
        i->dtEmiDoc = QDateTime(QDate::fromString(Texto(d, QStringLiteral("dtEmiDoc")), Qt::ISODate), QTime(0, 0));
        i->dtCompDoc = QDateTime(QDate::fromString(Texto(d, QStringLiteral("dtCompDoc")), Qt::ISODate), QTime(0, 0));
        if (Filho(d, QStringLiteral("tpReeRepRes")))
            i->tpReeRepRes = StrTotpReeRepRes(Texto(d, QStringLiteral("tpReeRepRes")));
        i->xTpReeRepRes = Texto(d, QStringLiteral("xTpReeRepRes"));
        i->vlrReeRepRes = Decimal(d, QStringLiteral("vlrReeRepRes"));
    }
}

void TNFSeRClass::LerXMLgIBSCBS(const TDODaXmlNode* no, TgIBSCBS& g)
{
    if (!no)
        return;
    g.CST = StrToCSTIBSCBS(Texto(no, QStringLiteral("CST")));
    g.cClassTrib = Texto(no, QStringLiteral("cClassTrib"));
    g.cCredPres = StrToCCredPres(Texto(no, QStringLiteral("cCredPres")));
    LerXMLgTribRegular(Filho(no, QStringLiteral("gTribRegular")), g.gTribRegular);
    LerXMLgDif(Filho(no, QStringLiteral("gDif")), g.gDif);
}

void TNFSeRClass::LerXMLgTribRegular(const TDODaXmlNode* no, TgTribRegular& g)
{
    if (!no)
        return;
    g.CSTReg = StrToCSTIBSCBS(Texto(no, QStringLiteral("CSTReg")));
    g.cClassTribReg = Texto(no, QStringLiteral("cClassTribReg"));
}

void TNFSeRClass::LerXMLgDif(const TDODaXmlNode* no, TgDif& g)
{
    if (!no)
        return;
    g.pDifUF = Decimal(no, QStringLiteral("pDifUF"));
    g.pDifMun = Decimal(no, QStringLiteral("pDifMun"));
    g.pDifCBS = Decimal(no, QStringLiteral("pDifCBS"));
}

void TNFSeRClass::LerValoresIBSCBS(const TDODaXmlNode* no, TIBSCBSNfse& g)
{
    if (!no)
        return;
    g.cLocalidadeIncid = Inteiro(no, QStringLiteral("cLocalidadeIncid"));
    g.xLocalidadeIncid = Texto(no, QStringLiteral("xLocalidadeIncid"));
    QString uf, nome;
    ObterNomeMunicipioUF(g.cLocalidadeIncid, uf, nome);
    g.UFLocalidadeIncid = uf;
    g.pRedutor = Decimal(no, QStringLiteral("pRedutor"));

    if (const TDODaXmlNode* v = Filho(no, QStringLiteral("valores"))) {
        g.valores.vBC = Decimal(v, QStringLiteral("vBC"));
        g.valores.vCalcReeRepRes = Decimal(v, QStringLiteral("vCalcReeRepRes"));
        if (const TDODaXmlNode* est = Filho(v, QStringLiteral("uf"))) {
            g.valores.uf.pIBSUF = Decimal(est, QStringLiteral("pIBSUF"));
            g.valores.uf.pRedAliqUF = Decimal(est, QStringLiteral("pRedAliqUF"));
            g.valores.uf.pAliqEfetUF = Decimal(est, QStringLiteral("pAliqEfetUF"));
        }
        if (const TDODaXmlNode* mun = Filho(v, QStringLiteral("mun"))) {
            g.valores.mun.pIBSMun = Decimal(mun, QStringLiteral("pIBSMun"));
            g.valores.mun.pRedAliqMun = Decimal(mun, QStringLiteral("pRedAliqMun"));
            g.valores.mun.pAliqEfetMun = Decimal(mun, QStringLiteral("pAliqEfetMun"));
        }
        if (const TDODaXmlNode* fed = Filho(v, QStringLiteral("fed"))) {
            g.valores.fed.pCBS = Decimal(fed, QStringLiteral("pCBS"));
            g.valores.fed.pRedAliqCBS = Decimal(fed, QStringLiteral("pRedAliqCBS"));
            g.valores.fed.pAliqEfetCBS = Decimal(fed, QStringLiteral("pAliqEfetCBS"));
        }
    }

    const TDODaXmlNode* tot = Filho(no, QStringLiteral("totCIBS"));
    if (!tot)
        return;
    TtotCIBS& t = g.totCIBS;
    t.vTotNF = Decimal(tot, QStringLiteral("vTotNF"));
    if (const TDODaXmlNode* reg = Filho(tot, QStringLiteral("gTribRegular"))) {
        t.gTribRegularNFSe.pAliqEfeRegIBSUF = Decimal(reg, QStringLiteral("pAliqEfeRegIBSUF"));
        t.gTribRegularNFSe.vTribRegIBSUF = Decimal(reg, QStringLiteral("vTribRegIBSUF"));
        t.gTribRegularNFSe.pAliqEfeRegIBSMun = Decimal(reg, QStringLiteral("pAliqEfeRegIBSMun"));
        t.gTribRegularNFSe.vTribRegIBSMun = Decimal(reg, QStringLiteral("vTribRegIBSMun"));
        t.gTribRegularNFSe.pAliqEfeRegCBS = Decimal(reg, QStringLiteral("pAliqEfeRegCBS"));
        t.gTribRegularNFSe.vTribRegCBS = Decimal(reg, QStringLiteral("vTribRegCBS"));
    }
    if (const TDODaXmlNode* gov = Filho(tot, QStringLiteral("gTribCompraGov"))) {
        t.gTribCompraGov.pIBSUF = Decimal(gov, QStringLiteral("pIBSUF"));
        t.gTribCompraGov.vIBSUF = Decimal(gov, QStringLiteral("vIBSUF"));
        t.gTribCompraGov.pIBSMun = Decimal(gov, QStringLiteral("pIBSMun"));
        t.gTribCompraGov.vIBSMun = Decimal(gov, QStringLiteral("vIBSMun"));
        t.gTribCompraGov.pCBS = Decimal(gov, QStringLiteral("pCBS"));
        t.gTribCompraGov.vCBS = Decimal(gov, QStringLiteral("vCBS"));
    }
    if (const TDODaXmlNode* ibs = Filho(tot, QStringLiteral("gIBS"))) {
        t.gIBS.vIBSTot = Decimal(ibs, QStringLiteral("vIBSTot"));
        if (const TDODaXmlNode* cp = Filho(ibs, QStringLiteral("gIBSCredPres"))) {
            t.gIBS.gIBSCredPres.pCredPresIBS = Decimal(cp, QStringLiteral("pCredPresIBS"));
            t.gIBS.gIBSCredPres.vCredPresIBS = Decimal(cp, QStringLiteral("vCredPresIBS"));
        }
        if (const TDODaXmlNode* ufTot = Filho(ibs, QStringLiteral("gIBSUFTot"))) {
            t.gIBS.gIBSUFTot.vIBSUF = Decimal(ufTot, QStringLiteral("vIBSUF"));
            t.gIBS.gIBSUFTot.vDifUF = Decimal(ufTot, QStringLiteral("vDifUF"));
        }
        if (const TDODaXmlNode* munTot = Filho(ibs, QStringLiteral("gIBSMunTot"))) {
            t.gIBS.gIBSMunTot.vIBSMun = Decimal(munTot, QStringLiteral("vIBSMun"));
            t.gIBS.gIBSMunTot.vDifMun = Decimal(munTot, QStringLiteral("vDifMun"));
        }
    }
    if (const TDODaXmlNode* cbs = Filho(tot, QStringLiteral("gCBS"))) {
        t.gCBS.vCBS = Decimal(cbs, QStringLiteral("vCBS"));
        if (const TDODaXmlNode* cp = Filho(cbs, QStringLiteral("gCBSCredPres"))) {
            t.gCBS.gCBSCredPres.pCredPresCBS = Decimal(cp, QStringLiteral("pCredPresCBS"));
            t.gCBS.gCBSCredPres.vCredPresCBS = Decimal(cp, QStringLiteral("vCredPresCBS"));
        }
        t.gCBS.vDifCBS = Decimal(cbs, QStringLiteral("vDifCBS"));
    }
}

} // namespace doda
