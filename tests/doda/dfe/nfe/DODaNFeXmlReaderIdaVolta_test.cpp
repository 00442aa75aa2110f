// Write -> read -> write over every NF-e fixture: the reader's files (each the writer's text of a
// model that together carry every group) and the writer's hand-written expected files. Reading a
// file and writing it again gives it back; a second pass gives byte-identical text; each reader
// fixture, signed, passes the published schema.
#include "NFeLeituraComum.h"
#include "NFeLeituraFixtures.h"

#include "support/golden.h"
#include "support/required.h"

#include <gtest/gtest.h>

using namespace doda;
using namespace nfeleitura;

namespace {

QByteArray LerArquivo(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString PastaLeitura() { return testsupport::FixtureRoot(QStringLiteral("nfe-reader")); }

// The canonical form (blank text between elements dropped), one element boundary a line so that a
// difference names a readable line and column.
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

// Every fixture file of the reader and of the writer.
std::vector<QString> TodosOsArquivos()
{
    std::vector<QString> r;
    for (const FixtureLeitura& f : kFixturesLeitura) r.push_back(PastaLeitura() + u'/' + QString::fromUtf8(f.arquivo));
    const QDir escrita(testsupport::FixtureRoot(QStringLiteral("nfe-writer")));
    for (const QString& nome : escrita.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
        r.push_back(escrita.filePath(nome));
    return r;
}

} // namespace

// The reader's fixtures are the writer's text of their models (ORDAVO_UPDATE_GOLDEN=1 rewrites them).
TEST(TNFeXmlReaderIdaVolta, FixturesAreTheWritersTextOfTheirModels)
{
    for (const FixtureLeitura& f : kFixturesLeitura) {
        SCOPED_TRACE(f.arquivo);
        TNFe nfe;
        f.preencher(nfe);
        QStringList alertas;
        const QString xml = Escrever(nfe, &alertas);
        EXPECT_TRUE(alertas.isEmpty()) << alertas.join(u'\n').toStdString();
        testsupport::ExpectGolden(PastaLeitura() + u'/' + QString::fromUtf8(f.arquivo), xml.toUtf8());
    }
}

TEST(TNFeXmlReaderIdaVolta, ReadingAndWritingGivesEveryFileBack)
{
    ORDAVO_REQUIRE(!QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty(), "xmllint not installed");
    for (const QString& arquivo : TodosOsArquivos()) {
        SCOPED_TRACE(arquivo.toStdString());
        const QByteArray original = LerArquivo(arquivo);
        ASSERT_FALSE(original.isEmpty());
        std::unique_ptr<TNFe> nfe = Ler(QString::fromUtf8(original));
        const QString escrito = Escrever(*nfe);
        QString erro;
        const QByteArray esperado = Canonico(original, erro);
        ASSERT_FALSE(esperado.isEmpty()) << erro.toStdString();
        EXPECT_EQ(testsupport::FirstDifference(esperado, Canonico(escrito.toUtf8(), erro)), QString());

        // A second pass over the written text gives the same bytes.
        std::unique_ptr<TNFe> denovo = Ler(escrito);
        EXPECT_EQ(testsupport::FirstDifference(escrito.toUtf8(), Escrever(*denovo).toUtf8()), QString());
    }
}

TEST(TNFeXmlReaderIdaVolta, SignedFixturesPassTheSchema)
{
    ASSERT_FALSE(Schema400().isEmpty() || Schema310().isEmpty()) << "the schemas of install/Schemas are missing";
    for (const FixtureLeitura& f : kFixturesLeitura) {
        SCOPED_TRACE(f.arquivo);
        const QString assinado =
            Assinar(QString::fromUtf8(LerArquivo(PastaLeitura() + u'/' + QString::fromUtf8(f.arquivo))));
        QString erros;
        EXPECT_TRUE(TCacheSchemas::Validar(assinado, f.schema(), erros)) << erros.toStdString();
    }
}
