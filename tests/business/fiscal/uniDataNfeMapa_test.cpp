// The note and the NF-e document model both ways: a note with items, every item group, references,
// trailers, volumes, instalments and payments becomes a document the writer signs and the
// published schema and xmlsec1 accept, and the document read back from that XML fills a new note
// equal to the first; the stored forms of enumerations and list columns; a failed copy leaves no
// document; loading twice keeps one set of sub-rows.
#include "business/fiscal/records/nfe/uniDataNfeMapa.h"
#include "doda/dfe/nfe/DODaNFe.h"
#include "doda/dfe/nfe/DODaNFeNotasFiscais.h"
#include "doda/dfe/nfe/NFeEscritaComum.h"
#include "nfe_db.h"
#include "support/required.h"

#include <QProcess>
#include <QTemporaryDir>

using namespace ordavo;
using namespace doda;

namespace {

// A note whose groups the layout lets one document carry at once: four items (a firearm with a
// presumed credit, a fuel with its origin, a medicine, an imported and exported good with its
// batch), a referenced note, a carrier with two trailers and two volumes, two instalments, a cash
// and a card payment, observations, process references and authorised CNPJs.
void PreencherNotaCompleta(TNFe& n)
{
    nfeescrita::PreencherNFe(n, 55, 4.00, 4);
    // in production: the writer replaces the recipient's name of a test-environment note
    n.ide->tpAmb = TDODaTipoAmbiente::taProducao;
    for (const TDetCollectionItem* d : *n.det) d->prod->cEAN = d->prod->cEANTrib = QStringLiteral("SEM GTIN");
    n.ide->dSaiEnt = QDateTime(QDate(2026, 5, 10), QTime(14, 30, 0));
    n.ide->idDest = TdfeDestinoOperacao::doInterna;
    n.emit->xFant = QStringLiteral("TESTE");
    n.dest->enderDest->CEP = 1310100; // a postal code whose first digit is 0
    n.dest->email = QStringLiteral("cliente@exemplo.com.br");
    for (const char* doc : {"11222333000181", "12345678909"}) n.autXML->New()->CNPJCPF = QString::fromLatin1(doc);
    n.ide->NFref->New()->refNFe = QStringLiteral("35261211222333000181550010000001231123456780");

    TDetCollectionItem& arma = *n.det->GetItem(0);
    TArmaCollectionItem& a = *arma.prod->arma->New();
    a.tpArma = TdfeTipoArma::taUsoRestrito;
    a.nSerie = QStringLiteral("SER123");
    a.nCano = QStringLiteral("CANO456");
    a.descr = QStringLiteral("PISTOLA CALIBRE .380");
    TCredPresumidoCollectionItem& g = *arma.prod->gCred->New();
    g.cCredPresumido = QStringLiteral("SP000001");
    g.pCredPresumido = 2.5;
    g.vCredPresumido = 0.53;

    TDetCollectionItem& comb = *n.det->GetItem(1);
    comb.prod->comb->cProdANP = 320102001;
    comb.prod->comb->descANP = QStringLiteral("GASOLINA C COMUM");
    comb.prod->comb->UFCons = QStringLiteral("SP");
    TorigCombCollectionItem& o = *comb.prod->comb->origComb->New();
    o.indImport = TindImport::iiImportado;
    o.cUFOrig = 35;
    o.pOrig = Currency(100);

    TDetCollectionItem& med = *n.det->GetItem(2);
    TMedCollectionItem& m = *med.prod->med->New();
    m.cProdANVISA = QStringLiteral("1234567890123");
    m.vPMC = Currency(30);

    TDetCollectionItem& imp = *n.det->GetItem(3);
    imp.prod->NVE->New()->NVE = QStringLiteral("AA0001");
    imp.prod->NVE->New()->NVE = QStringLiteral("AB0002");
    TDICollectionItem& di = *imp.prod->DI->New();
    di.nDI = QStringLiteral("2612345678");
    di.dDI = QDate(2026, 11, 3);
    di.xLocDesemb = QStringLiteral("SANTOS");
    di.UFDesemb = QStringLiteral("SP");
    di.dDesemb = QDate(2026, 11, 5);
    di.tpViaTransp = TdfeTipoViaTransp::tvMaritima;
    di.vAFRMM = Currency(12.5);
    di.tpIntermedio = TdfeTipoIntermedio::tiContaPropria;
    di.cExportador = QStringLiteral("EXP01");
    TAdiCollectionItem& adi = *di.adi->New();
    adi.nAdicao = 1;
    adi.nSeqAdic = 1;
    adi.cFabricante = QStringLiteral("FAB01");
    TdetExportCollectionItem& x = *imp.prod->detExport->New();
    x.nDraw = QStringLiteral("20260000001");
    TRastroCollectionItem& r = *imp.prod->rastro->New();
    r.nLote = QStringLiteral("LOTE7");
    r.qLote = Currency(2);
    r.dFab = QDate(2026, 1, 2);
    r.dVal = QDate(2027, 1, 2);
    imp.infAdProd = QStringLiteral("ITEM IMPORTADO");

    TTransp& t = *n.transp;
    t.modFrete = TdfeModalidadeFrete::mfContaEmitente;
    t.transporta->CNPJCPF = QStringLiteral("11444777000161");
    t.transporta->xNome = QStringLiteral("TRANSPORTES TESTE LTDA");
    t.transporta->UF = QStringLiteral("SP");
    t.veicTransp->placa = QStringLiteral("ABC1D23");
    t.veicTransp->UF = QStringLiteral("SP");
    for (const char* placa : {"DEF4G56", "GHI7J89"}) {
        TReboqueCollectionItem& rb = *t.reboque->New();
        rb.placa = QString::fromLatin1(placa);
        rb.UF = QStringLiteral("SP");
    }
    for (int i = 1; i <= 2; ++i) {
        TVolCollectionItem& v = *t.vol->New();
        v.qVol = i;
        v.esp = QStringLiteral("CAIXA");
        v.pesoL = Currency(1.5) * Currency(i);
        v.pesoB = Currency(2) * Currency(i);
    }
    n.cobr->fat->nFat = QStringLiteral("123");
    n.cobr->fat->vOrig = n.total->ICMSTot->vNF;
    n.cobr->fat->vLiq = n.total->ICMSTot->vNF;
    for (int i = 1; i <= 2; ++i) {
        TDupCollectionItem& d = *n.cobr->dup->New();
        d.nDup = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
        d.dVenc = QDate(2027, i, 17);
        d.vDup = Currency(42);
    }
    n.pag->Clear();
    TpagCollectionItem& dinheiro = *n.pag->New();
    dinheiro.tPag = TdfeFormaPagamento::fpDinheiro;
    dinheiro.vPag = Currency(40);
    TpagCollectionItem& cartao = *n.pag->New();
    cartao.tPag = TdfeFormaPagamento::fpCartaoCredito;
    cartao.vPag = Currency(44);
    cartao.tpIntegra = TtpIntegra::tiPagNaoIntegrado;
    cartao.tBand = TdfeBandeiraCartao::bcMasterCard;
    cartao.cAut = QStringLiteral("AUT99");
    n.infAdic->infCpl = QStringLiteral("PEDIDO 47");
    TobsContCollectionItem& oc = *n.infAdic->obsCont->New();
    oc.xCampo = QStringLiteral("Pedido");
    oc.xTexto = QStringLiteral("47");
    TprocRefCollectionItem& pr = *n.infAdic->procRef->New();
    pr.nProc = QStringLiteral("123");
    pr.indProc = TdfeIndProc::ipJusticaFederal;
    pr.tpAto = TtpAto::taRegimeEspecial;
}

// Every stored column of the note's rows, by table, in row order, without keys, links and order.
QStringList Colunas(casetest::CaseDbTest& t, ordavo::TCaseManager& m, const QString& nota)
{
    (void)t;
    QStringList r;
    auto le = [&](const QString& tabela, const QString& sql) {
        auto q = m.OpenQuery(sql);
        for (q->First(); !q->Eof(); q->Next())
            for (const auto& f : q->Fields()) {
                const QString nome = f->FieldName();
                if (nome.endsWith(QLatin1String("_UUID")) || nome.endsWith(QLatin1String("_SEQ")) ||
                    nome == QLatin1String("NFE_UUID_SUBSTITUTA"))
                    continue;
                r << tabela + u'.' + nome + u'=' + f->AsString();
            }
    };
    const QString k = ordavo::DBQuotedStr(nota);
    const QString itens = QStringLiteral("(SELECT NDE_UUID FROM NFEDET WHERE NFE_UUID = ") + k + u')';
    le(QStringLiteral("NFE"), QStringLiteral("SELECT * FROM NFE WHERE NFE_UUID = ") + k);
    for (const char* tabela : {"NFEREF", "NFEVOL", "NFEPAG", "NFEDUP", "NFEREBOQUE"})
        le(QString::fromLatin1(tabela), QStringLiteral("SELECT * FROM ") + QString::fromLatin1(tabela) +
                                            QStringLiteral(" WHERE NFE_UUID = ") + k + QStringLiteral(" ORDER BY 3"));
    le(QStringLiteral("NFEDET"), QStringLiteral("SELECT * FROM NFEDET WHERE NFE_UUID = ") + k +
                                     QStringLiteral(" ORDER BY NDE_DET_NITEM"));
    for (const char* tabela : {"NFEDETGCRED", "NFEDETARMA", "NFEDETDI", "NFEDETEXPORT", "NFEDETRASTRO", "NFEDETORIGCOMB"})
        le(QString::fromLatin1(tabela), QStringLiteral("SELECT C.* FROM ") + QString::fromLatin1(tabela) +
                                            QStringLiteral(" C JOIN NFEDET D ON D.NDE_UUID = C.NDE_UUID WHERE D.NFE_UUID = ") +
                                            k + QStringLiteral(" ORDER BY D.NDE_DET_NITEM"));
    le(QStringLiteral("NFEDETDIADI"),
       QStringLiteral("SELECT * FROM NFEDETDIADI WHERE NDD_UUID IN (SELECT NDD_UUID FROM NFEDETDI WHERE NDE_UUID IN ") +
           itens + u')');
    return r;
}

class NfeMapa : public nfetest::NfeDbTest {
protected:
    // A new note filled from the document and saved; its key.
    QString NotaDe(TDODaNFe& componente)
    {
        EXPECT_TRUE(nfe->DataObject()->Append());
        nfe->DodaToDataset(componente);
        EXPECT_TRUE(nfe->ExecuteSave());
        return nfe->GetKeyValue();
    }
    void Posicionar(const QString& nota)
    {
        nfe->OpenDataset(QStringLiteral("WHERE NFE_UUID = ") + DBQuotedStr(nota));
        ASSERT_EQ(nfe->GetKeyValue(), nota);
    }
    int Conta(const QString& sql) { return Count(sql); }
};

::testing::AssertionResult XmllintAceita(const QString& xml)
{
    const QString schema = nfeescrita::Schema400();
    if (schema.isEmpty()) return ::testing::AssertionFailure() << "the published schemas are missing";
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("nfe.xml")));
    if (!f.open(QIODevice::WriteOnly)) return ::testing::AssertionFailure() << "cannot write";
    f.write(xml.toUtf8());
    f.close();
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"), schema, f.fileName()});
    if (!p.waitForFinished(10000)) return ::testing::AssertionFailure() << "xmllint did not finish";
    if (p.exitCode() == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << p.readAllStandardError().toStdString();
}

