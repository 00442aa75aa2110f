// A case on an embedded database: its list, events and hooks, saving and deleting with sub-rows
// in one transaction, delete rules, linked records and linked lists.
#include "case/case_db.h"
#include "core/libDB.h"
#include "platform/base/Exceptions.h"
#include "support/message_of.h"
#include "ui/libForms.h"

using namespace ordavo;
using casetest::Fixture;
using casetest::Raised;
using casetest::TTestCase;

namespace {

class CaseEngineTest : public casetest::CaseDbTest {
protected:
    void SetUp() override
    {
        casetest::CaseDbTest::SetUp();
        Exec(QStringLiteral("CREATE TABLE PEDIDO (PED_ID VARCHAR(38) NOT NULL PRIMARY KEY, PED_CLIENTE VARCHAR(60) "
                            "NOT NULL, PED_DATA DATE, PED_NUMERO INTEGER, PED_STATUS VARCHAR(10), PED_OBS VARCHAR(200))"));
        Exec(QStringLiteral("CREATE TABLE PEDIDOITEM (ITE_ID VARCHAR(38) NOT NULL PRIMARY KEY, PED_ID VARCHAR(38), "
                            "ITE_DESC VARCHAR(60))"));
        Exec(QStringLiteral("CREATE TABLE BLOQUEIO (BLO_ID INTEGER NOT NULL PRIMARY KEY, PED_ID VARCHAR(38) "
                            "REFERENCES PEDIDO (PED_ID))"));
        Exec(QStringLiteral("INSERT INTO PEDIDO VALUES ('P1', 'ANA', '2026-01-10', 12, 'ABERTO', NULL)"));
        Exec(QStringLiteral("INSERT INTO PEDIDO VALUES ('P2', 'BRUNO', '2026-02-10', 150, 'FECHADO', NULL)"));
        Exec(QStringLiteral("INSERT INTO PEDIDO VALUES ('P3', 'MARIANA', '2026-03-10', 5, 'ABERTO', NULL)"));
        for (const char* row : {"('I1', 'P1', 'CAFE')", "('I2', 'P1', 'PAO')", "('I3', 'P3', 'LEITE')"})
            Exec(QStringLiteral("INSERT INTO PEDIDOITEM VALUES ") + QString::fromUtf8(row));
        Definition(Fixture(QStringLiteral("pedido.xml")));
        Definition(Fixture(QStringLiteral("pedidoitem.xml")));
        pedido = std::make_unique<TTestCase>(QStringLiteral("pedido.xml"), &manager);
        itens = std::make_unique<TTestCase>(QStringLiteral("pedidoitem.xml"), &manager);
        pedido->Start();
        pedido->DetailLink(QStringLiteral("ITENS"), *itens);
        ASSERT_NE(pedido->DataObject(), nullptr);
    }
    void TearDown() override
    {
        pedido.reset();
        itens.reset();
        casetest::CaseDbTest::TearDown();
    }
    // Opens the list on one order.
    void On(const QString& id)
    {
        pedido->OpenDataset(QStringLiteral("WHERE PED_ID = ") + DBQuotedStr(id));
        ASSERT_EQ(pedido->GetKeyValue(), id);
    }
    int Rows() { return pedido->DataObject()->ReadDataset()->RecordCount(); }

