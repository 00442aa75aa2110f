#include "FbTestSupport.h"

#include "platform/data/firebird/FbStatement.h"
#include "platform/data/firebird/FbTransaction.h"

#include <QDir>
#include <ibase.h>
#include <memory>
#include <QFile>
#include <QFileInfo>

using namespace platform::data;
using platform::Currency;
using fbtest::FbDatabaseTest;

TEST(FbDatabaseName, LocalAndServerConnectionStrings)
{
    struct Case {
        QString text;
        QString host;
        int port;
        QString path;
    };
    const Case cases[] = {
        {u"/dados/ORDAVO.FDB"_qs, QString(), 0, u"/dados/ORDAVO.FDB"_qs},
        {u"C:\\Ordavo\\Dados\\ORDAVO.FDB"_qs, QString(), 0, u"C:\\Ordavo\\Dados\\ORDAVO.FDB"_qs},
        {u"dados/ORDAVO.FDB"_qs, QString(), 0, u"dados/ORDAVO.FDB"_qs},
        {u"servidor:/dados/ORDAVO.FDB"_qs, u"servidor"_qs, 0, u"/dados/ORDAVO.FDB"_qs},
        {u"192.168.0.10/3051:C:\\Dados\\ORDAVO.FDB"_qs, u"192.168.0.10"_qs, 3051, u"C:\\Dados\\ORDAVO.FDB"_qs},
        {u"[::1]/3052:/d/x.fdb"_qs, u"[::1]"_qs, 3052, u"/d/x.fdb"_qs},
        {u"inet://srv:3050//d/x.fdb"_qs, u"srv"_qs, 3050, u"/d/x.fdb"_qs},
        {u"localhost:ORDAVO"_qs, u"localhost"_qs, 0, u"ORDAVO"_qs},
    };
    for (const Case& c : cases) {
        const TFbDatabaseName name = TFbDatabaseName::Parse(c.text);
        EXPECT_EQ(name.Host, c.host) << c.text.toStdString();
        EXPECT_EQ(name.Port, c.port) << c.text.toStdString();
        EXPECT_EQ(name.Path, c.path) << c.text.toStdString();
    }
    EXPECT_EQ(TFbDatabaseName::Parse(u"srv/3051:/d/x.fdb"_qs).ConnectionString(), u"srv/3051:/d/x.fdb"_qs);
    EXPECT_EQ(TFbDatabaseName::Parse(u"/d/x.fdb"_qs).ConnectionString(), u"/d/x.fdb"_qs);
}

TEST(FbRoot, RootFolderLinksTheEngineAndSelectsSuperClassic)
{
    const QString root = fbtest::RootFolder();
    EXPECT_EQ(QDir(QString::fromLocal8Bit(qgetenv("FIREBIRD"))).absolutePath(), root);
    for (const char* name : {"plugins", "intl", "firebird.msg"})
        EXPECT_TRUE(QFileInfo(root + u"/"_qs + QLatin1String(name)).isSymLink()) << name;
    EXPECT_TRUE(QFileInfo::exists(root + u"/plugins/libEngine12.so"_qs));
    QFile conf(root + u"/firebird.conf"_qs);
    ASSERT_TRUE(conf.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(conf.readAll());
    EXPECT_TRUE(text.contains(u"ServerMode = SuperClassic"_qs));
    EXPECT_TRUE(text.contains(u"Providers = Engine12"_qs));

    // The client runs now: another root cannot take effect any more.
    TFbConnection probe;
    EXPECT_THROW(probe.Connect(fbtest::LocalParams(root + u"/nenhum.fdb"_qs)), EFbError);
    QTemporaryDir other;
    EXPECT_THROW(FirebirdPrepareRoot(other.path()), EFirebirdRootEmUso);
    EXPECT_NO_THROW(FirebirdPrepareRoot(root));
}

// A root that cannot be made is a plain failure, told apart from a client that already runs with
// another root (which the start-up lets pass).
TEST(FbRoot, RootThatCannotBeMadeIsNotTakenForOneInUse)
{
    QTemporaryDir dir;
    const QString blocked = dir.path() + u"/FirebirdRoot"_qs;
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    try {
        FirebirdMakeRoot(blocked);
        ADD_FAILURE() << "a root was made over a file";
    } catch (const EFirebirdRootEmUso&) {
        ADD_FAILURE() << "taken for a root in use";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.message(), u"Não foi possível criar a pasta "_qs + blocked);
    }
}

