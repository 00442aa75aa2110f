// The purchase import from a supplier's NF-e XML on an embedded database: the import list of the
// authorised fixture note (units, repeated product, codes, matching, summary), the add-on options
// and the spread of the note's difference, the ST values, the refusals, and the writing of
// supplier, products, barcodes, purchase and items in one transaction; the options dialog and the
// item dialog driven offscreen.
//
// The fixture tests/fixtures/compras/nfe-compra.xml is an nfeProc written by the NF-e writer and
// signed with the test certificate; ORDAVO_GERAR_FIXTURE_COMPRA=1 writes it again.
#include "business/entities/products/purchases_db.h"
#include "business/screens/dialogs/uniForms.h"
#include "business/screens/purchases/formImportaCompraProduto.h"
#include "business/screens/purchases/formProdutoCompraImporta.h"
#include "case/formCaseInput.h"
#include "case/case_view.h"
#include "core/libfiles.h"
#include "core/libinifile.h"
#include "doda/dfe/nfe/DODaNFe.h"
#include "doda/dfe/nfe/DODaNFeNotasFiscais.h"
#include "doda/dfe/nfe/NFeEscritaComum.h"
#include "support/currency_gtest.h"
#include "support/golden.h"
#include "ui/libDBControls.h"
#include "ui/libDialogs.h"
#include "ui/libForms.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

using namespace ordavo;
using platform::Currency;

