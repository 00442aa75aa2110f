// The CT-e writer, behaviour by behaviour: the frame, the parties, the list limits, the taxes, the
// content and the modals. Whole documents are compared in DODaCTeXmlWriterGolden_test.cpp.
#include "CTeTesteComum.h"

#include <gtest/gtest.h>

#include <functional>

using namespace cteteste;

namespace {

bool TemAlerta(const QStringList& alertas, const QString& trecho)
{
    for (const QString& a : alertas)
        if (a.contains(trecho)) return true;
    return false;
}

} // namespace

TEST(TCTeXmlWriter, FrameKeyRootsAndEnvelope)
{
    TCTe cte;
    PreencherRodo400(cte);
    cte.ide->cCT = 0; // drawn by the key builder
    QStringList alertas;
    QString xml = Escrever(cte, &alertas);
    const QString chave = cte.infCte->Id.mid(3);
    EXPECT_TRUE(cte.infCte->Id.startsWith(QStringLiteral("CTe")));
    EXPECT_EQ(chave.size(), 44);
    EXPECT_TRUE(ChaveAcessoValida(chave));
    EXPECT_EQ(cte.ide->cDV, chave.right(1).toInt());
    EXPECT_EQ(cte.ide->cCT, chave.mid(35, 8).toInt());
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<CTe xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte Id=\"CTe") + chave +
                               QStringLiteral("\" versao=\"4.00\">")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<cCT>%1</cCT>").arg(chave.mid(35, 8))));

    struct Caso {
        int mod;
        TdcteTipoCTe tipo;
        const char* inicio;
    };
    for (const Caso& c : {Caso{67, TdcteTipoCTe::tcNormal, "<CTeOS xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\">"},
                          Caso{64, TdcteTipoCTe::tcGTVe, "<GTVe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\">"},
                          Caso{57, TdcteTipoCTe::tcCTeSimp, "<CTeSimp xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte"},
                          Caso{99, TdcteTipoCTe::tcNormal, "<CTe xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte"}}) {
        TCTe outro;
        PreencherBase(outro, c.mod, c.tipo);
        EXPECT_TRUE(Escrever(outro).startsWith(QString::fromUtf8(c.inicio))) << c.inicio;
    }

    // With a protocol number: the kind's envelope, the document, then protCTe last.
    cte.procCTe->nProt = QStringLiteral("135260000000001");
    cte.procCTe->chDFe = chave;
    cte.procCTe->cStat = 100;
    cte.procCTe->dhRecbto = QDateTime(QDate(2026, 12, 17), QTime(10, 31, 0));
    xml = Escrever(cte);
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\">"
                                              "<CTe xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte Id=\"CTe") + chave));
    const QString fim = QString(QStringLiteral("</CTe><protCTe versao=\"4.00\"><infProt><tpAmb>1</tpAmb><verAplic></verAplic>"
                                            "<chCTe>") + chave + QStringLiteral("</chCTe><dhRecbto>2026-12-17T10:31:00-03:00"
                                            "</dhRecbto><nProt>135260000000001</nProt><digVal></digVal><cStat>100</cStat>"
                                            "<xMotivo></xMotivo></infProt></protCTe></cteProc>"));
    EXPECT_TRUE(xml.trimmed().endsWith(fim));
}

TEST(TCTeXmlWriter, ShortQrCodeIsCDataWithAnAlert)
{
    TCTe cte;
    PreencherRodo400(cte);
    cte.infCTeSupl->qrCodCTe = QStringLiteral("https://qr.exemplo/?chCTe=1");
    QStringList alertas;
    const QString xml = Escrever(cte, &alertas);
    EXPECT_TRUE(xml.contains(QStringLiteral("<infCTeSupl><qrCodCTe><![CDATA[https://qr.exemplo/?chCTe=1]]></qrCodCTe></infCTeSupl>")));
    EXPECT_TRUE(TemAlerta(alertas, QStringLiteral("Tamanho menor que o mínimo permitido")));
}

