// Whole documents of the NF-e writer against expected files written by hand (tests/fixtures/
// nfe-writer), compared in canonical form; each is then signed, checked against the published
// schema and verified by xmlsec1.
#include "NFeEscritaComum.h"

#include "support/golden.h"
#include "support/required.h"

#include <gtest/gtest.h>

using namespace doda;
using namespace nfeescrita;

namespace {

// The canonical form of the text (blank text between elements dropped), one element boundary a
// line so that a difference names a readable line.
QByteArray Canonico(const QByteArray& xml, QString& erro)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("doc.xml"));
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(xml);
    f.close();
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noblanks"), QStringLiteral("--c14n"), arquivo});
    if (!p.waitForFinished(10000)) return {};
    erro = QString::fromUtf8(p.readAllStandardError());
    QByteArray saida = p.readAllStandardOutput();
    saida.replace("><", ">\n<");
    return saida;
}

QByteArray Ler(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void NFe55VariosGrupos(TNFe& nfe)
{
    PreencherNFe(nfe, 55, 4.00, 2);
    TIde& ide = *nfe.ide;
    ide.tpAmb = TDODaTipoAmbiente::taProducao;
    ide.dSaiEnt = QDateTime(QDate(2026, 12, 17), QTime(14, 0, 0));
    ide.NFref->New()->refNFe = QStringLiteral("35261111222333000181550010000000991123456780");
    nfe.emit->xFant = QStringLiteral("TESTE");
    nfe.dest->indIEDest = TindIEDest::inContribuinte;
    nfe.dest->IE = QStringLiteral("110.042.490.114");
    nfe.dest->email = QStringLiteral("compras@cliente.com.br");
    TEntrega& e = *nfe.entrega;
    e.CNPJCPF = QStringLiteral("00000000000191");
    e.xNome = QStringLiteral("CLIENTE TESTE SA");
    e.xLgr = QStringLiteral("AV PAULISTA");
    e.nro = QStringLiteral("1000");
    e.xBairro = QStringLiteral("BELA VISTA");
    e.cMun = 3550308;
    e.xMun = QStringLiteral("SAO PAULO");
    e.UF = QStringLiteral("SP");
    e.CEP = 1310100;
    nfe.autXML->New()->CNPJCPF = QStringLiteral("111.444.777-35");

    TDetCollectionItem& i1 = *(*nfe.det)[0];
    i1.infAdProd = QStringLiteral("LOTE 42");
    TIPI& ipi = *i1.imposto->IPI;
    ipi.CST = TdfeCstIpi::ipi50;
    ipi.vBC = Currency(21);
    ipi.pIPI = Currency(5);
    ipi.vIPI = Currency(1.05);
    TICMS& icms = *(*nfe.det)[1]->imposto->ICMS;
    icms.CST = TCSTIcms::cst20;
    icms.pRedBC = Currency(10);
    icms.vBC = Currency(18.9);
    icms.vICMS = Currency(3.4);

    TICMSTot& t = *nfe.total->ICMSTot;
    t.vBC = Currency(39.9);
    t.vICMS = Currency(7.18);
    t.vIPI = Currency(1.05);
    t.vNF = Currency(43.05);

    TTransp& tr = *nfe.transp;
    tr.modFrete = TdfeModalidadeFrete::mfContaEmitente;
    tr.transporta->CNPJCPF = QStringLiteral("00000000000191");
    tr.transporta->xNome = QStringLiteral("TRANSPORTADORA TESTE");
    tr.transporta->IE = QStringLiteral("isento");
    tr.transporta->xEnder = QStringLiteral("RUA A 1");
    tr.transporta->xMun = QStringLiteral("SAO PAULO");
    tr.transporta->UF = QStringLiteral("SP");
    tr.veicTransp->placa = QStringLiteral("ABC1D23");
    tr.veicTransp->UF = QStringLiteral("SP");
    TVolCollectionItem& vol = *tr.vol->New();
    vol.qVol = 2;
    vol.esp = QStringLiteral("CAIXA");
    vol.pesoL = Currency(10.5);
    vol.pesoB = Currency(11);
    vol.lacres->New()->nLacre = QStringLiteral("L001");

    nfe.cobr->fat->nFat = QStringLiteral("123");
    nfe.cobr->fat->vOrig = Currency(43.05);
    nfe.cobr->fat->vLiq = Currency(43.05);
    TDupCollectionItem& dup = *nfe.cobr->dup->New();
    dup.nDup = QStringLiteral("001");
    dup.dVenc = QDate(2027, 1, 17);
    dup.vDup = Currency(43.05);

    TpagCollectionItem& pag = *(*nfe.pag)[0];
    pag.indPag = TdfeIndicadorPagamento::ipPrazo;
    pag.tPag = TdfeFormaPagamento::fpBoletoBancario;
    pag.vPag = Currency(43.05);

    nfe.infAdic->infCpl = QStringLiteral("PEDIDO 555");
    TobsContCollectionItem& obs = *nfe.infAdic->obsCont->New();
    obs.xCampo = QStringLiteral("VENDEDOR");
    obs.xTexto = QStringLiteral("JOAO");
    nfe.compra->xPed = QStringLiteral("555");
    TinfRespTec& r = *nfe.infRespTec;
    r.CNPJ = QStringLiteral("11222333000181");
    r.xContato = QStringLiteral("SUPORTE");
    r.email = QStringLiteral("suporte@ordavo.com.br");
    r.fone = QStringLiteral("1133334444");
}

void NFCe400Simples(TNFe& nfe)
{
    PreencherNFe(nfe, 65, 4.00);
    nfe.emit->CRT = TdfeCRT::crtSimplesNacional;
    TDetCollectionItem& item = *(*nfe.det)[0];
    item.imposto->vTotTrib = Currency(2.5);
    item.imposto->ICMS->CSOSN = TCSOSNIcms::csosn102;
    item.imposto->PIS->CST = TCSTPis::pis07;
    item.imposto->COFINS->CST = TCSTCofins::cof07;
    for (TCOFINS* c : {item.imposto->COFINS.get()}) c->vBC = c->pCOFINS = c->vCOFINS = Currency();
    item.imposto->PIS->vBC = item.imposto->PIS->pPIS = item.imposto->PIS->vPIS = Currency();
    TICMSTot& t = *nfe.total->ICMSTot;
    t.vBC = t.vICMS = t.vPIS = t.vCOFINS = Currency();
    t.vTotTrib = Currency(2.5);
    (*nfe.pag)[0]->vPag = Currency(50);
    nfe.pag->vTroco = Currency(29);
    nfe.infAdic->infCpl = QStringLiteral("OBRIGADO PELA PREFERENCIA\nVOLTE SEMPRE");
    nfe.infNFeSupl->qrCode = QStringLiteral(
        "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=35261211222333000181650010000001231123456783|2|2|1|"
        "3F2D1C0B4A5E6F708192A3B4C5D6E7F801234567");
    nfe.infNFeSupl->urlChave = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/consulta");
}

void NFCe310(TNFe& nfe)
{
    PreencherNFe(nfe, 65, 3.10);
    nfe.ide->tpAmb = TDODaTipoAmbiente::taProducao;
    nfe.ide->indPag = TdfeIndicadorPagamento::ipVista;
    (*nfe.pag)[0]->vPag = Currency(11);
    TpagCollectionItem& cartao = *nfe.pag->New();
    cartao.tPag = TdfeFormaPagamento::fpCartaoDebito;
    cartao.vPag = Currency(10);
    cartao.tpIntegra = TtpIntegra::tiPagNaoIntegrado;
    cartao.tBand = static_cast<TdfeBandeiraCartao>(0);
    nfe.infNFeSupl->qrCode = QStringLiteral(
        "https://www.homologacao.nfce.fazenda.sp.gov.br/NFCeConsultaPublica/Paginas/ConsultaQRCode.aspx?chNFe="
        "35261211222333000181650010000001231123456783&nVersao=100&tpAmb=1&dhEmi="
        "323032362d31322d31375431303a33303a30302d30333a3030&vNF=21.00&vICMS=3.78&digVal=6e6f0123456789abcdef0123456789abcdef0123456789abcdef0123&cIdToken=000001&"
        "cHashQRCode=0123456789ABCDEF0123456789ABCDEF01234567");
}

struct CasoGolden {
    const char* arquivo;
    void (*preencher)(TNFe&);
    QString (*schema)();
};

const CasoGolden kCasos[] = {
    {"nfe-400-varios-grupos.xml", NFe55VariosGrupos, Schema400},
    {"nfce-400-simples-homologacao.xml", NFCe400Simples, Schema400},
    {"nfce-310.xml", NFCe310, Schema310},
};

} // namespace

