#pragma once
// Base of every Pix document: one JSON object (TDODaPIXSchema) or an owned list of such objects
// travelling as a JSON array (TDODaPIXSchemaArray), the shared enumerations with their texts,
// the amount and date-time forms of the Pix interfaces and the exception of the Pix unit.
//
// Member order matters in the written JSON, so documents use nlohmann::ordered_json.
#include "doda/common/DODaException.h"
#include "platform/base/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <limits>
#include <memory>
#include <string>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace doda {

using TDODaJSONObject = nlohmann::ordered_json;

class EDODaPixException : public doda::EDODaException {
public:
    explicit EDODaPixException(const QString& message) : EDODaException(message) {}
};

// ---- shared enumerations (ordinal 0 is "no value", with the empty text) ----
enum class TDODaPIXChargeStatus { csNone, csATIVA, csCONCLUIDA, csREMOVIDA_PELO_USUARIO_RECEBEDOR, csREMOVIDA_PELO_PSP };
enum class TDODaPIXAgentMode { amNone, amAGTEC, amAGTOT, amAGPSS };
enum class TDODaPIXRefundStatus { rsNone, rsEM_PROCESSAMENTO, rsDEVOLVIDO, rsNAO_REALIZADO };
enum class TDODaPIXRefundNature { rnNone, rnORIGINAL, rnRETIRADA };
enum class TDODaPIXChargeKind { ckNone, ckCob, ckCobV, ckCobR };

QString ChargeStatusToText(TDODaPIXChargeStatus value);
TDODaPIXChargeStatus TextToChargeStatus(const QString& text);
QString AgentModeToText(TDODaPIXAgentMode value);
TDODaPIXAgentMode TextToAgentMode(const QString& text);
QString RefundStatusToText(TDODaPIXRefundStatus value);
TDODaPIXRefundStatus TextToRefundStatus(const QString& text);
QString RefundNatureToText(TDODaPIXRefundNature value);
TDODaPIXRefundNature TextToRefundNature(const QString& text);
QString ChargeKindToText(TDODaPIXChargeKind value);
TDODaPIXChargeKind TextToChargeKind(const QString& text);

// ---- value forms of the Pix interfaces ----
// Zone text of a bias (minutes to add to the local clock to get UTC): 0 -> "Z", 180 -> "-03:00",
// -120 -> "+02:00".
QString BiasToTimeZone(int bias);
// "yyyy-MM-ddThh:mm:ss.zzz" followed by the zone of the bias; the clock value is not converted.
QString DateTimeToPixText(const QDateTime& value, int bias);
// Reads the clock value at its fixed positions and the bias from the zone ("Z" -> 0, "+hh:mm" ->
// -(minutes), "-hh:mm" -> +(minutes), no zone -> -1). Unreadable text raises EDODaPixException.
QDateTime PixTextToDateTime(const QString& text, int* bias = nullptr);
// The query-period form: literal "Z", no bias; empty text for an unset value.
QString DateTimeToIso8601(const QDateTime& value);
// An amount given as text with a full stop or comma as decimal separator (the last separator
// is the decimal one, earlier ones are dropped); unreadable text gives 0.
platform::Currency PixTextToAmount(const QString& text);

