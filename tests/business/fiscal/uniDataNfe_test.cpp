// The NF-e record's rules: the defaults of a new note by model and settings, the print type kept
// in step with the model on save, the deletion guard, the dispatch of actions, the value lists, the
// capture of the issuer's and recipient's data and its write-back, the lock of the computed columns,
// the renumbering of items; the fiscal numbering drawn by two connections; the item's own rules.
#include "business/fiscal/records/nfe/uniDataFiscalNumero.h"
#include "business/fiscal/records/nfe/uniDataNfeDet.h"
#include "business/fiscal/records/nfe/uniDataNfeGrupos.h"
#include "core/libDB.h"
#include "nfe_db.h"
#include "platform/data/FbSQLConnection.h"
#include "support/db_fixture.h"

#include <set>

using namespace ordavo;

namespace {

class NfeRegistro : public nfetest::NfeDbTest {
protected:
    QString Campo(const char* nome) { return nfe->GetValueStr(QString::fromLatin1(nome)); }
    void Grava(const char* nome, const QString& valor) { nfe->SetValueStr(QString::fromLatin1(nome), valor); }
    // Leaving a field's control after changing it in the edit screen.
    void Sai(const char* nome)
    {
        TCaseField* f = nfe->FieldByName(QString::fromLatin1(nome));
        nfe->DoEvent(f->GetID(), TCaseEventCode::cevControlExit, cepAfter, f);
    }
    QString NotaSalva(int modelo, const QString& estado = QStringLiteral("itemCriado"))
    {
        NovaNota(modelo);
        Grava("NFE_EMIT_CNPJCPF", QStringLiteral("11222333000181"));
        Salvar();
        const QString chave = nfe->GetKeyValue();
        Exec(QStringLiteral("UPDATE NFE SET NFE_ESTADOATUAL = ") + DBQuotedStr(estado) +
             QStringLiteral(" WHERE NFE_UUID = ") + DBQuotedStr(chave));
        nfe->OpenDataset(QStringLiteral("WHERE NFE_UUID = ") + DBQuotedStr(chave));
        return chave;
    }
};

TEST_F(NfeRegistro, NewNfceTakesTheNfceSettingsAndTheServerTime)
{
    Ajuste(QStringLiteral("cfgNfceTpEmis"), QStringLiteral("teOffLine"));
    Ajuste(QStringLiteral("cfgNfceXJust"), QStringLiteral("SEM CONEXAO COM A SEFAZ DO ESTADO"));
    NovaNota(65);
    EXPECT_EQ(Campo("NFE_IDE_SERIE"), QStringLiteral("1"));
    EXPECT_EQ(Campo("NFE_IDE_TPEMIS"), QStringLiteral("teOffLine"));
    EXPECT_EQ(Campo("NFE_IDE_XJUST"), QStringLiteral("SEM CONEXAO COM A SEFAZ DO ESTADO"));
    EXPECT_FALSE(nfe->FieldByName(QStringLiteral("NFE_IDE_DCONT"))->IsEmpty());
    EXPECT_FALSE(nfe->FieldByName(QStringLiteral("NFE_IDE_HCONT"))->IsEmpty());
    EXPECT_EQ(Campo("NFE_ESTADOATUAL"), QStringLiteral("itemCriado"));
    const int cnf = nfe->GetValueInteger(QStringLiteral("NFE_IDE_CNF"));
    EXPECT_GE(cnf, 0);
    EXPECT_LE(cnf, 99999998);
    nfe->DataObject()->Cancel();

    Ajuste(QStringLiteral("cfgNfceTpEmis"), QStringLiteral("teNormal"));
    NovaNota(65);
    EXPECT_EQ(Campo("NFE_IDE_TPEMIS"), QStringLiteral("teNormal"));
    EXPECT_TRUE(Campo("NFE_IDE_XJUST").isEmpty());
    EXPECT_TRUE(nfe->FieldByName(QStringLiteral("NFE_IDE_DCONT"))->IsEmpty());
}

TEST_F(NfeRegistro, SeriesFromTheNumberingAndFromTheSettingWhenTheModelChanges)
{
    Exec(QStringLiteral("INSERT INTO FISCALNUMERO (FIN_UUID, FIN_CNPJ, FIN_MODELO, FIN_TIPO, FIN_SERIE) VALUES "
                        "('F1', '11222333000181', 65, 'itemNumero', 7)"));
    Ajuste(QStringLiteral("cfgSerieNfe"), QStringLiteral("3"));
    NovaNota(65);
    EXPECT_EQ(Campo("NFE_IDE_SERIE"), QStringLiteral("7"));
    nfe->CaptureOldValues(false);
    nfe->SetValueInteger(QStringLiteral("NFE_IDE_MOD"), 55);
    Sai("NFE_IDE_MOD");
    EXPECT_EQ(Campo("NFE_IDE_SERIE"), QStringLiteral("3"));
}

TEST_F(NfeRegistro, SaveKeepsThePrintTypeInStepWithTheModel)
{
    const std::tuple<int, const char*, const char*> casos[] = {
        {55, "tiNFCe", "tiRetrato"}, {65, "tiRetrato", "tiNFCe"}, {65, "tiMsgEletronica", "tiMsgEletronica"},
        {55, "tiPaisagem", "tiPaisagem"}};
    for (const auto& [modelo, antes, depois] : casos) {
        SCOPED_TRACE(antes);
        NovaNota(modelo);
        Grava("NFE_IDE_TPIMP", QString::fromLatin1(antes));
        Salvar();
        EXPECT_EQ(Value(QStringLiteral("SELECT NFE_IDE_TPIMP FROM NFE WHERE NFE_UUID = ") +
                        DBQuotedStr(nfe->GetKeyValue())),
                  QString::fromLatin1(depois));
    }
}

TEST_F(NfeRegistro, DeletionGuard)
{
    const QString aviso = QStringLiteral(
        "Por segurança o sistema não permitirá a exclusão desta nota!\r\nO sistema impede a exclusão quando o status "
        "está como \"transmitido\" ou \"cancelado\", ou quando o protocolo de envio ou de cancelamento está preenchido!");
    struct Caso {
        const char* Cnpj;
        const char* Estado;
        const char* Extra; // more columns of the stored note
        bool Exclui;
    };
    const Caso casos[] = {
        {"11222333000181", "itemTransmitido", "", false},
        {"11222333000181", "itemCriado", "NFE_EPECPROTOCOLO = '135'", false},
        {"11222333000181", "itemXMLGerado", "NFE_IDE_TPEMIS = 'teOffLine'", false},
        {"11222333000181", "itemCriado", "", true},
        {"99888777000166", "itemTransmitido", "NFE_ENVIOPROTOCOLO = '135'", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.Estado) + " " + c.Extra);
        DialogTestEnd();
        DialogTestBegin();
        const QString chave = NotaSalva(55);
        Exec(QStringLiteral("UPDATE NFE SET NFE_EMIT_CNPJCPF = '") + QString::fromLatin1(c.Cnpj) +
             QStringLiteral("', NFE_ESTADOATUAL = '") + QString::fromLatin1(c.Estado) + u'\'' +
             (*c.Extra ? QStringLiteral(", ") + QString::fromLatin1(c.Extra) : QString()) +
             QStringLiteral(" WHERE NFE_UUID = ") + DBQuotedStr(chave));
        nfe->OpenDataset(QStringLiteral("WHERE NFE_UUID = ") + DBQuotedStr(chave));
        DialogTestAnswer(mrYes);
        try {
            nfe->ExecuteDelete();
        } catch (const platform::EAbort&) {
        }
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM NFE WHERE NFE_UUID = ") + DBQuotedStr(chave)), c.Exclui ? 0 : 1);
        EXPECT_EQ(Dialogs().contains(aviso), !c.Exclui);
    }
}

