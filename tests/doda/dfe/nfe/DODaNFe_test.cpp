// The NF-e component without a server: its settings, the QR-code text and consultation address,
// the contingency key, the layout rules, the distribution request and answer, and the document list.
#include "NFeComponenteComum.h"
#include "doda/dfe/base/DODaDFeDistribuicao.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "platform/base/IniFile.h"
#include "support/message_of.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QTimeZone>

#include <openssl/sha.h>

using namespace doda;
using namespace nfecomp;

namespace {

QString Sha1OpenSSL(const QString& texto)
{
    const QByteArray b = texto.toUtf8();
    unsigned char d[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(b.constData()), static_cast<size_t>(b.size()), d);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(d), SHA_DIGEST_LENGTH).toHex()).toUpper();
}

struct Componente : ::testing::Test {
    QTemporaryDir dir;
    TDODaNFe nfe;
    void SetUp() override
    {
        ASSERT_FALSE(Schemas().isEmpty()) << "the schemas of install/Schemas are missing";
        Configurar(nfe, dir.path(), TabelaServicos(dir.path(), {{QStringLiteral("{BASE}"), QStringLiteral("https://sefaz.teste")},
                                                              {QStringLiteral("{SILENCIOSO}"), QStringLiteral("https://mudo.teste")}}));
    }
    // An NFC-e whose key and digest are set as signing would set them.
    void Documento(TNFe& d, int modelo, TDODaTipoEmissao emissao)
    {
        nfeescrita::PreencherNFe(d, modelo);
        d.ide->tpEmis = emissao;
        d.infNFe->Id = QStringLiteral("NFe") + MontarChaveAcesso(d.ide->cUF, d.ide->dEmi, d.emit->CNPJCPF, modelo,
                                                                d.ide->serie, d.ide->nNF,
                                                                TipoEmissaoToStr(emissao).toInt(), d.ide->cNF);
        d.Signature->DigestValue = QStringLiteral("q1w2e3r4t5y6u7i8o9p0AbCdEfG=");
    }
};

} // namespace

TEST(NFeConfiguracoes, DefaultsSettersAndTheIniFile)
{
    TDODaNFe nfe;
    TConfiguracoesNFe& c = nfe.Configuracoes();
    EXPECT_EQ(c.SessaoIni, QStringLiteral("NFe"));
    EXPECT_EQ(c.WebServices().RecursoServicos, QStringLiteral("DODaNFeServicos"));
    EXPECT_EQ(c.Geral().ModeloDFCodigo(), 55);
    EXPECT_EQ(c.Geral().VersaoDF(), TdfeVersaoDF::ve400);
    EXPECT_EQ(c.Geral().VersaoQRCode, TdfeVersaoQrCode::veqr200);
    EXPECT_TRUE(c.Arquivos().IniServicos().endsWith(QStringLiteral("DODaNFeServicos.ini")));
    c.Geral().SetModeloDF(TdfeModeloDF::moNFCe);
    EXPECT_EQ(c.Geral().ModeloDFCodigo(), 65);
    EXPECT_EQ(nfe.NomeModeloDFe(), QStringLiteral("NFCe"));

    for (const auto& [entrada, lido] : {std::pair{"7", "000007"}, {"abc", "000000"}, {"123456", "123456"}}) {
        c.Geral().SetIdCSC(QString::fromLatin1(entrada));
        EXPECT_EQ(c.Geral().IdCSC(), QString::fromLatin1(lido)) << entrada;
    }
    c.Geral().SetCSC(QStringLiteral("  SEGREDO-DO-CSC  "));
    EXPECT_EQ(c.Geral().CSC(), QStringLiteral("SEGREDO-DO-CSC"));

    c.Geral().ForcarGerarTagRejeicao938 = TForcarGeracaoTag::fgtSempre;
    platform::TMemIniFile ini;
    c.SalvarEmIni(ini);
    const QString texto = ini.GetStrings().join(u'\n');
    EXPECT_TRUE(texto.contains(QStringLiteral("TagNT2018005=")));
    EXPECT_FALSE(texto.contains(QStringLiteral("ForcarGerarTagRejeicao938")));
    EXPECT_FALSE(texto.contains(QStringLiteral("SEGREDO-DO-CSC"))) << "the CSC is kept enciphered";

    TDODaNFe outro;
    outro.Configuracoes().CarregarDeIni(ini);
    EXPECT_EQ(outro.Configuracoes().Geral().CSC(), QStringLiteral("SEGREDO-DO-CSC"));
    EXPECT_EQ(outro.Configuracoes().Geral().IdCSC(), QStringLiteral("123456"));
    EXPECT_EQ(outro.Configuracoes().Geral().ModeloDF(), TdfeModeloDF::moNFCe);
    EXPECT_EQ(outro.Configuracoes().Geral().ForcarGerarTagRejeicao938, TForcarGeracaoTag::fgtSempre);
}