TEST_F(NfeMapa, NoteToSignedXmlAndBackGivesTheSameNote)
{
    ORDAVO_REQUIRE(!QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty(), "xmllint not installed");
    ORDAVO_REQUIRE(nfeescrita::XmlsecInstalado(), "xmlsec1 not installed");
    TDODaNFe origem;
    PreencherNotaCompleta(*origem.Documentos->Add()->NFe);
    const QString primeira = NotaDe(origem);
    ASSERT_FALSE(primeira.isEmpty());
    // spot checks that the columns hold what their names say
    EXPECT_EQ(Value(QStringLiteral("SELECT NFE_DEST_ENDERDEST_CEP FROM NFE")), QStringLiteral("1310100"));
    EXPECT_EQ(Value(QStringLiteral("SELECT NFE_AUTXML_CNPJCPF FROM NFE")), QStringLiteral("11222333000181\r\n12345678909"));
    EXPECT_EQ(Value(QStringLiteral("SELECT NFE_INFADIC_PROCREF FROM NFE")), QStringLiteral("123=1=10"));
    EXPECT_EQ(Value(QStringLiteral("SELECT NFE_IDE_HSAIENT FROM NFE")), QStringLiteral("14:30:00"));
    EXPECT_EQ(Value(QStringLiteral("SELECT NDA_PROD_ARMA_TPARMA FROM NFEDETARMA")), QStringLiteral("taUsoRestrito"));
    EXPECT_EQ(Value(QStringLiteral("SELECT NDE_PROD_MED_CPRODANVISA FROM NFEDET WHERE NDE_DET_NITEM = 3")),
              QStringLiteral("1234567890123"));
    EXPECT_EQ(Value(QStringLiteral("SELECT NFP_PAG_DETPAG_CARD_TBAND FROM NFEPAG WHERE NFP_PAG_DETPAG_TPAG = "
                                   "'fpCartaoCredito'")),
              QStringLiteral("bcMasterCard"));
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM NFEDET WHERE NDE_CALCULOAUTO = 0")), QStringLiteral("4"));

    Posicionar(primeira);
    TDODaNFe componente;
    nfe->DataSetToDoda(componente);
    ASSERT_EQ(componente.Documentos->Count(), 1);
    const QString assinado = nfeescrita::Assinar(nfeescrita::Escrever(*componente.Documentos->GetItem(0)->NFe));
    EXPECT_TRUE(XmllintAceita(assinado));
    QString saida;
    EXPECT_TRUE(nfeescrita::XmlsecAceita(assinado, saida)) << saida.toStdString();

    TDODaNFe lido;
    ASSERT_TRUE(lido.Documentos->CarregarTexto(assinado));
    const QString segunda = NotaDe(lido);
    ASSERT_NE(segunda, primeira);
    const QStringList a = Colunas(*this, manager, primeira);
    const QStringList b = Colunas(*this, manager, segunda);
    ASSERT_EQ(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) {
        // the read document carries the access key the writer computed; the ICMS groups of these
        // items have no ST base mode nor relief reason, which the reader leaves unset (stored empty,
        // read back as the first value like the stored first value)
        if (a[i].startsWith(QLatin1String("NFE.NFE_ENVIOCHAVE=")) || a[i].startsWith(QLatin1String("NFEDET.NDE_ICMS_MODBCST=")) ||
            a[i].startsWith(QLatin1String("NFEDET.NDE_ICMS_MOTDESICMS=")))
            continue;
        EXPECT_EQ(a[i], b[i]);
    }
    EXPECT_EQ(Value(QStringLiteral("SELECT NFE_ENVIOCHAVE FROM NFE WHERE NFE_UUID = ") + DBQuotedStr(segunda)).size(), 44);
}

