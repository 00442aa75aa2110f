#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

#include "platform/net/DFeSSL.h"
#include "platform/net/DFeVerificacao.h"
#include "platform/net/NetLimites.h"
#include "support/TestPki.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <atomic>
#include <memory>
#include <thread>
#include "support/local_server.h"
#include "support/message_of.h"

using platform::EDFeSSLException;
using platform::TDFeSSL;
using platform::TSSLC14NMode;
using platform::TSSLDgst;
using platform::TSSLTipoSaida;

namespace {

const QString kCnpj = QStringLiteral("11222333000181");
const QString kNome = QStringLiteral("EMPRESA TESTE LTDA");
const QString kSenha = QStringLiteral("s3nh@");
const QString kNfeNs = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

// One PKI for the whole program: key generation is the slow part.
struct Pki {
    testpki::Ca ca = testpki::MakeCa();
    testpki::Ca otherCa = testpki::MakeCa(QStringLiteral("Outra AC"));
    QDateTime validTo = QDateTime::currentDateTimeUtc().addDays(200);
    testpki::A1 a1 = testpki::MakeA1(ca, kCnpj, kNome, QDateTime::currentDateTimeUtc().addDays(-1), validTo, kSenha);
    testpki::ServerCert server = testpki::MakeServerCert(ca, QStringLiteral("127.0.0.1"));
    testpki::ServerCert untrustedServer = testpki::MakeServerCert(otherCa, QStringLiteral("127.0.0.1"));
};

const Pki& pki() {
    static const Pki p;
    return p;
}

class DFeSSLTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TDFeSSL ssl;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ssl.SetDadosPFX(pki().a1.pfx);
        ssl.SetSenha(kSenha);
    }
    QString path(const QString& name) const { return dir.filePath(name); }
};

// ---- certificate -------------------------------------------------------------------------------

TEST_F(DFeSSLTest, LoadsTheA1FromMemoryFileAndReportsItsData) {
    const QString file = pki().a1.WritePfx(dir.path());
    for (int source = 0; source < 2; ++source) {
        SCOPED_TRACE(source);
        TDFeSSL s;
        if (source == 0)
            s.SetDadosPFX(pki().a1.pfx);
        else
            s.SetArquivoPFX(file);
        s.SetSenha(kSenha);
        s.CarregarCertificado();
        EXPECT_TRUE(s.CertificadoLido());
        EXPECT_EQ(s.CertCNPJ(), kCnpj);
        EXPECT_EQ(s.CertRazaoSocial(), kNome);
        EXPECT_TRUE(s.CertSubjectName().contains(QStringLiteral("CN=EMPRESA TESTE LTDA:11222333000181")))
            << s.CertSubjectName().toStdString();
        EXPECT_TRUE(s.CertIssuerName().contains(QStringLiteral("CN=Ordavo Teste AC"))) << s.CertIssuerName().toStdString();
        EXPECT_EQ(s.CertCertificadora(), QStringLiteral("Ordavo Teste AC"));
        EXPECT_EQ(s.CertNumeroSerie(), pki().a1.serialHex);
        EXPECT_EQ(s.CertDataVenc().toUTC().toSecsSinceEpoch(), pki().validTo.toSecsSinceEpoch());
        s.DescarregarCertificado();
        EXPECT_FALSE(s.CertificadoLido());
    }
}

TEST_F(DFeSSLTest, CnpjFallsBackToTheCommonNameWithoutTheIcpBrasilOtherName) {
    const auto a1 = testpki::MakeA1(pki().ca, QStringLiteral("99888777000166"), QStringLiteral("OUTRA EMPRESA"),
                                    QDateTime::currentDateTimeUtc().addDays(-1),
                                    QDateTime::currentDateTimeUtc().addDays(10), QString(), false);
    TDFeSSL s;
    s.SetDadosPFX(a1.pfx);   // empty password
    EXPECT_EQ(s.CertCNPJ(), QStringLiteral("99888777000166"));
    EXPECT_EQ(s.CertRazaoSocial(), QStringLiteral("OUTRA EMPRESA"));
}

TEST_F(DFeSSLTest, LoadingFailuresGiveClearMessages) {
    TDFeSSL s;
    s.SetDadosPFX(pki().a1.pfx);
    s.SetSenha(QStringLiteral("errada"));
    EXPECT_EQ(MessageOf<EDFeSSLException>([&] { s.CarregarCertificado(); }), QStringLiteral("Senha do certificado digital inválida"));
    EXPECT_FALSE(s.CertificadoLido());

    TDFeSSL missing;
    missing.SetArquivoPFX(path(QStringLiteral("nao-existe.pfx")));
    EXPECT_EQ(MessageOf<EDFeSSLException>([&] { missing.CarregarCertificado(); }),
              QStringLiteral("Arquivo: ") + path(QStringLiteral("nao-existe.pfx")) + QStringLiteral(" não encontrado"));

    TDFeSSL garbage;
    garbage.SetDadosPFX(QByteArray("isto não é um PFX"));
    EXPECT_TRUE(MessageOf<EDFeSSLException>([&] { garbage.CarregarCertificado(); }).contains(QStringLiteral("inválido")));

    TDFeSSL store;
    store.SetNumeroSerie(QStringLiteral("0123456789ABCDEF"));
    EXPECT_TRUE(MessageOf<EDFeSSLException>([&] { store.CarregarCertificado(); }).contains(QStringLiteral("não disponível neste sistema")));
    EXPECT_TRUE(MessageOf<EDFeSSLException>([&] { store.LerCertificadosStore(); }).contains(QStringLiteral("não disponível neste sistema")));

    TDFeSSL none;
    EXPECT_TRUE(MessageOf<EDFeSSLException>([&] { none.CertCNPJ(); }).contains(QStringLiteral("não informado")));
}