namespace {

QString FixtureNota()
{
    return testsupport::FixtureRoot(QStringLiteral("compras")) + QStringLiteral("/nfe-compra.xml");
}

// The supplier's note: CX12 twice (the second with a discount), DZ, cx6 without GTIN, and UN with
// IPI 10.00 and ST 30.00; freight 5.00 on the first item.
void PreencherNotaCompra(doda::TNFe& nfe)
{
    using namespace doda;
    nfeescrita::PreencherNFe(nfe, 55, 4.00, 0);
    nfe.emit->xFant = QStringLiteral("FORNECEDOR TESTE");
    nfe.ide->nNF = 4567;
    struct Item {
        const char* EAN;
        const char* Nome;
        const char* Unidade;
        double Qtde, Valor, Desconto, Frete, IPI, BaseST, ST;
    };
    const Item itens[] = {
        {"7891000100103", "Biscoito Maria 200g", "CX12", 2, 36, 0, 5, 0, 0, 0},
        {"7891000200200", "Ovos Brancos", "DZ", 1, 24, 0, 0, 0, 0, 0},
        {"SEM GTIN", "Farinha a granel", "cx6", 10, 30, 0, 0, 0, 0, 0},
        {"7891000300307", "Refrigerante Cola 2L", "UN", 10, 2, 0, 0, 10, 100, 30},
        {"7891000100103", "Biscoito Maria 200g", "CX12", 1, 36, 3.6, 0, 0, 0, 0},
    };
    Currency vProd, vDesc, vFrete, vIPI, vBCST, vST;
    for (const Item& i : itens) {
        TDetCollectionItem& item = nfeescrita::NovoItem(nfe);
        TProd& p = *item.prod;
        p.cEAN = p.cEANTrib = QString::fromLatin1(i.EAN);
        p.xProd = QString::fromUtf8(i.Nome);
        p.uCom = p.uTrib = QString::fromLatin1(i.Unidade);
        p.qCom = p.qTrib = Currency(i.Qtde);
        p.vUnCom = p.vUnTrib = i.Valor;
        p.vProd = Currency(i.Qtde * i.Valor);
        p.vDesc = Currency(i.Desconto);
        p.vFrete = Currency(i.Frete);
        TICMS& icms = *item.imposto->ICMS;
        icms.vBC = p.vProd;
        icms.vICMS = p.vProd * Currency(18) / Currency(100);
        if (i.ST != 0) {
            icms.CST = TCSTIcms::cst10;
            icms.modBCST = TdfeDeterminacaoBaseIcmsST::dbisMargemValorAgregado;
            icms.pMVAST = Currency(40);
            icms.vBCST = Currency(i.BaseST);
            icms.pICMSST = Currency(30);
            icms.vICMSST = Currency(i.ST);
        }
        if (i.IPI != 0) {
            item.imposto->IPI->CST = TdfeCstIpi::ipi50;
            item.imposto->IPI->cEnq = QStringLiteral("999");
            item.imposto->IPI->vBC = p.vProd;
            item.imposto->IPI->pIPI = Currency(50);
            item.imposto->IPI->vIPI = Currency(i.IPI);
        }
        item.imposto->PIS->vBC = item.imposto->COFINS->vBC = p.vProd;
        item.imposto->PIS->vPIS = item.imposto->COFINS->vCOFINS = Currency();
        item.imposto->PIS->pPIS = item.imposto->COFINS->pCOFINS = Currency();
        vProd += p.vProd;
        vDesc += p.vDesc;
        vFrete += p.vFrete;
        vIPI += Currency(i.IPI);
        vBCST += Currency(i.BaseST);
        vST += Currency(i.ST);
    }
    TICMSTot& t = *nfe.total->ICMSTot;
    t.vProd = vProd;
    t.vBC = vProd;
    t.vICMS = vProd * Currency(18) / Currency(100);
    t.vDesc = vDesc;
    t.vFrete = vFrete;
    t.vIPI = vIPI;
    t.vBCST = vBCST;
    t.vST = vST;
    t.vPIS = t.vCOFINS = Currency();
    t.vNF = vProd - vDesc + vFrete + vIPI + vST;
    nfe.transp->modFrete = TdfeModalidadeFrete::mfContaEmitente;
    nfe.pag->Clear();
    TpagCollectionItem& pag = *nfe.pag->New();
    pag.tPag = TdfeFormaPagamento::fpBoletoBancario;
    pag.vPag = t.vNF;
    nfe.protNFe->tpAmb = TDODaTipoAmbiente::taHomologacao;
    nfe.protNFe->verAplic = QStringLiteral("SP_NFE_PL009_V4");
    nfe.protNFe->cStat = 100;
    nfe.protNFe->nProt = QStringLiteral("135260000012345");
    nfe.protNFe->dhRecbto = QDateTime(QDate(2026, 12, 17), QTime(10, 31, 5));
    nfe.protNFe->xMotivo = QStringLiteral("Autorizado o uso da NF-e");
}

class ImportaTest : public casetest::PurchasesDbTest {
protected:
    void SetUp() override
    {
        casetest::PurchasesDbTest::SetUp();
        if (HasFatalFailure()) return;
        Exec(QStringLiteral("INSERT INTO FORMAPAGA (FOR_UUID, FOR_NOME, FOR_TIPO, FOR_ATIVO) VALUES ('F1', 'BOLETO', "
                            "'itemNormal', 1)"));
    }
    std::unique_ptr<TfrProdutoCompraImporta> Tela(const QString& arquivo, const TImportaCompraOpcoes& opcoes = {})
    {
        auto t = std::make_unique<TfrProdutoCompraImporta>(&manager);
        t->XMLFileName = arquivo;
        t->Opcoes = opcoes;
        t->EscolheFormaPaga = [] { return QStringLiteral("F1"); };
        return t;
    }
    // The list row of a description: the named columns as text.
    QString Linha(TfrProdutoCompraImporta& t, const QString& descricao, const QStringList& colunas)
    {
        platform::data::TDataSet* d = t.ListaImporta.Dataset();
        if (!d->Locate(QStringLiteral("PRO_DESCRICAO"), descricao)) return QStringLiteral("(sem linha)");
        QStringList r;
        for (const QString& c : colunas) {
            platform::data::TField& f = d->FieldByName(c);
            r << (f.DataType() == platform::data::TFieldType::ftCurrency ? f.AsCurrency().toString() : f.AsString());
        }
        return r.join(u'|');
    }
    Currency Moeda(TfrProdutoCompraImporta& t, const QString& descricao, const QString& coluna)
    {
        platform::data::TDataSet* d = t.ListaImporta.Dataset();
        if (!d->Locate(QStringLiteral("PRO_DESCRICAO"), descricao)) return Currency(-999);
        return d->FieldByName(coluna).AsCurrency();
    }
    Currency SomaTotais(TfrProdutoCompraImporta& t)
    {
        Currency s;
        platform::data::TDataSet* d = t.ListaImporta.Dataset();
        d->First();
        while (!d->Eof()) {
            s += d->FieldByName(QStringLiteral("IMP_TOTAL")).AsCurrency();
            d->Next();
        }
        return s;
    }
};

TEST(ImportaFixture, TheNoteIsTheWritersSignedAuthorisedNote)
{
    if (qEnvironmentVariableIsSet("ORDAVO_GERAR_FIXTURE_COMPRA")) {
        doda::TNFe nfe;
        PreencherNotaCompra(nfe);
        const QString xml = nfeescrita::Assinar(nfeescrita::Escrever(nfe));
        QFile f(FixtureNota());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml.toUtf8());
    }
    QFile f(FixtureNota());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(xml.contains(QStringLiteral("<nfeProc")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<protNFe")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<Signature")));
    doda::TDODaNFe nfe;
    ASSERT_TRUE(nfe.Documentos->CarregarTexto(xml));
    EXPECT_EQ(nfe.Documentos->GetItem(0)->NFe->det->Count(), 5);
    EXPECT_EQ(nfe.Documentos->GetItem(0)->NFe->protNFe->cStat, 100);
}

