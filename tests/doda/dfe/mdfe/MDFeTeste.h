#pragma once
// What the MDF-e tests share: manifests filled as the fiscal records fill them (a carrier's road
// manifest 3.00 with trailers, CIOT, payments and CT-e, an own-cargo one with NF-e, a water one
// and a rail 1.00 one), the fixtures, the published schemas, xmllint and xmlsec1, and a component
// set up as an installation would.
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/mdfe/DODaMDFe.h"
#include "doda/dfe/mdfe/DODaMDFeXmlWriter.h"
#include "support/TestPki.h"
#include "support/message_of.h"
#include "support/required.h"
#include "support/shared_schemas.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

// Expects the expression to raise E with a message that holds the text.
#define MDFE_ESPERA_ERRO(E, expr, texto)                                               \
    do {                                                                               \
        const QString m_ = MessageOf<E>([&] { (void)(expr); });                       \
        EXPECT_TRUE(m_.contains(QString::fromUtf8(texto))) << m_.toStdString();        \
    } while (0)

namespace mdfeteste {

using namespace doda;
using namespace doda::mdfe;

inline QString U(const char* t) { return QString::fromUtf8(t); }

inline QString Fixture(const QString& nome)
{
    QFile f(testsupport::SourceDir() + QStringLiteral("/tests/fixtures/mdfe/") + nome);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).trimmed();
}

inline QString PastaSchemas() { return testsupport::SharedSchemasFolder(QStringLiteral("mdfe/PL_MDFe_300a")); }

inline QDateTime Momento(int dia = 10, int hora = 14) { return QDateTime(QDate(2026, 3, dia), QTime(hora, 30, 0)); }

// A valid key of another document (model 57 CT-e, 55 NF-e, 58 MDF-e) of the given number.
inline QString Chave(int modelo, int numero, const QString& cnpj = QStringLiteral("11444777000161"))
{
    return MontarChaveAcesso(35, Momento(), cnpj, modelo, 1, numero, 1, 10000000 + numero);
}

inline void PreencherCabecalho(TMDFe& m, double versao = 3.00)
{
    m.infMDFe->versao = versao;
    TIde& ide = *m.ide;
    ide.cUF = 35;
    ide.tpAmb = TDODaTipoAmbiente::taHomologacao;
    ide.tpEmit = TTpEmitenteMDFe::teTransportadora;
    ide.tpTransp = TTransportadorMDFe::ttETC;
    ide.mod = QStringLiteral("58");
    ide.serie = 1;
    ide.nMDF = 123;
    ide.cMDF = 12345678;
    ide.modal = TModalMDFe::moRodoviario;
    ide.dhEmi = Momento();
    ide.tpEmis = TDODaTipoEmissao::teNormal;
    ide.procEmi = TDODaProcessoEmissao::peAplicativoContribuinte;
    ide.verProc = QStringLiteral("Ordavo 1.0");
    ide.UFIni = QStringLiteral("SP");
    ide.UFFim = QStringLiteral("RJ");
    TinfMunCarregaCollectionItem* carrega = ide.infMunCarrega->New();
    carrega->cMunCarrega = 3550308;
    carrega->xMunCarrega = QStringLiteral("SAO PAULO");
    Temit& emit = *m.emit;
    emit.CNPJCPF = QStringLiteral("11222333000181");
    emit.IE = QStringLiteral("110042490114");
    emit.xNome = QStringLiteral("TRANSPORTES TESTE LTDA");
    emit.xFant = QStringLiteral("TRANSTESTE");
    TenderEmit& e = *emit.enderEmit;
    e.xLgr = QStringLiteral("RUA DAS FLORES");
    e.nro = QStringLiteral("100");
    e.xBairro = QStringLiteral("CENTRO");
    e.cMun = 3550308;
    e.xMun = QStringLiteral("SAO PAULO");
    e.CEP = 1310100;
    e.UF = QStringLiteral("SP");
    e.fone = QStringLiteral("(11) 3333-4444");
    e.email = QStringLiteral("fiscal@transteste.com.br");
    m.tot->vCarga = platform::Currency(25000);
    m.tot->cUnid = TUnidMed::uKG;
    m.tot->qCarga = 1200.5;
}