TEST(TCTeXmlWriter, PartiesHomologationAbroadAndRegistrations)
{
    struct Caso {
        double versao;
        const char* nome;
    };
    for (const Caso& c : {Caso{4.00, "CTE EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"},
                          Caso{3.00, "CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"}}) {
        TCTe cte;
        PreencherRodo400(cte);
        cte.infCte->versao = c.versao;
        cte.ide->tpAmb = TDODaTipoAmbiente::taHomologacao;
        EXPECT_TRUE(Escrever(cte).contains(QStringLiteral("<rem><CNPJ>00000000000191</CNPJ><IE>ISENTO</IE><xNome>") +
                                           QString::fromUtf8(c.nome)))
            << c.versao;
    }

    TCTe cte;
    PreencherRodo400(cte);
    TEndereco& fora = *cte.dest->enderDest;
    fora.cPais = 1600;
    fora.xPais = QStringLiteral("CHINA");
    cte.rem->enderReme->cPais = 0;
    cte.rem->IE = QStringLiteral("12.345-6");
    QString xml = Escrever(cte);
    EXPECT_EQ(cte.rem->enderReme->cPais, 1058);
    EXPECT_TRUE(xml.contains(QStringLiteral("<IE>123456</IE>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<dest><CNPJ>00000000000000</CNPJ>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<cMun>9999999</cMun><xMun>EXTERIOR</xMun><CEP>01001000</CEP><UF>EX</UF>"
                                            "<cPais>1600</cPais><xPais>CHINA</xPais>")));

    // Contingency FSDA adds dhCont and xJust; other kinds of issue add neither.
    cte.ide->tpEmis = TDODaTipoEmissao::teFSDA;
    cte.ide->dhCont = QDateTime(QDate(2026, 12, 17), QTime(9, 0, 0));
    cte.ide->xJust = QStringLiteral("SEFAZ FORA DO AR HA DUAS HORAS");
    xml = Escrever(cte);
    EXPECT_TRUE(xml.contains(QStringLiteral("<dhCont>2026-12-17T09:00:00-03:00</dhCont><xJust>SEFAZ FORA DO AR HA DUAS HORAS</xJust>")));
    cte.ide->tpEmis = TDODaTipoEmissao::teContingencia;
    EXPECT_FALSE(Escrever(cte).contains(QStringLiteral("dhCont")));
}