TEST_F(NfeRegistro, ActionsAreDispatchedByTheirExactName)
{
    NotaSalva(55);
    nfe->DoEvent(QStringLiteral("agerar"), TCaseEventCode::cevAction, cepBefore, nfe.get());
    EXPECT_TRUE(Dialogs().isEmpty());
    nfe->DoEvent(QStringLiteral("AGERAR"), TCaseEventCode::cevAction, cepBefore, nfe.get());
    EXPECT_EQ(Dialogs(), QStringList{QStringLiteral("Este módulo ainda não está disponível nesta versão do sistema!")});
}

TEST_F(NfeRegistro, ValueLists)
{
    TCaseField* tpemis = nfe->FieldByName(QStringLiteral("NFE_IDE_TPEMIS"));
    EXPECT_EQ(tpemis->LISTVALUES, (QStringList{"teNormal", "teDPEC", "teFSDA", "teSVCAN", "teSVCRS", "teOffLine"}));
    EXPECT_EQ(tpemis->LISTITEMS.size(), 6);
    nfe->CaseDetArma->Start();
    TCaseField* arma = nfe->CaseDetArma->FieldByName(QStringLiteral("NDA_PROD_ARMA_TPARMA"));
    ASSERT_EQ(arma->LISTVALUES.size(), 2);
    EXPECT_EQ(arma->LISTVALUES[1], QStringLiteral("taUsoRestrito"));
    nfe->CasePag->Start();
    TCaseField* indPag = nfe->CasePag->FieldByName(QStringLiteral("NFP_PAG_DETPAG_INDPAG"));
    EXPECT_EQ(indPag->LISTVALUES, (QStringList{"ipNenhum", "ipVista", "ipPrazo"}));
    EXPECT_EQ(indPag->LISTITEMS[1], QStringLiteral("À VISTA"));
    nfe->CaseDetDi->Start();
    EXPECT_EQ(nfe->CaseDetDi->FieldByName(QStringLiteral("NDD_DET_DI_TPVIATRANSP"))->LISTVALUES.size(), 7);
    EXPECT_TRUE(nfe->FieldByName(QStringLiteral("NFE_DEST_ENDERDEST_XPAIS"))->LISTITEMS.contains(QStringLiteral("BRASIL")));
}

