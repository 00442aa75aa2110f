// The situation query, the voiding answer and the CSC administration documents.
#include "doda/dfe/nfe/DODaNFeConsultas.h"

#include "doda/dfe/nfe/NFeEventosTeste.h"
#include "support/required.h"

#include <gtest/gtest.h>

using namespace doda;
using namespace nfeeventos;

namespace {

const QString kProtNFe = QStringLiteral(
    "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL_009</verAplic><chNFe>"
    "35240311222333000181550010000001231123456702</chNFe><dhRecbto>2024-03-15T09:00:00-03:00</dhRecbto><nProt>"
    "135240000000001</nProt><digVal>abc=</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo>"
    "</infProt></protNFe>");
const QString kRetCanc = QStringLiteral(
    "<retCancNFe versao=\"4.00\"><infCanc><tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>101</cStat><xMotivo>"
    "Cancelamento homologado</xMotivo><cUF>35</cUF><chNFe>35240311222333000181550010000001231123456702</chNFe>"
    "<nProt>135240000000009</nProt></infCanc></retCancNFe>");
const QString kProcEvento = QStringLiteral(
    "<procEventoNFe versao=\"1.00\"><evento versao=\"1.00\"><infEvento Id=\"ID1101113524031122233300018155001000000123"
    "112345670201\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ><chNFe>3524031122233300018155001000"
    "0001231123456702</chNFe><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento><detEvento versao=\"1.00\">"
    "<descEvento>Cancelamento</descEvento><nProt>135240000000001</nProt><xJust>Pedido cancelado pelo cliente</xJust>"
    "</detEvento></infEvento></evento><retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><cStat>135</cStat>"
    "<chNFe>35240311222333000181550010000001231123456702</chNFe><nProt>135240000000010</nProt></infEvento>"
    "</retEvento></procEventoNFe>");

QString Situacao(int cStat)
{
    return QStringLiteral("<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
                          "<verAplic>SP_NFE_PL_009</verAplic><cStat>%1</cStat><xMotivo>Situacao</xMotivo><cUF>35</cUF>"
                          "<dhRecbto>2024-03-16T09:00:00-03:00</dhRecbto><chNFe>%2</chNFe>%3%4%5</retConsSitNFe>")
        .arg(cStat)
        .arg(kChave, kProtNFe, kRetCanc, kProcEvento + kProcEvento);
}

} // namespace

TEST(TConsSitNFe, RequestIsTheQueryElementAndMatchesItsSchema)
{
    TConsSitNFe cons;
    cons.tpAmb = TDODaTipoAmbiente::taHomologacao;
    cons.chNFe = kChave;
    cons.versao = QStringLiteral("4.00");
    const QString xml = cons.GerarXML();
    EXPECT_EQ(xml, QStringLiteral("<consSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2"
                                  "</tpAmb><xServ>CONSULTAR</xServ><chNFe>")
                       + kChave + QStringLiteral("</chNFe></consSitNFe>"));
    ORDAVO_REQUIRE(TemPrograma("xmllint"), "xmllint not installed");
    ASSERT_FALSE(PastaSchemas().isEmpty()) << "the schemas of install/Schemas are missing";
    QString saida;
    EXPECT_TRUE(ValidoNoSchema(xml, QStringLiteral("consSitNFe_v4.00.xsd"), saida)) << saida.toStdString();
}

TEST(TRetConsSitNFe, StatusDecidesWhichGroupsAreRead)
{
    const struct {
        int cStat;
        bool protocolo;
        bool cancelamento;
    } casos[] = {{100, true, false}, {101, true, true}, {135, false, false}, {217, false, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cStat);
        TRetConsSitNFe r(QStringLiteral("4.00"));
        r.XmlRetorno = Situacao(c.cStat);
        ASSERT_TRUE(r.LerXml()) << r.MsgErro.toStdString();
        EXPECT_EQ(r.cStat, c.cStat);
        EXPECT_EQ(r.chNFe, kChave);
        EXPECT_EQ(r.XMLprotNFe.isEmpty(), !c.protocolo);
        EXPECT_EQ(r.protNFe->nProt, c.protocolo ? QStringLiteral("135240000000001") : QString());
        EXPECT_EQ(r.retCancNFe->cStat, c.cancelamento ? 101 : 0);
        // the events are read whatever the status
        ASSERT_EQ(r.procEventoNFe->Count(), 2);
        const TRetEventoNFe& ev = *r.procEventoNFe->GetItem(1)->RetEventoNFe;
        EXPECT_EQ(ev.InfEvento->tpEvento, TDODaTipoEvento::teCancelamento);
        EXPECT_EQ(ev.retEvento->Count(), 1);
        EXPECT_EQ(ev.XML, ev.XmlRetorno);
    }
}

