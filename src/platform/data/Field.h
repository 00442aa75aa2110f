#pragma once
// Fields of a dataset: field definitions (what the storage holds) and field objects (how the
// program reads, writes, validates and shows one column of the current record).
//
// A field holds no value of its own: it reads and writes the dataset's active record. Values are
// kept in one QVariant per column, in the field kind's storage type:
//   text kinds (string, fixed char, wide string, memo...)   QString
//   smallint, integer, word, autoinc                        int
//   largeint                                                qint64
//   float                                                   double
//   currency, BCD, FMT BCD (scale up to 4)                  platform::Currency (FMT BCD above 4: double)
//   boolean                                                 bool
//   date / time / date-time, timestamp                      QDate / QTime / QDateTime
//   blob, graphic, bytes                                    QByteArray
// A null value is an invalid QVariant.
#include "platform/base/Currency.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace platform::data {

class TDataSet;
class TField;

enum class TFieldType {
    ftUnknown,
    ftString,
    ftSmallint,
    ftInteger,
    ftWord,
    ftBoolean,
    ftFloat,
    ftCurrency,
    ftBCD,
    ftDate,
    ftTime,
    ftDateTime,
    ftBytes,
    ftVarBytes,
    ftAutoInc,
    ftBlob,
    ftMemo,
    ftGraphic,
    ftFmtMemo,
    ftFixedChar,
    ftWideString,
    ftLargeint,
    ftTimeStamp,
    ftFMTBcd,
    ftFixedWideChar,
    ftWideMemo,
};

enum class TFieldKind { fkData, fkCalculated, fkLookup, fkInternalCalc };

// The storage class of a field type (see the table above).
enum class TFieldStorage { Null, String, Integer, LargeInt, Float, Currency, Boolean, Date, Time, DateTime, Bytes };
TFieldStorage StorageOf(TFieldType type, int size = 0);
// Text fields of fixed or variable width (string, fixed char, wide string, fixed wide char).
bool IsStringType(TFieldType type);
bool IsMemoType(TFieldType type);
bool IsBlobType(TFieldType type); // blob, graphic, bytes, var bytes
bool IsNumericType(TFieldType type);
// The Pascal name of the type ("ftString"...), for messages and traces.
QString FieldTypeName(TFieldType type);

// One column of the storage. Size: the width of text fields, the scale of BCD fields.
class TFieldDef {
public:
    TFieldDef(const QString& name, TFieldType type, int size = 0, bool required = false);

    QString Name;
    TFieldType DataType = TFieldType::ftUnknown;
    int Size = 0;
    int Precision = 0;
    bool Required = false;
    bool ReadOnly = false;

    // Creates a data field for this definition in the (closed) dataset and returns it.
    TField& CreateField(TDataSet& dataset) const;
};

class TFieldDefs {
public:
    // Adds a definition (the name must be new) and returns it, so that the caller can complete it.
    TFieldDef& Add(const QString& name, TFieldType type, int size = 0, bool required = false);
    int Count() const { return int(FItems.size()); }
    TFieldDef& operator[](int index) { return *FItems.at(std::size_t(index)); }
    const TFieldDef& operator[](int index) const { return *FItems.at(std::size_t(index)); }
    // Case-insensitive; -1 / nullptr when there is none.
    int IndexOf(const QString& name) const;
    TFieldDef* Find(const QString& name) const;
    void Clear() { FItems.clear(); }
    // Assigns a copy of another list.
    void Assign(const TFieldDefs& other);
    // False while the list must still be read from the storage (query datasets read it on open).
    bool Updated = false;

private:
    std::vector<std::unique_ptr<TFieldDef>> FItems;
};

class TField {
public:
    using TFieldNotifyEvent = std::function<void(TField& sender)>;
    using TFieldGetTextEvent = std::function<void(TField& sender, QString& text, bool displayText)>;
    using TFieldSetTextEvent = std::function<void(TField& sender, const QString& text)>;

    TField(TDataSet& dataset, const QString& fieldName, TFieldType type, int size, TFieldKind kind);
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    TDataSet& DataSet() const { return FDataSet; }
    const QString& FieldName() const { return FFieldName; }
    TFieldType DataType() const { return FDataType; }
    TFieldKind FieldKind() const { return FFieldKind; }
    TFieldStorage Storage() const { return FStorage; }
    int Size() const { return FSize; }
    // Position in the dataset's field list.
    int Index() const;
    // 1-based position of the data column in the storage (0 for calculated and lookup fields).
    int FieldNo() const { return FDataIndex + 1; }
    bool Calculated() const { return FFieldKind != TFieldKind::fkData; }
    bool Lookup() const { return FFieldKind == TFieldKind::fkLookup; }

