#include "doda/banking/pix/DODaShipaySchemas.h"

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

void AddIsoIfSet(TDODaJSONObject& j, const char* name, const QDateTime& value)
{
    if (value.isValid())
        AddString(j, name, DateTimeToIso8601(value));
}

QDateTime ReadShipayDateTime(const TDODaJSONObject& j, const char* name)
{
    const QString text = ReadString(j, name).trimmed();
    return text.isEmpty() ? QDateTime() : ShipayTextToDateTime(text);
}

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

void TShipayWallet::DoWriteToJSon(TDODaJSONObject& j) const
{
    AddBool(j, "Active", Active);
    AddString(j, "friendly_name", friendly_name);
    AddString(j, "logo", logo);
    AddNumber(j, "minimum_payment", minimum_payment);
    AddString(j, "pix_dict_key", pix_dict_key);
    AddString(j, "pix_psp", pix_psp);
    AddString(j, "wallet", wallet);
    AddString(j, "wallet_setting_id", wallet_setting_id);
    AddString(j, "wallet_setting_name", wallet_setting_name);
}

void TShipayWallet::DoReadFromJSon(TDODaJSONObject& j)
{
    Active = ReadBool(j, "Active");
    friendly_name = ReadString(j, "friendly_name");
    logo = ReadString(j, "logo");
    minimum_payment = ReadAmount(j, "minimum_payment");
    pix_dict_key = ReadString(j, "pix_dict_key");
    pix_psp = ReadString(j, "pix_psp");
    wallet = ReadString(j, "wallet");
    wallet_setting_id = ReadString(j, "wallet_setting_id");
    wallet_setting_name = ReadString(j, "wallet_setting_name");
}

// ---- TShipayItem ----

void TShipayItem::Clear() { *this = TShipayItem(); }

bool TShipayItem::IsEmpty() const
{
    return ean.isEmpty() && item_title.isEmpty() && name.isEmpty() && quantity == 0 && sku.isEmpty()
           && unit_price == platform::Currency();
}

void TShipayItem::DoWriteToJSon(TDODaJSONObject& j) const
{
    AddString(j, "ean", ean);
    AddString(j, "item_title", item_title);
    AddNumber(j, "quantity", quantity);
    AddString(j, "sku", sku);
    AddNumber(j, "unit_price", unit_price);
    AddString(j, "name", name, true);
}

void TShipayItem::DoReadFromJSon(TDODaJSONObject& j)
{
    ean = ReadString(j, "ean");
    item_title = ReadString(j, "item_title");
    quantity = ReadFloat(j, "quantity");
    sku = ReadString(j, "sku");
    unit_price = ReadAmount(j, "unit_price");
    name = ReadString(j, "name");
}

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

void TShipayBuyer::DoWriteToJSon(TDODaJSONObject& j) const
{
    AddString(j, "cpf_cnpj", Fcpf_cnpj, true);
    AddString(j, "email", email, true);
    AddString(j, "name", name);
    AddString(j, "phone", phone, true);
}

void TShipayBuyer::DoReadFromJSon(TDODaJSONObject& j)
{
    Fcpf_cnpj = ReadString(j, "cpf_cnpj");
    email = ReadString(j, "email");
    name = ReadString(j, "name");
    phone = ReadString(j, "phone");
}

// ---- TShipayOrderError ----

void TShipayOrderError::Clear()
{
    code = 0;
    message.clear();
}

void TShipayOrderError::DoWriteToJSon(TDODaJSONObject& j) const
{
    AddInt(j, "code", code);
    AddString(j, "message", message);
}

void TShipayOrderError::DoReadFromJSon(TDODaJSONObject& j)
{
    code = ReadInt32(j, "code");
    message = ReadString(j, "message");
}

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

void TShipayOrder::DoWriteToJSon(TDODaJSONObject& j) const
{
    WriteAll(j, buyer, items);
    AddString(j, "callback_url", callback_url, true);
    AddInt(j, "expiration", expiration, true);
    AddString(j, "order_ref", order_ref);
    AddString(j, "pix_dict_key", pix_dict_key, true);
    AddNumber(j, "total", total);
    AddString(j, "wallet", Fwallet);
}

