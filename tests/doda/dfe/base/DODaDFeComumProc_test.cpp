// Batch answers (submission and receipt query) and the processed document that joins a signed
// document and its authorisation protocol.
#include "support/shared_schemas.h"
#include "doda/dfe/base/DODaDFeComumProc.h"
#include "support/required.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include "support/test_paths.h"

using namespace doda;

namespace {

QString Fixture(const char* nome)
{
    QFile f(testsupport::SourceDir() + QStringLiteral("/tests/fixtures/dfe/nfe/") + QString::fromLatin1(nome));
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

void Gravar(const QString& caminho, const QString& texto)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto.toUtf8());
}

const QString kNs = QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/nfe\"");
const QString kChave = QStringLiteral("35250711222333000181550010000001231123456784");

std::unique_ptr<TProcDFe> NovoProc()
{
    return std::make_unique<TProcDFe>(QStringLiteral("4.00"), kNs, QStringLiteral("nfeProc"), QStringLiteral("NFe"));
}

// The document element of the signed fixture, exactly as it stands in the file.
QString ElementoNFe(const QString& xml)
{
    const qsizetype a = xml.indexOf(QStringLiteral("<NFe xmlns"));
    const qsizetype b = xml.indexOf(QStringLiteral("</NFe>"));
    return xml.mid(a, b + 6 - a);
}

QString Prot(const char* chave, const char* nProt, bool comId)
{
    return QStringLiteral("<protNFe versao=\"4.00\"><infProt") +
           (comId ? QStringLiteral(" Id=\"ID") + QString::fromLatin1(nProt) + QLatin1Char('"') : QString()) +
           QStringLiteral("><tpAmb>2</tpAmb><verAplic>SP_NFE</verAplic><chNFe>") + QString::fromLatin1(chave) +
           QStringLiteral("</chNFe><dhRecbto>2025-07-10T10:21:00-03:00</dhRecbto><nProt>") + QString::fromLatin1(nProt) +
           QStringLiteral("</nProt><digVal>abc=</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo>"
                          "</infProt></protNFe>");
}

} // namespace

TEST(TProcDFe, JoinKeepsTheDocumentElementAndDropsTheDeclaration)
{
    const QString nfe = Fixture("nfe-assinada.xml");
    const QString prot = Fixture("protocolo.xml");
    ASSERT_TRUE(nfe.startsWith(QStringLiteral("<?xml")));
    auto proc = NovoProc();
    proc->XmlDFe = nfe;
    proc->XmlProt = prot;
    EXPECT_EQ(proc->MontarXml(), QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">") +
                                     ElementoNFe(nfe) + prot + QStringLiteral("</nfeProc>"));
}

TEST(TProcDFe, NothingIsBuiltOrReadWhenOnePartIsMissing)
{
    QTemporaryDir dir;
    const QString nfe = Fixture("nfe-assinada.xml");
    struct Caso {
        QString dfe, prot;
    };
    const Caso casos[] = {
        {nfe, QString()},
        {QString(), Fixture("protocolo.xml")},
        {QStringLiteral("<NFe><infNFe/></NFe>"), Fixture("protocolo.xml")}, // no namespace declaration
        {QStringLiteral("<NFe xmlns=\"x\"><infNFe/>"), Fixture("protocolo.xml")}, // no end tag
    };
    for (const Caso& caso : casos) {
        auto proc = NovoProc();
        proc->ArquivoDFe = dir.filePath(QStringLiteral("nao-existe.xml"));
        proc->XmlDFe = caso.dfe;
        proc->XmlProt = caso.prot;
        QString xml;
        EXPECT_NO_THROW(xml = proc->MontarXml());
        EXPECT_TRUE(xml.isEmpty()) << xml.toStdString();
    }
}