TEST_F(FbDatabaseTest, BoundValuesComeBackWithTheirTypes)
{
    FDb.ExecuteDirect(u"CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, BIG BIGINT, SMALL SMALLINT, "
                      "VALOR NUMERIC(18,4), PRECO NUMERIC(9,2), TAXA DECIMAL(18,6), REAL_ DOUBLE PRECISION, "
                      "NOME VARCHAR(40), SIGLA CHAR(3), DIA DATE, HORA TIME, MOMENTO TIMESTAMP, ATIVO BOOLEAN, "
                      "OBS BLOB SUB_TYPE TEXT, FOTO BLOB SUB_TYPE BINARY)"_qs);
    const QString nome = u"Conceição D'Ávila"_qs;
    const QString obs = u"linha 1\nlinha 2 – ção\n"_qs.repeated(3000); // longer than one blob segment
    QByteArray foto;
    for (int i = 0; i < 70000; ++i) foto.append(char(i * 7));
    const QDateTime momento(QDate(2024, 2, 29), QTime(23, 59, 58, 123));
    {
        TFbTransaction tr(FDb);
        TFbStatement ins(tr, u"INSERT INTO T (ID, BIG, SMALL, VALOR, PRECO, TAXA, REAL_, NOME, SIGLA, DIA, HORA, MOMENTO, "
                             "ATIVO, OBS, FOTO) VALUES (:ID, :BIG, :SMALL, :VALOR, :PRECO, :TAXA, :REAL, :NOME, :SIGLA, "
                             ":DIA, :HORA, :MOMENTO, :ATIVO, :OBS, :FOTO)"_qs);
        EXPECT_EQ(ins.ParamCount(), 15);
        ins.SetParam(u":ID"_qs, 1);
        ins.SetParam(u"big"_qs, Q_INT64_C(9000000000000000001));
        ins.SetParam(u"SMALL"_qs, -7);
        ins.SetParam(u"VALOR"_qs, QVariant::fromValue(Currency::FromRaw(Q_INT64_C(922337203685477580))));
        ins.SetParam(u"PRECO"_qs, QVariant::fromValue(Currency::FromRaw(123456)));
        ins.SetParam(u"TAXA"_qs, 0.125);
        ins.SetParam(u"REAL"_qs, 1.5e-3);
        ins.SetParam(u"NOME"_qs, nome);
        ins.SetParam(u"SIGLA"_qs, u"ÁB"_qs);
        ins.SetParam(u"DIA"_qs, QDate(1858, 11, 17));
        ins.SetParam(u"HORA"_qs, QTime(7, 8, 9, 450));
        ins.SetParam(u"MOMENTO"_qs, momento);
        ins.SetParam(u"ATIVO"_qs, true);
        ins.SetParam(u"OBS"_qs, obs);
        ins.SetParam(u"FOTO"_qs, foto);
        ins.Execute();
        EXPECT_EQ(ins.RowsAffected(), 1);
        // Second row: everything NULL but the key, through the same prepared statement.
        ins.ClearParams();
        ins.SetParam(u"ID"_qs, 2);
        ins.Execute();
        tr.Commit();
    }

    TFbTransaction tr(FDb);
    TFbStatement sel(tr, u"SELECT ID, BIG, SMALL, VALOR, PRECO, TAXA, REAL_, NOME, SIGLA, DIA, HORA, MOMENTO, ATIVO, OBS, FOTO "
                         "FROM T ORDER BY ID"_qs);
    ASSERT_EQ(sel.ColumnCount(), 15);
    EXPECT_EQ(sel.Column(3).Name, u"VALOR"_qs);
    EXPECT_EQ(sel.Column(3).Relation, u"T"_qs);
    EXPECT_EQ(sel.Column(3).Type, unsigned(SQL_INT64));
    EXPECT_EQ(sel.Column(3).Scale, -4);
    EXPECT_FALSE(sel.Column(0).Nullable);
    EXPECT_TRUE(sel.Column(1).Nullable);
    EXPECT_EQ(sel.Column(7).Length, 160u); // 40 UTF-8 characters
    EXPECT_EQ(sel.Column(13).SubType, 1);
    EXPECT_EQ(sel.ColumnIndex(u"nome"_qs), 7);
    sel.Execute();
    ASSERT_TRUE(sel.Fetch());
    EXPECT_EQ(sel.Value(u"ID"_qs).metaType().id(), QMetaType::Int);
    EXPECT_EQ(sel.Value(u"ID"_qs).toInt(), 1);
    EXPECT_EQ(sel.Value(u"BIG"_qs).metaType().id(), QMetaType::LongLong);
    EXPECT_EQ(sel.Value(u"BIG"_qs).toLongLong(), Q_INT64_C(9000000000000000001));
    EXPECT_EQ(sel.Value(u"SMALL"_qs).toInt(), -7);
    ASSERT_EQ(sel.Value(u"VALOR"_qs).metaType(), QMetaType::fromType<Currency>());
    EXPECT_EQ(sel.Value(u"VALOR"_qs).value<Currency>().raw(), Q_INT64_C(922337203685477580));
    EXPECT_EQ(sel.Value(u"PRECO"_qs).value<Currency>(), Currency::FromRaw(123500)); // 12.3456 -> 12.35
    EXPECT_EQ(sel.Value(u"TAXA"_qs).metaType().id(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(sel.Value(u"TAXA"_qs).toDouble(), 0.125);
    EXPECT_DOUBLE_EQ(sel.Value(u"REAL_"_qs).toDouble(), 1.5e-3);
    EXPECT_EQ(sel.Value(u"NOME"_qs).toString(), nome);
    EXPECT_EQ(sel.Value(u"SIGLA"_qs).toString(), u"ÁB "_qs);
    EXPECT_EQ(sel.Value(u"DIA"_qs).toDate(), QDate(1858, 11, 17));
    EXPECT_EQ(sel.Value(u"HORA"_qs).toTime(), QTime(7, 8, 9, 450));
    EXPECT_EQ(sel.Value(u"MOMENTO"_qs).toDateTime(), momento);
    EXPECT_EQ(sel.Value(u"ATIVO"_qs), QVariant(true));
    EXPECT_EQ(sel.Value(u"OBS"_qs).metaType().id(), QMetaType::QString);
    EXPECT_EQ(sel.Value(u"OBS"_qs).toString(), obs);
    EXPECT_EQ(sel.Value(u"FOTO"_qs).metaType().id(), QMetaType::QByteArray);
    EXPECT_EQ(sel.Value(u"FOTO"_qs).toByteArray(), foto);

    ASSERT_TRUE(sel.Fetch());
    EXPECT_EQ(sel.Value(0).toInt(), 2);
    for (int i = 1; i < sel.ColumnCount(); ++i) {
        EXPECT_TRUE(sel.IsNull(i)) << i;
        EXPECT_FALSE(sel.Value(i).isValid()) << i;
    }
    EXPECT_FALSE(sel.Fetch());
    EXPECT_FALSE(sel.HasCursor());
}

TEST_F(FbDatabaseTest, ParametersAreBoundByPositionAndNameNeverSpliced)
{
    FDb.ExecuteDirect(u"CREATE TABLE P (ID INTEGER, NOME VARCHAR(60), COPIA VARCHAR(60))"_qs);
    const QString hostile = u"x'); DELETE FROM P; --"_qs;
    TFbTransaction tr(FDb);
    {
        TFbStatement ins(tr, u"INSERT INTO P (ID, NOME, COPIA) VALUES (?, :NOME, :NOME)"_qs);
        EXPECT_EQ(ins.ParamNames(), (QStringList{QString(), u"NOME"_qs, u"NOME"_qs}));
        EXPECT_TRUE(ins.HasParam(u":nome"_qs));
        EXPECT_FALSE(ins.HasParam(u"ID"_qs));
        EXPECT_THROW(ins.SetParam(u"ID"_qs, 1), EFbError);
        EXPECT_THROW(ins.SetParam(3, 1), EFbError);
        for (int id = 1; id <= 2; ++id) {
            ins.SetParam(0, id);
            ins.SetParam(u"NOME"_qs, hostile);
            ins.Execute();
        }
        ins.SetParam(0, u"3"_qs); // text into an integer column: the engine converts it
        ins.SetParam(u"NOME"_qs, QVariant());
        ins.Execute();
    }
    TFbStatement upd(tr, u"UPDATE P SET COPIA = 'ok' WHERE NOME = :N"_qs);
    upd.SetParam(u"N"_qs, hostile);
    upd.Execute();
    EXPECT_EQ(upd.RowsAffected(), 2);

    TFbStatement sel(tr, u"SELECT ID, NOME, COPIA FROM P ORDER BY ID"_qs);
    sel.Execute();
    QStringList rows;
    while (sel.Fetch())
        rows << sel.Value(0).toString() + u"|"_qs + (sel.IsNull(1) ? u"NULL"_qs : sel.Value(1).toString()) + u"|"_qs
                    + (sel.IsNull(2) ? u"NULL"_qs : sel.Value(2).toString());
    EXPECT_EQ(rows, (QStringList{u"1|"_qs + hostile + u"|ok"_qs, u"2|"_qs + hostile + u"|ok"_qs, u"3|NULL|NULL"_qs}));

    // A value longer than the column is the engine's truncation error, not a silent cut.
    TFbStatement longer(tr, u"INSERT INTO P (ID, NOME) VALUES (9, :N)"_qs);
    longer.SetParam(u"N"_qs, QString(61, QLatin1Char('a')));
    EXPECT_THROW(longer.Execute(), EFbError);
}

TEST_F(FbDatabaseTest, ErrorsCarryTheEngineText)
{
    TFbTransaction tr(FDb);
    TFbStatement st(tr);
    try {
        st.Prepare(u"SELECT * FROM NAO_EXISTE"_qs);
        FAIL() << "prepared a query on a missing table";
    } catch (const EFbError& e) {
        EXPECT_TRUE(e.message().contains(u"Table unknown"_qs)) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(u"NAO_EXISTE"_qs)) << e.message().toStdString();
        EXPECT_EQ(e.SqlCode(), -204);
        EXPECT_NE(e.GdsCode(), 0);
        EXPECT_FALSE(e.ConnectionLost());
    }
    EXPECT_FALSE(st.Prepared());
    EXPECT_THROW(st.Execute(), EFbError);

    FDb.ExecuteDirect(u"CREATE TABLE U (ID INTEGER NOT NULL PRIMARY KEY)"_qs);
    TFbStatement ins(tr, u"INSERT INTO U VALUES (1)"_qs);
    ins.Execute();
    try {
        ins.Execute();
        FAIL() << "inserted a duplicate key";
    } catch (const EFbError& e) {
        EXPECT_TRUE(e.message().contains(u"violation of PRIMARY or UNIQUE KEY"_qs)) << e.message().toStdString();
    }

    TFbConnection missing;
    try {
        missing.Connect(fbtest::LocalParams(FDir.filePath(u"nada.fdb"_qs)));
        FAIL() << "attached to a missing file";
    } catch (const EFbError& e) {
        EXPECT_TRUE(e.message().contains(u"nada.fdb"_qs)) << e.message().toStdString();
    }
    EXPECT_FALSE(missing.Connected());
}

TEST_F(FbDatabaseTest, ScriptWithSetTermCreatesAndRunsProcedures)
{
    const QString script = uR"(
CREATE TABLE ITEM (ID INTEGER NOT NULL, DESCRICAO VARCHAR(30), VALOR NUMERIC(18,4));
CREATE GENERATOR GEN_ITEM;
COMMIT;
SET TERM ^ ;
CREATE PROCEDURE ITEM_NOVO (DESCRICAO VARCHAR(30), VALOR NUMERIC(18,4)) RETURNS (ID INTEGER) AS
BEGIN
  ID = GEN_ID(GEN_ITEM, 1);
  INSERT INTO ITEM (ID, DESCRICAO, VALOR) VALUES (:ID, :DESCRICAO, :VALOR);
END^
CREATE PROCEDURE ITENS RETURNS (ID INTEGER, TOTAL NUMERIC(18,4)) AS
BEGIN
  FOR SELECT ID, VALOR * 2 FROM ITEM ORDER BY ID INTO :ID, :TOTAL DO SUSPEND;
END^
SET TERM ; ^
COMMIT;
INSERT INTO ITEM VALUES (100, 'direto; com ponto e vírgula', 0.0001);
)"_qs;
    FDb.ExecuteScript(script);

    TFbTransaction tr(FDb);
    TFbStatement exec(tr, u"EXECUTE PROCEDURE ITEM_NOVO(:D, :V)"_qs);
    EXPECT_EQ(exec.StatementType(), TFbStatementType::ExecProcedure);
    exec.SetParam(u"D"_qs, u"Café"_qs);
    exec.SetParam(u"V"_qs, QVariant::fromValue(Currency::FromRaw(12345)));
    exec.Execute();
    ASSERT_TRUE(exec.Fetch());
    EXPECT_EQ(exec.Value(u"ID"_qs).toInt(), 1);
    EXPECT_FALSE(exec.Fetch());

    TFbStatement sel(tr, u"SELECT ID, TOTAL FROM ITENS"_qs);
    sel.Execute();
    QStringList rows;
    while (sel.Fetch()) rows << sel.Value(0).toString() + u"="_qs + sel.Value(1).value<Currency>().toString(u'.');
    EXPECT_EQ(rows, (QStringList{u"1=2.469"_qs, u"100=0.0002"_qs}));
    TFbStatement text(tr, u"SELECT DESCRICAO FROM ITEM WHERE ID = 100"_qs);
    text.Execute();
    ASSERT_TRUE(text.Fetch());
    EXPECT_EQ(text.Value(0).toString(), u"direto; com ponto e vírgula"_qs);
}