TEST(TRetInutNFe, AnswerIsReadWhetherWrappedOrNot)
{
    const QString inf = QStringLiteral(
        "<infInut Id=\"ID35241122233300018155001000000010000000020\"><tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>102"
        "</cStat><xMotivo>Inutilizacao homologada</xMotivo><cUF>35</cUF><ano>24</ano><CPF>11144477735</CPF><mod>55</mod>"
        "<serie>1</serie><nNFIni>10</nNFIni><nNFFin>20</nNFFin><dhRecbto>2024-03-15T10:00:00-03:00</dhRecbto><nProt>"
        "135240000000300</nProt></infInut>");
    const QString ret = QStringLiteral("<retInutNFe versao=\"4.00\">") + inf + QStringLiteral("</retInutNFe>");
    for (const QString& texto : QStringList{ret, QStringLiteral("<resposta versao=\"4.00\">") + ret + QStringLiteral("</resposta>")}) {
        TRetInutNFe r;
        r.XmlRetorno = texto;
        ASSERT_TRUE(r.LerXml());
        EXPECT_EQ(r.versao, QStringLiteral("4.00"));
        EXPECT_EQ(r.Id, QStringLiteral("ID35241122233300018155001000000010000000020"));
        EXPECT_EQ(r.cStat, 102);
        EXPECT_EQ(r.CNPJ, QStringLiteral("11144477735"));
        EXPECT_EQ(r.nNFFin, 20);
        EXPECT_EQ(r.nProt, QStringLiteral("135240000000300"));
        EXPECT_EQ(r.dhRecbto.date(), QDate(2024, 3, 15));
    }
}

TEST(TAdmCSCNFCe, RevokingSendsTheSixDigitIdAndAnswersListEveryCsc)
{
    TAdmCSCNFCe adm;
    adm.versao = QStringLiteral("1.00");
    adm.tpAmb = TDODaTipoAmbiente::taHomologacao;
    adm.raizCNPJ = QStringLiteral("11222333");
    adm.idCsc = 12;
    adm.codigoCsc = QStringLiteral("A1B2C3");
    EXPECT_EQ(adm.GerarXML(), QStringLiteral("<admCscNFCe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">"
                                             "<tpAmb>2</tpAmb><indOp>1</indOp><raizCNPJ>11222333</raizCNPJ></admCscNFCe>"));
    adm.indOp = TdfeIndOperacao::ioRevogaCSC;
    EXPECT_TRUE(adm.GerarXML().contains(QStringLiteral("<indOp>3</indOp><raizCNPJ>11222333</raizCNPJ><dadosCsc><idCsc>"
                                                       "000012</idCsc><codigoCsc>A1B2C3</codigoCsc></dadosCsc>")));

    TRetAdmCSCNFCe r;
    r.dadosCsc->New(); // an earlier answer's item does not stay
    r.XmlRetorno = QStringLiteral("<retAdmCscNFCe versao=\"1.00\"><tpAmb>2</tpAmb><indOp>1</indOp><cStat>150</cStat>"
                                  "<xMotivo>Consulta realizada</xMotivo><dadosCsc><idCsc>000001</idCsc><codigoCsc>AAA"
                                  "</codigoCsc></dadosCsc><dadosCsc><idCsc>000002</idCsc><codigoCsc>BBB</codigoCsc>"
                                  "</dadosCsc></retAdmCscNFCe>");
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.cStat, 150);
    EXPECT_EQ(r.indOp, TdfeIndOperacao::ioConsultaCSC);
    ASSERT_EQ(r.dadosCsc->Count(), 2);
    EXPECT_EQ(r.dadosCsc->GetItem(0)->idCsc, 1);
    EXPECT_EQ(r.dadosCsc->GetItem(1)->codigoCsc, QStringLiteral("BBB"));
}

TEST(TRetConsSitNFe, EmptyMalformedAndHostileAnswersGiveFalseWithoutRaising)
{
    const QString entidade = QStringLiteral("<!DOCTYPE r [<!ENTITY e \"x\">]><r><cStat>&e;</cStat></r>");
    for (const QString& texto : {QString(), QStringLiteral("<retConsSitNFe><cStat>"), entidade}) {
        SCOPED_TRACE(texto.toStdString());
        TRetConsSitNFe sit;
        TRetInutNFe inut;
        TRetAdmCSCNFCe csc;
        sit.XmlRetorno = inut.XmlRetorno = csc.XmlRetorno = texto;
        EXPECT_FALSE(sit.LerXml());
        EXPECT_FALSE(inut.LerXml());
        EXPECT_FALSE(csc.LerXml());
        EXPECT_EQ(sit.MsgErro.isEmpty(), texto.isEmpty());
    }
    // an event inside the answer that cannot be read leaves the answer unread
    TRetConsSitNFe sit;
    sit.XmlRetorno = Situacao(135).replace(QStringLiteral("<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb>"),
                                           QStringLiteral("<retEvento versao=\"1.00\"><infEvento><tpAmb>7</tpAmb>"));
    EXPECT_FALSE(sit.LerXml());
    EXPECT_FALSE(sit.MsgErro.isEmpty());
}