TEST_F(DFeSSLTest, ChangingTheSourceOrPasswordUnloadsTheCertificate) {
    ssl.CarregarCertificado();
    ssl.SetSenha(kSenha);   // same value: stays
    EXPECT_TRUE(ssl.CertificadoLido());
    ssl.SetSenha(QStringLiteral("outra"));
    EXPECT_FALSE(ssl.CertificadoLido());
    ssl.SetSenha(kSenha);
    ssl.CarregarCertificado();
    ssl.SetArquivoPFX(QStringLiteral("x.pfx"));
    EXPECT_FALSE(ssl.CertificadoLido());
}

TEST_F(DFeSSLTest, DocumentCnpjIsCheckedAgainstTheCertificate) {
    struct Case {
        QString cnpj;
        QString message;   // empty: accepted
    } cases[] = {
        {QStringLiteral("11.222.333/0001-81"), QString()},
        {QStringLiteral("11222333000262"), QString()},                 // another branch, same root
        {QStringLiteral("12345678901"), QString()},                    // a CPF is not compared
        {QStringLiteral("11222333000182"), QStringLiteral("Erro CNPJ Documento: ")},
        {QStringLiteral("11444777000161"),
         QStringLiteral("O CNPJ do Documento é diferente do CNPJ do Certificado Digital")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cnpj.toStdString());
        const QString msg = c.message.isEmpty() ? QString() : MessageOf<EDFeSSLException>([&] { ssl.ValidarCNPJCertificado(c.cnpj); });
        if (c.message.isEmpty())
            EXPECT_NO_THROW(ssl.ValidarCNPJCertificado(c.cnpj));
        else
            EXPECT_TRUE(msg.startsWith(c.message)) << msg.toStdString();
    }
}

TEST_F(DFeSSLTest, CalcHashDigestsAndSignsWithThePrivateKey) {
    EXPECT_EQ(ssl.CalcHash("abc", TSSLDgst::dgstSHA1, TSSLTipoSaida::tsHex),
              QStringLiteral("A9993E364706816ABA3E25717850C26C9CD0D89D"));
    EXPECT_EQ(ssl.CalcHash("abc", TSSLDgst::dgstSHA256, TSSLTipoSaida::tsBase64),
              QStringLiteral("ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0="));

    const QByteArray text = "NFCe|35240111222333000181650010000000011000000019|2|1";
    const QByteArray sig = QByteArray::fromBase64(ssl.CalcHash(text, TSSLDgst::dgstSHA1, TSSLTipoSaida::tsBase64, true).toLatin1());
    ASSERT_EQ(sig.size(), 256);
    BIO* b = BIO_new_mem_buf(pki().a1.certPem.constData(), static_cast<int>(pki().a1.certPem.size()));
    X509* cert = PEM_read_bio_X509(b, nullptr, nullptr, nullptr);
    BIO_free(b);
    ASSERT_NE(cert, nullptr);
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    EVP_DigestVerifyInit(ctx, nullptr, EVP_sha1(), nullptr, X509_get0_pubkey(cert));
    const int ok = EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(sig.constData()), sig.size(),
                                    reinterpret_cast<const unsigned char*>(text.constData()), text.size());
    EVP_MD_CTX_free(ctx);
    X509_free(cert);
    EXPECT_EQ(ok, 1);
}

// ---- XML signature -----------------------------------------------------------------------------

struct SignCase {
    const char* name;
    QString xml;
    QString docElement;
    QString infElement;
    QString id;
    QString tamperFrom;   // one byte changed inside the signed element
    QString tamperTo;
};

