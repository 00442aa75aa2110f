#include "doda/banking/pix/DODaShipaySchemas.h"

#include "doda/banking/pix/DODaPIXCampos.h"
#include "doda/banking/pix/PixText.h"

#include <QLocale>
#include <nlohmann/json.hpp>

namespace doda {

using namespace pixjson;

namespace {

const char* const ShipayStatusTexts[] = {"",         "pending",  "pendingv",       "approved",        "cancelled",
                                         "expired",  "refunded", "refund_pending", "partial_refunded"};

void CheckOrRaise(const QString& message)
{
    if (!message.isEmpty())
        throw EDODaPixException(message);
}

QDateTime ReadShipayDateTime(const TDODaJSONObject& j, const char* name)
{
    const QString text = ReadString(j, name).trimmed();
    return text.isEmpty() ? QDateTime() : ShipayTextToDateTime(text);
}


// Written in the query-period form, read in any of the forms the answers use.
struct FShipayDataHora {
    static bool Vazio(const QDateTime& v) { return !v.isValid(); }
    static void Escrever(TDODaJSONObject& j, const char* n, const QDateTime& v) { AddString(j, n, DateTimeToIso8601(v)); }
    static void Ler(const TDODaJSONObject& j, const char* n, QDateTime& v) { v = ReadShipayDateTime(j, n); }
};

struct FShipayExpiracao : FShipayDataHora {
    static void Ler(const TDODaJSONObject& j, const char* n, QDateTime& v)
    {
        const QString expiration = ReadString(j, n).replace(u'T', u' ').trimmed();
        v = expiration.isEmpty() ? QDateTime() : ShipayTextToDateTime(expiration);
    }
};

// An amount travelling in cents.
struct FCentavos {
    static bool Vazio(platform::Currency v) { return v == platform::Currency(); }
    static void Escrever(TDODaJSONObject& j, const char* n, platform::Currency v)
    {
        AddNumber(j, n, v * platform::Currency(100));
    }
    static void Ler(const TDODaJSONObject& j, const char* n, platform::Currency& v)
    {
        v = ReadAmount(j, n) / platform::Currency(100);
    }
};

} // namespace

QString ShipayStatusToText(TShipayOrderStatus value)
{
    const auto i = std::size_t(value);
    return i < std::size(ShipayStatusTexts) ? QString::fromLatin1(ShipayStatusTexts[i]) : QString();
}

TShipayOrderStatus TextToShipayStatus(const QString& text)
{
    const QString t = text.trimmed().toLower();
    if (t.isEmpty())
        return TShipayOrderStatus::spsNone;
    for (std::size_t i = 1; i < std::size(ShipayStatusTexts); ++i)
        if (t == QLatin1String(ShipayStatusTexts[i]))
            return TShipayOrderStatus(i);
    return TShipayOrderStatus::spsNone;
}

QDateTime ShipayTextToDateTime(const QString& text)
{
    const QString t = text.trimmed();
    if (t.size() >= 4 && t.at(0).isDigit() && t.at(1).isDigit() && t.at(2).isDigit() && t.at(3).isDigit())
        return PixTextToDateTime(t);
    QDateTime value = QDateTime::fromString(t, Qt::RFC2822Date);
    if (!value.isValid()) {
        const QLocale c = QLocale::c();
        for (const char* format : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy", "ddd, dd MMM yyyy HH:mm:ss", "ddd, dd MMM yyyy HH:mm:ss 'GMT'",
                                   "ddd MMM d HH:mm:ss yyyy", "dd MMM yyyy HH:mm:ss", "MMM d, yyyy HH:mm:ss"}) {
            value = c.toDateTime(t, QString::fromLatin1(format));
            if (value.isValid())
                break;
        }
    }
    if (!value.isValid())
        throw EDODaPixException(QStringLiteral("\"%1\" não é uma data/hora válida").arg(text));
    return QDateTime(value.date(), value.time(), Qt::UTC);
}

// ---- TShipayWallet ----

void TShipayWallet::Clear() { *this = TShipayWallet(); }

bool TShipayWallet::IsEmpty() const
{
    return friendly_name.isEmpty() && logo.isEmpty() && minimum_payment == platform::Currency() && pix_dict_key.isEmpty()
           && pix_psp.isEmpty() && wallet.isEmpty() && wallet_setting_id.isEmpty() && wallet_setting_name.isEmpty();
}