TEST_F(NfeRegistro, IssuerCaptureOverwritesOnlyWhenTheCompanyChanged)
{
    NovaNota(55);
    Grava("NFE_EMIT_XNOME", QStringLiteral("NOME DIGITADO"));
    Grava("EMP_UUID", QStringLiteral("IDDEFAULT"));
    nfe->CapturaDadosEmpresa(false);
    EXPECT_EQ(Campo("NFE_EMIT_XNOME"), QStringLiteral("NOME DIGITADO"));
    EXPECT_EQ(Campo("NFE_EMIT_ENDEREMIT_XLGR"), QStringLiteral("RUA DAS FLORES"));
    EXPECT_EQ(Campo("NFE_EMIT_CNPJCPF"), QStringLiteral("11222333000181"));
    EXPECT_EQ(Campo("NFE_IDE_CUF"), QStringLiteral("35"));
    EXPECT_EQ(Campo("NFE_EMIT_ENDEREMIT_CMUN"), QStringLiteral("3550308"));
    EXPECT_EQ(Campo("NFE_IDE_CMUNFG"), QStringLiteral("3550308"));
    nfe->CapturaDadosEmpresa(true);
    EXPECT_EQ(Campo("NFE_EMIT_XNOME"), QStringLiteral("EMPRESA TESTE LTDA"));
}