inline void PreencherProp(Tprop& p)
{
    p.CNPJCPF = QStringLiteral("11444777000161");
    p.RNTRC = QStringLiteral("87654321");
    p.xNome = QStringLiteral("AGREGADO TESTE LTDA");
    p.IE = QStringLiteral("ISENTO");
    p.UF = QStringLiteral("SP");
    p.tpProp = TtpProp::tpTACAgregado;
}

// A carrier's road manifest 3.00: CIOT, contractor, toll voucher, a payment in two instalments,
// the traction vehicle with its driver, two trailers, a seal, one CT-e to Rio de Janeiro,
// insurance, the predominant product and the technical responsible.
inline void PreencherRodoviario(TMDFe& m)
{
    PreencherCabecalho(m);
    Trodo& rodo = *m.rodo;
    TinfANTT& antt = *rodo.infANTT;
    antt.RNTRC = QStringLiteral("12345678");
    TinfCIOTCollectionItem* ciot = antt.infCIOT->New();
    ciot->CIOT = QStringLiteral("123456789012");
    ciot->CNPJCPF = QStringLiteral("11222333000181");
    TdispCollectionItem* disp = antt.valePed->disp->New();
    disp->CNPJForn = QStringLiteral("11444777000161");
    disp->CNPJCPFPg = QStringLiteral("11222333000181");
    disp->nCompra = QStringLiteral("777");
    disp->vValePed = platform::Currency(50);
    disp->tpValePed = TtpValePed::tvpTAG;
    antt.valePed->categCombVeic = TcategCombVeic::tcVeicCom3Eixos;
    TinfContratanteCollectionItem* contratante = antt.infContratante->New();
    contratante->xNome = QStringLiteral("CONTRATANTE TESTE LTDA");
    contratante->CNPJCPF = QStringLiteral("11444777000161");
    TinfPagCollectionItem* pag = antt.infPag->New();
    pag->xNome = QStringLiteral("CONTRATANTE TESTE LTDA");
    pag->CNPJCPF = QStringLiteral("11444777000161");
    TCompCollectionItem* comp = pag->Comp->New();
    comp->tpComp = TComp::tcFrete;
    comp->vComp = platform::Currency(1500);
    pag->vContrato = platform::Currency(1500);
    pag->indPag = TIndPag::ipPrazo;
    for (int i = 1; i <= 2; ++i) {
        TInfPrazoCollectionItem* p = pag->infPrazo->New();
        p->nParcela = i;
        p->dVenc = QDateTime(QDate(2026, 3 + i, 10), QTime(0, 0));
        p->vParcela = platform::Currency(750);
    }
    pag->tpAntecip = TtpAntecip::taNaoPermiteAntecipar;
    pag->infBanc->PIX = QStringLiteral("fiscal@transteste.com.br");
    pag->infBanc->codBanco = QStringLiteral("001");
    pag->infBanc->codAgencia = QStringLiteral("1234");
    TveicTracao& v = *rodo.veicTracao;
    v.cInt = QStringLiteral("001");
    v.placa = QStringLiteral("ABC1D23");
    v.RENAVAM = QStringLiteral("123456789");
    v.tara = 8000;
    v.capKG = 20000;
    v.capM3 = 60;
    TcondutorCollectionItem* c = v.condutor->New();
    c->xNome = QStringLiteral("JOAO DA SILVA");
    c->CPF = QStringLiteral("11144477735");
    v.tpRod = TTipoRodado::trCavaloMecanico;
    v.tpCar = TTipoCarroceria::tcFechada;
    v.UF = QStringLiteral("SP");
    for (int i = 0; i < 2; ++i) {
        TveicReboqueCollectionItem* r = rodo.veicReboque->New();
        r->cInt = QStringLiteral("R0%1").arg(i + 1);
        r->placa = i == 0 ? QStringLiteral("DEF4G56") : QStringLiteral("GHI7J89");
        r->tara = 5000;
        r->capKG = 25000;
        r->tpCar = TTipoCarroceria::tcAberta;
        r->UF = QStringLiteral("SP");
        if (i == 0) PreencherProp(*r->prop);
    }
    rodo.lacRodo->New()->nLacre = QStringLiteral("L001");

    TinfMunDescargaCollectionItem* mun = m.infDoc->infMunDescarga->New();
    mun->cMunDescarga = 3304557;
    mun->xMunDescarga = QStringLiteral("RIO DE JANEIRO");
    TinfCTeCollectionItem* cte = mun->infCTe->New();
    cte->chCTe = Chave(57, 55);
    TinfUnidTranspCollectionItem* u = cte->infUnidTransp->New();
    u->tpUnidTransp = TUnidTransp::utRodoReboque;
    u->idUnidTransp = QStringLiteral("DEF4G56");
    u->lacUnidTransp->New()->nLacre = QStringLiteral("UT01");
    TinfUnidCargaCollectionItem* carga = u->infUnidCarga->New();
    carga->tpUnidCarga = TUnidCarga::ucPallet;
    carga->idUnidCarga = QStringLiteral("PAL01");
    carga->qtdRat = 10;
    TPeriCollectionItem* peri = cte->peri->New();
    peri->nONU = QStringLiteral("1203");
    peri->xNomeAE = QStringLiteral("GASOLINA");
    peri->xClaRisco = QStringLiteral("3");
    peri->grEmb = QStringLiteral("II");
    peri->qTotProd = QStringLiteral("100 L");
    // A carrier writes its CT-e only: this NF-e stays out of the document.
    mun->infNFe->New()->chNFe = Chave(55, 77);

    TSegCollectionItem* seg = m.seg->New();
    seg->respSeg = TRspSegMDFe::rsEmitente;
    seg->xSeg = QStringLiteral("SEGURADORA TESTE");
    seg->CNPJ = QStringLiteral("11444777000161");
    seg->nApol = QStringLiteral("APOL123");
    seg->aver->New()->nAver = QStringLiteral("AV0001");
    TprodPred& p = *m.prodPred;
    p.tpCarga = TCarga::tcCargaGeral;
    p.xProd = QStringLiteral("MERCADORIAS DIVERSAS");
    p.NCM = QStringLiteral("84714900");
    p.infLocalCarrega->CEP = 1310100;
    p.infLocalDescarrega->CEP = 20040002;
    m.tot->qCTe = 1;
    m.lacres->New()->nLacre = QStringLiteral("LAC-1");
    m.autXML->New()->CNPJCPF = QStringLiteral("11444777000161");
    m.infAdic->infCpl = QStringLiteral("VIAGEM DE TESTE");
    TinfRespTec& r = *m.infRespTec;
    r.CNPJ = QStringLiteral("11222333000181");
    r.xContato = QStringLiteral("SUPORTE ORDAVO");
    r.email = QStringLiteral("suporte@ordavo.com.br");
    r.fone = QStringLiteral("1133334444");
}

