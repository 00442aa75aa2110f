// The processed-document builder: the envelope of each kind, the protocol from a situation
// answer, and the alerts that leave the output empty.
#include "CTeTesteComum.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cteteste;

namespace {

const QString kProt = QStringLiteral("<protCTe versao=\"4.00\"><infProt><nProt>1</nProt></infProt></protCTe>");

QString Documento(const char* raiz, const QString& chave)
{
    const QString r = QString::fromLatin1(raiz);
    return u'<' + r + QStringLiteral(" xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte Id=\"CTe") + chave +
           QStringLiteral("\" versao=\"4.00\"></infCte></") + r + u'>';
}

QString Gravar(QTemporaryDir& dir, const char* nome, const QString& texto)
{
    const QString arquivo = dir.filePath(QString::fromLatin1(nome));
    QFile f(arquivo);
    if (f.open(QIODevice::WriteOnly)) f.write(texto.toUtf8());
    return arquivo;
}

} // namespace

TEST(TProcCTe, EnvelopeByKind)
{
    struct Caso {
        const char* raiz;
        int modelo;
        const char* envelope;
    };
    for (const Caso& c : {Caso{"CTe", 57, "cteProc"}, Caso{"CTeOS", 67, "cteOSProc"}, Caso{"GTVe", 64, "GTVeProc"},
                          Caso{"CTeSimp", 57, "cteSimpProc"}}) {
        SCOPED_TRACE(c.envelope);
        TProcCTe p;
        p.XMLCTe = Documento(c.raiz, ChaveTeste(c.modelo, 1));
        p.XMLProtocolo = kProt;
        p.Versao = QStringLiteral("4.00");
        ASSERT_TRUE(p.GerarXML());
        const QString env = QString::fromLatin1(c.envelope);
        EXPECT_EQ(p.Gerador->ArquivoFormatoXML,
                  QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><") + env +
                      QStringLiteral(" versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/cte\">") + p.XMLCTe + kProt +
                      QStringLiteral("</") + env + u'>');
    }
}

TEST(TProcCTe, SituationAnswerOfACancelledDocumentTakesInfCanc)
{
    QTemporaryDir dir;
    TProcCTe p;
    p.Versao = QStringLiteral("4.00");
    p.ArquivoCTe = Gravar(dir, "cte.xml", Documento("CTe", ChaveTeste(57, 2)));
    p.ArquivoRetSituacao = Gravar(
        dir, "sit.xml",
        QStringLiteral("<retConsSitCTe><cStat>101</cStat><protCTe><infProt Id=\"P1\"><nProt>111</nProt></infProt></protCTe>"
                       "<infCanc Id=\"C1\"><tpAmb>1</tpAmb><nProt>222</nProt><cStat>101</cStat></infCanc></retConsSitCTe>"));
    ASSERT_TRUE(p.GerarXML()) << p.Gerador->ListaDeAlertas.join(u'\n').toStdString();
    EXPECT_TRUE(p.XMLProtocolo.contains(QStringLiteral("<infProt Id=\"C1\"><tpAmb>1</tpAmb>")));
    EXPECT_TRUE(p.XMLProtocolo.contains(QStringLiteral("<nProt>222</nProt>")));
    EXPECT_FALSE(p.XMLProtocolo.contains(QStringLiteral("infFisco")));
}

TEST(TProcCTe, ProtocolsOfOtherKeysGiveOneAlertEachAndNoOutput)
{
    QTemporaryDir dir;
    TProcCTe p;
    p.ArquivoCTe = Gravar(dir, "cte.xml", Documento("CTe", ChaveTeste(57, 3)));
    p.ArquivoRetRecibo = Gravar(
        dir, "rec.xml",
        QStringLiteral("<retConsReciCTe><protCTe><infProt><chCTe>%1</chCTe><nProt>1</nProt></infProt></protCTe>"
                       "<protCTe><infProt><chCTe>%2</chCTe><nProt>2</nProt></infProt></protCTe></retConsReciCTe>")
            .arg(ChaveTeste(57, 4), ChaveTeste(57, 5)));
    EXPECT_FALSE(p.GerarXML());
    ASSERT_EQ(p.Gerador->ListaDeAlertas.size(), 2);
    for (const QString& a : p.Gerador->ListaDeAlertas) EXPECT_TRUE(a.contains(QStringLiteral("XR01"))) << a.toStdString();
    EXPECT_TRUE(p.Gerador->ArquivoFormatoXML.isEmpty());
}