    // Attributes; set them while the dataset is closed or at any time for the display ones.
    bool Required = false;
    bool ReadOnly = false;
    bool Visible = true;
    int Precision = 15;          // float fields: significant digits; BCD fields: total digits (texts use FloatToStr)
    QString DisplayFormat;       // FormatFloat / FormatDateTime pattern for DisplayText
    QString EditFormat;          // numeric pattern for Text while editing (else DisplayFormat)
    bool Currency = false;       // float and BCD fields shown as money when they have no format
    QString DisplayValues;       // boolean fields: "TrueText;FalseText" (default "True;False")
    void SetDisplayLabel(const QString& label) { FDisplayLabel = label; }
    // The display label, or the field name when none was set.
    QString DisplayLabel() const { return FDisplayLabel.isEmpty() ? FFieldName : FDisplayLabel; }
    QString DisplayName() const { return DisplayLabel(); }

    // Lookup fields: KeyFields of this dataset matched against LookupKeyFields of LookupDataSet,
    // showing its LookupResultField (names separated by ";").
    TDataSet* LookupDataSet = nullptr;
    QString KeyFields;
    QString LookupKeyFields;
    QString LookupResultField;

    TFieldNotifyEvent OnChange;    // after a new value was stored
    TFieldNotifyEvent OnValidate;  // before a new value is stored; reading the field gives the new value; raise to refuse
    TFieldGetTextEvent OnGetText;  // replaces DisplayText / Text
    TFieldSetTextEvent OnSetText;  // replaces the assignment of Text

    // Reading (null gives "", 0, false, an invalid date).
    bool IsNull() const;
    QVariant AsVariant() const;   // the stored value, null as an invalid QVariant
    QVariant Value() const { return AsVariant(); }
    QString AsString() const;
    int AsInteger() const;
    qint64 AsLargeInt() const;
    double AsFloat() const;
    platform::Currency AsCurrency() const;
    bool AsBoolean() const;
    QDateTime AsDateTime() const;
    QDate AsDate() const;
    QTime AsTime() const;
    QByteArray AsBytes() const;
    // The text shown (display format) and the text edited (edit format), through OnGetText.
    QString DisplayText() const { return GetText(true); }
    QString Text() const { return GetText(false); }
    // The value before the current edit (the stored record's value; null while inserting).
    QVariant OldValue() const;
    // The value being edited.
    QVariant NewValue() const { return AsVariant(); }

    // Writing: the dataset must be in edit or insert state (calculated fields: while calculating).
    // Each converts to the field's storage type and raises platform::Exception when it cannot.
    void SetAsVariant(const QVariant& value);
    void SetValue(const QVariant& value) { SetAsVariant(value); }
    void SetAsString(const QString& value);
    void SetAsInteger(int value) { SetAsVariant(QVariant(value)); }
    void SetAsLargeInt(qint64 value) { SetAsVariant(QVariant(value)); }
    void SetAsFloat(double value) { SetAsVariant(QVariant(value)); }
    void SetAsCurrency(platform::Currency value) { SetAsVariant(QVariant::fromValue(value)); }
    void SetAsBoolean(bool value) { SetAsVariant(QVariant(value)); }
    void SetAsDateTime(const QDateTime& value) { SetAsVariant(QVariant(value)); }
    void SetAsDate(const QDate& value) { SetAsVariant(QVariant(value)); }
    void SetAsTime(const QTime& value) { SetAsVariant(QVariant(value)); }
    void SetAsBytes(const QByteArray& value) { SetAsVariant(QVariant(value)); }
    // Through OnSetText when assigned, else as SetAsString.
    void SetText(const QString& text);
    void Clear() { SetAsVariant(QVariant()); }

    // Converts a value to this field's storage type (null stays null); raises on a value that
    // does not convert. Text is read with the regional formats.
    QVariant Convert(const QVariant& value) const;
    // The default text of a stored value (no OnGetText).
    QString FormatValue(const QVariant& value, bool displayText) const;

private:
    friend class TDataSet;
    friend class TFields;
    QString GetText(bool displayText) const;
    QVariant ConvertAs(TFieldStorage storage, const QVariant& value) const;
    const QVariant& Data() const;
    [[noreturn]] void ConvertError(const QVariant& value) const;

    TDataSet& FDataSet;
    QString FFieldName;
    QString FDisplayLabel;
    TFieldType FDataType;
    TFieldStorage FStorage;
    int FSize;
    TFieldKind FFieldKind;
    int FDataIndex = -1;   // column in the stored records (data fields, set on open)
    int FCalcIndex = -1;   // slot in the calculated values (calculated and lookup fields)
};

// The dataset's fields, in their order. The dataset owns them.
class TFields {
public:
    explicit TFields(TDataSet& dataset) : FDataSet(dataset) {}
    int Count() const { return int(FItems.size()); }
    TField& operator[](int index) const { return *FItems.at(std::size_t(index)); }
    // Case-insensitive. FieldByName raises "Campo 'X' não encontrado" when there is none.
    TField* FindField(const QString& name) const;
    TField& FieldByName(const QString& name) const;
    int IndexOf(const TField* field) const;
    // Removes every field (the dataset must be closed).
    void Clear();
    // Removes one field (the dataset must be closed).
    void Remove(TField& field);

    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    friend class TDataSet;
    TDataSet& FDataSet;
    std::vector<std::unique_ptr<TField>> FItems;
};

} // namespace platform::data