TEST(TNFeXmlWriterGolden, DocumentsMatchTheHandWrittenFiles)
{
    ORDAVO_REQUIRE(!QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty(), "xmllint not installed");
    for (const CasoGolden& c : kCasos) {
        SCOPED_TRACE(c.arquivo);
        TNFe nfe;
        c.preencher(nfe);
        QStringList alertas;
        const QString xml = Escrever(nfe, &alertas);
        EXPECT_TRUE(alertas.isEmpty()) << alertas.join(u'\n').toStdString();
        QString erro;
        const QByteArray esperado =
            Canonico(Ler(testsupport::FixtureRoot(QStringLiteral("nfe-writer")) + u'/' + QString::fromUtf8(c.arquivo)), erro);
        ASSERT_FALSE(esperado.isEmpty()) << erro.toStdString();
        const QByteArray obtido = Canonico(xml.toUtf8(), erro);
        EXPECT_EQ(testsupport::FirstDifference(esperado, obtido), QString()) << xml.toStdString();
    }
}

TEST(TNFeXmlWriterGolden, SignedDocumentsPassTheSchemaAndXmlsec)
{
    ORDAVO_REQUIRE(XmlsecInstalado(), "xmlsec1 not installed");
    ASSERT_FALSE(Schema400().isEmpty()) << "the schemas of install/Schemas are missing";
    for (const CasoGolden& c : kCasos) {
        SCOPED_TRACE(c.arquivo);
        TNFe nfe;
        c.preencher(nfe);
        const QString assinado = Assinar(Escrever(nfe));
        QString erros;
        EXPECT_TRUE(TCacheSchemas::Validar(assinado, c.schema(), erros)) << erros.toStdString();
        if (c.schema == Schema400) {
            EXPECT_TRUE(TCacheSchemas::Validar(assinado, Schema400Classico(), erros)) << erros.toStdString();
        }
        QString saida;
        EXPECT_TRUE(XmlsecAceita(assinado, saida)) << saida.toStdString();
    }
}
