// Whole documents of the CT-e writer against files written by hand (tests/fixtures/cte-writer),
// compared in canonical form; the 4.00 documents are then signed, checked against the published
// schemas (the document, its modal on its own, the tax-reform package) and verified by xmlsec1;
// every document read back and written again gives the same text.
#include "CTeGoldens.h"

#include "support/golden.h"
#include "support/required.h"

#include <gtest/gtest.h>

using namespace cteteste;

namespace {

QByteArray LerArquivo(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Fixture(const char* arquivo)
{
    return testsupport::FixtureRoot(QStringLiteral("cte-writer")) + u'/' + QString::fromUtf8(arquivo);
}

} // namespace

TEST(TCTeXmlWriterGolden, DocumentsMatchTheHandWrittenFiles)
{
    ORDAVO_REQUIRE(Instalado("xmllint"), "xmllint not installed");
    for (const CasoGolden& c : kGoldens) {
        SCOPED_TRACE(c.arquivo);
        TCTe cte;
        c.preencher(cte);
        QStringList alertas;
        const QString xml = Escrever(cte, &alertas);
        EXPECT_TRUE(alertas.isEmpty()) << alertas.join(u'\n').toStdString();
        QString erro;
        const QByteArray esperado = Canonico(LerArquivo(Fixture(c.arquivo)), erro);
        ASSERT_FALSE(esperado.isEmpty()) << erro.toStdString();
        const QByteArray obtido = Canonico(xml.toUtf8(), erro);
        EXPECT_EQ(testsupport::FirstDifference(esperado, obtido), QString()) << xml.toStdString();
    }
}

TEST(TCTeXmlWriterGolden, SignedDocumentsPassTheSchemasAndXmlsec)
{
    ORDAVO_REQUIRE(Instalado("xmlsec1") && Instalado("xmllint"), "xmlsec1 or xmllint not installed");
    ASSERT_FALSE(PastaSchemasCTe(false).isEmpty()) << "the CT-e schemas are not installed";
    for (const CasoGolden& c : kGoldens) {
        if (!c.schema) continue;
        SCOPED_TRACE(c.arquivo);
        TCTe cte;
        c.preencher(cte);
        const QString assinado = Assinar(Escrever(cte), QString::fromLatin1(c.raiz));
        // A document with IBS/CBS groups belongs to the tax-reform package.
        const QString schema = SchemaCTe(c.schema, c.rtc);
        QString erros;
        EXPECT_TRUE(TCacheSchemas::Validar(assinado, schema, erros)) << erros.toStdString();
        EXPECT_TRUE(XmllintAceita(assinado.toUtf8(), schema, erros)) << erros.toStdString();
        if (c.modal) {
            EXPECT_TRUE(XmllintAceita(ModalComoDocumento(assinado).toUtf8(), SchemaCTe(c.modal, c.rtc), erros))
                << erros.toStdString();
        }
        QString saida;
        EXPECT_TRUE(XmlsecAceita(assinado, saida)) << saida.toStdString();

        // The processed document of the signed text and an authorisation protocol.
        TProcCTe proc;
        proc.XMLCTe = assinado;
        proc.Versao = QStringLiteral("4.00");
        proc.XMLProtocolo = QStringLiteral(
            "<protCTe versao=\"4.00\"><infProt><tpAmb>1</tpAmb><verAplic>SP-CTe-2026</verAplic><chCTe>%1</chCTe>"
            "<dhRecbto>2026-12-17T10:31:05-03:00</dhRecbto><nProt>135260000000001</nProt>"
            "<digVal>3aGLnJ4pUqXvN6Nf0xEo1bQw8sY=</digVal><cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo>"
            "</infProt></protCTe>").arg(ChaveDoDocumento(cte));
        ASSERT_TRUE(proc.GerarXML());
        if (c.proc) {
            EXPECT_TRUE(XmllintAceita(proc.Gerador->ArquivoFormatoXML.toUtf8(), SchemaCTe(c.proc, c.rtc), erros))
                << erros.toStdString();
        }
        // One changed byte inside the signed part breaks the signature.
        QString alterado = assinado;
        const qsizetype p = alterado.indexOf(QStringLiteral("<natOp>")) + 7;
        alterado[p] = alterado[p] == u'P' ? u'Q' : u'P';
        EXPECT_FALSE(XmlsecAceita(alterado, saida));
    }
}

TEST(TCTeXmlWriterGolden, WriteReadWriteIsIdentical)
{
    ORDAVO_REQUIRE(Instalado("xmllint"), "xmllint not installed");
    for (const CasoGolden& c : kGoldens) {
        SCOPED_TRACE(c.arquivo);
        TCTe cte;
        c.preencher(cte);
        const QString primeiro = Escrever(cte);
        TCTe lido;
        Ler(lido, primeiro);
        const QString segundo = Escrever(lido);
        QString erro;
        EXPECT_EQ(testsupport::FirstDifference(Canonico(primeiro.toUtf8(), erro), Canonico(segundo.toUtf8(), erro)),
                  QString());
    }
}