TEST_F(ImportaTest, TheListOfTheFixtureNote)
{
    const QString ovos = AddProduto(QStringLiteral("7891000200200"), QStringLiteral("OVOS"));
    Exec(QStringLiteral("INSERT INTO PRODUTOGTIN (PRG_UUID, PRO_UUID, PRG_GTINTRIB) VALUES ('G1', '%1', '7891000200200')")
             .arg(ovos));
    auto t = Tela(FixtureNota());
    ASSERT_TRUE(t->Carregar());
    EXPECT_EQ(t->Dados, QStringLiteral("Nota Fiscal nº 4567, emitida em 17/12/2026, no valor de R$ 493,40\r\n"
                                       "Fornecedor: EMPRESA TESTE LTDA (FORNECEDOR TESTE)\r\n"
                                       "O FORNECEDOR SERÁ CADASTRADO\r\n"
                                       "ASSINATURA DIGITAL NÃO CONFIRMADA POR UMA AUTORIDADE CONFIÁVEL"))
        << "a fresh installation trusts no authority yet";
    EXPECT_EQ(t->ListaImporta.Dataset()->RecordCount(), 4) << "the repeated product is one row";
    const QStringList colunas{QStringLiteral("STATUS"), QStringLiteral("PRO_UNIDADE"), QStringLiteral("PRO_GTIN"),
                              QStringLiteral("PRO_QTDELOTE"), QStringLiteral("IMP_QTDE_ORIGINAL"),
                              QStringLiteral("IMP_VALOR_ORIGINAL"), QStringLiteral("IMP_DESCONTO_ORIGINAL"),
                              QStringLiteral("IMP_QTDE"), QStringLiteral("IMP_VALOR"), QStringLiteral("IMP_DESCONTO")};
    EXPECT_EQ(Linha(*t, QStringLiteral("BISCOITO MARIA 200G"), colunas),
              QStringLiteral("SERÁ CADASTRADO|CX12|7891000100103|12|3|36|1,2|36|3|0,1"));
    EXPECT_EQ(Linha(*t, QStringLiteral("FARINHA A GRANEL"), colunas),
              QStringLiteral("SERÁ CADASTRADO|CX6||6|10|30|0|60|5|0"));
    EXPECT_EQ(Linha(*t, QStringLiteral("OVOS BRANCOS"), colunas),
              QStringLiteral("ENCONTRADO|DZ|7891000200200|0|1|24|0|1|24|0"))
        << "found by the taxable barcode, it keeps its own package size";
    // options off: IPI and ST (40.00) are the difference, spread by the row totals; freight apart
    EXPECT_NEAR((SomaTotais(*t) + Currency(5)).toDouble(), 493.4, 0.01) << "rounded shares may leave a cent";

    // the package units, option by option
    struct Caso {
        const char* Unidade;
        double Lote;
    };
    const Caso casos[] = {{"DZ", 12},  {"DUZIA", 12}, {"CX12", 12}, {"CX012", 12}, {"CX0012", 12}, {"CX1", 1},
                          {"CX100", 100}, {"CX101", 1}, {"cx6", 6},  {"UN", 1},      {"CX0100", 100}};
    for (const Caso& k : casos) EXPECT_EQ(t->GetQtdeLote(QString::fromLatin1(k.Unidade)), k.Lote) << k.Unidade;
    t->Opcoes.OptInterpretaUnidade = false;
    EXPECT_EQ(t->GetQtdeLote(QStringLiteral("CX12")), 1);
}