TEST(TProcDFe, FallbackFindsThisDocumentsProtocolInTheSavedReceiptAnswer)
{
    QTemporaryDir dir;
    const QString nfe = Fixture("nfe-assinada.xml");
    Gravar(dir.filePath(QStringLiteral("nfe.xml")), nfe);
    // The first protocol is another document's; ours has no Id.
    Gravar(dir.filePath(QStringLiteral("recibo.xml")),
           QStringLiteral("<retConsReciNFe ") + kNs + QStringLiteral(" versao=\"4.00\"><tpAmb>2</tpAmb><cStat>104</cStat>") +
               Prot("35250711222333000181550010000009991123456780", "135250000000999", true) +
               Prot(kChave.toLatin1().constData(), "135250000000001", false) + QStringLiteral("</retConsReciNFe>"));

    auto proc = NovoProc();
    proc->nProt = QStringLiteral("999"); // a number left from elsewhere picks no other protocol
    proc->ArquivoDFe = dir.filePath(QStringLiteral("nfe.xml"));
    proc->ArquivoRetRecibo = dir.filePath(QStringLiteral("recibo.xml"));
    const QString xml = proc->MontarXml();
    EXPECT_EQ(proc->chDFe, kChave);
    EXPECT_EQ(proc->nProt, QStringLiteral("135250000000001"));
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<nfeProc ") + kNs + QStringLiteral(" versao=\"4.00\">") + ElementoNFe(nfe)));
    EXPECT_TRUE(xml.contains(QStringLiteral("<infProt Id=\"ID135250000000001\"><tpAmb>2</tpAmb>"))) << xml.toStdString();
    EXPECT_FALSE(xml.contains(QStringLiteral("135250000000999")));
    EXPECT_TRUE(xml.endsWith(QStringLiteral("</protNFe></nfeProc>")));

    // An answer that holds no protocol of this document gives nothing.
    Gravar(dir.filePath(QStringLiteral("outro.xml")),
           QStringLiteral("<retConsReciNFe ") + kNs + QStringLiteral(">") +
               Prot("35250711222333000181550010000009991123456780", "135250000000999", true) +
               QStringLiteral("</retConsReciNFe>"));
    // Nor does a saved answer that declares entities: it is refused unread.
    Gravar(dir.filePath(QStringLiteral("entidades.xml")),
           QStringLiteral("<!DOCTYPE r [<!ENTITY p \"") + Prot(kChave.toLatin1().constData(), "1", true).replace(QLatin1Char('"'), QLatin1Char('\'')) +
               QStringLiteral("\">]><retConsReciNFe>&p;</retConsReciNFe>"));
    for (const char* resposta : {"outro.xml", "entidades.xml"}) {
        auto outro = NovoProc();
        outro->ArquivoDFe = dir.filePath(QStringLiteral("nfe.xml"));
        outro->ArquivoRetRecibo = dir.filePath(QString::fromLatin1(resposta));
        EXPECT_TRUE(outro->MontarXml().isEmpty()) << resposta;
    }
}

TEST(TProcDFe, FallbackBuildsTheProtocolFromTheFieldsOrTheSituationAnswer)
{
    QTemporaryDir dir;
    Gravar(dir.filePath(QStringLiteral("nfe.xml")), Fixture("nfe-assinada.xml"));

    auto proc = NovoProc();
    proc->ArquivoDFe = dir.filePath(QStringLiteral("nfe.xml"));
    proc->tpAmb = TDODaTipoAmbiente::taHomologacao;
    proc->verAplic = QStringLiteral("SP_NFE_PL009_V4");
    proc->dhRecbto = QDateTime(QDate(2025, 7, 10), QTime(10, 21, 0));
    proc->nProt = QStringLiteral("1352 5000-0000001");
    proc->digVal = QStringLiteral("abc=");
    proc->cStat = 100;
    proc->xMotivo = QStringLiteral("Autorizado o uso da NF-e & cia");
    const QString xml = proc->MontarXml();
    EXPECT_TRUE(xml.contains(QStringLiteral(
        "<protNFe versao=\"4.00\"><infProt Id=\"ID135250000000001\"><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic>"
        "<chNFe>35250711222333000181550010000001231123456784</chNFe><dhRecbto>2025-07-10T10:21:00-03:00</dhRecbto>"
        "<nProt>135250000000001</nProt><digVal>abc=</digVal><cStat>100</cStat>"
        "<xMotivo>Autorizado o uso da NF-e &amp; cia</xMotivo><cMsg>0</cMsg><xMsg></xMsg></infProt></protNFe>")))
        << xml.toStdString();

    // The situation answer of a cancelled document takes the number from the cancellation.
    Gravar(dir.filePath(QStringLiteral("sit.xml")),
           QStringLiteral("<retConsSitNFe><tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>101</cStat>"
                          "<xMotivo>Cancelamento homologado</xMotivo><chNFe>") + kChave +
               QStringLiteral("</chNFe><infCanc><dhRecbto>2025-07-11T08:00:00-03:00</dhRecbto><nProt>135250000000077</nProt>"
                              "</infCanc></retConsSitNFe>"));
    auto sit = NovoProc();
    sit->ArquivoDFe = dir.filePath(QStringLiteral("nfe.xml"));
    sit->ArquivoRetConsSit = dir.filePath(QStringLiteral("sit.xml"));
    EXPECT_TRUE(sit->MontarXml().contains(QStringLiteral(
        "<protNFe versao=\"4.00\"><infProt Id=\"ID135250000000077\"><tpAmb>2</tpAmb><verAplic>SP</verAplic><chNFe>") +
        kChave + QStringLiteral("</chNFe><dhRecbto>2025-07-11T08:00:00-03:00</dhRecbto><nProt>135250000000077</nProt>"
                                "<digVal></digVal><cStat>101</cStat><xMotivo>Cancelamento homologado</xMotivo>"
                                "<cMsg></cMsg><xMsg></xMsg></infProt></protNFe>")));
}

