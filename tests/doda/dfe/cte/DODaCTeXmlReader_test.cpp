// The CT-e reader: bare and processed documents fill the same model, the entry errors, the value
// rules, the lists it fills from scratch, and hostile texts refused before the model is touched.
#include "CTeGoldens.h"

#include "support/golden.h"
#include "support/message_of.h"

#include <gtest/gtest.h>

using namespace cteteste;

namespace {

QString Rodoviario(TCTe& cte)
{
    GoldenRodo400(cte);
    return Escrever(cte);
}

QString LerErro(const QString& xml)
{
    TCTe cte;
    return MessageOf<platform::Exception>([&] { Ler(cte, xml); });
}

} // namespace

TEST(TCTeXmlReader, BareAndProcessedDocumentsFillTheSameModel)
{
    TCTe origem;
    const QString bare = Rodoviario(origem);
    origem.procCTe->nProt = QStringLiteral("135260000000001");
    origem.procCTe->chDFe = origem.infCte->Id.mid(3);
    origem.procCTe->cStat = 100;
    const QString processado = Escrever(origem);
    ASSERT_TRUE(processado.startsWith(QStringLiteral("<cteProc")));

    TCTe a;
    TCTe b;
    Ler(a, bare);
    Ler(b, processado);
    EXPECT_EQ(b.procCTe->nProt, QStringLiteral("135260000000001"));
    EXPECT_EQ(b.procCTe->cStat, 100);
    EXPECT_TRUE(a.procCTe->nProt.isEmpty());
    b.procCTe->nProt.clear();
    EXPECT_EQ(Escrever(a), Escrever(b));
    EXPECT_EQ(a.infCte->Id, origem.infCte->Id);
    EXPECT_EQ(a.infCTeNorm->infDoc->infNFe->Count(), 2);
    EXPECT_EQ(a.imp->ICMS->SituTrib, TCSTIcms::cst00);
    EXPECT_EQ(a.imp->ICMS->ICMS00->vICMS, Currency(18));
    EXPECT_EQ(a.imp->IBSCBS->CST, TCSTIBSCBS::cst000);
}

TEST(TCTeXmlReader, EntryErrors)
{
    EXPECT_EQ(LerErro(QString()), QStringLiteral("Arquivo Xml do CTe não carregado."));
    EXPECT_EQ(LerErro(QStringLiteral("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><protCTe/></cteProc>")),
              QStringLiteral("Arquivo Xml incorreto."));
    EXPECT_EQ(LerErro(QStringLiteral("<CTe><infCte versao=\"4.00\"/></CTe>")), QStringLiteral("Não encontrei o atributo: Id."));
    EXPECT_EQ(LerErro(QStringLiteral("<CTe><infCte Id=\"CTe1\"/></CTe>")), QStringLiteral("Não encontrei o atributo: versão."));

    TCTe origem;
    QString xml = Rodoviario(origem);
    xml.replace(QStringLiteral("<ICMS00><CST>00</CST>"), QStringLiteral("<ICMS45><CST>99</CST></ICMS45><ICMS00><CST>00</CST>"));
    EXPECT_EQ(LerErro(xml), QStringLiteral("Valor string inválido para TCSTIcms: 99"));
}

TEST(TCTeXmlReader, VersionAndClockTimes)
{
    TCTe origem;
    QString xml = Rodoviario(origem);
    xml.replace(QStringLiteral("versao=\"4.00\""), QStringLiteral("versao=\"4,00\""));
    TCTe a;
    Ler(a, xml);
    EXPECT_DOUBLE_EQ(a.infCte->versao, 4.0);
    EXPECT_EQ(a.ide->dhEmi, QDateTime(QDate(2026, 12, 17), QTime(10, 30, 0)));
    xml.replace(QStringLiteral("2026-12-17T10:30:00-03:00"), QStringLiteral("2026-12-17T10:30:00Z"));
    TCTe b;
    Ler(b, xml);
    EXPECT_EQ(b.ide->dhEmi, a.ide->dhEmi);
}