TEST_F(NfeRegistro, RecipientCaptureAndFinalConsumer)
{
    Exec(QStringLiteral("INSERT INTO PESSOA (PES_UUID, PES_NOME, PES_RAZAO, PES_DOCCPF, PES_ENDMUN, PES_ENDUF, "
                        "PES_CONSUMIDOR, PES_ATIVO) VALUES ('P1', 'CLIENTE', 'CLIENTE LTDA', '00000000000191', "
                        "'Rio de Janeiro', 'RJ', 1, 1)"));
    NovaNota(55);
    Grava("NFE_IDE_INDFINAL", QStringLiteral("cfNao"));
    Grava("PES_UUID", QStringLiteral("P1"));
    nfe->CapturaDadosPessoa(false);
    EXPECT_EQ(Campo("NFE_DEST_XNOME"), QStringLiteral("CLIENTE LTDA"));
    EXPECT_EQ(Campo("NFE_IDE_INDFINAL"), QStringLiteral("cfConsumidorFinal"));
    nfe->CapturaCodigosLocais(QStringLiteral("NFE_DEST_ENDERDEST_UF"));
    EXPECT_EQ(Campo("NFE_DEST_ENDERDEST_CMUN"), QStringLiteral("3304557"));
}

TEST_F(NfeRegistro, EditedIssuerStreetIsWrittenBackOnYes)
{
    NovaNota(55);
    Grava("EMP_UUID", QStringLiteral("IDDEFAULT"));
    nfe->CapturaDadosEmpresa(false);
    Salvar();
    ASSERT_TRUE(nfe->DataObject()->Edit());
    nfe->CaptureOldValues(false);
    Grava("NFE_EMIT_ENDEREMIT_XLGR", QStringLiteral("AVENIDA NOVA"));
    DialogTestAnswer(mrYes);
    Salvar();
    EXPECT_EQ(Value(QStringLiteral("SELECT EMP_ENDLOG FROM EMPRESA WHERE EMP_UUID = 'IDDEFAULT'")),
              QStringLiteral("AVENIDA NOVA"));
    EXPECT_EQ(Value(QStringLiteral("SELECT EMP_RAZAO FROM EMPRESA WHERE EMP_UUID = 'IDDEFAULT'")),
              QStringLiteral("EMPRESA TESTE LTDA"));
}

TEST_F(NfeRegistro, AutomaticCalculationLocksTheComputedColumns)
{
    ASSERT_EQ(TCaseNfe::ColunasCalculadas().size(), 72);
    NovaNota(55);
    for (const int ligado : {1, 0}) {
        nfe->SetValueInteger(QStringLiteral("NFE_CALCULOAUTO"), ligado);
        nfe->ControleCalculosAutomaticos();
        for (const QString& c : TCaseNfe::ColunasCalculadas())
            EXPECT_EQ(nfe->FieldByName(c)->Has(TCaseFieldOption::cfoReadOnly), ligado == 1) << c.toStdString();
    }
}

TEST_F(NfeRegistro, ItemsAreRenumberedInOrder)
{
    const QString nota = NotaSalva(55);
    for (const int n : {7, 1, 3})
        Exec(QStringLiteral("INSERT INTO NFEDET (NDE_UUID, NFE_UUID, NDE_DET_NITEM, NDE_DET_PROD_CPROD) VALUES ('I%1', ")
                 .arg(n) +
             DBQuotedStr(nota) + QStringLiteral(", %1, 'P%1')").arg(n));
    nfe->RenumeraItens();
    EXPECT_EQ(Value(QStringLiteral("SELECT LIST(NDE_DET_PROD_CPROD || '=' || NDE_DET_NITEM, ',') FROM "
                                   "(SELECT * FROM NFEDET ORDER BY NDE_DET_NITEM)")),
              QStringLiteral("P1=1,P3=2,P7=3"));
}