// An own-cargo road manifest 3.00 carrying an NF-e.
inline void PreencherCargaPropria(TMDFe& m)
{
    PreencherCabecalho(m);
    m.ide->tpEmit = TTpEmitenteMDFe::teTranspCargaPropria;
    m.ide->tpTransp = TTransportadorMDFe::ttNenhum;
    TveicTracao& v = *m.rodo->veicTracao;
    v.placa = QStringLiteral("ABC1234");
    v.tara = 3000;
    v.tpRod = TTipoRodado::trToco;
    v.tpCar = TTipoCarroceria::tcFechada;
    v.UF = QStringLiteral("SP");
    TcondutorCollectionItem* c = v.condutor->New();
    c->xNome = QStringLiteral("MARIA SOUZA");
    c->CPF = QStringLiteral("52998224725");
    TinfMunDescargaCollectionItem* mun = m.infDoc->infMunDescarga->New();
    mun->cMunDescarga = 3304557;
    mun->xMunDescarga = QStringLiteral("RIO DE JANEIRO");
    mun->infCTe->New()->chCTe = Chave(57, 56);
    TinfNFeCollectionItem* nfe = mun->infNFe->New();
    nfe->chNFe = QStringLiteral("NFe") + Chave(55, 77);
    nfe->indReentrega = QStringLiteral("1");
    m.tot->qNFe = 1;
    m.tot->vCarga = platform::Currency(3500.75);
    m.tot->qCarga = 850;
}