template <class V>
void TShipayWallet::Campos(V& v)
{
    v.Campo("Active", Active, FLogico{});
    v.Campo("friendly_name", friendly_name, FTexto{});
    v.Campo("logo", logo, FTexto{});
    v.Campo("minimum_payment", minimum_payment, FNumero{});
    v.Campo("pix_dict_key", pix_dict_key, FTexto{});
    v.Campo("pix_psp", pix_psp, FTexto{});
    v.Campo("wallet", wallet, FTexto{});
    v.Campo("wallet_setting_id", wallet_setting_id, FTexto{});
    v.Campo("wallet_setting_name", wallet_setting_name, FTexto{});
}
DODA_PIX_CAMPOS_JSON(TShipayWallet)

// ---- TShipayItem ----

void TShipayItem::Clear() { *this = TShipayItem(); }

bool TShipayItem::IsEmpty() const
{
    return ean.isEmpty() && item_title.isEmpty() && name.isEmpty() && quantity == 0 && sku.isEmpty()
           && unit_price == platform::Currency();
}

template <class V>
void TShipayItem::Campos(V& v)
{
    v.Campo("ean", ean, FTexto{});
    v.Campo("item_title", item_title, FTexto{});
    v.Campo("quantity", quantity, FNumero{});
    v.Campo("sku", sku, FTexto{});
    v.Campo("unit_price", unit_price, FNumero{});
    v.Campo("name", name, FTexto{}, NaoVazio);
}
DODA_PIX_CAMPOS_JSON(TShipayItem)

// ---- TShipayBuyer ----

void TShipayBuyer::Setcpf_cnpj(const QString& value)
{
    const QString v = doda::OnlyAlphaNum(value).toUpper();
    if (!v.isEmpty())
        CheckOrRaise(v.size() == 11 ? doda::ValidarCPF(v) : doda::ValidarCNPJ(v));
    Fcpf_cnpj = v;
}

void TShipayBuyer::Clear()
{
    Fcpf_cnpj.clear();
    email.clear();
    name.clear();
    phone.clear();
}

bool TShipayBuyer::IsEmpty() const { return Fcpf_cnpj.isEmpty() && email.isEmpty() && name.isEmpty() && phone.isEmpty(); }

template <class V>
void TShipayBuyer::Campos(V& v)
{
    v.Campo("cpf_cnpj", Fcpf_cnpj, FTexto{}, NaoVazio);
    v.Campo("email", email, FTexto{}, NaoVazio);
    v.Campo("name", name, FTexto{});
    v.Campo("phone", phone, FTexto{}, NaoVazio);
}
DODA_PIX_CAMPOS_JSON(TShipayBuyer)

// ---- TShipayOrderError ----

void TShipayOrderError::Clear()
{
    code = 0;
    message.clear();
}

template <class V>
void TShipayOrderError::Campos(V& v)
{
    v.Campo("code", code, FInteiro{});
    v.Campo("message", message, FTexto{});
}
DODA_PIX_CAMPOS_JSON(TShipayOrderError)

// ---- TShipayOrder ----

void TShipayOrder::Clear()
{
    buyer.Clear();
    callback_url.clear();
    expiration = 0;
    items.Clear();
    order_ref.clear();
    pix_dict_key.clear();
    total = {};
    Fwallet.clear();
}

bool TShipayOrder::IsEmpty() const
{
    return buyer.IsEmpty() && callback_url.isEmpty() && expiration == 0 && items.IsEmpty() && order_ref.isEmpty()
           && pix_dict_key.isEmpty() && total == platform::Currency() && Fwallet.isEmpty();
}

template <class V>
void TShipayOrder::Campos(V& v)
{
    v.Documento(buyer);
    v.Documento(items);
    v.Campo("callback_url", callback_url, FTexto{}, NaoVazio);
    v.Campo("expiration", expiration, FInteiro{}, NaoVazio);
    v.Campo("order_ref", order_ref, FTexto{});
    v.Campo("pix_dict_key", pix_dict_key, FTexto{}, NaoVazio);
    v.Campo("total", total, FNumero{});
    v.Campo("wallet", Fwallet, FTexto{});
}
DODA_PIX_CAMPOS_JSON(TShipayOrder)

// ---- due-date parts ----