std::vector<SignCase> signCases() {
    return {
        {"infNFe",
         QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\" "
                        "Id=\"NFe35240111222333000181550010000000011000000019\"><ide><cUF>35</cUF><natOp>VENDA DE "
                        "MERCADORIA</natOp></ide><emit><CNPJ>11222333000181</CNPJ><xNome>EMPRESA TESTE LTDA</xNome>"
                        "</emit><total><vNF>10.00</vNF></total></infNFe></NFe>"),
         QStringLiteral("NFe"), QStringLiteral("infNFe"), QStringLiteral("NFe35240111222333000181550010000000011000000019"),
         QStringLiteral("<vNF>10.00"), QStringLiteral("<vNF>19.00")},
        {"infEvento",
         QStringLiteral("<evento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><infEvento "
                        "Id=\"ID1101113524011122233300018155001000000001100000001901\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb>"
                        "<CNPJ>11222333000181</CNPJ><tpEvento>110111</tpEvento><detEvento versao=\"1.00\"><descEvento>"
                        "Cancelamento</descEvento><xJust>Cancelamento por erro de digitação</xJust></detEvento>"
                        "</infEvento></evento>"),
         QStringLiteral("evento"), QStringLiteral("infEvento"),
         QStringLiteral("ID1101113524011122233300018155001000000001100000001901"), QStringLiteral("digitação"),
         QStringLiteral("digitaçao")},
        {"infInut",
         QStringLiteral("<inutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><infInut "
                        "Id=\"ID35241122233300018155001000000001000000010\"><tpAmb>2</tpAmb><xServ>INUTILIZAR</xServ>"
                        "<nNFIni>1</nNFIni><nNFFin>10</nNFFin><xJust>Numeração pulada por falha no sistema</xJust>"
                        "</infInut></inutNFe>"),
         QStringLiteral("inutNFe"), QStringLiteral("infInut"), QStringLiteral("ID35241122233300018155001000000001000000010"),
         QStringLiteral("<nNFFin>10<"), QStringLiteral("<nNFFin>11<")},
    };
}

