// The event answer reader and the loading of stored events into the request writer: batch
// answers, stored events, the tax-reform items, and the texts it refuses.
#include "doda/dfe/nfe/DODaNFeRetEnvEvento.h"

#include "doda/dfe/nfe/DODaNFeEnvEvento.h"
#include "doda/dfe/nfe/NFeEventosTeste.h"

#include <gtest/gtest.h>

#include <QFile>
#include "support/test_paths.h"

using namespace doda;
using namespace nfeeventos;
using enum TDODaTipoEvento;

namespace {

QString Fixture(const char* nome)
{
    QFile f(testsupport::SourceDir() + QStringLiteral("/tests/fixtures/nfe-events/") + QString::fromLatin1(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return QString::fromUtf8(f.readAll());
}

const QString kEventoMinimo = QStringLiteral(
    "<evento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><infEvento Id=\"ID1107503524031122233300"
    "018155001000000123112345670201\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ><chNFe>"
    "35240311222333000181550010000001231123456702</chNFe><tpEvento>110750</tpEvento><nSeqEvento>1</nSeqEvento>"
    "<detEvento versao=\"1.00\"><descEvento>ECONF</descEvento>%1</detEvento></infEvento></evento>");

} // namespace

TEST(TRetEventoNFe, BatchAnswerGivesOneResultPerEventInOrder)
{
    TRetEventoNFe r;
    r.XmlRetorno = Fixture("retEnvEvento-dois-resultados.xml");
    ASSERT_TRUE(r.LerXml()) << r.MsgErro.toStdString();
    EXPECT_EQ(r.cStat, 128);
    EXPECT_EQ(r.idLote, 42);
    EXPECT_EQ(r.cOrgao, 35);
    EXPECT_EQ(r.tpAmb, TDODaTipoAmbiente::taHomologacao);
    ASSERT_EQ(r.retEvento->Count(), 2);
    const TRetInfEvento& a = *r.retEvento->GetItem(0)->RetInfEvento;
    const TRetInfEvento& b = *r.retEvento->GetItem(1)->RetInfEvento;
    EXPECT_EQ(a.cStat, 135);
    EXPECT_EQ(a.tpEvento, teCancelamento);
    EXPECT_EQ(a.nProt, QStringLiteral("135240000000101"));
    EXPECT_EQ(a.dhRegEvento.date(), QDate(2024, 3, 15));
    EXPECT_EQ(b.cStat, 573);
    EXPECT_EQ(b.tpEvento, teCCe);
    EXPECT_EQ(b.nSeqEvento, 2);
    EXPECT_EQ(b.CNPJDest, QStringLiteral("11144477735")); // the CPF when the CNPJ is empty
    EXPECT_TRUE(a.XML.startsWith(QStringLiteral("<infEvento Id=\"ID135240000000101\">")));
    EXPECT_TRUE(a.XML.contains(QStringLiteral("<cStat>135</cStat>")));
    EXPECT_FALSE(a.XML.contains(QStringLiteral("573")));
    EXPECT_TRUE(b.XML.contains(QStringLiteral("<cStat>573</cStat>")));
}

TEST(TRetEventoNFe, StoredProcessedEventGivesTheEventAndOneResultAndKeepsEveryParty)
{
    TRetEventoNFe r;
    r.XmlRetorno = Fixture("procEventoNFe-ator-interessado.xml");
    ASSERT_TRUE(r.LerXml()) << r.MsgErro.toStdString();
    EXPECT_EQ(r.cStat, 0);
    EXPECT_EQ(r.retEvento->Count(), 1);
    EXPECT_TRUE(r.Signature->URI.isEmpty()); // the signature is the event's, not the root's
    const TInfEvento& ev = *r.InfEvento;
    EXPECT_EQ(ev.tpEvento, teAtorInteressadoNFe);
    EXPECT_EQ(ev.GetcOrgao(), 91);
    EXPECT_EQ(ev.chNFe, kChave);
    EXPECT_EQ(ev.detEvento->cOrgaoAutor, 35);
    EXPECT_EQ(ev.detEvento->xCondUso(), kCondicaoUsoCCe); // absent: the fixed text
    ASSERT_EQ(ev.detEvento->autXML->Count(), 2);

    // Loaded into the writer and written again: both parties go out.
    TEventoNFe escritor;
    ASSERT_TRUE(escritor.LerXMLFromString(r.XmlRetorno));
    EXPECT_EQ(escritor.Evento->GetItem(0)->RetInfEvento->nProt, QStringLiteral("135240000000200"));
    escritor.Versao = QStringLiteral("1.00");
    escritor.MontarDocumento();
    EXPECT_EQ(Elementos(escritor.Xml, QStringLiteral("autXML")),
              (QStringList{QStringLiteral("<autXML><CNPJ>11222333000181</CNPJ></autXML>"),
                           QStringLiteral("<autXML><CPF>11144477735</CPF></autXML>")}));
}

TEST(TRetEventoNFe, TaxReformItemsAreNumberedByPosition)
{
    TRetEventoNFe r;
    r.XmlRetorno = Fixture("evento-consumo-pessoal.xml");
    ASSERT_TRUE(r.LerXml()) << r.MsgErro.toStdString();
    EXPECT_EQ(r.InfEvento->CNPJ, QStringLiteral("11144477735"));
    const TgConsumoCollection& itens = *r.InfEvento->detEvento->gConsumo;
    ASSERT_EQ(itens.Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(itens[i]->nItem, i + 1);
    EXPECT_DOUBLE_EQ(itens[0]->vCBS, 2.2);
    EXPECT_DOUBLE_EQ(itens[0]->gControleEstoque->qConsumo, 1.5);
    EXPECT_EQ(itens[0]->DFeReferenciado->nItem, 3);
    EXPECT_EQ(itens[1]->gControleEstoque->uConsumo, QStringLiteral("KG"));
    EXPECT_EQ(r.InfEvento->detEvento->tpAutor, TdfeTipoAutor::taEmpresaDestinataria);
}

TEST(TRetEventoNFe, PaymentIndicatorsAndEnvironmentCodesAreChecked)
{
    const struct {
        QString detalhe;
        bool lido;
        TdfeIndicadorPagamento indPag;
    } casos[] = {
        {QStringLiteral("<detPag><indPag>1</indPag><tPag>03</tPag><vPag>10.00</vPag></detPag>"), true,
         TdfeIndicadorPagamento::ipPrazo},
        {QStringLiteral("<detPag><tPag>03</tPag></detPag>"), true, TdfeIndicadorPagamento::ipNenhum},
        {QStringLiteral("<detPag><indPag>9</indPag></detPag>"), false, TdfeIndicadorPagamento::ipNenhum},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.detalhe.toStdString());
        TRetEventoNFe r;
        r.XmlRetorno = kEventoMinimo.arg(c.detalhe);
        EXPECT_EQ(r.LerXml(), c.lido);
        if (c.lido) {
            ASSERT_EQ(r.InfEvento->detEvento->detPag->Count(), 1);
            EXPECT_EQ(r.InfEvento->detEvento->detPag->GetItem(0)->indPag, c.indPag);
        } else {
            EXPECT_TRUE(r.MsgErro.contains(QStringLiteral("TdfeIndicadorPagamento"))) << r.MsgErro.toStdString();
            // loaded into the writer, the event read up to the bad code is not kept half filled
            TEventoNFe ev;
            EXPECT_FALSE(ev.LerXMLFromString(r.XmlRetorno));
            EXPECT_TRUE(ev.Evento->GetItem(0)->InfEvento->chNFe.isEmpty());
        }
    }
    TRetEventoNFe semAmbiente;
    semAmbiente.XmlRetorno = QStringLiteral("<retEnvEvento versao=\"1.00\"><cStat>128</cStat><retEvento><infEvento>"
                                            "<cStat>135</cStat></infEvento></retEvento></retEnvEvento>");
    EXPECT_FALSE(semAmbiente.LerXml());
}

TEST(TRetEventoNFe, EmptyMalformedAndHostileTextsAreRefused)
{
    const struct {
        const char* caso;
        QString texto;
    } casos[] = {
        {"empty", QString()},
        {"malformed", QStringLiteral("<retEnvEvento><cStat>128</cStat>")},
        {"entity", QStringLiteral("<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">]>"
                                  "<retEnvEvento><cStat>128</cStat><xMotivo>&b;</xMotivo></retEnvEvento>")},
        {"deep", QString(QStringLiteral("<a>")).repeated(5000) + QString(QStringLiteral("</a>")).repeated(5000)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TRetEventoNFe r;
        r.XmlRetorno = c.texto;
        EXPECT_FALSE(r.LerXml());
        EXPECT_EQ(r.cStat, 0);
        EXPECT_EQ(r.retEvento->Count(), 0);
        if (!c.texto.isEmpty()) {
            EXPECT_FALSE(r.MsgErro.isEmpty());
        }

        // loaded into the writer: false, and one more empty entry holding the text
        TEventoNFe ev;
        EXPECT_FALSE(ev.LerXMLFromString(c.texto));
        ASSERT_EQ(ev.Evento->Count(), 1);
        EXPECT_EQ(ev.Evento->GetItem(0)->XML, c.texto);
        EXPECT_TRUE(ev.Evento->GetItem(0)->InfEvento->chNFe.isEmpty());
    }
}

TEST(TEventoNFe, StoredEventFilesAreReadWholeAndAMissingOneRaises)
{
    TEventoNFe ev;
    ASSERT_TRUE(ev.LerXML(testsupport::SourceDir() + QStringLiteral("/tests/fixtures/nfe-events/evento-consumo-pessoal.xml")));
    EXPECT_EQ(ev.Evento->GetItem(0)->InfEvento->detEvento->gConsumo->Count(), 3);
    EXPECT_THROW(ev.LerXML(testsupport::SourceDir() + QStringLiteral("/tests/fixtures/nfe-events/nao-existe.xml")),
                 EDODaException);
    EXPECT_EQ(ev.Evento->Count(), 1);
}