// The due date always ("1899-12-30" when unset); read in any of the answers' forms.
struct FShipayVencimento {
    static bool Vazio(const QDate& v) { return !v.isValid(); }
    static void Escrever(TDODaJSONObject& j, const char* n, const QDate& v)
    {
        AddDate(j, n, v.isValid() ? v : QDate(1899, 12, 30));
    }
    static void Ler(const TDODaJSONObject& j, const char* n, QDate& v)
    {
        const QString due = ReadString(j, n).trimmed();
        v = due.isEmpty() ? QDate() : ShipayTextToDateTime(due).date();
    }
};

template <class V>
void TShipayCalendar::Campos(V& v)
{
    v.Campo("due_date", FdataDeVencimento, FShipayVencimento{});
    v.Campo("days_valid_after_due", validadeAposVencimento, FInteiro{});
}
DODA_PIX_CAMPOS_JSON(TShipayCalendar)

void TShipayAmountDetailsDiscount::DoWriteToJSon(TDODaJSONObject& j) const
{
    WriteDesconto(j, "modality", "value", true);
}

void TShipayAmountDetailsDiscount::DoReadFromJSon(TDODaJSONObject& j)
{
    ReadDesconto(j, "modality", "value");
}

void TShipayAmountDetails::Clear()
{
    ClearAll(discount, fine, interest, rebate);
}

bool TShipayAmountDetails::IsEmpty() const
{
    return AllEmpty(discount, fine, interest, rebate);
}

template <class V>
void TShipayAmountDetails::Campos(V& v)
{
    v.Documento(discount);
    v.Documento(fine);
    v.Documento(interest);
    v.Documento(rebate);
}
DODA_PIX_CAMPOS_JSON(TShipayAmountDetails)

void TShipayOrderDueDate::Clear()
{
    TShipayOrder::Clear();
    ClearAll(amount_details, calendar);
}

bool TShipayOrderDueDate::IsEmpty() const
{
    return TShipayOrder::IsEmpty() && AllEmpty(amount_details, calendar);
}

template <class V>
void TShipayOrderDueDate::Campos(V& v)
{
    TShipayOrder::Campos(v);
    v.Documento(amount_details);
    v.Documento(calendar);
}
DODA_PIX_CAMPOS_JSON(TShipayOrderDueDate)

// ---- answers ----

void TShipayOrderBase::Clear()
{
    order_id.clear();
    status = TShipayOrderStatus::spsNone;
}

template <class V>
void TShipayOrderBase::Campos(V& v)
{
    v.Campo("order_id", order_id, FTexto{});
    v.Campo("status", status, FEnum<TShipayOrderStatus>{ShipayStatusToText, TextToShipayStatus});
}
DODA_PIX_CAMPOS_JSON(TShipayOrderBase)

void TShipayOrderCreated::Clear()
{
    TShipayOrderBase::Clear();
    deep_link.clear();
    expiration_date = {};
    pix_dict_key.clear();
    pix_psp.clear();
    qr_code.clear();
    qr_code_text.clear();
    wallet.clear();
}

bool TShipayOrderCreated::IsEmpty() const
{
    return TShipayOrderBase::IsEmpty() && deep_link.isEmpty() && !expiration_date.isValid() && pix_dict_key.isEmpty()
           && pix_psp.isEmpty() && qr_code.isEmpty() && qr_code_text.isEmpty() && wallet.isEmpty();
}

template <class V>
void TShipayOrderCreated::Campos(V& v)
{
    TShipayOrderBase::Campos(v);
    v.Campo("deep_link", deep_link, FTexto{}, NaoVazio);
    v.Campo("expiration_date", expiration_date, FShipayExpiracao{});
    v.Campo("pix_dict_key", pix_dict_key, FTexto{}, NaoVazio);
    v.Campo("pix_psp", pix_psp, FTexto{}, NaoVazio);
    v.Campo("qr_code", qr_code, FTexto{});
    v.Campo("qr_code_text", qr_code_text, FTexto{});
    v.Campo("wallet", wallet, FTexto{});
}
DODA_PIX_CAMPOS_JSON(TShipayOrderCreated)