// Runs the real xmlsec1 command line; true when it accepts the signature.
bool xmlsecVerifies(const QString& caFile, const QString& element, const QString& xmlFile, QString* output = nullptr) {
    QProcess p;
    p.start(QStringLiteral("xmlsec1"), {QStringLiteral("--verify"), QStringLiteral("--trusted-pem"), caFile,
                                        QStringLiteral("--id-attr:Id"), kNfeNs + QLatin1Char(':') + element, xmlFile});
    if (!p.waitForFinished(10000))
        return false;
    if (output != nullptr)
        *output = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QString writeText(const QString& file, const QString& text) {
    return testpki::WriteFile(file, text.toUtf8());
}

TEST_F(DFeSSLTest, SignedDocumentsPassXmlsec1AndAFlippedByteFails) {
    const QString caFile = pki().ca.WritePem(dir.path());
    struct Mode {
        TSSLDgst dgst;
        TSSLC14NMode c14n;
        const char* digestUri;
        const char* c14nUri;
    } modes[] = {
        {TSSLDgst::dgstSHA1, TSSLC14NMode::cmC14N_1_0, "http://www.w3.org/2000/09/xmldsig#sha1",
         "http://www.w3.org/TR/2001/REC-xml-c14n-20010315"},
        {TSSLDgst::dgstSHA256, TSSLC14NMode::cmC14N_EXCLUSIVE, "http://www.w3.org/2001/04/xmlenc#sha256",
         "http://www.w3.org/2001/10/xml-exc-c14n#"},
    };
    for (const Mode& mode : modes) {
        ssl.SetSSLDgst(mode.dgst);
        ssl.SetSSLC14NMode(mode.c14n);
        for (const SignCase& c : signCases()) {
            SCOPED_TRACE(std::string(c.name) + " " + mode.digestUri);
            const QString signedXml = ssl.Assinar(c.xml, c.docElement, c.infElement);
            EXPECT_TRUE(signedXml.contains(QStringLiteral("<Reference URI=\"#") + c.id + QLatin1Char('"')));
            EXPECT_TRUE(signedXml.contains(QString::fromLatin1(mode.digestUri)));
            EXPECT_TRUE(signedXml.contains(QString::fromLatin1(mode.c14nUri)));
            EXPECT_EQ(signedXml.count(QStringLiteral("<X509Certificate>")), 1);
            EXPECT_TRUE(signedXml.contains(QStringLiteral("<X509Certificate>") + ssl.DadosCertificadoBase64() +
                                           QStringLiteral("</X509Certificate>")));
            EXPECT_FALSE(signedXml.contains(QLatin1Char('\n')));
            // the signature is the last child of the document element
            EXPECT_TRUE(signedXml.endsWith(QStringLiteral("</Signature></") + c.docElement + QLatin1Char('>')));

            QString out;
            const QString good = writeText(path(QStringLiteral("good.xml")), signedXml);
            EXPECT_TRUE(xmlsecVerifies(caFile, c.infElement, good, &out)) << out.toStdString();
            QString msg;
            EXPECT_TRUE(ssl.VerificarAssinatura(signedXml, msg, c.infElement)) << msg.toStdString();

            QString tampered = signedXml;
            ASSERT_TRUE(tampered.contains(c.tamperFrom));
            tampered.replace(c.tamperFrom, c.tamperTo);
            const QString bad = writeText(path(QStringLiteral("bad.xml")), tampered);
            EXPECT_FALSE(xmlsecVerifies(caFile, c.infElement, bad));
            EXPECT_FALSE(ssl.VerificarAssinatura(tampered, msg, c.infElement));
            EXPECT_FALSE(msg.isEmpty());
        }
    }
}

// The signing key is made once per certificate: a signature after the certificate changed is made
// and carried by the new one.
TEST_F(DFeSSLTest, SignaturesFollowTheCertificateLoadedAtTheTime) {
    const QString caFile = pki().ca.WritePem(dir.path());
    const SignCase c = signCases().front();
    const QString first = ssl.Assinar(c.xml, c.docElement, c.infElement);
    const QString firstCert = ssl.DadosCertificadoBase64();
    const auto other = testpki::MakeA1(pki().ca, QStringLiteral("99888777000166"), QStringLiteral("OUTRA EMPRESA"),
                                       QDateTime::currentDateTimeUtc().addDays(-1),
                                       QDateTime::currentDateTimeUtc().addDays(10), QString(), false);
    ssl.SetDadosPFX(other.pfx);
    ssl.SetSenha(QString());
    const QString second = ssl.Assinar(c.xml, c.docElement, c.infElement);
    ASSERT_NE(ssl.DadosCertificadoBase64(), firstCert);
    EXPECT_TRUE(second.contains(QStringLiteral("<X509Certificate>") + ssl.DadosCertificadoBase64() +
                                QStringLiteral("</X509Certificate>")));
    QString out;
    EXPECT_TRUE(xmlsecVerifies(caFile, c.infElement, writeText(path(QStringLiteral("second.xml")), second), &out))
        << out.toStdString();
    EXPECT_TRUE(first.contains(firstCert));
}

TEST_F(DFeSSLTest, SignatureIsRefusedByXmlsec1WhenTheSignerIsNotTrusted) {
    const QString otherCa = pki().otherCa.WritePem(dir.path(), QStringLiteral("outra.pem"));
    const SignCase c = signCases().front();
    const QString file = writeText(path(QStringLiteral("nfe.xml")), ssl.Assinar(c.xml, c.docElement, c.infElement));
    EXPECT_FALSE(xmlsecVerifies(otherCa, c.infElement, file));
}

TEST_F(DFeSSLTest, SigningKeepsTheDeclarationReplacesAnOldSignatureAndPicksTheElementById) {
    const QString decl = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    const SignCase c = signCases().front();
    const QString once = ssl.Assinar(decl + c.xml, c.docElement, c.infElement);
    EXPECT_TRUE(once.startsWith(decl + QStringLiteral("<NFe ")));
    const QString twice = ssl.Assinar(once, c.docElement, c.infElement);
    EXPECT_EQ(twice.count(QStringLiteral("<Signature ")), 1);

    // a batch with two events: the one whose Id is asked for is signed, inside its own <evento>
    const QString batch = QStringLiteral(
        "<envEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\"><evento><infEvento Id=\"ID1\"><x>1</x></infEvento>"
        "</evento><evento><infEvento Id=\"ID2\"><x>2</x></infEvento></evento></envEvento>");
    const QString signedBatch = ssl.Assinar(batch, QStringLiteral("evento"), QStringLiteral("infEvento"), QString(),
                                            QString(), QStringLiteral("SigID2"), QString(), QStringLiteral("ID2"));
    EXPECT_TRUE(signedBatch.contains(QStringLiteral(
        "<x>1</x></infEvento></evento><evento><infEvento Id=\"ID2\"><x>2</x></infEvento><Signature")));
    EXPECT_TRUE(signedBatch.contains(QStringLiteral("Id=\"SigID2\"")));
    EXPECT_TRUE(signedBatch.contains(QStringLiteral("URI=\"#ID2\"")));

    EXPECT_TRUE(MessageOf<EDFeSSLException>([&] { ssl.Assinar(c.xml, c.docElement, QStringLiteral("infCTe")); })
                    .contains(QStringLiteral("infCTe")));
    EXPECT_TRUE(MessageOf<EDFeSSLException>([&] { ssl.Assinar(QStringLiteral("<NFe><infNFe>"), c.docElement, c.infElement); })
                    .startsWith(QStringLiteral("Erro ao assinar: XML inválido")));
}

TEST_F(DFeSSLTest, RepeatedIdsAreRefusedBySignerAndVerifier) {
    const SignCase c = signCases().front();
    // the same Id on a second element: a reference to it could be resolved to either
    const QString twin = QStringLiteral("<infNFe Id=\"") + c.id + QStringLiteral("\"><vNF>99.00</vNF></infNFe>");
    QString repeated = c.xml;
    repeated.replace(QStringLiteral("</NFe>"), twin + QStringLiteral("</NFe>"));
    EXPECT_EQ(MessageOf<EDFeSSLException>([&] { ssl.Assinar(repeated, c.docElement, c.infElement); }),
              QStringLiteral("Erro ao assinar: o Id \"") + c.id + QStringLiteral("\" se repete no documento"));

    // a signed document given a twin before the signed element no longer verifies
    QString signedXml = ssl.Assinar(c.xml, c.docElement, c.infElement);
    signedXml.replace(QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">"),
                      QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">") + twin);
    QString msg;
    EXPECT_FALSE(ssl.VerificarAssinatura(signedXml, msg, c.infElement));
    EXPECT_TRUE(msg.contains(QStringLiteral("se repete"))) << msg.toStdString();
    const QString caFile = pki().ca.WritePem(dir.path());
    EXPECT_FALSE(xmlsecVerifies(caFile, c.infElement, writeText(path(QStringLiteral("dup.xml")), signedXml)));
}