    std::unique_ptr<TTestCase> pedido, itens;
};

// ---------------------------------------------------------------------------------------------
// List

TEST_F(CaseEngineTest, ListPagesSearchesAndCountsAlerts)
{
    pedido->OpenDataset(QString(), QStringLiteral("ORDER BY PED_NUMERO"), 1, 1);
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(pedido->GetValueStr(QStringLiteral("PED_ID")), QStringLiteral("P1"));
    EXPECT_TRUE(pedido->QueryTime.isValid());

    struct Case {
        QString Text;
        QStringList Keys;
    } cases[] = {
        {"ana", {"P1", "P3"}},
        {"12", {"P1"}},
        {"o'brien", {}},
        {"10/02/2026", {"P2"}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.Text.toStdString());
        ASSERT_TRUE(pedido->ExecuteRapidSearch(t.Text, QStringLiteral("ORDER BY PED_ID")));
        QStringList keys;
        for (auto* d = pedido->DataObject()->ReadDataset(); !d->Eof(); d->Next()) keys << pedido->GetKeyValue();
        EXPECT_EQ(keys, t.Keys);
    }
    // open orders (P1, P3) or above 100 (P2)
    EXPECT_EQ(pedido->GetAlertCount(), 3);
    pedido->Searches[0]->OpenDataSet();
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(pedido->ActiveSearch, QStringLiteral("Pedidos em aberto"));
    pedido->Searches[0]->SQLCOUNT = QStringLiteral("SELECT COUNT(*) FROM PEDIDO WHERE PED_STATUS = 'ABERTO'");
    EXPECT_EQ(pedido->Searches[0]->GetCount(), 2);
    EXPECT_LE(pedido->Searches[0]->CountStart, pedido->Searches[0]->CountEnd);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(CaseEngineTest, SubdetailOpensOnTheMastersRecord)
{
    On(QStringLiteral("P1"));
    pedido->Subdetails[0]->OpenDataSet();
    EXPECT_EQ(itens->DataObject()->ReadDataset()->RecordCount(), 2);
    EXPECT_EQ(itens->Master, pedido.get());
}

// ---------------------------------------------------------------------------------------------
// Events and hooks

TEST_F(CaseEngineTest, DatasetNotificationsBecomeEvents)
{
    pedido->Events.clear();
    pedido->OpenDataset(QString(), QStringLiteral("ORDER BY PED_ID"));
    std::vector<Raised> opening;
    for (const Raised& r : pedido->Events)
        if (r.Code == TCaseEventCode::cevOpenDataset || r.Code == TCaseEventCode::cevDatasetOpen) opening.push_back(r);
    const QString c = QStringLiteral("case");
    EXPECT_EQ(opening, (std::vector<Raised>{{c, TCaseEventCode::cevOpenDataset, 0},
                                            {c, TCaseEventCode::cevDatasetOpen, 0},
                                            {c, TCaseEventCode::cevDatasetOpen, 1},
                                            {c, TCaseEventCode::cevOpenDataset, 1}}));

    // a row move: event 26 twice, both in phase 0
    pedido->Events.clear();
    pedido->DataObject()->ReadDataset()->Next();
    EXPECT_EQ(pedido->Phases(TCaseEventCode::cevDatasetScroll), (QList<int>{0, 0}));

    // editing captures the old values; inserting blanks them
    pedido->DataObject()->ReadDataset()->First();
    ASSERT_TRUE(pedido->DataObject()->Edit());
    EXPECT_EQ(pedido->Phases(TCaseEventCode::cevDatasetEdit), (QList<int>{0, 1}));
    EXPECT_EQ(pedido->FieldByName(QStringLiteral("PED_CLIENTE"))->OldValue, QStringLiteral("ANA"));
    pedido->DataObject()->Cancel();
    EXPECT_EQ(pedido->Phases(TCaseEventCode::cevDatasetCancel), (QList<int>{0, 1}));
    ASSERT_TRUE(pedido->DataObject()->Append());
    EXPECT_EQ(pedido->FieldByName(QStringLiteral("PED_CLIENTE"))->OldValue, QString());
    EXPECT_EQ(pedido->Phases(TCaseEventCode::cevDatasetInsert), (QList<int>{0, 1}));
}

TEST_F(CaseEngineTest, GlobalHookRunsFirstAndCanVeto)
{
    SetTrataEvento([&](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        EXPECT_EQ(&sender, pedido.get());
        EXPECT_EQ(name, QStringLiteral("PEDIDO"));
        EXPECT_EQ(obj, static_cast<TCaseObject*>(pedido.get()));
        if (&sender == pedido.get()) pedido->Events.push_back({QStringLiteral("hook"), code, phase});
        return code == TCaseEventCode::cevDelete;
    });
    On(QStringLiteral("P1"));
    pedido->Events.clear();
    pedido->OpenDataset();
    ASSERT_GE(pedido->Events.size(), 2u);
    EXPECT_EQ(pedido->Events[0], (Raised{QStringLiteral("hook"), TCaseEventCode::cevOpenDataset, 0}));
    EXPECT_EQ(pedido->Events[1], (Raised{QStringLiteral("case"), TCaseEventCode::cevOpenDataset, 0}));

    On(QStringLiteral("P1"));
    pedido->Events.clear();
    DialogTestAnswer(mrYes);
    EXPECT_THROW(pedido->ExecuteDelete(), platform::EAbort);
    // the entity's handler never saw it, nothing was deleted
    EXPECT_EQ(pedido->Events, (std::vector<Raised>{{QStringLiteral("hook"), TCaseEventCode::cevDelete, 0}}));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PEDIDO WHERE PED_ID = 'P1'")), 1);
}

TEST_F(CaseEngineTest, PhaseZeroAbortLeavesEverythingAndClearsTheProgressBit)
{
    pedido->Veto = [](TCaseEventCode code, int phase) {
        if (phase == 0 && (code == TCaseEventCode::cevDelete || code == TCaseEventCode::cevSave)) platform::Abort();
    };
    On(QStringLiteral("P1"));
    DialogTestAnswer(mrYes);
    EXPECT_THROW(pedido->ExecuteDelete(), platform::EAbort);
    EXPECT_EQ(pedido->Phases(TCaseEventCode::cevDelete), QList<int>{0});
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PEDIDO WHERE PED_ID = 'P1'")), 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PEDIDOITEM WHERE PED_ID = 'P1'")), 2);

    ASSERT_TRUE(pedido->DataObject()->Edit());
    EXPECT_THROW(pedido->ExecuteSave(), platform::EAbort);
    EXPECT_EQ(pedido->Phases(TCaseEventCode::cevSave), QList<int>{0});
    EXPECT_EQ(pedido->InProgress & 32, 0);
    EXPECT_TRUE(pedido->DataObject()->Editing());
}

