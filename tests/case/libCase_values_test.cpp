// Field values, lookups and record values of a case over memory datasets.
#include "case/case_db.h"
#include "case/case_support.h"
#include "core/libDBSecret.h"
#include "platform/base/Exceptions.h"
#include "ui/libDialogs.h"
#include "core/libcrypt.h"
#include "platform/base/FormatSettings.h"

#include <QApplication>
#include <QClipboard>
#include "support/message_of.h"

using namespace ordavo;
using casetest::Fixture;
using platform::data::TField;
using platform::data::TFieldType;

namespace {

class CaseValuesTest : public casetest::CaseInstall {
protected:
    void SetUp() override
    {
        casetest::CaseInstall::SetUp();
        c.DefinitionFile = Fixture(QStringLiteral("valores.xml"));
        c.Manager = &manager;
        c.Start();
        ASSERT_EQ(c.Fields.size(), 17u);
        auto object = std::make_unique<casetest::MemDataObject>(std::vector<casetest::Column>{
            {"CLI_UUID", TFieldType::ftString, 36},
            {"CLI_NOME", TFieldType::ftString, 5},
            {"CLI_CEP", TFieldType::ftString, 8},
            {"CLI_ATIVO", TFieldType::ftString, 1},
            {"CLI_SITUACAO", TFieldType::ftString, 1},
            {"CLI_SENHA", TFieldType::ftString, 200},
            {"CLI_PIN", TFieldType::ftString, 8},
            {"CLI_VALOR", TFieldType::ftFloat},
            {"CLI_PRECO", TFieldType::ftFloat},
            {"CLI_DATA", TFieldType::ftDate},
            {"CLI_HORA", TFieldType::ftTime},
            {"CLI_DOC", TFieldType::ftString, 14},
            {"CLI_FONE", TFieldType::ftString, 11},
            {"CLI_OBS", TFieldType::ftMemo},
            {"CLI_CODIGO", TFieldType::ftString, 6},
            {"CLI_GRUPO", TFieldType::ftString, 36},
        });
        data = object.get();
        c.SetDataObject(std::move(object));
        c.UpdateFieldFormats();
        data->Open();
        c.UpdateFieldEvents();
    }

    // A stored record holding one raw value, current in the read dataset.
    void Store(const QString& name, const QVariant& value)
    {
        data->Read.EmptyDataSet();
        data->Read.Append();
        data->Read.FieldByName(name).SetAsVariant(value);
        data->Read.Post();
    }
    // A new record in the write dataset.
    void Insert() { data->Append(); }
    TField& W(const QString& name) { return data->Write.FieldByName(name); }
    TCaseField& F(const QString& name) { return *c.FieldByName(name); }