void TShipayOrderInfo::Clear()
{
    TShipayOrderBase::Clear();
    balance = {};
    created_at = expiration_date = payment_date = updated_at = {};
    external_id.clear();
    items.Clear();
    message.clear();
    paid_amount = {};
    pix_psp.clear();
    total_order = {};
    wallet.clear();
    wallet_payment_id.clear();
}

bool TShipayOrderInfo::IsEmpty() const
{
    const platform::Currency zero;
    return TShipayOrderBase::IsEmpty() && balance == zero && !created_at.isValid() && !expiration_date.isValid()
           && external_id.isEmpty() && items.IsEmpty() && message.isEmpty() && paid_amount == zero
           && !payment_date.isValid() && pix_psp.isEmpty() && total_order == zero && !updated_at.isValid()
           && wallet.isEmpty() && wallet_payment_id.isEmpty();
}

template <class V>
void TShipayOrderInfo::Campos(V& v)
{
    TShipayOrderBase::Campos(v);
    v.Documento(items);
    v.Campo("balance", balance, FCentavos{}, NaoVazio);
    v.Campo("external_id", external_id, FTexto{}, NaoVazio);
    v.Campo("paid_amount", paid_amount, FNumero{}, NaoVazio);
    v.Campo("pix_psp", pix_psp, FTexto{}, NaoVazio);
    v.Campo("total_order", total_order, FNumero{}, NaoVazio);
    v.Campo("wallet", wallet, FTexto{});
    v.Campo("wallet_payment_id", wallet_payment_id, FTexto{}, NaoVazio);
    v.Campo("message", message, FTexto{}, NaoVazio);
    v.Campo("created_at", created_at, FShipayDataHora{}, NaoVazio);
    v.Campo("expiration_date", expiration_date, FShipayDataHora{}, NaoVazio);
    v.Campo("payment_date", payment_date, FShipayDataHora{}, NaoVazio);
    v.Campo("updated_at", updated_at, FShipayDataHora{}, NaoVazio);
}
DODA_PIX_CAMPOS_JSON(TShipayOrderInfo)

void TShipayOrderData::Clear()
{
    TShipayOrderBase::Clear();
    customer_id.clear();
    customer_name.clear();
    order_created_at = order_expiration_date = order_payment_date = order_updated_at = {};
    store_id.clear();
    store_name.clear();
    store_pos_id.clear();
    store_pos_name.clear();
    total_order = {};
    wallet_payment_id.clear();
}

bool TShipayOrderData::IsEmpty() const
{
    return TShipayOrderBase::IsEmpty() && customer_id.isEmpty() && customer_name.isEmpty() && !order_created_at.isValid()
           && !order_expiration_date.isValid() && !order_payment_date.isValid() && !order_updated_at.isValid()
           && store_id.isEmpty() && store_name.isEmpty() && store_pos_id.isEmpty() && store_pos_name.isEmpty()
           && total_order == platform::Currency() && wallet_payment_id.isEmpty();
}

template <class V>
void TShipayOrderData::Campos(V& v)
{
    TShipayOrderBase::Campos(v);
    v.Campo("customer_id", customer_id, FTexto{});
    v.Campo("customer_name", customer_name, FTexto{});
    v.Campo("order_created_at", order_created_at, FIso8601{}, NaoVazio);
    v.Campo("order_expiration_date", order_expiration_date, FIso8601{}, NaoVazio);
    v.Campo("order_payment_date", order_payment_date, FIso8601{}, NaoVazio);
    v.Campo("order_updated_at", order_updated_at, FIso8601{}, NaoVazio);
    v.Campo("store_id", store_id, FTexto{});
    v.Campo("store_name", store_name, FTexto{});
    v.Campo("store_pos_id", store_pos_id, FTexto{});
    v.Campo("store_pos_name", store_pos_name, FTexto{});
    v.Campo("total_order", total_order, FNumero{});
    v.Campo("wallet_payment_id", wallet_payment_id, FTexto{});
}
DODA_PIX_CAMPOS_JSON(TShipayOrderData)

void TShipayOrdersList::Clear()
{
    count = offset = total = 0;
    data.Clear();
}

template <class V>
void TShipayOrdersList::Campos(V& v)
{
    v.Campo("count", count, FInteiro{});
    v.Campo("offset", offset, FInteiro{});
    v.Campo("total", total, FInteiro{});
    v.Documento(data);
}
DODA_PIX_CAMPOS_JSON(TShipayOrdersList)

} // namespace doda
