// The CT-e component without a peer: settings, the limits of its operations, the authoriser and
// schema look-ups, the QR-code text and the contingency key, the document list, and the
// situation, voiding and event documents.
#include "CTeComponenteComum.h"

#include "doda/dfe/cte/DODaCTeDACTEClass.h"
#include "doda/dfe/cte/DODaCTeInut.h"
#include "doda/dfe/cte/DODaCTeRetornos.h"
#include "doda/common/DODaMail.h"
#include "platform/base/IniFile.h"

#include <QBuffer>
#include <QCryptographicHash>

using namespace cteteste;

namespace {

struct ComponenteCTe : ::testing::Test {
    QTemporaryDir dir;
    TDODaCTe c;
    void SetUp() override { ConfigurarCTe(c, dir, QStringLiteral("https://127.0.0.1:1")); }
};

class DACTEFalso : public TDODaCTeDACTEClass {
public:
    QStringList impressos;
    void ImprimirDACTE(TCTe* cte) override { impressos << QString::number(cte->ide->nCT); }
};

} // namespace

TEST_F(ComponenteCTe, NewSettingsAndTheModelCode)
{
    TDODaCTe novo;
    TGeralConfCTe& g = novo.Configuracoes().Geral();
    EXPECT_EQ(g.ModeloDF(), TModeloCTe::moCTe);
    EXPECT_EQ(g.ModeloDFCodigo(), 57);
    EXPECT_EQ(g.VersaoDF, TVersaoCTe::ve400);
    EXPECT_EQ(novo.NomeModeloDFe(), u"CTe");
    g.SetModeloDF(TModeloCTe::moCTeOS);
    EXPECT_EQ(g.ModeloDFCodigo(), 67);
    EXPECT_EQ(novo.NomeModeloDFe(), u"CTeOS");
    g.SetModeloDF(TModeloCTe::moCTeSimp);
    EXPECT_EQ(g.ModeloDFCodigo(), 57);
    EXPECT_EQ(novo.Configuracoes().WebServices().RecursoServicos, u"DODaCTeServicos");
}

TEST_F(ComponenteCTe, SettingsFoldersAndIni)
{
    TArquivosConfCTe& a = c.Configuracoes().Arquivos();
    a.AdicionarLiteral = true;
    a.PathCTe = dir.filePath(QStringLiteral("XML/CTe"));
    EXPECT_EQ(QDir::cleanPath(a.PastaCTe(QString(), QString(), QDateTime(), 57)), QDir::cleanPath(a.PathCTe));
    EXPECT_TRUE(a.PastaCTe(QString(), QString(), QDateTime(), 67).endsWith(QStringLiteral("CTe/CTeOS")));
    EXPECT_TRUE(QDir::cleanPath(a.PastaCTe(QString(), QString(), QDateTime(), 99)).endsWith(QStringLiteral("XML/CTe")));

    // An INI without the CT-e section changes nothing; a written one reads back.
    platform::TMemIniFile vazio(QString{});
    c.Configuracoes().Geral().SetModeloDF(TModeloCTe::moGTVe);
    c.Configuracoes().Geral().CarregarDeIni(vazio);
    EXPECT_EQ(c.Configuracoes().Geral().ModeloDFCodigo(), 64);
    platform::TMemIniFile ini(QString{});
    a.SalvarEvento = true;
    c.Configuracoes().Geral().VersaoDF = TVersaoCTe::ve300;
    c.Configuracoes().Geral().SalvarEmIni(ini);
    a.SalvarEmIni(ini);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("CTe"), QStringLiteral("ModeloDF"), -1), 1);
    TDODaCTe outro;
    outro.Configuracoes().Geral().CarregarDeIni(ini);
    outro.Configuracoes().Arquivos().CarregarDeIni(ini);
    EXPECT_EQ(outro.Configuracoes().Geral().ModeloDFCodigo(), 64);
    EXPECT_EQ(outro.Configuracoes().Geral().VersaoDF, TVersaoCTe::ve300);
    EXPECT_TRUE(outro.Configuracoes().Arquivos().SalvarEvento);
}

