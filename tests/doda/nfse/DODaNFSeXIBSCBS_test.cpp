// The reader of the NFS-e's own IBS/CBS group (what the national authority computed): every field
// of a returned group into the model, absent groups, and numbers that are not numbers.
#include "NFSeTeste.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include "support/test_paths.h"

using namespace doda;
using namespace nfseteste;

namespace {

struct GrupoIBSCBSNFSe : ::testing::Test {
    QTemporaryDir dir;
    TDODaNFSeX nfse;
    TNFSe lido;
    std::unique_ptr<TLeitorTeste> leitor;

    void SetUp() override
    {
        Preparar(nfse, dir.path());
        nfse.Configuracoes().Geral().SetCodigoMunicipio(3550308);
        ASSERT_NE(nfse.Provider(), nullptr);
        leitor = std::make_unique<TLeitorTeste>(nfse.Provider());
        leitor->FNFSe = &lido;
        // What the provider hands every reader: the municipality table of the settings.
        leitor->IniParams = &nfse.Configuracoes().Geral().PIniParams();
    }

    // Reads the IBSCBS group of the text (found under infNFSe) into the document's group.
    void Ler(const QString& xml)
    {
        leitor->Documento().CarregarTexto(xml);
        const TDODaXmlNode* raiz = leitor->Documento().Raiz();
        const TDODaXmlNode* inf = raiz ? raiz->Filhos().BuscarNomeLocal(QStringLiteral("infNFSe")) : nullptr;
        leitor->LerValoresIBSCBS(inf ? inf->Filhos().BuscarNomeLocal(QStringLiteral("IBSCBS")) : nullptr,
                                 lido.infNFSe.IBSCBS);
    }
};

QString Fixture()
{
    QFile f(testsupport::SourceDir() + QStringLiteral("/tests/fixtures/nfse/ibscbs-nfse.xml"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString Grupo(const QString& conteudo)
{
    return QStringLiteral("<NFSe xmlns=\"http://www.sped.fazenda.gov.br/nfse\"><infNFSe><IBSCBS>") + conteudo +
           QStringLiteral("</IBSCBS></infNFSe></NFSe>");
}

} // namespace

TEST_F(GrupoIBSCBSNFSe, ReturnedGroupFillsEveryField)
{
    const QString xml = Fixture();
    ASSERT_FALSE(xml.isEmpty());
    Ler(xml);
    const TIBSCBSNfse& g = lido.infNFSe.IBSCBS;
    EXPECT_EQ(g.cLocalidadeIncid, 4106902);
    EXPECT_EQ(g.xLocalidadeIncid, QStringLiteral("Curitiba"));
    EXPECT_EQ(g.UFLocalidadeIncid, QStringLiteral("PR")); // from the municipality table
    const TtotCIBS& t = g.totCIBS;
    const struct {
        const char* campo;
        double lido, esperado;
    } casos[] = {
        {"pRedutor", g.pRedutor, 10},
        {"vBC", g.valores.vBC, 1000},
        {"vCalcReeRepRes", g.valores.vCalcReeRepRes, 50},
        {"pIBSUF", g.valores.uf.pIBSUF, 0.10},
        {"pRedAliqUF", g.valores.uf.pRedAliqUF, 1},
        {"pAliqEfetUF", g.valores.uf.pAliqEfetUF, 0.09},
        {"pIBSMun", g.valores.mun.pIBSMun, 0.05},
        {"pRedAliqMun", g.valores.mun.pRedAliqMun, 2},
        {"pAliqEfetMun", g.valores.mun.pAliqEfetMun, 0.04},
        {"pCBS", g.valores.fed.pCBS, 0.90},
        {"pRedAliqCBS", g.valores.fed.pRedAliqCBS, 3},
        {"pAliqEfetCBS", g.valores.fed.pAliqEfetCBS, 0.87},
        {"vTotNF", t.vTotNF, 1010},
        {"gTribRegular/pAliqEfeRegIBSUF", t.gTribRegularNFSe.pAliqEfeRegIBSUF, 0.11},
        {"gTribRegular/vTribRegIBSUF", t.gTribRegularNFSe.vTribRegIBSUF, 1.10},
        {"gTribRegular/pAliqEfeRegIBSMun", t.gTribRegularNFSe.pAliqEfeRegIBSMun, 0.06},
        {"gTribRegular/vTribRegIBSMun", t.gTribRegularNFSe.vTribRegIBSMun, 0.60},
        {"gTribRegular/pAliqEfeRegCBS", t.gTribRegularNFSe.pAliqEfeRegCBS, 0.88},
        {"gTribRegular/vTribRegCBS", t.gTribRegularNFSe.vTribRegCBS, 8.80},
        {"gTribCompraGov/pIBSUF", t.gTribCompraGov.pIBSUF, 0.12},
        {"gTribCompraGov/vIBSUF", t.gTribCompraGov.vIBSUF, 1.20},
        {"gTribCompraGov/pIBSMun", t.gTribCompraGov.pIBSMun, 0.07},
        {"gTribCompraGov/vIBSMun", t.gTribCompraGov.vIBSMun, 0.70},
        {"gTribCompraGov/pCBS", t.gTribCompraGov.pCBS, 0.89},
        {"gTribCompraGov/vCBS", t.gTribCompraGov.vCBS, 8.90},
        {"vIBSTot", t.gIBS.vIBSTot, 1.30},
        {"pCredPresIBS", t.gIBS.gIBSCredPres.pCredPresIBS, 0.13},
        {"vCredPresIBS", t.gIBS.gIBSCredPres.vCredPresIBS, 0.31},
        {"gIBSUFTot/vIBSUF", t.gIBS.gIBSUFTot.vIBSUF, 0.90},
        {"vDifUF", t.gIBS.gIBSUFTot.vDifUF, 0.14},
        {"gIBSMunTot/vIBSMun", t.gIBS.gIBSMunTot.vIBSMun, 0.40},
        {"vDifMun", t.gIBS.gIBSMunTot.vDifMun, 0.15},
        {"gCBS/vCBS", t.gCBS.vCBS, 8.70},
        {"pCredPresCBS", t.gCBS.gCBSCredPres.pCredPresCBS, 0.16},
        {"vCredPresCBS", t.gCBS.gCBSCredPres.vCredPresCBS, 0.61},
        {"vDifCBS", t.gCBS.vDifCBS, 0.17},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(c.lido, c.esperado) << c.campo;
}

TEST_F(GrupoIBSCBSNFSe, WhatTheWriterWritesReadsBack)
{
    TNFSe n;
    TIBSCBSNfse& e = n.infNFSe.IBSCBS;
    e.cLocalidadeIncid = 3550308;
    e.xLocalidadeIncid = QStringLiteral("Sao Paulo");
    e.pRedutor = 20;
    e.valores.vBC = 500.25;
    e.valores.uf.pIBSUF = 0.1;
    e.valores.mun.pAliqEfetMun = 0.04;
    e.valores.fed.pCBS = 0.9;
    e.totCIBS.vTotNF = 505.75;
    e.totCIBS.gIBS.vIBSTot = 0.75;
    e.totCIBS.gIBS.gIBSUFTot.vIBSUF = 0.5;
    e.totCIBS.gIBS.gIBSMunTot.vIBSMun = 0.25;
    e.totCIBS.gCBS.vCBS = 4.5;
    TGeradorTeste gerador(nfse.Provider());
    gerador.FNFSe = &n;
    auto grupo = gerador.GerarIBSCBSNfse();
    gerador.Documento().SetRaiz(std::move(grupo));
    leitor->Documento().CarregarTexto(gerador.Documento().GetTextoXml());
    leitor->LerValoresIBSCBS(leitor->Documento().Raiz(), lido.infNFSe.IBSCBS);

    const TIBSCBSNfse& g = lido.infNFSe.IBSCBS;
    EXPECT_EQ(g.cLocalidadeIncid, 3550308);
    EXPECT_EQ(g.xLocalidadeIncid, e.xLocalidadeIncid);
    EXPECT_EQ(g.UFLocalidadeIncid, QStringLiteral("SP"));
    EXPECT_DOUBLE_EQ(g.pRedutor, 20);
    EXPECT_DOUBLE_EQ(g.valores.vBC, 500.25);
    EXPECT_DOUBLE_EQ(g.valores.uf.pIBSUF, 0.1);
    EXPECT_DOUBLE_EQ(g.valores.mun.pAliqEfetMun, 0.04);
    EXPECT_DOUBLE_EQ(g.valores.fed.pCBS, 0.9);
    EXPECT_DOUBLE_EQ(g.totCIBS.vTotNF, 505.75);
    EXPECT_DOUBLE_EQ(g.totCIBS.gIBS.vIBSTot, 0.75);
    EXPECT_DOUBLE_EQ(g.totCIBS.gIBS.gIBSUFTot.vIBSUF, 0.5);
    EXPECT_DOUBLE_EQ(g.totCIBS.gIBS.gIBSMunTot.vIBSMun, 0.25);
    EXPECT_DOUBLE_EQ(g.totCIBS.gCBS.vCBS, 4.5);
}

TEST_F(GrupoIBSCBSNFSe, AbsentGroupOrSubgroupsLeaveTheModelAsItWas)
{
    TIBSCBSNfse& g = lido.infNFSe.IBSCBS;
    g.cLocalidadeIncid = 7;
    g.UFLocalidadeIncid = QStringLiteral("XX");
    g.totCIBS.gCBS.vCBS = 3;
    Ler(QStringLiteral("<NFSe><infNFSe><nNFSe>1</nNFSe></infNFSe></NFSe>"));
    EXPECT_EQ(g.cLocalidadeIncid, 7);
    EXPECT_EQ(g.UFLocalidadeIncid, QStringLiteral("XX"));
    EXPECT_DOUBLE_EQ(g.totCIBS.gCBS.vCBS, 3);

    // Only the head of the group: the missing "valores" and "totCIBS" change nothing below them;
    // a municipality outside the table gives no UF.
    g.valores.vBC = 9;
    g.pRedutor = 5;
    Ler(Grupo(QStringLiteral("<cLocalidadeIncid>9999998</cLocalidadeIncid><xLocalidadeIncid>X</xLocalidadeIncid>")));
    EXPECT_EQ(g.cLocalidadeIncid, 9999998);
    EXPECT_TRUE(g.UFLocalidadeIncid.isEmpty());
    EXPECT_DOUBLE_EQ(g.pRedutor, 0); // a missing element of a present group reads as 0
    EXPECT_DOUBLE_EQ(g.valores.vBC, 9);
    EXPECT_DOUBLE_EQ(g.totCIBS.gCBS.vCBS, 3);
}

// Numbers go through the framework's conversion: "," is a decimal mark too, and a text that is
// not a finite number reads as 0 without stopping the rest of the group.
TEST_F(GrupoIBSCBSNFSe, NumbersThatAreNotNumbersReadAsZero)
{
    const struct {
        const char* texto;
        double esperado;
    } casos[] = {{"12,50", 12.5}, {"1.234,56", 1234.56}, {"abc", 0}, {"1e999", 0}, {"nan", 0},
                 {"inf", 0},      {"", 0},               {" 7.25 ", 7.25}};
    for (const auto& c : casos) {
        lido.infNFSe.IBSCBS = TIBSCBSNfse();
        Ler(Grupo(QStringLiteral("<valores><vBC>") + QString::fromLatin1(c.texto) +
                  QStringLiteral("</vBC></valores><totCIBS><vTotNF>2.00</vTotNF></totCIBS>")));
        EXPECT_DOUBLE_EQ(lido.infNFSe.IBSCBS.valores.vBC, c.esperado) << c.texto;
        EXPECT_DOUBLE_EQ(lido.infNFSe.IBSCBS.totCIBS.vTotNF, 2) << c.texto;
    }
    Ler(Grupo(QStringLiteral("<cLocalidadeIncid>41.069-02</cLocalidadeIncid>")));
    EXPECT_EQ(lido.infNFSe.IBSCBS.cLocalidadeIncid, 4106902);
    EXPECT_EQ(lido.infNFSe.IBSCBS.UFLocalidadeIncid, QStringLiteral("PR"));
}
