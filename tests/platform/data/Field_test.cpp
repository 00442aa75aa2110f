#include "platform/base/Exceptions.h"
#include "platform/data/MemDataset.h"

#include <gtest/gtest.h>

using namespace platform::data;
using platform::Currency;

namespace {

// One field of each kind, in insert state.
class FieldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        using enum TFieldType;
        const struct {
            const char* name;
            TFieldType type;
            int size;
        } defs[] = {{"I", ftInteger, 0},   {"L", ftLargeint, 0}, {"F", ftFloat, 0},    {"C", ftCurrency, 0},
                    {"B", ftBCD, 2},       {"N", ftFMTBcd, 6},   {"O", ftBoolean, 0},  {"D", ftDate, 0},
                    {"T", ftTime, 0},      {"DT", ftDateTime, 0}, {"S", ftString, 10}, {"M", ftMemo, 0},
                    {"BL", ftBlob, 0}};
        for (const auto& d : defs) ds.FieldDefs().Add(QString::fromLatin1(d.name), d.type, d.size);
        ds.Open();
        ds.Append();
    }
    TField& F(const char* name) { return ds.FieldByName(QString::fromLatin1(name)); }
    TMemDataset ds;
};

} // namespace

TEST_F(FieldTest, TextIsReadAndShownWithTheRegionalFormats)
{
    const struct {
        const char* field;
        QString input;        // assigned with SetAsString
        QString displayFormat;
        QString asString;
        QString displayText;
        QString text;
    } cases[] = {
        {"I", u"42"_qs, {}, u"42"_qs, u"42"_qs, u"42"_qs},
        {"I", u" -7 "_qs, {}, u"-7"_qs, u"-7"_qs, u"-7"_qs},
        {"I", u"1234567"_qs, u",0"_qs, u"1234567"_qs, u"1.234.567"_qs, u"1.234.567"_qs},
        {"L", u"9000000000"_qs, {}, u"9000000000"_qs, u"9000000000"_qs, u"9000000000"_qs},
        {"F", u"1.234,5"_qs, {}, u"1234,5"_qs, u"1234,5"_qs, u"1234,5"_qs},
        {"F", u"1234,5"_qs, u",0.00"_qs, u"1234,5"_qs, u"1.234,50"_qs, u"1.234,50"_qs},
        {"F", u"12,5"_qs, u",0.##%"_qs, u"12,5"_qs, u"12,5%"_qs, u"12,5%"_qs},
        {"C", u"1.234,5"_qs, {}, u"1234,5"_qs, u"R$ 1.234,50"_qs, u"1234,50"_qs},
        {"C", u"-5"_qs, {}, u"-5"_qs, u"(R$ 5,00)"_qs, u"-5,00"_qs},
        {"B", u"10,125"_qs, {}, u"10,125"_qs, u"10,125"_qs, u"10,125"_qs},
        {"N", u"0,123456"_qs, {}, u"0,123456"_qs, u"0,123456"_qs, u"0,123456"_qs},
        {"O", u"true"_qs, {}, u"True"_qs, u"True"_qs, u"True"_qs},
        {"D", u"01/03/2024"_qs, {}, u"01/03/2024"_qs, u"01/03/2024"_qs, u"01/03/2024"_qs},
        {"D", u"01/03/2024"_qs, u"dd/mmm/yy"_qs, u"01/03/2024"_qs, u"01/mar/24"_qs, u"01/03/2024"_qs},
        {"T", u"13:45"_qs, {}, u"13:45:00"_qs, u"13:45:00"_qs, u"13:45:00"_qs},
        {"T", u"13:45:10"_qs, u"hh:nn"_qs, u"13:45:10"_qs, u"13:45"_qs, u"13:45:10"_qs},
        {"DT", u"01/03/2024 10:20:30"_qs, {}, u"01/03/2024 10:20:30"_qs, u"01/03/2024 10:20:30"_qs, u"01/03/2024 10:20:30"_qs},
        {"S", u"abc"_qs, {}, u"abc"_qs, u"abc"_qs, u"abc"_qs},
        {"M", QString(300, u'm'), {}, QString(300, u'm'), QString(300, u'm'), QString(300, u'm')},
        {"BL", u"dados"_qs, {}, u"dados"_qs, u"(BLOB)"_qs, u"(BLOB)"_qs},
    };
    for (const auto& c : cases) {
        TField& f = F(c.field);
        f.DisplayFormat = c.displayFormat;
        f.SetAsString(c.input);
        EXPECT_EQ(f.AsString(), c.asString) << c.field << " " << c.input.toStdString();
        EXPECT_EQ(f.DisplayText(), c.displayText) << c.field << " " << c.input.toStdString();
        EXPECT_EQ(f.Text(), c.text) << c.field << " " << c.input.toStdString();
        f.DisplayFormat.clear();
    }
}