// One column written into a stored note, and what the document then holds.
struct CasoColuna {
    const char* Sql;
    std::function<QString(const TNFe&)> Le;
    const char* Esperado;
};

TEST(NfeColunas, LongNamesGetTheirShortDatabaseForm)
{
    EXPECT_EQ(nfemapa::NfeColunaFisica(QStringLiteral("NFE_IDE_TPAMB")), QStringLiteral("NFE_IDE_TPAMB"));
    EXPECT_EQ(nfemapa::NfeColunaFisica(QStringLiteral("NDE_IBSCBS_GIBSCBS_GIBSUF_GDEVTRIB_PDEVTRIB")),
              QStringLiteral("NDE_IBSCBS_GIBSCBS_GIB_C416830E"));
}

TEST_F(NfeMapa, StoredFormsReadIntoTheDocument)
{
    TDODaNFe origem;
    nfeescrita::PreencherNFe(*origem.Documentos->Add()->NFe, 55, 4.00, 1);
    const QString nota = NotaDe(origem);
    const std::vector<CasoColuna> casos = {
        {"NFE_IDE_TPAMB = NULL", [](const TNFe& n) { return QString::number(int(n.ide->tpAmb)); }, "0"},
        {"NFE_IDE_TPIMP = 'tiRetratoo'", [](const TNFe& n) { return QString::number(int(n.ide->tpImp)); }, "0"},
        {"NFE_IDE_TPEMIS = 'TEOFFLINE'", [](const TNFe& n) { return QString::number(int(n.ide->tpEmis)); }, "8"},
        {"NFE_INFADIC_PROCREF = '123=1=10' || ASCII_CHAR(13) || ASCII_CHAR(10) || '456=9'",
         [](const TNFe& n) {
             QStringList r;
             for (const TprocRefCollectionItem* p : *n.infAdic->procRef)
                 r << p->nProc + u'/' + QString::number(int(p->indProc)) + u'/' + QString::number(int(p->tpAto));
             return r.join(u' ');
         },
         "123/1/2 456/5/0"},
        {"NFE_AUTXML_CNPJCPF = '111' || ASCII_CHAR(13) || ASCII_CHAR(10) || ASCII_CHAR(13) || ASCII_CHAR(10) || '222'",
         [](const TNFe& n) {
             QStringList r;
             for (const TautXMLCollectionItem* a : *n.autXML) r << u'[' + a->CNPJCPF + u']';
             return r.join(QString());
         },
         "[111][][222]"},
        {"NFE_INFADIC_OBSCONT = ' Pedido=47' || ASCII_CHAR(10) || '  ' || ASCII_CHAR(10) || 'sem igual'",
         [](const TNFe& n) {
             QStringList r;
             for (const TobsContCollectionItem* o : *n.infAdic->obsCont) r << o->xCampo + u'|' + o->xTexto;
             return r.join(u' ');
         },
         "Pedido|47 |sem igual"},
        {"NFE_DEST_ENDERDEST_CEP = '01310-100'", [](const TNFe& n) { return QString::number(n.dest->enderDest->CEP); },
         "1310100"},
        {"NFE_IDE_DEMI = NULL, NFE_IDE_HEMI = '10:00:00'",
         [](const TNFe& n) { return QString::number(n.ide->dEmi.isValid()); }, "0"},
    };
    for (const CasoColuna& c : casos) {
        SCOPED_TRACE(c.Sql);
        Exec(QStringLiteral("UPDATE NFE SET ") + QString::fromUtf8(c.Sql) + QStringLiteral(" WHERE NFE_UUID = ") +
             DBQuotedStr(nota));
        Posicionar(nota);
        TDODaNFe componente;
        nfe->DataSetToDoda(componente);
        EXPECT_EQ(c.Le(*componente.Documentos->GetItem(0)->NFe), QString::fromUtf8(c.Esperado));
    }
    Exec(QStringLiteral("UPDATE NFEDET SET NDE_IS_CSTIS = 'cstis200'"));
    Posicionar(nota);
    TDODaNFe componente;
    nfe->DataSetToDoda(componente);
    EXPECT_EQ(componente.Documentos->GetItem(0)->NFe->det->GetItem(0)->imposto->IS->CSTIS, QStringLiteral("200"));
}