TEST_F(ComponenteCTe, LimitsOfSendingAndEvents)
{
    CTE_ESPERA_ERRO(EDODaDFeException, c.Enviar(QStringLiteral("1"), false, true), "ERRO: Nenhum CT-e adicionado ao Lote");
    NovoRodo(c, 1);
    NovoRodo(c, 2);
    CTE_ESPERA_ERRO(EDODaDFeException, c.Enviar(QStringLiteral("1"), false, true),
                    "ERRO: Conjunto de CT-e transmitidos (máximo de 1 CT-e) excedido. Quantidade atual: 2");
    for (int i = 3; i <= 51; ++i) c.Conhecimentos->Add();
    CTE_ESPERA_ERRO(EDODaDFeException, c.Enviar(QStringLiteral("1"), false, false),
                    "ERRO: Conjunto de CT-e transmitidos (máximo de 50 CT-e) excedido. Quantidade atual: 51");
    // 50 pass the count (and go on to signing the incomplete documents).
    c.Conhecimentos->Delete(50);
    QString m;
    try {
        c.Enviar(QStringLiteral("1"), false, false);
    } catch (const std::exception& e) {
        m = QString::fromUtf8(e.what());
    }
    EXPECT_FALSE(m.contains(QStringLiteral("máximo"))) << m.toStdString();

    CTE_ESPERA_ERRO(EDODaDFeException, c.EnviarEvento(1), "ERRO: Nenhum Evento adicionado ao Lote");
    for (int i = 0; i < 21; ++i) c.EventoCTe->Evento->New();
    CTE_ESPERA_ERRO(EDODaDFeException, c.EnviarEvento(1),
                    "ERRO: Conjunto de Eventos transmitidos (máximo de 20) excedido. Quantidade atual: 21");
    c.Conhecimentos->Clear();
    CTE_ESPERA_ERRO(EDODaDFeException, c.Consultar(), "ERRO: Nenhum CT-e ou Chave Informada!");
}

TEST_F(ComponenteCTe, AnEventForAKeyNotLoadedIsRefused)
{
    NovoRodo(c)->GerarXML();
    TInfEvento& ev = *c.EventoCTe->Evento->New()->InfEvento;
    ev.chCTe = ChaveTeste(57, 999);
    CTE_ESPERA_ERRO(EDODaDFeException, c.EnviarEvento(1), "Não existe CTe com a chave [");
}

TEST_F(ComponenteCTe, AuthoriserByEmissionForm)
{
    struct Caso {
        TDODaTipoEmissao forma;
        const char* uf;
        const char* esperado;
    };
    const Caso casos[] = {
        {TDODaTipoEmissao::teNormal, "SP", "SP"},       {TDODaTipoEmissao::teSVCRS, "SP", "SVC-RS"},
        {TDODaTipoEmissao::teSVCSP, "RS", "SVC-SP"},    {TDODaTipoEmissao::teSVCAN, "SP", "SVC-AN"},
        {TDODaTipoEmissao::teDPEC, "SP", "SVC-RS"},     {TDODaTipoEmissao::teDPEC, "MG", "SVC-SP"},
        {TDODaTipoEmissao::teDPEC, "MT", "SVC-RS"},     {TDODaTipoEmissao::teDPEC, "RS", "SVC-SP"},
    };
    for (const Caso& k : casos) {
        c.Configuracoes().Geral().FormaEmissao = k.forma;
        c.Configuracoes().WebServices().SetUF(QString::fromLatin1(k.uf));
        EXPECT_EQ(c.UFDeAutorizacao(), QString::fromLatin1(k.esperado)) << k.uf;
    }
}

TEST_F(ComponenteCTe, SchemaFilesOfServicesModalsAndEvents)
{
    const QString pasta = PathWithDelim(c.Configuracoes().Arquivos().PathSchemas());
    const QString rodo = QStringLiteral("<CTe><infCte><infModal versaoModal=\"4.00\"><rodo><RNTRC>1</RNTRC></rodo></infModal>");
    EXPECT_EQ(c.ArquivoSchemaDoModal(rodo, 4.0), pasta + QStringLiteral("cteModalRodoviario_v4.00.xsd"));
    EXPECT_EQ(c.ArquivoSchemaDoModal(rodo, 0), QString());
    EXPECT_EQ(c.ArquivoSchemaDoModal(QStringLiteral("<CTe/>"), 4.0), pasta + QStringLiteral("Erro_v4.00.xsd"));
    EXPECT_EQ(TDODaCTe::SchemaDoModal(QStringLiteral("<infModal><rodoOS><TAF>1</TAF></rodoOS></infModal>")),
              TSchemaCTe::schcteModalRodoviarioOS);
    EXPECT_EQ(c.ArquivoSchemaDoEvento(TSchemaCTe::schevCCeCTe, 4.0), pasta + QStringLiteral("evCCeCTe_v4.00.xsd"));
    EXPECT_TRUE(QFile::exists(c.ArquivoSchemaDoServico(TLayOutCTe::LayCTeEvento, 4.0)));
    EXPECT_EQ(c.NomeSchemaDoServico(QStringLiteral("NaoExiste")), QString());
}