// The supplier's signature, checked where the reader reads the note: trusted when its authority is
// in the installation's folder, refused when the note was changed after signing (a forged issuer in
// the signed part's place, or no signature at all).
TEST_F(ImportaTest, TheSuppliersSignatureIsCheckedBeforeAnythingIsListed)
{
    doda::TNFe nfe;
    PreencherNotaCompra(nfe);
    const QString assinada = nfeescrita::Assinar(nfeescrita::Escrever(nfe));
    const QString arquivo = tmp.filePath(QStringLiteral("assinada.xml"));
    const QString autoridades = FileDirConfigura() + QStringLiteral("autoridades");
    ASSERT_TRUE(QDir().mkpath(autoridades));
    nfeescrita::Pki::Instancia().ca.WritePem(autoridades);

    testpki::WriteFile(arquivo, assinada.toUtf8());
    auto t = Tela(arquivo);
    ASSERT_TRUE(t->Carregar()) << LastDialog().toStdString();
    EXPECT_FALSE(t->Dados.contains(QStringLiteral("ASSINATURA"))) << t->Dados.toStdString();
    EXPECT_EQ(t->ListaImporta.Dataset()->RecordCount(), 4);

    // the signed infNFe moved aside, a forged one where the reader looks
    const qsizetype de = assinada.indexOf(QStringLiteral("<infNFe "));
    const qsizetype ate = assinada.indexOf(QStringLiteral("</infNFe>")) + 9;
    const QString assinado = assinada.mid(de, ate - de);
    QString falso = assinado;
    falso.replace(QStringLiteral("EMPRESA TESTE LTDA"), QStringLiteral("EMPRESA FALSA"));
    QString movido = assinada;
    movido.replace(de, ate - de, QStringLiteral("<extra>") + assinado + QStringLiteral("</extra>") + falso);
    struct Caso {
        const char* Nome;
        QString Texto;
    };
    const Caso casos[] = {
        {"forged in the signed part's place", movido},
        {"changed after signing", QString(assinada).replace(QStringLiteral("EMPRESA TESTE LTDA"), QStringLiteral("EMPRESA FALSA"))},
        {"not signed", nfeescrita::Escrever(nfe)},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.Nome);
        testpki::WriteFile(arquivo, k.Texto.toUtf8());
        auto r = Tela(arquivo);
        EXPECT_FALSE(r->Carregar());
        EXPECT_TRUE(LastDialog().startsWith(QStringLiteral("A assinatura digital da nota não confere, a importação foi recusada!")))
            << LastDialog().toStdString();
        EXPECT_TRUE(r->ListaImporta.Dataset()->IsEmpty());
        EXPECT_FALSE(r->Dados.contains(QStringLiteral("EMPRESA FALSA")));
    }
}

TEST_F(ImportaTest, AddOnOptionsAndTheStValues)
{
    // the soft drink is registered with 10 in stock at a retained ST of 1.00 a unit
    AddProduto(QStringLiteral("X1"), QStringLiteral("REFRIGERANTE COLA 2L"),
               {{"PRO_EST_ATUAL", "10"}, {"PRO_FIS_ICMSVICMSSTRET", "1"}, {"PRO_FIS_ICMSVBCSTRET", "5"}});
    TImportaCompraOpcoes opcoes;
    opcoes.OptIPIAcrescimo = true;
    opcoes.OptICMSSTAcrescimo = true;
    opcoes.OptFreteAcrescimo = true;
    auto t = Tela(FixtureNota(), opcoes);
    ASSERT_TRUE(t->Carregar());
    EXPECT_EQ(Moeda(*t, QStringLiteral("REFRIGERANTE COLA 2L"), QStringLiteral("IMP_ACRESCIMO")), Currency(4))
        << "(10.00 + 30.00) / 10 in the row's own add-on";
    EXPECT_EQ(Moeda(*t, QStringLiteral("BISCOITO MARIA 200G"), QStringLiteral("IMP_ACRESCIMO_ORIGINAL")),
              CompraDivEven(Currency(5), Currency(3)))
        << "the item freight, per package";
    EXPECT_NEAR(SomaTotais(*t).toDouble(), 493.4, 0.01) << "no difference left but the rounding of 5/3";
    EXPECT_EQ(Moeda(*t, QStringLiteral("REFRIGERANTE COLA 2L"), QStringLiteral("IMP_FIS_ICMSVICMSSTRET")), Currency(3))
        << "this purchase alone: 30.00 / 10";

    opcoes.OptICMSSTUltimo = false;
    auto media = Tela(FixtureNota(), opcoes);
    ASSERT_TRUE(media->Carregar());
    EXPECT_EQ(Moeda(*media, QStringLiteral("REFRIGERANTE COLA 2L"), QStringLiteral("IMP_FIS_ICMSVICMSSTRET")), Currency(2))
        << "(30 + 10 x 1.00) / 20";
    // a row without retained base ends without the substitute's ICMS
    EXPECT_EQ(Moeda(*media, QStringLiteral("FARINHA A GRANEL"), QStringLiteral("IMP_FIS_ICMSVICMSSUBSTITUTO")), Currency());
}