TEST_F(DFeSSLTest, ReceivedDocumentsAreCheckedWhereTheReaderLooksAndAgainstTheTrustStore) {
    using S = platform::TStatusAssinatura;
    QString trusted;
    const auto verify = [&](const QString& xml, const QString& caminho, QString& msg) {
        return platform::VerificarAssinaturaRecebida(xml, caminho, QStringLiteral("emit/CNPJ"), trusted, msg);
    };
    const auto nfeOf = [](const QString& cnpj) {
        return QStringLiteral("<NFe xmlns=\"%1\"><infNFe Id=\"NFe35261211222333000181550010000001231123456783\" "
                              "versao=\"4.00\"><emit><CNPJ>%2</CNPJ><xNome>%3</xNome></emit><vNF>10.00</vNF>"
                              "</infNFe></NFe>")
            .arg(kNfeNs, cnpj, kNome);
    };
    const QString signedXml = ssl.Assinar(nfeOf(kCnpj), QStringLiteral("NFe"), QStringLiteral("infNFe"));
    const QString confiaveis = path(QStringLiteral("confiaveis"));
    const QString outras = path(QStringLiteral("outras"));
    ASSERT_TRUE(QDir().mkpath(confiaveis) && QDir().mkpath(outras));
    pki().ca.WritePem(confiaveis);
    pki().otherCa.WritePem(outras);
    trusted = confiaveis;
    QString msg;
    EXPECT_EQ(verify(signedXml, QStringLiteral("NFe/infNFe"), msg),
              S::saValida)
        << msg.toStdString();
    const QString proc = QStringLiteral("<nfeProc xmlns=\"%1\" versao=\"4.00\">%2</nfeProc>").arg(kNfeNs, signedXml);
    EXPECT_EQ(verify(proc, QStringLiteral("nfeProc/NFe/infNFe"), msg),
              S::saValida)
        << msg.toStdString();

    // the signed infNFe (with or without its signature) moved aside, a forged one where the reader looks
    const qsizetype from = signedXml.indexOf(QStringLiteral("<infNFe "));
    const qsizetype to = signedXml.indexOf(QStringLiteral("</infNFe>")) + 9;
    const QString signedInf = signedXml.mid(from, to - from);
    const QString signature = signedXml.mid(to, signedXml.lastIndexOf(QStringLiteral("</NFe>")) - to);
    QString forged = signedInf;
    forged.replace(kNome, QStringLiteral("EMPRESA FALSA")).replace(QStringLiteral("10.00"), QStringLiteral("1.00"));
    QString forgedOtherId = forged;
    forgedOtherId.replace(QStringLiteral("Id=\"NFe3526"), QStringLiteral("Id=\"NFe9926"));
    const QString open = QStringLiteral("<NFe xmlns=\"%1\">").arg(kNfeNs);
    const struct {
        const char* name;
        QString xml;
    } attacks[] = {
        {"moved into another element, signature left beside the forged one",
         open + QStringLiteral("<extra>") + signedInf + QStringLiteral("</extra>") + forgedOtherId + signature +
             QStringLiteral("</NFe>")},
        {"moved with its signature",
         open + QStringLiteral("<extra>") + signedInf + signature + QStringLiteral("</extra>") + forgedOtherId +
             QStringLiteral("</NFe>")},
        {"the forged one with the signed one's Id",
         open + QStringLiteral("<extra>") + signedInf + QStringLiteral("</extra>") + forged + signature +
             QStringLiteral("</NFe>")},
        {"a transform that selects what is signed",
         QString(signedXml).replace(
             QStringLiteral("<Transforms>"),
             QStringLiteral("<Transforms><Transform Algorithm=\"http://www.w3.org/TR/1999/REC-xpath-19991116\">"
                            "<XPath>1</XPath></Transform>"))},
    };
    for (const auto& a : attacks) {
        SCOPED_TRACE(a.name);
        ASSERT_TRUE(a.xml.contains(QStringLiteral("<Signature")));
        EXPECT_EQ(verify(a.xml, QStringLiteral("NFe/infNFe"), msg),
                  S::saInvalida);
        EXPECT_FALSE(msg.isEmpty());
    }

    // a sound signature by a certificate of another company than the issuer
    const QString otherIssuer = ssl.Assinar(nfeOf(QStringLiteral("99888777000166")), QStringLiteral("NFe"),
                                            QStringLiteral("infNFe"));
    EXPECT_EQ(verify(otherIssuer, QStringLiteral("NFe/infNFe"), msg),
              S::saInvalida);
    EXPECT_TRUE(msg.contains(QStringLiteral("CNPJ"))) << msg.toStdString();
    // a branch of the certificate's company (same first eight digits) is the company's
    const QString branch = ssl.Assinar(nfeOf(kCnpj.left(8) + QStringLiteral("000262")), QStringLiteral("NFe"),
                                       QStringLiteral("infNFe"));
    EXPECT_EQ(verify(branch, QStringLiteral("NFe/infNFe"), msg), S::saValida) << msg.toStdString();

    // the same document, its signer outside the trust store (or none configured)
    for (const QString& folder : {outras, path(QStringLiteral("vazia")), QString()}) {
        SCOPED_TRACE(folder.toStdString());
        trusted = folder;
        EXPECT_EQ(verify(signedXml, QStringLiteral("NFe/infNFe"), msg),
                  S::saNaoConfiavel);
        EXPECT_TRUE(msg.contains(QStringLiteral("não é confiável"))) << msg.toStdString();
    }
}