TEST(NFeConfiguracoes, DocumentFolderByModel)
{
    QTemporaryDir dir;
    TDODaNFe nfe;
    TArquivosConfNFe& a = nfe.Configuracoes().Arquivos();
    a.SetPathSalvar(dir.path());
    a.AdicionarLiteral = true;
    a.SepararPorModelo = true;
    EXPECT_EQ(PathWithDelim(a.PastaNFe(QString(), QString(), QDateTime(), 65)), dir.path() + QStringLiteral("/NFCe/"));
}

TEST(NFeLayout, AuthorisationLayoutAndEffectiveQrVersion)
{
    EXPECT_FALSE(TDODaNFe::UsarLayoutAutorizacao(TdfeVersaoDF::ve310, TdfeModeloDF::moNFCe, 13));
    EXPECT_TRUE(TDODaNFe::UsarLayoutAutorizacao(TdfeVersaoDF::ve310, TdfeModeloDF::moNFCe, 35));
    EXPECT_TRUE(TDODaNFe::UsarLayoutAutorizacao(TdfeVersaoDF::ve400, TdfeModeloDF::moNFCe, 13));
    EXPECT_FALSE(TDODaNFe::UsarLayoutAutorizacao(TdfeVersaoDF::ve300, TdfeModeloDF::moNFe, 35));
    EXPECT_EQ(TDODaNFe::VersaoQRCodeEfetiva(TdfeVersaoQrCode::veqr000, TdfeVersaoDF::ve400), TdfeVersaoQrCode::veqr100);
    EXPECT_EQ(TDODaNFe::VersaoQRCodeEfetiva(TdfeVersaoQrCode::veqr300, TdfeVersaoDF::ve400), TdfeVersaoQrCode::veqr300);
    EXPECT_EQ(TDODaNFe::VersaoQRCodeEfetiva(TdfeVersaoQrCode::veqr200, TdfeVersaoDF::ve310), TdfeVersaoQrCode::veqr000);
    for (int s : {100, 120, 150}) EXPECT_TRUE(TDODaNFe::StatusConfirmado(s)) << s;
    for (int s : {101, 135, 151, 155}) EXPECT_TRUE(TDODaNFe::StatusCancelado(s)) << s;
    EXPECT_FALSE(TDODaNFe::StatusConfirmado(110));
}

TEST_F(Componente, QrCodeVersion2OnlineAndOffline)
{
    TNFe online;
    Documento(online, 65, TDODaTipoEmissao::teNormal);
    const QString chave = ChaveSemPrefixo(online.infNFe->Id);
    const QString p = chave + QStringLiteral("|2|2|");
    EXPECT_EQ(nfe.MontarQRCode(online),
              QStringLiteral("https://sefaz.teste/qrcode?p=") + p + QStringLiteral("1|") +
                  Sha1OpenSSL(p + QStringLiteral("1CSCTESTE0123456789")));

    TNFe offline;
    Documento(offline, 65, TDODaTipoEmissao::teOffLine);
    const QString chaveOff = ChaveSemPrefixo(offline.infNFe->Id);
    ASSERT_EQ(TipoEmissaoDaChave(chaveOff), 9);
    // São Paulo writes the digest in lower case.
    const QString digest = QString::fromLatin1(offline.Signature->DigestValue.toLatin1().toHex());
    const QString pOff = chaveOff + QStringLiteral("|2|2|17|21.00|") + digest + u'|';
    const QString qr = nfe.MontarQRCode(offline);
    EXPECT_EQ(qr, QStringLiteral("https://sefaz.teste/qrcode?p=") + pOff + QStringLiteral("1|") +
                      Sha1OpenSSL(pOff + QStringLiteral("1CSCTESTE0123456789")));
    EXPECT_EQ(QRegularExpression(QStringLiteral("\\|[0-9A-F]{40}$")).match(qr).hasMatch(), true);
}

