// The hand-checked manifests: the writer gives each golden byte for byte, reading a golden and
// writing it again gives it back, and every 3.00 manifest, signed, passes the published schemas
// and xmlsec1 (one changed byte fails).
#include "MDFeTeste.h"

#include "doda/dfe/mdfe/DODaMDFeXmlReader.h"

#include <QRegularExpression>

using namespace mdfeteste;

namespace {

struct Golden {
    const char* arquivo;
    void (*preencher)(TMDFe&);
    const char* schemaModal; // empty for layout 1.00
};

void PreencherProcessado(TMDFe& m)
{
    PreencherRodoviario(m);
    Escrever(m);
    TProcDFe& p = *m.procMDFe;
    p.chDFe = ChaveSemPrefixo(m.infMDFe->Id);
    p.tpAmb = TDODaTipoAmbiente::taHomologacao;
    p.verAplic = QStringLiteral("RS20260301");
    p.dhRecbto = Momento(10, 15);
    p.nProt = QStringLiteral("935260000000001");
    p.digVal = QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAA=");
    p.cStat = 100;
    p.xMotivo = U("Autorizado o uso do MDF-e");
}

const Golden kGoldens[] = {
    {"rodo-300.xml", &PreencherRodoviario, "mdfeModalRodoviario_v3.00.xsd"},
    {"rodo-cargapropria-300.xml", &PreencherCargaPropria, "mdfeModalRodoviario_v3.00.xsd"},
    {"aquav-300.xml", &PreencherAquaviario, "mdfeModalAquaviario_v3.00.xsd"},
    {"ferrov-100.xml", &PreencherFerroviario100, ""},
    {"proc-300.xml", &PreencherProcessado, "mdfeModalRodoviario_v3.00.xsd"},
};

QString Ler(TMDFe& destino, const QString& xml)
{
    TMDFeXmlReader r(&destino);
    r.Arquivo = xml;
    r.LerXml();
    return Escrever(destino);
}

} // namespace

TEST(MDFeGolden, TheWriterGivesEveryGoldenAndReadingGivesItBack)
{
    for (const Golden& g : kGoldens) {
        SCOPED_TRACE(g.arquivo);
        const QString golden = Fixture(QString::fromLatin1(g.arquivo));
        TMDFe m;
        g.preencher(m);
        ASSERT_FALSE(golden.isEmpty());
        QStringList alertas;
        EXPECT_EQ(Escrever(m, &alertas), golden);
        EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();
        TMDFe lido;
        EXPECT_EQ(Ler(lido, golden), golden);
    }
}

TEST(MDFeGolden, Signed300ManifestsPassTheSchemasAndTheSignatureCheck)
{
    ExigirFerramentas();
    ORDAVO_REQUIRE(!QStandardPaths::findExecutable(QStringLiteral("xmlsec1")).isEmpty(), "xmlsec1 not installed");
    for (const Golden& g : kGoldens) {
        if (!*g.schemaModal) continue;
        SCOPED_TRACE(g.arquivo);
        const QString golden = Fixture(QString::fromLatin1(g.arquivo));
        const bool processado = golden.startsWith(QStringLiteral("<mdfeProc"));
        QString assinado;
        if (processado) {
            // The processed manifest is the signed MDFe with its protocol after it.
            const qsizetype inicio = golden.indexOf(QStringLiteral("<MDFe "));
            const qsizetype fim = golden.indexOf(QStringLiteral("</MDFe>")) + 7;
            QString mdfe = Assinar(golden.mid(inicio, fim - inicio));
            mdfe.remove(QRegularExpression(QStringLiteral("^<\\?xml[^>]*>\\s*")));
            assinado = golden.left(inicio) + mdfe.trimmed() + golden.mid(fim);
        } else {
            assinado = Assinar(golden);
        }
        QString saida;
        EXPECT_TRUE(Xmllint(assinado, processado ? QStringLiteral("procMDFe_v3.00.xsd") : QStringLiteral("mdfe_v3.00.xsd"),
                            saida))
            << saida.toStdString();
        const QString modal = QStringLiteral("<%1 xmlns=\"http://www.portalfiscal.inf.br/mdfe\">").arg(
                                  golden.contains(QStringLiteral("<rodo>")) ? QStringLiteral("rodo") : QStringLiteral("aquav")) +
                              RetornarConteudoEntre(golden, golden.contains(QStringLiteral("<rodo>")) ? QStringLiteral("<rodo>")
                                                                                                       : QStringLiteral("<aquav>"),
                                                    golden.contains(QStringLiteral("<rodo>")) ? QStringLiteral("</rodo>")
                                                                                               : QStringLiteral("</aquav>")) +
                              (golden.contains(QStringLiteral("<rodo>")) ? QStringLiteral("</rodo>") : QStringLiteral("</aquav>"));
        EXPECT_TRUE(Xmllint(modal, QString::fromLatin1(g.schemaModal), saida)) << saida.toStdString();
        if (processado) continue;
        EXPECT_TRUE(Xmlsec(assinado, QStringLiteral("http://www.portalfiscal.inf.br/mdfe:infMDFe"), saida))
            << saida.toStdString();
        QString alterado = assinado;
        alterado.replace(QStringLiteral("<nMDF>123</nMDF>"), QStringLiteral("<nMDF>124</nMDF>"));
        ASSERT_NE(alterado, assinado);
        EXPECT_FALSE(Xmlsec(alterado, QStringLiteral("http://www.portalfiscal.inf.br/mdfe:infMDFe"), saida));
    }
}