void TShipayOrder::DoReadFromJSon(TDODaJSONObject& j)
{
    ReadAll(j, buyer, items);
    callback_url = ReadString(j, "callback_url");
    expiration = ReadInt32(j, "expiration");
    order_ref = ReadString(j, "order_ref");
    pix_dict_key = ReadString(j, "pix_dict_key");
    total = ReadAmount(j, "total");
    Fwallet = ReadString(j, "wallet");
}

// ---- due-date parts ----

void TShipayCalendar::DoWriteToJSon(TDODaJSONObject& j) const
{
    AddDate(j, "due_date", dataDeVencimento().isValid() ? dataDeVencimento() : QDate(1899, 12, 30));
    AddInt(j, "days_valid_after_due", validadeAposVencimento);
}

void TShipayCalendar::DoReadFromJSon(TDODaJSONObject& j)
{
    const QString due = ReadString(j, "due_date").trimmed();
    SetdataDeVencimento(due.isEmpty() ? QDate() : ShipayTextToDateTime(due).date());
    validadeAposVencimento = ReadInt32(j, "days_valid_after_due");
}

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

void TShipayAmountDetails::DoWriteToJSon(TDODaJSONObject& j) const
{
    WriteAll(j, discount, fine, interest, rebate);
}

void TShipayAmountDetails::DoReadFromJSon(TDODaJSONObject& j)
{
    ReadAll(j, discount, fine, interest, rebate);
}

void TShipayOrderDueDate::Clear()
{
    TShipayOrder::Clear();
    ClearAll(amount_details, calendar);
}

bool TShipayOrderDueDate::IsEmpty() const
{
    return TShipayOrder::IsEmpty() && AllEmpty(amount_details, calendar);
}

void TShipayOrderDueDate::DoWriteToJSon(TDODaJSONObject& j) const
{
    TShipayOrder::DoWriteToJSon(j);
    WriteAll(j, amount_details, calendar);
}

void TShipayOrderDueDate::DoReadFromJSon(TDODaJSONObject& j)
{
    TShipayOrder::DoReadFromJSon(j);
    ReadAll(j, amount_details, calendar);
}

// ---- answers ----

void TShipayOrderBase::Clear()
{
    order_id.clear();
    status = TShipayOrderStatus::spsNone;
}

void TShipayOrderBase::DoWriteToJSon(TDODaJSONObject& j) const
{
    AddString(j, "order_id", order_id);
    AddString(j, "status", ShipayStatusToText(status));
}

void TShipayOrderBase::DoReadFromJSon(TDODaJSONObject& j)
{
    order_id = ReadString(j, "order_id");
    status = TextToShipayStatus(ReadString(j, "status"));
}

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

void TShipayOrderCreated::DoWriteToJSon(TDODaJSONObject& j) const
{
    TShipayOrderBase::DoWriteToJSon(j);
    AddString(j, "deep_link", deep_link, true);
    AddString(j, "expiration_date", DateTimeToIso8601(expiration_date));
    AddString(j, "pix_dict_key", pix_dict_key, true);
    AddString(j, "pix_psp", pix_psp, true);
    AddString(j, "qr_code", qr_code);
    AddString(j, "qr_code_text", qr_code_text);
    AddString(j, "wallet", wallet);
}

void TShipayOrderCreated::DoReadFromJSon(TDODaJSONObject& j)
{
    TShipayOrderBase::DoReadFromJSon(j);
    deep_link = ReadString(j, "deep_link");
    const QString expiration = ReadString(j, "expiration_date").replace(u'T', u' ').trimmed();
    expiration_date = expiration.isEmpty() ? QDateTime() : ShipayTextToDateTime(expiration);
    pix_dict_key = ReadString(j, "pix_dict_key");
    pix_psp = ReadString(j, "pix_psp");
    qr_code = ReadString(j, "qr_code");
    qr_code_text = ReadString(j, "qr_code_text");
    wallet = ReadString(j, "wallet");
}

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