TEST(TProcDFe, FallbackRaisesForMissingFilesAndDocumentsWithoutKey)
{
    QTemporaryDir dir;
    Gravar(dir.filePath(QStringLiteral("nfe.xml")), Fixture("nfe-assinada.xml"));
    Gravar(dir.filePath(QStringLiteral("semchave.xml")), QStringLiteral("<NFe xmlns=\"x\"><infNFe Id=\"\"/></NFe>"));
    struct Caso {
        const char* dfe;
        const char* recibo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"falta.xml", "", "Arquivo não encontrado"},
        {"semchave.xml", "", "Numero da chave da DFe:Nenhum valor informado"},
        {"nfe.xml", "falta.xml", "Arquivo não encontrado"},
    };
    for (const Caso& caso : casos) {
        auto proc = NovoProc();
        proc->ArquivoDFe = dir.filePath(QString::fromLatin1(caso.dfe));
        if (*caso.recibo) proc->ArquivoRetRecibo = dir.filePath(QString::fromLatin1(caso.recibo));
        try {
            proc->MontarXml();
            ADD_FAILURE() << "no error for " << caso.dfe;
        } catch (const EDODaException& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(caso.mensagem));
        }
    }
}

TEST(TProcDFe, JoinedSignedDocumentMatchesThePublishedSchema)
{
    ORDAVO_REQUIRE(!QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty(), "xmllint not installed");
    const QString pasta = testsupport::SharedSchemasFolder(QStringLiteral("nfe/PL_010_V1.30"));
    ASSERT_FALSE(pasta.isEmpty()) << "the schemas of install/Schemas are missing";

    auto proc = NovoProc();
    proc->XmlDFe = Fixture("nfe-assinada.xml");
    proc->XmlProt = Fixture("protocolo.xml");
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("proc.xml"));
    Gravar(arquivo, proc->MontarXml());
    QProcess p;
    p.start(QStringLiteral("xmllint"),
            {QStringLiteral("--noout"), QStringLiteral("--schema"), pasta + QStringLiteral("/procNFe_v4.00.xsd"), arquivo});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

TEST(TretEnvDFe, ReadsTheStatusWithOrWithoutReceipt)
{
    TretEnvDFe ret;
    ret.XmlRetorno = QStringLiteral("<retEnviNFe ") + kNs + QStringLiteral(" versao=\"4.00\"><tpAmb>2</tpAmb>"
                                    "<verAplic>SP_NFE</verAplic><cStat>225</cStat><xMotivo>Falha no Schema</xMotivo>"
                                    "<cUF>35</cUF></retEnviNFe>");
    EXPECT_TRUE(ret.InterpretarXml());
    EXPECT_EQ(ret.versao, QStringLiteral("4.00"));
    EXPECT_EQ(ret.tpAmb, TDODaTipoAmbiente::taHomologacao);
    EXPECT_EQ(ret.cStat, 225);
    EXPECT_EQ(ret.cUF, 35);
    EXPECT_EQ(ret.xMotivo, QStringLiteral("Falha no Schema"));
    EXPECT_TRUE(ret.infRec->nRec.isEmpty());

    ret.XmlRetorno = QStringLiteral("<retEnviNFe ") + kNs + QStringLiteral(" versao=\"4.00\"><cStat>103</cStat><infRec>"
                                    "<nRec>351000000000123</nRec><dhRecbto>2025-07-10T10:20:00-03:00</dhRecbto>"
                                    "<tMed>2</tMed></infRec></retEnviNFe>");
    EXPECT_TRUE(ret.InterpretarXml());
    EXPECT_EQ(ret.infRec->nRec, QStringLiteral("351000000000123"));
    EXPECT_EQ(ret.infRec->dhRecbto, QDateTime(QDate(2025, 7, 10), QTime(10, 20)));
    EXPECT_EQ(ret.infRec->tMed, 2);

    ret.XmlRetorno.clear();
    EXPECT_FALSE(ret.InterpretarXml());
}