TEST_F(NfeRegistro, ApproximateTaxesPerItemRoundedAndOneSentence)
{
    Ajuste(QStringLiteral("cfgNFECalculaTribAprox"), QStringLiteral("1"));
    Put(root + QStringLiteral("FISCAL/ibpt.csv"),
        "codigo;ex;tipo;descricao;nacionalfederal;importadosfederal;estadual;municipal;vigenciainicio;vigenciafim;"
        "chave;versao;fonte\n22030000;;0;Cerveja;13,45;15,45;18,00;0,00;01/01/2026;31/12/2026;K1;26.1.A;IBPT\n");
    const QString nota = NotaSalva(55);
    Exec(QStringLiteral("UPDATE NFE SET NFE_EMIT_ENDEREMIT_UF = 'RJ', NFE_INFADIC_INFADFISCO = 'LINHA DO FISCO' WHERE "
                        "NFE_UUID = ") +
         DBQuotedStr(nota));
    // three items of 0,05: each part rounds to 0,01 on its own
    for (int i = 1; i <= 3; ++i)
        Exec(QStringLiteral("INSERT INTO NFEDET (NDE_UUID, NFE_UUID, NDE_DET_NITEM, NDE_NCMIMPOSTONOTA, NDE_ICMS_ORIG, "
                            "NDE_DET_PROD_VPROD) VALUES ('I%1', ")
                 .arg(i) +
             DBQuotedStr(nota) + QStringLiteral(", %1, '22030000', 'oeNacional', 0.05)").arg(i));
    Exec(QStringLiteral("INSERT INTO NFEDET (NDE_UUID, NFE_UUID, NDE_DET_NITEM, NDE_NCMIMPOSTONOTA, NDE_DET_PROD_VPROD) "
                        "VALUES ('I4', ") +
         DBQuotedStr(nota) + QStringLiteral(", 4, '00000000', 100)"));
    for (int vez = 0; vez < 2; ++vez) {
        nfe->OpenDataset(QStringLiteral("WHERE NFE_UUID = ") + DBQuotedStr(nota));
        nfe->CalculaTributosAproximados();
    }
    EXPECT_EQ(Count(QStringLiteral("SELECT CAST(NFE_TOTAL_ICMSTOT_VTOTTRIB * 10000 AS INTEGER) FROM NFE")), 600);
    EXPECT_EQ(Count(QStringLiteral("SELECT CAST(NDE_IMPOSTO_VTOTTRIB * 10000 AS INTEGER) FROM NFEDET WHERE NDE_UUID = 'I4'")), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT CAST(NDE_IMPOSTO_VTOTTRIB * 10000 AS INTEGER) FROM NFEDET WHERE NDE_UUID = 'I1'")), 200);
    const QString texto = Value(QStringLiteral("SELECT NFE_INFADIC_INFADFISCO FROM NFE"));
    EXPECT_TRUE(texto.startsWith(QStringLiteral("LINHA DO FISCO\r\nVocê pagou aproximadamente: "))) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("pagou aproximadamente")), 1);
    EXPECT_TRUE(texto.endsWith(QStringLiteral(", Fonte: IBPT/FECOMERCIO RJ K1"))) << texto.toStdString();
}

TEST_F(NfeRegistro, FuelOriginStateCodeFromItsAbbreviation)
{
    const QString nota = NotaSalva(55);
    Exec(QStringLiteral("INSERT INTO NFEDET (NDE_UUID, NFE_UUID, NDE_DET_NITEM) VALUES ('I1', ") + DBQuotedStr(nota) +
         QStringLiteral(", 1)"));
    TCaseNfeDetOrigComb& origem = *nfe->CaseDetOrigComb;
    origem.Start();
    origem.OpenDataset();
    for (const auto& [digitado, codigo] : {std::pair{"SP", "35"}, std::pair{"ZZ", "0"}}) {
        ASSERT_TRUE(origem.DataObject()->Append());
        origem.SetDefaultValues();
        origem.SetValueStr(QStringLiteral("NDE_UUID"), QStringLiteral("I1"));
        DialogTestAnswer(mrOk, QString::fromLatin1(digitado));
        TCaseField* f = origem.FieldByName(QStringLiteral("NDO_COMB_ORIGCOMB_CUFORIG"));
        origem.DoEvent(f->GetID(), TCaseEventCode::cevFieldButton, cepAfter, f);
        EXPECT_EQ(origem.GetValueStr(QStringLiteral("NDO_COMB_ORIGCOMB_CUFORIG")), QString::fromLatin1(codigo));
        origem.DataObject()->Cancel();
    }
}

