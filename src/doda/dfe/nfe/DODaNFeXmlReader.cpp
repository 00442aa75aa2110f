// The NF-e reader: entry, protocol, identification, referenced documents, parties and the groups
// after infNFe. Items are read in DODaNFeXmlReaderItens.cpp and DODaNFeXmlReaderImpostos.cpp, the
// document-level groups after the items in DODaNFeXmlReaderTotais.cpp.
#include "doda/dfe/nfe/DODaNFeXmlReader.h"

#include "doda/dfe/base/DODaUtil.h"

#include <libxml/xmlreader.h>

#include <cstring>

namespace doda {

namespace {

QString NFeXmlReaderU(const char* texto) { return QString::fromUtf8(texto); }

const char* const kNFeXmlReaderNamespace = "http://www.portalfiscal.inf.br/nfe";

// Counts the items (det under infNFe) in one streaming pass before the document is built, so that
// a text of thousands of items stops at the first one past the layout's limit. A text the stream
// cannot read is left to the document's own parse, which reports it.
void NFeXmlReaderContaItens(const QString& texto, int maximo)
{
    const QByteArray utf8 = texto.toUtf8();
    xmlTextReaderPtr r = xmlReaderForMemory(utf8.constData(), int(utf8.size()), nullptr, "UTF-8", XML_PARSE_NONET);
    if (!r) return;
    int itens = 0;
    int profundidadeInfNFe = -1;
    bool excedeu = false;
    while (!excedeu && xmlTextReaderRead(r) == 1) {
        if (xmlTextReaderNodeType(r) != XML_READER_TYPE_ELEMENT) continue;
        const xmlChar* local = xmlTextReaderConstLocalName(r);
        if (!local) continue;
        const int profundidade = xmlTextReaderDepth(r);
        if (xmlStrEqual(local, BAD_CAST "infNFe"))
            profundidadeInfNFe = profundidade;
        else if (profundidadeInfNFe >= 0 && profundidade == profundidadeInfNFe + 1 && xmlStrEqual(local, BAD_CAST "det"))
            excedeu = ++itens > maximo;
    }
    xmlFreeTextReader(r);
    if (excedeu)
        throw EDODaException(NFeXmlReaderU("Número de itens (det) maior que o máximo permitido: %1").arg(maximo));
}

// The element is in the portal's namespace (the layout's only one).
bool NFeXmlReaderNoPortal(const TDODaXmlNode* no)
{
    const xmlNodePtr h = no ? no->Handle() : nullptr;
    return h && h->ns && h->ns->href && xmlStrEqual(h->ns->href, BAD_CAST kNFeXmlReaderNamespace);
}

// A date of the conversion that stands for "no date" (empty text, year 0000) becomes the null value.
bool SemData(const QDateTime& d) { return !d.isValid() || d.date() == QDate(1899, 12, 30) || d.date().year() <= 0; }

} // namespace

TNFeXmlReader::TNFeXmlReader(TNFe* nfe) : NFe(nfe) {}

// Typed reads ------------------------------------------------------------------------------------

// Children are found by comparing the library's own names with the layout name, without making a
// text of every name looked at (a read makes thousands of lookups). A parsed element's name is its
// local name, so this finds what TDODaXMLNodeList::Buscar finds.
namespace {

bool MesmoNome(const TDODaXmlNode* no, const char* nome, bool local)
{
    const xmlNodePtr h = no->Handle();
    if (!h || !h->name) return false;
    const char* n = reinterpret_cast<const char*>(h->name);
    if (local)
        if (const char* doisPontos = std::strchr(n, ':')) n = doisPontos + 1;
    return n[0] == nome[0] && std::strcmp(n, nome) == 0;
}

const TDODaXmlNode* Primeiro(const TDODaXmlNode* pai, const char* nome, bool local)
{
    if (!pai) return nullptr;
    for (const TDODaXmlNode* f : pai->Filhos())
        if (MesmoNome(f, nome, local)) return f;
    return nullptr;
}

std::vector<TDODaXmlNode*> Todos(const TDODaXmlNode* pai, const char* nome, bool local)
{
    std::vector<TDODaXmlNode*> r;
    if (!pai) return r;
    for (TDODaXmlNode* f : pai->Filhos())
        if (MesmoNome(f, nome, local)) r.push_back(f);
    return r;
}

} // namespace

TNFeXmlReader::No TNFeXmlReader::Filho(No pai, const char* nome) { return Primeiro(pai, nome, false); }

std::vector<TDODaXmlNode*> TNFeXmlReader::Filhos(No pai, const char* nome) { return Todos(pai, nome, false); }

TNFeXmlReader::No TNFeXmlReader::FilhoLocal(No pai, const char* nome) { return Primeiro(pai, nome, true); }

std::vector<TDODaXmlNode*> TNFeXmlReader::FilhosLocal(No pai, const char* nome) { return Todos(pai, nome, true); }

// An absent element reads as the empty value of its kind without a conversion.
QString TNFeXmlReader::Texto(No pai, const char* nome)
{
    No no = Filho(pai, nome);
    return no ? ObterConteudo(no, tcxTexto).toString() : QString();
}

int TNFeXmlReader::Inteiro(No pai, const char* nome)
{
    No no = Filho(pai, nome);
    return no ? ObterConteudo(no, tcxInteiro).toInt() : 0;
}

double TNFeXmlReader::Real(No pai, const char* nome)
{
    No no = Filho(pai, nome);
    return no ? ObterConteudo(no, tcxDecimal10).toDouble() : 0.0;
}

Currency TNFeXmlReader::Valor(No pai, const char* nome)
{
    No no = Filho(pai, nome);
    if (!no) return Currency();
    const double v = ObterConteudo(no, tcxDecimal4).toDouble();
    try {
        return Currency(v);
    } catch (const platform::Exception&) {
        throw EDODaException(QStringLiteral("Node <") + QString::fromLatin1(nome) + QStringLiteral("> com conteúdo inválido. ") +
                             no->GetConteudo().trimmed());
    }
}

QDate TNFeXmlReader::Data(No pai, const char* nome)
{
    No no = Filho(pai, nome);
    if (!no) return QDate();
    const QDateTime d = ObterConteudo(no, tcxData).toDateTime();
    return SemData(d) ? QDate() : d.date();
}

QDateTime TNFeXmlReader::DataHora(No pai, const char* nome)
{
    No no = Filho(pai, nome);
    if (!no) return QDateTime();
    const QDateTime d = ObterConteudo(no, tcxDataHora).toDateTime();
    return SemData(d) ? QDateTime() : d;
}

QTime TNFeXmlReader::Hora(No pai, const char* nome)
{
    No no = Filho(pai, nome);
    if (!no || no->GetConteudo().trimmed().isEmpty()) return QTime();
    return ObterConteudo(no, tcxHora).toDateTime().time();
}

// Entry ------------------------------------------------------------------------------------------

bool TNFeXmlReader::LerXml()
{
    if (!NFe) throw EDODaException(NFeXmlReaderU("Destino não informado, informe a classe [TNFe] de destino."));
    if (Arquivo.isEmpty()) throw EDODaException(NFeXmlReaderU("Arquivo xml da Nfe não carregado."));
    if (Arquivo.size() > TamanhoMaximo)
        throw EDODaException(NFeXmlReaderU("Arquivo xml da NF-e maior que o tamanho máximo de %1 caracteres.").arg(TamanhoMaximo));

    NFeXmlReaderContaItens(Arquivo, MaximoItens);
    Documento().Limpar();
    Documento().CarregarTexto(Arquivo);
    No raiz = Documento().Raiz();
    if (!raiz) throw EDODaException(NFeXmlReaderU("Arquivo xml incorreto."));
    // A document of another namespace (or of none) is not an NF-e, whatever its names say.
    if (!NFeXmlReaderNoPortal(raiz))
        throw EDODaException(NFeXmlReaderU("Arquivo xml fora do namespace da NF-e (%1).")
                                 .arg(QString::fromLatin1(kNFeXmlReaderNamespace)));

    No documento = raiz;
    const QString nomeRaiz = raiz->GetNome();
    if (nomeRaiz == QLatin1String("nfeProc") || nomeRaiz == QLatin1String("procNFe")) {
        LerProtNFe(Filho(raiz, "protNFe"));
        documento = Filho(raiz, "NFe");
    }
    if (!documento) return true;

    if (!NFeXmlReaderNoPortal(documento))
        throw EDODaException(NFeXmlReaderU("Arquivo xml fora do namespace da NF-e (%1).")
                                 .arg(QString::fromLatin1(kNFeXmlReaderNamespace)));
    No infNFe = Filho(documento, "infNFe");
    if (!infNFe) throw EDODaException(NFeXmlReaderU("Arquivo xml incorreto."));
    const TDODaXmlAttribute* id = infNFe->Atributos().Buscar(QStringLiteral("Id"));
    if (!id) throw EDODaException(NFeXmlReaderU("Não encontrei o atributo: Id"));
    NFe->infNFe->Id = id->GetConteudo();
    const TDODaXmlAttribute* versao = infNFe->Atributos().Buscar(QStringLiteral("versao"));
    if (!versao) throw EDODaException(NFeXmlReaderU("Não encontrei o atributo: versao"));
    {
        // The decimal rule of the elements, but strict: a version that is not a number stops the read.
        QString t = versao->GetConteudo().trimmed();
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        const qsizetype ultimo = t.lastIndexOf(QLatin1Char('.'));
        if (ultimo >= 0) t = t.left(ultimo).remove(QLatin1Char('.')) + t.mid(ultimo);
        bool ok = false;
        const double v = t.toDouble(&ok);
        if (!ok || !std::isfinite(v))
            throw EDODaException(QStringLiteral("\"%1\" is not a valid floating point value").arg(versao->GetConteudo()));
        NFe->infNFe->versao = v;
    }

    LerInfNFe(infNFe);

    LerInfNFeSupl(Filho(documento, "infNFeSupl"));
    LerInfPAA(Filho(documento, "infPAA"));
    LerAssinatura(Filho(documento, "Signature"), *NFe->Signature);
    return true;
}

void TNFeXmlReader::LerInfNFe(No infNFe)
{
    LerIde(Filho(infNFe, "ide"));
    LerEmit(Filho(infNFe, "emit"));
    LerAvulsa(Filho(infNFe, "avulsa"));
    LerDest(Filho(infNFe, "dest"));
    LerLocal(Filho(infNFe, "retirada"), *NFe->retirada);
    LerLocal(Filho(infNFe, "entrega"), *NFe->entrega);
    for (No aut : Filhos(infNFe, "autXML")) NFe->autXML->New()->CNPJCPF = LerCNPJouCPF(aut);

    const std::vector<TDODaXmlNode*> itens = Filhos(infNFe, "det");
    // Each item is a large object: a text of thousands of empty items must not turn into gigabytes.
    if (static_cast<int>(itens.size()) > MaximoItens)
        throw EDODaException(NFeXmlReaderU("Número de itens (det) maior que o máximo permitido: %1").arg(MaximoItens));
    for (No det : itens) LerDet(det);

    LerTotal(Filho(infNFe, "total"));
    LerTransp(Filho(infNFe, "transp"));
    LerCobr(infNFe);
    LerPag(infNFe);
    LerInfIntermed(Filho(infNFe, "infIntermed"));
    LerInfAdic(Filho(infNFe, "infAdic"));
    LerExporta(Filho(infNFe, "exporta"));
    LerCompra(Filho(infNFe, "compra"));
    LerCana(Filho(infNFe, "cana"));
    LerInfRespTec(Filho(infNFe, "infRespTec"));
    LerAgropecuario(Filho(infNFe, "agropecuario"));
}

void TNFeXmlReader::LerProtNFe(No protNFe)
{
    No inf = FilhoLocal(protNFe, "infProt");
    if (!inf) return;
    TProcDFe& p = *NFe->protNFe;
    p.tpAmb = StrToTipoAmbiente(Texto(inf, "tpAmb"));
    p.verAplic = Texto(inf, "verAplic");
    p.chDFe = Texto(inf, "chNFe");
    p.dhRecbto = DataHora(inf, "dhRecbto");
    p.nProt = Texto(inf, "nProt");
    p.digVal = Texto(inf, "digVal");
    p.cStat = Inteiro(inf, "cStat");
    p.xMotivo = Texto(inf, "xMotivo");
    p.cMsg = Inteiro(inf, "cMsg");
    p.xMsg = Texto(inf, "xMsg");
}

// Identification ---------------------------------------------------------------------------------

void TNFeXmlReader::LerIde(No no)
{
    if (!no) return;
    TIde& ide = *NFe->ide;
    bool ok = false;
    ide.cUF = Inteiro(no, "cUF");
    ide.cNF = Inteiro(no, "cNF");
    if (ide.cNF == 0) ide.cNF = -2;
    ide.natOp = Texto(no, "natOp");
    ide.indPag = StrToIndicadorPagamento(Texto(no, "indPag"));
    ide.mod = Inteiro(no, "mod");
    ide.serie = Inteiro(no, "serie");
    ide.nNF = Inteiro(no, "nNF");
    if (Versao(3.00)) {
        ide.dEmi = DataHora(no, "dhEmi");
        ide.dSaiEnt = DataHora(no, "dhSaiEnt");
    } else {
        const QDate emissao = Data(no, "dEmi");
        ide.dEmi = emissao.isValid() ? QDateTime(emissao, QTime(0, 0)) : QDateTime();
        const QDate saida = Data(no, "dSaiEnt");
        ide.dSaiEnt = saida.isValid() ? QDateTime(saida, QTime(0, 0)) : QDateTime();
        ide.hSaiEnt = Hora(no, "hSaiEnt");
    }
    ide.dPrevEntrega = Data(no, "dPrevEntrega");
    ide.tpNF = StrToTipoNFe(Texto(no, "tpNF"));
    if (Versao(3.00)) {
        ide.idDest = StrToDestinoOperacao(ok, Texto(no, "idDest"));
        ide.indFinal = StrToConsumidorFinal(ok, Texto(no, "indFinal"));
        ide.indPres = StrToPresencaComprador(ok, Texto(no, "indPres"));
    }
    if (Versao(4.00)) {
        ide.tpNFDebito = StrTotpNFDebito(Texto(no, "tpNFDebito"));
        ide.tpNFCredito = StrTotpNFCredito(Texto(no, "tpNFCredito"));
        ide.indIntermed = StrToindIntermed(ok, Texto(no, "indIntermed"));
    }
    ide.cMunFG = Inteiro(no, "cMunFG");
    ide.cMunFGIBS = Inteiro(no, "cMunFGIBS");
    ide.tpImp = StrToTipoImpressao(Texto(no, "tpImp"));
    ide.tpEmis = StrToTipoEmissao(Texto(no, "tpEmis"));
    ide.cDV = Inteiro(no, "cDV");
    ide.tpAmb = StrToTipoAmbiente(Texto(no, "tpAmb"));
    ide.finNFe = StrToFinalidadeNFe(ok, Texto(no, "finNFe"));
    ide.procEmi = StrToProcessoEmissao(Texto(no, "procEmi"));
    ide.verProc = Texto(no, "verProc");
    ide.dhCont = DataHora(no, "dhCont");
    ide.xJust = Texto(no, "xJust");
    ide.cIndOp = Texto(no, "cIndOp");

    for (No ref : Filhos(no, "NFref")) LerNFref(ref);
    LerGCompraGov(Filho(no, "gCompraGov"), *ide.gCompraGov);
    LerGPagAntecipado(Filho(no, "gPagAntecipado"), *ide.gPagAntecipado);
}

void TNFeXmlReader::LerNFref(No no)
{
    TNFrefCollectionItem& r = *NFe->ide->NFref->New();
    r.refNFe = Texto(no, "refNFe");
    r.refNFeSig = Texto(no, "refNFeSig");
    r.refCTe = Texto(no, "refCTe");
    if (No nf = Filho(no, "refNF")) {
        r.refNF->cUF = Inteiro(nf, "cUF");
        r.refNF->AAMM = Texto(nf, "AAMM");
        r.refNF->CNPJ = Texto(nf, "CNPJ");
        r.refNF->mod = Inteiro(nf, "mod");
        r.refNF->serie = Inteiro(nf, "serie");
        r.refNF->nNF = Inteiro(nf, "nNF");
    }
    if (No nfp = Filho(no, "refNFP")) {
        r.refNFP->cUF = Inteiro(nfp, "cUF");
        r.refNFP->AAMM = Texto(nfp, "AAMM");
        r.refNFP->CNPJCPF = LerCNPJouCPF(nfp);
        r.refNFP->IE = Texto(nfp, "IE");
        r.refNFP->mod = QString::number(Inteiro(nfp, "mod"));
        r.refNFP->serie = Inteiro(nfp, "serie");
        r.refNFP->nNF = Inteiro(nfp, "nNF");
    }
    if (No ecf = Filho(no, "refECF")) {
        bool ok = false;
        r.refECF->mod = StrToECFModRef(ok, Texto(ecf, "mod"));
        r.refECF->nECF = Texto(ecf, "nECF");
        r.refECF->nCOO = Texto(ecf, "nCOO");
    }
}

// Parties ----------------------------------------------------------------------------------------

void TNFeXmlReader::LerEndereco(No ender, TenderEmit& e)
{
    if (!ender) return;
    e.xLgr = Texto(ender, "xLgr");
    e.nro = Texto(ender, "nro");
    e.xCpl = Texto(ender, "xCpl");
    e.xBairro = Texto(ender, "xBairro");
    e.cMun = Inteiro(ender, "cMun");
    e.xMun = Texto(ender, "xMun");
    e.UF = Texto(ender, "UF");
    e.CEP = Inteiro(ender, "CEP");
    e.cPais = Inteiro(ender, "cPais");
    if (e.cPais == 0) e.cPais = 1058;
    e.xPais = Texto(ender, "xPais");
    if (e.xPais.isEmpty()) e.xPais = QStringLiteral("BRASIL");
    e.fone = Texto(ender, "fone");
}

void TNFeXmlReader::LerEmit(No no)
{
    if (!no) return;
    TEmit& e = *NFe->emit;
    bool ok = false;
    e.CNPJCPF = LerCNPJouCPF(no);
    e.xNome = Texto(no, "xNome");
    e.xFant = Texto(no, "xFant");
    e.IE = Texto(no, "IE");
    e.IEST = Texto(no, "IEST");
    e.IM = Texto(no, "IM");
    e.CNAE = Texto(no, "CNAE");
    e.ISUFEmit = Texto(no, "ISUFEmit");
    e.CRT = StrToCRT(ok, Texto(no, "CRT"));
    LerEndereco(Filho(no, "enderEmit"), *e.enderEmit);
}

void TNFeXmlReader::LerAvulsa(No no)
{
    if (!no) return;
    TAvulsa& a = *NFe->avulsa;
    a.CNPJ = Texto(no, "CNPJ");
    a.xOrgao = Texto(no, "xOrgao");
    a.matr = Texto(no, "matr");
    a.xAgente = Texto(no, "xAgente");
    a.fone = Texto(no, "fone");
    a.UF = Texto(no, "UF");
    a.nDAR = Texto(no, "nDAR");
    a.dEmi = Data(no, "dEmi");
    a.vDAR = Valor(no, "vDAR");
    a.repEmi = Texto(no, "repEmi");
    a.dPag = Data(no, "dPag");
}

void TNFeXmlReader::LerDest(No no)
{
    TDest& d = *NFe->dest;
    if (!no) {
        d.indIEDest = TindIEDest::inNaoContribuinte;
        return;
    }
    d.CNPJCPF = LerCNPJouCPF(no);
    if (Versao(3.00)) d.idEstrangeiro = Texto(no, "idEstrangeiro");
    d.xNome = DecodeHTMLEntities(Texto(no, "xNome"));
    if (Versao(3.00)) d.indIEDest = StrToIndIEDest(Texto(no, "indIEDest"));
    d.IE = Texto(no, "IE");
    d.ISUF = Texto(no, "ISUF");
    if (Versao(3.00)) d.IM = Texto(no, "IM");
    d.email = Texto(no, "email");
    LerEndereco(Filho(no, "enderDest"), *d.enderDest);
}

void TNFeXmlReader::LerLocal(No no, TRetirada& r)
{
    if (!no) return;
    r.CNPJCPF = LerCNPJouCPF(no);
    r.xNome = DecodeHTMLEntities(Texto(no, "xNome"));
    r.xLgr = Texto(no, "xLgr");
    r.nro = Texto(no, "nro");
    r.xCpl = Texto(no, "xCpl");
    r.xBairro = Texto(no, "xBairro");
    r.cMun = Inteiro(no, "cMun");
    r.xMun = Texto(no, "xMun");
    r.UF = Texto(no, "UF");
    r.CEP = Inteiro(no, "CEP");
    r.cPais = Inteiro(no, "cPais");
    r.xPais = Texto(no, "xPais");
    r.fone = Texto(no, "fone");
    r.email = Texto(no, "email");
    r.IE = Texto(no, "IE");
}

// The groups after infNFe ------------------------------------------------------------------------

void TNFeXmlReader::LerInfNFeSupl(No no)
{
    if (!no) return;
    QString qr = Texto(no, "qrCode");
    const qsizetype inicio = qr.indexOf(QLatin1String("<![CDATA["));
    if (inicio >= 0) qr.remove(inicio, 9);
    const qsizetype fim = qr.indexOf(QLatin1String("]]>"));
    if (fim >= 0) qr.remove(fim, 3);
    NFe->infNFeSupl->qrCode = qr;
    NFe->infNFeSupl->urlChave = Texto(no, "urlChave");
}

void TNFeXmlReader::LerInfPAA(No no)
{
    if (!no) return;
    TinfPAA& p = *NFe->infPAA;
    p.CNPJPAA = Texto(no, "CNPJPAA");
    if (No sig = Filho(no, "PAASignature")) {
        p.SignatureValue = Texto(sig, "SignatureValue");
        if (No rsa = Filho(sig, "RSAKeyValue")) {
            p.Modulus = Texto(rsa, "Modulus");
            p.Exponent = Texto(rsa, "Exponent");
        }
    }
}

} // namespace doda