TEST_F(ComponenteCTe, QRCodeTextAndItsSignature)
{
    Conhecimento* doc = NovoRodo(c);
    doc->GerarXML();
    const QString chave = doc->Chave();
    QString texto = c.TextoQRCode(*doc->CTe);
    EXPECT_EQ(texto, QStringLiteral("https://127.0.0.1:1/qrcode?chCTe=") + chave + QStringLiteral("&tpAmb=2"));

    // A base that already asks something gets the parameters appended directly.
    TDODaCTe outro;
    QTemporaryDir d2;
    ConfigurarCTe(outro, d2, QStringLiteral("https://127.0.0.1:1/q?x=1"));
    EXPECT_TRUE(outro.TextoQRCode(*doc->CTe).startsWith(QStringLiteral("https://127.0.0.1:1/q?x=1/qrcodechCTe=")));

    // EPEC and FS-DA sign the key with the certificate; OpenSSL verifies the signature.
    for (TDODaTipoEmissao forma : {TDODaTipoEmissao::teDPEC, TDODaTipoEmissao::teFSDA}) {
        doc->CTe->ide->tpEmis = forma;
        texto = c.TextoQRCode(*doc->CTe);
        const qsizetype p = texto.indexOf(QStringLiteral("&sign="));
        ASSERT_GT(p, 0) << texto.toStdString();
        EXPECT_EQ(texto.left(p), QStringLiteral("https://127.0.0.1:1/qrcode?chCTe=") + chave + QStringLiteral("&tpAmb=2"));
        const QByteArray assinatura = QByteArray::fromBase64(texto.mid(p + 6).toLatin1());
        QFile fc(dir.filePath(QStringLiteral("cert.pem")));
        ASSERT_TRUE(fc.open(QIODevice::WriteOnly));
        fc.write(PkiCTe::Instancia().a1.certPem);
        fc.close();
        const QString certificado = fc.fileName();
        const QString dados = GravarTexto(dir, QStringLiteral("chave.txt"), chave);
        QFile fa(dir.filePath(QStringLiteral("assinatura.bin")));
        ASSERT_TRUE(fa.open(QIODevice::WriteOnly));
        fa.write(assinatura);
        fa.close();
        QProcess pk;
        pk.start(QStringLiteral("openssl"), {QStringLiteral("x509"), QStringLiteral("-in"), certificado, QStringLiteral("-pubkey"),
                                            QStringLiteral("-noout"), QStringLiteral("-out"), dir.filePath(QStringLiteral("pub.pem"))});
        ASSERT_TRUE(pk.waitForFinished(10000));
        QProcess v;
        v.start(QStringLiteral("openssl"), {QStringLiteral("dgst"), QStringLiteral("-sha1"), QStringLiteral("-verify"),
                                           dir.filePath(QStringLiteral("pub.pem")), QStringLiteral("-signature"), fa.fileName(), dados});
        ASSERT_TRUE(v.waitForFinished(10000));
        EXPECT_EQ(v.exitCode(), 0) << v.readAllStandardOutput().toStdString() << v.readAllStandardError().toStdString();
    }
}

TEST_F(ComponenteCTe, ContingencyKey)
{
    TCTe cte;
    PreencherRodo400(cte);
    cte.ide->tpEmis = TDODaTipoEmissao::teDPEC;
    // Sender 00000000000191 of São Paulo, 150,00, own ICMS, no other-state ICMS, the 17th.
    QString chave = c.ChaveContingencia(cte);
    ASSERT_EQ(chave.size(), 36);
    EXPECT_EQ(chave.left(35), QStringLiteral("35") + u'2' + QStringLiteral("00000000000191") + QStringLiteral("00000000015000") +
                                  QStringLiteral("12") + QStringLiteral("17"));
    int digito = -1;
    ASSERT_TRUE(TDODaCTe::DigitoChaveContingencia(chave.left(35), digito));
    EXPECT_EQ(chave.right(1), QString::number(digito));
    EXPECT_FALSE(TDODaCTe::DigitoChaveContingencia(QStringLiteral("123"), digito));

    // A CT-e OS whose taker is abroad: "99" and 14 zeros.
    cte.ide->mod = 67;
    cte.ide->tpEmis = TDODaTipoEmissao::teFSDA;
    cte.toma->CNPJCPF = QStringLiteral("12345678000195");
    cte.toma->enderToma->UF = QStringLiteral("EX");
    chave = c.ChaveContingencia(cte);
    EXPECT_TRUE(chave.startsWith(QStringLiteral("99") + u'5' + QString(14, u'0'))) << chave.toStdString();

    // A taker code that chooses no party leaves out the state and the party.
    cte.ide->mod = 57;
    cte.ide->toma03->toma = TdcteTomador::tmOutros;
    EXPECT_EQ(c.ChaveContingencia(cte), u'5' + QStringLiteral("00000000015000") + QStringLiteral("12") + QStringLiteral("17"))
        << "no check digit over a partial key";
}