// A water manifest 3.00 with terminals, a convoy, empty units and a transported MDF-e.
inline void PreencherAquaviario(TMDFe& m)
{
    PreencherCabecalho(m);
    m.ide->modal = TModalMDFe::moAquaviario;
    m.ide->UFFim = QStringLiteral("AM");
    Taquav& a = *m.aquav;
    a.irin = QStringLiteral("PP1234");
    a.tpEmb = QStringLiteral("01");
    a.cEmbar = QStringLiteral("EMB01");
    a.xEmbar = QStringLiteral("NAVIO TESTE");
    a.nViag = QStringLiteral("42");
    a.cPrtEmb = QStringLiteral("BRSSZ");
    a.cPrtDest = QStringLiteral("BRMAO");
    a.prtTrans = QStringLiteral("PORTO DE SUAPE");
    a.tpNav = TTipoNavegacao::tnCabotagem;
    TinfTermCarregCollectionItem* tc = a.infTermCarreg->New();
    tc->cTermCarreg = QStringLiteral("T001");
    tc->xTermCarreg = QStringLiteral("TERMINAL SANTOS");
    TinfTermDescarregCollectionItem* td = a.infTermDescarreg->New();
    td->cTermDescarreg = QStringLiteral("T002");
    td->xTermDescarreg = QStringLiteral("TERMINAL MANAUS");
    TinfEmbCombCollectionItem* ec = a.infEmbComb->New();
    ec->cEmbComb = QStringLiteral("BALSA1");
    ec->xBalsa = QStringLiteral("BALSA UM");
    TinfUnidCargaVaziaCollectionItem* ucv = a.infUnidCargaVazia->New();
    ucv->idUnidCargaVazia = QStringLiteral("CONT001");
    ucv->tpUnidCargaVazia = TUnidCarga::ucContainer;
    TinfUnidTranspVaziaCollectionItem* utv = a.infUnidTranspVazia->New();
    utv->idUnidTranspVazia = QStringLiteral("BALSA1");
    utv->tpUnidTranspVazia = TUnidTransp::utRodoReboque;
    a.MMSI = QStringLiteral("710000001");
    TinfMunDescargaCollectionItem* mun = m.infDoc->infMunDescarga->New();
    mun->cMunDescarga = 1302603;
    mun->xMunDescarga = QStringLiteral("MANAUS");
    mun->infCTe->New()->chCTe = Chave(57, 57);
    TinfMDFeTranspCollectionItem* t = mun->infMDFeTransp->New();
    t->chMDFe = Chave(58, 99);
    t->indReentrega = QStringLiteral("1");
    m.tot->qCTe = 1;
    m.tot->qMDFe = 1;
}