TEST_F(FieldTest, TypedAccessConvertsBetweenKinds)
{
    F("I").SetAsFloat(2.5); // rounds to even, as the run time's Round
    EXPECT_EQ(F("I").AsInteger(), 2);
    F("I").SetAsVariant(QVariant::fromValue(Currency::FromRaw(35000)));
    EXPECT_EQ(F("I").AsInteger(), 4);
    EXPECT_DOUBLE_EQ(F("I").AsFloat(), 4.0);
    EXPECT_EQ(F("I").AsCurrency(), Currency(4));

    F("C").SetAsFloat(0.1 + 0.2);
    EXPECT_EQ(F("C").AsCurrency(), Currency::FromRaw(3000));
    EXPECT_EQ(F("C").AsVariant().value<Currency>(), Currency::FromRaw(3000)); // stored exact
    F("C").SetAsInteger(3);
    EXPECT_DOUBLE_EQ(F("C").AsFloat(), 3.0);

    F("N").SetAsFloat(1.123456);
    EXPECT_EQ(F("N").AsVariant().typeId(), QMetaType::Double); // scale 6: float storage
    F("B").SetAsString(u"1,23456"_qs);
    EXPECT_EQ(F("B").AsCurrency(), Currency::FromRaw(12346)); // 4 decimals kept

    F("L").SetAsLargeInt(9000000000);
    EXPECT_EQ(F("L").AsLargeInt(), 9000000000);
    EXPECT_THROW(F("L").AsInteger(), platform::Exception);

    F("D").SetAsDateTime(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
    EXPECT_EQ(F("D").AsVariant(), QVariant(QDate(2024, 3, 1))); // the time is dropped
    EXPECT_EQ(F("D").AsDateTime(), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    F("DT").SetAsDate(QDate(2024, 3, 1));
    EXPECT_EQ(F("DT").AsTime(), QTime(0, 0));
    F("T").SetAsTime(QTime(6, 0));
    EXPECT_DOUBLE_EQ(F("T").AsFloat(), 0.25); // day fraction

    F("O").DisplayValues = u"Sim;Não"_qs;
    F("O").SetAsString(u"não"_qs);
    EXPECT_FALSE(F("O").AsBoolean());
    EXPECT_EQ(F("O").DisplayText(), u"Não"_qs);
    F("O").SetAsInteger(1);
    EXPECT_EQ(F("O").AsString(), u"Sim"_qs);

    F("S").SetAsFloat(1.5);
    EXPECT_EQ(F("S").AsString(), u"1,5"_qs);
    F("S").SetAsString(u" 12 "_qs);
    EXPECT_EQ(F("S").AsInteger(), 12);
    F("S").SetAsString(u"talvez"_qs);
    EXPECT_THROW(F("S").AsBoolean(), platform::Exception);

    const QByteArray bytes("\x00\x01\xff", 3);
    F("BL").SetAsBytes(bytes);
    EXPECT_EQ(F("BL").AsBytes(), bytes);
}

TEST_F(FieldTest, NullValuesAndEmptyText)
{
    for (const char* name : {"I", "F", "C", "O", "D", "DT", "S", "BL"}) {
        TField& f = F(name);
        EXPECT_TRUE(f.IsNull()) << name;
        EXPECT_EQ(f.AsString(), QString()) << name;
        EXPECT_EQ(f.DisplayText(), QString()) << name;
        EXPECT_EQ(f.AsInteger(), 0) << name;
        EXPECT_EQ(f.AsFloat(), 0.0) << name;
        EXPECT_FALSE(f.AsBoolean()) << name;
        EXPECT_FALSE(f.AsDateTime().isValid()) << name;
    }
    // Empty text clears the non-text kinds; a text field keeps an empty (non-null) text.
    for (const char* name : {"I", "F", "C", "O", "D", "T", "DT"}) {
        F(name).SetAsInteger(1);
        F(name).SetAsString(u"  "_qs);
        EXPECT_TRUE(F(name).IsNull()) << name;
    }
    F("S").SetAsString(u""_qs);
    EXPECT_FALSE(F("S").IsNull());
    F("I").SetAsInteger(5);
    F("I").Clear();
    EXPECT_TRUE(F("I").IsNull());
}

TEST_F(FieldTest, ValuesThatDoNotFitAreRefused)
{
    const struct {
        const char* field;
        QVariant value;
    } cases[] = {
        {"I", u"abc"_qs},     {"I", u"3000000000"_qs}, {"I", u"1,5"_qs},       {"I", 3000000000.0},
        {"F", u"1,2,3"_qs},   {"C", u"R$ 5"_qs},       {"C", 1e30},            {"O", u"talvez"_qs},
        {"D", u"31/02/2024"_qs}, {"T", u"25:00"_qs},   {"DT", u"ontem"_qs},    {"BL", 5},
    };
    for (const auto& c : cases) {
        TField& f = F(c.field);
        f.SetAsVariant(QVariant());
        EXPECT_THROW(f.SetAsVariant(c.value), platform::Exception) << c.field << " " << c.value.toString().toStdString();
        EXPECT_TRUE(f.IsNull()) << c.field;
    }
    try {
        F("I").SetAsString(u"abc"_qs);
        FAIL();
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.message(), u"'abc' não é um valor válido para o campo 'I'"_qs);
    }
}

TEST_F(FieldTest, OldAndNewValues)
{
    F("S").SetAsString(u"um"_qs);
    EXPECT_TRUE(F("S").OldValue().isNull()); // inserting
    EXPECT_EQ(F("S").NewValue().toString(), u"um"_qs);
    ds.Post();
    EXPECT_EQ(F("S").OldValue().toString(), u"um"_qs);
    ds.Edit();
    F("S").SetAsString(u"dois"_qs);
    EXPECT_EQ(F("S").OldValue().toString(), u"um"_qs);
    EXPECT_EQ(F("S").NewValue().toString(), u"dois"_qs);
    ds.Post();
    EXPECT_EQ(F("S").OldValue().toString(), u"dois"_qs);
}

TEST(FieldDefs, DefinitionsAndFieldAttributes)
{
    TFieldDefs defs;
    TFieldDef& d = defs.Add(u"NOME"_qs, TFieldType::ftString, 60, true);
    EXPECT_EQ(defs.Find(u"nome"_qs), &d);
    EXPECT_EQ(defs.IndexOf(u"OUTRO"_qs), -1);
    EXPECT_THROW(defs.Add(u"Nome"_qs, TFieldType::ftInteger), platform::Exception);
    TFieldDefs copy;
    copy.Assign(defs);
    EXPECT_EQ(copy[0].Size, 60);
    EXPECT_TRUE(copy[0].Required);

    TMemDataset ds;
    ds.FieldDefs().Assign(defs);
    ds.Open();
    TField& f = ds.FieldByName(u"NOME"_qs);
    EXPECT_TRUE(f.Required);
    EXPECT_EQ(f.Size(), 60);
    EXPECT_EQ(f.DisplayLabel(), u"NOME"_qs);
    f.SetDisplayLabel(u"Nome completo"_qs);
    EXPECT_EQ(f.DisplayName(), u"Nome completo"_qs);
    EXPECT_EQ(f.Index(), 0);
    EXPECT_TRUE(f.Visible);
    EXPECT_EQ(StorageOf(TFieldType::ftFMTBcd, 4), TFieldStorage::Currency);
    EXPECT_EQ(StorageOf(TFieldType::ftFMTBcd, 8), TFieldStorage::Float);
    EXPECT_TRUE(IsStringType(TFieldType::ftFixedWideChar));
    EXPECT_FALSE(IsStringType(TFieldType::ftMemo));
    EXPECT_EQ(FieldTypeName(TFieldType::ftWideMemo), u"ftWideMemo"_qs);
}