TEST(TCTeXmlReader, ReadingTwiceGivesTheDocumentsCounts)
{
    TCTe origem;
    GoldenRodo400(origem);
    for (int i = 0; i < 2; ++i) {
        TObsContCollectionItem& o = *origem.compl_->ObsFisco->New();
        o.xCampo = QStringLiteral("FISCO");
        o.xTexto = QStringLiteral("X");
    }
    origem.compl_->fluxo->pass->New()->xPass = QStringLiteral("CPS");
    TpgtoCollectionItem& p = *origem.pgtoVinc->pgto->New();
    p.nPag = 1;
    p.tpMeioPgto = QStringLiteral("01");
    const QString xml = Escrever(origem);

    TCTe cte;
    Ler(cte, xml);
    Ler(cte, xml);
    EXPECT_EQ(cte.compl_->ObsCont->Count(), 1);
    EXPECT_EQ(cte.compl_->ObsFisco->Count(), 2);
    EXPECT_EQ(cte.compl_->fluxo->pass->Count(), 1);
    EXPECT_EQ(cte.pgtoVinc->pgto->Count(), 1);
    EXPECT_EQ(cte.infCTeNorm->infDoc->infNFe->Count(), 2);

    TCTe os;
    GoldenOSPassageiros(os);
    TSegCollectionItem& s = *os.infCTeNorm->seg->New();
    s.xSeg = QStringLiteral("SEGURADORA");
    TinfGTVeCollectionItem& g = *os.infCTeNorm->infGTVe->New();
    g.chCTe = ChaveTeste(64, 9);
    const QString xmlOS = Escrever(os);
    TCTe lido;
    Ler(lido, xmlOS);
    Ler(lido, xmlOS);
    EXPECT_EQ(lido.infCTeNorm->seg->Count(), 1);
    EXPECT_EQ(lido.infCTeNorm->infGTVe->Count(), 1);
}

TEST(TCTeXmlReader, ReadsAllTheWriterWrites)
{
    TCTe origem;
    GoldenRodo400(origem);
    origem.imp->ICMS->SituTrib = TCSTIcms::cst40;
    origem.imp->ICMS->ICMS45->vICMSDeson = Currency(7.5);
    origem.imp->ICMS->ICMS45->cBenef = QStringLiteral("SP123456");
    TinfUnidCargaCollectionItem& u = *(*origem.infCTeNorm->infDoc->infNFe)[0]->infUnidCarga->New();
    u.idUnidCarga = QStringLiteral("C1");
    u.qtdRat = 1.125;
    TCTe lido;
    Ler(lido, Escrever(origem));
    EXPECT_EQ(lido.imp->ICMS->ICMS45->vICMSDeson, Currency(7.5));
    EXPECT_EQ(lido.imp->ICMS->ICMS45->cBenef, QStringLiteral("SP123456"));
    EXPECT_DOUBLE_EQ((*(*lido.infCTeNorm->infDoc->infNFe)[0]->infUnidCarga)[0]->qtdRat, 1.125);

    // Layout 2.00 carries the previous CT-e's key as "chave".
    TCTe antigo;
    PreencherRodo400(antigo);
    antigo.infCte->versao = 2.00;
    TEmiDocAntCollectionItem& e = *antigo.infCTeNorm->docAnt->emiDocAnt->New();
    e.UF = QStringLiteral("SP");
    e.xNome = QStringLiteral("EMISSOR ANTERIOR");
    e.idDocAnt->New()->idDocAntEle->New()->chave = ChaveTeste(57, 77);
    TCTe lidoAntigo;
    Ler(lidoAntigo, Escrever(antigo));
    EXPECT_EQ((*(*(*lidoAntigo.infCTeNorm->docAnt->emiDocAnt)[0]->idDocAnt)[0]->idDocAntEle)[0]->chave, ChaveTeste(57, 77));
}