TEST_F(FbDatabaseTest, ScriptFailuresSkipThroughTheEventOrRollBack)
{
    FDb.ExecuteDirect(u"CREATE TABLE S (ID INTEGER NOT NULL PRIMARY KEY)"_qs);
    const QString script = u"INSERT INTO S VALUES (1); INSERT INTO S VALUES (1); INSERT INTO NADA VALUES (1); INSERT INTO S VALUES (2);"_qs;
    auto count = [&] {
        TFbTransaction tr(FDb);
        TFbStatement st(tr, u"SELECT COUNT(*) FROM S"_qs);
        st.Execute();
        st.Fetch();
        return st.Value(0).toInt();
    };

    EXPECT_THROW(FDb.ExecuteScript(script), EFbError);
    EXPECT_EQ(count(), 0); // the first statement's work is rolled back

    QStringList failed;
    FDb.ExecuteScript(script, u";"_qs, [&](const QString& sql, const EFbError& e) {
        failed << sql;
        return !e.message().isEmpty();
    });
    EXPECT_EQ(failed, (QStringList{u"INSERT INTO S VALUES (1)"_qs, u"INSERT INTO NADA VALUES (1)"_qs}));
    EXPECT_EQ(count(), 2);
}

TEST_F(FbDatabaseTest, TransactionsCommitRollBackAndRetain)
{
    FDb.ExecuteDirect(u"CREATE TABLE R (ID INTEGER)"_qs);
    auto count = [&] {
        TFbTransaction tr(FDb, {TFbIsolation::ReadCommitted, true});
        TFbStatement st(tr, u"SELECT COUNT(*) FROM R"_qs);
        st.Execute();
        st.Fetch();
        return st.Value(0).toInt();
    };
    TFbTransaction tr(FDb);
    EXPECT_FALSE(tr.Active());
    EXPECT_THROW(tr.Commit(), EFbError);
    TFbStatement ins(tr, u"INSERT INTO R VALUES (?)"_qs); // starts the transaction
    EXPECT_TRUE(tr.Active());
    ins.SetParam(0, 1);
    ins.Execute();
    tr.CommitRetaining();
    EXPECT_TRUE(tr.Active());
    EXPECT_EQ(count(), 1);
    ins.SetParam(0, 2);
    ins.Execute();
    tr.RollbackRetaining();
    EXPECT_EQ(count(), 1);
    ins.Execute();
    tr.Commit();
    EXPECT_FALSE(tr.Active());
    EXPECT_EQ(count(), 2);
    ins.Execute(); // restarts the transaction
    tr.Rollback();
    EXPECT_EQ(count(), 2);
    {
        TFbTransaction scoped(FDb);
        TFbStatement again(scoped, u"INSERT INTO R VALUES (5)"_qs);
        again.Execute();
    } // rolled back when it goes away
    EXPECT_EQ(count(), 2);

    // Disconnecting rolls back what is open; the same objects work after a new Connect.
    ins.Execute();
    FDb.Disconnect();
    EXPECT_FALSE(tr.Active());
    EXPECT_FALSE(ins.Prepared());
    FDb.Connect(fbtest::LocalParams(FFile));
    EXPECT_EQ(count(), 2);
    ins.Prepare(u"INSERT INTO R VALUES (7)"_qs);
    ins.Execute();
    tr.Commit();
    EXPECT_EQ(count(), 3);
}