TEST_F(ImportaTest, OneItemOfIpiSpreadsTenOverTheRowTotals)
{
    doda::TNFe nfe;
    nfeescrita::PreencherNFe(nfe, 55, 4.00, 2);
    (*nfe.det)[0]->prod->cEAN = QStringLiteral("111");
    (*nfe.det)[0]->prod->qCom = Currency(10);
    (*nfe.det)[0]->prod->vUnCom = 10;
    (*nfe.det)[0]->prod->vProd = Currency(100);
    (*nfe.det)[1]->prod->cEAN = QStringLiteral("222");
    (*nfe.det)[1]->prod->qCom = Currency(30);
    (*nfe.det)[1]->prod->vUnCom = 10;
    (*nfe.det)[1]->prod->vProd = Currency(300);
    (*nfe.det)[1]->imposto->IPI->vIPI = Currency(10);
    nfe.total->ICMSTot->vNF = Currency(410);
    const QString arquivo = tmp.filePath(QStringLiteral("ipi.xml"));
    testpki::WriteFile(arquivo, nfeescrita::Assinar(nfeescrita::Escrever(nfe)).toUtf8());
    auto t = Tela(arquivo);
    ASSERT_TRUE(t->Carregar());
    EXPECT_EQ(Moeda(*t, QStringLiteral("PRODUTO 1"), QStringLiteral("IMP_TOTAL")), Currency(102.5));
    EXPECT_EQ(Moeda(*t, QStringLiteral("PRODUTO 2"), QStringLiteral("IMP_TOTAL")), Currency(307.5));
    TImportaCompraOpcoes ipi;
    ipi.OptIPIAcrescimo = true;
    auto t2 = Tela(arquivo, ipi);
    ASSERT_TRUE(t2->Carregar());
    EXPECT_NEAR(Moeda(*t2, QStringLiteral("PRODUTO 1"), QStringLiteral("IMP_TOTAL")).toDouble(), 100, 0.005);
    EXPECT_NEAR(Moeda(*t2, QStringLiteral("PRODUTO 2"), QStringLiteral("IMP_TOTAL")).toDouble(), 310, 0.005)
        << "the IPI in the row's own add-on: 10.3333 a unit";

    // refusals: not an NF-e, a hostile document type, an item of quantity 0
    struct Caso {
        QByteArray Texto;
        const char* Mensagem;
    };
    doda::TNFe zero;
    nfeescrita::PreencherNFe(zero, 55, 4.00, 1);
    (*zero.det)[0]->prod->qCom = Currency();
    const Caso casos[] = {
        {"<html><body>nota</body></html>", "Não foi possivel carregar a nota, talvez o xml usado não corresponda a uma!"},
        {"<?xml version=\"1.0\"?><!DOCTYPE NFe [<!ENTITY x \"y\">]><NFe><infNFe>&x;</infNFe></NFe>",
         "Não foi possivel carregar a nota, talvez o xml usado não corresponda a uma!"},
        {nfeescrita::Assinar(nfeescrita::Escrever(zero)).toUtf8(), "Não é possível importar esta nota: a quantidade do item PRODUTO 1 é zero e a "
                                              "conta da importação dividiria por ele!"},
    };
    for (const Caso& k : casos) {
        testpki::WriteFile(arquivo, k.Texto);
        auto r = Tela(arquivo);
        EXPECT_FALSE(r->Carregar());
        EXPECT_EQ(LastDialog(), QString::fromUtf8(k.Mensagem));
        EXPECT_TRUE(r->ListaImporta.Dataset()->IsEmpty());
    }
}