TEST(TRetConsReciDFe, ThreeProtocolsInDocumentOrderAndNoDuplicatesOnASecondRead)
{
    TRetConsReciDFe ret(QStringLiteral("NFe"));
    EXPECT_TRUE(ret.InterpretarXml()); // nothing to read
    ret.XmlRetorno = QStringLiteral("<retConsReciNFe ") + kNs +
                     QStringLiteral(" versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP</verAplic><nRec>351</nRec>"
                                    "<cStat>104</cStat><xMotivo>Lote processado</xMotivo><cUF>35</cUF>") +
                     Prot("35250711222333000181550010000000011123456781", "1", true) +
                     Prot("35250711222333000181550010000000021123456782", "2", false) +
                     Prot("35250711222333000181550010000000031123456783", "3", true) +
                     QStringLiteral("</retConsReciNFe>");
    for (int leitura = 0; leitura < 2; ++leitura) {
        ASSERT_TRUE(ret.InterpretarXml());
        ASSERT_EQ(ret.ProtDFe->Count(), 3);
    }
    EXPECT_EQ(ret.cStat, 104);
    EXPECT_EQ(ret.nRec, QStringLiteral("351"));
    for (int i = 0; i < 3; ++i) {
        const TProtDFeCollectionItem* item = ret.ProtDFe->GetItem(i);
        const QString n = QString::number(i + 1);
        EXPECT_EQ(item->nProt, n);
        EXPECT_TRUE(item->chDFe.endsWith(QStringLiteral("000") + n + QStringLiteral("1123456") +
                                         QString::number(780 + i + 1)));
        EXPECT_TRUE(item->XmlProtDFe.contains(QStringLiteral("<nProt>") + n + QStringLiteral("</nProt>")));
        EXPECT_TRUE(item->XmlProtDFe.startsWith(QStringLiteral("<protNFe")));
        EXPECT_EQ(item->cStat, 100);
        EXPECT_EQ(item->dhRecbto, QDateTime(QDate(2025, 7, 10), QTime(10, 21)));
    }
    EXPECT_EQ(ret.ProtDFe->GetItem(0)->Id, QStringLiteral("ID1"));
    EXPECT_TRUE(ret.ProtDFe->GetItem(1)->Id.isEmpty());
}

// Answers come from outside: anything malformed fails with the parser's message, and no list read
// half-way is left behind as if it were the answer.
TEST(TRetConsReciDFe, MalformedOrHostileAnswersFailCleanly)
{
    const QString bom = QStringLiteral("<retConsReciNFe><cStat>104</cStat>") +
                        Prot("35250711222333000181550010000000011123456781", "1", true) +
                        QStringLiteral("</retConsReciNFe>");
    struct Caso {
        QString xml;
        bool xmlValido; // well-formed, but a protocol in it cannot be read
    };
    const Caso casos[] = {
        {bom.left(bom.size() - 20), false}, // truncated
        {QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
                        "<retConsReciNFe><xMotivo>&b;</xMotivo></retConsReciNFe>"),
         false},
        {QStringLiteral("resposta que não é XML"), false},
        {QStringLiteral("<retConsReciNFe><protNFe><infProt><dhRecbto>2025-13-45T99:00:00</dhRecbto></infProt></protNFe>"
                        "</retConsReciNFe>"),
         true},
        {QString(5000, QLatin1Char('<')), false},
    };
    for (const auto& [xml, xmlValido] : casos) {
        TRetConsReciDFe ret(QStringLiteral("NFe"));
        ret.XmlRetorno = bom;
        ASSERT_TRUE(ret.InterpretarXml());
        ASSERT_EQ(ret.ProtDFe->Count(), 1);
        ret.XmlRetorno = xml;
        EXPECT_FALSE(ret.InterpretarXml()) << xml.left(60).toStdString();
        EXPECT_EQ(ret.ProtDFe->Count(), 0);
        EXPECT_FALSE(ret.MsgErro.isEmpty());

        if (xmlValido) continue;
        TretEnvDFe env;
        env.XmlRetorno = xml;
        EXPECT_FALSE(env.InterpretarXml());
        EXPECT_FALSE(env.MsgErro.isEmpty());
    }
}