TEST_F(FbDatabaseTest, KilledAttachmentIsSeenAsLost)
{
    EXPECT_TRUE(FDb.Ping());
    qint64 id = 0;
    {
        TFbTransaction tr(FDb);
        TFbStatement st(tr, u"SELECT CURRENT_CONNECTION FROM RDB$DATABASE"_qs);
        st.Execute();
        ASSERT_TRUE(st.Fetch());
        id = st.Value(0).toLongLong();
    }
    TFbTransaction held(FDb);
    held.Start();

    TFbConnection admin;
    admin.Connect(fbtest::LocalParams(FFile));
    {
        TFbTransaction tr(admin);
        TFbStatement kill(tr, u"DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :ID"_qs);
        kill.SetParam(u"ID"_qs, id);
        kill.Execute();
        tr.Commit();
    }

    {
        TFbStatement dead(held);
        try {
            dead.Prepare(u"SELECT 1 FROM RDB$DATABASE"_qs);
            FAIL() << "used a killed attachment";
        } catch (const EFbError& e) {
            EXPECT_TRUE(e.ConnectionLost()) << e.message().toStdString();
        }
    }
    EXPECT_TRUE(FDb.ConnectionLost());
    EXPECT_FALSE(FDb.Ping());
    EXPECT_TRUE(FDb.Connected()); // still holds the dead attachment until the caller drops it
    FDb.Disconnect();             // never raises on a dead attachment
    EXPECT_FALSE(held.Active());
    FDb.Connect(fbtest::LocalParams(FFile));
    EXPECT_FALSE(FDb.ConnectionLost());
    EXPECT_TRUE(FDb.Ping());
}

TEST(FbConnection, ObjectsOutlivingTheirConnectionRaiseInsteadOfCrashing)
{
    fbtest::RootFolder();
    QTemporaryDir dir;
    auto db = std::make_unique<TFbConnection>();
    db->CreateDatabase(fbtest::LocalParams(dir.filePath(u"x.fdb"_qs)));
    TFbTransaction tr(*db);
    TFbStatement st(tr, u"SELECT 1 FROM RDB$DATABASE"_qs);
    st.Execute();
    db.reset();
    EXPECT_FALSE(tr.Active());
    EXPECT_FALSE(st.Prepared());
    EXPECT_FALSE(st.Fetch());
    EXPECT_THROW(st.Execute(), EFbError);
    EXPECT_THROW(tr.Start(), EFbError);
}