TEST_F(ComponenteCTe, DocumentListLoadsSplitsAndKeepsProtocols)
{
    // Two processed CT-e one after the other, each with its own protocol.
    Conhecimento* a = NovoRodo(c, 1);
    Conhecimento* b = NovoRodo(c, 2);
    QString texto;
    int n = 0;
    for (Conhecimento* doc : {a, b}) {
        doc->Assinar();
        const QString prot = QStringLiteral("<protCTe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP</verAplic><chCTe>") +
                             doc->Chave() + QStringLiteral("</chCTe><dhRecbto>2026-12-17T10:31:00-03:00</dhRecbto><nProt>13526000000000") +
                             QString::number(++n) + QStringLiteral("</nProt><digVal>x</digVal><cStat>100</cStat>"
                                                                  "<xMotivo>Autorizado o uso do CT-e</xMotivo></infProt></protCTe>");
        TProcCTe proc;
        proc.XMLCTe = doc->XMLAssinado();
        proc.XMLProtocolo = prot;
        proc.Versao = QStringLiteral("4.00");
        ASSERT_TRUE(proc.GerarXML());
        texto += proc.Gerador->ArquivoFormatoXML + (n == 1 ? QStringLiteral("\n  ") : QString());
    }
    c.Conhecimentos->Clear();
    ASSERT_TRUE(c.Conhecimentos->CarregarDeTexto(QStringLiteral("lixo") + texto));
    ASSERT_EQ(c.Conhecimentos->Count(), 2);
    EXPECT_EQ(c.Conhecimentos->GetItem(0)->CTe->procCTe->nProt, u"135260000000001");
    EXPECT_EQ(c.Conhecimentos->GetItem(1)->CTe->procCTe->nProt, u"135260000000002");
    EXPECT_TRUE(c.Conhecimentos->GetItem(1)->Autorizado());

    // From a file: the items know where they came from.
    const QString arquivo = GravarTexto(dir, QStringLiteral("dois.xml"), texto);
    c.Conhecimentos->Clear();
    ASSERT_TRUE(c.Conhecimentos->CarregarDeArquivo(arquivo));
    EXPECT_EQ(c.Conhecimentos->GetItem(1)->NomeArq, arquivo);

    // A text holding a CT-e OS and then a CT-e loads only the CT-e OS.
    TCTe os;
    PreencherBase(os, 67);
    const QString textoOS = Escrever(os);
    c.Conhecimentos->Clear();
    TCTe rodo;
    PreencherRodo400(rodo);
    ASSERT_TRUE(c.Conhecimentos->CarregarDeTexto(textoOS + Escrever(rodo)));
    EXPECT_EQ(c.Conhecimentos->Count(), 1);
    EXPECT_EQ(c.Conhecimentos->GetItem(0)->CTe->ide->mod, 67);

    // A document whose reading raises is not left in the list.
    c.Conhecimentos->Clear();
    EXPECT_ANY_THROW(c.Conhecimentos->CarregarDeTexto(QStringLiteral("<CTe><infCte><ide></CTe>")));
    EXPECT_EQ(c.Conhecimentos->Count(), 0);
}

TEST_F(ComponenteCTe, SigningTwiceGivesTheSameTextAndTheDocumentValidates)
{
    Conhecimento* doc = NovoRodo(c);
    doc->Assinar();
    const QString primeiro = doc->XMLAssinado();
    EXPECT_TRUE(doc->XMLOriginal().contains(QStringLiteral("<qrCodCTe>")));
    EXPECT_TRUE(doc->XMLOriginal().contains(QStringLiteral("<Signature")));
    doc->Assinar();
    EXPECT_EQ(doc->XMLAssinado(), primeiro);
    EXPECT_NO_THROW(doc->Validar()) << doc->ErroValidacaoCompleto.toStdString();
    QString saida;
    if (Instalado("xmlsec1")) { EXPECT_TRUE(XmlsecAceita(primeiro, saida)) << saida.toStdString(); }

    // A broken modal is named as such, with the document number.
    doc->SetXMLOriginal(primeiro);
    doc->SetXMLOriginal(QString(primeiro).replace(QStringLiteral("<RNTRC>12345678</RNTRC>"), QStringLiteral("<RNTRC>x</RNTRC>")));
    CTE_ESPERA_ERRO(EDODaCTeException, doc->Validar(), "Falha na validação do Modal do Conhecimento: 123");
}