// ---------------------------------------------------------------------------------------------
// Saving

TEST_F(CaseEngineTest, SaveFillsDefaultsReplacesTagsAndPosts)
{
    pedido->OpenDataset();
    ASSERT_TRUE(pedido->DataObject()->Append());
    pedido->SetValueStr(QStringLiteral("PED_CLIENTE"), QStringLiteral("CARLOS"));
    pedido->SetValueStr(QStringLiteral("PED_OBS"), QStringLiteral("Cliente [PED_CLIENTE]"));
    ASSERT_TRUE(pedido->ExecuteSave());
    EXPECT_EQ(pedido->Phases(TCaseEventCode::cevSave), (QList<int>{0, 1}));
    const QString key = pedido->GetKeyValue();
    EXPECT_EQ(key.size(), 36) << key.toStdString();
    auto row = manager.OpenQuery(QStringLiteral("SELECT PED_CLIENTE, PED_OBS FROM PEDIDO WHERE PED_ID = ") +
                                 DBQuotedStr(key));
    ASSERT_FALSE(row->IsEmpty());
    EXPECT_EQ(row->Fields()[0].AsString(), QStringLiteral("CARLOS"));
    EXPECT_EQ(row->Fields()[1].AsString(), QStringLiteral("Cliente CARLOS"));

    // saving an unedited record puts it in edit mode first
    On(QStringLiteral("P2"));
    ASSERT_TRUE(pedido->ExecuteSave());
    ASSERT_TRUE(pedido->DataObject()->Edit());
    pedido->SetValueInteger(QStringLiteral("PED_NUMERO"), 151);
    ASSERT_TRUE(pedido->ExecuteSave());
    EXPECT_EQ(Count(QStringLiteral("SELECT PED_NUMERO FROM PEDIDO WHERE PED_ID = 'P2'")), 151);
    EXPECT_FALSE(pedido->DataObject()->Editing());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(CaseEngineTest, SaveFailingMidwayWritesNothing)
{
    // The handler writes a sub-row while the record is posted; then the save fails: in the
    // database's refusal of the record (left in edit) or after the post.
    struct Case {
        const char* Name;
        bool Refused;  // the database refuses the record; else the after-save handler fails
    } cases[] = {{"refused by the database", true}, {"failing after the post", false}};
    for (const Case& t : cases) {
        SCOPED_TRACE(t.Name);
        pedido->Veto = [&](TCaseEventCode code, int phase) {
            if (code == TCaseEventCode::cevDatasetPost && phase == 0)
                manager.ExecuteSQL(QStringLiteral("INSERT INTO PEDIDOITEM VALUES ('IX', ") +
                                   DBQuotedStr(pedido->GetKeyValue()) + QStringLiteral(", 'SUB')"));
            if (code == TCaseEventCode::cevSave && phase == 1) throw platform::Exception(QStringLiteral("falhou"));
        };
        pedido->OpenDataset();
        ASSERT_TRUE(pedido->DataObject()->Append());
        if (!t.Refused) pedido->SetValueStr(QStringLiteral("PED_CLIENTE"), QStringLiteral("DORA"));
        EXPECT_FALSE(MessageOf<platform::Exception>([&] { pedido->ExecuteSave(); }).isEmpty());
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PEDIDOITEM WHERE ITE_ID = 'IX'")), 0);
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PEDIDO")), 3);
        if (t.Refused) {
            EXPECT_TRUE(pedido->DataObject()->Editing()) << "the user's values stay for a correction";
            pedido->DataObject()->Cancel();
        } else {
            // the list does not show the undone record
            EXPECT_EQ(Rows(), 3);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Deleting

TEST_F(CaseEngineTest, DeleteRemovesTheRecordWithItsSubRows)
{
    On(QStringLiteral("P1"));
    DialogTestAnswer(mrNo);
    EXPECT_FALSE(pedido->ExecuteDelete());
    EXPECT_TRUE(pedido->Phases(TCaseEventCode::cevDelete).isEmpty()) << "no event when the user says no";
    ASSERT_EQ(DialogTestShown().size(), 1);
    EXPECT_EQ(DialogTestShown()[0].Message, QStringLiteral("Deseja remover este registro?"));

    DialogTestAnswer(mrYes);
    ASSERT_TRUE(pedido->ExecuteDelete());
    EXPECT_EQ(pedido->Phases(TCaseEventCode::cevDelete), (QList<int>{0, 1}));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PEDIDO WHERE PED_ID = 'P1'")), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PEDIDOITEM WHERE PED_ID = 'P1'")), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PEDIDOITEM")), 1);
}

TEST_F(CaseEngineTest, DeleteFailingMidwayKeepsTheSubRows)
{
    // A row outside the case's knowledge refers to P3: the database refuses the record after its
    // sub-rows were deleted.
    Exec(QStringLiteral("INSERT INTO BLOQUEIO VALUES (1, 'P3')"));
    On(QStringLiteral("P3"));
    DialogTestAnswer(mrYes);
    EXPECT_FALSE(pedido->ExecuteDelete());
    EXPECT_FALSE(errors.isEmpty()) << "the refusal is reported";
    EXPECT_EQ(pedido->Phases(TCaseEventCode::cevDelete), QList<int>{0});
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PEDIDO WHERE PED_ID = 'P3'")), 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PEDIDOITEM WHERE PED_ID = 'P3'")), 1);
}