TEST_F(ImportaTest, ImportWritesEverythingInOneTransaction)
{
    auto t = Tela(FixtureNota());
    ASSERT_TRUE(t->Carregar());
    t->NFe().Documentos->GetItem(0)->NFe->emit->enderEmit->fone = QStringLiteral("(11) 3333-4444");
    // a failing item leaves nothing written
    Exec(QStringLiteral("CREATE EXCEPTION E_ITEM 'item recusado'"));
    Exec(QStringLiteral("CREATE TRIGGER TR_ITEM FOR PRODUTOCOMPRAITEM BEFORE INSERT AS BEGIN IF (NEW.PCI_QTDE = 60) THEN "
                        "EXCEPTION E_ITEM; END"));
    DialogTestAnswer(mrYes);
    t->btImportarClick();
    EXPECT_TRUE(LastDialog().startsWith(QStringLiteral("A importação não foi concluída, nada foi gravado!\r\n")))
        << LastDialog().toStdString() << errors.join(u'|').toStdString();
    for (const char* tabela : {"PESSOA", "PRODUTO", "PRODUTOGTIN", "PRODUTOCOMPRA", "PRODUTOCOMPRAITEM"})
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tabela)), 0) << tabela;
    Exec(QStringLiteral("DROP TRIGGER TR_ITEM"));

    DialogTestAnswer(mrYes);
    t->btImportarClick();
    EXPECT_EQ(LastDialog(), QStringLiteral("Importação concluída com sucesso!"));
    EXPECT_EQ(Value(QStringLiteral("SELECT PES_ENDCEP || '/' || PES_ENDFONE1 || '/' || PES_NOME || '/' || PES_RAZAO FROM PESSOA")),
              QStringLiteral("01001000/1133334444/FORNECEDOR TESTE/EMPRESA TESTE LTDA"));
    EXPECT_EQ(Value(QStringLiteral("SELECT PRO_CODBARRAS || '/' || PRO_CODFORNECEDOR || '/' || CAST(PRO_EST_LOTE AS INTEGER) || '/' || PRO_UNIDADE "
                                   "FROM PRODUTO WHERE PRO_DESCRICAO = 'BISCOITO MARIA 200G'")),
              QStringLiteral("7891000100103/7891000100103/12/CX12"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PRODUTOGTIN G JOIN PRODUTO P ON P.PRO_UUID = G.PRO_UUID WHERE "
                                   "G.PRG_GTINCOM = '7891000100103' AND P.PRO_DESCRICAO = 'BISCOITO MARIA 200G'")),
              1);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PRODUTOGTIN")), 3) << "no barcode row for the product without one";
    EXPECT_EQ(Value(QStringLiteral("SELECT CHAR_LENGTH(PCO_NFE_CHAVE) || '/' || PCO_NFE_NUMERO || '/' || FOR_UUID FROM PRODUTOCOMPRA")),
              QStringLiteral("44/4567/F1"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PRODUTOCOMPRAITEM")), 4);
    EXPECT_NEAR(Number(QStringLiteral("SELECT PCO_FRETE FROM PRODUTOCOMPRA")), 5, 1e-9);
    EXPECT_NEAR(Number(QStringLiteral("SELECT PCO_TOTAL FROM PRODUTOCOMPRA")), 493.4, 0.011);
    EXPECT_TRUE(Value(QStringLiteral("SELECT PCO_NFE_XML FROM PRODUTOCOMPRA")).contains(QStringLiteral("<nfeProc")));

    // again: the question about the same key; products only: no second purchase
    auto segunda = Tela(FixtureNota());
    ASSERT_TRUE(segunda->Carregar());
    EXPECT_FALSE(segunda->Dados.contains(QStringLiteral("SERÁ CADASTRADO")));
    EXPECT_EQ(Linha(*segunda, QStringLiteral("FARINHA A GRANEL"), {QStringLiteral("STATUS")}), QStringLiteral("ENCONTRADO"));
    DialogTestAnswer(mrNo);
    segunda->btImportarClick();
    EXPECT_EQ(DialogTestShown().last().Message,
              QStringLiteral("O sistema localizou uma compra com a mesma chave desta nota. Pode ser que você já tenha "
                             "importado esta compra. Deseja prosseguir mesmo assim?"));
    segunda->ImportaSoCadastro = true;
    DialogTestAnswer(mrYes);
    segunda->btImportarClick();
    EXPECT_EQ(LastDialog(), QStringLiteral("Importação concluída com sucesso!"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PRODUTOCOMPRA")), 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PRODUTO")), 4);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PESSOA")), 1);
}

