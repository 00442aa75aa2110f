// The NF-e reader's entry, header and parties: the roots it accepts, how it fails, what absent
// elements leave, the codes it converts strictly or leniently, and hostile texts.
#include "NFeLeituraComum.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace doda;
using namespace nfeleitura;

namespace {

const QString kProtocolo = QStringLiteral(
    "<protNFe versao=\"4.00\"><infProt><tpAmb>1</tpAmb><verAplic>SP_NFE</verAplic>"
    "<chNFe>35261211222333000181550010000001231123456783</chNFe><dhRecbto>2026-12-17T10:31:05-03:00</dhRecbto>"
    "<nProt>135260000000001</nProt><digVal>abc=</digVal><cStat>100</cStat><xMotivo>Autorizado</xMotivo>"
    "</infProt></protNFe>");

QString Envolver(const QString& raiz, const QString& conteudo)
{
    return QStringLiteral("<%1 xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">%2</%1>").arg(raiz, conteudo);
}

// The document text without its namespace-declaring start tag (to nest it under a wrapper).
QString NFeInterna() { return Documento().Texto(); }

} // namespace

TEST(TNFeXmlReader, ABareDocumentFillsHeaderAndParties)
{
    Documento d;
    d.partes = QStringLiteral("<dest><CNPJ>00000000000191</CNPJ><xNome>A &amp;amp; B</xNome>"
                              "<enderDest><xLgr>RUA B</xLgr><cMun>3550308</cMun><UF>SP</UF></enderDest>"
                              "<indIEDest>1</indIEDest><IE>110042490114</IE></dest>"
                              "<entrega><CPF>11144477735</CPF><xNome>C &amp;lt; D</xNome><xLgr>RUA C</xLgr>"
                              "<cMun>3550308</cMun><UF>SP</UF></entrega>"
                              "<autXML><CPF>11144477735</CPF></autXML><autXML><CNPJ>00000000000191</CNPJ></autXML>");
    std::unique_ptr<TNFe> nfe = Ler(d.Texto());
    EXPECT_EQ(nfe->infNFe->Id, QStringLiteral("NFe35261211222333000181550010000001231123456783"));
    EXPECT_EQ(nfe->infNFe->versao, 4.0);
    const TIde& ide = *nfe->ide;
    EXPECT_EQ(ide.cNF, 12345678);
    EXPECT_EQ(ide.nNF, 123);
    EXPECT_EQ(ide.dEmi, QDateTime(QDate(2026, 12, 17), QTime(10, 30)));
    EXPECT_EQ(ide.tpAmb, TDODaTipoAmbiente::taHomologacao);
    EXPECT_EQ(ide.tpNF, TTipoNFe::tnSaida);
    EXPECT_EQ(ide.indPres, TdfePresencaComprador::pcPresencial);
    EXPECT_EQ(ide.indPag, TdfeIndicadorPagamento::ipNenhum);
    EXPECT_EQ(nfe->emit->CNPJCPF, QStringLiteral("11222333000181"));
    EXPECT_EQ(nfe->emit->enderEmit->CEP, 1001000);
    // The issuer's address without country reads Brazil; the delivery place gets no such default.
    EXPECT_EQ(nfe->emit->enderEmit->cPais, 1058);
    EXPECT_EQ(nfe->emit->enderEmit->xPais, QStringLiteral("BRASIL"));
    EXPECT_EQ(nfe->entrega->cPais, 0);
    EXPECT_EQ(nfe->entrega->xPais, QString());
    // Names escaped twice come out plain: the parser undoes one level, the entity decoding the other.
    EXPECT_EQ(nfe->dest->xNome, QStringLiteral("A & B"));
    EXPECT_EQ(nfe->entrega->xNome, QStringLiteral("C < D"));
    EXPECT_EQ(nfe->entrega->CNPJCPF, QStringLiteral("11144477735"));
    EXPECT_EQ(nfe->dest->indIEDest, TindIEDest::inContribuinte);
    ASSERT_EQ(nfe->autXML->Count(), 2);
    EXPECT_EQ((*nfe->autXML)[0]->CNPJCPF, QStringLiteral("11144477735"));
    EXPECT_EQ((*nfe->autXML)[1]->CNPJCPF, QStringLiteral("00000000000191"));
}

TEST(TNFeXmlReader, ProcessedDocumentsUnderEitherRootName)
{
    for (const QString& raiz : {QStringLiteral("nfeProc"), QStringLiteral("procNFe")}) {
        SCOPED_TRACE(raiz.toStdString());
        std::unique_ptr<TNFe> nfe = Ler(Envolver(raiz, NFeInterna() + kProtocolo));
        EXPECT_EQ(nfe->protNFe->nProt, QStringLiteral("135260000000001"));
        EXPECT_EQ(nfe->protNFe->cStat, 100);
        EXPECT_EQ(nfe->protNFe->tpAmb, TDODaTipoAmbiente::taProducao);
        EXPECT_EQ(nfe->protNFe->dhRecbto, QDateTime(QDate(2026, 12, 17), QTime(10, 31, 5)));
        EXPECT_EQ(nfe->ide->nNF, 123);
    }

    // A wrapper without the document: only the protocol, and success.
    TNFe nfe;
    nfe.ide->nNF = 7;
    TNFeXmlReader r(&nfe);
    r.Arquivo = Envolver(QStringLiteral("nfeProc"), kProtocolo);
    EXPECT_TRUE(r.LerXml());
    EXPECT_EQ(nfe.protNFe->chDFe, QStringLiteral("35261211222333000181550010000001231123456783"));
    EXPECT_EQ(nfe.ide->nNF, 7);
    EXPECT_TRUE(nfe.infNFe->Id.isEmpty());
}

TEST(TNFeXmlReader, EntryFailuresNameTheirCause)
{
    TNFeXmlReader semModelo(nullptr);
    semModelo.Arquivo = Documento().Texto();
    EXPECT_THROW(
        {
            try {
                semModelo.LerXml();
            } catch (const EDODaException& e) {
                EXPECT_EQ(e.message(), QStringLiteral("Destino não informado, informe a classe [TNFe] de destino."));
                throw;
            }
        },
        EDODaException);

    const QString semInf = QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><outro/></NFe>");
    QString semId = Documento().Texto();
    semId.replace(QStringLiteral(" Id=\"NFe35261211222333000181550010000001231123456783\""), QString());
    QString versaoRuim = Documento().Texto();
    versaoRuim.replace(QStringLiteral("versao=\"4.00\""), QStringLiteral("versao=\"quatro\""));
    const QString portal = QStringLiteral(" xmlns=\"http://www.portalfiscal.inf.br/nfe\"");
    QString semNamespace = Documento().Texto();
    semNamespace.replace(portal, QString());
    QString outroNamespace = Documento().Texto();
    outroNamespace.replace(portal, QStringLiteral(" xmlns=\"http://www.portalfiscal.inf.br/nfe/falsa\""));
    const QString foraDoPortal =
        QStringLiteral("Arquivo xml fora do namespace da NF-e (http://www.portalfiscal.inf.br/nfe).");
    const struct {
        const char* caso;
        QString xml;
        QString mensagem;
    } casos[] = {
        {"empty text", QString(), QStringLiteral("Arquivo xml da Nfe não carregado.")},
        {"no infNFe", semInf, QStringLiteral("Arquivo xml incorreto.")},
        {"no Id", semId, QStringLiteral("Não encontrei o atributo: Id")},
        {"version not a number", versaoRuim, QStringLiteral("\"quatro\" is not a valid floating point value")},
        {"no namespace", semNamespace, foraDoPortal},
        {"another namespace", outroNamespace, foraDoPortal},
        {"processed, the document in another namespace",
         QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">") +
             QString(outroNamespace).remove(QRegularExpression(QStringLiteral("^<\\?xml[^>]*>"))) +
             QStringLiteral("</nfeProc>"),
         foraDoPortal},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(FalhaAoLer(c.xml), c.mensagem);
    }