// ---- fiscal numbering

class NumeracaoFiscal : public nfetest::NfeDbTest {};

TEST_F(NumeracaoFiscal, TwoConnectionsNeverDrawTheSameNumber)
{
    // a second station's connection to the same database
    platform::data::TFbSQLConnection conexao;
    conexao.Settings.Database = db.Manager->Database;
    conexao.Settings.User = QStringLiteral("SYSDBA");
    TOvZeosFirebirdManager outro;
    outro.Database = db.Manager->Database;
    outro.SetConnection(&conexao);
    outro.ApplyConfig();
    outro.ConnectionOpen(false);
    TCaseDBManager outroManager(&outro);
    TCaseFiscalNumero a(&manager);
    TCaseFiscalNumero b(&outroManager);
    std::set<int> numeros;
    for (int i = 0; i < 200; ++i) {
        numeros.insert(a.GeraNumero(QStringLiteral("11222333000181"), QStringLiteral("itemNumero"), 55, 1));
        numeros.insert(b.GeraNumero(QStringLiteral("11222333000181"), QStringLiteral("itemNumero"), 55, 1));
    }
    EXPECT_EQ(numeros.size(), 400u);
    EXPECT_EQ(*numeros.begin(), 1);
    EXPECT_EQ(*numeros.rbegin(), 400);
    // another series counts on its own
    EXPECT_EQ(a.GeraNumero(QStringLiteral("11222333000181"), QStringLiteral("itemNumero"), 55, 2), 1);
    EXPECT_EQ(a.GeraSerie(QStringLiteral("99999999000191"), QStringLiteral("itemNumero"), 55, 0), 0);
}

TEST_F(NumeracaoFiscal, ADuplicateRowIsSavedWithAWarning)
{
    TCaseFiscalNumero f(&manager);
    f.Start();
    f.OpenDataset();
    for (const int serie : {1, 2}) {
        ASSERT_TRUE(f.DataObject()->Append());
        f.SetDefaultValues();
        f.SetValueStr(QStringLiteral("FIN_CNPJ"), QStringLiteral("11222333000181"));
        f.SetValueInteger(QStringLiteral("FIN_MODELO"), 55);
        f.SetValueStr(QStringLiteral("FIN_TIPO"), QStringLiteral("itemNumero"));
        f.SetValueInteger(QStringLiteral("FIN_SERIE"), serie);
        ASSERT_TRUE(f.ExecuteSave());
    }
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM FISCALNUMERO")), 2);
    ASSERT_EQ(Dialogs().size(), 1);
    EXPECT_TRUE(Dialogs()[0].startsWith(QStringLiteral("O sistema encontrou 2 registros com: \r\n\r\nCNPJ = \"11222333000181\"")));
}

// ---- the item record

class NfeItem : public nfetest::NfeDbTest {
protected:
    void SetUp() override
    {
        nfetest::NfeDbTest::SetUp();
        Exec(QStringLiteral("INSERT INTO PRODUTO (PRO_UUID, PRO_CODBARRAS, PRO_DESCRICAO, PRO_UNIDADE, PRO_FIS_NCM, "
                            "PRO_FIS_ICMSCST, PRO_FIS_CFOPNFEINT) VALUES ('PR13', '7891234567895', 'CAFE', 'KG', "
                            "'09012100', 'cst00', '5102')"));
        Exec(QStringLiteral("INSERT INTO PRODUTO (PRO_UUID, PRO_CODBARRAS, PRO_DESCRICAO, PRO_FIS_NCM) VALUES ('PR10', "
                            "'1234567890', 'ACUCAR', '17019900')"));
        nota = NotaSalvaComEmitente();
        item = nfe->CaseDet.get();
        item->Start();
        item->OpenDataset(QStringLiteral("WHERE NFE_UUID = ") + DBQuotedStr(nota));
    }
    QString NotaSalvaComEmitente()
    {
        NovaNota(55);
        nfe->SetValueStr(QStringLiteral("EMP_UUID"), QStringLiteral("IDDEFAULT"));
        nfe->CapturaDadosEmpresa(false);
        nfe->SetValueStr(QStringLiteral("NFE_DEST_ENDERDEST_UF"), QStringLiteral("SP"));
        Salvar();
        return nfe->GetKeyValue();
    }
    void NovoItem(const char* produto)
    {
        ASSERT_TRUE(item->DataObject()->Append());
        item->SetDefaultValues();
        item->SetValueStr(QStringLiteral("NFE_UUID"), nota);
        item->SetValueStr(QStringLiteral("PRO_UUID"), QString::fromLatin1(produto));
        item->CapturaDadosProduto(true);
    }
    QString nota;
    TCaseNfeDet* item = nullptr;
};