// ---- JSON member helpers (absent or null members read as empty, 0, false) ----
namespace pixjson {
void AddString(TDODaJSONObject& j, const char* name, const QString& value, bool skipEmpty = false);
void AddInt(TDODaJSONObject& j, const char* name, qint64 value, bool skipZero = false);
void AddBool(TDODaJSONObject& j, const char* name, bool value);
void AddAmount(TDODaJSONObject& j, const char* name, platform::Currency value);
void AddDateTime(TDODaJSONObject& j, const char* name, const QDateTime& value, int bias);
void AddDate(TDODaJSONObject& j, const char* name, const QDate& value);
// A string member as it is; a number or flag as its text; an object or array as empty text.
QString ReadString(const TDODaJSONObject& j, const char* name);
// A whole number (also from a number with decimals, cut, or from numeric text). A value outside
// the 64-bit range raises EDODaPixException.
qint64 ReadInt(const TDODaJSONObject& j, const char* name);
// As ReadInt, for a member held in a narrower integer: a value outside that type's range raises
// EDODaPixException instead of wrapping.
template <class T>
T ReadIntAs(const TDODaJSONObject& j, const char* name);
inline int ReadInt32(const TDODaJSONObject& j, const char* name) { return ReadIntAs<int>(j, name); }
bool ReadBool(const TDODaJSONObject& j, const char* name);
// A JSON number or numeric text (either decimal separator) into four decimals.
platform::Currency ReadAmount(const TDODaJSONObject& j, const char* name);
// Date-time and bias when the member's text is not empty; otherwise an unset value and bias 0.
QDateTime ReadDateTime(const TDODaJSONObject& j, const char* name, int& bias);
QDate ReadDate(const TDODaJSONObject& j, const char* name);
QDateTime ReadIsoDateTime(const TDODaJSONObject& j, const char* name);
// A JSON number in its shortest form (10.5, 100).
void AddNumber(TDODaJSONObject& j, const char* name, double value);
void AddNumber(TDODaJSONObject& j, const char* name, platform::Currency value);
double ReadFloat(const TDODaJSONObject& j, const char* name);
// Parses an object. Text that is not JSON, not an object, or nested deeper than
// ProfundidadeMaxima arrays and objects raises EDODaPixException.
TDODaJSONObject ParseObject(const QString& text);
constexpr int ProfundidadeMaxima = 64;
QString ToJSON(const TDODaJSONObject& j);

// Member documents and lists of a document, handled in the order given (which is the JSON
// member order when writing).
[[noreturn]] void ForaDaFaixa(const char* name, const QString& value);

template <class T>
T ReadIntAs(const TDODaJSONObject& j, const char* name)
{
    const qint64 v = ReadInt(j, name);
    if (v < qint64(std::numeric_limits<T>::min()) || v > qint64(std::numeric_limits<T>::max()))
        ForaDaFaixa(name, QString::number(v));
    return T(v);
}

template <class... Parts>
void ClearAll(Parts&... parts)
{
    (parts.Clear(), ...);
}
template <class... Parts>
bool AllEmpty(const Parts&... parts)
{
    return (parts.IsEmpty() && ...);
}
template <class... Parts>
void WriteAll(TDODaJSONObject& j, const Parts&... parts)
{
    (parts.WriteToJSon(j), ...);
}
template <class... Parts>
void ReadAll(TDODaJSONObject& j, Parts&... parts)
{
    (parts.ReadFromJSon(j), ...);
}
} // namespace pixjson

// ---- documents ----
class TDODaPIXSchema {
public:
    explicit TDODaPIXSchema(const QString& objectName = {})
        : FObjectName(objectName), FObjectNameUtf8(objectName.toStdString()) {}
    TDODaPIXSchema(const TDODaPIXSchema&) = delete;
    // Copying a document copies its content; the target keeps its own name and PadraoBacen.
    TDODaPIXSchema& operator=(const TDODaPIXSchema&) { return *this; }
    virtual ~TDODaPIXSchema() = default;

    virtual QString ClassName() const { return QStringLiteral("TDODaPIXSchema"); }

    QString AsJSON() const { return GetAsJSON(); }
    void SetAsJSON(const QString& text) { DoSetAsJSON(text); }

    // Copies when the source is of this class (or a descendant); the list-item classes override it.
    virtual void AssignSchema(const TDODaPIXSchema& source);
    virtual void Clear();
    virtual bool IsEmpty() const { return false; }

    void WriteToJSon(TDODaJSONObject& j) const;
    void ReadFromJSon(TDODaJSONObject& j);