TEST_F(ComponenteCTe, NamesFoldersAndPrinting)
{
    Conhecimento* doc = NovoRodo(c);
    CTE_ESPERA_ERRO(EDODaCTeException, doc->NomeArquivoPadrao(), "ID Inválido. Impossível Salvar XML");
    doc->GerarXML();
    EXPECT_EQ(doc->NomeArquivoPadrao(), doc->Chave() + QStringLiteral("-cte.xml"));
    EXPECT_EQ(doc->CaminhoCompleto(QStringLiteral("/tmp/x/a.xml"), QStringLiteral("/outra")), u"/tmp/x/a.xml");
    EXPECT_EQ(doc->CaminhoCompleto(QString(), QStringLiteral("/p")), QStringLiteral("/p/") + doc->NomeArquivoPadrao());

    // A new key moves the file name into the old folder.
    doc->NomeArq = QStringLiteral("/pasta/antigo.xml");
    doc->CTe->ide->nCT = 124;
    doc->GerarXML();
    EXPECT_EQ(doc->NomeArq, QStringLiteral("/pasta/") + doc->Chave() + QStringLiteral("-cte.xml"));

    CTE_ESPERA_ERRO(EDODaCTeException, doc->Imprimir(), "Componente DACTE não associado.");
    {
        DACTEFalso dacte;
        c.SetDACTE(&dacte);
        c.SetDACTE(&dacte);
        EXPECT_EQ(dacte.DODaCTe(), &c);
        doc->Imprimir();
        EXPECT_EQ(dacte.impressos, QStringList{QStringLiteral("124")});
    }
    EXPECT_EQ(c.DACTE(), nullptr); // freeing the print component leaves no link behind
}

// Situation, voiding and event documents --------------------------------------------------------

TEST(DocumentosCTe, SituationRequestIsExactlyOneLine)
{
    TConsSitCTe cons;
    cons.tpAmb = TDODaTipoAmbiente::taHomologacao;
    cons.chCTe = QStringLiteral("K");
    cons.versao = QStringLiteral("4.00");
    EXPECT_EQ(cons.GerarXML(), QStringLiteral("<consSitCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><tpAmb>2"
                                              "</tpAmb><xServ>CONSULTAR</xServ><chCTe>K</chCTe></consSitCTe>"));
}

TEST(DocumentosCTe, SituationAnswerProtocolCancellationAndEvents)
{
    const QString base = FixtureCTe(QStringLiteral("ws/situacao.xml"));
    ASSERT_FALSE(base.isEmpty());
    TRetConsSitCTe r;
    EXPECT_EQ(r.procEventoCTe, nullptr);
    r.XmlRetorno = QString(base).replace(QStringLiteral("{CSTAT}"), QStringLiteral("100"));
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.protCTe->nProt, u"135260000000001");
    EXPECT_TRUE(r.XMLprotCTe.startsWith(QStringLiteral("<protCTe")));
    ASSERT_NE(r.procEventoCTe, nullptr);
    EXPECT_EQ(r.procEventoCTe->Count(), 2);
    EXPECT_EQ(r.retCancCTe->cStat, 0);

    // 217 keeps the protocol read before and still reads the events.
    TRetConsSitCTe s;
    s.protCTe->nProt = QStringLiteral("anterior");
    s.XmlRetorno = QString(base).replace(QStringLiteral("{CSTAT}"), QStringLiteral("217"));
    ASSERT_TRUE(s.LerXml());
    EXPECT_EQ(s.protCTe->nProt, u"anterior");
    EXPECT_EQ(s.procEventoCTe->Count(), 2);

    // 101 with a cancellation record; any root name reads the same.
    TRetConsSitCTe t;
    t.XmlRetorno = QString(base).replace(QStringLiteral("{CSTAT}"), QStringLiteral("101")).replace(QStringLiteral("retConsSitCTe"), QStringLiteral("retCTe"));
    ASSERT_TRUE(t.LerXml());
    EXPECT_EQ(t.retCancCTe->nProt, u"135260000000009");

    // A protocol without an environment fails the reading; an empty text is no answer.
    TRetConsSitCTe u;
    u.XmlRetorno = QString(base).replace(QStringLiteral("{CSTAT}"), QStringLiteral("100")).replace(QStringLiteral("<tpAmb>2</tpAmb><verAplic>SP-CTe"), QStringLiteral("<verAplic>SP-CTe"));
    EXPECT_FALSE(u.LerXml());
    TRetConsSitCTe v;
    EXPECT_FALSE(v.LerXml());
}