TEST_F(ImportaTest, InstalmentsAreOfferedOnlyForACourtesyFormAndANoteWithThem)
{
    Exec(QStringLiteral("INSERT INTO FORMAPAGA (FOR_UUID, FOR_NOME, FOR_TIPO, FOR_ATIVO) VALUES ('F2', 'BRINDE', "
                        "'itemCortesia', 1)"));
    const QString pergunta = QStringLiteral("Deseja importar as parcelas encontradas na nota para o financeiro?");
    struct Caso {
        const char* Forma;
        bool Parcela;
        bool SoCadastro;
        bool Pergunta;
    };
    const Caso casos[] = {{"F2", true, false, true},
                          {"F1", true, false, false},
                          {"F2", false, false, false},
                          {"F2", true, true, false}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.Forma) + (k.Parcela ? " with an instalment" : " without") +
                     (k.SoCadastro ? ", products only" : ""));
        auto t = Tela(FixtureNota());
        t->EscolheFormaPaga = [&] { return QString::fromLatin1(k.Forma); };
        t->ImportaSoCadastro = k.SoCadastro;
        ASSERT_TRUE(t->Carregar());
        doda::TCobr& cobr = *t->NFe().Documentos->GetItem(0)->NFe->cobr;
        cobr.dup->Clear();
        if (k.Parcela) {
            doda::TDupCollectionItem* d = cobr.dup->New();
            d->nDup = QStringLiteral("001");
            d->dVenc = QDate(2027, 1, 15);
            d->vDup = platform::Currency::FromRaw(4934000);
        }
        DialogTestAnswer(mrYes); // the confirmation or the duplicate-key question
        DialogTestAnswer(mrYes); // the instalments
        t->btImportarClick();
        QStringList mensagens;
        for (const TDialogShown& d : DialogTestShown()) mensagens << d.Message;
        EXPECT_EQ(mensagens.contains(pergunta), k.Pergunta);
        EXPECT_EQ(mensagens.contains(QStringLiteral("Este módulo ainda não está disponível nesta versão do sistema!")),
                  k.Pergunta);
        EXPECT_EQ(mensagens.last(), QStringLiteral("Importação concluída com sucesso!"));
        DialogTestEnd();
        DialogTestBegin();
    }
}