    TCaseForm c;
    casetest::FakeManager manager;
    casetest::MemDataObject* data = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Field values

TEST_F(CaseValuesTest, StoredValuesShowAsTheFieldSays)
{
    struct Row {
        const char* field;
        QVariant stored;
        const char* shown;
    };
    const Row rows[] = {
        {"CLI_CEP", "12345678", "12.345-678"},
        {"CLI_CEP", "12345", "12.345"},
        {"CLI_ATIVO", "S", "SIM"},
        {"CLI_ATIVO", "N", "NÃO"},
        {"CLI_ATIVO", "X", "X"},
        {"CLI_SITUACAO", "B", "BLOQUEADO"},
        {"CLI_SITUACAO", "Z", "Z"},
        {"CLI_DOC", "11222333000181", "11.222.333/0001-81"},
        {"CLI_FONE", "1133334444", "(11)3333-4444"},
        {"CLI_VALOR", 1234.5, "1.234,5"},
        {"CLI_PRECO", 1234.5, "R$ 1.234,50"},
        {"CLI_DATA", QDate(2026, 12, 16), "16/12/2026"},
        {"CLI_NOME", QVariant(), ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.field);
        Store(QString::fromLatin1(row.field), row.stored);
        EXPECT_EQ(c.GetValueDisplay(QString::fromLatin1(row.field)), QString::fromUtf8(row.shown));
    }
    Store(QStringLiteral("CLI_PRECO"), 1234.5);
    EXPECT_EQ(data->Read.FieldByName(QStringLiteral("CLI_PRECO")).Text(), QStringLiteral("1234,50"));
}

TEST_F(CaseValuesTest, TypedTextIsStoredAsTheFieldSays)
{
    struct Row {
        const char* field;
        const char* typed;
        QVariant stored;
    };
    const Row rows[] = {
        {"CLI_CEP", "12.345-678", "12345678"},
        {"CLI_DOC", "11.222.333/0001-81", "11222333000181"},
        {"CLI_FONE", "(11) 3333-4444", "1133334444"},
        {"CLI_VALOR", "1.234,50", 1234.5},
        {"CLI_VALOR", "R$ -7,25", -7.25},
        {"CLI_DATA", "16/12/2026", QDate(2026, 12, 16)},
        {"CLI_NOME", "ABCDEFGHIJ", "ABCDE"},
        {"CLI_NOME", "", QVariant()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        Insert();
        TField& column = W(QString::fromLatin1(row.field));
        column.SetText(QString::fromUtf8(row.typed));
        EXPECT_EQ(column.AsVariant(), row.stored);
        data->Cancel();
    }
}

// An enciphered column holds the database's secret form (the built-in key reads nothing of it) and
// shows the plain text.
TEST_F(CaseValuesTest, EncipheredFieldShowsThePlainText)
{
    testsupport::TestDatabase banco = testsupport::TestDatabase::Create(tmp.filePath(QStringLiteral("segredos.fdb")));
    const casetest::SecretsDatabase segredos(banco.Manager.get());
    Insert();
    W(QStringLiteral("CLI_SENHA")).SetText(QStringLiteral("segredo"));
    const QString guardado = W(QStringLiteral("CLI_SENHA")).AsString();
    EXPECT_TRUE(DBSecretCurrent(guardado)) << guardado.toStdString();
    EXPECT_EQ(DBSecretDecrypt(banco.Manager.get(), guardado), QStringLiteral("segredo"));
    EXPECT_NE(DecryptDouble(guardado), QStringLiteral("segredo"));
    EXPECT_NE(DecryptDouble(guardado.mid(4)), QStringLiteral("segredo"));
    EXPECT_EQ(W(QStringLiteral("CLI_SENHA")).Text(), QStringLiteral("segredo"));
    EXPECT_EQ(c.GetValueStr(QStringLiteral("CLI_SENHA")), QStringLiteral("segredo"));
    c.SetValueStr(QStringLiteral("CLI_SENHA"), QStringLiteral("outro"));
    EXPECT_EQ(c.GetValueDisplay(QStringLiteral("CLI_SENHA")), QStringLiteral("outro"));
}

TEST_F(CaseValuesTest, TimesLoseSecondsOrMilliseconds)
{
    struct Row {
        bool secs, ms;
        QTime result;
    };
    const Row rows[] = {
        {true, false, QTime(10, 15, 0, 500)},
        {true, true, QTime(10, 15, 0, 0)},
        {false, true, QTime(10, 15, 42, 0)},
        {false, false, QTime(10, 15, 42, 500)},
    };
    for (const Row& row : rows) {
        TCaseFieldOptions options;
        if (row.secs) options.Include(TCaseFieldOption::cfoEliminateSecs);
        if (row.ms) options.Include(TCaseFieldOption::cfoEliminateMillisecs);
        F(QStringLiteral("CLI_HORA")).SetOptions(options);
        Insert();
        W(QStringLiteral("CLI_HORA")).SetAsTime(QTime(10, 15, 42, 500));
        EXPECT_EQ(W(QStringLiteral("CLI_HORA")).AsTime(), row.result) << row.secs << row.ms;
        data->Cancel();
    }
}

TEST_F(CaseValuesTest, FieldFormatsFollowTheDefinition)
{
    EXPECT_EQ(F(QStringLiteral("CLI_VALOR")).GetFieldR()->DisplayFormat, QStringLiteral(",0.######"));
    EXPECT_EQ(F(QStringLiteral("CLI_VALOR")).GetFieldW()->EditFormat, QStringLiteral(",0.######"));
    EXPECT_TRUE(F(QStringLiteral("CLI_PRECO")).GetFieldR()->Currency);
    EXPECT_TRUE(F(QStringLiteral("CLI_PRECO")).GetFieldR()->DisplayFormat.isEmpty());
    EXPECT_FALSE(F(QStringLiteral("CLI_NOME")).GetFieldR()->Required);

    struct Row {
        const char* field;
        int width;
        Qt::Alignment alignment;
    };
    const Row rows[] = {{"CLI_NOME", 200, Qt::AlignLeft}, {"CLI_VALOR", 100, Qt::AlignRight},
                        {"CLI_ATIVO", 100, Qt::AlignLeft}, {"CLI_OBS", 200, Qt::AlignLeft},
                        {"CLI_GRUPO", 200, Qt::AlignLeft}};
    for (const Row& row : rows) {
        EXPECT_EQ(F(QString::fromLatin1(row.field)).GetWidth(), row.width) << row.field;
        EXPECT_EQ(F(QString::fromLatin1(row.field)).GetAlignment(), row.alignment) << row.field;
    }
}

TEST_F(CaseValuesTest, BooleanFormatItemsByPosition)
{
    TCaseField& f = F(QStringLiteral("CLI_ATIVO"));
    EXPECT_EQ(f.GetBoolFormatItem(0), QStringLiteral("N"));
    EXPECT_EQ(f.GetBoolFormatItem(1), QStringLiteral("S"));
    EXPECT_EQ(f.GetBoolFormatItem(2), QString());
    f.SetBoolFormat(QString());
    EXPECT_EQ(f.GetBoolFormatItem(2), QStringLiteral("-"));
    EXPECT_EQ(f.GetBoolFormatItem(3), QString());
}

TEST_F(CaseValuesTest, EmptinessDependsOnTheKind)
{
    struct Row {
        const char* field;
        QVariant stored;
        bool empty;
    };
    const Row rows[] = {
        {"CLI_NOME", "  ", true},      {"CLI_NOME", "A", false},  {"CLI_VALOR", 0.0, true},
        {"CLI_VALOR", 2.5, false},     {"CLI_DATA", QVariant(), true}, {"CLI_DATA", QDate(1899, 12, 30), true},
        {"CLI_DATA", QDate(2026, 1, 1), false}, {"CLI_ATIVO", "N", false}, {"CLI_FALTA", "x", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.field);
        if (QString::fromLatin1(row.field) != QLatin1String("CLI_FALTA")) Store(QString::fromLatin1(row.field), row.stored);
        EXPECT_EQ(F(QString::fromLatin1(row.field)).IsEmpty(), row.empty);
    }
    data->Read.Close();
    EXPECT_TRUE(F(QStringLiteral("CLI_NOME")).IsEmpty());
}

TEST_F(CaseValuesTest, SummaryExpressionStaysBalanced)
{
    struct Row {
        const char* summary;
        const char* clear;
    };
    const Row rows[] = {
        {"CAST(SUM(VALOR) AS NUMERIC(15,2))", "SUM(VALOR)"},
        {"cast( sum(A) + sum(B) as numeric(15,2) )", "sum(A)+sum(B)"},
        {"SUM( VALOR )", "SUM(VALOR)"},
        {"", ""},
    };
    TCaseField& f = F(QStringLiteral("CLI_VALOR"));
    for (const Row& row : rows) {
        f.SUMMARY = QString::fromLatin1(row.summary);
        EXPECT_EQ(f.GetSummaryClear(), QString::fromLatin1(row.clear)) << row.summary;
    }
}

TEST_F(CaseValuesTest, DisplayModeHidesListedFields)
{
    TCaseField& cep = F(QStringLiteral("CLI_CEP"));
    cep.InputLine = 3;
    DisplayModeText = QStringLiteral("{OUTRO-CLI_CEP}{CLIENTE-CLI_CEP}");
    EXPECT_FALSE(cep.GetActive());
    cep.SetActive(true);
    EXPECT_FALSE(cep.Active);
    EXPECT_TRUE(F(QStringLiteral("CLI_NOME")).GetActive());
    DisplayModeText.clear();
    cep.InputLine = 3;
    cep.SetActive(true);
    EXPECT_TRUE(cep.GetActive());
    EXPECT_EQ(cep.InputLine, 0); // the change asks for the lines again
}

TEST(CaseTelefone, FormatsByDigitCount)
{
    struct Row {
        const char* input;
        bool dash;
        const char* output;
    };
    const Row rows[] = {
        {"(11) 3333-4444", true, "(11)3333-4444"}, {"11999998888", true, "(11)99999-8888"},
        {"11999998888", false, "(11)999998888"},   {"08001234567", false, "0800-123-4567"},
        {"33334444", true, "3333-4444"},           {"333344445", true, "33334-4445"},
        {"ramal 1234567", true, "ramal 1234567"},  {"", true, ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(val_telefone(QString::fromLatin1(row.input), row.dash), QString::fromLatin1(row.output)) << row.input;
}

// ---------------------------------------------------------------------------------------------
// Lookups

TEST_F(CaseValuesTest, LookupOverTheLimitIsCountedNotListed)
{
    TCaseField& grupo = F(QStringLiteral("CLI_GRUPO"));
    int count = 51;
    manager.Answer = [&](const QString&) { return casetest::Table({"N"}, {{count}}); };
    LookupLimit = 50;
    EXPECT_TRUE(grupo.LookupExceedsLimit());
    ASSERT_EQ(manager.Sql.size(), 1);
    EXPECT_TRUE(manager.Sql[0].startsWith(QStringLiteral("SELECT COUNT(GRU_UUID)"))) << manager.Sql[0].toStdString();
    EXPECT_TRUE(manager.Sql[0].contains(QStringLiteral("WHERE GRU_ATIVO = 1 OR GRU_PADRAO = 1")));
    count = 50;
    EXPECT_FALSE(grupo.LookupExceedsLimit());
    LookupLimit = 0; // counts as 4000
    count = 4000;
    EXPECT_FALSE(grupo.LookupExceedsLimit());
    count = 4001;
    EXPECT_TRUE(grupo.LookupExceedsLimit());
    EXPECT_FALSE(F(QStringLiteral("CLI_SITUACAO")).LookupExceedsLimit()); // a list, no query
    EXPECT_EQ(manager.Sql.size(), 4);
}

TEST_F(CaseValuesTest, LookupTextsQuoteTheKey)
{
    Store(QStringLiteral("CLI_GRUPO"), QStringLiteral("G'1"));
    manager.Answer = [](const QString&) { return casetest::Table({"GRU_NOME"}, {{"Varejo"}}); };
    TCaseField& grupo = F(QStringLiteral("CLI_GRUPO"));
    EXPECT_EQ(grupo.LookupViewValue(), QStringLiteral("Varejo"));
    ASSERT_EQ(manager.Sql.size(), 1);
    EXPECT_TRUE(manager.Sql[0].startsWith(QStringLiteral("SELECT GRU_NOME"))) << manager.Sql[0].toStdString();
    EXPECT_TRUE(manager.Sql[0].contains(QStringLiteral("WHERE GRU_UUID = 'G''1'"))) << manager.Sql[0].toStdString();
    EXPECT_FALSE(manager.Sql[0].contains(QStringLiteral("GRU_ATIVO")));

    EXPECT_EQ(c.GetValueDisplay(QStringLiteral("CLI_GRUPO")), QStringLiteral("Varejo"));
    ASSERT_EQ(manager.Sql.size(), 2);
    // The lookup's own filter is kept, whole.
    EXPECT_TRUE(manager.Sql[1].contains(
        QStringLiteral("WHERE (GRU_ATIVO = 1 OR GRU_PADRAO = 1) AND GRU_UUID = 'G''1'")))
        << manager.Sql[1].toStdString();
}

TEST_F(CaseValuesTest, LookupKeepsTheCurrentKeySelectable)
{
    Store(QStringLiteral("CLI_GRUPO"), QStringLiteral("G9"));
    manager.Answer = [&](const QString&) {
        if (manager.Sql.size() == 1) return casetest::Table({"GRU_UUID", "GRU_NOME"}, {{"G1", "Varejo"}});
        return casetest::Table({"GRU_UUID", "GRU_NOME"}, {{"G1", "Varejo"}, {"G9", "Antigo"}});
    };
    TCaseField& grupo = F(QStringLiteral("CLI_GRUPO"));
    grupo.UpdateLookupDataset();
    ASSERT_EQ(manager.Sql.size(), 2);
    EXPECT_TRUE(manager.Sql[0].contains(QStringLiteral("ORDER BY GRU_NOME")));
    EXPECT_TRUE(manager.Sql[1].contains(QStringLiteral("WHERE GRU_ATIVO = 1 OR GRU_PADRAO = 1 OR (GRU_UUID = 'G9')")))
        << manager.Sql[1].toStdString();
    ASSERT_TRUE(grupo.LookupQuery);
    EXPECT_EQ(grupo.LookupQuery->RecordCount(), 2);
    EXPECT_EQ(grupo.LookupSource->DataSet(), grupo.LookupQuery.get());

    manager.Sql.clear();
    grupo.LISTFORCESELECTEDRECORD = false;
    grupo.UpdateLookupDataset();
    EXPECT_EQ(manager.Sql.size(), 1);
}

TEST_F(CaseValuesTest, ListLookupFillsItsMemoryTable)
{
    TCaseField& f = F(QStringLiteral("CLI_SITUACAO"));
    f.LISTITEMS << QStringLiteral("OUTRO");
    f.UpdateLookupMemory();
    f.UpdateLookupMemory();
    ASSERT_TRUE(f.LookupMemory);
    auto& m = *f.LookupMemory;
    ASSERT_EQ(m.RecordCount(), 3);
    QStringList rows;
    for (m.First(); !m.Eof(); m.Next())
        rows << m.FieldByName(QStringLiteral("DAT_KEYFIELD")).AsString() + QLatin1Char('=') +
                    m.FieldByName(QStringLiteral("DAT_VIEWFIELD")).AsString();
    EXPECT_EQ(rows, (QStringList{"A=ATIVO", "B=BLOQUEADO", "OUTRO=OUTRO"}));
    EXPECT_EQ(F(QStringLiteral("CLI_SITUACAO")).GetComboInputListItens().size(), 3);
    EXPECT_TRUE(manager.Sql.isEmpty());
}

TEST_F(CaseValuesTest, ComboWithoutItemsListsEarlierValues)
{
    manager.Answer = [](const QString&) { return casetest::Table({"CLI_NOME"}, {{"Ana"}, {"Bia"}}); };
    F(QStringLiteral("CLI_NOME")).TABLENAME = QStringLiteral("CLIENTE");
    EXPECT_EQ(F(QStringLiteral("CLI_NOME")).GetComboInputListItens(), (QStringList{"Ana", "Bia"}));
    ASSERT_EQ(manager.Sql.size(), 1);
    EXPECT_EQ(manager.Sql[0], QStringLiteral("SELECT DISTINCT CLI_NOME FROM CLIENTE ORDER BY CLI_NOME"));
}

// ---------------------------------------------------------------------------------------------
// Record values

TEST_F(CaseValuesTest, ReadsAndWritesByName)
{
    testsupport::TestDatabase banco = testsupport::TestDatabase::Create(tmp.filePath(QStringLiteral("segredos.fdb")));
    const casetest::SecretsDatabase segredos(banco.Manager.get());
    Store(QStringLiteral("CLI_VALOR"), QVariant());
    EXPECT_EQ(c.GetValueFloat(QStringLiteral("CLI_VALOR")), 0.0);
    EXPECT_EQ(c.GetValueInteger(QStringLiteral("CLI_VALOR")), 0);
    EXPECT_FALSE(c.GetValueDT(QStringLiteral("CLI_DATA")).isValid());
    EXPECT_FALSE(c.GetValueVariant(QStringLiteral("CLI_DATA")).isValid());

    ASSERT_TRUE(data->Edit());
    c.SetValueStr(QStringLiteral("CLI_NOME"), QStringLiteral("ABCDEFGHIJ"));
    c.SetValueFloat(QStringLiteral("CLI_VALOR"), 2.5);
    c.SetValueDT(QStringLiteral("CLI_DATA"), QDateTime(QDate(2026, 3, 1), QTime()));
    EXPECT_EQ(c.GetValueStr(QStringLiteral("CLI_NOME")), QStringLiteral("ABCDE"));
    EXPECT_EQ(c.GetValueFloat(QStringLiteral("CLI_VALOR")), 2.5);
    EXPECT_EQ(c.GetValueDT(QStringLiteral("CLI_DATA")).date(), QDate(2026, 3, 1));
    // An enciphered text longer than its column would never decipher again: refused, not cut.
    EXPECT_EQ(MessageOf<platform::Exception>([&] { c.SetValueStr(QStringLiteral("CLI_PIN"), QStringLiteral("abcdef")); }),
              QStringLiteral("O valor do campo \"PIN\" é longo demais para ser gravado cifrado!"));
    EXPECT_TRUE(W(QStringLiteral("CLI_PIN")).AsString().isEmpty());
    c.SetValueNull(QStringLiteral("CLI_VALOR"));
    EXPECT_TRUE(W(QStringLiteral("CLI_VALOR")).IsNull());
    data->Post();
    EXPECT_EQ(c.GetValueStr(QStringLiteral("CLI_NOME")), QStringLiteral("ABCDE")); // from the read dataset now
}

TEST_F(CaseValuesTest, ReadsAndWritesNameWhatIsMissing)
{
    Store(QStringLiteral("CLI_NOME"), QStringLiteral("Ana"));
    EXPECT_EQ(MessageOf<platform::Exception>([&] { c.GetValueFloat(QStringLiteral("CLI_FALTA")); }),
              QStringLiteral("Não foi possível encontrar o campo CLI_FALTA na tabela em Clientes!"));
    EXPECT_EQ(MessageOf<platform::Exception>([&] { c.SetValueStr(QStringLiteral("NADA"), QStringLiteral("x")); }),
              QStringLiteral("Não foi possível encontrar o campo NADA em Clientes!"));
    EXPECT_EQ(MessageOf<platform::Exception>([&] { c.SetFieldEnabled(QStringLiteral("NADA"), true); }),
              QStringLiteral("Não foi possível encontrar o campo NADA em Clientes!"));
    data->Read.Close();
    EXPECT_TRUE(MessageOf<platform::Exception>([&] { c.GetValueStr(QStringLiteral("CLI_NOME")); })
                    .startsWith(QStringLiteral("O dataset não está ativo em Clientes!\r\n")));
}

TEST_F(CaseValuesTest, DefaultValuesFillOnlyEmptyFields)
{
    QList<int> phases;
    c.OnEvent = [&](TCaseForm&, const QString&, TCaseEventCode code, int phase, TCaseObject*) {
        if (code == TCaseEventCode::cevDefaultValues) phases << phase;
    };
    manager.Answer = [](const QString&) { return casetest::Table({"M"}, {{"41"}}); };
    c.SetDefaultValues(); // nothing is being edited: only the events
    EXPECT_EQ(phases, (QList<int>{0, 1}));
    EXPECT_TRUE(manager.Sql.isEmpty());

    Insert();
    c.SetDefaultValues();
    EXPECT_EQ(W(QStringLiteral("CLI_DATA")).AsDate(), QDate::currentDate());
    const QString key = W(QStringLiteral("CLI_UUID")).AsString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))
                    .match(key)
                    .hasMatch())
        << key.toStdString();
    EXPECT_EQ(W(QStringLiteral("CLI_CODIGO")).AsString(), QStringLiteral("42"));
    ASSERT_EQ(manager.Sql.size(), 1);
    EXPECT_TRUE(manager.Sql[0].contains(QStringLiteral("CLI_CODIGO")));
    EXPECT_TRUE(manager.Sql[0].contains(QStringLiteral("CLIENTE")));
    EXPECT_EQ(phases, (QList<int>{0, 1, 0, 1}));
    data->Cancel();

    Insert();
    W(QStringLiteral("CLI_DATA")).SetAsDate(QDate(2020, 1, 1));
    W(QStringLiteral("CLI_UUID")).SetAsString(QStringLiteral("K1"));
    c.SetDefaultValues();
    EXPECT_EQ(W(QStringLiteral("CLI_DATA")).AsDate(), QDate(2020, 1, 1));
    EXPECT_EQ(W(QStringLiteral("CLI_UUID")).AsString(), QStringLiteral("K1"));
}

TEST_F(CaseValuesTest, ValidationStopsAtTheFirstFailingField)
{
    Insert();
    EXPECT_EQ(MessageOf<platform::Exception>([&] { c.ValidateFields(); }), QStringLiteral("É necessário preencher o campo Nome!"));
    W(QStringLiteral("CLI_NOME")).SetAsString(QStringLiteral("Ana"));
    W(QStringLiteral("CLI_DOC")).SetAsString(QStringLiteral("11222333000180"));
    const QString error = MessageOf<platform::Exception>([&] { c.ValidateFields(); });
    EXPECT_TRUE(error.startsWith(
        QStringLiteral("O CPF/CNPJ preenchido é inválido!\r\nCampo: CPF/CNPJ!\r\nRetorno da validação: ")))
        << error.toStdString();
    W(QStringLiteral("CLI_DOC")).SetAsString(QStringLiteral("11222333000181"));
    EXPECT_TRUE(c.ValidateFields());
    // A hidden field is not required.
    W(QStringLiteral("CLI_NOME")).Clear();
    DisplayModeText = QStringLiteral("{CLIENTE-CLI_NOME}");
    EXPECT_TRUE(c.ValidateFields());
}

TEST_F(CaseValuesTest, EditsAreMeasuredAgainstTheOldValues)
{
    Store(QStringLiteral("CLI_NOME"), QStringLiteral("Ana"));
    ASSERT_TRUE(data->Edit());
    c.CaptureOldValues(false);
    EXPECT_EQ(F(QStringLiteral("CLI_NOME")).OldValue, QStringLiteral("Ana"));
    EXPECT_TRUE(c.CompareValues({"CLI_NOME", "CLI_FALTA", "NADA"}));
    EXPECT_FALSE(c.InputEdited());
    c.SetValueStr(QStringLiteral("CLI_NOME"), QStringLiteral("Bia"));
    c.SetValueStr(QStringLiteral("CLI_UUID"), QStringLiteral("K2"));
    EXPECT_FALSE(c.CompareValues({"CLI_NOME"}));
    EXPECT_TRUE(c.CompareValues({}));
    EXPECT_TRUE(c.InputEdited());
    EXPECT_TRUE(c.InputEdited({"CLI_NOME"}));
    EXPECT_FALSE(c.InputEdited({"CLI_UUID", "NADA"})); // not on the edit screen
    c.CaptureOldValues(true);
    EXPECT_TRUE(F(QStringLiteral("CLI_NOME")).OldValue.isEmpty());
}

TEST_F(CaseValuesTest, RecordTextsForAuditAndClipboard)
{
    Insert();
    W(QStringLiteral("CLI_NOME")).SetAsString(QStringLiteral("Ana"));
    W(QStringLiteral("CLI_CEP")).SetAsString(QStringLiteral("12345678"));
    W(QStringLiteral("CLI_OBS")).SetAsString(QStringLiteral("um\r\ndois"));
    W(QStringLiteral("CLI_VALOR")).SetAsFloat(0);
    W(QStringLiteral("CLI_UUID")).SetAsString(QStringLiteral("K1"));
    EXPECT_EQ(c.GetRecordDetails(), QStringLiteral("\r\nNome = Ana\r\nCEP = 12.345-678\r\nObservações = um#13dois"));

    c.CopyToClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("CLI_NOME=Ana\r\nCLI_CEP=12.345-678\r\nCLI_VALOR=0\r\nCLI_OBS=um#13dois"));
    data->Cancel();
    Insert();
    c.PasteFromClipboard();
    EXPECT_EQ(W(QStringLiteral("CLI_OBS")).AsString(), QStringLiteral("um\r\ndois"));
    EXPECT_EQ(W(QStringLiteral("CLI_CEP")).AsString(), QStringLiteral("12345678"));
    EXPECT_EQ(W(QStringLiteral("CLI_NOME")).AsString(), QStringLiteral("Ana"));