TEST(DocumentosCTe, VoidingRequestAndAnswer)
{
    TinutCTe inut;
    inut.cUF = 35;
    inut.CNPJ = QStringLiteral("11.222.333/0001-81");
    inut.mod = 57;
    inut.serie = 1;
    inut.nCTIni = 10;
    inut.nCTFin = 20;
    inut.ano = 2024;
    inut.versao = QStringLiteral("3.00");
    inut.xJust = QStringLiteral("NUMERACAO  PULADA\nPOR FALHA DO SISTEMA");
    EXPECT_TRUE(inut.GerarXML()) << inut.Gerador.ListaDeAlertas.join(u'\n').toStdString();
    EXPECT_EQ(inut.IDInutilizacao, QStringLiteral("ID35") + QStringLiteral("11222333000181") + QStringLiteral("57001000000010000000020"));
    EXPECT_EQ(inut.ano, 24);
    const QString xml = inut.Gerador.ArquivoFormatoXML;
    EXPECT_TRUE(xml.contains(QStringLiteral("<ano>24</ano>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<xJust>NUMERACAO PULADA;POR FALHA DO SISTEMA</xJust>"))) << xml.toStdString();

    inut.nCTIni = 20;
    inut.nCTFin = 10;
    inut.CNPJ = QStringLiteral("11144477735");
    EXPECT_FALSE(inut.GerarXML());
    const QString alertas = inut.Gerador.ListaDeAlertas.join(u'\n');
    EXPECT_TRUE(alertas.contains(U8("O numero final não pode ser menor que o inicial"))) << alertas.toStdString();
    EXPECT_TRUE(alertas.contains(U8("ID de inutilização inválido")));

    TRetInutCTe r;
    r.Leitor.Arquivo = QStringLiteral("<retInutCTe versao=\"3.00\"><infInut><tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>102</cStat>"
                                      "<xMotivo>Inutilizacao de numero homologado</xMotivo><cUF>35</cUF><ano>24</ano>"
                                      "<CNPJ>11222333000181</CNPJ><mod>57</mod><serie>1</serie><nCTIni>10</nCTIni><nCTFin>20</nCTFin>"
                                      "<dhRecbto>2026-12-17T10:00:00-03:00</dhRecbto><nProt>135260000000077</nProt></infInut></retInutCTe>");
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.versao, u"3.00");
    EXPECT_EQ(r.nCTFin, 20);
    EXPECT_EQ(r.nProt, u"135260000000077");
    TRetInutCTe vazio;
    vazio.Leitor.Arquivo = QStringLiteral("<outro/>");
    EXPECT_FALSE(vazio.LerXml());
}

TEST(DocumentosCTe, EventRequestIdAuthorAndConditionsOfUse)
{
    TEventoCTe e;
    TInfEvento& ev = *e.Evento->New()->InfEvento;
    ev.chCTe = ChaveTeste(57, 10);
    ev.tpEvento = TDODaTipoEvento::teCCe;
    ev.nSeqEvento = 1;
    ev.dhEvento = QDateTime(QDate(2026, 12, 17), QTime(11, 0));
    ev.detEvento->SetxCondUso(QStringLiteral("qualquer coisa"));
    TInfCorrecaoCollectionItem* corr = ev.detEvento->infCorrecao->New();
    corr->grupoAlterado = QStringLiteral("ide");
    corr->campoAlterado = QStringLiteral("natOp");
    corr->valorAlterado = QStringLiteral("FRETE");
    ASSERT_EQ(ev.detEvento->xCondUso().size(), 572);
    e.MontarDocumento();
    EXPECT_EQ(ev.Id, QStringLiteral("ID110110") + ev.chCTe + QStringLiteral("001"));
    EXPECT_TRUE(e.Xml.contains(QStringLiteral("<CNPJ>11222333000181</CNPJ>"))) << "the author comes from the key";
    EXPECT_TRUE(e.Xml.contains(QStringLiteral("<xCondUso>") + ev.detEvento->xCondUso() + QStringLiteral("</xCondUso>")));
    EXPECT_TRUE(e.ListaDeAlertas.isEmpty()) << e.ListaDeAlertas.join(u'\n').toStdString();

    e.Versao = QStringLiteral("3.00");
    e.MontarDocumento();
    EXPECT_TRUE(ev.Id.endsWith(QStringLiteral("01")));
    EXPECT_EQ(ev.Id.size(), 54);

    // A kind outside the table writes an empty detail.
    ev.tpEvento = TDODaTipoEvento::teEPECNFe;
    e.Versao = QStringLiteral("4.00");
    e.MontarDocumento();
    EXPECT_TRUE(e.Xml.contains(QStringLiteral("<detEvento versaoEvento=\"4.00\"/>")) ||
                e.Xml.contains(QStringLiteral("<detEvento versaoEvento=\"4.00\"></detEvento>")))
        << e.Xml.toStdString();
}