TEST_F(DFeSSLTest, CanonicalisationErrorsReachTheExceptionNotTheErrorOutput) {
    // Canonical XML 1.0 refuses a relative namespace URI.
    const QString xml = QStringLiteral("<NFe xmlns=\"relativo\"><infNFe Id=\"NFe1\"><a>1</a></infNFe></NFe>");
    testing::internal::CaptureStderr();
    const QString msg = MessageOf<EDFeSSLException>([&] { ssl.Assinar(xml, QStringLiteral("NFe"), QStringLiteral("infNFe")); });
    const std::string errorOutput = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(msg.startsWith(QStringLiteral("Erro ao assinar: "))) << msg.toStdString();
    EXPECT_TRUE(msg.contains(QStringLiteral("Relative namespace"), Qt::CaseInsensitive)) << msg.toStdString();
    EXPECT_EQ(errorOutput, std::string());
}

TEST_F(DFeSSLTest, DocumentsWithADoctypeAreNeitherSignedNorValidatedNorVerified) {
    const SignCase c = signCases().front();
    const QString xml = QStringLiteral("<!DOCTYPE NFe [<!ENTITY e \"x\">]>") + c.xml;
    EXPECT_TRUE(MessageOf<EDFeSSLException>([&] { ssl.Assinar(xml, c.docElement, c.infElement); }).contains(QStringLiteral("DOCTYPE")));
    QString msg;
    EXPECT_FALSE(ssl.VerificarAssinatura(xml, msg, c.infElement));
    EXPECT_TRUE(msg.contains(QStringLiteral("DOCTYPE"))) << msg.toStdString();
}

TEST_F(DFeSSLTest, BeforeSigningHandlerThatChangesTheTextReplacesTheSignature) {
    const SignCase c = signCases().front();
    QString seenInf;
    ssl.AntesDeAssinar = [&](QString& xml, const QString&, const QString& inf, const QString&, const QString&,
                             const QString&) {
        seenInf = inf;
        xml = QStringLiteral("<assinado-por-fora/>");
    };
    EXPECT_EQ(ssl.Assinar(c.xml, c.docElement, c.infElement), QStringLiteral("<assinado-por-fora/>"));
    EXPECT_EQ(seenInf, c.infElement);

    ssl.AntesDeAssinar = [](QString&, const QString&, const QString&, const QString&, const QString&,
                            const QString&) {};
    EXPECT_TRUE(ssl.Assinar(c.xml, c.docElement, c.infElement).contains(QStringLiteral("<SignatureValue>")));
}

// ---- schema validation -------------------------------------------------------------------------