TEST_F(Componente, QrCodeOfModel55IsVersion3AndTheConsultationAddress)
{
    TNFe d;
    Documento(d, 55, TDODaTipoEmissao::teNormal);
    const QString chave = ChaveSemPrefixo(d.infNFe->Id);
    EXPECT_EQ(nfe.MontarQRCode(d), QStringLiteral("https://sefaz.teste/qrcode-nfe?p=") + chave + QStringLiteral("|3|2"));
    EXPECT_EQ(nfe.URLConsultaPorChave(35, TDODaTipoAmbiente::taHomologacao, 4.0),
              QStringLiteral("https://sefaz.teste/consulta-nfce2"));
}

TEST_F(Componente, QrCodeWithoutTheCscIsRefusedInsteadOfAWrongHash)
{
    TNFe d;
    Documento(d, 65, TDODaTipoEmissao::teNormal);
    nfe.Configuracoes().Geral().SetCSC(QString());
    ESPERA_ERRO(EDODaNFeException, nfe.MontarQRCode(d), "CSC");
}

TEST_F(Componente, ContingencyKey)
{
    TNFe d;
    Documento(d, 55, TDODaTipoEmissao::teContingencia);
    d.total->ICMSTot->vST = Currency(0);
    const QString k = nfe.GerarChaveContingencia(d);
    ASSERT_EQ(k.size(), 36);
    // SP recipient, emission 2, the CNPJ, 21.00 in cents, own ICMS, no ST, day 17.
    EXPECT_EQ(k.left(35), QStringLiteral("35") + u'2' + QStringLiteral("00000000000191") + QStringLiteral("00000000002100") +
                              QStringLiteral("12") + QStringLiteral("17"));
    int digito = -1;
    EXPECT_TRUE(TDODaNFe::CalcularDigitoContingencia(k.left(35), digito));
    EXPECT_EQ(QString::number(digito), k.right(1));

    d.dest->enderDest->UF = QStringLiteral("EX");
    const QString ex = nfe.GerarChaveContingencia(d);
    EXPECT_TRUE(ex.startsWith(QStringLiteral("992") + QString(14, u'0'))) << ex.toStdString();

    for (int n : {34, 36}) {
        EXPECT_FALSE(TDODaNFe::CalcularDigitoContingencia(QString(n, u'1'), digito)) << n;
        EXPECT_EQ(digito, 0);
    }
    // Sum of weights 4 (first position) times 0 ... a base of zeros sums to 0: digit 0.
    EXPECT_TRUE(TDODaNFe::CalcularDigitoContingencia(QString(35, u'0'), digito));
    EXPECT_EQ(digito, 0);
}

// ---- distribution request and answer ---------------------------------------------------------------