TEST(DocumentosCTe, EveryWrittenEventKindPassesItsSchemasAndReadsBack)
{
    const QString pasta = PastaSchemasCTe(true);
    ASSERT_FALSE(pasta.isEmpty());
    struct Caso {
        TDODaTipoEvento tipo;
        std::function<void(TDetEvento&)> preencher;
    };
    const QString prot = QStringLiteral("135260000000001");
    const Caso casos[] = {
        {TDODaTipoEvento::teCancelamento, [&](TDetEvento& d) { d.nProt = prot; d.xJust = QStringLiteral("DESISTENCIA DO CLIENTE"); }},
        {TDODaTipoEvento::teCCe, [&](TDetEvento& d) {
             d.SetxCondUso();
             auto* i = d.infCorrecao->New();
             i->grupoAlterado = QStringLiteral("ide");
             i->campoAlterado = QStringLiteral("natOp");
             i->valorAlterado = QStringLiteral("FRETE");
         }},
        {TDODaTipoEvento::teEPEC, [&](TDetEvento& d) {
             d.xJust = QStringLiteral("FALHA NA COMUNICACAO");
             d.vICMS = Currency(18);
             d.vTPrest = Currency(150);
             d.vCarga = Currency(2500);
             d.UF = QStringLiteral("SP");
             d.CNPJCPF = QStringLiteral("00000000000191");
             d.IE = QStringLiteral("ISENTO");
             d.UFIni = QStringLiteral("SP");
             d.UFFim = QStringLiteral("RJ");
             d.dhEmi = QDateTime(QDate(2026, 12, 17), QTime(10, 0));
         }},
        {TDODaTipoEvento::tePrestDesacordo, [&](TDetEvento& d) { d.xObs = QStringLiteral("SERVICO NAO PRESTADO"); }},
        {TDODaTipoEvento::teCancPrestDesacordo, [&](TDetEvento& d) { d.nProt = prot; }},
        {TDODaTipoEvento::teVinculoPgto, [&](TDetEvento& d) {
             d.nProt = prot;
             d.pgto->nPag = 1;
             d.pgto->idTransacao = QStringLiteral("ABC123");
             d.pgto->tpMeioPgto = QStringLiteral("17");
             d.pgto->CNPJReceb = QStringLiteral("11.222.333/0001-81");
             d.pgto->CNPJBasePSP = QStringLiteral("00000000");
         }},
        {TDODaTipoEvento::teCancVinculoPgto, [&](TDetEvento& d) { d.nProt = prot; d.nProtVincPgto = QStringLiteral("135260000000002"); }},
    };
    for (const Caso& k : casos) {
        TEventoCTe e;
        TInfEvento& ev = *e.Evento->New()->InfEvento;
        ev.chCTe = ChaveTeste(57, 10);
        ev.tpAmb = TDODaTipoAmbiente::taHomologacao;
        ev.tpEvento = k.tipo;
        ev.nSeqEvento = 1;
        ev.dhEvento = QDateTime(QDate(2026, 12, 17), QTime(11, 0));
        k.preencher(*ev.detEvento);
        e.MontarDocumento();
        const QString grupo = GrupoEventoCTe(k.tipo);
        EXPECT_TRUE(e.ListaDeAlertas.isEmpty()) << grupo.toStdString() << e.ListaDeAlertas.join(u'\n').toStdString();
        platform::TDFeSSL ssl;
        ssl.SetDadosPFX(PkiCTe::Instancia().a1.pfx);
        ssl.SetSenha(QStringLiteral("1234"));
        const QString assinado = ssl.Assinar(e.Xml, QStringLiteral("eventoCTe"), QStringLiteral("infEvento"));
        QString saida;
        EXPECT_TRUE(XmllintAceita(assinado.toUtf8(), pasta + QStringLiteral("/eventoCTe_v4.00.xsd"), saida))
            << grupo.toStdString() << saida.toStdString();
        const QString det = RetornarConteudoEntre(assinado, u'<' + grupo + u'>', QStringLiteral("</") + grupo + u'>');
        const QString detalhe = u'<' + grupo + QStringLiteral(" xmlns=\"http://www.portalfiscal.inf.br/cte\">") + det +
                                QStringLiteral("</") + grupo + u'>';
        EXPECT_TRUE(XmllintAceita(detalhe.toUtf8(), pasta + u'/' + grupo + QStringLiteral("_v4.00.xsd"), saida))
            << grupo.toStdString() << saida.toStdString();
        if (Instalado("xmlsec1")) {
            QTemporaryDir d;
            const QString arquivo = GravarTexto(d, QStringLiteral("ev.xml"), assinado);
            QProcess p;
            p.start(QStringLiteral("xmlsec1"), {QStringLiteral("--verify"), QStringLiteral("--trusted-pem"),
                                               PkiCTe::Instancia().ca.WritePem(d.path()), QStringLiteral("--id-attr:Id"),
                                               QStringLiteral("http://www.portalfiscal.inf.br/cte:infEvento"), arquivo});
            ASSERT_TRUE(p.waitForFinished(10000));
            EXPECT_EQ(p.exitCode(), 0) << grupo.toStdString() << p.readAllStandardError().toStdString();
        }
        // Read back: the event and its details.
        TEventoCTe lido;
        ASSERT_TRUE(lido.LerXMLFromString(assinado));
        const TInfEvento& l = *lido.Evento->GetItem(0)->InfEvento;
        EXPECT_EQ(l.tpEvento, k.tipo);
        EXPECT_EQ(l.Id, ev.Id);
        // The disagreement cancellation carries its protocol as "nProtEvPrestDes", which is not read back.
        if (k.tipo != TDODaTipoEvento::teCancPrestDesacordo) { EXPECT_EQ(l.detEvento->nProt, ev.detEvento->nProt); }
        EXPECT_EQ(l.detEvento->pgto->idTransacao, ev.detEvento->pgto->idTransacao);
        EXPECT_EQ(l.detEvento->pgto->nPag, ev.detEvento->pgto->nPag);
        EXPECT_EQ(l.detEvento->infCorrecao->Count(), ev.detEvento->infCorrecao->Count());
        EXPECT_FALSE(lido.Evento->GetItem(0)->signature->DigestValue.isEmpty());
    }
}