    // Without "versao" the read stops after storing the Id.
    QString semVersao = Documento().Texto();
    semVersao.replace(QStringLiteral(" versao=\"4.00\""), QString());
    TNFe nfe;
    EXPECT_EQ(FalhaAoLer(semVersao, &nfe), QStringLiteral("Não encontrei o atributo: versao"));
    EXPECT_EQ(nfe.infNFe->Id, QStringLiteral("NFe35261211222333000181550010000001231123456783"));
    EXPECT_EQ(nfe.ide->nNF, 0);
}

TEST(TNFeXmlReader, OlderLayoutsReadTheirOwnElements)
{
    // 3.10: date-times, and the fields that layout introduced.
    Documento d310;
    d310.versao = QStringLiteral("3.10");
    d310.ide.replace(QStringLiteral("<idDest>1</idDest>"), QStringLiteral("<idDest>2</idDest>"));
    d310.ide += QStringLiteral("<indPag>1</indPag>");
    std::unique_ptr<TNFe> a = Ler(d310.Texto());
    EXPECT_EQ(a->ide->dEmi, QDateTime(QDate(2026, 12, 17), QTime(10, 30)));
    EXPECT_EQ(a->ide->idDest, TdfeDestinoOperacao::doInterestadual);
    EXPECT_EQ(a->ide->indPag, TdfeIndicadorPagamento::ipPrazo);

    // 2.00: plain dates and the exit time; idDest, indFinal and indPres keep what the model held.
    Documento d200;
    d200.versao = QStringLiteral("2.00");
    d200.ide = QStringLiteral("<indPag>0</indPag><mod>55</mod><serie>1</serie><nNF>9</nNF><dEmi>2010-05-04</dEmi>"
                              "<dSaiEnt>2010-05-05</dSaiEnt><hSaiEnt>13:45:10</hSaiEnt><tpNF>1</tpNF>"
                              "<idDest>3</idDest><indFinal>1</indFinal><indPres>4</indPres>"
                              "<cMunFG>3550308</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>3</cDV><tpAmb>1</tpAmb>"
                              "<finNFe>1</finNFe><procEmi>0</procEmi><verProc>1</verProc>");
    d200.partes = QStringLiteral("<dest><CNPJ>00000000000191</CNPJ><xNome>X</xNome><IE>1</IE><IM>55</IM></dest>");
    TNFe b;
    b.ide->idDest = TdfeDestinoOperacao::doInterestadual;
    b.ide->indFinal = TdfeConsumidorFinal::cfConsumidorFinal;
    b.ide->indPres = TdfePresencaComprador::pcInternet;
    b.dest->indIEDest = TindIEDest::inIsento;
    TNFeXmlReader r(&b);
    r.Arquivo = d200.Texto();
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(b.ide->dEmi, QDateTime(QDate(2010, 5, 4), QTime(0, 0)));
    EXPECT_EQ(b.ide->dSaiEnt, QDateTime(QDate(2010, 5, 5), QTime(0, 0)));
    EXPECT_EQ(b.ide->hSaiEnt, QTime(13, 45, 10));
    EXPECT_EQ(b.ide->idDest, TdfeDestinoOperacao::doInterestadual);
    EXPECT_EQ(b.ide->indFinal, TdfeConsumidorFinal::cfConsumidorFinal);
    EXPECT_EQ(b.ide->indPres, TdfePresencaComprador::pcInternet);
    EXPECT_EQ(b.dest->indIEDest, TindIEDest::inIsento);
    EXPECT_TRUE(b.dest->IM.isEmpty());
}