    const QString& ObjectName() const { return FObjectName; }
    bool PadraoBacen() const { return FPadraoBacen; }
    void SetPadraoBacen(bool value) { FPadraoBacen = value; }

protected:
    virtual QString GetAsJSON() const;
    virtual void DoSetAsJSON(const QString& text);
    virtual void DoWriteToJSon(TDODaJSONObject& j) const;
    virtual void DoReadFromJSon(TDODaJSONObject& j);
    [[noreturn]] void NotImplemented(const char* method) const;

private:
    bool FPadraoBacen = false;
    QString FObjectName;
    std::string FObjectNameUtf8;
};

class TDODaPIXSchemaArray {
public:
    explicit TDODaPIXSchemaArray(const QString& arrayName) : FArrayName(arrayName) {}
    TDODaPIXSchemaArray(const TDODaPIXSchemaArray&) = delete;
    TDODaPIXSchemaArray& operator=(const TDODaPIXSchemaArray& source)
    {
        if (this != &source)
            AssignSchema(source);
        return *this;
    }
    virtual ~TDODaPIXSchemaArray() = default;

    virtual QString ClassName() const { return QStringLiteral("TDODaPIXSchemaArray"); }
    const QString& ArrayName() const { return FArrayName; }

    int Count() const { return int(FItems.size()); }
    virtual void Clear() { FItems.clear(); }
    void Delete(int index) { FItems.erase(FItems.begin() + index); }

    virtual TDODaPIXSchema& NewSchema();
    virtual bool IsEmpty() const { return FItems.empty(); }
    virtual void AssignSchema(const TDODaPIXSchemaArray& source);
    virtual void WriteToJSon(TDODaJSONObject& j) const;
    virtual void ReadFromJSon(TDODaJSONObject& j);
    // Text of an object holding the array under ArrayName.
    void SetAsJSON(const QString& text);

protected:
    TDODaPIXSchema& Append(std::unique_ptr<TDODaPIXSchema> item);
    TDODaPIXSchema& At(int index) const { return *FItems.at(std::size_t(index)); }

private:
    QString FArrayName;
    std::vector<std::unique_ptr<TDODaPIXSchema>> FItems;
};

// Typed list of documents of class T (created with an empty ObjectName).
template <class T>
class TDODaPIXSchemaArrayOf : public TDODaPIXSchemaArray {
public:
    using TDODaPIXSchemaArray::TDODaPIXSchemaArray;
    using TDODaPIXSchemaArray::operator=;
    T& Items(int index) const { return static_cast<T&>(At(index)); }
    T& New() { return static_cast<T&>(NewSchema()); }
    TDODaPIXSchema& NewSchema() override { return Add(std::make_unique<T>(QString())); }

protected:
    virtual T& Add(std::unique_ptr<T> item) { return static_cast<T&>(Append(std::move(item))); }
};

} // namespace doda

// Declares the class name and the typed copy of a document class.
#define DODA_PIX_SCHEMA(Class)                                                 \
public:                                                                        \
    QString ClassName() const override { return QStringLiteral(#Class); }      \
    void Assign(const Class& source) { *this = source; }

// List items also copy through AssignSchema from a source of their own class.
#define DODA_PIX_SCHEMA_ITEM(Class)                                            \
    DODA_PIX_SCHEMA(Class)                                                     \
    void AssignSchema(const TDODaPIXSchema& source) override                   \
    {                                                                          \
        if (auto* typed = dynamic_cast<const Class*>(&source))                 \
            Assign(*typed);                                                    \
    }

// Declares a document's own JSON form: DoWriteToJSon and DoReadFromJSon (protected; what
// follows the macro stays protected).
#define DODA_PIX_SCHEMA_IO                                                     \
protected:                                                                     \
    void DoWriteToJSon(TDODaJSONObject& j) const override;                     \
    void DoReadFromJSon(TDODaJSONObject& j) override;

// Declares Clear and IsEmpty (public) and the JSON form (protected; what follows the macro
// stays protected) of a document with members of its own.
#define DODA_PIX_SCHEMA_OVERRIDES                                              \
public:                                                                        \
    void Clear() override;                                                     \
    bool IsEmpty() const override;                                             \
    DODA_PIX_SCHEMA_IO