TEST(DocumentosCTe, EventAnswerReading)
{
    TRetEventoCTe vazio;
    EXPECT_FALSE(vazio.LerXml());
    TRetEventoCTe r;
    r.XmlRetorno = QStringLiteral("<retEventoCTe versao=\"4.00\"><infEvento><tpAmb>2</tpAmb><cStat>135</cStat><xMotivo>A</xMotivo>"
                                  "<chCTe>1</chCTe><tpEvento>110111</tpEvento></infEvento><infEvento><tpAmb>2</tpAmb>"
                                  "<cStat>573</cStat><xMotivo>B</xMotivo></infEvento></retEventoCTe>");
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.retEvento->Count(), 2);
    EXPECT_EQ(r.cStat, 573);
    EXPECT_EQ(r.retEvento->GetItem(0)->RetInfEvento->tpEvento, TDODaTipoEvento::teCancelamento);
    // A processed event whose event element is named "evento"; "xOBS" wins over "xObs".
    TRetEventoCTe p;
    p.XmlRetorno = QStringLiteral("<procEventoCTe versao=\"4.00\"><evento><infEvento Id=\"X\"><chCTe>35</chCTe><tpEvento>610110</tpEvento>"
                                  "<detEvento versaoEvento=\"4.00\"><evPrestDesacordo><xOBS>UM</xOBS><xObs>DOIS</xObs>"
                                  "</evPrestDesacordo></detEvento></infEvento></evento></procEventoCTe>");
    ASSERT_TRUE(p.LerXml());
    EXPECT_EQ(p.InfEvento->Id, u"X");
    EXPECT_EQ(p.InfEvento->detEvento->xObs, u"UM");
    EXPECT_EQ(p.InfEvento->GetcOrgao(), 35);
    // A file that is not XML still appends one (empty) event.
    TEventoCTe lote;
    EXPECT_FALSE(lote.LerXMLFromString(QStringLiteral("isto nao e xml")));
    EXPECT_EQ(lote.Evento->Count(), 1);
}

TEST_F(ComponenteCTe, EmailGoesThroughTheLinkedMailComponent)
{
    const QStringList mensagem{QStringLiteral("Segue o CT-e.")};
    CTE_ESPERA_ERRO(EDODaDFeException, c.EnviarEmail(QStringLiteral("a@b.com"), QStringLiteral("CT-e"), mensagem),
                    "Componente DODaMail não associado");
    EXPECT_EQ(c.Status(), TStatusCTe::stCTeIdle);
    doda::TDODaMail mail;
    mail.From = QStringLiteral("fiscal@teste.com.br");
    mail.Host = QStringLiteral("127.0.0.1");
    mail.Port = QStringLiteral("1"); // nothing listens: the send fails
    mail.TimeOut = 2000;
    c.MAIL = &mail;
    CTE_ESPERA_ERRO(EDODaDFeException,
                    c.EnviarEmail(QStringLiteral("a@b.com"), QStringLiteral("CT-e"), mensagem, {}, {}, nullptr, QString(), {},
                                  {QStringLiteral("oculto@b.com")}),
                    "cópias ocultas");
    std::vector<TStatusCTe> estados;
    c.OnStatusChange = [&] { estados.push_back(c.Status()); };
    QBuffer xml;
    xml.setData("<cteProc/>");
    xml.open(QIODevice::ReadOnly);
    EXPECT_ANY_THROW(c.EnviarEmail(QStringLiteral("a@b.com"), QStringLiteral("CT-e"), mensagem, {QStringLiteral("c@b.com")}, {},
                                   &xml, QStringLiteral("../../x/123-cte.xml")));
    EXPECT_EQ(estados, (std::vector<TStatusCTe>{TStatusCTe::stCTeEmail, TStatusCTe::stCTeIdle}));
    ASSERT_EQ(mail.Attachments.size(), 1);
    EXPECT_EQ(mail.Attachments[0].Name, u"123-cte.xml") << "the stream's name loses its folders";
    EXPECT_EQ(mail.Addresses.size(), 2);
}