TEST_F(ImportaTest, OptionsDialogAndItemDialogOffscreen)
{
    // a fresh installation: exactly three options checked
    int marcadas = 0;
    QStringList nomes;
    DialogTestAnswer([&](TOvForm& f) {
        for (const auto& o : TFormImportaCompraXML::OpcoesCaixas()) {
            auto* ck = qobject_cast<QCheckBox*>(f.GetControl(QString::fromLatin1(o.Nome)));
            if (ck && ck->isChecked()) {
                ++marcadas;
                nomes << QString::fromLatin1(o.Nome);
            }
        }
        qobject_cast<QCheckBox*>(f.GetControl(QStringLiteral("ckOptIPIAcrescimo")))->setChecked(true);
        return int(mrOk);
    });
    DialogTestAnswer(mrOk); // the missing file's message
    TFormImportaCompraXML dialogo;
    dialogo.FileName = tmp.filePath(QStringLiteral("nao-existe.xml"));
    DialogTestAnswer(mrCancel);
    EXPECT_FALSE(dialogo.Execute());
    EXPECT_EQ(marcadas, 3);
    EXPECT_EQ(nomes, QStringList({QStringLiteral("ckOptInterpretaUnidade"), QStringLiteral("ckOptImportaICMSST"),
                                  QStringLiteral("ckOptICMSSTUltimo")}));
    EXPECT_FALSE(IniLoadBool(QStringLiteral("importacompraxml.ini"), QStringLiteral("configura"),
                             QStringLiteral("ckOptIPIAcrescimo"), false))
        << "nothing saved without a confirmation";
    TFormImportaCompraXML confirma;
    confirma.FileName = FixtureNota();
    DialogTestAnswer([](TOvForm& f) {
        qobject_cast<QCheckBox*>(f.GetControl(QStringLiteral("ckOptIPIAcrescimo")))->setChecked(true);
        casetest::Snapshot(f.Form.data(), QStringLiteral("importa_compra_xml.png"));
        return int(mrOk);
    });
    ASSERT_TRUE(confirma.Execute());
    EXPECT_TRUE(confirma.Opcoes.OptIPIAcrescimo);
    EXPECT_EQ(confirma.XMLFileName, FixtureNota());
    EXPECT_TRUE(IniLoadBool(QStringLiteral("importacompraxml.ini"), QStringLiteral("configura"),
                            QStringLiteral("ckOptIPIAcrescimo"), false));

    // the item dialog: the package from 1 to 12 recomputes the row; cancelling leaves it as it was
    auto t = Tela(FixtureNota());
    ASSERT_TRUE(t->Carregar());
    ASSERT_TRUE(t->ListaImporta.Dataset()->Locate(QStringLiteral("PRO_DESCRICAO"), QStringLiteral("REFRIGERANTE COLA 2L")));
    const Currency antes = t->ListaImporta.Dataset()->FieldByName(QStringLiteral("IMP_TOTAL")).AsCurrency();
    auto altera = [&](int resultado) {
        DialogTestAnswer([&, resultado](TOvForm& f) {
            DialogTestSetValue(f, QStringLiteral("edLoteProduto"), QStringLiteral("12"));
            if (auto* lote = qobject_cast<QLineEdit*>(f.GetControl(QStringLiteral("edLoteProduto"))))
                Q_EMIT lote->editingFinished();
            if (resultado == mrOk) casetest::Snapshot(f.Form.data(), QStringLiteral("importa_compra_item.png"));
            return resultado;
        });
        t->btAlteraClick();
    };
    altera(mrCancel);
    EXPECT_EQ(t->ListaImporta.Dataset()->FieldByName(QStringLiteral("IMP_TOTAL")).AsCurrency(), antes);
    altera(mrOk);
    EXPECT_EQ(t->ListaImporta.Dataset()->FieldByName(QStringLiteral("IMP_QTDE")).AsFloat(), 120);
    EXPECT_NEAR(t->ListaImporta.Dataset()->FieldByName(QStringLiteral("IMP_TOTAL")).AsCurrency().toDouble(),
                antes.toDouble(), 0.01)
        << "twelve times the units at a twelfth of the value (unit values at four decimals)";
}

// scripts/screenshot-compras: the purchase edit screen, the import screen and the item dialog as
// pictures for a person to look at.
TEST_F(ImportaTest, DISABLED_Screenshot)
{
    auto t = Tela(FixtureNota());
    ASSERT_TRUE(t->Carregar());
    DialogTestAnswer(mrYes);
    t->btImportarClick();
    ASSERT_EQ(LastDialog(), QStringLiteral("Importação concluída com sucesso!"));

    auto tela = Tela(FixtureNota());
    DialogTestAnswer([&](TOvForm& f) {
        EXPECT_NE(tela->ListaImporta.Dataset(), nullptr);
        DialogTestAnswer([](TOvForm& item) {
            casetest::Snapshot(item.Form.data(), QStringLiteral("compra_item.png"));
            return int(mrCancel);
        });
        tela->btAlteraClick();
        casetest::Snapshot(f.Form.data(), QStringLiteral("compra_importa.png"));
        return int(mrCancel);
    });
    tela->Execute();

    TCaseProdutoCompra& compra = CaseProdutoCompra();
    compra.Start();
    compra.OpenDataset();
    DialogTestAnswer([](TOvForm& f) {
        if (f.Form) f.Form->resize(1100, 700);
        casetest::Snapshot(f.Form.data(), QStringLiteral("compra_edicao.png"));
        return int(mrCancel);
    });
    compra.ExecuteEdit();
    // the purchase case is a program-wide instance: its edit screen is let go while the application
    // still runs, not at exit after the window system's connection is gone
    compra.InputHolder().Finish();
}

} // namespace