TEST(DistDFeInt, RequestForms)
{
    struct Caso {
        const char* cnpj;
        const char* ultNSU;
        const char* nsu;
        const char* chave;
        int cUF;
        const char* esperado;
    } casos[] = {
        {"11222333000181", "5", "123", "3526", 35, "<cUFAutor>35</cUFAutor><CNPJ>11222333000181</CNPJ><consNSU><NSU>000000000000123</NSU></consNSU>"},
        {"11.222.333/0001-81", "", "", "35261211222333000181550010000001231123456780", 0,
         "<CNPJ>11222333000181</CNPJ><consChNFe><chNFe>35261211222333000181550010000001231123456780</chNFe></consChNFe>"},
        {"1234567890", "3000000000", "", "", 0, "<CPF>01234567890</CPF><distNSU><ultNSU>000003000000000</ultNSU></distNSU>"},
        {"", "", "", "", 0, "<CPF></CPF><distNSU><ultNSU>000000000000000</ultNSU></distNSU>"},
    };
    for (const Caso& c : casos) {
        TDistDFeInt d(QStringLiteral("1.01"), QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/nfe\""),
                      QStringLiteral("nfeDadosMsg"), QStringLiteral("consChNFe"), QStringLiteral("chNFe"), true);
        d.tpAmb = TDODaTipoAmbiente::taHomologacao;
        d.cUFAutor = c.cUF;
        d.CNPJCPF = QString::fromUtf8(c.cnpj);
        d.ultNSU = QString::fromLatin1(c.ultNSU);
        d.NSU = QString::fromLatin1(c.nsu);
        d.chDFe = QString::fromLatin1(c.chave);
        EXPECT_EQ(d.MontarXml(), QStringLiteral("<nfeDadosMsg><distDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                                                "versao=\"1.01\"><tpAmb>2</tpAmb>") +
                                     QString::fromLatin1(c.esperado) + QStringLiteral("</distDFeInt></nfeDadosMsg>"))
            << c.cnpj;
    }
}

namespace {
QString DocZip(const QString& schema, const QByteArray& conteudo, const QString& nsu = QStringLiteral("000000000000001"))
{
    return QStringLiteral("<docZip NSU=\"") + nsu + QStringLiteral("\" schema=\"") + schema + QStringLiteral("\">") +
           QString::fromLatin1(CompactarGZip(conteudo).toBase64()) + QStringLiteral("</docZip>");
}
QString Resposta(const QString& docs)
{
    return QStringLiteral("<retDistDFeInt versao=\"1.01\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><tpAmb>2</tpAmb>"
                          "<verAplic>1.0</verAplic><cStat>138</cStat><xMotivo>Documento localizado</xMotivo>"
                          "<dhResp>2026-12-17T10:00:00-03:00</dhResp><ultNSU>000000000000004</ultNSU>"
                          "<maxNSU>000000000000009</maxNSU><loteDistDFeInt>") +
           docs + QStringLiteral("</loteDistDFeInt></retDistDFeInt>");
}
} // namespace