TEST_F(NfeMapa, AnUnsetCardBrandStaysUnset)
{
    TDODaNFe origem;
    TNFe& n = *origem.Documentos->Add()->NFe;
    nfeescrita::PreencherNFe(n, 55, 4.00, 1);
    n.pag->Clear();
    TpagCollectionItem& cartao = *n.pag->New();
    cartao.tPag = TdfeFormaPagamento::fpCartaoCredito;
    cartao.vPag = n.total->ICMSTot->vNF;
    const TdfeBandeiraCartao nenhuma = cartao.tBand;
    const QString nota = NotaDe(origem);
    EXPECT_EQ(Value(QStringLiteral("SELECT COALESCE(NFP_PAG_DETPAG_CARD_TBAND, '') FROM NFEPAG")), QString());
    EXPECT_FALSE(errors.join(u'\n').contains(QStringLiteral("TdfeBandeiraCartao"))) << errors.join(u'\n').toStdString();
    Posicionar(nota);
    TDODaNFe componente;
    nfe->DataSetToDoda(componente);
    ASSERT_EQ(componente.Documentos->GetItem(0)->NFe->pag->Count(), 1);
    EXPECT_EQ(int((*componente.Documentos->GetItem(0)->NFe->pag)[0]->tBand), int(nenhuma));
}