    EXPECT_EQ(c.GetFieldDisplayList({"CLI_NOME", "CLI_ATIVO", "CLI_CEP"}, QStringLiteral(", ")),
              QStringLiteral("Ana, 12.345-678"));
    EXPECT_EQ(c.ReplaceFieldToValue(QStringLiteral("[cli_nome] mora no CEP [CLI_CEP] ([NADA])")),
              QStringLiteral("Ana mora no CEP 12.345-678 ([NADA])"));
    EXPECT_FALSE(c.GroupIsEmpty(QStringLiteral("geral")));
    EXPECT_FALSE(c.GroupIsEmpty(QStringLiteral("Outros"))); // the memo
    EXPECT_TRUE(c.GroupIsEmpty(QStringLiteral("Nenhum")));
    EXPECT_TRUE(c.FieldIsEmpty({"CLI_ATIVO", "CLI_VALOR"}));
    EXPECT_FALSE(c.FieldIsEmpty({"CLI_ATIVO", "CLI_NOME"}));
}

// The record details go to the operation log: an enciphered field shown on the edit screen is left
// out, neither its deciphered value nor its stored form is written there.
TEST_F(CaseValuesTest, RecordDetailsLeaveEncipheredFieldsOut)
{
    TCaseFieldOptions o = F(QStringLiteral("CLI_SENHA")).OPTIONS;
    o.Include(TCaseFieldOption::cfoShowInInput);
    F(QStringLiteral("CLI_SENHA")).SetOptions(o);
    Insert();
    W(QStringLiteral("CLI_NOME")).SetAsString(QStringLiteral("Ana"));
    W(QStringLiteral("CLI_SENHA")).SetText(QStringLiteral("segredo"));
    ASSERT_NE(W(QStringLiteral("CLI_SENHA")).AsString(), QStringLiteral("segredo"));
    EXPECT_EQ(c.GetRecordDetails(), QStringLiteral("\r\nNome = Ana"));
}

TEST_F(CaseValuesTest, ExternalDataCopiesBetweenCases)
{
    TCaseForm other;
    other.DefinitionFile = Fixture(QStringLiteral("valores.xml"));
    other.Start();
    auto object = std::make_unique<casetest::MemDataObject>(std::vector<casetest::Column>{
        {"CLI_NOME", TFieldType::ftString, 20}, {"CLI_VALOR", TFieldType::ftFloat}, {"CLI_CEP", TFieldType::ftString, 8}});
    casetest::MemDataObject* otherData = object.get();
    other.SetDataObject(std::move(object));
    otherData->Open();
    otherData->Read.AppendRecord({QStringLiteral("Bernardo"), 7.5, QStringLiteral("99999999")});

    Insert();
    W(QStringLiteral("CLI_CEP")).SetAsString(QStringLiteral("11111111"));
    c.GetExternalData({"CLI_NOME", "CLI_VALOR", "CLI_CEP"}, {"CLI_NOME", "CLI_VALOR", "CLI_CEP"}, other, true);
    EXPECT_EQ(W(QStringLiteral("CLI_NOME")).AsString(), QStringLiteral("Berna")); // cut to the field size
    EXPECT_EQ(W(QStringLiteral("CLI_VALOR")).AsFloat(), 7.5);
    EXPECT_EQ(W(QStringLiteral("CLI_CEP")).AsString(), QStringLiteral("11111111")); // only empty ones
    EXPECT_TRUE(MessageOf<platform::Exception>([&] { c.GetExternalData({"CLI_NOME"}, {}, other, false); }).startsWith(QStringLiteral("As listas")));

    c.CaptureOldValues(true);
    c.SetExternalData({"CLI_CEP", "CLI_VALOR"}, {"CLI_CEP", "CLI_VALOR"}, other, false);
    EXPECT_EQ(otherData->Read.FieldByName(QStringLiteral("CLI_CEP")).AsString(), QStringLiteral("11111111"));
    EXPECT_EQ(otherData->Read.FieldByName(QStringLiteral("CLI_VALOR")).AsFloat(), 7.5);
}

TEST_F(CaseValuesTest, EditLinesShareTheWidth)
{
    c.RecalcControlPos();
    struct Row {
        const char* field;
        int line;
        bool lineBreak;
    };
    const Row rows[] = {{"CLI_NOME", 1, true},     {"CLI_CEP", 1, false},  {"CLI_ATIVO", 2, true},
                        {"CLI_SITUACAO", 1, true}, {"CLI_VALOR", 1, true}, {"CLI_OBS", 1, true},
                        {"CLI_UUID", 0, false}};
    for (const Row& row : rows) {
        EXPECT_EQ(F(QString::fromLatin1(row.field)).InputLine, row.line) << row.field;
        EXPECT_EQ(F(QString::fromLatin1(row.field)).InputLineBreak, row.lineBreak) << row.field;
    }
    c.SetFieldEnabled(QStringLiteral("CLI_NOME"), false);
    EXPECT_TRUE(F(QStringLiteral("CLI_NOME")).Has(TCaseFieldOption::cfoReadOnly));
    EXPECT_EQ(F(QStringLiteral("CLI_CEP")).InputLine, 0); // placement asked for again
    c.SetFieldEnabled(QStringLiteral("CLI_NOME"), true);
    EXPECT_FALSE(F(QStringLiteral("CLI_NOME")).Has(TCaseFieldOption::cfoReadOnly));
}

TEST_F(CaseValuesTest, HooksOutliveNoField)
{
    TField* column = F(QStringLiteral("CLI_CEP")).GetFieldR();
    Store(QStringLiteral("CLI_CEP"), QStringLiteral("12345678"));
    EXPECT_EQ(column->DisplayText(), QStringLiteral("12.345-678"));
    c.LoadFromFile(Fixture(QStringLiteral("coluna.xml"))); // the fields go, the columns stay
    EXPECT_EQ(column->DisplayText(), QStringLiteral("12345678"));
}

} // namespace