void TShipayOrderInfo::DoWriteToJSon(TDODaJSONObject& j) const
{
    const platform::Currency zero;
    TShipayOrderBase::DoWriteToJSon(j);
    items.WriteToJSon(j);
    if (balance != zero)
        AddNumber(j, "balance", balance * platform::Currency(100));
    AddString(j, "external_id", external_id, true);
    if (paid_amount != zero)
        AddNumber(j, "paid_amount", paid_amount);
    AddString(j, "pix_psp", pix_psp, true);
    if (total_order != zero)
        AddNumber(j, "total_order", total_order);
    AddString(j, "wallet", wallet);
    AddString(j, "wallet_payment_id", wallet_payment_id, true);
    AddString(j, "message", message, true);
    AddIsoIfSet(j, "created_at", created_at);
    AddIsoIfSet(j, "expiration_date", expiration_date);
    AddIsoIfSet(j, "payment_date", payment_date);
    AddIsoIfSet(j, "updated_at", updated_at);
}

void TShipayOrderInfo::DoReadFromJSon(TDODaJSONObject& j)
{
    TShipayOrderBase::DoReadFromJSon(j);
    items.ReadFromJSon(j);
    balance = ReadAmount(j, "balance") / platform::Currency(100);
    external_id = ReadString(j, "external_id");
    paid_amount = ReadAmount(j, "paid_amount");
    pix_psp = ReadString(j, "pix_psp");
    total_order = ReadAmount(j, "total_order");
    wallet = ReadString(j, "wallet");
    wallet_payment_id = ReadString(j, "wallet_payment_id");
    message = ReadString(j, "message");
    created_at = ReadShipayDateTime(j, "created_at");
    expiration_date = ReadShipayDateTime(j, "expiration_date");
    payment_date = ReadShipayDateTime(j, "payment_date");
    updated_at = ReadShipayDateTime(j, "updated_at");
}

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

void TShipayOrderData::DoWriteToJSon(TDODaJSONObject& j) const
{
    TShipayOrderBase::DoWriteToJSon(j);
    AddString(j, "customer_id", customer_id);
    AddString(j, "customer_name", customer_name);
    AddIsoIfSet(j, "order_created_at", order_created_at);
    AddIsoIfSet(j, "order_expiration_date", order_expiration_date);
    AddIsoIfSet(j, "order_payment_date", order_payment_date);
    AddIsoIfSet(j, "order_updated_at", order_updated_at);
    AddString(j, "store_id", store_id);
    AddString(j, "store_name", store_name);
    AddString(j, "store_pos_id", store_pos_id);
    AddString(j, "store_pos_name", store_pos_name);
    AddNumber(j, "total_order", total_order);
    AddString(j, "wallet_payment_id", wallet_payment_id);
}

void TShipayOrderData::DoReadFromJSon(TDODaJSONObject& j)
{
    TShipayOrderBase::DoReadFromJSon(j);
    customer_id = ReadString(j, "customer_id");
    customer_name = ReadString(j, "customer_name");
    order_created_at = ReadIsoDateTime(j, "order_created_at");
    order_expiration_date = ReadIsoDateTime(j, "order_expiration_date");
    order_payment_date = ReadIsoDateTime(j, "order_payment_date");
    order_updated_at = ReadIsoDateTime(j, "order_updated_at");
    store_id = ReadString(j, "store_id");
    store_name = ReadString(j, "store_name");
    store_pos_id = ReadString(j, "store_pos_id");
    store_pos_name = ReadString(j, "store_pos_name");
    total_order = ReadAmount(j, "total_order");
    wallet_payment_id = ReadString(j, "wallet_payment_id");
}

void TShipayOrdersList::Clear()
{
    count = offset = total = 0;
    data.Clear();
}

void TShipayOrdersList::DoWriteToJSon(TDODaJSONObject& j) const
{
    AddInt(j, "count", count);
    AddInt(j, "offset", offset);
    AddInt(j, "total", total);
    data.WriteToJSon(j);
}

void TShipayOrdersList::DoReadFromJSon(TDODaJSONObject& j)
{
    count = ReadInt32(j, "count");
    offset = ReadInt32(j, "offset");
    total = ReadInt32(j, "total");
    data.ReadFromJSon(j);
}

} // namespace doda