TEST_F(CaseEngineTest, DeleteRulesAndLinkedRecordsRefuse)
{
    Exec(QStringLiteral("INSERT INTO BLOQUEIO VALUES (1, 'P3')"));
    TCaseDelete* rule = pedido->AddDelete();
    rule->SQL = QStringLiteral("SELECT COUNT(*) FROM BLOQUEIO");
    rule->SEARCHFIELD = QStringLiteral("PED_ID");
    On(QStringLiteral("P3"));
    EXPECT_EQ(MessageOf<platform::Exception>([&] { pedido->ExecuteDelete(); }),
              QStringLiteral("Existem registros vinculados a este, não é possível remover este registro!"));
    rule->MODULENAME = QStringLiteral("Bloqueios");
    EXPECT_EQ(MessageOf<platform::Exception>([&] { pedido->ExecuteDelete(); }),
              QStringLiteral("Existem registros vinculados a este no módulo \"Bloqueios\", não é possível remover "
                             "este registro!"));
    EXPECT_TRUE(DialogTestShown().isEmpty()) << "refused before asking";

    // Another module's lookup pointing at the record; the order's own items are no such link.
    Exec(QStringLiteral("CREATE TABLE NOTA (NOT_ID INTEGER NOT NULL PRIMARY KEY, PED_ID VARCHAR(38))"));
    Exec(QStringLiteral("INSERT INTO NOTA VALUES (1, 'P2')"));
    TCaseForm nota;
    nota.ID = QStringLiteral("NOTA");
    nota.FORMNAME = QStringLiteral("Notas");
    nota.TABLENAME = QStringLiteral("NOTA");
    nota.KEYFIELD = QStringLiteral("NOT_ID");
    nota.Started = true;
    TCaseField* lookup = nota.AddField();
    lookup->FIELDNAME = lookup->LISTFIELDKEY = QStringLiteral("PED_ID");
    lookup->FIELDTYPE = TCaseFieldType::cftLookup;
    lookup->LISTSQL = QStringLiteral("SELECT PED_ID, PED_CLIENTE FROM PEDIDO");
    On(QStringLiteral("P2"));
    EXPECT_EQ(pedido->FindVinculos(), &nota);
    EXPECT_EQ(MessageOf<platform::Exception>([&] { pedido->ExecuteDelete(); }),
              QStringLiteral("Existem registros vinculados a este no módulo \"Notas\", não é possível remover este "
                             "registro!"));
    On(QStringLiteral("P1"));
    EXPECT_EQ(pedido->FindVinculos(), nullptr);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PEDIDO")), 3);
}