TEST_F(NfeItem, ProductCodeFillsTheGtinWhenItIsOne)
{
    NovoItem("PR13");
    EXPECT_EQ(item->GetValueStr(QStringLiteral("NDE_DET_PROD_CEAN")), QStringLiteral("7891234567895"));
    EXPECT_EQ(item->GetValueStr(QStringLiteral("NDE_DET_PROD_CEANTRIB")), QStringLiteral("7891234567895"));
    EXPECT_EQ(item->GetValueStr(QStringLiteral("NDE_DET_PROD_UCOM")), QStringLiteral("KG"));
    EXPECT_EQ(item->GetValueStr(QStringLiteral("NDE_DET_PROD_CFOP")), QStringLiteral("5102"));
    item->DataObject()->Cancel();
    NovoItem("PR10");
    EXPECT_EQ(item->GetValueStr(QStringLiteral("NDE_DET_PROD_CEAN")), QStringLiteral("SEM GTIN"));
    EXPECT_EQ(item->GetValueStr(QStringLiteral("NDE_DET_PROD_CEANTRIB")), QStringLiteral("SEM GTIN"));
    EXPECT_EQ(item->GetValueStr(QStringLiteral("NDE_DET_PROD_UTRIB")), QStringLiteral("UN"));
}

TEST_F(NfeItem, NormalRegimeLocksTheCsosn)
{
    NovoItem("PR13");
    item->SetActiveFieldsImposto();
    EXPECT_EQ(item->GetValueStr(QStringLiteral("NDE_ICMS_CSOSN")), QStringLiteral("csosn400"));
    EXPECT_TRUE(item->FieldByName(QStringLiteral("NDE_ICMS_CSOSN"))->Has(TCaseFieldOption::cfoReadOnly));
    EXPECT_FALSE(item->FieldByName(QStringLiteral("NDE_ICMS_PICMS"))->Has(TCaseFieldOption::cfoReadOnly));
    EXPECT_TRUE(item->FieldByName(QStringLiteral("NDE_ICMS_PMVAST"))->Has(TCaseFieldOption::cfoReadOnly));
}

TEST_F(NfeItem, SelectiveTaxRateWithoutClassificationRefusesTheSave)
{
    NovoItem("PR13");
    item->SetValueFloat(QStringLiteral("NDE_IS_PIS"), 1.5);
    item->SetValueStr(QStringLiteral("NDE_IS_CSTIS"), QStringLiteral("cstis000"));
    EXPECT_ANY_THROW(item->ExecuteSave());
    ASSERT_FALSE(Dialogs().isEmpty());
    EXPECT_TRUE(Dialogs().last().startsWith(
        QStringLiteral("Você preencheu a alíquota do imposto seletivo, preencha também o campo \"")));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM NFEDET")), 0);
    item->SetValueStr(QStringLiteral("NDE_IS_CCLASSTRIBIS"), QStringLiteral("000001"));
    EXPECT_TRUE(item->ExecuteSave());
}

} // namespace