// A rail manifest 1.00 with two wagons and a paper CT.
inline void PreencherFerroviario100(TMDFe& m)
{
    PreencherCabecalho(m, 1.00);
    m.ide->modal = TModalMDFe::moFerroviario;
    m.ide->tpTransp = TTransportadorMDFe::ttNenhum;
    Tferrov& f = *m.ferrov;
    f.xPref = QStringLiteral("TREM0000000001");
    f.dhTrem = Momento(10, 8);
    f.xOri = QStringLiteral("SPO");
    f.xDest = QStringLiteral("RJO");
    f.qVag = 2;
    for (int i = 1; i <= 2; ++i) {
        TvagCollectionItem* v = f.vag->New();
        v->pesoBC = 40;
        v->pesoR = 41.25;
        v->serie = QStringLiteral("ABC");
        v->nVag = 1000 + i;
        v->nSeq = i;
        v->TU = 12.5;
    }
    TinfMunDescargaCollectionItem* mun = m.infDoc->infMunDescarga->New();
    mun->cMunDescarga = 3304557;
    mun->xMunDescarga = QStringLiteral("RIO DE JANEIRO");
    TinfCTCollectionItem* ct = mun->infCT->New();
    ct->nCT = QStringLiteral("5501");
    ct->serie = 1;
    ct->subser = 0;
    ct->dEmi = QDateTime(QDate(2026, 3, 9), QTime(0, 0));
    ct->vCarga = platform::Currency(9999.99);
    m.tot->qCT = 1;
}

// The writer's text of the manifest, its alerts in `alertas` when asked.
inline QString Escrever(TMDFe& m, QStringList* alertas = nullptr)
{
    TMDFeXmlWriter w(m);
    w.MontarDocumento();
    if (alertas) *alertas = w.ListaDeAlertas;
    return w.Documento().GetTextoXml().trimmed();
}

struct Pki {
    testpki::Ca ca = testpki::MakeCa();
    testpki::A1 a1 = testpki::MakeA1(ca, QStringLiteral("11222333000181"), QStringLiteral("TRANSPORTES TESTE LTDA"),
                                     QStringLiteral("1234"));
    static Pki& Instancia()
    {
        static Pki pki;
        return pki;
    }
};

// The manifest text signed as the component signs it: infMDFe, the signature last in MDFe.
inline QString Assinar(const QString& xml, const QString& documento = QStringLiteral("MDFe"),
                       const QString& assinado = QStringLiteral("infMDFe"))
{
    platform::TDFeSSL ssl;
    ssl.SetDadosPFX(Pki::Instancia().a1.pfx);
    ssl.SetSenha(QStringLiteral("1234"));
    return ssl.Assinar(xml, documento, assinado);
}

inline QString Gravar(const QTemporaryDir& dir, const QString& nome, const QString& texto)
{
    const QString arquivo = dir.filePath(nome);
    QFile f(arquivo);
    if (f.open(QIODevice::WriteOnly)) f.write(texto.toUtf8());
    return arquivo;
}

// xmllint's verdict on the text against a schema of the published package.
inline bool Xmllint(const QString& xml, const QString& schema, QString& saida)
{
    QTemporaryDir dir;
    const QString arquivo = Gravar(dir, QStringLiteral("doc.xml"), xml);
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"),
                                        PastaSchemas() + QLatin1Char('/') + schema, arquivo});
    if (!p.waitForFinished(10000)) return false;
    saida = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// xmlsec1's verdict on the signed text, trusting only the test CA.
inline bool Xmlsec(const QString& xml, const QString& idAttr, QString& saida)
{
    QTemporaryDir dir;
    const QString ca = Pki::Instancia().ca.WritePem(dir.path());
    const QString arquivo = Gravar(dir, QStringLiteral("doc.xml"), xml);
    QProcess p;
    p.start(QStringLiteral("xmlsec1"), {QStringLiteral("--verify"), QStringLiteral("--trusted-pem"), ca,
                                        QStringLiteral("--id-attr:Id"), idAttr, arquivo});
    if (!p.waitForFinished(10000)) return false;
    saida = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

inline void ExigirFerramentas()
{
    // The schemas ship with the installation; a missing package fails under CI.
    ORDAVO_REQUIRE(!PastaSchemas().isEmpty(), "the MDF-e schemas are missing");
    ORDAVO_REQUIRE(!QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty(), "xmllint not installed");
}

} // namespace mdfeteste