TEST_F(NfeMapa, ABadCaneDayShowsItsMessageAndKeepsTheEntry)
{
    TDODaNFe origem;
    nfeescrita::PreencherNFe(*origem.Documentos->Add()->NFe, 55, 4.00, 1);
    const QString nota = NotaDe(origem);
    Exec(QStringLiteral("UPDATE NFE SET NFE_CANA_FORDIA = 'x=2'"));
    Posicionar(nota);
    TDODaNFe componente;
    nfe->DataSetToDoda(componente);
    const TForDiaCollection& dias = *componente.Documentos->GetItem(0)->NFe->cana->forDia;
    ASSERT_EQ(dias.Count(), 1);
    EXPECT_EQ(dias.GetItem(0)->dia, 0);
    EXPECT_EQ(dias.GetItem(0)->qtde, Currency(2));
    EXPECT_TRUE(Dialogs().contains(
        QStringLiteral("Valor \"x\" informado para \"dia\" em aquisição diária de cana é inválido!")));
}

TEST_F(NfeMapa, AFailedCopyLeavesNoDocument)
{
    TDODaNFe origem;
    nfeescrita::PreencherNFe(*origem.Documentos->Add()->NFe, 55, 4.00, 2);
    const QString nota = NotaDe(origem);
    // an item table that lost a mapped column
    Exec(QStringLiteral("ALTER TABLE NFEDET DROP NDE_DET_PROD_VPROD"));
    Posicionar(nota);
    TDODaNFe componente;
    EXPECT_ANY_THROW(nfe->DataSetToDoda(componente));
    EXPECT_EQ(componente.Documentos->Count(), 0);
}