TEST_F(DFeSSLTest, ValidarChecksTheSchemaAndReportsTheViolations) {
    const QString xsd = writeText(path(QStringLiteral("consStatServ_v4.00.xsd")), QStringLiteral(
        "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
        "targetNamespace=\"http://www.portalfiscal.inf.br/nfe\" elementFormDefault=\"qualified\">"
        "<xs:element name=\"consStatServ\"><xs:complexType><xs:sequence>"
        "<xs:element name=\"tpAmb\"><xs:simpleType><xs:restriction base=\"xs:string\"><xs:enumeration value=\"1\"/>"
        "<xs:enumeration value=\"2\"/></xs:restriction></xs:simpleType></xs:element>"
        "<xs:element name=\"cUF\" type=\"xs:string\"/><xs:element name=\"xServ\" type=\"xs:string\"/>"
        "</xs:sequence><xs:attribute name=\"versao\" type=\"xs:string\" use=\"required\"/></xs:complexType>"
        "</xs:element></xs:schema>"));
    const QString ok = QStringLiteral("<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                                      "<tpAmb>2</tpAmb><cUF>35</cUF><xServ>STATUS</xServ></consStatServ>");
    QString msg = QStringLiteral("old");
    EXPECT_TRUE(ssl.Validar(ok, xsd, msg));
    EXPECT_EQ(msg, QString());

    QString wrong = ok;
    wrong.replace(QStringLiteral("<tpAmb>2</tpAmb>"), QStringLiteral("<tpAmb>3</tpAmb>"));
    EXPECT_FALSE(ssl.Validar(wrong, xsd, msg));
    EXPECT_TRUE(msg.contains(QStringLiteral("tpAmb"))) << msg.toStdString();

    EXPECT_FALSE(ssl.Validar(QStringLiteral("<consStatServ"), xsd, msg));
    EXPECT_FALSE(msg.isEmpty());

    EXPECT_EQ(MessageOf<EDFeSSLException>([&] { ssl.Validar(ok, QString(), msg); }), QStringLiteral("Arquivo de Schema não especificado"));
    const QString missing = path(QStringLiteral("nada.xsd"));
    EXPECT_EQ(MessageOf<EDFeSSLException>([&] { ssl.Validar(ok, missing, msg); }),
              QStringLiteral("Arquivo \r\n") + missing + QStringLiteral("\r\nNão encontrado"));
}

// ---- HTTPS transport ---------------------------------------------------------------------------

// A local HTTPS server on 127.0.0.1 that demands a client certificate issued by the test CA (none
// when clientCaFile is empty).
class LocalHttps : public testsupport::LocalHttpsServer {
public:
    LocalHttps(const testpki::ServerCert& cert, const QString& folder, const QString& clientCaFile)
        : LocalHttpsServer(Written(cert, folder), cert.KeyPath(folder), clientCaFile) {
        server().Post("/ws", [](const httplib::Request& req, httplib::Response& res) {
            QString cn;
            if (X509* peer = SSL_get1_peer_certificate(req.ssl)) {
                char buf[256] = {0};
                X509_NAME_get_text_by_NID(X509_get_subject_name(peer), NID_commonName, buf, sizeof buf);
                cn = QString::fromUtf8(buf);
                X509_free(peer);
            }
            const QString body = QStringLiteral("<ret><cn>%1</cn><action>%2</action><type>%3</type><auth>%4</auth>"
                                                "<len>%5</len></ret>")
                                     .arg(cn, QString::fromStdString(req.get_header_value("SOAPAction")),
                                          QString::fromStdString(req.get_header_value("Content-Type")),
                                          QString::fromStdString(req.get_header_value("Authorization")))
                                     .arg(req.body.size());
            res.set_content(body.toStdString(), "application/soap+xml; charset=utf-8");
        });
        server().Post("/erro", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("<Fault>falha interna</Fault>", "application/soap+xml");
        });
        // a server that never answers in time (it gives up when the test ends)
        server().Post("/lento", [this](const httplib::Request&, httplib::Response& res) {
            for (int i = 0; i < 500 && !stopping; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            res.set_content("<tarde/>", "text/xml");
        });
        server().Get("/a1.pfx", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(m_pfx.toStdString(), "application/x-pkcs12");
        });
    }
    ~LocalHttps() { Stop(); }
    QString url(const char* route) const { return Url(QLatin1String(route)); }
    QByteArray m_pfx;

private:
    static QString Written(const testpki::ServerCert& cert, const QString& folder) {
        cert.WritePem(folder);
        return cert.CertPath(folder);
    }
};

class DFeSSLHttpsTest : public DFeSSLTest {
protected:
    QString caFile;
    std::unique_ptr<LocalHttps> server;

    void SetUp() override {
        DFeSSLTest::SetUp();
        caFile = pki().ca.WritePem(dir.path());
        server = std::make_unique<LocalHttps>(pki().server, dir.path(), caFile);
        ssl.SetCABundle(caFile);
        ssl.SetTimeOut(3000);
    }
};

TEST_F(DFeSSLHttpsTest, SendsWithTheClientCertificateAndReadsTheAnswer) {
    const QString envelope = QStringLiteral("<soap12:Envelope>ação</soap12:Envelope>");
    const QString answer =
        ssl.Enviar(envelope, server->url("/ws"), QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4/nfeStatusServicoNF"),
                   QString(), QStringLiteral("Bearer abc"));
    EXPECT_EQ(ssl.HTTPResultCode(), 200);
    EXPECT_EQ(ssl.InternalErrorCode(), 0);
    EXPECT_TRUE(answer.contains(QStringLiteral("<cn>EMPRESA TESTE LTDA:11222333000181</cn>"))) << answer.toStdString();
    EXPECT_TRUE(answer.contains(QStringLiteral("<action>\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4/nfeStatusServicoNF\"</action>")))
        << answer.toStdString();
    EXPECT_TRUE(answer.contains(QStringLiteral("<type>application/soap+xml; charset=utf-8; action=\"http://www.portalfiscal"))) << answer.toStdString();
    EXPECT_TRUE(answer.contains(QStringLiteral("<auth>Bearer abc</auth>")));
    EXPECT_TRUE(answer.contains(QStringLiteral("<len>%1</len>").arg(envelope.toUtf8().size())));

    // the same through the send thread
    ssl.SetTimeOutPorThread(true);
    EXPECT_TRUE(ssl.Enviar(envelope, server->url("/ws"), QString()).contains(QStringLiteral("<cn>EMPRESA")));
}

TEST_F(DFeSSLHttpsTest, Http500SurfacesItsCodeUnlessTheCallerAcceptsIt) {
    EXPECT_EQ(MessageOf<EDFeSSLException>([&] { ssl.Enviar(QStringLiteral("<x/>"), server->url("/erro"), QString()); }),
              QStringLiteral("Retorno diferente de 200-202"));
    EXPECT_EQ(ssl.HTTPResultCode(), 500);
    EXPECT_EQ(ssl.InternalErrorCode(), 0);
    EXPECT_EQ(ssl.HTTPResposta(), QByteArray("<Fault>falha interna</Fault>"));

    EXPECT_EQ(ssl.Enviar(QStringLiteral("<x/>"), server->url("/erro"), QString(), QString(), QString(), false),
              QStringLiteral("<Fault>falha interna</Fault>"));
}