TEST(RetDistDFeInt, EntriesAreRecognisedNamedAndSummarised)
{
    QTemporaryDir dir;
    TDODaNFe nfe;
    nfe.Configuracoes().Arquivos().SetPathSalvar(dir.path());
    TRetDistDFeInt r(&nfe, QStringLiteral("NFe"));
    r.XmlRetorno = Resposta(DocZip(QStringLiteral("resNFe_v1.01.xsd"), Fixture(QStringLiteral("ws/dist-resNFe.xml")).toUtf8()) +
                            DocZip(QStringLiteral("procNFe_v4.00.xsd"), Fixture(QStringLiteral("ws/dist-procNFe.xml")).toUtf8()) +
                            DocZip(QStringLiteral("resEvento_v1.01.xsd"), Fixture(QStringLiteral("ws/dist-resEvento.xml")).toUtf8()) +
                            DocZip(QStringLiteral("resCTe_v1.00.xsd"), Fixture(QStringLiteral("ws/dist-resCTe.xml")).toUtf8()));
    ASSERT_TRUE(r.InterpretarXml()) << r.MsgErro.toStdString();
    EXPECT_EQ(r.cStat, 138);
    EXPECT_EQ(r.maxNSU, QStringLiteral("000000000000009"));
    ASSERT_EQ(r.docZip->Count(), 4);
    const TdocZipCollectionItem& res = *r.docZip->GetItem(0);
    EXPECT_EQ(res.NomeSimples, QStringLiteral("35261211222333000181550010000001231123456780-resNFe.xml"));
    EXPECT_EQ(res.resDFe->vNF, Currency(150.25));
    EXPECT_TRUE(res.XML.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><resNFe")));
    const TdocZipCollectionItem& proc = *r.docZip->GetItem(1);
    EXPECT_EQ(proc.NomeSimples, QStringLiteral("35261211222333000181550010000001241123456785-nfe.xml"));
    EXPECT_EQ(proc.resDFe->cSitDFe, TSituacaoDFe::snDenegado);
    EXPECT_EQ(proc.resDFe->vNF, Currency(99.9));
    const TdocZipCollectionItem& ev = *r.docZip->GetItem(2);
    EXPECT_EQ(ev.NomeSimples, QStringLiteral("1101113526121122233300018155001000000123112345678001-resEventoNFe.xml"));
    EXPECT_EQ(ev.resEvento->tpEvento, TDODaTipoEvento::teCancelamento);
    const TdocZipCollectionItem& cte = *r.docZip->GetItem(3);
    EXPECT_TRUE(cte.NomeSimples.isEmpty());
    EXPECT_TRUE(cte.NomePasta.isEmpty());
    EXPECT_EQ(cte.NomeArquivo, QStringLiteral("/"));
}

TEST(RetDistDFeInt, HostileOrDamagedAnswersAreRefused)
{
    // A gzip bomb: 11 MB of zeros compress to a few kilobytes.
    const QByteArray bomba(11 * 1024 * 1024, '0');
    const QString nomeComBarra = Fixture(QStringLiteral("ws/dist-resNFe.xml"))
                                     .replace(QStringLiteral("35261211222333000181550010000001231123456780"),
                                              QStringLiteral("../../etc/passwd"));
    struct Caso {
        const char* nome;
        QString texto;
        const char* motivo;
    } casos[] = {
        {"bomba", Resposta(DocZip(QStringLiteral("resNFe_v1.01.xsd"), bomba)), "limite"},
        {"base64", Resposta(QStringLiteral("<docZip NSU=\"1\" schema=\"resNFe_v1.01.xsd\">@@@</docZip>")), "Base64"},
        {"gzip", Resposta(QStringLiteral("<docZip NSU=\"1\" schema=\"resNFe_v1.01.xsd\">AAAA</docZip>")), ""},
        {"schema", Resposta(DocZip(QStringLiteral("xyz_v1.00.xsd"), "<a/>")), ""},
        {"doctype", QStringLiteral("<!DOCTYPE r [<!ENTITY e \"x\">]><retDistDFeInt><cStat>&e;</cStat></retDistDFeInt>"), ""},
    };
    for (const Caso& c : casos) {
        TRetDistDFeInt r(nullptr, QStringLiteral("NFe"));
        r.XmlRetorno = c.texto;
        EXPECT_FALSE(r.InterpretarXml()) << c.nome;
        EXPECT_TRUE(r.MsgErro.contains(QString::fromLatin1(c.motivo))) << c.nome << ": " << r.MsgErro.toStdString();
    }
    // A key that tries to leave its folder keeps only its letters and digits.
    TRetDistDFeInt r(nullptr, QStringLiteral("NFe"));
    r.XmlRetorno = Resposta(DocZip(QStringLiteral("resNFe_v1.01.xsd"), nomeComBarra.toUtf8()));
    ASSERT_TRUE(r.InterpretarXml());
    EXPECT_EQ(r.docZip->GetItem(0)->NomeSimples, QStringLiteral("etcpasswd-resNFe.xml"));
}

// ---- the document list --------------------------------------------------------------------------------

TEST_F(Componente, DocumentListLoadsEveryDocumentOfAText)
{
    auto xmlDe = [](int numero, bool proc) {
        TNFe d;
        nfeescrita::PreencherNFe(d, 55);
        d.ide->nNF = numero;
        if (proc) {
            d.protNFe->nProt = QStringLiteral("135260000000001");
            d.protNFe->dhRecbto = QDateTime(QDate(2026, 12, 17), QTime(10, 31), QTimeZone(-3 * 3600));
            d.protNFe->cStat = 100;
            d.protNFe->xMotivo = QStringLiteral("Autorizado o uso da NF-e");
            d.protNFe->verAplic = QStringLiteral("SP_NFE_PL009_V4");
            d.protNFe->digVal = QStringLiteral("ZGln");
        }
        return nfeescrita::Escrever(d);
    };
    const QString texto = xmlDe(1, true) + QStringLiteral("\n") + xmlDe(2, true) + QStringLiteral("\n") + xmlDe(3, false);
    ASSERT_TRUE(nfe.Documentos->CarregarTexto(texto));
    ASSERT_EQ(nfe.Documentos->Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(nfe.Documentos->GetItem(i)->NFe->ide->nNF, i + 1);

    TDODaNFe outro;
    const QString bare = xmlDe(7, false);
    ASSERT_TRUE(outro.Documentos->CarregarTexto(QString(QChar(0xFEFF)) +
                                                QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + bare));
    ASSERT_EQ(outro.Documentos->Count(), 1);
    EXPECT_EQ(outro.Documentos->GetItem(0)->NFe->ide->nNF, 7);
    EXPECT_EQ(outro.Documentos->GetItem(0)->NumID(), nfe.Documentos->GetItem(2)->NumID().left(25) +
                                                         outro.Documentos->GetItem(0)->NumID().mid(25));
}

TEST(NFeDocumentos, HostileTextIsRefused)
{
    TDODaNFe nfe;
    const QString hostil = QStringLiteral("<!DOCTYPE NFe [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
                                          "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe>&e;</infNFe></NFe>");
    EXPECT_ANY_THROW(nfe.Documentos->CarregarTexto(hostil));
    EXPECT_THROW(nfe.Documentos->CarregarArquivo(QStringLiteral("/nao/existe/nfe.xml")), EDODaNFeException);
}

TEST_F(Componente, DocumentListRefusesForeignCertificateAndEmptyId)
{
    NotaFiscal* n = nfe.Documentos->Add();
    nfeescrita::PreencherNFe(*n->NFe, 65);
    n->NFe->emit->CNPJCPF = QStringLiteral("00000000000191"); // not the certificate's company
    ESPERA_ERRO(EDODaNFeException, n->Assinar(), "O CNPJ do Documento é diferente do CNPJ do Certificado Digital");

    NotaFiscal* vazio = nfe.Documentos->Add();
    ESPERA_ERRO(EDODaNFeException, vazio->CalcularNomeArquivo(), "ID Inválido. Impossível Salvar XML");
}

TEST(NFeTabelaServicos, TheBuiltInTableRedirectsToSharedAuthorisersAndHoldsPlaceholders)
{
    ASSERT_FALSE(Schemas().isEmpty()) << "the schemas of install/Schemas are missing";
    QTemporaryDir dir;
    TDODaNFe nfe;
    nfe.Configuracoes().Arquivos().SetPathSchemas(Schemas());
    nfe.Configuracoes().Arquivos().SetIniServicos(dir.filePath(QStringLiteral("nao-existe.ini")));
    struct Caso {
        const char* modelo;
        const char* uf;
        const char* servico;
    } casos[] = {{"NFe", "AC", "NfeAutorizacao"}, {"NFe", "MA", "NfeStatusServico"}, {"NFCe", "RS", "NfeAutorizacao"},
                 {"NFCe", "BA", "NfeStatusServico"}, {"NFe", "SVC-RS", "RecepcaoEvento"}};
    for (const Caso& c : casos)
        EXPECT_EQ(nfe.ObterURLServico(QString::fromLatin1(c.modelo), QString::fromLatin1(c.uf), TDODaTipoAmbiente::taProducao,
                                      QString::fromLatin1(c.servico), 4.0),
                  QStringLiteral("PREENCHER"))
            << c.modelo << c.uf;
    // A redirected section keeps its own QR-code address.
    EXPECT_EQ(nfe.ObterURLServico(QStringLiteral("NFCe"), QStringLiteral("AC"), TDODaTipoAmbiente::taHomologacao,
                                  QStringLiteral("URL-QRCode"), 2),
              QStringLiteral("PREENCHER"));
}