TEST_F(NfeMapa, LoadingTheSameXmlTwiceKeepsOneSetOfRows)
{
    TDODaNFe origem;
    PreencherNotaCompleta(*origem.Documentos->Add()->NFe);
    const QString nota = NotaDe(origem);
    Posicionar(nota);
    ASSERT_TRUE(nfe->DataObject()->Edit());
    nfe->DodaToDataset(origem);
    ASSERT_TRUE(nfe->ExecuteSave());
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM NFEDET")), 4);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM NFEPAG")), 2);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM NFEDETARMA")), 1);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM NFEDETDIADI")), 1);
}

TEST_F(NfeMapa, AFailingRebuildLeavesTheRowsAsTheyWere)
{
    TDODaNFe origem;
    PreencherNotaCompleta(*origem.Documentos->Add()->NFe);
    const QString nota = NotaDe(origem);
    // a referenced producer's note whose model is no number stops the rebuild half way
    origem.Documentos->GetItem(0)->NFe->ide->NFref->New()->refNFP->mod = QStringLiteral("XX");
    Posicionar(nota);
    ASSERT_TRUE(nfe->DataObject()->Edit());
    EXPECT_ANY_THROW(nfe->DodaToDataset(origem));
    nfe->DataObject()->Cancel();
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM NFEDET")), 4);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM NFEREF")), 1);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM NFEDETRASTRO")), 1);
}

} // namespace