TEST_F(DFeSSLHttpsTest, UntrustedServerAndMissingClientCertificateAreRefused) {
    // the server's certificate is verified against the CA bundle
    TDFeSSL other;
    other.SetDadosPFX(pki().a1.pfx);
    other.SetSenha(kSenha);
    other.SetCABundle(pki().otherCa.WritePem(dir.path(), QStringLiteral("outra.pem")));
    EXPECT_THROW(other.Enviar(QStringLiteral("<x/>"), server->url("/ws"), QString()), EDFeSSLException);
    EXPECT_EQ(other.HTTPResultCode(), 0);
    EXPECT_EQ(other.InternalErrorCode(), platform::cSSLErroCertificado);

    // a server whose certificate comes from another CA
    QTemporaryDir otherDir;
    LocalHttps untrusted(pki().untrustedServer, otherDir.path(), caFile);
    EXPECT_THROW(ssl.Enviar(QStringLiteral("<x/>"), untrusted.url("/ws"), QString()), EDFeSSLException);
    EXPECT_EQ(ssl.InternalErrorCode(), platform::cSSLErroCertificado);

    // the server demands the client certificate
    ssl.SetUseCertificateHTTP(false);
    EXPECT_THROW(ssl.Enviar(QStringLiteral("<x/>"), server->url("/ws"), QString()), EDFeSSLException);
    EXPECT_NE(ssl.InternalErrorCode(), 0);
}

TEST(DFeSSLTimeOut, ZeroOrOutOfRangeMeansTheFloorOrTheCeiling) {
    const std::pair<int, int> cases[] = {{0, 5000},      {-1, 5000},       {300, 5000},      {5000, 5000},
                                         {60000, 60000}, {300000, 300000}, {900000, 300000}};
    for (const auto& [given, effective] : cases) EXPECT_EQ(platform::DFeTimeOutEfetivo(given), effective) << given;
}

// A fiscal call with time-out 0 to a server that never answers ends with the time-out error
// within the floor (the exchange on the calling thread, then on a send thread of its own).
TEST_F(DFeSSLHttpsTest, TimeOutZeroEndsAtTheFloorWith10060) {
    ssl.SetTimeOut(0);
    QElapsedTimer clock;
    clock.start();
    const QString msg = MessageOf<EDFeSSLException>([&] { ssl.Enviar(QStringLiteral("<x/>"), server->url("/lento"), QString()); });
    EXPECT_EQ(ssl.InternalErrorCode(), platform::cSSLErroTimeOut) << msg.toStdString();
    EXPECT_EQ(ssl.HTTPResultCode(), 0);
    EXPECT_GE(clock.elapsed(), platform::cSSLTimeOutMinimo - 100);
    EXPECT_LT(clock.elapsed(), platform::cSSLTimeOutMinimo + 3000);
}

TEST_F(DFeSSLHttpsTest, TimeOutOnTheSendThreadMapsTo10060) {
    ssl.SetTimeOut(300);
    ssl.SetTimeOutPorThread(true);
    const QString threaded = MessageOf<EDFeSSLException>([&] { ssl.Enviar(QStringLiteral("<x/>"), server->url("/lento"), QString()); });
    EXPECT_TRUE(threaded.startsWith(QStringLiteral("Erro na thread de envio: "))) << threaded.toStdString();
    EXPECT_EQ(ssl.InternalErrorCode(), platform::cSSLErroTimeOut);
}

TEST_F(DFeSSLTest, CertificateCanBeDownloadedFromAnAddress) {
    const QString caFile = pki().ca.WritePem(dir.path());
    QTemporaryDir serverDir;
    LocalHttps server(pki().server, serverDir.path(), QString());
    server.m_pfx = pki().a1.pfx;
    TDFeSSL s;
    s.SetCABundle(caFile);
    s.SetURLPFX(server.url("/a1.pfx"));
    s.SetSenha(kSenha);
    EXPECT_EQ(s.CertCNPJ(), kCnpj);

    TDFeSSL untrusted;
    untrusted.SetCABundle(pki().otherCa.WritePem(dir.path(), QStringLiteral("outra.pem")));
    untrusted.SetURLPFX(server.url("/a1.pfx"));
    EXPECT_TRUE(MessageOf<EDFeSSLException>([&] { untrusted.CarregarCertificado(); }).startsWith(QStringLiteral("Erro ao baixar o certificado")));

    // an answer far longer than any certificate file is refused while it arrives
    server.m_pfx = QByteArray(2 * 1024 * 1024, 'x');
    TDFeSSL longo;
    longo.SetCABundle(caFile);
    longo.SetURLPFX(server.url("/a1.pfx"));
    longo.SetSenha(kSenha);
    const QString erro = MessageOf<EDFeSSLException>([&] { longo.CarregarCertificado(); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Erro ao baixar o certificado"))) << erro.toStdString();
    EXPECT_TRUE(erro.contains(QStringLiteral("maior que o limite de 1 MB"))) << erro.toStdString();
}

} // namespace