TEST(MDFeLeitura, FrameRulesAndTheirErrors)
{
    const QString rodo = Fixture(QStringLiteral("rodo-300.xml"));
    // A root other than MDFe holding infMDFe reads normally; a procMDFe root reads like mdfeProc.
    {
        TMDFe m;
        QString outro = rodo;
        outro.replace(QStringLiteral("<MDFe "), QStringLiteral("<Manifesto ")).replace(QStringLiteral("</MDFe>"), QStringLiteral("</Manifesto>"));
        EXPECT_EQ(Ler(m, outro), rodo);
    }
    {
        TMDFe m;
        QString proc = Fixture(QStringLiteral("proc-300.xml"));
        proc.replace(QStringLiteral("mdfeProc"), QStringLiteral("procMDFe"));
        Ler(m, proc);
        EXPECT_EQ(m.procMDFe->nProt, u"935260000000001");
        EXPECT_EQ(m.ide->nMDF, 123);
    }
    struct Erro {
        const char* de;
        const char* para;
        const char* mensagem;
    };
    const Erro erros[] = {
        {"<tpAmb>2</tpAmb>", "", "Valor string inválido para TDODaTipoAmbiente: "},
        {"<tpUnidTransp>2</tpUnidTransp>", "", "Valor string inválido para TUnidTransp: "},
        {"<cUnid>01</cUnid>", "<cUnid>1</cUnid>", "Valor string inválido para TUnidMed: 1"},
        {"infMDFe", "infMDFX", "Arquivo xml incorreto."},
        {" versao=\"3.00\"><ide>", "><ide>", "Não encontrei o atributo: versao"},
    };
    for (const Erro& e : erros) {
        SCOPED_TRACE(e.mensagem);
        QString texto = rodo;
        texto.replace(QString::fromUtf8(e.de), QString::fromUtf8(e.para)); // every occurrence
        ASSERT_NE(texto, rodo);
        TMDFe m;
        TMDFeXmlReader r(&m);
        r.Arquivo = texto;
        MDFE_ESPERA_ERRO(EDODaException, r.LerXml(), e.mensagem);
    }
    TMDFe m;
    TMDFeXmlReader r(&m);
    r.Arquivo = QStringLiteral("<MDFe><infMDFe");
    EXPECT_THROW(r.LerXml(), EDODaXmlException);
}

TEST(MDFeLeitura, ValuesAsTheLayoutWritesThemAndAsOlderProgramsDid)
{
    QString texto = Fixture(QStringLiteral("rodo-300.xml"));
    // The older name of the traction vehicle, after the current one, wins.
    texto.replace(QStringLiteral("</veicTracao>"),
                  QStringLiteral("</veicTracao><veicPrincipal><placa>OLD1234</placa><tara>1</tara><tpRod>01</tpRod>"
                                 "<tpCar>01</tpCar></veicPrincipal>"));
    texto.replace(QStringLiteral("<vValePed>50.00</vValePed>"), QStringLiteral("<vValePed>1.234,56</vValePed>"));
    texto.replace(QStringLiteral("<dhEmi>2026-03-10T14:30:00-03:00</dhEmi>"), QStringLiteral("<dhEmi>2026-03-10T14:30:00.250Z</dhEmi>"));
    TMDFe m;
    TMDFeXmlReader r(&m);
    r.Arquivo = texto;
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(m.rodo->veicTracao->placa, u"OLD1234");
    EXPECT_EQ(m.rodo->veicTracao->condutor->Count(), 0);
    EXPECT_EQ(m.rodo->infANTT->valePed->disp->GetItem(0)->vValePed, platform::Currency(1234.56));
    EXPECT_EQ(m.ide->dhEmi, Momento());
    EXPECT_EQ(m.ide->mod, u"58");
    EXPECT_EQ(m.ide->tpTransp, TTransportadorMDFe::ttETC);
    EXPECT_EQ(m.infDoc->infMunDescarga->GetItem(0)->infCTe->GetItem(0)->indPrestacaoParcial, TIndicadorEx::tieNenhum);

    // A second text without the totals keeps them; the seals of the manifest always follow the text.
    QString semTot = Fixture(QStringLiteral("rodo-300.xml"));
    semTot.remove(QRegularExpression(QStringLiteral("<tot>.*</tot>"))).remove(QRegularExpression(QStringLiteral("<lacres>.*</lacres>")));
    r.Arquivo = semTot;
    r.LerXml();
    EXPECT_EQ(m.tot->qCarga, 1200.5);
    EXPECT_EQ(m.lacres->Count(), 0);
}