TEST(TCTeXmlWriter, ExactlyOneTaker)
{
    TCTe cte;
    PreencherRodo400(cte);
    cte.ide->toma4->CNPJCPF = QStringLiteral("00000000000191"); // no name: not written
    QString xml = Escrever(cte);
    EXPECT_TRUE(xml.contains(QStringLiteral("<toma3><toma>0</toma></toma3>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("<toma4>")));

    cte.ide->toma4->xNome = QStringLiteral("TOMADOR TERCEIRO LTDA");
    cte.ide->toma4->toma = TdcteTomador::tmOutros;
    EnderecoSP(*cte.ide->toma4->enderToma);
    xml = Escrever(cte);
    EXPECT_FALSE(xml.contains(QStringLiteral("<toma3>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<toma4><toma>4</toma><CNPJ>00000000000191</CNPJ><xNome>TOMADOR TERCEIRO LTDA</xNome>")));
}

TEST(TCTeXmlWriter, ListsOverTheirLimitAreWrittenWithOneAlert)
{
    struct Caso {
        const char* nome;
        std::function<void(TCTe&)> preencher;
        const char* tag;
        int esperados;
        const char* maximo;
    };
    const Caso casos[] = {
        {"ObsCont",
         [](TCTe& c) {
             for (int i = 0; i < 11; ++i) {
                 TObsContCollectionItem& o = *c.compl_->ObsCont->New();
                 o.xCampo = QStringLiteral("CAMPO");
                 o.xTexto = QStringLiteral("TEXTO %1").arg(i);
             }
         },
         "<ObsCont xCampo=", 11, "10"},
        {"infNF",
         [](TCTe& c) {
             c.infCTeNorm->infDoc->infNFe->Clear();
             for (int i = 0; i < 991; ++i) {
                 TInfNFCollectionItem& n = *c.infCTeNorm->infDoc->infNF->New();
                 n.serie = QStringLiteral("1");
                 n.nDoc = QString::number(i + 1);
             }
         },
         "<infNF>", 991, "990"},
        {"idDocAnt",
         [](TCTe& c) {
             TEmiDocAntCollectionItem& e = *c.infCTeNorm->docAnt->emiDocAnt->New();
             e.UF = QStringLiteral("SP");
             for (int i = 0; i < 3; ++i) e.idDocAnt->New();
         },
         "<idDocAnt>", 3, "02"},
        {"veic",
         [](TCTe& c) {
             c.infCte->versao = 2.00;
             c.infCTeNorm->rodo->lota = TdcteLotacao::ltSim;
             for (int i = 0; i < 5; ++i) c.infCTeNorm->rodo->veic->New()->UF = QStringLiteral("SP");
         },
         "<veic>", 5, "4"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TCTe cte;
        PreencherRodo400(cte);
        c.preencher(cte);
        QStringList alertas;
        const QString xml = Escrever(cte, &alertas);
        EXPECT_EQ(xml.count(QString::fromUtf8(c.tag)), c.esperados);
        EXPECT_EQ(IdaEVolta(cte), QString());
        const QString mensagem = QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ") +
                                 QString::fromUtf8(c.maximo);
        int n = 0;
        for (const QString& a : alertas)
            if (a.contains(mensagem) && a.contains(QStringLiteral("/") + QString::fromUtf8(c.nome) + u'(')) ++n;
        EXPECT_EQ(n, 1) << alertas.join(u'\n').toStdString();
    }
}

TEST(TCTeXmlWriter, TaxesOneRowPerCase)
{
    struct Caso {
        const char* nome;
        std::function<void(TCTe&)> preencher;
        const char* contem;
        const char* naoContem;
    };
    const Caso casos[] = {
        {"cst10 gives an empty ICMS", [](TCTe& c) { c.imp->ICMS->SituTrib = TCSTIcms::cst10; }, "<imp><ICMS></ICMS>", nullptr},
        {"cst41 writes ICMS45 with its own CST",
         [](TCTe& c) {
             c.imp->ICMS->SituTrib = TCSTIcms::cst41;
             c.imp->ICMS->ICMS45->CST = TCSTIcms::cst41;
             c.imp->ICMS->ICMS45->cBenef = QStringLiteral("SP123456");
         },
         "<ICMS><ICMS45><CST>41</CST></ICMS45></ICMS>", "cBenef"},
        {"relief pair",
         [](TCTe& c) {
             c.imp->ICMS->SituTrib = TCSTIcms::cst40;
             c.imp->ICMS->ICMS45->vICMSDeson = Currency(5);
             c.imp->ICMS->ICMS45->cBenef = QStringLiteral("SP123456");
         },
         "<ICMS45><CST>40</CST><vICMSDeson>5.00</vICMSDeson><cBenef>SP123456</cBenef></ICMS45>", nullptr},
        {"3.00 ICMSSN holds CST 90",
         [](TCTe& c) {
             c.infCte->versao = 3.00;
             c.imp->ICMS->SituTrib = TCSTIcms::cstICMSSN;
             c.imp->ICMS->ICMSSN->indSN = 1;
         },
         "<ICMSSN><CST>90</CST><indSN>1</indSN></ICMSSN>", "IBSCBS"},
        {"2.00 ICMSSN holds only indSN",
         [](TCTe& c) {
             c.infCte->versao = 2.00;
             c.imp->ICMS->SituTrib = TCSTIcms::cstICMSSN;
             c.imp->ICMS->ICMSSN->indSN = 1;
         },
         "<ICMSSN><indSN>1</indSN></ICMSSN>", nullptr},
        {"cst410 gives CST, cClassTrib, then vTotDFe",
         [](TCTe& c) {
             c.imp->IBSCBS->CST = TCSTIBSCBS::cst410;
             c.imp->IBSCBS->cClassTrib = QStringLiteral("410001");
         },
         "<IBSCBS><CST>410</CST><cClassTrib>410001</cClassTrib></IBSCBS><vTotDFe>151.50</vTotDFe></imp>", "gIBSCBS"},
        {"ICMSUFFim forced for a non-taxpayer across states",
         [](TCTe& c) {
             c.ide->UFFim = QStringLiteral("RJ");
             c.ide->indIEToma = TindIEDest::inNaoContribuinte;
         },
         "<ICMSUFFim><vBCUFFim>0.00</vBCUFFim>", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TCTe cte;
        PreencherRodo400(cte);
        c.preencher(cte);
        const QString xml = Escrever(cte);
        EXPECT_TRUE(xml.contains(QString::fromUtf8(c.contem))) << xml.toStdString();
        if (c.naoContem) {
            EXPECT_FALSE(xml.contains(QString::fromUtf8(c.naoContem)));
        }
        EXPECT_EQ(IdaEVolta(cte), QString());
    }
}

TEST(TCTeXmlWriter, EstornoCredHasTheSizeOfItsSibling)
{
    TCTe cte;
    PreencherRodo400(cte);
    cte.imp->IBSCBS->gEstornoCred->vIBSEstCred = 12345678.00;
    QStringList alertas;
    const QString xml = Escrever(cte, &alertas);
    EXPECT_TRUE(xml.contains(QStringLiteral("<gEstornoCred><vIBSEstCred>12345678.00</vIBSEstCred>")));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(u'\n').toStdString();
}

TEST(TCTeXmlWriter, ContentAndModalsOneRowPerCase)
{
    struct Caso {
        const char* nome;
        int mod;
        std::function<void(TCTe&)> preencher;
        const char* contem;
        const char* naoContem;
    };
    const Caso casos[] = {
        {"complement has no infCTeNorm", 57,
         [](TCTe& c) {
             c.ide->tpCTe = TdcteTipoCTe::tcComplemento;
             c.infCteCompLista->New()->chCTe = ChaveTeste(57, 10);
         },
         "</imp><infCteComp><chCTe>", "infCTeNorm"},
        {"annulment has no infCTeNorm", 57,
         [](TCTe& c) {
             c.infCte->versao = 3.00;
             c.ide->tpCTe = TdcteTipoCTe::tcAnulacao;
             c.infCteAnu->chCte = ChaveTeste(57, 11);
             c.infCteAnu->dEmi = QDate(2026, 12, 1);
         },
         "<infCteAnu><chCte>", "infCTeNorm"},
        {"tpServ 3 has no infDoc", 57, [](TCTe& c) { c.ide->tpServ = TdcteTipoServico::tsIntermediario; }, "</infCarga><infModal",
         "<infDoc>"},
        {"tpServ 4 has no infDoc", 57, [](TCTe& c) { c.ide->tpServ = TdcteTipoServico::tsMultimodal; }, "</infCarga><infModal",
         "<infDoc>"},
        {"CT-e OS of valuables: refCTeCanc, no infModal", 67,
         [](TCTe& c) {
             c.ide->tpServ = TdcteTipoServico::tsTranspValores;
             c.infCTeNorm->refCTeCanc = ChaveTeste(57, 12);
         },
         "<refCTeCanc>", "infModal"},
        {"NF-e key of the simplified CT-e is chNFe", 57,
         [](TCTe& c) {
             c.ide->tpCTe = TdcteTipoCTe::tcCTeSimp;
             c.det->New()->infNFe->New()->chave = ChaveTeste(55, 13);
         },
         "<infNFe><chNFe>", "<chave>"},
        {"nDoc keeps its digits", 67,
         [](TCTe& c) {
             TinfDocRefCollectionItem& d = *c.infCTeNorm->infDocRef->New();
             d.nDoc = QStringLiteral("12-34");
             d.dEmi = QDate(2026, 12, 1);
         },
         "<infDocRef><nDoc>1234</nDoc>", nullptr},
        {"3.00 rodo holds only RNTRC and occ", 57,
         [](TCTe& c) {
             c.infCte->versao = 3.00;
             TRodo& r = *c.infCTeNorm->rodo;
             r.lota = TdcteLotacao::ltSim;
             r.CIOT = QStringLiteral("123456789012");
             r.veic->New()->placa = QStringLiteral("ABC1234");
             TOccCollectionItem& o = *r.occ->New();
             o.nOcc = 7;
             o.dEmi = QDate(2026, 12, 1);
             o.emiOcc->CNPJ = QStringLiteral("11222333000181");
             o.emiOcc->IE = QStringLiteral("110042490114");
             o.emiOcc->UF = QStringLiteral("SP");
         },
         "<rodo><RNTRC>12345678</RNTRC><occ><nOcc>7</nOcc><dEmi>2026-12-01</dEmi><emiOcc><CNPJ>11222333000181</CNPJ>"
         "<IE>110042490114</IE><UF>SP</UF></emiOcc></occ></rodo>",
         "CIOT"},
        {"duto vTar has 6 decimals", 57,
         [](TCTe& c) {
             c.ide->modal = TModal::mdDutoviario;
             c.infCTeNorm->duto->vTar = Currency(1.2345);
         },
         "<duto><vTar>1.234500</vTar>", nullptr},
        {"enderFerro writes CEP before UF", 57,
         [](TCTe& c) {
             c.ide->modal = TModal::mdFerroviario;
             TFerrov& f = *c.infCTeNorm->ferrov;
             f.tpTraf = TdcteTipoTrafego::ttMutuo;
             f.fluxo = QStringLiteral("F1");
             TFerroEnvCollectionItem& e = *f.ferroEnv->New();
             e.CNPJ = QStringLiteral("11222333000181");
             e.xNome = QStringLiteral("FERROVIA");
             e.enderFerro->xLgr = QStringLiteral("RUA A");
             e.enderFerro->nro = QStringLiteral("1");
             e.enderFerro->xBairro = QStringLiteral("CENTRO");
             e.enderFerro->cMun = 3550308;
             e.enderFerro->xMun = QStringLiteral("SAO PAULO");
             e.enderFerro->CEP = 1001000;
             e.enderFerro->UF = QStringLiteral("SP");
         },
         "<CEP>01001000</CEP><UF>SP</UF></enderFerro></ferroEnv></trafMut><fluxo>F1</fluxo>", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TCTe cte;
        PreencherRodo400(cte);
        cte.ide->mod = c.mod;
        c.preencher(cte);
        const QString xml = Escrever(cte);
        if (c.contem) {
            EXPECT_TRUE(xml.contains(QString::fromUtf8(c.contem))) << xml.toStdString();
        }
        if (c.naoContem) {
            EXPECT_FALSE(xml.contains(QString::fromUtf8(c.naoContem))) << xml.toStdString();
        }
        EXPECT_EQ(IdaEVolta(cte), QString());
    }
}

TEST(TCTeXmlWriter, QtdRatDecimalsFollowTheLayout)
{
    for (const auto& [versao, texto] : {std::pair{4.00, "<qtdRat>1.125</qtdRat>"}, std::pair{3.00, "<qtdRat>1.13</qtdRat>"}}) {
        TCTe cte;
        PreencherRodo400(cte);
        cte.infCte->versao = versao;
        TinfUnidCargaCollectionItem& u = *(*cte.infCTeNorm->infDoc->infNFe)[0]->infUnidCarga->New();
        u.idUnidCarga = QStringLiteral("C1");
        u.qtdRat = 1.125;
        EXPECT_TRUE(Escrever(cte).contains(QString::fromUtf8(texto))) << versao;
    }
}

TEST(TCTeXmlWriter, TextsLoseWhatXmlForbids)
{
    TCTe cte;
    PreencherRodo400(cte);
    cte.compl_->xObs = QStringLiteral("ENTREGA]]> URGENTE") + QChar(0x01);
    QStringList alertas;
    const QString xml = Escrever(cte, &alertas);
    EXPECT_TRUE(xml.contains(QStringLiteral("<xObs>ENTREGA URGENTE</xObs>")));
    EXPECT_TRUE(TemAlerta(alertas, QStringLiteral("xObs(Observações Gerais) - Conteúdo inválido")));
}