TEST(TNFeXmlReader, AbsentAndUnknownCodesOfTheHeaderAndParties)
{
    struct Caso {
        const char* caso;
        std::function<void(Documento&)> mudar;
        std::function<void(const TNFe&)> conferir;
    };
    const Caso casos[] = {
        {"no cNF", [](Documento& d) { d.cNF.clear(); }, [](const TNFe& n) { EXPECT_EQ(n.ide->cNF, -2); }},
        {"cNF zero", [](Documento& d) { d.cNF = QStringLiteral("<cNF>00000000</cNF>"); },
         [](const TNFe& n) { EXPECT_EQ(n.ide->cNF, -2); }},
        {"no dest", [](Documento& d) { d.partes.clear(); },
         [](const TNFe& n) { EXPECT_EQ(n.dest->indIEDest, TindIEDest::inNaoContribuinte); }},
        {"CRT absent", [](Documento& d) { d.emit.replace(QStringLiteral("<CRT>3</CRT>"), QString()); },
         [](const TNFe& n) { EXPECT_EQ(n.emit->CRT, TdfeCRT::crtRegimeNormal); }},
        {"CRT 7", [](Documento& d) { d.emit.replace(QStringLiteral("<CRT>3</CRT>"), QStringLiteral("<CRT>7</CRT>")); },
         [](const TNFe& n) { EXPECT_EQ(n.emit->CRT, TdfeCRT::crtRegimeNormal); }},
        {"CRT 1", [](Documento& d) { d.emit.replace(QStringLiteral("<CRT>3</CRT>"), QStringLiteral("<CRT>1</CRT>")); },
         [](const TNFe& n) { EXPECT_EQ(n.emit->CRT, TdfeCRT::crtSimplesNacional); }},
        {"finNFe unknown", [](Documento& d) { d.ide.replace(QStringLiteral("<finNFe>1</finNFe>"), QStringLiteral("<finNFe>9</finNFe>")); },
         [](const TNFe& n) { EXPECT_EQ(n.ide->finNFe, TdfeFinalidadeNFe::fnNormal); }},
        {"every reference kind",
         [](Documento& d) {
             d.ide += QStringLiteral("<NFref><refNF><cUF>35</cUF><AAMM>2611</AAMM><CNPJ>11222333000181</CNPJ>"
                                     "<serie>2</serie><nNF>77</nNF></refNF></NFref>"
                                     "<NFref><refNFP><cUF>35</cUF><AAMM>2611</AAMM><CPF>11144477735</CPF><IE>ISENTO</IE>"
                                     "<mod>04</mod><serie>0</serie><nNF>12</nNF></refNFP></NFref>"
                                     "<NFref><refECF><mod>2D</mod><nECF>001</nECF><nCOO>000123</nCOO></refECF></NFref>"
                                     "<NFref><refCTe>3526</refCTe></NFref>");
         },
         [](const TNFe& n) {
             ASSERT_EQ(n.ide->NFref->Count(), 4);
             EXPECT_EQ((*n.ide->NFref)[0]->refNF->mod, 0);
             EXPECT_EQ((*n.ide->NFref)[0]->refNF->nNF, 77);
             EXPECT_EQ((*n.ide->NFref)[1]->refNFP->mod, QStringLiteral("4"));
             EXPECT_EQ((*n.ide->NFref)[1]->refNFP->CNPJCPF, QStringLiteral("11144477735"));
             EXPECT_EQ((*n.ide->NFref)[2]->refECF->mod, TdfeECFModRef::ECFModRef2D);
             EXPECT_EQ((*n.ide->NFref)[3]->refCTe, QStringLiteral("3526"));
         }},
        {"qrCode with its markers as text",
         [](Documento& d) {
             d.aposInfNFe = QStringLiteral("<infNFeSupl><qrCode>&lt;![CDATA[https://x/qr?chNFe=1]]&gt;</qrCode>"
                                           "<urlChave>https://x</urlChave></infNFeSupl>");
         },
         [](const TNFe& n) {
             EXPECT_EQ(n.infNFeSupl->qrCode, QStringLiteral("https://x/qr?chNFe=1"));
             EXPECT_EQ(n.infNFeSupl->urlChave, QStringLiteral("https://x"));
         }},
        {"qrCode in a CDATA section",
         [](Documento& d) { d.aposInfNFe = QStringLiteral("<infNFeSupl><qrCode><![CDATA[https://x/?a=1&b=2]]></qrCode></infNFeSupl>"); },
         [](const TNFe& n) { EXPECT_EQ(n.infNFeSupl->qrCode, QStringLiteral("https://x/?a=1&b=2")); }},
        {"fiscal authority's signature",
         [](Documento& d) {
             d.aposInfNFe = QStringLiteral("<infPAA><CNPJPAA>11222333000181</CNPJPAA><PAASignature><SignatureValue>c2ln"
                                           "</SignatureValue><RSAKeyValue><Modulus>bW9k</Modulus><Exponent>AQAB</Exponent>"
                                           "</RSAKeyValue></PAASignature></infPAA>");
         },
         [](const TNFe& n) {
             EXPECT_EQ(n.infPAA->CNPJPAA, QStringLiteral("11222333000181"));
             EXPECT_EQ(n.infPAA->SignatureValue, QStringLiteral("c2ln"));
             EXPECT_EQ(n.infPAA->Modulus, QStringLiteral("bW9k"));
             EXPECT_EQ(n.infPAA->Exponent, QStringLiteral("AQAB"));
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        Documento d;
        c.mudar(d);
        TNFe nfe;
        const QString falha = FalhaAoLer(d.Texto(), &nfe);
        ASSERT_EQ(falha, QString());
        c.conferir(nfe);
    }
}

// A code outside a strict table stops the read with the conversion's message, naming type and text.
TEST(TNFeXmlReader, StrictCodesOutsideTheirTableFail)
{
    const auto trocar = [](const char* de, const char* para) {
        return [de, para](Documento& d) {
            for (QString* parte : {&d.ide, &d.partes, &d.itens, &d.depois})
                parte->replace(QString::fromUtf8(de), QString::fromUtf8(para));
        };
    };
    const struct {
        std::function<void(Documento&)> mudar;
        const char* mensagem;
    } casos[] = {
        {trocar("<tpAmb>2</tpAmb>", "<tpAmb>3</tpAmb>"), "Valor string inválido para TDODaTipoAmbiente: 3"},
        {trocar("<tpNF>1</tpNF>", "<tpNF>S</tpNF>"), "Valor string inválido para TTipoNFe: S"},
        {trocar("<tpEmis>1</tpEmis>", "<tpEmis>0</tpEmis>"), "Valor string inválido para TDODaTipoEmissao: 0"},
        {trocar("<indIEDest>9</indIEDest>", "<indIEDest>3</indIEDest>"), "Valor string inválido para TindIEDest: 3"},
        // A 4.00 recipient must say its kind: the empty code is not in the table.
        {trocar("<indIEDest>9</indIEDest>", ""), "Valor string inválido para TindIEDest: "},
        {trocar("<procEmi>0</procEmi>", "<procEmi>0</procEmi><tpNFDebito>09</tpNFDebito>"), "Valor string inválido para TtpNFDebito: 09"},
        {trocar("<CST>00</CST>", "<CST>7A</CST>"), "Valor string inválido para TCSTIcms: 7A"},
        {trocar("<orig>0</orig>", "<orig>A</orig>"), "Valor string inválido para TOrigemMercadoria: A"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        Documento d;
        c.mudar(d);
        EXPECT_EQ(FalhaAoLer(d.Texto()), QString::fromUtf8(c.mensagem));
    }
}

// Texts from outside that must never become a document: each fails with a message and no crash.
TEST(TNFeXmlReader, HostileTextsFailClearly)
{
    const QString doc = Documento().Texto();
    QString profundo;
    for (int i = 0; i < 5000; ++i) profundo += QStringLiteral("<a>");
    for (int i = 0; i < 5000; ++i) profundo += QStringLiteral("</a>");
    Documento muitosItens;
    muitosItens.itens.clear();
    for (int i = 0; i <= TNFeXmlReader::MaximoItens; ++i) muitosItens.itens += QStringLiteral("<det/>");
    Documento milItens;
    milItens.itens.clear();
    for (int i = 0; i < 5000; ++i) milItens.itens += QStringLiteral("<det nItem=\"1\"><prod><cProd>1</cProd></prod></det>");
    const struct {
        const char* caso;
        QString xml;
        const char* trecho; // part of the expected message
    } casos[] = {
        {"DOCTYPE", QStringLiteral("<!DOCTYPE NFe [<!ELEMENT NFe ANY>]>") + doc, "DTD"},
        {"entity expansion",
         QStringLiteral("<!DOCTYPE NFe [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>") +
             doc.left(doc.indexOf(QStringLiteral("</natOp>"))) + QStringLiteral("&b;") + doc.mid(doc.indexOf(QStringLiteral("</natOp>"))),
         "DTD"},
        {"external entity", QStringLiteral("<!DOCTYPE NFe SYSTEM \"file:///etc/passwd\">") + doc, "DTD"},
        {"nesting too deep", profundo, ""},
        {"plain garbage", QStringLiteral("\x01\x02 isto não é xml <<<"), ""},
        {"truncated document", doc.left(doc.size() / 2), ""},
        {"too large", QString(TNFeXmlReader::TamanhoMaximo + 1, u' '), "tamanho máximo"},
        {"more items than the layout allows", muitosItens.Texto(), "máximo permitido: 990"},
        {"thousands of items, counted while reading", milItens.Texto(), "máximo permitido: 990"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TNFe nfe;
        const QString falha = FalhaAoLer(c.xml, &nfe);
        EXPECT_FALSE(falha.isEmpty());
        EXPECT_TRUE(falha.contains(QString::fromUtf8(c.trecho), Qt::CaseInsensitive)) << falha.toStdString();
        EXPECT_EQ(nfe.det->Count(), 0);
    }
}