TEST(TCTeXmlReader, HostileTextsFailBeforeTheModelIsTouched)
{
    TCTe origem;
    const QString valido = Rodoviario(origem);
    QString muitos = valido;
    QString notas;
    for (int i = 0; i < 1000; ++i) notas += QStringLiteral("<infNFe><chave>1</chave></infNFe>");
    muitos.replace(QStringLiteral("<infDoc>"), QStringLiteral("<infDoc>") + notas);
    const QString profundo = QStringLiteral("<a>").repeated(100000) + QStringLiteral("</a>").repeated(100000);
    const QString casos[] = {
        QStringLiteral("<!DOCTYPE CTe [<!ENTITY e \"x\">]><CTe><infCte Id=\"CTe1\" versao=\"4.00\">&e;</infCte></CTe>"),
        profundo,
        QString(TCTeXmlReader::TamanhoMaximo + 1, u' '),
        muitos,
    };
    for (const QString& xml : casos) {
        TCTe cte;
        cte.compl_->ObsCont->New()->xCampo = QStringLiteral("MANTIDO");
        TCTeXmlReader r(&cte);
        r.Arquivo = xml;
        EXPECT_THROW(r.LerXml(), platform::Exception);
        EXPECT_EQ(cte.compl_->ObsCont->Count(), 1);
        EXPECT_EQ(cte.infCTeNorm->infDoc->infNFe->Count(), 0);
        EXPECT_TRUE(cte.infCte->Id.isEmpty());
    }
}

TEST(TCTeXmlReader, ProcessedFileFromTheAuthority)
{
    QFile f(testsupport::FixtureRoot(QStringLiteral("cte-reader")) + QStringLiteral("/cteproc-400-rodoviario.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    TCTe cte;
    Ler(cte, QString::fromUtf8(f.readAll()));
    EXPECT_EQ(cte.infCte->Id, QStringLiteral("CTe35261211222333000181570010000001231123456788"));
    EXPECT_EQ(cte.procCTe->nProt, QStringLiteral("135260000000001"));
    EXPECT_EQ(cte.procCTe->xMotivo, QStringLiteral("Autorizado o uso do CT-e"));
    EXPECT_EQ(cte.procCTe->dhRecbto, QDateTime(QDate(2026, 12, 17), QTime(10, 31, 5)));
    EXPECT_EQ(cte.ide->toma03->toma, TdcteTomador::tmRemetente);
    EXPECT_EQ(cte.compl_->Entrega->TipoData, TdcteTipoDataPeriodo::tdNaData);
    EXPECT_EQ(cte.compl_->Entrega->comData->dProg, QDate(2026, 12, 18));
    EXPECT_EQ(cte.rem->IE, QStringLiteral("ISENTO"));
    EXPECT_EQ(cte.dest->CNPJCPF, QStringLiteral("11144477735"));
    EXPECT_EQ(cte.vPrest->Comp->Count(), 1);
    EXPECT_EQ((*cte.infCTeNorm->infCarga->infQ)[0]->qCarga, Currency(120.5));
    EXPECT_DOUBLE_EQ(cte.imp->IBSCBS->gIBSCBS->gCBS->vCBS, 1.35);
    EXPECT_EQ(cte.infCTeNorm->rodo->RNTRC, QStringLiteral("12345678"));
    EXPECT_TRUE(cte.infCTeSupl->qrCodCTe.startsWith(QStringLiteral("https://")));

    // Written again with the protocol: the same document in the same envelope.
    QString erro;
    f.seek(0);
    EXPECT_EQ(testsupport::FirstDifference(Canonico(f.readAll(), erro),
                                           Canonico(Escrever(cte).toUtf8().replace(
                                                        "<infProt>", "<infProt Id=\"CTe135260000000001\">"),
                                                    erro)),
              QString());
}