// ---------------------------------------------------------------------------------------------
// Linked lists

TEST_F(CaseEngineTest, ViewLinkedShowsTheLinkedRowsAndRestoresTheTarget)
{
    EXPECT_EQ(MessageOf<platform::Exception>([&] { pedido->ExecuteViewLinked(*itens, QString(), QString(), QStringLiteral("PED_ID")); }),
              QStringLiteral("Faça uma pesquisa antes para acessar o Controle de Itens do pedido!"));

    On(QStringLiteral("P1"));
    itens->SQL = QStringLiteral("SELECT PEDIDOITEM.* FROM PEDIDOITEM WHERE ITE_DESC <> 'X'");
    itens->Master = nullptr;
    itens->FieldByName(QStringLiteral("PED_ID"))->DEFAULTVALUE = QStringLiteral("antes");
    const QString sql = itens->SQL, base = itens->BaseSQL, caption = itens->FORMNAME;

    int shown = 0;
    bool fail = false;
    CaseListScreen = [&](TCaseForm& c) {
        ASSERT_EQ(&c, itens.get());
        ++shown;
        EXPECT_EQ(c.FORMNAME, QStringLiteral("Itens do pedido - ANA"));
        EXPECT_EQ(c.Master, pedido.get());
        EXPECT_EQ(c.FieldByName(QStringLiteral("PED_ID"))->DEFAULTVALUE, QStringLiteral("P1"));
        EXPECT_EQ(c.DataObject()->ReadDataset()->RecordCount(), 1) << "the link and the extra filter";
        if (fail) throw platform::Exception(QStringLiteral("tela"));
    };
    for (bool failing : {false, true}) {
        fail = failing;
        const auto view = [&] {
            pedido->ExecuteViewLinked(*itens, QStringLiteral("WHERE ITE_DESC = 'PAO'"), QStringLiteral("ANA"),
                                      QStringLiteral("PED_ID"));
        };
        if (failing)
            EXPECT_EQ(MessageOf<platform::Exception>(view), QStringLiteral("tela"));
        else
            EXPECT_NO_THROW(view());
        EXPECT_EQ(itens->SQL, sql);
        EXPECT_EQ(itens->BaseSQL, base);
        EXPECT_EQ(itens->FORMNAME, caption);
        EXPECT_EQ(itens->Master, nullptr);
        EXPECT_EQ(itens->FieldByName(QStringLiteral("PED_ID"))->DEFAULTVALUE, QStringLiteral("antes"));
    }
    EXPECT_EQ(shown, 2);
}

TEST_F(CaseEngineTest, LinkCaseKeepsTheTargetLimited)
{
    On(QStringLiteral("P1"));
    pedido->LinkCase(*itens, QStringLiteral("PED_ID"));
    EXPECT_EQ(itens->Master, pedido.get());
    EXPECT_TRUE(itens->SQL.contains(QStringLiteral("PEDIDOITEM.PED_ID = 'P1'")));
    itens->OpenDataset();
    EXPECT_EQ(itens->DataObject()->ReadDataset()->RecordCount(), 2);

    TTestCase other(QStringLiteral("pedidoitem.xml"), &manager);
    pedido->DetailLink(QStringLiteral("NENHUM"), other);
    EXPECT_EQ(other.Master, nullptr);
    EXPECT_EQ(pedido->Subdetails[0]->SubCase, itens.get());
}

} // namespace
